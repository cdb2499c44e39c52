"""Reads the interface's sources, and turns what was drawn from them into pictures."""

from contextlib import contextmanager

from ..picture import INTERFACE_PIXEL, Picture, enlarge
from ..source import ART, blame, read_toml

FOLDER = ART / "interface"
FINE_PIXEL = 2  # finer than the menus: so a control hides less of the fight, and a portrait holds a whole head


@contextmanager
def reading(name):
    """The tables of one source file, which takes the blame for whatever goes wrong meanwhile."""
    path = FOLDER / f"{name}.toml"
    tables = read_toml(path)
    with blame(path):
        yield tables


def picture(name, pixels, frame=None, pixel=INTERFACE_PIXEL):
    return Picture(name, enlarge(pixels, pixel), frame and tuple(length * pixel for length in frame))
