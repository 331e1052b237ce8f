"""The BMP writing and the pixel drawing that the picture scripts share
(scripts/draw_*_pictures.py): the gui layer's own bitmap font read from
platform/font_glyphs.cpp (code page 437), a bottom-up 24-bit BMP of any
picture, a bottom-up 4-bit BMP of a picture of few colours, and Picture,
a grid of (r, g, b) pixels on a ground with clipped points, fills, frames,
lines and texts in the layer's font; and the folder a script writes into
(its argument or its default below the source tree).

Only the standard library.  Imported by the scripts; runs nothing itself.
"""
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

INK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (192, 192, 192)


def glyphs():
    text = open(os.path.join(HERE, '..', 'platform', 'font_glyphs.cpp'), encoding='utf-8').read()
    rows = re.findall(r'\{((?:0x[0-9A-Fa-f]{2},\s*){12}0x[0-9A-Fa-f]{2})\}', text)
    assert len(rows) == 256, len(rows)
    return [[int(v, 16) for v in r.split(',')] for r in rows]


GLYPHS = glyphs()


def output_folder(*default):
    """The folder a script writes into: its first argument, else the folder
    default below the source tree (as parts, from the tree's top); made
    when missing."""
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', *default)
    os.makedirs(out, exist_ok=True)
    return out


def _headers(width, height, bits, data_size, offset, colours):
    header = struct.pack('<2sIHHI', b'BM', offset + data_size, 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, data_size, 2835, 2835, colours, 0)
    return header + info


def bmp(width, height, pixel):
    """A bottom-up 24-bit BMP; pixel(x, y) gives (r, g, b), y from the top."""
    row_size = (width * 3 + 3) // 4 * 4
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b'\x00' * (row_size - len(row))
        rows.append(bytes(row))
    data = b''.join(rows)
    return _headers(width, height, 24, len(data), 54, 0) + data


def bmp4(width, height, px, palette):
    """A bottom-up 4-bit BMP of the rows px (y from the top) whose colours
    are all in palette (at most 16)."""
    row_size = ((width + 1) // 2 + 3) // 4 * 4
    rows = []
    for y in reversed(range(height)):
        idx = [palette.index(c) for c in px[y]] + [0]
        row = bytes((idx[x] << 4) | idx[x + 1] for x in range(0, width, 2))
        rows.append(row + b'\x00' * (row_size - len(row)))
    data = b''.join(rows)
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette + [(0, 0, 0)] * (16 - len(palette)))
    return _headers(width, height, 4, len(data), 54 + len(table), 16) + table + data


class Picture:
    """Pixels on a ground; drawing outside the picture is cut off."""

    def __init__(self, w, h, ground):
        self.w, self.h = w, h
        self.px = [[ground] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)

    def text(self, x, y, s, c=INK):
        """Text with its baseline at y, 8 pixels a character."""
        for i, ch in enumerate(s.encode('cp437')):
            for r, bits in enumerate(GLYPHS[ch]):
                for col in range(8):
                    if (bits >> (7 - col)) & 1:
                        self.set(x + 8 * i + col, y - 10 + r, c)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(n + 1):
            self.set(round(x0 + (x1 - x0) * k / n), round(y0 + (y1 - y0) * k / n), c)

    def write(self, path):
        """Writes the picture as a 24-bit BMP."""
        with open(path, 'wb') as f:
            f.write(bmp(self.w, self.h, lambda x, y: self.px[y][x]))
