"""Stars, moons and planets."""

import numpy as np

from ...fields import dithered, noise, shade
from ...palette import RGBA
from ..canvas import bounds, heading

_BRIGHTNESS = RGBA[:, :3].sum(axis=1)
_SUN = (-0.72, -0.38, 0.58)
_GOLDEN_ANGLE = 137.5  # spreads craters evenly, without a pattern


def stars(canvas, box, count, colours, bright=0.05):
    """Mostly faint points; the share `bright` of them twinkle with arms."""
    for _ in range(count):
        at = canvas.point_in(box)
        if not canvas.chance(bright):
            canvas.dot(at, colours[int(canvas.between(0, 1) ** 2 * len(colours))])
            continue
        for arm, colour in ((canvas.random.randint(2, 4), colours[0]), (1, colours[-2])):
            canvas.line([at - arm, at + arm], colour)
            canvas.line([at - arm * 1j, at + arm * 1j], colour)
        canvas.dot(at, colours[-1])


def nebula(canvas, at, size, angle, steps):
    """A wispy band that lightens the sky behind it."""
    x, y = canvas.window(bounds([at], size[0]))
    place = (x + 1j * y - at) / heading(angle)
    swirl = noise(x / 90, y / 90, canvas.seed()) * 60
    wisps = noise(place.real / 80, (place.imag + swirl) / 30, canvas.seed(), 4)
    body = (1 - np.hypot(place.real / size[0], (place.imag + swirl) / size[1])).clip(0)
    canvas.relight(x, y, dithered((body * (1 + wisps * 1.8)).clip(0, 1.1) * steps, x, y, 0.35))


def aurora(canvas, points, height, colours):
    """A curtain of light whose hem waves along the points, and whose rays fade upwards and towards both ends."""
    x, y = canvas.window(bounds(points, height))
    along = ((x - points[0].real) / (points[-1] - points[0]).real).clip(0, 1)
    hem = np.interp(x, np.real(points), np.imag(points)) + noise(x / 46, x * 0, canvas.seed(), 2) * 30
    rise = (hem - y) / height / (0.8 + noise((x + y * 0.2) / 7, x * 0, canvas.seed(), 2) * 0.7)
    light = np.minimum((1 - rise).clip(0) ** 2, 1 + rise * 12) * np.sin(along * np.pi) ** 0.8
    _shine(canvas, x, y, light, colours)


def galaxy(canvas, at, radius, tilt, colours):
    x, y = canvas.window(bounds([at], radius))
    place = (x + 1j * y - at) / radius / heading(tilt)
    disc = place.real + 2.3j * place.imag
    arms = np.cos(2 * np.angle(disc) + np.log(abs(disc) + 0.05) * 5.5) + noise(x / 3, y / 2, canvas.seed())
    light = (1 - abs(disc)).clip(0) * (0.36 + arms * 0.3) + np.exp(-abs(disc) * 6) * 0.8
    _shine(canvas, x, y, light, colours)


def _shine(canvas, x, y, light, colours):
    """Paints a light from 0 to 1 wherever it outshines the sky."""
    level = dithered(light * len(colours), x, y, 0.6)
    lit = shade(colours, level - 1)
    canvas.fill(x, y, (level > 0) & (_BRIGHTNESS[lit] > _BRIGHTNESS[canvas.read(x, y)]), lit)


def _sphere(place):
    """The height of a unit ball over each point, and the sunlight that falls there."""
    height = np.sqrt((1 - abs(place) ** 2).clip(0))
    return height, place.real * _SUN[0] + place.imag * _SUN[1] + height * _SUN[2]


def moon(canvas, at, radius, colours, craters=8):
    x, y = canvas.window(bounds([at], radius))
    place = (x + 1j * y - at) / (radius + 0.4)
    level = (_sphere(place)[1] * 0.8 + 0.12) * len(colours)
    level -= noise(x / radius * 2.5, y / radius * 2.5, canvas.seed(), 3) > 0.12
    for index in range(craters):
        centre = heading(index * _GOLDEN_ANGLE) * ((index + 0.7) / craters) ** 0.5 * 0.88
        size = canvas.between(0.05, 0.18)
        bowl = abs(place - centre) < size
        level += (abs(place - centre - (1 + 0.5j) * 1.3 / radius) < size) & ~bowl
        level -= bowl * (1 + (abs(place - centre - size * (0.4 + 0.3j)) > size)) * 0.8
    canvas.fill(x, y, abs(place) < 1, shade(colours, dithered(level, x, y)))


def ringed_planet(canvas, at, radius, tilt, opening, colours, ring_colours, rings, haze):
    """A banded giant whose night side melts into the sky between the two y of `haze`.

    Each ring is [inner, outer, level], in planet radii; `opening` is how round the rings look.
    """
    x, y = canvas.window(bounds([at], radius * rings[-1][1]))
    place = (x + 1j * y - at) / radius
    upright = place / heading(tilt)
    height, sunlight = _sphere(place)
    globe = abs(place) < 1

    latitude = upright.imag - height * opening
    latitude += noise(upright.real * 4, latitude * 9, canvas.seed(), 3) * 0.085
    storm = np.hypot((upright.real + 0.28) / 0.2, (latitude + 0.56) / 0.085)
    belts = np.sin(latitude * 27) * 0.2 + noise(latitude * 11, latitude * 0, canvas.seed(), 2) * 0.6
    bands = np.where(storm < 1, np.cos(storm * 7) * 0.35, belts)
    ring_shadow = abs(np.hypot(upright.real, (upright.imag - 0.13) / opening) - 1.55) < 0.28
    level = (sunlight * 0.72 + 0.1) * len(colours) + np.round(bands * 3.8) * (sunlight + 0.55).clip(0.3, 0.9)
    level += (abs(place) > 1 - 1.6 / radius) * 1.2 - ring_shadow * (upright.imag > 0.13) * 2
    air = (y - haze[0]) / (haze[1] - haze[0])
    veiled = dithered(air * 2.4 - level.clip(0) * 0.45, x, y, 0.6) > 0
    canvas.relight(x, y, -(globe * dithered(2.9 - air * 2.2, x, y, 0.6).clip(0, 3)))
    canvas.fill(x, y, globe & ~veiled, shade(colours, dithered(level, x, y, 0.3)))

    orbit = np.hypot(upright.real, upright.imag / opening)
    eclipsed = (upright.imag < 0) & (np.hypot(upright.real - 0.42, upright.imag) < 1) & (upright.real > 0)
    grooves = noise(orbit * 30, orbit * 0, canvas.seed()) * 1.8
    for inner, outer, brightness in rings:
        visible = (orbit >= inner) & (orbit < outer) & ~(globe & (upright.imag < 0))
        level = brightness + grooves - upright.real * 0.35 - eclipsed * 3
        canvas.fill(x, y, visible, shade(ring_colours, dithered(level, x, y)))


PAINTERS = (stars, nebula, aurora, galaxy, moon, ringed_planet)
