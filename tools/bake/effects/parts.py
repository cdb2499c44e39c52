"""Named lists of layers with blanks to fill in, so that a shape is written once for all the pictures that show it.

The layer `{ part = "leg", at = [3, 0], knee = [9, -4] }` stands for the table `[parts.leg]` with these keys added.
Keys that a list of layers does not know, like `knee`, are values: inside the part, and inside the parts that it uses,
the text "=knee" stands for them (see formula.py).
"""

from ..formula import resolved
from ..paint.layers import LAYER_KEYS, with_copies


def expanded(layers, parts, values=None):
    """The layers with every part written out and every blank filled in."""
    values = values or {}
    if isinstance(layers, str):  # a whole list can be a blank
        layers = resolved(layers, values)
    filled = [_filled(layer, values) for layer in layers]
    return [_expand(layer, parts, values) for layer in with_copies(filled)]


def _expand(layer, parts, values):
    if "part" in layer:
        layer = parts[layer["part"]] | layer
        values = values | {key: value for key, value in layer.items() if key not in LAYER_KEYS}
        layer = _filled({key: value for key, value in layer.items() if key in LAYER_KEYS}, values)
    if "layers" in layer:
        layer = layer | {"layers": expanded(layer["layers"], parts, values)}
    return layer


def _filled(layer, values):
    """Inner lists of layers are left for their own turn, when their part's values are known."""
    return {key: value if key == "layers" else resolved(value, values) for key, value in layer.items()}
