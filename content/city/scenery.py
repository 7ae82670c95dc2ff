"""The pictures of the city map, each a function that returns SVG in map coordinates.

Bands from back to front: sky (0 to 440), the far shore and the skyway bridge (road line 332),
midtown (base 470), the rail viaduct (track 520), the street front (base 588), the boulevard
(lanes 606 and 626) and the foreground (quay, basin and plaza, 636 to 768)."""
import math

from kit.palette import mix
from kit.svg import disc, ellipse, fmt, label, line, path, rect
from kit.tower import tower

from .art import (INK, WARM, awning, block, deco, door, glow, lamp, neon, person, reflection, rng_for, roof_gable,
                  ship, tree, windows)

W, H = 2048, 768
TRACK = 520        # top of the rails
FRONT = 588        # base of the street front
SKYWAY = 332       # road line of the skyway
CHIMNEYS = [(1831, 197), (1887, 225), (1929, 222), (1967, 240), (2019, 302)]


# ---------------------------------------------------------------- back planes

def sky():
    rng = rng_for("sky")
    out = rect(0, 0, W, 480, "url(#sky)")
    out += "".join(disc(rng.uniform(0, W), rng.uniform(0, 250), rng.uniform(.4, 1.3), "#f6e7c1",
                        f'fill-opacity="{fmt(round(rng.uniform(.3, .9), 2))}"') for _ in range(160))
    out += disc(330, 118, 170, "url(#glow)", 'opacity=".55"') + disc(330, 118, 46, "url(#moon)")
    out += disc(318, 108, 9, "#e8d8b0", 'fill-opacity=".5"') + disc(345, 130, 6, "#e8d8b0", 'fill-opacity=".4"')
    # Long diagonals of light from the upper left, as on a poster.
    for x, turn in ((420, 32), (760, 24), (1180, 16)):
        out += f'<g transform="translate({x} 470) rotate({turn})">' + path("M0 0L-60 -700H60z", "url(#beamv)", 'opacity=".5"') + "</g>"
    return out


def far_city():
    rng = rng_for("far")
    out = ""
    x = 360
    while x < 1720:
        w = rng.randint(44, 86)
        out += f'<g transform="translate(0 470)">{tower(rng, x, w, rng.randint(120, 290), "#5f4770", 0.0, spire=.45)}</g>'
        x += w + rng.randint(-6, 14)
    # Low hills of the far shore on the left, and a band of haze over the feet of the towers.
    out += path("M0 452Q80 404 170 420Q260 380 360 430Q420 446 470 452V470H0z", "#4a3c62")
    out += path("M0 456Q120 430 240 444Q330 452 420 448V470H0z", "#3c3358")
    out += rect(0, 400, 1760, 70, "#c8694e", 'fill-opacity=".18" filter="url(#softer)"')
    return out


def smog():
    rng = rng_for("smog")
    out = rect(0, 130, W, 340, "url(#smog)") + rect(0, 250, W, 220, "#5c4c40", 'fill-opacity=".22"')
    for _ in range(26):
        x, y = rng.uniform(-40, W), rng.uniform(170, 420)
        out += ellipse(x, y, rng.uniform(90, 220), rng.uniform(18, 40), "#4e4236", f'fill-opacity="{fmt(round(rng.uniform(.2, .45), 2))}" filter="url(#softer)"')
    # Thick soot over the factory end of the city.
    for k in range(8):
        out += ellipse(1500 + k * 70, 230 + (k % 3) * 30, 160, 46, "#3d342e", 'fill-opacity=".45" filter="url(#softer)"')
    return out


def skyway(lit=False):
    """The skyway: a long deck on Deco pylons, from the far shore across the bay and the city."""
    out = ""
    for px in (210, 560):
        out += rect(px - 14, 168, 28, 280, "#33305a") + rect(px + 4, 168, 10, 280, "#00001a", 'fill-opacity=".3"')
        out += path(f"M{px - 20} 172H{px + 20}L{px + 12} 150H{px - 12}z", "#3b3866")
        out += rect(px - 8, 190, 16, 22, WARM if lit else "#22284a")
        for k in range(1, 9):
            out += line(f"M{px} 176Q{px + k * 19} {250 + k * 6} {px + k * 38} {SKYWAY - 6}", "#6a6496", 1.1, 'stroke-opacity=".7"')
            out += line(f"M{px} 176Q{px - k * 19} {250 + k * 6} {px - k * 38} {SKYWAY - 6}", "#6a6496", 1.1, 'stroke-opacity=".7"')
    out += rect(0, SKYWAY - 2, W, 8, "#2b2950") + rect(0, SKYWAY + 6, W, 5, "#1c1b3a") + rect(0, SKYWAY - 4, W, 2, "#8a84b8")
    for x in range(0, W, 48):
        out += rect(x, SKYWAY + 11, 6, 14, "#1c1b3a")
    return out


def midtown(lit=False):
    rng = rng_for("midtown")
    out = ""
    spots = [(720, 60, 210), (772, 74, 300), (840, 56, 240), (892, 84, 340), (968, 64, 260), (1226, 70, 330),
             (1290, 58, 250), (1342, 90, 360), (1424, 62, 270), (1480, 56, 220)]
    for x, w, h in spots:
        wall = mix("#2c2f5a", "#3a2f55", rng.random())
        out += deco(rng, x, 470, w, h, wall, lit, steps=2, crown=rng.choice([None, "spire", "fan"]), share=.55, pitch=(9, 12))
    return out


def skyline_lights():
    """Bought at the end: windows lit on every midtown tower, and searchlights over them."""
    rng = rng_for("midtown")
    out = ""
    for x, turn in ((812, -14), (1380, 12)):
        out += f'<g transform="translate({x} 470) rotate({turn})">' + path("M0 0L-34 -300H34z", "url(#beamv)") + "</g>"
    spots = [(720, 60, 210), (772, 74, 300), (840, 56, 240), (892, 84, 340), (968, 64, 260), (1226, 70, 330),
             (1290, 58, 250), (1342, 90, 360), (1424, 62, 270), (1480, 56, 220)]
    for x, w, h in spots:
        rng.random()
        out += windows(rng, x + 3, 470 - h * .72 + 3, w * .72 - 4, h * .72 - 8, True, (9, 12), share=.7)
        out += rect(x, 470 - h * .72 - 3, w * .72, 2, "#ffcf6a", 'fill-opacity=".9"')
    return out


def city_hall(lit=False):
    rng = rng_for("hall")
    wall = "#d9c7a0" if lit else "#5a5470"
    out = block(1040, 470, 180, 120, wall) + block(1090, 350, 80, 70, mix(wall, "#ffffff", .05))
    out += block(1110, 280, 40, 60, wall) + path("M1110 220L1130 172L1150 220z", wall)
    for k in range(6):
        out += rect(1050 + k * 28, 372, 10, 90, "#ffe6a8" if lit else "#3a3656", 'fill-opacity=".9"' if lit else "")
    out += disc(1130, 305, 14, "#fff3d0" if lit else "#8a86a0") + line("M1130 305V295M1130 305L1137 309", INK, 2)
    out += windows(rng, 1094, 284, 72, 60, lit, (12, 14), share=.8)
    if lit:
        out = glow(1130, 300, 150, opacity=.5) + out
        out += neon(1130, 364, "CITY HALL", 16, "#ffd98a")
        for x in (1050, 1210):
            out += path(f"M{x} 470L{x - 40 if x < 1130 else x + 40} 200L{x + 20 if x < 1130 else x - 20} 200z", "url(#beamv)")
    else:
        out += label(1130, 364, "CITY HALL", 16, "#3d3a52")
    return out


def lab():
    rng = rng_for("lab")
    out = block(1522, 470, 110, 70, "#e4d6b4") + path("M1542 400A35 35 0 0 1 1612 400z", "#9fd6d2")
    out += path("M1577 365A35 35 0 0 1 1612 400H1577z", "#00001a", 'fill-opacity=".2"')
    for k in range(5):
        out += line(f"M{1577 - 30 + k * 15} 400Q1577 {372 + abs(2 - k) * 4} 1577 365", "#5aa6a0", 1)
    out += windows(rng, 1526, 408, 76, 56, True, (12, 14), share=.8, colour="#bff0e0")
    out += glow(1577, 390, 60, opacity=.55) + neon(1577, 462, "LAB", 12, "#8ff0d8")
    return out


def gasometer():
    out = rect(1648, 398, 104, 72, "#4a4660") + rect(1724, 398, 28, 72, "#00001a", 'fill-opacity=".3"')
    for k in range(6):
        out += rect(1650 + k * 20, 392, 3, 78, "#2c2a44")
    out += rect(1646, 392, 108, 6, "#2c2a44") + rect(1646, 430, 108, 3, "#2c2a44")
    return out


def factory():
    """The factory: a brick saw-tooth hall with five chimneys whose tops are where the smoke rises."""
    out = ""
    for k in range(5):
        x = 1764 + k * 58
        out += path(f"M{x} 470V356L{x + 58} 322V470z", "#6a3a36") + path(f"M{x} 356L{x + 58} 322V330L{x} 364z", "#9a5a48")
        out += path(f"M{x + 40} 470V333L{x + 58} 322V470z", "#00001a", 'fill-opacity=".25"')
        out += rect(x + 8, 350, 30, 10, "#ff9c5a", 'fill-opacity=".55"')
    out += rect(1764, 396, 284, 74, "#5a3230") + rect(1764, 396, 284, 4, "#9a5a48")
    out += windows(rng_for("factory"), 1770, 404, 270, 60, False, (16, 14), (9, 8))
    out += rect(1770, 404, 272, 60, "#ff8a3a", 'fill-opacity=".08"')
    for cx, top in CHIMNEYS:
        w = 16 if cx != 2019 else 20
        out += rect(cx - w / 2, top, w, 470 - top, "#5a3a38") + rect(cx + w / 6, top, w / 3, 470 - top, "#00001a", 'fill-opacity=".3"')
        out += rect(cx - w / 2 - 2, top, w + 4, 6, "#2c2228")
        for band in range(top + 30, 440, 46):
            out += rect(cx - w / 2, band, w, 3, "#c8694e", 'fill-opacity=".45"')
    return out


def clean_factory():
    """The factory once its filters are fitted: the same hall, its chimneys breathing soft white steam
    that leans right with the sea wind instead of soot."""
    rng = rng_for("clean-steam")
    out = ""
    for cx, top in CHIMNEYS:
        for k in range(7):
            t = k / 6
            x = cx + 2 + t * 110 + rng.uniform(-3, 3)
            y = top - 8 - t * 64 + rng.uniform(-3, 3)
            rx, ry = 9 + t * 30, 7 + t * 18
            opacity = .62 * (1 - t) ** 1.3 + .05
            out += ellipse(x, y, rx, ry, "#f4f0ea", f'fill-opacity="{fmt(round(opacity, 2))}" filter="url(#softer)"')
            out += ellipse(x - rx * .3, y - ry * .3, rx * .6, ry * .5, "#ffffff", f'fill-opacity="{fmt(round(opacity * .6, 2))}" filter="url(#soft)"')
    return factory() + out


def factory_lights():
    out = ""
    for x in (1790, 1880, 1970):
        out += path(f"M{x} 436L{x - 30} 470H{x + 30}z", "url(#beamv)")
        out += disc(x, 436, 4, "#fff3d0") + glow(x, 436, 22, opacity=.8)
    out += neon(1906, 420, "VELMORA WORKS", 15, "#ff9c74")
    for cx, top in CHIMNEYS[:4]:
        out += disc(cx, top + 14, 2.4, "#ff5a3a") + glow(cx, top + 14, 10, "redglow")
    return out


def water():
    rng = rng_for("sea")
    out = rect(0, 438, 940, 330, "url(#sea)")
    out += reflection(250, 446, 160, "#f6e7c1", rng, 14, .45)
    for _ in range(170):
        out += rect(rng.uniform(0, 900), rng.uniform(450, 765), rng.uniform(16, 90), 1.5, "#f7c273",
                    f'fill-opacity="{fmt(round(rng.uniform(.05, .28), 2))}"')
    return out


def back_houses():
    """The low back-street houses behind the street front: (x, width, height, wall, gabled)."""
    rng = rng_for("ground")
    out, x = [], 700
    while x < 2048:
        w, h = rng.randint(34, 70), rng.randint(26, 64)
        out.append((x, w, h, mix("#2a2a48", "#3a2e44", rng.random()), rng.random() < .5))
        x += w + rng.randint(0, 6)
    return out


def ground():
    """The city's ground and, behind the street front, a row of low back-street roofs."""
    rng = rng_for("ground-windows")
    out = rect(700, 470, 1348, 298, "#1a1c34") + rect(700, 470, 1348, 50, "#24263f")
    for x, w, h, wall, gabled in back_houses():
        out += roof_gable(x, FRONT, w, h, wall, "#1c1c34") if gabled else block(x, FRONT, w, h, wall)
        out += windows(rng, x + 3, FRONT - h + 4, w - 6, h - 12, False, (9, 11), (4, 5))
    return out


def back_street_lights():
    rng = rng_for("ground-lit")
    out = ""
    for x, w, h, _, _ in back_houses():
        out += windows(rng, x + 3, FRONT - h + 4, w - 6, h - 12, True, (9, 11), (4, 5), .65)
    return out


def shops_lit():
    rng = rng_for("shops-lit")
    out = ""
    for k, colour in enumerate(("#e8734a", "#1f6f78", "#d9a441")):
        x = 1910 + k * 46
        out += windows(rng, x + 2, FRONT - 54, 42, 24, True, (12, 12), (8, 8), .8)
        out += rect(x + 6, FRONT - 24, 34, 20, WARM, 'fill-opacity=".85"') + awning(x + 3, FRONT - 30, 40, colour)
    return out


def station(new=False):
    if not new:
        out = rect(1572, 440, 476, 85, "#45405a") + rect(1572, 430, 476, 12, "#2e2b44")
        for k in range(12):
            out += rect(1580 + k * 40, 452, 22, 30, "#1b2140") + rect(1580 + k * 40, 462, 22, 2, "#6b5440")
        out += label(1810, 444, "VELMORA CENTRAL", 14, "#6e6a86")
        return out
    rng = rng_for("station")
    out = rect(1572, 420, 476, 105, "#d9c7a0") + rect(1572, 410, 476, 12, "#b08a5a")
    out += path("M1720 410A90 90 0 0 1 1900 410z", "#e8d6b0") + path("M1810 320A90 90 0 0 1 1900 410H1810z", "#00001a", 'fill-opacity=".15"')
    for k in range(9):
        a = math.radians(-80 + 20 * k)
        out += line(f"M1810 410L{fmt(round(1810 + 84 * math.sin(a), 1))} {fmt(round(410 - 84 * math.cos(a), 1))}", "#b08a5a", 2)
    out += disc(1810, 372, 16, "#fff3d0") + line("M1810 372V362M1810 372L1818 376", INK, 2)
    out += windows(rng, 1580, 430, 460, 40, True, (18, 14), (10, 9), .85)
    out += neon(1810, 420, "VELMORA CENTRAL", 15, "#ffd98a") + glow(1810, 372, 90, opacity=.45)
    return out


def signal_hut():
    out = roof_gable(1496, TRACK, 44, 30, "#4a4458", "#2c2a40") + rect(1506, TRACK - 22, 10, 8, "#1b2140")
    out += rect(1548, TRACK - 86, 4, 86, "#2a2f48") + rect(1543, TRACK - 90, 14, 22, "#1b2140")
    out += disc(1550, TRACK - 84, 3, "#ff5a3a") + disc(1550, TRACK - 74, 3, "#3a3f52")
    return out


def signal_box():
    out = rect(1494, TRACK - 40, 50, 40, "#d9c7a0") + rect(1490, TRACK - 48, 58, 9, "#1f6f78")
    out += rect(1498, TRACK - 34, 42, 14, "#ffd98a", 'fill-opacity=".9"')
    out += rect(1548, TRACK - 86, 4, 86, "#2a2f48") + rect(1543, TRACK - 90, 14, 22, "#1b2140")
    out += disc(1550, TRACK - 84, 3, "#3a3f52") + disc(1550, TRACK - 74, 3.4, "#7dff9a") + glow(1550, TRACK - 74, 12, opacity=.7)
    return out


def viaduct():
    out = rect(0, TRACK, W, 8, "#2a2846") + rect(0, TRACK - 2, W, 2, "#9a94c0")
    for x in range(0, 760, 64):
        out += path(f"M{x} {TRACK + 8}H{x + 64}V{TRACK + 70}Q{x + 56} {TRACK + 22} {x + 32} {TRACK + 20}Q{x + 8} {TRACK + 22} {x + 8} {TRACK + 70}H{x}z", "#262443")
        out += rect(x, TRACK + 8, 8, 62, "#1c1b36")
    return out


def train():
    """The night express, facing left: its funnel top at (49, 11) of the picture."""
    body = ""
    body += rect(10, 24, 130, 30, "#1f2e52") + path("M0 54L10 30V54z", "#1f2e52") + rect(96, 12, 44, 42, "#16213f")
    body += rect(44, 11, 10, 14, INK) + rect(42, 9, 14, 4, "#2a2f48")
    body += rect(100, 18, 16, 12, "#ffd98a") + path("M0 40H140", "none") + rect(10, 36, 130, 3, "#d9a441")
    body += disc(6, 34, 4, "#fff3d0") + disc(6, 34, 10, "url(#glow)")
    for x in (30, 62, 94, 122):
        body += disc(x, 54, 8, "#0b1020") + disc(x, 54, 3, "#d9a441")
    for c in range(3):
        cx = 146 + c * 138
        body += rect(cx, 18, 132, 36, "#7a2f3a") + rect(cx, 14, 132, 6, "#3a1f2a") + rect(cx, 40, 132, 3, "#d9a441")
        for k in range(8):
            body += rect(cx + 8 + k * 15, 24, 9, 11, "#ffd98a", 'fill-opacity=".9"')
        body += disc(cx + 22, 56, 6, INK) + disc(cx + 110, 56, 6, INK)
    return body


TRAIN_W, TRAIN_H = 560, 62


def cranes():
    out = ""
    for x, h in ((190, 210), (330, 240), (470, 200), (610, 226)):
        top = 575 - h
        out += rect(x - 4, top + 30, 8, h - 30, "#33305a")
        for y in range(top + 40, 575, 16):
            out += line(f"M{x - 4} {y}L{x + 4} {y + 16}", "#24224a", 1)
        out += path(f"M{x - 70} {top + 28}H{x + 60}V{top + 36}H{x - 70}z", "#3b3866") + rect(x - 12, top + 20, 24, 18, "#3b3866")
        out += line(f"M{x + 50} {top + 36}V{top + 90}", "#6a6496", 1) + rect(x + 44, top + 90, 12, 8, "#3b3866")
    return out


def dock_sheds():
    rng = rng_for("sheds")
    out = ""
    for x, w in ((110, 120), (240, 110), (360, 140), (510, 100), (620, 110)):
        out += roof_gable(x, FRONT - 20, w, 36, mix("#3e3a56", "#4a3a44", rng.random()), "#2a2840")
    return out


# ---------------------------------------------------------------- the street front (base 588)

def fire_station():
    rng = rng_for("fire")
    out = block(104, FRONT, 96, 88, "#a8403a") + rect(104, FRONT - 96, 96, 10, "#7a2a2a")
    out += rect(150, FRONT - 130, 22, 42, "#a8403a") + path(f"M146 {FRONT - 130}h30l-15 -14z", "#7a2a2a")
    for k in range(2):
        out += rect(112 + k * 42, FRONT - 40, 34, 40, "#ffd98a", 'fill-opacity=".85"') + rect(112 + k * 42, FRONT - 40, 34, 4, "#7a2a2a")
    out += windows(rng, 108, FRONT - 84, 88, 30, True, (14, 14), (8, 9), .9)
    out += neon(152, FRONT - 48, "FIRE", 12, "#ffd98a") + disc(161, FRONT - 116, 6, "#d9a441")
    return out


def fire_engine(flash):
    out = rect(110, 650, 78, 22, "#c8302a") + rect(110, 642, 26, 10, "#c8302a") + rect(114, 644, 18, 7, "#bfe0ff")
    out += rect(140, 646, 46, 4, "#d9d2c0") + line("M142 644L184 644", "#d9d2c0", 1.4)
    out += disc(124, 674, 6, INK) + disc(174, 674, 6, INK) + disc(124, 674, 2.4, "#d9a441") + disc(174, 674, 2.4, "#d9a441")
    out += disc(120, 640, 3.4, "#ff4a3a" if flash else "#6a2a2a")
    if flash:
        out += glow(120, 640, 16, "redglow")
    return out


def burning_warehouse():
    out = roof_gable(206, FRONT, 120, 60, "#3a2e34", "#221c28")
    out += path("M226 528L246 508L262 520L286 500L300 528z", "#0b1020")      # the roof burned through
    out += rect(214, FRONT - 50, 104, 44, "#ff7a3a", 'fill-opacity=".35"') + glow(266, FRONT - 34, 70, "redglow")
    out += windows(rng_for("burn"), 214, FRONT - 50, 104, 36, True, (16, 14), (9, 10), .9, "#ff8a4a")
    return out


def new_warehouse():
    out = roof_gable(206, FRONT, 120, 60, "#2f6a6a", "#1c3e48") + rect(226, FRONT - 34, 30, 34, "#ffd98a", 'fill-opacity=".8"')
    out += windows(rng_for("nw"), 262, FRONT - 54, 56, 20, True, (12, 12), (7, 8)) + label(266, FRONT - 40, "QUAY 7", 11, "#f6e7c1")
    return out


def greyline():
    rng = rng_for("grey")
    out = block(334, FRONT, 136, 104, "#5a5a66") + rect(334, FRONT - 110, 136, 8, "#3a3a46")
    for k in range(3):
        out += rect(342 + k * 42, FRONT - 44, 36, 44, "#3a3a46")
        for s in range(0, 44, 5):
            out += rect(342 + k * 42, FRONT - 44 + s, 36, 1.2, "#2a2a34")
    out += windows(rng, 340, FRONT - 100, 124, 46, True, (12, 14), (6, 8), .5, "#c8c0a0")
    out += label(402, FRONT - 112, "GREYLINE", 13, "#b8b8c4")
    out += path("M402 492l-12 -8l-4 10l16 2l16 -2l-4 -10z", "#b8b8c4")       # the paper moth sign
    return out


def market_hall():
    out = block(334, FRONT, 136, 74, "#e8734a") + path(f"M330 {FRONT - 74}L402 {FRONT - 112}L474 {FRONT - 74}z", "#f6e7c1")
    out += path(f"M402 {FRONT - 112}L474 {FRONT - 74}H402z", "#00001a", 'fill-opacity=".15"')
    for k in range(4):
        out += awning(340 + k * 32, FRONT - 40, 30, ["#1f6f78", "#d9a441", "#16213f", "#1f6f78"][k])
        out += rect(342 + k * 32, FRONT - 30, 26, 30, "#ffd98a", 'fill-opacity=".8"')
    out += disc(402, FRONT - 88, 10, "#ffd98a") + label(402, FRONT - 50, "HARBOUR MARKET", 10, "#16213f")
    return out


def harbour_office():
    rng = rng_for("hoffice")
    out = deco(rng, 474, FRONT, 68, 150, "#1f6f78", True, steps=2, share=.8, pitch=(11, 13))
    out += disc(508, FRONT - 122, 11, "#f6e7c1") + line(f"M508 {FRONT - 122}V{FRONT - 130}M508 {FRONT - 122}L514 {FRONT - 119}", INK, 2)
    out += door(502, FRONT, 12, 18) + label(508, FRONT - 26, "HARBOUR", 9, "#f6e7c1")
    return out


def smugglers_shed():
    out = roof_gable(548, FRONT, 108, 52, "#4a3a38", "#2a2028")
    for k in range(7):
        out += rect(552 + k * 15, FRONT - 48, 2, 48, "#2a2028")
    out += rect(580, FRONT - 30, 40, 30, "#1a1420") + rect(600, FRONT - 28, 18, 24, "#c98a4a", 'fill-opacity=".6"')
    for k in range(4):
        out += ellipse(566 + k * 22, FRONT - 6, 9, 6, "#2c2620")
    out += path("M556 560l-8 -5l-3 6l11 1l11 -1l-3 -6z", "#b8b8c4")
    return out


def fish_market():
    out = ""
    for k in range(4):
        x = 552 + k * 26
        out += rect(x, FRONT - 26, 22, 26, "#f6e7c1") + awning(x - 2, FRONT - 36, 26, ["#e8734a", "#1f6f78"][k % 2])
        out += rect(x + 3, FRONT - 14, 16, 6, "#9fd6d2")
    out += line(f"M548 {FRONT - 50}H660", "#2a2f48", 1.4)
    for k in range(6):
        out += disc(556 + k * 20, FRONT - 46, 3.4, "#ffd98a") + glow(556 + k * 20, FRONT - 46, 10, opacity=.7)
    return out


def fuse_workshop():
    out = block(692, FRONT, 86, 62, "#4a4050") + rect(692, FRONT - 68, 86, 8, "#2e2838")
    out += rect(706, FRONT - 40, 24, 40, "#1a1420") + rect(740, FRONT - 52, 30, 16, "#c98a4a", 'fill-opacity=".45"')
    out += rect(700, FRONT - 84, 10, 18, "#2e2838")
    out += label(735, FRONT - 58, "BOLTS", 9, "#6e6a86")
    return out


def glassworks():
    out = block(692, FRONT, 86, 62, "#1f6f78") + path(f"M692 {FRONT - 62}L735 {FRONT - 92}L778 {FRONT - 62}z", "#9fd6d2")
    out += rect(700, FRONT - 44, 70, 28, "#bff0e0", 'fill-opacity=".9"') + glow(735, FRONT - 30, 40, opacity=.5)
    out += label(735, FRONT - 50, "GLASSWORKS", 9, "#f6e7c1")
    return out


def police_hq():
    rng = rng_for("police")
    out = deco(rng, 784, FRONT, 112, 168, "#16213f", True, steps=2, crown="fan", share=.85)
    out += rect(816, FRONT - 34, 48, 34, "#ffd98a", 'fill-opacity=".9"') + rect(812, FRONT - 40, 56, 6, "#d9a441")
    out += disc(840, FRONT - 54, 7, "#6fb7ff") + glow(840, FRONT - 54, 22, opacity=.8)
    out += neon(840, FRONT - 64, "POLICE", 13, "#bfe0ff")
    return out


def prisoners():
    """Two suspects led away to the left by a sergeant."""
    out = person(12, 44, "#5a5470", 30) + person(30, 44, "#6a5a4a", 29) + person(52, 44, "#16213f", 33)
    out += rect(46, 14, 12, 5, "#16213f") + disc(52, 12, 3, "#d9a441")
    return out


def tenements():
    rng = rng_for("ten")
    out = ""
    for k, (h, wall) in enumerate(((120, "#5a4648"), (140, "#4e4450"), (112, "#564a46"))):
        x = 904 + k * 36
        out += block(x, FRONT, 36, h, wall) + windows(rng, x + 2, FRONT - h + 4, 32, h - 24, False, (10, 14), (6, 8))
    out += line(f"M906 {FRONT - 60}L1010 {FRONT - 64}", "#8a7a6a", 1) + rect(930, FRONT - 62, 6, 10, "#c8c0b0")
    out += rect(960, FRONT - 62, 8, 12, "#b06a5a") + label(956, FRONT - 6, "CONDEMNED", 9, "#e8734a")
    return out


def apartments():
    rng = rng_for("apt")
    out = deco(rng, 904, FRONT, 108, 150, "#e8d6b0", True, steps=1, share=.8, pitch=(12, 14))
    for k in range(4):
        out += rect(910 + k * 25, FRONT - 70, 18, 3, "#1f6f78") + rect(910 + k * 25, FRONT - 110, 18, 3, "#e8734a")
    out += door(950, FRONT, 14, 20)
    return out


def newspaper():
    rng = rng_for("paper")
    out = deco(rng, 1014, FRONT, 96, 200, "#1f6f78", True, steps=2, crown="spire", share=.85)
    out += rect(1010, FRONT - 132, 104, 26, "#0b1020") + neon(1062, FRONT - 114, "EVENING LAMP", 11, "#ff9c74")
    out += door(1054, FRONT, 14, 20)
    return out


def radio_mast(flash):
    out = ""
    for k in range(8):
        y = 298 + k * 18
        w = 4 + k * 2.2
        out += line(f"M{1062 - w} {y + 18}L{1062} {y}L{1062 + w} {y + 18}", "#9a94c0", 1.4) + line(f"M{1062 - w} {y + 18}H{1062 + w}", "#9a94c0", 1)
    out += line("M1062 298V282", "#9a94c0", 2)
    out += disc(1062, 280, 4, "#ff5a3a" if flash else "#6a2a2a")
    if flash:
        out += glow(1062, 280, 22, "redglow")
        for r in (14, 24):
            out += f'<circle cx="1062" cy="280" r="{r}" fill="none" stroke="#ff9c74" stroke-opacity=".5" stroke-width="1.4"/>'
    return out


def card_room():
    out = block(1114, FRONT, 64, 84, "#3e3a4a") + rect(1114, FRONT - 90, 64, 8, "#24222e")
    out += rect(1134, FRONT - 36, 22, 36, "#1a1420") + rect(1124, FRONT - 70, 14, 14, "#c98a4a", 'fill-opacity=".5"')
    out += rect(1152, FRONT - 70, 14, 14, "#141826") + label(1146, FRONT - 44, "PRIVATE", 8, "#6e6a86")
    return out


def rehearsal_hall():
    out = block(1114, FRONT, 64, 84, "#d9a441") + path(f"M1114 {FRONT - 84}A32 22 0 0 1 1178 {FRONT - 84}z", "#e8734a")
    out += rect(1124, FRONT - 60, 44, 30, "#ffd98a", 'fill-opacity=".9"') + label(1146, FRONT - 8, "BAND ROOM", 8, "#16213f")
    for k in range(3):
        out += line(f"M{1132 + k * 12} {FRONT - 70}v-6", "#16213f", 2) + disc(1130 + k * 12, FRONT - 70, 2.6, "#16213f")
    return out


def club():
    rng = rng_for("club")
    out = deco(rng, 1182, FRONT, 124, 150, "#16213f", True, steps=1, crown="fan", share=.7)
    out += rect(1184, FRONT - 96, 120, 30, "#0b1020") + neon(1244, FRONT - 74, "BLUE LANTERN", 15, "#6fc8ff")
    out += rect(1222, FRONT - 34, 44, 34, "#6fc8ff", 'fill-opacity=".5"') + awning(1214, FRONT - 42, 60, "#e8734a")
    out += glow(1244, FRONT - 80, 80, opacity=.45)
    return out


def museum():
    out = rect(1312, FRONT - 92, 136, 92, "#e8dcc0") + path(f"M1306 {FRONT - 92}L1380 {FRONT - 132}L1454 {FRONT - 92}z", "#f6e7c1")
    out += path(f"M1380 {FRONT - 132}L1454 {FRONT - 92}H1380z", "#00001a", 'fill-opacity=".12"')
    for k in range(7):
        out += rect(1320 + k * 18, FRONT - 84, 8, 70, "#cbb890") + rect(1320 + k * 18 + 5, FRONT - 84, 3, 70, "#00001a", 'fill-opacity=".12"')
    out += rect(1308, FRONT - 14, 144, 14, "#cbb890") + rect(1366, FRONT - 46, 28, 32, "#ffd98a", 'fill-opacity=".9"')
    out += label(1380, FRONT - 98, "MUSEUM", 12, "#16213f") + disc(1380, FRONT - 116, 6, "#d9a441")
    return out


def scrap_yard():
    out = rect(1452, FRONT - 40, 106, 40, "#4a4040")
    for k in range(12):
        out += rect(1452 + k * 9, FRONT - 48, 3, 48, "#2e2828")
    for k, (x, r) in enumerate(((1470, 16), (1500, 22), (1534, 15))):
        out += ellipse(x, FRONT - 40, r, r * .6, ["#5a4438", "#4a3a34", "#6a5040"][k])
    out += line(f"M1540 {FRONT - 48}L1560 {FRONT - 90}L1578 {FRONT - 84}", "#3a3a46", 3)
    out += label(1505, FRONT - 14, "SCRAP", 11, "#8a7a6a")
    return out


def lamplighters_yard():
    out = rect(1452, FRONT - 52, 106, 52, "#1f6f78") + path(f"M1448 {FRONT - 52}H1562L1552 {FRONT - 66}H1458z", "#f6e7c1")
    out += rect(1462, FRONT - 40, 86, 24, "#ffd98a", 'fill-opacity=".85"') + label(1505, FRONT - 4, "LAMPLIGHTERS", 9, "#f6e7c1")
    for k in range(4):
        out += lamp(1464 + k * 28, FRONT - 52, 24, True)
    return out


def tram_depot():
    out = ""
    for k in range(3):
        x = 1582 + k * 60
        out += path(f"M{x} {FRONT}V{FRONT - 50}A30 14 0 0 1 {x + 60} {FRONT - 50}V{FRONT}z", "#1f6f78")
        out += rect(x + 8, FRONT - 40, 44, 40, "#ffd98a", 'fill-opacity=".85"') + rect(x + 12, FRONT - 30, 36, 14, "#e8734a")
    out += label(1672, FRONT - 4, "TRAM DEPOT", 10, "#16213f")
    return out


def archive():
    out = rect(1770, FRONT - 62, 130, 62, "#e8dcc0") + rect(1764, FRONT - 70, 142, 10, "#cbb890")
    for k in range(6):
        out += rect(1778 + k * 21, FRONT - 58, 9, 50, "#cbb890")
    out += rect(1820, FRONT - 40, 30, 40, "#ffd98a", 'fill-opacity=".9"') + label(1835, FRONT - 63, "ARCHIVE", 9, "#16213f")
    return out


def shabby_shops():
    rng = rng_for("shops")
    out = ""
    for k, wall in enumerate(("#4a3e46", "#3e4048", "#4a4040")):
        x = 1910 + k * 46
        out += block(x, FRONT, 46, 58, wall) + windows(rng, x + 2, FRONT - 54, 42, 24, False, (12, 12), (8, 8))
        out += rect(x + 6, FRONT - 24, 34, 20, "#1a1c2a") + rect(x + 4, FRONT - 28, 38, 4, "#5a4a40")
    return out


# ---------------------------------------------------------------- boulevard and foreground

def boulevard():
    out = rect(0, 588, W, 50, "url(#road)") + rect(0, 588, W, 3, "#4a4e6a") + rect(0, 636, W, 4, "#0b1020")
    for x in range(0, W, 60):
        out += rect(x, 613, 28, 2, "#8a8aa8", 'fill-opacity=".5"')
    return out


def boulevard_trees():
    out = ""
    for x in range(40, W, 150):
        out += tree(x, 648, 64, "#2f6a5a")
        out += awning(x + 40, 582, 40, "#e8734a") if x % 300 == 40 else ""
    out += rect(0, 638, W, 4, "#d9a441", 'fill-opacity=".6"')
    return out


def quay():
    out = rect(0, 638, 760, 14, "#3a3856") + rect(0, 652, 760, 6, "#24223e")
    for x in range(20, 760, 70):
        out += rect(x, 630, 8, 10, "#2a2846") + disc(x + 4, 630, 5, "#2a2846")
    return out


def plaza():
    """The harbour promenade in front of the city: paving, benches, planters and a news kiosk."""
    out = rect(760, 638, 1288, 130, "#1c1e36") + rect(760, 638, 1288, 10, "#30324e") + rect(760, 704, 1288, 64, "#101226", 'fill-opacity=".6"')
    for x in range(770, W, 44):
        out += path(f"M{x} 648L{x - 30} 768", "none", 'stroke="#16182e" stroke-width="2"')
    out += rect(760, 676, 1288, 2, "#16182e") + rect(760, 704, 1288, 2, "#16182e")
    for x in range(800, W, 210):
        out += rect(x, 656, 44, 5, "#4a3a34") + rect(x + 2, 661, 3, 8, "#2a2030") + rect(x + 39, 661, 3, 8, "#2a2030")
        out += rect(x, 650, 44, 3, "#4a3a34")
        out += rect(x + 90, 652, 26, 16, "#3a3046") + ellipse(x + 103, 652, 15, 6, "#2f5a4a")
    for x in range(780, W, 64):
        out += rect(x, 642, 5, 10, "#2a2846") + disc(x + 2.5, 642, 3, "#2a2846")
    kiosk = rect(1480, 630, 46, 40, "#1f6f78") + path("M1474 632H1532L1526 620H1480z", "#e8734a") + rect(1486, 640, 34, 14, "#f6e7c1")
    out += kiosk + label(1503, 628, "NEWS", 7, "#f6e7c1")
    return out


def freighters():
    return ship(40, 700, 300, "url(#rust)", "#4a4456", funnels=1, funnel_colour="#4a3a3a", rust=True, masts=2)


def freighter2():
    return ship(380, 712, 220, "url(#rust)", "#4e4a58", funnels=1, funnel_colour="#3a3040", rust=True, masts=1)


def ferry():
    return ship(470, 722, 170, "#1f6f78", "#f6e7c1", funnels=1, funnel_colour="#e8734a", lit=True)


def liner():
    out = ship(30, 716, 400, "url(#hull_new)", "#f6e7c1", funnels=3, funnel_colour="#e8734a", lit=True)
    out += rect(34, 698, 392, 4, "#16213f") + label(110, 708, "VELMORA QUEEN", 11, "#16213f", spacing=1)
    return out


def lighthouse(lit=False):
    out = path("M0 700Q20 664 60 660Q96 664 120 700V768H0z", "#2a2846")
    out += path("M36 660L44 380H76L84 660z", "#d9c7a0" if lit else "#6e6478")
    for k in range(5):
        out += path(f"M{37 + k * .3} {620 - k * 56}L{38 + k * .6} {596 - k * 56}H{82 - k * .6}L{83 - k * .3} {620 - k * 56}z",
                    "#c8302a" if lit else "#5a3a44")
    out += path("M70 380H76L84 660H74z", "#00001a", 'fill-opacity=".25"')
    out += rect(40, 360, 40, 20, "#2a2f48") + rect(46, 340, 28, 20, "#fff3d0" if lit else "#2a3050") + path("M42 340L60 318L78 340z", "#2a2f48")
    if lit:
        out = path("M60 350L700 250V450z", "url(#beam)") + out + glow(60, 350, 80)
    return out


def crowd():
    out = ""
    coats = ["#5a5470", "#6a5a4a", "#3e4a5a", "#7a4a4a", "#4a5a4a"]
    for k in range(9):
        out += person(8 + k * 13, 40, coats[k % 5], 26 + (k % 3) * 3)
    return out


def bandstand():
    out = ""
    for x, h in ((1170, 90), (1200, 110), (1420, 100), (1450, 84)):
        out += tree(x, 700, h, "#2f7a5a", True)
    out += path("M1260 604L1310 574L1360 604z", "#e8734a") + rect(1266, 604, 88, 6, "#f6e7c1")
    for k in range(5):
        out += rect(1270 + k * 20, 610, 3, 40, "#f6e7c1")
    out += rect(1262, 650, 96, 10, "#d9c7a0") + glow(1310, 626, 60, opacity=.6)
    for k in range(4):
        out += person(1278 + k * 20, 648, ["#16213f", "#e8734a", "#1f6f78", "#d9a441"][k], 20)
    return out


def park_crowd():
    out = ""
    coats = ["#e8734a", "#1f6f78", "#d9a441", "#6fb7ff", "#f6e7c1", "#b3262f"]
    for k in range(11):
        out += person(8 + k * 14, 38, coats[k % 6], 24 + (k % 3) * 3)
    return out


def fountain_square():
    out = ellipse(1640, 700, 90, 20, "#30324e") + ellipse(1640, 696, 80, 15, "#3a6a8a")
    out += rect(1634, 640, 12, 56, "#d9c7a0") + ellipse(1640, 640, 30, 7, "#d9c7a0") + ellipse(1640, 638, 26, 5, "#6fb7ff")
    for k in range(7):
        a = -60 + 20 * k
        out += line(f"M1640 626Q{1640 + a * .6} 596 {1640 + a} 636", "#bfe6ff", 2, 'stroke-opacity=".8"')
    out += line("M1640 640V610", "#bfe6ff", 3) + glow(1640, 640, 50, opacity=.5)
    for x in (1560, 1720):
        out += tree(x, 706, 70, "#2f7a5a", True)
    return out


def crime_scene():
    """100 x 130: a police call box with its lamp at (60, 14) and a motorbike with a lamp near (42, 96)."""
    out = rect(48, 20, 24, 80, "#16213f") + rect(46, 16, 28, 6, "#0b1020") + rect(52, 30, 16, 12, "#bfe0ff", 'fill-opacity=".6"')
    out += rect(56, 8, 8, 8, "#2a2f48") + label(60, 60, "P", 11, "#f6e7c1")
    out += line("M0 118L100 112", "#d9a441", 2) + rect(2, 104, 4, 16, "#2a2f48") + rect(94, 100, 4, 16, "#2a2f48")
    for k in range(5):
        out += rect(10 + k * 18, 115 - k * 1.2, 8, 2, "#0b1020")
    out += disc(24, 120, 6, INK) + disc(58, 120, 6, INK) + path("M20 114L34 100H52L62 114z", "#16213f") + rect(36, 96, 10, 6, "#2a2f48")
    out += ellipse(80, 126, 10, 3, "#3a3f52") + path("M74 124q6 -8 12 0z", "#5a5470")     # a hat left behind
    return out


def street_lamps(lit=True):
    out = ""
    for x in range(90, W, 160):
        out += lamp(x, 644, 60, lit)
    return out


def broken_lamps():
    out = ""
    for x in range(90, W, 160):
        out += lamp(x, 644, 60, False, broken=(x // 160) % 2 == 0)
    return out


def police_cars(flash):
    out = ""
    for k, x in enumerate((790, 850)):
        out += rect(x, 660, 52, 14, "#16213f") + path(f"M{x + 10} 660L{x + 16} 650H{x + 38}L{x + 44} 660z", "#16213f")
        out += rect(x + 18, 652, 8, 6, "#bfe0ff") + rect(x + 28, 652, 8, 6, "#bfe0ff") + rect(x, 666, 52, 2, "#f6e7c1")
        out += disc(x + 12, 676, 5, INK) + disc(x + 42, 676, 5, INK)
        on = flash if k == 0 else not flash
        out += rect(x + 22, 646, 8, 4, "#ff4a3a" if on else "#3a6aff")
        out += glow(x + 26, 647, 14, "redglow" if on else "glow", .9)
    return out


def police_post():
    out = rect(588, SKYWAY - 40, 26, 40, "#16213f") + path(f"M584 {SKYWAY - 40}L601 {SKYWAY - 52}L618 {SKYWAY - 40}z", "#0b1020")
    out += rect(593, SKYWAY - 32, 16, 10, "#ffd98a") + disc(601, SKYWAY - 54, 3.4, "#6fb7ff") + glow(601, SKYWAY - 54, 14, opacity=.8)
    return out


def waterworks():
    out = path("M0 452L40 420H260L300 452z", "#3a4a6a") + rect(20, 426, 260, 8, "#5a7aa0")
    for k in range(6):
        out += path(f"M{30 + k * 44} 434V452H{62 + k * 44}V434A16 10 0 0 0 {30 + k * 44} 434z", "#2a3a58")
    out += rect(150, 330, 8, 90, "#3a4a6a") + rect(190, 330, 8, 90, "#3a4a6a") + ellipse(174, 326, 42, 14, "#5a7aa0")
    out += rect(132, 300, 84, 26, "#5a7aa0") + ellipse(174, 300, 42, 12, "#7a9ac0") + label(174, 320, "WATER", 11, "#f6e7c1")
    for k in range(8):
        out += rect(36 + k * 30, 436, 2, 16, "#bfe6ff", 'fill-opacity=".7"')
    return out
