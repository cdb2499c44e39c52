"""The clock's wheels, dial and hands."""

import math

import numpy as np

from ...fields import bevel, dithered, noise, shade
from ...raster import grown, shifted
from ..canvas import bounds, heading
from .fittings import rivet
from .props import solid

_HOURS = "XII I II III IIII V VI VII VIII IX X XI".split()
# Each letter's width and its strokes, as (x at the top, x at the bottom, weight).
_LETTERS = {"I": (5, [(0, 0, 3)]), "V": (10, [(-3, 0, 3), (4, 0, 1)]), "X": (10, [(-3, 3, 3), (3, -3, 1)])}
_HAND = [-1j, 0.012 - 0.86j, 0.07 - 0.72j, 0.016 - 0.63j, 0.03 - 0.1j, 0.016 + 0.1j, 0.055 + 0.19j, 0.26j]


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
        rivet(canvas, at + heading((phase + bolt / spokes / 2) * 360) * (rim + radius * 0.06), colours[1:])
    rivet(canvas, at, colours)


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
        rivet(canvas, at + heading(hour * 30 - 75) * radius * 0.945, colours)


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


PAINTERS = (gear_train, dial, hand)
