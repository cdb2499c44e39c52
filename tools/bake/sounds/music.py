"""Performs a score: plays each track, balances them, adds the room and masters the whole."""

from functools import cache

import numpy as np

from . import dsp, synth
from .score import KIT

# Low enough to sit under the effects, and to leave room for six fighters' worth of them.
LOUDNESS = -25
CEILING = -14
HALL_SECONDS = 1.7
TAIL_SECONDS = 2.5
ECHO_STEPS = 3
DUCK_SECONDS = 0.2
SEAM_SECONDS = 0.002


def _sample_at(score, step):
    return dsp.samples(step * score.step_seconds)


def _play_track(score, track, instruments, drums, length):
    @cache
    def play(sound, steps, slide):
        if track.instrument == KIT:
            return synth.play(drums[sound])
        return synth.play(instruments[track.instrument], sound, steps * score.step_seconds * track.gate, slide)

    signal = np.zeros((2, length))
    for note in track.notes:
        dsp.add(signal, play(note.sound, note.length, note.slide) * note.strength, _sample_at(score, note.start))
    return signal


def _kick_dips(score, length):
    """Rises to 1 at every kick and falls back: how far the ducking tracks make way for it."""
    dip = np.interp(np.linspace(0, 1, dsp.samples(DUCK_SECONDS)), (0, 0.03, 0.25, 1), (0, 1, 0.8, 0))
    dips = np.zeros((1, length))
    for track in score.tracks.values():
        for note in track.notes:
            if note.sound == "kick":
                dsp.add(dips, dip[None], _sample_at(score, note.start))
    return np.minimum(dips, 1)


def _mix(score, instruments, drums, length):
    dry, to_echo, to_hall = np.zeros((3, 2, length))
    dips = _kick_dips(score, length)
    for track in score.tracks.values():
        if track.notes:
            signal = _play_track(score, track, instruments, drums, length)
            signal *= 1 - track.duck * dips
            signal *= dsp.gain(track.level - dsp.loudness(signal)) * dsp.panning(track.pan)
            dry += signal
            to_echo += track.echo * signal
            to_hall += track.reverb * signal
    echoes = dsp.echo(to_echo, ECHO_STEPS * score.step_seconds)
    mix = dry + echoes + dsp.reverb(to_hall + 0.3 * echoes, HALL_SECONDS)
    return dsp.filtered(mix, lambda hertz: dsp.highpass(hertz, 35))


def perform(score, instruments, drums):
    length = _sample_at(score, len(score.chords))
    mix = _mix(score, instruments, drums, length + dsp.samples(TAIL_SECONDS))
    if score.loops:
        # What still rings at the end is heard over the first bar, as it would be if the band played on.
        mix, tail = mix[:, :length], mix[:, length:]
        dsp.add(mix, tail, 0)
    mix = dsp.mastered(mix, dsp.loudness, LOUDNESS, CEILING)
    return dsp.faded(mix, SEAM_SECONDS, SEAM_SECONDS if score.loops else 1)
