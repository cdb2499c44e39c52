"""Each hero's portrait, its three skill icons and the chart of them that the hero picker shows."""

from functools import cache

import numpy as np

from ..characters import draw_pose, load_fighter
from ..characters.skeleton import Skeleton
from ..paint import paint_layers, stamp
from ..paint.shapes import distance
from ..palette import CLEAR, colour, grid, ramp
from ..raster import blit, over
from .drawing import blit_centred, centred_canvas, text
from .sources import FINE_PIXEL, picture, reading

PLAYABLE = ("Sin", "Lord", "Grave", "Faith", "Core", "Eternal")
HEROES = (*PLAYABLE, "Nova", "Crystal")

ICON = centred_canvas(22, 22)
BUST = centred_canvas(33, 30)
CHART_SIZE = (176, 24)
CHART_FRAME = (0, 6, 176, 19)  # the picker lowers a chart by 3.5 pixels; this frame brings it back to the row's middle
CHART_TEXT_LEFT = 6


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
    """Small and on a see-through backing, since they lie across the fight."""
    backing = ICON.blank() + colour("shade.2")
    return [
        picture(f"UIIcons_{hero}Combo{number}", _framed(over(backing, symbol), "skill"), pixel=FINE_PIXEL)
        for number, (_, symbol) in enumerate(_skills(hero).values(), 1)
    ]


@cache
def _skills(hero):
    """Each skill's backdrop and symbol, by its name."""
    with reading(f"heroes/{hero}") as source:
        return {
            skill["name"]: (
                _backdrop(ICON, skill.get("backdrop", source["backdrop"])),
                paint_layers(ICON, skill["layers"]),
            )
            for skill in source["skill"]
        }


def _chart(hero):
    skills = _skills(hero)
    icons = np.hstack([_framed(over(*layers), "chart-skill") for layers in skills.values()])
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
