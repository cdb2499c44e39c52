"""Packs pictures into an atlas: one bitmap, and the XML that names its pictures, frames and boxes."""

import csv
from dataclasses import replace
from xml.etree import ElementTree

import numpy as np

from .picture import FILTERS, save_png
from .raster import cropped
from .source import ART, SourceError, blame

GUTTER = 2
LIST = ART / "pictures.tsv"


def write_atlas(name, pictures, assets):
    """Writes atlases/NAME.png and atlases/NAME.xml below the folder `assets`."""
    with blame(LIST):
        _check_against_list(name, pictures)
    pictures = sorted(map(_trimmed, pictures), key=lambda picture: picture.name)
    corners, size = _pack(pictures)

    bitmap = np.zeros(size, int)
    root = ElementTree.Element("TextureAtlas", imagePath=f"{name}.png")
    for picture in pictures:
        x, y = corners[picture.name]
        height, width = picture.pixels.shape
        bitmap[y : y + height, x : x + width] = picture.pixels
        root.append(_describe(picture, x, y))

    save_png(bitmap, assets / "atlases" / f"{name}.png")
    ElementTree.indent(root)
    (assets / "atlases" / f"{name}.xml").write_text(ElementTree.tostring(root, "unicode") + "\n")


def _check_against_list(atlas, pictures):
    with open(LIST, newline="") as file:
        rows = [row for row in csv.DictReader(file, delimiter="\t") if row["atlas"] == atlas]
    wanted = {row["picture"]: row["boxes"] for row in rows}
    drawn = {picture.name: " ".join(dict.fromkeys(box.kind for box in picture.boxes)) or "-" for picture in pictures}
    if len(drawn) < len(pictures):
        raise SourceError(f"{atlas} has two pictures of one name")
    if missing := sorted(wanted.keys() - drawn.keys()):
        raise SourceError(f"no source draws {', '.join(missing)}")
    for name, boxes in drawn.items():
        if name not in wanted:
            raise SourceError(f"{name} is not listed under {atlas}")
        if boxes != wanted[name]:
            raise SourceError(f"{name} needs the boxes '{wanted[name]}' but has '{boxes}'")


def _trimmed(picture):
    pixels, left, top = cropped(picture.pixels)
    if pixels.size == 0:
        return replace(picture, pixels=picture.pixels[:1, :1])
    x, y, width, height = picture.frame
    return replace(picture, pixels=pixels, frame=(x - left, y - top, width, height))


def _pack(pictures):
    """Lays the pictures on shelves, tallest first, at whichever width leaves the smallest bitmap."""
    pictures = sorted(pictures, key=lambda picture: picture.pixels.shape, reverse=True)
    widest = max(picture.pixels.shape[1] for picture in pictures)
    layouts = [_shelve(pictures, width) for width in (512, 1024, 2048, 4096) if width >= widest]
    return min(layouts, key=lambda layout: (max(*layout[1], 2048), layout[1][0] * layout[1][1]))


def _shelve(pictures, shelf_width):
    corners = {}
    x = y = right = bottom = 0
    for picture in pictures:
        height, width = picture.pixels.shape
        if x + width > shelf_width:
            x, y = 0, bottom + GUTTER
        corners[picture.name] = (x, y)
        right, bottom = max(right, x + width), max(bottom, y + height)
        x += width + GUTTER
    return corners, (bottom, right)


def _describe(picture, x, y):
    height, width = picture.pixels.shape
    frame = dict(zip(("frameX", "frameY", "frameWidth", "frameHeight"), picture.frame))
    element = xml_element("SubTexture", name=picture.name, x=x, y=y, width=width, height=height, **frame)
    element.attrib.update({key: str(value) for key, value in picture.attributes.items()})
    for box in picture.boxes:
        filters = dict(zip(("inFilter", "outFilter"), FILTERS[box.kind]))
        element.append(xml_element("Box", x=box.x, y=box.y, width=box.width, height=box.height, **filters))
    return element


def xml_element(tag, **attributes):
    return ElementTree.Element(tag, {key: str(value) for key, value in attributes.items()})
