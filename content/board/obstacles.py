"""The obstacles and their debris: the two chains (over the chip, which shows through) and the
chest (which covers it).

The debris pictures are the pieces of the whole obstacle: each is centred at its start offset
from the tile centre (board-0 at (+7, +2), board-1 at (+1, -1), board-2 at (0, +8); chain-0 … 3 at
(-17, +18), (-5, +5), (+4, -5), (+18, -18)), so drawing them there rebuilds the obstacle before
the pieces fly. So each piece is drawn at its place in the cell, shifted back by its offset."""
from kit.registry import add
from kit.svg import at, bevel, disc, group, linear, path, picture, rect

S = 52
OBST_DIR = "gfx/Match3/Obstacles/"
FX = "gfx/effects/Board/"

LINK_AT = [(-17, 18), (-5, 5), (4, -5), (18, -18)]
PLANK_AT = {"board-0": (7, 2), "board-1": (1, -1), "board-2": (0, 8)}

DEFS = (linear("steel", "#f4f7fb", "#a9b6c8", "#55627a", x1=0, y1=0, x2=.7, y2=1)
        + linear("wood", "#d89a5a", "#a8652e", "#7a4420")
        + linear("wood2", "#c98a4e", "#96572a", "#6c3b1c"))


def link(i):
    """Link i of the "/" chain, centred on (0, 0): odd links are seen edge-on."""
    if i % 2 == 0:
        ring = path("M-10 0a10 6.2 0 1 0 20 0a10 6.2 0 1 0 -20 0zM-5.5 0a5.5 2.4 0 1 1 11 0a5.5 2.4 0 1 1 -11 0z",
                    "url(#steel)", 'fill-rule="evenodd" stroke="#2a3242" stroke-width=".9"')
    else:
        ring = rect(-10.5, -2.6, 21, 5.2, "url(#steel)", 'rx="2.6" stroke="#2a3242" stroke-width=".9"')
    return at(0, 0, bevel(ring), "rotate(-45)")


def chain_body(mirrored=False, only=None):
    """The four links at their places in the cell (centre (26, 26)); `only` draws one of them."""
    out = ""
    for i, (x, y) in enumerate(LINK_AT):
        if only is None or only == i:
            out += at(26 + x, 26 + y, link(i))
    return group(out, "translate(52 0) scale(-1 1)") if mirrored else out


def chain(mirrored):
    return picture(S, S, chain_body(mirrored), DEFS)


def chain_piece(i):
    x, y = LINK_AT[i]
    # The piece picture is 26x26, centred on the link.
    return picture(26, 26, at(13, 13, link(i)), DEFS)


def plank(y0, h, fill, x0=4, w=44):
    return (rect(x0, y0, w, h, fill, 'stroke="#4a2810" stroke-width="1"')
            + path(f"M{x0 + 4} {y0 + h * .55}Q{x0 + w * .36} {y0 + h * .35} {x0 + w * .6} {y0 + h * .6}T{x0 + w - 4} {y0 + h * .45}", "none",
                   'stroke="#5a3214" stroke-opacity=".45" stroke-width=".9"'))


PLANKS = {
    # name: (drawing in cell coordinates)
    # The lid and the left post fly left; the middle plank with the lock flies right.
    "board-1": lambda: bevel(plank(3, 15, "url(#wood)") + rect(4, 18, 7, 15, "url(#wood)", 'stroke="#4a2810" stroke-width="1"')
                             + rect(5, 4, 42, 3, "#ffd9a8", 'fill-opacity=".25"')),
    "board-0": lambda: bevel(plank(18, 15, "url(#wood2)", 11, 37)
                             + rect(21, 20, 10, 11, "url(#kit-brass)", 'rx="1.5"') + disc(26, 25, 1.8, "#3a2410")
                             + rect(25.2, 25, 1.6, 4, "#3a2410")),
    "board-2": lambda: bevel(plank(33, 16, "url(#wood)")),
}

BRACKETS = "".join(path(d, "url(#kit-brass)", 'stroke="#5a3a10" stroke-width=".7"') for d in (
    "M3 3H14V7H7V14H3z", "M49 3H38V7H45V14H49z", "M3 49H14V45H7V38H3z", "M49 49H38V45H45V38H49z"))


def chest():
    return picture(S, S, PLANKS["board-1"]() + PLANKS["board-2"]() + PLANKS["board-0"]() + BRACKETS, DEFS)


def plank_piece(name):
    dx, dy = PLANK_AT[name]
    # A 50x50 piece centred on the tile centre + offset: the cell drawing moves by (25 - 26 - dx).
    return picture(50, 50, group(PLANKS[name](), f"translate({-1 - dx} {-1 - dy})"), DEFS)


OBSTACLES = {1: "ChainRising.png", 2: "ChainFalling.png", 3: "Chest.png"}

add(OBST_DIR + OBSTACLES[1], chain, False)
add(OBST_DIR + OBSTACLES[2], chain, True)
add(OBST_DIR + OBSTACLES[3], chest)
for _i in range(4):
    add(f"{FX}chain-{_i}.png", chain_piece, _i)
for _name in PLANKS:
    add(f"{FX}{_name}.png", plank_piece, _name)
