"""The metalwork round the clock's wheels: chains, pipes, girders, instruments and the rails that are stood on."""

import numpy as np

from ...fields import bevel, noise, shade
from ...raster import grown, shifted
from ..canvas import bounds, heading, slung


def rivet(canvas, at, colours):
    canvas.rectangle(at.real, at.imag, 2, 2, colours[0])
    canvas.rectangle(at.real - 1, at.imag - 1, 2, 2, colours[-1])


def chain(canvas, at, to, colours, sag=0):
    """Links that alternate between face on and edge on."""
    count = int((abs(to - at) + sag * 0.8) / 6)
    joints = slung(at, to, sag, count + 1)
    links = list(zip(joints, joints[1:]))
    for start, end in links[::2]:
        along = (end - start) / abs(end - start)
        ring = [start - along, start + along * 2j, end + along * 2j, end + along, end - along * 2j, start - along * 2j]
        canvas.line([point + 1 + 1j for point in (*ring, ring[0])], colours[0])
        canvas.line([*ring, ring[0]], colours[1])
    for start, end in links[1::2]:
        canvas.line([start + 1, end + 1], colours[0])
        canvas.line([start, end], colours[-1])


def cylinder(canvas, box, colours, collars=0):
    """An upright pipe, shaft or weight, with a collar every `collars` pixels and at both ends."""
    left, top, right, bottom = box
    rings = [*range(top, bottom - 8, collars), bottom - 4] if collars else []
    for part in (box, *((left - 2, y, right + 2, y + 4) for y in rings)):
        canvas.rectangle(part[0] - 1, part[1] - 1, part[2] - part[0] + 2, part[3] - part[1] + 2, colours[0])
        x, y = canvas.window(part)
        side = (x - part[0] + 0.5) / (part[2] - part[0])
        canvas.fill(x, y, True, shade(colours[1:], (1 - abs(side - 0.3) * 1.5) * (len(colours) - 1) + (y == part[1])))


def girder(canvas, box, colours):
    """A riveted lattice beam along the longer side of the box."""
    x, y = canvas.window(box)
    along, side = (x - box[0], y - box[1]) if x.shape[1] > x.shape[0] else (y - box[1], x - box[0])
    breadth = min(x.shape)
    chords = (side < 5) | (side >= breadth - 5)
    braces = ((along + side) % breadth < 4) | ((along - side) % breadth < 4)
    canvas.fill(x, y, braces, shade(colours, 1 + bevel(braces)))
    studs = (along % 8 == 3) & ((side == 2) | (side == breadth - 3))
    canvas.fill(x, y, chords, shade(colours, 2 + bevel(chords) + studs - shifted(studs, 1, 1) * 2))


def pendulum(canvas, at, to, radius, colours):
    for offset, colour in ((2, colours[0]), (0, colours[2]), (-1, colours[-2])):
        canvas.line([at + offset, to + offset], colour, 3 if offset >= 0 else 1)
    x, y = canvas.window(bounds([to], radius + 2))
    place = (x + 1j * y - to) / radius
    level = (1.5 - abs(place + 0.4 + 0.4j)) / 1.6 * (len(colours) - 1)
    level += bevel(abs(place) < 1) - bevel(abs(place) < 0.78) + bevel(abs(place) < 0.3)
    canvas.fill(x, y, grown(abs(place) < 1), colours[0])
    canvas.fill(x, y, abs(place) < 1, shade(colours[1:], level))


def hourglass(canvas, at, height, colours, glass, sand):
    """An hourglass with its waist at `at`, a third run through."""
    half, breadth = height // 2, height // 4
    x, y = canvas.window((at.real - breadth - 2, at.imag - half, at.real + breadth + 3, at.imag + half))
    side, down = (x - at.real) / breadth, (y - at.imag) / half
    girth = 0.08 + 0.86 * np.sin(abs(down) ** 1.15 * 2.3)
    bulb = abs(side) < girth
    canvas.fill(x, y, bulb, glass[0])
    waiting = (down > -0.42 - abs(side) * 0.14) & (down < 0)
    fallen = (down > 0.6 + abs(side) * 0.42) | (side == 0) & (down >= 0)
    canvas.fill(x, y, bulb & (waiting | fallen), shade(sand, (0.5 - side / girth * 0.6) * len(sand)))
    glint = (abs(side / girth + 0.66) < 0.07) & (abs(abs(down) - 0.6) < 0.2)
    canvas.fill(x, y, (grown(bulb) & ~bulb) | glint, shade(glass[1:], side < 0))
    for post in (at.real - breadth - 7, at.real + breadth + 4):
        cylinder(canvas, (int(post), int(at.imag - half), int(post + 4), int(at.imag + half)), colours, half - 2)
    for top in (at.imag - half - 6, at.imag + half):
        cylinder(canvas, (at.real - breadth - 12, top, at.real + breadth + 13, top + 6), colours)


def gauge(canvas, at, radius, angle, colours, face, needle):
    for ring, colour in enumerate((colours[0], colours[-1], colours[-3], colours[0], face[0])):
        canvas.ellipse(at, radius - ring, radius - ring, colour)
    for mark in range(150, 391, 40):
        canvas.dot(at + heading(mark) * (radius - 6), colours[0])
    canvas.line([at - heading(angle) * 2, at + heading(angle) * (radius - 6)], needle[0])
    canvas.dot(at, colours[0])


def rack(canvas, ledge, colours):
    """A polished rail along a ledge's top, with teeth on its underside."""
    x, y = canvas.window((ledge.left - 2, ledge.top - 2, ledge.right + 2, ledge.top + 18))
    down = y - ledge.top
    teeth = abs((x - ledge.middle) % 12 - 5.5) < 3.2 - (down > 12)
    mask = (x >= ledge.left) & (x < ledge.right) & (down >= 0) & ((down < 9) | teeth & (down < 14))
    level = np.interp(down, (0, 3, 4, 8, 9), (4.6, 4.2, 3.4, 3.1, 2.4)) + bevel(mask) - (down == 4) * 1.5
    level += (down < 3) * (noise((x + y) / 9, y * 0, canvas.seed()) > 0.2)
    canvas.fill(x, y, grown(mask), colours[0])
    canvas.fill(x, y, mask, shade(colours, level))
    for offset in range(6, ledge.width // 2 - 3, 24):
        for side in (-1, 1):
            rivet(canvas, complex(ledge.middle + side * (offset + 6), ledge.top + 6), colours[1:])


def plating(canvas, ledge, drop, height, width, colours, embers=None):
    """A row of riveted plates `drop` below a ledge's top. Every other one has a vent, if there are embers to see."""
    top = ledge.top + drop
    canvas.rectangle(ledge.left - 1, top - 1, ledge.width + 2, height + 2, colours[0])
    edges = np.linspace(ledge.left, ledge.right + 1, round(ledge.width / width) + 1).round()
    for index, (left, right) in enumerate(zip(edges, edges[1:] - 1)):
        x, y = canvas.window((left, top, right, top + height))
        scuffs = noise(x / 9, y / 2, canvas.seed(), 2) > 0.42
        canvas.fill(x, y, True, shade(colours, 2 + bevel(x > left - 1) - scuffs))
        for corner in (complex(a, b) for a in (left + 4, right - 5) for b in (top + 4, top + height - 5)):
            rivet(canvas, corner, colours)
        for slot in np.arange(left + 11, right - 12, 5) if embers and index % 2 else ():
            canvas.rectangle(slot, top + height - 14, 3, 10, colours[0])
            for tier, colour in enumerate(embers):
                canvas.rectangle(slot + 1, top + height - 12 + tier * 3, 2, 8 - tier * 3, colour)


PAINTERS = (chain, cylinder, girder, pendulum, hourglass, gauge, rack, plating)
