"""The broken geometry of Dimension-T."""

import math

import numpy as np

from ...raster import grown, shifted
from ..canvas import bounds, heading
from ..fields import dithered, noise, shade
from .props import solid, stroke


def _shards(canvas, place):
    """Numbers the pieces of a pane struck at the origin: small near the blow and ever longer further out."""
    nearest, shard = np.full(place.shape, np.inf, np.float32), np.zeros(place.shape, int)
    x, y = place.real.astype(np.float32), place.imag.astype(np.float32)
    rings = [(radius, index) for radius in (95, 170, 270, 400, 570) for index in range(17)]
    for number, (radius, index) in enumerate(rings):
        centre = heading((index + canvas.between(0, 0.8)) * 360 / 17) * radius * canvas.between(0.85, 1.15)
        distance = (x - centre.real) ** 2 + (y - centre.imag) ** 2
        shard[distance < nearest] = number
        np.minimum(nearest, distance, out=nearest)
    return shard, len(rings)


def shattered_vortex(canvas, at, colours, reach):
    """A whirl of light round `at`, seen through broken glass: every shard shifts it, and the cracks shine."""
    x, y = canvas.window()
    place = x + 1j * y - at
    shard, count = _shards(canvas, place)
    slip = np.array([canvas.point_in((-9, -9, 9, 9)) for _ in range(count)])[shard]
    tint = np.array([canvas.between(-0.45, 0.45) for _ in range(count)])[shard]
    seen = place + slip * (abs(place) / 150).clip(0, 2)
    radius = np.hypot(seen.real / 1.25, seen.imag) + 1
    wound = np.exp(1j * (np.angle(seen) + np.log(radius) * 2.6))
    arms = noise(wound.real * 1.7 + radius / 170, wound.imag * 1.7 + 9, canvas.seed(), 3)
    light = np.exp(-radius / reach)
    level = 0.7 + light * (len(colours) - 1) + arms * (1.5 + light * 4) + tint
    crack = (shard != shifted(shard, 1, 0)) | (shard != shifted(shard, 0, 1))
    crack[0, :] = crack[:, 0] = False
    shine = (noise(x / 90, y / 90, canvas.seed()) * 3 + 1.2 + light * 2).clip(0, 3)
    level += np.where(crack, shine, shifted(crack, 1, 1) * -0.8)
    canvas.fill(x, y, True, shade(colours, dithered(level, x, y, 0.3)))


def black_sun(canvas, at, radius, colours):
    """A disc of the first colour in a flaring corona of the others."""
    x, y = canvas.window(bounds([at], radius * 3))
    place = x + 1j * y - at
    outward = np.exp(1j * np.angle(place))
    flares = (noise(outward.real * 7, outward.imag * 7, canvas.seed(), 2) + 0.75).clip(0.3) ** 2
    heat = 1 - (abs(place) - radius) / (radius * (0.22 + flares * 0.45))
    canvas.fill(x, y, heat > 0, shade(colours[1:], heat**2 * len(colours)))
    canvas.fill(x, y, abs(place) < radius, colours[0])


def gate(canvas, at, radius, thickness, sides, angle, pieces, colours, light, drift=6, kept=1.0):
    """A regular frame round `at`, broken into `pieces` a side that drift apart, with a neon tube set in them."""
    for side in range(sides):
        start, end = (heading(angle + corner * 360 / sides) for corner in (side, side + 1))
        cuts = [0, *((cut + canvas.between(-0.25, 0.25)) / pieces for cut in range(1, pieces)), 1]
        for first, last in zip(cuts, cuts[1:]):
            if not canvas.chance(kept):
                continue
            loose = first > 0 and last < 1 or pieces == 1
            gap = 2.5 / radius
            ends = [start + (end - start) * t for t in (first + gap * (first > 0), last - gap * (last < 1))]
            middle = sum(ends) / 2 * (radius - thickness / 2)
            centre = at + middle + middle / abs(middle) * canvas.between(0.2, 1) * drift * loose
            turn = canvas.between(-1, 1) * drift * loose

            def edge(inset, ends=ends, middle=middle):
                return [point * (radius - thickness * inset) - middle for point in ends]

            outline = edge(0) + edge(1)[::-1]
            solid(canvas, outline, colours[:1], centre + 3 + 3j, turn)
            solid(canvas, outline, colours, centre, turn, wear=0.3)
            stroke(canvas, edge(0.66), light, centre, turn)
            near, far = edge(0.27)
            for mark in np.arange(6, abs(far - near) - 8, 7) / abs(far - near):
                start_of_mark = near + (far - near) * mark
                dash = (far - near) / abs(far - near) * canvas.random.choice((1, 3, 2j))
                stroke(canvas, [start_of_mark, start_of_mark + dash], light[:1], centre, turn)


def rift(canvas, at, to, width, colours):
    """A jagged tear with forks, white-hot along its middle."""
    count = max(3, int(abs(to - at) / 17))
    sideways = (to - at) / abs(to - at) * 1j
    spine = [at + (to - at) * i / count + sideways * canvas.between(-9, 9) * (i > 0) for i in range(count + 1)]
    gapes = [width * math.sin(math.pi * i / count) ** 0.6 * canvas.between(0.4, 1) for i in range(count)] + [0]
    for point in spine[1:-1] if width > 2 else ():
        if canvas.chance(0.45):
            fork = (to - at) / count * heading(canvas.random.choice((-50, 50))) * canvas.between(2, 4.5)
            rift(canvas, point, point + fork, width / 5, colours[:-1])
    for tier, colour in enumerate(colours):
        spread = [sideways * gape * (1 - tier / len(colours)) ** 1.5 for gape in gapes]
        canvas.polygon([*np.add(spine, spread), *np.subtract(spine, spread)[::-1]], colour)


def prism(canvas, at, size, profile, colours, sides=4, turn=(25, 20, 0), edges=None):
    """A convex solid in the round. `profile` is [y, radius] from top to bottom; `turn` is spin, tip and roll."""
    spin, tip, roll = turn

    def corner(y, radius, side):
        flat = heading(spin + side * 360 / sides) * radius
        tipped = complex(flat.imag, y) * heading(tip)
        screen = complex(flat.real, tipped.imag) * heading(roll)
        return np.array([screen.real, screen.imag, tipped.real]) * size

    rings = [[corner(y, radius, side) for side in range(sides)] for y, radius in profile]
    centre = np.mean(rings, axis=(0, 1))
    walls = [[a[i - 1], a[i], b[i], b[i - 1]] for a, b in zip(rings, rings[1:]) for i in range(sides)]
    outlines = []
    for face in (rings[0], rings[-1], *walls):
        normal = sum(np.cross(a, b) for a, b in zip(face, [*face[1:], face[0]]))
        normal *= np.sign(normal @ (np.mean(face, axis=0) - centre))
        if normal[2] > 1e-6:
            light = normal @ (-0.6, -0.65, 0.45) / np.linalg.norm(normal)
            outlines.append(([at + complex(x, y) for x, y, _ in face], light))
            canvas.polygon(outlines[-1][0], int(shade(colours, (light + 0.45) / 1.4 * len(colours))))
    for outline, light in sorted(outlines, key=lambda entry: entry[1]) if edges else ():
        canvas.line([*outline, outline[0]], edges[-1 if light > 0.45 else 0])


def debris(canvas, box, count, sizes, profile, colours, sides=4, edges=None):
    """Prisms tumbling anywhere in a box."""
    for _ in range(count):
        turn = [canvas.between(0, 360) for _ in range(3)]
        prism(canvas, canvas.point_in(box), canvas.between(*sizes), profile, colours, sides, turn, edges)


def skyline(canvas, base, heights, widths, colours, lights):
    """Slant-topped towers along y = `base`. `heights` is [x, height] across the picture; negative ones hang down."""
    x = -10
    while x < canvas.width:
        width = canvas.random.randint(*widths)
        height = np.interp(x, *zip(*heights)) * canvas.between(0.45, 1)
        up = -1j * math.copysign(1, height)
        foot, fold = complex(x, base), round(width * 0.4)
        peak = foot + fold - height * 1j
        shoulders = (peak - fold - up * fold * 0.6, peak + width - fold - up * width * canvas.between(0.3, 1))
        canvas.polygon([foot, shoulders[0], peak, shoulders[1], foot + width], colours[0])
        canvas.polygon([foot, shoulders[0], peak, foot + fold], colours[1])
        canvas.line([shoulders[0], peak, peak - up * abs(height) * 0.3], colours[2])
        for drop in range(width + 2, int(abs(height)), 5):
            if canvas.chance(0.35):
                window = peak - up * drop + 3
                canvas.line([window, window + canvas.between(0, width - fold - 6)], canvas.random.choice(lights))
        if canvas.chance(0.35):
            shard = peak + up * canvas.between(8, 22)
            canvas.polygon([shard - 3, shard + up * 9, shard + 3, shard - up * 4], colours[1])
        x += width + canvas.random.randint(-3, 5)


def grid_plain(canvas, at, colours, lines):
    """A ruled plain that runs to the horizon point `at`."""
    x, y = canvas.window((0, at.imag, canvas.width, canvas.height))
    below = y - at.imag
    canvas.fill(x, y, True, shade(colours, dithered((len(colours) - 1) * np.exp(-below / 22), x, y, 0.4)))
    row, lane = np.floor(210 / (below + 9)), np.floor((x - at.real) / (below + 9) * 0.8)
    ruled = (np.floor(row / 2) != shifted(np.floor(row / 2) + 1, 0, 1) - 1) | (lane != np.roll(lane, 1, axis=1))
    canvas.fill(x, y, ruled | (lane != np.roll(lane, 1, axis=0)) & (below > 6), shade(lines, 2 - below / 14))


def neon_deck(canvas, ledge, colours, light):
    """Dark plates under a shining edge."""
    left, top, width = ledge.left, ledge.top, ledge.width
    canvas.rectangle(left - 1, top - 1, width + 2, 14, colours[0])
    count = max(2, round(width / 32))
    for x, next_x in zip(*(np.linspace(left, left + width + 1, count + 1).round()[i:] for i in (0, 1))):
        canvas.rectangle(x, top + 5, next_x - x - 1, 7, colours[2])
        canvas.rectangle(x, top + 5, next_x - x - 1, 1, colours[3])
        canvas.rectangle(x, top + 11, next_x - x - 1, 1, colours[1])
        for offset in (-5, 0, 5):
            mark = complex((x + next_x) // 2 + offset, top + 7)
            canvas.line([mark, mark - 2 + 2j], light[1 + (offset == 0)], 2)
    for row, colour in enumerate(light[::-1][1:]):
        canvas.rectangle(left, top + row, width, 1, colour)
    for x in range(left + 2, left + width - 14, 23):
        canvas.rectangle(x + canvas.between(0, 6), top, canvas.between(3, 12), 1, light[-1])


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
    charge = noise(x / 50, y / 50, canvas.seed()) * 7 + 1.4 - down / 45
    canvas.fill(x, y, seam & grown(whole) & (charge > 0), shade(light, charge))


PAINTERS = (shattered_vortex, black_sun, gate, rift, prism, debris, skyline, grid_plain, neon_deck, keel, dissolving_wall)
