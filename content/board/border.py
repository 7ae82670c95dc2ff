"""The board's border: 24 frames of 72x72 in a 6x4 grid (432x288), each showing one stretch of the
outline of a 52 px cell centred in its frame.

The outline is a brass moulding 7 px wide lying just outside the cells. Its shade depends only on
the distance from the cell edge and on which side it faces (top and left catch the light from the
upper left, bottom and right are in shade), so any two stretches that meet along an edge join
without a seam. Where two sides meet, at an outer or an inner corner, each stretch is cut on the
45° mitre, as a picture frame is, and the two halves complete the corner."""
import numpy as np
from PIL import Image

from kit.palette import rgb
from kit.registry import export

F = 72           # frame size
C0, C1 = 10, 62  # the cell's edges inside the frame
MID = 36
BAND = 7         # width of the moulding
SS = 4           # supersampling

# Frame number: (side, half, end) — side t/l/r/b, half "a" (left or upper) / "b" (right or lower),
# end "straight", "inner" or "outer" at the corner that half reaches.
FRAMES = {
    0: ("t", "a", "straight"), 4: ("t", "b", "straight"), 8: ("t", "a", "inner"), 12: ("t", "b", "inner"),
    3: ("l", "a", "straight"), 7: ("l", "b", "straight"), 11: ("l", "a", "inner"), 15: ("l", "b", "inner"),
    1: ("r", "a", "straight"), 5: ("r", "b", "straight"), 17: ("r", "a", "inner"), 21: ("r", "b", "inner"),
    2: ("b", "a", "straight"), 6: ("b", "b", "straight"), 18: ("b", "a", "inner"), 22: ("b", "b", "inner"),
    # Outer corners: top-left 16 + 19, top-right 9 + 20, bottom-right 13 + 14, bottom-left 10 + 23.
    16: ("t", "a", "outer"), 19: ("l", "a", "outer"),
    9: ("t", "b", "outer"), 20: ("r", "a", "outer"),
    14: ("b", "b", "outer"), 13: ("r", "b", "outer"),
    10: ("b", "a", "outer"), 23: ("l", "b", "outer"),
}

# Across the moulding from the cell edge (0) to its outer edge (1): a dark seam, a bright bead, a
# brass cove and a dark lip. Lit sides use the light ramp, shaded sides the dark one.
LIT = [(0, "#3a2608"), (.14, "#7a5418"), (.26, "#fff0b8"), (.45, "#e9bb58"), (.75, "#c48e2c"), (.9, "#8a5d18"), (1, "#2a1a06")]
SHADE = [(0, "#3a2608"), (.14, "#6a4612"), (.26, "#e0b050"), (.45, "#b88628"), (.75, "#8f6320"), (.9, "#5f3f10"), (1, "#1a1004")]


def ramp(stops, t):
    xs = np.array([s[0] for s in stops])
    cols = np.array([rgb(s[1]) for s in stops], np.float32)
    return np.stack([np.interp(t, xs, cols[:, k]) for k in range(3)], axis=-1)


def stretch(side, half, end):
    n = F * SS
    y, x = (np.mgrid[0:n, 0:n].astype(np.float32) + .5) / SS
    # Rotate every side onto the top one: u runs along the edge (from its "a" end), d is the
    # distance outward from the cell edge.
    if side == "t":
        u, d = x, C0 - y
    elif side == "b":
        u, d = x, y - C1
    elif side == "l":
        u, d = y, C0 - x
    else:
        u, d = y, x - C1
    inside = (d >= 0) & (d <= BAND)
    if half == "a":
        along = u - C0          # distance from the "a" corner
        keep = (u <= MID)
    else:
        along = C1 - u
        keep = (u >= MID)
    if end == "straight":
        keep &= along >= 0
    elif end == "inner":
        # The concave corner: the stretch ends on the mitre from the cell corner outward.
        keep &= along >= d
    else:
        # The convex corner: the moulding runs past the cell corner, up to the mitre.
        keep &= along >= -d
    mask = (inside & keep).astype(np.float32)
    t = np.clip(d / BAND, 0, 1)
    colour = ramp(LIT if side in ("t", "l") else SHADE, t)
    img = np.concatenate([colour, mask[..., None] * 255], axis=-1).reshape(F, SS, F, SS, 4)
    alpha = img[..., 3].mean(axis=(1, 3))
    premult = (img[..., :3] * img[..., 3:4]).mean(axis=(1, 3))
    out = np.zeros((F, F, 4), np.float32)
    out[..., 3] = alpha
    nz = alpha > 0
    out[nz, :3] = premult[nz] / alpha[nz, None]
    return out


@export("gfx/Match3/BoardBorder.png")
def board_border():
    sheet = np.zeros((4 * F, 6 * F, 4), np.float32)
    for n, spec in FRAMES.items():
        r, c = divmod(n, 6)
        sheet[r * F:(r + 1) * F, c * F:(c + 1) * F] = stretch(*spec)
    return Image.fromarray(np.clip(np.round(sheet), 0, 255).astype(np.uint8), "RGBA")
