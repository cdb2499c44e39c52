"""The surface that scenery is painted on. Points are complex numbers, x + yj, and angles are degrees, clockwise."""

import cmath
import math
import random

import numpy as np
from PIL import Image, ImageDraw

from ..palette import DARKER, INK, LIGHTER


def heading(angle):
    return cmath.rect(1, math.radians(angle))


def bounds(points, margin=0):
    """The box (left, top, right, bottom) round the points."""
    xs, ys = [point.real for point in points], [point.imag for point in points]
    return min(xs) - margin, min(ys) - margin, max(xs) + margin + 1, max(ys) + margin + 1


def slung(start, end, sag, count):
    """Points along a rope that hangs `sag` below the straight line at its middle."""
    along = np.linspace(0, 1, count)
    return start + (end - start) * along + 4j * sag * along * (1 - along)


def _pairs(points):
    return [(round(point.real), round(point.imag)) for point in points]


class SceneryCanvas:
    """Palette indices with two ways to paint: shape by shape, or a whole window computed from its coordinates."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.box = (0, 0, width, height)
        self.random = random.Random(0)
        self._image = Image.new("I", (width, height))
        self._draw = ImageDraw.Draw(self._image)

    def pixels(self):
        return np.array(self._image)

    def between(self, low, high):
        return self.random.uniform(low, high)

    def chance(self, probability):
        return self.random.random() < probability

    def point_in(self, box):
        left, top, right, bottom = box
        return complex(round(self.between(left, right)), round(self.between(top, bottom)))

    def seed(self):
        return self.random.getrandbits(32)

    def dot(self, at, colour):
        self._draw.point(_pairs([at]), colour)

    def line(self, points, colour, width=1):
        self._draw.line(_pairs(points), colour, width)

    def polygon(self, points, colour):
        self._draw.polygon(_pairs(points), colour)

    def rectangle(self, left, top, width, height, colour):
        left, top, width, height = round(left), round(top), round(width), round(height)
        if width > 0 and height > 0:
            self._draw.rectangle((left, top, left + width - 1, top + height - 1), colour)

    def ellipse(self, at, radius_x, radius_y, colour):
        corner = complex(radius_x, radius_y)
        self._draw.ellipse(_pairs([at - corner, at + corner]), colour)

    def stamp(self, pixels, left, top):
        mask = Image.fromarray((pixels > 0).astype(np.uint8) * 255)
        self._image.paste(Image.fromarray(pixels.astype(np.int32)), (round(left), round(top)), mask)

    def window(self, box=None):
        """The x and y of every pixel in a box, or on the canvas."""
        left, top, right, bottom = map(round, box or self.box)
        return np.meshgrid(np.arange(left, right), np.arange(top, bottom))

    def read(self, x, y):
        return np.array(self._image.crop((x[0, 0], y[0, 0], x[0, -1] + 1, y[-1, 0] + 1)))

    def fill(self, x, y, mask, colours):
        """Paints a window where `mask` is set, in one colour or in a colour for each pixel."""
        self.stamp(np.where(mask, colours, np.zeros_like(x)), x[0, 0], y[0, 0])

    def relight(self, x, y, steps):
        """Moves what a window already shows up its ramps by `steps`, or down where they are negative."""
        pixels = self.read(x, y)
        for step in range(int(np.abs(steps).max())):
            pixels = np.where(steps > step, LIGHTER[pixels], pixels)
            pixels = np.where((steps < -step) & (DARKER[pixels] != INK), DARKER[pixels], pixels)
        self.fill(x, y, True, pixels)
