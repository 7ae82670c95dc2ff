"""The sixteen chip kinds, the three board power-up chips and the small button icons.

Every kind has its own outline and its own hue, so either alone tells it apart; the first six (the
ones most levels play with) are the farthest apart in both. Pictures are one cell (52x52), centred,
and lit from the upper left by the kit's bevel. The game turns them and scales them up to 1.25, so
each shape keeps inside a 46 px circle."""
from kit.registry import add
from kit.svg import KIT_DEFS, at, bevel, disc, ellipse, line, linear, path, radial, rect, render, star_path

CELL = 52
CHIP_DIR = "gfx/Match3/Chips/"
INK = "#0b1020"


def grad(name, light, dark, mid=None):
    return linear(name, light, mid, dark) if mid else linear(name, light, dark, x1=.2, y1=0, x2=.8, y2=1)


# id: (file stem, light, dark, drawing(body) -> svg centred on (0, 0))
def star(_):
    return bevel(path(star_path(5, 23, 11.5), "url(#c)") + disc(0, 1, 7.5, "#b8730c") + disc(0, 1, 4.2, "#fff3b8")
                 + path("M0 -23L3.2 -7.5L0 -3z", "#ffffff", 'fill-opacity=".35"'))


def ruby(_):
    return bevel(path("M-12 -16H12L21 -5L0 20L-21 -5z", "url(#c)")
                 + path("M-7 -5L0 20L7 -5L0 -16z", "#ffffff", 'fill-opacity=".25"')
                 + path("M7 -5H21L0 20z", "#000000", 'fill-opacity=".22"')
                 + line("M-20 -5H20M-12 -16L-7 -5M12 -16L7 -5", "#ffd0c8", .9))


def shield(_):
    return bevel(path("M0 -21Q9 -15 18 -16V2Q17 15 0 22Q-17 15 -18 2V-16Q-9 -15 0 -21z", "url(#c)")
                 + line("M-10 -5L0 2L10 -5M-10 4L0 11L10 4", "#eaf4ff", 3.2))


def banknote(_):
    return at(0, 0, bevel(rect(-21, -13, 42, 26, "url(#c)", 'rx="3"'))
              + rect(-17, -9, 34, 18, "none", 'stroke="#d9ffd0" stroke-width="1.2" rx="2"')
              + disc(0, 0, 6.5, "#f6e7c1") + path("M-1.5 -4h3v8h-3z", "#138a45")
              + disc(-12, 0, 2, "#d9ffd0") + disc(12, 0, 2, "#d9ffd0"), "rotate(-18)")


def fedora(_):
    return bevel(path("M-23 9Q-15 3 -13 3L-10 -12Q-5 -17 0 -12Q5 -17 10 -12L13 3Q19 3 23 7Q14 17 0 16Q-14 17 -23 9z", "url(#c)")
                 + path("M-12.6 -1Q0 4 12.6 -1L13.2 5Q0 10 -13.2 5z", "#2c1250")
                 + path("M-6 -13Q0 -9 6 -13", "none", 'stroke="#f3dcff" stroke-width="1.5"'))


def watch(_):
    return bevel(disc(0, 3, 18, "url(#c)") + rect(-4.5, -21, 9, 8, "url(#c)", 'rx="2"') + disc(0, -22, 3, "none", 'stroke="#93a4bb" stroke-width="2"')
                 + disc(0, 3, 13, "#fffdf4", 'stroke="#5b6b85" stroke-width="1.2"')
                 + "".join(rect(-.8, -8.5, 1.6, 3, "#5b6b85", f'transform="translate(0 3) rotate({a})"') for a in range(0, 360, 90))
                 + line("M0 -5V3L6 7", INK, 2.2))


def key(_):
    return at(0, 0, bevel(disc(-11, 0, 10, "url(#c)") + rect(-3, -3.6, 27, 7.2, "url(#c)", 'rx="1.5"')
                          + rect(14, 3, 4.5, 7, "url(#c)") + rect(20, 3, 4, 5, "url(#c)"))
              + disc(-11, 0, 4.2, "#5a2a08") + disc(-13, -2.5, 2, "#ffe2b8"), "rotate(-40)")


def magnifier(_):
    return bevel(at(0, 0, rect(-3.8, 8, 7.6, 17, "#0a5f6e", 'rx="2.5"'), "rotate(-45)")
                 + disc(-4, -4, 15.5, "url(#c)") + disc(-4, -4, 10, "#dffbff")
                 + path("M-11 -7Q-10 -12 -5 -13", "none", 'stroke="#ffffff" stroke-width="2.6" stroke-linecap="round"'))


def heart(_):
    return bevel(path("M0 20C-10 12 -22 4 -22 -7C-22 -15 -16 -20 -10 -20C-5 -20 -2 -17 0 -13C2 -17 5 -20 10 -20C16 -20 22 -15 22 -7C22 4 10 12 0 20z", "url(#c)")
                 + path("M-15 -10Q-14 -15 -9 -16", "none", 'stroke="#ffe0f0" stroke-width="2.4" stroke-linecap="round"')
                 + disc(0, -1, 3.2, "#ffd8ec", 'stroke="#a3185c" stroke-width="1"'))


def clover(_):
    leaf = "M0 -2C-4 -6 -12 -6 -12 -13C-12 -19 -5 -21 0 -15C5 -21 12 -19 12 -13C12 -6 4 -6 0 -2z"
    return bevel(path("M-1.8 2Q-2 14 -7 21L-3 22Q2 14 1.8 2z", "#4f7010")
                 + at(0, -1, path(leaf, "url(#c)")) + at(0, -1, path(leaf, "url(#c)"), "rotate(120)")
                 + at(0, -1, path(leaf, "url(#c)"), "rotate(-120)") + disc(0, -1, 3, "#f2ffc0"))


def bell(_):
    return bevel(path("M-3 -20H3V-17Q14 -15 15 -2Q15 8 21 12V15H-21V12Q-15 8 -15 -2Q-14 -15 -3 -17z", "url(#c)")
                 + disc(0, 18.5, 4, "#5a3010") + rect(-18, 11, 36, 2.2, "#ffd9b0", 'fill-opacity=".6"')
                 + path("M-9 -6Q-8 -12 -3 -13", "none", 'stroke="#ffe6cc" stroke-width="2.2" stroke-linecap="round"'))


def moon(_):
    return bevel(path("M6 -21A21 21 0 1 0 19 11A16 16 0 1 1 6 -21z", "url(#c)")
                 + path(star_path(4, 7, 2.2), "#e8e6ff", 'transform="translate(10 -6)"'))


def anchor(_):
    return bevel(disc(0, -16, 4.5, "none", 'stroke="url(#c)" stroke-width="3.5"')
                 + rect(-2.6, -12, 5.2, 31, "url(#c)") + rect(-11, -8, 22, 4.5, "url(#c)", 'rx="2"')
                 + path("M-21 4L-16 6Q-13 15 0 18Q13 15 16 6L21 4L19 13Q12 22 0 23Q-12 22 -19 13z", "url(#c)"))


def note(_):
    return bevel(path("M-6 14A8 6.5 -20 1 1 -6 13.9zM1 12V-20H5Q8 -12 16 -9Q21 -6 18 2Q17 -5 5 -6V12z", "url(#c)")
                 + ellipse(-9, 12, 3, 2, "#d8fff0", 'fill-opacity=".7" transform="rotate(-20 -9 12)"'))


def crown(_):
    return bevel(path("M-21 -9L-13 -1L-7 -17L0 -4L7 -17L13 -1L21 -9L17 14H-17z", "url(#c)")
                 + rect(-17, 9, 34, 5, "#4a0a1e", 'fill-opacity=".55"')
                 + disc(-7, -17, 2.8, "#ffd86a") + disc(7, -17, 2.8, "#ffd86a") + disc(-21, -9, 2.4, "#ffd86a")
                 + disc(21, -9, 2.4, "#ffd86a") + disc(0, 4, 3, "#ffd0dc"))


def hourglass(_):
    return bevel(rect(-15, -21, 30, 5, "#7a5a2a", 'rx="2"') + rect(-15, 16, 30, 5, "#7a5a2a", 'rx="2"')
                 + path("M-12 -16H12Q12 -5 3 0Q12 5 12 16H-12Q-12 5 -3 0Q-12 -5 -12 -16z", "url(#c)")
                 + path("M-7 -11H7Q5 -5 0 -2Q-5 -5 -7 -11zM0 3L8 14H-8z", "#8a6a30"))


KINDS = {
    1: ("Star", "#ffe98a", "#e59a13", star),
    2: ("Ruby", "#ff7a6b", "#c2182f", ruby),
    3: ("Shield", "#6fb7ff", "#1d4fc4", shield),
    4: ("Banknote", "#8ce88a", "#138a45", banknote),
    5: ("Hat", "#d79bff", "#7430b8", fedora),
    6: ("Watch", "#ffffff", "#93a4bb", watch),
    7: ("Key", "#ffbe70", "#d2600f", key),
    8: ("Magnifier", "#9ff6ff", "#0f9bb0", magnifier),
    9: ("Locket", "#ffa8d6", "#d0307f", heart),
    10: ("Clover", "#dcf77a", "#6f9a10", clover),
    11: ("Bell", "#d9a070", "#7a4520", bell),
    12: ("Moon", "#aeb2ff", "#3a3aa8", moon),
    13: ("Anchor", "#c9d0dc", "#4f5b72", anchor),
    14: ("Note", "#a6ffe4", "#18a07c", note),
    15: ("Crown", "#f06a88", "#7a1030", crown),
    16: ("Hourglass", "#f6e2b6", "#b08e50", hourglass),
}


def medallion(rim="url(#kit-brass)"):
    """The round dark ground that sets the board power-ups apart from every ordinary chip."""
    return (f'<defs>{radial("m", "#2e4578", "#0d1430", cx=.4, cy=.35, r=.7)}</defs>'
            + bevel(disc(0, 0, 22, "url(#m)", f'stroke="{rim}" stroke-width="3"')))


def cross(_):
    arm = "M-4.5 -20L0 -25L4.5 -20V-5H-4.5z"
    arms = "".join(path(arm, "url(#c)", f'transform="rotate({a})"') for a in (0, 90, 180, 270))
    return medallion() + bevel(arms + disc(0, 0, 6.5, "url(#c)") + disc(0, 0, 3, "#fff4e0"))


def bolt(_):
    return (medallion() + path("M-20 0L-13 -5V5zM20 0L13 -5V5z", "#9ff6ff")
            + bevel(path("M3 -21L-11 3H-1L-5 21L11 -4H1z", "url(#c)"))
            + path("M3 -21L-11 3H-6z", "#ffffff", 'fill-opacity=".55"'))


def bomb(_):
    return (f'<defs>{radial("b", "#5a6a90", "#0b1020", cx=.35, cy=.35, r=.75)}</defs>'
            + bevel(disc(-1, 4, 17, "url(#b)") + rect(-7, -17, 12, 7, "url(#kit-brass)", 'rx="1.5" transform="rotate(20 -1 -13)"'))
            + path("M2 -16Q6 -24 13 -20", "none", 'stroke="#c9a36a" stroke-width="2.4" stroke-linecap="round"')
            + path(star_path(8, 7, 2.5), "#ffd24a", 'transform="translate(14 -20)"') + disc(14, -20, 2.4, "#ffffff")
            + ellipse(-8, -3, 5, 3.2, "#ffffff", 'fill-opacity=".35" transform="rotate(-35 -8 -3)"'))


POWERUPS = {
    101: ("Cross", "#ffd0a0", "#e8734a", cross),
    102: ("Lightning", "#ffffff", "#5fd8ff", bolt),
    103: ("Bomb", "#ffd24a", "#e8734a", bomb),
}


def chip_svg(chip_id):
    stem, light, dark, draw = {**KINDS, **POWERUPS}[chip_id]
    return f'<defs>{grad("c", light, dark)}</defs>' + draw(chip_id)


def chip_picture(chip_id, size=CELL):
    """The chip drawn in a 52-unit square, rendered at `size` pixels."""
    body = at(26, 26, chip_svg(chip_id))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 52 52">'
           f'<defs>{KIT_DEFS}</defs>{body}</svg>')
    return render(svg, size, size)


def file_of(chip_id):
    return CHIP_DIR + {**KINDS, **POWERUPS}[chip_id][0] + ".png"


def button_icon(chip_id):
    """The small icon of a kind on a power-up button's badge: the chip itself at 32 px."""
    return chip_picture(chip_id, 32)


for _id in {**KINDS, **POWERUPS}:
    add(file_of(_id), chip_picture, _id)
for _id in KINDS:
    add(f"gfx/gui/mainGame/Chip{_id}.png", button_icon, _id)

