"""The story screens' own pieces: the caption bar, the Skip button, the old-film look (vignette,
projector light, scratches), the dialog bubble and the corner ornament of the chapter card."""
import numpy as np

from kit.panel import button
from kit.raster import from_array, grid, noise
from kit.registry import add, export
from kit.svg import line, path, picture, rect


@export("gfx/story/bar.png")
def caption_bar():
    """1 px wide, stretched across the screen: dark, fading in at the top edge."""
    a = np.zeros((120, 1, 4), np.float32)
    a[..., 0], a[..., 1], a[..., 2] = .043, .063, .125
    t = np.linspace(0, 1, 120)[:, None]
    a[..., 3] = np.clip(t / .12, 0, 1) * .92
    a[0:2, :, :3] = (.85, .64, .25)
    a[0:2, :, 3] = .9
    return from_array(a)


@export("Local/EN/gfx/story/storyskipbutton.png")
def skip():
    return picture(124, 52, button(124, 52, "SKIP", "navy", size=22))


@export("gfx/story/StoryDarkCorners.png")
def corners():
    w, h = 342, 192
    x, y = grid(w, h)
    r = np.sqrt((x / (w / 2)) ** 2 + (y / (h / 2)) ** 2)
    out = np.zeros((h, w, 4), np.float32)
    out[..., 3] = np.clip((r - .55) / .6, 0, 1) ** 1.6
    return from_array(out)


@export("gfx/story/MovieEffectMask.png")
def projector():
    """Dark, with a soft warm flicker of light in the middle and uneven blotches: added over the scene."""
    w, h = 683, 384
    x, y = grid(w, h)
    r = np.sqrt((x / (w / 2)) ** 2 + (y / (h / 2)) ** 2)
    light = np.clip(1 - r, 0, 1) ** 1.5 * .55
    light *= .8 + .4 * noise(w, h, seed=11, scale=60, octaves=2)
    out = np.zeros((h, w, 4), np.float32)
    out[..., 0], out[..., 1], out[..., 2] = light * 1.0, light * .86, light * .62
    out[..., 3] = 1
    return from_array(out)


def scratch(seed):
    rng = np.random.default_rng(seed)
    w, h = 6, 768
    out = np.zeros((h, w, 4), np.float32)
    xs = 3 + np.cumsum(rng.normal(0, .08, h))
    xs = np.clip(xs, 1, w - 2)
    alpha = np.clip(.35 + .5 * rng.random(h), 0, 1)
    gaps = np.convolve(rng.random(h) < .02, np.ones(30), "same") > 0
    alpha[gaps] = 0
    for yy in range(h):
        xi = int(xs[yy])
        out[yy, xi, :3] = .95
        out[yy, xi, 3] = alpha[yy]
        out[yy, xi + 1, :3] = .95
        out[yy, xi + 1, 3] = alpha[yy] * .4
    return from_array(out)


add("gfx/story/MovieLine1.png", scratch, 1)
add("gfx/story/MovieLine2.png", scratch, 2)


@export("gfx/gui/dialogs/cloud.png")
def bubble():
    """The dialog bubble: cream, ink outline. One picture serves a speaker on either side, and a
    tail could point at only one of them, so it has none: the bubble stands on its speaker's
    side of the screen, whose lips move while it shows."""
    w, h = 400, 112
    d = "M16 4H384a14 14 0 0 1 14 14V80a14 14 0 0 1 -14 14H16a14 14 0 0 1 -14 -14V18a14 14 0 0 1 14 -14z"
    body = path(d, "#f6e7c1", 'stroke="#0b1020" stroke-width="3"') + path("M16 10H384a10 10 0 0 1 10 10V28H6V20a10 10 0 0 1 10 -10z", "#ffffff", 'fill-opacity=".35"')
    body += line("M22 86H378", "#d9a441", 1.5, 'stroke-opacity=".6"')
    return picture(w, h, body)


@export("gfx/gui/ornament.png")
def ornament():
    """A stepped brass corner for the chapter card, on black."""
    out = ""
    for k, (a, b) in enumerate(((0, 150), (12, 120), (24, 90))):
        out += path(f"M{a} {b}V{a}H{b}", "none", f'stroke="url(#kit-brass)" stroke-width="{5 - k * 1.2}"')
    for k in range(4):
        out += rect(40 + k * 14, 40, 8, 8, "#d9a441", 'transform="rotate(45 44 44)"' if k == 0 else "")
    out += path("M36 36L96 36L36 96z", "#d9a441", 'fill-opacity=".25"')
    return picture(160, 160, out)
