"""Bakes the scores and effect recipes of audio/ into assets/sounds/."""

from ..source import AUDIO, blame, read_toml
from .effects import make_effect
from .music import perform
from .ogg import write_ogg
from .score import read_score
from .synth import read_layers

MUSIC_QUALITY = 4
EFFECT_QUALITY = 10  # lower settings overshoot the peaks of the noisy effects, which eats their headroom


def _read_each(path, read):
    result = {}
    for name, recipe in read_toml(path).items():
        with blame(path), blame(name):
            result[name] = read(recipe)
    return result


def read_band():
    """The instruments and the drums that a score may use, each by name."""
    return _read_each(AUDIO / "instruments.toml", read_layers), _read_each(AUDIO / "drums.toml", read_layers)


def bake(assets):
    folder = assets / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    band = read_band()
    scores = {path.stem: read_score(path, *band) for path in sorted((AUDIO / "music").glob("*.score"))}
    for name, effect in _read_each(AUDIO / "effects.toml", lambda recipe: make_effect(**recipe)).items():
        write_ogg(folder / f"{name}.ogg", effect, EFFECT_QUALITY)
    for name, score in scores.items():
        write_ogg(folder / f"{name}.ogg", perform(score, *band), MUSIC_QUALITY)
