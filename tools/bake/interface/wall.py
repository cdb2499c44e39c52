"""The tile of dressed stones behind every screen."""

import numpy as np

from ..arenas.fields import bevel
from ..palette import colour, grid, ramp
from ..raster import blit, over, shifted
from .sources import picture, reading

MORTAR, FACE, LIT = ramp("night")[:3]
SEED = 5
PITS_PER_STONE = 5


def wall():
    random = np.random.RandomState(SEED)
    with reading("wall") as source:
        width, height = source["width"], source["course_height"]
        tile = np.vstack([_course(starts, width, height, random) for starts in source["courses"]])
        for carving in source["carving"]:
            cut = np.pad(grid(carving["rows"], {"#": "K"}) > 0, ((0, 1), (0, 0)))
            blit(tile, over(shifted(cut, 0, 1) * LIT, cut * MORTAR), *carving["at"])
    return picture("BGTile_Texture", tile)


def _course(starts, width, height, random):
    lengths = np.diff([*starts, starts[0] + width])
    return np.roll(np.hstack([_stone(length, height, random) for length in lengths]), starts[0], axis=1)


def _stone(length, height, random):
    y, x = np.mgrid[:height, :length]
    mask = (x < length - 1) & (y < height - 1)
    for corner_x, corner_y in ((0, 0), (length - 2, 0), (0, height - 2), (length - 2, height - 2)):
        mask &= np.abs(x - corner_x) + np.abs(y - corner_y) >= random.choice((1, 1, 2, 3))
    stone = np.select([~mask, bevel(mask) > 0], [MORTAR, LIT], FACE)
    for left, top, size in random.randint((3, 3, 1), (length - 7, height - 4, 5), (PITS_PER_STONE, 3)):
        stone[top, left : left + size] = random.choice((MORTAR, LIT, LIT))
    stone[0, 3 : random.randint(4, length // 2)] = colour("night.3")
    return stone
