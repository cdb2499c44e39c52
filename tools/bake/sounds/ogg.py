"""Ogg Vorbis files, through oggenc and oggdec."""

import subprocess

import numpy as np

from .dsp import RATE

FULL_SCALE = 32767


def write_ogg(path, signal, quality):
    """The stream's serial number is fixed, since a random one would change the file at every bake."""
    pcm = np.round(signal.T * FULL_SCALE).astype("<i2").tobytes()
    options = ["--quiet", "--raw", f"--raw-rate={RATE}", "--raw-chan=2", "--serial=1", f"--quality={quality}"]
    subprocess.run(["oggenc", *options, f"--output={path}", "-"], input=pcm, check=True)


def read_ogg(path):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, 2).T / FULL_SCALE
