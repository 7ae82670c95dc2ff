#!/usr/bin/env python3
"""Lays exported pictures at their places on the 1366x768 canvas, to judge a screen before the
game can show it.

    compose.py OUT.png BACKGROUND [FILE@X,Y[,centred] ...]

X, Y are layout pixels (the canvas spans layout x -171 ... 1195): a picture's top-left corner goes
there, or its middle with ",centred". BACKGROUND is a picture of assets/ drawn at (-171, 0), or a
colour such as '#16213f'."""
import sys
from pathlib import Path

from PIL import Image

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def load(name):
    p = Path(name)
    return Image.open(p if p.exists() else ASSETS / name).convert("RGBA")


def compose(out, background, items):
    if background.startswith("#"):
        canvas = Image.new("RGBA", (1366, 768), background)
    else:
        canvas = Image.new("RGBA", (1366, 768), "#000")
        canvas.alpha_composite(load(background).crop((0, 0, 1366, 768)))
    for item in items:
        name, where = item.rsplit("@", 1)
        parts = where.split(",")
        x, y = float(parts[0]), float(parts[1])
        img = load(name)
        if len(parts) > 2 and parts[2] == "centred":
            x, y = x - img.width / 2, y - img.height / 2
        layer = Image.new("RGBA", canvas.size)
        layer.paste(img, (round(x + 171), round(y)))
        canvas.alpha_composite(layer)
    canvas.convert("RGB").save(out)


if __name__ == "__main__":
    compose(sys.argv[1], sys.argv[2], sys.argv[3:])
