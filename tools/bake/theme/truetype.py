"""The pixel font as TrueType: each run of ink in a row becomes one rectangle."""

import numpy as np
from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable
from fontTools.ttLib.tables.ttProgram import Program

from .font import ASCENT, EM, FAMILY, LINE, STAND_IN

UNIT = 128  # font units in a font pixel
LINE_GAP = 1  # long texts read better with a little air between their lines
MADE = timestampFromString("Thu Jan  1 00:00:00 2026")  # fixed, so that every bake gives the same bytes


def write(font, path):
    names = {character: f"uni{ord(character):04X}" for character in font}
    masks = {".notdef": font[STAND_IN]} | {names[character]: mask for character, mask in font.items()}
    ascent, descent, gap = ASCENT * UNIT, (LINE - ASCENT) * UNIT, LINE_GAP * UNIT

    builder = FontBuilder(EM * UNIT)
    builder.updateHead(created=MADE, modified=MADE)
    builder.setupGlyphOrder(list(masks))
    builder.setupCharacterMap({ord(character): name for character, name in names.items()})
    builder.setupGlyf({name: _outline(mask) for name, mask in masks.items()})
    builder.setupHorizontalMetrics({name: _advance_and_bearing(mask) for name, mask in masks.items()})
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=gap)
    builder.setupNameTable({"familyName": FAMILY, "styleName": "Regular"})
    builder.setupOS2(
        sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=gap, usWinAscent=ascent, usWinDescent=descent
    )
    builder.setupPost()
    builder.font["maxp"].maxStackElements = 2
    builder.font["prep"] = _hinting_off()
    builder.save(path)


def _hinting_off():
    """A font without a program of its own gets the rasteriser's automatic hinting, which would blur these squares."""
    table = newTable("prep")
    table.program = Program()
    table.program.fromAssembly("PUSHW[] 511 SCANCTRL[] PUSHB[] 4 SCANTYPE[] PUSHB[] 1 1 INSTCTRL[]")
    return table


def _advance_and_bearing(mask):
    return mask.shape[1] * UNIT, int(mask.any(axis=0).argmax()) * UNIT


def _outline(mask):
    pen = TTGlyphPen(None)
    for y, row in enumerate(mask):
        top, bottom = (ASCENT - y) * UNIT, (ASCENT - y - 1) * UNIT
        edges = np.flatnonzero(np.diff(row, prepend=False, append=False)) * UNIT
        for left, right in edges.reshape(-1, 2).tolist():
            pen.moveTo((left, bottom))
            for corner in ((left, top), (right, top), (right, bottom)):
                pen.lineTo(corner)
            pen.closePath()
    return pen.glyph()
