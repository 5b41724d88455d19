"""The goods pictures: 74 ordinary goods and, last, the special good.

Levels draw their goods types from the front of this list (the first 37 types, then
the first 54, then the first 74), so the first block holds the goods that are easiest
to tell apart: one or two per colour, each with its own silhouette. Later blocks add
goods that could be mistaken only for something already far away in the list.
Names are the file-name stems in the graphics package (Unicode code points).
"""

import os
import re

from svgkit import doc, rasterise

SIZE = 128  # pixels, square

# Levels 1 to 5: the first 37.
FIRST = [
    ("apple", "1f34e"), ("banana", "1f34c"), ("grapes", "1f347"), ("watermelon", "1f349"),
    ("orange", "1f34a"), ("carrot", "1f955"), ("broccoli", "1f966"), ("mushroom", "1f344"),
    ("burger", "1f354"), ("pizza", "1f355"), ("doughnut", "1f369"), ("cupcake", "1f9c1"),
    ("ice_cream", "1f366"), ("croissant", "1f950"), ("lollipop", "1f36d"), ("fries", "1f35f"),
    ("popcorn", "1f37f"), ("egg", "1f95a"), ("teddy_bear", "1f9f8"), ("suitcase", "1f9f3"),
    ("puzzle_piece", "1f9e9"), ("football", "26bd"), ("pool_ball", "1f3b1"), ("tennis_ball", "1f3be"),
    ("top_hat", "1f3a9"), ("cap", "1f9e2"), ("sneaker", "1f45f"), ("umbrella", "2602"),
    ("teapot", "1fad6"), ("bell", "1f514"), ("cactus", "1f335"), ("sunflower", "1f33b"),
    ("books", "1f4da"), ("camera", "1f4f7"), ("roller_skate", "1f6fc"), ("rocket", "1f680"),
    ("dice", "1f3b2"),
]

# Levels 6 to 10 add these 17.
SECOND = [
    ("strawberry", "1f353"), ("cherries", "1f352"), ("pineapple", "1f34d"), ("corn", "1f33d"),
    ("avocado", "1f951"), ("tin_can", "1f96b"), ("hot_dog", "1f32d"), ("cheese", "1f9c0"),
    ("juice_box", "1f9c3"), ("birthday_cake", "1f382"), ("baseball", "26be"), ("basketball", "1f3c0"),
    ("rugby_ball", "1f3c8"), ("drum", "1f941"), ("guitar", "1f3b8"), ("key", "1f511"),
    ("scissors", "2702"),
]

# Levels 11 to 15 add these 20.
THIRD = [
    ("cookie", "1f36a"), ("rice_ball", "1f359"), ("sushi", "1f363"), ("ribbon", "1f380"),
    ("waffle", "1f9c7"), ("game_pad", "1f3ae"), ("trumpet", "1f3ba"), ("basket", "1f9fa"),
    ("magnet", "1f9f2"), ("bucket", "1faa3"), ("toothbrush", "1faa5"), ("tulip", "1f337"),
    ("socks", "1f9e6"), ("handbag", "1f45c"), ("pencil", "270f"), ("headphones", "1f3a7"),
    ("yarn", "1f9f6"), ("piano", "1f3b9"), ("pear", "1f350"), ("salt", "1f9c2"),
]

SPECIAL = ("gem", "1f48e")

GOODS = FIRST + SECOND + THIRD + [SPECIAL]

KEY_DIR = "Sprites/Cargo"


def key(index):
    return f"{KEY_DIR}/cargo_{index:02d}"


def emoji_inner(src_dir, code):
    """The drawing inside the source file's root element (all sources use a 36 x 36 box)."""
    with open(os.path.join(src_dir, code + ".svg"), encoding="utf-8") as f:
        text = f.read().strip()
    m = re.match(r"<svg[^>]*viewBox=\"0 0 36 36\"[^>]*>(.*)</svg>$", text, re.S)
    if not m:
        raise SystemExit(f"unexpected source layout in {code}.svg")
    return m.group(1)


# A white sticker edge and a soft shadow keep every good readable on any shelf colour,
# and on the dark tint of the row behind.
STICKER = ('<filter id="sticker" x="-12%" y="-12%" width="124%" height="124%">'
           '<feMorphology in="SourceAlpha" operator="dilate" radius="1" result="grown"/>'
           '<feFlood flood-color="#ffffff"/><feComposite in2="grown" operator="in" result="edge"/>'
           '<feOffset in="grown" dx="0" dy="1" result="low"/>'
           '<feFlood flood-color="#2a1a10" flood-opacity="0.3"/><feComposite in2="low" operator="in" result="shade"/>'
           '<feMerge><feMergeNode in="shade"/><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge>'
           '</filter>')


def good_svg(src_dir, code, size=SIZE):
    inner = emoji_inner(src_dir, code)
    return doc(size, size, f'<g filter="url(#sticker)">{inner}</g>', STICKER, view="-2.5 -2.5 41 41")


def build(src_dir, assets, work):
    entries = []
    for i, (_, code) in enumerate(GOODS):
        rasterise(good_svg(src_dir, code), os.path.join(assets, key(i) + ".png"), os.path.join(work, "cargo"))
        entries.append(key(i))
    return entries
