#!/usr/bin/env python3
"""Writes the module's images into res/ from the pixel grids below.

Run by hand after changing a grid:  python3 tools/resgen/resgen.py [OUTDIR]
The outputs are committed, so the build never needs this script.
"""
import os
import struct
import sys

# The 16-colour VGA palette, index order as in a 4-bit DIB.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, GREY, RED, BLUE, WHITE = 0, 8, 9, 12, 15

# --- bitmap 1000: the list's state images -------------------------------------------------
# r red (the image list's transparent colour), g grey frame, w white, b blue tick.
CHECK_CLEAR = [
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrggggggggggggrr",
    "rrgwwwwwwwwwwgrr",
    "rrgwwwwwwwwwwgrr",
    "rrgwwwwwwwwwwgrr",
    "rrgwwwwwwwwwwgrr",
    "rrgwwwwwwwwwwgrr",
    "rrgwwwwwwwwwwgrr",
    "rrgwwwwwwwwwwgrr",
    "rrgwwwwwwwwwwgrr",
    "rrgwwwwwwwwwwgrr",
    "rrgwwwwwwwwwwgrr",
    "rrggggggggggggrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
]
CHECK_TICKED = [
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrggggggggggggrr",
    "rrgwwwwwwwwwwgrr",
    "rrgwwwwwwwwwwgrr",
    "rrgwwwwwwwwbwgrr",
    "rrgwwwwwwwbbwgrr",
    "rrgwwwwwwbbwwgrr",
    "rrgwbwwwbbwwwgrr",
    "rrgwbbwbbwwwwgrr",
    "rrgwwbbbwwwwwgrr",
    "rrgwwwbwwwwwwgrr",
    "rrgwwwwwwwwwwgrr",
    "rrggggggggggggrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
]
CHECK_COLOURS = {"r": RED, "g": GREY, "w": WHITE, "b": BLUE}

# --- icon 325: the hint bubble -----------------------------------------------------------------
# . transparent, # black outline, o white, ! blue mark.
HINT = [
    "................................",
    "........################........",
    "......##oooooooooooooooo##......",
    "....##oooooooooooooooooooo##....",
    "...#ooooooooooo!!ooooooooooo#...",
    "..#ooooooooooo!!!!ooooooooooo#..",
    ".#oooooooooooo!!!!oooooooooooo#.",
    ".#oooooooooooo!!!!oooooooooooo#.",
    ".#oooooooooooo!!!!oooooooooooo#.",
    ".#oooooooooooo!!!!oooooooooooo#.",
    ".#ooooooooooooo!!ooooooooooooo#.",
    ".#ooooooooooooo!!ooooooooooooo#.",
    ".#ooooooooooooo!!ooooooooooooo#.",
    ".#oooooooooooooooooooooooooooo#.",
    ".#oooooooooooooooooooooooooooo#.",
    ".#ooooooooooooo!!ooooooooooooo#.",
    ".#oooooooooooo!!!!oooooooooooo#.",
    ".#ooooooooooooo!!ooooooooooooo#.",
    "..#oooooooooooooooooooooooooo#..",
    "...#oooooooooooooooooooooooo#...",
    "....##oooooooooooooooooooo##....",
    "......#ooooo##############......",
    "......#oooo#....................",
    ".....#oooo#.....................",
    ".....#ooo#......................",
    "....#ooo#.......................",
    "....#oo#........................",
    "...#o#..........................",
    "...##...........................",
    "................................",
    "................................",
    "................................",
]
HINT_COLOURS = {"#": BLACK, "o": WHITE, "!": BLUE}

# --- cursor 153: the pointing hand; its hot spot is the top of the index finger ----------------
# . transparent, # black, o white.
HAND_HOTSPOT = (12, 5)
HAND = [
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "...........###..................",
    "..........#ooo#.................",
    "..........#ooo#.................",
    "..........#ooo#.................",
    "..........#ooo#.................",
    "..........#ooo#.................",
    "..........#ooo####..............",
    "..........#ooo#ooo####..........",
    "..........#ooo#ooo#ooo###.......",
    "..........#ooo#ooo#ooo#oo#......",
    "......###.#ooo#ooo#ooo#oo#......",
    ".....#ooo##ooooooooooooooo#.....",
    ".....#oooo#ooooooooooooooo#.....",
    "......#oooooooooooooooooooo#....",
    ".......#ooooooooooooooooooo#....",
    "........#oooooooooooooooooo#....",
    "........#ooooooooooooooooo#.....",
    ".........#oooooooooooooooo#.....",
    "..........#oooooooooooooo#......",
    "..........#oooooooooooooo#......",
    "...........#oooooooooooo#.......",
    "...........##############.......",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]


def check_grid(grid, width, height, legend, name):
    if len(grid) != height or any(len(r) != width for r in grid):
        sys.exit(f"{name}: the grid must be {width} x {height}")
    bad = {c for r in grid for c in r} - set(legend)
    if bad:
        sys.exit(f"{name}: unknown pixel characters {sorted(bad)}")


def checkbox_rule(x, y, ticked):
    """The state images as a rule, to catch a slip in the drawn grids."""
    ys = {4: 8, 5: 9, 6: 10, 7: 9, 8: 8, 9: 7, 10: 6, 11: 5}
    if ticked and x in ys and y in (ys[x], ys[x] + 1):
        return BLUE
    if 2 <= x <= 13 and 2 <= y <= 13:
        return GREY if x in (2, 13) or y in (2, 13) else WHITE
    return RED


def pack4(indices):
    return bytes((indices[i] << 4) | indices[i + 1] for i in range(0, len(indices), 2))


def pack1(bits):
    out = bytearray()
    for i in range(0, len(bits), 8):
        v = 0
        for b in bits[i:i + 8]:
            v = (v << 1) | b
        out.append(v)
    return bytes(out)


def pad4(data):
    return data + b"\0" * (-len(data) % 4)


def info_header(width, height, bpp, image_bytes, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, 0, image_bytes, 0, 0, colours, 0)


def palette_bytes(colours):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in colours)


def dib_rows(rows):
    """DIB rows run bottom-up, each padded to 32 bits."""
    return b"".join(pad4(r) for r in reversed(rows))


def make_checkbox():
    for grid in (CHECK_CLEAR, CHECK_TICKED):
        check_grid(grid, 16, 16, CHECK_COLOURS, "checkbox")
    rows = []
    for y in range(16):
        line = [CHECK_COLOURS[c] for c in CHECK_CLEAR[y] + CHECK_TICKED[y]]
        for x in range(32):
            want = checkbox_rule(x % 16, y, x >= 16)
            if line[x] != want:
                sys.exit(f"checkbox: pixel ({x}, {y}) is {line[x]}, the rule says {want}")
        rows.append(pack4(line))
    bits = dib_rows(rows)
    header = info_header(32, 16, 4, len(bits), 16) + palette_bytes(PALETTE)
    offset = 14 + len(header)
    return struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset) + header + bits


def icon_image(grid, legend, bpp, colours):
    """One icon or cursor image: header (double height), palette, colour bits, AND mask."""
    colour_rows, mask_rows = [], []
    for r in grid:
        idx = [legend.get(c, 0) for c in r]
        colour_rows.append(pack4(idx) if bpp == 4 else pack1(idx))
        mask_rows.append(pack1([1 if c == "." else 0 for c in r]))
    xor, and_ = dib_rows(colour_rows), dib_rows(mask_rows)
    return info_header(32, 64, bpp, len(xor) + len(and_), len(colours)) + palette_bytes(colours) + xor + and_


def icon_file(kind, image, colour_count, field4, field6):
    """ICONDIR with one entry; for a cursor (kind 2) the two fields are the hot spot."""
    head = struct.pack("<HHH", 0, kind, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, colour_count, 0, field4, field6, len(image), 6 + 16)
    return head + entry + image


def make_hint():
    check_grid(HINT, 32, 32, ".#o!", "hint")
    return icon_file(1, icon_image(HINT, HINT_COLOURS, 4, PALETTE), 16, 1, 4)


def make_hand():
    check_grid(HAND, 32, 32, ".#o", "hand")
    hx, hy = HAND_HOTSPOT
    if HAND[hy][hx] != "#" or any(HAND[y][hx] != "." for y in range(hy)):
        sys.exit("hand: the hot spot must be the top pixel of the fingertip")
    image = icon_image(HAND, {"#": 0, "o": 1}, 1, [(0, 0, 0), (255, 255, 255)])
    return icon_file(2, image, 2, hx, hy)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "res")
    for name, data in (("checkbox.bmp", make_checkbox()), ("hint.ico", make_hint()),
                       ("hand.cur", make_hand())):
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
