"""Bakes the arenas and the gear: each one's background, its foreground with the blocks, and its graveyard."""

from ..atlas import write_atlas
from ..picture import enlarge, save_png
from ..source import PREVIEWS
from .arena import ARENAS, GEAR, HEIGHT, WIDTH, load_arena
from .views import map_preview, view

__all__ = ["ARENAS", "GEAR", "bake", "map_preview", "view"]


def bake(assets):
    for name in (*ARENAS, GEAR):
        write_atlas(name, load_arena(name).pictures(), assets)
        save_png(view(name, size=(WIDTH, HEIGHT)), PREVIEWS / "arenas" / f"{name}.png")
        save_png(enlarge(view(name), 2), PREVIEWS / "arenas" / f"{name}-phone.png")
