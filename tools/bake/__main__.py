"""The baker's command line. Everything is baked aside first, so a bad source leaves assets/ as it was."""

import argparse
import importlib
import shutil
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from PIL import Image

from .source import ASSETS, ROOT, SourceError

# Each is a module with a function `bake(assets)` that writes its files below that folder.
TARGETS = ("characters", "arenas", "theme", "interface", "tutorials", "sounds")


def _bake(target, folder):
    importlib.import_module(f".{target}", __package__).bake(folder)


def _files(folder):
    return sorted(path.relative_to(folder) for path in folder.rglob("*") if path.is_file())


def _content(path):
    """Pictures are compared by their pixels, since the compressed bytes depend on the version of zlib."""
    if path.suffix != ".png":
        return path.read_bytes()
    with Image.open(path) as image:
        return image.size, image.convert("RGBA").tobytes()


def _is_current(name, baked):
    return (ASSETS / name).exists() and _content(ASSETS / name) == _content(baked / name)


def _parse_arguments():
    parser = argparse.ArgumentParser(prog="bake.sh", description="Bakes art/ and audio/ into assets/.")
    parser.add_argument("--check", action="store_true", help="change nothing; fail if assets/ is out of date")
    parser.add_argument("targets", nargs="*", metavar="TARGET", help=f"any of {', '.join(TARGETS)} (default: all)")
    arguments = parser.parse_args()
    if unknown := set(arguments.targets) - set(TARGETS):
        parser.error(f"unknown target {', '.join(sorted(unknown))}")
    return arguments


def main():
    arguments = _parse_arguments()
    targets = arguments.targets or TARGETS
    with tempfile.TemporaryDirectory() as scratch:
        baked = Path(scratch)
        with ProcessPoolExecutor() as pool:
            list(pool.map(_bake, targets, [baked] * len(targets)))

        changed = [name for name in _files(baked) if not _is_current(name, baked)]
        orphans = [] if arguments.targets else [name for name in _files(ASSETS) if not (baked / name).exists()]
        for name in changed + orphans:
            print(f"{(ASSETS / name).relative_to(ROOT)}: {'out of date' if arguments.check else 'updated'}")
        if arguments.check:
            return 1 if changed or orphans else 0

        for name in changed:
            (ASSETS / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(baked / name, ASSETS / name)
        for name in orphans:
            (ASSETS / name).unlink()
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except SourceError as error:
        sys.exit(f"bake: {error}")
