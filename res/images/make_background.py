#!/usr/bin/env python3
"""Draws the main window background of Talvane and writes Background.bmp next to this script.

The picture is a green school blackboard in a wooden frame with a chalk tray.
Along its top edge runs a line of chalk formulas (the quadratic equation, its
discriminant and the root formula, a power and a root of degree n): the main
window is small and shows only the top-left part of the picture, so that strip
must look finished on its own. Below it the board holds chalk axes with the
parabola y = x^2 - 4 and its two roots, powers and roots, a 3 x 3 determinant
and the linear system it belongs to, solved by Cramer's rule. The tray carries
two sticks of chalk and a felt eraser.

The program draws the picture stretched to 450 x 295 pixels with
nearest-neighbour scaling, so everything is crisp pixel art: flat colours, no
smoothing, no dithering. Flat areas also keep the compressed file small.

File format:
  * a Windows device-independent bitmap (BITMAPFILEHEADER + BITMAPINFOHEADER),
    320 x 240 pixels, 8 bits per pixel, a full 256-entry palette;
  * rows stored bottom-up (positive biHeight);
  * BI_RLE8 compression (biCompression = 1) using only encoded runs,
    absolute-mode runs (padded to a 16-bit boundary as the format requires),
    end-of-line (0, 0) and end-of-bitmap (0, 1). Delta escapes (0, 2) are
    never written: some decoders, Qt's among them, leave the pixels a delta
    skips uninitialised. Every row is written in full.

Before writing, the script decodes its own RLE stream and checks that it gives
back exactly the drawn pixels. Only the Python 3 standard library is used and
the output is deterministic.
Run:  python3 make_background.py
"""

import math
import os
import struct

from raster import line_points

WIDTH, HEIGHT = 320, 240

# ---------------------------------------------------------------------------
# Palette. The colours the drawing uses come first; the rest of the 256
# entries are a 6 x 6 x 6 colour cube and a grey ramp, so the palette is a
# complete, ordinary one.

NAMED = [
    ("outline",     (46, 26, 12)),
    ("board",       (40, 84, 60)),
    ("board_wiped", (46, 93, 67)),
    ("board_ghost", (52, 101, 74)),
    ("board_shade", (30, 66, 47)),
    ("chalk",       (236, 238, 226)),
    ("chalk_dim",   (186, 200, 184)),
    ("chalk_yellow", (245, 220, 105)),
    ("chalk_pink",  (242, 148, 160)),
    ("chalk_blue",  (150, 204, 240)),
    ("wood_dark",   (96, 54, 24)),
    ("wood",        (146, 88, 42)),
    ("wood_light",  (176, 114, 58)),
    ("wood_high",   (210, 152, 90)),
    ("wood_grain",  (122, 72, 33)),
    ("felt",        (64, 66, 78)),
    ("felt_light",  (92, 94, 108)),
    ("eraser_wood", (196, 158, 100)),
    ("eraser_edge", (150, 116, 70)),
    ("dust",        (120, 146, 126)),
]
C = {name: i for i, (name, _) in enumerate(NAMED)}


def build_palette():
    colours = [rgb for _, rgb in NAMED]
    for r in range(6):
        for g in range(6):
            for b in range(6):
                colours.append((r * 51, g * 51, b * 51))
    grey_count = 256 - len(colours)
    for i in range(grey_count):
        v = (i * 255) // max(1, grey_count - 1)
        colours.append((v, v, v))
    assert len(colours) == 256
    return colours


# ---------------------------------------------------------------------------
# Canvas and drawing primitives.

class Canvas:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        """Fills the rectangle with corners (x0, y0) and (x1, y1), inclusive."""
        for y in range(max(0, y0), min(self.h, y1 + 1)):
            row = self.px[y]
            for x in range(max(0, x0), min(self.w, x1 + 1)):
                row[x] = c

    def block(self, x, y, size, c):
        self.rect(x, y, x + size - 1, y + size - 1, c)

    def line(self, x0, y0, x1, y1, c, size=1):
        """Bresenham line drawn with a square brush of the given size."""
        for x, y in line_points(x0, y0, x1, y1):
            self.block(x, y, size, c)

    def ellipse(self, cx, cy, rx, ry, c, only=None):
        """Fills an ellipse; with `only`, recolours just pixels of that colour."""
        for y in range(cy - ry, cy + ry + 1):
            t = (y - cy) / float(ry)
            half = int(round(rx * math.sqrt(max(0.0, 1.0 - t * t))))
            for x in range(cx - half, cx + half + 1):
                if 0 <= x < self.w and 0 <= y < self.h:
                    if only is None or self.px[y][x] == only:
                        self.px[y][x] = c


# ---------------------------------------------------------------------------
# A tiny chalk font. Normal glyphs are 7 rows high (lower-case letters use the
# bottom 5); small glyphs for exponents and indices are 5 rows high.

FONT = {
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": ["..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "b": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."],
    "c": [".....", ".....", ".###.", "#....", "#....", "#...#", ".###."],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "x": [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "y": [".....", ".....", "#...#", "#...#", ".####", "....#", ".###."],
    "z": [".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "Δ": ["..#..", "..#..", ".#.#.", ".#.#.", "#...#", "#...#", "#####"],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "-": [".....", ".....", ".....", "####.", ".....", ".....", "....."],
    "=": [".....", ".....", "#####", ".....", "#####", ".....", "....."],
    "±": ["..#..", "..#..", "#####", "..#..", "..#..", ".....", "#####"],
    "(": ["..#", ".#.", "#..", "#..", "#..", ".#.", "..#"],
    ")": ["#..", ".#.", "..#", "..#", "..#", ".#.", "#.."],
    "/": ["....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."],
    ",": ["..", "..", "..", "..", "..", ".#", "#."],
    "·": ["..", "..", "..", "##", "..", "..", ".."],
}

SMALL = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "3": ["##.", "..#", ".#.", "..#", "##."],
    "n": ["...", "##.", "#.#", "#.#", "#.#"],
    "x": ["...", "#.#", ".#.", "#.#", "..."],
    ",": [".", ".", ".", "#", "#"],
}

# The radical sign: 9 rows, from two rows above the top of a normal glyph down
# to its baseline; the bar over the radicand continues its top row.
RADICAL = [
    ".....#",
    ".....#",
    "....#.",
    "....#.",
    "....#.",
    "#..#..",
    ".#.#..",
    "..##..",
    "..#...",
]


def draw_glyph(cv, rows, x, y, c, scale):
    for dy, row in enumerate(rows):
        for dx, ch in enumerate(row):
            if ch == "#":
                cv.block(x + dx * scale, y + dy * scale, scale, c)
    return len(rows[0]) * scale


def split_group(s, i):
    """Returns (text, next index) for "{...}" or a single character at s[i]."""
    if s[i] == "{":
        j = s.index("}", i)
        return s[i + 1:j], j + 1
    return s[i], i + 1


def text(cv, x, y, s, c, scale=1):
    """Draws a formula with its top-left corner at (x, y); returns the end x.

    Markup: "^2" or "^{10}" raises small digits, "_1" or "_{1,2}" lowers them,
    "√{D}" draws a radical over D, "<" steps back one pixel (to tuck a degree
    under a radical), a space is a 3-pixel gap.
    """
    i = 0
    while i < len(s):
        ch = s[i]
        if ch in "^_":
            body, i = split_group(s, i + 1)
            dy = -1 if ch == "^" else 4
            for k in body:
                x += draw_glyph(cv, SMALL[k], x, y + dy * scale, c, scale) + scale
            continue
        if ch == "√":
            body, i = split_group(s, i + 1)
            top = y - 2 * scale
            x += draw_glyph(cv, RADICAL, x, top, c, scale) - scale
            end = text(cv, x + scale, y, body, c, scale)
            cv.rect(x, top, end, top + scale - 1, c)
            x = end + scale
            continue
        i += 1
        if ch == " ":
            x += 3 * scale
        elif ch == "<":
            x -= scale
        else:
            x += draw_glyph(cv, FONT[ch], x, y, c, scale) + scale
    return x


# ---------------------------------------------------------------------------
# The scene.

FRAME = 7            # frame width on the left, right and top, outline included
TRAY_TOP = 224       # first row of the chalk tray
BOARD = (FRAME, FRAME, WIDTH - 1 - FRAME, TRAY_TOP - 1)   # writing surface


class Lcg:
    """A fixed-seed pseudo-random sequence, so the wood grain never changes."""

    def __init__(self, seed):
        self.state = seed

    def next(self, n):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return (self.state >> 8) % n


def draw_wood_bar(cv, x0, y0, x1, y1, horizontal, rng):
    """A piece of wood with grain running along its length."""
    cv.rect(x0, y0, x1, y1, C["wood"])
    length = (x1 - x0 + 1) if horizontal else (y1 - y0 + 1)
    across = (y1 - y0 + 1) if horizontal else (x1 - x0 + 1)
    for lane in range(across):
        pos = rng.next(20)
        while pos < length:
            run = 12 + rng.next(40)
            colour = C["wood_grain"] if rng.next(3) else C["wood_light"]
            for t in range(pos, min(length, pos + run)):
                if horizontal:
                    cv.put(x0 + t, y0 + lane, colour)
                else:
                    cv.put(x0 + lane, y0 + t, colour)
            pos += run + 10 + rng.next(50)


def draw_frame(cv):
    rng = Lcg(20240611)
    w, h = cv.w, cv.h
    # Top and side bars, meeting in mitred corners.
    draw_wood_bar(cv, 0, 0, w - 1, FRAME - 1, True, rng)
    left = Canvas(FRAME, TRAY_TOP, 0)
    right = Canvas(FRAME, TRAY_TOP, 0)
    draw_wood_bar(left, 0, 0, FRAME - 1, TRAY_TOP - 1, False, rng)
    draw_wood_bar(right, 0, 0, FRAME - 1, TRAY_TOP - 1, False, rng)
    for y in range(TRAY_TOP):
        for x in range(FRAME):
            if y >= x:                       # below the mitre on the left
                cv.px[y][x] = left.px[y][x]
            if y >= FRAME - 1 - x:           # below the mitre on the right
                cv.px[y][w - FRAME + x] = right.px[y][x]
    # Light falls from the top left: bright top and left edges, dark inner rim.
    cv.rect(1, 1, w - 2, 1, C["wood_high"])
    cv.rect(1, 1, 1, TRAY_TOP - 1, C["wood_high"])
    cv.rect(w - 2, 1, w - 2, TRAY_TOP - 1, C["wood_dark"])
    cv.line(1, 1, FRAME - 1, FRAME - 1, C["wood_dark"])
    cv.line(w - 2, 1, w - FRAME, FRAME - 1, C["wood_dark"])
    cv.rect(FRAME - 1, FRAME - 1, w - FRAME, FRAME - 1, C["wood_dark"])
    cv.rect(FRAME - 1, FRAME - 1, FRAME - 1, TRAY_TOP - 1, C["wood_dark"])
    cv.rect(w - FRAME, FRAME - 1, w - FRAME, TRAY_TOP - 1, C["wood_high"])
    # Outline around the whole picture.
    cv.rect(0, 0, w - 1, 0, C["outline"])
    cv.rect(0, 0, 0, h - 1, C["outline"])
    cv.rect(w - 1, 0, w - 1, h - 1, C["outline"])
    cv.rect(0, h - 1, w - 1, h - 1, C["outline"])

    # The chalk tray: a flat top the chalk lies on, then the front of the shelf.
    cv.rect(1, TRAY_TOP, w - 2, TRAY_TOP, C["wood_dark"])
    draw_wood_bar(cv, 1, TRAY_TOP + 1, w - 2, TRAY_TOP + 5, True, rng)
    cv.rect(1, TRAY_TOP + 1, w - 2, TRAY_TOP + 1, C["wood_high"])
    cv.rect(1, TRAY_TOP + 6, w - 2, TRAY_TOP + 6, C["wood_high"])
    draw_wood_bar(cv, 1, TRAY_TOP + 7, w - 2, h - 3, True, rng)
    cv.rect(1, h - 2, w - 2, h - 2, C["wood_dark"])


def draw_board(cv):
    x0, y0, x1, y1 = BOARD
    cv.rect(x0, y0, x1, y1, C["board"])
    # Old eraser strokes: wide, slightly lighter arcs.
    cv.ellipse(240, 196, 70, 14, C["board_wiped"])
    cv.ellipse(205, 120, 95, 9, C["board_wiped"])
    cv.ellipse(60, 60, 46, 8, C["board_wiped"])
    # The shadow of the frame on the board.
    cv.rect(x0, y0, x1, y0 + 1, C["board_shade"])
    cv.rect(x0, y0, x0 + 1, y1, C["board_shade"])
    # Chalk dust gathered along the bottom.
    cv.rect(x0, y1, x1, y1, C["dust"])


def draw_top_strip(cv):
    """The line of formulas the main window shows at its top."""
    y = FRAME + 3
    x = FRAME + 6
    x = text(cv, x, y, "ax^2+bx+c=0", C["chalk"]) + 12
    x = text(cv, x, y, "D=b^2-4ac", C["chalk_yellow"]) + 12
    x = text(cv, x, y, "x_{1,2}=(-b±√{D})/2a", C["chalk"]) + 12
    x = text(cv, x, y, "x^n", C["chalk_blue"]) + 10
    text(cv, x, y, "^n<√{x}", C["chalk_pink"])
    # A chalk underline ties the strip together.
    cv.rect(FRAME + 6, y + 10, x + 28, y + 10, C["chalk_dim"])


def draw_graph(cv):
    """Axes with the parabola y = x^2 - 4 and its roots -2 and 2."""
    ox, oy = 82, 150          # the origin
    ux, uy = 12, 10           # pixels per unit on each axis
    white, dim = C["chalk"], C["chalk_dim"]
    # Axes with arrow heads.
    cv.rect(18, oy, 150, oy, white)
    cv.line(150, oy, 145, oy - 3, white)
    cv.line(150, oy, 145, oy + 3, white)
    cv.rect(ox, 32, ox, 214, white)
    cv.line(ox, 32, ox - 3, 37, white)
    cv.line(ox, 32, ox + 3, 37, white)
    text(cv, 144, oy + 6, "x", white)
    text(cv, ox + 6, 32, "y", white)
    # Ticks.
    for k in range(-5, 6):
        if k:
            cv.rect(ox + k * ux, oy - 2, ox + k * ux, oy + 2, dim)
    for k in range(-6, 12):
        if k:
            cv.rect(ox - 2, oy - k * uy, ox + 2, oy - k * uy, dim)
    text(cv, ox - 7, oy + 4, "0", dim)
    text(cv, ox - 8, oy - 4 * uy - 3, "4", dim)

    # The parabola in yellow chalk, two pixels thick.
    def row_of(px):
        u = (px - ox) / float(ux)
        return int(round(oy - (u * u - 4.0) * uy))

    points = []
    for px in range(ox - 6 * ux, ox + 6 * ux + 1):
        py = row_of(px)
        if py >= 36:
            points.append((px, py))
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        cv.line(ax, ay, bx, by, C["chalk_yellow"], size=2)
    text(cv, 128, 84, "y=x^2-4", C["chalk_yellow"])

    # The roots, marked in pink.
    for k in (-2, 2):
        rx = ox + k * ux
        cv.ellipse(rx, oy, 3, 3, C["chalk_pink"])
        cv.put(rx, oy, C["board"])
    text(cv, ox - 2 * ux - 12, oy + 6, "x_1", C["chalk_pink"])
    text(cv, ox + 2 * ux + 1, oy + 6, "x_2", C["chalk_pink"])
    text(cv, 20, 196, "x_1=-2", C["chalk_pink"])
    text(cv, 20, 206, "x_2=2", C["chalk_pink"])


def draw_powers(cv):
    white = C["chalk"]
    text(cv, 176, 34, "2^{10}=1024", white, scale=2)
    text(cv, 176, 66, "^3<√{27}=3", white, scale=2)


# The linear system on the board: its matrix, right-hand sides and the
# solution x = 1, y = 3, z = 1.
SYSTEM = [[2, 1, 3], [0, 1, 4], [1, 0, 2]]
RIGHT = [8, 7, 3]


def det3(m):
    return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
            - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
            + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))


def draw_determinant(cv):
    """Δ of the system below, written as a 3 x 3 determinant."""
    white, blue = C["chalk"], C["chalk_blue"]
    top, left = 100, 176
    x = text(cv, left, top + 18, "Δ=", blue, scale=2) + 4
    bar_top, bar_bottom = top - 2, top + 3 * 18 - 3
    cv.rect(x, bar_top, x + 1, bar_bottom, white)
    for r, row in enumerate(SYSTEM):
        for col, value in enumerate(row):
            text(cv, x + 8 + col * 20, top + r * 18, str(value), white, scale=2)
    x += 8 + 3 * 20 - 2
    cv.rect(x, bar_top, x + 1, bar_bottom, white)
    text(cv, x + 8, top + 18, "=%d" % det3(SYSTEM), blue, scale=2)


def draw_system(cv):
    """The linear system whose determinant is shown above, and its x by Cramer's rule."""
    white, pink = C["chalk"], C["chalk_pink"]
    left, top = 186, 166
    # A curly brace in front of the three equations.
    bx = left - 8
    cv.rect(bx + 2, top + 1, bx + 2, top + 10, white)
    cv.rect(bx + 2, top + 17, bx + 2, top + 26, white)
    cv.put(bx + 3, top, white)
    cv.put(bx + 4, top, white)
    cv.put(bx + 3, top + 27, white)
    cv.put(bx + 4, top + 27, white)
    cv.put(bx + 1, top + 11, white)
    cv.put(bx + 1, top + 16, white)
    cv.rect(bx, top + 12, bx, top + 15, white)
    rows = ["2x+y+3z=%d" % RIGHT[0], "y+4z=%d" % RIGHT[1], "x+2z=%d" % RIGHT[2]]
    offsets = [0, 12, 0]       # "y+4z" starts under "y", as on a blackboard
    for i, eq in enumerate(rows):
        text(cv, left + offsets[i], top + 1 + i * 10, eq, white)
    d = det3(SYSTEM)
    dx = det3([[RIGHT[r]] + SYSTEM[r][1:] for r in range(3)])
    assert dx % d == 0
    text(cv, left - 8, top + 36, "x=Δ_x/Δ=%d/%d=%d" % (dx, d, dx // d), pink)


def draw_tray_items(cv):
    t = TRAY_TOP
    # Two sticks of chalk lying on the tray.
    cv.rect(40, t - 2, 63, t + 1, C["chalk"])
    cv.rect(40, t + 1, 63, t + 1, C["chalk_dim"])
    cv.rect(63, t - 2, 63, t + 1, C["chalk_dim"])
    cv.rect(74, t - 1, 87, t + 1, C["chalk_yellow"])
    cv.rect(87, t - 1, 87, t + 1, C["wood_high"])
    # The felt eraser: a wooden back on a dark felt pad.
    ex0, ex1 = 236, 284
    cv.rect(ex0, t - 12, ex1, t - 5, C["eraser_wood"])
    cv.rect(ex0, t - 12, ex1, t - 12, C["wood_high"])
    cv.rect(ex1, t - 12, ex1, t - 5, C["eraser_edge"])
    cv.rect(ex0, t - 4, ex1, t + 1, C["felt"])
    cv.rect(ex0, t - 4, ex1, t - 4, C["felt_light"])
    cv.rect(ex0 - 1, t - 11, ex0 - 1, t + 1, C["outline"])
    cv.rect(ex1 + 1, t - 11, ex1 + 1, t + 1, C["outline"])
    cv.rect(ex0, t - 13, ex1, t - 13, C["outline"])


def draw_scene():
    cv = Canvas(WIDTH, HEIGHT, C["board"])
    draw_board(cv)
    draw_frame(cv)
    draw_top_strip(cv)
    draw_graph(cv)
    draw_powers(cv)
    draw_determinant(cv)
    draw_system(cv)
    draw_tray_items(cv)
    return cv.px


# ---------------------------------------------------------------------------
# BI_RLE8 encoding and a strict decoder used to check it.

def encode_row(row):
    """Encodes one row as encoded runs and absolute runs (no escapes)."""
    out = bytearray()
    n, i = len(row), 0
    while i < n:
        run = 1
        while i + run < n and run < 255 and row[i + run] == row[i]:
            run += 1
        if run >= 3 or n - i <= 2:
            out += bytes((run, row[i]))
            i += run
            continue
        # Collect literal pixels until a run of three or more begins.
        j = i
        while j < n and j - i < 255:
            if j + 2 < n and row[j] == row[j + 1] == row[j + 2]:
                break
            j += 1
        count = j - i
        if count < 3:
            # Absolute mode needs at least 3 pixels (0,1 and 0,2 are escapes).
            for k in range(i, j):
                out += bytes((1, row[k]))
        else:
            out += bytes((0, count)) + bytes(row[i:j])
            if count & 1:
                out.append(0)        # pad the run to a 16-bit boundary
        i = j
    return out


def encode_rle8(pixels):
    """pixels: rows top first. Returns the RLE8 stream, bottom row first."""
    out = bytearray()
    rows = list(reversed(pixels))
    for k, row in enumerate(rows):
        out += encode_row(row)
        out += b"\x00\x01" if k == len(rows) - 1 else b"\x00\x00"
    return bytes(out)


def decode_rle8(data, w, h):
    """Decodes a BI_RLE8 stream, refusing deltas and any incomplete row."""
    rows, row, i = [], [], 0
    while True:
        count, value = data[i], data[i + 1]
        i += 2
        if count:
            row += [value] * count
        elif value == 0 or value == 1:
            if len(row) != w:
                raise ValueError("row %d has %d pixels" % (len(rows), len(row)))
            rows.append(row)
            row = []
            if value == 1:
                break
        elif value == 2:
            raise ValueError("delta escape")
        else:
            row += list(data[i:i + value])
            i += value + (value & 1)
        if len(row) > w:
            raise ValueError("row %d is too long" % len(rows))
    if i != len(data) or len(rows) != h:
        raise ValueError("stream has %d rows, %d trailing bytes" % (len(rows), len(data) - i))
    return list(reversed(rows))


def bmp_bytes(pixels, palette):
    rle = encode_rle8(pixels)
    if decode_rle8(rle, WIDTH, HEIGHT) != pixels:
        raise ValueError("RLE8 round trip does not reproduce the picture")
    palette_data = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    offset = 14 + 40 + len(palette_data)
    info = struct.pack(
        "<IiiHHIIiiII",
        40,            # biSize
        WIDTH,         # biWidth
        HEIGHT,        # biHeight > 0: rows bottom-up
        1,             # biPlanes
        8,             # biBitCount
        1,             # biCompression = BI_RLE8
        len(rle),      # biSizeImage: size of the compressed data
        2835, 2835,    # 72 dots per inch
        256, 0,        # biClrUsed, biClrImportant
    )
    header = struct.pack("<2sIHHI", b"BM", offset + len(rle), 0, 0, offset)
    return header + info + palette_data + rle


def main():
    pixels = draw_scene()
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Background.bmp")
    with open(out, "wb") as f:
        f.write(bmp_bytes(pixels, build_palette()))


if __name__ == "__main__":
    main()
