"""One page of a tutorial."""

import numpy as np

from ..arenas import view
from ..arenas.arena import HEIGHT as ARENA_HEIGHT
from ..interface.cast import stage
from ..interface.drawing import blit_centred, centred_canvas, lay
from ..interface.heroes import portrait
from ..interface.logo import logo
from ..paint import Canvas, ball, rectangle
from ..palette import DARKER, colour, ramp
from ..picture import enlarge
from ..raster import blit, over
from . import marks
from .layouts import HEIGHT, UNITS_PER_PIXEL, WIDTH, on_stage

BEZEL = (30, 10)  # at the sides, and above and below
BAR_HEIGHT, BAR_BORDER, BAR_SKEW = 20, 3, 0.55


def draw_page(page, layout):
    screen = view(page["arena"], (page["camera"], ARENA_HEIGHT), (WIDTH, HEIGHT)).copy()
    controls, zones = layout(page["player"], page.get("stick", (0, 0))) if page.get("controls", True) else ([], {})
    lit = {name: zones[name] for name in page.get("zones", ())}
    is_taught = [not set(control.zones).isdisjoint(lit) or "zones" not in page for control in controls]

    for control, taught in zip(controls, is_taught):
        if not taught:
            lay(screen, DARKER[control.pixels], round(control.x), round(control.y))
    if "zones" in page:
        screen = _darkened_around(screen, lit.values())
    stage(screen, page["cast"], (0, 0))
    for control, taught in zip(controls, is_taught):
        if taught:
            lay(screen, control.pixels, round(control.x), round(control.y))
    if "player" in page:
        _heads_up(screen, page["player"])
    else:
        blit_centred(screen, logo()[0], WIDTH // 2, 66)
    return _in_phone(over(screen, _marks(page, lit)))


def _darkened_around(screen, zones):
    result = DARKER[screen]
    for left, top, right, bottom in np.round(list(zones)).astype(int):
        result[top:bottom, left:right] = screen[top:bottom, left:right]
    return result


def _marks(page, lit):
    canvas = Canvas(0, 0, WIDTH // UNITS_PER_PIXEL, HEIGHT // UNITS_PER_PIXEL)
    layers = [marks.zone(canvas, edges) for edges in lit.values()]
    for name, (left, top, right, _) in lit.items():
        if line := page["zones"][name]:
            layers.append(marks.label(canvas, ((left + right) / 2, top - 2), line))
    for mark in map(dict, page["marks"]):
        layers.append(marks.MARKS[mark.pop("mark")](canvas, **mark))
    return enlarge(over(canvas.blank(), *layers), UNITS_PER_PIXEL)


def _heads_up(screen, hero):
    """The player's portrait and bars, and the pause button."""
    icon, pause = enlarge(portrait(hero), UNITS_PER_PIXEL), on_stage("UIIcons_ShowMenu")
    height, width = icon.shape
    blit(screen, icon, 30, 10)
    lay(screen, pause, WIDTH - 20 - len(pause), 20)
    left, middle, length = width + 45, 10 + height // 2, round((WIDTH - width) * 0.4)
    _bar(screen, left + 15, middle + 15, length, 0.85, "BC")
    _bar(screen, left, middle, length, 1, "rs")


def _bar(screen, left, middle, length, share, colours):
    y, x = np.mgrid[:HEIGHT, :WIDTH]
    down = y + 0.5 - middle
    along = x + 0.5 - left + down * BAR_SKEW
    screen[(np.abs(down) < BAR_HEIGHT / 2 + BAR_BORDER) & (along > -BAR_BORDER) & (along < length + BAR_BORDER)] = colour("6")
    is_filled = (np.abs(down) < BAR_HEIGHT / 2) & (along > 0) & (along < length * share)
    screen[is_filled] = ramp(colours)[(down[is_filled] < 0).astype(int)]


def _in_phone(screen):
    across, down = WIDTH // 2 + BEZEL[0], HEIGHT // 2 + BEZEL[1]
    canvas = centred_canvas(across, down)
    x, y = canvas.xy
    corner = 11
    inset = corner - np.hypot(np.maximum(np.abs(x) - across / 2 + corner, 0), np.maximum(np.abs(y) - down / 2 + corner, 0))
    rim = np.where(x / across + y / down < 0, colour("4"), colour("3"))
    case = np.select([inset > 3, inset > 2, inset > 1, inset > 0], [colour("K"), colour("2"), rim, colour("K")])
    earpiece = rectangle(canvas.at((8 - across / 2, 0)), (0, -12, 2, 12), "2")
    button = ball(canvas.at((across / 2 - 9, 0)), 4, "123")
    phone = enlarge(over(case, earpiece, button), UNITS_PER_PIXEL)
    blit(phone, screen, *BEZEL)
    return phone
