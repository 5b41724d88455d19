"""The interface kit: nine-slice plates, buttons, bars, toggles, badges and the icons.

One outline colour, one shadow and one palette for everything; the palette, font sizes
and the nine-slice borders go into kit.json so the game reads the look from one place.
Borders are in pixels, in the order left, bottom, right, top.
"""

import math
import os

from svgkit import (Art, darker, doc, el, heart_path, lighter, lin_grad, n, poly_path, rad_grad, rasterise,
                    rounded_poly_path, rrect_path, star_points, vgrad)

KIT_DIR = "UI/Kit"
ICON_DIR = "UI/Icons"

OUT = "#3b2f55"
SHADOW = (0, 5, "#1d1230", 0.25)

COLORS = {
    "outline": OUT,
    "primary": "#4aa3ff",
    "success": "#5fd35b",
    "accent": "#ff9a2e",
    "disabled": "#b8bfcc",
    "danger": "#ff4d5e",
    "gold": "#ffc93c",
    "ribbon": "#ff5f7e",
    "panel": "#fff6e6",
    "panelInner": "#f6e4c6",
    "textDark": "#4a3a66",
    "textLight": "#ffffff",
    "textMuted": "#9a8fb0",
    "textOutline": OUT,
    "dim": "#140e24a6",
}

# Point sizes at the 1080 x 1920 reference screen.
FONT_SIZES = {"title": 72, "header": 60, "button": 52, "body": 44, "number": 48, "small": 34, "badge": 30}

BUTTONS = {"green": COLORS["success"], "blue": COLORS["primary"], "orange": COLORS["accent"],
           "grey": COLORS["disabled"]}


def art(width=5.0, shadow=SHADOW):
    return Art(outline=OUT, width=width, shadow=shadow)


def gloss(a, x, y, w, h, op=0.4):
    a.add("path", d=rrect_path(x, y, w, h, h / 2), fill="#ffffff", opacity=op, outline=False)


# Nine-slice plates ----------------------------------------------------------------------

def panel_bg():
    a = art()
    a.defs.append(vgrad("pg", "#fffaf0", COLORS["panel"]))
    a.add("path", d=rrect_path(7, 5, 146, 142, 40), fill="#f1dcba")
    a.add("path", d=rrect_path(7, 5, 146, 131, 40), fill="url(#pg)", outline=False)
    return a.svg(160, 160), [56, 56, 56, 56]


def panel_inner():
    defs = vgrad("ig", darker(COLORS["panelInner"], 0.06), COLORS["panelInner"])
    body = (el("path", d=rrect_path(2, 2, 92, 92, 28), fill="url(#ig)")
            + el("path", d=rrect_path(2, 2, 92, 92, 28), fill="none", stroke="#e3c79c", stroke_width=3)
            + el("path", d="M14 8H82", stroke="#000000", stroke_width=4, opacity=0.06, stroke_linecap="round"))
    return doc(96, 96, body, defs), [32, 32, 32, 32]


def header_ribbon():
    a = art()
    col = COLORS["ribbon"]
    a.defs.append(vgrad("rb", lighter(col, 0.2), col))
    a.defs.append(vgrad("rt", darker(col, 0.12), darker(col, 0.3)))
    # folded tails behind the band, one on each side
    for side in (0, 1):
        pts = [(8, 40), (64, 40), (64, 108), (8, 108), (28, 74)]
        if side:
            pts = [(360 - x, y) for x, y in pts]
        a.add("path", d=rounded_poly_path(pts, 6), fill="url(#rt)")
    for side in (0, 1):
        fold = [(46, 92), (64, 108), (64, 92)]
        if side:
            fold = [(360 - x, y) for x, y in fold]
        a.add("path", d=poly_path(fold), fill=darker(col, 0.5), outline=False)
    a.add("path", d=rrect_path(46, 12, 268, 80, 18), fill="url(#rb)")
    gloss(a, 66, 20, 228, 12, 0.45)
    return a.svg(360, 120), [96, 36, 96, 36]


def button(col):
    a = art()
    a.defs.append(vgrad("bt", lighter(col, 0.3), col))
    a.add("path", d=rrect_path(7, 14, 186, 98, 36), fill=darker(col, 0.28))
    a.add("path", d=rrect_path(7, 5, 186, 94, 36), fill="url(#bt)", outline=False)
    gloss(a, 26, 12, 148, 22, 0.45)
    return a.svg(200, 124), [48, 56, 48, 44]


def close_button():
    a = art()
    col = COLORS["danger"]
    a.defs.append(vgrad("cb", lighter(col, 0.3), col))
    a.add("circle", cx=52, cy=55, r=44, fill=darker(col, 0.28))
    a.add("circle", cx=52, cy=50, r=44, fill="url(#cb)", outline=False)
    gloss(a, 30, 14, 44, 12, 0.45)
    x = "M36 34L68 66M68 34L36 66"
    a.add("path", d=x, fill="none", stroke=OUT, stroke_width=22, stroke_linecap="round", outline=False)
    a.add("path", d=x, fill="none", stroke="#ffffff", stroke_width=12, stroke_linecap="round", outline=False)
    return a.svg(104, 110), [0, 0, 0, 0]


def progress_track():
    a = art(width=4, shadow=None)
    a.add("path", d=rrect_path(4, 4, 88, 36, 18), fill="#5a4a78")
    a.add("path", d=rrect_path(8, 8, 80, 9, 4.5), fill="#000000", opacity=0.25, outline=False)
    return a.svg(96, 44), [22, 18, 22, 18]


def progress_fill():
    defs = vgrad("pf", "#c8ff6a", "#4fc93a")
    body = (el("path", d=rrect_path(7, 7, 82, 30, 15), fill="url(#pf)")
            + el("path", d=rrect_path(15, 11, 66, 8, 4), fill="#ffffff", opacity=0.5))
    return doc(96, 44, body, defs), [22, 18, 22, 18]


def tab(on):
    a = art(shadow=SHADOW if on else None)
    if on:
        a.defs.append(vgrad("tb", "#ffe37a", "#ffb433"))
        a.add("path", d=rrect_path(7, 14, 186, 138, 40), fill="#e08a12")
        a.add("path", d=rrect_path(7, 5, 186, 134, 40), fill="url(#tb)", outline=False)
        gloss(a, 28, 13, 144, 18, 0.55)
    else:
        a.defs.append(vgrad("tb", "#6f86c9", "#5a6fb2"))
        a.add("path", d=rrect_path(7, 5, 186, 147, 40), fill="url(#tb)")
        gloss(a, 28, 13, 144, 14, 0.2)
    return a.svg(200, 160), [56, 56, 56, 56]


def toggle(on):
    a = art()
    track = COLORS["success"] if on else COLORS["disabled"]
    a.defs.append(vgrad("tg", darker(track, 0.15), lighter(track, 0.15)))
    a.add("path", d=rrect_path(7, 7, 122, 60, 30), fill="url(#tg)")
    kx = 99 if on else 37
    a.add("circle", cx=kx, cy=37, r=25, fill="#ffffff", outline=False)
    a.add("circle", cx=kx, cy=37, r=25, fill="none", stroke=OUT, stroke_width=4, outline=False)
    a.add("circle", cx=kx, cy=41, r=14, fill="#e9ecf4", outline=False)
    return a.svg(136, 80), [0, 0, 0, 0]


def badge_dot():
    a = Art(outline="#ffffff", width=4, shadow=(0, 2, "#1d1230", 0.3))
    a.defs.append(vgrad("bd", lighter(COLORS["danger"], 0.25), COLORS["danger"]))
    a.add("circle", cx=22, cy=21, r=16, fill="url(#bd)")
    gloss(a, 14, 10, 16, 6, 0.55)
    return a.svg(44, 44), [0, 0, 0, 0]


def badge_pill():
    a = Art(outline="#ffffff", width=4, shadow=(0, 2, "#1d1230", 0.3))
    a.defs.append(vgrad("bp", lighter(COLORS["danger"], 0.25), COLORS["danger"]))
    a.add("path", d=rrect_path(6, 5, 52, 36, 18), fill="url(#bp)")
    gloss(a, 16, 10, 32, 7, 0.55)
    return a.svg(64, 48), [24, 22, 24, 22]


def reward_frame():
    a = art()
    a.defs.append(vgrad("rf", "#f3f8ff", "#d6e8ff"))
    a.add("path", d=rrect_path(7, 5, 138, 136, 32), fill="url(#rf)")
    a.add("path", d=rrect_path(15, 13, 122, 120, 24), fill="none", stroke="#ffffff", stroke_width=4,
          outline=False, opacity=0.9)
    return a.svg(152, 152), [48, 48, 48, 48]


KIT = [
    ("PanelBg", "panel_bg", panel_bg),
    ("PanelInner", "panel_inner", panel_inner),
    ("HeaderRibbon", "header_ribbon", header_ribbon),
    ("ButtonGreen", "button_green", lambda: button(BUTTONS["green"])),
    ("ButtonBlue", "button_blue", lambda: button(BUTTONS["blue"])),
    ("ButtonOrange", "button_orange", lambda: button(BUTTONS["orange"])),
    ("ButtonGrey", "button_grey", lambda: button(BUTTONS["grey"])),
    ("CloseButton", "close_button", close_button),
    ("ProgressTrack", "progress_track", progress_track),
    ("ProgressFill", "progress_fill", progress_fill),
    ("TabOn", "tab_on", lambda: tab(True)),
    ("TabOff", "tab_off", lambda: tab(False)),
    ("ToggleOn", "toggle_on", lambda: toggle(True)),
    ("ToggleOff", "toggle_off", lambda: toggle(False)),
    ("BadgeDot", "badge_dot", badge_dot),
    ("Badge", "badge", badge_pill),
    ("RewardFrame", "reward_frame", reward_frame),
]


# Icons ------------------------------------------------------------------------------------
# Every icon is 128 x 128 with its drawing inside about 8..120.

def ic_coin(a):
    a.defs.append(rad_grad("cg", [(0, "#fff2a0"), (0.6, "#ffc93c"), (1, "#f0a020")], 0.4, 0.35, 0.7))
    a.add("circle", cx=64, cy=66, r=54, fill="#e0860f")
    a.add("circle", cx=64, cy=60, r=54, fill="url(#cg)", outline=False)
    a.add("circle", cx=64, cy=60, r=39, fill="none", stroke="#e9961a", stroke_width=6, outline=False)
    a.add("path", d=rounded_poly_path(star_points(64, 62, 25, 11), 3), fill="#f5a623", outline=False)
    a.add("path", d=rounded_poly_path(star_points(64, 60, 25, 11), 3), fill="#ffe27a", outline=False)
    a.add("path", d="M30 44A38 38 0 0 1 56 22", fill="none", stroke="#ffffff", stroke_width=7,
          stroke_linecap="round", outline=False, opacity=0.8)


def ic_star(a, cx=64, cy=66, r=58, grad="sg"):
    a.defs.append(lin_grad(grad, [(0, "#fff08a"), (0.5, "#ffc93c"), (1, "#ff9f1a")]))
    a.add("path", d=rounded_poly_path(star_points(cx, cy, r, r * 0.48), r * 0.14), fill=f"url(#{grad})")
    a.add("path", d=f"M{n(cx - r * 0.3)} {n(cy - r * 0.2)}L{n(cx - r * 0.05)} {n(cy - r * 0.62)}", fill="none",
          stroke="#ffffff", stroke_width=r * 0.14, stroke_linecap="round", outline=False, opacity=0.8)


def ic_heart(a):
    a.defs.append(lin_grad("hg", [(0, "#ff8a94"), (1, "#e8283e")]))
    a.add("path", d=heart_path(64, 64, 54), fill="url(#hg)")
    a.add("path", d="M28 46A20 20 0 0 1 44 26", fill="none", stroke="#ffffff", stroke_width=8,
          stroke_linecap="round", outline=False, opacity=0.8)


def ic_infinite(a):
    ic_heart(a)
    lem = "M38 62C38 48 54 46 64 62C74 78 90 76 90 62C90 48 74 46 64 62C54 78 38 76 38 62Z"
    a.add("path", d=lem, fill="none", stroke=OUT, stroke_width=17, outline=False)
    a.add("path", d=lem, fill="none", stroke="#ffffff", stroke_width=9, outline=False)


def ic_hammer(a):
    t = "rotate(-38 64 64)"
    a.defs.append(lin_grad("hw", [(0, "#e3a15f"), (1, "#a9642f")], 0, 0, 1, 0))
    a.defs.append(vgrad("hh", "#f2f5fb", "#8e9ab0"))
    a.add("path", d=rrect_path(56, 40, 16, 82, 8), fill="url(#hw)", transform=t)
    a.add("path", d=rrect_path(26, 16, 76, 36, 10), fill="url(#hh)", transform=t)
    a.add("path", d=rrect_path(56, 16, 16, 36, 3), fill="#ff5a5f", outline=False, transform=t)
    a.add("path", d=rrect_path(32, 21, 64, 7, 3.5), fill="#ffffff", opacity=0.7, outline=False, transform=t)


def ic_magic_bar(a):
    t = "rotate(40 64 64)"
    a.defs.append(lin_grad("mb", [(0, "#b48cff"), (1, "#6a3fd6")], 0, 0, 1, 0))
    a.add("path", d=rrect_path(54, 34, 20, 92, 10), fill="url(#mb)", transform=t)
    a.add("path", d=rrect_path(54, 34, 20, 18, 8), fill="#ffffff", outline=False, transform=t)
    a.add("path", d=rrect_path(54, 108, 20, 18, 8), fill="#ffffff", outline=False, transform=t)
    a.add("path", d=rounded_poly_path(star_points(38, 34, 28, 12), 3), fill="#ffd84a")
    bolt = [(96, 40), (82, 70), (94, 70), (84, 100), (112, 62), (99, 62), (108, 40)]
    a.add("path", d=rounded_poly_path(bolt, 2), fill="#4fd8ff")


def arrow_arc(a, cx, cy, r, a0, a1, col):
    """A thick arc from angle a0 to a1 (degrees, clockwise) ending in an arrow head."""
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    a.add("path", d=f"M{n(p0[0])} {n(p0[1])}A{n(r)} {n(r)} 0 0 1 {n(p1[0])} {n(p1[1])}", fill="none",
          stroke=col, stroke_width=16, stroke_linecap="round")
    ang = math.radians(a1)
    tx, ty = -math.sin(ang), math.cos(ang)        # direction of travel
    nx, ny = math.cos(ang), math.sin(ang)
    tip = (p1[0] + tx * 22, p1[1] + ty * 22)
    head = [tip, (p1[0] + nx * 18 - tx * 2, p1[1] + ny * 18 - ty * 2), (p1[0] - nx * 18 - tx * 2, p1[1] - ny * 18 - ty * 2)]
    a.add("path", d=rounded_poly_path(head, 3), fill=col)


def ic_shuffle(a):
    arrow_arc(a, 64, 64, 40, 200, 310, "#5fd35b")
    arrow_arc(a, 64, 64, 40, 20, 130, "#4aa3ff")


def ic_freeze(a):
    arms = ""
    for k in range(6):
        ang = math.radians(k * 60 - 90)
        ex, ey = 64 + 50 * math.cos(ang), 64 + 50 * math.sin(ang)
        arms += f"M64 64L{n(ex)} {n(ey)}"
        for side in (-1, 1):
            bx, by = 64 + 30 * math.cos(ang), 64 + 30 * math.sin(ang)
            ba = ang + side * math.radians(45)
            arms += f"M{n(bx)} {n(by)}L{n(bx + 16 * math.cos(ba))} {n(by + 16 * math.sin(ba))}"
    a.add("path", d=arms, fill="none", stroke="#8fe3ff", stroke_width=12, stroke_linecap="round")
    a.add("path", d=arms, fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round", outline=False,
          opacity=0.8)
    a.add("circle", cx=64, cy=64, r=13, fill="#dff7ff")


def ic_cart(a):
    a.defs.append(vgrad("ct", "#7cc0ff", "#3a8ef0"))
    a.add("path", d="M8 36H18L30 70", fill="none", stroke="#8e9ab0", stroke_width=9, stroke_linecap="round",
          stroke_linejoin="round")
    a.add("circle", cx=30, cy=62, r=15, fill="#ff5a5f")
    a.add("circle", cx=58, cy=58, r=15, fill="#5fd35b")
    a.add("circle", cx=86, cy=60, r=15, fill="#ffc93c")
    a.add("path", d=rounded_poly_path([(22, 64), (114, 64), (102, 96), (34, 96)], 6), fill="url(#ct)")
    a.add("path", d="M44 72V88M68 72V88M92 72V88", fill="none", stroke="#ffffff", stroke_width=5,
          stroke_linecap="round", outline=False, opacity=0.6)
    a.add("circle", cx=44, cy=110, r=10, fill="#4a3a66")
    a.add("circle", cx=92, cy=110, r=10, fill="#4a3a66")
    a.add("circle", cx=44, cy=110, r=4, fill="#c9d2e3", outline=False)
    a.add("circle", cx=92, cy=110, r=4, fill="#c9d2e3", outline=False)


def clock_face(a, cx, cy, r, rim):
    a.add("circle", cx=cx - r * 0.62, cy=cy - r * 0.86, r=r * 0.3, fill=rim)
    a.add("circle", cx=cx + r * 0.62, cy=cy - r * 0.86, r=r * 0.3, fill=rim)
    a.add("circle", cx=cx, cy=cy, r=r, fill=rim)
    a.add("circle", cx=cx, cy=cy, r=r * 0.76, fill="#ffffff", outline=False)
    a.add("path", d=f"M{n(cx)} {n(cy)}V{n(cy - r * 0.52)}M{n(cx)} {n(cy)}L{n(cx + r * 0.36)} {n(cy + r * 0.2)}",
          fill="none", stroke=OUT, stroke_width=r * 0.14, stroke_linecap="round", outline=False)
    a.add("circle", cx=cx, cy=cy, r=r * 0.1, fill=OUT, outline=False)


def ic_clock(a):
    clock_face(a, 64, 70, 48, "#4aa3ff")


def plus_badge(a, cx, cy, r, col):
    a.add("circle", cx=cx, cy=cy, r=r, fill=col)
    p = f"M{n(cx - r * 0.5)} {n(cy)}H{n(cx + r * 0.5)}M{n(cx)} {n(cy - r * 0.5)}V{n(cy + r * 0.5)}"
    a.add("path", d=p, fill="none", stroke="#ffffff", stroke_width=r * 0.34, stroke_linecap="round", outline=False)


def ic_more_time(a):
    clock_face(a, 58, 66, 44, "#ff9a2e")
    plus_badge(a, 96, 96, 22, "#5fd35b")


def ic_double_star(a):
    ic_star(a, 44, 50, 36, "sg1")
    ic_star(a, 78, 78, 44, "sg2")


def ic_gear(a):
    pts = []
    teeth = 8
    for k in range(teeth):
        base = k * 360 / teeth
        for da, r in ((-14, 38), (-8, 54), (8, 54), (14, 38)):
            ang = math.radians(base + da)
            pts.append((64 + r * math.cos(ang), 64 + r * math.sin(ang)))
    a.defs.append(vgrad("gg", "#c4d2ee", "#7f93bf"))
    a.add("path", d=rounded_poly_path(pts, 4) + f"M64 46A18 18 0 1 0 64.01 46Z", fill="url(#gg)",
          fill_rule="evenodd")
    a.add("circle", cx=64, cy=64, r=18, fill="none", stroke=OUT, stroke_width=5, outline=False)


def ic_pause(a):
    a.defs.append(vgrad("pz", "#7cc0ff", "#3a8ef0"))
    a.add("circle", cx=64, cy=64, r=54, fill="url(#pz)")
    a.add("path", d=rrect_path(42, 36, 16, 56, 8) + rrect_path(70, 36, 16, 56, 8), fill="#ffffff", outline=False)
    gloss(a, 38, 16, 52, 10, 0.4)


def ic_gift(a):
    a.defs.append(vgrad("gb", "#ff7a85", "#e23a4e"))
    a.add("path", d="M64 42C50 8 16 12 26 34C32 46 52 44 64 42Z", fill="#ffc93c")
    a.add("path", d="M64 42C78 8 112 12 102 34C96 46 76 44 64 42Z", fill="#ffc93c")
    a.add("path", d="M60 38C48 24 34 22 36 32M68 38C80 24 94 22 92 32", fill="none", stroke="#f29d12",
          stroke_width=4, stroke_linecap="round", outline=False)
    a.add("path", d=rrect_path(22, 58, 84, 58, 10), fill="url(#gb)")
    a.add("path", d=rrect_path(14, 40, 100, 26, 10), fill="#ff8a94")
    a.add("path", d="M56 40H72V116H56Z", fill="#ffc93c", outline=False)
    a.add("path", d="M56 40H72V66H56Z", fill="#ffe27a", outline=False)


def ic_chest(a):
    a.defs.append(vgrad("cw", "#d9914f", "#9c5a2b"))
    a.add("path", d=rrect_path(14, 58, 100, 56, 10), fill="url(#cw)")
    a.add("path", d="M14 62V46A22 22 0 0 1 36 24H92A22 22 0 0 1 114 46V62Z", fill="#e7a462")
    a.add("path", d="M30 24V114M98 24V114", fill="none", stroke="#ffc93c", stroke_width=10, outline=False)
    a.add("path", d="M14 60H114", fill="none", stroke=OUT, stroke_width=5, outline=False)
    a.add("path", d=rrect_path(52, 50, 24, 28, 6), fill="#ffc93c")
    a.add("circle", cx=64, cy=62, r=4, fill=OUT, outline=False)


def ic_chest_open(a):
    # the chest with its lid thrown back and gold inside
    a.defs.append(vgrad("cw", "#d9914f", "#9c5a2b"))
    a.defs.append(vgrad("cg", "#fff3b0", "#ffc93c"))
    a.add("path", d="M18 52L26 14H102L110 52Z", fill="#e7a462")
    a.add("path", d="M36 14L32 52M92 14L96 52", fill="none", stroke="#ffc93c", stroke_width=9, outline=False)
    a.add("path", d="M22 50H106L100 62H28Z", fill="url(#cg)")
    a.add("circle", cx=50, cy=52, r=9, fill="#ffe27a")
    a.add("circle", cx=74, cy=50, r=8, fill="#ffe27a")
    a.add("path", d=rrect_path(14, 58, 100, 56, 10), fill="url(#cw)")
    a.add("path", d="M30 58V114M98 58V114", fill="none", stroke="#ffc93c", stroke_width=10, outline=False)
    a.add("path", d=rrect_path(52, 62, 24, 22, 6), fill="#ffc93c")
    a.add("circle", cx=64, cy=72, r=4, fill=OUT, outline=False)


def ic_chest_light(a):
    # soft golden rays behind an opened chest
    a.defs.append(rad_grad("lg", [(0, "#fff6c8", 0.95), (0.55, "#ffd766", 0.45), (1, "#ffc93c", 0)]))
    for k in range(12):
        a0, a1 = math.radians(k * 30 - 6), math.radians(k * 30 + 6)
        d = (f"M64 64L{n(64 + 62 * math.cos(a0))} {n(64 + 62 * math.sin(a0))}"
             f"L{n(64 + 62 * math.cos(a1))} {n(64 + 62 * math.sin(a1))}Z")
        a.add("path", d=d, fill="#ffe27a", opacity=0.55, outline=False)
    a.add("circle", cx=64, cy=64, r=60, fill="url(#lg)", outline=False)


def ic_gift_box(a):
    # the gift's box without its lid
    a.defs.append(vgrad("gb", "#ff7a85", "#e23a4e"))
    a.add("path", d=rrect_path(18, 30, 92, 84, 10), fill="url(#gb)")
    a.add("path", d="M55 30H73V114H55Z", fill="#ffc93c", outline=False)
    a.add("path", d="M18 38H110", fill="none", stroke="#000000", stroke_width=6, opacity=0.12, outline=False)


def ic_gift_lid(a):
    # the lid with its bow, drawn in a 128 x 64 band
    a.add("path", d="M64 34C50 0 16 4 26 26C32 38 52 36 64 34Z", fill="#ffc93c")
    a.add("path", d="M64 34C78 0 112 4 102 26C96 38 76 36 64 34Z", fill="#ffc93c")
    a.add("path", d="M60 30C48 16 34 14 36 24M68 30C80 16 94 14 92 24", fill="none", stroke="#f29d12",
          stroke_width=4, stroke_linecap="round", outline=False)
    a.add("path", d=rrect_path(10, 32, 108, 28, 10), fill="#ff8a94")
    a.add("path", d="M55 32H73V60H55Z", fill="#ffe27a", outline=False)


def ic_piggy(a):
    pink, deep = "#ffa3c4", "#f0739e"
    a.defs.append(vgrad("pb", "#ffc2d8", pink))
    a.add("path", d="M20 70C8 70 8 58 16 56", fill="none", stroke=deep, stroke_width=6)
    a.add("path", d=rrect_path(34, 88, 14, 26, 6) + rrect_path(78, 88, 14, 26, 6), fill=deep)
    a.add("path", d=poly_path([(44, 40), (52, 18), (66, 36)]), fill=deep, stroke_linejoin="round")
    a.add("ellipse", cx=62, cy=70, rx=46, ry=36, fill="url(#pb)")
    a.add("ellipse", cx=108, cy=72, rx=12, ry=15, fill=deep)
    a.add("circle", cx=105, cy=67, r=2.6, fill=OUT, outline=False)
    a.add("circle", cx=105, cy=77, r=2.6, fill=OUT, outline=False)
    a.add("circle", cx=86, cy=56, r=4.5, fill=OUT, outline=False)
    a.add("path", d=rrect_path(48, 36, 28, 8, 4), fill=OUT, outline=False)
    a.add("circle", cx=62, cy=22, r=14, fill="#ffc93c")
    a.add("path", d="M54 22H70", fill="none", stroke="#e9961a", stroke_width=4, stroke_linecap="round",
          outline=False)
    a.add("path", d="M34 56A30 24 0 0 1 50 42", fill="none", stroke="#ffffff", stroke_width=6,
          stroke_linecap="round", outline=False, opacity=0.7)


def ic_wheel(a):
    cols = ["#ff5a5f", "#ffc93c", "#4aa3ff", "#5fd35b", "#ff9a2e", "#b48cff", "#4fd8ff", "#ff7aa8"]
    cx, cy, r = 64, 58, 48
    a.add("path", d=poly_path([(44, 118), (84, 118), (72, 92), (56, 92)]), fill="#8e9ab0",
          stroke_linejoin="round")
    a.add("circle", cx=cx, cy=cy, r=r, fill="#ffffff")
    for k in range(8):
        a0, a1 = math.radians(k * 45 - 90 - 22.5), math.radians(k * 45 - 90 + 22.5)
        rr = r - 6
        d = (f"M{n(cx)} {n(cy)}L{n(cx + rr * math.cos(a0))} {n(cy + rr * math.sin(a0))}"
             f"A{n(rr)} {n(rr)} 0 0 1 {n(cx + rr * math.cos(a1))} {n(cy + rr * math.sin(a1))}Z")
        a.add("path", d=d, fill=cols[k], outline=False)
    a.add("circle", cx=cx, cy=cy, r=r - 6, fill="none", stroke=OUT, stroke_width=3, outline=False)
    a.add("circle", cx=cx, cy=cy, r=10, fill="#ffc93c", outline=False)
    a.add("circle", cx=cx, cy=cy, r=10, fill="none", stroke=OUT, stroke_width=4, outline=False)
    a.add("path", d=rounded_poly_path([(52, 2), (76, 2), (64, 24)], 4), fill="#ff4d5e")


def ic_shop(a):
    a.defs.append(vgrad("sb", "#ff8fb0", "#f0527e"))
    a.add("path", d="M44 46V36A20 20 0 0 1 84 36V46", fill="none", stroke="#c23a64", stroke_width=9)
    a.add("path", d=rounded_poly_path([(20, 40), (108, 40), (114, 118), (14, 118)], 10), fill="url(#sb)")
    a.add("path", d="M44 46V58M84 46V58", fill="none", stroke="#c23a64", stroke_width=9, stroke_linecap="round",
          outline=False)
    a.add("path", d=rounded_poly_path(star_points(64, 84, 20, 9), 2), fill="#ffe27a", outline=False)


def ic_daily(a):
    a.add("path", d=rrect_path(14, 24, 100, 94, 16), fill="#ffffff")
    a.add("path", d="M14 58V40A16 16 0 0 1 30 24H98A16 16 0 0 1 114 40V58Z", fill="#ff5a5f", outline=False)
    a.add("path", d="M14 58H114", fill="none", stroke=OUT, stroke_width=4, outline=False)
    a.add("path", d=rrect_path(36, 10, 12, 26, 6) + rrect_path(80, 10, 12, 26, 6), fill="#8e9ab0")
    a.add("path", d="M42 86L58 100L88 70", fill="none", stroke="#5fd35b", stroke_width=12, stroke_linecap="round",
          stroke_linejoin="round", outline=False)


def ic_home(a):
    a.add("path", d=rrect_path(24, 56, 80, 62, 8), fill="#fff1d6")
    a.add("path", d=rounded_poly_path([(8, 62), (64, 12), (120, 62)], 8), fill="#ff6f61")
    a.add("path", d=rrect_path(52, 80, 24, 38, 6), fill="#4aa3ff", outline=False)
    a.add("path", d=rrect_path(52, 80, 24, 38, 6), fill="none", stroke=OUT, stroke_width=4, outline=False)
    a.add("circle", cx=70, cy=100, r=3, fill="#ffc93c", outline=False)


def ic_rank(a):
    a.defs.append(lin_grad("tr", [(0, "#fff08a"), (0.5, "#ffc93c"), (1, "#f29d12")], 0, 0, 1, 0))
    a.add("path", d="M36 30C14 30 14 62 42 64M92 30C114 30 114 62 86 64", fill="none", stroke="#f29d12",
          stroke_width=9)
    a.add("path", d=rrect_path(36, 104, 56, 16, 5), fill="#9c5a2b")
    a.add("path", d=rrect_path(56, 76, 16, 32, 4), fill="#f29d12")
    a.add("path", d="M32 16H96V40C96 64 82 80 64 80C46 80 32 64 32 40Z", fill="url(#tr)")
    a.add("path", d=rounded_poly_path(star_points(64, 44, 15, 7), 2), fill="#ffffff", outline=False, opacity=0.85)


def ic_themes(a):
    a.defs.append(vgrad("tp", "#fff4dc", "#f1d2a2"))
    a.add("path", d=("M64 12C96 12 120 34 120 60C120 78 104 84 92 80C82 77 76 84 80 94C84 106 76 116 62 116"
                     "C32 116 8 92 8 62C8 34 32 12 64 12Z"), fill="url(#tp)")
    a.add("circle", cx=38, cy=56, r=10, fill="#ff5a5f", outline=False)
    a.add("circle", cx=56, cy=34, r=10, fill="#ffc93c", outline=False)
    a.add("circle", cx=86, cy=38, r=10, fill="#4aa3ff", outline=False)
    a.add("circle", cx=40, cy=86, r=10, fill="#5fd35b", outline=False)
    for cx, cy in ((38, 56), (56, 34), (86, 38), (40, 86)):
        a.add("circle", cx=cx, cy=cy, r=10, fill="none", stroke=OUT, stroke_width=3.5, outline=False)


def ic_random(a):
    a.defs.append(vgrad("rq", "#c8a2ff", "#7d4fe0"))
    a.add("path", d=rrect_path(18, 30, 92, 84, 14), fill="url(#rq)")
    a.add("path", d=rrect_path(12, 22, 104, 26, 10), fill="#b48cff")
    q = "M48 62C48 44 80 44 80 62C80 74 64 74 64 86"
    a.add("path", d=q, fill="none", stroke=OUT, stroke_width=20, stroke_linecap="round", outline=False)
    a.add("path", d=q, fill="none", stroke="#ffffff", stroke_width=11, stroke_linecap="round", outline=False)
    a.add("circle", cx=64, cy=101, r=9, fill="#ffffff", outline=False)
    a.add("circle", cx=64, cy=101, r=9, fill="none", stroke=OUT, stroke_width=4, outline=False)


def ic_sound(a):
    a.defs.append(vgrad("sp", "#7cc0ff", "#3a8ef0"))
    a.add("path", d=rounded_poly_path([(14, 48), (38, 48), (66, 22), (66, 106), (38, 80), (14, 80)], 6),
          fill="url(#sp)")
    for r in (20, 38):
        arc = f"M{n(72 + r * 0.5)} {n(64 - r * 0.87)}A{r} {r} 0 0 1 {n(72 + r * 0.5)} {n(64 + r * 0.87)}"
        a.add("path", d=arc, fill="none", stroke=OUT, stroke_width=16, stroke_linecap="round", outline=False)
        a.add("path", d=arc, fill="none", stroke="#ffffff", stroke_width=8, stroke_linecap="round", outline=False)


def ic_music(a):
    a.defs.append(vgrad("mn", "#c8a2ff", "#7d4fe0"))
    a.add("path", d="M42 30L104 16V34L42 48Z", fill="url(#mn)")
    a.add("path", d=rrect_path(38, 36, 10, 62, 5) + rrect_path(94, 22, 10, 62, 5), fill="url(#mn)")
    a.add("ellipse", cx=32, cy=98, rx=18, ry=14, fill="url(#mn)")
    a.add("ellipse", cx=88, cy=84, rx=18, ry=14, fill="url(#mn)")
    gloss(a, 52, 24, 40, 6, 0.5)


def ic_vibration(a):
    a.defs.append(vgrad("vb", "#8fe08a", "#3fb63a"))
    a.add("path", d=rrect_path(38, 14, 52, 100, 12), fill="url(#vb)")
    a.add("path", d=rrect_path(46, 26, 36, 70, 5), fill="#ffffff", outline=False, opacity=0.85)
    a.add("circle", cx=64, cy=105, r=4, fill="#ffffff", outline=False)
    for x, sign in ((24, -1), (104, 1)):
        z = f"M{x} 38L{x + sign * 10} 50L{x} 62L{x + sign * 10} 74L{x} 86"
        a.add("path", d=z, fill="none", stroke=OUT, stroke_width=13, stroke_linecap="round", stroke_linejoin="round",
              outline=False)
        a.add("path", d=z, fill="none", stroke="#ffffff", stroke_width=6, stroke_linecap="round",
              stroke_linejoin="round", outline=False)


ICONS = [
    ("coin", ic_coin), ("star", ic_star), ("stamina", ic_heart), ("stamina_infinite", ic_infinite),
    ("hammer", ic_hammer), ("magic_bar", ic_magic_bar), ("shuffle", ic_shuffle), ("freeze", ic_freeze),
    ("start_cart", ic_cart), ("start_more_time", ic_more_time), ("start_double_star", ic_double_star),
    ("clock", ic_clock), ("settings", ic_gear), ("pause", ic_pause), ("gift", ic_gift), ("chest", ic_chest),
    ("chest_open", ic_chest_open), ("chest_light", ic_chest_light), ("gift_box", ic_gift_box),
    ("gift_lid", ic_gift_lid),
    ("piggy_bank", ic_piggy), ("lucky_wheel", ic_wheel), ("random", ic_random),
    ("tab_shop", ic_shop), ("tab_daily", ic_daily), ("tab_home", ic_home), ("tab_rank", ic_rank),
    ("tab_themes", ic_themes), ("sound", ic_sound), ("music", ic_music), ("vibration", ic_vibration),
]

# Reward icons by reward type value.
REWARD_ICONS = ["random", "coin", "hammer", "magic_bar", "shuffle", "freeze", "start_cart", "start_more_time",
                "start_double_star", "stamina_infinite"]


def icon_svg(draw):
    a = art()
    draw(a)
    return a.svg(128, 128)


def all_keys(kit):
    keys = [v["image"] for v in kit.values() if isinstance(v, dict) and "image" in v]
    return keys + list(kit["icons"].values())


def build(assets, work):
    kit = {"referenceResolution": [1080, 1920], "colors": COLORS, "fontSizes": FONT_SIZES}
    for name, stem, make in KIT:
        svg, border = make()
        k = f"{KIT_DIR}/{stem}"
        rasterise(svg, os.path.join(assets, k + ".png"), os.path.join(work, "kit"))
        kit[name] = {"image": k, "border": border}
    icons = {}
    for name, draw in ICONS:
        k = f"{ICON_DIR}/{name}"
        rasterise(icon_svg(draw), os.path.join(assets, k + ".png"), os.path.join(work, "icons"))
        icons[name] = k
    # the board's blocker plate is an interface image too
    kit["Blocker"] = {"image": "Sprites/Board/blocker", "border": [36, 36, 36, 36]}
    kit["icons"] = icons
    rewards = [icons[name] for name in REWARD_ICONS]
    return kit, rewards
