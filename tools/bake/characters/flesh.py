"""Builds an arm or a leg from masses: a muscle, a sleeve, a cuff or a plate, each with an outline of its own."""

import numpy as np

from ..paint.shapes import shaded
from ..palette import DARKER, DARKEST
from ..raster import grown, tidied

BALLS_PER_MASS = 21


def paint_limb(canvas, joints, masses):
    """The masses, each over the one before, along a limb of three joints."""
    window, x, y = canvas.window(joints, margin=12)
    pixels = np.zeros(x.shape, int)
    for mass in masses:
        pixels = _add_mass(pixels, x, y, canvas.light, joints, **mass)
    layer = canvas.blank()
    layer[window] = tidied(pixels)
    return layer


def _add_mass(pixels, x, y, light, joints, span, front, ramp, back=None, cut=False, crease=True, inside=False):
    """A mass is a row of balls, so that where it swells it catches the light.

    It covers `span` of the limb, which is 0 at the root, 1 at the middle joint and 2 at the end. `front` and `back`
    are its thickness on either side of the bone, spread evenly over the span; on a hanging limb, the front is the
    right. `cut` gives it flat ends, `crease` a shadow on what it borders, and `inside` keeps it on what is there.
    """
    shares = np.linspace(0, 1, BALLS_PER_MASS)
    front, back = (np.interp(shares, np.linspace(0, 1, len(side)), side) for side in (front, back or front))
    points, ways = _along(joints, np.interp(shares, (0, 1), span))
    centres = points + ways[:, ::-1] * (1, -1) * ((front - back) / 2)[:, None]
    radii = np.maximum((front + back) / 2, 0.01)

    heights = radii**2 - (x[..., None] - centres[:, 0]) ** 2 - (y[..., None] - centres[:, 1]) ** 2
    top = heights.argmax(axis=2)
    covered = heights.max(axis=2) > 0
    if cut:
        for end, outwards, is_near_end in ((0, -ways[0], shares[top] < 0.5), (-1, ways[-1], shares[top] >= 0.5)):
            covered &= ~is_near_end | ((x - points[end, 0]) * outwards[0] + (y - points[end, 1]) * outwards[1] <= 0)
    if inside:
        covered &= pixels > 0
    elif crease:
        pixels = np.where(grown(covered) & (pixels > DARKEST[pixels]), DARKER[pixels], pixels)
    facing = ((x - centres[top, 0]) * light[0] + (y - centres[top, 1]) * light[1]) / radii[top]
    return np.where(covered, shaded(facing, ramp), pixels)


def _along(joints, places):
    """The points at these places on the limb, and the way that the bone runs at each."""
    bones = (places > 1).astype(int)
    steps = np.diff(joints, axis=0)[bones]
    lengths = np.maximum(np.hypot(*steps.T), 0.01)[:, None]
    return joints[bones] + steps * (places - bones)[:, None], steps / lengths
