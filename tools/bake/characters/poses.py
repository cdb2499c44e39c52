"""Makes pictures of a fighter's poses, with the frame and the boxes that the timelines and the AI rely on."""

from fnmatch import fnmatchcase

import numpy as np

from ..picture import Box, Picture
from ..raster import cropped
from ..source import SourceError, blame
from .figure import GROUND, draw_pose
from .skeleton import Skeleton

# Boxes are (left, top, right, bottom), from the pivot.
FEET = (-10, 15, 10, GROUND)
HURT_WIDTHS, HURT_HEIGHTS = range(18, 37), range(34, 57)
MOST_OVERHANG = 5  # how far a box may reach past the pixels within it
HIGHEST_CHIN = -24  # any higher, and the bars that float 40 px above the pivot would hide the face
CORPSE_LIFT = 20  # the game draws a corpse this much higher than a pose
UNHURTABLE = ("Combo", "Leap", "HugeDamage", "Die")


def pose_pictures(fighter, patterns=("*",)):
    """The fighter's own poses whose names match. Those with lower-case names are only there to be built on."""
    names = [name for name in fighter.poses if name[0].isupper() and any(fnmatchcase(name, p) for p in patterns)]
    pictures = []
    names_by_look = {}
    for name in names:
        pixels, pivot = draw_pose(fighter, name)
        with blame(fighter.folder / "poses.toml"), blame(name):
            twin = names_by_look.setdefault(_look(pixels), name)
            if twin != name:
                raise SourceError(f"has the same pixels as {twin}")
            pictures.append(_picture(fighter, name, pixels, pivot))
    return pictures


def _look(pixels):
    trimmed = cropped(pixels)[0]
    return trimmed.shape, trimmed.tobytes()


def _picture(fighter, name, pixels, pivot):
    rows, columns = np.nonzero(pixels)
    drawn = np.stack([columns, rows], axis=1) - pivot
    if name.startswith("Die"):
        if drawn[:, 1].max() != GROUND - 1:
            raise SourceError(f"a corpse must lie on the ground, at y = {GROUND}")
        pivot = (pivot[0], pivot[1] - CORPSE_LIFT)

    left, top = fighter.body["corner"]
    boxes = [Box.from_edges(kind, edges, (left, top)) for kind, edges in _boxes(fighter, name, drawn).items()]
    # A corpse is mirrored within its frame, so the frame must have the pivot in its middle.
    frame = (pivot[0] + left, pivot[1] + top, -2 * left, GROUND - top)
    return Picture(fighter.body["prefix"] + name, pixels, frame, boxes)


def _boxes(fighter, name, drawn):
    pose = fighter.pose(name)
    boxes = {} if name.startswith("Die") else {"feet": FEET}
    if not name.startswith(UNHURTABLE):
        boxes["hurt"] = _checked_hurt(pose["hurt"])
        if Skeleton(fighter.body["bones"], pose).joints["head"][1] < HIGHEST_CHIN:
            raise SourceError("the head is so high that the floating bars would hide its face")
    elif "hurt" in fighter.poses[name]:
        raise SourceError("skills, leaps, knock-backs and corpses have no hurt box")
    if pose["serious"]:
        boxes["serious"] = pose["serious"]
    for kind, edges in boxes.items():
        if kind != "feet":
            _check_is_drawn(kind, edges, drawn)
    return boxes


def _checked_hurt(edges):
    left, top, right, bottom = edges
    if not (left < 0 < right and top < 0 < bottom):
        raise SourceError("the hurt box must contain the pivot, since shots fly at its height")
    if right - left not in HURT_WIDTHS or bottom - top not in HURT_HEIGHTS:
        raise SourceError(f"the hurt box must be about 30 x 48, not {right - left} x {bottom - top}")
    return edges


def _check_is_drawn(kind, edges, drawn):
    low, high = np.reshape(edges, (2, 2))
    within = drawn[((drawn >= low) & (drawn < high)).all(axis=1)]
    if within.size == 0:
        raise SourceError(f"nothing is drawn in the {kind} box")
    gaps = zip(("left", "top", "right", "bottom"), (*(within.min(axis=0) - low), *(high - 1 - within.max(axis=0))))
    for side, gap in gaps:
        if gap > MOST_OVERHANG:
            raise SourceError(f"the {side} edge of the {kind} box is {gap} px past what is drawn")
