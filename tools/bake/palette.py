"""The game's colours. A picture is a NumPy array of indices into this palette; index 0 is see-through."""

import numpy as np

from .source import ART, SourceError, read_toml

CLEAR = 0
INK = 1

_rgba = [(0, 0, 0, 0)]
_ramps = {}
_by_name = {".": CLEAR}
_glazes = {}  # a colour's index: the index of its translucent copy


def _colours_of(ramp):
    if "of" in ramp:
        return [_rgba[index][:3] + tuple(bytes.fromhex(ramp["alpha"])) for name in ramp["of"] for index in _ramps[name]]
    return [tuple(bytes.fromhex(code.ljust(8, "f"))) for code in ramp["colours"].split()]


for _name, _ramp in read_toml(ART / "palette.toml").items():
    _colours = _colours_of(_ramp)
    _ramps[_name] = range(len(_rgba), len(_rgba) + len(_colours))
    _by_name.update(zip(_ramp.get("symbols", ""), _ramps[_name]))
    _by_name.update((f"{_name}.{step}", index) for step, index in enumerate(_ramps[_name]))
    _glazes.update(zip((index for name in _ramp.get("of", []) for index in _ramps[name]), _ramps[_name]))
    _rgba += _colours

# Tables to index with a whole picture: DARKER[pixels] is the picture one step down its ramps.
RGBA = np.array(_rgba, np.uint8)
DARKEST = np.array([CLEAR] + [steps[0] for steps in _ramps.values() for _ in steps])
DARKER = np.array([CLEAR] + [i - 1 if i > steps[0] else INK for steps in _ramps.values() for i in steps])
LIGHTER = np.array([CLEAR] + [min(i + 1, steps[-1]) for steps in _ramps.values() for i in steps])


# GLAZED[pixels] lets what lies behind show through: each colour of a glazed ramp becomes its translucent copy.
GLAZED = np.arange(len(_rgba))
GLAZED[list(_glazes)] = list(_glazes.values())


def colour(name):
    """The index of a grid symbol ("h") or of a ramp's step ("gold.3")."""
    if name not in _by_name:
        raise SourceError(f"unknown colour {name!r}")
    return _by_name[name]


def ramp(names):
    """The indices of a whole ramp ("gold"), of a string of symbols ("fghi") or of a list of colour names."""
    if isinstance(names, str) and names in _ramps:
        return np.array(_ramps[names])
    return np.array([colour(name) for name in names])


def grid(text, legend=None):
    """Reads a text grid, one symbol per pixel. A legend gives symbols another meaning, for this grid only."""
    legend = legend or {}
    rows = text.split()
    if not rows:
        raise SourceError("empty grid")
    width = max(map(len, rows))
    return np.array([[colour(legend.get(symbol, symbol)) for symbol in row.ljust(width, ".")] for row in rows])
