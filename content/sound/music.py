"""The ten pieces of music: menu, map, story, five level tunes, and the win and loss jingles.

Each is a `Plan` for the band (sound.band): key, tempo, feel, the chords of its sections and its
form, and who plays the melody. A looping tune is rendered with its form played twice and the
second pass kept: it opens with the ringing of the first pass, exactly what the player hears when
the tune wraps around, so there is no seam. Level tunes run 45
to 75 seconds."""
from kit import sound as s
from kit.registry import add
from sound.band import (CLARINET, FLUTE, GUITAR, HARP, MUTED, PIANO, STRINGS, TENOR, TROMBONE, VIBES, Plan,
                        abc)

MUSIC = "sfx/music/"

DM_A = ["Dm7", "Em7b5 A7", "Dm7", "Gm7 C7", "Fmaj7", "Bbmaj7", "Em7b5", "A7"]
DM_B = ["Gm7", "C7", "Fmaj7", "Bbmaj7", "Em7b5", "A7", "Dm7", "A7"]
F_A = ["Fmaj7", "Dm7", "Gm7", "C7", "Am7", "D7", "Gm7", "C7"]
F_B = ["Bbmaj7", "Bbm6", "Am7", "D7", "Gm7", "C7", "Fmaj7", "C7"]

PLANS = {
    # The main menu: an easy, late-evening ballad on vibraphone, the clarinet answering.
    108: Plan("Velmora After Dark", "F", False, 92, True, {"A": F_A, "B": F_B}, "AB", 108, lead=VIBES, answer=CLARINET,
              density=.45),
    # The city map: brighter and walking, muted trumpet over piano.
    107: Plan("Streets of Velmora", "F", False, 126, True, {"A": ["Fmaj7", "D7", "Gm7", "C7"] * 2,
                                                           "B": ["Am7 D7", "Gm7 C7", "Fmaj7", "Bbmaj7", "Am7", "D7", "Gm7", "C7"]},
              "AB", 107, lead=MUTED, answer=PIANO, density=.6),
    # The story: slow, low and in shadow; clarinet and strings.
    106: Plan("The Harbour Keeps Its Secrets", "D", True, 76, True, {"A": ["Dm", "Dm6", "Bbmaj7", "A7", "Gm7", "A7", "Dm", "A7"],
                                                                      "B": ["Gm7", "Dm7", "Em7b5", "A7"]},
              "AB", 106, lead=CLARINET, answer=STRINGS, comp=HARP, density=.35, lead_octave=4,
              volumes={"lead": 100, "bass": 90, "comp": 70, "drums": 40, "answer": 70}),
    # The five level tunes.
    301: Plan("Case One: Night Shift", "D", True, 132, True, {"A": DM_A, "B": DM_B}, "AABA", 301, lead=CLARINET, answer=VIBES),
    302: Plan("Case Two: The Fog Rolls In", "F", False, 116, True, {"A": F_A, "B": F_B}, "AABA", 302, lead=VIBES, answer=MUTED,
              density=.55),
    303: Plan("Case Three: Neon Rain", "D", True, 112, False, {"A": ["Dm7", "Dm7", "Gm7", "A7", "Dm7", "Bbmaj7", "Em7b5", "A7"],
                                                                "B": ["Fmaj7", "Fmaj7", "Bbmaj7", "Bbmaj7", "Gm7", "C7", "Em7b5", "A7"]},
              "AABA", 303, lead=FLUTE, answer=GUITAR, comp=GUITAR, density=.6),
    304: Plan("Case Four: Steam and Whistles", "G", True, 140, True, {"A": ["Gm7", "Am7b5 D7", "Gm7", "Cm7 F7", "Bbmaj7", "Ebmaj7", "Am7b5", "D7"],
                                                                       "B": ["Cm7", "F7", "Bbmaj7", "Ebmaj7", "Am7b5", "D7", "Gm7", "D7"]},
              "AABA", 304, lead=TENOR, answer=TROMBONE, density=.75),
    305: Plan("Case Five: The Last Train", "D", True, 124, True, {"A": ["Dm7", "G7", "Dm7", "G7", "Fmaj7", "Em7b5 A7", "Dm7", "A7"],
                                                                   "B": ["Bbmaj7", "A7", "Dm7", "Dm7", "Gm7", "C7", "Em7b5", "A7"]},
              "AABA", 305, lead=MUTED, answer=CLARINET, density=.7),
    # Jingles: a short win and a short loss, each ending on a held chord.
    103: Plan("Case Closed", "F", False, 144, True, {"A": ["Fmaj7", "Bbmaj7", "Gm7 C7", "F6"]}, "A", 103, lead=MUTED,
              answer=VIBES, ending="stop", density=.9),
    104: Plan("The Trail Goes Cold", "D", True, 92, True, {"A": ["Gm7", "A7"]}, "A", 104, lead=CLARINET,
              answer=VIBES, ending="stop", density=.3, lead_octave=4),
}

FILES = {108: "menu.ogg", 107: "map.ogg", 106: "story.ogg", 301: "level-1.ogg", 302: "level-2.ogg", 303: "level-3.ogg",
         304: "level-4.ogg", 305: "level-5.ogg", 103: "win.ogg", 104: "loss.ogg"}
LOOPED = {i: i not in (103, 104) for i in FILES}


def render(music_id):
    plan = PLANS[music_id]
    if plan.ending == "stop":
        samples = s.trim_silence(s.play_abc(abc(plan), gain=.6), -54, .25)
        return s.Sound(s.level(s.fade(samples, 0, .4), s.JINGLE_RMS_DB), quality=3)
    samples = s.play_abc(abc(plan, passes=2), gain=.6)
    loop = s.loop_of(samples, round(plan.seconds() * s.RATE))
    return s.Sound(s.level(loop, s.MUSIC_RMS_DB), quality=2)


for _id, _file in FILES.items():
    add(MUSIC + _file, render, _id)

