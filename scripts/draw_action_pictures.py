#!/usr/bin/env python3
"""Draws the pictures of the load structure: the five symbols that the
load-structure listing names (EINWIRKUNG.OCM, LCSEFOLDER.OCM, LOADCASE.OCM,
IMPRFOLDER.OCM, IMPERFEKTION.OCM) as PNG files under data/private/font/, in
the manner of scripts/draw_listing_pictures.py (whose canvas it uses), and
the picture of the check dialog, checkpic.bmp, a 24-bit BMP under
data/private/ on a yellow (255, 255, 0) ground, the colour the dialog draws
transparent.

Usage: python3 scripts/draw_action_pictures.py [private data folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp_pictures import bmp  # noqa: E402
from draw_listing_pictures import Canvas, BLACK, LOAD  # noqa: E402

FOLDER = (224, 192, 64)
FOLDER_EDGE = (128, 128, 64)
SHEET = (255, 255, 255)
CURVE = (200, 40, 40)


def action_symbol():
    """Three loads on a bar: an action."""
    c = Canvas(0.7, 0.6)
    c.rect(0.05, 0.05, 0.65, 0.12, fill=BLACK, edge=None)
    for x in (0.15, 0.35, 0.55):
        c.arrow_down(x, 0.14, length=0.42, c=LOAD)
    return c


def folder(c, x0, y0, x1, y1):
    c.rect(x0, y0, x1, y1, fill=FOLDER, edge=FOLDER_EDGE, width=0.02)
    c.rect(x0, y1, x0 + (x1 - x0) * 0.4, y1 + 0.06, fill=FOLDER, edge=FOLDER_EDGE, width=0.02)


def folder_symbol():
    """A folder: a group of load cases."""
    c = Canvas(0.6, 0.5)
    folder(c, 0.04, 0.04, 0.56, 0.38)
    return c


def load_case_symbol():
    """A sheet with one load: a load case."""
    c = Canvas(0.5, 0.5)
    c.rect(0.08, 0.03, 0.42, 0.47, fill=SHEET, edge=BLACK, width=0.02)
    c.arrow_down(0.25, 0.1, length=0.3, c=LOAD)
    return c


def bow(c, x0, y0, height, amplitude):
    """A member bowed by half a sine wave, drawn in short straight pieces."""
    import math
    steps = 12
    pts = [(x0 + amplitude * math.sin(math.pi * i / steps), y0 + height * i / steps) for i in range(steps + 1)]
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        c.line(xa, ya, xb, yb, c=CURVE, width=0.03)


def imperfection_folder_symbol():
    """A folder with a bowed member: the group of imperfections."""
    c = Canvas(0.6, 0.5)
    folder(c, 0.04, 0.04, 0.56, 0.38)
    bow(c, 0.24, 0.08, 0.26, 0.1)
    return c


def imperfection_symbol():
    """A bowed member between its supports: one imperfection."""
    c = Canvas(0.5, 0.5)
    c.line(0.1, 0.04, 0.4, 0.04)
    c.line(0.1, 0.46, 0.4, 0.46)
    bow(c, 0.2, 0.04, 0.42, 0.12)
    return c


def check_picture():
    """A check list with two ticks and a cross, 72 x 55 pixels, as RGB rows
    from the top."""
    w, h = 72, 55
    ground = (255, 255, 0)
    px = [[ground] * w for _ in range(h)]

    def put(x, y, c):
        if 0 <= x < w and 0 <= y < h:
            px[y][x] = c

    for y in range(4, 52):
        for x in range(10, 50):
            put(x, y, SHEET if 5 < y < 51 and 10 < x < 49 else BLACK)
    green, red = (0, 140, 0), (200, 0, 0)
    for row, good in ((12, True), (24, True), (36, False)):
        for x in range(26, 44):
            put(x, row + 4, (90, 90, 90))
        if good:
            for i in range(4):
                for t in range(2):
                    put(14 + i, row + i + t, green)
            for i in range(8):
                for t in range(2):
                    put(18 + i, row + 3 - i + t, green)
        else:
            for i in range(8):
                for t in range(2):
                    put(15 + i + t, row - 2 + i, red)
                    put(22 - i + t, row - 2 + i, red)
    # A magnifier over the corner: the list is being checked.
    for y in range(h):
        for x in range(w):
            d = ((x - 56) ** 2 + (y - 36) ** 2) ** 0.5
            if 9 <= d <= 12:
                put(x, y, BLACK)
    for i in range(12):
        for t in range(3):
            put(47 - i + t, 45 + i, BLACK)
    return w, h, px


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    private = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'data', 'private')
    font = os.path.join(private, 'font')
    os.makedirs(font, exist_ok=True)
    for name, canvas in (('EINWIRKUNG.OCM', action_symbol()), ('LCSEFOLDER.OCM', folder_symbol()),
                         ('LOADCASE.OCM', load_case_symbol()), ('IMPRFOLDER.OCM', imperfection_folder_symbol()),
                         ('IMPERFEKTION.OCM', imperfection_symbol())):
        with open(os.path.join(font, name), 'wb') as f:
            f.write(canvas.png())
    with open(os.path.join(private, 'checkpic.bmp'), 'wb') as f:
        w, h, px = check_picture()
        f.write(bmp(w, h, lambda x, y: px[y][x]))


if __name__ == '__main__':
    main()
