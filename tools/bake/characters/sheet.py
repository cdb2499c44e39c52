"""Contact sheets: all the poses of a fighter side by side on one ground line, with and without their boxes."""

import numpy as np
from PIL import Image, ImageDraw

from ..palette import RGBA
from ..picture import enlarge
from ..raster import cropped
from ..source import PREVIEWS
from .figure import GROUND
from .poses import CORPSE_LIFT

ZOOM = 3
WIDTH = 1560
GAP = 10
LABEL_HEIGHT = 14
BACKGROUND, GROUND_LINE, LABEL = "#4c4a56", "#3a3844", "#ffec90"
BOX_COLOURS = {"feet": "#40a0ff", "hurt": "#40ff60", "serious": "#ff4040"}


def write_sheets(name, pictures, zoom=ZOOM):
    """Writes NAME.png and NAME-boxes.png among the previews, and returns their paths."""
    rows = [[]]
    for cell in (_Cell(picture, zoom) for picture in pictures):
        if rows[-1] and sum(other.width + GAP for other in rows[-1]) + cell.width + GAP > WIDTH:
            rows.append([])
        rows[-1].append(cell)

    folder = PREVIEWS / "fighters"
    folder.mkdir(parents=True, exist_ok=True)
    paths = [folder / f"{name}.png", folder / f"{name}-boxes.png"]
    for path, with_boxes in zip(paths, (False, True)):
        _draw_rows(rows, with_boxes).save(path, compress_level=1)
    return paths


def _draw_rows(rows, with_boxes):
    extents = [(max(cell.above for cell in row) + GAP, max(cell.below for cell in row)) for row in rows]
    sheet = Image.new("RGB", (WIDTH, sum(above + below + LABEL_HEIGHT for above, below in extents)), BACKGROUND)
    pen = ImageDraw.Draw(sheet)
    y = 0
    for row, (above, below) in zip(rows, extents):
        ground, x = y + above, GAP
        pen.rectangle((0, ground - 3 * row[0].zoom, WIDTH, ground - 1), GROUND_LINE)
        for cell in row:
            sheet.paste(cell.image, (x, ground - cell.above), cell.image)
            pen.text((x, ground + below + 1), cell.label, LABEL)
            if with_boxes:
                cell.draw_boxes(pen, x, ground - cell.above)
            x += cell.width + GAP
        y = ground + below + LABEL_HEIGHT
    return sheet


class _Cell:
    """One enlarged pose, and how far it reaches `above` and `below` the ground."""

    def __init__(self, picture, zoom):
        self.picture, self.zoom = picture, zoom
        self.label = picture.name.partition("_")[2]
        trimmed, left, top = cropped(picture.pixels)
        self.image = Image.fromarray(RGBA[enlarge(trimmed, zoom)])
        x, y, _, height = picture.frame
        self.corner = np.array([x - left, y - top])
        self.width = self.image.width
        self.above = int(y + height - top + (0 if picture.boxes else CORPSE_LIFT)) * zoom
        self.below = max(0, self.image.height - self.above)

    def draw_boxes(self, pen, x, y):
        for box in self.picture.boxes:
            left, top = (self.corner + (box.x, box.y)) * self.zoom + (x, y)
            edges = (left, top, left + box.width * self.zoom - 1, top + box.height * self.zoom - 1)
            pen.rectangle(edges, outline=BOX_COLOURS[box.kind])
        _, _, width, height = self.picture.frame
        pivot = (self.corner + (width // 2, height - GROUND)) * self.zoom + (x, y)
        pen.ellipse((*(pivot - 2), *(pivot + 2)), "white", "black")
