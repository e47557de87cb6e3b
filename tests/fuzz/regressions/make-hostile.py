#!/usr/bin/env python3
"""Writes the hostile pictures of today's kinds kept among the regressions, which the
ordinary tests of both builds replay: each must be refused with a clear error or drawn,
and the start that names one ends in seconds within its memory bound (e2e tests)."""
import os
import struct
import subprocess
import zlib

here = os.path.dirname(os.path.abspath(__file__))
fixtures = os.path.join(here, "..", "..", "desktop", "fixtures")


def write(kind, name, data):
    with open(os.path.join(here, kind, name), "wb") as f:
        f.write(data)


def chunk(tag, data):
    return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))


def png(width, height, extra=b"", pixels=None):
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    rows = pixels if pixels is not None else b"".join(b"\0" + b"\x80\x40\x20" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + extra + chunk(b"IDAT", zlib.compress(rows, 9)) +
            chunk(b"IEND", b""))


# A small file claiming a huge picture: its pixels would be 40 GB.
write("png", "refused-claims-100000x100000.png", png(100000, 100000, pixels=b"\0" * 16))
# 48 MiB of text and of colour profile behind 48 KiB each: the decoder must not inflate them.
bomb = zlib.compress(b"\0" * (48 << 20), 9)
write("png", "ztxt-bomb.png", png(8, 6, chunk(b"zTXt", b"Comment\0\0" + bomb)))
write("png", "iccp-bomb.png", png(8, 6, chunk(b"iCCP", b"icc\0\0" + bomb)))

# A lossless WebP of noise cut halfway.
whole = subprocess.run(["convert", "-size", "32x32", "xc:", "+noise", "Random", "-define", "webp:lossless=true",
                        "webp:-"], check=True, capture_output=True).stdout
write("webp", "truncated.webp", whole[:len(whole) // 2])


def gif(frames, side):
    """`frames` frames of side x side on a 1 x 1 screen, each but the first holding one pixel of data."""
    out = b"GIF89a" + struct.pack("<HHBBB", 1, 1, 0x80, 0, 0) + b"\0\0\0\xff\xff\xff"
    # Netscape looping, as animations have.
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\0\0\0"
    for _ in range(frames):
        out += b"\x21\xf9\x04\x00\x01\x00\x00\x00"  # graphic control: a hundredth of a second
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, side, side, 0) + b"\x02\x02\x44\x01\x00"
    return out + b"\x3b"


write("gif", "thousands-of-frames.gif", gif(3000, 1))
# 201 frames of 1000 x 1000 on a 1 x 1 screen: together more pixels than any picture may have.
write("gif", "refused-frames-beyond-the-budget.gif", gif(201, 1000))

# The opaque fixture with its strip table claiming 2^28 strips.
tif = bytearray(open(os.path.join(fixtures, "opaque-6x4.tif"), "rb").read())
order = "<" if tif[:2] == b"II" else ">"
ifd = struct.unpack(order + "I", tif[4:8])[0]
count = struct.unpack(order + "H", tif[ifd:ifd + 2])[0]
for i in range(count):
    entry = ifd + 2 + 12 * i
    if struct.unpack(order + "H", tif[entry:entry + 2])[0] in (273, 279):
        tif[entry + 4:entry + 8] = struct.pack(order + "I", 1 << 28)
write("tiff", "refused-huge-strip-count.tif", bytes(tif))
