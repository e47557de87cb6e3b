#!/usr/bin/env python3
"""Prints the string table of a Windows program's version resource as "Key=Value" lines,
and "FixedFileVersion=a.b.c.d" from its fixed part."""
import struct
import sys


def align(offset):
    return (offset + 3) & ~3


def key_at(data, offset):
    end = offset
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def walk(data, offset, found):
    """One version block at offset: its key, its value, then its children."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    key, after_key = key_at(data, offset + 6)
    value_at = align(after_key)
    if key == "VS_VERSION_INFO":
        ms, ls = struct.unpack_from("<II", data, value_at + 8)
        found["FixedFileVersion"] = f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
        children = align(value_at + value_length)
    elif value_type == 1 and value_length:
        found[key] = data[value_at:value_at + 2 * value_length].decode("utf-16-le", "replace").split("\0")[0]
        children = offset + length
    else:
        children = align(value_at + value_length)
    while children < offset + length:
        child_length = struct.unpack_from("<H", data, children)[0]
        if child_length == 0:
            break
        walk(data, children, found)
        children = align(children + child_length)


if __name__ == "__main__":
    data = open(sys.argv[1], "rb").read()
    start = data.find("VS_VERSION_INFO".encode("utf-16-le"))
    if start < 6:
        sys.exit("no version resource")
    found = {}
    walk(data, start - 6, found)
    for key, value in found.items():
        print(f"{key}={value}")
