import tempfile
import unittest
from pathlib import Path

import numpy as np

from bake.sounds import dsp, read_band, synth
from bake.sounds.music import perform
from bake.sounds.ogg import read_ogg, write_ogg
from bake.sounds.score import read_score
from bake.source import ASSETS, SourceError

SCORE = """\
tempo 240
steps 4
track lead bell reverb=0.3  # a comment, unlike the sharp below
track bass pick_bass low=A1
track drums kit
phrase call
    r:1 F#5:3 | -:1 r:2 A5:1
phrase roots
    1:2 10
beat four
    kick x.o.
section verse
    chords D | Bm D
    lead call~
    bass roots
    drums r four
loop verse verse
"""


def baked(name):
    return read_ogg(ASSETS / "sounds" / f"{name}.ogg")


class ScoreTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.band = read_band()

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def read(self, text):
        path = self.folder / "tune.score"
        path.write_text(text)
        return read_score(path, *self.band)

    def test_phrases_follow_the_chords_and_fill_their_sections(self):
        tracks = self.read(SCORE).tracks
        notes = {name: [(note.start, note.length, note.sound) for note in tracks[name].notes] for name in tracks}
        self.assertEqual(notes["lead"], [(1, 4, 74), (7, 1, 78), (9, 4, 74), (15, 1, 78)])
        self.assertEqual(notes["bass"][:4], [(0, 2, 38), (2, 2, 54), (4, 2, 35), (6, 2, 54)])
        self.assertEqual([start for start, _, _ in notes["drums"]], [4, 6, 12, 14])

    def test_a_bad_score_is_refused_with_its_file_and_line(self):
        for good, bad, line, reason in (
            ("tempo 240", "tempo 0", 1, "above 0"),
            ("bell", "kazoo", 3, "no instrument 'kazoo'"),
            ("low=A1", "loud=1", 4, "loud"),
            ("F#5:3", "H5:3", 7, "'H5' is not a note"),
            ("r:2", "r:3", 7, "bar 2 has 5 steps"),
            ("phrase roots", "phrase call", 8, "defined twice"),
            ("x.o.", "x.y.", 11, "no stroke 'y'"),
            ("Bm D", "Bx D", 13, "'Bx' is not a chord"),
            ("bass roots", "bass roots*3", 15, "do not fit"),
            ("r four", "call", 16, "cannot be played"),
            ("loop verse verse", "loop chorus", 17, "no section 'chorus'"),
            ("loop verse verse", "", 17, "nothing is played"),
        ):
            with self.subTest(bad), self.assertRaisesRegex(SourceError, f"tune.score:{line}: .*{reason}"):
                self.read(SCORE.replace(good, bad))

    def test_a_loop_is_exactly_its_bars_long_and_its_last_note_rings_over_its_start(self):
        signal = perform(self.read(SCORE.replace("bass roots", "bass r")), *self.band)
        self.assertEqual(signal.shape[1], 4 * dsp.RATE)
        self.assertGreater(dsp.decibels(signal[:, : dsp.samples(0.2)].std() / signal.std()), -10)

    def test_baking_twice_gives_the_same_bytes(self):
        files = [self.folder / "first.ogg", self.folder / "second.ogg"]
        for path in files:
            write_ogg(path, perform(self.read(SCORE), *self.band), quality=4)
        self.assertEqual(*(path.read_bytes() for path in files))


class SynthTest(unittest.TestCase):
    def test_a_high_saw_is_in_tune_and_free_of_aliases(self):
        layers = synth.read_layers([{"wave": "saw", "adsr": [0.001, 1, 1, 0.1]}])
        second = synth.play(layers, pitch=105, seconds=1)[0, : dsp.RATE]
        spectrum = np.abs(np.fft.rfft(second * np.blackman(dsp.RATE)))
        self.assertEqual(spectrum.argmax(), 3520)
        between_harmonics = (np.arange(len(spectrum)) + 20) % 3520 > 40
        self.assertLess(dsp.decibels(spectrum[between_harmonics].max() / spectrum.max()), -80)

    def test_a_long_signal_is_filtered_without_joins(self):
        tone = np.sin(2 * np.pi * 1000 * np.arange(3 * dsp.RATE) / dsp.RATE) * np.ones((2, 1))
        result = dsp.filtered(tone, lambda hertz: dsp.bandpass(hertz, 1000))
        self.assertLess(np.abs(result - tone)[:, 1000:-1000].max(), 0.001)


class BakedSoundsTest(unittest.TestCase):
    def test_no_sound_clips_or_starts_or_ends_with_a_click(self):
        paths = sorted((ASSETS / "sounds").glob("*.ogg"))
        self.assertEqual(len(paths), 22)
        self.assertLess(sum(path.stat().st_size for path in paths), 5_000_000)
        for path in paths:
            with self.subTest(path.name):
                signal = np.abs(read_ogg(path))
                self.assertLess(dsp.decibels(signal.max()), -6)
                self.assertLess(signal[:, [0, -1]].max(), 0.01)

    def test_battle_pieces_are_equally_loud_and_leave_room_for_five_fighters_hit_at_once(self):
        pieces = [baked(f"SOUND_BGM{number}") for number in range(1, 5)]
        self.assertLess(np.ptp([dsp.loudness(piece) for piece in pieces]), 1)
        music_peak = max(np.abs(piece).max() for piece in pieces)
        self.assertLess(music_peak + 5 * np.abs(baked("SOUND_BEING_DAMAGED")).max(), 1)
