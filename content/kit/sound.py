"""The sound path: tunes written in ABC go through abc2midi and FluidSynth (with the General MIDI
sound font from Debian) into float samples; effects are synthesised with numpy or played on the same
instruments; everything is levelled to a loudness and a peak, and written as Ogg Vorbis with a fixed
stream serial, so the same source always gives the same bytes.

Loudness targets (RMS over the whole sound, dBFS): music sits below the effects, and the effects
heard hundreds of times a level are the quietest. Peaks are limited to -2 dBFS before encoding, so they stay under -1 dBFS after it."""
import os
import subprocess
import tempfile
import wave
import zlib
from dataclasses import dataclass
from pathlib import Path

import numpy as np

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PEAK_DB = -2.0

MUSIC_RMS_DB = -23.0
JINGLE_RMS_DB = -21.0
EFFECT_RMS_DB = -17.0
SOFT_EFFECT_RMS_DB = -21.0


@dataclass
class Sound:
    samples: np.ndarray   # float32, shape (n, 2), -1..1
    quality: float = 3.0  # oggenc -q


def db(x):
    return 20 * np.log10(max(float(x), 1e-12))


def rms(samples):
    return float(np.sqrt(np.mean(np.square(samples, dtype=np.float64))))


def stereo(mono, pan=0.0):
    """Mono to stereo, panned -1 (left) .. 1 (right) at constant power."""
    a = (pan + 1) * np.pi / 4
    return np.stack([mono * np.cos(a), mono * np.sin(a)], axis=1).astype(np.float32) * np.float32(np.sqrt(2))


def limit(samples, peak_db=PEAK_DB):
    """A soft limiter: below the knee nothing changes, above it the wave bends smoothly under the peak."""
    ceiling = 10 ** (peak_db / 20)
    knee = ceiling * .8
    x = samples.astype(np.float64)
    mag = np.abs(x)
    over = mag > knee
    span = ceiling - knee
    bent = knee + span * np.tanh((mag[over] - knee) / span)
    x[over] = np.sign(x[over]) * bent
    return x.astype(np.float32)


def level(samples, rms_db, peak_db=PEAK_DB, active_only=False):
    """Scales to the target RMS (over the louder part when `active_only`, so silence in a short
    effect does not count), then limits the peaks."""
    x = samples.astype(np.float32)
    if active_only:
        env = np.abs(x).max(axis=1) if x.ndim == 2 else np.abs(x)
        keep = env > env.max() * .05
        current = rms(x[keep]) if keep.any() else rms(x)
    else:
        current = rms(x)
    gain = 10 ** (rms_db / 20) / max(current, 1e-9)
    return limit(x * np.float32(gain), peak_db)


def write_wav(samples, path):
    pcm = np.clip(np.round(samples * 32767), -32768, 32767).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def read_wav_float(path):
    """Reads a WAV written by FluidSynth (32-bit float or 16-bit), as float32 (n, 2)."""
    data = Path(path).read_bytes()
    # Walk the RIFF chunks to find fmt and data.
    pos, fmt_tag, channels, bits, payload = 12, 1, 2, 16, b""
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], int.from_bytes(data[pos + 4:pos + 8], "little")
        body = data[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            fmt_tag = int.from_bytes(body[0:2], "little")
            channels = int.from_bytes(body[2:4], "little")
            bits = int.from_bytes(body[14:16], "little")
            if fmt_tag == 0xFFFE:
                fmt_tag = int.from_bytes(body[24:26], "little")
        elif cid == b"data":
            payload = body
        pos += 8 + size + (size & 1)
    if fmt_tag == 3 and bits == 32:
        a = np.frombuffer(payload, "<f4")
    else:
        a = np.frombuffer(payload, "<i2").astype(np.float32) / 32768
    return a.reshape(-1, channels).astype(np.float32)


def encode(sound, path, serial=None):
    """Writes Ogg Vorbis. The serial comes from the file name, so it never changes between runs."""
    serial = serial if serial is not None else zlib.crc32(Path(path).name.encode()) & 0x7FFFFFFF
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "in.wav"
        write_wav(sound.samples, wav)
        subprocess.run(["oggenc", "-Q", "-q", str(sound.quality), "--serial", str(serial), "--discard-comments",
                        "-o", str(path), str(wav)], check=True)


def abc_to_midi(abc_text, workdir):
    src = Path(workdir) / "tune.abc"
    src.write_text(abc_text)
    mid = Path(workdir) / "tune.mid"
    subprocess.run(["abc2midi", str(src), "-o", str(mid), "-silent"], check=True, capture_output=True)
    return mid


def render_midi(mid, workdir, gain=0.5, reverb=True, chorus=False):
    out = Path(workdir) / "render.wav"
    args = ["fluidsynth", "-q", "-n", "-i", "-r", str(RATE), "-g", str(gain), "-T", "wav", "-O", "float",
            "-R", "1" if reverb else "0", "-C", "1" if chorus else "0",
            "-o", "synth.reverb.room-size=0.45", "-o", "synth.reverb.level=0.5", "-o", "synth.reverb.width=0.8",
            "-o", "synth.cpu-cores=1", "-F", str(out), SOUND_FONT, str(mid)]
    subprocess.run(args, check=True, capture_output=True, env={**os.environ, "LANG": "C"})
    return read_wav_float(out)


def play_abc(abc_text, gain=0.5, reverb=True):
    """Renders an ABC tune through the sound font; returns float32 stereo samples."""
    with tempfile.TemporaryDirectory() as tmp:
        return render_midi(abc_to_midi(abc_text, tmp), tmp, gain, reverb)


def abc_pitch(midi, length):
    """A MIDI pitch as an ABC note (with its accidental always written) of `length` units."""
    names = ["=C", "^C", "=D", "_E", "=E", "=F", "^F", "=G", "_A", "=A", "_B", "=B"]
    octave, pc = divmod(midi, 12)
    acc, letter = names[pc][0], names[pc][1]
    text = letter.lower() + "'" * (octave - 6) if octave >= 6 else letter + "," * (5 - octave)
    return f"{acc}{text}{length if length != 1 else ''}"


def play_notes(program, events, tempo=240, gain=.7, reverb=True, drums=False, tail=.3, volume=127):
    """Plays a short figure on one General MIDI instrument: `events` are (pitch, list of pitches
    or None for a rest, length in sixteenths). Returns float stereo samples, silent end trimmed.
    The way to give a character a wordless voice, or an effect a real instrument."""
    body = " ".join(("[" + "".join(abc_pitch(p, 1) for p in pitch) + "]" + str(d)) if isinstance(pitch, list)
                    else ("z" + str(d)) if pitch is None else abc_pitch(pitch, d) for pitch, d in events)
    channel = "%%MIDI channel 10\n" if drums else ""
    text = (f"X:1\nT:figure\nM:4/4\nL:1/16\nQ:1/4={tempo}\nK:C\n{channel}%%MIDI program {program}\n"
            f"%%MIDI control 7 {volume}\n{body} z16|\n")
    return trim_silence(play_abc(text, gain=gain, reverb=reverb), -58, tail)


def loop_of(samples, loop_samples, passes=2, blend=0.06):
    """A seamless loop from a rendering of the same loop played `passes` times in a row.

    With two passes or more, the last pass already begins with the ringing of the one before it,
    exactly as it sounds when the player wraps around. The synthesiser starts notes on blocks of
    64 samples, so two passes differ by a few samples of phase: the last `blend` seconds therefore
    cross-fade into the samples that led into the pass in the rendering, and the wrap joins them
    sample for sample. A single pass has no predecessor: then the tail that rings past its end is
    folded back onto its start."""
    start = loop_samples * (passes - 1)
    body = samples[start:start + loop_samples].copy()
    if len(body) < loop_samples:
        body = np.concatenate([body, np.zeros((loop_samples - len(body), 2), np.float32)])
    if passes == 1:
        tail = samples[loop_samples:]
        n = min(len(tail), loop_samples)
        body[:n] += tail[:n]
    else:
        n = int(blend * RATE)
        lead_in = samples[start - n:start]
        w = np.sin(np.linspace(0, np.pi / 2, n, dtype=np.float32))[:, None]
        body[-n:] = body[-n:] * np.cos(np.linspace(0, np.pi / 2, n, dtype=np.float32))[:, None] + lead_in * w
    return body


def fade(samples, fade_in=0.0, fade_out=0.0):
    x = samples.copy()
    n = len(x)
    if fade_in:
        k = min(n, int(fade_in * RATE))
        x[:k] *= np.linspace(0, 1, k, dtype=np.float32)[:, None] if x.ndim == 2 else np.linspace(0, 1, k, dtype=np.float32)
    if fade_out:
        k = min(n, int(fade_out * RATE))
        ramp = np.linspace(1, 0, k, dtype=np.float32)
        x[n - k:] *= ramp[:, None] if x.ndim == 2 else ramp
    return x


def trim_silence(samples, threshold_db=-60.0, keep=0.02):
    """Cuts the silent end (FluidSynth renders a long quiet tail), keeping a short fade."""
    env = np.abs(samples).max(axis=1)
    loud = np.nonzero(env > 10 ** (threshold_db / 20))[0]
    if len(loud) == 0:
        return samples[:1]
    end = min(len(samples), loud[-1] + int(keep * RATE))
    return fade(samples[:end], 0, keep)


# ---- synthesis for effects --------------------------------------------------------------------

def t_axis(seconds):
    return np.arange(int(seconds * RATE), dtype=np.float32) / RATE


def envelope(seconds, attack=0.005, decay=0.1, curve=4.0):
    """A struck envelope: linear attack, exponential decay to silence by the end."""
    t = t_axis(seconds)
    a = np.clip(t / max(attack, 1e-4), 0, 1)
    d = np.exp(-np.maximum(t - attack, 0) / max(decay, 1e-4))
    tail = np.clip((seconds - t) / 0.01, 0, 1)
    return (a * d * tail).astype(np.float32)


def tone(freq, seconds, partials=((1, 1.0),), phase_seed=0):
    """A sum of sine partials (ratio, amplitude); `freq` may be an array for glides."""
    t = t_axis(seconds)
    f = np.broadcast_to(np.asarray(freq, np.float32), t.shape)
    phase = 2 * np.pi * np.cumsum(f) / RATE
    out = np.zeros_like(t)
    for ratio, amp in partials:
        out += amp * np.sin(phase * ratio)
    return out.astype(np.float32)


def noise(seconds, seed):
    return np.random.default_rng(seed).standard_normal(int(seconds * RATE)).astype(np.float32)


def lowpass(x, cutoff):
    """A gentle low-pass from FFT masking (second order roll-off above `cutoff` Hz)."""
    spec = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / RATE)
    return np.fft.irfft(spec / (1 + (f / cutoff) ** 2), len(x)).astype(np.float32)


def bandpass(x, low, high):
    """A gentle band from FFT masking (fast for any length)."""
    spec = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / RATE)
    mask = 1 / (1 + (low / np.maximum(f, 1)) ** 4) / (1 + (f / high) ** 4)
    return np.fft.irfft(spec * mask, len(x)).astype(np.float32)


def note_freq(name):
    """'A4', 'C#5', 'Bb3' to Hz."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    n = names[name[0]]
    rest = name[1:]
    if rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + n
    return 440.0 * 2 ** ((midi - 69) / 12)


def mixdown(*parts):
    """Adds (offset seconds, stereo samples) parts into one buffer."""
    n = max(int(o * RATE) + len(s) for o, s in parts)
    out = np.zeros((n, 2), np.float32)
    for o, s in parts:
        k = int(o * RATE)
        out[k:k + len(s)] += s
    return out
