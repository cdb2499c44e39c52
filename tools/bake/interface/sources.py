"""Reads the interface's sources, and turns what was drawn from them into pictures."""

from .. import source
from ..picture import INTERFACE_PIXEL, Picture, enlarge

FOLDER = source.ART / "interface"
FINE_PIXEL = 2  # finer than the menus: so a control hides less of the fight, and a portrait holds a whole head


def reading(name):
    return source.reading(FOLDER / f"{name}.toml")


def picture(name, pixels, frame=None, pixel=INTERFACE_PIXEL):
    return Picture(name, enlarge(pixels, pixel), frame and tuple(length * pixel for length in frame))
