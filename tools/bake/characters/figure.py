"""Draws one pose of a fighter: its pieces in order, each hung on a joint, and then the pose's effects."""

import numpy as np

from .. import palette
from ..formula import resolved
from ..paint import Canvas, Sprite, add_layers, direction, outlined
from ..raster import grown, over, shifted
from ..source import SourceError, blame
from .fighter import merged
from .flesh import paint_limb
from .skeleton import Skeleton

GROUND = 25  # the line that a fighter stands on, below its pivot
TINTED = "123456"  # the symbols that a piece's `tint` replaces, in order


def draw_pose(fighter, name, **changes):
    """The pixels of a pose, and the column and row of its pivot in them.

    `changes` replace values of the pose, as in `draw_pose(load_fighter("Lord"), "Idle", face="shout", effects=[])`.
    """
    with blame(fighter.folder / "poses.toml"), blame(name):
        figure = _Figure(fighter, merged(fighter.pose(name), changes))
        return figure.draw(), figure.canvas.pivot


class _Figure:
    def __init__(self, fighter, pose):
        self.fighter = fighter
        self.pose = pose
        self.canvas = Canvas(*pose["canvas"])
        self.skeleton = Skeleton(fighter.body["bones"], pose)
        self.pieces = merged(fighter.body["pieces"], pose["pieces"])

    def draw(self):
        sprite = Sprite(self.canvas)
        for name in self._order():
            with blame(f"piece {name}"):
                self._add(sprite, self.pieces[name])
        silhouette = outlined(sprite.body) > 0
        for effect in self.pose["effects"]:
            with blame("effects"):
                self._add(sprite, {"depth": "behind"} | self._expanded(effect))

        if not self.pose["airborne"]:
            row = self.canvas.pivot[1] + GROUND
            sprite.body[row - 1 :] = sprite.behind[row:] = sprite.front[row:] = silhouette[row:] = 0
        sprite.behind = over(self._echoes(silhouette), sprite.behind, self._aura(silhouette))
        pixels = sprite.finished()
        if pixels[[0, -1]].any() or pixels[:, [0, -1]].any():
            raise SourceError("is cut off by the edge of its `canvas`")
        return pixels

    def _order(self):
        """The pieces from back to front, after the pose has hidden some, and moved or added others."""
        order = list(self.fighter.body["order"])
        for key, offset in (("under", 0), ("above", 1)):
            for name, neighbour in self.pose[key].items():
                if name in order:
                    order.remove(name)
                order.insert(order.index(neighbour) + offset, name)
        if unknown := {*order, *self.pose["hide"], *self.pose["pieces"]} - self.fighter.body["pieces"].keys():
            raise SourceError(f"no piece is named {', '.join(sorted(unknown))}")
        return [name for name in order if name not in self.pose["hide"]]

    def _add(self, sprite, piece):
        piece = self._expanded(piece)
        origin = self.skeleton.joints[piece.pop("on", "pivot")]
        joints = {f"to_{name}": point - origin for name, point in self.skeleton.joints.items()}
        piece = resolved(piece, self.pose | self.skeleton.angles | joints)
        if "limb" in piece:
            pixels = paint_limb(self.canvas, self.skeleton.limbs[piece["limb"]], piece["masses"])
            sprite.add(pixels, piece.get("border", True), piece.get("far", False))
        else:
            add_layers(sprite, self.canvas.at(origin), [self._as_layer(piece)])

    def _expanded(self, piece):
        """The piece laid over the one that it is `like`, and so for each of its layers."""
        piece = dict(piece)
        if "like" in piece:
            piece = self._expanded(self.pieces[piece.pop("like")]) | piece
        if "layers" in piece:
            layers = map(self._expanded, piece["layers"])
            piece["layers"] = [{key: value for key, value in layer.items() if key != "on"} for layer in layers]
        return piece

    def _as_layer(self, piece):
        """Turns the keys that only a piece can have into a painter's arguments."""
        layer = dict(piece)
        if snap := layer.pop("snap", 0):
            layer["angle"] = round(layer.get("angle", 0) / snap) * snap
        if layer.pop("stays_lit", False) and direction(layer.get("angle", 0) - 90) @ self.canvas.light < 0:
            layer["scale"] = np.multiply(layer.get("scale", 1), (1, -1))
        if "grid" in layer and "paint" not in layer:
            grid = self.fighter.grid(layer.pop("grid"))
            grid["legend"] |= dict(zip(TINTED, layer.pop("tint", "")))
            layer = {"paint": "stamp"} | grid | layer
        if "layers" in layer:
            layer["layers"] = [self._as_layer(inner) for inner in layer["layers"]]
        return layer

    def _echoes(self, silhouette):
        """After-images of the body, each darker and more worn away than the one before."""
        colours = palette.ramp(self.pose["energy"])[-2::-1]
        rows = np.arange(len(silhouette))[:, None]
        pixels = self.canvas.blank()
        for age, offset in enumerate(self.pose["echoes"]):
            lines = rows % 3 != 0 if age == 0 else rows % (age + 1) == 0
            pixels = over(shifted(silhouette, *offset) * lines * colours[min(age, len(colours) - 1)], pixels)
        return pixels

    def _aura(self, silhouette):
        pixels = self.canvas.blank()
        for colour in palette.ramp(resolved(self.pose["aura"], self.pose))[::-1]:
            silhouette = grown(silhouette)
            pixels = over(silhouette * colour, pixels)
        return pixels
