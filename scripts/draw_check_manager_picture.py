#!/usr/bin/env python3
"""Draws nchwbuts.bmp and nchwrule.bmp under data/private/.

nchwbuts.bmp: the bar behind the eleven buttons
of the design-check manager, 429 x 61 pixels on a grey (192, 192, 192)
ground, the colour the manager draws transparent.  The picture's left edge
stands 12 pixels right of the sheet's, its top 40 pixels below; the buttons
stand at 38, left to right at 10, 47, 84, 121, 163, 200, 242, 279, 321, 358
and 395 of the sheet, 32 x 25 pixels each: the bar holds each button's
picture (button_picture of scripts/draw_manager_pictures.py) where the
button stands, which the manager's buttons take as their coloured layout
(cut by the two pixels the bar starts right of and below the buttons).
Each group of buttons (making objects, the current object, settings and
test, leaving) gets an engraved line below it and an engraved separator
from the next group; the tree of the checks covers the picture from 71 of
the sheet down, so only the strip above it shows.

nchwrule.bmp: the band behind the two buttons of the generation-rule panel,
291 x 41 pixels on the same grey, drawn into the panel's rectangle (290,
165)-(580, 205): an engraved frame round the buttons (at 300 and 420, 175 of
the panel), so the two read as one group apart from the rule's texts.

Uses the Picture helper of scripts/draw_manager_pictures.py.

Only the standard library.  Usage: python3
scripts/draw_check_manager_picture.py [private data folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_manager_pictures import BUTTON_W, GREY, WHITE, Picture, button_picture  # noqa: E402

DARK = (128, 128, 128)
LEFT, TOP = 12, 40          # the picture's place on the sheet
# The groups: the sheet x of their first and last button.
GROUPS = [(10, 121), (163, 200), (242, 279), (321, 395)]


# The buttons: x on the sheet and the picture of each.
BUTTONS = [(10, 'new_check'), (47, 'new_rule'), (84, 'new_collective'), (121, 'generate'), (163, 'annotation'),
           (200, 'delete'), (242, 'settings'), (279, 'check'), (321, 'cancel'), (358, 'help'), (395, 'end')]


def button_bar():
    p = Picture(429, 61, GREY)
    for x, name in BUTTONS:
        button_picture(p, x - LEFT, 38 - TOP, name)
    # The buttons reach from 38 to 62 of the sheet: an engraved line under
    # each group and an engraved separator between neighbouring groups.
    bottom = 62 - TOP + 3
    for first, last in GROUPS:
        x0 = first - LEFT
        x1 = last - LEFT + BUTTON_W - 1
        p.line(x0, bottom, x1, bottom, DARK)
        p.line(x0 + 1, bottom + 1, x1 + 1, bottom + 1, WHITE)
    for (_, last), (first, _) in zip(GROUPS, GROUPS[1:]):
        x = (last + BUTTON_W + first) // 2 - LEFT
        p.line(x, 0, x, bottom, DARK)
        p.line(x + 1, 0, x + 1, bottom, WHITE)
    return p


def rule_band():
    p = Picture(291, 41, GREY)
    # An engraved frame: dark outside line, light inside line.
    w, h = 291, 41
    p.line(0, 0, w - 2, 0, DARK)
    p.line(0, 0, 0, h - 2, DARK)
    p.line(1, 1, w - 3, 1, WHITE)
    p.line(1, 1, 1, h - 3, WHITE)
    p.line(0, h - 2, w - 2, h - 2, DARK)
    p.line(w - 2, 0, w - 2, h - 2, DARK)
    p.line(0, h - 1, w - 1, h - 1, WHITE)
    p.line(w - 1, 0, w - 1, h - 1, WHITE)
    return p


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'data', 'private')
    os.makedirs(out, exist_ok=True)
    button_bar().write(os.path.join(out, 'nchwbuts.bmp'))
    rule_band().write(os.path.join(out, 'nchwrule.bmp'))


if __name__ == '__main__':
    main()
