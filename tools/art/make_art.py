#!/usr/bin/env python3
"""Makes every picture of the game from scratch: goods, board pieces, themes, UI kit.

    python3 tools/art/make_art.py                 # writes under assets/
    python3 tools/art/make_art.py --check         # fails when assets/ differs from a fresh run
    python3 tools/art/make_art.py --sheet /tmp/art.png   # also draws a contact sheet

Needs rsvg-convert (Debian: librsvg2-bin) and npm; the goods' source graphics are
installed from package.json into tools/art/node_modules on first use.
"""

import argparse
import filecmp
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import board  # noqa: E402
import goods  # noqa: E402
import sheet  # noqa: E402
import themes  # noqa: E402
import ui_kit  # noqa: E402
from svgkit import rsvg_path  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
TWEMOJI = os.path.join(HERE, "node_modules", "@twemoji", "svg")
TWEMOJI_VERSION = "15.0.0"

# Folders and files this tool owns; they are emptied and written again on every run.
OWNED_DIRS = ["Sprites/Cargo", "Sprites/Board", "Sprites/Theme", "UI/Kit", "UI/Icons"]
OWNED_FILES = ["CargoSprites.json", "WallSprites.json", "FloorSprites.json", "ThemeCoverSprites.json",
               "RwdSprites.json"]


def ensure_sources():
    meta = os.path.join(TWEMOJI, "package.json")
    if not os.path.exists(meta):
        if not shutil.which("npm"):
            raise SystemExit("npm is missing: apt-get install npm")
        subprocess.run(["npm", "ci", "--no-audit", "--no-fund"], cwd=HERE, check=True)
    with open(meta, encoding="utf-8") as f:
        version = json.load(f)["version"]
    if version != TWEMOJI_VERSION:
        raise SystemExit(f"expected @twemoji/svg {TWEMOJI_VERSION}, found {version}: run npm ci in {HERE}")


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(value, indent=2)
    # keep short number lists (borders, sizes) on one line
    text = re.sub(r"\[\s*(-?\d+(?:,\s*-?\d+)*)\s*\]", lambda m: "[" + ", ".join(re.split(r",\s*", m.group(1))) + "]",
                  text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


def generate(out):
    """Writes everything under `out` (an assets folder); returns the images for the sheet."""
    for d in OWNED_DIRS:
        shutil.rmtree(os.path.join(out, d), ignore_errors=True)
    with tempfile.TemporaryDirectory() as work:
        cargo = goods.build(TWEMOJI, out, work)
        pieces = board.build(out, work)
        walls, floors, covers = themes.build(TWEMOJI, out, work)
        kit, rewards = ui_kit.build(out, work)
    write_json(os.path.join(out, "CargoSprites.json"), cargo)
    write_json(os.path.join(out, "WallSprites.json"), walls)
    write_json(os.path.join(out, "FloorSprites.json"), floors)
    write_json(os.path.join(out, "ThemeCoverSprites.json"), covers)
    write_json(os.path.join(out, "RwdSprites.json"), rewards)
    write_json(os.path.join(out, "UI", "Kit", "kit.json"), kit)
    return cargo, list(pieces.values()), walls + floors + covers, ui_kit.all_keys(kit)


def differences(a, b):
    """Files that differ between two copies of the owned part of assets/."""
    found = []
    for rel in OWNED_FILES:
        pa, pb = os.path.join(a, rel), os.path.join(b, rel)
        if not (os.path.exists(pa) and os.path.exists(pb) and filecmp.cmp(pa, pb, shallow=False)):
            found.append(rel)
    for d in OWNED_DIRS:
        names = set()
        for root in (a, b):
            base = os.path.join(root, d)
            for dirpath, _, files in os.walk(base):
                names.update(os.path.relpath(os.path.join(dirpath, f), root) for f in files)
        for rel in sorted(names):
            pa, pb = os.path.join(a, rel), os.path.join(b, rel)
            if not (os.path.exists(pa) and os.path.exists(pb) and filecmp.cmp(pa, pb, shallow=False)):
                found.append(rel)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare a fresh run with assets/")
    parser.add_argument("--sheet", metavar="PNG", help="also write a contact sheet of everything")
    args = parser.parse_args()
    rsvg_path()
    ensure_sources()
    if args.check:
        with tempfile.TemporaryDirectory() as fresh:
            generate(fresh)
            diff = differences(ASSETS, fresh)
        if diff:
            print("out of date: " + ", ".join(diff))
            return 1
        print("assets are up to date")
        return 0
    groups = generate(ASSETS)
    if args.sheet:
        images = [(os.path.basename(k), os.path.join(ASSETS, k + ".png")) for g in groups for k in g]
        sheet.write_sheet(images, args.sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main())
