#!/usr/bin/env python3
"""Writes a 32-bit Windows bitmap (.bmp) with premultiplied alpha from an XPM picture,
for the resource script: transparent pixels are all zero, so AlphaBlend lets the
control's face through them.

Usage: xpm-to-bmp.py PICTURE.xpm BITMAP.bmp
"""
import struct
import sys

from xpm_reader import read_xpm


def bitmap_file(width, height, pixels):
    data = bytearray()
    for row in reversed(pixels):  # bottom-up
        for pixel in row:
            data += bytes((0, 0, 0, 0)) if pixel is None else bytes((pixel[2], pixel[1], pixel[0], 255))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    return header + info + bytes(data)


def main():
    picture, bitmap = sys.argv[1], sys.argv[2]
    width, height, pixels = read_xpm(picture)
    with open(bitmap, "wb") as f:
        f.write(bitmap_file(width, height, pixels))


if __name__ == "__main__":
    main()
