"""Everything that grows."""

import math

import numpy as np

from ...fields import noise, shade
from ..canvas import heading, slung


def _leaf(canvas, at, angle, length, half_width, colour, lit=None):
    along, side = heading(angle) * length, heading(angle + 90) * half_width
    side = side if side.imag < 0 else -side
    upper = [at, at + along * 0.25 + side * 0.85, at + along * 0.55 + side, at + along]
    canvas.polygon([*upper, at + along * 0.55 - side, at + along * 0.25 - side * 0.85], colour)
    if lit:
        canvas.polygon(upper, lit)


def _curve(points, spacing=1.5):
    """Points about `spacing` apart on a smooth line from the first of `points` to the last."""
    for _ in range(3):
        corners = [near * 0.75 + far * 0.25 for a, b in zip(points, points[1:]) for near, far in ((a, b), (b, a))]
        points = [points[0], *corners, points[-1]]
    travelled = np.concatenate([[0], np.cumsum(abs(np.diff(points)))])
    return np.interp(np.arange(0, travelled[-1], spacing), travelled, points)


def bush(canvas, at, size, colours, leaf=6):
    """A mound of leaves; each lighter colour makes a smaller mound towards the light."""
    radius_x, radius_y = size
    for _ in range(int(radius_x * 1.3)):
        out = heading(canvas.between(180, 360))
        colour = colours[min(1, len(colours) - 1)] if out.real < 0.3 else colours[0]
        root = at + complex(out.real * radius_x * 0.85, out.imag * radius_y * 0.8)
        _leaf(canvas, root, -90 + out.real * 70 + canvas.between(-45, 45), leaf * 0.9, leaf * 0.22, colour)
    for tier, colour in enumerate(colours):
        scale = 1 - tier * 0.24
        centre = at - complex(radius_x * 0.14, radius_y * 0.3) * tier
        canvas.ellipse(centre, radius_x * scale * 0.88, radius_y * scale * 0.8, colour)
        count = int((radius_x + radius_y) * scale * 7 / leaf)
        for index in range(count):
            out = heading(index * 360 / count + canvas.between(-8, 8)) * canvas.between(0.72, 0.98)
            root = centre + complex(out.real * radius_x, out.imag * radius_y) * scale - 1j
            angle = 90 - out.real * (55 if out.imag > 0 else 85) + canvas.between(-18, 18)
            _leaf(canvas, root, angle, leaf * canvas.between(0.8, 1.3), leaf * 0.22, colour)


def foliage(canvas, points, size, colours, leaf=6, scatter=6, fill_to=None):
    """Bushes along a line, as a hedge or a canopy. `fill_to` is a y up or down to which the mass is solid."""
    if fill_to is not None:
        canvas.polygon([*points, complex(points[-1].real, fill_to), complex(points[0].real, fill_to)], colours[0])
    places = list(_curve(points, size[0] * 1.1))
    canvas.random.shuffle(places)
    for place in places:
        scale = canvas.between(0.8, 1.15)
        at = place + canvas.point_in((-scatter, -scatter, scatter, scatter))
        bush(canvas, at, (size[0] * scale, size[1] * scale), colours, leaf)


def trunk(canvas, at, half_width, colours, top=0, lean=0.0, flare=1.2, bark=False):
    """A tree trunk standing at `at`, which widens into its roots and its crown."""
    reach = half_width * 4 + abs(lean) * (at.imag - top)
    x, y = canvas.window((at.real - reach, top, at.real + reach, at.imag))
    centre = at.real + lean * (at.imag - y) + np.sin(y / 61 + canvas.between(0, 6)) * half_width * 0.25
    girth = half_width * (1 + flare * np.exp((y - at.imag) / 24) + 0.6 * np.exp((top - y) / 40))
    side = (x - centre) / girth
    light = (1 - side) / 2
    if bark:
        ridge = (side * half_width / 6.5 + y / 70 + noise(x / 14, y / 34, canvas.seed()) * 1.6) % 1
        light = light * 0.85 + 0.2 * (0.55 - ridge) + 0.05 - (ridge > 0.84) * 0.3
    canvas.fill(x, y, abs(side) < 1, shade(colours, light * len(colours)))


def bough(canvas, points, radii, colours, moss=None):
    """A tapering limb through the points: a branch, a root, a stalk or a rib."""
    path = _curve(points, 0.7)
    girths = np.linspace(*radii, len(path))
    for tier, colour in enumerate(colours):
        inset = tier / len(colours)
        for at, girth in zip(path, girths):
            radius = girth * (1 - inset)
            canvas.ellipse(at - (0.5 + 0.75j) * girth * inset, radius, radius, colour)
    for at, girth in zip(path, girths) if moss else ():
        if canvas.chance(0.25):
            colour = canvas.random.choice(moss)
            _leaf(canvas, at - girth * 1j, canvas.between(60, 120), canvas.between(3, 4 + girth * 0.7), 1.3, colour)


def roots(canvas, at, length, colours):
    for strand in range(2):
        points, angle = [at + strand * 8], canvas.between(55, 125)
        for _ in range(6):
            points.append(points[-1] + heading(angle) * length / (6 + strand * 4))
            angle = (angle + 90) / 2 + canvas.between(-50, 50)
        bough(canvas, points, (4.6 - strand, 1.2), colours[:1])
        bough(canvas, points, (3.6 - strand, 0.3), colours[1:])


def vine(canvas, at, to, colours, sag=0, leaf=4):
    count = int((abs(to - at) + sag) / 3) + 2
    sway = 0 if sag else 1.3
    points = slung(at, to, sag, count) + np.sin(np.arange(count) / 3) * sway
    canvas.line(points, colours[0], 2 if sag > 25 else 1)
    for index, point in enumerate(points):
        if leaf and canvas.chance(0.6):
            _leaf(canvas, point, 140 if index % 2 else 40, leaf, leaf * 0.22, canvas.random.choice(colours))


def hanging_vines(canvas, box, count, lengths, colours, leaf=4):
    for _ in range(count):
        at = canvas.point_in(box)
        vine(canvas, at, at + 1j * canvas.between(*lengths), colours, leaf=leaf)


def trailing_vines(canvas, ledge, lengths, colours):
    """Vines that hang from both ends of a platform."""
    for left in (ledge.left + 3, ledge.right - 33):
        hanging_vines(canvas, (left, ledge.top + 5, left + 30, ledge.top + 7), 3, lengths, colours)


def frond(canvas, at, angle, length, colours):
    """A fern's frond, curling towards the ground. The first colour is its shadow on what lies behind."""
    count = int(length / 6)
    curl = math.copysign(62 / count, heading(angle).real)
    joints = []
    for index in range(count):
        joints.append((at, angle, math.sin((0.2 + index / count * 0.72) * math.pi) * length * 0.17))
        at, angle = at + heading(angle) * 6, angle + curl
    for at, angle, reach in joints:
        for side in (-52, 52):
            _leaf(canvas, at, angle + side, reach + 2, 2.8, colours[0])
    for at, angle, reach in joints:
        canvas.line([at, at + heading(angle) * 6], colours[2])
        for side in (-52, 52):
            _leaf(canvas, at, angle + side, reach, 1.5, colours[1], colours[2])


def broadleaves(canvas, box, count, colours, size=20):
    """Rosettes of big leaves, evenly spread across the box."""
    left, top, right, bottom = box
    for x in np.linspace(left, right, count):
        at = canvas.point_in((x - 18, top, x + 18, bottom))
        for spread in (-8, 18, -36, 46, -62):
            spread += canvas.between(-8, 8)
            tip, length = at + heading(spread - 90) * size * canvas.between(0.4, 0.8), size * canvas.between(0.85, 1.2)
            canvas.line([at, tip], colours[0])
            _leaf(canvas, tip + 1 + 1j, spread * 1.3 - 90, length + 1, size / 4, colours[0])
            _leaf(canvas, tip, spread * 1.3 - 90, length, size / 5, colours[1], colours[2])


def mushroom(canvas, at, height, radius, colours, stalk, spots=None, lean=0, tendrils=0):
    """A cap on a bent stalk, from a toadstool to a tree. Tendrils end in a bead of the spots' colour."""
    crown = at + complex(lean, -height)
    girth = max(1, radius / 7)
    bough(canvas, [at, at + complex(-lean * 0.4, -height * 0.55), crown], (girth * 1.5, girth * 0.8), stalk)
    for offset in np.linspace(-0.85, 0.85, tendrils):
        end = crown + complex(offset * radius, canvas.between(0.3, 1.1) * radius)
        canvas.line([crown + offset * radius, end], stalk[-1])
        canvas.rectangle(end.real, end.imag, 1, 2, spots[-1])
    canvas.ellipse(crown, radius * 0.92, radius * 0.14, stalk[0])
    x, y = canvas.window((crown.real - radius - 1, crown.imag - radius, crown.real + radius + 2, crown.imag + 1))
    cap = (x - crown.real) / (radius + 0.5) + 1j * (y - crown.imag) / (radius * 0.62 + 1)
    canvas.fill(x, y, abs(cap) < 1, shade(colours, (1.45 - abs(cap + 0.35 + 0.8j)) / 1.35 * len(colours)))
    for offset in np.linspace(-0.6, 0.6, 2 + radius // 6) if spots else ():
        spot = crown + complex(offset * radius, -canvas.between(0.15, 0.42) * radius)
        canvas.ellipse(spot, radius // 9, radius // 16, spots[0])
        canvas.dot(spot, spots[-1])


def turf(canvas, ledge, depth, colours):
    """Grass that hangs over the edge of a ledge and sprouts from its top, where the last colour catches the sun."""
    left, right, top = ledge.left, ledge.right, ledge.top
    for colour, reach in zip(colours, (depth + 3, depth + 1, depth - 2, 2)):
        canvas.rectangle(left, top, ledge.width, reach, colour)
        for x in range(left + 2, right - 2, 3):
            length = canvas.between(3, 7) + (reach > 2) * 3 * math.sin(x / 13) ** 3
            _leaf(canvas, complex(x, top + reach - 3), canvas.between(70, 110), length, 1, colour)
    x = left
    while x < right - 3:
        width = canvas.random.randint(3, 14)
        canvas.rectangle(x, top, min(width, right - x), 1 + (width > 9), colours[-1])
        x += width + canvas.random.randint(1, 5)
    for x in range(left + 3, right - 3, 5):
        for blade in (-1, 0, 1) if canvas.chance(0.5) else ():
            tip = complex(x + blade * 2.5, top - canvas.between(2, 5))
            canvas.line([complex(x + blade, top - 1), tip], canvas.random.choice(colours[2:4]))


PAINTERS = (
    bush,
    foliage,
    trunk,
    bough,
    roots,
    vine,
    hanging_vines,
    trailing_vines,
    frond,
    broadleaves,
    mushroom,
    turf,
)
