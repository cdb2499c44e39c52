"""Turns an effect's recipe into its sound."""

import numpy as np

from . import dsp, synth

INAUDIBLE = -48  # decibels under the peak


def _trimmed(signal):
    """Silence at the end would hold a mixer channel, and would slow a sound that is played over and over."""
    level = np.abs(signal).max(axis=0)
    return signal[:, : np.flatnonzero(level > level.max() * dsp.gain(INAUDIBLE))[-1]]


def make_effect(layers, loudness, ceiling=-12, echo=None, reverb=None):
    signal = np.pad(synth.play(synth.read_layers(layers)), ((0, 0), (0, dsp.samples(2))))
    if echo:
        amount, seconds = echo
        signal += amount * dsp.echo(signal, seconds)
    if reverb:
        amount, seconds = reverb
        signal += amount * dsp.reverb(signal, seconds)
    signal = _trimmed(dsp.filtered(signal, lambda hertz: dsp.highpass(hertz, 35)))
    return dsp.faded(dsp.mastered(signal, dsp.impact, loudness, ceiling), 0.001, 0.008)
