#!/usr/bin/env python3
"""Prints the box (x y width height) that a window of one colour covers in a picture, or with
--not, a window of any other colour; "none" when there is none. Rows and columns with fewer than
40 such pixels are left out, so a mouse pointer on the picture does not count.

    screen_box.py shot.png R G B [--not]
"""
import subprocess
import sys

LEAST = 40


def main():
    png = sys.argv[1]
    colour = bytes(int(v) for v in sys.argv[2:5])
    other = "--not" in sys.argv[5:]
    width = int(subprocess.run(["identify", "-format", "%w", png], capture_output=True,
                               check=True).stdout)
    raw = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], capture_output=True,
                         check=True).stdout
    height = len(raw) // 3 // width
    rows = {}
    for y in range(height):
        row = raw[y * width * 3:(y + 1) * width * 3]
        hits = [x for x in range(width) if (row[x * 3:x * 3 + 3] != colour) == other]
        if len(hits) >= LEAST:
            rows[y] = hits
    columns = {}
    for hits in rows.values():
        for x in hits:
            columns[x] = columns.get(x, 0) + 1
    xs = [x for x, n in columns.items() if n >= LEAST]
    ys = [y for y, hits in rows.items() if any(columns[x] >= LEAST for x in hits)]
    if not xs or not ys:
        print("none")
    else:
        print(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


if __name__ == "__main__":
    main()
