"""Filters, rooms and level control. A signal is an array of two rows, left and right, at RATE samples a second."""

from functools import cache

import numpy as np

RATE = 44100
FLAT = 0.707  # the resonance at which a filter has no peak


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def lowpass(hertz, cutoff, resonance=FLAT):
    """The complex response of a two-pole filter, as are the next two."""
    ratio = hertz / cutoff
    return 1 / (1 - ratio**2 + 1j * ratio / resonance)


def highpass(hertz, cutoff, resonance=FLAT):
    return -((hertz / cutoff) ** 2) * lowpass(hertz, cutoff, resonance)


def bandpass(hertz, cutoff, resonance=FLAT):
    return 1j * hertz / cutoff / resonance * lowpass(hertz, cutoff, resonance)


def _transform_size(length):
    """The least quick size for a Fourier transform that holds `length` samples."""
    return min(odd << ((length - 1) // odd).bit_length() for odd in (1, 3, 5, 9, 15))


def _in_pieces(signal, ring, response):
    """Applies `response`, a function of the transform's size, that rings on for `ring` samples.

    Many short transforms are much quicker than one that is a minute long.
    """
    length = signal.shape[1]
    size = _transform_size(min(length, 4 * ring) + ring)
    spectrum = response(size)
    result = np.zeros((2, length))
    for start in range(0, length, size - ring):
        add(result, np.fft.irfft(np.fft.rfft(signal[:, start : start + size - ring], size) * spectrum, size), start)
    return result


def filtered(signal, response):
    """The signal through `response`, a function of the frequency."""
    lead = 256  # a sampled filter also rings a little before the sound that strikes it
    signal = np.pad(signal, ((0, 0), (0, lead)))

    def delayed(size):
        cycles = np.fft.rfftfreq(size)
        return response(cycles * RATE) * np.exp(-2j * np.pi * cycles * lead)

    return _in_pieces(signal, samples(0.15), delayed)[:, lead:]


def overdriven(signal, drive):
    """Saturates at four times the rate, so that the new overtones do not fold back as aliases."""
    length = signal.shape[1]
    size = _transform_size(length + samples(0.01))
    dense = np.fft.irfft(np.fft.rfft(signal, size), 4 * size)
    return np.fft.irfft(np.fft.rfft(np.tanh(drive * dense / np.abs(dense).max())), size)[:, :length] / 4


def panning(position):
    """The two gains for a place between -1 (left) and 1 (right), at constant power."""
    return np.sqrt([[1 - position], [1 + position]])


def add(mix, signal, start):
    """Mixes `signal` in from sample `start`, as far as there is room."""
    room = mix[:, start : start + signal.shape[1]]
    room += signal[:, : room.shape[1]]


def echo(signal, seconds, feedback=0.42, repeats=5):
    """Only the repeats, which bounce from side to side."""
    source = signal.mean(axis=0, keepdims=True)
    source = filtered(source, lambda hertz: lowpass(hertz, 4000) * highpass(hertz, 300))
    result = np.zeros_like(signal)
    for repeat in range(repeats):
        add(result, source * feedback**repeat * panning(0.8 * (-1) ** repeat), samples(seconds * (repeat + 1)))
    return result


@cache
def _room(seconds):
    """A hall's answer to a clap: noise that dies by 60 dB in `seconds`, its treble twice as fast."""
    time = np.arange(samples(seconds)) / RATE
    noise = np.random.RandomState(1).standard_normal((2, len(time)))
    body = filtered(noise, lambda hertz: lowpass(hertz, 2800) * highpass(hertz, 240))
    air = filtered(noise, lambda hertz: bandpass(hertz, 5500))
    decay = gain(-60 * time / seconds)
    room = (body + 0.5 * air * decay) * decay * np.clip((time - 0.015) / 0.01, 0, 1)
    return room / np.sqrt(np.sum(room**2) / 2) / 2


def reverb(signal, seconds):
    """Only the reverberation."""
    room = _room(seconds)
    return _in_pieces(signal.mean(axis=0, keepdims=True), room.shape[1], lambda size: np.fft.rfft(room, size))


def _blocks(signal, size):
    return np.pad(signal, ((0, 0), (0, -signal.shape[1] % size))).reshape(2, -1, size)


def _heard_power(signal, seconds):
    """The power in windows of about `seconds`, weighted for the ear much as broadcast loudness is."""
    hop = 1024
    hertz = np.fft.rfftfreq(hop, 1 / RATE)
    ear = (1 + 1.51 * np.abs(highpass(hertz, 1680)) ** 2) * gain(-2 * 0.691) * np.where(hertz > 0, 2, 1) / hop**2
    hops = sum(np.sum(np.abs(np.fft.rfft(side)) ** 2 * ear, axis=1) for side in _blocks(signal, hop))
    count = round(samples(seconds) / hop)
    return np.convolve(hops, np.full(count, 1 / count))


def loudness(signal):
    """The loudness in LUFS while the signal sounds: its rests do not count."""
    power = _heard_power(signal, 0.4)
    return decibels(power[power > power.mean() / 10].mean()) / 2


def impact(signal):
    """The loudness in LUFS of the loudest tenth of a second, which is how loud a short effect seems."""
    return decibels(_heard_power(signal, 0.1).max()) / 2


def limited(signal, ceiling):
    """Turns the signal down smoothly round each peak that is above `ceiling` decibels."""
    block, reach = 32, 6
    peaks = np.abs(_blocks(signal, block)).max(axis=(0, 2))
    allowed = np.pad(gain(ceiling) / np.maximum(peaks, gain(ceiling)), 2 * reach + 1, mode="edge")
    held = np.lib.stride_tricks.sliding_window_view(allowed, 2 * reach + 3).min(axis=1)
    window = np.hanning(2 * reach + 1)
    smooth = np.convolve(held, window / window.sum(), mode="valid")
    return signal * np.interp(np.arange(signal.shape[1]), (np.arange(len(smooth)) + 0.5) * block, smooth)


def mastered(signal, measure, target, ceiling):
    """Brings `measure` of the signal to `target` with no peak above `ceiling`."""
    for _ in range(2):  # the second pass makes up for what the limiter took
        signal = limited(signal * gain(target - measure(signal)), ceiling)
    return signal


def faded(signal, seconds_in, seconds_out):
    time = np.arange(signal.shape[1]) / RATE
    return signal * np.minimum(1, np.minimum(time / seconds_in, time[::-1] / seconds_out))
