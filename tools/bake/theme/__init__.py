"""The skins of the controls and the pixel font."""

from ..atlas import write_atlas
from ..picture import Picture, save_png
from . import bitmap_font, truetype
from .font import load_font
from .skins import skins


def bake(assets):
    font = load_font()
    page, descriptor = bitmap_font.lay_out(font, "pixel.png")
    write_atlas("Theme", [*skins(), Picture("pixel-font", page)], assets)
    save_png(page, assets / "fonts" / "pixel.png")
    (assets / "fonts" / "pixel.fnt").write_text(descriptor)
    truetype.write(font, assets / "fonts" / "pixel.ttf")
