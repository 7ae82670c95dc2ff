"""The thirteen portraits of the dialogs, each a bust of a few planes of light and shade, lit from
the upper left and facing forward (the game never mirrors them). Their silhouettes differ: every
character has its own hat or hair, head, build and one object, so a shadow alone tells who it is.

Pictures are 380 x 460 with the bust standing on the bottom edge, centred."""
from kit.registry import add
from kit.svg import at, disc, ellipse, line, linear, path, picture, rect

INK = "#0b1020"
W, H = 380, 460
SCALE = 1.18

DEFS = "".join([
    linear("shine", "#ffffff30", "#ffffff00"),
    '<filter id="pshadow" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur in="SourceAlpha" stdDeviation="4"/>'
    '<feOffset dx="4" dy="5"/><feComponentTransfer><feFuncA type="linear" slope=".45"/></feComponentTransfer>'
    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>',
])

SHADE = "#00001a"


def shade(d, a=.28):
    return path(d, SHADE, f'fill-opacity="{a}"')


def shoulders(coat, light, build=1.0, v=(40, 150), shirt="#f6e7c1", tie=None):
    b = build
    out = path(f"M{-150 * b} 0Q{-150 * b} -100 {-110 * b} -116L-46 -146H46L{110 * b} -116Q{150 * b} -100 {150 * b} 0z", coat)
    out += path(f"M{-150 * b} 0Q{-150 * b} -100 {-110 * b} -116L-46 -146H0V0z", light)
    vw, vd = v
    if shirt:
        out += path(f"M{-vw} -150H{vw}L{vw * .4} {-150 + vd}H{-vw * .4}z", shirt)
    if tie:
        out += path("M-10 -124H10L6 -108L14 -30L0 -10L-14 -30L-6 -108z", tie)
    out += shade(f"M{110 * b} -116Q{150 * b} -100 {150 * b} 0H{60 * b}L{40 * b} -120z", .22)
    return out


def lapels(coat, light):
    return (path("M-40 -174L-84 -128L-62 -104L-86 -88L-6 0L-36 -110z", light)
            + path("M40 -174L84 -128L62 -104L86 -88L-6 0L36 -110z", coat))


def neck(skin):
    return path("M-26 -196H26V-144L0 -124L-26 -144z", skin) + shade("M0 -196H26V-144L0 -124z", .18)


def head(skin, kind="square", w=50):
    shapes = {
        "square": f"M{-w} -272H{w}V-206Q{w - 2} -176 22 -154H-22Q{-w + 2} -176 {-w} -206z",
        "round": f"M{-w} -250Q{-w} -292 0 -294Q{w} -292 {w} -250V-210Q{w - 4} -168 0 -152Q{-w + 4} -168 {-w} -210z",
        "long": f"M{-w + 6} -282H{w - 6}V-200Q{w - 8} -158 14 -144H-14Q{-w + 8} -158 {-w + 6} -200z",
        "egg": f"M0 -304Q{w + 4} -300 {w} -236Q{w - 4} -170 0 -150Q{-w + 4} -170 {-w} -236Q{-w - 4} -300 0 -304z",
        "small": f"M{-w} -246Q{-w} -282 0 -284Q{w} -282 {w} -246V-214Q{w - 4} -178 0 -166Q{-w + 4} -178 {-w} -214z",
    }
    d = shapes[kind]
    ears = ellipse(-w - 4, -222, 8, 14, skin) + ellipse(w + 4, -222, 8, 14, skin)
    return ears + path(d, skin) + path(d, "none", "") + shade(f"M{w} -272V-206Q{w - 2} -176 22 -154H10Q{w - 16} -186 {w - 20} -210V-272z", .2)


def face(mood="calm", eye_y=-226, spread=24, brow=0, mouth_y=-180, smile=.3, eye="#0b1020", lashes=False):
    l, r = -spread, spread
    out = ellipse(l, eye_y, 11, 5, "#fffaf0") + ellipse(r, eye_y, 11, 5, "#fffaf0")
    out += disc(l + 1, eye_y, 4.2, eye) + disc(r + 1, eye_y, 4.2, eye)
    out += line(f"M{l - 13} {eye_y - 12 - brow * 5}L{l + 11} {eye_y - 10 + brow * 4}M{r + 13} {eye_y - 12 - brow * 5}L{r - 11} {eye_y - 10 + brow * 4}",
                "#33201c", 4.5)
    if lashes:
        out += line(f"M{l - 12} {eye_y - 2}l-4 -4M{r + 12} {eye_y - 2}l4 -4", INK, 2)
    out += path(f"M2 {eye_y - 4}L12 {eye_y + 26}L1 {eye_y + 31}L-9 {eye_y + 27}L3 {eye_y + 24}z", SHADE, 'fill-opacity=".22"')
    out += line(f"M-18 {mouth_y}Q0 {mouth_y + 12 * smile} 18 {mouth_y - 2}", "#6e3428", 3)
    return out


def fedora(colour, band=INK):
    return (path("M-54 -268L-44 -328Q-20 -342 0 -330Q22 -344 46 -326L56 -262z", colour)
            + shade("M14 -335Q30 -340 46 -326L56 -262H26z", .25) + path("M-51 -290Q0 -278 52 -286L56 -260H-55z", band)
            + path("M-110 -274Q-62 -284 -52 -272Q0 -260 56 -268Q88 -270 110 -246Q52 -240 0 -248Q-68 -252 -110 -274z", colour))


def portrait_bill():
    skin = "#e2a883"
    out = shoulders("#16213f", "#2a3a66", 1.15, shirt="#f6e7c1")
    out += "".join(disc(x, y, 5, "#d9a441") for x in (-40, 40) for y in (-90, -50, -10))
    out += neck(skin) + head(skin, "square", 54)
    out += face(brow=.6, smile=-.1, mouth_y=-184)
    out += path("M-56 -214Q-58 -150 0 -130Q58 -150 56 -214Q40 -176 0 -172Q-40 -176 -56 -214z", "#e8e4dc")    # white beard
    out += path("M-30 -186Q0 -196 30 -186Q0 -178 -30 -186z", "#e8e4dc")
    out += path("M-62 -262H62L58 -292Q0 -306 -58 -292z", "#16213f") + path("M-70 -262H70L64 -252H-64z", INK)    # flat captain's cap
    out += path("M-64 -252Q0 -238 64 -252L56 -244Q0 -232 -56 -244z", "#0b1020") + disc(0, -276, 8, "#d9a441")
    out += line("M0 -282V-270M-5 -272Q0 -266 5 -272", "#16213f", 1.6)
    return out


def portrait_bobby():
    skin = "#c98e68"
    out = at(0, 0, shoulders("#7a4a2a", "#9a6a3a", .78, v=(28, 80), shirt="#d9c7a0"), "")
    out += line("M-60 -110L60 0", "#3a2a1a", 8)                                   # satchel strap
    out += rect(40, -96, 90, 60, "#f6e7c1", 'transform="rotate(-12 85 -66)"') + line("M52 -86h64M52 -74h64M52 -62h40", "#3a3f52", 2, 'transform="rotate(-12 85 -66)"')
    out += path("M-44 -150Q0 -134 44 -150L40 -136Q0 -122 -40 -136z", "#b3262f")   # scarf
    out += neck(skin) + at(0, 30, head(skin, "small", 44) + face(spread=20, eye_y=-226, brow=-.3, smile=.9, mouth_y=-184))
    out += path("M-52 -236Q-58 -290 4 -292Q66 -290 60 -240Q30 -256 -52 -236z", "#5a4a3a")   # puffy newsboy cap, tilted
    out += path("M-60 -238Q-20 -232 14 -246L-2 -232Q-40 -224 -66 -230z", "#3a2e26") + disc(4, -288, 5, "#3a2e26")
    return out


def portrait_carlos():
    skin = "#b87a56"
    out = shoulders("#2a2a30", "#3a3a44", 1.1, v=(36, 60), shirt="#2a2a30")
    out += rect(-150, -70, 300, 14, "#d9c7a0") + rect(-150, -40, 300, 8, "#d9a441")
    out += path("M-30 -150H30L22 -124H-22z", "#b3262f")
    out += neck(skin) + head(skin, "square", 50) + face(brow=.4, smile=.2)
    out += path("M-30 -192Q0 -206 30 -192Q20 -182 0 -188Q-20 -182 -30 -192z", "#2a1a14")   # moustache
    out += path("M-58 -258Q-56 -320 0 -322Q56 -320 58 -258z", "#c8302a")                  # helmet dome
    out += path("M-10 -322Q0 -360 40 -350L18 -262H-8z", "#a8201a")                          # the crest
    out += path("M-80 -256Q0 -276 80 -256L96 -236Q0 -250 -62 -244z", "#a8201a")             # long back brim
    out += disc(0, -286, 12, "#d9a441") + shade("M20 -320Q56 -316 58 -258H24z", .22)
    return out


def portrait_chang():
    skin = "#e8b48c"
    out = shoulders("#1f3a5a", "#2e5580", 1.25, v=(34, 110), shirt="#f6e7c1", tie="#d9a441")
    out += path("M-44 -146L-32 0H32L44 -146z", "#7a2f3a") + line("M-24 -70Q0 -50 24 -70", "#d9a441", 3) + disc(24, -70, 6, "#d9a441")
    out += neck(skin) + head(skin, "round", 56) + face(smile=.9, spread=25, brow=-.4)
    out += ellipse(-38, -196, 10, 6, "#e8806a", 'fill-opacity=".4"') + ellipse(38, -196, 10, 6, "#e8806a", 'fill-opacity=".4"')
    out += rect(-52, -338, 104, 70, "#1f3a5a") + ellipse(0, -338, 52, 10, "#2e5580")          # tall round kepi
    out += path("M-58 -272H58L70 -256Q0 -244 -70 -256z", INK) + rect(-52, -290, 104, 10, "#d9a441")
    out += disc(0, -314, 9, "#d9a441") + shade("M24 -338H52V-272H24z", .25)
    out += line("M-70 -60L-100 -40", "#d9a441", 4) + disc(-104, -38, 7, "#d9a441")              # whistle on a cord
    return out


def portrait_costello():
    skin = "#f0c8a8"
    out = shoulders("#4a3a5a", "#6a5a7a", .82, v=(24, 140), shirt="#fffaf0")
    out += path("M-24 -150L-34 -178H-10L0 -150L10 -178H34L24 -150z", "#f6e7c1")             # tall wing collar
    out += path("M-16 -144L0 -136L16 -144L16 -128L0 -136L-16 -128z", "#b3262f")              # bow tie
    out += neck(skin) + head(skin, "egg", 46)
    out += face(spread=20, brow=.9, smile=-.2, mouth_y=-176)
    out += line("M-34 -226a13 12 0 1 0 26 0a13 12 0 1 0 -26 0M8 -226a13 12 0 1 0 26 0a13 12 0 1 0 -26 0M-8 -228H8", "#d9a441", 2.6)
    out += path("M-50 -250Q-64 -254 -60 -232Q-56 -244 -46 -240zM50 -250Q64 -254 60 -232Q56 -244 46 -240z", "#e8e4dc")  # tufts
    out += ellipse(-12, -286, 14, 6, "#ffffff", 'fill-opacity=".35"')
    return out


def portrait_daisy():
    skin = "#d49a78"
    out = shoulders("#1f6f78", "#2e8a94", .9, v=(30, 70), shirt=None)
    out += path("M-46 -150L0 -110L46 -150L60 -120L0 -92L-60 -120z", "#fffaf0")                  # big round collar
    out += rect(60, -70, 44, 28, "#f6e7c1", 'transform="rotate(8 82 -56)"') + line("M66 -60h30", "#b3262f", 3, 'transform="rotate(8 82 -56)"')
    out += neck(skin)
    out += path("M-62 -236Q-70 -292 0 -300Q70 -292 62 -236L66 -170Q46 -160 40 -182L-40 -182Q-46 -160 -66 -170z", "#2a1a1e")  # bob, behind
    out += head(skin, "round", 46) + face(spread=21, brow=-.2, smile=.7, lashes=True)
    out += path("M-18 -180Q0 -172 18 -182", "none", 'stroke="#b3262f" stroke-width="4" stroke-linecap="round"')
    out += path("M-52 -246Q-46 -290 10 -286Q-14 -270 -22 -250Q-40 -248 -52 -246z", "#2a1a1e")    # fringe
    out += path("M-60 -286Q-20 -326 50 -300Q70 -290 58 -276Q10 -300 -60 -286z", "#e8734a")       # tilted beret
    out += disc(-6, -318, 5, "#e8734a") + line("M50 -260L74 -300", "#d9a441", 5) + path("M74 -300l4 -8l-8 4z", INK)   # pencil
    return out


def portrait_frank():
    skin = "#e8b898"
    out = shoulders("#2a2f48", "#3e4666", 1.0, v=(30, 140), shirt="#fffaf0", tie="#5a2a6a")
    for x in range(-140, 150, 14):
        out += line(f"M{x} -110L{x + 6} 0", "#4a5070", 1, 'stroke-opacity=".7"')                   # pinstripes
    out += lapels("#2a2f48", "#3e4666") + disc(-62, -110, 9, "#e8734a") + disc(-62, -110, 4, "#f6e7c1")   # carnation
    out += neck(skin) + head(skin, "long", 46) + face(spread=20, brow=-.6, smile=.6, eye_y=-230)
    out += line("M-22 -192Q0 -198 22 -192", "#3a2a22", 3)                                         # thin moustache
    out += path("M-50 -270Q-52 -330 0 -332Q52 -330 50 -270z", "#1a1a24")                            # bowler dome
    out += path("M-70 -270Q0 -284 70 -270Q74 -262 60 -260Q0 -270 -60 -260Q-74 -262 -70 -270z", "#1a1a24")
    out += rect(-50, -286, 100, 10, "#3a2a44") + ellipse(-16, -312, 14, 8, "#ffffff", 'fill-opacity=".12"')
    return out


def portrait_hank():
    skin = "#a8704e"
    out = shoulders("#16213f", "#24345e", 1.38, v=(34, 70), shirt="#bfd0e8", tie=INK)
    out += disc(-80, -90, 14, "#d9a441") + path("M-88 -92l8 -10l8 10l-8 8z", "#9a6a1e")          # badge
    out += "".join(disc(0, y, 5, "#d9a441") for y in (-60, -30))
    out += neck(skin) + head(skin, "square", 60) + face(spread=27, brow=.1, smile=.5, mouth_y=-178)
    out += ellipse(0, -166, 40, 12, skin)                                                             # jowls
    out += path("M-54 -262Q-60 -360 0 -364Q60 -360 54 -262z", "#16213f")                             # tall domed helmet
    out += rect(-62, -272, 124, 12, INK) + disc(0, -364, 8, "#d9a441") + disc(0, -306, 12, "#d9a441")
    out += shade("M20 -360Q60 -352 54 -262H26z", .25)
    return out


def portrait_jack():
    skin = "#d8a07c"
    out = shoulders("#4a3e36", "#6a5a4a", .88, v=(24, 60), shirt="#3a3040")
    out += path("M-70 -150L-56 -214L-30 -160zM70 -150L56 -214L30 -160z", "#6a5a4a")                 # collar turned up
    out += path("M-40 -158Q0 -140 40 -158L44 -134Q0 -118 -44 -134z", "#1f6f78")                       # scarf
    out += neck(skin) + head(skin, "long", 42) + face(spread=18, brow=-.8, smile=.5, eye_y=-232)
    out += line("M16 -186L44 -178", "#d9c7a0", 2.4)                                                   # toothpick
    out += path("M-48 -254L-56 -296L-34 -278L-30 -316L-10 -286L4 -322L16 -288L34 -314L36 -280L58 -296L48 -254Q0 -270 -48 -254z", "#2a1e1a")
    return out


def portrait_john():
    skin = "#e0a982"
    out = shoulders("#8f6a36", "#d2a864", 1.0, v=(40, 150), shirt="#f6e7c1", tie="#b3262f")
    out += lapels("#a67c42", "#e3c084")
    out += neck(skin) + head(skin, "square", 50) + face(brow=.3, smile=.3)
    out += fedora("#3d4a6b")
    return out


def portrait_lee():
    skin = "#e6b08e"
    out = shoulders("#f6f2e8", "#ffffff", .92, v=(34, 120), shirt="#1f6f78")
    out += lapels("#e8e2d4", "#fffaf0") + rect(52, -110, 30, 50, "#e8e2d4") + line("M60 -112V-70M70 -112V-80", "#1f6f78", 3)  # pens
    out += neck(skin) + head(skin, "round", 46) + face(spread=21, brow=.2, smile=.2, lashes=True)
    out += path("M-50 -232Q-54 -296 0 -298Q54 -296 50 -232Q36 -262 0 -266Q-36 -262 -50 -232z", "#3a1e1a")
    out += disc(0, -322, 28, "#3a1e1a") + line("M-14 -346L22 -300", "#d9a441", 3)                     # the high bun and its pin
    out += rect(-50, -276, 100, 18, "#2a2f48", 'rx="8"') + disc(-22, -267, 12, "#8ff0d8") + disc(22, -267, 12, "#8ff0d8")   # goggles
    return out


def portrait_pablo():
    skin = "#c2845e"
    out = shoulders("#3a5a8a", "#4e72a8", 1.12, v=(30, 40), shirt="#f6e7c1")
    out += rect(-60, -120, 22, 120, "#2e4a74") + rect(38, -120, 22, 120, "#2e4a74") + disc(-49, -108, 6, "#d9a441") + disc(49, -108, 6, "#d9a441")
    out += at(104, -150, path("M-8 0L-8 -150L-22 -170L-16 -196L0 -180L16 -196L22 -170L8 -150V0z", "#9aa6bb"), "rotate(12)")   # wrench on the shoulder
    out += neck(skin) + head(skin, "square", 52) + face(smile=.8, brow=-.2)
    out += ellipse(-8, -162, 24, 10, "#2a1a14")                                                       # short beard on the chin
    out += path("M-56 -244Q-70 -220 -58 -200L-50 -232zM56 -244Q70 -220 58 -200L50 -232z", "#2a1a14")   # curls at the sides
    out += path("M-54 -256Q-56 -312 0 -314Q56 -312 54 -256z", "#e8734a") + rect(-56, -262, 112, 14, "#c8583a")   # knit cap
    out += disc(0, -318, 10, "#e8734a")
    return out


def portrait_willy():
    skin = "#9a6446"
    out = shoulders("#0b1020", "#1e2540", 1.0, v=(28, 150), shirt="#fffaf0")
    out += lapels("#0b1020", "#2a3256") + path("M-22 -146L0 -136L22 -146L22 -126L0 -136L-22 -126z", "#b3262f")
    out += at(-96, -20, rect(-6, -220, 12, 220, "#1a1a24") + "".join(disc(0, -40 - k * 34, 3, "#c9d2e0") for k in range(5))
              + path("M-14 0H14L8 -20H-8z", "#1a1a24"), "rotate(-24)")                                 # clarinet
    out += neck(skin) + head(skin, "long", 46) + face(spread=20, brow=-.1, smile=1.0, eye_y=-232)
    out += path("M-46 -262Q-50 -300 -10 -318Q40 -346 70 -306Q40 -312 30 -296Q56 -292 48 -262Q0 -280 -46 -262z", "#1a1214")   # quiff
    return out


PORTRAITS = {"Bill": portrait_bill, "Bobby": portrait_bobby, "Carlos": portrait_carlos, "Chang": portrait_chang,
             "Costello": portrait_costello, "Daisy": portrait_daisy, "Frank": portrait_frank, "Hank": portrait_hank,
             "Jack": portrait_jack, "John D": portrait_john, "Lee": portrait_lee, "Pablo": portrait_pablo, "Willy": portrait_willy}


def portrait(name):
    body = PORTRAITS[name]()
    return picture(W, H, '<g filter="url(#pshadow)">' + at(W / 2, H, body, f"scale({SCALE})") + "</g>", DEFS)


for _name in PORTRAITS:
    add(f"gfx/Characters/{_name}.png", portrait, _name)
