#!/usr/bin/env python3
"""Draws the fleet page's icons (plain drawings of our own) as PNG files under images/, with
the canvas of make_editor_icons.py at each icon's own size. Run from this folder:
    python3 make_platform_icons.py
"""

import os

import make_editor_icons as editor


def task(c):
    """A clipboard with ticked lines: the platform task window."""
    c.frame(12, 8, 52, 60, editor.EDGE, editor.PAGE)
    c.rect(24, 4, 40, 12, editor.INK)
    for i, y in enumerate((20, 32, 44)):
        c.rect(28, y + 2, 46, y + 5, editor.INK)
        if i < 2:
            c.line(17, y + 3, 20, y + 7, 2.5, editor.GREEN)
            c.line(20, y + 7, 25, y - 1, 2.5, editor.GREEN)
        else:
            c.frame(17, y, 25, y + 8, editor.EDGE)


def lock(c):
    """A padlock: a sign locked on the platform."""
    c.disc(8, 6.5, 4.2, editor.INK)
    c.disc(8, 6.5, 2.6, None)
    c.rect(2.5, 7, 13.5, 15, editor.SUN)
    c.frame(2.5, 7, 13.5, 15, (150, 100, 10))
    c.rect(7.3, 9.5, 8.7, 12.5, editor.INK)


def globe(c):
    """A globe with meridians: the platform site in the browser."""
    c.disc(24, 24, 21, editor.BLUE)
    c.disc(24, 24, 19, (90, 160, 230))
    c.rect(4, 23, 44, 25, editor.BLUE)
    c.rect(23, 4, 25, 44, editor.BLUE)
    for y in (13, 35):
        c.rect(8, y - 1, 40, y + 1, editor.BLUE)
    c.polygon([(14, 12), (22, 9), (24, 18), (17, 24), (12, 19)], editor.GREEN)
    c.polygon([(27, 27), (36, 25), (38, 33), (30, 39)], editor.GREEN)


def unverified(c):
    """An amber disc holding a question mark: a sign whose connection type could not be
    verified (the platform's answer failed), unlike the red cross of a refused one."""
    import math
    c.disc(24, 24, 21, (150, 100, 10))
    c.disc(24, 24, 19, editor.SUN)
    # The hook: an arc from the upper left round to the right, then down to the stem.
    points = []
    for step in range(13):
        angle = math.radians(200 - step * 20)
        points.append((24 + 7 * math.cos(angle), 18 - 7 * math.sin(angle)))
    points += [(24, 27), (24, 31)]
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        c.line(xa, ya, xb, yb, 4.5, editor.INK)
    for x, y in points:
        c.disc(x, y, 2.25, editor.INK)
    c.disc(24, 37.5, 3, editor.INK)


ICONS = {
    "64x64/task.png": (64, task),
    "16x16/document-encrypt-2.png": (16, lock),
    "48x48/apps/applications-internet.png": (48, globe),
    "connection-unverified.png": (48, unverified),
}


def main():
    for name, (size, draw) in ICONS.items():
        editor.SIZE = size
        canvas = editor.Canvas()
        draw(canvas)
        with open(os.path.join("images", name), "wb") as out:
            out.write(canvas.png())


if __name__ == "__main__":
    main()
