"""Values for every pixel of a window, from which painters make shapes and shading."""

import numpy as np

from .raster import polygon_mask, shifted

_BAYER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16
_LATTICE = 64


def dithered(level, x, y, softness=0.22):
    """Rounds levels into flat bands, with an ordered dither across `softness` of each band."""
    whole = np.floor(level)
    return (whole + ((level - whole - 0.5) / softness + 0.5 > _BAYER[y % 4, x % 4])).astype(int)


def shade(colours, level):
    """The colour at each level of a list, held at both ends."""
    return np.array(colours)[np.clip(np.floor(level).astype(int), 0, len(colours) - 1)]


def noise(x, y, seed, octaves=1):
    """Smooth noise between about -0.5 and 0.5, with features one unit across."""
    lattice = np.random.RandomState(seed).rand(_LATTICE, _LATTICE) - 0.5
    return sum(_interpolated(lattice, x * 2**i + 7 * i, y * 2**i) / 2**i for i in range(octaves))


def _interpolated(lattice, x, y):
    column, row = np.floor(x).astype(int), np.floor(y).astype(int)
    sideways, down = (t * t * (3 - 2 * t) for t in (x - column, y - row))
    left, right = column % _LATTICE, (column + 1) % _LATTICE
    upper, lower = (
        lattice[line, left] * (1 - sideways) + lattice[line, right] * sideways
        for line in (row % _LATTICE, (row + 1) % _LATTICE)
    )
    return upper * (1 - down) + lower * down


def cells(x, y, seed):
    """Irregular cells about one unit across: each pixel gets its cell's own value, from 0 to 1, and its centre."""
    lattice = np.random.RandomState(seed).rand(3, _LATTICE, _LATTICE)
    nearest, found = np.full(x.shape, np.inf), np.zeros((3, *x.shape))
    for column in (np.floor(x).astype(int) + step for step in (-1, 0, 1)):
        for row in (np.floor(y).astype(int) + step for step in (-1, 0, 1)):
            cell = lattice[:, row % _LATTICE, column % _LATTICE]
            cell[1] += column
            cell[2] += row
            distance = (x - cell[1]) ** 2 + (y - cell[2]) ** 2
            found = np.where(distance < nearest, cell, found)
            nearest = np.minimum(nearest, distance)
    return found


def inside(points, x, y):
    return polygon_mask([(point.real, point.imag) for point in points], x + 0.5, y + 0.5)


def depth_from_left(mask):
    """How many pixels of the mask lie in an unbroken run to the left of each pixel, itself included."""
    columns = np.arange(mask.shape[1])
    return columns - np.maximum.accumulate(np.where(mask, -1, columns), axis=1)


def depth_from_top(mask):
    return depth_from_left(mask.T).T


def across(mask):
    """Where each pixel lies in its row of the mask: 0 at the left edge, 1 at the right."""
    left, right = depth_from_left(mask), depth_from_left(mask[:, ::-1])[:, ::-1]
    return left / np.maximum(left + right, 1)


def bevel(mask, width=1):
    """1 along the mask's edges that face the light, -1 along those that face away, 0 elsewhere."""
    lit = ~(shifted(mask, width, 0) & shifted(mask, 0, width))
    dark = ~(shifted(mask, -width, 0) & shifted(mask, 0, -width))
    return (lit.astype(int) - dark) * mask
