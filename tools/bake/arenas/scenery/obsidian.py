"""What is stood on in Dimension-T."""

import numpy as np

from ...fields import noise, shade
from ...raster import grown


def neon_deck(canvas, ledge, colours, light):
    """Dark plates under a shining edge."""
    left, top, width = ledge.left, ledge.top, ledge.width
    canvas.rectangle(left - 1, top - 1, width + 2, 14, colours[0])
    joints = np.linspace(left, ledge.right + 1, round(width / 32) + 1).round()
    for x, next_x in zip(joints, joints[1:]):
        canvas.rectangle(x, top + 5, next_x - x - 1, 7, colours[2])
        canvas.rectangle(x, top + 5, next_x - x - 1, 1, colours[3])
        canvas.rectangle(x, top + 11, next_x - x - 1, 1, colours[1])
        start, bend = complex(x + 4, top + 7), canvas.between(3, next_x - x - 16)
        trace = [start, start + bend, start + bend + 2 + 2j, complex(next_x - 7, top + 9)]
        trace = trace if canvas.chance(0.5) else [complex(point.real, top * 2 + 16 - point.imag) for point in trace]
        canvas.line(trace, light[1])
        canvas.rectangle(trace[-1].real, top + 7, 2, 3, light[3])
    for row, colour in enumerate(light[::-1][1:]):
        canvas.rectangle(left, top + row, width, 1, colour)
    for x in range(left + 2, left + width - 14, 23):
        canvas.rectangle(x + canvas.between(0, 6), top, canvas.between(3, 12), 1, light[-1])
    for x in (left, ledge.right - 3):
        canvas.rectangle(x, top + 2, 3, 10, light[2])
        canvas.rectangle(x + 1, top + 1, 1, 10, light[3])


def keel(canvas, ledge, colours, light):
    """Inverted crystals that hang under a platform, longest in the middle."""
    count = ledge.width // 17
    offsets = sorted(np.linspace(-1, 1, count), key=abs, reverse=True)
    for offset in offsets:
        root = complex(ledge.middle + offset * (ledge.width / 2 - 13), ledge.top + 12)
        tip = root + complex(-offset * 4, (32 - abs(offset) * 21) * canvas.between(0.8, 1.1))
        canvas.polygon([root - 13, tip + 2j, root + 13], colours[0])
        canvas.polygon([root - 11, tip, root + 11], colours[1])
        canvas.polygon([root - 11, tip, root - 1], colours[2])
        canvas.line([root - 1, tip], light[0])
        canvas.line([(root - 1 + tip * 2) / 3, tip], light[-1])


def dissolving_wall(canvas, ledge, colours, light, size=17):
    """Diamond-cut blocks under the floor, ever fewer with depth; light leaks from the seams between them."""
    x, y = canvas.window((0, ledge.top, canvas.width, canvas.height))
    down = y - ledge.top
    first, second = (x + down) / size / 2, (x - down) / size / 2
    row = np.floor(first) - np.floor(second)
    luck = np.random.RandomState(canvas.seed()).rand(64, 64)[np.floor(first).astype(int), np.floor(second).astype(int)]
    whole = luck > (row - 2.2) * 0.26
    u, v = first % 1, second % 1
    seam = (u * size * 2 < 1) | (v * size * 2 < 1)
    rim = (np.minimum(np.minimum(u, 1 - u), np.minimum(v, 1 - v)) * size * 2 < 4.5) & ~seam
    facing = np.where(abs(u - 0.5) > abs(v - 0.5), np.where(u < 0.5, 1, -1), np.where(v > 0.5, 0.5, -0.5))
    level = len(colours) - 2 - row * 0.55 + luck * 0.9 + rim * facing * 1.2
    canvas.fill(x, y, True, colours[0])
    canvas.fill(x, y, whole & ~seam, shade(colours, level.clip(1)))
    charge = noise(x / 30, y / 24, canvas.seed()) * 6 - 0.6 + down / 26
    canvas.fill(x, y, seam & grown(whole) & (charge > 0), shade(light, charge))


PAINTERS = (neon_deck, keel, dissolving_wall)
