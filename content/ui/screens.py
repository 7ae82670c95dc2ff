"""The whole-screen pictures: the splash card, the loading screen with its bar, the credits
backdrop, and the two pictures of the screen transition (the iris and the ring on its rim).

The loading and credits backdrops are posters of Velmora in three planes or more, paler with
distance: the loading screen at dusk with the sun going down behind the towers, the credits at
night over the harbour, quiet down the middle where the names scroll."""
import random

import numpy as np

from kit.panel import cut_outline, plate, sunburst
from kit.raster import from_array, grid
from kit.registry import export
from kit.svg import at, bevel, disc, embossed, grain, label, linear, path, picture, radial, rect, star_path
from kit.tower import skyline, tower

W, H = 1366, 768


def stars(rng, n, top, bottom, colour="#f6e7c1"):
    return "".join(disc(rng.randint(0, W), rng.randint(top, bottom), round(rng.uniform(.4, 1.3), 2), colour,
                        f'fill-opacity="{rng.uniform(.3, .9):.2f}"') for _ in range(n))


def beams(points):
    return "".join(at(x, y, path("M0 0L-44 -700H44z", "url(#beam)"), f"rotate({turn})") for x, y, turn in points)


@export("gfx/gui/loading/back.jpg")
def loading_back():
    rng = random.Random(21)
    defs = (linear("sky", "#0d1533", "#24305e", "#6b4470", "#e8734a", "#f7c273", offsets=[0, .3, .55, .8, 1])
            + linear("haze", "#e8734a00", "#e8734a80") + linear("beam", "#f6e7c100", "#f6e7c140")
            + radial("sun", "#fff3d0", "#f7c273", "#e8734a00", offsets=[0, .5, 1]) + linear("floor", "#151b3c", "#0b1020"))
    horizon = 560
    out = rect(0, 0, W, horizon + 2, "url(#sky)") + stars(rng, 90, 0, 230)
    sun_y = horizon - 230
    out += disc(683, sun_y, 300, "url(#sun)", 'fill-opacity=".5"') + disc(683, sun_y, 92, "#f7c273", 'fill-opacity=".9"')
    out += sunburst(683, sun_y, 900, 40, "#fff3d0", .05, start=0)
    out += beams([(240, horizon, 16), (1120, horizon, -18), (1200, horizon, 8)])
    far = skyline(rng, W + 60, [("#8a4f6a", 120, 300, 0)])
    # The one thing to look at: the harbour's tallest tower, stepped, with a beacon on its spire,
    # standing in front of the sun.
    hero = tower(rng, 628, 110, 290, "#3a2f5e", .12, tiers=(.55, .25, .2), spire=1.1)
    hero += disc(683, -336, 4, "#ff9c74") + disc(683, -336, 13, "#ff9c74", 'fill-opacity=".3"')
    near = skyline(rng, W + 60, [("#4a3a66", 100, 260, .06), ("#1c2248", 70, 210, .22)])
    city = far + hero + near
    out += at(0, horizon, city) + rect(0, horizon - 120, W, 120, "url(#haze)", 'opacity=".3"')
    out += rect(0, horizon, W, H - horizon, "url(#floor)")
    out += f'<g opacity=".3">{at(0, horizon, city, "scale(1 -.42)")}</g>'
    out += "".join(rect(rng.randint(0, W), rng.randint(horizon + 8, H - 110), rng.randint(30, 140), 1.5, "#f7c273",
                        f'opacity="{rng.uniform(.06, .3):.2f}"') for _ in range(120))
    out += embossed(683, 150, "VELMORA", 110, spacing=14)
    out += label(683, 200, "MIDNIGHT  CASES", 26, "#f6e7c1", spacing=8)
    out += grain(W, H)
    return picture(W, H, out, defs)


@export("gfx/gui/loading/LoadingBarBG.png")
def loading_bar_frame():
    # Centred on x 512 with its foot on y 768: 420x100, so x 302..722, y 668..768. The fill is
    # drawn at (341, 699): here (39, 31), 342x24.
    w, h = 420, 100
    out = bevel(plate(4, 4, w - 8, h + 20, 22))
    out += path(cut_outline(33, 25, 354, 36, 8), "#0b1020", 'stroke="url(#kit-brass)" stroke-width="2.5"')
    out += label(w / 2, 84, "LOADING THE CASE FILE", 14, "#d9a441", spacing=4)
    return picture(w, h, out)


@export("gfx/gui/loading/Bar.png")
def loading_bar():
    defs = linear("lb", "#ffe98a", "#f2c23a", "#b87818")
    out = rect(0, 0, 342, 24, "url(#lb)", 'rx="4"') + rect(3, 3, 336, 6, "#ffffff", 'fill-opacity=".35" rx="3"')
    out += "".join(path(f"M{x} 24L{x + 12} 0H{x + 20}L{x + 8} 24z", "#ffffff", 'fill-opacity=".10"') for x in range(-10, 342, 28))
    return picture(342, 24, out, defs)


@export("gfx/gui/credits/back.jpg")
def credits_back():
    rng = random.Random(33)
    defs = (linear("sky", "#070b1c", "#121a3c", "#24305e", "#3a3a6a", offsets=[0, .45, .8, 1])
            + linear("sea", "#2b3560", "#0b1020") + linear("beam", "#f6e7c100", "#f6e7c130")
            + radial("moon", "#fff8e0", "#f6e7c1", "#f6e7c100", offsets=[0, .4, 1])
            + linear("quiet", "#0b102000", "#0b1020b0", "#0b1020b0", "#0b102000", x1=0, y1=0, x2=1, y2=0, offsets=[0, .3, .7, 1]))
    horizon = 600
    out = rect(0, 0, W, horizon + 2, "url(#sky)") + stars(rng, 200, 0, 420)
    out += disc(1150, 150, 140, "url(#moon)", 'fill-opacity=".5"') + disc(1150, 150, 46, "#f6e7c1")
    out += beams([(160, horizon, 12), (1250, horizon, -14)])
    city = skyline(rng, W + 60, [("#3a3a6a", 170, 340, 0), ("#262b55", 120, 290, .05), ("#121838", 70, 230, .2)])
    out += at(0, horizon, city)
    out += rect(0, horizon, W, H - horizon, "url(#sea)")
    out += f'<g opacity=".35">{at(0, horizon, city, "scale(1 -.4)")}</g>'
    out += "".join(rect(rng.randint(0, W), rng.randint(horizon + 6, H), rng.randint(20, 110), 1.4, "#f6e7c1",
                        f'opacity="{rng.uniform(.05, .25):.2f}"') for _ in range(160))
    out += rect(0, horizon - 3, W, 5, "#0b1020")
    out += rect(383, 0, 600, H, "url(#quiet)")
    out += grain(W, H)
    return picture(W, H, out, defs)


@export("Splash/Splash0.png")
def splash():
    # Centred on (512, 384) over black for three seconds.
    w, h = 760, 440
    defs = (radial("sp", "#24305e", "#16213f", "#0b1020", cx=.5, cy=.55, r=.6)
            + linear("spf", "#0b102000", "#0b1020e0"))
    out = bevel(plate(8, 8, w - 16, h - 20, 30, rim=4, fill="url(#sp)"))
    out += f'<clipPath id="sc"><path d="{cut_outline(16, 16, w - 32, h - 36, 24)}"/></clipPath>'
    rng = random.Random(5)
    city = skyline(rng, w, [("#2a3566", 60, 150, 0), ("#141c3c", 40, 110, .25)], start=0)
    out += (f'<g clip-path="url(#sc)">{sunburst(w / 2, 250, 700, 40, "#f6e7c1", .06)}'
            f'{at(0, h - 12, city)}{rect(0, h - 80, w, 80, "url(#spf)")}</g>')
    out += disc(w / 2, 250, 112, "none", 'stroke="url(#kit-brass)" stroke-width="3"')
    out += disc(w / 2, 250, 100, "none", 'stroke="#d9a441" stroke-opacity=".5" stroke-width="1.2"')
    out += bevel(path(star_path(5, 70, 30), "url(#kit-brass)", f'transform="translate({w / 2} 254)"'))
    out += disc(w / 2, 254, 18, "#0b1020") + disc(w / 2, 254, 10, "#e8734a")
    out += embossed(w / 2, 100, "VELMORA", 76, spacing=10)
    out += label(w / 2, 396, "A DETECTIVE PUZZLE IN NINETY-FIVE LEVELS", 17, "#f6e7c1", spacing=4,
                 more='stroke="#0b1020" stroke-width="4" paint-order="stroke"')
    return picture(w, h, out, defs)


@export("gfx/TransDark.png")
def iris():
    # Opaque black at every edge, clear inside radius 134 (scale 6 then uncovers the whole canvas).
    x, y = grid(320, 320)
    r = np.sqrt(x * x + y * y)
    a = np.clip((r - 134) / 18, 0, 1)
    out = np.zeros((320, 320, 4), np.float32)
    out[..., 3] = a
    return from_array(out)


@export("gfx/TransSpin.png")
def iris_ring():
    # A brass ring with teeth on the rim of the iris's hole (radius 134..152), clear inside.
    defs = linear("rg", "#fff0b8", "#e2b04a", "#9a6a1e", "#d9a441", x1=0, y1=0, x2=1, y2=1)
    ring = disc(160, 160, 143, "none", 'stroke="url(#rg)" stroke-width="8"')
    ring += disc(160, 160, 151, "none", 'stroke="#0b1020" stroke-width="3"')
    ring += disc(160, 160, 136, "none", 'stroke="#f6e7c1" stroke-opacity=".6" stroke-width="1.5"')
    teeth = "".join(at(160, 160, path("M-4 -158L0 -150L4 -158z", "#d9a441") + rect(-1.5, -149, 3, 5, "#fff0b8"), f"rotate({a})")
                    for a in range(0, 360, 15))
    marks = "".join(at(160, 160, path(star_path(4, 7, 2.5), "#fff0b8", 'transform="translate(0 -143)"'), f"rotate({a})")
                    for a in range(0, 360, 90))
    return picture(320, 320, bevel(ring) + teeth + marks, defs)


