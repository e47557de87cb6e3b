"""Reads the XPM pictures of resources/ for the converters that turn them into the
Windows resource script's files.

read_xpm(path) -> (width, height, rows): each pixel None for transparent, else an
(r, g, b) tuple. Colours are "None", "#RRGGBB", "black" or "white"; 1 or more
characters a pixel.
"""
import re

NAMED = {"none": None, "black": (0, 0, 0), "white": (255, 255, 255)}


def colour_of(value):
    value = value.lower()
    if value in NAMED:
        return NAMED[value]
    if re.fullmatch(r"#[0-9a-f]{6}", value):
        return tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    raise ValueError("colour not understood: " + value)


def read_xpm(path):
    with open(path, encoding="ascii") as f:
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', f.read())
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        palette[key] = colour_of(rest[rest.index("c") + 1])
    rows = strings[1 + colours:1 + colours + height]
    if len(rows) != height or any(len(row) != width * per_pixel for row in rows):
        raise ValueError(path + ": rows do not match the declared size")
    return width, height, [[palette[row[x * per_pixel:(x + 1) * per_pixel]] for x in range(width)] for row in rows]
