"""The eleven vehicles of the map's roads, seen from the side. Each stands with its wheels on the
picture's line h - 4 (the game puts that line on the road). Cars 5, 6 and 10 face right, the others
left; 1 (the patrol car) and 2 (the fire engine) have a second frame with the other light on."""
from kit.registry import add
from kit.svg import disc, path, picture, rect

from .art import DEFS, INK, glow

H = 44


def wheels(*xs, r=6):
    base = H - 4 - r
    return "".join(disc(x, base, r, INK) + disc(x, base, r * .42, "#8a8aa8") for x in xs)


def lights(front_x, rear_x, y):
    return (disc(front_x, y, 2.4, "#fff3d0") + glow(front_x, y, 9, opacity=.8) + rect(rear_x - 1, y - 1, 3, 4, "#ff4a3a"))


def sedan(colour, roof=None, w=88):
    """A rounded Deco saloon facing left."""
    roof = roof or colour
    b = H - 10
    out = path(f"M4 {b}Q2 {b - 10} 14 {b - 12}L26 {b - 14}Q34 {b - 26} 46 {b - 26}H62Q72 {b - 26} 78 {b - 14}L{w - 2} {b - 10}V{b}z", colour)
    out += path(f"M30 {b - 14}Q36 {b - 23} 46 {b - 23}H52V{b - 14}z", "#bfe0ff") + path(f"M55 {b - 23}H62Q69 {b - 23} 73 {b - 14}H55z", "#bfe0ff")
    out += rect(4, b - 3, w - 6, 2, "#f6e7c1", 'fill-opacity=".6"') + path(f"M46 {b - 26}H62Q72 {b - 26} 78 {b - 14}H70Q66 {b - 22} 60 {b - 22}z", roof)
    out += path(f"M4 {b}H{w - 2}V{b - 4}H4z", "#00001a", 'fill-opacity=".25"')
    return out + wheels(20, w - 18) + lights(5, w - 3, b - 8)


def police(flash):
    out = sedan("#16213f", w=90) + rect(8, H - 22, 76, 3, "#f6e7c1")
    red, blue = ("#ff3a2a", "#2a3a6a") if flash else ("#5a2020", "#4a8aff")
    out += rect(44, H - 40, 8, 5, red) + rect(53, H - 40, 8, 5, blue)
    out += glow(48 if flash else 57, H - 38, 16, "redglow" if flash else "glow", .95)
    return out


def fire_engine(flash):
    b = H - 10
    out = rect(4, b - 22, 26, 22, "#c8302a") + path(f"M4 {b - 22}L10 {b - 30}H28V{b - 22}z", "#c8302a") + rect(10, b - 27, 16, 8, "#bfe0ff")
    out += rect(30, b - 18, 66, 18, "#c8302a") + rect(34, b - 24, 58, 4, "#d9d2c0") + path(f"M34 {b - 27}H92", "none")
    for k in range(6):
        out += rect(38 + k * 9, b - 28, 2, 6, "#d9d2c0")
    out += rect(4, b - 4, 92, 4, "#7a1a1a") + rect(40, b - 12, 50, 3, "#d9a441")
    out += disc(12, b - 31, 3.4, "#ff3a2a" if flash else "#5a2020") + glow(12, b - 31, 14 if flash else 0.1, "redglow", .9 if flash else 0)
    return out + wheels(18, 56, 82) + lights(5, 95, b - 10)


def bus():
    b = H - 10
    out = path(f"M2 {b}V{b - 24}Q2 {b - 30} 10 {b - 30}H94Q98 {b - 30} 98 {b - 24}V{b}z", "#e8734a")
    out += rect(2, b - 12, 96, 4, "#f6e7c1")
    for k in range(6):
        out += rect(10 + k * 14, b - 26, 10, 10, "#ffd98a")
    return out + wheels(20, 80) + lights(97, 3, b - 5)


def van(colour, text_colour="#f6e7c1"):
    b = H - 10
    out = path(f"M2 {b}V{b - 12}L8 {b - 24}H26V{b - 30}H86V{b}z", colour) + rect(10, b - 22, 13, 9, "#bfe0ff")
    out += rect(30, b - 26, 52, 14, "#00001a", 'fill-opacity=".15"') + rect(34, b - 22, 44, 3, text_colour)
    return out + wheels(18, 70) + lights(3, 85, b - 6)


def taxi():
    out = sedan("#d9a441", "#b88a2a", 86)
    return out + rect(40, H - 42, 12, 5, "#16213f") + rect(8, H - 20, 70, 4, "#16213f")


def roadster(colour):
    b = H - 10
    out = path(f"M4 {b}Q2 {b - 8} 12 {b - 10}L40 {b - 12}L50 {b - 18}H60L64 {b - 12}H80Q90 {b - 12} 92 {b}z", colour)
    out += path(f"M50 {b - 18}L54 {b - 26}H56L58 {b - 18}z", "#bfe0ff") + rect(60, b - 20, 10, 4, INK)
    return out + wheels(20, 76) + lights(5, 91, b - 6)


def truck():
    b = H - 10
    out = rect(56, b - 26, 34, 26, "#1f6f78") + rect(60, b - 22, 24, 10, "#bfe0ff")
    out += rect(2, b - 30, 54, 26, "#6a5a4a") + rect(2, b - 4, 90, 4, "#2a2f48")
    for k in range(5):
        out += rect(6 + k * 10, b - 28, 6, 22, "#5a4a3a")
    return out + wheels(16, 44, 76) + lights(89, 3, b - 6)


def motorbike():
    b = H - 10
    out = path(f"M10 {b - 4}L22 {b - 14}H36L44 {b - 6}z", "#7a2f3a") + rect(22, b - 26, 8, 12, "#16213f") + disc(26, b - 30, 4, "#d9a07a")
    out += rect(22, b - 34, 8, 3, INK) + disc(8, b - 12, 2.2, "#fff3d0")
    return out + wheels(12, 40, r=6.5)


def milk_float():
    b = H - 10
    out = rect(4, b - 26, 72, 26, "#f6e7c1") + rect(4, b - 30, 72, 6, "#1f6f78") + rect(8, b - 20, 14, 10, "#bfe0ff")
    for k in range(6):
        out += rect(28 + k * 7, b - 18, 4, 12, "#ffffff")
    return out + wheels(18, 62) + lights(5, 75, b - 4)


# n: (width, maker, args); the pictures face left unless marked in the module text.
CARS = {
    1: (94, police, (False,)), 2: (100, fire_engine, (False,)),
    3: (88, sedan, ("#7a2f3a",)), 4: (86, taxi, ()), 5: (100, bus, ()), 6: (88, van, ("#1f6f78",)),
    7: (96, roadster, ("#e8734a",)), 8: (94, truck, ()), 9: (80, milk_float, ()), 10: (90, sedan, ("#3a6a8a", "#2a4a6a")),
    11: (52, motorbike, ()),
}
RIGHT = {5, 6, 10}


def car_picture(n, second=False):
    w, make, args = CARS[n]
    if n in (1, 2):
        args = (second,) if second else args
    body = make(*args)
    if (n in RIGHT) != (make in (bus, truck)):   # bus and truck are drawn facing right
        body = f'<g transform="translate({w} 0) scale(-1 1)">{body}</g>'
    return picture(w, H, body, DEFS)


for _n in CARS:
    add(f"gfx/Map/Car-{_n}.png", car_picture, _n)
add("gfx/Map/Car-1B.png", car_picture, 1, True)
add("gfx/Map/Car-2B.png", car_picture, 2, True)
