"""The sound catalogue sfx/Sounds.txt, made from the tables of the effects and the music, so every
file that it names exists. Effects carry their volume; music is flagged as music, and looped
except the two jingles, which end on a held chord."""
from kit.registry import export
from sound import effects, music


def block(sound_id, url, volume=None, is_music=0, looped=0):
    lines = ["Sound {", f"\tid = {sound_id}", f'\tUrl = "[BDIR]{url}"']
    if volume is not None and volume != 1:
        lines.append(f"\tVolume = {volume}")
    lines += [f"\tisMusic = {is_music}", f"\tisLooped = {looped}", "}"]
    return "\n".join(lines) + "\n"


@export("sfx/Sounds.txt")
def sounds():
    out = [block(i, effects.SFX + f, vol) for i, (f, _m, _a, vol) in sorted(effects.EFFECTS.items())]
    out += [block(i, music.MUSIC + f, None, 1, 1 if music.LOOPED[i] else 0) for i, f in sorted(music.FILES.items())]
    return "".join(out)
