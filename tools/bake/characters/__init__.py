"""The Character atlas: every pose of every fighter under art/fighters/, and all that they throw and summon."""

from ..atlas import write_atlas
from ..effects import draw_effects
from .figure import draw_pose
from .fighter import fighter_names, load_fighter
from .poses import pose_pictures
from .sheet import write_sheets

__all__ = ["bake", "draw_pose", "load_fighter"]

CREATURES = ("Spider", "WaterElement")  # the fighters that are drawn among the effects, without a skeleton


def bake(assets):
    pictures = draw_effects()
    for name in CREATURES:
        write_sheets(name, [picture for picture in pictures if picture.name.startswith(f"{name}_")])
    for name in fighter_names():
        poses = pose_pictures(load_fighter(name))
        write_sheets(name, poses)
        pictures += poses
    write_atlas("Character", pictures, assets)
