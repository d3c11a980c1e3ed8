"""Small raster helpers shared by the image generators."""

import struct
import zlib


def line_points(x0, y0, x1, y1):
    """The pixels of a Bresenham line from (x0, y0) to (x1, y1), both ends included."""
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x1 > x0 else -1), (1 if y1 > y0 else -1)
    err = dx + dy
    while True:
        yield x0, y0
        if x0 == x1 and y0 == y1:
            return
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def scale_up(pixels, factor):
    """Nearest-neighbour enlargement by a whole factor: every pixel becomes a square block."""
    out = []
    for row in pixels:
        wide = [p for p in row for _ in range(factor)]
        out.extend(list(wide) for _ in range(factor))
    return out


def resample(pixels, size):
    """Area-weighted resampling of a square RGBA picture to size x size.

    Each target pixel averages the source area it covers, weighting every source pixel by the
    part of it that falls inside and its colour by its opacity, so that transparent pixels do
    not darken the edges. Integer arithmetic keeps the result the same everywhere.
    """
    src = len(pixels)
    out = []
    for ty in range(size):
        row = []
        for tx in range(size):
            r = g = b = a = 0
            # Target pixel (tx, ty) covers source [tx*src/size, (tx+1)*src/size); in units of
            # 1/size of a source pixel that is [tx*src, (tx+1)*src).
            for sy in range(ty * src // size, ((ty + 1) * src - 1) // size + 1):
                wy = min((ty + 1) * src, (sy + 1) * size) - max(ty * src, sy * size)
                for sx in range(tx * src // size, ((tx + 1) * src - 1) // size + 1):
                    wx = min((tx + 1) * src, (sx + 1) * size) - max(tx * src, sx * size)
                    pr, pg, pb, pa = pixels[sy][sx]
                    w = wx * wy * pa
                    r += pr * w
                    g += pg * w
                    b += pb * w
                    a += wx * wy * pa
            area = src * src
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(((r + a // 2) // a, (g + a // 2) // a, (b + a // 2) // a,
                            (a + area // 2) // area))
        out.append(row)
    return out


def png_bytes(pixels):
    """An 8-bit RGBA PNG of the picture (rows top first, pixels as (r, g, b, a)).

    Every row uses filter type 0 and the data is compressed by zlib at its highest level; the
    file carries no time stamp or text, so the same picture always gives the same bytes.
    """
    height, width = len(pixels), len(pixels[0])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # RGBA, no interlace
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg_text(pixels, title):
    """A scalable drawing of pixel art: one square per pixel, runs of a colour merged.

    The view box is the picture's own pixel grid and crisp edges are asked for, so the picture
    keeps its hard pixel steps at any size instead of being smoothed.
    """
    height, width = len(pixels), len(pixels[0])
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"'
        ' shape-rendering="crispEdges">' % (width, height, width, height),
        "  <title>%s</title>" % title,
    ]
    for y, row in enumerate(pixels):
        x = 0
        while x < width:
            r, g, b, a = row[x]
            end = x + 1
            while end < width and row[end] == row[x]:
                end += 1
            if a:
                opacity = "" if a == 255 else ' fill-opacity="%.3f"' % (a / 255.0)
                lines.append('  <rect x="%d" y="%d" width="%d" height="1" fill="#%02x%02x%02x"%s/>'
                             % (x, y, end - x, r, g, b, opacity))
            x = end
    lines.append("</svg>")
    return "\n".join(lines) + "\n"
