"""What a tutorial draws over the match. Marks take places in stage units and draw at the interface's pixel size."""

import math
from functools import cache

import numpy as np

from ..interface.drawing import blit_centred, edged, inked, text
from ..paint import limb, polygon, ring, stamp
from ..paint.shapes import as_points
from ..palette import colour, grid
from ..raster import over
from ..source import ART, reading
from .layouts import UNITS_PER_PIXEL

SOURCE = ART / "tutorials" / "marks.toml"
FINGER = (7, 0)  # from the middle of the button, which it should not hide
TILT = 18  # degrees


def touch(canvas, at):
    return _grid(canvas.at(_halved(at)), "hand")


def tap(canvas, at):
    view = canvas.at(_halved(at))
    ticks = [limb(view.at(angle=angle), [13.5, 0, 17, 0], 1.1, "6") for angle in (-45, -20, 160, 180, 200, 225)]
    return over(edged(over(*ticks)), _grid(view.at(FINGER), "hand"))


def hold(canvas, at):
    view = canvas.at(_halved(at))
    ripples = [ring(view, radius, 1.8, "6", arc) for radius in (15, 19) for arc in ((-50, 30), (150, 230))]
    return over(edged(over(*ripples)), _grid(view.at(FINGER), "hand"))


def arrow(canvas, points):
    points = _halved(as_points(points))
    across, down = points[-1] - points[-2]
    tip = canvas.at(points[-1], math.degrees(math.atan2(down, across)))
    head = over(polygon(tip, [-4, -6, 4, 0, -4, 6], "h"), polygon(tip, [-3, -3.5, 2, 0, -3, 3.5], "i"))
    return edged(over(limb(canvas, points, [1.2, 2.2], "hi", smooth=True), head))


def tilt(canvas, at, side):
    """A phone that dips its left (-1) or right (1) end."""
    swing = np.add(at, np.multiply([(22, -30), (48, -26), (54, 6)], (side, 1)))
    return over(_grid(canvas.at(_halved(at), TILT * side), "phone"), arrow(canvas, swing))


def label(canvas, at, line):
    lettering = text(line, "6")[1:-2]
    plate = np.pad(np.full(np.add(lettering.shape, (2, 6)), colour("ruby.1")), 1, constant_values=colour("h"))
    plate[np.ix_((0, -1), (0, -1))] = 0
    blit_centred(plate, lettering, plate.shape[1] // 2, plate.shape[0] // 2)
    layer = canvas.blank()
    blit_centred(layer, inked(plate), *_halved(at))
    return layer


def zone(canvas, edges):
    """The dashed border of a touch area."""
    left, top, right, bottom = _halved(edges).round()
    x, y = canvas.xy
    inset = np.minimum(np.minimum(x - left, right - x), np.minimum(y - top, bottom - y))
    return edged((inset > 1) * (inset < 2) * np.where((x + y) // 3 % 2, colour("i"), colour("g")))


MARKS = {painter.__name__: painter for painter in (touch, tap, hold, arrow, tilt, label)}


def _halved(units):
    return np.divide(units, UNITS_PER_PIXEL)


def _grid(canvas, name):
    return stamp(canvas, *_load(name))


@cache
def _load(name):
    with reading(SOURCE) as source:
        return grid(source[name]["rows"]), source[name]["tip"]
