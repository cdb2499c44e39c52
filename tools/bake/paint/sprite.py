"""Stacks the pieces of a figure so that each stands clear of the one behind, and finishes the whole."""

import numpy as np

from ..palette import DARKER, DARKEST, INK, LIGHTER
from ..raster import grown, over, shifted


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


def _step(pixels):
    """How far up its ramp each pixel is."""
    return pixels - DARKEST[pixels]
