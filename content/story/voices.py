"""Wordless voices and street sounds.

Every talk of the dialog source gets a voice, sfx/Chats/NNN.ogg with NNN its line number: a short
phrase on the speaker's own instrument, one note a word, falling at a full stop, rising at a
question, leaping at an exclamation. Each intro and outro scene and each raid carries its own street
sound: water, rain, fire, steam, whistles, knocks and sirens, made from noise and a few notes."""
import numpy as np

from kit import sound as s
from kit.registry import add

from .story import HERE

# name: (General MIDI program, lowest pitch, tempo); each speaks as one instrument of the band.
VOICES = {
    "John": (59, 55, 200),      # muted trumpet
    "Daisy": (71, 67, 270),     # clarinet
    "Hank": (32, 36, 170),      # upright bass
    "Bill": (58, 34, 160),      # tuba
    "Bobby": (13, 76, 320),     # xylophone
    "Carlos": (57, 46, 190),    # trombone
    "Chang": (22, 62, 240),     # harmonica
    "Costello": (70, 46, 210),  # bassoon
    "Frank": (11, 62, 200),     # vibraphone
    "Jack": (73, 72, 290),      # flute
    "Lee": (8, 72, 230),        # celesta
    "Pablo": (21, 55, 220),     # accordion
    "Willy": (0, 60, 250),      # piano
}
SCALE = [0, 2, 4, 7, 9, 12, 14]   # a pentatonic line in the key of the band


def talks():
    """(line number, speaker, words) of every talk in the dialog source."""
    out = []
    for number, text in enumerate((HERE / "DialogsInput.txt").read_text("ascii").split("\n"), 1):
        if "# " in text and not text.startswith("-"):
            speaker, _, words = text.partition("# ")
            if " " not in speaker:
                out.append((number, speaker, words))
    return out


def phrase(words, low, seed):
    """One note a word (at most ten), the contour shaped by the punctuation."""
    rng = np.random.default_rng(seed)
    ws = words.split()[:10]
    end = words.rstrip()[-1:] if words.strip() else "."
    degree = 2 + int(rng.integers(0, 2))
    events = []
    for i, w in enumerate(ws):
        last = i == len(ws) - 1
        step = int(rng.choice([-1, 0, 1, 1]))
        degree = int(np.clip(degree + step, 0, len(SCALE) - 2))
        if last:
            degree = min(len(SCALE) - 1, degree + 2) if end == "?" else (len(SCALE) - 1 if end == "!" else max(0, degree - 2))
        length = 2 if len(w) <= 4 else 3
        if last:
            length = 5
        events.append((low + SCALE[degree], length))
        if w.endswith(",") and not last:
            events.append((None, 1))
    return events


def chat_voice(number, speaker, words):
    program, low, tempo = VOICES[speaker]
    x = s.play_notes(program, phrase(words, low, number), tempo=tempo, gain=.6, tail=.25)
    x = x[: int(3.2 * s.RATE)]
    return s.Sound(s.fade(s.level(x, s.EFFECT_RMS_DB - 3, active_only=True), 0.005, 0.12), quality=1.0)


for _n, _who, _words in talks():
    add(f"sfx/Chats/{_n:03d}.ogg", chat_voice, _n, _who, _words)


# ---------------------------------------------------------------- street sounds

def mono(x, pan=0.0):
    return s.stereo(x.astype(np.float32), pan)


def waves(seconds, seed):
    n = s.noise(seconds, seed)
    t = s.t_axis(seconds)
    swell = .55 + .45 * np.sin(2 * np.pi * t / 3.1 + seed)
    return mono(s.lowpass(n, 500) * swell * .6)


def rain(seconds, seed):
    return mono(s.bandpass(s.noise(seconds, seed), 1500, 7000) * .35)


def crackle(seconds, seed, density=40):
    rng = np.random.default_rng(seed)
    out = s.lowpass(s.noise(seconds, seed), 300) * .5
    for _ in range(int(density * seconds)):
        k = int(rng.uniform(0, seconds - .05) * s.RATE)
        burst = s.noise(.03, int(rng.integers(0, 1 << 30))) * s.envelope(.03, .001, .006) * rng.uniform(.3, 1)
        out[k:k + len(burst)] += burst
    return mono(out)


def hum(seconds, freq=55):
    t = s.t_axis(seconds)
    return mono(s.tone(freq, seconds, ((1, 1), (2, .5), (3, .25))) * (.7 + .3 * np.sin(2 * np.pi * t * .7)) * .4
                + s.lowpass(s.noise(seconds, 5), 200) * .4)


def steam(seconds, seed):
    env = np.clip(np.sin(np.pi * s.t_axis(seconds) / seconds), 0, 1)
    return mono(s.bandpass(s.noise(seconds, seed), 2000, 9000) * env * .6)


def knock(freq, seed):
    x = s.bandpass(s.noise(.12, seed), freq * .6, freq * 3) * s.envelope(.12, .001, .025) * 2
    return mono(x + s.tone(freq, .12) * s.envelope(.12, .001, .03))


def siren(seconds, low=620, high=820, period=1.6):
    t = s.t_axis(seconds)
    f = low + (high - low) * (.5 + .5 * np.sin(2 * np.pi * t / period))
    return mono(s.tone(f, seconds, ((1, 1), (2, .3))) * .25)


def clock_ticks(seconds, period=.5):
    out = np.zeros((int(seconds * s.RATE), 2), np.float32)
    for k in range(int(seconds / period)):
        tick = knock(2400 if k % 2 else 1900, k)[: int(.05 * s.RATE)] * .5
        i = int(k * period * s.RATE)
        out[i:i + len(tick)] += tick
    return out


def notes(program, events, tempo=120, gain=.6):
    return s.play_notes(program, events, tempo=tempo, gain=gain, tail=.5)


def street(parts, seconds, rms=s.MUSIC_RMS_DB):
    x = s.mixdown(*parts)[: int(seconds * s.RATE)]
    if len(x) < int(seconds * s.RATE):
        x = np.concatenate([x, np.zeros((int(seconds * s.RATE) - len(x), 2), np.float32)])
    return s.Sound(s.fade(s.level(x, rms), .4, .8), quality=1.5)


def foghorn():
    return notes(58, [(31, 24)], tempo=90)


def whistle():
    return notes(72, [([79, 84], 6), (None, 2), ([79, 84], 12)], tempo=160)


def police_whistle():
    return notes(72, [(96, 2), (96, 2), (96, 8)], tempo=200)


def crowd(seconds, seed):
    return mono(s.bandpass(s.noise(seconds, seed), 300, 1200) * .4)


def typewriter(seconds, seed):
    rng = np.random.default_rng(seed)
    out = np.zeros((int(seconds * s.RATE), 2), np.float32)
    t = .2
    while t < seconds - .2:
        k = knock(3000, int(t * 1000))[: int(.04 * s.RATE)] * .6
        i = int(t * s.RATE)
        out[i:i + len(k)] += k
        t += rng.uniform(.08, .2)
    return out


SECONDS = 4.6
SCENE_SOUNDS = {
    "Intro-1": lambda: street([(0, waves(SECONDS, 1)), (.6, foghorn())], SECONDS),
    "Intro-2": lambda: street([(0, rain(SECONDS, 2)), (0, waves(SECONDS, 3) * .3)], SECONDS),
    "Intro-3": lambda: street([(0, hum(SECONDS)), (1.0, steam(2.0, 4))], SECONDS),
    "Intro-4": lambda: street([(0, crackle(SECONDS, 5)), (0, crowd(SECONDS, 6) * .4)], SECONDS),
    "Intro-5": lambda: street([(0, steam(SECONDS, 7)), (.5, whistle())], SECONDS),
    "Intro-6": lambda: street([(0, clock_ticks(SECONDS)), (0, rain(SECONDS, 8) * .25)], SECONDS),
    "Intro-7": lambda: street([(0, clock_ticks(SECONDS, .6) * .6), (1.2, notes(11, [(62, 4), (65, 4), (61, 10)], 90))], SECONDS),
    "Intro-8": lambda: street([(0, rain(SECONDS, 9)), (1.5, notes(11, [(50, 6), (49, 12)], 80))], SECONDS),
    "Intro-9": lambda: street([(0, waves(SECONDS, 10) * .6), (.8, notes(59, [(60, 4), (64, 4), (67, 4), (72, 12)], 110))], SECONDS),
    "Outro-1": lambda: street([(0, waves(SECONDS, 11)), (.4, foghorn()), (2.2, police_whistle())], SECONDS),
    "Outro-2": lambda: street([(0, crowd(SECONDS, 12)), (0, siren(SECONDS) * .6)], SECONDS),
    "Outro-3": lambda: street([(0, crowd(SECONDS, 13) * .5), (.5, notes(0, [([60, 64, 67], 4), ([62, 65, 69], 4), ([64, 67, 72], 12)], 100))], SECONDS),
    "Outro-4": lambda: street([(0, typewriter(SECONDS, 14) * .5), (1.0, notes(59, [(67, 4), (72, 4), (76, 16)], 100))], SECONDS),
    "Raid-1": lambda: street([(0, waves(4, 15) * .5), (.5, knock(180, 1)), (.8, knock(180, 2)), (1.6, police_whistle())], 4),
    "Raid-2": lambda: street([(.3, hum(3.7, 60) * .5)] + [(.3 + k * .12, knock(110, 3 + k * 20) * 1.4) for k in range(4)] + [(1.6, police_whistle())], 4),
    "Raid-3": lambda: street([(.3, knock(200, 4)), (.6, knock(200, 5)), (1.0, knock(90, 6) * 2), (1.0, crackle(3, 16) * .6)], 4),
    "Raid-4": lambda: street([(0, steam(4, 17) * .5), (.4, knock(400, 7)), (1.0, whistle())], 4),
    "Raid-5": lambda: street([(0, typewriter(4, 18)), (1.8, knock(220, 8)), (2.1, knock(220, 9))], 4),
    "Raid-6": lambda: street([(0, siren(4)), (.5, knock(100, 10) * 1.5), (1.5, police_whistle())], 4),
}

for _name, _make in SCENE_SOUNDS.items():
    add(f"sfx/Story/{_name}.ogg", _make)
