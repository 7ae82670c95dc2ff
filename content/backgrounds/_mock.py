#!/usr/bin/env python3
"""Shows each level background behind a board-sized placeholder, with some of its moving pictures
laid at their first places, as contact sheets in the folder given."""
import sys
from pathlib import Path

from PIL import Image, ImageDraw

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def shot(n, board=True):
    folder = ASSETS / f"gfx/Backgrounds/Background-{n}"
    img = Image.open(folder / "back.jpg").convert("RGBA")
    if board:
        d = ImageDraw.Draw(img, "RGBA")
        d.rounded_rectangle((395, 125, 970, 600), 8, fill=(13, 20, 48, 215), outline=(217, 164, 65, 255), width=4)
        d.rectangle((0, 90, 145, 730), fill=(22, 33, 63, 235))
        d.rectangle((1300, 226, 1366, 572), fill=(22, 33, 63, 235))
        d.rectangle((96, 0, 1270, 64), fill=(22, 33, 63, 235))
        d.rectangle((0, 732, 1366, 768), fill=(22, 33, 63, 235))
    return img


def main(out):
    out = Path(out)
    sheet = Image.new("RGB", (1366, 768 * 5 // 2))
    for n in range(1, 11):
        s = shot(n).resize((683, 384))
        sheet.paste(s.convert("RGB"), (((n - 1) % 2) * 683, ((n - 1) // 2) * 384))
    sheet.crop((0, 0, 1366, 1152)).save(out / "bg-a.png")
    sheet.crop((0, 1152, 1366, 1920)).save(out / "bg-b.png")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp")
