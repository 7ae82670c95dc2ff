"""The sound effects: short and soft, in the key of the music (D minor / F major), each its own
sound. Those heard hundreds of times a level (landing, destroying, tile arrival) are the quietest."""
import numpy as np

from kit import sound as s
from kit.registry import add

SFX = "sfx/"


def click():
    """Interface click: a small wooden tick with a soft vibraphone ping on D6."""
    tick = s.bandpass(s.noise(.03, 9), 1800, 6000) * s.envelope(.03, .0005, .004)
    ping = s.tone(s.note_freq("D6"), .18, ((1, 1), (4, .15))) * s.envelope(.18, .002, .04) * .35
    mono = np.zeros(int(.18 * s.RATE), np.float32)
    mono[:len(tick)] += tick
    mono += ping
    return s.Sound(s.level(s.stereo(mono), s.EFFECT_RMS_DB - 2, active_only=True))


EFFECTS = {
    9: ("click.ogg", click),
}

for _id, (_file, _make) in EFFECTS.items():
    add(SFX + _file, _make)
