"""The torch-lit wall behind every screen. Its stones are worked out as levels of light, and coloured last."""

import numpy as np

from ..fields import bevel, dithered, shade
from ..paint import Canvas, paint_layers
from ..palette import ramp
from ..raster import over, shifted
from .sources import picture, reading

MORTAR, FACE, LIT, GLINT = range(4)
COLOURS = ramp(["night.0", "night.1", "night.2", "sunset.2", "sunset.3", "sunset.4", "sunset.5", "sunset.6"])
TORCH_LEVELS = 4.2  # how much brighter a stone is right beside a flame
PITS_PER_STONE = 4
SEED = 5


def wall():
    with reading("wall") as source:
        width, height = source["size"]
        canvas = Canvas(0, 0, width, height)
        torches = [((left + right) // 2, source["torch_height"]) for left, right in source["pillars"]]
        banners = over(*(paint_layers(canvas.at(place), source["banner"]) for place in source["banners"]))
        levels = _masonry(source) + _torchlight(canvas.shape, torches, source["torch_reach"])
        levels -= shifted(banners, 2, 3) > 0
        flames = (paint_layers(canvas.at(place), source["torch"]) for place in torches)
        return picture("BGTile_Texture", over(shade(COLOURS, levels), banners, *flames))


def _masonry(source):
    random = np.random.RandomState(SEED)
    (width, height), course = source["size"], source["course_height"]
    levels = np.vstack([_course(width, course, source["stone_lengths"], random) for _ in range(height // course)])
    for left, right in source["pillars"]:
        levels[:, left - 2 : right + 2] = MORTAR - 1
        drums = [_stone(right - left + 1, 2 * course, random) for _ in range(height // course // 2)]
        levels[:, left : right + 1] = np.vstack(drums) + 1
    return levels


def _course(width, height, lengths, random):
    """A row of stones, whose last one runs on round the tile's edge."""
    joints = np.cumsum(random.randint(*lengths, round(width / np.mean(lengths))))
    stones = [_stone(length, height, random) for length in np.diff(joints * width // joints[-1], prepend=0)]
    return np.roll(np.hstack(stones), random.randint(width), axis=1)


def _stone(length, height, random):
    y, x = np.mgrid[:height, :length]
    mask = (x < length - 1) & (y < height - 1)
    for corner_x, corner_y in ((0, 0), (length - 2, 0), (0, height - 2), (length - 2, height - 2)):
        mask &= np.abs(x - corner_x) + np.abs(y - corner_y) >= random.choice((1, 1, 2, 3))
    stone = np.select([~mask, bevel(mask) > 0], [MORTAR, LIT], FACE)
    for left, top, size in random.randint((3, 3, 1), (length - 7, height - 4, 5), (PITS_PER_STONE, 3)):
        stone[top, left : left + size] = random.choice((MORTAR, LIT, LIT))
    stone[0, 3 : random.randint(4, length // 2)] = GLINT
    return stone


def _torchlight(shape, torches, reach):
    y, x = np.indices(shape)
    width = shape[1]
    distances = [np.hypot((x - across + width / 2) % width - width / 2, y - down) for across, down in torches]
    return dithered(TORCH_LEVELS * np.clip(1 - np.min(distances, axis=0) / reach, 0, 1) ** 1.5, x, y, 0.6)
