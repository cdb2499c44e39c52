"""Light and fire. These have no outline: their ramps run from the dark rim to the bright heart."""

import numpy as np

from .. import palette
from ..raster import over, tidied
from .canvas import direction
from .shapes import as_points, ball, distance, polygon, tube

# The tongues of a fire, as (offset from its axis, share of its length, thickness, heat).
FIRE_LANES = ((0, 1, 0.62, 0.85), (-0.62, 0.72, 0.4, 0.58), (0.62, 0.6, 0.4, 0.58), (0.3, 0.82, 0.4, 0.58))
STAR_POINTS = (1, 0.55, 0.85, 0.5, 1, 0.6, 0.75, 0.5)
# A blow's flash is white hot, with a rim that stays bright against any arena and any fighter.
IMPACT_RAMP = ("red.2", "gold.3", "gold.4", "steel.5")


def banded(heat, ramp, hottest=0.62):
    """A ramp laid over a field: see-through up to 0, and its lightest colour from `hottest`."""
    colours = palette.ramp(ramp)
    return np.where(heat > 0, colours[np.digitize(heat, np.linspace(0, hottest, len(colours))[1:])], 0)


def glow(canvas, radii, ramp, points=(0, 0, 0, 0), smooth=False, heart=0.62):
    """A beam along the points, or an orb without them. The smaller `heart`, the more of it is white hot."""
    window, depth, _, _ = tube(canvas, points, radii, smooth)
    layer = canvas.blank()
    layer[window] = banded(depth, ramp, heart)
    return layer


def crescent(canvas, radius, arc, thickness, ramp):
    """The trail of a blade that swept from the first angle of `arc` to the second, brightest at its outer edge."""
    (x, y), (across, down) = canvas.xy, np.broadcast_to(radius, 2)
    along = _swept(x / across, y / down, arc)
    width = thickness / across * np.clip(along, 0, 1) ** 1.15 * np.clip((1 - along) * 7, 0, 1) ** 0.6 + 1e-4
    depth = (1 - distance(canvas, radius)) / width
    colours = palette.ramp(ramp)[::-1]
    steps = np.digitize(depth + (1 - along) * 0.35, np.linspace(0.5, 1, len(colours) - 1))
    return tidied(np.where((along < 1) & (depth > 0) & (depth < 1), colours[steps], 0))


def fire(canvas, radius, length, ramp, seed=0, phase=0, embers=6):
    """A ball of fire whose tongues trail along +x. A whole turn of `phase` (radians) loops its flicker."""
    random = np.random.RandomState(seed)
    window, x, y = canvas.window([(0, 0), (length * 1.3, 0)], radius * 1.4 + 3)
    heat = 1 - np.hypot(x, y) / radius
    along = np.linspace(0, 1, max(26, int(length / 1.5)))[:, None, None]
    for offset, share, thickness, warmth in FIRE_LANES:
        ripple = np.sin(along * 7 + random.rand() * 6 - phase) * 0.26 * along
        middle = (offset * (1 - along * 0.15) + ripple) * radius
        size = radius * thickness * (1 - along) + 0.6
        tongue = (1 - np.hypot(x - along * length * share, y - middle) / size) * (1 - along * 0.75) * warmth
        heat = np.maximum(heat, tongue.max(axis=0))
    for start, offset, size in random.uniform((0, -1.1, 1), (1, 1.1, 1.9), (embers, 3)):
        flown = (0.6 + 0.6 * ((start + phase / (2 * np.pi)) % 1)) * length
        heat = np.maximum(heat, (1 - np.hypot((x - flown) / 1.8, y - offset * radius) / size) * 0.4)
    layer = canvas.blank()
    layer[window] = banded(heat, ramp)
    return tidied(layer)


def flame(canvas, radius, length, ramp, phase=0):
    """One calm flame, round at the origin and licking along +x."""
    x, y = canvas.xy
    along = np.clip(x / length, 0, 1)
    y = y + np.sin(x * 2.2 / radius + phase) * along * radius * 0.4
    tongue = np.abs(y) / radius * (1 - 0.1 * along) + along**1.6 * (0.95 + 0.38 * np.sin(y * 7 / radius + phase))
    cold = np.where(x < 0, np.hypot(x, y) / radius, tongue)
    cold = np.maximum(cold, np.hypot(x * 0.45, y) / radius * 0.75 * (x < radius * 2))
    return tidied(banded((1 - cold) * (x < length), ramp))


def star(canvas, radius, ramp, points=8, waist=0.3):
    """A flash with uneven points; with four or fewer, an even twinkle."""
    lengths = [STAR_POINTS[point % len(STAR_POINTS)] if points > 4 else 1 for point in range(points)]
    corners = [direction(i * 180 / points) * (waist if i % 2 else lengths[i // 2]) for i in range(2 * points)]
    return _nested(canvas, np.multiply(corners, radius), ramp, 0.45)


def impact(canvas, radius=12, ramp=IMPACT_RAMP, spray=(-70, 70), spikes=9, shards=6, seed=0):
    """Where a blow lands: a jagged flash whose longest spikes and flying shards point over the `spray` arc.

    Facing right, a blow from the front throws its spray out to +x; a scale of [-1, 1] turns it round.
    """
    random = np.random.RandomState(seed)
    turns = (np.arange(spikes) + random.uniform(-0.25, 0.25, spikes)) * 360 / spikes
    within = np.array([_swept(*direction(turn), spray) <= 1 for turn in turns])
    lengths = np.where(within, random.uniform(0.8, 1, spikes), random.uniform(0.4, 0.6, spikes))
    corners = []
    for turn, length in zip(turns, lengths):
        corners += [direction(turn) * length, direction(turn + 180 / spikes) * 0.3]
    flash = _nested(canvas, np.multiply(corners, radius), ramp, 0.4)
    streaks = rays(canvas, (radius * 1.1, radius * 1.8), shards, ramp, width=1.6, arc=spray, seed=seed)
    return over(streaks, flash)


def ring(canvas, radius, width, ramp, arc=None, dashes=0):
    """A ring, lightest midway through its width. With an `arc`, only that part of it, tapering to both ends."""
    (x, y), (across, down) = canvas.xy, np.broadcast_to(radius, 2)
    outer = distance(canvas, radius)
    inside = (1 - outer) * outer / np.maximum(np.hypot(x / across**2, y / down**2), 1e-6)
    along = _swept(x / across, y / down, arc or (0, 360))
    if arc:
        width = width * np.sin(np.clip(along, 0, 1) * np.pi) ** 0.7 + 1e-6
    heat = 1 - np.abs(2 * inside / width - 1)
    return banded(heat * (along * dashes % 1 < 0.6), ramp)


def rays(canvas, radii, count, ramp, width=1.2, arc=(0, 360), seed=0):
    """Streaks that fly outwards over an arc, somewhere between the two `radii`."""
    random = np.random.RandomState(seed)
    inner, outer = radii
    streaks = []
    for ray in range(count):
        way = direction(np.interp(ray + random.uniform(0.2, 0.8), (0, count), arc))
        ends = inner + (outer - inner) * random.uniform((0, 0.65), (0.3, 1))
        streaks.append(glow(canvas, [0.3, width * 0.8, width, 0.3], ramp, [way * ends[0], way * ends[1]], heart=0.5))
    return over(canvas.blank(), *streaks)


def sparks(canvas, radius, count, ramp, seed=0, size=2, hollow=0):
    """Specks and twinkles with arms of up to `size`, strewn over an ellipse whose `hollow` share is left empty."""
    random = np.random.RandomState(seed)
    colours = palette.ramp(ramp)
    points, shades = [], []
    for turn, reach, bulk in random.rand(count, 3):
        centre = np.floor(direction(turn * 360) * radius * (hollow + (1 - hollow) * reach**0.5)) + 0.5
        arm = int(bulk**2 * (size + 1))
        for step in range(arm, -1, -1):
            points += [centre + direction(angle) * step for angle in range(0, 360, 90)]
            shades += [colours[max(0, len(colours) - 1 - step - (bulk < 0.3))]] * 4
    return canvas.plot(as_points(points), np.array(shades, int))


def bolt(canvas, points, ramp, width=1.5, jag=4, seed=0):
    """Lightning through the points, straying up to `jag` from the straight way."""
    random = np.random.RandomState(seed)
    points = as_points(points)
    path = [points[0]]
    for start, end in zip(points, points[1:]):
        way = end - start
        length = np.hypot(*way)
        kinks = max(2, int(length / (jag * 1.6 + 1)))
        for kink in range(1, kinks):
            aside = (-1) ** kink * random.uniform(0.1, 1) * jag * np.array([way[1], -way[0]]) / length
            path.append(start + way * (kink + random.uniform(-0.4, 0.4)) / kinks + aside)
        path.append(end)
    return glow(canvas, [width * 0.8, width, width, 0.6], ramp, path, heart=0.5)


def burst(canvas, radius, ramp, seed=0, hollow=0, lobes=9):
    """A billowing blast. As `hollow` goes from 0 to 1 it cools, and burns away from the middle."""
    random = np.random.RandomState(seed)
    x, y = (values / size for values, size in zip(canvas.xy, np.broadcast_to(radius, 2)))
    heat = 1 - np.hypot(x, y) / 0.72
    for lobe in range(lobes):
        size = random.uniform(0.26, 0.4)
        lobe_x, lobe_y = direction((lobe + random.rand() * 0.6) * 360 / lobes) * (1 - size)
        heat = np.maximum(heat, (1 - np.hypot(x - lobe_x, y - lobe_y) / size) * 0.3)
        if hollow:
            hole = np.hypot(x - lobe_x * 0.55, y - lobe_y * 0.55 - 0.06) / (hollow * 0.52) - 1
            heat = np.where(hole < 0, -1, heat)
    heat = np.where(heat > 0, heat + 0.45 * np.maximum(0, 0.85 - np.hypot(x, y)), 0)
    if hollow:
        heat = np.minimum(heat * (1 - hollow * 0.3), np.hypot(x, y) - hollow * 0.75)
    return tidied(banded(heat, ramp, 0.55))


def smoke(canvas, radius, count, size, ramp, seed=0):
    """Shaded puffs of up to `size`, strewn over an ellipse; the lower ones lie in front."""
    random = np.random.RandomState(seed)
    places = random.rand(count, 2)
    puffs = [(direction(turn * 360) * radius * reach**0.5, size * (1 - 0.55 * reach)) for turn, reach in places]
    puffs.sort(key=lambda puff: puff[0][1])
    return tidied(over(canvas.blank(), *(ball(canvas.at(centre), bulk, ramp) for centre, bulk in puffs)))


def _nested(canvas, corners, ramp, smallest):
    """A polygon in each colour of the ramp, each smaller than the one before, down to the share `smallest`."""
    colours = palette.ramp(ramp)
    layer = canvas.blank()
    for size, colour in zip(np.linspace(1, smallest, len(colours)), colours):
        # Centred on a pixel rather than between four, the points end one pixel wide.
        layer[polygon(canvas, corners * size + 0.5, "K") > 0] = colour
    return layer


def _swept(x, y, arc):
    """How far round the arc each point lies: 0 at its start, 1 at its end, and more beyond it."""
    start, end = arc
    return (np.degrees(np.arctan2(y, x)) - start) * np.sign(end - start) % 360 / abs(end - start)
