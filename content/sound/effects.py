"""The sound effects: short and soft, in the key of the music (D minor and F major), each its own
sound. Those heard hundreds of times a level (a chip landing, a chip destroyed, a tile arriving)
are the shortest and quietest; the rare big moments (bomb, level won) the loudest.

Effects are synthesised with numpy, or played on the band's instruments through the sound font
when they are notes (chimes, stabs, arpeggios)."""
import numpy as np

from kit import sound as s
from kit.registry import add

SFX = "sfx/"
R = s.RATE


def notes(program, events, tempo=240, gain=.7, reverb=True, tail=.3):
    return s.play_notes(program, events, tempo, gain, reverb, tail=tail)


def mono(x):
    return s.stereo(x.astype(np.float32))


def at(parts, seconds=None):
    """Mixes (offset seconds, mono or stereo samples) parts."""
    st = [(o, p if p.ndim == 2 else mono(p)) for o, p in parts]
    return s.mixdown(*st)


def out(samples, rms_db, longest=1.2):
    """Levels an effect; no effect rings longer than `longest` seconds."""
    if len(samples) > longest * R:
        samples = s.fade(samples[: int(longest * R)], 0, min(.3, longest / 3))
    return s.Sound(s.level(samples, rms_db, active_only=True), quality=3)


def knock(freq, seconds=.08, seed=1, bright=3000):
    """A wooden knock: a pitched body with a click of filtered noise."""
    body = s.tone(np.geomspace(freq * 1.5, freq, int(seconds * R)), seconds, ((1, 1), (2.7, .3))) * s.envelope(seconds, .001, seconds / 5)
    click = s.bandpass(s.noise(seconds, seed), bright * .5, bright * 2) * s.envelope(seconds, .0005, .006)
    return body + .6 * click


def clink(freq, seconds=.35, seed=2):
    """Struck metal: inharmonic partials with short decays."""
    partials = ((1, 1), (2.76, .6), (5.4, .4), (8.93, .25))
    t = s.t_axis(seconds)
    x = np.zeros_like(t)
    for ratio, amp in partials:
        x += amp * np.sin(2 * np.pi * freq * ratio * t) * np.exp(-t * (10 + 6 * ratio))
    return x + .3 * s.bandpass(s.noise(seconds, seed), 3000, 9000) * s.envelope(seconds, .0005, .004)


def whoosh(seconds, low, high, seed, rise=True):
    n = s.noise(seconds, seed)
    t = s.t_axis(seconds) / seconds
    shape = np.sin(np.pi * t) ** 2
    band = s.bandpass(n, low, high)
    sweep = s.bandpass(n, high * .6, high * 1.8) * (t if rise else 1 - t)
    return (band * .7 + sweep * .5) * shape


# ---- the effects, by catalogue id ---------------------------------------------------------

def click():
    """Interface click: a small wooden tick with a soft ping on D6."""
    tick = knock(1400, .03, 9, 5000)
    ping = s.tone(s.note_freq("D6"), .16, ((1, 1), (4, .12))) * s.envelope(.16, .002, .035) * .35
    return out(at([(0, tick), (0, ping)]), s.EFFECT_RMS_DB - 3)


def chain_breaks():
    """Obstacles 1 and 2: three links clink apart, falling in pitch."""
    return out(at([(0, clink(1180, .4, 3)), (.07, clink(990, .35, 4) * .8), (.15, clink(880, .3, 5) * .6)]), s.EFFECT_RMS_DB)


def chest_breaks():
    """Obstacle 3: a wooden crack, two planks knocking, a soft thump."""
    crack = s.bandpass(s.noise(.12, 11), 900, 5000) * s.envelope(.12, .001, .02)
    thump = s.tone(np.geomspace(140, 70, int(.25 * R)), .25) * s.envelope(.25, .002, .06)
    return out(at([(0, crack), (0, thump * .8), (.05, knock(330, .12, 12)), (.13, knock(262, .12, 13) * .8)]), s.EFFECT_RMS_DB)


def land(freq, seed):
    """A chip lands: a soft, short felt tap (very frequent, so quiet and brief)."""
    return out(at([(0, knock(freq, .07, seed, 1800) * .9)]), s.SOFT_EFFECT_RMS_DB)


def destroy(pitch):
    """A matched chip bursts: a short vibraphone note with a glassy sparkle (played at volume 0.3)."""
    vib = notes(11, [(pitch, 2)], tempo=240, tail=.15)
    sparkle = s.bandpass(s.noise(.12, pitch), 5000, 12000) * s.envelope(.12, .001, .025) * .08
    x = vib[: int(.45 * R)]
    x = s.fade(x, 0, .12)
    return out(at([(0, x), (0, sparkle)]), s.EFFECT_RMS_DB - 2)


def powerup_made():
    """A board power-up chip appears: celesta D F A D rising."""
    return out(notes(8, [(74, 1), (77, 1), (81, 1), (86, 4)], tempo=200), s.EFFECT_RMS_DB)


def bomb():
    """A deep, rounded boom with a falling body and a rumble."""
    boom = s.tone(np.geomspace(110, 38, int(.9 * R)), .9, ((1, 1), (2, .25))) * s.envelope(.9, .003, .22)
    rumble = s.lowpass(s.noise(1.0, 21), 300) * s.envelope(1.0, .005, .3) * 2.5
    crack = s.bandpass(s.noise(.08, 22), 1000, 6000) * s.envelope(.08, .0005, .015) * .6
    return out(at([(0, boom), (0, rumble), (0, crack)]), s.EFFECT_RMS_DB + 1.5)


def lightning():
    """An electric zap sweeping across the row, with crackle."""
    t = s.t_axis(.55)
    buzz = np.sign(np.sin(2 * np.pi * np.cumsum(np.geomspace(900, 180, len(t))) / R)) * .25
    crackle = s.bandpass(s.noise(.55, 31), 1500, 5000) * (np.random.default_rng(32).random(len(t)) > .94) * .9
    env = s.envelope(.55, .004, .16)
    left = (buzz * .8 + crackle) * env * np.linspace(1.2, .4, len(t))
    right = (buzz * .8 + crackle) * env * np.linspace(.4, 1.2, len(t))
    return out(np.stack([s.bandpass(left.astype(np.float32), 150, 4500), s.bandpass(right.astype(np.float32), 150, 4500)], 1), s.EFFECT_RMS_DB)


def cross():
    """The cross bursts: a quick swish and a bright open fifth."""
    chime = notes(11, [([74, 81], 3)], tempo=200, tail=.2)
    return out(at([(0, whoosh(.25, 800, 5000, 41) * .8), (.05, chime)]), s.EFFECT_RMS_DB)


def hammer():
    """The gavel falls: a heavy wooden knock and a thud."""
    thud = s.tone(np.geomspace(180, 60, int(.3 * R)), .3) * s.envelope(.3, .002, .07)
    return out(at([(0, knock(200, .2, 51, 2500) * 1.2), (0, thud), (.09, knock(240, .08, 52) * .35)]), s.EFFECT_RMS_DB + .5)


def reshuffle():
    """Chips reshuffle: a harp glissando up over D minor and back down."""
    up = [62, 65, 69, 72, 74, 77, 81, 84, 86]
    return out(notes(46, [(p, 1) for p in up + up[-2::-1]], tempo=300, tail=.4), s.EFFECT_RMS_DB - 1, 1.8)


def button_full():
    """A power-up button is full: two vibraphone notes, A then D above."""
    return out(notes(11, [(81, 2), (86, 6)], tempo=220), s.EFFECT_RMS_DB)


def shield_launch():
    """The shield fires its bombs: three rising whooshes."""
    return out(at([(o, whoosh(.3, 400, 3000, 60 + k) * (1 - .2 * k)) for k, o in enumerate((0, .12, .24))]), s.EFFECT_RMS_DB - 1)


def tile_arrives():
    """A flying tile lands in its cell (once per cell, volume 0.25): a tiny soft tick."""
    return out(at([(0, knock(880, .035, 71, 4000))]), s.SOFT_EFFECT_RMS_DB)


def go():
    """The "go" caption: a muted-trumpet stab and a brush cymbal."""
    stab = notes(59, [([74, 81], 2), ([77, 86], 6)], tempo=200, tail=.3)
    return out(stab, s.EFFECT_RMS_DB + 1, .9)


def layer_breaks():
    """A tile layer breaks: a ceramic crack and a high ping on F6."""
    crack = s.bandpass(s.noise(.09, 81), 1500, 8000) * s.envelope(.09, .0005, .018)
    ping = s.tone(s.note_freq("F6"), .25, ((1, 1), (2.4, .2))) * s.envelope(.25, .001, .06) * .4
    return out(at([(0, crack), (.01, ping)]), s.EFFECT_RMS_DB - 2)


def swap_match():
    """A swap that makes a match: a soft swish into a low vibraphone D."""
    vib = notes(11, [(62, 2)], tempo=240, tail=.15)[: int(.5 * R)]
    return out(at([(0, whoosh(.14, 600, 3500, 91) * .6), (.06, s.fade(vib, 0, .15))]), s.EFFECT_RMS_DB - 3)


def bought():
    """A map object is bought: a till's bell and a bright F major arpeggio on piano."""
    bell = clink(2093, .6, 101) * .6
    arp = notes(0, [(65, 1), (69, 1), (72, 1), ([77, 81], 6)], tempo=220)
    return out(at([(0, bell), (.05, arp)]), s.EFFECT_RMS_DB + 1)


def level_won():
    """Level won: a rising vibraphone and muted-trumpet flourish landing on F major."""
    vib = notes(11, [(65, 1), (69, 1), (72, 1), (76, 1), (77, 8)], tempo=200)
    horn = notes(59, [(None, 4), ([72, 77, 81], 8)], tempo=200)
    return out(at([(0, vib), (0, horn * .8)]), s.EFFECT_RMS_DB + 1, 2.0)


def level_lost():
    """Time ran out: the muted trumpet sags from A down to D, wah-wah."""
    return out(notes(59, [(69, 3), (68, 3), (67, 3), (62, 10)], tempo=150, tail=.4), s.EFFECT_RMS_DB, 2.6)


def coin():
    """A coin reaches the counter: a small bright ding."""
    ding = s.tone(s.note_freq("A6"), .22, ((1, 1), (2.0, .3), (3.01, .15))) * s.envelope(.22, .001, .05)
    ding2 = s.tone(s.note_freq("D7"), .18, ((1, 1), (2.0, .2))) * s.envelope(.18, .001, .04) * .6
    return out(at([(0, ding), (.035, ding2)]), s.EFFECT_RMS_DB - 4)


# id: (file, maker, args, catalogue volume)
EFFECTS = {
    1: ("chain.ogg", chain_breaks, (), 1),
    2: ("chest.ogg", chest_breaks, (), 1),
    3: ("land-1.ogg", land, (196, 1), 1),
    21: ("land-2.ogg", land, (220, 2), 1),
    22: ("land-3.ogg", land, (175, 3), 1),
    4: ("burst-1.ogg", destroy, (74,), .3),
    23: ("burst-2.ogg", destroy, (77,), .3),
    24: ("burst-3.ogg", destroy, (81,), .3),
    6: ("powerup-made.ogg", powerup_made, (), 1),
    9: ("click.ogg", click, (), 1),
    10: ("bomb.ogg", bomb, (), 1),
    11: ("lightning.ogg", lightning, (), 1),
    12: ("cross.ogg", cross, (), 1),
    13: ("hammer.ogg", hammer, (), 1),
    14: ("reshuffle.ogg", reshuffle, (), 1),
    16: ("button-full.ogg", button_full, (), 1),
    18: ("shield.ogg", shield_launch, (), 1),
    19: ("tile.ogg", tile_arrives, (), .25),
    20: ("go.ogg", go, (), 1),
    28: ("layer.ogg", layer_breaks, (), 1),
    29: ("swap.ogg", swap_match, (), 1),
    30: ("bought.ogg", bought, (), 1),
    32: ("won.ogg", level_won, (), 1),
    33: ("lost.ogg", level_lost, (), 1),
    34: ("coin.ogg", coin, (), 1),
}

for _id, (_file, _make, _args, _vol) in EFFECTS.items():
    add(SFX + _file, _make, *_args)
