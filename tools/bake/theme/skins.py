"""The skins of the controls, with the rectangles that say how they stretch."""

import numpy as np

from ..palette import grid
from ..picture import INTERFACE_PIXEL, Picture, enlarge
from ..source import ART, SourceError, blame, read_toml

SOURCE = ART / "theme" / "skins.toml"


def skins():
    pictures = []
    for name, shape in read_toml(SOURCE).items():
        with blame(SOURCE), blame(name):
            pictures += _skins_of(shape)
    return pictures


def _skins_of(shape):
    fixed = shape.get("fixed")
    for name, colours in shape["skins"].items():
        legend = shape.get("legend", {}) | dict(zip(shape.get("symbols", ""), colours.split(), strict=True))
        pixels = grid(shape["rows"], legend)
        if "turned" in shape:
            yield from (_skin(f"{name}-{side}", np.rot90(pixels, turn)) for turn, side in enumerate(shape["turned"]))
        else:
            yield _skin(name, pixels, fixed)
        for word, opposite in shape.get("mirrored", {}).items():
            left, top, right, bottom = fixed
            yield _skin(name.replace(word, opposite), np.fliplr(pixels), (right, top, left, bottom))


def _skin(name, pixels, fixed=None):
    middle = _middle(pixels, *fixed) if fixed else {}
    return Picture(name, enlarge(pixels, INTERFACE_PIXEL), attributes=middle)


def _middle(pixels, left, top, right, bottom):
    height, width = pixels.shape
    middle = {"sliceX": left, "sliceY": top, "sliceWidth": width - left - right, "sliceHeight": height - top - bottom}
    if min(middle["sliceWidth"], middle["sliceHeight"]) < 1:
        raise SourceError("the fixed edges leave nothing to stretch")
    if not (pixels[0].any() and pixels[-1].any() and pixels[:, 0].any() and pixels[:, -1].any()):
        raise SourceError("a stretched skin must reach all four edges, or trimming would move its slices")
    return {name: length * INTERFACE_PIXEL for name, length in middle.items()}
