"""Reads the interface's sources, and turns what was drawn from them into pictures."""

from contextlib import contextmanager

from ..picture import INTERFACE_PIXEL, Picture, enlarge
from ..source import ART, blame, read_toml

FOLDER = ART / "interface"
CONTROL_PIXEL = 2  # what lies over the fight is drawn finer than the menus, to hide less of it


@contextmanager
def reading(name):
    """The tables of one source file, which takes the blame for whatever goes wrong meanwhile."""
    path = FOLDER / f"{name}.toml"
    tables = read_toml(path)
    with blame(path):
        yield tables


def picture(name, pixels, frame=None, pixel=INTERFACE_PIXEL):
    return Picture(name, enlarge(pixels, pixel), frame and tuple(length * pixel for length in frame))
