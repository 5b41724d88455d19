"""A contact sheet of generated images, for looking at the art by eye."""

import base64
import os
import struct
import subprocess

from svgkit import rsvg_path


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def write_sheet(images, out_png, cell=120, columns=10, label=True, backdrop="#7a5236"):
    """images: list of (caption, path). Each image is fitted into one cell."""
    rows = (len(images) + columns - 1) // columns
    ch = cell + (18 if label else 0)
    parts = []
    for i, (caption, path) in enumerate(images):
        x, y = (i % columns) * cell, (i // columns) * ch
        w, h = png_size(path)
        s = min((cell - 8) / w, (cell - 8) / h)
        iw, ih = w * s, h * s
        with open(path, "rb") as f:
            data = base64.b64encode(f.read()).decode()
        parts.append(f'<rect x="{x}" y="{y}" width="{cell}" height="{ch}" fill="{backdrop}" stroke="#5a3a24"/>')
        parts.append(f'<image x="{x + (cell - iw) / 2:.1f}" y="{y + (cell - ih) / 2:.1f}" width="{iw:.1f}" '
                     f'height="{ih:.1f}" href="data:image/png;base64,{data}"/>')
        if label:
            parts.append(f'<text x="{x + cell / 2}" y="{y + cell + 13}" font-family="sans-serif" font-size="11" '
                         f'text-anchor="middle" fill="#ffffff">{caption}</text>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * cell}" height="{rows * ch}">'
           + "".join(parts) + "</svg>")
    tmp = out_png + ".svg"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(svg)
    subprocess.run([rsvg_path(), tmp, "-o", out_png], check=True)
    os.remove(tmp)
