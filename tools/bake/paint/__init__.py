"""The painters that all character art shares.

A painter takes a `Canvas` and returns a layer: palette indices of the canvas's size. It paints around the canvas's
origin, which `canvas.at(point, angle)` moves and turns. Angles are degrees clockwise from +x, since y points down.
Colours are given by name, and a ramp always runs from dark to light. A `Sprite` stacks layers and outlines them;
`paint_layers` and `add_layers` do all this from data.
"""

from .canvas import Canvas, direction, vector
from .cloth import cloth, ribbon, spine
from .energy import bolt, burst, crescent, fire, flame, glow, impact, rays, ring, smoke, sparks, star
from .layers import add_layers, paint_layers
from .shapes import ball, crystal, ellipse, limb, line, polygon, rectangle, rock, stamp
from .sprite import Sprite, outlined

__all__ = [
    *("Canvas", "Sprite", "add_layers", "direction", "outlined", "paint_layers", "spine", "vector"),
    *("ball", "cloth", "crystal", "ellipse", "limb", "line", "polygon", "rectangle", "ribbon", "rock", "stamp"),
    *("bolt", "burst", "crescent", "fire", "flame", "glow", "impact", "rays", "ring", "smoke", "sparks", "star"),
]
