"""The six raids, 1366 x 768, each its own place, hour and point of view: the smugglers' shed at
dawn, seen along the quay; the scrap yard from above as its floodlights blaze; the bolt workshop
from inside as its door gives; a close-up of the signal hut's levers and the hidden payroll; the
club's back room under one lamp; and one long aisle of the Greyline warehouse. The game grows each
picture by 10 % and lays the caption bar over its bottom 120 px, so the subject keeps to the middle."""

from kit.palette import mix
from kit.registry import add
from kit.svg import disc, ellipse, fmt, label, line, linear, path, polygon, radial, rect

from backgrounds import paint as P
from backgrounds.paint import INK, H, W

from .scenes import COAT, figure, finish, light_cone, long_shadow, officer


def arm(sx, sy, ex, ey, width, colour=COAT):
    """An arm as a tapered band from the shoulder to a round fist."""
    dx, dy = ex - sx, ey - sy
    n = (dx * dx + dy * dy) ** .5 or 1
    nx, ny = -dy / n, dx / n
    w0, w1 = width, width * .7
    d = (f"M{fmt(sx + nx * w0)} {fmt(sy + ny * w0)}L{fmt(ex + nx * w1)} {fmt(ey + ny * w1)}"
         f"L{fmt(ex - nx * w1)} {fmt(ey - ny * w1)}L{fmt(sx - nx * w0)} {fmt(sy - ny * w0)}z")
    return path(d, colour) + disc(ex, ey, width * 1.05, colour)


def paper_moth(x, y, s=1.0, colour="#d8d8e0", more=""):
    """The Moth's calling card: a small folded paper moth."""
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s)})" {more}>'
            + path("M0 0L-26 -16L-20 8zM0 0L26 -16L20 8z", colour)
            + path("M0 0L-20 8L-8 14zM0 0L20 8L8 14z", mix(colour, INK, .3))
            + line("M0 -2V14", "#3a3a46", 2) + "</g>")


def sack(x, base, w, h, colour="#6a5640"):
    out = path(f"M{x} {base}Q{x - w * .08} {base - h * .7} {x + w * .22} {base - h * .88}L{x + w * .5} {base - h}"
               f"L{x + w * .78} {base - h * .88}Q{x + w * 1.08} {base - h * .7} {x + w} {base}z", colour)
    out += path(f"M{x + w * .62} {base - h * .9}Q{x + w * 1.02} {base - h * .6} {x + w * .96} {base}H{x + w * .7}z", INK, 'fill-opacity=".3"')
    out += rect(x + w * .4, base - h * 1.04, w * .2, h * .1, mix(colour, INK, .4))
    return out


# ---------------------------------------------------------------- 1: the smugglers' shed at dawn

def raid1():
    """Along the quay at sunrise: the sea and the low sun on the left, the shed's plank door on the
    right, Sergeant Hank's fist raised to it, his shadow stretched across the boards."""
    r = P.rng("raid1")
    sea, d = P.water(r, 470, ("#f2a86a", "#6a5a7a", "#1e2444"), "#fff0c0", 160)
    body = rect(0, 0, W, 480, "url(#r1sky)") + disc(250, 380, 300, "url(#warmglow)") + disc(250, 392, 64, "#fff3d0")
    body += at_city(r, 470, [("#d89a8a", 40, 110, 0), ("#a87080", 30, 80, 0)], 0, 640)
    body += sea
    for x, h in ((90, 250), (420, 300)):                          # dock cranes against the sunrise
        body += rect(x, 470 - h, 14, h, "#5a3a50") + path(f"M{x - 100} {470 - h}H{x + 160}V{480 - h}H{x - 100}z", "#5a3a50")
        body += line(f"M{x + 7} {470 - h}L{x + 150} {480 - h}M{x + 140} {480 - h}V{560 - h}", "#5a3a50", 3)
    body += path("M0 560H640L700 600H0z", "#3a2a3a") + rect(0, 596, 700, 172, "#2a1e2c")   # the quay's edge
    for k in range(5):
        body += P.bird(16 + k * 3).join([f'<g transform="translate({150 + k * 70} {150 + (k % 2) * 40})">', "</g>"])
    # the shed: its end wall in perspective, then the front with its door
    body += path("M600 150L700 120V640L600 620z", "#4a3438")
    front = rect(700, 120, 666, 520, "#6a4a3e")
    for x in range(700, W, 26):
        front += rect(x, 120, 3, 520, INK, 'fill-opacity=".3"')
    front += path("M680 126L1030 40L1380 126z", "#2e2028") + rect(680, 118, 700, 14, "#22181e")
    door = rect(860, 230, 360, 410, "#7a5a44") + rect(860, 230, 360, 410, "none", 'stroke="#2a1c1c" stroke-width="10"')
    door += line("M868 240L1212 632M1212 240L868 632", "#3a2a24", 12) + rect(1020, 420, 26, 40, "#d9a441")
    front += door + rect(760, 200, 70, 70, "#1e2038") + rect(760, 233, 70, 4, INK)
    # low sun from the left: warm light across the front, Hank's shadow with its raised fist on the boards
    front += path("M700 120H1366V640H700z", "#ffb070", 'fill-opacity=".22"')
    ss = 440 / 300
    shadow = figure(1010, 640, 440, "helmet", INK, coat_tail=False) + arm(1010 + 30 * ss, 640 - 200 * ss, 1130, 300, 13 * ss, INK)
    body += front + f'<g opacity=".42">{shadow}</g>'
    body += sack(1140, 640, 110, 120) + sack(1080, 640, 90, 100, "#5a4838") + paper_moth(1194, 560, 1.1)
    body += rect(0, 636, W, 132, "#1c1420")
    for x in range(0, W, 90):
        body += rect(x, 640, 86, 6, "#3a2a30")
    # Hank from the side, fist raised to the door
    hs = 480 / 300
    body += figure(730, 700, 480, "helmet", "#120e1a", facing=1)
    body += arm(730 + 30 * hs, 700 - 200 * hs, 846, 332, 13 * hs, "#120e1a")
    body += disc(730, 700 - 268 * hs, 5 * hs, "#d9a441") + rect(710, 700 - 170 * hs, 40, 6, "#d9a441", 'fill-opacity=".8"')
    body += path(f"M{730 - 40 * hs} {700 - 200 * hs}L{730 + 10 * hs} {700 - 210 * hs}L{730 + 6 * hs} {700 - 40 * hs}z", "#ffb070", 'fill-opacity=".18"')
    return finish(body, d + linear("r1sky", "#5a4a7a", "#c8788a", "#f7b46a", "#ffe0a0"))


def at_city(r, base, planes, x0, x1):
    return f'<g transform="translate(0 {fmt(base)})">' + P.skyline(r, 0, planes, x0, x1) + "</g>"


# ---------------------------------------------------------------- 2: the scrap yard from above

def raid2():
    """From a rooftop: the scrap yard at midnight as its four floodlights come on at once, heaps of
    copper glowing in the pools, the officers small, each with four shadows."""
    r = P.rng("raid2")
    body = rect(0, 0, W, H, "#0c1020")
    yard = polygon([(150, 150), (1216, 150), (1366, 700), (0, 700)], "url(#r2ground)")
    body += rect(0, 0, W, 140, "url(#r2sky)") + P.stars(r, 60, 110) + at_city(r, 140, [("#22284a", 30, 90, .2)], -30, W + 30)
    body += yard
    masts = [(230, 200), (1136, 200), (120, 640), (1246, 640)]
    pools = ""
    for k, (x, y) in enumerate(masts):
        pools += ellipse(683 + (x - 683) * .5, 430 + (y - 420) * .5, 300, 150, "url(#r2pool)")
    body += pools
    # heaps of scrap with copper coils on them
    for cx, cy, w in ((470, 380, 230), (860, 350, 260), (690, 520, 300), (1040, 520, 200), (320, 540, 180)):
        body += ellipse(cx + 40, cy + 34, w * .62, 20, INK, 'fill-opacity=".7"')                 # its shadow on the ground
        body += path(f"M{cx - w / 2} {cy + 30}Q{cx - w / 4} {cy - 60} {cx} {cy - 70}Q{cx + w / 4} {cy - 56} {cx + w / 2} {cy + 30}z", "#1c1a26")
        body += path(f"M{cx - w / 2} {cy + 30}Q{cx - w / 4} {cy - 60} {cx} {cy - 70}L{cx - 20} {cy + 30}z", "#585266")
        body += path(f"M{cx - w / 2} {cy + 30}Q{cx - w / 4} {cy - 60} {cx} {cy - 70}", "none", 'stroke="#a8a4b8" stroke-width="3"')
        body += disc(cx, cy - 24, w * .42, "url(#r2copper)")
        for j in range(3):
            x, y = cx - w / 4 + j * w / 4, cy - 20 - (j % 2) * 22
            for q in range(3):
                body += ellipse(x, y, 26 - q * 7, 13 - q * 3.5, "none", f'stroke="{("#ff8a2a", "#c85a1a", "#ffc070")[q]}" stroke-width="5"')
    body += "".join(rect(r.uniform(200, 1150), r.uniform(250, 650), r.uniform(20, 60), r.uniform(4, 10), "#3a3848",
                         f'transform="rotate({r.randint(-40, 40)} 683 440)"') for _ in range(30))
    # officers spread out across the yard, each lit from the four masts
    for x, y, h, hat in ((520, 470, 92, "helmet"), (610, 430, 86, "helmet"), (800, 460, 92, "fedora"),
                         (930, 420, 84, "helmet"), (700, 620, 100, "cap"), (430, 620, 96, "helmet")):
        for mx, my in masts:
            ang = -((mx - x) / 6)
            body += (f'<g transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(180 + ang)})">'
                     + ellipse(0, h * .4, 9, h * .4, INK, 'fill-opacity=".3"') + "</g>")
        body += figure(x, y, h, hat, "#080a14")
    # the masts and their lamp heads, blazing
    for x, y in masts:
        top = y - (330 if y > 400 else 170)
        body += rect(x - 5, top, 10, y - top, "#080a14") + rect(x - 40, top - 8, 80, 22, "#080a14")
        for k in range(4):
            body += disc(x - 28 + k * 19, top + 3, 8, "#ffffff")
        body += disc(x, top, 120, "url(#r2glare)") + light_cone(x, top + 10, 260, 420, (x - 683) / 4, "#f0f4ff", .07)
    # the fence across the front, its gate thrown open
    fence = ""
    for x in range(0, W, 34):
        fence += rect(x, 640, 4, 128, "#05060c")
    fence += rect(0, 640, W, 6, "#05060c") + rect(0, 700, W, 4, "#05060c")
    for x in range(0, W, 17):
        fence += line(f"M{x} 646L{x + 60} 768M{x + 60} 646L{x} 768", "#05060c", 1.2, 'stroke-opacity=".6"')
    body += f'<g clip-path="url(#r2gate)">{fence}</g>' + rect(560, 640, 8, 128, "#05060c") + rect(800, 640, 8, 128, "#05060c")
    body += polygon([(568, 640), (470, 600), (470, 730), (568, 768)], "#05060c", 'fill-opacity=".55"')
    body += rect(0, 0, W, H, "url(#r2dark)")                                                # the night closes in round the yard
    body += rect(520, 94, 326, 40, "#2a2030") + rect(520, 94, 326, 40, "none", 'stroke="#6a5a50" stroke-width="3"') + label(683, 123, "NORTH GATE SCRAP", 24, "#d88a4a")
    clip = '<clipPath id="r2gate"><rect x="0" y="600" width="560" height="200"/><rect x="808" y="600" width="600" height="200"/></clipPath>'
    defs = (linear("r2sky", "#05070f", "#141a36") + radial("r2glare", "#ffffffee", "#e0ecff55", "#e0ecff00")
            + linear("r2ground", "#0a0c18", "#12142a", "#0c0e1c")
            + radial("r2pool", "#f4eed877", "#c8d0e82a", "#c8d0e800", offsets=[0, .55, 1])
            + radial("r2copper", "#ff9a4a66", "#ff7a2a22", "#ff7a2a00")
            + radial("r2dark", "#0b102000", "#0b102000", "#05060ccc", cx=.5, cy=.55, r=.75, offsets=[0, .6, 1]))
    return finish(body, defs + clip)


# ---------------------------------------------------------------- 3: the bolt workshop, from inside

def raid3():
    """Inside the dark workshop as the door gives: the doorway blazing with the fire engines' light,
    Captain Carlos and a fireman in it, their shadows thrown across the crates of slow fuses."""
    r = P.rng("raid3")
    body = rect(0, 0, W, H, "#120c12") + rect(0, 470, W, 300, "#1c1216")
    for x in range(0, W, 120):                                    # roof trusses overhead
        body += line(f"M{x} 0L{x + 60} 90L{x + 120} 0", "#24181e", 8)
    body += rect(0, 86, W, 10, "#24181e")
    # the doorway: outside light, red and orange, the broken door swung in
    outside = rect(420, 180, 300, 400, "url(#r3out)")
    outside += disc(570, 300, 160, "url(#fireglow)")
    body += outside + path("M420 180L720 180L720 190L420 190z", "#080408")
    body += polygon([(420, 180), (330, 150), (330, 640), (420, 580)], "#3a2418") + polygon([(420, 180), (330, 150), (330, 640), (420, 580)], INK, 'fill-opacity=".4"')
    body += line("M336 320L414 330M336 470L414 470", "#1a1010", 6) + rect(338, 380, 14, 30, "#8a6a30")
    # the light shaft across the floor toward us
    body += polygon([(420, 580), (720, 580), (1366, 768), (40, 768)], "#ffb070", 'fill-opacity=".28" filter="url(#b8)"')
    body += polygon([(420, 180), (720, 180), (1300, 0), (200, 0)], "#ffb070", 'fill-opacity=".05"')
    for _ in range(60):                                           # dust in the light
        x, y = r.uniform(420, 1100), r.uniform(200, 700)
        body += disc(x, y, r.uniform(1, 2.4), "#ffe0b0", f'fill-opacity="{fmt(round(r.uniform(.2, .7), 2))}"')
    # Carlos (crested helmet) and a fireman with an axe, backlit in the doorway
    body += figure(530, 580, 330, "crest", "#0a0608") + figure(630, 580, 300, "crest", "#0a0608")
    body += line("M660 430L720 330", "#0a0608", 9) + path("M708 318l28 8l-10 26l-24 -14z", "#0a0608")
    for x, h in ((530, 330), (630, 300)):                         # shadows thrown forward
        body += (f'<g transform="translate({x} 580) scale(1 -1) skewX({(x - 700) / 8}) scale({1.6} {1.05})" opacity=".55">'
                 + ellipse(0, -h / 2, 30, h / 2, INK) + "</g>")
    # crates of slow fuses in the front right, one lid off
    crates = ""
    for k, (x, y, w, h) in enumerate(((900, 470, 200, 130), (1110, 470, 200, 130), (1000, 350, 200, 120), (800, 590, 240, 140), (1060, 600, 260, 130))):
        crates += rect(x, y, w, h, "#6a4a30") + rect(x, y, w, 12, "#8a6442") + rect(x + w * .8, y, w * .2, h, INK, 'fill-opacity=".3"')
        crates += line(f"M{x + 6} {y + 18}L{x + w - 6} {y + h - 6}", "#3a2618", 6)
        crates += label(x + w * .42, y + h * .58, "FRAGILE" if k % 2 else "BOLTS", 22, "#b3262f")
    crates += rect(1000, 350, 200, 12, "#2a1a12")
    for k in range(7):                                            # fuse coils spilling from the open crate
        crates += ellipse(1030 + k * 24, 348, 14, 7, "none", 'stroke="#c8c8b8" stroke-width="4"')
    crates += polygon([(900, 470), (1310, 470), (1366, 510), (1366, 768), (800, 768), (800, 590)], "#ffb070", 'fill-opacity=".12"')
    body += crates
    # a workbench on the left with hanging tools
    body += rect(0, 430, 300, 24, "#2a1a18") + rect(20, 454, 16, 200, "#1a1012") + rect(260, 454, 16, 200, "#1a1012")
    for k in range(5):
        body += rect(30 + k * 52, 250, 6, 80 + k % 2 * 30, "#2a1e20") + disc(33 + k * 52, 250 + 80 + k % 2 * 30, 10, "#2a1e20")
    body += rect(0, 230, 320, 8, "#2a1e20")
    return finish(body, linear("r3out", "#ffd08a", "#ff8a4a", "#c8402a"))


# ---------------------------------------------------------------- 4: the signal hut, close up

def raid4():
    """A close-up inside the old signal hut: the row of points levers, one thrown, the night line and
    its red signal in the window, and a lifted floorboard with the payroll under a torch beam."""
    r = P.rng("raid4")
    body = rect(0, 0, W, H, "#1a1c2a")
    for x in range(0, W, 40):                                     # plank walls
        body += rect(x, 0, 3, 470, INK, 'fill-opacity=".35"')
    # the window onto the line at night
    win = rect(180, 60, 1000, 300, "url(#r4night)") + P.stars(r, 50, 140).replace("<circle", "<circle transform='translate(180 60)'")
    win += polygon([(180, 340), (1180, 300), (1180, 360), (180, 360)], "#0a0c18")
    for k in range(9):
        win += line(f"M{180 + k * 125} 360L{400 + k * 90} 300", "#2a3050", 3)
    win += line("M180 350L1180 318M180 356L1180 330", "#6a7090", 3)
    win += rect(980, 120, 10, 200, "#0a0c18") + rect(962, 110, 46, 80, "#0a0c18") + disc(985, 134, 13, "#ff3a2a") + disc(985, 134, 60, "url(#fireglow)")
    win += disc(985, 168, 11, "#2a1010")
    body += win + rect(170, 50, 1020, 16, "#0e0f18") + rect(170, 354, 1020, 16, "#0e0f18") + rect(170, 50, 16, 320, "#0e0f18")
    body += rect(1174, 50, 16, 320, "#0e0f18") + rect(676, 50, 12, 320, "#0e0f18")
    body += rect(0, 370, W, 110, "#2a2c3c") + rect(0, 366, W, 12, "#3a3c50")             # the lever frame
    # the levers: one thrown back, the rest standing
    levers = ""
    for k in range(9):
        x = 170 + k * 118
        thrown = k == 5
        colour = "#c8302a" if k % 3 else "#e8dcc0"
        turn = -24 if thrown else 0
        levers += (f'<g transform="translate({x} 520) rotate({turn})">'
                   + rect(-11, -330, 22, 330, colour) + rect(-11, -330, 7, 330, "#fff", 'fill-opacity=".25"')
                   + rect(-16, -350, 32, 30, "#c8c8d0") + rect(-14, -90, 28, 10, "#1a1a22") + "</g>")
        levers += rect(x - 34, 470, 68, 40, "#d9a441") + label(x, 498, str(k + 1), 24, "#2a1e10")
    body += levers + rect(0, 500, W, 16, "#10121c")
    body += disc(170 + 5 * 118 - 70, 205, 40, "#ffe9b0", 'fill-opacity=".12" filter="url(#b8)"')
    # the floor, one board lifted, envelopes under it in a torch beam
    floor = rect(0, 516, W, 252, "#2a2026")
    for y in range(530, 770, 36):
        floor += rect(0, y, W, 3, INK, 'fill-opacity=".45"')
    floor += polygon([(420, 566), (900, 566), (900, 602), (420, 602)], "#0a0608")
    floor += polygon([(420, 566), (900, 566), (930, 520), (450, 500)], "#4a3a3a")
    for k in range(8):
        x = 440 + k * 56
        floor += rect(x, 572, 48, 28, "#f2e6c8", f'transform="rotate({(k % 3 - 1) * 6} {x + 24} 586)"') + disc(x + 24, 586, 5, "#b3262f")
    floor += polygon([(1150, 590), (1160, 616), (420, 640), (420, 556)], "#fff3d0", 'fill-opacity=".3" filter="url(#b8)"')
    floor += ellipse(660, 588, 280, 50, "#fff3d0", 'fill-opacity=".22" filter="url(#b8)"')
    body += floor
    # the officer's hand and torch at the right edge
    body += arm(1400, 690, 1250, 630, 34, "#0a0a12") + rect(1150, 580, 100, 44, "#3a3a46", 'transform="rotate(20 1200 602)"')
    body += disc(1152, 592, 14, "#fff3d0") + disc(1152, 592, 40, "url(#warmglow)")
    return finish(body, linear("r4night", "#0a0e22", "#1a2450", "#2a3464"))


# ---------------------------------------------------------------- 5: the club's back room

def raid5():
    """The Blue Lantern's back room from above the card table: one green-shaded lamp, the letters and
    the typewriter whose e jumps, and the door thrown open on the club's blue neon, a shadow in it."""
    r = P.rng("raid5")
    body = rect(0, 0, W, H, "#101424")
    for x in range(0, W, 64):                                     # striped wallpaper
        body += rect(x, 0, 30, 470, "#141a30")
    body += rect(0, 440, W, 330, "#1a1a2c")
    # the doorway on the left, blue neon beyond, a silhouette and its long shadow across the floor
    body += rect(80, 120, 250, 420, "url(#r5neon)") + label(205, 166, "BLUE", 40, "#e8f8ff") + label(205, 196, "LANTERN", 24, "#bfe6ff")
    body += disc(205, 220, 150, "url(#coolglow)")
    body += figure(215, 540, 330, "fedora", "#060812") + rect(66, 110, 14, 430, INK) + rect(330, 110, 14, 430, INK) + rect(66, 106, 278, 14, INK)
    body += polygon([(80, 540), (330, 540), (1100, 760), (420, 768)], "#6fc8ff", 'fill-opacity=".1"')
    body += (f'<g transform="translate(215 540) skewX(-62) scale(1 -.5)" opacity=".6">' + ellipse(0, -160, 40, 160, INK) + "</g>")
    # the lamp and its cone over the table
    body += line("M830 0V150", "#2a2a36", 4) + path("M760 210L790 150H870L900 210z", "#1f6f78") + path("M790 150H870L880 170H780z", "#3fa3a8")
    body += disc(830, 214, 16, "#fff8e0") + polygon([(770, 212), (890, 212), (1160, 640), (500, 640)], "#fff0c0", 'fill-opacity=".14"')
    # the table in perspective
    body += ellipse(830, 540, 360, 110, "#0a2a22") + ellipse(830, 530, 340, 100, "#1f5a40") + ellipse(830, 530, 340, 100, "#fff0c0", 'fill-opacity=".12"')
    body += rect(560, 590, 20, 150, "#0a0c14") + rect(1080, 590, 20, 150, "#0a0c14")
    # the typewriter
    tw = path("M700 520L720 450H880L900 520z", "#2a2f48") + rect(720, 430, 160, 24, "#1a1e30") + rect(740, 398, 120, 40, "#f2e6c8")
    tw += line("M750 412H850M750 424H820", "#5a5a6a", 2) + "".join(disc(730 + k * 20, 500, 6, "#c8c8d0") for k in range(9))
    tw += label(848, 419, "e", 16, "#b3262f")
    body += tw
    # letters and playing cards scattered
    for k in range(6):
        x, y = 560 + k * 40 + r.uniform(-10, 10), 545 + (k % 2) * 20
        body += rect(x, y, 70, 46, "#f2e6c8", f'transform="rotate({r.randint(-30, 30)} {x + 35} {y + 23})"')
        body += line(f"M{x + 8} {y + 14}h50M{x + 8} {y + 24}h40", "#8a7a6a", 2, f'transform="rotate({r.randint(-30, 30)} {x + 35} {y + 23})"')
    for k in range(5):
        x, y = 960 + k * 26, 520 + k * 6
        body += rect(x, y, 34, 48, "#f6e7c1", f'rx="4" transform="rotate({k * 12 - 20} {x + 17} {y + 24})"')
        body += disc(x + 17, y + 24, 7, "#b3262f" if k % 2 else INK, f'transform="rotate({k * 12 - 20} {x + 17} {y + 24})"')
    body += paper_moth(1000, 480, .9)
    # a chair pushed back in the foreground
    body += rect(1180, 460, 20, 300, "#07080e") + rect(1180, 560, 160, 20, "#07080e") + rect(1320, 560, 20, 200, "#07080e")
    return finish(body, linear("r5neon", "#3a6aa8", "#1a3a78", "#0a1a40"))


# ---------------------------------------------------------------- 6: the Greyline warehouse aisle

def raid6():
    """Down the longest aisle of the Greyline warehouse: racks of stolen goods to the vanishing point,
    moonlight through the roof, the officers' torches at the far end, and in front the ledger."""
    r = P.rng("raid6")
    vx, vy = 683, 330
    body = rect(0, 0, W, H, "#16182a")
    body += polygon([(0, 0), (W, 0), (vx + 80, vy - 50), (vx - 80, vy - 50)], "#1e2038")          # roof
    for k in range(7):                                                                             # skylights
        t0, t1 = (k / 7) ** 1.6, ((k + .5) / 7) ** 1.6
        y0, y1 = vy - 50 - (vy - 50) * (1 - t0), vy - 50 - (vy - 50) * (1 - t1)
        xa, xb = 200 + (vx - 200) * t0, 200 + (vx - 200) * t1
        body += polygon([(xa, y0), (W - xa, y0), (W - xb, y1), (xb, y1)], "#3a4a78")
    body += polygon([(420, 0), (560, 0), (900, 768), (620, 768)], "#c8d8ff", 'fill-opacity=".07" filter="url(#b8)"')
    body += polygon([(780, 0), (900, 0), (1120, 768), (880, 768)], "#c8d8ff", 'fill-opacity=".05" filter="url(#b8)"')
    body += polygon([(0, H), (W, H), (vx + 80, vy + 60), (vx - 80, vy + 60)], "#222236")              # floor
    body += disc(vx, vy + 20, 120, "url(#warmglow)")
    # racks on both sides, each bay smaller toward the far end
    for side in (-1, 1):
        for k in range(10):
            t0, t1 = 1 - (k / 10) ** .7, 1 - ((k + 1) / 10) ** .7
            x0 = vx + side * (80 + (683 - 80) * t0 * 1.05)
            x1 = vx + side * (80 + (683 - 80) * t1 * 1.05)
            top0, top1 = vy - 50 - (vy - 50) * t0, vy - 50 - (vy - 50) * t1
            bot0, bot1 = vy + 60 + (768 - vy - 60) * t0, vy + 60 + (768 - vy - 60) * t1
            wall = "#2a2c44" if k % 2 else "#24263c"
            body += polygon([(x0, top0), (x1, top1), (x1, bot1), (x0, bot0)], wall)
            for j in range(1, 4):                                 # shelves and their goods
                ya0, ya1 = top0 + (bot0 - top0) * j / 4, top1 + (bot1 - top1) * j / 4
                body += line(f"M{fmt(x0)} {fmt(ya0)}L{fmt(x1)} {fmt(ya1)}", "#0e1020", 4)
                colour = ("#6a4a30", "#5a4a3a", "#c87a3a", "#3a3a4a")[(k + j) % 4]
                hb0, hb1 = (bot0 - top0) / 4 * .7, (bot1 - top1) / 4 * .7
                body += polygon([(x0, ya0), (x1, ya1), (x1, ya1 - hb1), (x0, ya0 - hb0)], colour, 'fill-opacity=".85"')
    # officers' torches at the far end
    for k, x in enumerate((vx - 36, vx + 10, vx + 46)):
        body += figure(x, vy + 80, 60 + k * 4, ("helmet", "fedora", "helmet")[k], "#06070e")
        body += light_cone(x + 8, vy + 50, 80, 300, 180 + (k - 1) * 14, "#fff3d0", .16)
    # the ledger on a crate in front, under its own lamp
    body += polygon([(430, 550), (940, 550), (1000, 768), (370, 768)], "#5a4030") + rect(390, 570, 590, 12, "#3a2818")
    body += disc(690, 510, 260, "url(#warmglow)", 'opacity=".7"')
    book = polygon([(480, 560), (690, 580), (690, 640), (470, 618)], "#f2e6c8") + polygon([(690, 580), (900, 560), (910, 618), (690, 640)], "#e8dcc0")
    book += polygon([(470, 618), (690, 640), (910, 618), (914, 640), (690, 664), (466, 640)], "#3a2418")
    for k in range(6):
        book += line(f"M{500 + k * 2} {574 + k * 8}L{670} {592 + k * 8}M{712} {592 + k * 8}L{880 - k * 2} {574 + k * 8}", "#8a7a6a", 2)
    book += paper_moth(800, 606, .8, "#c8c8d0") + line("M560 640l-30 18", "#b3262f", 6)
    body += f'<g transform="translate(0 -50)">{book}</g>'
    return finish(body)


RAIDS = [raid1, raid2, raid3, raid4, raid5, raid6]

for _i, _f in enumerate(RAIDS, 1):
    add(f"gfx/story/Raid{_i}.jpg", _f)
