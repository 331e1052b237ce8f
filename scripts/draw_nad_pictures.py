#!/usr/bin/env python3
"""Draws the pictures of the annex editor pages as 4-bit BMP files into the
NAD folder of the installation (data/NAD):

EC 0 page (the tables of EN 1990 the float edits are laid over; an edit
field covers x - 6 .. x + 43 (two decimals, five places) or x + 35 (four
places) and y - 13 .. y + 5 of its baseline y, so each value cell is white
and 22 pixels high):

- NAD-Kbws.bmp, 520 x 1501, drawn at page (0, 30): buildings, EN 1990
  Annex A1.  Partial factors in four tables, the upper factor's cell at
  x 256 .. 309, the lower's at 315 .. 368; first rows at page y 124
  (persistent), 369 (accidental), 613 (seismic, line 6 of 7 left empty),
  861 (serviceability); the twelve categories' psi at x 231, 281, 331, 381
  from page y 1113 with an empty line after categories 2 and 5.
- NAD_bridge_str_b.bmp, NAD_bridge_ausser.bmp, NAD_bridge_erdbeben.bmp,
  NAD_bridge_gebrauch.bmp, 382 wide: bridges, EN 1990 Annex A2, the partial
  factors of the four situations; first row at picture y 72, 22 apart.
- NAD_bridge_str_psi.bmp, NAD_bridge_fuss_psi.bmp, NAD_bridge_bahn_psi.bmp,
  382 wide: psi of road bridges, footbridges, railway bridges (psi cells
  at x 231, 281, 331), first line at picture y 72; the railway picture with
  two continuation lines and the factor a at x 281 below.

EC 2 page (the functions of the standard whose coefficient x a row with a
value mode takes), each 176 x 34, drawn from page x 206 to 382:
NAD_Func1.bmp ... NAD_Func8.bmp.

Texts are written in the gui layer's bitmap font (code page 437 with the
listing's slots for Greek letters, read from platform/font_glyphs.cpp by
scripts/draw_sheet_pictures.py, whose canvas this one extends), six pixels
a character so that the labels fit their columns.
The row geometry here must agree with annex/ec0_page.cpp.

Only the standard library.  Usage: python3 scripts/draw_nad_pictures.py
[output folder, default data/NAD]
"""
import os
import sys

import draw_sheet_pictures

HERE = os.path.dirname(os.path.abspath(__file__))
WHITE = (255, 255, 255)
INK = (0, 0, 0)
RULE = (150, 150, 150)
HEAD = (226, 238, 250)
FAINT = (200, 200, 200)
PALETTE = [WHITE, INK, RULE, HEAD, FAINT]

GLYPHS = draw_sheet_pictures.GLYPHS
# Signs the font has no slot for: eta.
EXTRA = {'\u03b7': [0, 0, 0, 0, 0, 0, 0xB0, 0xC8, 0x88, 0x88, 0x88, 0x08, 0x08]}
# Greek letters as the font's slots (code page 437 stand-ins).
GREEK = {'\u03b3': '\u2514', '\u03bb': '\u253c', '\u03bc': '\u255e', '\u03bd': '\u255f', '\u03c1': '\u2566',
         '\u03b8': '\u2591', '\u03b2': '\u2557', '\u03b5': '\u255b', '\u03c8': '\u2555', '\u0394': '\u00fa',
         '\u03b1': '\u03b1', '\u03b4': '\u03b4'}


class Canvas(draw_sheet_pictures.Canvas):
    """The sheet pictures' canvas with filled cells and a narrower text."""

    def fill(self, x1, y1, x2, y2, c):
        for y in range(max(0, y1), min(self.h, y2 + 1)):
            for x in range(max(0, x1), min(self.w, x2 + 1)):
                self.px[y][x] = c

    def hline(self, x1, x2, y, c=RULE):
        self.fill(x1, y, x2, y, c)

    def vline(self, x, y1, y2, c=RULE):
        self.fill(x, y1, x, y2, c)

    def glyph(self, x, y, ch, colour):
        bits = EXTRA.get(ch)
        if bits is None:
            bits = GLYPHS[GREEK.get(ch, ch).encode('cp437')[0]]
        for r, row in enumerate(bits):
            for col in range(8):
                if (row >> (7 - col)) & 1:
                    self.set(x + col, y - 10 + r, colour)

    def text(self, x, y, s, colour=INK):
        """Text with its baseline at y; '_' starts a subscript up to the next
        blank, '^' a superscript."""
        shift = 0
        for ch in s:
            if ch == '_':
                shift = 3
                continue
            if ch == '^':
                shift = -4
                continue
            if ch == ' ':
                shift = 0
            self.glyph(x, y + shift, ch, colour)
            x += 6
        return x

    def bmp(self):
        return super().bmp(PALETTE)


# --- EC 0 -------------------------------------------------------------------

PAIR_COLUMNS = [(250, 309, '\u03b3_F,sup'), (309, 368, '\u03b3_F,inf')]
PSI_COLUMNS = [(222, 272, '\u03c8_0'), (272, 322, '\u03c8_1'), (322, 372, '\u03c8_2'), (372, 422, '\u03c8_2,E')]


def table(c, top, titles, head_label, columns, lines, label_right):
    """Title lines, a head row and the lines (label or None for an empty
    line, grey flag) of one table; the first line's baseline is top + 73
    (titles at top + 16 and top + 29, the head at top + 36 .. top + 58)."""
    for i, t in enumerate(titles):
        c.text(4, top + 16 + 13 * i, t)
    head_top = top + 43 - 22 + 15
    left, right = 2, columns[-1][1]
    c.fill(left, head_top, right, head_top + 22, HEAD)
    c.text(6, head_top + 16, head_label)
    for x1, x2, t in columns:
        c.text(x1 + 8, head_top + 16, t)
    y = head_top + 22
    c.hline(left, right, head_top)
    c.hline(left, right, y)
    for label, grey in lines:
        if label is not None:
            c.text(6, y + 15, label, RULE if grey else INK)
            if grey:
                for x1, x2, _ in columns:
                    c.fill(x1 + 1, y + 1, x2 - 1, y + 21, FAINT)
        y += 22
        c.hline(left, right, y)
    for x in [left, label_right] + [x2 for _, x2, _ in columns]:
        c.vline(x, head_top, y)
    return y


BUILDING_ROWS = ['ständige Lasten', 'veränderliche Lasten', 'Flüssigkeitsdruck/Maschinenlasten', 'Zwang',
                 'Vorspannung', 'außergewöhnliche Einwirkungen', 'Erdbeben']
CATEGORIES = [('Wohn-, Büroräume', 'A, B'), ('Versammlungs-, Verkaufsräume', 'C, D'), ('Lagerräume', 'E'),
              ('Fahrzeuge bis 30 kN', 'F'), ('Fahrzeuge bis 160 kN', 'G'), ('Dächer', 'H'),
              ('Schnee/Eis bis 1000 m ü.NN', ''), ('Schnee/Eis über 1000 m ü.NN', ''), ('Wind', ''),
              ('Temperatur', ''), ('Baugrundsetzungen', ''), ('sonstige Einwirkungen', '')]
SITUATIONS = ['ständigen und vorübergehenden Bemessungssituation', 'außergewöhnlichen Bemessungssituation',
              'Erdbebenbemessungssituation', 'Gebrauchstauglichkeits- und Ermüdungsnachweise']

# First value line of each building table in page pixels (the picture is
# drawn at page y 30).
BUILDING_FIRST = [124, 369, 613, 861]
CATEGORY_FIRST = 1113


def buildings():
    c = Canvas(520, 1501)
    c.text(4, 14, 'EN 1990, Anhang A1: Hochbau')
    tables = [[0, 1, 2, 3, 4], [0, 1, 2, 3, 4, 5], [0, 1, 2, 3, 4, None, 6], [0, 1, 2, 3, 4]]
    for s, rows in enumerate(tables):
        first = BUILDING_FIRST[s] - 30
        lines = [(BUILDING_ROWS[r], False) if r is not None else (BUILDING_ROWS[5], True) for r in rows]
        table(c, first - 73, ['Teilsicherheitsbeiwerte für Einwirkungen', '  der ' + SITUATIONS[s]],
              'Einwirkungsart', PAIR_COLUMNS, lines, 250)
    lines = []
    for k, (label, letters) in enumerate(CATEGORIES):
        lines.append((label, False))
        if k in (2, 5):
            lines.append((None, False))
    cat_columns = [(176, 222, 'Kat.')] + PSI_COLUMNS
    bottom = table(c, CATEGORY_FIRST - 30 - 73, ['Kombinationsbeiwerte \u03c8 für Hochbauten', ''],
                   'Einwirkung', cat_columns, lines, 176)
    y = CATEGORY_FIRST - 30
    for k, (label, letters) in enumerate(CATEGORIES):
        c.text(184, y, letters)
        y += 44 if k in (2, 5) else 22
    c.text(4, bottom + 24, 'Die \u03c8_2,E -Werte gelten für die Erdbebenbemessungssituation.')
    c.text(4, bottom + 40, 'Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen')
    c.text(4, bottom + 53, 'und sonstige Einwirkungen sind nicht Teil der EN 1990.')
    return c


BRIDGE_ROWS = ['ständige Lasten', 'Vorspannung linear', 'Vorspannung nichtlinear', 'Vorspannung lokal',
               'Setzung linear', 'Setzung nichtlinear', 'Straßenverkehr', 'Fußgängerverkehr',
               'Schienenverkehr Lastgruppe 11 bis 31', 'Schienenverkehr Lastgr. 16, 17, SW/2',
               'veränderliche Lasten', 'Bauausführung', 'Temperatur', 'außergewöhnliche Einwirkungen',
               'Erdbeben']
ROAD = ['gr1a Doppelachse', 'gr1a Gleichmäßig verteilte Last', 'gr1a Geh- und Radwegbelastung',
        'gr1b (Einzelachse)', 'gr2 (Horizontalkräfte)', 'gr3 (Gehwegbelastung)',
        'gr4 (LM4 - Menschengedränge)', 'gr5 (LM5 - Spezialfahrzeuge)', 'Wind ständige Bemessungssit.',
        'Temperatur', 'Baugrundsetzungen', 'Temperaturlasten', 'Schneelasten (Bauzeit)',
        'Lasten aus Bauausführung']
FOOT = ['gr1', 'Q_fwk', 'gr2', 'F_wk', 'T_k', 'Q_Sn,k', 'Q_c']
RAIL = ['LM 71', 'SW/0', 'SW/2', 'Unbeladener Zug', 'HSLM', 'Seitenstoß', 'Lasten auf Dienstwege',
        'Betriebslastenzug', 'Horizontaler Erddruck infolge', 'Aerodynamische Einwirkungen',
        'gr11 (LM 71 + SW/0)', 'gr12 (LM 71 + SW/0)', 'gr13 (Bremsen/Anfahren)',
        'gr14 (Zentrifugalkraft/Seitenstoß)', 'gr15 (unbeladener Zug)', 'gr16 (SW/2)', 'gr17 (SW/2)',
        'gr21 (LM 71 + SW/0)', 'gr22 (LM 71 + SW/0)', 'gr23 (Bremsen/Anfahren)',
        'gr24 (Zentrifugalkraft/Seitenstoß)', 'gr26 (SW/2)', 'gr27 (SW/2)', 'gr31 (LM 71 + SW/0)',
        'Aerodynamische Einwirkungen', 'Allgemeine Lasten aus', 'F_wk', 'F_W**', 'T_k',
        'Q_Sn,k (Bauausführung)', 'Q_c']
FIRST = 72  # first value line of a bridge picture


def lines_height(n):
    return FIRST - 15 + 22 * n + 4


def bridge_pairs(situation, rows):
    lines = [(BRIDGE_ROWS[r], False) for r in rows]
    c = Canvas(382, lines_height(len(lines)))
    table(c, FIRST - 73, ['EN 1990, Anhang A2: Teilsicherheitsbeiwerte', '  der ' + SITUATIONS[situation]],
          'Einwirkungsart', PAIR_COLUMNS, lines, 250)
    return c


def psi_picture(title, labels, rail=False):
    lines = []
    for k, label in enumerate(labels):
        lines.append((label, False))
        if rail and k == 8:
            lines.append(('  Überschreitung der Verkehrslasten', False))
        if rail and k == 25:
            lines.append(('  Instandhaltung für Dienstgehwege', False))
    extra = 5 if rail else 0
    c = Canvas(382, lines_height(len(lines) + extra))
    bottom = table(c, FIRST - 73, [title, ''], 'Einwirkung', PSI_COLUMNS[:3], lines, 222)
    if rail:
        # psi 1 of LM 71, SW/0 and the earth pressure is the factor a.
        for k in (0, 1, 8):
            x1, x2 = PSI_COLUMNS[1][0], PSI_COLUMNS[1][1]
            c.fill(x1 + 1, FIRST - 15 + 22 * k + 1, x2 - 1, FIRST - 15 + 22 * k + 21, FAINT)
            c.text(x1 + 22, FIRST + 22 * k, 'a')
        y = bottom + 22
        c.text(4, y, 'Faktor a für den Schienenverkehr:')
        for k, t in enumerate(['wenn nur 1 Gleis belastet wird', 'wenn 2 Gleise belastet werden',
                               'wenn 3 oder mehr Gleise belastet']):
            c.text(6, y + 22 * (k + 1), 'a =  ' + t[:38])
            c.hline(272, 322, y + 22 * (k + 1) + 7)
            c.vline(272, y + 22 * k + 7, y + 22 * (k + 1) + 7)
            c.vline(322, y + 22 * k + 7, y + 22 * (k + 1) + 7)
        c.hline(272, 322, y + 7)
    return c


BRIDGE_PAIR_ROWS = [[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12], [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13],
                    [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14], [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12]]


# --- EC 2 -------------------------------------------------------------------

# (file, the two lines of the function; x is the coefficient the row takes)
FUNCTIONS = [
    ('NAD_Func1.bmp', '\u03b4 \u2265 k_1 + k_2 x_u /d', 'k_2 = x (0,0014/\u03b5_cu2 + 0,6)'),
    ('NAD_Func2a.bmp', '\u03bd_min = x k^3/2 f_ck ^1/2', '(6.3N)'),
    ('NAD_Func2b.bmp', '\u03bd = x (1 - f_ck /250)', '(6.6N)'),
    ('NAD_Func2c.bmp', '\u03bd_l,min = x k^3/2 f_lck ^1/2', '(11.6.1)'),
    ('NAD_Func2d.bmp', '\u03bd_l = x \u03b7_1 (1 - f_lck /250)', '(11.6.1 (2))'),
    ('NAD_Func3a.bmp', 'A_s,min = x N_Ed /f_yd', '(9.12N)'),
    ('NAD_Func3b.bmp', 'A_s,vmin = x A_c', '(9.6.2 (1))'),
    ('NAD_Func4.bmp', '\u03bb_c = x (2 - 0,2451 \u03b8/100', '  + 0,0107 (\u03b8/100)\u00b2)'),
    ('NAD_Func5.bmp', 'A_s,min = x f_ctm /f_yk b_t d', '(9.1N)'),
    ('NAD_Func6.bmp', '\u03c1_w,min = x \u221af_ck /f_yk', '(9.5N)'),
    ('NAD_Func7a.bmp', '\u03bd_1 = x (1 - f_ck /250)', '(6.10aN)'),
    ('NAD_Func7b.bmp', '\u03bd_1l = x \u03b7_1 (1 - f_lck /250)', '(11.6.2 (1))'),
    ('NAD_Func8.bmp', '\u03bb_lim = x A B C /\u221an', '(5.13N)'),
]


def function_picture(first, second):
    c = Canvas(176, 34)
    c.fill(0, 0, 175, 33, WHITE)
    c.hline(14, 175, 0, FAINT)
    c.hline(14, 175, 33, FAINT)
    c.vline(14, 0, 33, FAINT)
    c.vline(175, 0, 33, FAINT)
    c.text(20, 14, first)
    c.text(20, 28, second)
    return c


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', 'data', 'NAD')
    pictures = [('NAD-Kbws.bmp', buildings())]
    for name, s in zip(['NAD_bridge_str_b.bmp', 'NAD_bridge_ausser.bmp', 'NAD_bridge_erdbeben.bmp',
                        'NAD_bridge_gebrauch.bmp'], range(4)):
        pictures.append((name, bridge_pairs(s, BRIDGE_PAIR_ROWS[s])))
    pictures.append(('NAD_bridge_str_psi.bmp', psi_picture('EN 1990, Tab. A2.1: \u03c8 für Straßenbrücken', ROAD)))
    pictures.append(('NAD_bridge_fuss_psi.bmp', psi_picture('EN 1990, Tab. A2.2: \u03c8 für Fußgängerbrücken', FOOT)))
    pictures.append(('NAD_bridge_bahn_psi.bmp', psi_picture('EN 1990, Tab. A2.3: \u03c8 für Eisenbahnbrücken', RAIL,
                                                            rail=True)))
    for name, a, b in FUNCTIONS:
        pictures.append((name, function_picture(a, b)))
    for name, canvas in pictures:
        with open(os.path.join(out, name), 'wb') as f:
            f.write(canvas.bmp())
        print(name, canvas.w, canvas.h)


if __name__ == '__main__':
    main()
