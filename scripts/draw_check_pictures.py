#!/usr/bin/env python3
"""Draws the pictures of the design-check manager's generation dialog as
24-bit BMP files under data/private/: bigdigit.bmp, the group numbers 1 to 9
that the group windows show behind their entries (nine cells of 48 x 73
pixels side by side, pale strokes on white (255, 255, 255), the colour the
windows draw transparent); nchwgene.bmp, the symbols of the two adoption
modes of "Übernahmemodus" (150 x 100 on grey (192, 192, 192), transparent):
left (columns 0 to 80) a stack of collectives for "Generierung jetzt
durchführen", right (70 to 150) a rule sheet with a gear for
"Generierungsvorschrift speichern".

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


GREY = (192, 192, 192)
INK = (0, 0, 0)
PAPER = (255, 255, 240)
BLUE = (0, 0, 200)
RED = (200, 0, 0)


def adoption_modes():
    p = Picture(150, 100, GREY)
    # Left: three collectives stacked, each a sheet with member lines.
    for k, (x, y) in enumerate(((8, 30), (16, 20), (24, 10))):
        p.fill(x, y, x + 40, y + 56, PAPER)
        p.frame(x, y, x + 40, y + 56, INK)
        for r in range(4):
            p.fill(x + 6, y + 10 + 10 * r, x + 34, y + 12 + 10 * r, BLUE)
    p.text(14, 96, 'LK', INK)
    # Right: a rule sheet and a gear.
    p.fill(92, 12, 136, 78, PAPER)
    p.frame(92, 12, 136, 78, INK)
    for r in range(5):
        p.fill(98, 20 + 10 * r, 130, 21 + 10 * r, INK)
    cx, cy = 128, 76
    for dy in range(-12, 13):
        for dx in range(-12, 13):
            d2 = dx * dx + dy * dy
            if 36 <= d2 <= 100 or (100 < d2 <= 144 and (dx % 6 in (0, 1) or dy % 6 in (0, 1))):
                p.set(cx + dx, cy + dy, RED)
    return p


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'data', 'private')
    os.makedirs(out, exist_ok=True)
    big_digits().write(os.path.join(out, 'bigdigit.bmp'))
    adoption_modes().write(os.path.join(out, 'nchwgene.bmp'))


if __name__ == '__main__':
    main()
