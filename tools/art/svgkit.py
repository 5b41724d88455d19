"""Small helpers for writing SVG text by hand and rasterising it.

Every number is written with a fixed number of decimals so the SVG text, and with it
the PNG that rsvg-convert makes, is the same on every run.
"""

import math
import os
import shutil
import subprocess


def n(v):
    """A number as short, stable text."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(d):
    return "".join(f' {k.replace("_", "-")}="{n(v) if isinstance(v, (int, float)) else v}"'
                   for k, v in d.items() if v is not None)


def el(tag, **a):
    return f"<{tag}{attrs(a)}/>"


def group(children, **a):
    return f"<g{attrs(a)}>" + "".join(children) + "</g>"


def doc(w, h, body, defs="", view=None):
    vb = view or f"0 0 {n(w)} {n(h)}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(w)}" height="{n(h)}" viewBox="{vb}">'
            + (f"<defs>{defs}</defs>" if defs else "") + body + "</svg>\n")


# Colours --------------------------------------------------------------------------

def rgb(hexcol):
    hexcol = hexcol.lstrip("#")
    return tuple(int(hexcol[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(x)))) for x in c)


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return hexc([ca[i] + (cb[i] - ca[i]) * t for i in range(3)])


def lighter(c, t=0.35):
    return mix(c, "#ffffff", t)


def darker(c, t=0.3):
    return mix(c, "#000000", t)


# Gradients ------------------------------------------------------------------------

def lin_grad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{n(o)}" stop-color="{c}"' + (f' stop-opacity="{n(op)}"' if op is not None else "") + "/>"
                for o, c, op in [(st + (None,))[:3] for st in stops])
    return f'<linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}">{s}</linearGradient>'


def rad_grad(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = "".join(f'<stop offset="{n(o)}" stop-color="{c}"' + (f' stop-opacity="{n(op)}"' if op is not None else "") + "/>"
                for o, c, op in [(st + (None,))[:3] for st in stops])
    f = (f' fx="{n(fx)}" fy="{n(fy)}"' if fx is not None else "")
    return f'<radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{f}>{s}</radialGradient>'


def vgrad(gid, top, bottom):
    return lin_grad(gid, [(0, top), (1, bottom)])


# Paths ----------------------------------------------------------------------------

def rrect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{n(x + r)} {n(y)}H{n(x + w - r)}A{n(r)} {n(r)} 0 0 1 {n(x + w)} {n(y + r)}"
            f"V{n(y + h - r)}A{n(r)} {n(r)} 0 0 1 {n(x + w - r)} {n(y + h)}"
            f"H{n(x + r)}A{n(r)} {n(r)} 0 0 1 {n(x)} {n(y + h - r)}V{n(y + r)}"
            f"A{n(r)} {n(r)} 0 0 1 {n(x + r)} {n(y)}Z")


def poly_path(points, closed=True):
    d = "M" + "L".join(f"{n(x)} {n(y)}" for x, y in points)
    return d + ("Z" if closed else "")


def star_points(cx, cy, r_out, r_in, count=5, rot=-90):
    pts = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_poly_path(points, radius):
    """A closed polygon whose corners are rounded with quadratic curves."""
    m = len(points)
    d = []
    for i in range(m):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % m]
        def toward(a, b, dist):
            dx, dy = b[0] - a[0], b[1] - a[1]
            ln = math.hypot(dx, dy) or 1
            t = min(dist, ln / 2) / ln
            return (a[0] + dx * t, a[1] + dy * t)
        s = toward(p1, p0, radius)
        e = toward(p1, p2, radius)
        d.append(("M" if i == 0 else "L") + f"{n(s[0])} {n(s[1])}Q{n(p1[0])} {n(p1[1])} {n(e[0])} {n(e[1])}")
    return "".join(d) + "Z"


def heart_path(cx, cy, s):
    """A heart of width about 2s centred on (cx, cy)."""
    return (f"M{n(cx)} {n(cy + s * 0.95)}"
            f"C{n(cx - s * 0.35)} {n(cy + s * 0.65)} {n(cx - s)} {n(cy + s * 0.2)} {n(cx - s)} {n(cy - s * 0.3)}"
            f"C{n(cx - s)} {n(cy - s * 0.78)} {n(cx - s * 0.62)} {n(cy - s * 1.0)} {n(cx - s * 0.48)} {n(cy - s * 1.0)}"
            f"C{n(cx - s * 0.22)} {n(cy - s * 1.0)} {n(cx - s * 0.05)} {n(cy - s * 0.85)} {n(cx)} {n(cy - s * 0.62)}"
            f"C{n(cx + s * 0.05)} {n(cy - s * 0.85)} {n(cx + s * 0.22)} {n(cy - s * 1.0)} {n(cx + s * 0.48)} {n(cy - s * 1.0)}"
            f"C{n(cx + s * 0.62)} {n(cy - s * 1.0)} {n(cx + s)} {n(cy - s * 0.78)} {n(cx + s)} {n(cy - s * 0.3)}"
            f"C{n(cx + s)} {n(cy + s * 0.2)} {n(cx + s * 0.35)} {n(cy + s * 0.65)} {n(cx)} {n(cy + s * 0.95)}Z")


# Rasterising ----------------------------------------------------------------------

def rsvg_path():
    exe = shutil.which("rsvg-convert")
    if not exe:
        raise SystemExit("rsvg-convert is missing: apt-get install librsvg2-bin")
    return exe


def rasterise(svg_text, png_path, work_dir, width=None, height=None):
    """Writes the SVG next to the other sources in work_dir and renders it to png_path."""
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    os.makedirs(work_dir, exist_ok=True)
    src = os.path.join(work_dir, os.path.splitext(os.path.basename(png_path))[0] + ".svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg_text)
    cmd = [rsvg_path()]
    if width:
        cmd += ["-w", str(width)]
    if height:
        cmd += ["-h", str(height)]
    cmd += [src, "-o", png_path]
    subprocess.run(cmd, check=True)


# Outlined cartoon shapes -------------------------------------------------------------

class Art:
    """Shapes drawn with one shared silhouette outline and a soft drop shadow.

    Parts flagged outline=True are drawn a second time underneath, fattened by the
    outline width in the outline colour, so touching parts share one outer edge.
    """

    def __init__(self, outline="#3b2f55", width=5.0, shadow=(0, 4, "#1d1230", 0.25)):
        self.outline = outline
        self.width = width
        self.shadow = shadow
        self.parts = []
        self.defs = []

    def add(self, tag, outline=True, **a):
        self.parts.append((tag, a, outline))
        return self

    def raw(self, text):
        self.parts.append(("raw", text, False))
        return self

    def _fat(self, colour, extra=0.0):
        out = []
        for tag, a, outline in self.parts:
            if not outline or tag == "raw":
                continue
            b = dict(a)
            stroked = b.get("stroke") not in (None, "none")
            sw = float(b.get("stroke_width", 0)) if stroked else 0.0
            if b.get("fill", "black") != "none":
                b["fill"] = colour
            b["stroke"] = colour
            b["stroke_width"] = sw + 2 * self.width + extra
            b["stroke_linejoin"] = "round"
            b["stroke_linecap"] = b.get("stroke_linecap", "round")
            for k in ("opacity", "fill_opacity", "stroke_opacity", "filter"):
                b.pop(k, None)
            out.append(el(tag, **b))
        return out

    def body(self):
        layers = []
        if self.shadow:
            dx, dy, col, op = self.shadow
            layers.append(group(self._fat(col), transform=f"translate({n(dx)} {n(dy)})", opacity=op))
        if self.width > 0:
            layers.append(group(self._fat(self.outline)))
        layers.append(group([p[1] if p[0] == "raw" else el(p[0], **p[1]) for p in self.parts]))
        return "".join(layers)

    def svg(self, w, h):
        return doc(w, h, self.body(), "".join(self.defs))
