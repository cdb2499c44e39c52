"""Works out where a pose puts every joint."""

import math

import numpy as np

from ..paint import direction, vector

SIDES = {"near": -1, "far": 1}  # a fighter faces right with its chest half towards us, so its near side is the left
STEEPEST_SHEAR = 22  # up to this lean a torso is sheared, which keeps its rows whole; beyond it, it is turned


class Skeleton:
    """The `joints` of a pose, its `limbs` as three joints each, and the `angles` that its pieces may follow."""

    def __init__(self, bones, pose):
        self.joints = {"pivot": vector(0, 0)}
        self.limbs = {}
        self.angles = {}
        self._place_trunk(bones, pose)
        for side in SIDES:
            self._place_arm(side, bones, pose)
            self._place_leg(side, bones, pose)

    def _place_trunk(self, bones, pose):
        lean, hip = pose["lean"], vector(*pose["hip"])
        is_sheared = abs(lean) <= STEEPEST_SHEAR
        shear = math.tan(math.radians(lean)) * is_sheared
        up = vector(shear, -1) if is_sheared else direction(lean - 90)
        neck = np.round(hip + up * bones["spine"])
        chest = neck - up * bones["collar"]
        self.joints |= {"hip": hip, "chest": chest, "neck": neck, "head": neck + (round(lean / 20), 0) + pose["nod"]}
        self.angles |= {"torso_shear": shear, "torso_turn": 0 if is_sheared else lean}
        # The shoulders and hips tip less than the spine does, until the body lies down.
        self._across = direction(lean * min(1, 0.35 + 0.65 * (lean / 90) ** 2))

    def _place_arm(self, side, bones, pose):
        shoulder = self.joints["chest"] + self._across * SIDES[side] * (bones[f"{side}_shoulder"] - pose["twist"])
        hand = shoulder + pose[f"{side}_hand"]
        if side == "far" and pose["both_hands"]:
            hand = self.joints["near_hand"] + direction(pose["weapon"]) * pose["both_hands"]
        hand = np.round(hand)
        elbow = _bend(shoulder, hand, bones["upper_arm"], bones["forearm"], -pose[f"{side}_elbow"])
        self._add_limb(side, "arm", {"shoulder": shoulder, "elbow": elbow, "hand": hand}, ("upper_arm", "forearm"))

    def _place_leg(self, side, bones, pose):
        hip = self.joints["hip"] + self._across * SIDES[side] * bones["pelvis"]
        *foot, self.angles[f"{side}_toes"] = pose[f"{side}_foot"]
        foot = vector(*foot)
        knee = _bend(hip, foot, bones["thigh"], bones["shin"], pose[f"{side}_knee"])
        self._add_limb(side, "leg", {"hip": hip, "knee": knee, "foot": foot}, ("thigh", "shin"))

    def _add_limb(self, side, limb, joints, bones):
        points = np.array(list(joints.values()))
        self.limbs[f"{side}_{limb}"] = points
        self.joints |= {f"{side}_{name}": point for name, point in joints.items()}
        for bone, (x, y) in zip(bones, np.diff(points, axis=0)):
            self.angles[f"{side}_{bone}"] = round(math.degrees(math.atan2(y, x)), 6)


def _bend(root, end, upper, lower, bend):
    """The joint between two bones. A `bend` below 1 foreshortens it, and an end out of reach stretches the bones."""
    way = end - root
    length = max(np.hypot(*way), 0.01)
    if length >= upper + lower:
        return root + way * upper / (upper + lower)
    along = np.clip((upper**2 - lower**2 + length**2) / (2 * length), -upper, upper)
    aside = math.sqrt(upper**2 - along**2) * bend
    return root + (way * along + vector(way[1], -way[0]) * aside) / length
