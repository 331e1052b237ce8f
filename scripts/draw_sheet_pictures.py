#!/usr/bin/env python3
"""Draws the small pictures of the load sheet that are not drawn by the
program itself, as 24-bit BMP files under data/private/bmp101/:
OnOff.bmp, the switch of a wall-head row (14 x 20 pixels: a rounded track
with the knob at the top, "the end load follows the start").

Only the standard library.  Usage: python3 scripts/draw_sheet_pictures.py
[output folder]
"""
import os
import struct
import sys

FACE = (233, 231, 227)   # the sheet's face; the table paints it behind
TRACK = (120, 120, 120)
KNOB = (40, 110, 200)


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
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + data


def on_off(x, y):
    inside_track = 3 <= x <= 10 and 1 <= y <= 18 and not ((x in (3, 10)) and (y in (1, 18)))
    if not inside_track:
        return FACE
    if 4 <= x <= 9 and 2 <= y <= 8:
        return KNOB
    return TRACK


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'data', 'private', 'bmp101')
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, 'OnOff.bmp'), 'wb') as f:
        f.write(bmp(14, 20, on_off))


if __name__ == '__main__':
    main()
