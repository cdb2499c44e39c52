"""Natural stone: crags, ridges, strata and loose rock."""

import numpy as np

from ...fields import across, bevel, cells, depth_from_top, inside, noise, shade
from ...raster import shifted, tidied
from ..canvas import bounds


def crag(canvas, points, colours, facet=(9, 26), rough=5, strata=0, flip=False):
    """A rock of the given outline, broken into facets that face the light or not.

    `strata` spaces its ledges, and `flip` lights it from the right.
    """
    x, y = canvas.window(bounds(points, rough + 2))
    value, _, _ = cells(x / facet[0], y / facet[1], canvas.seed())
    ledges = noise(x / 40, y / 7, canvas.seed(), 2)
    mask = tidied(inside(points, x + ledges * rough * 1.4, y + noise(x / 8, y / 50, canvas.seed()) * rough))
    light = 0.92 - abs(flip - across(mask)) * 1.05 + (value - 0.5) * 0.5 + ledges * 0.12
    level = np.floor(light.clip(0, 0.99) * (len(colours) - 1))
    if strata:
        bed = (y + noise(x / 45, y / 30, canvas.seed()) * 9 + value * 3) % strata
        broken = noise(x / 22, y / 6, canvas.seed()) > -0.08
        level += broken * ((bed < 1) * 1 - ((bed >= 1) & (bed < 3.5)))
    level = np.where(depth_from_top(mask) <= 1 + value * 2.5, np.maximum(level + 1, len(colours) - 2), level)
    level += (bevel(mask) > 0) & (level < len(colours) - 2)
    canvas.stamp(tidied(np.where(mask, shade(colours, level), 0)), x[0, 0], y[0, 0])


def ridge(canvas, base, height, wavelength, colours):
    """A range of peaks or dunes across the picture, lit on the slopes that rise to the right."""
    x, y = canvas.window((0, base - height * 2, canvas.width, canvas.height))
    seed = canvas.seed()

    def skyline(place):
        folds = abs(noise(place / wavelength, place * 0, seed))
        return base - height * (1 - folds * 2.6 + noise(place / wavelength * 4, place * 0 + 9, seed, 2) * 0.2)

    depth = y - skyline(x)
    spur = x - depth * 0.55 + noise(x / 16, y / 6, canvas.seed(), 2) * depth.clip(0, 14)
    lit = (skyline(spur + 4) < skyline(spur - 4)) & (y < base + noise(x / 30, y / 3, canvas.seed()) * 24)
    level = lit.astype(int) + (depth < 1)
    canvas.stamp(tidied(np.where(depth >= 0, shade(colours, level), 0)), x[0, 0], y[0, 0])


def crater(canvas, at, radius, colours):
    dark, face, lit = colours
    canvas.ellipse(at + 1j, radius * 1.25, radius * 0.27, face)
    canvas.ellipse(at - 1, radius * 1.06, radius * 0.23, lit)
    canvas.ellipse(at, radius, radius * 0.17, dark)
    canvas.ellipse(at + radius * 0.3 + 1j, radius * 0.66, radius * 0.1, face)


def bedrock(canvas, ledge, colours, size=(30, 15)):
    """Packed boulders under a ledge, which sink into the dark with depth."""
    x, y = canvas.window((0, ledge.top, canvas.width, canvas.height))
    value, _, centre_y = cells(x / size[0], (y + noise(x / 90, y / 60, canvas.seed()) * 12) / size[1], canvas.seed())
    joint = (value != shifted(value, 1, 0)) | (value != shifted(value, 0, 1))
    joint |= sum(shifted(joint, dx, dy).astype(int) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1))) > 2
    depth = (centre_y * size[1] - ledge.top) / (canvas.height - ledge.top)
    level = np.floor((0.86 - depth * 0.95) * (len(colours) - 1) + (value - 0.5) * 1.1)
    relief = (depth_from_top(~joint) <= 1) * 1 - (depth_from_top(~joint[::-1])[::-1] <= 3)
    pitted = noise(x / 4, y / 1.7, canvas.seed()) > 0.4
    canvas.fill(x, y, True, shade(colours, np.where(joint, level - 3, level + relief - pitted)))


def crust(canvas, ledge, depth, colours):
    """A bright bed of sand on a ledge, which spills over the rock in scallops."""
    x, y = canvas.window((ledge.left, ledge.top, ledge.right, ledge.top + depth * 3))
    down = y - ledge.top
    for tier, colour in enumerate(colours):
        share = 1 - tier / len(colours)
        spill = abs(noise(x / 11, x * 0, canvas.seed(), 2)) * depth * 1.5
        canvas.fill(x, y, down < (depth + spill) * share**1.3, colour)
    grains = (noise(x / 3, y / 1.0, canvas.seed()) > 0.36) & (down > 1) & (down < depth - 2)
    canvas.relight(x, y, -grains.astype(int))


def pebbles(canvas, box, count, radii, colours):
    for _ in range(count):
        at, radius = canvas.point_in(box), canvas.between(*radii)
        for tier, colour in enumerate(colours):
            size = radius * (1 - tier / len(colours))
            canvas.ellipse(at - (0.5 + 0.4j) * (radius - size), size, size * 0.55, colour)


PAINTERS = (crag, ridge, crater, bedrock, crust, pebbles)
