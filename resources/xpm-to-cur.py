#!/usr/bin/env python3
"""Writes a two-colour Windows cursor (.cur) from an XPM picture.

Usage: xpm-to-cur.py PICTURE.xpm CURSOR.cur HOTSPOT_X HOTSPOT_Y

The picture may use three colours: None (transparent), black and white; so the
Windows and the Qt builds draw the pipette from one picture.
"""
import re
import struct
import sys


def read_xpm(path):
    with open(path, encoding="ascii") as f:
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', f.read())
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        value = rest[rest.index("c") + 1].lower()
        palette[key] = {"none": None, "#000000": 0, "black": 0, "#ffffff": 1, "white": 1}[value]
    rows = strings[1 + colours:1 + colours + height]
    return width, height, [[palette[row[x * per_pixel:(x + 1) * per_pixel]] for x in range(width)] for row in rows]


def mask_rows(width, pixels, bit_of):
    """Rows bottom-up, one bit a pixel, each row padded to four bytes."""
    stride = (width + 31) // 32 * 4
    data = b""
    for row in reversed(pixels):
        bits = bytearray(stride)
        for x, value in enumerate(row):
            if bit_of(value):
                bits[x // 8] |= 0x80 >> (x % 8)
        data += bytes(bits)
    return data


def cursor_file(width, height, pixels, hot_x, hot_y):
    # Colour mask: white pixels; AND mask: transparent pixels keep the screen.
    colour = mask_rows(width, pixels, lambda v: v == 1)
    keep = mask_rows(width, pixels, lambda v: v is None)
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 1, 0, len(colour) + len(keep), 0, 0, 2, 0)
    palette = struct.pack("<8B", 0, 0, 0, 0, 255, 255, 255, 0)
    image = header + palette + colour + keep
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 2, 0, hot_x, hot_y, len(image), 6 + 16)
    return directory + entry + image


def main():
    picture, cursor, hot_x, hot_y = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    width, height, pixels = read_xpm(picture)
    with open(cursor, "wb") as f:
        f.write(cursor_file(width, height, pixels, hot_x, hot_y))


if __name__ == "__main__":
    main()
