"""What the explorers built on the alien world."""

import numpy as np

from ...fields import bevel, shade
from ..canvas import bounds, heading


def hover_deck(canvas, ledge, colours, paint_colours, flame):
    """A steel deck with a hazard stripe, held up by a truss and thrusters."""
    ink, deep, dark, face, lit, shine = colours
    left, top, width = ledge.left, ledge.top, ledge.width
    struts = [complex(x, top + 12 + index % 2 * 8) for index, x in enumerate(range(left + 22, ledge.right - 20, 8))]
    for colour, thickness in ((ink, 3), (face, 1)):
        canvas.line(struts, colour, thickness)
        canvas.line([complex(left + 22, top + 21), complex(ledge.right - 22, top + 21)], colour, thickness)
    for x in np.linspace(left + 20, ledge.right - 20, 2 + width // 200).round():
        _thruster(canvas, complex(x, top + 12), colours, flame)

    canvas.rectangle(left - 1, top - 1, width + 2, 14, ink)
    for row, colour in enumerate((shine, lit, lit, dark, *[face] * 6, dark, deep)):
        canvas.rectangle(left, top + row, width, 1, colour)
    x, y = canvas.window((left, top + 4, ledge.right, top + 10))
    from_end = np.minimum(x - left, ledge.right - 1 - x)
    canvas.fill(x, y, from_end < 26, np.where((x + y) // 4 % 2, shade(paint_colours, y < top + 7), deep))
    joints = np.linspace(left + 26, ledge.right - 27, width // 36 + 1).round()
    for joint in joints:
        canvas.rectangle(joint, top + 1, 1, 10, deep)
    for middle in (joints[1:] + joints[:-1]) // 2:
        canvas.rectangle(middle - 5, top + 5, 11, 4, deep)
        canvas.rectangle(middle - 4, top + 6, 9, 2, flame[1])
        canvas.rectangle(middle - 4, top + 6, 4, 1, flame[-1])


def _thruster(canvas, at, colours, flame):
    for tier, colour in enumerate(flame):
        reach = 1 - tier / len(flame)
        canvas.polygon([at + 14j - 5 * reach, at + 14j + 5 * reach, at + 15j + 19j * reach], colour)
    for top, half_width, height in ((0, 9, 7), (7, 5, 3), (10, 7, 4)):
        canvas.rectangle(at.real - half_width - 1, at.imag + top, half_width * 2 + 3, height + 1, colours[0])
        x, y = canvas.window((at.real - half_width, at.imag + top, at.real + half_width + 1, at.imag + top + height))
        level = 4.2 - abs((x - at.real) / half_width + 0.45) * 2.7 - (y == y[0, 0])
        canvas.fill(x, y, True, shade(colours[1:], level))


def dome(canvas, at, radius, colours, lights):
    """A ribbed habitat standing at `at`, with a row of lit windows."""
    x, y = canvas.window((at.real - radius - 1, at.imag - radius, at.real + radius + 2, at.imag))
    place = (x - at.real) / radius + 1j * (y - at.imag) / (radius * 0.8)
    meridian = np.floor(np.arcsin((place.real / np.sqrt((1 - place.imag**2).clip(0.01))).clip(-1, 1)) * 2.4)
    ribs = (meridian != np.roll(meridian, 1, axis=1)) | ((at.imag - y) % 8 == 0)
    mask = abs(place) < 1
    level = (1.45 - abs(place + 0.45 + 0.7j)) / 1.5 * len(colours) - ribs + bevel(mask).clip(0)
    canvas.fill(x, y, mask, shade(colours, level))
    canvas.fill(x, y, (abs(place) < 0.9) & (abs(at.imag - y - 4.5) < 1) & (x % 5 < 3), lights[0])


def mast(canvas, at, height, colours, lights, dish=0):
    """A lattice tower with a beacon, or a dish of that radius aimed at the sky."""
    top, spread = at - height * 1j, 3 + height / 14
    rungs = [at + (top - at) * t + (-1) ** i * spread * (1 - t) for i, t in enumerate(np.linspace(0, 1, height // 6))]
    canvas.line(rungs, colours[0])
    canvas.line([at + spread, top], colours[0], 2)
    canvas.line([at - spread, top], colours[1], 2)
    if dish:
        aim = heading(-125)
        x, y = canvas.window(bounds([top], dish * 2))
        place = (x + 1j * y - top) / aim / dish
        canvas.fill(x, y, (place.real < 0.5) & (place.real > place.imag**2 / 2), colours[0])
        mouth = np.hypot((place.real - 0.5) / 0.24, place.imag)
        canvas.fill(x, y, mouth < 1, shade(colours, np.where(mouth > 0.82, 9, 1.6 + place.imag)))
        feed = top + aim * dish * 1.2
        canvas.line([top + aim * dish * (0.5 + 0.7j), feed, top + aim * dish * (0.5 - 0.7j)], colours[0])
        top = feed
    canvas.rectangle(top.real - 1, top.imag - 1, 2, 2, lights[0])


PAINTERS = (hover_deck, dome, mast)
