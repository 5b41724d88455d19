#!/usr/bin/env python3
"""Writes the fifteen language icons (flag-like badges with the language's short code)
and the sprite list "LanguageIcons" that names them in language order.

Run from the repository root: python3 tools/make_language_icons.py
Only the standard library is used, so the output is the same on every machine.
"""
import json
import os
import struct
import zlib

W, H = 120, 80
RADIUS = 12
SCALE = 4

FONT = {  # 5x7 capitals, one string per row
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
}

RED, WHITE, BLUE, NAVY = (206, 17, 38), (255, 255, 255), (0, 85, 164), (1, 33, 105)
GREEN, YELLOW, BLACK, SAFFRON = (0, 140, 69), (255, 205, 0), (20, 20, 20), (255, 153, 51)


def horizontal(*bands):
    """Bands from top to bottom as (colour, weight)."""
    total = sum(w for _, w in bands)

    def paint(x, y):
        edge = 0
        for colour, weight in bands:
            edge += weight
            if y < H * edge / total:
                return colour
        return bands[-1][0]
    return paint


def vertical(*bands):
    total = sum(w for _, w in bands)

    def paint(x, y):
        edge = 0
        for colour, weight in bands:
            edge += weight
            if x < W * edge / total:
                return colour
        return bands[-1][0]
    return paint


def disc(background, colour, radius, lower=None):
    def paint(x, y):
        dx, dy = x - W / 2 + 0.5, y - H / 2 + 0.5
        if dx * dx + dy * dy <= radius * radius:
            return lower if lower and dy > 0 else colour
        return background
    return paint


def canton(base, corner, width, height):
    def paint(x, y):
        return corner if x < width and y < height else base(x, y)
    return paint


def cross(background, colour, border, thickness):
    def paint(x, y):
        cx, cy = abs(x - W / 2 + 0.5), abs(y - H / 2 + 0.5)
        if cx < thickness or cy < thickness:
            return colour
        if cx < thickness + border or cy < thickness + border:
            return WHITE
        return background
    return paint


# Language order: English, French, German, Spanish, Italian, Portuguese, Hindi, Japanese,
# Korean, Russian, Thai, Malay, ChineseSimplified, ChineseTraditional, Vietnamese.
ICONS = [
    ("English", "EN", cross(NAVY, RED, 4, 6)),
    ("French", "FR", vertical((BLUE, 1), (WHITE, 1), (RED, 1))),
    ("German", "DE", horizontal((BLACK, 1), (RED, 1), (YELLOW, 1))),
    ("Spanish", "ES", horizontal((RED, 1), (YELLOW, 2), (RED, 1))),
    ("Italian", "IT", vertical((GREEN, 1), (WHITE, 1), (RED, 1))),
    ("Portuguese", "PT", vertical((GREEN, 2), (RED, 3))),
    ("Hindi", "HI", horizontal((SAFFRON, 1), (WHITE, 1), (GREEN, 1))),
    ("Japanese", "JA", disc(WHITE, RED, 24)),
    ("Korean", "KO", disc(WHITE, RED, 22, lower=BLUE)),
    ("Russian", "RU", horizontal((WHITE, 1), (BLUE, 1), (RED, 1))),
    ("Thai", "TH", horizontal((RED, 1), (WHITE, 1), (NAVY, 2), (WHITE, 1), (RED, 1))),
    ("Malay", "MS", canton(horizontal(*[(RED if i % 2 == 0 else WHITE, 1) for i in range(8)]), NAVY, 56, 40)),
    ("ChineseSimplified", "SC", horizontal((RED, 1))),
    ("ChineseTraditional", "TC", horizontal((BLUE, 1), (RED, 1))),
    ("Vietnamese", "VI", disc(RED, YELLOW, 20)),
]


def inside_rounded(x, y):
    for cx, cy in ((RADIUS, RADIUS), (W - RADIUS - 1, RADIUS), (RADIUS, H - RADIUS - 1), (W - RADIUS - 1, H - RADIUS - 1)):
        if (x < RADIUS or x > W - RADIUS - 1) and (y < RADIUS or y > H - RADIUS - 1):
            if (x - cx) ** 2 + (y - cy) ** 2 > RADIUS * RADIUS and abs(x - cx) <= RADIUS and abs(y - cy) <= RADIUS:
                return False
    return True


def text_mask(code):
    glyph_w, glyph_h, gap = 5 * SCALE, 7 * SCALE, SCALE
    width = len(code) * glyph_w + (len(code) - 1) * gap
    left, top = (W - width) // 2, (H - glyph_h) // 2
    on = set()
    for i, ch in enumerate(code):
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    for sy in range(SCALE):
                        for sx in range(SCALE):
                            on.add((left + i * (glyph_w + gap) + col * SCALE + sx, top + row * SCALE + sy))
    return on


def render(code, paint):
    letters = text_mask(code)
    outline = {(x + dx, y + dy) for x, y in letters for dx in (-2, -1, 0, 1, 2) for dy in (-2, -1, 0, 1, 2)}
    rows = []
    for y in range(H):
        row = bytearray([0])  # no filter
        for x in range(W):
            if not inside_rounded(x, y):
                row += bytes((0, 0, 0, 0))
            elif (x, y) in letters:
                row += bytes((*WHITE, 255))
            elif (x, y) in outline:
                row += bytes((*BLACK, 255))
            else:
                row += bytes((*paint(x, y), 255))
        rows.append(bytes(row))
    return b"".join(rows)


def png(raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    folder = os.path.join(root, "Sprites", "LanguageIcons")
    os.makedirs(folder, exist_ok=True)
    keys = []
    for name, code, paint in ICONS:
        with open(os.path.join(folder, name + ".png"), "wb") as f:
            f.write(png(render(code, paint)))
        keys.append("Sprites/LanguageIcons/" + name)
    with open(os.path.join(root, "LanguageIcons.json"), "w", encoding="utf-8") as f:
        json.dump(keys, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
