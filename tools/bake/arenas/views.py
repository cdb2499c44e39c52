"""An arena as the camera shows it, for the interface's pictures and for whoever edits a layout."""

from ..raster import over
from .arena import HEIGHT, WIDTH, load_arena

BACKGROUND_SCROLL = (0.7, 0.9)
PHONE = (640, 360)
PREVIEW_SIZE = (540, 270)  # what the set-up screen has room for on a phone


def _view_corner(camera, size):
    """The arena point in the top left corner of a view, with the camera held inside the arena."""
    return tuple(
        min(max(centre - extent // 2, 0), limit - extent)
        for centre, extent, limit in zip(camera, size, (WIDTH, HEIGHT))
    )


def view(name, camera=(WIDTH // 2, HEIGHT), size=PHONE):
    """The opaque picture that a stage of `size` shows with the camera at an arena point (by default, on the floor)."""
    corner = _view_corner(camera, size)
    far_corner = [round(place * scroll) for place, scroll in zip(corner, BACKGROUND_SCROLL)]
    return _composed(load_arena(name), size, background=far_corner, foreground=corner)


def map_preview(name):
    """The arena's landmark over its floor, closer together than any camera shows them."""
    arena = load_arena(name)
    return _composed(arena, PREVIEW_SIZE, **arena.preview)


def _composed(arena, size, background, foreground):
    """A part of each of the arena's two pictures, given by its corner, one over the other."""
    width, height = size
    parts = ((arena.background, background), (arena.foreground, foreground))
    return over(*(pixels[top : top + height, left : left + width] for pixels, (left, top) in parts))
