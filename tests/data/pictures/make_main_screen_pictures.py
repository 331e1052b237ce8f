#!/usr/bin/env python3
"""Writes this installation's own pictures of the main screen into
data/private/bmp101 (4-bit BMP, 16 colours):

- ktr_101_Coloured.bmp, 790 x 527: the screen's background, a light face
  with a darker frame;
- ktr_101_buts.bmp, 425 x 43, 24-bit: the pictures of the eight buttons
  of the button bar at the bar's first places (buttons at screen x 8, 53,
  98, 143, 220, 265, 310, 355, y 4; the picture lies at (7, 3)), each on
  the button's face (212, 208, 200) inside its frame, on the transparent
  grey 192, 192, 192: courses of bricks (material), arrows down onto a
  slab (loads), a small form (check parameters), a page with lines of text
  (print control), a wall with a tick (calculate and view), a printer
  (print), a question mark (help), a door with an arrow (end).  The main
  screen draws the last three at the buttons' places on the right;
- ktr0_101.bmp .. ktr8_101.bmp, 710 x 495: the section of three storeys by
  three wall lines with the slabs, the wall of the situation (table of the
  main screen: 3 2 5 / 1 0 4 / 6 7 8) in red;
- ktr0a101.bmp .. ktr8a101.bmp: the same for EC 6, the chosen wall in
  blue and the slab bearings marked;
- ktr9_101.bmp: a free-standing wall on its footing;
- ../act_but.bmp, 13 x 13: the remark button of the print-control sheet,
  a raised yellow square with a pencil stroke;
- ../UComment.bmp, 61 x 65: a note sheet with lines, the comment editor's
  picture; ../Glory3.bmp, 144 x 108: its three 36 x 36 buttons in rows 0,
  36, 72, a white cross on red (cancel), a question mark on blue (help), a
  tick on green (confirm), four looks each (disabled grey, normal, hovered
  with a white rim, pressed with the sign black), on the transparent grey
  192, 192, 192.

The geometry matches the edits of the main screen: the picture lies at
(40, 0) of the view; wall lines at view x 200, 337, 497 (14 pixels wide),
slabs at view y 95, 185, 298, 408 (10 pixels high).

And into the DATA folder's NAD folder, for the annex selection:

- EuroFlags.bmp, 26 x 380: twenty flag cells of 26 x 19 pixels, cell i at
  y 19 i (18 Deutschland: black, red, gold; 19 the standard set: blue with
  a ring of gold dots; the others plain bands of two colours), on the
  transparent colour 255, 251, 240 outside the flags;
- Buttons.bmp, 168 x 640: strip buttons of four looks side by side: at
  row 577 a 42 x 8 bar, at 587 the 9 x 7 editor button, at 598 the
  40 x 41 "choose" button.

Usage: python3 make_main_screen_pictures.py DATA_FOLDER
(the pictures of the main screen go to DATA_FOLDER/private)
"""
import os
import struct
import sys

PALETTE = [
    (0, 0, 0), (255, 255, 255), (192, 192, 192), (128, 128, 128),
    (230, 222, 200), (160, 150, 130), (200, 40, 40), (40, 80, 200),
    (90, 160, 90), (220, 180, 60), (120, 60, 150), (60, 150, 170),
    (255, 251, 240), (180, 170, 150), (100, 100, 100), (210, 230, 250),
]
INDEX = {rgb: i for i, rgb in enumerate(PALETTE)}


def write_bmp4(path, width, height, pixel):
    """4-bit uncompressed BMP; pixel(x, y) gives a palette colour, y = 0 on top."""
    row = ((width + 1) // 2 + 3) // 4 * 4
    data = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(0, width, 2):
            hi = INDEX[pixel(x, y)]
            lo = INDEX[pixel(x + 1, y)] if x + 1 < width else 0
            line.append(hi << 4 | lo)
        data += line + bytes(row - len(line))
    pal = b''.join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    offset = 54 + len(pal)
    header = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 4, 0, len(data), 2835, 2835, 16, 0)
    with open(path, 'wb') as f:
        f.write(header + info + pal + data)


WHITE, GREY, DARK, FACE, FRAME = (255, 255, 255), (192, 192, 192), (128, 128, 128), (230, 222, 200), (160, 150, 130)
RED, BLUE, BLACK, PAPER, SLAB, SKY = (200, 40, 40), (40, 80, 200), (0, 0, 0), (255, 251, 240), (180, 170, 150), (210, 230, 250)

# In picture coordinates (view x - 40).
LINES = [160, 297, 457]           # left edge of each wall line, 14 wide
SLABS = [95, 185, 298, 408]       # top of each slab, 10 high
SLAB_LEFT, SLAB_RIGHT = 130, 560
# Situation -> (storey, line): upper 3 2 5, middle 1 0 4, lower 6 7 8.
PLACE = {3: (0, 0), 2: (0, 1), 5: (0, 2), 1: (1, 0), 0: (1, 1), 4: (1, 2),
         6: (2, 0), 7: (2, 1), 8: (2, 2)}


def section(situation, ec6):
    storey, line = PLACE[situation]
    chosen = BLUE if ec6 else RED

    def pixel(x, y):
        if x < 2 or y < 2 or x > 707 or y > 492:
            return FRAME
        for i, top in enumerate(SLABS):
            if top <= y < top + 10 and SLAB_LEFT <= x <= SLAB_RIGHT:
                if ec6 and any(l - 3 <= x < l + 17 for l in LINES) and i in (storey, storey + 1):
                    return BLACK
                return SLAB
        for j, left in enumerate(LINES):
            if left <= x < left + 14:
                for s in range(3):
                    if SLABS[s] + 10 <= y < SLABS[s + 1]:
                        return chosen if (s, j) == (storey, line) else DARK
        if y > 418 and y < 440 and SLAB_LEFT <= x <= SLAB_RIGHT:
            return FRAME      # the ground
        return PAPER
    return pixel


def free_standing(x, y):
    if x < 2 or y < 2 or x > 707 or y > 492:
        return FRAME
    if 298 <= y < 408 and LINES[0] <= x < LINES[0] + 14:
        return RED
    if 408 <= y < 428 and LINES[0] - 20 <= x < LINES[0] + 34:
        return SLAB       # the footing
    if y >= 428 and y < 440 and 100 <= x <= 300:
        return FRAME
    return SKY if y < 298 else PAPER


def background(x, y):
    if x < 4 or y < 4 or x > 785 or y > 522:
        return FRAME
    return FACE


def write_bmp24(path, width, height, pixel):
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


# The buttons' places on the screen (x at y 4, 48 x 38 with their frame)
# and the picture's place (7, 3).
BUTTON_X = [8, 53, 98, 143, 220, 265, 310, 355]
BUTTON_FACE = (212, 208, 200)
BRICK, MORTAR, INK_BLUE, GREEN_TICK = (178, 70, 40), (225, 215, 195), (30, 70, 190), (20, 150, 40)
PAPER_W, LINE_GREY, CONCRETE = (255, 255, 255), (110, 110, 110), (150, 150, 150)


def icon_material(x, y):
    """Three courses of bricks in running bond."""
    if not (2 <= x < 38 and 4 <= y < 31):
        return None
    course, dy = divmod(y - 4, 9)
    if dy == 8:
        return MORTAR
    shift = 0 if course % 2 == 0 else 6
    return MORTAR if (x - 2 + shift) % 12 == 11 else BRICK


def icon_loads(x, y):
    """Three arrows down onto a slab."""
    if 26 <= y < 32 and 2 <= x < 38:
        return CONCRETE if y > 26 else BLACK
    for cx in (9, 20, 31):
        if abs(x - cx) <= 1 and 3 <= y < 18:
            return INK_BLUE
        if 18 <= y < 25 and abs(x - cx) <= 24 - y:
            return INK_BLUE
    return None


def icon_form(x, y):
    """A small form: labels and fields, a tick in the last one."""
    if not (5 <= x < 35 and 2 <= y < 34):
        return None
    if x in (5, 34) or y in (2, 33):
        return LINE_GREY
    for top in (6, 14, 22):
        if top <= y < top + 6:
            if 8 <= x < 17 and y == top + 3:
                return BLACK
            if 20 <= x < 32:
                if x in (20, 31) or y in (top, top + 5):
                    return LINE_GREY
                if top == 22 and (x - 22, y - top) in ((0, 2), (1, 3), (2, 4), (3, 3), (4, 2), (5, 1)):
                    return GREEN_TICK
                return PAPER_W
    return PAPER_W


def icon_page(x, y):
    """A page with lines of text."""
    if not (8 <= x < 32 and 1 <= y < 34):
        return None
    if x in (8, 31) or y in (1, 33):
        return LINE_GREY
    if y % 4 == 0 and 5 <= y <= 30 and 12 <= x < (28 if y % 8 else 22):
        return BLACK
    return PAPER_W


def icon_calculate(x, y):
    """A wall of bricks with a tick: design it and see the results."""
    if 3 <= x < 15 and 2 <= y < 34:
        return MORTAR if (y - 2) % 6 == 5 or ((x - 3 + (6 if (y - 2) // 6 % 2 else 0)) % 12 == 11) else BRICK
    # the tick: a short stroke down, a long one up
    for t in range(0, 8):
        if abs(x - (18 + t)) <= 1 and abs(y - (20 + t)) <= 1:
            return GREEN_TICK
    for t in range(0, 14):
        if abs(x - (25 + t)) <= 1 and abs(y - (27 - t * 1.6)) <= 1.2:
            return GREEN_TICK
    return None


def icon_print(x, y):
    """A printer with a sheet coming out."""
    if 10 <= x < 30 and 2 <= y < 14:
        return LINE_GREY if x in (10, 29) or y == 2 else PAPER_W
    if 3 <= x < 37 and 14 <= y < 28:
        if y == 14 or x in (3, 36) or y == 27:
            return BLACK
        return (34, 200, 34) if 30 <= x < 33 and 17 <= y < 19 else (90, 90, 90)
    if 10 <= x < 30 and 24 <= y < 34:
        if 27 <= y and (y % 3 == 0) and 13 <= x < 27:
            return BLACK
        return LINE_GREY if x in (10, 29) or y == 33 else PAPER_W
    return None


def icon_help(x, y):
    """A question mark in a blue ring."""
    cx, cy = 19.5, 17.5
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    if d > 16:
        return None
    if d > 14:
        return INK_BLUE
    # the mark: an arc, a stem and a dot
    a = ((x - cx) ** 2 + (y - 12.5) ** 2) ** 0.5
    if 3.5 <= a <= 6.5 and not (y > 12.5 and x < cx):
        return INK_BLUE
    if 18 <= y < 24 and 18 <= x < 22:
        return INK_BLUE
    if 26 <= y < 30 and 18 <= x < 22:
        return INK_BLUE
    return PAPER_W


def icon_end(x, y):
    """An open door with an arrow going out."""
    if 4 <= x < 20 and 2 <= y < 34:
        if x in (4, 19) or y == 2:
            return (90, 60, 30)
        return (150, 100, 50) if x > 6 else (90, 60, 30)
    if 15 <= x < 17 and 17 <= y < 19:
        return (230, 200, 60)   # the handle
    if 22 <= x < 32 and 16 <= y < 20:
        return (200, 30, 30)
    if 32 <= x < 38 and abs(y - 17.5) <= 38 - x - 0.5:
        return (200, 30, 30)
    return None


ICONS = [icon_material, icon_loads, icon_form, icon_page, icon_calculate, icon_print, icon_help, icon_end]


def buttons(x, y):
    """The eight buttons' pictures: each icon's 40 x 34 cell sits inside its
    button's frame (screen x + 4, y 4 + 1) and above the work area's frame
    at y 40, on the face colour."""
    sx, sy = x + 7, y + 3
    for k, bx in enumerate(BUTTON_X):
        if bx + 4 <= sx < bx + 44 and 5 <= sy < 39:
            colour = ICONS[k](sx - bx - 4, sy - 5)
            return colour if colour is not None else BUTTON_FACE
    return GREY


def remark_button(x, y):
    if x == 0 or y == 0:
        return WHITE
    if x == 12 or y == 12:
        return DARK
    if abs((12 - x) - y) <= 0 and 2 < x < 11:
        return BLACK
    return (220, 180, 60)


def note_sheet(x, y):
    if x < 6 or x > 54 or y < 3 or y > 61:
        return PAPER
    if x in (6, 54) or y in (3, 61):
        return DARK
    if y % 8 == 0 and 12 < x < 48:
        return BLUE
    return WHITE


EDITOR_BUTTON_COLOURS = [(200, 40, 40), (40, 80, 200), (90, 160, 90)]

# The question mark of the help button, 6 x 9 cells of 2 x 2 pixels.
QUESTION = [' #### ', '##  ##', '    ##', '   ## ', '  ##  ', '  ##  ', '      ', '  ##  ', '  ##  ']


def near_segment(px, py, x0, y0, x1, y1, half_width):
    """Whether (px, py) lies within half_width of the segment."""
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / float(dx * dx + dy * dy)))
    qx, qy = x0 + t * dx - px, y0 + t * dy - py
    return qx * qx + qy * qy <= half_width * half_width


def editor_symbol(row, dx, dy):
    """The button's sign: a cross (cancel), a question mark (help), a tick
    (confirm), in the cell's pixels 0..35."""
    if row == 0:
        return near_segment(dx, dy, 11, 11, 24, 24, 2.0) or near_segment(dx, dy, 24, 11, 11, 24, 2.0)
    if row == 1:
        cx, cy = (dx - 12) // 2, (dy - 9) // 2
        return 0 <= cx < 6 and 0 <= cy < 9 and dx >= 12 and dy >= 9 and QUESTION[cy][cx] == '#'
    return near_segment(dx, dy, 9, 19, 15, 25, 2.0) or near_segment(dx, dy, 15, 25, 27, 11, 2.0)


def editor_buttons(x, y):
    look, dx = divmod(x, 36)
    row, dy = divmod(y, 36)
    if dx < 2 or dy < 2 or dx > 33 or dy > 33:
        return GREY
    sign = editor_symbol(row, dx, dy)
    if look == 0:
        return DARK if sign else (180, 170, 150)
    if sign:
        return BLACK if look == 3 else WHITE
    # Hovered: a white rim inside the face.
    if look == 2 and (dx < 4 or dy < 4 or dx > 31 or dy > 31):
        return WHITE
    return EDITOR_BUTTON_COLOURS[row]


def main(folder):
    out = os.path.join(folder, 'bmp101')
    os.makedirs(out, exist_ok=True)
    write_bmp4(os.path.join(out, 'ktr_101_Coloured.bmp'), 790, 527, background)
    write_bmp24(os.path.join(out, 'ktr_101_buts.bmp'), 425, 43, buttons)
    for s in range(9):
        write_bmp4(os.path.join(out, 'ktr%d_101.bmp' % s), 710, 495, section(s, False))
        write_bmp4(os.path.join(out, 'ktr%da101.bmp' % s), 710, 495, section(s, True))
    write_bmp4(os.path.join(out, 'ktr9_101.bmp'), 710, 495, free_standing)
    write_bmp4(os.path.join(folder, 'act_but.bmp'), 13, 13, remark_button)
    write_bmp4(os.path.join(folder, 'UComment.bmp'), 61, 65, note_sheet)
    write_bmp4(os.path.join(folder, 'Glory3.bmp'), 144, 108, editor_buttons)


TRANSPARENT = (255, 251, 240)
FLAG_BANDS = [(RED, WHITE), (BLUE, WHITE), (BLUE, RED), ((90, 160, 90), WHITE),
              ((220, 180, 60), RED), (BLACK, (220, 180, 60))]


def flags(x, y):
    cell, dy = divmod(y, 19)
    if x > 24 or dy > 17:
        return TRANSPARENT
    if cell == 18:
        return [BLACK, RED, (220, 180, 60)][min(dy // 6, 2)]
    if cell == 19:
        cx, cy = x - 12, dy - 9
        if 30 <= cx * cx + cy * cy <= 45 and (x + dy) % 3 == 0:
            return (220, 180, 60)
        return BLUE
    a, b = FLAG_BANDS[cell % len(FLAG_BANDS)]
    return a if (x // 9 + cell) % 2 == 0 else b


def nad_buttons(x, y):
    sizes = {577: (42, 8), 587: (9, 7), 598: (40, 41)}
    for top, (w, h) in sizes.items():
        if top <= y < top + h:
            look, dx = divmod(x, w)
            if look > 3:
                return GREY
            dy = y - top
            if dx == 0 or dy == 0 or dx == w - 1 or dy == h - 1:
                return DARK
            return [(180, 170, 150), (40, 80, 200), (60, 150, 170), BLACK][look]
    return GREY


def main_annex(folder):
    out = os.path.join(folder, 'NAD')
    os.makedirs(out, exist_ok=True)
    write_bmp4(os.path.join(out, 'EuroFlags.bmp'), 26, 380, flags)
    write_bmp4(os.path.join(out, 'Buttons.bmp'), 168, 640, nad_buttons)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(os.path.join(sys.argv[1], 'private'))
    main_annex(sys.argv[1])
