#!/usr/bin/env python3
"""Draws a board from the exported tiles, border frames and chips, as the level screen lays them
out, to judge the pieces together; and the sheet of every chip on every tile face, in colour, in
grey and with red-green blindness simulated.

    board_mock.py board OUT.png [BACKGROUND.jpg]
    board_mock.py sheet OUT.png"""
import random
import sys
from pathlib import Path

from PIL import Image, ImageDraw

HERE = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(HERE))
ASSETS = HERE.parent / "assets"

from board import chips, tiles  # noqa: E402
from kit.raster import deuteranopia, grey  # noqa: E402

CELL = 52
SHAPE = ["..2222222..", ".221111122.", "22113331122", "21133.33112", "2113...3112", "21133.33112", "22113331122",
         ".221111122.", "..2222222.."]


def load(rel):
    return Image.open(ASSETS / rel).convert("RGBA")


def frames_for(cells, r, c):
    """The border frames drawn at a cell, by the outline's conditions."""
    has = lambda dr, dc: (r + dr, c + dc) in cells
    out = []
    U, D, L, R = has(-1, 0), has(1, 0), has(0, -1), has(0, 1)
    UL, UR, DL, DR = has(-1, -1), has(-1, 1), has(1, -1), has(1, 1)
    if not U:
        if L: out.append(8 if UL else 0)
        if R: out.append(12 if UR else 4)
    if not D:
        if L: out += [2, 18] if not DL else [18]
        if R: out.append(22 if DR else 6)
    if not L:
        if U: out.append(11 if UL else 3)
        if D: out.append(15 if DL else 7)
    if not R:
        if U: out.append(17 if UR else 1)
        if D: out.append(21 if DR else 5)
    if not U and not L: out += [16, 19]
    if not U and not R: out += [9, 20]
    if not D and not R: out += [13, 14]
    if not D and not L: out += [10] if DL else [10, 23]
    return sorted(out)


def board(out, background=None):
    canvas = Image.new("RGBA", (1366, 768), "#16213f")
    if background:
        src = Path(background) if Path(background).exists() else ASSETS / background
        canvas.alpha_composite(Image.open(src).convert("RGBA").crop((0, 0, 1366, 768)))
    cells = {(r, c): k for r, row in enumerate(SHAPE) for c, k in enumerate(row) if k != "."}
    rows, cols = len(SHAPE), len(SHAPE[0])
    ox, oy = 683 - cols * CELL / 2, 410 - rows * CELL / 2
    sheet = load("gfx/Match3/BoardBorder.png")
    per_row = sheet.width // 72
    face = {"1": tiles.file_of(1), "2": tiles.file_of(2), "3": tiles.file_of(3)}
    rng = random.Random(4)
    for (r, c), k in cells.items():
        t = load(face[k])
        for _ in range(2):
            canvas.alpha_composite(t, (round(ox + c * CELL), round(oy + r * CELL)))
    for (r, c) in cells:
        for f in frames_for(cells, r, c):
            fr = sheet.crop(((f % per_row) * 72, (f // per_row) * 72, (f % per_row) * 72 + 72, (f // per_row) * 72 + 72))
            canvas.alpha_composite(fr, (round(ox + c * CELL + 26 + 1 - 36), round(oy + r * CELL + 26 - 36)))
    for (r, c) in cells:
        ch = load(chips.file_of(rng.choice(list(chips.KINDS)[:6])))
        canvas.alpha_composite(ch, (round(ox + c * CELL), round(oy + r * CELL)))
    canvas.convert("RGB").save(out)


def sheet(out):
    kinds = list(chips.KINDS) + list(chips.POWERUPS)
    faces = [tiles.file_of(i) for i in (1, 2, 3)]
    w, h = 60 + len(kinds) * CELL, 24 + len(faces) * CELL
    base = Image.new("RGBA", (w, h), "#16213f")
    d = ImageDraw.Draw(base)
    for j, f in enumerate(faces):
        t = load(f)
        for i, kind in enumerate(kinds):
            for _ in range(2):
                base.alpha_composite(t, (60 + i * CELL, 24 + j * CELL))
            base.alpha_composite(load(chips.file_of(kind)), (60 + i * CELL, 24 + j * CELL))
    for i, kind in enumerate(kinds):
        d.text((60 + i * CELL + 20, 6), str(kind), fill="#f6e7c1")
    full = Image.new("RGB", (w, h * 3))
    for n, img in enumerate((base, grey(base), deuteranopia(base))):
        full.paste(img.convert("RGB"), (0, n * h))
    full.save(out)


if __name__ == "__main__":
    {"board": board, "sheet": sheet}[sys.argv[1]](*sys.argv[2:])
