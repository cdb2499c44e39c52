"""Stands fighters and their attacks in a picture. A member of a cast is a table:

    { fighter = "Lord", pose = "Attack1", at = [10, -25], mirror = true }    further keys change the pose
    { attack = "SinDAttack_D1", at = [60, -25] }                             placed by its middle
"""

from functools import cache

import numpy as np

from ..characters import draw_pose, load_fighter
from ..effects import draw_effects
from ..raster import cropped
from .drawing import lay


def stage(target, cast, origin):
    """Paints the members in order, with their places measured from the column and row `origin`."""
    for member in cast:
        member = dict(member)
        x, y = np.add(origin, member.pop("at"))
        is_mirrored = member.pop("mirror", False)
        pixels, (pivot_x, pivot_y) = _attack(member["attack"]) if "attack" in member else _fighter(**member)
        if is_mirrored:
            pixels, pivot_x = np.fliplr(pixels), pixels.shape[1] - pivot_x
        lay(target, pixels, x - pivot_x, y - pivot_y)


def _fighter(fighter, pose, **changes):
    return draw_pose(load_fighter(fighter), pose, **changes)


def _attack(name):
    pixels = cropped(_attacks()[name])[0]
    return pixels, (pixels.shape[1] // 2, pixels.shape[0] // 2)


@cache
def _attacks():
    return {picture.name: picture.pixels for picture in draw_effects()}
