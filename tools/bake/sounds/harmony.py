"""Note names and chords. A pitch counts semitones, with middle C (C4) at 60."""

import re
from dataclasses import dataclass

from ..source import SourceError

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "sus": (0, 5, 7),
    "dim": (0, 3, 6),
}
# A degree of a chord, as (which of its tones, octaves up).
DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 1), "10": (1, 1), "12": (2, 1), "15": (0, 2)}


def _split(text, kind, ending):
    match = re.fullmatch(f"([A-G])([#b]?)({ending})", text)
    if not match:
        raise SourceError(f"'{text}' is not a {kind}")
    return LETTERS[match[1]] + ACCIDENTALS[match[2]], match[3]


def read_pitch(text):
    semitone, octave = _split(text, "note", "[0-8]")
    return semitone + 12 * (int(octave) + 1)


@dataclass(frozen=True)
class Chord:
    root: int
    intervals: tuple

    @classmethod
    def read(cls, text):
        root, quality = _split(text, "chord", "|".join(QUALITIES))
        return cls(root, QUALITIES[quality])

    def holds(self, pitch):
        return (pitch - self.root) % 12 in self.intervals

    def degree(self, name, lowest):
        tone, octaves = DEGREES[name]
        return lowest + (self.root - lowest) % 12 + self.intervals[tone] + 12 * octaves

    def voicing(self, lowest):
        """Keeping every chord within the same octave makes its voices move by the smallest steps."""
        return [pitch for pitch in range(lowest, lowest + 12) if self.holds(pitch)]

    def tone_under(self, pitch):
        """The nearest tone of the chord that makes a third, a fourth or a sixth under a melody note."""
        return next((pitch - gap for gap in (3, 4, 5, 8, 9) if self.holds(pitch - gap)), pitch - 12)
