import unittest
from dataclasses import replace

import numpy as np

from bake.characters import draw_pose, load_fighter
from bake.characters.poses import pose_pictures
from bake.characters.skeleton import Skeleton
from bake.palette import INK, colour
from bake.picture import Box
from bake.source import SourceError


def faith_with(poses, **body):
    faith = load_fighter("Faith")
    return replace(faith, poses=poses, body=faith.body | body)


class CharactersTest(unittest.TestCase):
    def test_frame_and_boxes_are_measured_from_the_corner(self):
        fighter = faith_with({"Idle": {"hurt": [-12, -22, 12, 22]}, "Die1": {}}, corner=[-75, -55])
        idle, corpse = pose_pictures(fighter)

        self.assertEqual(idle.boxes, [Box("feet", 65, 70, 20, 10), Box("hurt", 63, 33, 24, 44)])
        self.assertEqual(corpse.boxes, [])
        _, (pivot_x, _) = draw_pose(fighter, "Idle")
        for picture, ground in ((idle, 25), (corpse, 45)):
            x, y, width, _ = picture.frame
            self.assertEqual((x + 75, width), (pivot_x, 150))
            self.assertEqual(np.nonzero(picture.pixels)[0].max() + 1 - (y + 55), ground)

    def test_a_bad_pose_is_refused_with_its_file_and_the_reason(self):
        cases = {
            "must contain the pivot": {"Idle": {"hurt": [2, -22, 26, 22]}},
            "about 30 x 48": {"Idle": {"hurt": [-4, -22, 4, 22]}},
            "have no hurt box": {"HugeDamage": {"hurt": [-12, -22, 12, 22]}},
            "right edge of the serious box": {"Idle": {"serious": [0, -20, 70, 20]}},
            "nothing is drawn in the serious box": {"Idle": {"serious": [60, -20, 70, 20]}},
            "bars would hide its face": {"Idle": {"nod": [0, -20]}},
            "must lie on the ground": {"Die1": {"from": "Jump", "near_foot": [0, 10, 0]}},
            "same pixels as Idle": {"Idle": {}, "Run1": {"from": "Idle"}},
            "comes from itself": {"Idle": {"from": "Run1"}, "Run1": {"from": "Idle"}},
            "laen is not one of the values": {"Idle": {"laen": 3}},
            "no grid is named 'head_smug'": {"Idle": {"face": "smug"}},
            "no piece is named cape": {"Idle": {"hide": ["cape"]}},
            "unknown colour '~'": {"Idle": {"glove": "~234"}},
            "cannot work out": {"Idle": {"pieces": {"head": {"angle": "=lean +"}}}},
            "cut off": {"Idle": {"canvas": [-9, -90, 90, 56]}},
        }
        for reason, poses in cases.items():
            message = f"^art/fighters/Faith/poses.toml: .*{reason}"
            with self.subTest(reason), self.assertRaisesRegex(SourceError, message):
                pose_pictures(faith_with(poses))

    def test_a_grid_is_drawn_over_the_one_that_it_comes_from(self):
        grids = {"a": {"rows": "111 111", "pivot": [1, 2]}, "b": {"from": "a", "at": [1, 1], "rows": "._2 3"}}
        grid = replace(load_fighter("Faith"), grids=grids).grid("b")
        self.assertEqual((grid["grid"].split(), grid["pivot"]), (["111", "11.2", ".3"], [1, 2]))

    def test_an_impact_lies_over_the_body_in_front_without_an_outline(self):
        faith = load_fighter("Faith")
        plain, (x, y) = draw_pose(faith, "Damage", effects=[])
        struck, _ = draw_pose(faith, "Damage", effects=[{"like": "impact", "on": "chest", "at": [10, 0]}])
        chest_x, chest_y = Skeleton(faith.body["bones"], faith.pose("Damage")).joints["chest"].astype(int)
        self.assertEqual(struck[y + chest_y, x + chest_x + 10], colour("steel.5"))
        changed = plain != struck
        self.assertTrue((changed & (plain > 0)).any(), "it is hidden behind the body")
        self.assertNotIn(INK, struck[changed])
