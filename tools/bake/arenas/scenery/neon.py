"""The broken geometry of Dimension-T."""

import math

import numpy as np

from ...fields import bevel, dithered, inside, noise, shade
from ...palette import LIGHTER
from ...raster import grown, shifted
from ..canvas import bounds, heading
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
            turn = canvas.between(-0.7, 0.7) * drift * loose
            outer = np.array(ends) * radius - middle
            _gate_piece(canvas, centre, turn, outer, np.array(ends) * -thickness, colours, light)


def _gate_piece(canvas, centre, turn, outer, inwards, colours, light):
    """`outer` holds the two ends of its outer edge, and `inwards` leads from each to the inner edge."""
    outline = [*outer, *(outer + inwards)[::-1]]
    solid(canvas, outline, colours[:1], centre + 3 + 3j, turn)
    solid(canvas, outline, colours, centre, turn)
    stroke(canvas, outer + inwards * 0.66, light, centre, turn)
    near, far = outer + inwards * 0.27
    along = (far - near) / abs(far - near)
    for mark in near + along * np.arange(6, abs(far - near) - 8, 7):
        stroke(canvas, [mark, mark + along * canvas.random.choice((1, 3, 2j))], light[:1], centre, turn)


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


def grid_plain(canvas, at, colours, lines, sheen):
    """A ruled mirror that runs to the horizon point `at`, where it reflects the black sun in `sheen`."""
    x, y = canvas.window((0, at.imag, canvas.width, canvas.height))
    below = y - at.imag
    canvas.fill(x, y, True, shade(colours, dithered((len(colours) - 1) * np.exp(-below / 42), x, y, 0.4)))
    for lane in range(-14, 15):
        canvas.line([at + complex(lane * 44, 0), at + complex(lane * 420, 130)], lines[0])
    for row in range(1, 9):
        canvas.rectangle(0, at.imag + row**2 * 1.5 + row, canvas.width, 1, lines[0])
    ripples = noise(x / 26, y / 1.2, canvas.seed(), 2)
    glare = (1 - np.hypot((x - at.real) / 230, below / 20) + ripples * 0.5 - 0.25) * len(sheen) * 1.4
    canvas.fill(x, y, (glare > 0) & (below < 20), shade(sheen, glare))


def window_shard(canvas, at, points, colours, land, edge):
    """A splinter of the sky through which another world is seen: its sun over two ranges of hills."""
    corners = [at + point for point in points]
    x, y = canvas.window(bounds(corners, 4))
    mask, height = inside(corners, x, y), x.shape[0]
    down = (y - at.imag) / height
    seen = shade(colours[:-1], dithered((down * 2 + 0.8) * (len(colours) - 2), x, y, 0.4))
    seen[abs(x + 1j * y - at - height * (0.06 - 0.06j)) < height * 0.1] = colours[-1]
    for depth, colour in enumerate(reversed(land)):
        seen[down > depth * 0.11 - 0.03 + abs(noise(x / 15, x * 0, canvas.seed(), 2)) * 0.3] = colour
    glint = np.isin(x + y - round(at.real + at.imag - height * 0.26), (0, 1, 2, 3, 7))
    canvas.fill(x, y, shifted(grown(mask), 2, 1), edge[0])
    canvas.fill(x, y, mask, np.where(glint, LIGHTER[seen], seen))
    canvas.fill(x, y, bevel(grown(mask)) != 0, shade(edge[1:], bevel(grown(mask)) > 0))
    for first, second in zip(points, points[1:]):
        chip = at + (first + second) * canvas.between(0.7, 0.9)
        canvas.polygon([chip + point * heading(first.real * 9) * 0.13 for point in points[:3]], colours[0])


PAINTERS = (shattered_vortex, black_sun, gate, rift, skyline, grid_plain, window_shard)
