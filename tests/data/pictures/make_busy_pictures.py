#!/usr/bin/env python3
"""Writes this installation's own pictures of the busy displays into
data/private: Anima2.bmp (twelve 84 x 84 frames 85 pixels apart, a ring of
twelve dots with one lit dot going round, on the transparent colour
255, 255, 0) and animsandclock.bmp (twelve 31 x 61 frames side by side, an
hourglass whose sand runs down, on the transparent grey 192, 192, 192).

Usage: python3 make_busy_pictures.py DATA_PRIVATE_FOLDER
"""
import math
import struct
import sys


def write_bmp(path, width, height, pixel):
    """24-bit uncompressed BMP; pixel(x, y) gives (r, g, b), y = 0 on top."""
    row = (width * 3 + 3) // 4 * 4
    data = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        data += line + bytes(row - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + data)


def ring_pixel(x, y):
    frame, fx = divmod(x - 1, 85)
    fy = y - 1
    if x < 1 or fx >= 84 or fy < 0 or fy >= 84:
        return (255, 255, 0)
    cx = cy = 41.5
    for dot in range(12):
        angle = 2 * math.pi * dot / 12 - math.pi / 2
        dx, dy = cx + 30 * math.cos(angle), cy + 30 * math.sin(angle)
        if (fx - dx) ** 2 + (fy - dy) ** 2 <= 36:
            lit = (dot - frame) % 12
            if lit == 0:
                return (0, 64, 160)
            shade = min(230, 120 + 10 * lit)
            return (shade, shade, shade)
    return (255, 255, 0)


def sand_pixel(x, y):
    frame, fx = divmod(x, 31)
    if fy_outside(y):
        return (192, 192, 192)
    half = abs(y - 30)
    width = max(1, 14 * half // 28)   # the glass narrows to the middle
    if y in (0, 1, 59, 60):
        return (96, 64, 32)           # the wooden ends
    if abs(fx - 15) > width:
        return (192, 192, 192)
    if abs(fx - 15) == width:
        return (40, 40, 40)           # the glass outline
    run = frame / 11.0                # 0 full top .. 1 full bottom
    if y < 30 and y >= 2 + int(28 * run):
        return (220, 180, 60)         # sand left above
    if y > 30 and y > 58 - int(28 * run):
        return (220, 180, 60)         # sand fallen below
    if abs(fx - 15) == 0 and 0 < run < 1:
        return (220, 180, 60)         # the falling thread
    return (235, 245, 255)


def fy_outside(y):
    return y < 0 or y > 60


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else 'data/private'
    write_bmp(folder + '/Anima2.bmp', 12 * 85 + 1, 86, ring_pixel)
    write_bmp(folder + '/animsandclock.bmp', 12 * 31, 61, sand_pixel)


if __name__ == '__main__':
    main()
