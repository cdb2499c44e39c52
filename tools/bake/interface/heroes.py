"""Each hero's portrait, its three skill icons and the chart of them that the hero picker shows."""

from functools import cache

import numpy as np

from ..characters import draw_pose, load_fighter
from ..characters.skeleton import Skeleton
from ..paint import paint_layers, stamp
from ..paint.shapes import distance
from ..palette import CLEAR, DARKEST, GLAZED, INK, RGBA, colour, grid, ramp
from ..raster import blit, grown, over
from .drawing import blit_centred, centred_canvas, text
from .sources import FINE_PIXEL, picture, reading

PLAYABLE = ("Sin", "Lord", "Grave", "Faith", "Core", "Eternal")
HEROES = (*PLAYABLE, "Nova", "Crystal")

ICON = centred_canvas(22, 22)
BUST = centred_canvas(33, 30)
CHART_SIZE = (176, 24)
CHART_FRAME = (0, 6, 176, 19)  # the picker lowers a chart by 3.5 pixels; this frame brings it back to the row's middle
CHART_TEXT_LEFT = 6
HIGHLIGHT = 225  # the lightness from which a skill's colour stays solid over the fight, as blades and sparks do
_LIGHTNESS = RGBA[:, :3] @ (0.3, 0.59, 0.11)


def hero_pictures():
    pictures = [picture(f"UISkills_{hero}", _chart(hero), CHART_FRAME) for hero in PLAYABLE]
    for hero in HEROES:
        pictures.append(portrait(hero))
        pictures += skill_buttons(hero)
    with reading("frames") as source:
        return pictures + [
            _portrait(name, sign["backdrop"], paint_layers(BUST, sign["layers"]))
            for name, sign in source["sign"].items()
        ]


@cache
def portrait(hero):
    """The hero's head and shoulders, cut from its idle pose without what it holds."""
    fighter = load_fighter(hero)
    held = [name for name, piece in fighter.body["pieces"].items() if piece.get("on", "").endswith("hand")]
    figure, pivot = draw_pose(fighter, "Idle", effects=[], hide=held)
    neck = Skeleton(fighter.body["bones"], fighter.pose("Idle")).joints["head"]
    with reading(f"heroes/{hero}") as source:
        face = tuple(pivot + neck + source["face"])
        return _portrait(hero, source["backdrop"], stamp(BUST, figure, face))


def skill_buttons(hero):
    """Small and without a backing, since they lie across the fight."""
    return [
        picture(f"UIIcons_{hero}Combo{number}", _framed(over_the_fight(pieces), "skill"), pixel=FINE_PIXEL)
        for number, (_, pieces) in enumerate(_skills(hero).values(), 1)
    ]


def over_the_fight(pieces):
    """A skill's symbol as a line drawing over glass. The edge of each piece where it shows, the line of colour that
    its outline holds, its ink and its highlights carry over any fight; the rest lets the fighters behind it show
    through."""
    symbol = over(*pieces)
    on_top = np.zeros(symbol.shape, int)
    for number, piece in enumerate(pieces):
        on_top[piece > 0] = number
    lines = (symbol == INK) | (_LIGHTNESS[symbol] >= HIGHLIGHT)
    for number, piece in enumerate(pieces):
        shape = np.pad(piece > 0, 1)
        edge = (shape & ~_shrunk(shape))[1:-1, 1:-1]
        within_edge = (_shrunk(shape) & ~_shrunk(_shrunk(shape)))[1:-1, 1:-1]
        outline = edge & (DARKEST[piece] == piece)  # ink, or a ramp's darkest colour on the lit side
        lines |= (edge | (within_edge & grown(outline))) & (on_top == number)
    return np.where(lines, symbol, GLAZED[symbol])


def _shrunk(mask):
    return ~grown(~mask)


@cache
def _skills(hero):
    """Each skill's backdrop and the pieces of its symbol, from the one at the back, by the skill's name."""
    with reading(f"heroes/{hero}") as source:
        return {
            skill["name"]: (
                _backdrop(ICON, skill.get("backdrop", source["backdrop"])),
                [paint_layers(ICON, [layer]) for layer in skill["layers"]],
            )
            for skill in source["skill"]
        }


def _chart(hero):
    skills = _skills(hero)
    icons = np.hstack([_framed(over(backdrop, *pieces), "chart-skill") for backdrop, pieces in skills.values()])
    chart = _framed(np.full(CHART_SIZE[::-1], colour("night.2")), "chart")
    blit(chart, text(hero.upper(), "h"), CHART_TEXT_LEFT, 2)
    blit(chart, text(", ".join(skills), "5"), CHART_TEXT_LEFT, 11)
    blit(chart, icons, chart.shape[1] - icons.shape[1], 0)
    return chart


def _portrait(name, backdrop, figure):
    pixels = _framed(over(_backdrop(BUST, backdrop), figure), "portrait")
    return picture(f"UICharIcons_{name}", pixels, pixel=FINE_PIXEL)


def _backdrop(canvas, names):
    """A glow: lightest in the middle, with chequered steps between its rings."""
    x, y = canvas.xy
    chequer = (x + y) % 2 * 0.09
    return ramp(names)[::-1][np.digitize(distance(canvas, len(chequer) / 2) + chequer, (0.68, 1.12))]


def _framed(pixels, kind):
    with reading("frames") as source:
        frame = source[kind]
        width, height = frame["size"]
        corner = grid(frame["corner"], frame.get("legend", {}) | {"_": "white.0"})
        shade = {colour(lit): colour(shaded) for lit, shaded in frame.get("shade", {}).items()}
    quarter = np.pad(corner, ((0, height // 2 - len(corner)), (0, width - width // 2 - len(corner))), "edge")
    border = np.pad(quarter, ((0, height // 2), (0, width // 2)), "symmetric")
    y, x = np.mgrid[:height, :width]
    is_shaded = np.minimum(width - 1 - x, height - 1 - y) < np.minimum(x, y)
    border = over(border, *((is_shaded & (border == lit)) * shaded for lit, shaded in shade.items()))

    framed = np.zeros_like(border)
    blit_centred(framed, pixels, width // 2, height // 2)
    return np.where(border == colour("white.0"), CLEAR, over(framed, border))
