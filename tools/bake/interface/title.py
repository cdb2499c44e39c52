"""The title picture, the splash and the window's icon."""

import numpy as np

from ..characters.figure import GROUND
from ..paint import ellipse, paint_layers
from ..picture import INTERFACE_PIXEL, enlarge
from ..raster import blit, cropped
from .cast import stage
from .drawing import blit_centred, centred_canvas, lay
from .logo import emblem, logo
from .sources import picture, reading
from .sunset import scenery


def title():
    with reading("title") as source:
        canvas = centred_canvas(*source["scenery"])
        pixels = scenery(canvas, source)
        _cast_shadows(pixels, canvas, source["cast"], source["ruins"]["floor"])
        _figures(pixels, canvas, source)
        blit(pixels, paint_layers(canvas, source["effects"]), 0, 0)
        width, height = source["frame"]
    left, top = canvas.pivot[0] - width // 2, canvas.pivot[1] - height // 2
    return picture("UITitle_Title", pixels, (left, top, width, height), pixel=1)  # the menu scales it to fit


def title_figures():
    """The logo and the heroes alone, where the title picture has them: what the menu keeps clear of its buttons."""
    with reading("title") as source:
        canvas = centred_canvas(*source["scenery"])
        pixels = canvas.blank()
        _figures(pixels, canvas, source)
    return pixels


def _figures(pixels, canvas, source):
    name, origin = logo()
    blit(pixels, name, *np.add(canvas.pivot, source["logo"]) - origin)
    stage(pixels, source["cast"], canvas.pivot)


def splash():
    with reading("title") as source:
        width, height = source["splash"]
    pixels = np.zeros((height, width), int)
    blit_centred(pixels, cropped(logo()[0])[0], width // 2, height // 2)
    return enlarge(pixels, INTERFACE_PIXEL)


def window_icon():
    with reading("title") as source:
        icon = source["icon"]
        canvas = centred_canvas(icon["size"], icon["size"])
        pixels = paint_layers(canvas, icon["layers"])
        blit_centred(pixels, emblem(), *np.add(canvas.pivot, icon["emblem"]))
        return enlarge(pixels, icon["pixel"])


def _cast_shadows(pixels, canvas, cast, floor):
    for x, y in (member["at"] for member in cast):
        if y + GROUND >= floor:
            lay(pixels, ellipse(canvas.at((x, y + GROUND - 1)), (20, 3), "shade.2"), 0, 0)
