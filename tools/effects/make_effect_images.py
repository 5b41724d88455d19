#!/usr/bin/env python3
"""Draws the particle images of the effects into assets/Sprites/Effects/: white shapes
with soft edges (the effects tint them), written as PNG with the standard library.
The drawing is pure arithmetic, so a rerun gives the same bytes:

    python3 tools/effects/make_effect_images.py            # writes the images
    python3 tools/effects/make_effect_images.py --check    # fails when they differ from a fresh run
"""

import argparse
import math
import os
import struct
import sys
import zlib

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites",
                                    "Effects"))
SUPER = 4  # samples per pixel along each axis


def png(width, height, pixels):
    """RGBA rows (lists of 4-tuples of 0..255) as PNG bytes."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def render(size, shade):
    """`shade(x, y)` over the square [-1, 1]^2 (y up) gives (grey 0..1, alpha 0..1);
    each pixel averages SUPER x SUPER samples."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            grey = alpha = 0.0
            for sy in range(SUPER):
                for sx in range(SUPER):
                    x = ((px + (sx + 0.5) / SUPER) / size) * 2.0 - 1.0
                    y = 1.0 - ((py + (sy + 0.5) / SUPER) / size) * 2.0
                    g, a = shade(x, y)
                    grey += g * a
                    alpha += a
            n = SUPER * SUPER
            a = alpha / n
            g = grey / alpha if alpha > 0 else 1.0  # straight (not premultiplied) colour
            v = int(round(max(0.0, min(1.0, g)) * 255))
            row.append((v, v, v, int(round(max(0.0, min(1.0, a)) * 255))))
        rows.append(row)
    return png(size, size, rows)


def smoothstep(e0, e1, x):
    t = max(0.0, min(1.0, (x - e0) / (e1 - e0)))
    return t * t * (3.0 - 2.0 * t)


def glow(x, y):
    r = math.hypot(x, y)
    return 1.0, max(0.0, 1.0 - r) ** 1.6


def sparkle(x, y):
    # Four long rays, four short diagonal ones and a bright core.
    r = math.hypot(x, y)
    ax, ay = abs(x), abs(y)
    rays = max(math.exp(-ay / 0.045) * max(0.0, 1.0 - ax) ** 1.5, math.exp(-ax / 0.045) * max(0.0, 1.0 - ay) ** 1.5)
    u, v = (x + y) / math.sqrt(2), (x - y) / math.sqrt(2)
    diag = 0.5 * max(math.exp(-abs(v) / 0.04) * max(0.0, 1.0 - abs(u) / 0.55) ** 2,
                     math.exp(-abs(u) / 0.04) * max(0.0, 1.0 - abs(v) / 0.55) ** 2)
    core = max(0.0, 1.0 - r / 0.35) ** 2
    return 1.0, min(1.0, rays + diag + core)


def _star_distance(x, y, points=5, outer=0.9, inner=0.4):
    """Signed distance-ish value to a star's outline: negative inside."""
    angle = math.atan2(x, y)  # 0 at the top, so one point faces up
    sector = 2.0 * math.pi / points
    a = (angle % sector) - sector / 2.0
    r = math.hypot(x, y)
    # The edge runs from an outer tip (a = 0) to an inner notch (a = +-sector/2).
    p0 = (0.0, outer)
    p1 = (math.sin(sector / 2.0) * inner, math.cos(sector / 2.0) * inner)
    px, py = r * math.sin(abs(a)), r * math.cos(abs(a))
    # Which side of the edge p0-p1 the point lies on.
    ex, ey = p1[0] - p0[0], p1[1] - p0[1]
    nx, ny = ey, -ex
    length = math.hypot(nx, ny)
    return -((px - p0[0]) * nx + (py - p0[1]) * ny) / length


def star(x, y):
    d = _star_distance(x, y)
    body = smoothstep(0.03, -0.03, d)
    halo = 0.35 * max(0.0, 1.0 - max(0.0, d) / 0.12) ** 2 if d > 0 else 0.0
    # Slightly darker rim, lighter centre, so the star reads as a shape when tinted.
    grey = 1.0 - 0.18 * smoothstep(-0.25, 0.0, d)
    return grey, min(1.0, body + halo)


def confetti(x, y):
    # A rounded strip, wider than high.
    hw, hh, rad = 0.78, 0.42, 0.18
    qx, qy = abs(x) - (hw - rad), abs(y) - (hh - rad)
    d = math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - rad
    grey = 1.0 - 0.15 * smoothstep(-0.4, 0.3, y)  # a touch of shading across it
    return grey, smoothstep(0.05, -0.05, d)


def ring(x, y):
    r = math.hypot(x, y)
    band = math.exp(-((r - 0.78) / 0.07) ** 2)
    inner = 0.25 * smoothstep(0.78, 0.2, r) * smoothstep(0.0, 0.5, r)
    return 1.0, min(1.0, band + inner) * smoothstep(1.0, 0.93, r)


CLOUD_BLOBS = [(-0.42, -0.18, 0.36), (0.0, 0.05, 0.48), (0.44, -0.12, 0.38), (-0.18, 0.32, 0.3), (0.24, 0.3, 0.32),
               (-0.68, -0.3, 0.22), (0.72, -0.3, 0.22), (0.0, -0.26, 0.32)]


def cloud(x, y):
    # A puff from overlapping circles, softly edged, a little grey underneath.
    d = min(math.hypot(x - cx, y - cy) - r for cx, cy, r in CLOUD_BLOBS)
    alpha = smoothstep(0.06, -0.04, d)
    grey = 0.86 + 0.14 * smoothstep(-0.55, 0.25, y)
    return grey, alpha


IMAGES = {
    "glow": (64, glow),
    "sparkle": (64, sparkle),
    "star": (64, star),
    "confetti": (32, confetti),
    "ring": (128, ring),
    "cloud": (256, cloud),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare a fresh run with the files in assets/")
    args = parser.parse_args()
    differ = []
    os.makedirs(OUT, exist_ok=True)
    for name, (size, shade) in IMAGES.items():
        data = render(size, shade)
        path = os.path.join(OUT, name + ".png")
        if args.check:
            if not os.path.exists(path) or open(path, "rb").read() != data:
                differ.append(name)
        else:
            with open(path, "wb") as f:
                f.write(data)
    if differ:
        sys.exit("differ from a fresh run: " + ", ".join(differ))
    print(("all %d images match" if args.check else "wrote %d images") % len(IMAGES))


if __name__ == "__main__":
    main()
