#!/usr/bin/env python3
"""Lays the exported map pictures out as the game would draw them: the start map and the map
with every purchase made (hide lists applied), both 2048 x 768, into the folder given."""
import sys
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from city import map as M  # noqa: E402

ASSETS = HERE.parents[1] / "assets"


def compose(ids):
    canvas = Image.new("RGBA", (2048, 768), "#000")
    for o in M.OBJECTS:
        if o.id not in ids:
            continue
        for p in o.pics:
            if not p.file:
                continue
            im = Image.open(ASSETS / "gfx/Map" / p.file).convert("RGBA")
            x, y = p.at if p.at else p.box[:2]
            if p.kind == "TRAIN":
                x = 1600
            canvas.alpha_composite(im, (int(x), int(y)))
        if o.road:
            car = Image.open(ASSETS / "gfx/Map/Car-3.png").convert("RGBA") if (ASSETS / "gfx/Map/Car-3.png").exists() else None
            if car:
                for x in range(200, 2000, 520 if o.road[1] > 400 else 800):
                    canvas.alpha_composite(car, (x - car.width // 2, o.road[1] - car.height + 4))
    return canvas


def main(out):
    out = Path(out)
    start = set(M.START)
    end = set(start)
    for o in M.PURCHASES:
        if o.reversed:
            end.discard(o.id)
        else:
            end.add(o.id)
        end |= set(o.show)
        end -= set(o.hide)
    compose(start).convert("RGB").save(out / "map-start.png")
    compose(end).convert("RGB").save(out / "map-end.png")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp")
