#!/usr/bin/env python3
"""Writes the shipped level data: both level tables, one shelf layout per level and
per day of the year, and the prepared first board "save_0".

Everything comes from the seed and the curves below, so running the tool again gives
the same files byte for byte:

    python3 tools/make_levels.py            # writes under assets/
    python3 tools/make_levels.py --check    # fails when the files differ from a fresh run
"""

import argparse
import json
import os
import random
import sys

SEED = 20240611

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
LEVEL_DIR = "Assets/Tolvane/TextAssets/Levels"
DAILY_DIR = "Assets/Tolvane/TextAssets/CLevels"

NORMAL_ROWS = 150  # rows 71 to 150 loop: 80 rows, a multiple of 10 keeps drop levels on their rows
DAILY_ROWS = 366

# Box kinds and slides as the layout files store them.
NORMAL, SINGLE = 0, 1
NONE, LEFT, RIGHT, UP, DOWN = 0, 1, 2, 3, 4

# Geometry: columns of shelves and the rows they stand in.
COLUMNS = {1: [0.0], 2: [-1.02, 1.02], 3: [-1.98, 0.0, 1.98]}
SINGLE_COLUMNS = {1: [0.0], 2: [-1.2, 1.2], 3: [-1.5, 0.0, 1.5]}
ROW_STEP = 1.3
SLIDE_WIDTH = 9.875  # horizontal wrap of a sliding row
SLIDE_HEIGHT = 16.38  # vertical wrap of a sliding column

# The difficulty curve, one band per line. Values run linearly from the first level of
# a band to its last; a five-level sawtooth (SAW) then makes every fourth level a peak
# and the level after it a breather.
#   first, last: levels of the band
#   shelves: shelf count at the start and end of the band
#   depth: goods per shelf cell (1.0 = only the front row)
#   diff: generator difficulty (0 greedy and forgiving, towards 1 scattered)
#   pace: seconds on the clock per good
BANDS = [
    # first last  shelves   depth       diff          pace
    (1,    5,    (3, 5),   (1.3, 1.8), (0.05, 0.12), (7.0, 6.0)),
    (6,    10,   (5, 6),   (1.9, 2.3), (0.12, 0.20), (5.0, 4.5)),
    (11,   20,   (6, 9),   (2.0, 2.6), (0.15, 0.26), (4.2, 3.6)),
    (21,   40,   (7, 10),  (2.4, 3.0), (0.20, 0.32), (3.6, 3.0)),
    (41,   70,   (8, 11),  (2.8, 3.3), (0.24, 0.36), (3.0, 2.6)),
    (71,   150,  (8, 11),  (2.8, 3.3), (0.26, 0.36), (2.8, 2.5)),
]
SAW = [0.0, 0.5, 0.0, 1.0, -0.6]  # multiplied by the band's diff span / 2

# Features and the level they enter at.
LOCKS_FROM = 8         # padlocks
SINGLES_FROM = 15      # single boxes
SLIDE_ROW_FROM = 25    # a row sliding left or right
SLIDE_COLUMN_FROM = 45  # a column sliding up or down
SPECIAL_FROM = 21      # three special goods (planted by the game, need empty cells)


def is_drop_level(level):
    return level in (11, 12, 13, 19, 20) or (level >= 30 and level % 10 < 2)


def lerp(a, b, t):
    return a + (b - a) * t


def band_of(level):
    for band in BANDS:
        if band[0] <= level <= band[1]:
            return band
    return BANDS[-1]


def fmt(value):
    return "%.2f" % value


# ---------------------------------------------------------------- layouts

def centred_rows(count):
    top = (count - 1) * ROW_STEP / 2
    return [round(top - i * ROW_STEP, 3) for i in range(count)]


def box(kind, x, y, move=NONE):
    return {"id": kind, "moveType": move, "x": round(x, 3), "y": round(y, 3)}


def grid_rows(shelves, columns):
    """Splits a shelf count into rows of at most `columns`, the fuller rows on top."""
    rows = []
    left = shelves
    while left > 0:
        take = min(columns, left)
        rows.append(take)
        left -= take
    # Spread a short last row upwards so that no row holds a single lone shelf
    # unless the grid is one column wide.
    if len(rows) > 1 and rows[-1] == 1 and columns > 2:
        rows[-1] = 2
        rows[-2] -= 1
    return rows


def make_layout(shelves, singles, columns, slide_row=NONE, slide_column=NONE):
    """Shelves in reading order (top row first, left to right), then single boxes."""
    boxes = []
    row_counts = grid_rows(shelves, columns)
    rows_total = len(row_counts) + (1 if singles else 0)
    ys = centred_rows(rows_total)
    for r, count in enumerate(row_counts):
        y = ys[r]
        if slide_row != NONE and r == 0:
            # A sliding row carries its shelves round the whole wrap width.
            step = SLIDE_WIDTH / count
            for i in range(count):
                boxes.append(box(NORMAL, -SLIDE_WIDTH / 2 + step * (i + 0.5), y, slide_row))
            continue
        xs = COLUMNS[count] if count <= 3 else COLUMNS[3]
        for x in xs:
            boxes.append(box(NORMAL, x, y))
    if slide_column != NONE:
        # The middle column slides: its shelves are spread over the wrap height.
        for b in boxes:
            if b["x"] == 0.0 and b["moveType"] == NONE:
                b["moveType"] = slide_column
        moving = [b for b in boxes if b["moveType"] == slide_column]
        step = SLIDE_HEIGHT / max(len(moving), 1)
        for i, b in enumerate(moving):
            b["y"] = round(SLIDE_HEIGHT / 2 - step * (i + 0.5), 3)
    if singles:
        y = ys[-1]
        for x in SINGLE_COLUMNS[singles]:
            boxes.append(box(SINGLE, x, y))
    return boxes


# ---------------------------------------------------------------- rows

def level_row(level, rng):
    """One normal level: (row values, layout)."""
    first, last, shelves_r, depth_r, diff_r, pace_r = band_of(level)
    t = 0.0 if last == first else (level - first) / (last - first)
    saw = SAW[(level - 1) % len(SAW)]
    drop = is_drop_level(level)

    shelves = int(round(lerp(shelves_r[0], shelves_r[1], t)))
    if level > 70:
        shelves = rng.randint(shelves_r[0], shelves_r[1])
    if drop:
        shelves = max(6, shelves - shelves % 3)  # whole rows of three columns
    shelves = max(shelves, 3)

    singles = 0
    if not drop and level >= SINGLES_FROM and level % 3 == 0:
        singles = 2 if level >= 35 and level % 2 == 0 else 1
    s_cargo = 0
    if singles:
        s_cargo = 3 * singles * (2 if level < 50 else rng.choice((2, 3)))

    slide_row = NONE
    slide_column = NONE
    if not drop and level >= SLIDE_ROW_FROM and level % 4 == 1:
        slide_row = LEFT if (level // 4) % 2 == 0 else RIGHT
    if not drop and level >= SLIDE_COLUMN_FROM and level % 7 == 3 and slide_row == NONE:
        slide_column = UP if (level // 7) % 2 == 0 else DOWN
        shelves = max(shelves, 7)

    # Empty front cells: room to work, more with single boxes to unload, at least
    # three from the special goods' level on.
    empty = 3 if shelves <= 4 else 4
    if level >= 41 and saw <= 0:
        empty += 1
    if level > 40 and shelves >= 9:
        empty += 1
    if singles:
        empty += 1
    if level >= SPECIAL_FROM:
        empty = max(empty, 4)
    empty = min(empty, 2 * shelves)

    depth = lerp(depth_r[0], depth_r[1], t) + saw * 0.2
    goods = int(round(shelves * 3 * depth / 3.0)) * 3
    goods = max(goods, 3 * shelves - empty + 3)
    goods -= goods % 3

    diff = lerp(diff_r[0], diff_r[1], t) + saw * (diff_r[1] - diff_r[0] + 0.04) / 2
    if level > 70:
        diff += rng.uniform(-0.03, 0.03)
    diff = min(max(diff, 0.02), 0.6)

    pace = lerp(pace_r[0], pace_r[1], t)
    seconds = goods * pace + s_cargo * pace + 20
    seconds = int(round(seconds / 5.0)) * 5 + 0.0

    locks = 0
    if level >= LOCKS_FROM and level % 2 == 0:
        locks = 1 if level < 30 else (2 if level < 60 else rng.choice((1, 2, 3)))
    locks = max(0, min(locks, shelves - empty))  # only shelves with a full front row take one

    layout = make_layout(shelves, singles, 3 if (drop or shelves > 4) else (1 if shelves == 3 else 2),
                         slide_row, slide_column)
    return [fmt(diff), "%.1f" % seconds, str(goods), str(empty), str(s_cargo), str(locks)], layout


def daily_row(day, rng):
    """A medium level for one day of the year, drawn from the middle bands."""
    level_like = 28 + (day * 37) % 30  # walks over levels 28 to 57
    shelves = rng.randint(7, 10)
    singles = 1 if day % 4 == 0 else 0
    s_cargo = 6 if singles else 0
    slide_row = NONE
    slide_column = NONE
    if day % 5 == 2:
        slide_row = LEFT if day % 2 else RIGHT
    elif day % 11 == 7:
        slide_column = UP if day % 2 else DOWN
    empty = 4 + (1 if singles else 0) + (1 if day % 3 == 0 or shelves >= 9 else 0)
    depth = rng.uniform(2.4, 3.2)
    goods = int(round(shelves * depth)) * 3
    goods = max(goods, 3 * shelves - empty + 3)
    diff = rng.uniform(0.20, 0.32)
    pace = 3.0
    seconds = int(round((goods + s_cargo) * pace / 5.0 + 4)) * 5 + 0.0
    locks = 1 if day % 6 == 1 else 0
    locks = min(locks, max(0, shelves - empty))
    del level_like
    layout = make_layout(shelves, singles, 3, slide_row, slide_column)
    return [fmt(diff), "%.1f" % seconds, str(goods), str(empty), str(s_cargo), str(locks)], layout


COLUMNS_INFO = [
    {"name": "difficulty", "type": 2},
    {"name": "time", "type": 2},
    {"name": "normal_cargo_count", "type": 1},
    {"name": "empty_count", "type": 1},
    {"name": "special_cargo_count", "type": 1},
    {"name": "lock_count", "type": 1},
]


def table(name, rows):
    return {"tableName": name, "columnInfos": COLUMNS_INFO, "rows": [{"values": r} for r in rows]}


# ---------------------------------------------------------------- the first board

def first_board(layout):
    """The board of the very first run. The tutorial shows two moves: shelf 0's middle
    good onto shelf 1's free right cell, then shelf 0's left good onto shelf 2's free
    right cell; each makes a match. Behind shelves 1 and 2 wait rows that finish the
    board in four easy moves."""
    x, y, z, w = 0, 1, 2, 3  # four friendly goods from the first type pool
    layers = [
        [[y, x, z]],
        [[x, x, -1], [z, w, w]],
        [[y, y, -1], [w, z, -1]],
    ]
    shelves = [b for b in layout if b["id"] == NORMAL]
    assert len(shelves) == 3
    return {
        "gameMode": 0,
        "level": 1,
        "date": "0001-01-01T00:00:00",
        "normalBoxDatas": [
            {"initX": b["x"], "initY": b["y"], "moveType": b["moveType"], "layers": l}
            for b, l in zip(shelves, layers)
        ],
        "singleBoxDatas": [],
    }


# ---------------------------------------------------------------- output

def dump(value):
    return json.dumps(value, indent=1, ensure_ascii=False) + "\n"


def build():
    rng = random.Random(SEED)
    files = {}
    rows = []
    first_layout = None
    for level in range(1, NORMAL_ROWS + 1):
        row, layout = level_row(level, rng)
        rows.append(row)
        files["%s/box_%d.json" % (LEVEL_DIR, level)] = dump(layout)
        if level == 1:
            first_layout = layout
    files["%s/config.asset" % LEVEL_DIR] = dump(table("config", rows))
    rows = []
    for day in range(1, DAILY_ROWS + 1):
        row, layout = daily_row(day, rng)
        rows.append(row)
        files["%s/box_%d.json" % (DAILY_DIR, day)] = dump(layout)
    files["%s/config.asset" % DAILY_DIR] = dump(table("config", rows))
    files["save_0"] = dump(first_board(first_layout))
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    files = build()
    stale = []
    for rel, text in sorted(files.items()):
        path = os.path.normpath(os.path.join(ROOT, rel))
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(rel)
            except FileNotFoundError:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    if args.check:
        if stale:
            print("out of date: %d files, e.g. %s" % (len(stale), stale[0]))
            return 1
        print("level data up to date (%d files)" % len(files))
        return 0
    print("wrote %d files under %s" % (len(files), os.path.normpath(ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
