"""Dressed stone: walls, columns, carvings and the temple."""

import numpy as np

from ...fields import cells, noise, shade
from ...picture import enlarge
from ...raster import shifted
from ..canvas import heading, slung
from .plants import bush, vine

_FRET = (6j, 0, 7, 7 + 6j, 3 + 6j, 3 + 3j)
_LOZENGE = (3, 6 + 3j, 3 + 6j, 3j, 3)


def _block(canvas, left, top, width, height, colours):
    dark, face, lit = colours[-3:]
    corner = complex(left, top)
    canvas.rectangle(left + 1, top, width - 2, height, dark)
    canvas.rectangle(left, top + 1, width, height - 2, dark)
    canvas.rectangle(left + 1, top + 1, width - 3, height - 3, face)
    canvas.line([corner + (height - 5) * 1j, corner + 1j, corner + 1, corner + width * canvas.between(0.6, 0.9)], lit)
    for _ in range(width * height // 170):
        pit = canvas.point_in((left + 3, top + 3, left + width - 6, top + height - 5))
        canvas.line([pit, pit + canvas.between(1, 3)], dark)
        canvas.dot(pit + 1 + 1j, lit)
    if height > 11 and canvas.chance(0.4):
        crack = corner + canvas.between(6, width - 6)
        canvas.line([crack, crack - 2 + 4j, crack + 1 + 7j, crack + 10j], dark)


def course(canvas, ledge, drop, height, colours, widths=(22, 44), inset=0, kept=1.0, mortar=None, runes=None):
    """A row of blocks `drop` below a ledge's top, of which only the share `kept` is still in place."""
    x, right, top = ledge.left + inset, ledge.right - inset, ledge.top + drop
    if mortar:
        canvas.rectangle(x - 1, top, right - x + 2, height + 1, mortar[0])
    while x < right:
        width = canvas.random.randint(*widths)
        width = width if right - x - width >= widths[0] * 0.7 else right - x
        if canvas.chance(kept):
            _block(canvas, x, top, width, height, colours)
            if runes and canvas.chance(0.25):
                corner = complex(x + width // 2 - 4, top + height // 2 - 4)
                canvas.line([corner + point for point in canvas.random.choice((_FRET, _LOZENGE))], runes[0])
        x += width + 1


def column(canvas, at, height, colours, half_width=10, broken=False):
    """A stack of carved drums standing at `at`, under a capital unless it is broken."""
    dark, face, lit, edge = colours
    top = at.imag - height
    for y in np.arange(top, at.imag, 13):
        left = at.real - half_width + canvas.random.randint(-1, 1)
        canvas.rectangle(left, y, half_width * 2, 13, dark)
        canvas.rectangle(left, y, half_width * 1.5, 12, face)
        canvas.rectangle(left, y, half_width / 2, 12, lit)
        canvas.rectangle(left, y, half_width, 1, edge)
        canvas.line([complex(left + half_width - 4, y + 3) + point for point in _FRET], dark)
    if broken:
        corner = complex(at.real - half_width, top)
        stump = [corner, corner + 1 - 11j, corner + 6 - 8j, corner + 9 - 3j, corner + 14 - 5j, corner + half_width * 2]
        canvas.polygon(stump, face)
        canvas.line(stump[:4], edge)
        return
    _block(canvas, at.real - half_width - 5, top - 8, half_width * 2 + 10, 8, (dark, face, edge))
    bush(canvas, complex(at.real + 3, top - 10), (half_width + 1, 3), colours[1:], 5)


def arch(canvas, at, radius, colours, span=(180, 360), thickness=13):
    """Wedge stones round `at`, between two angles."""
    step = np.degrees(13 / radius)
    for angle in np.arange(*span, step):
        first, last = heading(angle), heading(angle + step)
        outer = radius + thickness + canvas.between(-1, 2)
        stone = [at + first * radius, at + first * outer, at + last * outer, at + last * radius]
        canvas.polygon(stone, colours[2 if angle < 250 else 1])
        canvas.line(stone[1:3], colours[3])
        canvas.line([stone[3], *stone[:2]], colours[0])


def carving(canvas, at, rows, scale, colours, mirrored=True):
    """A weathered relief. `rows` are digits of height, and hold only the left half if it is mirrored."""
    heights = np.array([[-1 if symbol == "." else int(symbol) for symbol in row] for row in rows.split()]) + 1
    heights = np.pad(enlarge(np.hstack([heights, heights[:, ::-1]]) if mirrored else heights, scale), 2)
    for _ in range(2):  # wears the corners off
        heights = np.median([shifted(heights, dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)], axis=0).astype(int)
    left = at.real - heights.shape[1] // 2
    x, y = canvas.window((left, at.imag, left + heights.shape[1], at.imag + heights.shape[0]))
    level = np.interp(heights, (1, 2, 3, 5), (0, 1.5, 2.3, 2.9)) + 0.25 - (x - at.real) / heights.shape[1] * 0.9
    level += noise(x / 9, y / 16, canvas.seed(), 3) * 0.5
    shadowed = sum(shifted(heights, reach, reach) > heights + reach // 3 for reach in range(1, 7)) > 0
    lit = (shifted(heights, 0, 1) < heights) | (shifted(heights, 1, 0) < heights)
    slabs = cells(x / 30, y / 34, canvas.seed())[0]
    cracked = (slabs != shifted(slabs, 1, 1)) & (noise(x / 20, y / 20, canvas.seed()) > 0.1)
    canvas.fill(x, y, heights > 0, shade(colours, level + lit - (shadowed | cracked)))


def temple(canvas, at, tiers, colours, half_width=34, spread=14, tier_height=19):
    """A stepped pyramid with a stair up its middle; `at` is the middle of its top terrace."""
    deep, dark, face, lit = colours
    for tier in range(tiers):
        reach, top = half_width + tier * spread, at.imag + tier * tier_height
        left = at.real - reach
        canvas.rectangle(left, top, reach * 2, tier_height, dark)
        canvas.rectangle(left, top + 6, reach - 16 - tier * 2, tier_height - 6, face)
        canvas.rectangle(left - 3, top, reach * 2 + 6, 4, face)
        canvas.rectangle(left - 3, top, reach * 1.4, 1, lit)
        canvas.rectangle(at.real, top + 4, reach, 1, deep)
        for x in np.arange(left + 5, left + reach * 2 - 9, 12):
            ink = dark if x < at.real - 16 else deep
            if tier % 2:
                canvas.line([complex(x, top + 9) + point for point in _FRET], ink)
            else:
                canvas.rectangle(x + 1, top + 9, 5, 8, ink)
                canvas.rectangle(x + 2, top + 8, 3, 1, ink)
        for _ in range(2 + tier // 2):
            growth = complex(at.real + canvas.between(-reach, reach), top)
            bush(canvas, growth, (canvas.between(4, 10), 2), (dark, face), 4)
            vine(canvas, growth, growth + canvas.between(8, 24) * 1j, (dark,), leaf=2)
    for y in np.arange(at.imag, at.imag + tiers * tier_height, 3):
        reach = 11 + (y - at.imag) * 0.12
        canvas.rectangle(at.real - reach, y, reach * 2 + 7, 3, deep)
        canvas.rectangle(at.real - reach, y, reach * 2, 3, dark)
        canvas.rectangle(at.real - reach, y, reach * 2, 1, lit)
        canvas.rectangle(at.real - reach - 3, y, 3, 3, lit)
        canvas.rectangle(at.real + reach, y, 3, 3, face)


def rope_bridge(canvas, at, to, sag, colours):
    deck = slung(at, to, sag, int(abs(to - at) / 4))
    canvas.line(deck - 10j, colours[0])
    canvas.line(deck, colours[0])
    for index, point in enumerate(deck):
        if canvas.chance(0.88):
            canvas.rectangle(point.real, point.imag, 3, 3, colours[0])
            canvas.rectangle(point.real, point.imag, 3, 1, colours[-1])
        if index % 3 == 0:
            canvas.line([point, point - 10j], colours[0])


PAINTERS = (course, column, arch, carving, temple, rope_bridge)
