#!/usr/bin/env python3
"""Draws the pictures of the design-check manager's generation dialog as
24-bit BMP files under data/private/: bigdigit.bmp, the group numbers 1 to 9
that the group windows show behind their entries (nine cells of 48 x 73
pixels side by side, pale strokes on white (255, 255, 255), the colour the
windows draw transparent).

Only the standard library.  Usage: python3 scripts/draw_check_pictures.py
[private data folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_manager_pictures import Picture  # noqa: E402

WHITE = (255, 255, 255)
PALE = (214, 220, 236)

CELL_W, CELL_H = 48, 73

# Seven segments of a digit: a top, b upper right, c lower right, d bottom,
# e lower left, f upper left, g middle.
SEGMENTS = {
    1: 'bc', 2: 'abged', 3: 'abgcd', 4: 'fgbc', 5: 'afgcd',
    6: 'afgedc', 7: 'abc', 8: 'abcdefg', 9: 'abcdfg',
}


def digit(p, cell, n):
    x0, y0 = cell * CELL_W + 8, 6
    w, h, t = 32, 60, 6  # width, height, stroke
    mid = y0 + h // 2
    boxes = {
        'a': (x0, y0, x0 + w, y0 + t),
        'd': (x0, y0 + h - t, x0 + w, y0 + h),
        'g': (x0, mid - t // 2, x0 + w, mid + t // 2),
        'f': (x0, y0, x0 + t, mid),
        'b': (x0 + w - t, y0, x0 + w, mid),
        'e': (x0, mid, x0 + t, y0 + h),
        'c': (x0 + w - t, mid, x0 + w, y0 + h),
    }
    for s in SEGMENTS[n]:
        p.fill(*boxes[s], PALE)


def big_digits():
    p = Picture(9 * CELL_W, CELL_H, WHITE)
    for n in range(1, 10):
        digit(p, n - 1, n)
    return p


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'data', 'private')
    os.makedirs(out, exist_ok=True)
    big_digits().write(os.path.join(out, 'bigdigit.bmp'))


if __name__ == '__main__':
    main()
