"""Lettering cut in metal: the logo, its emblem and the count-down."""

import numpy as np

from ..paint import Canvas, paint_layers, polygon
from ..paint.canvas import TOWARDS_LIGHT
from ..palette import DARKER, LIGHTER, ramp
from ..raster import cropped, grown, over, shifted
from .drawing import edged
from .sources import picture, reading

GRAZING = 0.15  # an edge that faces the light less than this is neither lit nor shaded


def logo():
    """The game's name, and where in it the middle of the letters' top line lies."""
    with reading("logo") as source:
        canvas = Canvas(*source["logo"]["bounds"])
        name = _cast(canvas, source["logo"]["letters"], source["metal"]["gold"])
        return over(name, _emblem(canvas, source), paint_layers(canvas, source["logo"]["glints"])), canvas.pivot


def emblem():
    with reading("logo") as source:
        return cropped(_emblem(Canvas(*source["emblem"]["bounds"]), source))[0]


def count_down():
    with reading("logo") as source:
        numerals = dict(source["count-down"])
        canvas = Canvas(*numerals.pop("bounds"))
        return [
            picture(name, _cast(canvas, numeral["letters"], source["metal"][numeral["metal"]]))
            for name, numeral in numerals.items()
        ]


def _emblem(canvas, source):
    sword = paint_layers(canvas, source["emblem"]["sword"])
    letter = _cast(canvas, source["emblem"]["letters"], source["metal"]["ruby"])
    return over(edged(sword), letter)


def _cast(canvas, letters, metal):
    """The letters with a polished face, a bevel two pixels wide, their thickness below and an outline."""
    mask = np.any([_letter(canvas.at(letter["at"]), letter) for letter in letters], axis=0)
    sides = [shifted(mask, 0, depth) * shade for depth, shade in enumerate(ramp(metal["side"]), 1)]
    body = over(*reversed(sides), _bevelled(mask, metal))
    return edged(edged(body))


def _letter(canvas, letter):
    mask = polygon(canvas, letter["outline"], "K") > 0
    return mask & (polygon(canvas, letter["hole"], "K") == 0) if "hole" in letter else mask


def _bevelled(mask, metal):
    rows = np.flatnonzero(mask.any(axis=1))
    bands = ramp(metal["face"])
    band = np.interp(np.arange(len(mask)), (rows[0], rows[-1]), (0, len(bands) - 1)).round().astype(int)
    face = mask * bands[band][:, None]
    lit, shaded = ramp(metal["edges"])
    facing = _facing(mask)
    is_lit, is_shaded = facing > GRAZING, facing < -GRAZING
    rim = grown(~mask)
    bevel = grown(rim)
    tones = np.select(
        [rim & is_lit, rim & is_shaded, bevel & is_lit, bevel & is_shaded],
        [lit, shaded, LIGHTER[face], DARKER[face]],
        face,
    )
    return mask * tones


def _facing(mask):
    """How squarely the nearest edge faces the light, from -1 to 1. Looking two pixels around keeps slopes even."""
    offsets = [(dx, dy) for dx in range(-2, 3) for dy in range(-2, 3)]
    outwards = sum(shifted(mask, *offset)[..., None] * np.array(offset) for offset in offsets)
    return outwards @ TOWARDS_LIGHT / np.maximum(np.linalg.norm(outwards, axis=-1), 1)
