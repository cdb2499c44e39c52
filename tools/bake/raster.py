"""Whole-picture operations that every painter needs."""

import numpy as np


def shifted(pixels, dx, dy):
    """The picture moved right and down; what moves in is see-through."""
    moved = np.zeros_like(pixels)
    blit(moved, pixels, dx, dy)
    return moved


def grown(mask):
    """The mask and its four-way neighbours."""
    return mask | shifted(mask, 1, 0) | shifted(mask, -1, 0) | shifted(mask, 0, 1) | shifted(mask, 0, -1)


def over(*layers):
    """Layers of one size, each painted over the one before."""
    result = layers[0]
    for layer in layers[1:]:
        result = np.where(layer > 0, layer, result)
    return result


def blit(target, pixels, x, y):
    """Paints `pixels` into `target` with their corner at (x, y), clipped to it."""
    left, top = max(0, x), max(0, y)
    right, bottom = min(target.shape[1], x + pixels.shape[1]), min(target.shape[0], y + pixels.shape[0])
    if right > left and bottom > top:
        visible = pixels[top - y : bottom - y, left - x : right - x]
        np.copyto(target[top:bottom, left:right], visible, where=visible > 0, casting="unsafe")


def cropped(pixels):
    """The picture without its empty margins, and the x and y at which that part began."""
    rows, columns = np.nonzero(pixels)
    if rows.size == 0:
        return pixels[:0, :0], 0, 0
    return pixels[rows.min() : rows.max() + 1, columns.min() : columns.max() + 1], int(columns.min()), int(rows.min())


def tidied(pixels):
    """The picture without lone pixels that interrupt a run of one colour."""
    left, right = shifted(pixels, 1, 0), shifted(pixels, -1, 0)
    above, below = shifted(pixels, 0, 1), shifted(pixels, 0, -1)
    lone = (pixels != left) & (pixels != right) & (pixels != above) & (pixels != below)
    return np.where(lone & (left == right), left, np.where(lone & (above == below), above, pixels))


def polygon_mask(corners, x, y):
    """Which of the sample points (x, y) lie inside the polygon."""
    inside = np.zeros(np.broadcast(x, y).shape, bool)
    for (x0, y0), (x1, y1) in zip(corners, [*corners[1:], corners[0]]):
        if y0 != y1:
            inside ^= ((y0 > y) != (y1 > y)) & (x < (x1 - x0) * (y - y0) / (y1 - y0) + x0)
    return inside
