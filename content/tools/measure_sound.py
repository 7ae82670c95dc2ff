#!/usr/bin/env python3
"""Measures every sound of the catalogue as the game will play it: length, peak, RMS and the
loudest 50 ms RMS (`sox stats` and numpy; "played" is after the catalogue's volume: the loudest
50 ms of an effect, the whole RMS of music, which plays on and on), and for looping music the jump
across the loop point against the tune's own 99th-percentile step. Flags a peak at or above
-1 dBFS, music louder than the median effect, and a seam.

    measure_sound.py [--spectrograms FOLDER]"""
import re
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def catalogue():
    text = (ASSETS / "sfx/Sounds.txt").read_text()
    for block in re.findall(r"Sound \{(.*?)\}", text, re.S):
        keys = dict(re.findall(r"(\w+) = (.*)", block))
        yield (int(keys["id"]), keys["Url"].strip('"').replace("[BDIR]", ""), float(keys.get("Volume", 1)),
               keys.get("isMusic") == "1", keys.get("isLooped") == "1")


def stats(path):
    out = subprocess.run(["sox", str(path), "-n", "stats"], capture_output=True, text=True).stderr
    get = lambda name: float(re.search(rf"^{name}\s+(-?[\d.]+|-inf)", out, re.M).group(1))
    return get("Pk lev dB"), get("RMS lev dB")


def loudest_50ms(a):
    """The highest RMS over any 50 ms (in 10 ms steps), in dBFS."""
    mono = np.square(a).mean(axis=1)
    n, hop = 2205, 441
    if len(mono) <= n:
        return 10 * np.log10(max(mono.mean(), 1e-12))
    sums = np.convolve(mono, np.ones(n) / n, "valid")[::hop]
    return 10 * np.log10(max(sums.max(), 1e-12))


def samples(path):
    with tempfile.NamedTemporaryFile(suffix=".wav") as tmp:
        subprocess.run(["sox", str(path), tmp.name], check=True)
        with wave.open(tmp.name) as w:
            return np.frombuffer(w.readframes(w.getnframes()), "<i2").reshape(-1, w.getnchannels()) / 32768


def main():
    spectra = Path(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[1] == "--spectrograms" else None
    problems, effects, music = [], [], []
    print(f"{'id':>4} {'file':28} {'s':>6} {'peak':>6} {'rms':>6} {'played':>7}  note")
    for sid, url, vol, is_music, looped in catalogue():
        path = ASSETS / url
        peak, rms = stats(path)
        a = samples(path)
        played = (rms if is_music else loudest_50ms(a)) + 20 * np.log10(vol)
        note = ""
        if looped:
            step = np.percentile(np.abs(np.diff(a, axis=0)).max(axis=1), 99)
            jump = np.abs(a[0] - a[-1]).max()
            note = f"loop jump {jump:.3f} / step {step:.3f}"
            if jump > 2 * step:
                problems.append(f"{url}: seam at the loop point")
        if peak >= -1:
            problems.append(f"{url}: peak {peak} dBFS")
        (music if is_music else effects).append(played)
        print(f"{sid:>4} {url:28} {len(a) / 44100:6.2f} {peak:6.1f} {rms:6.1f} {played:7.1f}  {note}")
        if spectra:
            spectra.mkdir(parents=True, exist_ok=True)
            subprocess.run(["sox", str(path), "-n", "remix", "-", "spectrogram", "-o", str(spectra / (Path(url).stem + ".png"))], check=True)
    loud = sorted(effects)[len(effects) // 2]
    print(f"median effect {loud:.1f} dBFS (loudest 50 ms), loudest music {max(music):.1f} dBFS RMS")
    if max(music) > loud:
        problems.append("music is louder than the median effect")
    for p in problems:
        print("PROBLEM:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
