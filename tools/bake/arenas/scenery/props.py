"""Hand-placed things: grids, plain shapes and cut solids."""

import numpy as np

from ...fields import across, bevel, inside, noise, shade
from ...raster import grown
from ..canvas import bounds, heading


def _placed(points, at, angle, scale=1):
    return [at + point * heading(angle) * scale for point in points]


def prop(canvas, grid, at, flip=False):
    """A grid standing with the middle of its bottom edge at `at`."""
    canvas.stamp(grid[:, ::-1] if flip else grid, at.real - grid.shape[1] // 2, at.imag - grid.shape[0])


def scatter(canvas, grid, count, box=None, ledge=None):
    """Copies of a grid anywhere in a box, or standing along a ledge."""
    for _ in range(count):
        at = canvas.point_in(box or (ledge.left + 6, ledge.top, ledge.right - 6, ledge.top))
        prop(canvas, grid, at, flip=canvas.chance(0.5))


def panel(canvas, box, colour):
    left, top, right, bottom = box
    canvas.rectangle(left, top, right - left, bottom - top, colour[0])


def stroke(canvas, points, colours, at=0j, angle=0):
    """A line; with several colours, a glowing one whose core is the last."""
    for tier, colour in enumerate(colours):
        canvas.line(_placed(points, at, angle), colour, (len(colours) - tier) * 2 - 1)


def solid(canvas, points, colours, at=0j, angle=0, scale=1, mirrored=False, outline=None, wear=0.0):
    """A bevelled shape, lighter to the left. A mirrored one lists only the points of its right half."""
    if mirrored:
        points = points + [-point.conjugate() for point in reversed(points)]
    points = _placed(points, at, angle, scale)
    x, y = canvas.window(bounds(points, 3))
    mask = inside(points, x, y)
    if outline:
        canvas.fill(x, y, grown(mask), outline[0])
    body = (0.9 - across(mask) + noise(x / 4, y / 3, canvas.seed(), 2) * wear).clip(0, 0.99)
    level = 1 + np.floor(body * (len(colours) - 2)) + bevel(mask)
    canvas.fill(x, y, mask, shade(colours, level))


PAINTERS = (prop, scatter, panel, stroke, solid)
