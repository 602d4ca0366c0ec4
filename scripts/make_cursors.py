#!/usr/bin/env python3
"""Writes the map's drag cursors to data/cursors/ as XPM images.

Each cursor is the usual arrow with its hot spot at the tip (0, 0) and a badge at its lower right that says what a
drop there does. Run it again after changing a picture; the images are checked in.
"""

import pathlib

SIZE = 32

ARROW = [
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X........X",
    "X.....XXXXX",
    "X..X..X",
    "X.X X..X",
    "XX  X..X",
    "X    X..X",
    "     X..X",
    "      X..X",
    "      X..X",
    "       XX",
]

# 16 x 16 badges: X black, . white, blank transparent.
BADGES = {
    # Orders for the leader himself: a little menu.
    135: [
        "XXXXXXXXXXXXXX",
        "X............X",
        "X.XXXXXXXXX..X",
        "X............X",
        "X.XXXXXXX....X",
        "X............X",
        "X.XXXXXXXXXX.X",
        "X............X",
        "X.XXXXXX.....X",
        "X............X",
        "XXXXXXXXXXXXXX",
    ],
    # Orders in the province the drag began in: a hexagon with a menu line.
    136: [
        "      XXXX",
        "    XX....XX",
        "  XX........XX",
        " X............X",
        " X..XXXXXXXX..X",
        " X............X",
        " X..XXXXXXXX..X",
        " X............X",
        "  XX........XX",
        "    XX....XX",
        "      XXXX",
    ],
    # A feature: a tower.
    137: [
        " XX..XX..XX",
        " X........X",
        " XXXXXXXXXX",
        "  X......X",
        "  X..XX..X",
        "  X..XX..X",
        "  X......X",
        "  X......X",
        "  X..XX..X",
        "  X.X..X.X",
        "  X.X..X.X",
        "  XXXXXXXX",
    ],
    # Another character: a figure.
    138: [
        "    XXXX",
        "   X....X",
        "   X....X",
        "   X....X",
        "    XXXX",
        "  XXXXXXXX",
        " X........X",
        " X.X....X.X",
        " X.X....X.X",
        " XXX....XXX",
        "   X.XX.X",
        "   X.XX.X",
        "   X.XX.X",
        "   XXXXXX",
    ],
    # A move: a bold arrow to the right.
    139: [
        "        X",
        "        XX",
        "        X.X",
        " XXXXXXXX..X",
        " X.........X",
        " X..........X",
        " X.........X",
        " XXXXXXXX..X",
        "        X.X",
        "        XX",
        "        X",
    ],
    # A spell: a star.
    140: [
        "       X",
        "      X.X",
        "      X.X",
        "XXXXXXX.XXXXXXX",
        " X...........X",
        "  X.........X",
        "   X.......X",
        "   X...X...X",
        "  X...X X...X",
        "  X..X   X..X",
        " X..X     X..X",
        " XXX       XXX",
    ],
    # The race and army-types line: a banner on its pole, to recruit.
    931: [
        " XX",
        " X.XXXXXXXX",
        " X.X......X",
        " X.X......X",
        " X.X......X",
        " X.XXXXXXXX",
        " X.X",
        " X.X",
        " X.X",
        " X.X",
        " X.X",
        "XX.XX",
        "X...X",
        "XXXXX",
    ],
}

NAMES = {135: "pop", 136: "same_province", 137: "feature", 138: "character", 139: "move", 140: "cast_spell",
         931: "race_line"}


def paint(grid, art, left, top):
    for y, line in enumerate(art):
        for x, c in enumerate(line):
            if c != " ":
                grid[top + y][left + x] = c


def xpm(number):
    grid = [[" "] * SIZE for _ in range(SIZE)]
    paint(grid, ARROW, 0, 0)
    paint(grid, BADGES[number], 14, 15)
    name = "cursor_" + NAMES[number]
    lines = ["/* XPM */", "static const char *%s[] = {" % name, '"%d %d 3 1 0 0",' % (SIZE, SIZE),
             '"  c None",', '". c #FFFFFF",', '"X c #000000",']
    rows = ['"%s"' % "".join(row) for row in grid]
    lines.append(",\n".join(rows))
    lines.append("};")
    return "\n".join(lines) + "\n"


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "data" / "cursors"
    folder.mkdir(parents=True, exist_ok=True)
    for number in BADGES:
        (folder / ("%d.xpm" % number)).write_text(xpm(number))


if __name__ == "__main__":
    main()
