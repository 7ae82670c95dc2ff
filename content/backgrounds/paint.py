"""Shared painting for the level backgrounds and the story scenes (1366 x 768): skies of an hour and
a weather, skylines of several planes paler with distance, water with reflections, beams of light,
soft clouds and mist, and the quiet middle that keeps the board readable."""
import random

from kit.palette import mix
from kit.svg import disc, ellipse, fmt, linear, path, radial, rect
from kit.tower import tower

W, H = 1366, 768
INK = "#0b1020"
WARM = "#ffd98a"

FILTERS = "".join([
    '<filter id="b3"><feGaussianBlur stdDeviation="3"/></filter>',
    '<filter id="b8"><feGaussianBlur stdDeviation="8"/></filter>',
    '<filter id="b20"><feGaussianBlur stdDeviation="20"/></filter>',
    '<filter id="b40"><feGaussianBlur stdDeviation="40"/></filter>',
    '''<filter id="grain" x="0" y="0" width="100%" height="100%"><feTurbulence type="fractalNoise" baseFrequency=".9" numOctaves="2" seed="5"/>
      <feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 .05  .3 0 0 0 -.09"/></filter>''',
    radial("warmglow", "#ffe9b0cc", "#ffe9b033", "#ffe9b000"),
    radial("coolglow", "#bfe0ffaa", "#bfe0ff22", "#bfe0ff00"),
    radial("fireglow", "#ff8a4acc", "#ff5a2a33", "#ff3a1a00"),
    linear("beamfade", "#f6e7c100", "#f6e7c150"),
    linear("quiet", "#0b102000", "#0b102070", "#0b102070", "#0b102000", x1=0, y1=0, x2=1, y2=0, offsets=[0, .3, .7, 1]),
])


def rng(key):
    return random.Random(f"velmora-{key}")


def sky(name, *stops, offsets=None):
    return linear(name, *stops, offsets=offsets)


def stars(r, n=120, top=300, colour="#f6e7c1"):
    return "".join(disc(r.uniform(0, W), r.uniform(0, top), r.uniform(.4, 1.2), colour,
                        f'fill-opacity="{fmt(round(r.uniform(.3, .9), 2))}"') for _ in range(n))


def beams(spots, base, colour="url(#beamfade)", length=700, width=50):
    out = ""
    for x, turn in spots:
        out += f'<g transform="translate({fmt(x)} {fmt(base)}) rotate({fmt(turn)})">' + path(
            f"M0 0L{-width} {-length}H{width}z", colour) + "</g>"
    return out


def skyline(r, base, planes, x0=-30, x1=W + 30, haze=None):
    """Rows of towers standing on `base`, far to near; (wall, lowest, highest, lit share)."""
    out = ""
    for i, (wall, low, high, lit) in enumerate(planes):
        x = x0
        body = ""
        while x < x1:
            w = r.randint(50, 100)
            body += tower(r, x, w, r.randint(low, high), wall, lit, spire=.45)
            x += w + r.randint(-8, 16)
        out += f'<g transform="translate(0 {fmt(base)})">{body}</g>'
        if haze and i < len(planes) - 1:
            out += rect(0, base - 160, W, 160, haze, 'fill-opacity=".25"')
    return out


def water(r, top, colours=("#c9684c", "#2b3560", INK), ripple="#f7c273", n=180):
    out = rect(0, top, W, H - top, f"url(#sea{top})")
    defs = linear(f"sea{top}", *colours)
    for _ in range(n):
        out += rect(r.uniform(0, W), r.uniform(top + 4, H), r.uniform(20, 110), 1.6, ripple,
                    f'fill-opacity="{fmt(round(r.uniform(.06, .35), 2))}"')
    return out, defs


def mirror(body, axis, squash=.45, opacity=.35):
    return f'<g opacity="{fmt(opacity)}" transform="translate(0 {fmt(axis * (1 + squash))}) scale(1 {-squash})">{body}</g>'


def quiet(top=90, bottom=640):
    """Calms the middle, where the board stands."""
    return rect(300, top + 30, 766, bottom - top - 60, "url(#quiet)", 'filter="url(#b40)"')


def grain():
    return rect(0, 0, W, H, "#000", 'filter="url(#grain)"')


def cloud_shape(r, w, h, colour, opacity=1.0):
    """A flat poster cloud: a bell of round lobes, tallest left of the middle, on a long level base
    with tapered ends; its top-left rims catch the light and its underside is a shade darker."""
    uid = r.randint(0, 1 << 30)
    n = r.randint(4, 6)
    lobes = ""
    peak = r.uniform(.35, .5)
    gap = .72 * w / (n - 1)
    for k in range(n):
        t = .14 + .72 * k / (n - 1)
        tall = 1 - min(1, abs(t - peak) / .55) ** 1.6
        ry = min(h * .44, h * (.2 + .24 * tall) * r.uniform(.92, 1.08))
        rx = min(max(ry * r.uniform(1.2, 1.6), gap * .62), w * min(t, 1 - t) - 2)
        lobes += ellipse(w * t, h * .7 - ry * .5, rx, ry, "#fff")
    base = path(f"M0 {fmt(h * .96)}Q{fmt(w * .08)} {fmt(h * .62)} {fmt(w * .26)} {fmt(h * .62)}H{fmt(w * .78)}"
                f"Q{fmt(w * .95)} {fmt(h * .62)} {fmt(w)} {fmt(h * .96)}z", "#fff")
    shape = lobes + base
    lit = mix(colour, "#f6e7c1", .22)
    dark = mix(colour, INK, .28)
    clip = f'<clipPath id="cl{uid}">{shape}</clipPath>'
    body = (f'<g fill="{lit}">{shape.replace(chr(34) + "#fff" + chr(34), chr(34) + lit + chr(34))}</g>'
            + f'<g clip-path="url(#cl{uid})"><g transform="translate({fmt(w * .018)} {fmt(h * .07)})">'
            + shape.replace('"#fff"', f'"{colour}"') + "</g>"
            + rect(0, h * .84, w, h * .16, dark) + "</g>")
    return f'<defs>{clip}</defs><g opacity="{fmt(opacity)}">{body}</g>'


def mist_blob(size, colour="#f6e7c1"):
    s = size / 2
    return ellipse(s, s, s * .8, s * .55, colour, 'fill-opacity=".55" filter="url(#b20)"')


def bird(w=22):
    return path(f"M0 6Q{w * .25} 0 {w * .5} 7Q{w * .75} 0 {w} 6Q{w * .75} 3 {w * .5} 10Q{w * .25} 3 0 6z", INK)


def lamp_post(x, base, h, lit=True, glow_r=40):
    out = ""
    if lit:
        out += disc(x, base - h, glow_r, "url(#warmglow)")
    out += rect(x - 2.5, base - h + 8, 5, h - 8, "#141a30") + rect(x - 7, base - 10, 14, 10, "#141a30")
    out += disc(x, base - h + 2, 7, "#fff3d0" if lit else "#3a3f52")
    return out


def deco_front(r, x, base, w, h, wall, lit=.7, sign=None, sign_colour="#ff9c74"):
    """A close building face at the side of a scene: tall windows, a shaded edge, a sign."""
    out = rect(x, base - h, w, h, wall) + rect(x + w * .8, base - h, w * .2, h, "#00001a", 'fill-opacity=".3"')
    for wx in range(int(x + 12), int(x + w * .8 - 20), 34):
        for wy in range(int(base - h + 20), int(base - 60), 46):
            on = r.random() < lit
            out += rect(wx, wy, 20, 30, WARM if on else "#1b2140", f'fill-opacity="{fmt(round(r.uniform(.7, 1), 2)) if on else 1}"')
    if sign:
        out += sign
    return out
