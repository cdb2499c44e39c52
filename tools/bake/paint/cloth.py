"""Things that the wind bends. Their angles say where they flow, and `phase` (radians) moves their ripples along."""

import numpy as np

from .. import palette
from ..raster import grown, over, tidied
from .shapes import limb

THREADS_PER_FOLD = 14
STITCHES = 70
HEM_WIDTH = 1.8


def spine(angles, length, sway=25, phase=0, segments=12):
    """The points of a rippling curve from the origin, which turns from the first of `angles` to the second."""
    along = np.linspace(0, 1, segments)
    first, last = angles
    heading = first + (last - first) * np.minimum(1, along * 1.8) + sway * np.sqrt(along) * np.sin(along * 7 - phase)
    steps = np.stack([np.cos(np.radians(heading)), np.sin(np.radians(heading))], axis=1) * length / segments
    return np.vstack([(0, 0), steps.cumsum(axis=0)])


def ribbon(canvas, angles, length, radii, ramp=None, bands=None, sway=25, phase=0):
    """A scarf, a plume or a tail: a limb along a spine."""
    return limb(canvas, spine(angles, length, sway, phase), radii, ramp, bands)


def plait(canvas, angles, length, radii, ramp, tie, sway=25, phase=0, locks=9):
    """Braided hair: locks that cross from side to side along a spine, then a `tie` (a ramp) and a loose tuft."""
    points = spine(angles, length, sway, phase, locks + 3)
    layer = limb(canvas, points[locks:], [1, radii[-1] + 0.4, radii[-1], 0.3], ramp)
    layer = over(layer, limb(canvas, [points[locks]] * 2, radii[-1], tie))
    for lock in reversed(range(locks - 1)):
        start, end = points[lock : lock + 2]
        radius = np.interp(lock, np.linspace(0, locks - 1, len(radii)), radii)
        aside = (end - start)[::-1] * (1, -1) / np.hypot(*(end - start)) * radius * 0.3 * (-1) ** lock
        hair = limb(canvas, [start + aside, end], [radius, radius * 0.75], ramp)
        layer = over(np.where(grown(hair > 0) & (layer > 0), palette.DARKEST[layer], layer), hair)
    return layer


def cloth(canvas, span, angles, lengths, ramp, phase=0, hem=None, rag=0, folds=4, sway=14, curl=0):
    """A cape or a skirt in four colours, hung between the origin and the point `span`.

    `angles` and `lengths` are those of its two edges. `hem` is two colours, and `rag` the depth of a torn edge.
    """
    colours = palette.ramp(ramp)
    along = np.linspace(0, 1, STITCHES + 1)
    points, shades = [], []
    for across in np.linspace(0, 1, folds * THREADS_PER_FOLD + 1):
        fold = across * folds % 1
        scallop = rag * (1 - abs(fold - 0.5) * 4) if rag else 0.8 * np.sin(fold * 2 * np.pi)
        length = np.interp(across, (0, 1), lengths) + scallop
        angle = np.interp(across, (0, 1), angles)
        thread = spine((angle - curl, angle), length, sway, phase + across * 1.5, STITCHES)
        steps = _fold_steps(across, fold, along)
        shade = colours[steps]
        if hem:
            shade = np.where((1 - along) * length < HEM_WIDTH, palette.ramp(hem)[(steps > 1).astype(int)], shade)
        points.append(thread + np.multiply(span, across))
        shades.append(shade)
    return tidied(canvas.plot(np.concatenate(points), np.concatenate(shades)))


def _fold_steps(across, fold, along):
    """The ramp's steps down one thread: each fold has a lit ridge and a dark valley, which widen towards the hem."""
    base = 2 if across < 0.72 else 1
    is_valley = (fold > 1 - 0.42 * along) & (along > 0.25)
    is_ridge = (fold > 0.1) & (fold < 0.1 + 0.35 * along) & (along > 0.2) & (across < 0.5)
    return np.select([along < 0.1, is_valley, is_ridge], [1, base - 1, 3], base)
