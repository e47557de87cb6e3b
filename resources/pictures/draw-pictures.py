#!/usr/bin/env python3
"""Draws the form's small pictures as XPM files beside this script.

The pictures are simple enough to be drawn from a few shapes, so they are kept as this
script and its output: change a shape here and run it again. Both builds read the XPM
files (Qt directly, the Windows resource script through a conversion at build time).
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
NONE = None


class Picture:
    def __init__(self, width, height, ground=NONE):
        self.width, self.height = width, height
        self.pixels = [[ground] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, left, top, right, bottom, colour):
        """Fills left..right-1, top..bottom-1."""
        for y in range(top, bottom):
            for x in range(left, right):
                self.put(x, y, colour)

    def frame(self, left, top, right, bottom, colour):
        for x in range(left, right):
            self.put(x, top, colour)
            self.put(x, bottom - 1, colour)
        for y in range(top, bottom):
            self.put(left, y, colour)
            self.put(right - 1, y, colour)

    def polygon(self, points, colour):
        """Fills the pixels whose centres lie inside the polygon."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(points, x + 0.5, y + 0.5):
                    self.put(x, y, colour)

    def thick_line(self, x0, y0, x1, y1, half_width, colour):
        for y in range(self.height):
            for x in range(self.width):
                if distance_to_segment(x + 0.5, y + 0.5, x0, y0, x1, y1) <= half_width:
                    self.put(x, y, colour)

    def write(self, name):
        colours = sorted({c for row in self.pixels for c in row}, key=lambda c: "" if c is None else c)
        symbols = ".#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@$%&*=-;:<>,~^"
        if len(colours) > len(symbols):
            raise ValueError(f"{name}: too many colours")
        key = {c: (" " if c is None else symbols[i]) for i, c in enumerate(colours)}
        lines = [f"{self.width} {self.height} {len(colours)} 1"]
        lines += [f"{key[c]} c {'None' if c is None else c}" for c in colours]
        lines += ["".join(key[c] for c in row) for row in self.pixels]
        body = ",\n".join(f'"{line}"' for line in lines)
        with open(os.path.join(HERE, name + ".xpm"), "w", encoding="ascii") as f:
            f.write(f"/* XPM */\nstatic const char* {name}[] = {{\n{body}\n}};\n")


def inside(points, x, y):
    result = False
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            result = not result
    return result


def distance_to_segment(px, py, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - x0 - t * dx, py - y0 - t * dy)


def mix(a, b, t):
    """Hex colour between a and b, t from 0 to 1, in a few steps to keep the palette small."""
    t = round(max(0.0, min(1.0, t)) * 6) / 6
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def monitor():
    """A monitor whose screen is left transparent, so the form shows through it."""
    p = Picture(109, 112)
    p.rect(3, 3, 106, 94, "#505050")
    p.frame(3, 3, 106, 94, "#202020")
    p.frame(4, 4, 105, 93, "#8C8C8C")
    p.rect(9, 9, 100, 88, NONE)
    p.frame(8, 8, 101, 89, "#202020")
    p.rect(96, 89, 100, 92, "#40C040")  # power light
    p.polygon([(44, 94), (65, 94), (69, 104), (40, 104)], "#606060")
    p.rect(26, 104, 83, 109, "#505050")
    p.frame(26, 104, 83, 109, "#202020")
    return p


def ball(arrow=None):
    """A shaded blue ball; `arrow` (dx, dy) points a yellow arrow to that corner."""
    p = Picture(20, 20)
    cx = cy = 9.5
    for y in range(20):
        for x in range(20):
            r = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r <= 9.3:
                light = math.hypot(x + 0.5 - 6.5, y + 0.5 - 6.0) / 13.0
                p.put(x, y, mix("#9CCBFF", "#002C8C", light))
            if 8.3 < r <= 9.3:
                p.put(x, y, "#001A5C")
    if arrow:
        dx, dy = arrow
        tip = (cx + dx * 6.0, cy + dy * 6.0)
        tail = (cx - dx * 4.0, cy - dy * 4.0)
        p.thick_line(tail[0], tail[1], tip[0], tip[1], 1.3, "#FFE000")
        head = [tip, (tip[0] - dx * 6.5, tip[1]), (tip[0], tip[1] - dy * 6.5)]
        p.polygon(head, "#FFE000")
    return p


def pipette():
    """A glass pipette with a dark bulb, tip at the lower left, on a white ground."""
    p = Picture(20, 20, "#FFFFFF")
    p.thick_line(2.5, 17.5, 12.0, 8.0, 2.2, "#404040")
    p.thick_line(3.0, 17.0, 12.0, 8.0, 1.1, "#A8D8F0")
    p.thick_line(1.5, 18.5, 4.0, 16.0, 0.8, "#404040")
    p.thick_line(11.0, 9.0, 13.5, 6.5, 2.6, "#202020")
    for y in range(20):
        for x in range(20):
            if math.hypot(x + 0.5 - 15.5, y + 0.5 - 4.5) <= 3.6:
                p.put(x, y, "#A01010")
    return p


def glyph_install():
    """A calendar page."""
    p = Picture(16, 16)
    p.rect(1, 2, 15, 15, "#FFFFFF")
    p.rect(1, 2, 15, 6, "#D02020")
    p.frame(1, 2, 15, 15, "#303030")
    for x in (4, 8, 12):
        p.rect(x - 1, 0, x, 4, "#303030")
    for y in (8, 11):
        for x in (3, 6, 9, 12):
            p.rect(x, y, x + 2, y + 2, "#2040A0")
    return p


def glyph_picture():
    """A framed landscape: sky, sun and a green hill."""
    p = Picture(16, 16)
    p.rect(0, 2, 16, 14, "#8CC8F0")
    p.polygon([(1, 13), (6, 7), (10, 10), (12, 8), (15, 13)], "#2E8B2E")
    for y in range(16):
        for x in range(16):
            if math.hypot(x + 0.5 - 11.5, y + 0.5 - 5.0) <= 1.8:
                p.put(x, y, "#FFD800")
    p.frame(0, 2, 16, 14, "#603000")
    return p


def glyph_exit():
    """An open door with an arrow leaving through it."""
    p = Picture(16, 16)
    p.rect(2, 1, 10, 15, "#8B5A2B")
    p.frame(2, 1, 10, 15, "#3C2410")
    p.rect(7, 8, 9, 9, "#FFD800")
    p.thick_line(6.0, 8.0, 13.0, 8.0, 1.0, "#1C9C1C")
    p.polygon([(15.5, 8.0), (11.5, 4.0), (11.5, 12.0)], "#1C9C1C")
    return p


def main():
    monitor().write("ECRAN")
    ball().write("BOULE")
    ball((-1, -1)).write("BOULE_HAUT_GAUCHE")
    ball((1, -1)).write("BOULE_HAUT_DROITE")
    ball((1, 1)).write("BOULE_BAS_DROITE")
    ball((-1, 1)).write("BOULE_BAS_GAUCHE")
    pipette().write("PIPETTE")
    glyph_install().write("GLYPHE_INSTALLER")
    glyph_picture().write("GLYPHE_IMAGE")
    glyph_exit().write("GLYPHE_SORTIE")


if __name__ == "__main__":
    main()
