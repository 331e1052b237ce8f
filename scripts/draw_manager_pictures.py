#!/usr/bin/env python3
"""Draws the pictures of the action manager's sheets as 24-bit BMP files
under data/private/: Einwbuts.bmp, the strip under the manager's sixteen
command buttons (576 x 33 pixels on a grey (192, 192, 192) ground, the
colour the manager draws transparent; each button's symbol in its 32 x 25
place); del_lpic.bmp, the load pattern that goes with a deleted load case
(214 x 124 on red (255, 0, 0), transparent); infospot.bmp, the sign of the
notice on existing design checks (20 x 41 on cyan (0, 255, 255),
transparent); copysave.bmp, the labels of the four tabs of "Import /
Export" (254 x 24 on grey 192, transparent).  Texts are written in the gui
layer's own bitmap font (platform/font_glyphs.cpp, code page 437), as
scripts/draw_sheet_pictures.py does.

Only the standard library.  Usage: python3 scripts/draw_manager_pictures.py
[private data folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp_pictures import GREY, INK, WHITE, Picture, output_folder  # noqa: E402,F401

RED = (255, 0, 0)
CYAN = (0, 255, 255)
BLUE = (0, 0, 200)
GOLD = (224, 192, 64)
DARK_RED = (200, 0, 0)


# The buttons: x from the sheet's left edge (the strip starts at 10) and
# the short text of each symbol.
BUTTONS = [(11, 'S/L'), (47, '+E'), (83, '+O'), (119, '+L'), (155, '+I'), (202, 'Anm'), (238, 'Del'),
           (284, 'Dar'), (320, 'Lf'), (356, '123'), (392, 'A-J'), (428, 'ok?'), (476, 'Esc'), (512, '?'),
           (548, 'OK'), (585, 'Imp')]


def strip():
    p = Picture(576, 33, GREY)
    for x, label in BUTTONS:
        left = x - 10
        if left + 31 >= p.w:
            continue
        p.fill(left + 2, 2, left + 29, 22, WHITE)
        p.frame(left + 2, 2, left + 29, 22, INK)
        width = 8 * len(label) - 3
        p.text(left + 16 - width // 2, 17, label, BLUE if label.startswith('+') else INK)
    return p


def deleted_pattern():
    p = Picture(214, 124, RED)
    p.fill(20, 10, 120, 110, WHITE)
    p.frame(20, 10, 120, 110, INK)
    for x in range(30, 112, 12):   # loads on a beam
        p.line(x, 30, x, 70, BLUE)
        p.line(x - 3, 64, x, 70, BLUE)
        p.line(x + 3, 64, x, 70, BLUE)
    p.fill(28, 72, 112, 75, INK)
    for k in range(-2, 3):        # crossed out
        p.line(30 + k, 20, 110 + k, 100, DARK_RED)
        p.line(110 + k, 20, 30 + k, 100, DARK_RED)
    return p


def info_spot():
    p = Picture(20, 41, CYAN)
    p.fill(7, 4, 12, 9, BLUE)
    p.fill(7, 14, 12, 36, BLUE)
    p.fill(4, 34, 15, 36, BLUE)
    return p


def tab_labels():
    p = Picture(254, 24, GREY)
    for x0, x1, label in [(9, 66, 'sichern'), (67, 130, 'laden'), (131, 197, 'umbenennen'),
                          (198, 277, 'l\u00f6schen')]:
        width = 8 * len(label) - 3
        centre = (x0 + x1) // 2 - 13
        p.text(centre - width // 2, 17, label)
    return p


def main():
    out = output_folder('data', 'private')
    strip().write(os.path.join(out, 'Einwbuts.bmp'))
    deleted_pattern().write(os.path.join(out, 'del_lpic.bmp'))
    info_spot().write(os.path.join(out, 'infospot.bmp'))
    tab_labels().write(os.path.join(out, 'copysave.bmp'))


if __name__ == '__main__':
    main()
