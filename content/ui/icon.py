"""The game's icon: the one panel shape at dusk, a stepped tower against a sunburst, and the brass
diamond of the title's emblem hung over it like the city's first lamp relit. The window shows the
128-pixel one; the archive's desktop files take all four. It is drawn on a 256-unit grid and
rendered at each size, so the smaller ones keep only the bold shapes: nothing under about five
units is drawn."""
from kit.palette import BRASS, CORAL, CREAM, INK, NAVY, TEAL, mix
from kit.panel import cut_outline, sunburst
from kit.registry import add
from kit.svg import bevel, document, linear, path, rect, render

GRID = 256
SIZES = (48, 64, 128, 256)


def tower(cx, width, top, tiers, wall, lit):
    """A stepped tower on the plate's foot, narrowing by a third at each tier, its right side in
    shade (the light comes from the upper left) and a strip of lit windows up its middle."""
    out, y, w = "", 236, width
    step = (236 - top) / tiers
    for _ in range(tiers):
        out += rect(cx - w / 2, y - step, w, step + 1, wall)
        out += rect(cx + w * .22, y - step, w * .28, step + 1, INK, 'fill-opacity=".35"')
        y, w = y - step, w * .68
    out += rect(cx - width * .12, top + step * .5, width * .14, 236 - top - step, lit, 'fill-opacity=".8"')
    return out


def icon():
    defs = linear("icon-sky", INK, NAVY, "#6b4470", CORAL, x2=0, y2=1, offsets=[0, .38, .72, 1])
    defs += linear("icon-gem", "#fffbe8", CREAM, "#e2b04a")
    outline = cut_outline(10, 10, 236, 236, 44)
    clip = f'<clipPath id="icon-clip"><path d="{outline}"/></clipPath>'
    inside = path(outline, "url(#icon-sky)")
    # The lamp's light, then two planes of towers: the far pair paler, the near one in ink.
    inside += sunburst(128, 66, 260, 24, CREAM, .13, start=-90)
    far = mix(TEAL, "#6b4470", .35)
    inside += tower(66, 62, 134, 3, far, CREAM) + tower(192, 62, 124, 3, far, CREAM)
    inside += tower(128, 84, 100, 3, INK, BRASS)
    plate = clip + f'<g clip-path="url(#icon-clip)">{inside}</g>'
    plate += path(outline, "none", 'stroke="url(#kit-brass)" stroke-width="12"')
    gem = path("M128 22L172 66L128 110L84 66z", "url(#icon-gem)", f'stroke="{INK}" stroke-width="4"')
    gem += path("M128 42L152 66L128 90L104 66z", CORAL)
    return document(GRID, GRID, bevel(plate) + bevel(gem), defs)


def icon_at(size):
    return render(icon(), size, size)


for size in SIZES:
    add(f"gfx/icon/Icon{size}.png", icon_at, size)
