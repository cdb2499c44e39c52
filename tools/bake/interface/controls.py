"""The icons of the menus, and the controls that lie over the fight."""

import numpy as np

from ..paint import ball, ellipse, paint_layers
from ..palette import colour, grid
from ..raster import over
from .drawing import blit_centred, centred_canvas, inked
from .sources import FINE_PIXEL, picture, reading

TOUCH_AREA = 8  # the game stretches it over its cell


def icons():
    with reading("icons") as source:
        drawn = {name: np.pad(inked(grid(icon["rows"])), icon.get("margin", 0)) for name, icon in source.items()}
    drawn["UIIcons_Empty"] = np.zeros((TOUCH_AREA, TOUCH_AREA), int)
    return [picture(name, pixels) for name, pixels in drawn.items()]


def controls():
    with reading("controls") as source:
        return [each for name, control in source.items() for each in _control(name, control)]


def _control(name, control):
    radius = control["radius"]
    canvas = centred_canvas(2 * radius, 2 * radius)
    button = over(_round_button(canvas, radius, **control["button"]), paint_layers(canvas, control.get("layers", [])))
    for name, step in ((name, 1), (control.get("mirrored"), -1)):
        if name:
            pixels = button.copy()
            if "symbol" in control:
                blit_centred(pixels, inked(grid(control["symbol"]))[:, ::step], radius, radius)
            yield picture(name, pixels, pixel=FINE_PIXEL)


def _round_button(canvas, radius, rim, face=None, rim_width=1.2):
    """An opaque rim between two ink lines, which carries over any fight, around a face that lets the fight through.

    Without a `face` the middle is left clear.
    """
    inner = radius - 1 - rim_width
    ring = over(ellipse(canvas, radius, "K"), ball(canvas, radius - 1, rim), ellipse(canvas, inner, "K"))
    inside = ellipse(canvas, inner - 1, "K") > 0
    return np.where(inside, colour(face) if face else 0, ring)
