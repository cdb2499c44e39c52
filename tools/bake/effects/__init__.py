"""Draws the pictures of the Character atlas that need no skeleton: attacks, the shield and the creatures.

Each source file holds the pictures of one kind. Everything in it is measured from the kind's pivot, facing right:

    prefix             what its picture names begin with
    corner             the `left` and `top` that the game gives the kind; the frame starts there
    frame              the frame's width and height; without it, the frame ends where the pixels do
    extent             [left, top, right, bottom] of the canvas, which no picture may fill to the edge
    boxes              [left, top, right, bottom] by kind of box, for the pictures that have no `boxes` of their own
    [parts.NAME]       layers that several pictures share (see parts.py)
    [pictures.NAME]    one layer (see paint/layers.py), with `boxes` and `corner` where they differ from the file's
"""

import numpy as np

from ..paint import Canvas, paint_layers
from ..picture import FILTERS, Box, Picture
from ..raster import cropped
from ..source import ART, SourceError, blame, reading
from .parts import expanded

FOLDERS = (ART / "attacks", ART / "fighters" / "creatures")
HARMFUL = ("hit", "serious")
MOST_OVERREACH = 2  # how far a harmful box may reach past the pixels


def draw_effects():
    """Every picture of every source file."""
    return [picture for folder in FOLDERS for path in sorted(folder.glob("*.toml")) for picture in draw_file(path)]


def draw_file(path):
    with reading(path) as source:
        return [_draw(source, name) for name in source["pictures"]]


def _draw(source, name):
    with blame(name):
        layer = dict(source["pictures"][name])
        left, top = layer.pop("corner", source["corner"])
        boxes = layer.pop("boxes", source.get("boxes", {}))
        canvas = Canvas(*source["extent"])
        pixels = paint_layers(canvas, expanded([layer], source.get("parts", {})))

        drawn = _drawn_edges(pixels, canvas)
        _check_boxes(boxes, drawn)
        size = source.get("frame", (max(1, drawn[2] - left), max(1, drawn[3] - top)))
        frame = (canvas.pivot[0] + left, canvas.pivot[1] + top, *size)
        boxes = [Box.from_edges(kind, boxes[kind], (left, top)) for kind in FILTERS if kind in boxes]
        return Picture(f"{source['prefix']}_{name}", pixels, frame, boxes)


def _drawn_edges(pixels, canvas):
    trimmed, x, y = cropped(pixels)
    if trimmed.size == 0:
        raise SourceError("nothing is drawn")
    left, top = x - canvas.pivot[0], y - canvas.pivot[1]
    edges = [left, top, left + trimmed.shape[1], top + trimmed.shape[0]]
    if np.equal(edges, canvas.bounds).any():
        raise SourceError(f"its pixels span {edges} and are cut off by the extent")
    return edges


def _check_boxes(boxes, drawn):
    for kind, edges in boxes.items():
        left, top, right, bottom = edges
        if kind not in FILTERS or right <= left or bottom <= top:
            raise SourceError(f"{kind} = {edges} is not a box")
        if kind in HARMFUL and (np.subtract(edges, drawn) * (-1, -1, 1, 1)).max() > MOST_OVERREACH:
            raise SourceError(f"the {kind} box reaches past the pixels, which span {drawn}")
