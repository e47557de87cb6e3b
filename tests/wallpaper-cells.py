#!/usr/bin/env python3
"""Reads a calendar's cells back from a written wallpaper, for the shell tests of both programs.

The tests paint every class of cell in a pure colour of its own, with no transparency, so each
cell is one solid patch of its colour (its digits in the same colour, or in a light colour that
never reaches the cell's edge). A patch of a class's colour is one cell.

  wallpaper-cells.py days BMP YEAR MONTH
      Prints each day of the month as "DAY:CLASS" (o ordinary, w weekend, t today, e event),
      read from the grid of date cells (weeks are rows, from Monday).
  wallpaper-cells.py agenda BMP LINES below|above LEFT TOP RIGHT BOTTOM
      Checks the agenda: LINES cells in the events' colour beside the grid, on that side of
      it, apart from it and inside the work area given; the first line's text stays within
      its cell. Says what is wrong and ends with 1 otherwise.
"""
import calendar
import struct
import sys
from collections import Counter

ORDINARY, WEEKEND, TODAY, EVENT = (0, 255, 0), (255, 0, 0), (255, 255, 0), (0, 0, 255)
DAY_NAMES, TITLE = (255, 0, 255), (0, 255, 255)
CLASSES = {ORDINARY: "o", WEEKEND: "w", TODAY: "t", EVENT: "e"}
# A patch smaller than this is a stray pixel of a digit's edge, not a cell.
SMALLEST_CELL = 40


def read_bmp(path):
    with open(path, "rb") as file:
        data = file.read()
    if data[:2] != b"BM":
        sys.exit(f"{path}: no BMP")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits != 24:
        sys.exit(f"{path}: {bits} bits a pixel, not 24")
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        stored = y if height < 0 else abs(height) - 1 - y
        start = offset + stored * stride
        line = data[start:start + width * 3]
        rows.append([(line[x + 2], line[x + 1], line[x]) for x in range(0, width * 3, 3)])
    return rows


def patches(rows, colours):
    """Each 4-connected patch of one of the colours, as (colour, left, top, right, bottom)."""
    height, width = len(rows), len(rows[0])
    seen = [bytearray(width) for _ in range(height)]
    found = []
    for y in range(height):
        for x in range(width):
            colour = rows[y][x]
            if seen[y][x] or colour not in colours:
                continue
            seen[y][x] = 1
            stack, count = [(x, y)], 0
            left, top, right, bottom = x, y, x, y
            while stack:
                px, py = stack.pop()
                count += 1
                left, right, top, bottom = min(left, px), max(right, px), min(top, py), max(bottom, py)
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if 0 <= nx < width and 0 <= ny < height and not seen[ny][nx] and rows[ny][nx] == colour:
                        seen[ny][nx] = 1
                        stack.append((nx, ny))
            if count >= SMALLEST_CELL:
                found.append((colour, left, top, right + 1, bottom + 1))
    return found


def date_cells(found):
    """The date cells: the patches of a class colour of the size most of them share."""
    sizes = Counter((r - l, b - t) for c, l, t, r, b in found if c in CLASSES)
    size = sizes.most_common(1)[0][0]
    return [p for p in found if p[0] in CLASSES and (p[3] - p[1], p[4] - p[2]) == size]


def days(path, year, month):
    cells = date_cells(patches(read_bmp(path), set(CLASSES)))
    tops = sorted({p[2] for p in cells})
    lefts = sorted({p[1] for p in cells})
    if len(lefts) != 7:
        sys.exit(f"{len(lefts)} columns of date cells, not 7")
    blanks, count = calendar.monthrange(year, month)
    by_place = {(tops.index(p[2]), lefts.index(p[1])): CLASSES[p[0]] for p in cells}
    marks = []
    for day in range(1, count + 1):
        line, position = divmod(blanks + day - 1, 7)
        marks.append(f"{day}:{by_place.get((line, position), '?')}")
    print(" ".join(marks))


def text_extent(rows, cell):
    """The leftmost and rightmost column of light text pixels within the cell's rows."""
    _, left, top, right, bottom = cell
    xs = [x for y in range(top, bottom) for x, (r, g, b) in enumerate(rows[y]) if r > 200 and g > 200 and b > 200]
    return (min(xs), max(xs) + 1) if xs else None


def agenda(path, lines, side, area):
    rows = read_bmp(path)
    found = patches(rows, set(CLASSES) | {DAY_NAMES, TITLE})
    cells = date_cells(found)
    grid = [p for p in found if p in cells or p[0] in (DAY_NAMES, TITLE)]
    grid_top, grid_bottom = min(p[2] for p in grid), max(p[4] for p in grid)
    agenda_cells = sorted((p for p in found if p[0] == EVENT and p not in cells), key=lambda p: p[2])
    problems = []
    if len(agenda_cells) != lines:
        problems.append(f"{len(agenda_cells)} agenda lines, not {lines}")
    for cell in agenda_cells:
        _, left, top, right, bottom = cell
        if side == "below" and top < grid_bottom or side == "above" and bottom > grid_top:
            problems.append(f"a line at {top}..{bottom} is not {side} the grid at {grid_top}..{grid_bottom}")
        if left < area[0] or top < area[1] or right > area[2] or bottom > area[3]:
            problems.append(f"a line at {left},{top}..{right},{bottom} leaves the work area {area}")
    if agenda_cells:
        first = agenda_cells[0] if side == "below" else agenda_cells[-1]
        extent = text_extent(rows, first)
        if extent is None:
            problems.append("the first line shows no text")
        elif extent[0] <= first[1] + 1 or extent[1] >= first[3] - 1:
            problems.append(f"the first line's text spans {extent}, over its cell's edges {first[1]}..{first[3]}")
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"grid {grid_top}..{grid_bottom}; agenda " + " ".join(f"{p[1]},{p[2]}..{p[3]},{p[4]}" for p in agenda_cells))
    return 1 if problems else 0


def main(args):
    if args[:1] == ["days"] and len(args) == 4:
        days(args[1], int(args[2]), int(args[3]))
        return 0
    if args[:1] == ["agenda"] and len(args) == 8:
        return agenda(args[1], int(args[2]), args[3], [int(a) for a in args[4:8]])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
