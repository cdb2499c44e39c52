"""The game's colours. A picture is a NumPy array of indices into this palette; index 0 is see-through."""

import numpy as np

from .source import ART, SourceError, read_toml

CLEAR = 0
INK = 1

_rgba = [(0, 0, 0, 0)]
_ramps = {}
_by_name = {".": CLEAR}
_glazes = {}  # a ramp's name: the indices of the translucent colours that its darker and its lighter half turn into

for _name, _ramp in read_toml(ART / "palette.toml").items():
    _colours = [tuple(bytes.fromhex(code.ljust(8, "f"))) for code in _ramp["colours"].split()]
    _ramps[_name] = range(len(_rgba), len(_rgba) + len(_colours))
    _by_name.update(zip(_ramp.get("symbols", ""), _ramps[_name]))
    _by_name.update((f"{_name}.{step}", index) for step, index in enumerate(_ramps[_name]))
    _glazes.update(zip(_ramp.get("of", []), zip(_ramps[_name][::2], _ramps[_name][1::2])))
    _rgba += _colours

# Tables to index with a whole picture: DARKER[pixels] is the picture one step down its ramps.
RGBA = np.array(_rgba, np.uint8)
DARKEST = np.array([CLEAR] + [steps[0] for steps in _ramps.values() for _ in steps])
DARKER = np.array([CLEAR] + [i - 1 if i > steps[0] else INK for steps in _ramps.values() for i in steps])
LIGHTER = np.array([CLEAR] + [min(i + 1, steps[-1]) for steps in _ramps.values() for i in steps])


def _glazed(name, steps):
    if name not in _glazes:
        return list(steps)
    darker, lighter = _glazes[name]
    return [lighter if 2 * step >= len(steps) else darker for step in range(len(steps))]


# GLAZED[pixels] lets what lies behind show through: each colour of a glazed ramp becomes one of that ramp's glazes.
GLAZED = np.array([CLEAR] + [glaze for name, steps in _ramps.items() for glaze in _glazed(name, steps)])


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
