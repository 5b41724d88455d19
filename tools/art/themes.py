"""The nine board themes: a wall behind the board, a floor strip below it, and a cover.

The wall fills the camera's whole view (9:16 at the reference screen); the floor is
laid across the bottom of the view at 3.375:1 (its height is 0.2962963 of its
width). Patterns stay soft so goods read clearly in front of them.
"""

import base64
import math
import os

from svgkit import darker, doc, el, group, lighter, lin_grad, n, poly_path, rad_grad, rasterise, rrect_path, \
    star_points, vgrad

KEY_DIR = "Sprites/Theme"
WALL_W, WALL_H = 540, 960
FLOOR_W, FLOOR_H = 810, 240
COVER_W, COVER_H = 240, 300

# name, wall top, wall bottom, pattern, pattern colour, floor kind, floor colours, skirting
THEMES = [
    dict(name="sunny_kitchen", top="#fff6d9", bottom="#ffe6a8", pattern="stripes", ink="#ffd56b",
         floor="planks", fa="#e5a560", fb="#c9843f", skirt="#ffffff"),
    dict(name="mint_garden", top="#e2fbe9", bottom="#b7efc8", pattern="sprigs", ink="#ffffff",
         floor="tiles", fa="#e48a5c", fb="#c96d44", skirt="#f7fff9"),
    dict(name="ocean_breeze", top="#dff3ff", bottom="#a9dcff", pattern="waves", ink="#ffffff",
         floor="sand", fa="#f6dba4", fb="#e6c283", skirt="#4f9fe0"),
    dict(name="berry_candy", top="#ffe4f0", bottom="#ffbcd8", pattern="dots", ink="#ffffff",
         floor="checker", fa="#ffffff", fb="#ff8fbd", skirt="#ff6fa6"),
    dict(name="lavender_night", top="#5a4aa8", bottom="#8d75d9", pattern="stars", ink="#fff3b0",
         floor="planks", fa="#6a4f8f", fb="#523a73", skirt="#c9b8ff"),
    dict(name="autumn_cabin", top="#ffd9b3", bottom="#f7b07a", pattern="plaid", ink="#d9693a",
         floor="planks", fa="#8c5432", fb="#6e3f24", skirt="#fff0de"),
    dict(name="lemon_market", top="#fffbd1", bottom="#fff08a", pattern="diamonds", ink="#ffd83d",
         floor="tiles", fa="#3fc1b0", fb="#2a9d8f", skirt="#ffffff"),
    dict(name="frosty_peak", top="#f2fbff", bottom="#c9ecff", pattern="flakes", ink="#9fd7f7",
         floor="ice", fa="#ffffff", fb="#bfe6fb", skirt="#7cc4ee"),
    dict(name="coral_sunset", top="#ffd3b8", bottom="#ff9a8b", pattern="arches", ink="#ffffff",
         floor="tiles", fa="#c8614f", fb="#a44a3b", skirt="#ffe9dc"),
]


def wall_pattern(t, w, h, s):
    """Pattern elements for theme t over a w x h area, at scale s (1 on the full wall)."""
    ink, kind = t["ink"], t["pattern"]
    out = []
    if kind == "stripes":
        step = 60 * s
        for i in range(int(w / step) + 1):
            out.append(el("rect", x=i * step, y=0, width=step * 0.45, height=h, fill=ink, opacity=0.45))
    elif kind == "dots":
        step = 54 * s
        for row in range(int(h / step) + 2):
            for col in range(int(w / step) + 2):
                x = col * step + (step / 2 if row % 2 else 0)
                out.append(el("circle", cx=x, cy=row * step, r=9 * s, fill=ink, opacity=0.7))
    elif kind == "sprigs":
        step = 90 * s
        for row in range(int(h / step) + 2):
            for col in range(int(w / step) + 2):
                x = col * step + (step / 2 if row % 2 else 0)
                y = row * step
                leaf = f"M0 0C{n(8 * s)} {n(-10 * s)} {n(20 * s)} {n(-10 * s)} {n(26 * s)} 0C{n(20 * s)} {n(10 * s)} {n(8 * s)} {n(10 * s)} 0 0Z"
                ang = -30 if (row + col) % 2 else 40
                out.append(el("path", d=leaf, fill=ink, opacity=0.75,
                              transform=f"translate({n(x)} {n(y)}) rotate({ang})"))
                out.append(el("path", d=leaf, fill=ink, opacity=0.5,
                              transform=f"translate({n(x)} {n(y)}) rotate({ang + 150}) scale(0.7)"))
    elif kind == "waves":
        step = 48 * s
        amp = 10 * s
        for row in range(int(h / step) + 2):
            y = row * step
            d = f"M{n(-step)} {n(y)}"
            for i in range(int(w / step) + 3):
                x = -step + i * step
                d += f"Q{n(x + step / 4)} {n(y - amp)} {n(x + step / 2)} {n(y)}T{n(x + step)} {n(y)}"
            out.append(el("path", d=d, fill="none", stroke=ink, stroke_width=5 * s, opacity=0.55,
                          stroke_linecap="round"))
    elif kind == "stars":
        step = 70 * s
        for row in range(int(h / step) + 2):
            for col in range(int(w / step) + 2):
                x = col * step + (step / 2 if row % 2 else 0) + ((row * 7 + col * 13) % 5 - 2) * 6 * s
                y = row * step + ((row * 11 + col * 3) % 5 - 2) * 6 * s
                r = (9 if (row + col) % 3 == 0 else 5) * s
                out.append(el("path", d=poly_path(star_points(x, y, r, r * 0.45)), fill=ink,
                              opacity=0.85 if r > 6 * s else 0.55))
    elif kind == "plaid":
        step = 120 * s
        for i in range(int(max(w, h) / step) + 2):
            out.append(el("rect", x=i * step, y=0, width=34 * s, height=h, fill=ink, opacity=0.18))
            out.append(el("rect", x=0, y=i * step, width=w, height=34 * s, fill=ink, opacity=0.18))
            out.append(el("rect", x=i * step + 52 * s, y=0, width=6 * s, height=h, fill="#ffffff", opacity=0.35))
            out.append(el("rect", x=0, y=i * step + 52 * s, width=w, height=6 * s, fill="#ffffff", opacity=0.35))
    elif kind == "diamonds":
        step = 80 * s
        for row in range(int(h / (step / 2)) + 2):
            for col in range(int(w / step) + 2):
                x = col * step + (step / 2 if row % 2 else 0)
                y = row * step / 2
                out.append(el("path", d=poly_path([(x, y - step / 4), (x + step / 4, y), (x, y + step / 4),
                                                   (x - step / 4, y)]), fill=ink, opacity=0.5))
    elif kind == "flakes":
        step = 96 * s
        for row in range(int(h / step) + 2):
            for col in range(int(w / step) + 2):
                x = col * step + (step / 2 if row % 2 else 0)
                y = row * step
                r = (16 if (row + col) % 2 else 10) * s
                arms = "".join(f"M{n(x)} {n(y)}L{n(x + r * math.cos(math.radians(a)))} "
                               f"{n(y + r * math.sin(math.radians(a)))}" for a in range(0, 360, 60))
                out.append(el("path", d=arms, fill="none", stroke=ink, stroke_width=3.5 * s,
                              stroke_linecap="round", opacity=0.8))
    elif kind == "arches":
        step = 90 * s
        for row in range(int(h / step) + 2):
            for col in range(int(w / step) + 2):
                x = col * step + (step / 2 if row % 2 else 0)
                y = row * step
                r = 26 * s
                out.append(el("path", d=f"M{n(x - r)} {n(y)}A{n(r)} {n(r)} 0 0 1 {n(x + r)} {n(y)}", fill="none",
                              stroke=ink, stroke_width=6 * s, stroke_linecap="round", opacity=0.5))
    return out


def wall_svg(t, w=WALL_W, h=WALL_H, s=1.0):
    defs = (vgrad("wallgrad", t["top"], t["bottom"])
            + rad_grad("glow", [(0, "#ffffff", 0.45), (1, "#ffffff", 0)], 0.5, 0.42, 0.6)
            + rad_grad("vignette", [(0.6, "#000000", 0), (1, "#000000", 0.18)], 0.5, 0.5, 0.75))
    body = [el("rect", x=0, y=0, width=w, height=h, fill="url(#wallgrad)")]
    body += wall_pattern(t, w, h, s)
    body.append(el("rect", x=0, y=0, width=w, height=h, fill="url(#glow)"))
    body.append(el("rect", x=0, y=0, width=w, height=h, fill="url(#vignette)"))
    return doc(w, h, group(body), defs)


def floor_body(t, w, h, s):
    """Floor strip elements: a skirting board on top, then the floor seen in perspective."""
    fa, fb, kind = t["fa"], t["fb"], t["floor"]
    skirt = 20 * s
    cx = w / 2
    out = [el("rect", x=0, y=0, width=w, height=h, fill="url(#floorgrad)")]

    def fan(x_top):  # a line from the skirting to the bottom, spreading away from the centre
        return x_top, cx + (x_top - cx) * 1.8

    if kind in ("planks", "tiles", "checker", "ice"):
        step = (70 if kind == "planks" else 90) * s
        count = int(w / step) + 12
        xs = [cx + (i - count / 2) * step for i in range(count + 1)]
        rows = [skirt + (h - skirt) * f for f in (0, 0.28, 0.58, 1.0)] if kind != "planks" else [skirt, h]
        for r in range(len(rows) - 1):
            y0, y1 = rows[r], rows[r + 1]
            f0, f1 = (y0 - skirt) / (h - skirt), (y1 - skirt) / (h - skirt)
            for i in range(len(xs) - 1):
                def at(x, f):
                    return cx + (x - cx) * (1 + 0.8 * f)
                quad = [(at(xs[i], f0), y0), (at(xs[i + 1], f0), y0), (at(xs[i + 1], f1), y1), (at(xs[i], f1), y1)]
                if kind == "planks":
                    col = fa if i % 3 else fb
                    op = 0.55
                elif kind == "checker":
                    col = fa if (i + r) % 2 else fb
                    op = 1.0
                else:
                    col = fb if (i + r) % 2 else fa
                    op = 0.9 if kind == "tiles" else 0.75
                out.append(el("path", d=poly_path(quad), fill=col, opacity=op))
                out.append(el("path", d=poly_path(quad), fill="none", stroke=darker(fb, 0.25), stroke_width=2 * s,
                               opacity=0.45))
        if kind == "ice":
            for i in range(0, len(xs) - 1, 2):
                xt, xb = fan(xs[i] + step * 0.3)
                out.append(el("path", d=f"M{n(xt)} {n(skirt + 10 * s)}L{n(xt + (xb - xt) * 0.4)} {n(h * 0.6)}",
                              stroke="#ffffff", stroke_width=6 * s, opacity=0.7, stroke_linecap="round"))
    elif kind == "sand":
        for i in range(60):
            x = (i * 137.5) % w
            y = skirt + 12 * s + ((i * 61) % 100) / 100 * (h - skirt - 24 * s)
            r = (3 + (i * 7) % 5) * s
            out.append(el("ellipse", cx=x, cy=y, rx=r * 1.4, ry=r, fill=darker(fb, 0.12) if i % 3 else "#ffffff",
                          opacity=0.55))
    # the skirting board and its shadow on the floor
    out.append(el("rect", x=0, y=skirt, width=w, height=14 * s, fill="url(#skirtshade)"))
    out.append(el("rect", x=0, y=0, width=w, height=skirt, fill=t["skirt"]))
    out.append(el("rect", x=0, y=skirt - 4 * s, width=w, height=4 * s, fill=darker(t["skirt"], 0.18)))
    out.append(el("rect", x=0, y=3 * s, width=w, height=3 * s, fill="#ffffff", opacity=0.5))
    return out


def floor_defs(t):
    return (lin_grad("floorgrad", [(0, darker(t["fa"], 0.1)), (1, lighter(t["fa"], 0.08))])
            + lin_grad("skirtshade", [(0, "#000000", 0.25), (1, "#000000", 0)]))


def floor_svg(t, w=FLOOR_W, h=FLOOR_H, s=1.0):
    return doc(w, h, group(floor_body(t, w, h, s)), floor_defs(t))


def data_uri(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


def cover_svg(t, shelf_png, back_png, goods_pngs):
    """The theme's cell picture: its wall and floor with one shelf of goods."""
    w, h = COVER_W, COVER_H
    floor_h = 84
    wall_defs = (vgrad("wallgrad", t["top"], t["bottom"])
                 + rad_grad("glow", [(0, "#ffffff", 0.45), (1, "#ffffff", 0)], 0.5, 0.42, 0.6))
    clip = f'<clipPath id="card">{el("path", d=rrect_path(0, 0, w, h, 22))}</clipPath>'
    wall = [el("rect", x=0, y=0, width=w, height=h, fill="url(#wallgrad)")] + wall_pattern(t, w, h, 0.5)
    wall.append(el("rect", x=0, y=0, width=w, height=h, fill="url(#glow)"))
    floor = group(floor_body(t, w, floor_h, 0.4), transform=f"translate(0 {n(h - floor_h)})")
    sw = 216
    sh = sw * 224 / 388
    sx, sy = (w - sw) / 2, h - floor_h - sh + 14
    scale = sw / 388
    shelf = [f'<image x="{n(sx)}" y="{n(sy)}" width="{n(sw)}" height="{n(sh)}" href="{data_uri(back_png)}"/>']
    for c, g in enumerate(goods_pngs):
        gs = 116 * scale
        gx = sx + (194 + (c - 1) * 125) * scale - gs / 2
        gy = sy + 112 * scale - gs / 2
        shelf.append(f'<image x="{n(gx)}" y="{n(gy)}" width="{n(gs)}" height="{n(gs)}" href="{data_uri(g)}"/>')
    shelf.append(f'<image x="{n(sx)}" y="{n(sy)}" width="{n(sw)}" height="{n(sh)}" href="{data_uri(shelf_png)}"/>')
    body = group([group(wall), floor] + shelf, clip_path="url(#card)")
    return doc(w, h, body, wall_defs + floor_defs(t) + clip)


# Goods shown on each cover: three from the first block, different per theme.
COVER_GOODS = [(0, 4, 1), (6, 3, 23), (21, 28, 19), (10, 7, 38), (35, 22, 31),
               (13, 18, 9), (5, 29, 20), (12, 25, 17), (8, 15, 11)]


def build(twemoji_dir, assets, work):
    walls, floors, covers = [], [], []
    board = os.path.join(assets, "Sprites", "Board")
    for i, t in enumerate(THEMES):
        wk, fk, ck = f"{KEY_DIR}/wall_{i}", f"{KEY_DIR}/floor_{i}", f"{KEY_DIR}/cover_{i}"
        rasterise(wall_svg(t), os.path.join(assets, wk + ".png"), os.path.join(work, "theme"))
        rasterise(floor_svg(t), os.path.join(assets, fk + ".png"), os.path.join(work, "theme"))
        goods_pngs = [os.path.join(assets, "Sprites", "Cargo", f"cargo_{g:02d}.png") for g in COVER_GOODS[i]]
        rasterise(cover_svg(t, os.path.join(board, "shelf.png"), os.path.join(board, "shelf_back.png"), goods_pngs),
                  os.path.join(assets, ck + ".png"), os.path.join(work, "theme"))
        walls.append(wk)
        floors.append(fk)
        covers.append(ck)
    return walls, floors, covers
