#!/usr/bin/env python3
"""Rasterises the screen's proportional font once, at build time, into
platform/screen_font_glyphs.cpp, so that the gui layer draws and measures
its texts without loading a font library at run time (the batch job never
loads cairo, fontconfig or FreeType) and every machine gets the same pixels.

The font is DejaVu Sans (Debian's fonts-dejavu-core), rendered by cairo
through ctypes with full hinting, hinted metrics and no antialiasing: the
screen is one palette index per pixel, so a glyph is a one-bit mask.  One
face per pixel size the sheets use (see FACES); every face holds one glyph
per code-page-437 byte, with the listing's Greek and sign slots drawn as
those signs (SIGN_SLOTS), as the fixed font does.  A blank advances as far
as a digit: the sheets' texts keep runs of blanks as room for a lowered
index or a field placed after so many characters, and a blank of a third
of an em would leave too little room.

Only the standard library (and libcairo.so.2, which the PDF module needs
anyway).  Usage: python3 scripts/draw_screen_font.py [output file]
"""
import ctypes
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'platform', 'screen_font_glyphs.cpp')

# (name in the table, pixel size, what it serves)
FACES = [
    ('normal', 10, 'texts, labels, lists, headings (RFONT_NORMAL and the other codes)'),
    ('small', 9, 'small texts, hints and notes (RFONT_SMALL)'),
    ('subscript', 8, 'subscripts (RFONT_SUBSCRIPT)'),
]
ROWS = 16          # rows of a glyph cell
TOP = 12           # rows above the baseline (row 0 is 12 pixels above it)

# Code page 437's graphic signs in the control slots.
LOW = ' \u263a\u263b\u2665\u2666\u2663\u2660\u2022\u25d8\u25cb\u25d9\u2642\u2640\u266a\u266b\u263c' \
      '\u25ba\u25c4\u2195\u203c\u00b6\u00a7\u25ac\u21a8\u2191\u2193\u2192\u2190\u221f\u2194\u25b2\u25bc'
# Slots the listing and the sheets use for Greek letters and signs.
SIGN_SLOTS = {
    0xC0: '\u03b3', 0xC5: '\u03bb', 0xC6: '\u03bc', 0xC7: '\u03bd', 0xCB: '\u03c1',
    0xCC: '\u03c3', 0xB0: '\u03b8', 0xBA: '\u03b1', 0xBB: '\u03b2', 0xBC: '\u03c7',
    0xBE: '\u03b5', 0xB8: '\u03c8', 0xDA: '\u03c6', 0xA3: '\u0394', 0xA5: '\u03a6',
    0xB2: '\u03a3', 0x88: '\u2192', 0x89: '\u2030', 0xFD: '\u00b2', 0xFA: '\u00b3',
    0xC1: '\u03b7', 0x8C: '\u2300',
}


def sign(byte):
    if byte in SIGN_SLOTS:
        return SIGN_SLOTS[byte]
    if byte < 0x20:
        return LOW[byte] if byte else None
    if byte == 0x7F:
        return '\u2302'
    return bytes([byte]).decode('cp437')


class Extents(ctypes.Structure):
    _fields_ = [(n, ctypes.c_double) for n in
                ('x_bearing', 'y_bearing', 'width', 'height', 'x_advance', 'y_advance')]


class Font_Extents(ctypes.Structure):
    _fields_ = [(n, ctypes.c_double) for n in
                ('ascent', 'descent', 'height', 'max_x_advance', 'max_y_advance')]


def cairo():
    lib = ctypes.CDLL('libcairo.so.2')
    lib.cairo_image_surface_create.restype = ctypes.c_void_p
    lib.cairo_create.restype = ctypes.c_void_p
    lib.cairo_create.argtypes = [ctypes.c_void_p]
    lib.cairo_font_options_create.restype = ctypes.c_void_p
    lib.cairo_image_surface_get_data.restype = ctypes.POINTER(ctypes.c_ubyte)
    lib.cairo_image_surface_get_data.argtypes = [ctypes.c_void_p]
    lib.cairo_image_surface_get_stride.argtypes = [ctypes.c_void_p]
    lib.cairo_surface_flush.argtypes = [ctypes.c_void_p]
    for f in ('cairo_select_font_face', 'cairo_set_font_size', 'cairo_set_font_options',
              'cairo_move_to', 'cairo_show_text', 'cairo_text_extents', 'cairo_font_extents',
              'cairo_set_operator', 'cairo_paint', 'cairo_set_source_rgba'):
        getattr(lib, f).restype = None
    lib.cairo_select_font_face.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_int]
    lib.cairo_set_font_size.argtypes = [ctypes.c_void_p, ctypes.c_double]
    lib.cairo_set_font_options.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    lib.cairo_move_to.argtypes = [ctypes.c_void_p, ctypes.c_double, ctypes.c_double]
    lib.cairo_show_text.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    lib.cairo_text_extents.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(Extents)]
    lib.cairo_font_extents.argtypes = [ctypes.c_void_p, ctypes.POINTER(Font_Extents)]
    lib.cairo_set_operator.argtypes = [ctypes.c_void_p, ctypes.c_int]
    lib.cairo_paint.argtypes = [ctypes.c_void_p]
    lib.cairo_set_source_rgba.argtypes = [ctypes.c_void_p] + [ctypes.c_double] * 4
    lib.cairo_font_options_set_antialias.argtypes = [ctypes.c_void_p, ctypes.c_int]
    lib.cairo_font_options_set_hint_style.argtypes = [ctypes.c_void_p, ctypes.c_int]
    lib.cairo_font_options_set_hint_metrics.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return lib


ORIGIN_X, CELL_W, CELL_H = 8, 40, 32
FORMAT_A8, OPERATOR_CLEAR, OPERATOR_OVER = 2, 0, 2
ANTIALIAS_NONE, HINT_STYLE_FULL, HINT_METRICS_ON = 1, 4, 2


def render_face(lib, size):
    surface = lib.cairo_image_surface_create(FORMAT_A8, CELL_W, CELL_H)
    cr = lib.cairo_create(surface)
    lib.cairo_select_font_face(cr, b'DejaVu Sans', 0, 0)
    lib.cairo_set_font_size(cr, float(size))
    options = lib.cairo_font_options_create()
    lib.cairo_font_options_set_antialias(options, ANTIALIAS_NONE)
    lib.cairo_font_options_set_hint_style(options, HINT_STYLE_FULL)
    lib.cairo_font_options_set_hint_metrics(options, HINT_METRICS_ON)
    lib.cairo_set_font_options(cr, options)
    fe = Font_Extents()
    lib.cairo_font_extents(cr, ctypes.byref(fe))
    stride = lib.cairo_image_surface_get_stride(surface)
    baseline = TOP + 8
    glyphs = []
    for byte in range(256):
        ch = sign(byte)
        if ch is None:
            glyphs.append((0, 0, 0, [0] * ROWS))
            continue
        utf8 = ch.encode('utf-8')
        ext = Extents()
        lib.cairo_text_extents(cr, utf8, ctypes.byref(ext))
        lib.cairo_set_operator(cr, OPERATOR_CLEAR)
        lib.cairo_paint(cr)
        lib.cairo_set_operator(cr, OPERATOR_OVER)
        lib.cairo_set_source_rgba(cr, 0, 0, 0, 1)
        lib.cairo_move_to(cr, ORIGIN_X, baseline)
        lib.cairo_show_text(cr, utf8)
        lib.cairo_surface_flush(surface)
        data = lib.cairo_image_surface_get_data(surface)
        ink = [[data[y * stride + x] >= 128 for x in range(CELL_W)] for y in range(CELL_H)]
        cols = [x for x in range(CELL_W) if any(ink[y][x] for y in range(CELL_H))]
        for y in range(CELL_H):
            if any(ink[y]) and not (baseline - TOP <= y < baseline - TOP + ROWS):
                raise SystemExit('glyph %#x of size %d leaves the cell' % (byte, size))
        advance = int(round(ext.x_advance))
        if not cols:
            glyphs.append((0, advance, 0, [0] * ROWS))
            continue
        left, right = cols[0], cols[-1]
        assert right - left < 16, (byte, size)
        rows = []
        for r in range(ROWS):
            y = baseline - TOP + r
            bits = 0
            for x in range(left, right + 1):
                if ink[y][x]:
                    bits |= 1 << (x - left)
            rows.append(bits)
        glyphs.append((left - ORIGIN_X, advance, right - left + 1, rows))
    digit = glyphs[ord('0')][1]
    glyphs[0x20] = (0, digit, 0, [0] * ROWS)
    return fe, glyphs


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    lib = cairo()
    lines = [
        '// Generated by scripts/draw_screen_font.py: do not edit; run the script.',
        '// The screen\'s proportional font, DejaVu Sans rasterised without',
        '// antialiasing at the pixel sizes of the sheets\' fonts, one glyph per',
        '// code-page-437 byte (the listing\'s Greek and sign slots drawn as those',
        '// signs).  A glyph is its left bearing, advance and ink width in pixels and',
        '// %d rows of ink from %d pixels above the baseline, bit k of a row the' % (ROWS, TOP),
        '// k-th ink column from the left.',
        '#include "platform/screen_font.h"',
        '',
        '// clang-format off',
        'namespace gui {',
        '',
    ]
    names = []
    for name, size, what in FACES:
        fe, glyphs = render_face(lib, size)
        ascent = max([TOP - min([r for r in range(ROWS) if g[3][r]] or [TOP]) for g in glyphs])
        descent = max([max([r for r in range(ROWS) if g[3][r]] or [TOP - 1]) - TOP + 1 for g in glyphs])
        line = int(round(fe.height))
        var = 'Face_%s' % name.capitalize()
        names.append(var)
        lines.append('// %d pixels: %s.' % (size, what))
        lines.append('static const Screen_Face %s = {' % var)
        lines.append('    %d, %d, %d, %d, {' % (size, ascent, descent, line))
        for byte, (left, advance, width, rows) in enumerate(glyphs):
            # A sign slot names its sign, so that a reader sees which letter
            # was drawn there and not the code page's sign.
            named = ' ' + SIGN_SLOTS[byte] if byte in SIGN_SLOTS else ''
            lines.append('        {%d, %d, %d, {%s}},  // 0x%02X%s' % (
                left, advance, width, ', '.join('0x%04X' % r for r in rows), byte, named))
        lines.append('    }};')
        lines.append('')
    lines.append('const Screen_Face *const Screen_Faces[SCREEN_FACE_COUNT] = {%s};' % ', '.join(
        '&' + n for n in names))
    lines.append('')
    lines.append('}  // namespace gui')
    lines.append('// clang-format on')
    with open(out, 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
