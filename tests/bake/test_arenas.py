"""The arenas' rules, their layout format, and what the game relies on in their atlases."""

import unittest
from xml.etree import ElementTree

import numpy as np

from bake import palette
from bake.arenas import ARENAS, GEAR, view
from bake.arenas.arena import load_arena
from bake.arenas.canvas import SceneryCanvas
from bake.arenas.layout import paint_steps
from bake.arenas.ledges import Ledge, check_drawn, check_platforms
from bake.source import ASSETS, SourceError

STARS = {"paint": "stars", "box": [0, 0, 40, 40], "count": 20, "colours": "steel.2-5"}


def ledge(x, y, width=100):
    return Ledge(x, x + width, y, 12)


def painted(*steps):
    canvas = SceneryCanvas(100, 50)
    paint_steps(canvas, steps, {"dot": palette.grid("h")}, {"platforms": [ledge(0, 10, 20), ledge(50, 30, 40)]})
    return canvas.pixels()


class LedgeTest(unittest.TestCase):
    def test_takes_platforms_at_the_limits_of_a_jump(self):
        check_platforms([ledge(0, 562), ledge(164, 437), ledge(924, 537)], 1024)

    def test_refuses_unfair_platforms(self):
        cases = {
            "too low": ([ledge(0, 563)], r"\(0, 563\) is not 100 to 125"),
            "too high": ([ledge(0, 536)], r"\(0, 536\) is not 100 to 125"),
            "too far right": ([ledge(0, 550), ledge(165, 440)], r"\(165, 440\)"),
            "too far left": ([ledge(165, 550), ledge(0, 440)], r"\(0, 440\)"),
            "outside": ([ledge(925, 550)], "not inside"),
            "a roof": ([ledge(0, 550, 300), ledge(600, 550, 212)], "most of the floor"),
        }
        for name, (platforms, reason) in cases.items():
            with self.subTest(name), self.assertRaisesRegex(SourceError, reason):
                check_platforms(platforms, 1024)

    def test_refuses_a_hole_under_a_fighters_feet(self):
        foreground = np.ones((50, 100), int)
        check_drawn([ledge(-50, 10, 200)], foreground)
        foreground[13, 0] = 0
        with self.assertRaisesRegex(SourceError, "holes"):
            check_drawn([ledge(-50, 10, 200)], foreground)


class LayoutTest(unittest.TestCase):
    def test_repeats_a_step_for_each_entry_on_each_ledge(self):
        pixels = painted({"paint": "prop", "grid": "dot", "on": "platforms", "each": [{"at": [0, 0]}, {"at": [3, 5]}]})
        self.assertEqual(np.argwhere(pixels).tolist(), [[9, 10], [14, 13], [29, 70], [34, 73]])

    def test_a_step_keeps_its_look_until_it_is_edited_itself(self):
        alone = painted(STARS)[:, :50]
        self.assertTrue((painted(STARS | {"box": [60, 0, 90, 40]}, STARS)[:, :50] == alone).all())
        self.assertFalse((painted(STARS | {"take": 2})[:, :50] == alone).all())

    def test_names_the_step_that_is_wrong(self):
        cases = {"comets": {"paint": "comets"}, "steel.6": {"colours": "steel.4-6"}, "twinkle": {"twinkle": 1}}
        for culprit, change in cases.items():
            with self.subTest(culprit), self.assertRaisesRegex(SourceError, f"step 2 .*{culprit}"):
                painted(STARS, STARS | change)


class ArenaTest(unittest.TestCase):
    def test_every_atlas_has_the_same_floor_and_thick_enough_platforms(self):
        for name in (*ARENAS, GEAR):
            with self.subTest(name):
                atlas = ElementTree.parse(ASSETS / "atlases" / f"{name}.xml")
                floor, *platforms = atlas.find(f"SubTexture[@name='{name}_FG']")
                self.assertEqual([int(floor.get(key)) for key in ("x", "y", "width", "height")], [-50, 662, 1124, 168])
                self.assertEqual({box.get("height") for box in platforms}, {"30" if name == GEAR else "12"})

    def test_a_view_stays_inside_the_arena_and_scrolls_the_background_more_slowly(self):
        arena, seen = load_arena(GEAR), view(GEAR, camera=(5000, 5000))
        near, far = arena.foreground[408:, 384:], arena.background[367:727, 269:909]
        self.assertTrue((seen == np.where(near, near, far)).all())
