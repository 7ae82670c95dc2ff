"""The one panel shape, the one button shape and the shapes they share.

A panel ("plate") is dark lacquer with cut corners, a brass rim and a brass hairline inside it.
A button is the same cut-corner shape, smaller, filled with a coloured gradient, bevelled, with its
word embossed on it. Windows are plates with a title band; sockets are round brass-rimmed wells."""
from .palette import BRASS, CORAL, CORAL_DARK, CORAL_LIGHT, CREAM, GREY_LIGHT, INK, NAVY, TEAL, TEAL_DARK, TEAL_LIGHT
from .svg import TITLE_FONT, bevel, disc, embossed, fmt, label, linear, path, rect


def cut_outline(x, y, w, h, cut, inset=0.0):
    """The cut-corner outline: an octagon with 45° corners of size `cut`."""
    l, t, r, b = x + inset, y + inset, x + w - inset, y + h - inset
    c = max(0.0, cut - inset * .4)
    return (f"M{fmt(l + c)} {fmt(t)}H{fmt(r - c)}L{fmt(r)} {fmt(t + c)}V{fmt(b - c)}L{fmt(r - c)} {fmt(b)}"
            f"H{fmt(l + c)}L{fmt(l)} {fmt(b - c)}V{fmt(t + c)}z")


def plate(x, y, w, h, cut=14, rim=3.5, fill="url(#kit-lacquer)", hairline=True):
    """The panel: lacquer, brass rim, and a hairline 6 px inside (the rim stays inside the box)."""
    half = rim / 2
    out = path(cut_outline(x + half, y + half, w - rim, h - rim, cut), fill,
               f'stroke="url(#kit-brass)" stroke-width="{fmt(rim)}"')
    if hairline:
        out += path(cut_outline(x, y, w, h, cut, 7), "none", 'stroke="#d9a441" stroke-opacity=".45" stroke-width="1.2"')
    return out


def sunburst(cx, cy, r, rays=24, colour="#ffffff", opacity=.07, start=0):
    """Thin wedges from a centre, the poster's sunburst."""
    import math
    out = ""
    for i in range(rays):
        if i % 2:
            continue
        a0 = math.radians(start + 360 * i / rays)
        a1 = math.radians(start + 360 * (i + 1) / rays)
        out += path(f"M{fmt(cx)} {fmt(cy)}L{fmt(round(cx + r * math.sin(a0), 2))} {fmt(round(cy - r * math.cos(a0), 2))}"
                    f"L{fmt(round(cx + r * math.sin(a1), 2))} {fmt(round(cy - r * math.cos(a1), 2))}z", colour,
                    f'fill-opacity="{fmt(opacity)}"')
    return out


def deco_corners(x, y, w, h, size=18, colour=BRASS):
    """Stepped Deco ornaments in the four corners, inside the hairline."""
    out = ""
    for sx, sy, px, py in ((1, 1, x, y), (-1, 1, x + w, y), (1, -1, x, y + h), (-1, -1, x + w, y + h)):
        d = (f"M{fmt(px + sx * 12)} {fmt(py + sy * (12 + size))}V{fmt(py + sy * 12)}H{fmt(px + sx * (12 + size))}"
             f"M{fmt(px + sx * 16)} {fmt(py + sy * (12 + size * .6))}V{fmt(py + sy * 16)}H{fmt(px + sx * (12 + size * .6))}")
        out += path(d, "none", f'stroke="{colour}" stroke-width="1.6" stroke-opacity=".8"')
    return out


def title_band(x, y, w, text, size=30, h=46):
    """(The band is 30 px narrower than the window on each side.)"""
    """A window's title: a brass-edged band with embossed letters, centred on the window's width."""
    band = path(cut_outline(x + 30, y, w - 60, h, 12), "url(#kit-title-band)", 'stroke="url(#kit-brass)" stroke-width="2.5"')
    return (f'<defs>{linear("kit-title-band", TEAL_LIGHT, TEAL, TEAL_DARK)}</defs>' + bevel(band)
            + embossed(x + w / 2, y + h / 2 + size * .36, text, size, spacing=3))


def blank_band(x, y, w, h):
    """The title band's shape without letters, for a window whose title the game writes."""
    band = path(cut_outline(x, y, w, h, 12), "url(#kit-title-band)", 'stroke="url(#kit-brass)" stroke-width="2.5"')
    return f'<defs>{linear("kit-title-band", TEAL_LIGHT, TEAL, TEAL_DARK)}</defs>' + bevel(band)


_window_count = [0]


def window(w, h, title=None, cut=22, title_size=30, title_y=18, title_h=46):
    """A whole window of w x h: plate, a faint sunburst rising from its foot, corner ornaments,
    and the title band when given."""
    _window_count[0] += 1
    clip = f"kit-win-{_window_count[0]}"
    out = bevel(plate(4, 4, w - 8, h - 10, cut, rim=4))
    out += (f'<clipPath id="{clip}"><path d="{cut_outline(10, 10, w - 20, h - 22, cut - 4)}"/></clipPath>'
            f'<g clip-path="url(#{clip})">{sunburst(w / 2, h - 10, max(w, h) * 1.2, 36, "#f6e7c1", .035, start=-90)}</g>')
    out += deco_corners(4, 4, w - 8, h - 10)
    if title:
        out += title_band(4, title_y, w - 8, title, title_size, title_h)
    return out


BUTTON_FACES = {
    "teal": (TEAL_LIGHT, TEAL, TEAL_DARK),
    "coral": (CORAL_LIGHT, CORAL, CORAL_DARK),
    "navy": ("#33467a", NAVY, "#0b1130"),
    "grey": ("#6a7082", "#4a5061", "#2c3140"),
    "brass": ("#ffe6a0", "#d9a441", "#8a5d18"),
}


def button_face_defs(kind):
    top, mid, bottom = BUTTON_FACES[kind]
    return linear(f"kit-btn-{kind}", top, mid, bottom)


def button(w, h, text, kind="teal", size=None, font=TITLE_FONT, spacing=2, cut=None, dim=False):
    """The one button: a bevelled cut-corner face with a brass rim and its word embossed.
    `dim` greys it for the unavailable form; the shape stays the same."""
    kind = "grey" if dim else kind
    cut = cut if cut is not None else min(12, h * .3)
    size = size or round(h * .5)
    face = path(cut_outline(3, 2, w - 6, h - 7, cut), f"url(#kit-btn-{kind})", 'stroke="url(#kit-brass)" stroke-width="2.5"')
    if dim:
        face = path(cut_outline(3, 2, w - 6, h - 7, cut), f"url(#kit-btn-{kind})", f'stroke="{GREY_LIGHT}" stroke-width="2.5"')
    shine = path(cut_outline(7, 5, w - 14, (h - 7) * .42, cut * .6), "#ffffff", 'fill-opacity=".10"')
    letters = (label(w / 2, h / 2 + size * .33 - 1, text, size, "#c3c7d0", font, spacing) if dim else
               embossed(w / 2, h / 2 + size * .33 - 1.5, text, size, font, spacing, face=CREAM))
    return f"<defs>{button_face_defs(kind)}</defs>" + bevel(face) + shine + letters


def socket(cx, cy, r, fill=NAVY):
    """A round well with a brass rim, as under the tool buttons and badges."""
    return (disc(cx, cy, r, fill, 'stroke="url(#kit-brass)" stroke-width="4"')
            + disc(cx, cy, r - 5, "none", f'stroke="{INK}" stroke-opacity=".6" stroke-width="2"'))


def field(x, y, w, h, cut=6):
    """A sunken dark field inside a window, for lists and text areas."""
    return (path(cut_outline(x, y, w, h, cut), INK, 'fill-opacity=".72" stroke="#d9a441" stroke-opacity=".55" stroke-width="1.5"')
            + rect(x + 3, y + 3, w - 6, 3, "#000000", 'fill-opacity=".35"'))

