"""The big centred captions of the level screen: lettering in brass with a dark outline, a drop
shadow and a soft dark halo behind, each fitted to the room the game leaves it."""
from kit.lettering import fit, width
from kit.registry import add
from kit.svg import label, linear, picture, radial

C = "Local/EN/gfx/captions/"


def caption(text, max_w, max_h, size=96, face=("#fff6d0", "#f2c23a", "#b87818")):
    size = min(fit(text, size, max_w - 40, spacing=4), int(max_h * .8))
    w = min(max_w, int(width(text, size, spacing=4) + size * .5) + 40)
    h = min(max_h, int(size * 1.35))
    defs = linear("cf", *face) + radial("cg", "#0b1020aa", "#0b102000")
    y = h / 2 + size * .36
    out = f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="url(#cg)"/>'
    out += label(w / 2 + 3, y + 5, text, size, "#05081299", spacing=4)
    out += label(w / 2, y, text, size, "#0b1020", spacing=4, more=f'stroke="#0b1020" stroke-width="{max(4, size * .09):.1f}" stroke-linejoin="round"')
    out += label(w / 2, y - 1.5, text, size, "#fffbe8", spacing=4)
    out += label(w / 2, y, text, size, "url(#cf)", spacing=4)
    return picture(w, h, out, defs)


CORAL = ("#ffd0b8", "#e8734a", "#a8432a")
TEAL = ("#d8fff8", "#5fd0d0", "#1f6f78")

add(C + "GetReady.png", caption, "GET READY", 620, 140, 92)
add(C + "Go.png", caption, "GO!", 420, 170, 150, TEAL)
add(C + "Completed.png", caption, "LEVEL COMPLETED", 900, 160, 92)
add(C + "NoMatch.png", caption, "NO MORE MOVES", 860, 150, 84, CORAL)
add(C + "TimesUp.png", caption, "TIME IS UP", 760, 136, 88, CORAL)
add(C + "LifesUp.png", caption, "EXTRA LIFE", 700, 140, 84, TEAL)
