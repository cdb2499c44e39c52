"""Reads a score, in the notation of docs/sound.md, into tracks of timed notes."""

import re
from dataclasses import dataclass, field, replace

from ..source import ROOT, SourceError, blame
from .harmony import DEGREES, Chord, read_pitch

BEATS_IN_BAR = 4
KIT = "kit"
WHOLE_CHORD = "X"
STRENGTHS = {"!": 1.25, "": 1.0, "?": 0.6}
STROKES = {"X": 1.25, "x": 1.0, "o": 0.45}


@dataclass(frozen=True)
class Note:
    """Times are in steps. `sound` is a pitch or a drum; in a phrase it may also be a part of the chord to come."""

    start: int
    length: int
    sound: int | str
    strength: float = 1.0
    slide: bool = False


@dataclass
class Phrase:
    is_beat: bool
    length: int = 0
    notes: list = field(default_factory=list)


@dataclass
class Track:
    instrument: str
    level: float = 0
    pan: float = 0
    echo: float = 0
    reverb: float = 0
    duck: float = 0
    gate: float = 0.92
    low: int = 55
    notes: list = field(default_factory=list)


@dataclass
class Section:
    chords: list = field(default_factory=list)  # one for each step
    notes: dict = field(default_factory=dict)  # by track name


@dataclass
class Score:
    tempo: float = 120
    steps_in_bar: int = 16
    loops: bool = False
    tracks: dict = field(default_factory=dict)
    chords: list = field(default_factory=list)  # one for each step

    @property
    def step_seconds(self):
        return 60 / self.tempo * BEATS_IN_BAR / self.steps_in_bar


def _find(table, name, kind):
    if name not in table:
        raise SourceError(f"there is no {kind} '{name}'")
    return table[name]


def _define(table, name, value):
    if name in table:
        raise SourceError(f"'{name}' is defined twice")
    table[name] = value
    return value


def _positive(text):
    if int(text) <= 0:
        raise SourceError(f"{text} must be above 0")
    return int(text)


def _bars(line):
    return [bar.split() for bar in line.strip("| ").split("|")]


class _Reader:
    """Takes a score line by line. An indented line belongs to the phrase, beat or section opened above it."""

    def __init__(self, instruments, drums):
        self.score = Score()
        self._instruments, self._drums = instruments, drums
        self._phrases, self._sections = {}, {}
        self._read_indented = None

    def read(self, line):
        if not line[0].isspace():
            self._read_indented = None
            self._read_statement(*line.split())
        elif self._read_indented:
            self._read_indented(line.strip())
        else:
            raise SourceError("an indented line must follow a phrase, a beat or a section")

    def _read_statement(self, *words):
        match words:
            case "tempo", beats:
                self.score.tempo = _positive(beats)
            case "steps", steps:
                self.score.steps_in_bar = _positive(steps)
            case "track", name, instrument, *settings:
                _define(self.score.tracks, name, self._read_track(instrument, settings))
            case ("phrase" | "beat") as kind, name:
                phrase = _define(self._phrases, name, Phrase(is_beat=kind == "beat"))
                read_line = self._read_strokes if phrase.is_beat else self._read_notes
                self._read_indented = lambda line: read_line(phrase, line)
            case "section", name:
                section = _define(self._sections, name, Section())
                self._read_indented = lambda line: self._read_section_line(section, line)
            case ("loop" | "once") as kind, *names:
                self.score.loops = kind == "loop"
                for name in names:
                    self._append(_find(self._sections, name, "section"))
            case _:
                raise SourceError(f"cannot read '{' '.join(words)}'")

    def _read_track(self, instrument, settings):
        if instrument != KIT:
            _find(self._instruments, instrument, "instrument")
        pairs = (setting.partition("=") for setting in settings)
        return Track(instrument, **{name: (read_pitch if name == "low" else float)(text) for name, _, text in pairs})

    def _check_bar(self, number, steps):
        if steps != self.score.steps_in_bar:
            raise SourceError(f"bar {number} has {steps} steps, not {self.score.steps_in_bar}")

    def _read_notes(self, phrase, line):
        length = 1
        for number, bar in enumerate(_bars(line), 1):
            start = phrase.length
            for word in bar:
                match = re.fullmatch(r"(/?)([^:!?]+)([!?]?)(?::(\d+))?", word)
                if not match:
                    raise SourceError(f"'{word}' is not a note")
                slide, name, accent, steps = match.groups()
                length = _positive(steps) if steps else length
                if name == "-" and phrase.notes:
                    phrase.notes[-1] = replace(phrase.notes[-1], length=phrase.notes[-1].length + length)
                elif name != "r":
                    sound = name if name in DEGREES or name == WHOLE_CHORD else read_pitch(name)
                    phrase.notes.append(Note(phrase.length, length, sound, STRENGTHS[accent], bool(slide)))
                phrase.length += length
            self._check_bar(number, phrase.length - start)

    def _read_strokes(self, beat, line):
        drum, *groups = line.split()
        _find(self._drums, drum, "drum")
        strokes = "".join(groups)
        self._check_bar(1, len(strokes))
        beat.length = len(strokes)
        for step, stroke in enumerate(strokes):
            if stroke != ".":
                beat.notes.append(Note(step, 1, drum, _find(STROKES, stroke, "stroke")))

    def _read_section_line(self, section, line):
        name, rest = line.split(maxsplit=1)
        if name == "chords":
            for number, bar in enumerate(_bars(rest), 1):
                steps = [Chord.read(word) for word in bar for _ in range(self.score.steps_in_bar // len(bar))]
                self._check_bar(number, len(steps))
                section.chords += steps
        else:
            track = _find(self.score.tracks, name, "track")
            _define(section.notes, name, self._arrange(track, rest.split(), section.chords))

    def _arrange(self, track, words, chords):
        """The notes of a row of phrases, which is repeated until it fills the section."""
        row = [use for word in words for use in self._read_use(track, word)]
        length = sum(phrase.length for phrase, _, _ in row)
        if not length or not chords or len(chords) % length:
            bar = self.score.steps_in_bar
            raise SourceError(f"{length // bar} bars of phrases do not fit {len(chords) // bar} bars of chords")
        notes, start = [], 0
        for phrase, shift, under in row * (len(chords) // length):
            for note in phrase.notes:
                note = replace(note, start=start + note.start)
                notes += [note] if phrase.is_beat else _voice(note, chords[note.start], track.low, shift, under)
            start += phrase.length
        return notes

    def _read_use(self, track, word):
        match = re.fullmatch(r"(\w+)(~?)([+-]\d+)?(?:\*(\d+))?", word)
        if not match:
            raise SourceError(f"cannot read '{word}'")
        name, under, shift, times = match.groups()
        is_kit = track.instrument == KIT
        phrase = Phrase(is_kit, self.score.steps_in_bar) if name == "r" else _find(self._phrases, name, "phrase")
        if phrase.is_beat != is_kit:
            raise SourceError(f"'{name}' cannot be played on {track.instrument}")
        return [(phrase, int(shift or 0), bool(under))] * _positive(times or 1)

    def _append(self, section):
        start = len(self.score.chords)
        for name, notes in section.notes.items():
            self.score.tracks[name].notes += [replace(note, start=start + note.start) for note in notes]
        self.score.chords += section.chords


def _voice(note, chord, lowest, shift, under):
    """The notes that a note of a phrase becomes over `chord`."""
    if note.sound == WHOLE_CHORD:
        pitches = chord.voicing(lowest)
    elif note.sound in DEGREES:
        pitches = [chord.degree(note.sound, lowest)]
    else:
        pitches = [chord.tone_under(note.sound) if under else note.sound]
    return [replace(note, sound=pitch + shift) for pitch in pitches]


def read_score(path, instruments, drums):
    reader = _Reader(instruments, drums)
    place = path.relative_to(ROOT) if path.is_relative_to(ROOT) else path
    with blame(place):
        lines = path.read_text(encoding="utf-8").splitlines()
    for number, line in enumerate(lines, 1):
        # A sharp is part of a word; a comment's sign stands at the start of one.
        if line := re.sub(r"(^|\s)#.*", "", line).rstrip():
            with blame(f"{place}:{number}"):
                reader.read(line)
    if not any(track.notes for track in reader.score.tracks.values()):
        raise SourceError(f"{place}:{len(lines)}: nothing is played; a score ends with 'loop' or 'once'")
    return reader.score
