"""Where the match puts its touch controls. These rules repeat the game's own, so change the two together."""

from dataclasses import dataclass
from functools import cache

import numpy as np

from ..interface.controls import controls
from ..interface.heroes import skill_buttons
from ..picture import INTERFACE_PIXEL, enlarge

WIDTH, HEIGHT = 526, 290  # of the stage that a page shows
UNITS_PER_PIXEL = 2  # stage units to a drawn pixel of the interface
BAND = 60  # kept free above the controls
MARGIN = 60
ROW = (HEIGHT - BAND) / 3


@dataclass(frozen=True, eq=False)
class Control:
    """A picture with its top left corner, and the names of the zones that it belongs to."""

    pixels: np.ndarray
    x: float
    y: float
    zones: tuple[str, ...]


def on_stage(name, scale=1):
    """A control's picture from the UI atlas, at one pixel to the stage unit."""
    return in_units(_atlas()[name], scale)


def instinctive(hero, _stick):
    """The controls, and each zone as (left, top, right, bottom)."""
    skill_zones = ("left-1", "left-2", "left-3", "right-3", "right-2", "right-1")
    placed, zones = _skills(hero, skill_zones)
    top = placed[0].y
    for row, (zone, picture) in enumerate((("move", "Run"), ("attack", "Attack")), 1):
        for column, side in ((0, "left"), (2, "right")):
            pixels = on_stage(f"UIIcons_{side.title()}{picture}_Up")
            x = MARGIN if side == "left" else WIDTH - MARGIN - pixels.shape[1]
            placed.append(Control(pixels, x, top + row * ROW, (f"{zone}-{side}",)))
            zones[f"{zone}-{side}"] = _cells(3, column, row)
    return placed, zones


def traditional(hero, stick):
    placed, zones = _skills(hero, ("right-3", "right-2", "right-1"))
    for column, zone, picture in ((1, "attack", "Attack"), (2, "leap", "Run")):
        pixels = on_stage(f"UIIcons_Right{picture}_Up")
        _, top, right, _ = zones[zone] = _cells(3, column, 2)
        placed.append(Control(pixels, right - MARGIN - pixels.shape[1], top + (ROW - len(pixels)) / 2, (zone,)))

    ring, knob = on_stage("UIDirectionBG_BG", 2), on_stage("UIDirectionAnchor_Anchor", 2)
    left, top, inset = 30, (BAND + HEIGHT - len(ring)) / 2, (len(ring) - len(knob)) / 2
    placed.append(Control(ring, left, top, ("stick",)))
    placed.append(Control(knob, left + inset + stick[0], top + inset + stick[1], ("stick",)))
    zones["stick"] = (left - 8, top - 8, left + len(ring) + 8, top + len(ring) + 8)
    return placed, zones


LAYOUTS = {"instinctive": instinctive, "traditional": traditional}


def _skills(hero, names):
    """The skill buttons, which end at the right of the top row. A zone's name ends in the number of its skill."""
    icons = [in_units(button.pixels) for button in skill_buttons(hero)]
    first = 6 - len(names)
    placed, zones = [], {"skills": _cells(6, first, 0, len(names))}
    for column, name in enumerate(names, first):
        icon = icons[int(name[-1]) - 1]
        left, top, right, bottom = zones[name] = _cells(6, column, 0)
        placed.append(Control(icon, (left + right - len(icon)) / 2, (top + bottom - len(icon)) / 2, (name, "skills")))
    return placed, zones


def in_units(pixels, scale=1):
    return enlarge(pixels, UNITS_PER_PIXEL * scale)[1::INTERFACE_PIXEL, 1::INTERFACE_PIXEL]


def _cells(columns, column, row, span=1):
    return column * WIDTH / columns, BAND + row * ROW, (column + span) * WIDTH / columns, BAND + (row + 1) * ROW


@cache
def _atlas():
    return {picture.name: picture.pixels for picture in controls()}
