#!/usr/bin/env python3
"""Draws nchwlkom.bmp under data/private/: the strip behind the buttons of
the design-check manager's load-collective editor, 44 x 249 pixels on a
grey (192, 192, 192) ground, the colour the editor draws transparent.  Its
left 18 pixels stay ground where the buttons stand (their tops at 181, 204,
233, 275, 318, 343, 368 and 393 of the panel, the strip's top at 182); to
their right each button gets a short label, engraved lines part the groups
(moving, overview, table content, table modes).  Texts in the gui layer's own bitmap font, as
scripts/draw_manager_pictures.py does.

Only the standard library.  Usage: python3
scripts/draw_collective_editor_picture.py [private data folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp_pictures import GREY, INK, WHITE, Picture, output_folder  # noqa: E402
from draw_manager_pictures import BLUE  # noqa: E402

DARK = (128, 128, 128)
TOP = 182  # the strip's top in panel pixels

# The single-column buttons: their top in panel pixels and the label beside.
LABELS = [(204, 'dup', INK), (233, 'ges', INK), (275, 'neu', BLUE), (318, 'aus', INK),
          (343, '\u03c8\u03b3', INK), (368, 'F\u03c8', INK), (393, 'F\u03b3', INK)]
# Engraved lines between the groups (panel pixels).
SEPARATORS = [228, 260, 310]


def collective_strip():
    p = Picture(44, 249, GREY)
    for y in SEPARATORS:
        p.line(1, y - TOP, 42, y - TOP, DARK)
        p.line(1, y - TOP + 1, 42, y - TOP + 1, WHITE)
    for top, label, colour in LABELS:
        # The layer's font has no Greek letters: psi and gamma are the code
        # page's bytes 0xB8 and 0xC0, which the layer draws as psi and gamma.
        text = label.replace('\u03c8', '\u2555').replace('\u03b3', '\u2514')
        p.text(19, top - TOP + 15, text, colour)
    return p


def main():
    out = output_folder('data', 'private')
    collective_strip().write(os.path.join(out, 'nchwlkom.bmp'))


if __name__ == '__main__':
    main()
