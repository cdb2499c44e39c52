"""The glyphs of the pixel font, and lettering for pictures."""

import unicodedata
from functools import cache

import numpy as np

from ..source import ART, SourceError, reading

SOURCE = ART / "theme" / "font.toml"
FAMILY = "Torvane Pixel"
STAND_IN = "\ufffd"

# In font pixels. A glyph is LINE rows high, ASCENT of them above the baseline; a text of size EM is drawn 1:1.
EM = 8
ASCENT = 8
LINE = 10
SPACING = 1

_LATIN_1 = [chr(code) for code in (*range(0x20, 0x7F), *range(0xA0, 0x100))]
_ROWS_A_CAPITAL_CAN_SPARE = (3, 5)


@cache
def load_font():
    """Each character's mask, LINE rows high and as wide as its advance, in the order of their codes."""
    with reading(SOURCE) as source:
        glyphs = dict.fromkeys(" \xa0", np.zeros((LINE, source["space"] - SPACING), bool))
        for strip in source["strip"]:
            glyphs.update(_read_strip(strip["characters"], strip["rows"]))
        for character in _LATIN_1:
            if character not in glyphs:
                glyphs[character] = _accented(character, glyphs, source["marks"])
    return {character: np.pad(glyphs[character], ((0, 0), (0, SPACING))) for character in sorted(glyphs)}


def lettering(text):
    """The mask of one line of text."""
    font = load_font()
    return np.hstack([font.get(character, font[STAND_IN]) for character in text])[:, :-SPACING]


def _mask(rows):
    if len(set(map(len, rows))) > 1:
        raise SourceError(f"a glyph has rows of different widths: {' '.join(rows)}")
    return np.array([[symbol == "#" for symbol in row] for row in rows])


def _read_strip(characters, text):
    rows = [line.split() for line in text.splitlines()]
    if len(rows) >= LINE or any(len(row) != len(characters) for row in rows):
        raise SourceError(f"the strip {characters!r} does not hold one glyph for each character")
    margins = ((1, LINE - 1 - len(rows)), (0, 0))
    return {character: np.pad(_mask(glyph), margins) for character, glyph in zip(characters, zip(*rows))}


def _accented(character, glyphs, marks):
    parts = unicodedata.normalize("NFD", character)
    if len(parts) != 2:
        raise SourceError(f"no strip draws {character!r}")
    letter, mark_name = parts[0].replace("i", "ı"), unicodedata.name(parts[1]).removeprefix("COMBINING ")
    glyph, mark = glyphs[letter].copy(), _mask(marks[mark_name].split())
    top = ASCENT if mark_name == "CEDILLA" else 0
    if letter.isupper() and top == 0:
        glyph = np.pad(np.delete(glyph, _ROWS_A_CAPITAL_CAN_SPARE, axis=0), ((len(mark), 0), (0, 0)))
    left = (glyph.shape[1] - mark.shape[1] + 1) // 2
    glyph[top : top + len(mark), left : left + mark.shape[1]] |= mark
    return glyph
