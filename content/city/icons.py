"""The buy slots' icons (128 x 96): each purchase's own picture on a small lacquer plate. A raid
shows the hideout under a police badge; a removal shows what replaces it."""
from PIL import Image

from kit.panel import plate
from kit.palette import CORAL
from kit.registry import add
from kit.svg import bevel, disc, label, path, picture, star_path, at

from . import map as M
from .art import DEFS

W, H = 128, 96


def frame():
    return picture(W, H, bevel(plate(3, 3, W - 6, H - 8, cut=12, rim=3)), DEFS)


def thumb(o):
    """What the icon shows: the replacement of a removal, else the object's first picture."""
    src = M.BY_ID[o.show[0]] if (o.reversed and o.show and not o.war) else o
    backdrop = {81: (1007, 17), 17: (1007, 17), 34: (1004, 34)}
    if o.id in backdrop:
        pics = [M.BY_ID[i].pics[0] for i in backdrop[o.id]]
    else:
        pics = [p for p in src.pics if p.file][:1]
    x0 = min(p.box[0] for p in pics)
    y0 = min(p.box[1] for p in pics)
    x1 = max(p.box[2] for p in pics)
    y1 = max(p.box[3] for p in pics)
    canvas = Image.new("RGBA", (x1 - x0, y1 - y0))
    for p in pics:
        canvas.alpha_composite(M.render_pic(p), (p.box[0] - x0, p.box[1] - y0))
    canvas = canvas.crop(canvas.getbbox())
    if canvas.width > 2.4 * canvas.height:          # a long row (lamps, trees): show a stretch of it
        canvas = canvas.crop((0, 0, round(2.2 * canvas.height), canvas.height))
        canvas = canvas.crop(canvas.getbbox())
    return canvas


def icon(o):
    img = frame()
    inner = Image.new("RGBA", (W, H))
    inner.paste(picture(W, H, path("M16 10H112L118 16V76L112 82H16L10 76V16z", "url(#sky)"), DEFS))
    mask = picture(W, H, path("M16 10H112L118 16V76L112 82H16L10 76V16z", "#fff"), "")
    t = thumb(o)
    scale = min(100 / t.width, 66 / t.height)
    t = t.resize((max(1, round(t.width * scale)), max(1, round(t.height * scale))), Image.LANCZOS)
    inner.alpha_composite(t, ((W - t.width) // 2, 80 - t.height))
    img.paste(inner, (0, 0), mask)
    if o.war:
        badge = picture(W, H, at(104, 22, bevel(disc(0, 0, 15, "#16213f", 'stroke="url(#brass)" stroke-width="2.5"')
                                          + path(star_path(6, 10, 5), "url(#brass)"))), DEFS)
        img.alpha_composite(badge)
    elif o.reversed:
        tag = picture(W, H, bevel(path("M14 64H62L56 78H14z", CORAL)) + label(36, 75, "CLEAR", 10, "#f6e7c1"), DEFS)
        img.alpha_composite(tag)
    return img


for _o in M.PURCHASES:
    add(f"gfx/gui/MapScreen/icons/{_o.icon}.png", icon, _o)
