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
    arena = load_arena(name)
    left, top = _view_corner(camera, size)
    far_left, far_top = round(left * BACKGROUND_SCROLL[0]), round(top * BACKGROUND_SCROLL[1])
    width, height = size
    return over(
        arena.background[far_top : far_top + height, far_left : far_left + width],
        arena.foreground[top : top + height, left : left + width],
    )


def map_preview(name, size=PREVIEW_SIZE):
    """The view that best shows the arena's landmark, floor and platforms."""
    return view(name, load_arena(name).preview_camera, size)
