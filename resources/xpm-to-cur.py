#!/usr/bin/env python3
"""Writes a two-colour Windows cursor (.cur) from an XPM picture.

Usage: xpm-to-cur.py PICTURE.xpm CURSOR.cur HOTSPOT_X HOTSPOT_Y

The picture may use three colours: None (transparent), black and white; so the
Windows and the Qt builds draw the pipette from one picture.
"""
import struct
import sys

from xpm_reader import read_xpm


def two_colours(pixels):
    """None stays transparent; black is 0 and white is 1."""
    value = {None: None, (0, 0, 0): 0, (255, 255, 255): 1}
    return [[value[p] for p in row] for row in pixels]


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
    pixels = two_colours(pixels)
    with open(cursor, "wb") as f:
        f.write(cursor_file(width, height, pixels, hot_x, hot_y))


if __name__ == "__main__":
    main()
