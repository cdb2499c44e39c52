"""The two tutorial atlases: each page is a phone in the middle of a match, with a gesture marked on it."""

from ..atlas import write_atlas
from ..picture import Picture
from ..source import ART, blame, read_toml
from .layouts import LAYOUTS
from .page import draw_page

FOLDER = ART / "tutorials"
ATLASES = ("instructions", "traditionalInstructions")


def bake(assets):
    models = read_toml(FOLDER / f"{ATLASES[0]}.toml")["page"]
    for atlas in ATLASES:
        write_atlas(atlas, list(_pages(FOLDER / f"{atlas}.toml", models)), assets)


def _pages(path, models):
    source = read_toml(path)
    for name, page in source["page"].items():
        with blame(path), blame(f"page {name}"):
            model = models[page["like"]] if "like" in page else {}
            yield Picture(name, draw_page(model | page, LAYOUTS[source["layout"]]))
