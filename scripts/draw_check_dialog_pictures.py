#!/usr/bin/env python3
"""Draws the picture of the design-check manager's factor dialogs (the
user-defined extremal-rule dialog and the collective-table dialog) as a
24-bit BMP file under data/private/: nchwexud.bmp, 185 x 101 pixels on a
grey (192, 192, 192) ground, the colour the dialogs draw transparent.  It
lies behind the reset texts, the reset button and the three buttons of
the dialog's lower left corner (the dialog draws it from x0 + 16, y0 + 250;
the buttons stand at 128, 0 and at 0, 51 / 48, 51 / 96, 51 in the picture):
a framed field round the reset texts with a pointer to the reset button,
and a darker band under the three buttons.

Only the standard library.  Usage: python3 scripts/draw_check_dialog_pictures.py
[private data folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp_pictures import GREY, Picture, output_folder  # noqa: E402

FRAME = (112, 128, 160)
FIELD = (224, 228, 236)
BAND = (160, 168, 184)
POINTER = (90, 130, 170)


def factor_dialog_ground():
    p = Picture(185, 101, GREY)
    # The field round "... / auf Standard setzen" (texts at 3, 10 and 3, 25).
    p.fill(1, 1, 124, 33, FIELD)
    p.frame(0, 0, 125, 34, FRAME)
    # The pointer from the field to the reset button at 128, 0.
    for i in range(5):
        p.fill(119 + i, 13 - i, 119 + i, 13 + i, POINTER)
    # The band under the three buttons (51 .. 75), closed by a line.
    p.fill(0, 78, 140, 82, BAND)
    p.fill(0, 83, 140, 83, FRAME)
    return p


def main():
    out = output_folder('data', 'private')
    factor_dialog_ground().write(os.path.join(out, 'nchwexud.bmp'))


if __name__ == '__main__':
    main()
