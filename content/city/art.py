"""Drawing helpers for the city map: Deco buildings with a lit or a dark face, windows, neon signs,
ships, lamps, trees and little people, all in the map's own coordinates (x 0 to 2048, y 0 to 768).

Light comes from the upper left, so every block has a shaded right side. A building is drawn
`lit` (warm windows, clean paint: bought, the bright city) or dark (grey paint, boarded and broken
windows: the shabby city at the start)."""
import math
import random

from kit.palette import mix
from kit.svg import disc, fmt, label, line, linear, path, radial, rect

INK = "#0b1020"
WARM = "#ffd98a"
DARK_GLASS = "#1b2140"

# Gradients that every map picture may use.
DEFS = "".join([
    linear("sky", "#0b1330", "#1c2752", "#3b3468", "#7a4a6e", "#c8694e", offsets=[0, .35, .62, .84, 1]),
    linear("sea", "#4a3d66", "#26305a", "#121a38", "#0b1020", offsets=[0, .25, .6, 1]),
    linear("smog", "#6b5a4a00", "#7a6650aa", "#5c4c40cc", "#4a403a66", offsets=[0, .35, .7, 1]),
    linear("road", "#3a3f5a", "#22263c"),
    linear("brass", "#fff0b8", "#e2b04a", "#9a6a1e", "#d9a441"),
    linear("steel", "#c9d2e0", "#7d8aa3", "#48536b"),
    linear("rust", "#4a3036", "#34222c", "#1e1420"),
    linear("hull_new", "#f6e7c1", "#d8c6a0"),
    linear("beam", "#fff1c000", "#fff1c055", "#fff1c000", x1=0, y1=0, x2=1, y2=0),
    linear("beamv", "#f6e7c100", "#f6e7c148"),
    radial("glow", "#ffe9b0dd", "#ffe9b040", "#ffe9b000"),
    radial("redglow", "#ff7a5acc", "#ff5a3a40", "#ff3a1a00"),
    radial("moon", "#fff4d6", "#f6e7c1"),
    '<filter id="soft"><feGaussianBlur stdDeviation="3"/></filter>',
    '<filter id="softer"><feGaussianBlur stdDeviation="9"/></filter>',
    '<filter id="haze"><feGaussianBlur stdDeviation="22"/></filter>',
])


def rng_for(key):
    return random.Random(f"velmora-city-{key}")


def windows(rng, x, y, w, h, lit, pitch=(10, 13), size=(5, 7), share=.7, colour=WARM):
    """A grid of windows inside (x, y, w, h); lit ones glow warm, dark ones are broken or boarded."""
    out = []
    px, py = pitch
    sx, sy = size
    cols = max(1, int((w - 4) // px))
    rows = max(1, int((h - 4) // py))
    ox = x + (w - (cols * px - (px - sx))) / 2
    for r in range(rows):
        for c in range(cols):
            wx, wy = ox + c * px, y + 4 + r * py
            if lit:
                if rng.random() < share:
                    out.append(rect(wx, wy, sx, sy, colour, f'fill-opacity="{fmt(round(rng.uniform(.65, 1), 2))}"'))
                else:
                    out.append(rect(wx, wy, sx, sy, "#2a3260"))
            else:
                roll = rng.random()
                if roll < .08:
                    out.append(rect(wx, wy, sx, sy, "#c98a4a", 'fill-opacity=".55"'))
                elif roll < .3:
                    out.append(rect(wx - .5, wy + sy * .3, sx + 1, 1.6, "#6b5440"))  # a board nailed across
                    out.append(rect(wx, wy, sx, sy, "#141826"))
                else:
                    out.append(rect(wx, wy, sx, sy, DARK_GLASS))
    return "".join(out)


def block(x, base, w, h, wall, shade=.28):
    """A plain block standing on `base`, its right fifth in shade."""
    return rect(x, base - h, w, h, wall) + rect(x + w * (1 - shade), base - h, w * shade, h, "#00001a", 'fill-opacity=".32"')


def deco(rng, x, base, w, h, wall, lit, steps=2, crown=None, win=True, share=.7, pitch=(10, 13)):
    """A stepped Deco building: a body and `steps` narrower tiers, optional crown, windows."""
    out, top, cw = "", base, w
    shares = [.72] + [.28 / steps] * steps
    for i, s in enumerate(shares):
        bh = h * s
        bx = x + (w - cw) / 2
        out += block(bx, top, cw, bh, wall if i == 0 else mix(wall, "#ffffff", .06 * i))
        if win and bh > 16:
            out += windows(rng, bx + 3, top - bh + 3, cw * .72 - 4, bh - 8, lit, pitch, share=share)
            out += windows(rng, bx + cw * .72 + 1, top - bh + 3, cw * .28 - 3, bh - 8, lit, pitch, share=share * .5,
                           colour="#e0b070")
        top -= bh
        cw *= .72
    if crown == "spire":
        out += path(f"M{fmt(x + w / 2 - 5)} {fmt(top)}L{fmt(x + w / 2)} {fmt(top - h * .22)}L{fmt(x + w / 2 + 5)} {fmt(top)}z", wall)
    elif crown == "fan":
        cx = x + w / 2
        out += path(f"M{fmt(cx - cw / 2)} {fmt(top)}A{fmt(cw / 2)} {fmt(cw / 2)} 0 0 1 {fmt(cx + cw / 2)} {fmt(top)}z", wall)
        for k in range(5):
            a = math.radians(-70 + 35 * k)
            out += line(f"M{fmt(cx)} {fmt(top)}L{fmt(round(cx + cw * .45 * math.sin(a), 1))} {fmt(round(top - cw * .45 * math.cos(a), 1))}",
                        WARM if lit else "#4a4a66", 1.6)
    return out


def roof_gable(x, base, w, h, wall, roof):
    """A shed with a pitched roof (docks, depots)."""
    return (rect(x, base - h, w, h, wall) + rect(x + w * .75, base - h, w * .25, h, "#00001a", 'fill-opacity=".3"')
            + path(f"M{fmt(x - 4)} {fmt(base - h)}L{fmt(x + w / 2)} {fmt(base - h - w * .28)}L{fmt(x + w + 4)} {fmt(base - h)}z", roof)
            + path(f"M{fmt(x + w / 2)} {fmt(base - h - w * .28)}L{fmt(x + w + 4)} {fmt(base - h)}H{fmt(x + w / 2)}z", "#00001a",
                   'fill-opacity=".25"'))


def neon(x, y, text, size, colour, on=True, anchor="middle", font="League Spartan"):
    """A sign of tube letters: lit, a soft halo behind bright letters; off, dull glass."""
    if not on:
        return label(x, y, text, size, "#3d3a52", font, 2, anchor)
    return (label(x, y, text, size, colour, font, 2, anchor, more='filter="url(#soft)" opacity=".9"')
            + label(x, y, text, size, mix(colour, "#ffffff", .55), font, 2, anchor))


def glow(x, y, r, kind="glow", opacity=1.0):
    return disc(x, y, r, f"url(#{kind})", f'opacity="{fmt(opacity)}"')


def door(x, base, w=10, h=16, lit=True):
    return rect(x, base - h, w, h, WARM if lit else "#141826", 'fill-opacity=".9"' if lit else "")


def awning(x, y, w, colour, stripes="#f6e7c1"):
    out = path(f"M{fmt(x)} {fmt(y)}H{fmt(x + w)}L{fmt(x + w - 4)} {fmt(y + 9)}H{fmt(x + 4)}z", colour)
    for k in range(int(w // 10)):
        if k % 2:
            out += rect(x + k * 10 + 2, y, 5, 9, stripes, 'fill-opacity=".7"')
    return out


def person(x, base, coat, h=22, hat=True, facing=-1, skin="#d9a07a"):
    """A little standing figure, a few planes: coat, head, hat."""
    w = h * .36
    out = path(f"M{fmt(x - w / 2)} {fmt(base)}L{fmt(x - w / 2 + 1)} {fmt(base - h * .62)}Q{fmt(x)} {fmt(base - h * .72)} "
               f"{fmt(x + w / 2 - 1)} {fmt(base - h * .62)}L{fmt(x + w / 2)} {fmt(base)}z", coat)
    out += rect(x + (w * .1 if facing > 0 else -w / 2), base - h * .62, w * .4, h * .62, "#00001a", 'fill-opacity=".25"')
    out += disc(x, base - h * .78, h * .13, skin)
    if hat:
        out += rect(x - h * .2, base - h * .9, h * .4, h * .06, INK) + rect(x - h * .12, base - h * 1.0, h * .24, h * .11, INK)
    return out


def tree(x, base, h, leaf="#2f6a5a", lit=False):
    out = rect(x - 2, base - h * .4, 4, h * .4, "#3a2a2a")
    out += path(f"M{fmt(x)} {fmt(base - h)}Q{fmt(x + h * .36)} {fmt(base - h * .55)} {fmt(x + h * .2)} {fmt(base - h * .35)}"
                f"H{fmt(x - h * .2)}Q{fmt(x - h * .36)} {fmt(base - h * .55)} {fmt(x)} {fmt(base - h)}z", leaf)
    out += path(f"M{fmt(x)} {fmt(base - h)}Q{fmt(x + h * .36)} {fmt(base - h * .55)} {fmt(x + h * .2)} {fmt(base - h * .35)}"
                f"H{fmt(x + 2)}z", "#00001a", 'fill-opacity=".25"')
    if lit:
        out += disc(x - h * .08, base - h * .7, h * .06, WARM, 'fill-opacity=".6"')
    return out


def lamp(x, base, h=58, lit=True, broken=False):
    """A Deco street lamp: fluted post, a bracket and a round globe."""
    top = base - h
    out = rect(x - 1.6, top + 6, 3.2, h - 6, "#2a2f48") + rect(x - 4, base - 5, 8, 5, "#2a2f48")
    if broken:
        out += line(f"M{fmt(x)} {fmt(top + 6)}l7 5", "#2a2f48", 2) + disc(x + 8, top + 13, 3.4, "#3a3f52")
        return out
    out += disc(x, top + 3, 5, "#fff3d0" if lit else "#4a4e66")
    if lit:
        out = glow(x, top + 4, 26, opacity=.85) + out
        out += path(f"M{fmt(x - 4)} {fmt(top + 8)}L{fmt(x - 22)} {fmt(base)}H{fmt(x + 22)}L{fmt(x + 4)} {fmt(top + 8)}z", "url(#beamv)")
    return out


def ship(x, base, length, hull, deck, funnels=1, funnel_colour="#b3262f", lit=False, rust=False, masts=0):
    """A ship facing left at the quay: hull, decks, funnels, masts; its waterline is `base`."""
    h = length * .13
    bow = x
    out = path(f"M{fmt(bow)} {fmt(base - h)}H{fmt(x + length)}L{fmt(x + length - h * .5)} {fmt(base)}H{fmt(x + h * .9)}z", hull)
    out += rect(x + 6, base - h * .2, length - 12, h * .2, "#000010", 'fill-opacity=".35"')
    if rust:
        for k in range(6):
            out += rect(x + length * (.1 + .14 * k), base - h, 3, h * .8, "#7a4030", 'fill-opacity=".55"')
    dx, dw = x + length * .28, length * .52
    out += rect(dx, base - h - h * .55, dw, h * .55, deck) + rect(dx + dw * .18, base - h - h * 1.0, dw * .6, h * .45, deck)
    out += windows(random.Random(int(x)), dx + 2, base - h - h * .5, dw - 4, h * .4, lit, (7, 8), (3, 3), .8)
    for k in range(funnels):
        fx = dx + dw * (.28 + .24 * k)
        out += rect(fx, base - h * 2.5, h * .4, h * 1.0, funnel_colour) + rect(fx, base - h * 2.5, h * .4, h * .18, INK)
    for k in range(masts):
        mx = x + length * (.12 + .76 * k)
        out += line(f"M{fmt(mx)} {fmt(base - h)}V{fmt(base - h * 3.2)}", "#2a2f48", 2)
        out += line(f"M{fmt(mx)} {fmt(base - h * 3.1)}L{fmt(x + length * .5)} {fmt(base - h * 1.6)}", "#2a2f48", .8)
    return out


def reflection(x, y, w, colour, rng, n=6, alpha=.35):
    """Broken strokes of light on water below something bright."""
    out = ""
    for k in range(n):
        ww = rng.uniform(.3, 1) * w
        out += rect(x + rng.uniform(0, w - ww), y + k * 5 + rng.uniform(0, 2), ww, 1.6, colour,
                    f'fill-opacity="{fmt(round(alpha * (1 - k / n), 2))}"')
    return out
