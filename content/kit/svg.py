"""SVG drawing: small builders for shapes, gradients, lettering and the shared filters, and the
SVG -> picture path through rsvg-convert.

Every builder returns SVG text, so pictures compose by concatenation. `document` wraps a body and
its definitions; `render` turns it into an RGBA Pillow image of exactly the given size."""
import io
import math
import subprocess

from PIL import Image

from .palette import BRASS, BRASS_DARK, BRASS_LIGHT, BRASS_MID, CREAM, LACQUER_BOTTOM, LACQUER_TOP

TITLE_FONT = "League Spartan"     # League Spartan Bold: titles, buttons, captions
TEXT_FONT = "Yanone Kaffeesatz"   # Yanone Kaffeesatz Regular: figures and running text


def fmt(v):
    """A number as short, stable text (no float noise in the sources)."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(**kw):
    return " ".join(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"' for k, v in kw.items() if v is not None)


def linear(name, *colours, x1=0, y1=0, x2=0, y2=1, offsets=None):
    """A linear gradient over the bounding box (top to bottom unless told otherwise)."""
    offsets = offsets or [i / max(1, len(colours) - 1) for i in range(len(colours))]
    stops = "".join(stop(o, c) for o, c in zip(offsets, colours))
    return f'<linearGradient id="{name}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">{stops}</linearGradient>'


def radial(name, *colours, cx=.5, cy=.5, r=.5, fx=None, fy=None, offsets=None):
    offsets = offsets or [i / max(1, len(colours) - 1) for i in range(len(colours))]
    stops = "".join(stop(o, c) for o, c in zip(offsets, colours))
    focus = f' fx="{fmt(fx)}" fy="{fmt(fy)}"' if fx is not None else ""
    return f'<radialGradient id="{name}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{focus}>{stops}</radialGradient>'


def stop(offset, colour):
    c = colour.lstrip("#")
    if len(c) == 8:
        return f'<stop offset="{fmt(offset)}" stop-color="#{c[:6]}" stop-opacity="{fmt(round(int(c[6:], 16) / 255, 3))}"/>'
    return f'<stop offset="{fmt(offset)}" stop-color="{colour}"/>'


def paint(fill):
    """Splits '#rrggbbaa' into a colour and an opacity, which librsvg needs apart."""
    if fill.startswith("#") and len(fill) == 9:
        return f'fill="{fill[:7]}" fill-opacity="{fmt(round(int(fill[7:], 16) / 255, 3))}"'
    return f'fill="{fill}"'


def stroke_paint(colour, width):
    if colour.startswith("#") and len(colour) == 9:
        return (f'stroke="{colour[:7]}" stroke-opacity="{fmt(round(int(colour[7:], 16) / 255, 3))}" '
                f'stroke-width="{fmt(width)}"')
    return f'stroke="{colour}" stroke-width="{fmt(width)}"'


def group(body, transform=None, more=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t} {more}>{body}</g>"


def at(x, y, body, more=""):
    """`body` moved to (x, y); `more` is appended to the transform (rotate, scale)."""
    return f'<g transform="translate({fmt(x)} {fmt(y)}) {more}">{body}</g>'


def rect(x, y, w, h, fill, more=""):
    return f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" {paint(fill)} {more}/>'


def path(d, fill, more=""):
    return f'<path d="{d}" {paint(fill)} {more}/>'


def line(d, colour, width, more=""):
    return f'<path d="{d}" fill="none" {stroke_paint(colour, width)} stroke-linecap="round" stroke-linejoin="round" {more}/>'


def disc(x, y, r, fill, more=""):
    return f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" {paint(fill)} {more}/>'


def ellipse(x, y, rx, ry, fill, more=""):
    return f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {paint(fill)} {more}/>'


def polygon(points, fill, more=""):
    return path("M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + "z", fill, more)


def star_path(points, outer, inner, turn=0.0):
    """A star of `points` points around (0, 0); the first points straight up (then turned by `turn`°)."""
    out = []
    for i in range(2 * points):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / points + math.radians(turn)
        out.append(f"{fmt(round(r * math.sin(a), 2))} {fmt(round(-r * math.cos(a), 2))}")
    return "M" + "L".join(out) + "z"


def regular_path(sides, r, turn=0.0):
    pts = []
    for i in range(sides):
        a = 2 * math.pi * i / sides + math.radians(turn)
        pts.append(f"{fmt(round(r * math.sin(a), 2))} {fmt(round(-r * math.cos(a), 2))}")
    return "M" + "L".join(pts) + "z"


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def label(x, y, text, size, fill=CREAM, font=TITLE_FONT, spacing=2, anchor="middle", more=""):
    """One line of lettering with its baseline at y: League Spartan in its bold, Yanone Kaffeesatz
    in its regular weight (the two faces that the game ships)."""
    weight = 700 if font == TITLE_FONT else 400
    return (f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{font}" font-weight="{weight}" '
            f'font-size="{fmt(size)}" {paint(fill)} text-anchor="{anchor}" letter-spacing="{fmt(spacing)}" {more}>'
            f"{escape(text)}</text>")


def embossed(x, y, text, size, font=TITLE_FONT, spacing=2, face="url(#kit-brass)", anchor="middle", shadow=True):
    """Lettering cut in brass: a dark drop below and right, a light edge above, then the face."""
    out = ""
    if shadow:
        out += label(x + size * .05, y + size * .07, text, size, "#05081299", font, spacing, anchor)
    out += label(x, y - 1, text, size, "#fff6d8", font, spacing, anchor)
    out += label(x, y, text, size, face, font, spacing, anchor)
    return out


# The definitions that every picture may use: brass and lacquer, the bevel and the grain.
KIT_DEFS = "".join([
    linear("kit-brass", BRASS_LIGHT, BRASS_MID, BRASS_DARK, BRASS),
    linear("kit-brass-side", BRASS_LIGHT, BRASS_MID, BRASS_DARK, BRASS, x2=1, y2=1),
    linear("kit-lacquer", LACQUER_TOP, LACQUER_BOTTOM),
    linear("kit-cream", "#fffaf0", CREAM, "#e7cf98"),
    '''<filter id="kit-bevel" x="-30%" y="-30%" width="160%" height="160%" color-interpolation-filters="sRGB">
      <feGaussianBlur in="SourceAlpha" stdDeviation="2"/>
      <feSpecularLighting surfaceScale="4" specularConstant=".7" specularExponent="20" lighting-color="#fff">
        <feDistantLight azimuth="235" elevation="42"/></feSpecularLighting>
      <feComposite in2="SourceAlpha" operator="in"/>
      <feComposite in2="SourceGraphic" operator="arithmetic" k2="1" k3="1" result="lit"/>
      <feMorphology in="SourceAlpha" operator="dilate" radius="1" result="edge"/>
      <feOffset dx="1" dy="2.5"/><feGaussianBlur stdDeviation="1.5"/>
      <feComponentTransfer result="shadow"><feFuncA type="linear" slope=".6"/></feComponentTransfer>
      <feMerge><feMergeNode in="shadow"/><feMergeNode in="edge"/><feMergeNode in="lit"/></feMerge></filter>''',
    '''<filter id="kit-bevel-flat" x="-30%" y="-30%" width="160%" height="160%" color-interpolation-filters="sRGB">
      <feGaussianBlur in="SourceAlpha" stdDeviation="2"/>
      <feSpecularLighting surfaceScale="4" specularConstant=".7" specularExponent="20" lighting-color="#fff">
        <feDistantLight azimuth="235" elevation="42"/></feSpecularLighting>
      <feComposite in2="SourceAlpha" operator="in"/>
      <feComposite in2="SourceGraphic" operator="arithmetic" k2="1" k3="1"/></filter>''',
    '''<filter id="kit-shadow" x="-20%" y="-20%" width="140%" height="140%">
      <feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dx="2" dy="4"/>
      <feComponentTransfer><feFuncA type="linear" slope=".55"/></feComponentTransfer>
      <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>''',
    '''<filter id="kit-grain" x="0" y="0" width="100%" height="100%"><feTurbulence type="fractalNoise" baseFrequency=".9" numOctaves="2" seed="3"/>
      <feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 .05  .26 0 0 0 -.08"/></filter>''',
    '''<filter id="kit-blur2"><feGaussianBlur stdDeviation="2"/></filter>''',
    '''<filter id="kit-blur6"><feGaussianBlur stdDeviation="6"/></filter>''',
])


def bevel(body):
    """The one bevel: lit from the upper left, with a dark edge and a soft drop shadow."""
    return f'<g filter="url(#kit-bevel)">{body}</g>'


def bevel_flat(body):
    """The bevel without edge or shadow, for shapes that sit inside another."""
    return f'<g filter="url(#kit-bevel-flat)">{body}</g>'


def grain(w, h, x=0, y=0):
    return rect(x, y, w, h, "#000", 'filter="url(#kit-grain)"')


def document(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>{KIT_DEFS}{defs}</defs>{body}</svg>')


def render(svg_text, width, height):
    """Renders SVG text to an RGBA image of exactly width x height."""
    done = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png"],
                          input=svg_text.encode(), capture_output=True, check=True)
    img = Image.open(io.BytesIO(done.stdout))
    img.load()
    return img.convert("RGBA")


def picture(width, height, body, defs=""):
    """`document` and `render` in one."""
    return render(document(width, height, body, defs), width, height)
