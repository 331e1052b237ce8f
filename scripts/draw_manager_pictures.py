#!/usr/bin/env python3
"""Draws the pictures of the action manager's sheets as 24-bit BMP files
under data/private/: Einwbuts.bmp, the strip of the manager's sixteen
command buttons (609 x 33 pixels on a grey (192, 192, 192) ground, the
colour the manager draws transparent; each button's picture on its face
in its 32 x 25 place, which the manager's buttons take as their coloured
layout); del_lpic.bmp, the load pattern that goes with a deleted load case
(214 x 124 on red (255, 0, 0), transparent); infospot.bmp, the sign of the
notice on existing design checks (20 x 41 on cyan (0, 255, 255),
transparent); copysave.bmp, the labels of the four tabs of "Import /
Export" (254 x 24 on grey 192, transparent).  Texts are written in the gui
layer's own bitmap font (platform/font_glyphs.cpp, code page 437), as
scripts/draw_sheet_pictures.py does.

The button pictures (button_picture) serve the design-check manager's bar
too (scripts/draw_check_manager_picture.py): a floppy disk (save and
load), a load arrow, a folder, a page and a bowed member for the new
action, folder, load case and imperfection (each with a green plus), a
note (annotations), a waste bin (delete), coloured attribute squares (the
display), a table (the overview), 1 2 3 (renumbering), A-J (the groups), a
magnifier (the check of the state), a red cross (cancel), a question mark
(help), a green tick (end), an arrow into a tray (import); for the checks a
page with a tick (a new check), arrows up and down (a new extremal rule),
stacked bars (a new collective, and with an arrow their generation) and
sliders (the settings).

Only the standard library.  Usage: python3 scripts/draw_manager_pictures.py
[private data folder]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp_pictures import GREY, INK, WHITE, Picture, output_folder  # noqa: E402,F401

RED = (255, 0, 0)
CYAN = (0, 255, 255)
BLUE = (0, 0, 200)
GOLD = (224, 192, 64)
DARK_RED = (200, 0, 0)


FACE = (212, 208, 200)      # a button's face, as the main screen's buttons
GREEN = (0, 150, 0)
YELLOW = (240, 210, 80)
DARK = (90, 90, 90)
BUTTON_W, BUTTON_H = 32, 25


# The question mark of the help button, 6 x 9 cells of 2 x 2 pixels.
QUESTION = [' #### ', '##  ##', '    ##', '   ## ', '  ##  ', '  ##  ', '      ', '  ##  ', '  ##  ']


def _plus(p, x, y):
    """The green plus of a button that makes something, at its top right."""
    p.fill(x + 22, y + 5, x + 28, y + 6, GREEN)
    p.fill(x + 24, y + 3, x + 25, y + 9, GREEN)


def _page(p, x, y, x0, y0, x1, y1):
    p.fill(x + x0, y + y0, x + x1, y + y1, WHITE)
    p.frame(x + x0, y + y0, x + x1, y + y1, INK)


def _bars(p, x, y):
    for k, c in enumerate([BLUE, GREEN, DARK_RED]):
        p.fill(x + 6, y + 6 + 5 * k, x + 19, y + 8 + 5 * k, c)


def _tick(p, x, y, c):
    for d in range(3):
        p.line(x + 8, y + 12 + d, x + 13, y + 17 + d, c)
        p.line(x + 13, y + 17 + d, x + 23, y + 5 + d, c)


def button_picture(p, x, y, name):
    """The picture of one button in the 32 x 25 place whose top left corner
    is (x, y), on the button's face."""
    p.fill(x, y, x + BUTTON_W - 1, y + BUTTON_H - 1, FACE)
    if name == 'save_load':
        p.fill(x + 9, y + 4, x + 22, y + 20, (40, 60, 140))
        p.fill(x + 11, y + 5, x + 20, y + 10, WHITE)
        p.fill(x + 12, y + 15, x + 19, y + 20, GREY)
    elif name == 'new_action':
        for dx in (8, 14, 20):
            p.line(x + dx, y + 4, x + dx, y + 16, BLUE)
            p.line(x + dx - 2, y + 14, x + dx, y + 16, BLUE)
            p.line(x + dx + 2, y + 14, x + dx, y + 16, BLUE)
        p.fill(x + 5, y + 18, x + 23, y + 19, INK)
        _plus(p, x, y)
    elif name == 'new_folder':
        p.fill(x + 5, y + 8, x + 11, y + 9, YELLOW)
        p.fill(x + 5, y + 10, x + 21, y + 20, YELLOW)
        p.frame(x + 5, y + 10, x + 21, y + 20, DARK)
        _plus(p, x, y)
    elif name == 'new_load_case':
        _page(p, x, y, 7, 4, 19, 21)
        for k in range(4):
            p.line(x + 9, y + 8 + 3 * k, x + 17, y + 8 + 3 * k, BLUE)
        _plus(p, x, y)
    elif name == 'new_imperfection':
        for k in range(17):
            dx = round(5 * (1 - ((k - 8) / 8.0) ** 2))
            p.fill(x + 10 + dx, y + 4 + k, x + 12 + dx, y + 4 + k, BLUE)
        p.line(x + 10, y + 4, x + 10, y + 20, GREY)
        _plus(p, x, y)
    elif name == 'annotation':
        p.fill(x + 7, y + 4, x + 22, y + 20, (255, 250, 170))
        p.frame(x + 7, y + 4, x + 22, y + 20, DARK)
        for k in range(4):
            p.line(x + 9, y + 8 + 3 * k, x + 20, y + 8 + 3 * k, DARK)
    elif name == 'delete':
        p.fill(x + 9, y + 8, x + 22, y + 21, DARK)
        p.fill(x + 10, y + 9, x + 21, y + 20, (170, 170, 170))
        p.fill(x + 7, y + 5, x + 24, y + 6, DARK)
        p.fill(x + 13, y + 3, x + 18, y + 4, DARK)
        for dx in (12, 15, 18):
            p.line(x + dx, y + 10, x + dx, y + 19, DARK)
    elif name == 'display':
        for k, c in enumerate([DARK_RED, GREEN, BLUE]):
            p.fill(x + 5 + 8 * k, y + 8, x + 10 + 8 * k, y + 15, c)
    elif name == 'overview':
        _page(p, x, y, 5, 4, 26, 20)
        for yy in (8, 12, 16):
            p.line(x + 5, y + yy, x + 26, y + yy, DARK)
        for xx in (12, 19):
            p.line(x + xx, y + 4, x + xx, y + 20, DARK)
    elif name == 'renumber':
        p.text(x + 4, y + 17, '123', BLUE)
    elif name == 'groups':
        p.text(x + 4, y + 17, 'A-J', BLUE)
    elif name == 'check':
        for k in range(24):
            a = 2 * math.pi * k / 24
            p.fill(x + 13 + round(6 * math.cos(a)), y + 10 + round(6 * math.sin(a)),
                   x + 14 + round(6 * math.cos(a)), y + 11 + round(6 * math.sin(a)), INK)
        for d in range(3):
            p.line(x + 18 + d, y + 15, x + 24 + d, y + 21, INK)
    elif name == 'cancel':
        for d in range(-1, 2):
            p.line(x + 9 + d, y + 5, x + 22 + d, y + 19, DARK_RED)
            p.line(x + 22 + d, y + 5, x + 9 + d, y + 19, DARK_RED)
    elif name == 'help':
        for row, cells in enumerate(QUESTION):
            for col, cell in enumerate(cells):
                if cell == '#':
                    p.fill(x + 10 + 2 * col, y + 3 + 2 * row, x + 11 + 2 * col, y + 4 + 2 * row, BLUE)
    elif name == 'end':
        _tick(p, x, y, GREEN)
    elif name == 'import':
        p.fill(x + 6, y + 15, x + 25, y + 20, DARK)
        p.fill(x + 8, y + 15, x + 23, y + 18, FACE)
        for d in range(2):
            p.line(x + 15 + d, y + 3, x + 15 + d, y + 14, BLUE)
        p.line(x + 11, y + 10, x + 15, y + 14, BLUE)
        p.line(x + 20, y + 10, x + 16, y + 14, BLUE)
    elif name == 'new_check':
        _page(p, x, y, 6, 4, 20, 21)
        _tick(p, x - 1, y + 1, GREEN)
        _plus(p, x, y)
    elif name == 'new_rule':
        for d in range(2):
            p.line(x + 9 + d, y + 4, x + 9 + d, y + 20, BLUE)
            p.line(x + 17 + d, y + 4, x + 17 + d, y + 20, DARK_RED)
        p.line(x + 6, y + 7, x + 9, y + 4, BLUE)
        p.line(x + 13, y + 7, x + 10, y + 4, BLUE)
        p.line(x + 14, y + 17, x + 17, y + 20, DARK_RED)
        p.line(x + 21, y + 17, x + 18, y + 20, DARK_RED)
        _plus(p, x, y)
    elif name == 'new_collective':
        _bars(p, x, y)
        _plus(p, x, y)
    elif name == 'generate':
        _bars(p, x, y)
        for d in range(2):
            p.line(x + 21, y + 11 + d, x + 27, y + 11 + d, INK)
        p.line(x + 25, y + 9, x + 27, y + 11, INK)
        p.line(x + 25, y + 14, x + 27, y + 12, INK)
    elif name == 'settings':
        for k, xx in enumerate((9, 16, 23)):
            p.line(x + xx, y + 4, x + xx, y + 20, DARK)
            knob = y + (7, 15, 10)[k]
            p.fill(x + xx - 2, knob, x + xx + 2, knob + 3, BLUE)
    else:
        raise ValueError(name)


# The action manager's buttons: x on the sheet (the strip starts at 10) and
# the picture of each.
BUTTONS = [(11, 'save_load'), (47, 'new_action'), (83, 'new_folder'), (119, 'new_load_case'),
           (155, 'new_imperfection'), (202, 'annotation'), (238, 'delete'), (284, 'display'), (320, 'overview'),
           (356, 'renumber'), (392, 'groups'), (428, 'check'), (476, 'cancel'), (512, 'help'), (548, 'end'),
           (585, 'import')]


def strip():
    p = Picture(609, 33, GREY)
    for x, name in BUTTONS:
        button_picture(p, x - 10, 0, name)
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
