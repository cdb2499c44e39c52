"""Convex solids in the round: crystals, cubes and obelisks."""

import numpy as np

from ...fields import shade
from ..canvas import heading

_LIGHT = (-0.6, -0.65, 0.45)
_CRYSTAL = ((-5, 0), (-3.6, 1), (1, 0.7))


def _visible_faces(profile, sides, turn):
    """Each face that is turned to the eye, as (light from -1 to 1, corners), darkest first."""
    spin, tip, roll = turn

    def corner(y, radius, side):
        flat = heading(spin + side * 360 / sides) * radius
        tipped = complex(flat.imag, y) * heading(tip)
        screen = complex(flat.real, tipped.imag) * heading(roll)
        return np.array([screen.real, screen.imag, tipped.real])

    rings = [[corner(y, radius, side) for side in range(sides)] for y, radius in profile]
    centre = np.mean(rings, axis=(0, 1))
    walls = [[a[i - 1], a[i], b[i], b[i - 1]] for a, b in zip(rings, rings[1:]) for i in range(sides)]
    faces = []
    for face in (rings[0], rings[-1], *walls):
        normal = sum(np.cross(a, b) for a, b in zip(face, [*face[1:], face[0]]))
        normal *= np.sign(normal @ (np.mean(face, axis=0) - centre))
        if normal[2] > 1e-6:
            faces.append((normal @ _LIGHT / np.linalg.norm(normal), np.array([complex(x, y) for x, y, _ in face])))
    return sorted(faces, key=lambda face: face[0])


def prism(canvas, at, size, profile, colours, sides=4, turn=(25, 20, 0), edges=None, inlay=None):
    """`profile` is [y, radius] from top to bottom, and `turn` is spin, tip and roll. An inlay panels every face."""
    faces = [(light, at + corners * size) for light, corners in _visible_faces(profile, sides, turn)]
    for light, corners in faces:
        level = (light + 0.55) / 1.45 * len(colours)
        canvas.polygon(corners, int(shade(colours, level)))
        if inlay:
            panel, core = (corners.mean() + (corners - corners.mean()) * scale for scale in (0.62, 0.24))
            canvas.polygon(panel, int(shade(colours, level - 1)))
            canvas.line([*panel, panel[0]], inlay[0])
            canvas.polygon(core, inlay[-1 if light > 0.2 else 0])
    for light, corners in faces if edges else ():
        canvas.line([*corners, corners[0]], edges[-1 if light > 0.45 else 0])


def debris(canvas, box, count, sizes, profile, colours, sides=4):
    """Prisms tumbling anywhere in a box."""
    for _ in range(count):
        turn = [canvas.between(0, 360) for _ in range(3)]
        prism(canvas, canvas.point_in(box), canvas.between(*sizes), profile, colours, sides, turn)


def crystals(canvas, at, size, colours, edges=None, inlay=None, lean=0):
    """A cluster of six-sided crystals that grow from `at`."""
    for spread, scale in ((-50, 0.45), (54, 0.4), (-24, 0.72), (27, 0.62), (2, 1)):
        roll = lean + spread + canvas.between(-6, 6)
        turn = (canvas.between(5, 25), 10, roll)
        prism(canvas, at + spread * size / 30, size * scale, _CRYSTAL, colours, 6, turn, edges, inlay)


PAINTERS = (prism, debris, crystals)
