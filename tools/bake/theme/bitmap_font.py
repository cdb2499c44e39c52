"""The pixel font as a page of glyphs and its descriptor."""

from xml.etree import ElementTree

import numpy as np

from ..atlas import xml_element
from ..palette import INK, colour
from ..picture import INTERFACE_PIXEL, enlarge
from ..raster import blit, cropped, over, shifted
from .font import ASCENT, EM, FAMILY, LINE

PAGE_WIDTH = 160  # in font pixels
SHELF = LINE + 2  # a glyph, its shadow and a gutter


def lay_out(font, page_file):
    """The page, and the text of the descriptor that cuts it up."""
    page = np.zeros((SHELF * len(font), PAGE_WIDTH), int)
    chars = xml_element("chars", count=len(font))
    x = y = 0
    for character, glyph in font.items():
        pixels, left, top = cropped(_shadowed(glyph))
        height, width = pixels.shape
        if x + width > PAGE_WIDTH:
            x, y = 0, y + SHELF
        blit(page, pixels, x, y)
        metrics = _scaled(x=x, y=y, width=width, height=height, xoffset=left, yoffset=top, xadvance=glyph.shape[1])
        chars.append(xml_element("char", id=ord(character), **metrics, page=0))
        x += width + 1 if width else 0

    page = enlarge(cropped(page)[0], INTERFACE_PIXEL)
    return page, _describe(page, page_file, chars)


def _shadowed(glyph):
    """White, so that a tint gives any colour; the shadow keeps it legible on bright skins."""
    mask = np.pad(glyph, ((0, 1), (0, 0)))
    return over(shifted(mask, 0, 1) * INK, mask * colour("white.0"))


def _scaled(**lengths):
    return {name: length * INTERFACE_PIXEL for name, length in lengths.items()}


def _describe(page, page_file, chars):
    height, width = page.shape
    root = xml_element("font")
    root.append(xml_element("info", face=FAMILY, **_scaled(size=EM), smooth=0))
    root.append(xml_element("common", **_scaled(lineHeight=LINE, base=ASCENT), scaleW=width, scaleH=height, pages=1))
    ElementTree.SubElement(root, "pages").append(xml_element("page", id=0, file=page_file))
    root.append(chars)
    ElementTree.indent(root)
    return ElementTree.tostring(root, "unicode") + "\n"
