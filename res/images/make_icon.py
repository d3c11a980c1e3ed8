#!/usr/bin/env python3
"""Draws the Talvane program icon and writes it to Talvane.ico next to this script.

The same drawing is also written for the desktop, in the hicolor icon theme's layout under
hicolor/ next to this script: PNG files of 16, 24, 32, 48, 64, 128 and 256 pixels and a
scalable SVG, all named after the program's desktop id. The larger PNG sizes and the SVG
enlarge the 32 x 32 pixels to square blocks; 24 and 16 pixels average the area each new pixel
covers. The window keeps the one 32 x 32, 16-colour image of Talvane.ico.

For Windows Explorer, the taskbar and the installer, TalvaneApp.ico holds the same drawing in the
sizes Windows asks for: 16 and 48 pixels averaged as for the theme (32-bit colour with alpha),
the classic 32 x 32, 16-colour image itself, and 256 pixels as a PNG of enlarged blocks.

The picture is a small school blackboard in a wooden frame: the chalk label "x²"
in the top-left corner and a yellow parabola that crosses the chalk x axis at
its two roots. Everything outside the frame is transparent.

File format (kept deliberately plain so that every icon reader accepts it):
  * one image only, 32 x 32 pixels, 16 colours, 4 bits per pixel, uncompressed;
  * a BITMAPINFOHEADER whose biHeight is 64, because an icon bitmap stores the
    colour (XOR) rows followed by the 1-bit transparency (AND) rows;
  * a 16-entry palette: the classic 16-colour VGA palette in the order Windows
    uses for 4-bit icons;
  * an AND mask where a set bit means "transparent"; the colour bits under a
    transparent pixel are 0 (black), as the format expects;
  * rows stored bottom-up, each XOR row 16 bytes and each AND row 4 bytes
    (both already multiples of 4 bytes).

Only the Python 3 standard library is used and the output is deterministic.
Run:  python3 make_icon.py [FOLDER]    (FOLDER defaults to this script's folder)
"""

import os
import struct
import sys

from raster import line_points, png_bytes, resample, scale_up, svg_text

SIZE = 32

# The classic 16-colour VGA palette, Windows order, as (R, G, B).
PALETTE = [
    (0x00, 0x00, 0x00),  # 0  black
    (0x80, 0x00, 0x00),  # 1  maroon
    (0x00, 0x80, 0x00),  # 2  green
    (0x80, 0x80, 0x00),  # 3  olive
    (0x00, 0x00, 0x80),  # 4  navy
    (0x80, 0x00, 0x80),  # 5  purple
    (0x00, 0x80, 0x80),  # 6  teal
    (0xC0, 0xC0, 0xC0),  # 7  silver
    (0x80, 0x80, 0x80),  # 8  grey
    (0xFF, 0x00, 0x00),  # 9  red
    (0x00, 0xFF, 0x00),  # 10 lime
    (0xFF, 0xFF, 0x00),  # 11 yellow
    (0x00, 0x00, 0xFF),  # 12 blue
    (0xFF, 0x00, 0xFF),  # 13 magenta
    (0x00, 0xFF, 0xFF),  # 14 cyan
    (0xFF, 0xFF, 0xFF),  # 15 white
]

# Palette indices used by the drawing.
BLACK, MAROON, GREEN, OLIVE, SILVER, YELLOW, WHITE = 0, 1, 2, 3, 7, 11, 15

# Chalk glyphs, drawn pixel by pixel ("#" = chalk).
GLYPH_X = [
    "#...#",
    ".#.#.",
    "..#..",
    ".#.#.",
    "#...#",
]
GLYPH_SQUARE = [
    "##.",
    "..#",
    ".#.",
    "###",
]

# The board: outer black outline, two rings of wood, green writing surface.
BOARD_TOP, BOARD_BOTTOM = 2, 29          # outline rows
BOARD_LEFT, BOARD_RIGHT = 0, SIZE - 1    # outline columns
FRAME = 3                                # outline + wood, in pixels

# Chalk axes and the parabola (columns and rows of the 32 x 32 image).
AXIS_ROW = 20        # the x axis
AXIS_COL = 21        # the y axis, also the parabola's axis of symmetry
VERTEX = (21, 23)    # lowest point of the parabola, below the x axis
ARM_TOP_ROW = 7      # the arms reach this row ...
ARM_HALF_WIDTH = 7   # ... this many columns left and right of the vertex


def line(put, x0, y0, x1, y1, c):
    """Bresenham line, both ends included."""
    for x, y in line_points(x0, y0, x1, y1):
        put(x, y, c)


def build_pixels():
    """Returns (colour index rows, transparency rows), top row first."""
    colours = [[BLACK] * SIZE for _ in range(SIZE)]
    clear = [[True] * SIZE for _ in range(SIZE)]

    def put(x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            colours[y][x] = c
            clear[y][x] = False

    # Frame and board, ring by ring from the outside in. The wood is lit from
    # the top left: olive on the outer ring, maroon shade on the inner ring and
    # along the bottom.
    for y in range(BOARD_TOP, BOARD_BOTTOM + 1):
        for x in range(BOARD_LEFT, BOARD_RIGHT + 1):
            ring = min(x - BOARD_LEFT, BOARD_RIGHT - x, y - BOARD_TOP, BOARD_BOTTOM - y)
            if ring == 0:
                corner = x in (BOARD_LEFT, BOARD_RIGHT) and y in (BOARD_TOP, BOARD_BOTTOM)
                if not corner:      # rounded corners stay transparent
                    put(x, y, BLACK)
            elif ring == 1:
                put(x, y, MAROON if y == BOARD_BOTTOM - 1 else OLIVE)
            elif ring == 2:
                put(x, y, OLIVE if y == BOARD_BOTTOM - 2 else MAROON)
            else:
                put(x, y, GREEN)

    # A stick of chalk lying on the bottom of the frame.
    for x in range(5, 10):
        put(x, BOARD_BOTTOM - 2, WHITE)
    put(10, BOARD_BOTTOM - 2, SILVER)

    inner_left, inner_right = BOARD_LEFT + FRAME, BOARD_RIGHT - FRAME
    inner_top, inner_bottom = BOARD_TOP + FRAME, BOARD_BOTTOM - FRAME

    # Chalk axes with small arrow heads.
    for x in range(inner_left + 1, inner_right + 1):
        put(x, AXIS_ROW, SILVER)
    put(inner_right - 1, AXIS_ROW - 1, SILVER)
    put(inner_right - 1, AXIS_ROW + 1, SILVER)
    for y in range(inner_top, inner_bottom + 1):
        put(AXIS_COL, y, SILVER)
    put(AXIS_COL - 1, inner_top + 1, SILVER)
    put(AXIS_COL + 1, inner_top + 1, SILVER)

    # The parabola y = vy - k (x - vx)^2: consecutive columns are joined by
    # straight segments so the yellow chalk line has no gaps.
    vx, vy = VERTEX
    k = (vy - ARM_TOP_ROW) / float(ARM_HALF_WIDTH ** 2)
    points = [(x, int(round(vy - k * (x - vx) ** 2)))
              for x in range(vx - ARM_HALF_WIDTH, vx + ARM_HALF_WIDTH + 1)]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        line(put, x0, y0, x1, y1, YELLOW)

    # "x²" in white chalk in the top-left corner of the board.
    def glyph(rows, left, top):
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch == "#":
                    put(left + dx, top + dy, WHITE)

    glyph(GLYPH_X, inner_left + 1, inner_top + 4)
    glyph(GLYPH_SQUARE, inner_left + 7, inner_top + 1)
    return colours, clear


def encode_ico(colours, clear):
    xor_rows = []
    for row in reversed(colours):  # bottom-up
        xor_rows.append(bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2)))
    and_rows = []
    for row in reversed(clear):
        bits = 0
        for x in range(SIZE):
            bits = (bits << 1) | (1 if row[x] else 0)
        and_rows.append(bits.to_bytes(SIZE // 8, "big"))
    xor_data = b"".join(xor_rows)
    and_data = b"".join(and_rows)

    header = struct.pack(
        "<IiiHHIIiiII",
        40,          # biSize
        SIZE,        # biWidth
        SIZE * 2,    # biHeight: XOR rows + AND rows
        1,           # biPlanes
        4,           # biBitCount
        0,           # biCompression = BI_RGB
        len(xor_data) + len(and_data),  # biSizeImage
        0, 0,        # resolution, unused in icons
        0, 0,        # biClrUsed (0 = all 16), biClrImportant
    )
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    image = header + palette + xor_data + and_data

    icondir = struct.pack("<HHH", 0, 1, 1)  # reserved, type 1 = icon, one image
    entry = struct.pack(
        "<BBBBHHII",
        SIZE, SIZE,  # width, height
        16,          # colours in the palette
        0,           # reserved
        1,           # planes
        4,           # bits per pixel
        len(image),  # size of the image data
        6 + 16,      # offset of the image data
    )
    return icondir + entry + image


def dib_image(rgba):
    """A 32-bit icon image of the RGBA picture: BGRA rows and the AND mask, both bottom-up."""
    size = len(rgba)
    xor_data = b"".join(bytes(c for (r, g, b, a) in row for c in (b, g, r, a))
                        for row in reversed(rgba))
    mask_row = (size + 31) // 32 * 4
    and_rows = []
    for row in reversed(rgba):
        bits = 0
        for (_, _, _, a) in row:
            bits = (bits << 1) | (1 if a == 0 else 0)
        bits <<= mask_row * 8 - size
        and_rows.append(bits.to_bytes(mask_row, "big"))
    and_data = b"".join(and_rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         len(xor_data) + len(and_data), 0, 0, 0, 0)
    return header + xor_data + and_data


def encode_app_ico(colours, clear, rgba):
    """Icon images of 16, 32 (the classic one), 48 and 256 pixels, in that order."""
    classic = encode_ico(colours, clear)[6 + 16:]
    images = [
        (16, 32, dib_image(resample(rgba, 16))),
        (32, 4, classic),
        (48, 32, dib_image(resample(rgba, 48))),
        (256, 32, png_bytes(scale_up(rgba, 256 // SIZE))),
    ]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, bits, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 16 if bits == 4 else 0, 0, 1,
                           bits, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, _, data in images)


# The desktop id the icon files are named after, and the sizes the hicolor theme gets.
DESKTOP_ID = "io.github.talvane.Talvane"
THEME_SIZES = (16, 24, 32, 48, 64, 128, 256)


def rgba_pixels(colours, clear):
    """The drawing as (r, g, b, a) rows, transparent where the icon's mask is set."""
    return [[(0, 0, 0, 0) if clear[y][x] else PALETTE[colours[y][x]] + (255,)
             for x in range(SIZE)] for y in range(SIZE)]


def theme_picture(rgba, size):
    if size % SIZE == 0:
        return scale_up(rgba, size // SIZE)
    return resample(rgba, size)


def write_theme_icons(folder, rgba):
    for size in THEME_SIZES:
        apps = os.path.join(folder, "hicolor", "%dx%d" % (size, size), "apps")
        os.makedirs(apps, exist_ok=True)
        with open(os.path.join(apps, DESKTOP_ID + ".png"), "wb") as f:
            f.write(png_bytes(theme_picture(rgba, size)))
    apps = os.path.join(folder, "hicolor", "scalable", "apps")
    os.makedirs(apps, exist_ok=True)
    with open(os.path.join(apps, DESKTOP_ID + ".svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(svg_text(rgba, "Talvane"))


def main():
    colours, clear = build_pixels()
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Talvane.ico"), "wb") as f:
        f.write(encode_ico(colours, clear))
    with open(os.path.join(folder, "TalvaneApp.ico"), "wb") as f:
        f.write(encode_app_ico(colours, clear, rgba_pixels(colours, clear)))
    write_theme_icons(folder, rgba_pixels(colours, clear))


if __name__ == "__main__":
    main()
