"""People as a few planes of light and shade, as on a poster.

`figure` draws a bust standing on y = 0, centred on x = 0, about 340 px high at scale 1. Each
character is a `Look`: head shape, build, skin, dress, hat and expression, so no two share a face."""
from dataclasses import dataclass

from .palette import INK
from .svg import disc, line, path


@dataclass
class Look:
    skin: str = "#e0a982"
    skin_shade: str = "#8a4a3a50"
    coat: str = "#8f6a36"
    coat_light: str = "#d2a864"
    shirt: str = "#f6e7c1"
    tie: str = "#b3262f"
    hair: str = "#33201c"
    hat: str = None          # colour of a hat, or None
    head: str = "square"      # square, round, long
    build: float = 1.0        # shoulder width factor
    brows: float = 0.0        # -1 worried ... 1 stern
    smile: float = 0.3        # -1 frown ... 1 grin
    beard: bool = False
    glasses: bool = False


def head_path(kind):
    if kind == "round":
        return "M-48 -250Q-50 -286 0 -288Q50 -286 48 -250V-206Q46 -170 0 -156Q-46 -170 -48 -206z"
    if kind == "long":
        return "M-42 -276H42V-200Q40 -160 14 -146H-14Q-40 -160 -42 -200z"
    return "M-50 -268H50V-206Q48 -176 22 -154H-22Q-48 -176 -50 -206z"


def figure(look):
    b = look.build
    shoulders = (f"M{-150 * b} 0Q{-150 * b} -96 {-112 * b} -112L-48 -140H48L{112 * b} -112Q{150 * b} -96 {150 * b} 0z")
    parts = [
        path(shoulders, look.coat),
        path(f"M{-150 * b} 0Q{-150 * b} -96 {-112 * b} -112L-48 -140H0V0z", look.coat_light),
        path("M-40 -150H40L20 0H-20z", look.shirt),
        path("M-28 -190H28V-142L0 -118L-28 -142z", look.skin),
        path("M-11 -120H11L7 -104L16 -20L0 0L-16 -20L-7 -104z", look.tie),
        path("M-40 -172L-84 -128L-62 -104L-86 -88L-6 0L-36 -110z", look.coat_light),
        path("M40 -172L84 -128L62 -104L86 -88L-6 0L36 -110z", look.coat),
        path(head_path(look.head), look.skin),
        path("M50 -268V-206Q48 -176 22 -154H10Q34 -184 30 -206Q40 -222 34 -268z", look.skin_shade),
    ]
    # Eyes, brows, nose and mouth: the expression lives in the brows' slant and the mouth's curve.
    tilt = 6 * look.brows
    parts += [
        path("M-36 -225Q-24 -233 -12 -224Q-24 -219 -36 -225zM36 -225Q24 -233 12 -224Q24 -219 36 -225z", "#fffaf0"),
        disc(-22, -226, 4.4, INK), disc(24, -226, 4.4, INK),
        line(f"M-40 {-240 - tilt}L-12 {-236 + tilt}M40 {-240 - tilt}L12 {-236 + tilt}", look.hair, 5),
        path("M2 -232L12 -200L1 -195L-9 -199L3 -202z", "#00000030"),
        line(f"M-17 -181Q0 {-181 + 10 * look.smile} 19 -183", "#6e3428", 3),
    ]
    if look.beard:
        parts.append(path("M-48 -206Q-46 -170 -22 -154H22Q46 -170 48 -206Q30 -178 0 -176Q-30 -178 -48 -206z", look.hair))
    if look.glasses:
        parts.append(line("M-38 -226a13 10 0 1 0 26 0a13 10 0 1 0 -26 0M12 -226a13 10 0 1 0 26 0a13 10 0 1 0 -26 0M-12 -227H12",
                          INK, 2.5))
    if look.hat:
        parts += [
            path("M-52 -268L-42 -326Q-20 -340 0 -328Q22 -342 44 -324L54 -262z", look.hat),
            path("M14 -333Q30 -338 44 -324L54 -262H24z", "#00001838"),
            path("M-49 -288Q0 -276 50 -284L54 -258H-53z", INK),
            path("M-104 -272Q-60 -282 -50 -270Q0 -258 54 -266Q84 -268 104 -246Q50 -240 0 -247Q-66 -250 -104 -272z", look.hat),
        ]
    else:
        parts.append(path("M-52 -250Q-56 -300 0 -298Q56 -300 52 -250Q40 -278 0 -280Q-40 -278 -52 -250z", look.hair))
    return "".join(parts)
