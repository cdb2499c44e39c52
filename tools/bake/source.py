"""Where the sources are, how they are read, and how a bad one is reported."""

import tomllib
from contextlib import contextmanager
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
AUDIO = ROOT / "audio"
ASSETS = ROOT / "assets"
PREVIEWS = ROOT / "build" / "previews"


class SourceError(Exception):
    """A source that cannot be baked. The message is the reason, behind the file once that is known."""


@contextmanager
def blame(place):
    """Names the file, pose or line that is being read in front of any complaint about it."""
    if isinstance(place, Path) and place.is_relative_to(ROOT):
        place = place.relative_to(ROOT)
    try:
        yield
    except KeyError as error:
        raise SourceError(f"{place}: {error} is missing or unknown") from error
    except (SourceError, tomllib.TOMLDecodeError, OSError, TypeError, ValueError) as error:
        raise SourceError(f"{place}: {error}") from error


def read_toml(path):
    with blame(path), open(path, "rb") as file:
        return tomllib.load(file)


@contextmanager
def reading(path):
    """The tables of a source file, which takes the blame for whatever goes wrong meanwhile."""
    tables = read_toml(path)
    with blame(path):
        yield tables
