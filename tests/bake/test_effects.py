"""The shared painters, and the attacks and creatures that are drawn with them."""

import tempfile
import unittest
from pathlib import Path

import numpy as np

from bake.effects import draw_effects, draw_file
from bake.paint import Canvas, ball, impact, limb, stamp
from bake.palette import INK, colour, grid
from bake.picture import Box
from bake.source import SourceError

HEADER = """
prefix = "Test"
corner = [-5, -20]
extent = [-16, -16, 16, 16]
[parts.slab]
layers = [{ paint = "rectangle", edges = [0, 0, "=length", 2], colour = "6" }]
[pictures]
"""


def draw(picture):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "shot.toml"
        path.write_text(f"{HEADER}Shot = {{ {picture} }}")
        return draw_file(path)[0]


class PaintTest(unittest.TestCase):
    def test_a_grid_lands_pixel_for_pixel_however_it_is_turned_or_mirrored(self):
        canvas = Canvas(-2, -2, 2, 2)
        for placing, expected in (
            ({}, ".... .... ..12 ..3."),
            ({"angle": 90}, ".... .... 31.. .2.."),
            ({"scale": (-1, 1)}, ".... .... 21.. .3.."),
            ({"point": (-3, 1)}, ".... .... .... 2..."),
            ({"point": (40, 0)}, ".... .... .... ...."),
        ):
            with self.subTest(placing):
                np.testing.assert_array_equal(stamp(canvas.at(**placing), "12 3.", pivot=(0, 0)), grid(expected))

    def test_the_light_stays_at_the_top_left_on_a_turned_canvas(self):
        canvas = Canvas(-12, -12, 12, 12)
        np.testing.assert_array_equal(ball(canvas.at(angle=90, scale=(1, -1)), 7, "fghi"), ball(canvas, 7, "fghi"))
        turned = limb(canvas.at(angle=90), [0, 0, 8, 0], 3.3, "fghi")
        np.testing.assert_array_equal(turned, limb(canvas, [0, 0, 0, 8], 3.3, "fghi"))

    def test_an_impact_sprays_out_of_the_side_that_it_faces_from_a_white_hot_heart(self):
        canvas = Canvas(-30, -30, 30, 30)
        for scale, side in ((1, 1), ((-1, 1), -1)):
            with self.subTest(scale=scale):
                pixels = impact(canvas.at(scale=scale))
                columns = np.nonzero(pixels)[1] - canvas.pivot[0] + 0.5
                self.assertGreater(np.mean(np.sign(columns) == side), 0.7)
                self.assertEqual(pixels[canvas.pivot[1], canvas.pivot[0]], colour("steel.5"))
                self.assertNotIn(INK, pixels)


class EffectsTest(unittest.TestCase):
    def test_pixels_and_boxes_are_measured_from_the_corner(self):
        boxes = "{ hit = [3, -4, 11, -2], feet = [0, 0, 1, 1] }"
        picture = draw(f'part = "slab", at = [3, -4], length = 8, boxes = {boxes}')
        self.assertEqual(picture.boxes, [Box("feet", 5, 20, 1, 1), Box("hit", 8, 16, 8, 2)])
        rows, columns = np.nonzero(picture.pixels)
        self.assertEqual((columns.min() - picture.frame[0], rows.min() - picture.frame[1], rows.size), (8, 16, 16))

    def test_a_bad_source_is_refused_with_its_file_and_the_reason(self):
        for picture, reason in (
            ('part = "slab"', "length"),
            ('part = "plank", length = 8', "plank"),
            ('part = "slab", length = 30', "cut off"),
            ('part = "slab", length = 8, boxes.serious = [0, 0, 11, 2]', "reaches past"),
            ('part = "slab", length = 8, boxes.harm = [0, 0, 8, 2]', "not a box"),
            ('paint = "ball", radius = 4, ramp = "12?"', "unknown colour"),
            ('paint = "ball", radios = 4, ramp = "123"', "radios"),
        ):
            with self.subTest(reason), self.assertRaisesRegex(SourceError, f"shot.toml: Shot: .*{reason}"):
                draw(picture)

    def test_graves_ball_and_fires_stand_on_one_line_so_that_the_trail_runs(self):
        pictures = {picture.name: picture for picture in draw_effects()}
        for name, top in (("D2", -25), ("D4", -45), ("D5", -45)):
            feet = pictures[f"GraveDAttack_{name}"].boxes[0]
            self.assertEqual(top + feet.y + feet.height, 12, name)
