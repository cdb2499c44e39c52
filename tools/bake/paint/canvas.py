"""A sheet of pixels, and the axes in which a painter sees it."""

import math
from functools import cached_property

import numpy as np

TOWARDS_LIGHT = np.array([-0.6, -0.8])


def vector(x, y):
    return np.array([x, y], float)


def direction(degrees):
    """The unit vector at this angle. Rounding makes the right angles exact."""
    radians = math.radians(degrees)
    return vector(round(math.cos(radians), 12), round(math.sin(radians), 12))


class Canvas:
    """The pixels from (left, top) up to (right, bottom), measured from a pivot that lies on a corner between pixels."""

    def __init__(self, left, top, right, bottom, origin=(0, 0), axes=((1, 0), (0, 1))):
        self.bounds = (left, top, right, bottom)
        self.shape = (bottom - top, right - left)
        self.pivot = (-left, -top)  # its column and row in a layer
        self._origin = np.array(origin, float)
        self._axes = np.array(axes, float)

    def at(self, point=(0, 0), angle=0, scale=1):
        """The same pixels, seen from the pixel corner nearest to `point`. A scale of (-1, 1) mirrors."""
        cos, sin = direction(angle)
        axes = self._axes @ np.array([[cos, -sin], [sin, cos]]) * scale
        return Canvas(*self.bounds, np.floor(self._from_pivot(point) + 0.5), axes)

    def blank(self):
        return np.zeros(self.shape, int)

    @cached_property
    def xy(self):
        """Where the centre of every pixel lies."""
        return self._centres(*self.bounds)

    @property
    def light(self):
        """The way to the light, which stays at the top left however the axes are turned."""
        light = np.linalg.solve(self._axes, TOWARDS_LIGHT)
        return light / np.hypot(*light)

    @property
    def is_upright(self):
        """Whether the axes run along the pixels, so that a grid lands on them one for one."""
        return np.isin(self._axes, (-1, 0, 1)).all()

    def window(self, points, margin=0):
        """The part of a layer that holds the points, as (slices, x, y): painting only there is much faster."""
        points = self._from_pivot(points)
        reach = margin * np.abs(self._axes).sum(axis=1) + 1
        low, high = self.bounds[:2], self.bounds[2:]
        left, top = np.clip(np.floor(points.min(axis=0) - reach), low, high).astype(int)
        right, bottom = np.clip(np.ceil(points.max(axis=0) + reach), low, high).astype(int)
        slices = np.s_[top - low[1] : bottom - low[1], left - low[0] : right - low[0]]
        return slices, *self._centres(left, top, right, bottom)

    def plot(self, points, colours):
        """A layer with one pixel at each point; later points cover earlier ones."""
        columns, rows = (np.floor(self._from_pivot(points)).astype(int) + self.pivot).T
        inside = (columns >= 0) & (rows >= 0) & (rows < self.shape[0]) & (columns < self.shape[1])
        layer = self.blank()
        layer[rows[inside], columns[inside]] = np.broadcast_to(colours, inside.shape)[inside]
        return layer

    def _from_pivot(self, points):
        points = np.asarray(points, float)
        return points[..., :1] * self._axes[:, 0] + points[..., 1:] * self._axes[:, 1] + self._origin

    def _centres(self, left, top, right, bottom):
        x = np.arange(left, right)[None, :] + 0.5 - self._origin[0]
        y = np.arange(top, bottom)[:, None] + 0.5 - self._origin[1]
        (a, b), (c, d) = self._axes
        determinant = a * d - b * c
        return (d * x - b * y) / determinant, (a * y - c * x) / determinant
