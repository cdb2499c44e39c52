"""Paints from data. A layer is a table that names a painter and gives its arguments:

    { paint = "crescent", at = [10, 0], radius = [47, 34], arc = [-125, 28], thickness = 19, ramp = "CDE6" }

In place of `paint`, `layers` holds a list of further layers, which are placed as one. Any layer may also have:

    at, angle, scale   where its origin lies, and how it is turned and stretched; a scale of [-1, 1] mirrors it
    copies             a list of tables: the layer is painted once for each, with that table's keys in place of its own
    around             a count: the layer is painted that often, evenly turned about its origin
    clip               [left, top, right, bottom]: only the part of it within these edges, which `at` does not move
    outline            true to finish it like a body; the layers of an outlined list border each other
    inflate            a ramp: its silhouette is shaded with that as one rounded mass
    aura               a ramp: its silhouette gets a glow of one pixel for each colour, the darkest outermost
    blend              "erase" cuts it out of what is there, "inside" paints only on that, and "under" only beside it

The layers that go into a `Sprite` may also have `border = false`, `far = true`, or a `depth` of "behind" or "front".
"""

import numpy as np

from ..raster import over
from ..source import SourceError
from . import energy, shapes
from .cloth import cloth, plait, ribbon
from .sprite import Sprite, inflated, outlined, with_aura

PAINTERS = {
    painter.__name__: painter
    for painter in (
        *(shapes.ellipse, shapes.line, shapes.polygon, shapes.rectangle, shapes.stamp),
        *(shapes.ball, shapes.crystal, shapes.limb, shapes.rock, cloth, plait, ribbon),
        *(energy.bolt, energy.burst, energy.crescent, energy.fire, energy.flame, energy.glow, energy.impact),
        *(energy.rays, energy.ring, energy.smoke, energy.sparks, energy.star),
    )
}
BLENDS = {
    "over": over,
    "under": lambda below, layer: over(layer, below),
    "inside": lambda below, layer: over(below, layer * (below > 0)),
    "erase": lambda below, layer: below * (layer == 0),
}
FINISHES = {"inflate": inflated, "aura": with_aura}
PLACING_KEYS = {"at", "angle", "scale", "around", "clip", "blend", "border", "far", "depth"}
LAYER_KEYS = {"paint", "layers", "outline", *PLACING_KEYS, *FINISHES}


def paint_layers(canvas, layers):
    """The layers as one flat layer. To hang them on an anchor, pass `canvas.at(anchor, angle)`."""
    pixels = canvas.blank()
    for layer in with_copies(layers):
        pixels = BLENDS[layer.get("blend", "over")](pixels, _paint(canvas, layer))
    return pixels


def add_layers(sprite, canvas, layers):
    """Adds each of the layers to the sprite as a piece of its own."""
    effects = {"behind": sprite.add_behind, "front": sprite.add_front}
    for layer in with_copies(layers):
        pixels = _paint(canvas, layer)
        if "depth" in layer:
            effects[layer["depth"]](pixels)
        elif "blend" in layer:
            sprite.body = BLENDS[layer["blend"]](sprite.body, pixels)
        else:
            sprite.add(pixels, layer.get("border", True), layer.get("far", False))


def with_copies(layers):
    for layer in layers:
        shared = {key: value for key, value in layer.items() if key != "copies"}
        for changes in layer.get("copies", [{}]):
            yield shared | changes


def _paint(canvas, layer):
    turns = np.linspace(0, 360, layer.get("around", 1), endpoint=False) + layer.get("angle", 0)
    views = [canvas.at(layer.get("at", (0, 0)), turn, layer.get("scale", 1)) for turn in turns]
    pixels = over(*(_paint_once(view, layer) for view in views))
    for key, finish in FINISHES.items():
        if key in layer:
            pixels = finish(pixels, layer[key])
    if "clip" in layer:
        pixels = pixels * (shapes.rectangle(canvas, layer["clip"], "K") > 0)
    return pixels


def _paint_once(canvas, layer):
    arguments = {key: value for key, value in layer.items() if key not in LAYER_KEYS}
    if "layers" not in layer:
        pixels = PAINTERS[layer["paint"]](canvas, **arguments)
        return outlined(pixels) if layer.get("outline") else pixels
    if arguments:
        raise SourceError(f"a list of layers takes no {', '.join(arguments)}")
    if not layer.get("outline"):
        return paint_layers(canvas, layer["layers"])
    sprite = Sprite(canvas)
    add_layers(sprite, canvas, layer["layers"])
    return sprite.finished()
