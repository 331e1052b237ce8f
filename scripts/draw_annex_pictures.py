#!/usr/bin/env python3
"""Draws the picture strip of the EC 5 page of the annex editor,
data/NAD/EC5FarnoNads.bmp (4-bit BMP, 376 x 1049 pixels): nine cells one
below the other, each starting at x 0, on the transparent colour
255, 251, 240, carrying the labels of the page's topic sections.  The edit
fields, check boxes and radio buttons of the page lie over the gaps left
for them; the cells' places are those of annex/ec5_page.cpp:

  cell  width height top   section
  1     368   130    0     kmod (Table 3.1), edits at x 78 + 54 s, y 51 + 18 d
  2     368    95    142   Table NA.1 index (b), check box at (22, 13)
  3     368    60    244   kdef (Table 3.2), edits at x 76 + 54 s, y 52
  4     368   105    310   deflection limits (Table 7.2), rows 55, 76, 97
  5     368   123    418   material factors, edits at (185, 36 / 58 / 112)
  6     376   157    540   crack factor, radios at (98, 63 / 106)
  7     376   129    700   third serviceability check, radios at (144, 84 / 105)
  8     376   112    832   material factor in fire, edit at (185, 35)
  9     376   109    940   torsion, edits at (274, 80 / 98)

(positions in the cell's own pixels).  The texts are written in the gui
layer's bitmap font (code page 437; its slot 0xC0, written here as the
box sign U+2514, draws the gamma).

Only the standard library.  Usage: python3 scripts/draw_annex_pictures.py
[output folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp_pictures import output_folder  # noqa: E402
from draw_sheet_pictures import Canvas, INK, RULE  # noqa: E402

TRANSPARENT = (255, 251, 240)
GAMMA = '\u2514'  # code page 437 byte 0xC0, the font's gamma

# (top, texts as (x, baseline, text), rules as (x1, x2, y)) of each cell.
CELLS = [
    (0, [(4, 14, 'KLED'), (96, 14, 'Nutzungsklasse'), (92, 32, '1'), (146, 32, '2'), (200, 32, '3'),
         (0, 51, 'st\u00e4ndig'), (0, 69, 'lange'), (0, 87, 'mittel'), (0, 105, 'kurz'),
         (0, 123, 'sehr kurz'), (250, 51, 'Vollholz,'), (250, 69, 'Brettschicht-'),
         (250, 87, 'holz, LVL')],
     [(0, 240, 38)]),
    (142, [(24, 13, 'Tab. NA.1 Index (b) anwenden'), (4, 36, 'Die Einwirkungen werden den Klassen der'),
           (4, 52, 'Lasteinwirkungsdauer nach Tabelle NA.1'), (4, 68, 'mit der Zuordnung des Index (b)'),
           (4, 84, 'zugeordnet.')],
     []),
    (244, [(96, 14, 'Nutzungsklasse'), (90, 32, '1'), (144, 32, '2'), (198, 32, '3'), (4, 52, 'kdef'),
           (250, 14, 'Vollholz,'), (250, 32, 'BSH, LVL')],
     [(0, 240, 38)]),
    (310, [(4, 14, 'Grenzwerte der Durchbiegung'), (74, 34, 'Tr\u00e4ger'), (140, 34, 'Kragtr\u00e4ger'),
           (4, 55, 'winst'), (70, 55, 'l/'), (134, 55, 'l/'), (4, 76, 'wfin'), (70, 76, 'l/'),
           (134, 76, 'l/'), (4, 97, 'wnet,fin'), (70, 97, 'l/'), (134, 97, 'l/')],
     [(0, 240, 40)]),
    (418, [(4, 14, 'Bemessungssituation'), (185, 14, GAMMA + 'M'), (232, 14, 'Holzart'),
           (4, 36, 'st\u00e4ndig und'), (232, 36, 'Vollholz'), (4, 52, 'vor\u00fcbergehend'),
           (232, 58, 'Brettschichtholz'), (4, 112, 'au\u00dfergew\u00f6hnlich'), (232, 112, 'alle Arten')],
     [(0, 366, 20), (0, 366, 84)]),
    (540, [(4, 14, 'Rissfaktor kcr, DIN EN 1995-1-1 6.1.7(2)'), (4, 34, 'wirksame Breite bef = kcr b'),
           (4, 63, 'EC 5'), (126, 63, 'kcr ='), (214, 63, 'Vollholz, BSH'), (126, 80, 'kcr ='),
           (214, 80, 'andere'), (4, 106, 'NA-DE'), (126, 106, 'kcr = 2.0/fv,k Nadelholz'),
           (126, 122, 'kcr = 0.67 Laubholz'), (126, 138, 'kcr = 2.5/fv,k BSH'), (126, 154, 'kcr = 1.0 sonst')],
     [(0, 374, 44), (0, 374, 92)]),
    (700, [(4, 14, 'Netto-Enddurchbiegung, EC 5 (7.2)'), (4, 34, 'wnet,fin = winst + wcreep - wc'),
           (4, 54, 'winst aus der'), (4, 84, 'EC 5'), (148, 84, 'charakteristischen Komb.'),
           (4, 105, 'NA.A1'), (148, 105, 'quasi-st\u00e4ndigen Komb.')],
     [(0, 374, 64)]),
    (832, [(4, 14, 'Brandschutz, DIN EN 1995-1-2 2.3'), (4, 35, 'alle Holzarten'), (120, 35, GAMMA + 'M,fi ='),
           (4, 60, 'Bemessungsfestigkeit im Brandfall:'),
           (4, 78, 'fd,fi = kmod,fi kfi fk / ' + GAMMA + 'M,fi')],
     [(0, 374, 20)]),
    (940, [(4, 14, 'Torsion, DIN EN 1995-1-1 6.1.8'), (4, 34, 'tor,d <= kshape fv,d'),
           (4, 54, 'Rechteckquerschnitt:'), (4, 80, 'kshape = 1 + f h/b'), (230, 80, 'f ='),
           (4, 98, 'jedoch h\u00f6chstens'), (190, 98, 'kshape =')],
     [(0, 374, 20)]),
]

WIDTH, HEIGHT = 376, 1049


def strip():
    c = Canvas(WIDTH, HEIGHT)
    c.px = [[TRANSPARENT] * WIDTH for _ in range(HEIGHT)]
    for top, texts, rules in CELLS:
        for x, y, t in texts:
            c.text(x, top + y, t)
        for x1, x2, y in rules:
            for x in range(x1, x2 + 1):
                c.set(x, top + y, RULE)
    return c.bmp([TRANSPARENT, INK, RULE])


def main():
    out = output_folder('data', 'NAD')
    with open(os.path.join(out, 'EC5FarnoNads.bmp'), 'wb') as f:
        f.write(strip())


if __name__ == '__main__':
    main()
