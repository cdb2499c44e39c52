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
from .layouts import HEIGHT, UNITS_PER_PIXEL, WIDTH, in_units, on_stage

BEZEL = (28, 6)  # at the sides, and above and below: a page then comes out in even pixels on a phone
CORNER = 11  # the radius of the phone's corners, in drawn pixels
LOGO_MIDDLE = 62
BAR_HEIGHT, BAR_BORDER, BAR_SKEW = 20, 3, 0.55


def draw_page(page, layout):
    screen = view(page["arena"], (page["camera"], ARENA_HEIGHT), (WIDTH, HEIGHT))
    controls, zones = layout(page["player"], page.get("stick", (0, 0))) if page.get("controls", True) else ([], {})
    lit = {name: zones[name] for name in page.get("zones", ())}
    dimmed = [control for control in controls if lit and lit.keys().isdisjoint(control.zones)]

    for control in dimmed:
        lay(screen, DARKER[control.pixels], round(control.x), round(control.y))
    if lit:
        screen = _darkened_around(screen, lit.values())
    stage(screen, page["cast"], (0, 0))
    for control in controls:
        if control not in dimmed:
            lay(screen, control.pixels, round(control.x), round(control.y))
    if "player" in page:
        _heads_up(screen, page["player"])
    else:
        blit_centred(screen, logo()[0], WIDTH // 2, LOGO_MIDDLE)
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
    icon, pause = in_units(portrait(hero).pixels), on_stage("UIIcons_ShowMenu")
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
    outside = np.maximum(np.abs(down) - BAR_HEIGHT / 2, np.abs(along - length / 2) - length / 2)
    is_filled = (outside < 0) & (along < length * share)
    screen[outside < BAR_BORDER] = colour("6")
    screen[is_filled] = ramp(colours)[(down[is_filled] < 0).astype(int)]


def _in_phone(screen):
    across, down = WIDTH // 2 + BEZEL[0], HEIGHT // 2 + BEZEL[1]
    canvas = centred_canvas(across, down)
    x, y = canvas.xy
    inset = CORNER - np.hypot(*(np.maximum(np.abs(v) - size / 2 + CORNER, 0) for v, size in ((x, across), (y, down))))
    rim = np.where(x / across + y / down < 0, colour("4"), colour("3"))
    case = np.select([inset > 3, inset > 2, inset > 1, inset > 0], [colour("K"), colour("2"), rim, colour("K")])
    earpiece = rectangle(canvas.at((8 - across / 2, 0)), (0, -12, 2, 12), "2")
    button = ball(canvas.at((across / 2 - 9, 0)), 4, "123")
    phone = enlarge(over(case, earpiece, button), UNITS_PER_PIXEL)
    blit(phone, screen, *BEZEL)
    return phone
