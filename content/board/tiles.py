"""The three tile faces, one cell (52x52) each.

Id 1 is a cleared cell: dark lacquer, half transparent, because the game draws a base tile twice
(alpha a shows as 1 - (1 - a)^2). Id 2 (one hit left, the "reds") is a glazed brick-red Deco tile;
id 3 (two hits left) a riveted iron plate. The debris faces Tile0.png and Tile1.png are the same
pictures as ids 2 and 3: the game cuts them into 13 px squares that fly off."""
from kit.registry import add
from kit.svg import disc, line, linear, path, picture, rect

TILE_DIR = "gfx/Match3/Tiles/"
S = 52


def cleared():
    return picture(S, S, rect(1.5, 1.5, 49, 49, "#0d1430", 'fill-opacity=".52" rx="4" stroke="#ffffff" stroke-opacity=".07"')
                   + rect(4, 4, 44, 2, "#000000", 'fill-opacity=".25"'))


def brick():
    defs = linear("t2", "#a8484a", "#7d2c36", "#5e1e2c")
    fan = "".join(line(f"M26 50L{x} 31", "#ffd0b8", 1, 'stroke-opacity=".14"') for x in range(6, 50, 7))
    body = (rect(1.5, 1.5, 49, 49, "url(#t2)", 'rx="4" stroke="#d27868" stroke-width="1.2"')
            + path("M6 31H46", "none", 'stroke="#ffd0b8" stroke-opacity=".18" stroke-width="1.2"') + fan
            + path("M16 50A10 10 0 0 1 36 50", "none", 'stroke="#ffd0b8" stroke-opacity=".22" stroke-width="1.4"')
            + rect(4, 3.5, 44, 3, "#ffffff", 'fill-opacity=".10" rx="1.5"')
            + rect(3, 46.5, 46, 2.5, "#000000", 'fill-opacity=".22" rx="1.2"'))
    return picture(S, S, body, defs)


def iron():
    defs = linear("t3", "#a5b2c4", "#6a788e", "#465268", x1=0, y1=0, x2=.6, y2=1)
    rivets = "".join(disc(x, y, 2.2, "#dfe7f2", 'stroke="#2f394b" stroke-width=".8"') for x in (7, 45) for y in (7, 45))
    body = (rect(1.5, 1.5, 49, 49, "url(#t3)", 'rx="4" stroke="#d5deea" stroke-width="1.2"')
            + rect(11, 11, 30, 30, "none", 'stroke="#2f394b" stroke-opacity=".35" stroke-width="1.4" rx="2"')
            + path("M12 40L40 12", "none", 'stroke="#ffffff" stroke-opacity=".16" stroke-width="5"')
            + rivets + rect(4, 3.5, 44, 3, "#ffffff", 'fill-opacity=".14" rx="1.5"'))
    return picture(S, S, body, defs)


TILES = {1: ("Cleared", cleared), 2: ("Red", brick), 3: ("Iron", iron)}


def file_of(tile_id):
    return TILE_DIR + TILES[tile_id][0] + ".png"


for _id, (_stem, _make) in TILES.items():
    add(file_of(_id), _make)
add("gfx/effects/Board/Tile0.png", brick)
add("gfx/effects/Board/Tile1.png", iron)
