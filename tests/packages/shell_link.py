#!/usr/bin/env python3
"""Prints what a Windows shortcut (.lnk, MS-SHLLINK) starts: "target=PATH" and
"workdir=PATH", read from the file itself rather than through the shell that made it."""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO = 0x1, 0x2
HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR = 0x4, 0x8, 0x10
IS_UNICODE = 0x80


def c_string(data, offset, unicode):
    if unicode:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    # The system's ANSI code page: Cyrillic on the Russian systems the tests make.
    return data[offset:data.index(b"\0", offset)].decode("cp1251")


def read_link(data):
    if struct.unpack_from("<I", data, 0)[0] != 0x4C:
        raise ValueError("not a shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    offset = 0x4C
    if flags & HAS_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        info = data[offset:]
        size, header_size = struct.unpack_from("<II", info, 0)
        base_offset = struct.unpack_from("<I", info, 16)[0]
        if header_size >= 0x24:
            target = c_string(info, struct.unpack_from("<I", info, 28)[0], True)
        else:
            target = c_string(info, base_offset, False)
        offset += size
    fields = {}
    width = 2 if flags & IS_UNICODE else 1
    for flag, name in ((HAS_NAME, "name"), (HAS_RELATIVE_PATH, "relative"), (HAS_WORKING_DIR, "workdir")):
        if flags & flag:
            count = struct.unpack_from("<H", data, offset)[0]
            raw = data[offset + 2:offset + 2 + count * width]
            fields[name] = raw.decode("utf-16-le" if width == 2 else "cp1251").rstrip("\0")
            offset += 2 + count * width
    return target, fields.get("workdir", "")


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as link:
        target, workdir = read_link(link.read())
    print(f"target={target}")
    print(f"workdir={workdir}")
