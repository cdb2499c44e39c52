"""Wheels, dials, chains and girders."""

import math

import numpy as np

from ...raster import grown, shifted
from ..canvas import bounds, heading
from ..fields import bevel, dithered, noise, shade
from .props import solid

_HOURS = "XII I II III IIII V VI VII VIII IX X XI".split()
# Each letter's width and its strokes, as (x at the top, x at the bottom, weight).
_LETTERS = {"I": (5, [(0, 0, 3)]), "V": (10, [(-3, 0, 3), (4, 0, 1)]), "X": (10, [(-3, 3, 3), (3, -3, 1)])}
_HAND = [-1j, 0.012 - 0.86j, 0.07 - 0.72j, 0.016 - 0.63j, 0.03 - 0.1j, 0.016 + 0.1j, 0.055 + 0.19j, 0.26j]


def _rivet(canvas, at, colours):
    canvas.rectangle(at.real, at.imag, 2, 2, colours[0])
    canvas.rectangle(at.real - 1, at.imag - 1, 2, 2, colours[-1])


def _wheel(canvas, at, teeth, pitch, phase, colours):
    """One gear; `phase` is the angle of a tooth, in turns. The first colour is its shadow and its side."""
    radius, tooth = teeth * pitch / math.tau, pitch * 0.26
    x, y = canvas.window(bounds([at], radius + tooth + 6))
    place = x + 1j * y - at
    distance, turn = abs(place), np.angle(place) / math.tau - phase
    flank = abs((turn * teeth + 0.5) % 1 - 0.5)
    disc = distance < radius + tooth * ((0.24 - flank) * 13).clip(-1, 1)

    rim, hub = radius - tooth - max(4, radius * 0.17), max(4, radius * 0.24)
    spokes, style = canvas.random.choice((4, 5, 6) if radius < 70 else (6, 8)), canvas.random.randrange(3)
    bend = (style == 1) * (distance / radius) ** 2 * 0.55
    sector = distance * np.exp(1j * ((turn * spokes + bend) % 1 - 0.5) * math.tau / spokes)
    if style == 2 and radius < 70:
        opening = abs(sector - (rim + hub) / 2) < min((rim - hub) * 0.4, (rim + hub) * 1.15 / spokes)
    else:
        clear = (math.pi / spokes - abs(np.angle(sector))) * distance
        opening = (clear > 1.2 + radius * 0.045) & (distance < rim - 1) & (distance > hub + 2)
    mask = disc & ~opening

    sheen = np.cos(2 * np.angle(place) - math.pi / 2) * 0.42 - (place.real + place.imag) / radius * 0.3
    level = len(colours) / 2 + sheen + noise(x / 7, y / 7, canvas.seed(), 2) * 0.25
    web = (distance < rim + 1) & (distance > hub)
    level += bevel(mask) + bevel(~web) * mask * grown(web) - web * 0.7 - bevel(distance < hub * 0.5)
    level -= (abs(distance - radius + tooth + 2.5) < 0.5) * (radius > 30)
    thickness = 2 + int(radius / 45)
    canvas.fill(x, y, grown(mask) | sum(shifted(mask, i, i) for i in range(1, thickness + 1)).astype(bool), colours[0])
    canvas.fill(x, y, mask, shade(colours, level.clip(1)))
    for bolt in range(spokes * 2) if radius > 40 else ():
        _rivet(canvas, at + heading((phase + bolt / spokes / 2) * 360) * (rim + radius * 0.06), colours[1:])
    _rivet(canvas, at, colours)


def gear_train(canvas, at, teeth, pitch, colours, meshes=()):
    """A gear at `at`, then one for each [direction, teeth] of `meshes`, whose teeth fit those of the one before."""
    phase = canvas.between(0, 1)
    _wheel(canvas, at, teeth, pitch, phase, colours)
    for direction, next_teeth in meshes:
        at += heading(direction) * ((teeth + next_teeth) * pitch / math.tau + 1)
        passed = (direction / 360 - phase) * teeth
        phase, teeth = direction / 360 + 0.5 - (0.5 - passed) / next_teeth, next_teeth
        _wheel(canvas, at, teeth, pitch, phase, colours)


def dial(canvas, at, radius, colours, glass):
    """A tower clock's face from within: lit glass behind a frame of rings, tracery and numerals."""
    x, y = canvas.window(bounds([at], radius + 4))
    place = (x + 1j * y - at) / radius
    distance, turn = abs(place), np.angle(place) / math.tau
    pane = noise(np.floor(turn * 12 + 0.5) * 3, np.floor(distance * 3.4) * 3, canvas.seed())
    level = (1.08 - abs(place + 0.1 + 0.15j) * 0.75) * (len(glass) - 1) + pane * 0.8
    canvas.fill(x, y, distance < 1, shade(glass, dithered(level, x, y, 0.4)))

    sector = distance * np.exp(1j * ((turn * 12 + 0.5) % 1 - 0.5) * math.tau / 12)
    petals = (abs(abs(sector - 0.43) - 0.115) * radius < 0.8) | (abs(abs(sector.imag) - sector.real * 0.268) < 0.006)
    minutes = (abs((turn * 60 + 0.5) % 1 - 0.5) < 0.09) & (distance > 0.82)
    canvas.fill(x, y, (petals & (distance < 0.57) | minutes) & (distance < 0.9), colours[1])
    for inner, outer in ((0.89, 1), (0.81, 0.825), (0.56, 0.59), (0.2, 0.225)):
        ring = (distance >= inner) & (distance < outer)
        canvas.fill(x, y, grown(ring), colours[0])
        moulding = bevel(ring) + bevel(abs(distance - 0.945) > 0.025) * (distance > 0.9)
        canvas.fill(x, y, ring, shade(colours, len(colours) / 2 + moulding - (place.real + place.imag) * 0.7))
    for hour, numeral in enumerate(_HOURS):
        _numeral(canvas, at + heading(hour * 30 - 90) * radius * 0.7, hour * 30, radius * 0.075, numeral, colours[0])
        _rivet(canvas, at + heading(hour * 30 - 75) * radius * 0.945, colours)


def _numeral(canvas, at, angle, half_height, letters, colour):
    turn, width = heading(angle), sum(_LETTERS[letter][0] for letter in letters)
    x = -width / 2
    for advance, strokes in (_LETTERS[letter] for letter in letters):
        for top, bottom, weight in strokes:
            ends = (complex(x + advance / 2 + top, -half_height), complex(x + advance / 2 + bottom, half_height))
            canvas.line([at + end * turn for end in ends], colour, weight)
        x += advance
    for y in (-half_height, half_height):
        canvas.line([at + complex(side * width / 2, y) * turn for side in (-1, 1)], colour)


def hand(canvas, at, angle, length, colours):
    solid(canvas, _HAND, colours[1:], at, angle, length, mirrored=True, outline=colours[:1])


def chain(canvas, at, to, colours, sag=0):
    """Links that alternate between face on and edge on."""
    count = int((abs(to - at) + sag * 0.8) / 6)
    joints = [at + (to - at) * t + 4j * sag * t * (1 - t) for t in np.linspace(0, 1, count + 1)]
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


def rack(canvas, ledge, colours):
    """A polished rail along a ledge's top, with teeth on its underside."""
    x, y = canvas.window((ledge.left - 2, ledge.top - 2, ledge.right + 2, ledge.top + 18))
    down = y - ledge.top
    teeth = abs((x - ledge.middle) % 12 - 5.5) < 4 - (down - 9) * 0.4
    mask = (x >= ledge.left) & (x < ledge.right) & (down >= 0) & ((down < 9) | teeth & (down < 14))
    level = np.interp(down, (0, 3, 4, 8, 9), (4.6, 4.2, 3.4, 3.1, 2.4)) + bevel(mask)
    level += (down < 3) * (noise((x + y) / 9, y * 0, canvas.seed()) > 0.2)
    canvas.fill(x, y, grown(mask), colours[0])
    canvas.fill(x, y, mask, shade(colours, level))
    for offset in range(6, ledge.width // 2 - 3, 24):
        for side in (-1, 1):
            _rivet(canvas, complex(ledge.middle + side * (offset + 6), ledge.top + 6), colours[1:])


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
            _rivet(canvas, corner, colours)
        for slot in np.arange(left + 11, right - 12, 5) if embers and index % 2 else ():
            canvas.rectangle(slot, top + height - 14, 3, 10, colours[0])
            for tier, colour in enumerate(embers):
                canvas.rectangle(slot + 1, top + height - 12 + tier * 3, 2, 8 - tier * 3, colour)


PAINTERS = (gear_train, dial, hand, chain, cylinder, girder, pendulum, rack, plating)
