#!/usr/bin/env python3
"""Draws the pictures of the load sheet as 24-bit BMP files under
data/private/bmp101/: OnOff.bmp, the switch of a wall-head row (14 x 20
pixels: a rounded track with the knob at the top, "the end load follows the
start"); the pictures of the tabs, each of the size of the rectangle the
sheet draws it into, carrying the column headings of the tables below them
(ktr_101_lst1, lst2a, lst3, lst4, lst4a, lst5, lst5a, lst6, lst7) and the
rule between the wind tab's two groups (ktr_WindReg).  The headings are
written in the gui layer's own bitmap font, read from
platform/font_glyphs.cpp (code page 437).

Only the standard library.  Usage: python3 scripts/draw_sheet_pictures.py
[output folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp_pictures import GLYPHS, INK, WHITE, Picture, bmp, bmp4, output_folder  # noqa: E402,F401

RULE = (160, 160, 160)


class Canvas(Picture):
    """A white picture with ruled lines, written as a 4-bit BMP."""

    def __init__(self, w, h):
        super().__init__(w, h, WHITE)

    def rule(self, y):
        for x in range(self.w):
            self.set(x, y, RULE)

    def bmp(self, palette=None):
        """A bottom-up 4-bit BMP of the canvas's few colours (at most 16;
        by default white, ink and rule)."""
        return bmp4(self.w, self.h, self.px, palette or [WHITE, INK, RULE])


FACE = (233, 231, 227)   # the sheet's face; the table paints it behind
TRACK = (120, 120, 120)
KNOB = (40, 110, 200)


def on_off(x, y):
    inside_track = 3 <= x <= 10 and 1 <= y <= 18 and not ((x in (3, 10)) and (y in (1, 18)))
    if not inside_track:
        return FACE
    if 4 <= x <= 9 and 2 <= y <= 8:
        return KNOB
    return TRACK


# Column headings: (x, text) in the picture's own pixels; x is the column's
# view x less the picture's left edge.
SLAB = [(32, 'Bezeichnung'), (178, 'Lage'), (270, 'Feld'), (362, 'q kN/m\u00b2'), (428, 'Einwirkung')]
HEAD = [(32, 'Bezeichnung'), (178, 'px kN/m'), (244, 'pza kN/m'), (324, 'pze'), (390, 'ez m'),
        (456, 'lz m'), (522, 'Einwirkung')]
BEAM = [(37, 'Bezeichnung'), (183, 'F kN'), (249, 'Einwirkung')]
TWO_GIRDERS = [(37, 'Bezeichnung'), (183, 'F1 kN'), (249, 'F2 kN'), (315, 'Einwirkung')]
PARAPET = [(37, 'Bezeichnung'), (183, 'py kN/m'), (249, 'Einwirkung')]
PERPENDICULAR = [(37, 'Bezeichnung'), (183, 'py kN/m'), (249, 'h m'), (315, 'Einwirkung')]
PARALLEL = [(37, 'Bezeichnung'), (183, 'Fx kN'), (249, 'hF m'), (315, 'Einwirkung')]

# (file, width, height, the headings' baseline, headings); the size is the
# rectangle of the sheet's layout.
TAB_PICTURES = [
    ('ktr_101_lst1.bmp', 680, 716, 208, SLAB),
    ('ktr_101_lst2a.bmp', 680, 716, 186, HEAD),
    ('ktr_101_lst3.bmp', 390, 130, 124, BEAM),
    ('ktr_101_lst4.bmp', 390, 130, 124, BEAM),
    ('ktr_101_lst4a.bmp', 390, 110, 104, BEAM),
    ('ktr_101_lst6.bmp', 460, 130, 124, TWO_GIRDERS),
    ('ktr_101_lst5.bmp', 390, 100, 94, PARAPET),
    ('ktr_101_lst5a.bmp', 460, 115, 109, PERPENDICULAR),
    ('ktr_101_lst7.bmp', 460, 115, 109, PARALLEL),
]

# The wind tab's two groups, the transverse load's at the left and the
# longitudinal load's at the right, parted by a rule (in the picture's
# pixels; it starts at view (60, 60)); their labels are texts of the sheet,
# which the layout test measures against the fields.
WIND_PARTING = (235, 75, 320)


def tab_picture(w, h, baseline, headings):
    c = Canvas(w, h)
    for x, t in headings:
        c.text(x, baseline, t)
    c.rule(h - 2)
    return c.bmp()


def wind_picture():
    c = Canvas(470, 326)
    x, y0, y1 = WIND_PARTING
    c.line(x, y0, x, y1, RULE)
    return c.bmp()


def main():
    out = output_folder('data', 'private', 'bmp101')
    with open(os.path.join(out, 'OnOff.bmp'), 'wb') as f:
        f.write(bmp(14, 20, on_off))
    for name, w, h, baseline, headings in TAB_PICTURES:
        with open(os.path.join(out, name), 'wb') as f:
            f.write(tab_picture(w, h, baseline, headings))
    with open(os.path.join(out, 'ktr_WindReg.bmp'), 'wb') as f:
        f.write(wind_picture())


if __name__ == '__main__':
    main()
