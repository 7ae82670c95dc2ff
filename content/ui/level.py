"""The level screen's frame: the top panel with its coin and counters, the tool panel on the left,
the time (and life) panel with its bar on the right, and the bottom band. They are one panel shape
(kit.panel.plate), running off the canvas edges where the notes say they touch them."""
from kit.lettering import fit
from kit.panel import cut_outline, plate, sunburst
from kit.registry import add, export
from kit.svg import bevel, disc, label, linear, path, picture, rect, star_path

L = "Local/EN/gfx/mainGame/"
G = "gfx/gui/mainGame/"


def coin(cx, cy, r):
    return (f'<defs>{linear("coin", "#fff3b0", "#e8b440", "#a86a10")}</defs>'
            + bevel(disc(cx, cy, r, "url(#coin)", 'stroke="#7a4a08" stroke-width="1.2"')
                    + disc(cx, cy, r * .72, "none", 'stroke="#b87818" stroke-width="1.6"')
                    + path(star_path(5, r * .45, r * .2), "#a86a10", f'transform="translate({cx} {cy})"')))


@export(L + "TopPanel.png")
def top_panel():
    # At (-75, 0), 1174x90. In panel pixels: the coin at (513, 33) where coins land, the coin
    # count centred on (571, 34); the score box (900, 26) and the level box (1024, 26), 60x20.
    w, h = 1174, 90
    out = bevel(plate(2, -24, w - 4, 100, 16))
    out += bevel(plate(470, -24, 212, 112, 24))
    out += (f'<clipPath id="medal"><path d="{cut_outline(476, -20, 200, 102, 20)}"/></clipPath>'
            f'<g clip-path="url(#medal)">{sunburst(576, 88, 110, 18, "#f6e7c1", .05, start=-90)}</g>')
    out += coin(513, 33, 16)
    for cx, text in ((930, "SCORE"), (1054, "LEVEL")):
        out += path(cut_outline(cx - 40, 23, 80, 27, 6), "#0b1020", 'fill-opacity=".75" stroke="#d9a441" stroke-opacity=".5"')
        out += label(cx, 17, text, 11, "#d9a441", spacing=2.5)
    out += path("M700 14H860M1100 14H1150", "none", 'stroke="#d9a441" stroke-opacity=".35" stroke-width="1"')
    out += path("M170 14H450", "none", 'stroke="#d9a441" stroke-opacity=".35" stroke-width="1"')
    return picture(w, h, out)


@export(G + "LeftPanel.png")
def left_panel():
    # At (-171, 90), 150x637; the six tool buttons sit with their middles at (64, 50 + 106 i).
    w, h = 150, 637
    out = bevel(plate(-24, 2, w + 20, h - 8, 18))
    for i in range(6):
        cy = 50 + 106 * i
        out += disc(64, cy, 48, "#0b1020", 'fill-opacity=".55"')
        out += disc(64, cy, 50, "none", 'stroke="#d9a441" stroke-opacity=".35" stroke-width="1.2"')
    return picture(w, h, out)


def side_panel(title, icon):
    # At (1061, 194), 134x380; the bar's slot at panel (90, 53), 24x304.
    w, h = 134, 380
    out = bevel(plate(2, 2, w + 20, h - 6, 18))
    out += path(cut_outline(84, 47, 36, 316, 6), "#0b1020", 'stroke="url(#kit-brass)" stroke-width="2.5"')
    out += icon
    size = fit(title, 20, 60, spacing=2)
    letters = "".join(label(44, 118 + k * 30, ch, size, "#d9a441", spacing=0) for k, ch in enumerate(title))
    return picture(w, h, out + letters)


def hourglass_icon():
    defs = linear("hg", "#f6e2b6", "#b08e50")
    return (f"<defs>{defs}</defs>" + bevel(rect(28, 30, 32, 5, "url(#kit-brass)", 'rx="2"') + rect(28, 71, 32, 5, "url(#kit-brass)", 'rx="2"')
                                            + path("M31 35H57Q57 46 47 53Q57 60 57 71H31Q31 60 41 53Q31 46 31 35z", "url(#hg)")))


def heart_icon():
    defs = linear("ht", "#ff9aa8", "#c2182f")
    return (f"<defs>{defs}</defs>" + bevel(path("M44 76C34 68 24 60 24 49C24 41 30 36 36 36C40 36 43 39 44 42C45 39 48 36 52 36C58 36 64 41 64 49C64 60 54 68 44 76z", "url(#ht)")))


add(L + "BonusPanel.png", side_panel, "TIME", hourglass_icon())
add(L + "BonusPanel2.png", side_panel, "LIFE", heart_icon())


def bar(colours, seed_shift=0):
    defs = linear("bar", *colours, x1=0, y1=0, x2=1, y2=0)
    out = rect(0, 0, 24, 304, "url(#bar)", 'rx="4"')
    out += rect(3, 2, 5, 300, "#ffffff", 'fill-opacity=".30" rx="2.5"')
    out += "".join(rect(0, y, 24, 1.4, "#000000", 'fill-opacity=".10"') for y in range(16 + seed_shift, 300, 19))
    return picture(24, 304, out, defs)


add(G + "timeline.png", bar, ("#b87818", "#ffe98a", "#f2c23a", "#a86a10"))
add(G + "Lifeline.png", bar, ("#8a1020", "#ff8a8a", "#e83040", "#7a0c1a"), 7)


@export(G + "BottomPanel.png")
def bottom_panel():
    w, h = 1366, 41
    out = bevel(plate(-20, 3, w + 40, 60, 14))
    out += path("M560 18H806", "none", 'stroke="#d9a441" stroke-opacity=".5" stroke-width="1.2"')
    out += path(star_path(4, 7, 2.5), "url(#kit-brass)", 'transform="translate(683 18)"')
    return picture(w, h, out)


