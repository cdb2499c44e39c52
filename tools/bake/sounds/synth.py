"""The synthesiser. An instrument, a drum and an effect are all the same thing: layers that sound together.

Waves are built from their harmonics, anew for every frame of a few milliseconds, so that they can be filtered
while they sound and hold nothing above the audible band.
"""

from dataclasses import dataclass

import numpy as np

from ..source import SourceError, blame
from . import dsp
from .dsp import RATE

FRAME = 256
TABLE_SIZE = 2048
HARMONICS = np.arange(1, 257)
HIGHEST_HERTZ = 17000
SLIDE = (-2, 0, 0.04)
FILTERS = {"low": dsp.lowpass, "high": dsp.highpass, "band": dsp.bandpass}
WAVES = {
    "sine": 1.0 * (HARMONICS == 1),
    "saw": 1 / HARMONICS,
    "square": HARMONICS % 2 / HARMONICS,
    "pulse": np.sin(np.pi * HARMONICS / 4) / HARMONICS,
    "triangle": np.sin(np.pi * HARMONICS / 2) / HARMONICS**2,
}


@dataclass(frozen=True)
class Layer:
    """One oscillator with its filter and envelope. docs/sound.md explains the fields."""

    wave: str | list
    adsr: list
    level: float = 0
    pan: float = 0
    at: float = 0
    hold: float | None = None
    hz: float | list | None = None
    bend: float | list = 0
    ratios: list = (1,)
    detune: list = (0,)
    run: list | None = None
    vibrato: list = (0, 0, 1)
    tremolo: list = (0, 0)
    filter: str = "low"
    cutoff: float | list = HIGHEST_HERTZ
    q: float = dsp.FLAT
    wah: list = (0, 0)
    drive: float = 0
    band: list | None = None


def read_layers(tables):
    """Each layer is tried out here, so that a bad one is refused while its place is known."""
    layers = []
    for number, table in enumerate(tables, 1):
        with blame(f"layer {number}"):
            layers.append(Layer(**table))
            with np.errstate(all="ignore"):
                if not np.isfinite(play(layers[-1:])).all():
                    raise SourceError("it makes no sound")
    return tuple(layers)


def _glide(value, time):
    """A constant, or [from, to, seconds]: a glide that has gone two thirds of its way after `seconds`."""
    if np.isscalar(value):
        return np.full_like(time, value)
    start, end, seconds = value
    return end + (start - end) * np.exp(-time / seconds)


def _swing(rate, time):
    return np.sin(2 * np.pi * rate * time)


def _frequency(layer, pitch, slide, time):
    rate, depth, onset = layer.vibrato
    semitones = _glide(layer.bend, time) + depth * _swing(rate, time) * np.minimum(1, time / onset) ** 2
    if slide:
        semitones += _glide(SLIDE, time)
    if layer.run:
        seconds, *notes = layer.run
        semitones += np.take(notes, (time / seconds).astype(int), mode="clip")
    base = 440 * 2 ** ((pitch - 69) / 12) if layer.hz is None else _glide(layer.hz, time)
    return base * 2 ** (semitones / 12)


def _envelope(layer, hold, time):
    attack, decay, sustain, release = layer.adsr
    rate, depth = layer.tremolo
    held = np.minimum(1, time / attack) * _glide((1, sustain, decay), np.maximum(0, time - attack))
    return held * np.clip(1 - (time - hold) / release, 0, 1) ** 2 * (1 - depth * (1 - _swing(rate, time)) / 2)


def _response(layer, hertz, frames):
    """The filter's gain at `hertz`, a row for each frame."""
    time = np.arange(frames) * FRAME / RATE
    rate, octaves = layer.wah
    cutoff = _glide(layer.cutoff, time) * 2 ** (octaves * _swing(rate, time))
    return np.abs(FILTERS[layer.filter](hertz, cutoff[:, None], layer.q))


def _noise(layer, length, random):
    frames = length // FRAME + 2
    hertz = np.fft.rfftfreq(2 * FRAME, 1 / RATE)
    white = random.standard_normal((2, (frames + 1) * FRAME))
    grains = np.lib.stride_tricks.sliding_window_view(white, 2 * FRAME, axis=1)[:, ::FRAME]
    response = _response(layer, hertz, frames) * (hertz < HIGHEST_HERTZ)
    grains = np.fft.irfft(np.fft.rfft(grains) * response) * np.hanning(2 * FRAME)
    middle, side = (grains[:, :-1, FRAME:] + grains[:, 1:, :FRAME]).reshape(2, -1)[:, :length]
    return np.array([middle + 0.35 * side, middle - 0.35 * side])


def _tone(layer, frequency, random):
    frame, within = np.divmod(np.arange(len(frequency)), FRAME)
    weights = WAVES[layer.wave] if isinstance(layer.wave, str) else np.array(layer.wave)
    hertz = np.append(frequency[::FRAME], frequency[-1])[:, None] * HARMONICS[: len(weights)]
    amplitudes = weights * _response(layer, hertz, len(hertz)) * np.clip((HIGHEST_HERTZ - hertz) / 2000, 0, 1)
    tables = np.fft.irfft(np.pad(-1j * amplitudes, ((0, 0), (1, 0))), TABLE_SIZE)

    cycles = np.cumsum(frequency) / RATE
    result = np.zeros((2, len(frequency)))
    widest = max(map(abs, layer.detune)) or 1
    for cents in layer.detune:
        place = (cycles * 2 ** (cents / 1200) + (random.rand() if cents else 0)) * TABLE_SIZE
        index, fraction = place.astype(int), place % 1
        now, soon = (
            tables[row, index % TABLE_SIZE] * (1 - fraction) + tables[row, (index + 1) % TABLE_SIZE] * fraction
            for row in (frame, frame + 1)
        )
        result += (now + (soon - now) * within / FRAME) * dsp.panning(0.8 * cents / widest)
    return result


def _play_layer(layer, pitch, seconds, slide, random):
    hold = seconds if layer.hold is None else layer.hold
    *_, release = layer.adsr
    time = np.arange(dsp.samples(hold + release)) / RATE
    if layer.wave == "noise":
        signal = _noise(layer, len(time), random)
    else:
        frequency = _frequency(layer, pitch, slide, time)
        signal = sum(_tone(layer, frequency * ratio, random) for ratio in layer.ratios)
    signal *= _envelope(layer, hold, time) / np.sqrt(np.mean(signal**2))
    if layer.drive:
        signal = dsp.overdriven(signal, layer.drive)
    if layer.band:
        low, high = layer.band
        signal = dsp.filtered(signal, lambda hertz: dsp.highpass(hertz, low) * dsp.lowpass(hertz, high) ** 2)
    return dsp.faded(signal, 0.0003, 0.002) * dsp.gain(layer.level) * dsp.panning(layer.pan)


def play(layers, pitch=60, seconds=0.1, slide=False):
    """One note with its release. `pitch` counts semitones, with middle C at 60."""
    random = np.random.RandomState(pitch)
    parts = [(dsp.samples(layer.at), _play_layer(layer, pitch, seconds, slide, random)) for layer in layers]
    result = np.zeros((2, max(start + part.shape[1] for start, part in parts)))
    for start, part in parts:
        dsp.add(result, part, start)
    return result
