"""The font, the skins and the interface's pictures keep the promises that the screens rely on."""

import itertools
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from bake import theme
from bake.interface.controls import controls
from bake.interface.drawing import lay
from bake.interface.heroes import HEROES, hero_pictures, skill_buttons
from bake.interface.sources import FINE_PIXEL
from bake.interface.title import title, title_figures
from bake.palette import RGBA, colour, ramp
from bake.picture import INTERFACE_PIXEL
from bake.theme.font import EM, STAND_IN, lettering, load_font

ATLAS_SCALE = 1.5
LATIN_1 = "".join(map(chr, (*range(0x21, 0x7F), *range(0xA1, 0x100))))


class FontTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        scratch = tempfile.TemporaryDirectory()
        cls.addClassCleanup(scratch.cleanup)
        theme.bake(Path(scratch.name))
        cls.fonts = Path(scratch.name) / "fonts"

    def test_no_two_letters_look_alike(self):
        letters = [character for character in LATIN_1 if character.isalnum()]
        self.assertEqual(len({str(load_font()[letter].tolist()) for letter in letters}), len(letters))

    def test_the_longest_title_fits_between_the_header_buttons_of_a_small_phone(self):
        room = 533 - 2 * (150 + (14 + 12) / ATLAS_SCALE)
        self.assertLessEqual(lettering("Team Battle 2-2-2").shape[1] * 16 / EM, room)

    def test_the_bitmap_font_draws_the_glyph_grid(self):
        with Image.open(self.fonts / "pixel.png") as image:
            page = (np.array(image.convert("RGBA")) == 255).all(axis=2)
        described = {int(char.get("id")): char for char in ElementTree.parse(self.fonts / "pixel.fnt").iter("char")}
        for character in LATIN_1 + STAND_IN:
            with self.subTest(character):
                keys = ("x", "y", "width", "height", "xoffset", "yoffset")
                x, y, width, height, left, top = (int(described[ord(character)].get(key)) for key in keys)
                ink = np.pad(page[y : y + height, x : x + width], ((top, 0), (left, 0)))
                drawn = ink[::INTERFACE_PIXEL, ::INTERFACE_PIXEL]
                np.testing.assert_array_equal(np.argwhere(drawn), np.argwhere(load_font()[character]))

    def test_the_truetype_font_draws_the_glyph_grid_without_blur(self):
        line = LATIN_1 + " 中"
        expected = lettering(line).repeat(2, axis=0).repeat(2, axis=1)
        image = Image.new("L", expected.shape[::-1])
        font = ImageFont.truetype(str(self.fonts / "pixel.ttf"), 2 * EM, layout_engine=ImageFont.Layout.BASIC)
        ImageDraw.Draw(image).text((0, 0), line, 255, font)
        np.testing.assert_array_equal(np.array(image), expected * 255)


class InterfaceTest(unittest.TestCase):
    def test_pictures_fit_their_places_on_the_smallest_stage(self):
        pictures = controls() + hero_pictures()
        limits = {"UICharIcons_": (44, 44), "ShowMenu": (40, 40), "Combo": (80, 86), "_Up": (100, 86)}
        limits |= {"UIDirection": (65, 65), "UISkills_": (380, 40)}
        for part_of_name, limit in limits.items():
            sizes = np.array([picture.frame[2:] for picture in pictures if part_of_name in picture.name])
            with self.subTest(part_of_name):
                self.assertTrue((sizes.max(axis=0) / ATLAS_SCALE <= limit).all())

    def test_the_controls_over_the_fight_show_it_through_all_but_their_lines(self):
        for control in controls():
            alpha = RGBA[control.pixels, 3] / 255
            size = len(alpha)
            y, x = np.mgrid[:size, :size]
            inside = np.hypot(x - (size - 1) / 2, y - (size - 1) / 2) < size / 2 - 1
            with self.subTest(control.name):
                self.assertLessEqual(alpha[inside & (alpha < 1)].mean(), 0.25)

    def test_the_skill_icons_show_the_fight_through_most_of_their_middle_inside_an_opaque_rim(self):
        rim = 3 * FINE_PIXEL  # ink, gold and ink
        for button in (button for hero in HEROES for button in skill_buttons(hero)):
            alpha = RGBA[button.pixels, 3] / 255
            ring = np.ones(alpha.shape, bool)
            ring[rim:-rim, rim:-rim] = False
            for rows, columns in itertools.product((slice(None, rim), slice(-rim, None)), repeat=2):
                ring[rows, columns] = False  # the corners are cut off
            with self.subTest(button.name):
                self.assertTrue((alpha[ring] == 1).all())
                self.assertGreater((alpha[rim:-rim, rim:-rim] <= 0.5).mean(), 0.5)

    def test_the_sticks_knob_stays_red_on_a_tutorials_page(self):
        knob = next(control for control in controls() if control.name == "UIDirectionAnchor_Anchor")
        page = np.full(knob.pixels.shape, colour("steel.3"))
        lay(page, knob.pixels, 0, 0)
        self.assertGreater(np.isin(page, ramp("qrst")).mean(), 0.1)

    def test_the_title_covers_every_stage(self):
        picture = title()
        self.assertTrue((RGBA[picture.pixels, 3] == 255).all())
        _, _, frame_width, frame_height = picture.frame
        for width, height in ((480, 320), (640, 360), (840, 360), (683, 512), (853, 683)):
            with self.subTest(stage=(width, height)):
                scale = min((width - 125) / frame_width, height / frame_height)
                self.assertTrue((np.multiply(picture.pixels.shape, scale) >= (height, width)).all())

    def test_the_heroes_and_the_logo_lie_inside_the_frame_that_the_menu_fits_between_its_buttons(self):
        left, top, width, height = title().frame
        rows, columns = np.nonzero(title_figures())
        self.assertTrue(left <= columns.min() and columns.max() < left + width)
        self.assertTrue(top <= rows.min() and rows.max() < top + height)
