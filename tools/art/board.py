"""Board pieces: shelves, single box, padlock with chains, fences, blocker and backdrop.

Pieces are drawn at 200 pixels per world unit. The shelf's cells are 0.625 units
(125 px) apart, so a shelf image is 388 px wide (1.94 units: neighbouring shelves
stand 1.98 apart) and its centre is the centre of the middle good. Goods stand
just behind the shelf front, so the fronts have a clear window where goods show and
the back panel is a separate image drawn behind the row waiting behind.
"""

import math
import os

from svgkit import (Art, darker, doc, el, group, lin_grad, n, poly_path, rad_grad, rasterise,
                    rrect_path, vgrad)

PPU = 200
KEY_DIR = "Sprites/Board"

OUT = "#5a3420"        # outline of every wooden piece
WOOD_HI = "#f2b872"
WOOD = "#d98e4c"
WOOD_LO = "#b36a33"
RECESS_HI = "#9a5b34"
RECESS_LO = "#6b3a22"

SHELF_W, SHELF_H = 388, 224
CELL = 125            # 0.625 units
CX, CY = SHELF_W / 2, SHELF_H / 2


def wood_defs(prefix=""):
    return (vgrad(prefix + "wood", WOOD_HI, WOOD_LO)
            + lin_grad(prefix + "lip", [(0, WOOD_HI), (0.45, WOOD), (1, WOOD_LO)])
            + vgrad(prefix + "recess", RECESS_LO, RECESS_HI))


def frame_path(x, y, w, h, r, hx, hy, hw, hh, hr):
    """A rounded frame: outer rectangle minus a rounded window (even-odd)."""
    return rrect_path(x, y, w, h, r) + rrect_path(hx, hy, hw, hh, hr)


# Shelf --------------------------------------------------------------------------------

WIN_X, WIN_Y, WIN_W, WIN_H = 16, 30, SHELF_W - 32, 150   # window the goods show through
LIP_Y, LIP_H = 162, 44


def shelf_front(slide=False):
    a = Art(outline=OUT, width=4, shadow=(0, 6, "#2a160b", 0.3))
    a.defs.append(wood_defs())
    a.add("path", d=frame_path(4, 6, SHELF_W - 8, LIP_Y + LIP_H - 6, 22, WIN_X, WIN_Y, WIN_W, WIN_H + 10, 14),
          fill="url(#wood)", fill_rule="evenodd")
    # the plank the goods stand on, a little proud of the frame
    a.add("path", d=rrect_path(0, LIP_Y, SHELF_W, LIP_H, 16), fill="url(#lip)")
    # soft light along the top of the plank and the beam
    a.add("path", d=rrect_path(14, LIP_Y + 6, SHELF_W - 28, 8, 4), fill="#ffffff", opacity=0.35, outline=False)
    a.add("path", d=rrect_path(24, 11, SHELF_W - 48, 6, 3), fill="#ffffff", opacity=0.3, outline=False)
    # wood grain
    for gx, gy, gw in ((40, LIP_Y + 26, 70), (170, LIP_Y + 30, 90), (290, LIP_Y + 24, 60)):
        a.add("path", d=rrect_path(gx, gy, gw, 3, 1.5), fill=WOOD_LO, opacity=0.55, outline=False)
    # nail heads in the corners
    for nx in (16, SHELF_W - 16):
        a.add("circle", cx=nx, cy=LIP_Y + LIP_H / 2, r=5, fill=darker(WOOD_LO, 0.2), outline=False)
        a.add("circle", cx=nx - 1.5, cy=LIP_Y + LIP_H / 2 - 1.5, r=1.8, fill=WOOD_HI, outline=False)
    if slide:
        # rails and wheels under a sliding shelf, and chevrons on its plank
        for wx in (70, SHELF_W - 70):
            a.add("circle", cx=wx, cy=LIP_Y + LIP_H + 4, r=11, fill="#8d96a8")
            a.add("circle", cx=wx, cy=LIP_Y + LIP_H + 4, r=4, fill="#e7ebf2", outline=False)
        for sx, d in ((CX - 40, -1), (CX + 40, 1)):
            pts = [(sx - 9 * d, LIP_Y + 12), (sx + 9 * d, LIP_Y + 22), (sx - 9 * d, LIP_Y + 32)]
            a.add("path", d=poly_path(pts, closed=False), fill="none", stroke="#fff4dc", stroke_width=6,
                  stroke_linecap="round", stroke_linejoin="round", outline=False)
    return a.svg(SHELF_W, SHELF_H)


def shelf_back():
    defs = wood_defs() + lin_grad("shade", [(0, "#000000", 0.35), (1, "#000000", 0)])
    body = [
        el("path", d=rrect_path(10, 14, SHELF_W - 20, LIP_Y + 4, 16), fill="url(#recess)"),
        # plank seams of the back wall
        el("path", d=rrect_path(12, 72, SHELF_W - 24, 3, 1.5), fill=RECESS_LO, opacity=0.6),
        el("path", d=rrect_path(12, 122, SHELF_W - 24, 3, 1.5), fill=RECESS_LO, opacity=0.6),
        # shadow under the top beam
        el("rect", x=10, y=30, width=SHELF_W - 20, height=26, fill="url(#shade)"),
    ]
    return doc(SHELF_W, SHELF_H, group(body), defs)


def shelf_silhouette():
    """White shape of the whole shelf, tinted dark over a padlocked shelf."""
    return doc(SHELF_W, SHELF_H, el("path", d=rrect_path(0, 6, SHELF_W, LIP_Y + LIP_H - 6, 22), fill="#ffffff"))


# Single box ---------------------------------------------------------------------------

BOX_W, BOX_H = 340, 232
BWIN_X, BWIN_W, BWIN_Y, BWIN_H = 100, 140, 26, 140   # the one good shows here, 0.1 above the centre
SLOT_X, SLOT_Y, SLOT_W, SLOT_H = 20, 180, 300, 36     # the row of dots: 1.5 by 0.18 units
CARD_HI, CARD, CARD_LO = "#8fd0ff", "#4aa3ef", "#2f78c6"
CARD_OUT = "#1f3a6b"


def single_box_front():
    a = Art(outline=CARD_OUT, width=4, shadow=(0, 6, "#0e1f3d", 0.3))
    a.defs.append(vgrad("card", CARD_HI, CARD_LO))
    a.defs.append(vgrad("slot", "#173461", "#2a528c"))
    a.add("path", d=frame_path(4, 6, BOX_W - 8, BOX_H - 14, 26, BWIN_X, BWIN_Y, BWIN_W, BWIN_H, 18),
          fill="url(#card)", fill_rule="evenodd")
    # the tray in front of the window
    a.add("path", d=rrect_path(BWIN_X - 14, BWIN_Y + BWIN_H - 16, BWIN_W + 28, 26, 12), fill=CARD_LO)
    a.add("path", d=rrect_path(SLOT_X, SLOT_Y, SLOT_W, SLOT_H, SLOT_H / 2), fill="url(#slot)", outline=False)
    a.add("path", d=rrect_path(SLOT_X, SLOT_Y, SLOT_W, SLOT_H, SLOT_H / 2), fill="none", stroke=CARD_OUT,
          stroke_width=3, outline=False)
    # light on the upper edge and two stripes on the side panels
    a.add("path", d=rrect_path(30, 12, BOX_W - 60, 7, 3.5), fill="#ffffff", opacity=0.4, outline=False)
    for sx in (34, BOX_W - 34 - 44):
        a.add("path", d=rrect_path(sx, 46, 44, 12, 6), fill="#ffffff", opacity=0.35, outline=False)
        a.add("path", d=rrect_path(sx, 70, 44, 12, 6), fill="#ffffff", opacity=0.25, outline=False)
    return a.svg(BOX_W, BOX_H)


def single_box_back():
    defs = vgrad("in", "#163058", "#2d5a98")
    return doc(BOX_W, BOX_H, el("path", d=rrect_path(BWIN_X - 6, BWIN_Y - 4, BWIN_W + 12, BWIN_H + 8, 20),
                                fill="url(#in)"), defs)


DOT_W, DOT_H = 48, 36


def dot(end):
    """A lit step of the row under a single box. The end piece is rounded on its left
    (the last step mirrors it); the inner piece runs edge to edge so steps join up."""
    defs = vgrad("dot", "#b6ff7a", "#3fbf3a")
    h = DOT_H - 8
    left = 3 if end else -h
    body = [el("path", d=rrect_path(left, 4, DOT_W + h - left, h, h / 2), fill="url(#dot)"),
            el("path", d=rrect_path(left + 8, 9, DOT_W + h, 5, 2.5), fill="#ffffff", opacity=0.5)]
    return doc(DOT_W, DOT_H, group(body), defs)


# Padlock ------------------------------------------------------------------------------

LOCK_W, LOCK_H = 128, 148
GOLD_HI, GOLD, GOLD_LO, GOLD_OUT = "#fff1a8", "#ffc93c", "#e08a12", "#6b3a0c"
STEEL_HI, STEEL, STEEL_LO = "#f4f6fa", "#b9c2d3", "#7d889e"

BODY = (12, 58, LOCK_W - 24, 80, 22)   # x, y, w, h, r


def lock_defs():
    return (lin_grad("gold", [(0, GOLD_HI), (0.35, GOLD), (1, GOLD_LO)])
            + lin_grad("steel", [(0, STEEL_HI), (0.5, STEEL), (1, STEEL_LO)], 0, 0, 1, 0))


def shackle(a):
    a.add("path", d=f"M34 76V48A30 30 0 0 1 94 48V76", fill="none", stroke="url(#steel)", stroke_width=16,
          stroke_linecap="butt")


def keyhole(a):
    a.add("circle", cx=LOCK_W / 2, cy=92, r=10, fill=GOLD_OUT, outline=False)
    a.add("path", d=poly_path([(LOCK_W / 2 - 6, 96), (LOCK_W / 2 + 6, 96), (LOCK_W / 2 + 8, 118),
                               (LOCK_W / 2 - 8, 118)]), fill=GOLD_OUT, outline=False)


def padlock():
    a = Art(outline=GOLD_OUT, width=4, shadow=(0, 5, "#2a160b", 0.3))
    a.defs.append(lock_defs())
    shackle(a)
    x, y, w, h, r = BODY
    a.add("path", d=rrect_path(x, y, w, h, r), fill="url(#gold)")
    a.add("path", d=rrect_path(x + 10, y + 7, w - 20, 9, 4.5), fill="#ffffff", opacity=0.55, outline=False)
    keyhole(a)
    return a.svg(LOCK_W, LOCK_H)


def padlock_crack():
    """Cracks over the padlock body, shown when one step is left."""
    lines = [[(40, 64), (52, 84), (44, 100), (58, 116), (54, 134)],
             [(52, 84), (70, 80), (84, 92)],
             [(58, 116), (78, 112), (92, 126)],
             [(96, 66), (88, 78), (96, 90)]]
    body = []
    for pts in lines:
        d = poly_path(pts, closed=False)
        body.append(el("path", d=d, fill="none", stroke="#fff6d8", stroke_width=8, stroke_linecap="round",
                       stroke_linejoin="round", opacity=0.8))
        body.append(el("path", d=d, fill="none", stroke="#4a2606", stroke_width=4, stroke_linecap="round",
                       stroke_linejoin="round"))
    return doc(LOCK_W, LOCK_H, group(body))


SPLIT = [(LOCK_W / 2 + 2, 56), (LOCK_W / 2 - 8, 78), (LOCK_W / 2 + 6, 96), (LOCK_W / 2 - 6, 116),
         (LOCK_W / 2 + 4, 142)]


def padlock_half(left):
    """One half of the broken body, for the opening burst."""
    a = Art(outline=GOLD_OUT, width=4, shadow=None)
    a.defs.append(lock_defs())
    clip_pts = ([(0, 50)] + SPLIT + [(0, 146)]) if left else ([(LOCK_W, 50)] + SPLIT + [(LOCK_W, 146)])
    a.defs.append(f'<clipPath id="half">{el("path", d=poly_path(clip_pts))}</clipPath>')
    x, y, w, h, r = BODY
    body = Art(outline=GOLD_OUT, width=4, shadow=None)
    body.add("path", d=rrect_path(x, y, w, h, r), fill="url(#gold)")
    body.add("path", d=rrect_path(x + 10, y + 7, w - 20, 9, 4.5), fill="#ffffff", opacity=0.55, outline=False)
    keyhole(body)
    body.add("path", d=poly_path(SPLIT, closed=False), fill="none", stroke=GOLD_OUT, stroke_width=5, outline=False)
    inner = group([body.body()], clip_path="url(#half)")
    return doc(LOCK_W, LOCK_H, inner, "".join(a.defs))


def padlock_shackle():
    a = Art(outline=GOLD_OUT, width=4, shadow=None)
    a.defs.append(lock_defs())
    shackle(a)
    return a.svg(LOCK_W, LOCK_H)


NUM_SIZE = 72


def number_panel():
    """The round plate behind the padlock's step count."""
    a = Art(outline="#ffffff", width=5, shadow=(0, 3, "#000000", 0.3))
    a.defs.append(rad_grad("np", [(0, "#ff7a7a"), (1, "#d9303a")], 0.5, 0.35, 0.6))
    a.add("circle", cx=NUM_SIZE / 2, cy=NUM_SIZE / 2 - 1, r=NUM_SIZE / 2 - 8, fill="url(#np)")
    a.add("path", d=f"M{n(NUM_SIZE / 2 - 16)} 18A18 12 0 0 1 {n(NUM_SIZE / 2 + 16)} 18", fill="none",
          stroke="#ffffff", stroke_width=4, opacity=0.5, outline=False)
    return a.svg(NUM_SIZE, NUM_SIZE)


LINK_L, LINK_T = 30, 10   # link length and bar thickness


def link_shapes(a, cx, cy, angle, flat):
    """One chain link centred on (cx, cy) along `angle` degrees; flat links show their side."""
    t = f"rotate({n(angle)} {n(cx)} {n(cy)})"
    if flat:
        a.add("path", d=rrect_path(cx - LINK_L / 2 - 4, cy - 5, LINK_L + 8, 10, 5), fill="url(#steel)", transform=t)
    else:
        a.add("path", d=rrect_path(cx - LINK_L / 2 - 4, cy - 13, LINK_L + 8, 26, 13) +
              rrect_path(cx - LINK_L / 2 + 5, cy - 4, LINK_L - 10, 8, 4),
              fill="url(#steel)", fill_rule="evenodd", transform=t)


def chain(left):
    """A chain across the whole shelf, top-left to bottom-right (the left one) or mirrored."""
    a = Art(outline="#3d4558", width=3.5, shadow=(0, 4, "#000000", 0.3))
    a.defs.append(lin_grad("steel", [(0, STEEL_HI), (0.5, STEEL), (1, STEEL_LO)], 0, 0, 0, 1))
    x0, y0, x1, y1 = 22, 24, SHELF_W - 22, SHELF_H - 24
    if not left:
        x0, x1 = x1, x0
    length = math.hypot(x1 - x0, y1 - y0)
    count = int(length // (LINK_L + 2))
    angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
    for i in range(count):
        t = (i + 0.5) / count
        link_shapes(a, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, angle, i % 2 == 1)
    return a.svg(SHELF_W, SHELF_H)


def chain_link():
    a = Art(outline="#3d4558", width=3.5, shadow=None)
    a.defs.append(lin_grad("steel", [(0, STEEL_HI), (0.5, STEEL), (1, STEEL_LO)], 0, 0, 0, 1))
    link_shapes(a, 24, 24, -35, False)
    return a.svg(48, 48)


def spark():
    """A soft four-pointed glint for bursts and the special good's sparkle."""
    defs = rad_grad("glow", [(0, "#ffffff", 1), (0.35, "#fff6c2", 0.7), (1, "#ffe27a", 0)])
    pts = []
    for i in range(8):
        r = 30 if i % 2 == 0 else 7
        ang = math.radians(-90 + i * 45)
        pts.append((32 + r * math.cos(ang), 32 + r * math.sin(ang)))
    body = [el("circle", cx=32, cy=32, r=30, fill="url(#glow)"),
            el("path", d=poly_path(pts), fill="#ffffff")]
    return doc(64, 64, group(body), defs)


# Fences, blocker, drop-mode backdrop --------------------------------------------------

FENCE_W, FENCE_H = 1280, 64


def fence():
    """The rail along the top of the floor, shown while shelves slide up or down."""
    a = Art(outline=OUT, width=3, shadow=(0, 3, "#000000", 0.25))
    a.defs.append(vgrad("wood", WOOD_HI, WOOD_LO))
    step = FENCE_W / 16
    for i in range(16):
        x = step * (i + 0.5)
        a.add("path", d=rrect_path(x - 9, 8, 18, 50, 7), fill="url(#wood)")
    a.add("path", d=rrect_path(2, 16, FENCE_W - 4, 16, 8), fill="url(#wood)")
    a.add("path", d=rrect_path(12, 19, FENCE_W - 24, 4, 2), fill="#ffffff", opacity=0.35, outline=False)
    return a.svg(FENCE_W, FENCE_H)


DROP_FENCE_W, DROP_FENCE_H = 1024, 160


def drop_fence():
    """A low picket fence in front of the stacked columns of the drop mode."""
    a = Art(outline="#55607a", width=4, shadow=(0, 5, "#000000", 0.25))
    a.defs.append(vgrad("paint", "#ffffff", "#d7deea"))
    count = 14
    step = DROP_FENCE_W / count
    a.add("path", d=rrect_path(4, 58, DROP_FENCE_W - 8, 22, 10), fill="url(#paint)")
    a.add("path", d=rrect_path(4, 112, DROP_FENCE_W - 8, 22, 10), fill="url(#paint)")
    for i in range(count):
        x = step * (i + 0.5)
        a.add("path", d=poly_path([(x - 20, 150), (x - 20, 34), (x, 12), (x + 20, 34), (x + 20, 150)]),
              fill="url(#paint)", stroke_linejoin="round")
        a.add("path", d=rrect_path(x - 12, 40, 6, 96, 3), fill="#ffffff", outline=False)
    return a.svg(DROP_FENCE_W, DROP_FENCE_H)


DROP_BG_W, DROP_BG_H = 1120, 128


def drop_backdrop():
    """The band behind the bottom of the drop-mode columns: a soft glow rising from a ledge."""
    defs = (lin_grad("band", [(0, "#ffffff", 0), (0.55, "#fff3df", 0.45), (1, "#f6d7ad", 0.9)])
            + vgrad("ledge", "#c98a52", "#8c5430"))
    body = [el("rect", x=0, y=0, width=DROP_BG_W, height=DROP_BG_H, fill="url(#band)"),
            el("rect", x=0, y=DROP_BG_H - 26, width=DROP_BG_W, height=26, fill="url(#ledge)"),
            el("rect", x=0, y=DROP_BG_H - 26, width=DROP_BG_W, height=4, fill="#f2c48f")]
    for i in range(28):
        x = 20 + i * 40
        body.append(el("circle", cx=x, cy=DROP_BG_H - 44 - (i % 2) * 16, r=3, fill="#ffffff", opacity=0.6))
    return doc(DROP_BG_W, DROP_BG_H, group(body), defs)


BLOCKER_SIZE, BLOCKER_BORDER = 96, 36


def blocker():
    """A plain white rounded plate; the blocker tints it, and it slices as nine parts."""
    return doc(BLOCKER_SIZE, BLOCKER_SIZE, el("path", d=rrect_path(2, 2, BLOCKER_SIZE - 4, BLOCKER_SIZE - 4, 30),
                                              fill="#ffffff"))


def noise_png(path, size=128, seed=1729):
    """A smooth grey noise for dissolving chains and cracks, written as PNG directly."""
    import struct
    import zlib
    import random
    rnd = random.Random(seed)
    grid = 8
    lattice = [[rnd.random() for _ in range(grid + 1)] for _ in range(grid + 1)]
    for i in range(grid + 1):          # tile seamlessly
        lattice[i][grid] = lattice[i][0]
        lattice[grid][i] = lattice[0][i]

    def smooth(t):
        return t * t * (3 - 2 * t)

    def value(x, y, g):
        fx, fy = x * g / size, y * g / size
        ix, iy = int(fx), int(fy)
        tx, ty = smooth(fx - ix), smooth(fy - iy)
        step = grid // g
        a = lattice[(iy * step) % grid][(ix * step) % grid]
        b = lattice[(iy * step) % grid][((ix + 1) * step) % grid]
        c = lattice[((iy + 1) * step) % grid][(ix * step) % grid]
        d = lattice[((iy + 1) * step) % grid][((ix + 1) * step) % grid]
        return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty

    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            v = 0.5 * value(x, y, 2) + 0.3 * value(x, y, 4) + 0.2 * value(x, y, 8)
            rows.append(max(0, min(255, int(v * 255))))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 0, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


PIECES = {
    "shelf": shelf_front,
    "shelf_slide": lambda: shelf_front(slide=True),
    "shelf_back": shelf_back,
    "shelf_blocker": shelf_silhouette,
    "single_box": single_box_front,
    "single_box_back": single_box_back,
    "single_dot_end": lambda: dot(True),
    "single_dot_mid": lambda: dot(False),
    "padlock": padlock,
    "padlock_crack": padlock_crack,
    "padlock_number": number_panel,
    "padlock_shackle": padlock_shackle,
    "padlock_half_l": lambda: padlock_half(True),
    "padlock_half_r": lambda: padlock_half(False),
    "chain_l": lambda: chain(True),
    "chain_r": lambda: chain(False),
    "chain_link": chain_link,
    "spark": spark,
    "fence": fence,
    "drop_fence": drop_fence,
    "drop_backdrop": drop_backdrop,
    "blocker": blocker,
}


def build(assets, work):
    out = {}
    for name, make in PIECES.items():
        k = f"{KEY_DIR}/{name}"
        rasterise(make(), os.path.join(assets, k + ".png"), os.path.join(work, "board"))
        out[name] = k
    k = f"{KEY_DIR}/dissolve_noise"
    noise_png(os.path.join(assets, k + ".png"))
    out["dissolve_noise"] = k
    return out
