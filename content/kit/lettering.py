"""The two fonts, for measuring and for raster lettering. They come from Debian's packages and
are never committed: League Spartan Bold for titles, Yanone Kaffeesatz Regular for text."""
from functools import lru_cache

from PIL import ImageFont

TITLE_TTF = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"
TEXT_TTF = "/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Regular.otf"


@lru_cache(maxsize=None)
def font(size, title=True):
    return ImageFont.truetype(TITLE_TTF if title else TEXT_TTF, size)


def width(text, size, title=True, spacing=0):
    """The advance width of one line in pixels, with `spacing` added between letters as SVG does."""
    return font(size, title).getlength(text) + spacing * max(0, len(text) - 1)


def fit(text, size, max_width, title=True, spacing=0, smallest=8):
    """The largest size not above `size` at which the line fits `max_width`."""
    while size > smallest and width(text, size, title, spacing) > max_width:
        size -= 1
    return size
