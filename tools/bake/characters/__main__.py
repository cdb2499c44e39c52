"""Draws the contact sheets of one fighter, without baking anything."""

import argparse
import sys

from ..source import SourceError
from .fighter import fighter_names, load_fighter
from .poses import pose_pictures
from .sheet import ZOOM, write_sheets


def main():
    parser = argparse.ArgumentParser(prog="bake.sh sheet", description=__doc__)
    parser.add_argument("fighter", choices=fighter_names())
    parser.add_argument("poses", nargs="*", default=["*"], metavar="POSE", help="such as Idle or 'Run*' (default: all)")
    parser.add_argument("--zoom", type=int, default=ZOOM)
    arguments = parser.parse_args()
    pictures = pose_pictures(load_fighter(arguments.fighter), arguments.poses)
    if not pictures:
        parser.error(f"{arguments.fighter} has no such pose")
    print(*write_sheets(arguments.fighter, pictures, arguments.zoom), sep="\n")


if __name__ == "__main__":
    try:
        main()
    except SourceError as error:
        sys.exit(f"bake: {error}")
