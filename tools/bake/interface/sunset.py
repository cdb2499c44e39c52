"""The scenery of the title picture: a ruined arena in the mountains, at sunset."""

import numpy as np

from ..fields import depth_from_top, dithered, noise, shade
from ..palette import colour, ramp
from ..raster import over, shifted

SUNSET = ramp("sunset")
SEED = 11


def scenery(canvas, source):
    x, y = (np.floor(values).astype(int) for values in np.broadcast_arrays(*canvas.xy))
    sun, ruins = source["sun"], source["ruins"]
    glow = _glow(x, y, sun)
    return over(
        shade(SUNSET, dithered(glow + _rays(x, y, sun) * np.clip(glow - 1, 0, 1), x, y, 0.5)),
        _stars(glow, source["sky"]["stars"]),
        _disc(x, y, sun),
        *(_cloud(x, y, glow, *cloud) for cloud in source["sky"]["clouds"]),
        *(_ridge(x, y, **ridge) for ridge in source["ridge"]),
        *(_column(x, y - ruins["floor"], middle, -height) for middle, height in ruins["columns"]),
        _floor(x, y - ruins["floor"]),
    )


def _glow(x, y, sun):
    """How far up its ramp the sky is."""
    (across, down), (reach_across, reach_down) = sun["at"], sun["reach"]
    nearness = np.clip(1 - np.hypot((x - across) / reach_across, (y - down) / reach_down), 0, 1)
    return (len(SUNSET) - 0.6) * nearness**1.35


def _rays(x, y, sun):
    across, down = sun["at"]
    return 0.55 * (np.cos(np.arctan2(x - across + 0.5, down - y) * sun["rays"]) > 0.2)


def _disc(x, y, sun):
    depth = sun["radius"] - np.hypot(x - sun["at"][0] + 0.5, y - sun["at"][1])
    return np.select([depth > 2, depth > 0], [colour("sun.0"), SUNSET[-1]])


def _stars(glow, count):
    random = np.random.RandomState(SEED)
    rows, columns = (random.randint(size, size=count) for size in glow.shape)
    stars = np.zeros(glow.shape, int)
    stars[rows, columns] = random.choice(ramp(["night.5", "night.6", "night.6", "x"]), count)
    return stars * (glow < 2.6)


def _cloud(x, y, glow, middle, base, length, thickness):
    """A streak, darker than the sky and lit from below."""
    taper = 1 - np.abs(2 * (x - middle) / length) ** 1.5
    body = taper - np.where(y < base, base - y, 3 * (y - base)) / thickness
    mask = (body + 0.75 * noise((x - middle) / 19, y / 3.2, SEED, 2) > 0.2) & (body > 0.05)
    underside = depth_from_top(mask[::-1])[::-1]
    level = np.select([underside == 1, underside == 2], [glow + 2.2, glow + 1], np.clip(glow - 1, 1, 6))
    return mask * shade(SUNSET, level)


def _ridge(x, y, colours, peaks):
    corners = np.reshape(peaks, (-1, 2)).T
    skyline = np.interp(x, *corners) + 4 * noise(x / 7, 0 * y, SEED, 2)
    depth = y - skyline
    wander = x + (9 * noise(x / 30, y / 4, SEED, 2) + depth * 0.3 * np.sign(x)) * np.clip(depth / 5, 0, 1)
    slope = np.interp(wander + 1, *corners) - np.interp(wander, *corners)
    is_lit = (slope * x < 0) & (depth < 17 + 16 * noise(x / 5, y / 9, SEED))
    return (depth > 0) * ramp(colours)[(is_lit | (depth < 1)).astype(int)]


def _column(x, y, middle, top):
    """A fluted column of weathered drums, with the sun's light along one side. The floor is at y = 0."""
    towards_sun = (middle - x) * np.sign(middle)
    height = y - top - 9 * noise(x / 4, 0 * y, SEED + 1) - towards_sun * 0.5
    half_width = np.select([y > -12, y > -16], [12, 10], 8) - (noise(x / 5, y / 4, SEED + 2) > 0.36) * (y < -20)
    mask = (np.abs(towards_sun) <= half_width) & (height > 0) & (y < -4)
    is_rim = mask & ~(shifted(mask, int(np.sign(middle)), 0) & shifted(mask, 0, 1))
    is_groove = ((towards_sun % 4 == 0) & (y <= -16)) | ((y - middle) % 21 == 0) | np.isin(y, (-16, -11))
    level = np.digitize(towards_sun, (-5, 0, 5)) + 1 - is_groove
    return mask * np.where(is_rim, SUNSET[6], SUNSET[level])


def _floor(x, depth):
    """Flagstones that run towards the sun, above the wall that carries them. The heroes stand at depth 0."""
    is_paving = depth < 6
    across = x / (1 + np.maximum(depth + 7, 0) * 0.045)
    is_gap = (np.floor(across / 22) != np.floor((across + 1) / 22)) | np.isin(depth, (-4, 0))
    shine = 6.6 - np.abs(x) / 48 - (depth + 7) * 0.07 + 1.2 * noise(x / 13, depth / 1.3, SEED)
    paving = np.maximum(shine, 2.5) - is_gap + (depth == 5)

    course, row = np.divmod(depth - 6, 9)
    along = (x + course * 13) % 30
    is_joint = (row == 0) | (along == 0)
    wall = 2.6 - course * 0.6 + (row == 1) + 1.1 * noise(x / 6, depth / 3, SEED + 3)
    return (depth >= -7) * shade(SUNSET, np.where(is_paving, paving, wall * ~is_joint))
