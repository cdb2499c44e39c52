"""The UI atlas, the splash and the window's icon."""

from ..arenas import ARENAS, map_preview
from ..atlas import write_atlas
from ..picture import Picture, save_png
from .controls import controls, icons
from .heroes import hero_pictures
from .logo import count_down
from .title import splash, title, window_icon
from .wall import wall


def bake(assets):
    previews = [Picture(f"MapPreview_{name}", map_preview(name)) for name in ARENAS]
    write_atlas("UI", [*icons(), *controls(), *hero_pictures(), *count_down(), *previews, title(), wall()], assets)
    save_png(splash(), assets / "pictures" / "splash.png")
    save_png(window_icon(), assets / "pictures" / "icon.png")
