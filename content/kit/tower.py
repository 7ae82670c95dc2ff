"""Towers and skylines: stepped Deco towers with a shaded side and strips of lit windows, and
skylines of several planes that grow paler with distance. All take a random.Random, so a seed
fixes the picture."""
from .svg import fmt, path, rect


def tower(rng, x, width, height, wall, lit_share, shade="#000018", window="#ffd98a", tiers=(.62, .24, .14), spire=.5):
    """A stepped tower standing on y = 0 (it rises to negative y)."""
    out, top = "", 0.0
    for tier, share in enumerate(tiers):
        w, h = width * (1 - .24 * tier), height * share
        left, top = x + (width - w) / 2, top - h
        out += rect(left, top, w, h + 1, wall) + rect(left + w * .72, top, w * .28, h + 1, shade + "30")
        for wx in range(int(left + 6), int(left + w - 6), 9):
            out += rect(wx, top + 5, 4, max(1, h - 5), shade + "26")
            for wy in range(int(top + 8), int(top + h - 6), 11):
                if rng.random() < lit_share:
                    out += rect(wx, wy, 4, 6, window, f'opacity="{fmt(round(rng.uniform(.4, 1), 2))}"')
    if rng.random() < spire:
        out += path(f"M{fmt(x + width / 2 - 4)} {fmt(top + 1)}l4 -{fmt(height * .16)}l4 {fmt(height * .16)}z", wall)
    return out


def skyline(rng, width, planes, start=-30):
    """Rows of towers along y = 0; `planes` lists (wall colour, lowest, highest, lit share), far first."""
    out = ""
    for wall, low, high, lit in planes:
        x = start
        while x < width:
            w = rng.randint(56, 104)
            out += tower(rng, x, w, rng.randint(low, high), wall, lit)
            x += w + rng.randint(-8, 16)
    return out
