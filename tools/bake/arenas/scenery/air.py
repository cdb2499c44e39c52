"""Skies, fog and light: the only things that are dithered."""

import numpy as np

from ...fields import dithered, noise, shade
from ...palette import DARKEST
from ...raster import shifted, tidied
from ..canvas import bounds


def sky(canvas, colours, stops, lights=(), haze=0.4):
    """`stops` gives [y, level] down the picture, and each light [x, y, radius x, radius y, levels] adds to it."""
    x, y = canvas.window()
    level = np.interp(y, *zip(*stops)) + noise(x / 70, y / 11, canvas.seed(), 2) * haze
    for centre_x, centre_y, radius_x, radius_y, levels in lights:
        level += levels * np.exp(-(((x - centre_x) / radius_x) ** 2) - ((y - centre_y) / radius_y) ** 2)
    canvas.fill(x, y, True, shade(colours, dithered(level, x, y, 0.3)))


def fog(canvas, colour, top, bottom, steps=3):
    """Draws all that is darker on the fog's own ramp towards its colour, by up to `steps` at the bottom."""
    x, y = canvas.window((0, top, canvas.width, canvas.height))
    density = (y - top) / (bottom - top)
    density = density * steps + noise(x / 64, y / 7, canvas.seed()) * np.minimum(density * 3, 0.8)
    pixels = canvas.read(x, y)
    lift = np.minimum(dithered(density, x, y, 0.3).clip(0, steps), colour[0] - pixels)
    canvas.fill(x, y, (DARKEST[pixels] == DARKEST[colour[0]]) & (lift > 0), pixels + lift)


def glow(canvas, at, size, steps=1):
    """Lightens an ellipse of what is painted so far; negative steps darken it."""
    x, y = canvas.window((at.real - size[0], at.imag - size[1], at.real + size[0], at.imag + size[1]))
    strength = (1 - np.hypot((x - at.real) / size[0], (y - at.imag) / size[1])).clip(0) * (abs(steps) + 0.4)
    canvas.relight(x, y, dithered(strength, x, y, 0.5) * np.sign(steps))


def shadow(canvas, top, bottom, steps):
    """Darkens what is painted so far, from nothing at `top` to `steps` at `bottom`."""
    x, y = canvas.window()
    canvas.relight(x, y, -dithered(((y - top) / (bottom - top)).clip(0, 1) * steps, x, y, 0.4))


def rays(canvas, beams, slant, top, bottom):
    """Shafts of light, each [x at the top, half width], that fade in and out on their way down."""
    x, y = canvas.window((0, top, canvas.width, bottom))
    along = (y - top) / (bottom - top)
    strength = sum((1.5 - abs(x - (y - top) * slant - start) / width).clip(0, 1) for start, width in beams)
    strength *= np.minimum(along * 8, (1 - along) * 3).clip(0, 1)
    canvas.relight(x, y, dithered(strength, x, y, 0.45).clip(0, 1))


def streaks(canvas, box, colours, cover=0.5, size=(130, 9)):
    """Long thin clouds, lit from below."""
    x, y = canvas.window(box)
    reach = np.hypot((x - x.mean()) / x.shape[1], (y - y.mean()) / y.shape[0]) * 2
    mask = noise(x / size[0], y / size[1], canvas.seed(), 3) + cover - 0.4 - reach**4 > 0
    level = 2 - shifted(mask, 2, -1).astype(int) - shifted(mask, 5, -3)
    canvas.stamp(tidied(np.where(mask, shade(colours, level), 0)), x[0, 0], y[0, 0])


def cloud(canvas, at, size, colours):
    """A heap of round billows on a flat base at `at`."""
    half_width, height = size
    x, y = canvas.window((at.real - half_width - height, at.imag - height * 2, at.real + half_width + height, at.imag))
    for tier in (1, 0.6, 0.25):
        for _ in range(half_width // 5):
            offset = canvas.between(-1, 1)
            radius = height * canvas.between(0.25, 0.45) * (1.15 - abs(offset))
            centre = at + complex(offset * half_width, -height * tier * (1 - abs(offset)) * canvas.between(0.3, 0.8))
            place = x + 1j * y - centre
            billow = np.hypot(place.real / 1.5, place.imag) < radius
            unlit = np.hypot(place.real / 1.5 - radius * 0.25, place.imag - radius * 0.4) < radius * 1.05
            canvas.fill(x, y, billow, shade(colours, ~unlit + (tier > 0.5) * (len(colours) > 2)))


def sun(canvas, at, radius, colours):
    """A disc of the last colour inside haloes of the others."""
    x, y = canvas.window(bounds([at], radius * 3))
    for halo, colour in reversed(list(enumerate(reversed(colours)))):
        canvas.fill(x, y, abs(x + 1j * y - at) < radius * (1 + halo * 0.22) + 0.4, colour)


def waterfall(canvas, at, width, bottom, colours):
    """Water that falls from `at` and ends in spray."""
    x, y = canvas.window((at.real - width * 2, at.imag, at.real + width * 2, bottom))
    fallen = (y - at.imag) / (bottom - at.imag)
    side = (x - at.real) / (width / 2 * (1 + 0.5 * np.sqrt(fallen)))
    strands = noise(x / 1.7, y / 26, canvas.seed(), 2)
    level = (0.55 + strands * 0.9 - side * 0.2 + (y - at.imag < 3) * 0.4) * len(colours)
    canvas.fill(x, y, abs(side) < 1 + strands * fallen * 0.6, shade(colours, level))
    for tier, colour in enumerate(colours[1:]):
        for _ in range(26):
            offset = canvas.between(-1, 1)
            rise = canvas.between(0, 1) * (1 - abs(offset)) * (24 - tier * 6)
            radius = canvas.between(1, 7 - tier * 2)
            puff = complex(at.real + offset * width * (1.7 - tier * 0.3), bottom - rise)
            canvas.ellipse(puff, radius, radius, colour)


PAINTERS = (sky, fog, glow, shadow, rays, streaks, cloud, sun, waterfall)
