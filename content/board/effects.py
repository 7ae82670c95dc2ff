"""Effect pictures: the sixteen particles, the lightning, the chip glow, the hint arrow, the
summary stars, the flying coin and bomb, the padlock and the turning light.

Particles are white or light grey with alpha that falls to 0 before every edge: the game tints
them, scales them, turns them and often adds them, so colour comes from the tint."""
import math

import numpy as np
from PIL import Image

from kit.raster import grid, noise, radial_falloff, white_alpha
from kit.registry import add, export
from kit.svg import at, bevel, disc, linear, path, picture, radial, rect, star_path

PARTICLES = "gfx/effects/Particles/"


def soft_edge(a, margin=1.5):
    """Forces alpha to fall to 0 before every edge."""
    h, w = a.shape
    x, y = grid(w, h)
    ex = np.clip((w / 2 - np.abs(x)) / margin - .5, 0, 1)
    ey = np.clip((h / 2 - np.abs(y)) / margin - .5, 0, 1)
    return a * ex * ey


def glint(points, size=32, sharp=7.0, core=.22):
    """A star glint: thin rays that narrow toward their tips, around a bright core."""
    x, y = grid(size, size)
    r = np.sqrt(x * x + y * y) / (size / 2)
    ang = np.arctan2(y, x)
    rays = np.abs(np.cos(ang * points / 2)) ** (sharp * 8)
    a = rays * np.clip(1 - r, 0, 1) ** 1.4 + np.clip(1 - r / core, 0, 1) ** 1.2
    a += .25 * np.clip(1 - r / .55, 0, 1) ** 2
    return soft_edge(np.clip(a, 0, 1))


def puff(size, seed, lumps=7, grey_level=1.0, softness=1.0):
    """A billowy cloud puff: overlapping round lumps with a noisy edge."""
    rng = np.random.default_rng(seed)
    x, y = grid(size, size)
    a = np.zeros((size, size), np.float32)
    for i in range(lumps):
        ang = 2 * math.pi * i / lumps + rng.uniform(-.3, .3)
        dist = rng.uniform(.12, .24) * size
        cx, cy = math.cos(ang) * dist, math.sin(ang) * dist * .8
        rr = rng.uniform(.16, .24) * size
        d = np.sqrt((x - cx) ** 2 + (y - cy) ** 2) / rr
        a = np.maximum(a, np.clip(1 - d, 0, 1) ** (.6 * softness))
    d = np.sqrt(x * x + y * y) / (.3 * size)
    a = np.maximum(a, np.clip(1 - d, 0, 1) ** .5)
    n = noise(size, size, seed + 1, scale=max(2, size // 12))
    a = np.clip(a * (.75 + .5 * n), 0, 1)
    a *= np.clip((size / 2 - 2 - np.sqrt(x * x + y * y)) / (size * .12), 0, 1)
    shade = np.clip(.78 + .3 * (-(x + y) / size) + .12 * n, 0, 1) * grey_level
    out = np.zeros((size, size, 4), np.float32)
    out[..., 0] = out[..., 1] = out[..., 2] = shade
    out[..., 3] = soft_edge(a)
    return Image.fromarray(np.clip(out * 255, 0, 255).astype(np.uint8), "RGBA")


def flame(size=64, seed=14):
    """A ragged flame blob, brightest low in the middle, tongues licking up and out."""
    x, y = grid(size, size)
    n = noise(size, size, seed, scale=5, octaves=3)
    r = np.sqrt((x / (.34 * size)) ** 2 + ((y - .06 * size) / (.42 * size)) ** 2)
    tongue = np.clip(1 - r + (n - .5) * .7, 0, 1)
    a = np.clip(tongue * 1.6, 0, 1) ** 1.3
    return white_alpha(soft_edge(a, 3))


def particle(n):
    if n == 0:
        return white_alpha(glint(4))
    if n == 1:
        return white_alpha(glint(8, sharp=9, core=.16))
    if n == 2:
        return white_alpha(soft_edge(np.clip(radial_falloff(32, 32, 15, 1.6, core=.22) * 1.1, 0, 1)))
    if n == 3:
        return white_alpha(soft_edge(radial_falloff(16, 16, 7.5, 1.2, core=.35)))
    if n in (4, 6):
        return white_alpha(soft_edge(radial_falloff(16, 16, 7, 2.0)))
    if n == 5:
        return white_alpha(soft_edge(radial_falloff(32, 32, 15, 1.8) * .9))
    if n == 7:
        x, y = grid(16, 32)
        a = np.clip(1 - np.abs(x) / 7.5, 0, 1) ** 1.5 * np.clip(1 - np.abs(y) / 15.5, 0, 1) ** .8
        return white_alpha(soft_edge(a))
    if n == 8:
        return puff(96, 8, lumps=8, grey_level=.96)
    if n == 9:
        return puff(64, 9, lumps=6, grey_level=1.0, softness=1.2)
    if n == 10:
        return puff(64, 10, lumps=5, grey_level=.95, softness=.8)
    if n == 11:
        return puff(64, 11, lumps=7, grey_level=.88)
    if n == 12:
        return white_alpha(soft_edge(radial_falloff(16, 16, 7.5, 2.2)))
    if n == 13:
        defs = linear("g", "#fff6b0", "#f2c23a", "#c27a0c")
        return picture(32, 32, at(16, 16.5, bevel(path(star_path(5, 14, 6.2), "url(#g)") + disc(0, 0, 3, "#fff6c8"))), defs)
    if n == 14:
        return flame()
    if n == 15:
        x, y = grid(32, 32)
        r = np.sqrt(x * x + y * y)
        ring = np.clip(1 - np.abs(r - 9) / 3, 0, 1) ** 1.5
        spot = np.clip(1 - np.sqrt((x + 3.5) ** 2 + (y + 3.5) ** 2) / 3.5, 0, 1)
        inner = np.clip(1 - r / 9, 0, 1) * .22
        return white_alpha(soft_edge(np.clip(ring * .9 + spot + inner, 0, 1)))
    raise ValueError(n)


PARTICLE_FILES = [f"{PARTICLES}Particle-{n:02d}.png" for n in range(16)]


@export(PARTICLES + "ParticlesList.txt")
def particles_list():
    return "".join(f + "\n" for f in PARTICLE_FILES)


for _n in range(16):
    add(PARTICLE_FILES[_n], particle, _n)


# ---- lightning: white on transparent, tinted cyan and added by the game --------------------
H = 64


def bolt_profile():
    y = np.arange(H, dtype=np.float32) + .5 - H / 2
    d = np.abs(y) / (H / 2)
    return np.clip(np.clip(1 - d, 0, 1) ** 2.2 + np.clip(1 - d / .16, 0, 1), 0, 1)


def cap(left):
    x, y = grid(32, H, cx=32 if left else 0, cy=H / 2)
    d = np.sqrt(x * x + y * y) / (H / 2)
    a = np.clip(np.clip(1 - d, 0, 1) ** 2.2 + np.clip(1 - d / .16, 0, 1), 0, 1)
    return white_alpha(a)


@export("gfx/effects/Lightning/line1.png")
def line1():
    return white_alpha(bolt_profile()[:, None])


add("gfx/effects/Lightning/line0.png", cap, True)
add("gfx/effects/Lightning/line2.png", cap, False)


# ---- glows, arrow, stars, coin, bomb, padlock, rays ----------------------------------------

@export("gfx/gui/mainGame/ChipLight.png")
def chip_light():
    return white_alpha(soft_edge(radial_falloff(72, 72, 35, 1.7) * .95))


@export("gfx/gui/mainGame/HintArrow.png")
def hint_arrow():
    defs = linear("a", "#fffbe8", "#f6e7c1", "#e2b04a")
    return picture(32, 32, bevel(path("M4 11H15V4L29 16L15 28V21H4z", "url(#a)", 'stroke="#0b1020" stroke-width="1.2"')), defs)


def gold_star(size, points=5):
    defs = linear("s", "#fff6b0", "#f2c23a", "#c27a0c") + radial("h", "#ffffffaa", "#ffffff00")
    r = size * .46
    body = (bevel(path(star_path(points, r, r * .46), "url(#s)", 'stroke="#8a5208" stroke-width="1.4"')
                  + path(star_path(points, r * .62, r * .28), "#ffe680", 'fill-opacity=".6"'))
            + disc(-r * .2, -r * .25, r * .22, "url(#h)"))
    return picture(size, size, at(size / 2, size / 2 + 1, body), defs)


add("gfx/effects/Star.png", gold_star, 70)
add("gfx/effects/smallstar.png", gold_star, 50)


def coin(size):
    defs = linear("cg", "#fff3b0", "#e8b440", "#a86a10") + linear("cr", "#b87818", "#ffe690")
    r = size / 2 - 3
    body = bevel(disc(0, 0, r, "url(#cg)", 'stroke="#7a4a08" stroke-width="1.2"')
                 + disc(0, 0, r * .74, "none", 'stroke="url(#cr)" stroke-width="2"')
                 + path(star_path(5, r * .46, r * .2), "#a86a10", 'fill-opacity=".8"'))
    return picture(size, size, at(size / 2, size / 2, body), defs)


add("gfx/effects/cash.png", coin, 34)


@export("gfx/effects/shieldpower.png")
def flying_bomb():
    defs = radial("b", "#6f80a8", "#0b1020", cx=.35, cy=.35, r=.75)
    body = (bevel(disc(20, 22, 14, "url(#b)") + rect(15, 5, 10, 6, "url(#kit-brass)", 'rx="1.5"'))
            + path("M20 6Q24 -1 31 3", "none", 'stroke="#c9a36a" stroke-width="2.2" stroke-linecap="round"')
            + path(star_path(8, 6, 2.2), "#ffd24a", 'transform="translate(31 4)"') + disc(31, 4, 2, "#ffffff"))
    return picture(40, 40, at(0, 2, body), defs)


@export("gfx/gui/mainGame/Lock.png")
def padlock():
    defs = linear("l", "#fff0b8", "#e2b04a", "#9a6a1e", "#d9a441")
    body = bevel(path("M14 26V17A12 12 0 0 1 38 17V26H33V17A7 7 0 0 0 19 17V26z", "#aab4c4", 'stroke="#3b4152" stroke-width="1.2"')
                 + rect(9, 25, 34, 26, "url(#l)", 'rx="4" stroke="#5a3a10" stroke-width="1.2"'))
    body += disc(26, 35, 3.6, "#2a1a06") + path("M24.4 36H27.6L28.6 45H23.4z", "#2a1a06")
    return picture(52, 56, at(0, 2, body), defs)


@export("gfx/gui/mainGame/Light.png")
def light_rays():
    x, y = grid(256, 256)
    r = np.sqrt(x * x + y * y) / 127
    ang = np.arctan2(y, x)
    rays = (.5 + .5 * np.cos(ang * 12)) ** 3
    a = rays * np.clip(1 - r, 0, 1) ** 1.3 + np.clip(1 - r / .35, 0, 1) ** 2 * .6
    return white_alpha(soft_edge(np.clip(a, 0, 1), 3))
