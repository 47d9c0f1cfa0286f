#!/usr/bin/env python3
"""Draws the 24x24 icons of the message editor's tool buttons (plain drawings of our own)
as PNG files under images/. Shapes are drawn four times larger and averaged down, which
smooths their edges. Run from this folder:
    python3 make_editor_icons.py
"""

import os
import struct
import zlib

SIZE = 24
SCALE = 4
INK = (40, 60, 90)
PAGE = (250, 250, 250)
EDGE = (90, 100, 120)
BLUE = (40, 110, 200)
GREEN = (50, 150, 70)
RED = (200, 50, 40)
SUN = (240, 180, 30)


class Canvas:
    def __init__(self):
        self.n = SIZE * SCALE
        self.px = [[None] * self.n for _ in range(self.n)]

    def rect(self, x0, y0, x1, y1, colour):
        """Fills [x0, x1) x [y0, y1) in icon pixels."""
        for y in range(int(y0 * SCALE), int(y1 * SCALE)):
            for x in range(int(x0 * SCALE), int(x1 * SCALE)):
                if 0 <= x < self.n and 0 <= y < self.n:
                    self.px[y][x] = colour

    def frame(self, x0, y0, x1, y1, colour, fill=None):
        if fill:
            self.rect(x0, y0, x1, y1, fill)
        self.rect(x0, y0, x1, y0 + 1, colour)
        self.rect(x0, y1 - 1, x1, y1, colour)
        self.rect(x0, y0, x0 + 1, y1, colour)
        self.rect(x1 - 1, y0, x1, y1, colour)

    def polygon(self, points, colour):
        """Even-odd fill of a polygon given in icon pixels."""
        pts = [(x * SCALE, y * SCALE) for x, y in points]
        for y in range(self.n):
            yc = y + 0.5
            xs = []
            for (xa, ya), (xb, yb) in zip(pts, pts[1:] + pts[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(a + 0.5), int(b + 0.5)):
                    if 0 <= x < self.n:
                        self.px[y][x] = colour

    def line(self, xa, ya, xb, yb, width, colour):
        dx, dy = xb - xa, yb - ya
        length = (dx * dx + dy * dy) ** 0.5
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny), (xa - nx, ya - ny)], colour)

    def disc(self, cx, cy, r, colour):
        for y in range(self.n):
            for x in range(self.n):
                if ((x + 0.5) / SCALE - cx) ** 2 + ((y + 0.5) / SCALE - cy) ** 2 <= r * r:
                    self.px[y][x] = colour

    def letter_a(self, x0, y0, height, colour):
        """A capital A whose box starts at (x0, y0)."""
        w = height * 0.8
        self.line(x0, y0 + height, x0 + w / 2, y0, 2, colour)
        self.line(x0 + w / 2, y0, x0 + w, y0 + height, 2, colour)
        self.rect(x0 + w * 0.25, y0 + height * 0.6, x0 + w * 0.75, y0 + height * 0.6 + 1.6, colour)

    def png(self):
        rows = []
        for y in range(SIZE):
            row = bytearray([0])
            for x in range(SIZE):
                r = g = b = a = 0
                for sy in range(SCALE):
                    for sx in range(SCALE):
                        c = self.px[y * SCALE + sy][x * SCALE + sx]
                        if c:
                            r += c[0]
                            g += c[1]
                            b += c[2]
                            a += 1
                if a:
                    row += bytes([r // a, g // a, b // a, 255 * a // (SCALE * SCALE)])
                else:
                    row += bytes(4)
            rows.append(bytes(row))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
                + chunk(b"IEND", b""))


def page(c):
    c.polygon([(5, 2), (15, 2), (20, 7), (20, 22), (5, 22)], EDGE)
    c.polygon([(6, 3), (14, 3), (14, 8), (19, 8), (19, 21), (6, 21)], PAGE)
    c.polygon([(15, 3.5), (18.5, 7), (15, 7)], PAGE)


def font_size(c, bigger):
    c.letter_a(2, 7, 13, INK)
    c.rect(14, 10, 22, 12, BLUE)
    if bigger:
        c.rect(17, 7, 19, 15, BLUE)


def justify(c, where):
    for i, length in enumerate([18, 12, 18, 12, 18]):
        y = 4 + i * 3.5
        if where == "left":
            x0 = 3
        elif where == "right":
            x0 = 21 - length
        else:
            x0 = 12 - length / 2
        c.rect(x0, y, x0 + length, y + 2, INK)


def vertical(c, where):
    c.frame(3, 2, 21, 22, EDGE, PAGE)
    y0 = {"top": 4, "center": 9.5, "bottom": 15}[where]
    c.rect(6, y0, 18, y0 + 5, BLUE)
    c.rect(5, {"top": 3.5, "center": 11.5, "bottom": 19.5}[where], 19, {"top": 4, "center": 12.5, "bottom": 20.5}[where], RED)


def insert_text(c):
    c.frame(2, 2, 22, 22, EDGE, PAGE)
    c.rect(6, 5, 18, 8, INK)
    c.rect(10.5, 5, 13.5, 19, INK)


def insert_image(c):
    c.frame(2, 4, 22, 20, EDGE, PAGE)
    c.disc(16, 8.5, 2.2, SUN)
    c.polygon([(3, 19), (9, 10), (14, 19)], GREEN)
    c.polygon([(10, 19), (15, 13), (21, 19)], (30, 110, 50))


ICONS = {
    "page-simple.png": page,
    "format-font-size-less.png": lambda c: font_size(c, False),
    "format-font-size-more.png": lambda c: font_size(c, True),
    "format-justify-left-5.png": lambda c: justify(c, "left"),
    "format-justify-center-5.png": lambda c: justify(c, "center"),
    "format-justify-right-5.png": lambda c: justify(c, "right"),
    "align-vertical-top-2.png": lambda c: vertical(c, "top"),
    "align-vertical-center-2.png": lambda c: vertical(c, "center"),
    "align-vertical-bottom-2.png": lambda c: vertical(c, "bottom"),
    "insert-text-3.png": insert_text,
    "insert-image-3.png": insert_image,
}


def main():
    for name, draw in ICONS.items():
        canvas = Canvas()
        draw(canvas)
        with open(os.path.join("images", name), "wb") as out:
            out.write(canvas.png())


if __name__ == "__main__":
    main()
