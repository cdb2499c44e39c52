"""Reads a fighter's folder, and lays it over the folder that it names as its base."""

from dataclasses import dataclass
from pathlib import Path

from .. import palette
from ..source import ART, SourceError, blame, read_toml

FIGHTERS = ART / "fighters"
KEEP, ERASE = ".", "_"  # in a grid that is drawn over another


@dataclass(frozen=True)
class Fighter:
    """Everything that one folder says about a figure, with what it inherits."""

    folder: Path
    body: dict  # fighter.toml
    grids: dict  # grids.toml
    poses: dict  # poses.toml, without those of the base
    base: "Fighter | None"

    def pose(self, name):
        """Every value of a pose: those of `[rest]`, then what each pose that it comes from changes, then its own."""
        changes = self._changes(name)
        if unknown := changes.keys() - self.body["rest"].keys():
            raise SourceError(f"{', '.join(sorted(unknown))} is not one of the values in [rest]")
        return merged(self.body["rest"], changes)

    def grid(self, name):
        """The arguments with which a named grid is stamped."""
        if name not in self.grids:
            raise SourceError(f"no grid is named {name!r}")
        grid = self.grids[name]
        under = self.grid(grid["from"]) if "from" in grid else {"grid": "", "pivot": None, "legend": {}}
        return {
            "grid": _patched(under["grid"], grid.get("rows", ""), *grid.get("at", (0, 0))),
            "pivot": grid.get("pivot", under["pivot"]),
            "legend": under["legend"] | grid.get("legend", {}),
        }

    def _changes(self, name, heirs=()):
        if name in heirs:
            raise SourceError(f"the pose {name} comes from itself")
        if name not in self.poses:
            if not self.base:
                raise SourceError(f"no pose is named {name!r}")
            return self.base._changes(name)
        own = dict(self.poses[name])
        if "from" in own:
            return merged(self._changes(own.pop("from"), (*heirs, name)), own)
        return merged(self.base._changes(name), own) if self.base and self.base._knows(name) else own

    def _knows(self, name):
        return name in self.poses or (self.base and self.base._knows(name))


def fighter_names():
    """The folders that are baked. One with a lower-case name only serves as a base."""
    return sorted(folder.name for folder in FIGHTERS.iterdir() if folder.name[0].isupper() and folder.is_dir())


def load_fighter(name, fighters=FIGHTERS):
    folder = fighters / name
    body, grids, poses = (read_toml(folder / f"{file}.toml") for file in ("fighter", "grids", "poses"))
    base = load_fighter(body["base"], fighters) if "base" in body else None
    if base:
        body = merged(base.body, body)
    fighter = Fighter(folder, body, (base.grids if base else {}) | grids, poses, base)
    for grid_name in grids:
        with blame(folder / "grids.toml"), blame(grid_name):
            grid = fighter.grid(grid_name)
            palette.grid(grid["grid"], grid["legend"])
    return fighter


def merged(table, changes):
    """The table with the changes made; tables within it are changed key by key too."""
    result = dict(table)
    for key, value in changes.items():
        are_tables = isinstance(value, dict) and isinstance(table.get(key), dict)
        result[key] = merged(table[key], value) if are_tables else value
    return result


def _patched(text, patch, left, top):
    rows = [list(row) for row in text.split()]
    for y, patch_row in enumerate(patch.split(), top):
        rows += [[KEEP] for _ in range(y + 1 - len(rows))]
        rows[y] += KEEP * (left + len(patch_row) - len(rows[y]))
        for x, symbol in enumerate(patch_row, left):
            if symbol != KEEP:
                rows[y][x] = KEEP if symbol == ERASE else symbol
    return "\n".join(map("".join, rows))
