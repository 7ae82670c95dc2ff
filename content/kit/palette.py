"""The palette: the six colours of the posters, and the shades that the interface derives from them."""

INK = "#0b1020"
NAVY = "#16213f"
TEAL = "#1f6f78"
CORAL = "#e8734a"
BRASS = "#d9a441"
CREAM = "#f6e7c1"

# Shades used across the interface.
LACQUER_TOP = "#1d2b52"
LACQUER_BOTTOM = "#0d1430"
BRASS_LIGHT = "#fff0b8"
BRASS_MID = "#e2b04a"
BRASS_DARK = "#9a6a1e"
TEAL_LIGHT = "#3fa3a8"
TEAL_DARK = "#124a52"
CORAL_LIGHT = "#ff9c74"
CORAL_DARK = "#a8432a"
GREY_LIGHT = "#8c93a3"
GREY_DARK = "#3b4152"


def rgb(colour):
    """'#rrggbb' or '#rrggbbaa' as a tuple of ints (alpha 0-255 when given)."""
    h = colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in range(0, len(h), 2))


def mix(a, b, t):
    """The colour t of the way from a to b, as '#rrggbb'."""
    ca, cb = rgb(a)[:3], rgb(b)[:3]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))
