"""Solid things: grids, flat shapes and shaded capsules."""

from itertools import pairwise

import numpy as np

from .. import palette
from ..raster import polygon_mask, shifted
from .canvas import direction

# How far a surface must face the light to reach each further step of a ramp of that many colours.
LIGHT_STEPS = {1: [], 2: [0.0], 3: [-0.28, 0.4], 4: [-0.32, 0.24, 0.76], 5: [-0.6, -0.2, 0.3, 0.76]}
SMOOTHING_PASSES = 3
GOLDEN_ANGLE = 137.5


def stamp(canvas, grid, pivot=None, shear=0, legend=None):
    """A grid (text or indices) with its `pivot`, by default its middle, on the origin. `shear` leans its top right."""
    pixels = palette.grid(grid, legend) if isinstance(grid, str) else grid
    height, width = pixels.shape
    pivot_x, pivot_y = (width // 2, height // 2) if pivot is None else pivot
    corners = [(x - pivot_x, y - pivot_y) for x in (0, width) for y in (0, height)]
    window, x, y = canvas.window(corners, abs(shear) * height)

    passes = 0 if canvas.is_upright else SMOOTHING_PASSES
    for _ in range(passes):
        pixels = _doubled_smoothly(pixels)
    columns = np.floor((x + np.round(y * shear) + pivot_x) * 2**passes).astype(int)
    rows = np.floor((y + pivot_y) * 2**passes).astype(int)
    inside = (columns >= 0) & (rows >= 0) & (rows < pixels.shape[0]) & (columns < pixels.shape[1])
    layer = canvas.blank()
    layer[window][inside] = pixels[rows[inside], columns[inside]]
    return layer


def polygon(canvas, points, colour):
    """A flat polygon. Here and below, points are pairs, or one flat list x, y, x, y..."""
    points = as_points(points)
    window, x, y = canvas.window(points)
    layer = canvas.blank()
    layer[window][polygon_mask(points.tolist(), x, y)] = palette.colour(colour)
    return layer


def rectangle(canvas, edges, colour):
    left, top, right, bottom = edges
    return polygon(canvas, [left, top, right, top, right, bottom, left, bottom], colour)


def ellipse(canvas, radius, colour):
    """A flat disc. Here and below, a radius is one number or a pair (across, down)."""
    return np.where(distance(canvas, radius) < 1, palette.colour(colour), 0)


def line(canvas, points, colour):
    """A path one pixel wide."""
    runs = [np.linspace(a, b, int(np.ceil(np.abs(b - a).max())) + 1) for a, b in pairwise(as_points(points))]
    return canvas.plot(np.concatenate(runs), palette.colour(colour))


def limb(canvas, points, radii, ramp=None, bands=None, smooth=False):
    """A shaded capsule along the points, with `radii` spread evenly from end to end.

    It has one `ramp`, or `bands` of (start, ramp) with starts from 0 to 1. `smooth` rounds its corners.
    """
    window, depth, along, light = tube(canvas, points, radii, smooth)
    layer = canvas.blank()
    for start, names in bands or [(0, ramp)]:
        covered = (depth >= 0) & (along >= start)
        layer[window][covered] = shaded(light[covered], names)
    return layer


def ball(canvas, radius, ramp):
    x, y = (values / size for values, size in zip(canvas.xy, np.broadcast_to(radius, 2)))
    return np.where(np.hypot(x, y) <= 1, shaded(_dome_light(canvas, x, y), ramp), 0)


def rock(canvas, radius, ramp, seed=0, facets=12, seams=None):
    """A boulder of flat facets. `seams` is a ramp that glows in the cracks of its lower half."""
    random = np.random.RandomState(seed)
    x, y = (values / size for values, size in zip(canvas.xy, np.broadcast_to(radius, 2)))
    corners = [direction((i + random.rand() * 0.7) * 36) * random.uniform(0.86, 1.05) for i in range(10)]
    centres = [direction(i * GOLDEN_ANGLE + random.rand() * 40) * (i / facets) ** 0.5 * 0.95 for i in range(facets)]
    centre_x, centre_y = np.transpose(centres)
    gaps = np.hypot(x - centre_x[:, None, None], y - centre_y[:, None, None])
    nearest, second = np.sort(gaps, axis=0)[:2]
    facet = gaps.argmin(axis=0)
    pixels = shaded(0.75 * _dome_light(canvas, centre_x, centre_y)[facet] + 0.25 * _dome_light(canvas, x, y), ramp)

    from_crack = (second - nearest) * np.mean(radius)
    pixels = np.where(shifted(facet + 1, 0, 1) != facet + 1, palette.LIGHTER[pixels], pixels)
    pixels = np.where(shifted(facet + 1, 0, -1) != facet + 1, palette.DARKER[pixels], pixels)
    if seams:
        heat = np.clip(y + 0.3, 0, 1) * 3 - from_crack
        pixels = np.where(heat > 0, shaded(heat - 1, seams), pixels)
    return pixels * polygon_mask(corners, x, y)


def crystal(canvas, length, width, ramp, shoulder=0.7, foot=0.6):
    """A faceted spike along +x, widest at the share `shoulder` of its length. Its ramp has four colours."""
    dark, middle, light, glint = (palette.ramp(ramp)[step] for step in (0, 1, -2, -1))
    window, x, y = canvas.window([(0, 0), (length, 0)], width)
    half = np.interp(x, [0, length * shoulder, length], [width / 2 * foot, width / 2, 0])
    side = y * (1 if canvas.light[1] > 0 else -1) / np.maximum(half, 1e-6)
    is_tip = x > length * shoulder + (1 - np.abs(side)) * width * 0.2
    flank = np.array([dark, middle, glint, light])[np.digitize(side, [-0.4, 0.15, 0.45])]
    facets = np.where(is_tip, np.where(side > 0, glint, middle), flank)
    layer = canvas.blank()
    layer[window] = np.where((x > 0) & (np.abs(side) < 1), facets, 0)
    return layer


def shaded(light, ramp):
    """The colours of a ramp for surfaces that face the light by -1 to 1."""
    colours = palette.ramp(ramp)
    return colours[np.digitize(light, LIGHT_STEPS.get(len(colours), np.linspace(-0.6, 0.8, len(colours) - 1)))]


def tube(canvas, points, radii, smooth=False):
    """Measures a capsule: its window, and there the depth (1 on the axis, 0 on the skin), length and lighting."""
    points = as_points(points)
    for _ in range(2 * smooth):
        points = _corners_cut(points)
    radii = np.atleast_1d(radii)
    window, x, y = canvas.window(points, radii.max())

    starts, steps = points[:-1].T[..., None, None], np.diff(points, axis=0).T[..., None, None]
    x, y = x - starts[0], y - starts[1]
    share = np.clip((x * steps[0] + y * steps[1]) / np.maximum((steps**2).sum(axis=0), 1e-6), 0, 1)
    along = (np.arange(len(share))[:, None, None] + share) / len(share)
    radius = np.interp(along, np.linspace(0, 1, len(radii)), radii) + 1e-3
    x, y = (x - share * steps[0]) / radius, (y - share * steps[1]) / radius
    depth = 1 - np.hypot(x, y)
    light_x, light_y = canvas.light
    nearest = depth.argmax(axis=0)[None]
    return window, *(np.take_along_axis(field, nearest, 0)[0] for field in (depth, along, x * light_x + y * light_y))


def distance(canvas, radius):
    """How far each pixel is from the origin, with 1 on the ellipse of that radius."""
    (x, y), (across, down) = canvas.xy, np.maximum(np.broadcast_to(radius, 2), 1e-6)
    return np.hypot(x / across, y / down)


def as_points(points):
    return np.asarray(points, float).reshape(-1, 2)


def _dome_light(canvas, x, y):
    """How much the points of a ball of radius 1 face the light."""
    light_x, light_y = canvas.light
    return 0.85 * (x * light_x + y * light_y) + 0.7 * np.sqrt(np.maximum(0, 1 - x**2 - y**2)) - 0.25


def _corners_cut(points):
    cuts = [cut for a, b in pairwise(points) for cut in (0.75 * a + 0.25 * b, 0.25 * a + 0.75 * b)]
    return np.array([points[0], *cuts, points[-1]])


def _doubled_smoothly(pixels):
    """Twice the size, with stairs turned into slopes, so that the grid's lines survive being turned."""
    padded = np.pad(pixels, 1)
    above, below, left, right = padded[:-2, 1:-1], padded[2:, 1:-1], padded[1:-1, :-2], padded[1:-1, 2:]
    is_corner = (above != below) & (left != right)
    doubled = np.zeros(np.multiply(pixels.shape, 2), int)
    for row, vertical in enumerate((above, below)):
        for column, horizontal in enumerate((left, right)):
            doubled[row::2, column::2] = np.where(is_corner & (vertical == horizontal), horizontal, pixels)
    return doubled
