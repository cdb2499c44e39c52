"""An arena's pictures, painted from its folder under art/arenas/."""

from dataclasses import dataclass
from functools import cache

import numpy as np

from ..picture import Picture
from ..source import ART, SourceError, blame, reading
from .canvas import SceneryCanvas
from .layout import paint_steps, read_grids
from .ledges import FLOOR, Ledge, check_drawn, check_platforms

ARENAS = ("Jungle", "DimensionT", "Space")
GEAR = "Gear"
WIDTH, HEIGHT = 1024, 768

PLATFORM_THICKNESS = 12
GEAR_PLATFORM_THICKNESS = 30  # Eternal, at five times his pace, would drop through a thinner one

# Skeletons rise up to 100 px from the graveyard's middle, so its picture hangs over its frame. The ground is at y = 95.
GRAVEYARD_SIZE = (220, 100)
GRAVEYARD_FRAME = (35, 30, 150, 70)

SOURCES = ART / "arenas"


@dataclass(frozen=True)
class Arena:
    name: str
    background: np.ndarray
    foreground: np.ndarray
    graveyard: np.ndarray | None
    platforms: list[Ledge]
    preview: dict | None  # the corners from which the set-up screen shows the two pictures

    def pictures(self):
        blocks = [ledge.box() for ledge in (FLOOR, *self.platforms)]
        pictures = [
            Picture(f"{self.name}_BG", self.background),
            Picture(f"{self.name}_FG", self.foreground, boxes=blocks),
        ]
        if self.graveyard is not None:
            pictures.append(Picture("GraveD2Attack_Graveyard3", self.graveyard, GRAVEYARD_FRAME))
        return pictures


@cache
def load_arena(name):
    shared_grids = read_grids(SOURCES / "grids.toml")
    with reading(SOURCES / f"{name}.toml") as source:
        thickness = GEAR_PLATFORM_THICKNESS if name == GEAR else PLATFORM_THICKNESS
        platforms = [Ledge(x, x + width, y, thickness) for x, y, width in source["platforms"]]
        check_platforms(platforms, WIDTH)

        def painted(part, size):
            canvas = SceneryCanvas(*size)
            with blame(part):
                paint_steps(canvas, source[part], shared_grids, {"floor": [FLOOR], "platforms": platforms})
            return canvas.pixels()

        background = painted("background", (WIDTH, HEIGHT))
        if not background.all():
            raise SourceError("the background has see-through pixels")
        foreground = painted("foreground", (WIDTH, HEIGHT))
        check_drawn([FLOOR, *platforms], foreground)
        if name == GEAR:
            return Arena(name, background, foreground, None, platforms, None)
        return Arena(name, background, foreground, painted("graveyard", GRAVEYARD_SIZE), platforms, source["preview"])
