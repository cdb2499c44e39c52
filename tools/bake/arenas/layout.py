"""Runs the steps of a layout, each a painter with its settings. art/arenas/README.md describes the format."""

import re
import zlib

from .. import palette
from ..source import SourceError, blame, reading
from .scenery import PAINTERS

_COLOUR_RUN = re.compile(r"(\w+)\.(\d+)-(\d+)")


def read_grids(path):
    with reading(path) as source:
        return {name: palette.grid(entry["rows"], entry.get("legend")) for name, entry in source.items()}


def paint_steps(canvas, steps, grids, ledges):
    for number, step in enumerate(steps, 1):
        with blame(f"step {number} ({step.get('paint')})"):
            for settings in _repeats(step, ledges):
                # Seeded by its own settings, a step keeps its look when the steps around it are edited.
                canvas.random.seed(zlib.crc32(repr(sorted(settings.items())).encode()))
                settings.pop("take", None)
                painter = PAINTERS[settings.pop("paint")]
                if "ledge" in settings and "at" in settings:
                    settings["at"] = _on_ledge(settings.pop("ledge"), *settings["at"])
                painter(canvas, **{key: _argument(key, value, grids) for key, value in settings.items()})


def _repeats(step, ledges):
    common = {key: value for key, value in step.items() if key not in ("each", "on")}
    places = [{"ledge": ledge} for ledge in ledges[step["on"]]] if "on" in step else [{}]
    return [common | place | variant for place in places for variant in step.get("each", [{}])]


def _on_ledge(ledge, x, y):
    return ledge.middle + x, ledge.top + y


def _argument(key, value, grids):
    if key == "grid":
        return grids[value]
    if key in ("at", "to"):
        return complex(*value)
    if key == "points":
        return [complex(*point) for point in value]
    if key != "rows" and isinstance(value, str):
        return _colours(value)
    return value


def _colours(text):
    """Reads colour names and runs: "K mist.2-4" is ink and three steps of mist."""
    names = []
    for word in text.split():
        run = _COLOUR_RUN.fullmatch(word)
        names += [f"{run[1]}.{step}" for step in range(int(run[2]), int(run[3]) + 1)] if run else [word]
    if not names:
        raise SourceError("an empty list of colours")
    return [palette.colour(name) for name in names]
