"""The map screen's own pieces: the Play panel, the scroll arrows, the progress bar and its frame,
the buy window with its Buy button, the slot padlock, the coin, the tutorial arrow, and the small
pictures that the map's decorations draw (fire under flames, police-light glows)."""
import numpy as np

from kit.lettering import fit
from kit.palette import CORAL, CREAM, INK
from kit.panel import button, cut_outline, deco_corners, field, plate, sunburst, window
from kit.raster import from_array, radial_falloff
from kit.registry import add, export
from kit.svg import at, bevel, disc, ellipse, line, linear, path, picture, rect, star_path

from .art import DEFS


@export("gfx/gui/MapScreen/Slots.png")
def slots():
    w, h = 345, 139
    return picture(w, h, bevel(plate(4, 4, w - 8, h + 20, cut=18, rim=4)) + deco_corners(4, 4, w - 8, h + 20)
                   + sunburst(w / 2 + 10, h + 10, 150, 28, "#d9a441", .08), DEFS)


def arrow(direction):
    w, h = 34, 62
    d = "M26 6L8 31L26 56L30 50L16 31L30 12z" if direction < 0 else "M8 6L26 31L8 56L4 50L18 31L4 12z"
    return picture(w, h, bevel(path(d, "url(#brass)")), DEFS)


add("gfx/gui/MapScreen/Left.png", arrow, -1)
add("gfx/gui/MapScreen/Right.png", arrow, 1)


@export("gfx/gui/MapScreen/UpperBar.png")
def upper_bar():
    return picture(352, 24, rect(0, 0, 352, 24, INK, 'rx="6"') + rect(2, 2, 348, 6, "#000000", 'fill-opacity=".4" rx="4"'), DEFS)


@export("gfx/gui/MapScreen/Bar.png")
def bar():
    defs = DEFS + linear("barfill", "#fff0b8", "#e2b04a", "#9a6a1e")
    body = rect(0, 0, 352, 24, "url(#barfill)", 'rx="6"') + rect(3, 3, 346, 5, "#ffffff", 'fill-opacity=".35" rx="3"')
    for x in range(10, 352, 22):
        body += path(f"M{x} 22L{x + 10} 2H{x + 16}L{x + 6} 22z", "#ffffff", 'fill-opacity=".12"')
    return picture(352, 24, body, defs)


@export("gfx/gui/MapScreen/UpperPanel.png")
def upper_panel():
    """A frame drawn over the bar: lacquer all round, open where the bar shows (x 86-438, y 9-33)."""
    w, h = 524, 50
    outer = cut_outline(2, -14, w - 4, h + 12, 16)
    hole = "M84 7H440V35H84z"
    body = bevel(path(outer + hole, "url(#kit-lacquer)", 'fill-rule="evenodd" stroke="url(#kit-brass)" stroke-width="3"'))
    body += path(hole, "none", 'stroke="url(#brass)" stroke-width="2"')
    for x in (40, 484):
        body += at(x, 21, path(star_path(4, 9, 3), "url(#brass)"))
    return picture(w, h, body, DEFS)


@export("gfx/gui/MapScreen/shopWindow.png")
def shop_window():
    w, h = 682, 460
    body = window(w, h)
    body += path(cut_outline(16, 16, w - 32, h - 36, 16), INK, 'fill-opacity=".45"')
    body += sunburst(w / 2, h + 40, 420, 36, "#d9a441", .025)
    body += field(80, 122, 144, 112) + field(228, 124, 390, 168)
    body += path("M92 70H600", "none", 'stroke="#d9a441" stroke-opacity=".5" stroke-width="1.5"')
    body += path("M92 292H222", "none", 'stroke="#d9a441" stroke-opacity=".5" stroke-width="1.5"')
    return picture(w, h, body, DEFS)


def buy_button(dim):
    # The size and lettering of the window's Cancel, which stands level with it: the two are
    # placed symmetrically about the window's middle.
    w, h = 108, 40
    return picture(w, h, button(w, h, "BUY", "coral", size=fit("BUY", round(h * .5), w - 28, spacing=2), dim=dim))


add("Local/EN/gfx/BuyUpgrade/BuyNormal.png", buy_button, False)
add("Local/EN/gfx/BuyUpgrade/BuyUnactive.png", buy_button, True)


@export("gfx/gui/summary/coin.png")
def coin():
    body = bevel(disc(15, 15, 13, "url(#brass)") + disc(15, 15, 9.5, "none", 'stroke="#9a6a1e" stroke-width="1.4"')
                 + at(15, 15.5, path(star_path(5, 6.5, 2.8), "#9a6a1e")))
    return picture(30, 30, body, DEFS)


@export("gfx/Map/UpgradeIconLock.png")
def lock():
    body = rect(0, 0, 128, 96, INK, 'fill-opacity=".45" rx="12"')
    body += bevel(path("M52 44V34Q52 22 64 22Q76 22 76 34V44", "none", 'stroke="url(#steel)" stroke-width="6"')
                  + rect(46, 42, 36, 30, "url(#brass)", 'rx="5"') + disc(64, 54, 4, INK) + rect(62, 55, 4, 9, INK))
    return picture(128, 96, body, DEFS)


@export("gfx/gui/MapScreen/arrow.png")
def tutorial_arrow():
    body = bevel(path("M24 4H40V30H54L32 58L10 30H24z", CORAL, f'stroke="{CREAM}" stroke-width="3" stroke-linejoin="round"'))
    return picture(64, 64, body, DEFS)


@export("gfx/Map/Effect_Fire.png")
def fire_base():
    """A burning heap of crates; the flames start at (31, 49)."""
    body = ellipse(31, 58, 28, 5, "#000000", 'fill-opacity=".4"')
    body += path("M8 58L14 40H30L34 58z", "#4a2a22") + path("M28 58L32 36H52L56 58z", "#3a2220")
    body += path("M18 44L24 30H42L46 44z", "#5a3226") + line("M10 50H32M30 46H54M20 38H44", "#2a1814", 1.4)
    body += ellipse(31, 49, 22, 10, "url(#redglow)") + ellipse(31, 50, 10, 4, "#ffb060", 'fill-opacity=".8"')
    return picture(62, 64, body, DEFS)


def light_glow(rgb):
    a = radial_falloff(24, 24, 12, power=1.6, core=.35)
    out = np.zeros((24, 24, 4), np.float32)
    out[..., 0], out[..., 1], out[..., 2] = rgb
    out[..., 3] = a
    return from_array(out)


add("gfx/Map/Light-red.png", light_glow, (1.0, .25, .2))
add("gfx/Map/Light-blue.png", light_glow, (.3, .5, 1.0))
