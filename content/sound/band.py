"""The night-club band: turns a tune's plan (key, tempo, feel, chords of each section, the form and
who plays) into ABC for abc2midi, with a melody drawn from a seeded motif, a walking bass, piano
comping and brushed drums.

Time is counted in ticks: a swung beat has 3 (long-short eighths are 2 + 1), a straight beat 4
(sixteenths). Every note carries its accidental, so no ABC bar-accidental rule can change it."""
import random
from dataclasses import dataclass, field

NOTE_NAMES = ["C", "^C", "D", "_E", "E", "F", "^F", "G", "_A", "A", "_B", "B"]
PITCH = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6, "G": 7, "G#": 8,
         "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}
QUALITIES = {"maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9), "": (0, 4, 7), "m7": (0, 3, 7, 10), "m6": (0, 3, 7, 9),
             "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7b5": (0, 3, 6, 10), "dim": (0, 3, 6, 9), "9": (0, 4, 7, 10, 14),
             "sus": (0, 5, 7, 10)}
MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 9, 10)   # dorian: the bright minor of the club
HARMONIC = (0, 2, 3, 5, 7, 8, 11)

# GM programs of the band.
PIANO, VIBES, BASS, CLARINET, MUTED, TENOR, GUITAR, CELESTA, STRINGS, FLUTE, TROMBONE, HARP = (
    0, 11, 32, 71, 59, 66, 26, 8, 48, 73, 57, 46)


def chord(symbol):
    """'Dm7' -> (root pitch class, intervals)."""
    root = symbol[:2] if len(symbol) > 1 and symbol[1] in "#b" else symbol[:1]
    return PITCH[root], QUALITIES[symbol[len(root):]]


def abc_note(midi, ticks):
    octave, pc = divmod(midi, 12)
    name = NOTE_NAMES[pc]
    acc, letter = ("", name) if len(name) == 1 else (name[0], name[1])
    acc = acc or "="
    # ABC: C is middle C (60); c is 72; commas lower, apostrophes raise.
    if octave >= 6:
        s = letter.lower() + "'" * (octave - 6)
    else:
        s = letter + "," * (5 - octave)
    return f"{acc}{s}{ticks if ticks != 1 else ''}"


def abc_chord(midis, ticks):
    return "[" + "".join(abc_note(m, 1) for m in midis) + "]" + (str(ticks) if ticks != 1 else "")


def rest(ticks):
    return f"z{ticks if ticks != 1 else ''}"


@dataclass
class Plan:
    title: str
    key: str                  # tonic, e.g. "D"
    minor: bool
    tempo: int                # beats per minute
    swing: bool
    sections: dict            # name -> list of chord symbols, one per bar (two a bar as "Dm7 G7")
    form: str                 # e.g. "AABA"
    seed: int
    lead: int = CLARINET
    answer: int = VIBES       # plays the B section's melody
    bass: int = BASS
    comp: int = PIANO
    drums: bool = True
    lead_octave: int = 5      # the melody's middle octave (5 = middle C's octave)
    volumes: dict = field(default_factory=lambda: {"lead": 100, "bass": 96, "comp": 66, "drums": 70})
    ending: str = "loop"      # "loop": the last bar turns back to the first; "stop": a held final chord
    density: float = .7       # how busy the melody is

    @property
    def beat(self):
        return 3 if self.swing else 4

    @property
    def bar(self):
        return self.beat * 4

    def bars(self):
        out = []
        for name in self.form:
            out += [(name, i, c) for i, c in enumerate(self.sections[name])]
        return out

    def seconds(self):
        return len(self.bars()) * 4 * 60 / self.tempo


def bar_chords(symbol_text):
    return [chord(s) for s in symbol_text.split()]


def chord_at(symbols, tick, bar_len):
    """The chord sounding at `tick` of a bar whose chord text may hold two chords."""
    cs = bar_chords(symbols)
    return cs[min(len(cs) - 1, tick * len(cs) // bar_len)]


# ---- the melody -------------------------------------------------------------------------------

SWING_RHYTHMS = [[3, 2, 1, 3, 3], [2, 1, 2, 1, 6], [6, 3, 3], [3, 3, 2, 1, 3], [-3, 2, 1, 2, 1, 3], [2, 1, 3, 6],
                 [-2, 1, 2, 1, 3, 3], [3, -1, 2, 3, 3], [9, 3], [2, 1, 2, 1, 2, 1, 3]]
STRAIGHT_RHYTHMS = [[4, 2, 2, 4, 4], [2, 2, 2, 2, 8], [8, 4, 4], [-4, 2, 2, 4, 4], [6, 2, 8], [4, 4, 2, 2, 4],
                    [-2, 2, 4, 2, 6], [12, 4], [3, 3, 2, 4, 4]]
CADENCE_SWING = [[3, 3, 6], [2, 1, 9], [12]]
CADENCE_STRAIGHT = [[4, 4, 8], [2, 2, 12], [16]]


class Melody:
    def __init__(self, plan, rng):
        self.plan, self.rng = plan, rng
        self.tonic = PITCH[plan.key]
        self.scale = MINOR if plan.minor else MAJOR
        self.centre = 12 * (plan.lead_octave + 1) + self.tonic

    def scale_notes(self, low, high):
        return [m for m in range(low, high + 1) if (m - self.tonic) % 12 in self.scale]

    def chord_scale(self, root, ivs, low, high):
        """The key's scale bent to the chord: a scale note a semitone from a chord tone gives way
        to it (B to B flat over G minor, C to C sharp over A7), so passing notes never rub."""
        tones = {(root + i) % 12 for i in ivs}
        pcs = set()
        for d in self.scale:
            pc = (self.tonic + d) % 12
            near = [t for t in tones if (t - pc) % 12 in (1, 11)]
            pcs.add(near[0] if near and pc not in tones else pc)
        return [m for m in range(low, high + 1) if m % 12 in pcs]

    def motif(self, bars=2):
        """A rhythm of `bars` bars and a contour of scale steps."""
        pool = SWING_RHYTHMS if self.plan.swing else STRAIGHT_RHYTHMS
        busy = [r for r in pool if len(r) >= 4]
        calm = [r for r in pool if len(r) < 4]
        rhythm = []
        for b in range(bars):
            src = busy if self.rng.random() < self.plan.density else calm
            rhythm.append(list(self.rng.choice(src)))
        steps = [self.rng.choice((-2, -1, -1, 1, 1, 2, 3, -3, 0)) for _ in range(sum(len(r) for r in rhythm))]
        return rhythm, steps

    def realise(self, rhythm, steps, symbols, start, low, high):
        """Notes for consecutive bars: strong beats land on chord tones, the rest follow the contour."""
        out, k, pitch = [], 0, start
        for b, bar_rhythm in enumerate(rhythm):
            tick = 0
            for d in bar_rhythm:
                if d < 0:
                    out.append((None, -d))
                    tick -= d
                    k += 1
                    continue
                root, ivs = chord_at(symbols[b], tick, self.plan.bar)
                scale = self.chord_scale(root, ivs, low, high)
                idx = min(range(len(scale)), key=lambda i: abs(scale[i] - pitch))
                idx = max(0, min(len(scale) - 1, idx + steps[k % len(steps)]))
                pitch = scale[idx]
                strong = tick % self.plan.beat == 0 and (tick // self.plan.beat) % 2 == 0 or d >= self.plan.beat * 2
                if strong:
                    tones = [m for m in range(low, high + 1) if (m - root) % 12 in [i % 12 for i in ivs]]
                    pitch = min(tones, key=lambda m: abs(m - pitch))
                # Keep inside the range by turning the contour around.
                if pitch >= high - 2:
                    steps = [-abs(s) for s in steps]
                elif pitch <= low + 2:
                    steps = [abs(s) for s in steps]
                out.append((pitch, d))
                tick += d
                k += 1
        return out, pitch

    def cadence(self, symbols, pitch, low, high, final_pc):
        pool = CADENCE_SWING if self.plan.swing else CADENCE_STRAIGHT
        rhythm = list(self.rng.choice(pool))
        out, tick = [], 0
        for i, d in enumerate(rhythm):
            root, ivs = chord_at(symbols, tick, self.plan.bar)
            if i == len(rhythm) - 1:
                tones = [m for m in range(low, high + 1) if m % 12 == final_pc]
            else:
                tones = [m for m in range(low, high + 1) if (m - root) % 12 in [x % 12 for x in ivs]]
            pitch = min(tones, key=lambda m: abs(m - pitch))
            out.append((pitch, d))
            tick += d
        return out, pitch

    def section(self, chords, register=0, answer=False):
        """An 8- (or 4-, 16-) bar phrase: motif, its answer, the motif again, and a cadence."""
        low, high = self.centre - 7 + register, self.centre + 12 + register
        m_rhythm, m_steps = self.motif(2)
        a_rhythm, a_steps = self.motif(2)
        notes, pitch = [], self.centre + register + (4 if answer else 0)
        n = len(chords)
        b = 0
        while b < n:
            left = n - b
            if left <= 2:
                chunk, pitch = self.realise(m_rhythm[:left - 1], m_steps, chords[b:b + left - 1], pitch, low, high) if left == 2 else ([], pitch)
                notes += chunk
                last = chords[b + left - 1]
                target = chord(last.split()[-1])[0]
                cad, pitch = self.cadence(last, pitch, low, high, target if not answer else (target + 7) % 12)
                notes += cad
                b += left
                continue
            use_answer = (b // 2) % 2 == 1
            r, s = (a_rhythm, a_steps) if use_answer else (m_rhythm, m_steps)
            chunk, pitch = self.realise(r, s, chords[b:b + 2], pitch, low, high)
            notes += chunk
            b += 2
        return notes


# ---- accompaniment ----------------------------------------------------------------------------

def walking_bass(plan, symbols, next_symbols, rng, low=36):
    """Four beats a bar: the root, two chord or scale tones, then a step into the next root."""
    out = []
    beat = plan.beat
    for b, sym in enumerate(symbols):
        nxt = symbols[b + 1] if b + 1 < len(symbols) else next_symbols
        cs = bar_chords(sym)
        next_root = chord(nxt.split()[0])[0]
        target = low + (next_root - low) % 12
        for q in range(4):
            root, ivs = cs[min(len(cs) - 1, q * len(cs) // 4)]
            base = low + (root - low) % 12
            if q == 0 or (len(cs) == 2 and q == 2):
                p = base
            elif q == 3:
                p = target + rng.choice((-1, 1, -1, 2 if target + 2 < low + 19 else -2))
            else:
                p = base + rng.choice([i for i in ivs if i < 12] + [12 if q == 2 else 7])
            out.append((p, beat))
    return out


# Comping figures: (ticks, which chord of the bar), a negative length being a rest.
SWING_COMP = ([(-2, 0), (1, 0), (-5, 0), (2, 1), (-2, 1)], [(-3, 0), (3, 0), (-3, 1), (3, 1)])
STRAIGHT_COMP = ([(6, 0), (6, 0), (4, 1), (-4, 1), (-2, 1), (2, 1)],)


def comping(plan, symbols, rng, low=52):
    """Piano chords in the middle register: on the off-beats in swing, a bossa figure straight."""
    out = []
    for sym in symbols:
        cs = bar_chords(sym)
        pattern = rng.choice(SWING_COMP if plan.swing else STRAIGHT_COMP)
        total = 0
        for d, which in pattern:
            ticks = min(abs(d), plan.bar - total)
            if ticks <= 0:
                continue
            if d < 0:
                out.append((None, ticks))
            else:
                root, ivs = cs[min(len(cs) - 1, which)]
                tones = ivs[1:4] if len(ivs) >= 4 else ivs
                out.append((sorted(low + (root + i - low) % 12 for i in tones), ticks))
            total += ticks
        if total < plan.bar:
            out.append((None, plan.bar - total))
    return out


def harmony(mel, notes, symbols, bar):
    """A second voice under the melody: for each note the chord-scale note a third (or, failing
    that, a sixth) below, so the two move together in the key."""
    out, tick = [], 0
    for pitch, d in notes:
        if pitch is None:
            out.append((None, d))
        else:
            root, ivs = chord_at(symbols[min(len(symbols) - 1, tick // bar)], tick % bar, bar)
            scale = mel.chord_scale(root, ivs, pitch - 10, pitch - 1)
            below = [m for m in scale if 3 <= pitch - m <= 4] or [m for m in scale if 8 <= pitch - m <= 9] or [pitch - 5]
            out.append((below[-1], d))
        tick += d
    return out


def drums(plan, bars, fill_bars=()):
    """Brushes: swirl on every beat, taps on 2 and 4, the ride's skip beat, a soft foot on 1; the
    last bar of every section ends with a fill of taps that leads into the next."""
    ride, tap, swirl, kick, hat = 51, 38, 40, 36, 44
    per_bar = []
    if plan.swing:
        per_bar = [([kick, ride, swirl], 3), ([swirl, tap, hat, ride], 2), ([ride], 1), ([ride, swirl], 3),
                   ([swirl, tap, hat, ride], 2), ([ride], 1)]
    else:
        per_bar = [([kick, ride], 2), ([ride], 2), ([tap], 2), ([ride], 2), ([kick, ride], 2), ([ride, tap], 2),
                   ([ride], 2), ([tap, hat], 2)]
    if plan.swing:
        fill = per_bar[:4] + [([tap], 1), ([tap], 1), ([tap, kick], 1)]
    else:
        fill = per_bar[:4] + [([tap], 1)] * 7 + [([tap, kick], 1)]
    out = []
    for b in range(bars):
        out += fill if b in fill_bars else per_bar
    return out


def split_bars(events, bar):
    """Splits notes that cross a bar line (tied), then joins the text with bar lines."""
    out, tick = [], 0
    for p, d in events:
        while d > 0:
            room = bar - tick % bar
            take = min(d, room)
            tie = "-" if (d > take and p is not None) else ""
            txt = (abc_chord(p, take) if isinstance(p, list) else rest(take) if p is None else abc_note(p, take)) + tie
            out.append(txt)
            tick += take
            d -= take
            if tick % bar == 0:
                out.append("|")
    return " ".join(out)


def abc(plan, passes=1):
    """The plan as ABC; `passes` > 1 plays the whole form that many times, note for note the same."""
    rng = random.Random(plan.seed)
    mel = Melody(plan, rng)
    bars = plan.bars()
    symbols = [c for _, _, c in bars]
    # The melody: each section is made once and repeats where the form repeats it.
    made = {}
    lead_events, answer_events = [], []
    seen = 0
    for k, name in enumerate(plan.form):
        if name not in made:
            ans = name not in (plan.form[0],)
            made[name] = mel.section(plan.sections[name], register=3 if ans else 0, answer=ans)
        notes = made[name]
        n_ticks = len(plan.sections[name]) * plan.bar
        if name == plan.form[0]:
            seen += 1
            lead_events += notes
            # The last return of the theme, in a form of three or more, gets a second voice in
            # thirds and sixths below it, so the repeat builds instead of only repeating.
            if seen >= 3 or (seen == 2 and len(plan.form) == 2 and k == len(plan.form) - 1):
                answer_events += harmony(mel, notes, plan.sections[name], plan.bar)
            else:
                answer_events.append((None, n_ticks))
        else:
            answer_events += notes
            lead_events.append((None, n_ticks))
    bass = walking_bass(plan, symbols, symbols[0], rng)
    comp = comping(plan, symbols, rng)
    if plan.ending == "stop":
        final = symbols[-1].split()[-1]
        root, ivs = chord(final)
        tail = plan.bar
        bass.append((36 + (root - 36) % 12, tail))
        comp.append((sorted(52 + (root + i - 52) % 12 for i in ivs), tail))
        lead_events.append((mel.centre - 12 + (root - mel.tonic) % 12 + 12, tail))
        answer_events.append((None, tail))
    lead_events, answer_events, bass, comp = (e * passes for e in (lead_events, answer_events, bass, comp))
    total_bars = len(bars) * passes + (1 if plan.ending == "stop" else 0)
    header = ["X:1", f"T:{plan.title}", f"M:{'12/8' if plan.swing else '4/4'}", f"L:1/{8 if plan.swing else 16}",
              f"Q:{'3/8' if plan.swing else '1/4'}={plan.tempo}", "K:C", "%%MIDI nobarlines"]
    v = plan.volumes
    parts = [("lead", plan.lead, lead_events, 0), ("answer", plan.answer, answer_events, 1),
             ("bass", plan.bass, bass, 2), ("comp", plan.comp, comp, 3)]
    body = []
    for i, (name, program, events, ch) in enumerate(parts, 1):
        vol = v.get(name, v.get("lead", 100))
        body += [f"V:{i}", f"%%MIDI channel {ch + 1}", f"%%MIDI program {program}", f"%%MIDI control 7 {vol}",
                 f"%%MIDI control 10 {[64, 84, 60, 44][i - 1]}", split_bars(events, plan.bar)]
    if plan.drums:
        ends, at_bar = set(), 0
        for _ in range(passes):
            for name in plan.form:
                at_bar += len(plan.sections[name])
                ends.add(at_bar - 1)
        text = split_bars(drums(plan, total_bars, ends), plan.bar)
        body += [f"V:{len(parts) + 1}", "%%MIDI channel 10", "%%MIDI program 40", f"%%MIDI control 7 {v.get('drums', 70)}", text]
    return "\n".join(header + body) + "\n"
