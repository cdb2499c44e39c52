"""A named picture with its frame and boxes, as the atlas writer takes it."""

from dataclasses import dataclass, field

import numpy as np
from PIL import Image

from .palette import RGBA

# Atlas pixels to one drawn pixel of the interface: two stage units, which stays crisp at every density.
INTERFACE_PIXEL = 3

# The (inFilter, outFilter) bits of each kind of box.
FILTERS = {"feet": (1, 0), "hurt": (192, 0), "hit": (0, 64), "serious": (0, 128), "blocks": (0, 1)}


@dataclass(frozen=True)
class Box:
    """A collider rectangle, measured from the frame's corner."""

    kind: str
    x: int
    y: int
    width: int
    height: int

    @classmethod
    def from_edges(cls, kind, edges, corner):
        """From what the sources give: (left, top, right, bottom) and the frame's corner, both from the pivot."""
        left, top, right, bottom = edges
        return cls(kind, left - corner[0], top - corner[1], right - left, bottom - top)


@dataclass
class Picture:
    """Palette indices, and the frame that places and mirrors them. Pixels may hang over the frame on any side."""

    name: str
    pixels: np.ndarray
    frame: tuple[int, int, int, int] | None = None  # x, y, width, height within `pixels`; all of them if None
    boxes: list[Box] = field(default_factory=list)
    attributes: dict[str, int] = field(default_factory=dict)  # further attributes of its XML element

    def __post_init__(self):
        if self.frame is None:
            self.frame = (0, 0, self.pixels.shape[1], self.pixels.shape[0])


def enlarge(pixels, factor):
    return pixels.repeat(factor, axis=0).repeat(factor, axis=1)


def save_png(pixels, path):
    """Keeps the indices, with the palette beside them: the game decodes that several times faster than true colour."""
    path.parent.mkdir(parents=True, exist_ok=True)
    image = Image.fromarray(pixels.astype(np.uint8))
    image.putpalette(RGBA[:, :3].tobytes())
    image.save(path, transparency=RGBA[:, 3].tobytes())
