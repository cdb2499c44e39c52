"""Small things that several pictures of the interface need."""

import numpy as np

from ..paint import Canvas
from ..palette import CLEAR, DARKER, INK, LIGHTER, RGBA, colour
from ..raster import blit, grown, over, shifted
from ..theme.font import lettering

OPAQUE = 255
ALPHA_PER_STEP = 70


def centred_canvas(width, height):
    return Canvas(-(width // 2), -(height // 2), width - width // 2, height - height // 2)


def lay(target, pixels, x, y):
    """Like `blit`, but what is translucent moves the colours beneath along their ramps, so that none shows through."""
    layer = np.zeros_like(target)
    blit(layer, pixels, x, y)
    for index in np.unique(layer[(layer > 0) & (RGBA[layer, 3] < OPAQUE)]):
        *rgb, alpha = RGBA[index].tolist()
        covered = layer == index
        step = LIGHTER if max(rgb) > OPAQUE / 2 else DARKER
        for _ in range(1 + alpha // ALPHA_PER_STEP):
            target[covered] = step[target[covered]]
        layer[covered] = CLEAR
    blit(target, layer, 0, 0)


def blit_centred(target, pixels, x, y):
    blit(target, pixels, round(x) - pixels.shape[1] // 2, round(y) - pixels.shape[0] // 2)


def edged(layer):
    """The layer with an ink outline."""
    return over(grown(layer > 0) * INK, layer)


def inked(pixels):
    """The picture made a pixel larger on every side, for an ink outline."""
    return edged(np.pad(pixels, 1))


def text(line, colour_name):
    """A line of the pixel font over its shadow."""
    mask = np.pad(lettering(line), ((0, 1), (0, 0)))
    return over(shifted(mask, 0, 1) * INK, mask * colour(colour_name))
