"""Stacks the pieces of a figure so that each stands clear of the one behind, and finishes the whole."""

import numpy as np

from ..palette import DARKER, DARKEST, INK, LIGHTER, ramp
from ..raster import grown, over, shifted, tidied
from .canvas import TOWARDS_LIGHT
from .shapes import shaded

SWELLING_PASSES = 12


class Sprite:
    """An outlined body, between effects that lie behind and in front of it and have no outline."""

    def __init__(self, canvas):
        self.body = canvas.blank()
        self.behind = canvas.blank()
        self.front = canvas.blank()

    def add(self, layer, border=True, far=False):
        """Lays a piece on the body. It darkens a border on what it covers; a `far` piece is a step darker itself."""
        if far:
            layer = np.where(_step(layer) > 0, DARKER[layer], layer)
        if border:
            edge = grown(layer > 0) & (self.body > 0)
            covered = self.body[edge]
            self.body[edge] = np.where(_step(covered) <= 1, INK, DARKEST[covered] + (_step(covered) > 3))
        self.body = over(self.body, layer)

    def add_behind(self, layer):
        self.behind = over(self.behind, layer)

    def add_front(self, layer):
        self.front = over(self.front, layer)

    def finished(self):
        return over(self.behind, outlined(self.body), self.front)


def outlined(pixels):
    """The picture with a rim light along its top, and an outline: ink, or its own darkest colour on the lit side."""
    solid = pixels > 0
    has_above, has_below, has_left = shifted(solid, 0, 1), shifted(solid, 0, -1), shifted(solid, 1, 0)
    is_rim = (pixels > INK) & ~has_above & has_below & (_step(pixels) < 3)
    pixels = np.where(is_rim, LIGHTER[pixels], pixels)

    neighbour = np.where(has_below, shifted(pixels, 0, -1), shifted(pixels, -1, 0))
    outline = np.where(has_above | has_left | (_step(neighbour) < 2), INK, DARKEST[neighbour])
    return np.where(grown(solid) & ~solid, outline, pixels)


def with_aura(pixels, names):
    """The picture inside bands of light, each a pixel wide."""
    for colour in ramp(names)[::-1]:
        pixels = over(grown(pixels > 0) * colour, pixels)
    return pixels


def inflated(pixels, names):
    """The picture's silhouette, shaded as one soft mass."""
    height = (pixels > 0).astype(float)
    for _ in range(SWELLING_PASSES):
        height = (height + sum(shifted(height, *step) for step in ((1, 0), (-1, 0), (0, 1), (0, -1)))) / 5
    down, across = np.gradient(height)
    light = 0.12 - 5.5 * (across * TOWARDS_LIGHT[0] + down * TOWARDS_LIGHT[1])
    return tidied(shaded(light, names) * (pixels > 0))


def _step(pixels):
    """How far up its ramp each pixel is."""
    return pixels - DARKEST[pixels]
