"""The ten level backgrounds, each a place of the story with its own hour and weather, alive with
at least three kinds of moving object. The middle stays quiet for the board; the subject stands at
the sides. Each folder holds back.jpg (opaque, drawn first), its moving pictures and Background.txt.

Coordinates: `Dim` x is canvas (0 to 1366); the values marked layout are canvas x - 171."""
import math
from dataclasses import dataclass, field

from kit.palette import mix
from kit.registry import add
from kit.svg import at, disc, ellipse, fmt, label, line, linear, path, picture, rect

from . import paint as P
from .paint import INK, WARM, H, W

L = 171   # canvas x minus this is layout x


@dataclass
class Scene:
    back: str
    defs: str = ""
    pictures: dict = field(default_factory=dict)    # file: (w, h, body, defs)
    objects: list = field(default_factory=list)     # (keyword, [(key, value)], images)


def obj(keyword, *entries, images=None):
    return (keyword, list(entries), images or [])


def num(v):
    """A number as the data file wants it: no float noise, small speeds kept (0.0006, not 0)."""
    if isinstance(v, float):
        text = f"{v:.8f}".rstrip("0").rstrip(".")
        return "0" if text in ("", "-0") else text
    return str(v)


def q(*values):
    return '"' + ",".join(num(v) for v in values) + '"'


def nums(*values):
    return ", ".join(num(v) for v in values)


def back_image():
    return obj("IMAGE", ("Url", '"back.jpg"'), ("Dim", q(0, 0)))


def clouds(scene, r, colour, n=3, w=300, h=90, opacity=.85, prefix="cloud"):
    names = []
    for k in range(n):
        cw, ch = int(w * r.uniform(.7, 1.2)), int(h * r.uniform(.8, 1.1))
        scene.pictures[f"{prefix}{k}.png"] = (cw, ch, P.cloud_shape(r, cw, ch, colour, opacity), "")
        names.append(f"{prefix}{k}.png")
    return names


def mists(scene, n=2, size=256, colour="#f6e7c1", prefix="mist"):
    names = []
    for k in range(n):
        scene.pictures[f"{prefix}{k}.png"] = (size, size, P.mist_blob(size, colour), P.FILTERS)
        names.append(f"{prefix}{k}.png")
    return names


def birds(scene, n=2, prefix="bird", colour=INK):
    names = []
    for k in range(n):
        w = 20 + 6 * k
        scene.pictures[f"{prefix}{k}.png"] = (w + 2, 14, P.bird(w).replace(f'fill="{INK}"', f'fill="{colour}"'), "")
        names.append(f"{prefix}{k}.png")
    return names


def urls(names):
    return "".join(f'\t\t\turl = "{n}"\n' for n in names)


# ---------------------------------------------------------------- 1: the harbour at night

def harbour():
    r = P.rng("bg1")
    s = Scene("")
    s.defs = P.sky("s1", "#0d1533", "#24305e", "#6b4470", "#e8734a", "#f7c273", offsets=[0, .35, .62, .86, 1])
    city = P.skyline(r, 0, [("#74486c", 140, 300, 0), ("#3a3260", 100, 250, .1), ("#151b3c", 60, 190, .3)])
    sea, sea_defs = P.water(r, 540)
    s.defs += sea_defs
    cranes = ""
    for x, h in ((150, 250), (290, 300)):
        cranes += rect(x - 5, 540 - h, 10, h, "#101632") + rect(x - 90, 540 - h + 10, 160, 10, "#101632")
        cranes += line(f"M{x + 60} {540 - h + 20}V{540 - h + 120}", "#101632", 2) + rect(x + 52, 540 - h + 120, 16, 12, "#101632")
        cranes += line(f"M{x} {540 - h}L{x - 90} {540 - h + 10}M{x} {540 - h}L{x + 70} {540 - h + 10}", "#101632", 2)
    lighthouse = (path("M1190 560L1198 330H1226L1234 560z", "#e8dcc0") + path("M1214 330H1226L1234 560H1220z", "#00001a", 'fill-opacity=".25"')
                  + "".join(rect(1194 + k * .6, 380 + k * 50, 38 - k * 1.2, 18, "#b3262f") for k in range(4))
                  + rect(1192, 306, 40, 26, "#fff3d0") + path("M1188 306L1212 282L1236 306z", "#16213f")
                  + disc(1212, 318, 70, "url(#warmglow)") + path("M1140 560Q1210 530 1290 560z", "#0b1020"))
    s.back = (rect(0, 0, W, 560, "url(#s1)") + P.stars(r, 140, 280) + disc(1070, 150, 130, "url(#warmglow)") + disc(1070, 150, 44, "#f6e7c1")
              + P.beams([(200, 18), (980, -16)], 560) + at(0, 560, city) + sea + P.mirror(at(0, 560, city), 560)
              + cranes + lighthouse + P.quiet() + P.grain())
    s.pictures["tug.png"] = (200, 110, boat_body(200, "#7a2f3a", "#f6e7c1", funnel="#e8734a"), "")
    s.pictures["trawler.png"] = (170, 100, boat_body(170, "#1f6f78", "#d9c7a0", funnel="#16213f", mast=True), "")
    s.pictures["barge.png"] = (120, 34, rect(0, 14, 120, 16, "#16213f") + rect(10, 4, 40, 12, "#3a3260") + rect(60, 8, 50, 8, "#3a3260")
                               + disc(8, 10, 2.5, WARM), "")
    names = clouds(s, r, "#3a3260", 3)
    s.objects = [
        back_image(),
        obj("CLOUDAREA", ("Dim", q(-300, 30, 1966, 170)), ("Speed", nums(.15, .4)), ("Alpha", nums(.5, .9)),
            ("Emission", nums(6000, 12000, 1)), images=names),
        obj("ROUTE", ("Track", '"1420,548,0,0,0,0,0,0,0|-140,548,0,0,0,0,0,0,1"'), ("Speed", nums(.0006)),
            ("Emission", nums(9000, 16000)), ("AlphaBorder", nums(.05, .95)), images=['"barge.png", 60, 30']),
        obj("SHINES", ("Point", "1060, 600"), ("Point", "1090, 640"), ("Point", "1040, 690"), ("Point", "1212, 318"),
            ("Particles", 40), ("Emission", nums(200, 600, 1))),
        obj("WATERFIELD", ("Dim", q(0, 580, 1366, 180)), ("Particles", 120), ("Emission", nums(120, 3))),
        obj("BOAT", ("Url", '"tug.png"'), ("Dim", q(150, 600)), ("Handle", nums(100, 100)), ("Angle", nums(2.5, .006)), ("Jump", nums(3, .008))),
        obj("BOAT", ("Url", '"trawler.png"'), ("Dim", q(1080, 660)), ("Handle", nums(85, 92)), ("Angle", nums(3, .005)), ("Jump", nums(2, .007))),
    ]
    return s


def boat_body(w, hull, cabin, funnel="#e8734a", mast=False):
    h = w * .55
    out = path(f"M0 {h * .62}H{w}L{w * .9} {h * .92}H{w * .1}z", hull) + rect(0, h * .62, w, 4, "#f6e7c1", 'fill-opacity=".5"')
    out += rect(w * .35, h * .36, w * .4, h * .26, cabin) + rect(w * .4, h * .42, w * .08, h * .08, WARM) + rect(w * .55, h * .42, w * .08, h * .08, WARM)
    out += rect(w * .5, h * .12, w * .1, h * .26, funnel) + rect(w * .5, h * .12, w * .1, h * .04, INK)
    if mast:
        out += line(f"M{w * .2} {h * .62}V{h * .05}M{w * .2} {h * .08}L{w * .45} {h * .36}", "#16213f", 2)
    return out


# ---------------------------------------------------------------- 2: Lamp Street in the rain

def lamp_street():
    """Lamp Street in the rain: a hotel face at the left, a cafe with an awning at the right, wet
    cobbles shining, the street running off into mist behind the board."""
    r = P.rng("bg2")
    s = Scene("")
    s.defs = (P.sky("s2", "#141c3c", "#2c3468", "#6a5a90", offsets=[0, .55, 1]) + linear("wet", "#3a3a6a", "#141830", "#0b1020")
              + linear("hotel", "#5a2e46", "#3a1e36", x1=0, y1=0, x2=1, y2=0) + linear("cafe", "#1f4a58", "#143440", x1=1, y1=0, x2=0, y2=0)
              + linear("cafein", "#ffe6a8", "#f2a860", "#b8604a"))
    far = P.skyline(r, 0, [("#6a5a8a", 80, 220, 0), ("#4a3e70", 60, 160, .15)], 330, 1040)
    mid_left = "".join(rect(300 + k * 46, 560 - h, 46, h, c) for k, (h, c) in enumerate(((260, "#3a2e58"), (220, "#33295a"), (180, "#2e2850"))))
    mid_right = "".join(rect(930 + k * 46, 560 - h, 46, h, c) for k, (h, c) in enumerate(((170, "#2e2850"), (210, "#33295a"), (250, "#3a2e58"))))
    for x0 in (300, 930):
        for k in range(3):
            for y in range(330, 540, 28):
                if r.random() < .5:
                    mid_left += rect(x0 + k * 46 + 10, y, 10, 14, WARM, 'fill-opacity=".7"')
    hotel = rect(0, 0, 300, 700, "url(#hotel)") + rect(260, 0, 40, 700, "#00001a", 'fill-opacity=".3"')
    hotel += "".join(rect(0, y, 300, 2, "#2a1424", 'fill-opacity=".5"') for y in range(20, 600, 30))
    for y in range(40, 600, 90):
        hotel += rect(0, y + 74, 300, 8, "#7a4a5a", 'fill-opacity=".6"')
        for x in (30, 120, 200):
            hotel += street_window(r, x, y, 50, 64, r.random() < .6, "#b3262f")
        if y in (220, 400):
            hotel += balcony(20, y + 56, 240)
    hotel += rect(0, 600, 300, 100, "#2a1424") + rect(90, 610, 90, 90, WARM, 'fill-opacity=".8"') + path("M70 600H200L210 580H60z", "#b3262f")
    hotel += rect(86, 606, 98, 6, "#d9a441") + rect(132, 612, 6, 88, "#3a2010") + rect(96, 622, 28, 70, "#f2a860", 'fill-opacity=".6"')
    hotel += rect(146, 622, 28, 70, "#f2a860", 'fill-opacity=".6"') + disc(126, 660, 2.5, "#d9a441") + disc(144, 660, 2.5, "#d9a441")
    hotel += rect(64, 600, 4, 100, "#d9a441") + rect(202, 600, 4, 100, "#d9a441") + label(135, 596, "ROOMS", 12, "#f6e7c1")
    hotel += rect(220, 120, 56, 300, "#0b1020") + "".join(label(248, 160 + k * 52, ch, 40, "#3d3a52") for k, ch in enumerate("HOTEL"))
    cafe = rect(1066, 0, 300, 700, "url(#cafe)") + rect(1066, 0, 30, 700, "#00001a", 'fill-opacity=".25"')
    cafe += "".join(rect(1066, y, 300, 2, "#0e2830", 'fill-opacity=".5"') for y in range(14, 500, 26))
    for px in (1096, 1340):
        cafe += rect(px, 0, 18, 500, "#ffffff", 'fill-opacity=".06"') + rect(px + 14, 0, 4, 500, "#00001a", 'fill-opacity=".25"')
    for y in range(40, 420, 90):
        cafe += rect(1096, y + 74, 262, 6, "#9ad0c8", 'fill-opacity=".25"')
        for x in (1120, 1200, 1280):
            on = r.random() < .5
            cafe += street_window(r, x, y, 50, 64, on, "#1f6f78")
            if r.random() < .4:
                cafe += flower_box(x - 4, y + 64, 58)
    cafe += rect(1066, 500, 300, 200, "#143440") + rect(1066, 494, 300, 8, "#9ad0c8", 'fill-opacity=".5"')
    # the cafe's window: warm, divided, tables and people inside
    cafe += rect(1100, 546, 200, 144, "url(#cafein)")
    cafe += rect(1100, 560, 200, 3, "#f6e7c1", 'fill-opacity=".5"')
    for lx in (1140, 1220):
        cafe += line(f"M{lx} 546V574", "#3a2010", 1.5) + path(f"M{lx - 12} 586L{lx - 6} 574H{lx + 6}L{lx + 12} 586z", "#e8734a") + disc(lx, 590, 18, "url(#warmglow)")
    for cx, hat in ((1132, True), (1178, False), (1252, True)):
        cafe += disc(cx, 622, 10, "#3a2030") + path(f"M{cx - 16} 690V650Q{cx - 16} 634 {cx} 634Q{cx + 16} 634 {cx + 16} 650V690z", "#3a2030")
        if hat:
            cafe += ellipse(cx, 614, 15, 3.5, "#1b1020") + rect(cx - 9, 604, 18, 10, "#1b1020", 'rx="3"')
    for tx in (1156, 1228):
        cafe += rect(tx - 20, 660, 40, 5, "#f6e7c1") + rect(tx - 2, 665, 4, 25, "#3a2010") + rect(tx - 8, 650, 6, 10, "#ffffff", 'fill-opacity=".8"')
    cafe += rect(1098, 544, 204, 4, "#0b1020") + rect(1098, 686, 204, 4, "#0b1020")
    for mx in (1098, 1166, 1234, 1298):
        cafe += rect(mx, 544, 4, 146, "#0b1020")
    # the door, glazed, and its lit step
    cafe += rect(1310, 560, 40, 130, "#0b1020") + rect(1316, 568, 28, 60, WARM, 'fill-opacity=".7"') + disc(1340, 640, 2.5, "#d9a441")
    # scalloped awning with its shadow
    for k in range(11):
        ax = 1088 + k * 24
        cafe += path(f"M{ax} 500H{ax + 24}V532Q{ax + 12} 544 {ax} 532z", "#e8734a" if k % 2 else "#f6e7c1")
    cafe += rect(1088, 500, 264, 10, "#00001a", 'fill-opacity=".18"') + rect(1084, 496, 272, 6, "#b3562a")
    # a pavement table and the menu board
    cafe += ellipse(1130, 698, 34, 4, "#00001a", 'fill-opacity=".4"') + rect(1110, 670, 40, 4, "#c9d2e0") + rect(1128, 674, 4, 24, "#c9d2e0")
    cafe += path("M1160 698L1172 664H1196L1208 698z", "#3a2010") + rect(1168, 668, 32, 24, "#1b2a24") + label(1184, 684, "SOUP", 10, "#f6e7c1", spacing=1)
    cafe += rect(1120, 440, 200, 50, "#0b1020", 'rx="6"') + rect(1120, 440, 200, 50, "none", 'stroke="#9ad0c8" stroke-width="2" rx="6"') + label(1220, 478, "CAFE", 40, "#3d3a52")
    street = path("M300 700L420 560H946L1066 700H1366V768H0V700z", "url(#wet)")
    for k in range(1, 9):
        y = 560 + k * k * 2.6
        street += line(f"M{420 - k * 16} {y}L{946 + k * 16} {y}", "#4a4a7a", 1.2, 'stroke-opacity=".45"')
    for k in range(9):
        street += line(f"M{683 - 30 * k} 560L{683 - 170 * k} 768M{683 + 30 * k} 560L{683 + 170 * k} 768", "#4a4a7a", 1, 'stroke-opacity=".35"')
    refl = "".join(rect(x - 8, 705, 16, 60, c, 'fill-opacity=".22" filter="url(#b8)"') for x, c in ((135, WARM), (1220, WARM), (330, WARM), (1030, WARM), (248, "#ff9c74")))
    lamps = "".join(P.lamp_post(x, b, h, glow_r=46) for x, b, h in ((330, 700, 230), (440, 590, 120), (1030, 700, 230), (920, 590, 120)))
    rain = "".join(line(f"M{x} {y}l-6 22", "#aab4e0", 1.1, 'stroke-opacity=".3"') for x, y in ((r.uniform(0, W), r.uniform(0, 700)) for _ in range(260)))
    mist = rect(330, 380, 700, 200, "#8a86b8", 'fill-opacity=".25" filter="url(#b40)"')
    s.back = (rect(0, 0, W, 560, "url(#s2)") + at(0, 560, far) + mist + mid_left + mid_right + street + refl + hotel + cafe + lamps + rain
              + P.quiet() + P.grain())
    s.pictures["hotel.png"] = (60, 300, vertical_neon("HOTEL", "#ff9c74"), P.FILTERS)
    s.pictures["cafe.png"] = (200, 50, neon_sign(200, 50, "CAFE", "#8ff0d8"), P.FILTERS)
    s.pictures["flash.png"] = (800, 300, ellipse(400, 60, 380, 200, "#bfd0ff", 'fill-opacity=".35" filter="url(#b40)"'), P.FILTERS)
    m = mists(s, 2, 256, "#c8c8e8")
    s.objects = [
        back_image(),
        obj("LIGHTNING", ("Url", '"flash.png"'), ("Dim", q(283, 0)), ("RGB", q(255, 255, 255, .8))),
        obj("PULSEIMAGE", ("Url", '"hotel.png"'), ("Dim", q(218, 120)), ("BLEND", '"LIGHTBLEND"'), ("Pulse", nums(.55, .45, .02))),
        obj("PULSEIMAGE", ("Url", '"cafe.png"'), ("Dim", q(1120, 440)), ("BLEND", '"LIGHTBLEND"'), ("Pulse", nums(.4, .6, .035))),
        obj("FOG", ("Dim", q(200, 620, 966, 120)), ("Speed", nums(-.15, .15)), ("Alpha", nums(.25, .5)), ("Scale", nums(.8, 1.4)),
            ("Emission", nums(1500, 3000, 5000, 9000, 1)), images=m),
        obj("SHINES", ("Point", "330, 472"), ("Point", "1030, 472"), ("Point", "440, 472"), ("Point", "920, 472"),
            ("Particles", 40), ("Emission", nums(300, 900, 1))),
    ]
    return s


def street_window(r, x, y, w, h, on, curtain):
    """A tall sash window in a frame: lit ones show curtains and sometimes a blind half down."""
    out = rect(x - 4, y - 4, w + 8, h + 8, "#0b1020", 'fill-opacity=".6"')
    out += rect(x, y, w, h, WARM if on else "#1b2140", f'fill-opacity="{".92" if on else "1"}"')
    if on:
        out += path(f"M{x} {y}H{x + 12}Q{x + 6} {y + h * .5} {x + 10} {y + h}H{x}z", curtain, 'fill-opacity=".85"')
        out += path(f"M{x + w} {y}H{x + w - 12}Q{x + w - 6} {y + h * .5} {x + w - 10} {y + h}H{x + w}z", curtain, 'fill-opacity=".85"')
        if r.random() < .3:
            out += rect(x, y, w, h * r.uniform(.25, .5), "#b8604a", 'fill-opacity=".55"')
    else:
        out += rect(x + 4, y + 4, w * .3, h - 8, "#3a4070", 'fill-opacity=".35"')
    out += rect(x + w / 2 - 1.5, y, 3, h, "#0b1020") + rect(x, y + h * .5 - 1.5, w, 3, "#0b1020")
    return out + rect(x - 6, y + h + 2, w + 12, 5, "#0b1020", 'fill-opacity=".7"')


def balcony(x, y, w):
    out = rect(x, y, w, 5, "#0b1020") + rect(x, y + 24, w, 4, "#0b1020")
    for k in range(int(w // 12) + 1):
        out += rect(x + k * 12, y + 5, 2, 19, "#0b1020")
    return out


def flower_box(x, y, w):
    out = rect(x, y + 4, w, 10, "#5a3a2a")
    for k in range(6):
        out += disc(x + 6 + k * (w - 12) / 5, y + 2, 4.5, ("#e8734a", "#f6e7c1", "#b3262f")[k % 3]) + disc(x + 9 + k * (w - 12) / 5, y + 5, 3, "#2fa88a")
    return out


def vertical_neon(text, colour):
    out = rect(0, 0, 60, 300, colour, 'fill-opacity=".10" rx="8"')
    for k, ch in enumerate(text):
        out += label(30, 40 + k * 52, ch, 40, colour, more='filter="url(#b3)"') + label(30, 40 + k * 52, ch, 40, mix(colour, "#ffffff", .6))
    return out


def sign_dark(x, y, text):
    return rect(x, y, 210, 70, "#0b1020") + label(x + 105, y + 48, text, 36, "#3d3a52")


def neon_sign(w, h, text, colour):
    return (rect(0, 0, w, h, colour, 'fill-opacity=".12" rx="8"')
            + label(w / 2, h - 22, text, 36, colour, more='filter="url(#b3)"') + label(w / 2, h - 22, text, 36, mix(colour, "#ffffff", .6)))


# ---------------------------------------------------------------- 3: the Boulevard

def boulevard():
    """The Boulevard at dusk: the cinema with its marquee and blade sign at the left, the diner
    under a striped awning and the Grand Hotel's canopy at the right, goods lit in every display
    window, lamps along the pavement and the lit fronts mirrored in the wet road."""
    r = P.rng("bg3")
    s = Scene("")
    s.defs = (P.sky("s3", "#0d1533", "#3a2e66", "#b8604a", "#f0a25a", offsets=[0, .55, .85, 1]) + linear("asph", "#2a2e4a", "#121628")
              + linear("display", "#ffe6a8", "#f2a860", "#b8604a") + linear("pave", "#5a5a7e", "#3a3c5e")
              + linear("shade", "#00001a00", "#00001a66", x1=0, y1=0, x2=1, y2=0))
    city = P.skyline(r, 0, [("#6a4472", 180, 330, 0), ("#3a3266", 120, 260, .15), ("#222650", 80, 190, .3)])
    base = 512
    fronts = ""
    # (x, width, top, wall, trim, kind, sign)
    plan = ((-20, 420, 170, "#7a2f3a", "#d9a441", "cinema", "CINEMA"), (400, 220, 250, "#3a3260", "#8a7ab0", "books", "BOOKS"),
            (620, 180, 220, "#2e4a5a", "#9ad0c8", "chemist", "CHEMIST"), (800, 180, 240, "#16213f", "#d9a441", "hats", "HATS"),
            (980, 200, 262, "#1f6f78", "#f6e7c1", "diner", "DINER"), (1180, 206, 140, "#7a4a2a", "#d9a441", "hotel", "HOTEL"))
    glow = ""
    for x, w, top, wall, trim, kind, sign in plan:
        fronts += shop_front(r, x, w, top, base, wall, trim, kind)
        glow += rect(x + 14, base + 14, w - 28, 120, WARM, 'fill-opacity=".16" filter="url(#b20)"')
    pave = rect(0, base, W, 12, "url(#pave)") + rect(0, base + 10, W, 4, "#8a8aa8")
    for xx in range(0, W, 64):
        pave += rect(xx, base, 2, 12, "#2a2c48", 'fill-opacity=".6"')
    lamps = "".join(P.lamp_post(x, base + 4, 150, glow_r=46) for x in (150, 420, 950, 1170))
    road = rect(0, base + 14, W, H - base - 14, "url(#asph)")
    for xx in range(0, W, 120):
        road += rect(xx, 650, 60, 5, "#d9a441", 'fill-opacity=".6"')
    wet = '<g filter="url(#b3)">' + P.mirror(fronts, base + 14, squash=.5, opacity=.16) + "</g>" + glow
    for _ in range(70):
        road += rect(r.uniform(0, W), r.uniform(base + 24, H), r.uniform(30, 120), 1.5, "#ffd98a", f'fill-opacity="{fmt(round(r.uniform(.05, .22), 2))}"')
    s.back = (rect(0, 0, W, base, "url(#s3)") + P.stars(r, 80, 180) + disc(1040, 120, 34, "#f6e7c1") + disc(1040, 120, 90, "url(#warmglow)")
              + P.beams([(260, -14), (1240, 12)], 190, length=560, width=40) + at(0, 300, city)
              + rect(0, 200, W, 110, "#b8604a", 'fill-opacity=".12" filter="url(#b20)"') + fronts + lamps + road + wet + pave
              + P.quiet(90, 520) + P.grain())
    bulbs = "".join(disc(16 + k * 20, 10, 4, "#fff3d0") + disc(16 + k * 20, 10, 9, "url(#warmglow)") for k in range(10))
    s.pictures["marquee.png"] = (210, 22, bulbs, P.FILTERS)
    for k, (colour, wheels) in enumerate((("#b3262f", ((101, 193), (609, 193))), ("#1f6f78", ((106, 200), (615, 200))),
                                           ("#d9a441", ((103, 191), (636, 191))))):
        wb = 720 if k < 2 else 750
        s.pictures[f"car{k}.png"] = (wb, 240, big_car(wb, colour, wheels), "")
    s.pictures["Car-0-Wheel-1.png"] = (84, 84, wheel(42, 38), "")
    s.pictures["Car-1-Wheel.png"] = (84, 84, wheel(42, 38, "#f6e7c1"), "")
    s.pictures["Car-2-Wheel.png"] = (84, 84, wheel(42, 38, "#d9a441"), "")
    names = clouds(s, r, "#4a3a70", 2, 260, 70)
    s.objects = [
        back_image(),
        obj("CLOUDAREA", ("Dim", q(-300, 20, 1966, 160)), ("Speed", nums(.2, .45)), ("Alpha", nums(.5, .8)), ("Emission", nums(7000, 14000, 1)), images=names),
        obj("PULSEIMAGE", ("Url", '"marquee.png"'), ("Dim", q(175, 356)), ("BLEND", '"LIGHTBLEND"'), ("Pulse", nums(.3, .7, .05))),
        obj("SHINES", ("Point", "1283, 392"), ("Point", "1040, 402"), ("Point", "290, 394"), ("Particles", 30), ("Emission", nums(400, 1200, 1))),
        obj("MANYCARS", ("Time", nums(3500, 7000)), ("DrawScaleX", 1), ("Start", nums(1366 - L + 40, 528)), ("End", nums(-L - 800)),
            images=["car0.png", "car1.png", "car2.png"]),
    ]
    return s


def shop_front(r, x, w, top, base, wall, trim, kind):
    """One Deco shop face: a stepped parapet, pilasters, lit upper windows, and at street level a
    display window with the goods of its trade, a door and its sign."""
    h = base - top
    out = rect(x, top, w, h, wall)
    # stepped parapet and cornice
    out += rect(x + w * .3, top - 18, w * .4, 18, wall) + rect(x + w * .42, top - 32, w * .16, 14, wall)
    out += rect(x, top, w, 6, trim, 'fill-opacity=".8"') + rect(x + w * .3, top - 18, w * .4, 4, trim, 'fill-opacity=".6"')
    # pilasters, lit on the left, shaded on the right
    for px in (x + 4, x + w - 18):
        out += rect(px, top + 6, 14, h - 6, "#ffffff", 'fill-opacity=".07"') + rect(px + 10, top + 6, 4, h - 6, "#00001a", 'fill-opacity=".25"')
    out += rect(x + w - 24, top, 24, h, "url(#shade)")
    shop_top = base - 120
    # upper windows, arched at the top, some lit, a few with a figure's blind half down
    cols = max(2, int((w - 40) // 44))
    step = (w - 40) / cols
    for row_y in range(int(top + 28), int(shop_top - 50), 58):
        for c in range(cols):
            wx = x + 20 + c * step + (step - 24) / 2
            on = r.random() < .55
            out += rect(wx, row_y, 24, 36, WARM if on else "#1b2140", 'rx="10" ry="10"' if kind in ("hotel", "cinema") else "")
            if on and r.random() < .35:
                out += rect(wx, row_y, 24, r.uniform(8, 20), "#b8604a", 'fill-opacity=".6"')
            out += rect(wx - 3, row_y + 36, 30, 3, trim, 'fill-opacity=".5"')
    # band between floors
    out += rect(x, shop_top - 18, w, 10, trim, 'fill-opacity=".35"')
    win_x, win_w = x + 24, w - 48
    out += rect(win_x, shop_top + 10, win_w, 110, "url(#display)")
    goods = ""
    door_w = 36
    door_x = x + w / 2 - door_w / 2
    if kind == "cinema":
        for k, colour in enumerate(("#1f6f78", "#d9a441", "#16213f", "#b3262f")):
            px = x + 200 + k * 50
            if px + 36 > x + w - 20:
                break
            goods += rect(px, shop_top + 30, 36, 54, trim) + rect(px + 3, shop_top + 33, 30, 48, colour)
            goods += disc(px + 18, shop_top + 50, 8, "#f6e7c1", 'fill-opacity=".8"') + path(f"M{px + 8} {shop_top + 80}Q{px + 18} {shop_top + 58} {px + 28} {shop_top + 80}z", "#f6e7c1", 'fill-opacity=".7"')
        door_x = x + 150
        goods += rect(x + 150 - 70, shop_top + 40, 54, 80, "#16213f") + rect(x + 150 - 64, shop_top + 50, 42, 26, WARM) + label(x + 150 - 43, shop_top + 98, "TICKETS", 10, trim)
        # marquee canopy across the front, bulbs drawn moving on top, and the blade sign
        out += rect(x + 190, shop_top - 26, 222, 34, "#16213f") + rect(x + 190, shop_top - 26, 222, 4, trim) + rect(x + 190, shop_top + 4, 222, 4, trim)
        out += label(x + 301, shop_top - 2, "TONIGHT  THE MOTH", 16, "#f6e7c1")
        out += rect(x + 170, top + 20, 48, 250, "#16213f") + rect(x + 170, top + 20, 48, 250, "none", 'stroke="#d9a441" stroke-width="3"')
        for k, ch in enumerate("CINEMA"):
            out += label(x + 194, top + 58 + k * 38, ch, 32, "#ff9c74", more='filter="url(#b3)"') + label(x + 194, top + 58 + k * 38, ch, 32, "#ffe0cc")
    elif kind == "books":
        for k in range(7):
            bx = win_x + 10 + k * 22
            goods += rect(bx, shop_top + 60 - (k % 3) * 8, 16, 50 + (k % 3) * 8, ("#7a2f3a", "#1f6f78", "#d9a441", "#3a3260")[k % 4])
        goods += rect(win_x, shop_top + 108, win_w, 12, "#5a3a2a")
        door_x = x + w - 70
    elif kind == "chemist":
        for k, colour in enumerate(("#2fa88a", "#b3262f", "#3a7ad0")):
            cx = win_x + 26 + k * 44
            goods += path(f"M{cx - 6} {shop_top + 30}h12v20l14 30q4 14 -10 14h-20q-14 0 -10 -14l14 -30z", colour, 'fill-opacity=".85"')
        door_x = x + w - 62
    elif kind == "hats":
        for k in range(3):
            hx = win_x + 28 + k * 42
            goods += rect(hx - 1.5, shop_top + 60, 3, 50, "#0b1020") + rect(hx - 12, shop_top + 108, 24, 4, "#0b1020")
            goods += ellipse(hx, shop_top + 58, 22, 6, ("#16213f", "#7a2f3a", "#3a3260")[k]) + path(f"M{hx - 13} {shop_top + 58}q0 -24 13 -24q13 0 13 24z", ("#16213f", "#7a2f3a", "#3a3260")[k])
            goods += rect(hx - 13, shop_top + 50, 26, 5, "#d9a441")
        door_x = x + w - 60
    elif kind == "diner":
        goods += rect(win_x, shop_top + 76, win_w, 10, "#c9d2e0") + rect(win_x, shop_top + 86, win_w, 34, "#b3262f", 'fill-opacity=".8"')
        for k in range(4):
            sx = win_x + 20 + k * 36
            goods += rect(sx - 1.5, shop_top + 96, 3, 24, "#c9d2e0") + ellipse(sx, shop_top + 94, 10, 4, "#b3262f")
        goods += disc(win_x + win_w - 24, shop_top + 40, 14, "#f6e7c1") + disc(win_x + win_w - 24, shop_top + 40, 10, "#d9a441")
        door_x = x + w - 64
    elif kind == "hotel":
        door_x = x + w / 2 - 30
        door_w = 60
    out += goods
    out += rect(win_x - 4, shop_top + 6, win_w + 8, 6, "#0b1020") + rect(win_x - 4, base - 4, win_w + 8, 4, "#0b1020")
    if kind == "hotel":
        out += rect(door_x, shop_top + 20, door_w, 100, "#3a2010") + rect(door_x + 4, shop_top + 24, door_w / 2 - 6, 96, WARM, 'fill-opacity=".8"')
        out += rect(door_x + door_w / 2 + 2, shop_top + 24, door_w / 2 - 6, 96, WARM, 'fill-opacity=".55"')
        out += path(f"M{door_x - 40} {shop_top + 10}H{door_x + door_w + 40}L{door_x + door_w + 30} {shop_top - 8}H{door_x - 30}z", "#16213f")
        out += rect(door_x - 40, shop_top + 8, door_w + 80, 4, trim) + rect(door_x - 36, shop_top + 12, 3, 108, trim) + rect(door_x + door_w + 33, shop_top + 12, 3, 108, trim)
        out += label(door_x + door_w / 2, shop_top + 4, "GRAND HOTEL", 12, trim)
        out += rect(x + 14, top + 30, 36, 200, "#16213f") + rect(x + 14, top + 30, 36, 200, "none", 'stroke="#d9a441" stroke-width="2"')
        for k, ch in enumerate("HOTEL"):
            out += label(x + 32, top + 64 + k * 38, ch, 28, "#7ad0ff", more='filter="url(#b3)"') + label(x + 32, top + 64 + k * 38, ch, 28, "#e6f6ff")
    else:
        out += rect(door_x, shop_top + 26, door_w, 94, "#0b1020") + rect(door_x + 6, shop_top + 34, door_w - 12, 40, WARM, 'fill-opacity=".45"')
    if kind in ("diner", "hats", "books", "chemist"):
        # a scalloped striped awning over the window, and the sign above it
        stripes = ("#b3262f", "#f6e7c1") if kind == "diner" else ("#1f6f78", "#f6e7c1") if kind == "hats" else (trim, wall)
        n = max(4, int(win_w // 20))
        sw = (win_w + 16) / n
        for k in range(n):
            sx = win_x - 8 + k * sw
            out += path(f"M{sx} {shop_top - 4}H{sx + sw}L{sx + sw + 2} {shop_top + 22}Q{sx + sw / 2 + 1} {shop_top + 32} {sx + 2} {shop_top + 22}z", stripes[k % 2])
        out += rect(win_x - 8, shop_top - 4, win_w + 16, 26, "#00001a", 'fill-opacity=".18"')
        neon = {"diner": "#ff6a8a", "hats": "#7ad0ff", "books": "#f7c273", "chemist": "#6affc8"}[kind]
        out += rect(x + w / 2 - 70, shop_top - 62, 140, 40, "#0b1020", 'rx="6"') + rect(x + w / 2 - 70, shop_top - 62, 140, 40, "none", f'stroke="{trim}" stroke-width="2" rx="6"')
        out += label(x + w / 2, shop_top - 32, {"diner": "DINER", "hats": "HATS", "books": "BOOKS", "chemist": "CHEMIST"}[kind], 24, neon, more='filter="url(#b3)"')
        out += label(x + w / 2, shop_top - 32, {"diner": "DINER", "hats": "HATS", "books": "BOOKS", "chemist": "CHEMIST"}[kind], 24, mix(neon, "#ffffff", .6))
    return out


def big_car(w, colour, wheels):
    """A long Deco saloon facing left, without wheels: arches where the wheels turn."""
    (ax, ay), (bx, by) = wheels
    body = path(f"M10 {ay}Q0 {ay - 60} 70 {ay - 80}L200 {ay - 96}Q260 {ay - 170} 360 {ay - 172}H470Q560 {ay - 170} 610 {ay - 100}"
                f"L{w - 20} {ay - 80}Q{w} {ay - 60} {w - 6} {ay}z", colour)
    body += path(f"M250 {ay - 100}Q290 {ay - 156} 360 {ay - 158}H410V{ay - 100}z", "#bfe0ff") + path(f"M420 {ay - 158}H470Q540 {ay - 156} 580 {ay - 100}H420z", "#bfe0ff")
    body += rect(20, ay - 40, w - 40, 8, "#f6e7c1", 'fill-opacity=".7"') + disc(18, ay - 60, 10, "#fff3d0")
    body += path(f"M10 {ay}H{w - 6}V{ay - 16}H10z", "#00001a", 'fill-opacity=".3"')
    for cx, cy in wheels:
        body += disc(cx, cy, 46, "#0b1020")
    return body


def wheel(c, rr, hub="#c9d2e0"):
    out = disc(c, c, rr, "#0b1020") + disc(c, c, rr * .62, "#2a2f48") + disc(c, c, rr * .5, hub)
    for k in range(6):
        out += f'<g transform="translate({c} {c}) rotate({k * 60})">' + rect(-2, -rr * .5, 4, rr * .5, "#2a2f48") + "</g>"
    return out + disc(c, c, rr * .14, "#2a2f48")


# ---------------------------------------------------------------- 4: the factory yard

def factory_yard():
    """The Works at sunset: five banded chimneys and the gantry crane at the right, the furnace hall
    with its sawtooth roof and glowing arches at the left, ore carts running on the yard's rails,
    the far city pale in the haze behind the board."""
    r = P.rng("bg4")
    s = Scene("")
    s.defs = (P.sky("s4", "#16213f", "#2c4a6e", "#1f6f78", "#e8734a", "#f7c273", offsets=[0, .3, .55, .82, 1])
              + linear("yard", "#3a3c5e", "#1b1e36", "#0b1020") + linear("hallw", "#24406a", "#16213f", x1=0, y1=0, x2=1, y2=0)
              + linear("chim", "#c85a3e", "#8a3a36", x1=0, y1=0, x2=1, y2=0) + linear("furn", "#fff0b0", "#ffb04a", "#e8734a")
              + linear("works", "#1f6f78", "#184a5a", x1=0, y1=0, x2=1, y2=0))
    base = 610
    sky = rect(0, 0, W, base, "url(#s4)") + P.stars(r, 50, 150) + disc(250, 150, 230, "url(#warmglow)") + disc(250, 150, 54, "#fff3d0")
    sky += P.beams([(250, 32), (250, 62), (250, 96)], 150, "#fff3d0", 900, 36).replace('fill="#fff3d0"', 'fill="#fff3d0" fill-opacity=".07"')
    far = at(0, base - 60, P.skyline(r, 0, [("#e8a08a", 90, 230, 0), ("#b07a8a", 60, 170, .1)], 300, 1000))
    haze = rect(0, base - 200, W, 200, "#f7c273", 'fill-opacity=".22" filter="url(#b40)"')
    # five chimneys, banded cream, capped in brass, on a stepped plinth; lit from the left
    chim = ""
    for x, h, w in ((905, 470, 40), (975, 540, 46), (1050, 500, 44), (1130, 580, 50), (1215, 520, 44)):
        top = base - h
        chim += path(f"M{x} {base}L{x + 4} {top}H{x + w - 4}L{x + w} {base}z", "url(#chim)")
        chim += path(f"M{x + w * .66} {top}H{x + w - 4}L{x + w} {base}H{x + w * .7}z", "#0b1020", 'fill-opacity=".28"')
        for k in range(3):
            by = top + 30 + k * 44
            chim += rect(x + 3, by, w - 6, 12, "#f6e7c1") + rect(x + w * .66, by, w * .34 - 3, 12, "#0b1020", 'fill-opacity=".2"')
        chim += rect(x - 6, top - 12, w + 12, 14, "#d9a441") + rect(x - 2, top - 20, w + 4, 8, "#0b1020")
        chim += rect(x - 14, base - 60, w + 28, 60, "#16213f") + rect(x - 14, base - 60, w + 28, 5, "#d9a441", 'fill-opacity=".6"')
    # the works: a stepped Deco block with tall lit windows and a sunburst over the door
    works = rect(860, 330, 506, base - 330, "url(#works)") + rect(860, 330, 506, 8, "#d9a441")
    works += rect(960, 300, 300, 34, "url(#works)") + rect(960, 300, 300, 6, "#d9a441") + rect(1040, 276, 140, 28, "url(#works)") + rect(1040, 276, 140, 5, "#d9a441")
    from kit.panel import sunburst
    works += '<g clip-path="url(#worksclip)">' + sunburst(1110, 430, 120, 18, "#f7c273", .18) + "</g>"
    s.defs += '<clipPath id="worksclip"><rect x="1000" y="340" width="220" height="90"/></clipPath>'
    for wx in range(880, 1350, 44):
        if 1040 < wx < 1180:
            continue
        works += rect(wx, 360, 26, 150, WARM if r.random() < .7 else "#1b2140", 'rx="12" ry="12"')
        works += rect(wx + 12, 360, 2, 150, "#16213f") + rect(wx, 430, 26, 2, "#16213f")
    works += rect(1070, 480, 80, base - 480, "#0b1020") + rect(1076, 486, 68, base - 486, "url(#furn)", 'fill-opacity=".85"')
    works += disc(1110, 540, 110, "url(#fireglow)")
    works += rect(1020, 440, 180, 34, "#0b1020", 'rx="5"') + label(1110, 464, "VELMORA WORKS", 17, "#3d3a52")
    # the furnace hall at the left: sawtooth roof, big arched windows aglow, open furnace mouths
    hall = path("M0 " + str(base) + "V250" + "".join(f"L{x + 90} 190V250" for x in range(0, 360, 90)) + f"H380V{base}z", "url(#hallw)")
    for x in range(0, 360, 90):
        hall += path(f"M{x + 90} 190V250H{x + 60}z", "#8fd0e0", 'fill-opacity=".5"')
    for k, x in enumerate((30, 140, 250)):
        hall += path(f"M{x} 460V330A45 45 0 0 1 {x + 90} 330V460z", "url(#furn)", 'fill-opacity=".85"')
        hall += line(f"M{x + 45} 288V460M{x} 380H{x + 90}M{x} 420H{x + 90}", "#16213f", 3)
    hall += rect(0, 470, 380, 10, "#d9a441", 'fill-opacity=".5"')
    for x in (60, 220):
        hall += path(f"M{x} {base}V540A40 40 0 0 1 {x + 80} 540V{base}z", "#0b1020") + path(f"M{x + 8} {base}V546A32 32 0 0 1 {x + 72} 546V{base}z", "url(#furn)")
        hall += disc(x + 40, 570, 110, "url(#fireglow)")
    hall += rect(372, 250, 8, base - 250, "#0b1020", 'fill-opacity=".4"')
    # pipes overhead, the gantry, the yard with its rails
    pipes = rect(380, 300, 480, 14, "#2c4a6e") + rect(380, 300, 480, 4, "#8fb0c8", 'fill-opacity=".5"') + rect(380, 336, 480, 10, "#24406a")
    for x in range(400, 860, 90):
        pipes += rect(x, 296, 8, 54, "#16213f")
    gantry = rect(860, 170, 506, 18, "#16213f") + rect(860, 170, 506, 4, "#d9a441", 'fill-opacity=".7"')
    for x in range(870, 1366, 36):
        gantry += line(f"M{x} 174L{x + 18} 188L{x + 36} 174", "#2c4a6e", 2)
    gantry += rect(1340, 170, 16, base - 170, "#16213f") + rect(1186, 160, 40, 16, "#d9a441")
    ground = rect(0, base, W, H - base, "url(#yard)")
    for y in (650, 705):
        ground += rect(0, y, W, 4, "#8a8aa8") + rect(0, y + 18, W, 4, "#8a8aa8")
        ground += "".join(rect(x, y - 2, 10, 26, "#2a2c48") for x in range(0, W, 34))
    ground += rect(0, base, W, 6, "#d9a441", 'fill-opacity=".35"')
    s.back = (sky + haze + far + pipes + chim + works + hall + gantry + ground + P.quiet(90, 620) + P.grain())
    hook = line("M20 0V150", "#16213f", 3) + path("M8 150H32L36 176H4z", "#16213f") + rect(-30, 176, 100, 60, "#d9a441") + rect(-30, 176, 100, 8, "#b3803a")
    hook += rect(-24, 190, 88, 3, "#7a5a2a") + rect(-24, 214, 88, 3, "#7a5a2a")
    s.pictures["crate.png"] = (120, 240, at(30, 0, hook), "")
    cart = path("M4 8H76L68 38H12z", "#2c4a6e") + rect(0, 4, 80, 6, "#d9a441") + path("M10 8Q40 -14 70 8z", "#3a2e4a")
    cart += disc(20, 42, 7, "#0b1020") + disc(60, 42, 7, "#0b1020") + disc(20, 42, 3, "#c9d2e0") + disc(60, 42, 3, "#c9d2e0")
    s.pictures["cart.png"] = (82, 52, at(1, 2, cart), "")
    s.pictures["sign.png"] = (180, 34, rect(0, 0, 180, 34, "#ff9c74", 'fill-opacity=".12" rx="5"')
                              + label(90, 24, "VELMORA WORKS", 17, "#ff9c74", more='filter="url(#b3)"') + label(90, 24, "VELMORA WORKS", 17, "#ffe0cc"), P.FILTERS)
    m = mists(s, 2, 256, "#f6e7c1")
    s.objects = [
        back_image(),
        obj("FOG", ("Dim", q(900, 40, 466, 160)), ("Speed", nums(.1, .35)), ("Alpha", nums(.35, .65)), ("Scale", nums(.7, 1.3)),
            ("Emission", nums(700, 1400, 4000, 7000, 1)), images=m),
        obj("PULSEIMAGE", ("Url", '"sign.png"'), ("Dim", q(1020, 440)), ("BLEND", '"LIGHTBLEND"'), ("Pulse", nums(.5, .5, .03))),
        obj("FIREPLACE", ("Dim", q(100, 590, 30, 14)), ("Particles", 160), ("Type", 0), ("Emission", nums(60, 2)), ("EmissionDir", nums(-20, 20)),
            ("EmissionDistance", nums(0, 10))),
        obj("FIREPLACE", ("Dim", q(260, 590, 30, 14)), ("Particles", 160), ("Type", 1), ("Emission", nums(70, 2)), ("EmissionDir", nums(-20, 20)),
            ("EmissionDistance", nums(0, 10))),
        obj("ROTIMAGE", ("Url", '"crate.png"'), ("Dim", q(1206, 176)), ("Handle", nums(50, 0)), ("Rotation", nums(0, 6, .004))),
        obj("ROUTE", ("Track", '"-120,722,0,0,0,0,0,0,0|1480,722,0,0,0,0,0,0,1"'), ("Speed", nums(.0009)), ("Emission", nums(2500, 6000)),
            ("AlphaBorder", nums(.03, .97)), images=['"cart.png", 41, 48']),
        obj("SHINES", ("Point", "100, 550"), ("Point", "260, 550"), ("Point", "1110, 520"), ("Point", "180, 600"), ("Particles", 50), ("Emission", nums(150, 500, 1))),
    ]
    return s


# ---------------------------------------------------------------- 5: Central Station

def station():
    """Central Station at night: iron arches and a glass roof, a fan window, the platform clock on the
    right, a waiting express on the left, and an engine coming in out of the dark."""
    s = Scene("")
    s.defs = P.sky("s5", "#16213f", "#2c3a68", "#5a6a98", offsets=[0, .6, 1]) + linear("plat", "#3a3656", "#141228") + linear("iron", "#2a2846", "#141228")
    glass = rect(0, 0, W, 470, "url(#s5)")
    for x in range(0, W, 38):
        glass += line(f"M{x} 0V470", "#0b1020", 2, 'stroke-opacity=".35"')
    for y in range(40, 470, 44):
        glass += line(f"M0 {y}H1366", "#0b1020", 2, 'stroke-opacity=".35"')
    fan = path("M433 470A250 250 0 0 1 933 470z", "#8a9ac8", 'fill-opacity=".35"')
    for k in range(13):
        a = -90 + 15 * k
        fan += line(f"M683 470L{683 + 250 * math.sin(math.radians(a)):.1f} {470 - 250 * math.cos(math.radians(a)):.1f}", "#0b1020", 3)
    arches = ""
    for cx in (-120, 683, 1486):
        for rr, wdt in ((700, 16), (660, 6)):
            arches += path(f"M{cx - rr} 470A{rr} {rr * .62} 0 0 1 {cx + rr} 470", "none", f'stroke="url(#iron)" stroke-width="{wdt}"')
    pillars = "".join(rect(x, 120, 30, 648, "url(#iron)") + rect(x + 22, 120, 8, 648, "#00001a", 'fill-opacity=".3"') for x in (150, 1186))
    plat = rect(0, 470, W, 298, "url(#plat)") + path("M560 470L160 768H420L640 470z", "#24223e") + path("M806 470L1206 768H946L726 470z", "#24223e")
    for k in range(1, 10):
        y = 470 + k * k * 3.6
        plat += line(f"M{640 - k * 26} {y}L{726 + k * 26} {y}", "#5a5680", 2)
    express = rect(0, 300, 250, 200, "#7a2f3a") + rect(0, 290, 250, 14, "#3a1f2a") + rect(0, 440, 250, 6, "#d9a441")
    for k in range(4):
        express += rect(14 + k * 58, 330, 40, 50, WARM, 'fill-opacity=".85"')
    express += rect(0, 500, 250, 20, "#0b1020") + disc(60, 520, 22, INK) + disc(190, 520, 22, INK)
    clock = (rect(1190, 120, 22, 80, "#0b1020") + disc(1201, 240, 70, "#0b1020") + disc(1201, 240, 60, "#fff8e6", 'stroke="#d9a441" stroke-width="6"')
             + line("M1201 240V196M1201 240L1232 256", INK, 6) + disc(1201, 240, 160, "url(#warmglow)", 'opacity=".4"'))
    board = rect(1040, 360, 220, 110, "#0b1020", 'rx="6"') + label(1150, 392, "DEPARTURES", 18, "#d9a441")
    for k in range(3):
        board += rect(1056, 404 + k * 20, 120, 10, "#f6e7c1", 'fill-opacity=".7"') + rect(1190, 404 + k * 20, 50, 10, "#ffd98a", 'fill-opacity=".8"')
    signs = rect(170, 560, 170, 40, "#1f6f78") + label(255, 588, "PLATFORM 9", 20, "#f6e7c1")
    figures = "".join(path(f"M{x - 9} 700L{x - 11} 640Q{x} 626 {x + 11} 640L{x + 9} 700z", "#0b1020") + disc(x, 622, 9, "#0b1020") for x in (240, 262, 1100, 1130, 1160))
    s.back = glass + fan + arches + plat + express + pillars + clock + board + signs + figures + P.quiet(90, 620) + P.grain()
    loco = (rect(20, 60, 200, 180, "#1f2e52") + path("M20 60Q120 -10 220 60z", "#16213f") + disc(120, 120, 44, "#0b1020")
            + disc(120, 120, 34, "#fff3d0") + disc(120, 120, 90, "url(#warmglow)") + rect(40, 200, 160, 20, "#d9a441") + rect(0, 236, 240, 16, "#0b1020"))
    s.pictures["loco.png"] = (240, 260, loco, P.FILTERS)
    lamp = line("M40 0V60", "#0b1020", 3) + path("M14 60H66L56 96H24z", "#1f6f78") + disc(40, 100, 10, "#fff3d0") + disc(40, 100, 36, "url(#warmglow)")
    s.pictures["lamp.png"] = (80, 140, lamp, P.FILTERS)
    m = mists(s, 2, 256, "#e0e4f0")
    b = birds(s, 2, colour="#0b1020")
    s.objects = [
        back_image(),
        obj("CAR", ("Url", '"loco.png"'), ("Dim", q(700, 400)), ("Target", nums(1000 - L, 430)), ("Speed", nums(.004)), ("SpeedDelta", nums(-.0000035)),
            ("Scale", nums(.12, 1.0)), ("WaitTime", nums(5000, 9000)), ("Alpha", nums(.15, .85))),
        obj("FOG", ("Dim", q(820, 380, 540, 180)), ("Speed", nums(.05, .3)), ("Alpha", nums(.3, .6)), ("Scale", nums(.8, 1.5)),
            ("Emission", nums(800, 1600, 4000, 7000, 1)), images=m),
        obj("ROTIMAGE", ("Url", '"lamp.png"'), ("Dim", q(300, 0)), ("Handle", nums(40, 0)), ("Rotation", nums(0, 5, .003))),
        obj("ROTIMAGE", ("Url", '"lamp.png"'), ("Dim", q(1060, 0)), ("Handle", nums(40, 0)), ("Rotation", nums(0, 4, .0037))),
        obj("BIRDROUTE", ("Dim", q(-40, 120, 40, 160)), ("TargetDim", q(1366 - L + 40, 80, 40, 160)), ("Speed", nums(.0015, .003)),
            ("Rotation", nums(0)), ("Emission", nums(6000, 12000, 600, 2, 4)), images=b),
    ]
    return s


def club():
    r = P.rng("bg6")
    s = Scene("")
    s.defs = linear("wall6", "#101a40", "#0b1020") + linear("curtain", "#a8283a", "#5a1020", x1=0, y1=0, x2=1, y2=0) + linear("stage", "#3a2a2a", "#1a1014")
    curtains = ""
    for k in range(8):
        curtains += rect(k * 40, 0, 40, 620, "url(#curtain)") + rect(1366 - (k + 1) * 40, 0, 40, 620, "url(#curtain)")
    curtains += path("M0 0H1366V70Q683 130 0 70z", "#7a1a2a") + "".join(disc(60 + k * 82, 86 - abs(8 - k) * 2, 6, "#d9a441") for k in range(16))
    stage = rect(0, 600, W, 168, "url(#stage)") + rect(0, 596, W, 8, "#d9a441")
    band = ""
    for x, hh in ((205, 200), (315, 180), (1085, 190), (1215, 175)):
        band += path(f"M{x - 30} 600L{x - 24} {600 - hh + 60}Q{x} {600 - hh + 36} {x + 24} {600 - hh + 60}L{x + 30} 600z", "#0b1020")
        band += disc(x, 600 - hh + 32, 20, "#0b1020")
    band += path("M240 360Q200 420 230 480Q250 540 226 596H262Q290 540 270 480Q250 420 258 360z", "#3a1f1a")      # the upright bass
    band += line("M246 300V596", "#0b1020", 3) + line("M226 470H270", "#d9a441", 2)
    band += path("M340 470q34 44 12 92l-18 -4q12 -34 -12 -68z", "#d9a441") + disc(336, 468, 6, "#d9a441")           # saxophone
    band += path("M990 520H1140V600H990z", "#0b1020") + path("M990 520Q1060 470 1140 520z", "#0b1020")             # piano
    band += "".join(rect(996 + k * 10, 522, 6, 10, "#f6e7c1") for k in range(14))
    band += disc(1250, 560, 38, "#0b1020") + disc(1250, 560, 30, "#1f2e52") + ellipse(1190, 520, 26, 6, "#d9a441")   # drums and cymbal
    band += line("M1190 520V600", "#0b1020", 3)
    for x in (205, 315, 1085, 1215):
        band += ellipse(x, 604, 90, 10, "#ffe9b0", 'fill-opacity=".12"')
    from kit.panel import sunburst
    s.back = (rect(0, 0, W, 600, "url(#wall6)") + sunburst(683, 600, 560, 40, "#d9a441", .06) + P.stars(r, 60, 500, "#6fc8ff") + curtains + stage + band + P.quiet(110, 600)
              + rect(583, 6, 200, 44, "#0b1020", 'rx="8"') + label(683, 40, "BLUE LANTERN", 26, "#23304a") + P.grain())
    s.pictures["neon.png"] = (200, 44, neon_sign(200, 44, "", "#6fc8ff") + label(100, 34, "BLUE LANTERN", 26, "#6fc8ff", more='filter="url(#b3)"')
                              + label(100, 34, "BLUE LANTERN", 26, "#d8f2ff"), P.FILTERS)
    beam = path("M30 0L0 700H60z", "#f6e7c1", 'fill-opacity=".16"') + path("M30 0L14 700H46z", "#fff8e6", 'fill-opacity=".12"')
    s.pictures["spot.png"] = (60, 700, beam, "")
    s.objects = [
        back_image(),
        obj("STARFIELD", ("Dim", q(340, 120, 686, 420)), ("Particles", 120), ("Emission", nums(60, 160, 2))),
        obj("ROTIMAGE", ("Url", '"spot.png"'), ("Dim", q(330, 60)), ("BLEND", '"LIGHTBLEND"'), ("Handle", nums(30, 0)), ("Rotation", nums(-18, 16, .0025))),
        obj("ROTIMAGE", ("Url", '"spot.png"'), ("Dim", q(1036, 60)), ("BLEND", '"LIGHTBLEND"'), ("Handle", nums(30, 0)), ("Rotation", nums(18, 16, .003))),
        obj("PULSEIMAGE", ("Url", '"neon.png"'), ("Dim", q(583, 6)), ("BLEND", '"LIGHTBLEND"'), ("Pulse", nums(.6, .4, .03))),
        obj("SHINES", ("Point", "352, 520"), ("Point", "1190, 520"), ("Point", "250, 480"), ("Particles", 40), ("Emission", nums(300, 800, 1))),
    ]
    return s


# ---------------------------------------------------------------- 7: the museum garden

def museum_garden():
    """The museum on its opening night: a stepped Deco hall with lit wings and hanging banners,
    searchlights sweeping from its roof, a balustraded terrace above a formal garden of hedges,
    flower beds and clipped trees, the fountain's pool at the left and a statue at the right."""
    r = P.rng("bg7")
    s = Scene("")
    s.defs = (P.sky("s7", "#16213f", "#24406a", "#4a6a8e", "#e8946a", "#f7c273", offsets=[0, .35, .62, .88, 1])
              + linear("lawn", "#2f7a62", "#1a4a44", "#0f2a30") + linear("pond", "#8fd0e0", "#1f6f78", "#16213f")
              + linear("stone", "#f6e7c1", "#cbb890") + linear("wing", "#e8dcc0", "#b8a47c", x1=0, y1=0, x2=1, y2=0)
              + linear("hedge", "#2a6a52", "#143a34"))
    horizon = 470
    sky = rect(0, 0, W, horizon, "url(#s7)") + P.stars(r, 70, 200) + disc(260, 130, 200, "url(#warmglow)") + disc(260, 130, 40, "#fff3d0")
    far = at(0, horizon, P.skyline(r, 0, [("#8a90b0", 80, 220, .05), ("#5a6a90", 60, 160, .15)]))
    far += rect(0, horizon - 140, W, 140, "#e8946a", 'fill-opacity=".18" filter="url(#b40)"')
    # the hall: a central stepped tower between two long wings
    m = ""
    for x0, x1 in ((150, 520), (846, 1216)):
        m += rect(x0, 250, x1 - x0, horizon - 250, "url(#wing)") + rect(x0, 236, x1 - x0, 16, "#f6e7c1") + rect(x0, 232, x1 - x0, 4, "#d9a441")
        m += rect(x0, 252, x1 - x0, 6, "#0b1020", 'fill-opacity=".15"')
        for wx in range(x0 + 22, x1 - 30, 52):
            m += rect(wx, 280, 30, 150, WARM, 'rx="14" ry="14" fill-opacity=".92"') + rect(wx + 14, 280, 2, 150, "#b8a47c")
            m += rect(wx - 6, 270, 42, 6, "#cbb890") + rect(wx + 24, 280, 6, 150, "#b8604a", 'fill-opacity=".35"')
        m += rect(x0, horizon - 14, x1 - x0, 14, "#cbb890")
    for bx, colour in ((200, "#e8734a"), (410, "#1f6f78"), (900, "#1f6f78"), (1110, "#e8734a")):   # banners
        m += path(f"M{bx} 262H{bx + 44}V410L{bx + 22} 394L{bx} 410z", colour) + rect(bx - 4, 258, 52, 5, "#d9a441")
        m += path(f"M{bx + 22} 300L{bx + 34} 330L{bx + 22} 360L{bx + 10} 330z", "#f6e7c1", 'fill-opacity=".8"')
    # the central tower, in three steps, with a sunburst over its door (mostly behind the board)
    for k, (w, top) in enumerate(((330, 170), (240, 120), (150, 80))):
        m += rect(683 - w / 2, top, w, horizon - top, "url(#stone)") + rect(683 - w / 2, top, w, 6, "#d9a441")
        m += rect(683 + w / 2 - w * .2, top, w * .2, horizon - top, "#0b1020", 'fill-opacity=".12"')
    for k in range(5):
        m += rect(618 + k * 28, 92, 10, 70, "#b8a47c")
    from kit.panel import sunburst
    m += sunburst(683, 80, 60, 16, "#d9a441", .5) + path("M643 80A40 40 0 0 1 723 80z", "#d9a441") + path("M653 80A30 30 0 0 1 713 80z", "#f7c273")
    m += label(683, 210, "MUSEUM OF VELMORA", 16, "#7a6a4a")
    terrace = rect(0, horizon, W, 22, "url(#stone)") + rect(0, horizon + 22, W, 8, "#8a7a5a")
    for x in range(8, W, 22):
        terrace += rect(x, horizon - 26, 9, 26, "#e8dcc0", 'rx="4"')
    terrace += rect(0, horizon - 32, W, 7, "#f6e7c1")
    for x in (150, 520, 846, 1216):
        terrace += rect(x - 14, horizon - 50, 28, 50, "#f6e7c1") + path(f"M{x - 20} {horizon - 50}Q{x} {horizon - 90} {x + 20} {horizon - 50}z", "#cbb890")
        terrace += disc(x - 8, horizon - 72, 6, "#e8734a") + disc(x + 6, horizon - 74, 5, "#f7c273") + disc(x, horizon - 80, 5, "#e8734a")
    lawn = rect(0, horizon + 30, W, H - horizon - 30, "url(#lawn)")
    # the parterre: hedge bands converging on the hall, flower beds between them
    for k in range(-6, 7):
        if k == 0:
            continue
        x_far, x_near = 683 + k * 70, 683 + k * 260
        lawn += path(f"M{x_far - 10} {horizon + 30}H{x_far + 10}L{x_near + 26} {H}H{x_near - 26}z", "url(#hedge)")
        lawn += path(f"M{x_far - 10} {horizon + 30}L{x_near - 26} {H}H{x_near - 14}L{x_far - 4} {horizon + 30}z", "#4a9a7a", 'fill-opacity=".5"')
    for _ in range(160):
        y = r.uniform(horizon + 40, H)
        t = (y - horizon) / (H - horizon)
        lawn += disc(r.uniform(0, W), y, 1.5 + 3 * t, r.choice(("#e8734a", "#f7c273", "#f6e7c1", "#b3262f")), 'fill-opacity=".85"')
    lawn += path(f"M600 {horizon + 30}H766L920 {H}H446z", "#cbb890", 'fill-opacity=".55"')
    # the pool and the fountain at the left
    pond = ellipse(270, 660, 220, 62, "#cbb890") + ellipse(270, 656, 206, 52, "url(#pond)")
    pond += ellipse(270, 520, 60, 14, "#f6e7c1") + ellipse(270, 518, 52, 9, "#8fd0e0") + rect(256, 520, 28, 134, "url(#stone)")
    pond += rect(240, 600, 60, 12, "#f6e7c1")
    # clipped trees and the statue at the right, a bench and the lamps
    trees = ""
    for x, y, sc in ((1250, 560, 1.25), (60, 540, 1.0), (1100, 600, .9)):
        trees += rect(x - 6, y - 30, 12, 50, "#3a2a2a") + path(f"M{x} {y - 220 * sc}L{x + 52 * sc} {y - 20}H{x - 52 * sc}z", "#1f5a4a")
        trees += path(f"M{x} {y - 220 * sc}L{x + 52 * sc} {y - 20}H{x + 16 * sc}z", "#0b1020", 'fill-opacity=".25"')
        trees += path(f"M{x} {y - 220 * sc}L{x - 30 * sc} {y - 100 * sc}L{x - 6} {y - 120 * sc}z", "#6aba8a", 'fill-opacity=".5"')
    statue = rect(1150, 640, 90, 80, "url(#stone)") + rect(1140, 630, 110, 12, "#f6e7c1") + rect(1150, 700, 90, 20, "#0b1020", 'fill-opacity=".2"')
    statue += path("M1180 630L1186 560L1176 520Q1178 500 1194 498Q1210 500 1212 520L1204 560L1210 630z", "#d9a441")
    statue += path("M1204 540L1236 470L1244 474L1212 550z", "#d9a441") + disc(1240, 462, 10, "#f7c273") + disc(1194, 486, 11, "#d9a441")
    statue += path("M1194 498Q1210 500 1212 520L1204 560L1210 630H1196z", "#0b1020", 'fill-opacity=".25"') + disc(1240, 462, 36, "url(#warmglow)")
    trees += rect(980, 690, 110, 8, "#4a3a34") + rect(986, 698, 4, 16, "#2a2030") + rect(1080, 698, 4, 16, "#2a2030") + rect(980, 672, 110, 6, "#4a3a34")
    lamps = "".join(P.lamp_post(x, y, h, True, 40) for x, y, h in ((180, 720, 170), (470, 560, 110), (900, 560, 110), (1330, 730, 190)))
    s.back = (sky + far + m + terrace + lawn + pond + trees + statue + lamps + P.quiet(90, 640) + P.grain())
    names = clouds(s, r, "#6a7aa0", 3, 260, 70, .7)
    b = birds(s, 2, colour="#16213f")
    beam = path("M45 0L0 700H90z", "#f6e7c1", 'fill-opacity=".2"') + path("M45 0L24 700H66z", "#fff8e6", 'fill-opacity=".16"')
    s.pictures["beam.png"] = (90, 700, beam, "")
    s.objects = [
        back_image(),
        obj("ROTIMAGE", ("Url", '"beam.png"'), ("Dim", q(250, 232)), ("BLEND", '"LIGHTBLEND"'), ("Handle", nums(45, 0)), ("Rotation", nums(160, 24, .002))),
        obj("ROTIMAGE", ("Url", '"beam.png"'), ("Dim", q(1116, 232)), ("BLEND", '"LIGHTBLEND"'), ("Handle", nums(45, 0)), ("Rotation", nums(200, 24, .0024))),
        obj("CLOUDAREA", ("Dim", q(-300, 20, 1966, 120)), ("Speed", nums(.1, .3)), ("Alpha", nums(.4, .7)), ("Emission", nums(7000, 14000, 1)), images=names),
        obj("FOUNTAIN", ("Dim", q(270, 512))),
        obj("WATERFIELD", ("Dim", q(80, 620, 380, 70)), ("Particles", 80), ("Emission", nums(150, 2))),
        obj("SHINES", ("Point", "180, 550"), ("Point", "1330, 540"), ("Point", "1240, 462"), ("Point", "470, 450"), ("Particles", 40), ("Emission", nums(300, 900, 1))),
        obj("BIRDROUTE", ("Dim", q(1366, 120, 40, 100)), ("TargetDim", q(-L - 60, 80, 40, 140)), ("Speed", nums(.002, .0035)),
            ("Rotation", nums(0)), ("Emission", nums(5000, 10000, 500, 3, 6)), images=b),
    ]
    return s


# ---------------------------------------------------------------- 8: the waterworks dam

def dam():
    """The waterworks at dusk: a curved Deco dam with lit towers at the right, its spillway falling
    into the river that runs across the foreground, the pump house and water tower at the left."""
    r = P.rng("bg8")
    s = Scene("")
    s.defs = (P.sky("s8", "#2c2a5a", "#7a5a8a", "#e8946a", "#f7c273", offsets=[0, .45, .8, 1]) + linear("damw", "#e8dcc0", "#a8987a")
              + linear("river", "#4a6a9a", "#1f3a5a", "#0b1020"))
    hills = (path("M0 380Q200 300 420 350Q700 280 1000 340Q1200 300 1366 330V560H0z", "#8a6a8a")
             + path("M0 430Q300 360 600 420Q900 380 1366 420V560H0z", "#5a4a72") + path("M0 480Q400 440 800 480Q1100 450 1366 470V560H0z", "#3a3460"))
    damw = path("M960 180Q1010 400 1040 620H1366V180z", "url(#damw)") + path("M960 180H1366V200H963z", "#fff3d0")
    for k in range(6):
        x = 990 + k * 64
        damw += rect(x, 150, 30, 60, "#d9c7a0") + rect(x + 20, 150, 10, 60, "#00001a", 'fill-opacity=".2"') + rect(x + 8, 166, 14, 18, WARM)
        damw += disc(x + 15, 175, 30, "url(#warmglow)", 'opacity=".6"')
    for y in range(240, 620, 40):
        damw += line(f"M{968 + (y - 180) * .16:.1f} {y}H1366", "#8a7a60", 1.5, 'stroke-opacity=".6"')
    spill = path("M1020 210H1120V640H1044z", "#d8f2ff", 'fill-opacity=".75"') + "".join(
        line(f"M{1030 + k * 12} 214V{600 + (k % 3) * 14}", "#ffffff", 2, 'stroke-opacity=".5"') for k in range(8))
    river = path("M0 590Q500 560 1040 630L1366 640V768H0z", "url(#river)")
    for _ in range(90):
        x, y = r.uniform(0, 1300), r.uniform(600, 760)
        river += rect(x, y, r.uniform(20, 80), 1.6, "#fff3d0", f'fill-opacity="{fmt(round(r.uniform(.08, .3), 2))}"')
    foam = ellipse(1080, 640, 110, 22, "#ffffff", 'fill-opacity=".6" filter="url(#b8)"')
    pump = rect(60, 380, 260, 220, "#d9c7a0") + path("M40 380L190 300L340 380z", "#1f6f78") + rect(250, 380, 70, 220, "#00001a", 'fill-opacity=".2"')
    for k in range(3):
        pump += path(f"M{86 + k * 70} 560V470A24 24 0 0 1 {134 + k * 70} 470V560z", WARM, 'fill-opacity=".85"')
    tower = rect(330, 200, 14, 390, "#3a4a6a") + rect(390, 200, 14, 390, "#3a4a6a") + ellipse(367, 196, 60, 18, "#5a7aa0")
    tower += rect(307, 140, 120, 56, "#5a7aa0") + ellipse(367, 140, 60, 16, "#7a9ac0") + label(367, 178, "VELMORA", 14, "#f6e7c1")
    bank = path("M0 600Q200 590 420 604V640H0z", "#2a2846")
    s.back = (rect(0, 0, W, 560, "url(#s8)") + disc(700, 300, 260, "url(#warmglow)", 'opacity=".5"') + hills + river + damw + spill + foam
              + tower + pump + bank + P.quiet(90, 620) + P.grain())
    m = mists(s, 2, 256, "#ffffff")
    b = birds(s, 2, colour="#f6e7c1")
    s.objects = [
        back_image(),
        obj("WATERFALL", ("Dim", q(1070, 214, 46, 4)), ("Particles", 400), ("Emission", nums(30, 6)), ("Distance", nums(360, 420)),
            ("Spread", nums(18)), ("LifeTime", nums(800, 1200)), ("Size", 1)),
        obj("WATERFLOW", ("Dim", q(1000, 660, 40, 20)), ("Particles", 260), ("Emission", nums(60, 3)), ("Target", q(80, 640, 80, 40)),
            ("LifeTime", nums(3000, 4500)), ("Size", 1), ("Alpha", nums(.6))),
        obj("FOG", ("Dim", q(980, 560, 320, 120)), ("Speed", nums(-.25, .1)), ("Alpha", nums(.3, .55)), ("Scale", nums(.8, 1.4)),
            ("Emission", nums(700, 1400, 3000, 6000, 1)), images=m),
        obj("BIRDROUTE", ("Dim", q(-40, 100, 40, 100)), ("TargetDim", q(1366 - L + 40, 60, 40, 120)), ("Speed", nums(.0015, .0028)),
            ("Rotation", nums(0)), ("Emission", nums(5000, 11000, 700, 2, 5)), images=b),
    ]
    return s


def storm():
    r = P.rng("bg9")
    s = Scene("")
    s.defs = P.sky("s9", "#0b1020", "#16283a", "#1f4a58", offsets=[0, .6, 1])
    sea, sea_defs = P.water(r, 520, ("#2a5a68", "#12283a", INK), "#bfe6ff", 220)
    s.defs += sea_defs
    waves = "".join(path(f"M{x} {y}q30 -16 60 0q-30 -6 -60 0z", "#d8f2ff", 'fill-opacity=".35"') for x, y in
                    ((r.uniform(0, W), r.uniform(540, 760)) for _ in range(60)))
    rock = path("M1040 640Q1100 560 1200 550Q1300 560 1366 600V768H1000z", "#0b1020")
    lh = path("M1160 560L1172 250H1208L1220 560z", "#e8dcc0") + path("M1196 250H1208L1220 560H1204z", "#00001a", 'fill-opacity=".3"')
    lh += "".join(rect(1166 + k, 300 + k * 64, 52 - 2 * k, 22, "#b3262f") for k in range(4))
    lh += rect(1164, 220, 52, 30, "#fff3d0") + path("M1158 220L1190 190L1222 220z", "#16213f") + disc(1190, 235, 90, "url(#warmglow)")
    clouds_back = "".join(ellipse(r.uniform(0, W), r.uniform(40, 260), r.uniform(120, 260), r.uniform(30, 60), "#1a2a3a", 'fill-opacity=".8"') for _ in range(14))
    coast = at(0, 522, P.skyline(r, 0, [("#1c3444", 40, 120, .05), ("#12242f", 20, 80, .12)]))
    rain = "".join(line(f"M{x:.0f} {y:.0f}l-14 34", "#9ab8d0", 1.2, 'stroke-opacity=".28"') for x, y in ((r.uniform(0, W + 200), r.uniform(0, 740)) for _ in range(320)))
    foam = "".join(ellipse(1000 + k * 60, 640 - (k % 2) * 20, 70, 14, "#e8f6ff", 'fill-opacity=".45" filter="url(#b3)"') for k in range(6))
    jetty = path("M0 668H330L346 690V768H0z", "#141c2a") + rect(0, 660, 336, 10, "#24303e") + rect(250, 640, 16, 24, "#24303e") + disc(258, 640, 9, "#24303e")
    jetty += P.lamp_post(120, 664, 190, True, 50)
    s.back = (rect(0, 0, W, 520, "url(#s9)") + clouds_back + coast + sea + waves + rock + foam + lh + jetty + rain
              + P.quiet(90, 620) + P.grain())
    bolt = path("M120 0L80 120L110 120L60 260L150 100L118 100L160 0z", "#e8f4ff")
    s.pictures["bolt.png"] = (220, 280, ellipse(110, 120, 100, 130, "#bfd0ff", 'fill-opacity=".25" filter="url(#b20)"') + bolt, P.FILTERS)
    s.pictures["launch.png"] = (180, 90, boat_body(180, "#3a3a46", "#6a6a7a", funnel="#3a3a46"), "")
    s.pictures["beam.png"] = (700, 120, path("M0 60L700 0V120z", "#fff1c0", 'fill-opacity=".22"') + path("M0 60L700 30V90z", "#fff8e6", 'fill-opacity=".15"'), "")
    names = clouds(s, r, "#22344a", 3, 320, 90)
    s.objects = [
        back_image(),
        obj("CLOUDAREA", ("Dim", q(-300, 10, 1966, 200)), ("Speed", nums(.5, 1.1)), ("Alpha", nums(.7, 1)), ("Emission", nums(3000, 6000, 1)), images=names),
        obj("LIGHTNING", ("Url", '"bolt.png"'), ("Dim", q(180, 30))),
        obj("ROTIMAGE", ("Url", '"beam.png"'), ("Dim", q(1190, 235)), ("BLEND", '"LIGHTBLEND"'), ("Handle", nums(0, 60)), ("Rotation", nums(180, 25, .002))),
        obj("WATERFIELD", ("Dim", q(0, 540, 1366, 220)), ("Particles", 160), ("Emission", nums(80, 3))),
        obj("BOAT", ("Url", '"launch.png"'), ("Dim", q(470, 640)), ("Handle", nums(90, 80)), ("Angle", nums(7, .009)), ("Jump", nums(6, .01))),
    ]
    return s


# ---------------------------------------------------------------- 10: Velmora at dawn

def dawn():
    """Velmora at sunrise, the city mended: the sun coming up over the bay at the left, City Hall's
    sunburst crown and the clock tower standing at the sides of the board over three planes of
    towers, the lit bridge with its tram, a sailing boat and gulls over the glittering water."""
    r = P.rng("bg10")
    s = Scene("")
    s.defs = (P.sky("s10", "#24406e", "#4a7aa8", "#9ac0d0", "#f0a070", "#f7c273", offsets=[0, .3, .58, .84, 1])
              + linear("sea10", "#f7c273", "#c8785a", "#2c4a6e", "#16213f", offsets=[0, .2, .6, 1])
              + linear("hall10", "#f6e7c1", "#d9c7a0", x1=0, y1=0, x2=1, y2=0) + linear("clock10", "#1f6f78", "#16484f", x1=0, y1=0, x2=1, y2=0))
    horizon = 540
    sky = rect(0, 0, W, horizon, "url(#s10)") + P.stars(r, 20, 90)
    sky += disc(400, 130, 260, "url(#warmglow)") + disc(400, 130, 50, "#fff3d0") + disc(400, 130, 40, "#fff8e6")
    sky += P.beams([(400, 20), (400, 55), (400, 90), (400, 125)], 130, "#fff3d0", 900, 30).replace('fill="#fff3d0"', 'fill="#fff3d0" fill-opacity=".06"')
    planes = P.skyline(r, 0, [("#b8c8d8", 120, 260, 0), ("#5a8aa0", 90, 220, .12)])
    near = P.skyline(r, 0, [("#2c4a6e", 60, 170, .2)])
    haze = rect(0, horizon - 120, W, 120, "#f7c273", 'fill-opacity=".2" filter="url(#b40)"')
    # City Hall at the left: stepped, cream, with a sunburst crown catching the sun
    from kit.panel import sunburst
    hall = ""
    for w, top in ((230, 250), (170, 190), (110, 140)):
        hall += rect(250 - w / 2, top, w, horizon - top, "url(#hall10)") + rect(250 - w / 2, top, w, 5, "#d9a441")
        hall += rect(250 + w / 2 - w * .22, top, w * .22, horizon - top, "#0b1020", 'fill-opacity=".15"')
    for k in range(7):
        hall += rect(150 + k * 30, 270, 10, 250, "#b8a47c", 'fill-opacity=".6"')
    for y in range(280, 520, 34):
        for x in range(158, 340, 30):
            if r.random() < .5:
                hall += rect(x + 12, y, 8, 14, WARM)
    hall += sunburst(250, 140, 70, 18, "#d9a441", .7) + path("M205 140A45 45 0 0 1 295 140z", "#d9a441") + path("M218 140A32 32 0 0 1 282 140z", "#f7c273")
    hall += rect(246, 60, 8, 40, "#d9a441") + disc(250, 58, 6, "#fff3d0")
    # the clock tower at the right, teal, with a brass face and a spire
    clock = rect(1120, 170, 120, horizon - 170, "url(#clock10)") + rect(1110, 160, 140, 14, "#d9a441")
    clock += rect(1140, 110, 80, 52, "url(#clock10)") + path("M1140 110L1180 20L1220 110z", "#16484f") + path("M1180 20L1220 110H1180z", "#0b1020", 'fill-opacity=".25"')
    clock += disc(1180, 250, 42, "#d9a441") + disc(1180, 250, 35, "#f6e7c1") + line("M1180 250V224M1180 250L1198 260", "#16213f", 4)
    for y in range(320, 520, 40):
        clock += rect(1138, y, 16, 26, WARM, 'fill-opacity=".85"') + rect(1172, y, 16, 26, WARM, 'fill-opacity=".6"') + rect(1206, y, 16, 26, "#1b2140")
    fronts = (P.deco_front(r, 1260, horizon, 130, 300, "#24406a", .6) + P.deco_front(r, -20, horizon, 130, 240, "#24406a", .6)
              + P.deco_front(r, 1000, horizon, 110, 180, "#2c4a6e", .5) + P.deco_front(r, 370, horizon, 100, 150, "#2c4a6e", .5))
    sea = rect(0, horizon, W, H - horizon, "url(#sea10)")
    sea += path("M360 540H440L520 768H280z", "#fff3d0", 'fill-opacity=".25" filter="url(#b8)"')
    for _ in range(150):
        y = r.uniform(horizon + 6, H)
        x = r.gauss(400, 120) if r.random() < .5 else r.uniform(0, W)
        sea += rect(x, y, r.uniform(20, 90), 1.6, "#fff3d0", f'fill-opacity="{fmt(round(r.uniform(.15, .5), 2))}"')
    city = at(0, horizon, planes) + haze + at(0, horizon, near)
    mirror = P.mirror(city + fronts + hall + clock, horizon, .4, .22)
    bridge = rect(0, 616, W, 16, "#16213f") + rect(0, 608, W, 3, "#d9a441") + "".join(rect(x, 600, 3, 16, "#16213f") for x in range(0, W, 24))
    for x in range(-60, W, 240):
        bridge += path(f"M{x} 632H{x + 240}V710Q{x + 200} 650 {x + 120} 648Q{x + 40} 650 {x} 710z", "#16213f")
        bridge += rect(x - 14, 632, 28, 136, "#0f1a36") + rect(x - 14, 632, 6, 136, "#2c4a6e")
    bridge += "".join(P.lamp_post(x, 608, 44, True, 22) for x in range(60, W, 240))
    s.back = (sky + city + fronts + hall + clock + sea + mirror + bridge + P.quiet(90, 600) + P.grain())
    band = "".join(P.cloud_shape(r, 300, 70, "#f6c8a0", .75).join([f'<g transform="translate({x} {y})">', "</g>"]) for x, y in ((0, 10), (420, 40), (900, 0)))
    s.pictures["clouds.png"] = (1366, 120, band, "")
    tram = rect(0, 10, 120, 36, "#e8734a") + rect(0, 6, 120, 6, "#f6e7c1") + rect(0, 38, 120, 4, "#d9a441") + "".join(rect(8 + k * 22, 18, 14, 12, "#fff3d0") for k in range(5))
    tram += line("M60 6L70 -10", "#16213f", 2) + disc(20, 48, 5, INK) + disc(100, 48, 5, INK)
    s.pictures["tram.png"] = (120, 54, at(0, 4, tram), "")
    sail = path("M60 6V96", "#16213f", 'stroke="#16213f" stroke-width="3"') + path("M64 8L112 90H64z", "#f6e7c1") + path("M56 20L14 90H56z", "#e8734a")
    sail += path("M0 96H130L114 120H14z", "#16213f") + rect(0, 94, 130, 4, "#d9a441")
    s.pictures["sail.png"] = (130, 122, sail, "")
    b = birds(s, 2, colour="#16213f")
    s.objects = [
        back_image(),
        obj("IMAGE", ("Url", '"clouds.png"'), ("Dim", q(0, 70)), ("Speed", nums(.25))),
        obj("BIRDROUTE", ("Dim", q(1366, 160, 40, 120)), ("TargetDim", q(-L - 60, 100, 40, 160)), ("Speed", nums(.0018, .003)),
            ("Rotation", nums(0)), ("Emission", nums(4000, 9000, 600, 3, 6)), images=b),
        obj("WATERFIELD", ("Dim", q(0, 640, 1366, 120)), ("Particles", 100), ("Emission", nums(140, 2))),
        obj("BOAT", ("Url", '"sail.png"'), ("Dim", q(1090, 584)), ("Handle", nums(65, 110)), ("Angle", nums(3, .005)), ("Jump", nums(2, .007))),
        obj("ROUTE", ("Track", '"-140,608,0,0,0,0,0,0,0|1420,608,0,0,0,0,0,0,1"'), ("Speed", nums(.0012)), ("Emission", nums(6000, 11000)),
            ("AlphaBorder", nums(.03, .97)), images=['"tram.png", 60, 54']),
        obj("SHINES", ("Point", "250, 130"), ("Point", "1180, 24"), ("Point", "1180, 250"), ("Point", "300, 470"), ("Particles", 40), ("Emission", nums(300, 900, 1))),
    ]
    return s


SCENES = [harbour, lamp_street, boulevard, factory_yard, station, club, museum_garden, dam, storm, dawn]


def background_file(n):
    s = SCENES[n - 1]()
    out = "Objects {\n"
    for keyword, entries, images in s.objects:
        out += f"\t{keyword} {{\n" + "".join(f"\t\t{k} = {v}\n" for k, v in entries)
        if images:
            out += "\t\tImages {\n" + "".join(f"\t\t\turl = {i}\n" if i.startswith('"') else f'\t\t\turl = "{i}"\n' for i in images) + "\t\t}\n"
        out += "\t}\n"
    return out + "}\n"


def back_picture(n):
    s = SCENES[n - 1]()
    return picture(W, H, s.back, P.FILTERS + s.defs)


def extra_picture(n, name):
    s = SCENES[n - 1]()
    w, h, body, defs = s.pictures[name]
    return picture(w, h, body, P.FILTERS + s.defs + defs)


for _n in range(1, 11):
    _folder = f"gfx/Backgrounds/Background-{_n}/"
    add(_folder + "Background.txt", background_file, _n)
    add(_folder + "back.jpg", back_picture, _n)
    for _name in SCENES[_n - 1]().pictures:
        add(_folder + _name, extra_picture, _n, _name)
