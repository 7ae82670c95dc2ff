"""Raster helpers over Pillow and numpy, and the writers that make exports byte-stable.

PNGs are always RGBA and carry no text, time or gamma chunks; JPEGs carry no EXIF and use a fixed
quality, so the same picture always gives the same bytes."""
import io

import numpy as np
from PIL import Image


def save_png(img, path):
    img = img.convert("RGBA")
    clean = Image.new("RGBA", img.size)
    clean.frombytes(img.tobytes())
    buf = io.BytesIO()
    clean.save(buf, "PNG", optimize=True)
    path.write_bytes(buf.getvalue())


def save_jpeg(img, path, quality=86):
    img = img.convert("RGB")
    # Pure black turns transparent in a picture without alpha: lift it a shade.
    a = np.asarray(img).copy()
    black = (a[..., 0] == 0) & (a[..., 1] == 0) & (a[..., 2] == 0)
    a[black] = (1, 1, 2)
    buf = io.BytesIO()
    Image.fromarray(a, "RGB").save(buf, "JPEG", quality=quality, optimize=True, progressive=False, subsampling=0)
    path.write_bytes(buf.getvalue())


def to_array(img):
    return np.asarray(img.convert("RGBA"), dtype=np.float32) / 255.0


def from_array(a):
    return Image.fromarray(np.clip(np.round(a * 255.0), 0, 255).astype(np.uint8), "RGBA")


def grid(w, h, cx=None, cy=None):
    """Pixel-centre coordinates relative to (cx, cy), by default the picture's middle."""
    cx = (w / 2) if cx is None else cx
    cy = (h / 2) if cy is None else cy
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    return x + .5 - cx, y + .5 - cy


def radial_falloff(w, h, radius=None, power=2.0, core=0.0):
    """1 at the centre falling smoothly to 0 at `radius` (default: just inside the nearer edge)."""
    x, y = grid(w, h)
    r = np.sqrt(x * x + y * y) / (radius or (min(w, h) / 2 - 1))
    a = np.clip(1 - r, 0, 1) ** power
    if core:
        a = np.maximum(a, np.clip(1 - r / core, 0, 1) ** .7)
    return a


def white_alpha(alpha, tint=(1.0, 1.0, 1.0)):
    """A white (or tinted) picture whose alpha is the given array."""
    h, w = alpha.shape
    out = np.zeros((h, w, 4), np.float32)
    out[..., 0], out[..., 1], out[..., 2] = tint
    out[..., 3] = np.clip(alpha, 0, 1)
    return from_array(out)


def noise(w, h, seed, scale=8, octaves=3):
    """Smooth value noise in 0..1, from a fixed seed."""
    rng = np.random.default_rng(seed)
    total = np.zeros((h, w), np.float32)
    amp, norm = 1.0, 0.0
    for o in range(octaves):
        s = max(1, scale * (2 ** o))
        gh, gw = h // s + 2, w // s + 2
        g = rng.random((gh, gw)).astype(np.float32)
        small = Image.fromarray((g * 255).astype(np.uint8), "L").resize((gw * s, gh * s), Image.BICUBIC)
        total += amp * (np.asarray(small, np.float32)[:h, :w] / 255.0)
        norm += amp
        amp *= .5
    return total / norm


def fade_edges(img, margin=2):
    """Forces alpha to 0 in the outer `margin` pixels, so nothing shows a hard edge when scaled."""
    a = np.asarray(img.convert("RGBA")).copy()
    a[:margin, :, 3] = 0
    a[-margin:, :, 3] = 0
    a[:, :margin, 3] = 0
    a[:, -margin:, 3] = 0
    return Image.fromarray(a, "RGBA")


def grey(img):
    """The picture in grey, keeping alpha (for the colour-blindness sheets)."""
    a = np.asarray(img.convert("RGBA"), np.float32)
    g = a[..., 0] * .299 + a[..., 1] * .587 + a[..., 2] * .114
    out = a.copy()
    out[..., 0] = out[..., 1] = out[..., 2] = g
    return Image.fromarray(out.astype(np.uint8), "RGBA")


def deuteranopia(img):
    """Red-green blindness simulated (Viénot-style matrix in linear light)."""
    a = np.asarray(img.convert("RGBA"), np.float32) / 255
    rgb = a[..., :3]
    lin = np.where(rgb <= .04045, rgb / 12.92, ((rgb + .055) / 1.055) ** 2.4)
    m = np.array([[.29275, .70725, 0], [.29275, .70725, 0], [-.02234, .02234, 1]], np.float32)
    sim = np.clip(lin @ m.T, 0, 1)
    srgb = np.where(sim <= .0031308, sim * 12.92, 1.055 * sim ** (1 / 2.4) - .055)
    out = np.concatenate([srgb, a[..., 3:]], axis=-1)
    return Image.fromarray(np.clip(out * 255, 0, 255).astype(np.uint8), "RGBA")
