"""The six tools of the level screen's left panel (hammer, potion, amulet, shield, crystal, book):
their buttons in three states, the badge behind the chip icon, and the cursors of the four that
aim.

A button is 140x104 with its middle at (70, 52): a round brass-rimmed well holding the tool.
Normal is lit teal; Disabled is the same in dull slate (the game reveals Normal over it from the
bottom up as it charges); Over is Normal with a bright rim and a glow, faded in on hover. The
badge (44x44) sits at button (90, 75) under the chip icon."""
from kit.panel import sunburst
from kit.registry import add, export
from kit.svg import at, bevel, disc, group, line, linear, path, picture, radial, rect, star_path

GUI = "gfx/gui/mainGame/"
W, H = 140, 104
CX, CY = 64, 50


def hammer():
    """A judge's gavel, head up-left."""
    return group(
        bevel(rect(-4, -6, 8, 44, "url(#wood)", 'rx="3" transform="rotate(-45)"'))
        + bevel(at(0, 0, rect(-20, -32, 40, 20, "url(#wood2)", 'rx="5"') + rect(-22, -30, 6, 16, "url(#kit-brass)", 'rx="2"')
                   + rect(16, -30, 6, 16, "url(#kit-brass)", 'rx="2"'), "rotate(-45)")))


def potion():
    return bevel(path("M-7 -26H7V-14Q22 -6 22 10A22 20 0 0 1 -22 10Q-22 -6 -7 -14z", "url(#glass)", 'stroke="#e8fff0" stroke-width="1.5"')
                 + path("M-19 6Q0 -2 19 6Q20 26 0 29Q-20 26 -19 6z", "url(#brew)")
                 + rect(-9, -31, 18, 7, "url(#wood)", 'rx="2"')
                 + disc(-6, 14, 3, "#eaffd8", 'fill-opacity=".8"') + disc(5, 20, 2, "#eaffd8", 'fill-opacity=".7"')
                 + path("M-15 -2Q-14 -8 -8 -10", "none", 'stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" stroke-opacity=".8"'))


def amulet():
    return (line("M-20 -30Q0 -18 20 -30", "url(#kit-brass)", 2.5)
            + bevel(path("M0 -22L17 0L0 30L-17 0z", "url(#gem)", 'stroke="url(#kit-brass)" stroke-width="4"'))
            + path("M0 -22L17 0L0 6z", "#ffffff", 'fill-opacity=".3"') + disc(0, -24, 4, "url(#kit-brass)"))


def shield_badge():
    return bevel(path("M0 -30Q13 -22 26 -24V0Q24 20 0 31Q-24 20 -26 0V-24Q-13 -22 0 -30z", "url(#kit-brass)", 'stroke="#5a3a10" stroke-width="1"')
                 + path("M0 -23Q9 -17 19 -18V0Q17 15 0 24Q-17 15 -19 0V-18Q-9 -17 0 -23z", "url(#navyg)")
                 + path(star_path(5, 11, 4.6), "url(#kit-brass)", 'transform="translate(0 -1)"'))


def crystal():
    return (bevel(path("M-20 24H20L15 31H-15z", "url(#kit-brass)") + path("M-14 18H14L20 25H-20z", "url(#wood)"))
            + bevel(disc(0, -4, 23, "url(#orb)", 'stroke="#e6d8ff" stroke-width="1.2"'))
            + path("M-13 -14Q-9 -22 0 -23", "none", 'stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-opacity=".8"')
            + path(star_path(4, 7, 2), "#ffffff", 'transform="translate(6 0)" fill-opacity=".85"'))


def book():
    return bevel(path("M-28 -20Q-14 -26 0 -18Q14 -26 28 -20V22Q14 16 0 24Q-14 16 -28 22z", "url(#cover)", 'stroke="#3a0e10" stroke-width="1.2"')
                 + path("M-24 -18Q-12 -22 -1 -15V20Q-12 14 -24 18z", "#fbf1d8")
                 + path("M24 -18Q12 -22 1 -15V20Q12 14 24 18z", "#efe1bd")
                 + line("M-19 -9Q-11 -12 -5 -8M-19 -2Q-11 -5 -5 -1M-19 5Q-11 2 -5 6M5 -8Q11 -12 19 -9M5 -1Q11 -5 19 -2",
                        "#8a7a5a", 1.4))


TOOLS = [hammer, potion, amulet, shield_badge, crystal, book]

DEFS = (linear("wood", "#d89a5a", "#a8652e", "#6c3b1c") + linear("wood2", "#b8743c", "#7a4420", "#4a2810")
        + linear("glass", "#e8fff4", "#b8f0d8", "#6cc8a8") + linear("brew", "#a8f07a", "#3aa84a", "#1f6f3a")
        + linear("gem", "#ffb0c8", "#e8406a", "#8a1038") + linear("navyg", "#33467a", "#16213f")
        + radial("orb", "#ffffff", "#c8b0ff", "#6a40c8", "#2a1060", cx=.38, cy=.35, r=.7, offsets=[0, .25, .7, 1])
        + linear("cover", "#c8484a", "#8a2428", "#5a1418"))

FACES = {"Normal": ("#3fa3a8", "#1f6f78", "#0e3e46"), "Over": ("#6fd6d8", "#2a9098", "#135058"),
         "Disabled": ("#525a6c", "#343a4a", "#1c2030")}


def tool_button(i, state):
    top, mid, bottom = FACES[state]
    defs = DEFS + radial("well", top, mid, bottom, cx=.4, cy=.35, r=.75)
    out = ""
    if state == "Over":
        defs += radial("halo", "#fff3c0cc", "#fff3c000")
        out += disc(CX, CY, 51, "url(#halo)")
    rim = "#fff0b8" if state == "Over" else "url(#kit-brass)"
    rim = "#7c8294" if state == "Disabled" else rim
    out += bevel(disc(CX, CY, 44, "url(#well)", f'stroke="{rim}" stroke-width="5"'))
    out += sunburst(CX, CY, 40, 24, "#ffffff", .06 if state != "Disabled" else .03)
    out += disc(CX, CY, 38, "none", 'stroke="#0b1020" stroke-opacity=".5" stroke-width="2"')
    icon = at(CX, CY, TOOLS[i](), "scale(1.05)")
    if state == "Disabled":
        icon = f'<g opacity=".45" filter="url(#mute)">{icon}</g>'
        defs += '<filter id="mute"><feColorMatrix type="saturate" values=".1"/></filter>'
    return picture(W, H, out + icon, defs)


@export(GUI + "PowerUpRes.png")
def badge():
    defs = radial("bd", "#33467a", "#0d1430", cx=.4, cy=.35, r=.7)
    return picture(44, 44, bevel(disc(22, 21, 18, "url(#bd)", 'stroke="url(#kit-brass)" stroke-width="3"')), defs)


for _i in range(6):
    for _state in FACES:
        add(f"{GUI}PowerUp{_i}-{_state}.png", tool_button, _i, _state)


def cursor(w, h, body):
    return picture(w, h, body, DEFS)


@export(GUI + "Mode_Hammer.png")
def hammer_cursor():
    # The grip, at (70, 80), is the pivot; the head points up-left.
    return cursor(96, 96, at(70, 80, group(
        bevel(rect(-5, -62, 10, 66, "url(#wood)", 'rx="4"') + rect(-6, -8, 12, 12, "url(#kit-brass)", 'rx="2"'))
        + bevel(at(0, -62, rect(-26, -14, 52, 28, "url(#wood2)", 'rx="6"') + rect(-30, -12, 7, 24, "url(#kit-brass)", 'rx="2"')
                   + rect(23, -12, 7, 24, "url(#kit-brass)", 'rx="2"'))), "rotate(-40)")))


@export(GUI + "Mode_Potion.png")
def potion_cursor():
    # The top-left corner is at the mouse: the flask pours from its neck there.
    return cursor(64, 64, at(36, 34, potion(), "rotate(-45) scale(.9)") + disc(5, 5, 3, "#a8f07a") + disc(10, 11, 2, "#a8f07a"))


@export(GUI + "Mode_Light.png")
def amulet_cursor():
    # The point, at (120, 8), is at the mouse; the amulet hangs back down to the left on its chain.
    gem = path("M0 0L-18 14L-40 52L-2 22z", "url(#gem)", 'stroke="url(#kit-brass)" stroke-width="3"')
    return cursor(128, 96, at(120, 8, bevel(gem) + path("M0 0L-18 14L-8 17z", "#ffffff", 'fill-opacity=".35"')
                              + line("M-40 52Q-70 70 -110 60", "url(#kit-brass)", 2.5) + disc(-40, 52, 5, "url(#kit-brass)")))


@export(GUI + "Mode_Book.png")
def book_cursor():
    return cursor(72, 64, at(36, 32, book(), "scale(1.1)"))

