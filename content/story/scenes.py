"""The story scenes: nine intro and four outro pictures and the six raids, 1366 x 768. Poster
language: silhouettes, long shadows, close-ups of things, one light that tells where to look. The
game adds the old-film look (vignette, projector light, scratches) and the caption bar over the
bottom 120 px, so nothing that matters stands there."""

from kit.palette import mix
from kit.registry import add
from kit.svg import at, disc, ellipse, fmt, label, line, linear, path, picture, polygon, radial, rect

from backgrounds import paint as P
from backgrounds.paint import INK, WARM, H, W

COAT = "#0b1020"


def figure(x, base, h, hat="fedora", coat=COAT, facing=1, coat_tail=True, lean=0):
    """A standing silhouette of height h; hats tell people apart even as shadows."""
    s = h / 300
    body = (f"M{-38 * s} 0L{-44 * s} {-150 * s}Q{-46 * s} {-200 * s} {-20 * s} {-212 * s}H{20 * s}Q{46 * s} {-200 * s} {44 * s} {-150 * s}"
            f"L{38 * s} 0H{10 * s}L{4 * s} {-90 * s}H{-4 * s}L{-10 * s} 0z")
    out = path(body, coat)
    if coat_tail:
        out += path(f"M{-44 * s} {-150 * s}L{-56 * s} {-40 * s}L{-30 * s} {-60 * s}zM{44 * s} {-150 * s}L{56 * s} {-40 * s}L{30 * s} {-60 * s}z", coat)
    out += ellipse(0, -236 * s, 22 * s, 26 * s, coat) + rect(-10 * s, -214 * s, 20 * s, 10 * s, coat)
    hats = {
        "fedora": path(f"M{-22 * s} {-250 * s}L{-18 * s} {-278 * s}Q0 {-286 * s} {18 * s} {-278 * s}L{22 * s} {-250 * s}z", coat)
        + ellipse(0, -252 * s, 40 * s, 6 * s, coat),
        "cap": path(f"M{-24 * s} {-250 * s}Q{-22 * s} {-272 * s} 0 {-274 * s}Q{22 * s} {-272 * s} {24 * s} {-250 * s}z", coat)
        + path(f"M{8 * s} {-252 * s}L{40 * s} {-250 * s}L{22 * s} {-244 * s}z", coat),
        "helmet": path(f"M{-22 * s} {-248 * s}Q{-22 * s} {-296 * s} 0 {-300 * s}Q{22 * s} {-296 * s} {22 * s} {-248 * s}z", coat),
        "crest": path(f"M{-24 * s} {-246 * s}Q{-22 * s} {-280 * s} 0 {-282 * s}Q{22 * s} {-280 * s} {24 * s} {-246 * s}L{40 * s} {-238 * s}H{-24 * s}z", coat)
        + path(f"M{-4 * s} {-282 * s}Q0 {-300 * s} {18 * s} {-296 * s}L{8 * s} {-250 * s}z", coat),
        "bowler": ellipse(0, -262 * s, 22 * s, 20 * s, coat) + ellipse(0, -250 * s, 32 * s, 5 * s, coat),
        "none": "",
    }
    out += hats[hat]
    t = f"translate({fmt(x)} {fmt(base)}) scale({facing} 1)" + (f" rotate({lean})" if lean else "")
    return f'<g transform="{t}">{out}</g>'


def long_shadow(x, base, h, angle=60, opacity=.45):
    """The figure's shadow laid flat away from the upper-left light."""
    return f'<g transform="translate({fmt(x)} {fmt(base)}) skewX({angle}) scale(1 .28)">' + ellipse(0, -h / 2, 30, h / 2, INK, f'fill-opacity="{opacity}"') + "</g>"


def light_cone(x, y, spread, length, turn=0, colour="#f6e7c1", opacity=.22):
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(turn)})">'
            + path(f"M-6 0L{-spread} {length}H{spread}L6 0z", colour, f'fill-opacity="{fmt(opacity)}" filter="url(#b8)"') + "</g>")


def sky_defs(name, *stops):
    return linear(name, *stops)


def night_city(r, base, planes=None):
    planes = planes or [("#4a3a6a", 160, 340, .02), ("#2a2a52", 110, 280, .08), ("#12173a", 60, 200, .16)]
    return at(0, base, P.skyline(r, 0, planes))


def finish(body, defs=""):
    return picture(W, H, body + P.grain(), P.FILTERS + defs)


# ---------------------------------------------------------------- intro

def s01():
    r = P.rng("s01")
    sea, d = P.water(r, 520, ("#3a3466", "#16213f", INK), "#f7c273", 220)
    body = rect(0, 0, W, 540, "url(#k1)") + P.stars(r, 160, 320) + disc(980, 150, 160, "url(#warmglow)") + disc(980, 150, 52, "#f6e7c1")
    body += P.beams([(300, 24), (700, -8), (1100, -30)], 520, length=600)
    body += night_city(r, 520) + sea + P.mirror(night_city(r, 520), 520, .5, .3)
    body += rect(0, 400, W, 140, "#8a7a9a", 'fill-opacity=".18" filter="url(#b40)"')
    body += path("M0 700Q200 650 420 690L380 768H0z", INK) + figure(180, 700, 120, "fedora", lean=0)
    return finish(body, d + sky_defs("k1", "#0b1330", "#2a2a58", "#6b4470", "#c8694e"))


def lamp_street(r, lit):
    """A street running away to the horizon between Deco house fronts, lamps on both pavements. Dark
    (`lit` false), only its farthest lamps burn; lit, every lamp and most windows are on."""
    vx, vy = 600, 372
    body = polygon([(0, H), (W, H), (vx + 14, vy), (vx - 14, vy)], "#1e1c30" if lit else "#181a30")   # the roadway
    body += polygon([(0, H), (180, H), (vx - 14, vy), (vx - 20, vy)], "#2e2a40" if lit else "#22243c")
    body += polygon([(W, H), (1180, H), (vx + 14, vy), (vx + 20, vy)], "#2e2a40" if lit else "#22243c")
    walls = ("#2a2848", "#332e54", "#262444") if lit else ("#1c2038", "#232744", "#1a1d34")
    for side in (-1, 1):                                                                     # house fronts, stepped Deco tops
        for k in range(12):
            t0, t1 = (1 - k / 12) ** 1.8, (1 - (k + 1) / 12) ** 1.8
            x0, x1 = vx + side * (20 + 700 * t0), vx + side * (20 + 700 * t1)
            h0, h1 = 40 + 520 * t0 * (1 + .2 * (k % 3)), 40 + 520 * t1 * (1 + .2 * (k % 3))
            base0, base1 = vy + (H - vy) * t0, vy + (H - vy) * t1
            body += polygon([(x0, base0 - h0), (x1, base1 - h1), (x1, base1), (x0, base0)], walls[k % 3])
            for j in range(1, 4):                                                           # windows
                f = j / 4.2
                ya, yb = base0 - h0 * f, base1 - h1 * f
                on = r.random() < (.8 if lit else (.6 if k >= 9 else 0))
                xa, xb = x0 + (x1 - x0) * .2, x0 + (x1 - x0) * .7
                hh0, hh1 = h0 * .08, h1 * .08
                body += polygon([(xa, ya - hh0), (xb, yb - hh1), (xb, yb), (xa, ya)], "#f0b060" if on else "#10122a",
                                'fill-opacity=".85"' if on else "")
    for k in range(8):                                                                       # the lamps
        t = (1 - k / 8) ** 1.8
        for side in (-1, 1):
            x = vx + side * (30 + 560 * t)
            base = vy + (H - vy) * t
            h = 24 + 400 * t
            on = lit or k == 7
            wpost, globe = 2 + 7 * t, 5 + 20 * t
            if on:
                body += disc(x, base - h, 30 + 110 * t, "url(#warmglow)")
                if lit:                                                                      # its pool on the pavement
                    body += ellipse(x, base, 20 + 120 * t, 4 + 26 * t, "#ffd98a", 'fill-opacity=".22" filter="url(#b8)"')
            body += rect(x - wpost / 2, base - h, wpost, h, "#0c0e1c") + rect(x - wpost * 1.4, base - 12 * t - 4, wpost * 2.8, 12 * t + 4, "#0c0e1c")
            body += path(f"M{x - globe} {base - h}Q{x - globe} {base - h - globe * 2.2} {x} {base - h - globe * 2.4}"
                         f"Q{x + globe} {base - h - globe * 2.2} {x + globe} {base - h}z", "#fff3d0" if on else "#2a3050")
            body += rect(x - globe * 1.2, base - h - 3 * t, globe * 2.4, 4 + 5 * t, "#0c0e1c")
            if not on:                                                                       # cracked dark glass
                body += line(f"M{x - globe * .5} {base - h - globe * 1.8}l{globe * .4} {globe * .8}l{-globe * .2} {globe * .6}",
                             "#0c0e1c", 1 + t * 2)
    return body


def s02():
    """A street running away from us into the dark: its lamps are out, the last one still burning far
    off, and a man walks toward it, his long shadow coming back to us."""
    r = P.rng("s02")
    vx, vy = 600, 372
    body = rect(0, 0, W, H, "url(#k2)") + P.stars(r, 90, 240) + disc(470, 84, 26, "#e8dcc0", 'opacity=".85"')
    body += disc(470, 84, 80, "url(#coolglow)", 'opacity=".5"')
    body += disc(vx, vy - 10, 260, "url(#warmglow)", 'opacity=".75"')                     # the one street still lit
    body += lamp_street(r, False)
    body += ellipse(vx, vy + 6, 120, 10, "#ffe9b0", 'fill-opacity=".35" filter="url(#b8)"')
    body += figure(vx + 30, 470, 92, "fedora", "#080a16")
    body += (f'<g transform="translate({vx + 30} 470) scale(1 -1) skewX(-8) scale(1.3 1.9)" opacity=".55">'
             + ellipse(0, -46, 12, 46, INK) + "</g>")
    body += rect(0, 0, W, H, "url(#k2fog)")
    return finish(body, sky_defs("k2", "#0b1020", "#1a2348", "#2a3a62", "#3a4a70")
                  + linear("k2fog", "#0b102000", "#0b102000", "#0b102088", offsets=[0, .6, 1]))


def s03():
    """The factory's five chimneys roll soot over the roofs; the sun is a pale coin behind it, and
    the people in the street below walk with their heads down."""
    r = P.rng("s03")
    body = rect(0, 0, W, H, "url(#k3)") + disc(260, 170, 200, "url(#warmglow)", 'opacity=".35"') + disc(260, 170, 46, "#e8d8b0", 'opacity=".55"')
    body += at(0, 520, P.skyline(r, 0, [("#6a5a5a", 120, 260, 0), ("#4a3e44", 80, 200, .04)]))
    for k, (x, top) in enumerate(((760, 300), (870, 250), (980, 280), (1090, 220), (1200, 270))):   # chimneys, banded brick
        body += rect(x, top, 62, 600 - top, "#4a2a2c") + rect(x + 40, top, 22, 600 - top, INK, 'fill-opacity=".3"')
        body += rect(x - 8, top, 78, 18, "#2a1618") + rect(x + 4, top + 4, 54, 6, "#ff8a4a", 'fill-opacity=".7"')
        for band in range(top + 60, 560, 70):
            body += rect(x, band, 62, 6, "#c8694e", 'fill-opacity=".45"')
    for k, (x, top) in enumerate(((760, 300), (870, 250), (980, 280), (1090, 220), (1200, 270))):   # the soot rolling left
        for j in range(10):
            cx, cy = x + 31 - j * 100 - r.uniform(0, 20), top - 30 - j * 12 + r.uniform(-10, 10)
            rx, ry = 44 + j * 22, 28 + j * 10
            colour = ("#1a1416", "#241c1e", "#2e2426")[(j + k) % 3]
            body += ellipse(cx, cy, rx, ry, colour, f'fill-opacity="{fmt(round(.95 - j * .06, 2))}"')
            body += ellipse(cx - rx * .3, cy - ry * .35, rx * .5, ry * .35, "#5a4a48", f'fill-opacity="{fmt(round(.4 - j * .03, 2))}"')
    body += disc(260, 170, 46, "#e8d8b0", 'opacity=".3"') + disc(260, 170, 120, "url(#warmglow)", 'opacity=".2"')   # the sun through it
    for _ in range(120):                                                                     # soot flakes falling
        body += rect(r.uniform(0, W), r.uniform(200, 640), 3, 3, "#1a1416", f'fill-opacity="{fmt(round(r.uniform(.3, .8), 2))}"')
    roofs, x = "", -20
    while x < 760:                                                                           # the roofs under the soot
        w = r.randint(70, 130)
        top = 470 + r.randint(0, 50)
        roofs += path(f"M{x} 640V{top + 30}L{x + w / 2} {top}L{x + w} {top + 30}V640z", "#2a2228")
        roofs += rect(x + w * .2, top + 44, 14, 20, "#4a3a3a") + rect(x + w * .6, top + 44, 14, 20, "#4a3a3a")
        x += w
    body += roofs + rect(0, 600, W, 168, "#1e181c") + rect(0, 596, W, 8, "#3a2e30")
    for k, x in enumerate((120, 250, 390, 520, 1290)):                                       # heads down, collars up
        h = 150 + (k % 2) * 16
        body += figure(x, 640, h, ["fedora", "cap", "bowler", "fedora", "cap"][k], "#100c10", lean=14 if k % 2 else 10)
    return finish(body, sky_defs("k3", "#4a3a3a", "#8a6a52", "#a8825a", "#5a4640"))


def flames(x, base, w, h, seed):
    """A poster fire: tall tongues in three layers, red outside, orange, then a yellow core."""
    r = P.rng(seed)
    out = ""
    for colour, sw, sh in (("#c8302a", 1, 1), ("#ff7a2a", .78, .8), ("#ffd25a", .5, .55)):
        n = 7
        d = f"M{x - w * sw / 2} {base}"
        for k in range(n):
            x0 = x - w * sw / 2 + w * sw * k / n
            x1 = x0 + w * sw / n
            top = base - h * sh * r.uniform(.55, 1) * (1 - abs(k - n / 2 + .5) / n)
            d += f"Q{fmt(x0 + (x1 - x0) * .1)} {fmt(base - h * sh * .3)} {fmt(x0 + (x1 - x0) * .45)} {fmt(top)}"
            d += f"Q{fmt(x0 + (x1 - x0) * .65)} {fmt(base - h * sh * .35)} {fmt(x1)} {fmt(base - h * sh * .2)}"
        d += f"L{x + w * sw / 2} {base}z"
        out += path(d, colour)
    return out


def s04():
    """The warehouse on the quay ablaze under its own smoke, its fire doubled in the water, and in
    front the fire-alarm box that nobody pulled."""
    r = P.rng("s04")
    sea, d = P.water(r, 560, ("#c85a30", "#4a2030", INK), "#ffb060", 220)
    body = rect(0, 0, W, 580, "url(#k4)")
    body += at(0, 560, P.skyline(r, 0, [("#5a2838", 60, 160, .05), ("#3a1a2a", 40, 110, .1)]))
    for k in range(9):                                                                       # the smoke column leaning right
        body += ellipse(760 + k * 70, 240 - k * 30, 110 + k * 26, 60 + k * 12, ("#3a2028", "#4a2a30", "#2a1820")[k % 3],
                        f'fill-opacity="{fmt(.92 - k * .07)}"')
    body += disc(760, 420, 420, "url(#fireglow)")
    shed = path("M520 560V360L760 250L1000 360V560z", "#1a0c10") + rect(548, 400, 424, 160, "#2a1014")
    for k in range(6):                                                                       # burning window openings
        shed += rect(566 + k * 68, 420, 44, 60, "#ffb04a") + rect(566 + k * 68, 420, 44, 60, "#ff7a2a", 'fill-opacity=".5"')
    shed += path("M640 300L700 272L720 310L680 330z", "#ff9c4a")                              # a hole in the roof
    body += shed + flames(760, 300, 520, 300, "s04a") + flames(620, 370, 200, 170, "s04b") + flames(930, 380, 160, 140, "s04c")
    for _ in range(70):                                                                      # sparks
        x, y = r.uniform(540, 1100), r.uniform(60, 360)
        body += disc(x, y, r.uniform(1.5, 3.5), "#ffd25a", f'fill-opacity="{fmt(round(r.uniform(.4, 1), 2))}"')
    body += sea + P.mirror(shed + flames(760, 300, 520, 300, "s04a"), 560, .45, .4)
    body += path("M0 600H1366V626H0z", "#0b0810") + rect(0, 626, W, 142, "#120a10")           # the near quay
    # the alarm box on its post, close up on the left, glass unbroken
    box = rect(200, 250, 26, 380, "#1a0c10") + rect(150, 230, 126, 170, "#b3262f") + rect(150, 230, 126, 14, "#d84a3a")
    box += rect(170, 262, 86, 70, "#3a1418") + disc(213, 297, 24, "#f2e6c8") + rect(206, 280, 14, 30, "#b3262f")
    box += label(213, 372, "FIRE", 28, "#f6e7c1") + rect(150, 230, 126, 170, "#ff9c5a", 'fill-opacity=".15"')
    box += path("M276 230L300 244V414L276 400z", "#5a1418")
    body += box
    for k, x in enumerate((1120, 1170, 1230)):                                               # onlookers, hands in pockets
        body += figure(x, 640, 120 + (k % 2) * 14, ["fedora", "cap", "bowler"][k], "#0b0810")
    return finish(body, d + sky_defs("k4", "#1a1024", "#5a2030", "#c8503a", "#e87a4a"))


def s05():
    body = rect(0, 0, W, H, "url(#k5)")
    for x in range(0, W, 46):
        body += line(f"M{x} 0V450", "#0b1020", 2, 'stroke-opacity=".3"')
    for y in range(30, 450, 42):
        body += line(f"M0 {y}H1366", "#0b1020", 2, 'stroke-opacity=".3"')
    for cx, rr in ((683, 760), (683, 720)):
        body += path(f"M{cx - rr} 460A{rr} {rr * .55} 0 0 1 {cx + rr} 460", "none", f'stroke="#0b1020" stroke-width="{18 if rr == 760 else 6}"')
    for x in (120, 1246):
        body += rect(x, 160, 30, 608, "#0b1020")
    body += rect(0, 450, W, 20, "#0b1020") + rect(0, 600, W, 168, "#1a1830")
    train = path("M1366 360H780Q660 366 632 470Q626 540 660 560H1366z", "#1f2e52")
    train += path("M1366 360H780Q700 364 668 420H1366z", "#2c4070") + rect(640, 500, 726, 10, "#d9a441") + rect(660, 520, 706, 4, "#d9a441")
    train += path("M660 560L620 600H760L740 560z", "#0b1020") + disc(690, 470, 34, "#fff3d0") + disc(690, 470, 150, "url(#warmglow)")
    for k in range(6):
        train += rect(860 + k * 84, 400, 56, 56, WARM, 'fill-opacity=".85"')
    body += train + rect(640, 560, 726, 40, "#0b1020") + "".join(disc(820 + k * 130, 584, 22, "#16213f") for k in range(5))
    body += rect(0, 600, W, 6, "#d9a441", 'fill-opacity=".5"') + ellipse(690, 640, 200, 20, "#fff3d0", 'fill-opacity=".18" filter="url(#b8)"')
    for k in range(7):
        body += ellipse(720 + k * 50, 330 - k * 30, 120 + k * 30, 60 + k * 10, "#e0e4f0", f'fill-opacity="{fmt(.45 - k * .05)}" filter="url(#b20)"')
    body += figure(420, 640, 210, "fedora") + long_shadow(420, 640, 210, 50, .6)
    body += rect(456, 560, 60, 46, "#3a2a1a") + rect(476, 552, 20, 8, "#3a2a1a")
    return finish(body, sky_defs("k5", "#16213f", "#3a4a78", "#2a3058", "#10142a"))


def s06():
    """The precinct office at night: moonlight through the blinds in long bars across an empty desk,
    on it one hat, beside it one suitcase, and the chair still pushed in."""
    r = P.rng("s06")
    body = rect(0, 0, W, H, "#16213f") + rect(0, 520, W, 248, "#0e1630")
    # the window at the upper left, harbour lights beyond, slats of the blind
    body += rect(90, 40, 520, 380, "url(#k6night)") + at(90, 420, P.skyline(r, 0, [("#2a3a68", 60, 160, .25)], 0, 520))
    for k in range(30):
        body += disc(110 + r.uniform(0, 480), 330 + r.uniform(0, 80), 2, "#ffd98a", 'fill-opacity=".8"')
    for y in range(40, 420, 24):
        body += rect(90, y, 520, 12, "#2a3658")
    body += rect(76, 28, 548, 16, "#0b1020") + rect(76, 416, 548, 16, "#0b1020") + rect(76, 28, 16, 404, "#0b1020") + rect(608, 28, 16, 404, "#0b1020")
    # the bars of moonlight falling right and down across the wall, the desk and the floor
    bars = ""
    for k in range(9):
        y0 = 40 + k * 42
        bars += polygon([(610, y0 + 12), (610, y0 + 24), (1366, y0 + 320), (1366, y0 + 290)], "#cfe0ff", 'fill-opacity=".16"')
    body += bars
    # the desk in three-quarter view
    desk = polygon([(520, 470), (1240, 470), (1320, 560), (440, 560)], "#5a3a28") + polygon([(440, 560), (1320, 560), (1320, 580), (440, 580)], "#3a2418")
    desk += rect(460, 580, 40, 180, "#2a1a12") + rect(1260, 580, 40, 180, "#2a1a12") + rect(900, 580, 340, 140, "#3a2418")
    desk += rect(1060, 620, 60, 10, "#d9a441") + rect(1060, 680, 60, 10, "#d9a441")
    body += desk + f'<g clip-path="url(#k6desk)">{bars}</g>'
    # on it: the hat, the name plate, the empty tray; the telephone
    body += ellipse(700, 506, 130, 20, INK, 'fill-opacity=".45"')
    body += ellipse(700, 498, 118, 24, "#3d4a6b") + path("M632 498Q640 410 700 404Q760 410 768 498z", "#3d4a6b")
    body += path("M636 474Q700 486 764 474L766 490Q700 502 634 490z", INK) + path("M660 420Q700 408 740 420L736 432Q700 424 664 432z", "#5a6a90")
    body += polygon([(880, 500), (1040, 500), (1030, 524), (890, 524)], "#d9a441") + label(960, 519, "J. D.", 20, "#2a1e10")
    body += polygon([(1080, 480), (1200, 480), (1216, 500), (1066, 500)], "#7a5232") + rect(1066, 500, 150, 8, "#3a2418")
    phone = ellipse(580, 472, 34, 9, "#0b1020") + rect(575, 392, 10, 80, "#0b1020") + disc(580, 388, 13, "#0b1020")
    phone += rect(602, 396, 12, 52, "#0b1020", 'rx="5"') + line("M585 420H602", "#0b1020", 4) + line("M577 400V470", "#5a6a90", 2)
    body += phone
    # the suitcase standing on the floor beside the desk
    body += rect(250, 560, 160, 180, "#8a5a34") + rect(250, 560, 160, 16, "#a8703e") + rect(302, 534, 56, 28, "none", 'stroke="#3a2418" stroke-width="10"')
    body += rect(250, 620, 160, 6, "#3a2418") + rect(262, 574, 12, 12, "#d9a441") + rect(386, 574, 12, 12, "#d9a441")
    body += polygon([(410, 560), (438, 548), (438, 728), (410, 740)], "#5a3a22") + ellipse(330, 744, 110, 10, INK, 'fill-opacity=".5"')
    # the chair, pushed in, seen over the desk's far edge
    body += path("M780 470V360Q780 320 870 318Q960 320 960 360V470z", "#0e1428") + path("M800 470V372Q800 342 870 340Q940 342 940 372V470z", "#18203c")
    body += line("M790 360Q790 328 870 326", "#5a6a90", 3)
    body += disc(240, 120, 300, "url(#coolglow)", 'opacity=".25"')
    clip = '<clipPath id="k6desk"><polygon points="520,470 1240,470 1320,560 440,560"/></clipPath>'
    return finish(body, linear("k6night", "#0b1020", "#1f2850", "#3a4a78") + clip)


def paper_moth(cx, cy, span, tilt=0):
    """A moth folded out of grey paper: each wing a fan of flat facets, lit from the upper left, so
    the facets that face up and left are the palest and the folds read as crisp edges."""
    s = span / 300
    out = ""
    for side in (-1, 1):
        wing = [((0, -6), (-150, -96), (-112, -20), "#d6d6de" if side < 0 else "#aeaeba"),   # forewing, upper facet
                ((0, -6), (-112, -20), (-60, 6), "#b8b8c4" if side < 0 else "#8e8e9c"),      # forewing, lower facet
                ((0, 4), (-60, 6), (-118, 40), "#c4c4ce" if side < 0 else "#9a9aa8"),        # hindwing, outer facet
                ((0, 4), (-118, 40), (-40, 58), "#a2a2b0" if side < 0 else "#7c7c8c")]       # hindwing, inner facet
        for a, b, c, colour in wing:
            pts = [(cx - side * x * s, cy + y * s) for x, y in (a, b, c)]
            out += polygon(pts, colour, 'stroke="#5a5a6a" stroke-width="1.2" stroke-linejoin="round"')
        out += line(f"M{fmt(cx)} {fmt(cy - 6 * s)}L{fmt(cx - side * 112 * s)} {fmt(cy - 20 * s)}", "#f2f2f6", 1.5, 'stroke-opacity=".7"')
    out += polygon([(cx, cy - 30 * s), (cx + 9 * s, cy), (cx, cy + 46 * s), (cx - 9 * s, cy)], "#6a6a7a")   # the body, one fold
    out += polygon([(cx, cy - 30 * s), (cx - 9 * s, cy), (cx, cy + 46 * s)], "#8a8a98")
    out += line(f"M{fmt(cx - 3 * s)} {fmt(cy - 26 * s)}Q{fmt(cx - 20 * s)} {fmt(cy - 70 * s)} {fmt(cx - 44 * s)} {fmt(cy - 78 * s)}"
                f"M{fmt(cx + 3 * s)} {fmt(cy - 26 * s)}Q{fmt(cx + 20 * s)} {fmt(cy - 70 * s)} {fmt(cx + 44 * s)} {fmt(cy - 78 * s)}",
                "#4a4a58", 2.2)
    return f'<g transform="rotate({fmt(tilt)} {fmt(cx)} {fmt(cy)})">{out}</g>' if tilt else out


def s07():
    """A close-up of the detective's desk in the small hours: the green lamp at the upper left throws
    one pool of light on the blotter, and in the middle of it stands the folded paper moth, its long
    shadow laid across the blotter. Around it, half in the dark, the name plate and the brim of the
    hat from the scene before, a pen, an ink pot, a cold cup, and case files; behind, the office wall
    with the blinds and the city's last lights, paler with distance."""
    r = P.rng("s07")
    # far plane: the wall, and the window with its blinds and the city beyond
    body = rect(0, 0, W, H, "url(#k7wall)")
    body += rect(880, 40, 400, 300, "url(#k7night)") + at(880, 340, P.skyline(r, 0, [("#3a4a78", 50, 150, .3), ("#24305a", 30, 110, .2)], 0, 400))
    for k in range(22):
        body += disc(900 + r.uniform(0, 360), 250 + r.uniform(0, 80), 1.8, "#ffd98a", 'fill-opacity=".7"')
    for y in range(46, 340, 20):
        body += rect(880, y, 400, 9, "#1c2440")
    body += rect(866, 28, 428, 14, "#0b1020") + rect(866, 336, 428, 14, "#0b1020") + rect(866, 28, 14, 322, "#0b1020") + rect(1280, 28, 14, 322, "#0b1020")
    # mid plane: the case board on the wall, pinned notes joined by thread, and the clock
    body += rect(120, 70, 330, 230, "#4a3222") + rect(132, 82, 306, 206, "#6a4a32")
    notes = [(160, 100, -4), (262, 96, 3), (350, 112, -2), (186, 190, 2), (300, 196, -5), (384, 208, 4)]
    for x, y, turn in notes:
        body += rect(x, y, 62, 50, "#d8ccb0", f'transform="rotate({turn} {x + 31} {y + 25})"') + disc(x + 31, y + 6, 4, "#b3262f")
    body += line("M191 106L293 102L381 118M217 196L331 202L415 214M191 106L217 196M381 118L415 214", "#b3262f", 1.6, 'stroke-opacity=".8"')
    body += disc(640, 120, 54, "#1a1620") + disc(640, 120, 46, "#3a3240") + line("M640 120V88M640 120L662 132", "#d9a441", 4)
    body += rect(0, 0, W, 400, INK, 'fill-opacity=".35"')                                    # the wall falls back into the dark
    # near plane: the desk top in perspective, its front edge and grain
    body += polygon([(-20, 430), (W + 20, 430), (W + 20, H), (-20, H)], "url(#k7desk)")
    body += rect(-20, 424, W + 40, 10, "#2a1810")
    for k in range(9):
        y = 450 + k * 34 + k * k * 1.6
        body += path(f"M-20 {fmt(y)}Q400 {fmt(y - 8)} 700 {fmt(y + 4)}T1386 {fmt(y - 2)}", "none", 'stroke="#2a1810" stroke-width="2" stroke-opacity=".35"')
    # the blotter: green felt in a leather frame
    body += polygon([(330, 470), (1040, 470), (1110, 640), (260, 640)], "#5a3a22") + polygon([(350, 480), (1020, 480), (1082, 628), (288, 628)], "#1f5a48")
    # the lamp at the upper left: brass foot and stem, teal shade; its pool of light on the blotter
    body += ellipse(250, 452, 90, 16, "#8a6a2a") + rect(236, 250, 14, 200, "url(#k7brass)") + path("M244 250Q250 200 330 190", "none", 'stroke="#a8803a" stroke-width="10"')
    shade = path("M170 196Q180 150 330 148Q470 150 480 196Q480 214 440 218H210Q170 214 170 196z", "#1f6f78")
    shade += path("M180 192Q200 162 330 160Q456 162 470 192", "none", 'stroke="#5fb0b4" stroke-width="5" stroke-opacity=".6"')
    body += shade + rect(210, 212, 230, 8, "#d9a441")
    body += polygon([(214, 220), (436, 220), (1060, 660), (300, 700)], "#ffe9b0", 'fill-opacity=".14" filter="url(#b20)"')
    body += ellipse(690, 560, 330, 96, "#ffe0a0", 'fill-opacity=".22" filter="url(#b20)"')
    for _ in range(26):                                                                      # dust turning in the light
        t = r.uniform(.1, .9)
        x, y = 330 + t * 420 + r.uniform(-60, 60), 220 + t * 300 + r.uniform(-30, 30)
        body += disc(x, y, r.uniform(1, 2.4), "#fff3d0", f'fill-opacity="{fmt(round(r.uniform(.3, .8), 2))}"')
    # around the moth, half in the dark: the name plate, the hat's brim, the pen and ink, the cup, the files
    body += polygon([(1060, 520), (1250, 520), (1240, 556), (1070, 556)], "#a8803a") + label(1155, 547, "J. D.", 26, "#2a1e10")
    hat = ellipse(700, 506, 130, 20, INK, 'fill-opacity=".45"') + ellipse(700, 498, 118, 24, "#3d4a6b")
    hat += path("M632 498Q640 410 700 404Q760 410 768 498z", "#3d4a6b") + path("M636 474Q700 486 764 474L766 490Q700 502 634 490z", INK)
    hat += path("M660 420Q700 408 740 420L736 432Q700 424 664 432z", "#5a6a90")
    body += at(-600, 40, hat)
    body += polygon([(820, 600), (1000, 560), (1006, 570), (826, 610)], "#0b1020") + polygon([(1000, 560), (1024, 554), (1006, 570)], "#d9a441")
    body += rect(1110, 430, 60, 70, "#0b1020", 'rx="8"') + rect(1122, 420, 36, 14, "#1a1c2a") + ellipse(1140, 432, 18, 4, "#1a2a60")
    body += ellipse(470, 600, 52, 14, "#e8dcc0", 'fill-opacity=".5"') + path("M430 540H510L500 600H440z", "#e8dcc0") + ellipse(470, 540, 40, 10, "#3a2418")
    body += path("M510 556Q536 556 534 576Q532 592 504 590", "none", 'stroke="#e8dcc0" stroke-width="7"')
    for k, colour in enumerate(("#b88a4a", "#c89a5a", "#a87a3a")):
        body += polygon([(1180 + k * 8, 600 - k * 16), (1366, 590 - k * 16), (1366, 640 - k * 16), (1170 + k * 8, 650 - k * 16)], colour)
    body += rect(1230, 560, 90, 12, "#f6e7c1", 'fill-opacity=".6"')
    # the thing to look at: the paper moth on a plain white card, and its long shadow
    body += polygon([(560, 520), (820, 508), (832, 600), (570, 612)], "#efe4c8") + line("M590 540H780M592 560H760", "#b0a488", 2)
    body += f'<g transform="translate(720 590) skewX(-40) scale(1 .32)">' + ellipse(0, -60, 150, 120, INK, 'fill-opacity=".55" filter="url(#b8)"') + "</g>"
    body += paper_moth(683, 470, 330)
    body += disc(683, 470, 240, "url(#warmglow)", 'opacity=".35"')
    # the corners sink into the night
    body += rect(0, 0, W, H, "url(#k7vignette)")
    defs = (linear("k7wall", "#1c1a2a", "#2a2230", "#1a1418") + linear("k7night", "#0b1020", "#1f2850", "#3a4a78")
            + linear("k7desk", "#6a4228", "#4a2c1a", "#2a1810") + linear("k7brass", "#f0d080", "#d9a441", "#8a6a2a", x2=1, y2=0)
            + radial("k7vignette", "#00000000", "#00000000", "#0b1020cc", cx=.5, cy=.62, r=.72, offsets=[0, .55, 1]))
    return finish(body, defs)


def s08():
    """Rain over the dark city, and one stepped office tower in front of it with a single lit window
    high up: in it the man in the bowler hat stands looking down at the streets he keeps dark. A
    dead lamp in the foreground, the lit window broken up in the puddles of the wet street."""
    r = P.rng("s08")
    body = rect(0, 0, W, H, "url(#k8)")
    # far: the city in the rain, nearly all of it dark, paler with distance
    body += at(0, 600, P.skyline(r, 0, [("#2a3460", 120, 330, .02), ("#1c2448", 80, 240, .04)], haze="#3a4a78"))
    body += rect(0, 200, W, 420, "#3a4a78", 'fill-opacity=".18" filter="url(#b40)"')
    # mid: the tower, stepped at its top, its windows dark but one
    tower = polygon([(380, 768), (380, 150), (450, 150), (450, 96), (560, 96), (560, 40), (800, 40), (800, 96),
                     (910, 96), (910, 150), (980, 150), (980, 768)], "#121833")
    tower += polygon([(380, 768), (380, 150), (450, 150), (450, 96), (560, 96), (560, 40), (620, 40), (620, 768)], "#182042")
    for k in range(5):                                                                       # the piers up its face
        tower += rect(412 + k * 134, 160, 10, 608, "#0b1020", 'fill-opacity=".6"')
    for row in range(8):
        for col in range(8):
            x, y = 430 + col * 66, 180 + row * 62
            if row <= 2 and 2 <= col <= 4:
                continue
            tower += rect(x, y, 34, 40, "#0b1020") + rect(x, y, 34, 4, "#2a3460", 'fill-opacity=".6"')
    body += tower
    # the lit window high up, its blind half down, and the man in it, seen to the knees
    body += disc(680, 262, 220, "url(#warmglow)", 'opacity=".5"')
    win = rect(600, 190, 160, 150, "#f7c273") + rect(600, 190, 160, 46, "#c88a3a")
    for y in range(194, 236, 8):
        win += rect(600, y, 160, 3, "#8a5a2a", 'fill-opacity=".7"')
    win += figure(684, 400, 190, "bowler", "#0b1020", coat_tail=False)
    win += path("M698 311l-7 -4l-3 6l10 1l10 -1l-3 -6z", "#b8b8c4")                          # the glint of a tie pin
    win += rect(676, 190, 6, 150, "#0b1020") + rect(600, 262, 160, 6, "#0b1020")
    body += rect(588, 178, 184, 174, "#0b1020") + f'<g clip-path="url(#k8win)">{win}</g>'
    body += rect(586, 340, 188, 10, "#2a3460")                                               # the sill, wet
    # near: the wet street, the window broken up in its puddles, a dead lamp
    body += rect(0, 610, W, 158, "#0e1328") + rect(0, 606, W, 6, "#1f2850")
    for x, w in ((120, 260), (900, 320), (560, 240)):
        body += ellipse(x + w / 2, 690, w / 2, 14, "#1f2850", 'fill-opacity=".8"')
    ripples = ""
    for k in range(9):
        y = 640 + k * 12
        w = 70 - k * 5 + r.uniform(-10, 10)
        ripples += rect(680 - w / 2 + r.uniform(-14, 14), y, w, 4, "#f7c273", f'fill-opacity="{fmt(.55 - k * .05)}"')
    body += f'<g filter="url(#b3)">{ripples}</g>'
    body += rect(1130, 180, 14, 430, "#05060c") + rect(1110, 600, 54, 12, "#05060c")
    body += path("M1112 182Q1112 130 1137 124Q1162 130 1162 182z", "#1c2038") + rect(1104, 180, 66, 10, "#05060c")
    body += line("M1126 150l10 14l-6 10M1144 140l-6 18", "#05060c", 2.5)
    # the rain, finer far off and heavier close by
    for k in range(220):
        x, y = r.uniform(-40, W), r.uniform(-20, 768)
        near = k % 4 == 0
        body += line(f"M{fmt(x)} {fmt(y)}l{-8 if near else -5} {34 if near else 20}", "#9aaad8",
                     1.8 if near else 1, f'stroke-opacity="{".45" if near else ".25"}"')
    clip = '<clipPath id="k8win"><rect x="600" y="190" width="160" height="150"/></clipPath>'
    return finish(body, sky_defs("k8", "#0b1020", "#1a2248", "#2a3460") + clip)


def s09():
    r = P.rng("s09")
    sea, d = P.water(r, 560, ("#f7c273", "#c8694e", "#3a2a4a"), "#fff3d0", 160)
    body = rect(0, 0, W, 560, "url(#k9)") + disc(240, 260, 260, "url(#warmglow)") + disc(240, 260, 70, "#fff8e6")
    body += at(0, 560, P.skyline(r, 0, [("#c88a8a", 120, 300, 0), ("#7a5a7a", 80, 220, 0)])) + sea
    body += path("M700 600H1366V768H620z", "#1a1424") + rect(700, 580, 666, 24, "#2a2034")
    body += figure(1000, 600, 240, "fedora", "#1a1424") + long_shadow(1000, 600, 240, -55, .5)
    return finish(body, d + sky_defs("k9", "#3a2a5a", "#c8694e", "#f7c273"))


# ---------------------------------------------------------------- outro

def s10():
    r = P.rng("s10")
    sea, d = P.water(r, 520, ("#1f4a58", "#12283a", INK), "#bfe6ff", 200)
    body = rect(0, 0, W, 540, "url(#k10)") + sea
    body += path("M1040 560L1060 180H1110L1130 560z", "#e8dcc0") + rect(1052, 150, 66, 34, "#fff3d0") + disc(1085, 166, 120, "url(#warmglow)")
    body += path("M1085 166L120 380L180 520z", "#fff1c0", 'fill-opacity=".28" filter="url(#b8)"')
    boat = path("M180 470H420L400 500H200z", "#2a2a36") + rect(250, 440, 110, 32, "#3a3a46") + figure(300, 442, 60, "bowler", "#0b1020")
    body += boat + ellipse(300, 505, 160, 12, "#fff3d0", 'fill-opacity=".3"')
    body += path("M980 600Q1100 540 1366 560V768H900z", "#0b1020")
    return finish(body, d + sky_defs("k10", "#0b1020", "#1a2a44", "#2a4a5a"))


def s11():
    """Frank led away under the harbour lamps by Sergeant Hank, the patrol car's light on them."""
    r = P.rng("s11")
    sea, d = P.water(r, 500, ("#2a3468", "#16213f", INK), "#ffd98a", 140)
    body = rect(0, 0, W, 500, "url(#k11)") + P.stars(r, 80, 240) + sea
    body += at(0, 500, P.skyline(r, 0, [("#3a3468", 100, 240, .4), ("#22224a", 60, 170, .6)]))
    body += rect(0, 560, W, 208, "#141828") + rect(0, 556, W, 8, "#2a2f48")
    for x in range(80, W, 220):
        body += P.lamp_post(x, 560, 200, True, 70)
    car = rect(820, 440, 420, 130, "#16213f") + path("M900 440L960 370H1120L1180 440z", "#16213f") + rect(980, 384, 70, 46, "#bfe0ff")
    car += rect(1060, 384, 70, 46, "#bfe0ff") + disc(900, 580, 36, INK) + disc(1160, 580, 36, INK) + rect(1010, 346, 50, 22, "#ff3a2a")
    car += disc(1035, 356, 140, "url(#fireglow)") + rect(820, 500, 420, 8, "#f6e7c1")
    for wx in (900, 1160):
        car += path(f"M{wx - 50} 570A50 50 0 0 1 {wx + 50} 570z", "#0b1020") + disc(wx, 580, 36, INK) + disc(wx, 580, 15, "#8a93b0") + disc(wx, 580, 6, INK)
    car += rect(830, 452, 30, 12, "#fff3d0") + disc(845, 458, 30, "url(#warmglow)") + label(1030, 540, "POLICE", 26, "#f6e7c1")
    body += car + light_cone(1035, 356, 260, 420, 60, "#ff8a6a", .12)
    body += long_shadow(560, 720, 420, -40) + long_shadow(700, 720, 460, -40)
    # the patrol car's red light rims both men on the side that faces it
    for x, h, hat in ((560, 420, "bowler"), (700, 460, "helmet")):
        body += f'<g opacity=".8">{figure(x + 5, 720, h, hat, "#ff8a6a")}</g>' + figure(x, 720, h, hat)
    hs = 460 / 300
    body += ellipse(700, 720 - 248 * hs, 34 * hs, 5 * hs, COAT) + disc(700, 720 - 268 * hs, 5 * hs, "#d9a441")
    body += disc(700 - 18 * hs, 720 - 150 * hs, 3 * hs, "#d9a441") + disc(700 - 18 * hs, 720 - 120 * hs, 3 * hs, "#d9a441")
    body += line(f"M{560 + 30} {720 - 118 * 1.4}L{700 - 36} {720 - 112 * 1.4}", "#c9d2e0", 3) + disc(590, 720 - 118 * 1.4, 6, "none", 'stroke="#c9d2e0" stroke-width="3"')
    for k in range(6):
        body += figure(60 + k * 52, 700, 170 + (k % 3) * 16, ["fedora", "cap", "none", "bowler"][k % 4], "#0b0e1c")
    return finish(body, d + sky_defs("k11", "#16213f", "#2a3468", "#5a4a7a"))


def s12():
    """The street of the second scene again, every lamp lit to the horizon, the windows warm and
    people out walking under them."""
    r = P.rng("s12")
    vx, vy = 600, 372
    body = rect(0, 0, W, H, "url(#k12)") + P.stars(r, 70, 200)
    body += P.beams([(260, 20), (900, -14), (1180, -26)], vy, "#ffe9b0", 620, 36).replace('fill="#ffe9b0"', 'fill="#ffe9b0" fill-opacity=".1"')
    body += disc(vx, vy - 10, 300, "url(#warmglow)", 'opacity=".8"')
    body += lamp_street(r, True)
    body += ellipse(vx, vy + 6, 160, 12, "#ffe9b0", 'fill-opacity=".45" filter="url(#b8)"')
    for k in range(9):                                                                       # bunting across the street
        t = (1 - k / 9) ** 1.8
        y = vy - 300 * t - 6
        xa, xb = vx - 560 * t, vx + 560 * t
        body += line(f"M{xa} {y}Q{vx} {y + 60 * t} {xb} {y}", "#0c0e1c", 1 + 2 * t)
        for j in range(1, 12):
            u = j / 12
            fx = xa + (xb - xa) * u
            fy = y + 60 * t * 4 * u * (1 - u) * .5
            body += polygon([(fx - 8 * t, fy), (fx + 8 * t, fy), (fx, fy + 20 * t)], ("#e8734a", "#d9a441", "#1f6f78", "#f6e7c1")[j % 4])
    people = [(vx - 90, 430, 50), (vx + 70, 420, 44), (vx - 200, 480, 80), (vx + 190, 470, 74), (vx - 20, 510, 96),
              (vx + 330, 560, 130), (vx - 360, 600, 160), (vx + 90, 620, 170)]
    for k, (x, base, h) in enumerate(people):                                                # people out again
        body += figure(x, base, h, ["fedora", "cap", "bowler", "none", "fedora", "cap", "bowler", "fedora"][k], "#120e1e")
    return finish(body, sky_defs("k12", "#16213f", "#2a3468", "#6a4a7a", "#c8694e"))


def s13():
    """The morning after: the Evening Lamp lies on a café table in the first sun, its one-word
    front page over a photograph of the relit skyline, the paper moth caught in the headline's
    last letter. Bars of sunlight from the window at the upper left; a cup and a hat at the edges."""
    r = P.rng("s13")
    body = rect(0, 0, W, H, "url(#k13table)")
    for k in range(14):                                                                      # the table's boards
        body += rect(0, k * 56, W, 2, "#3a2418", 'fill-opacity=".5"')
    body += disc(260, 120, 700, "url(#warmglow)", 'opacity=".55"')
    sun = ""
    for k in range(5):                                                                       # bars of sun through the window
        sun += polygon([(-40 + k * 150, -20), (40 + k * 150, -20), (520 + k * 150, 800), (420 + k * 150, 800)], "#ffe9b0")
    body += f'<g opacity=".12" filter="url(#b20)">{sun}</g>'
    # the paper, its shadow, the fold across its middle
    turn = 'transform="rotate(-4 690 370)"'
    body += rect(284, 88, 860, 620, INK, f'fill-opacity=".45" filter="url(#b8)" {turn}')
    body += rect(260, 60, 860, 620, "#f2e6c8", turn)
    page = rect(260, 370, 860, 310, "#e4d6b4", 'fill-opacity=".55"') + rect(260, 366, 860, 4, "#c8b890", 'fill-opacity=".8"')
    page += label(690, 150, "THE EVENING LAMP", 50, "#1a1414") + label(690, 180, "VELMORA'S OWN  •  ONE PENNY  •  MORNING EDITION", 16, "#4a3a30", spacing=3)
    page += rect(300, 192, 780, 5, "#1a1414") + label(690, 354, "BRIGHT", 158, "#1a1414") + rect(300, 372, 780, 4, "#1a1414")
    # the front-page photograph: the skyline lit again under a dawn sky
    photo = rect(310, 392, 380, 230, "url(#k13photo)") + at(310, 622, P.skyline(r, 0, [("#6a5a7a", 60, 170, .5), ("#3a3052", 40, 130, .7)], 0, 380))
    page += f'<svg x="310" y="392" width="380" height="230" viewBox="310 392 380 230">{photo}</svg>'
    page += rect(310, 392, 380, 230, "none", 'stroke="#1a1414" stroke-width="3"') + rect(310, 630, 300, 6, "#8a7a6a")
    for k in range(8):
        page += rect(720, 396 + k * 28, 350 - (k % 3) * 30, 7, "#8a7a6a")
    body += f'<g {turn}>{page}</g>'
    body += path("M912 252l-40 -26l-14 34l54 8l54 -8l-14 -34z", "#8a8a96", turn)               # the moth, caught on the T
    # the cup and the hat at the edges of the table
    body += ellipse(1240, 640, 110, 28, INK, 'fill-opacity=".4"') + ellipse(1230, 620, 100, 26, "#e8dcc0")
    body += path("M1168 540H1292L1280 622Q1230 636 1180 622z", "#f2e6c8") + ellipse(1230, 540, 62, 16, "#5a3a22")
    body += path("M1292 560Q1330 562 1326 590Q1322 612 1284 608", "none", 'stroke="#f2e6c8" stroke-width="9"')
    for k in range(3):
        body += path(f"M{1206 + k * 22} 520Q{1190 + k * 22} 480 {1212 + k * 22} 450T{1206 + k * 22} 390", "none",
                     'stroke="#fff3d0" stroke-width="5" stroke-opacity=".35" filter="url(#b3)"')
    hat = ellipse(700, 506, 130, 20, INK, 'fill-opacity=".45"') + ellipse(700, 498, 118, 24, "#3d4a6b")
    hat += path("M632 498Q640 410 700 404Q760 410 768 498z", "#3d4a6b") + path("M636 474Q700 486 764 474L766 490Q700 502 634 490z", INK)
    body += at(-580, 60, hat)
    defs = (linear("k13table", "#6a4228", "#4a2c1a", "#2a1810")
            + linear("k13photo", "#f7c273", "#e89a6a", "#8a5a7a"))
    return finish(body, defs)


# ---------------------------------------------------------------- raids

def officer(x, base, h, hat, torch=None, coat=COAT):
    """A figure with its arms; `torch` turns a flashlight's beam by that many degrees from straight ahead."""
    sc = h / 300
    out = figure(x, base, h, hat, coat)
    arm_y = base - 196 * sc
    out += path(f"M{x - 40 * sc} {arm_y}L{x - 56 * sc} {arm_y + 90 * sc}L{x - 44 * sc} {arm_y + 96 * sc}L{x - 30 * sc} {arm_y + 20 * sc}z", coat)
    if torch is not None:
        hx, hy = x + 70 * sc, arm_y + 30 * sc
        out += path(f"M{x + 36 * sc} {arm_y}L{hx} {hy}L{hx - 8 * sc} {hy + 12 * sc}L{x + 30 * sc} {arm_y + 24 * sc}z", coat)
        out += (f'<g transform="translate({fmt(hx)} {fmt(hy)}) rotate({fmt(torch)})">'
                + path(f"M0 -5L{420 * sc} -90L{420 * sc} 90L0 5z", "#fff3d0", 'fill-opacity=".2" filter="url(#b3)"') + "</g>")
        out += disc(hx, hy, 6 * sc, "#fff3d0")
    else:
        out += path(f"M{x + 40 * sc} {arm_y}L{x + 56 * sc} {arm_y + 90 * sc}L{x + 44 * sc} {arm_y + 96 * sc}L{x + 30 * sc} {arm_y + 20 * sc}z", coat)
    return out


INTRO = [s01, s02, s03, s04, s05, s06, s07, s08, s09]
OUTRO = [s10, s11, s12, s13]

for _i, _f in enumerate(INTRO, 1):
    add(f"gfx/story/Scene-{_i:02d}/" + ("Layer-0.jpg" if _i <= 2 else "Back.jpg"), _f)
for _i, _f in enumerate(OUTRO, 10):
    add(f"gfx/story/Scene-{_i:02d}/Back.jpg", _f)
