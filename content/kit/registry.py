"""The export registry: each source module names the files of assets/ that it makes.

    @export("gfx/effects/Star.png")
    def star(): return picture(...)

    for n in range(1, 17):
        add(f"gfx/gui/mainGame/Chip{n}.png", icon, n)

A maker returns a Pillow image (written as PNG or JPEG by the file's extension), a `Sound` (written
as Ogg Vorbis), text (written in Latin-1, never with a byte-order mark) or bytes."""
from dataclasses import dataclass, field
import inspect


@dataclass
class Job:
    path: str            # relative to assets/
    module: str          # the source module, e.g. "board.chips"
    make: object
    args: tuple = field(default_factory=tuple)


JOBS = {}


def _module_of(fn):
    mod = inspect.getmodule(fn)
    return mod.__name__ if mod else "?"


def add(path, make, *args):
    if path.lower() in {p.lower() for p in JOBS}:
        raise ValueError(f"{path} is made twice")
    JOBS[path] = Job(path, _module_of(make), make, args)


def export(path, *args):
    def wrap(fn):
        add(path, fn, *args)
        return fn
    return wrap
