#!/usr/bin/env python3
"""Draws the pictures that the wall listing names (lasten0..3, uzug1..5 with
uzug2a and uzug2b, fuss_exz, kopf_daemm, DoroZeru) as PNG files under
data/private/font/, named as the listing writes them ("lasten0.ocm", ...).

Each picture is drawn on the paper size of the frame the listing gives it
(for example 9.0 x 4.0 cm for uzug1) at 80 pixels per cm; its pHYs chunk
states that density, so that a viewer shows it at its paper size.  Only the
standard library: a small raster canvas, a 5 x 7 pixel font for the short
labels, zlib for the image data.

Usage: python3 scripts/draw_listing_pictures.py [output folder]
"""
import os
import struct
import sys
import zlib

PX_PER_CM = 80

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
BRICK = (200, 150, 90)       # masonry
CONCRETE = (215, 215, 215)   # slabs, beams
STEEL = (109, 167, 231)      # girders
PAD = (150, 150, 150)        # load pads
LOAD = (30, 30, 255)         # loads
DIM = (90, 90, 90)           # dimensions
HOLD = (200, 40, 40)         # held edges
INSUL = (250, 220, 60)       # insulation

# 5 x 7 glyphs, one string of 7 rows of 5 bits per character.
GLYPHS = {
    'a': "00000 00000 01110 00001 01111 10001 01111",
    'b': "10000 10000 11110 10001 10001 10001 11110",
    'd': "00001 00001 01111 10001 10001 10001 01111",
    'e': "00000 00000 01110 10001 11111 10000 01110",
    'f': "00110 01001 01000 11100 01000 01000 01000",
    'g': "00000 01111 10001 10001 01111 00001 01110",
    'h': "10000 10000 10110 11001 10001 10001 10001",
    'k': "10000 10000 10010 10100 11000 10100 10010",
    'l': "01100 00100 00100 00100 00100 00100 01110",
    'n': "00000 00000 10110 11001 10001 10001 10001",
    'o': "00000 00000 01110 10001 10001 10001 01110",
    'p': "00000 11110 10001 10001 11110 10000 10000",
    't': "01000 01000 11100 01000 01000 01001 00110",
    'u': "00000 00000 10001 10001 10001 10011 01101",
    'w': "00000 00000 10001 10001 10101 10101 01010",
    'x': "00000 00000 10001 01010 00100 01010 10001",
    'z': "00000 00000 11111 00010 00100 01000 11111",
    '1': "00100 01100 00100 00100 00100 00100 01110",
    '2': "01110 10001 00001 00010 00100 01000 11111",
    ' ': "00000 00000 00000 00000 00000 00000 00000",
}


class Canvas:
    """An RGB raster of w x h cm; coordinates in cm, y up from the bottom."""

    def __init__(self, w_cm, h_cm):
        self.w = int(round(w_cm * PX_PER_CM))
        self.h = int(round(h_cm * PX_PER_CM))
        self.px = [bytearray(WHITE * self.w) for _ in range(self.h)]

    def _set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            row = self.px[self.h - 1 - y]
            row[3 * x:3 * x + 3] = bytes(c)

    def _p(self, v):
        return int(round(v * PX_PER_CM))

    def rect(self, x0, y0, x1, y1, fill=None, edge=BLACK, width=0.03):
        a, b = sorted((self._p(x0), self._p(x1)))
        c, d = sorted((self._p(y0), self._p(y1)))
        if fill:
            for y in range(c, d + 1):
                for x in range(a, b + 1):
                    self._set(x, y, fill)
        if edge:
            for (p, q, r, s) in ((x0, y0, x1, y0), (x1, y0, x1, y1), (x1, y1, x0, y1), (x0, y1, x0, y0)):
                self.line(p, q, r, s, edge, width)

    def line(self, x0, y0, x1, y1, c=BLACK, width=0.03):
        r = max(0, self._p(width) // 2)
        n = max(abs(self._p(x1) - self._p(x0)), abs(self._p(y1) - self._p(y0)), 1)
        for i in range(n + 1):
            x = self._p(x0 + (x1 - x0) * i / n)
            y = self._p(y0 + (y1 - y0) * i / n)
            for dy in range(-r, r + 1):
                for dx in range(-r, r + 1):
                    self._set(x + dx, y + dy, c)

    def triangle(self, pts, c):
        xs = [self._p(p[0]) for p in pts]
        ys = [self._p(p[1]) for p in pts]
        (ax, ay), (bx, by), (cx, cy) = zip(xs, ys)
        area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay)
        if area == 0:
            return
        for y in range(min(ys), max(ys) + 1):
            for x in range(min(xs), max(xs) + 1):
                w0 = (bx - x) * (cy - y) - (cx - x) * (by - y)
                w1 = (cx - x) * (ay - y) - (ax - x) * (cy - y)
                w2 = (ax - x) * (by - y) - (bx - x) * (ay - y)
                if (w0 >= 0 and w1 >= 0 and w2 >= 0) or (w0 <= 0 and w1 <= 0 and w2 <= 0):
                    self._set(x, y, c)

    def arrow_down(self, x, y_tip, length=0.8, c=LOAD):
        self.line(x, y_tip + 0.15, x, y_tip + length, c, 0.04)
        self.triangle([(x, y_tip), (x - 0.1, y_tip + 0.2), (x + 0.1, y_tip + 0.2)], c)

    def hatch_below(self, x0, x1, y, c=BLACK):
        """A ground or fixed edge: a line with strokes below it."""
        self.line(x0, y, x1, y, c, 0.04)
        x = x0
        while x < x1:
            self.line(x, y, x - 0.12, y - 0.15, c, 0.02)
            x += 0.2

    def dim_h(self, x0, x1, y, text):
        self.line(x0, y, x1, y, DIM, 0.015)
        for x in (x0, x1):
            self.line(x, y - 0.08, x, y + 0.08, DIM, 0.015)
        self.text((x0 + x1) / 2, y + 0.06, text, centre=True)

    def dim_v(self, x, y0, y1, text):
        self.line(x, y0, x, y1, DIM, 0.015)
        for y in (y0, y1):
            self.line(x - 0.08, y, x + 0.08, y, DIM, 0.015)
        self.text(x + 0.1, (y0 + y1) / 2 - 0.12, text)

    def text(self, x, y, s, centre=False, scale=2):
        """Text with its lower left corner (or lower centre) at the point;
        a digit after a letter is written lower as a subscript."""
        step = 6 * scale
        px = self._p(x) - (len(s) * step // 2 if centre else 0)
        py = self._p(y)
        for i, ch in enumerate(s):
            sub = ch.isdigit() and i > 0
            rows = GLYPHS[ch].split()
            for r, bits in enumerate(rows):
                for col, bit in enumerate(bits):
                    if bit == '1':
                        for sy in range(scale):
                            for sx in range(scale):
                                self._set(px + col * scale + sx, py + (6 - r) * scale + sy - (3 * scale if sub else 0),
                                          BLACK)
            px += step

    def png(self):
        raw = b''.join(b'\x00' + bytes(r) for r in self.px)
        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
        ppm = PX_PER_CM * 100
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 2, 0, 0, 0)) +
                chunk(b'pHYs', struct.pack('>IIB', ppm, ppm, 1)) + chunk(b'IDAT', zlib.compress(raw, 9)) +
                chunk(b'IEND', b''))


# --- Support kinds: the wall in elevation, held edges in red with strokes ---

def support_picture(kind):
    c = Canvas(8.0, 4.5)
    x0, x1, y0, y1 = 1.5, 6.5, 0.8, 3.6
    c.rect(x0, y0, x1, y1, fill=BRICK)
    c.hatch_below(x0 - 0.3, x1 + 0.3, y0)                 # the foot: always held
    held = {0: [], 1: ['top'], 2: ['top', 'left'], 3: ['top', 'left', 'right']}[kind]
    if 'top' in held:
        c.line(x0 - 0.3, y1, x1 + 0.3, y1, HOLD, 0.08)
    if 'left' in held:
        c.line(x0, y0, x0, y1 + 0.3, HOLD, 0.08)
    if 'right' in held:
        c.line(x1, y0, x1, y1 + 0.3, HOLD, 0.08)
    c.dim_h(x0, x1, 0.3, "lw")
    c.dim_v(x1 + 0.5, y0, y1, "hw")
    return c


# --- Beams on the wall head, in elevation ---

def beam_picture(kind, spaced, pad, width):
    height = 4.0 if kind == 1 else 3.5
    c = Canvas(width, height)
    x0, x1 = 0.6, 8.4
    y_head = 1.6 if kind == 1 else 1.4
    c.rect(x0, 0.3, x1, y_head, fill=BRICK)              # the wall
    positions = [2.0, 5.2] if spaced else [3.5]
    b = 0.7
    if kind == 1:                                        # down-stand beams under the slab
        c.rect(x0, y_head + 0.5, x1, y_head + 0.8, fill=CONCRETE)
        for x in positions:
            c.rect(x, y_head, x + b, y_head + 0.5, fill=CONCRETE)
            c.arrow_down(x + b / 2, y_head + 0.8)
        c.dim_v(positions[-1] + b + 0.15, y_head, y_head + 0.5, "huz")
    else:                                                # girders on the wall head
        for x in positions:
            if pad:
                c.rect(x - 0.25, y_head, x + b + 0.25, y_head + 0.15, fill=PAD)
            base = y_head + (0.15 if pad else 0.0)
            c.rect(x, base, x + b, base + 0.6, fill=STEEL)
            c.arrow_down(x + b / 2, base + 0.6)
        if pad:
            c.text(positions[-1] + b + 0.35, y_head + 0.2, "fk")
    c.dim_h(x0, positions[0], height - 0.35, "a1")
    c.dim_h(positions[0], positions[0] + b, height - 0.75, "buz")
    if spaced:
        c.dim_h(positions[0], positions[1], height - 0.35, "auz")
    return c


def two_girders_picture():
    c = Canvas(6.0, 3.0)
    x0, x1, y_head = 0.8, 5.2, 1.3
    c.rect(x0, 0.3, x1, y_head, fill=BRICK)
    c.rect(0.2, y_head, x0 + 0.6, y_head + 0.6, fill=STEEL)
    c.rect(x1 - 0.5, y_head, 5.8, y_head + 0.6, fill=STEEL)
    c.arrow_down(x0 + 0.3, y_head + 0.6)
    c.arrow_down(x1 - 0.25, y_head + 0.6)
    c.dim_h(x0, x0 + 0.6, 2.55, "b1")
    c.dim_h(x1 - 0.5, x1, 2.55, "b2")
    return c


# --- Details ---

def foot_detail():
    c = Canvas(2.5, 2.5)
    c.rect(0.2, 0.3, 2.3, 0.8, fill=CONCRETE)            # the slab under the wall
    c.rect(0.9, 0.8, 1.7, 2.3, fill=BRICK)               # the wall
    axis_wall, axis_support = 1.3, 1.05
    c.line(axis_wall, 0.7, axis_wall, 2.4, DIM, 0.015)
    c.line(axis_support, 0.2, axis_support, 1.0, HOLD, 0.02)
    c.dim_h(axis_support, axis_wall, 0.05, "e")
    return c


def head_detail():
    c = Canvas(2.5, 2.5)
    c.rect(0.2, 1.6, 2.3, 2.1, fill=CONCRETE)            # the slab on the wall
    c.rect(0.9, 0.2, 1.7, 1.45, fill=BRICK)              # the wall
    c.rect(1.3, 1.45, 1.7, 1.6, fill=INSUL)              # the insulation strip
    c.rect(0.9, 1.45, 1.3, 1.6, fill=PAD)                # the bearing
    c.dim_h(1.3, 1.7, 2.25, "ed")
    return c


def building_picture():
    c = Canvas(5.0, 4.3)
    gx0, gx1, gy0, gy1 = 0.5, 4.1, 0.5, 3.5              # the facade b x h
    c.hatch_below(0.2, 4.5, gy0)
    c.rect(gx0, gy0, gx1, gy1, fill=CONCRETE)
    side = (235, 235, 235)                               # the side face, in perspective
    c.triangle([(gx1, gy1), (gx1 + 0.6, gy1 + 0.4), (gx1 + 0.6, gy0 + 0.4)], side)
    c.triangle([(gx1, gy1), (gx1 + 0.6, gy0 + 0.4), (gx1, gy0)], side)
    c.line(gx1, gy1, gx1 + 0.6, gy1 + 0.4)
    c.line(gx1 + 0.6, gy1 + 0.4, gx1 + 0.6, gy0 + 0.4)   # the depth d
    c.line(gx1 + 0.6, gy0 + 0.4, gx1, gy0)
    ax0, ax1, ay0, ay1 = 1.6, 2.9, 1.3, 2.2              # the wall area
    c.rect(ax0, ay0, ax1, ay1, fill=BRICK)
    for x in (1.9, 2.25, 2.6):
        c.arrow_down(x, ay1, 0.5)
    c.dim_h(gx0, gx1, 3.75, "bg")
    c.dim_v(0.25, gy0, gy1, "hg")
    c.dim_h(gx0, ax0, 1.0, "bl")
    c.dim_h(ax0, ax1, 1.0, "bt")
    c.dim_v(3.3, gy0, ay0, "hu")
    c.dim_v(3.3, ay0, ay1, "ht")
    c.text(gx1 + 0.05, gy1 + 0.5, "dg")
    return c


def pictures():
    yield 'lasten0.ocm', support_picture(0)
    yield 'lasten1.ocm', support_picture(1)
    yield 'lasten2.ocm', support_picture(2)
    yield 'lasten3.ocm', support_picture(3)
    # The listing frames a beam picture 9.0 cm wide, or 12.0 cm with a load
    # eccentricity (text beside it); one file serves both, drawn on 9.0 cm.
    yield 'uzug1.ocm', beam_picture(1, True, False, 9.0)
    yield 'uzug3.ocm', beam_picture(1, False, False, 9.0)
    yield 'uzug2.ocm', beam_picture(2, True, False, 9.0)
    yield 'uzug4.ocm', beam_picture(2, False, False, 9.0)
    yield 'uzug2a.ocm', beam_picture(2, True, True, 9.0)
    yield 'uzug2b.ocm', beam_picture(2, False, True, 9.0)
    yield 'uzug5.ocm', two_girders_picture()
    yield 'fuss_exz.ocm', foot_detail()
    yield 'kopf_daemm.ocm', head_detail()
    yield 'DoroZeru.ocm', building_picture()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'data', 'private', 'font')
    os.makedirs(out, exist_ok=True)
    for name, canvas in pictures():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(canvas.png())


if __name__ == '__main__':
    main()
