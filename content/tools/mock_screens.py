#!/usr/bin/env python3
"""Mocks the main menu, every window and the level screen from the exports, with the game's own
texts set in font2.ttf at the sizes and boxes that the game uses, to judge them before the game
can show them.

    mock_screens.py OUT_FOLDER"""
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

HERE = Path(__file__).resolve().parents[1]
ASSETS = HERE.parent / "assets"
TEXT = "/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Regular.otf"


def lines(name):
    return (ASSETS / "Local/EN/txt" / name).read_text(encoding="latin-1").split("\n")


class Screen:
    def __init__(self, backdrop):
        if backdrop.startswith("#"):
            self.img = Image.new("RGBA", (1366, 768), backdrop)
        else:
            self.img = Image.open(ASSETS / backdrop).convert("RGBA").crop((0, 0, 1366, 768))
        self.draw = ImageDraw.Draw(self.img)

    def put(self, rel, x, y, centred=False):
        im = Image.open(ASSETS / rel).convert("RGBA")
        if centred:
            x, y = x - im.width / 2, y - im.height / 2
        layer = Image.new("RGBA", self.img.size)
        layer.paste(im, (round(x + 171), round(y)))
        self.img.alpha_composite(layer)
        self.draw = ImageDraw.Draw(self.img)
        return im

    def dark(self, alpha=.5):
        self.img.alpha_composite(Image.new("RGBA", self.img.size, (0, 0, 0, int(alpha * 255))))
        self.draw = ImageDraw.Draw(self.img)

    def text(self, s, x, y, w, h, size, fill="#ffffff", align="centre"):
        f = ImageFont.truetype(TEXT, size)
        anchor = {"centre": "mm", "left": "lm"}[align]
        px = x + 171 + (w / 2 if align == "centre" else 0)
        self.draw.text((px, y + h / 2), s, font=f, fill=fill, anchor=anchor)
        if f.getlength(s) > w:
            print(f"  too wide: {s!r} ({f.getlength(s):.0f} > {w})")

    def save(self, path):
        self.img.convert("RGB").save(path)


def main_menu(out):
    s = Screen("gfx/gui/loading/back.jpg")
    t = Image.open(ASSETS / "Local/EN/gfx/mainmenu/logo-0.png")
    s.put("Local/EN/gfx/mainmenu/logo-0.png", 512 - (t.width / 2 - 6), 100 - t.height / 2)
    s.put("Local/EN/gfx/mainmenu/logo-1.png", 512, 190, True)
    l2 = Image.open(ASSETS / "Local/EN/gfx/mainmenu/logo-2.png")
    s.put("Local/EN/gfx/mainmenu/logo-2.png", 460 - l2.width, 190 - l2.height / 2)
    l3 = Image.open(ASSETS / "Local/EN/gfx/mainmenu/logo-3.png")
    s.put("Local/EN/gfx/mainmenu/logo-3.png", 558, 186 - l3.height / 2)
    s.put("gfx/gui/MainMenu/WelcomePanel.png", 48, 657)
    s.put("Local/EN/gfx/mainmenu/OptionsButton.png", 178, 725)
    s.put("Local/EN/gfx/mainmenu/HighScoresButton.png", 732, 725)
    s.put("gfx/gui/MainMenu/menupanel.png", 920, 550)
    s.put("Local/EN/gfx/mainmenu/playbutton.png", 988, 662)
    s.put("gfx/gui/MainMenu/Exit.png", 1124, 14)
    s.put("Local/EN/gfx/mainmenu/Cover.png", 1113, 0)
    mm = lines("MainMenu.txt")
    s.text(f"{mm[2]} JACK{mm[3]}", 174, 693, 690, 32, 32)
    s.text(mm[1], 358, 727, 330, 32, 24, "#f6e7c1")
    s.save(out / "main-menu.png")


def windows(out):
    s = Screen("gfx/gui/credits/back.jpg")
    s.dark()
    s.put("Local/EN/gfx/Profiles/Window.png", 278, 193)
    s.put("gfx/gui/Profiles/NameListSelection.png", 364 - 36, 269 - 14)
    for i, name in enumerate(("JACK", "DAISY", "DETECTIVE")):
        s.text(name, 364, 269 + 40 * i, 300, 40, 28)
    s.put("Local/EN/gfx/Profiles/NewButton.png", 330, 534)
    s.put("Local/EN/gfx/Profiles/DeleteButton.png", 439, 534)
    s.put("Local/EN/gfx/options/WindowOkButton.png", 559, 531)
    s.save(out / "profiles.png")

    s = Screen("gfx/gui/credits/back.jpg")
    s.dark()
    s.put("Local/EN/gfx/options/optionsWindow.png", 290, 253)
    op = lines("Options.txt")
    for (x, y), on, text in (((330, 317), True, op[0]), ((330, 363), True, op[1]), ((330, 405), False, op[2]), ((500, 405), True, op[3])):
        s.put(f"gfx/gui/options/{'on' if on else 'off'}.png", x, y)
        s.text(text, x + 36, y, 120, 40, 20, align="left")
    for y in (317, 362):
        s.put("gfx/gui/options/VolumeMinusButton0.png", 488, y)
        s.put("gfx/gui/options/VolumePlusButton0.png", 669, y)
        s.put("gfx/gui/options/Bar0.png", 534, y + 4)
    bar = Image.open(ASSETS / "gfx/gui/options/Bar1.png").crop((0, 0, 90, 24))
    s.img.alpha_composite(bar, (534 + 171, 321))
    s.put("Local/EN/gfx/options/CreditsButton.png", 375, 451)
    s.put("Local/EN/gfx/options/WindowOkButton.png", 541, 451)
    s.save(out / "options.png")

    s = Screen("gfx/gui/credits/back.jpg")
    s.dark()
    s.put("gfx/gui/YesOrNo/ConfirmWindow.png", 308, 293)
    s.text(lines("MainMenu.txt")[0], 352, 357, 326, 60, 20)
    s.put("Local/EN/gfx/options/WindowOkButton.png", 377, 428)
    s.put("Local/EN/gfx/EnterName/ButtonCancel.png", 534, 428)
    s.save(out / "confirm.png")

    s = Screen("gfx/gui/credits/back.jpg")
    s.dark()
    s.put("gfx/gui/Scores/InfoWindow.png", 278, 193)
    pm = lines("PickMode.txt")
    s.text(pm[0], 338, 263, 280, 40, 32, "#f6e7c1")
    s.text(pm[1], 338, 320, 280, 40, 32)
    s.text(pm[2], 338, 358, 280, 30, 20, "#c9d6e8")
    s.text(pm[3], 338, 410, 280, 40, 32)
    s.text(pm[4], 338, 448, 280, 30, 20, "#c9d6e8")
    s.put("Local/EN/gfx/EnterName/ButtonCancel.png", 422, 535)
    s.save(out / "pick-mode.png")

    s = Screen("gfx/gui/credits/back.jpg")
    s.dark()
    s.put("Local/EN/gfx/EnterName/AddNameWindow.png", 279, 274)
    s.text("JACK", 313, 358, 400, 40, 26)
    s.put("Local/EN/gfx/options/WindowOkButton.png", 371, 448)
    s.put("Local/EN/gfx/EnterName/ButtonCancel.png", 542, 448)
    s.save(out / "enter-name.png")

    s = Screen("gfx/gui/credits/back.jpg")
    s.dark()
    s.put("Local/EN/gfx/Summary/StageResultWindow.png", 309, 162)
    for x, y in ((448, 302), (515, 293)):
        s.put("gfx/effects/Star.png", x, y, True)
    for y, v in ((222, "1:42"), (262, "2 480"), (304, "14"), (346, "212")):
        s.text(v, 309 + 280, 162 + y - 15, 90, 30, 26)
    s.put("Local/EN/gfx/options/WindowOkButton.png", 459, 560)
    s.save(out / "summary.png")

    s = Screen("gfx/gui/credits/back.jpg")
    s.dark()
    s.put("gfx/gui/Lose/Window.png", 300, 193)
    lo = lines("Lose.txt")
    s.text(lo[0], 360, 313, 280, 60, 32)
    s.text(lo[1], 360, 413, 280, 40, 32)
    s.text(lo[2], 360, 493, 280, 40, 32)
    s.put("Local/EN/gfx/captions/TimesUp.png", 512, 120, True)
    s.save(out / "lose.png")

    s = Screen("gfx/gui/credits/back.jpg")
    s.dark()
    s.put("Local/EN/gfx/inGameMenu/InGameMenuWindow.png", 384, 160)
    for y, b in ((277, "Resume"), (342, "Restart"), (405, "Options"), (472, "ToMenu")):
        s.put(f"Local/EN/gfx/inGameMenu/InGame{b}Button.png", 464, y)
    s.save(out / "in-game-menu.png")


def level(out, board):
    s = Screen("#16213f")
    s.img.alpha_composite(Image.open(board).convert("RGBA"))
    s.put("Local/EN/gfx/mainGame/TopPanel.png", -75, 0)
    s.put("Local/EN/gfx/mainGame/InGameMenuButton.png", -51, 8)
    s.text("12/40", 446, 14, 100, 40, 32)
    s.text("12 480", 825, 26, 60, 20, 20)
    s.text("2 - 7", 949, 26, 60, 20, 20)
    s.put("gfx/gui/mainGame/LeftPanel.png", -171, 90)
    for i in range(6):
        s.put(f"gfx/gui/mainGame/PowerUp{i}-{'Normal' if i < 4 else 'Disabled'}.png", -171, 90 + 106 * i)
        s.put("gfx/gui/mainGame/PowerUpRes.png", -171 + 90, 90 + 106 * i + 75, True)
        s.put(f"gfx/gui/mainGame/Chip{i + 1}.png", -171 + 90, 90 + 106 * i + 75, True)
        if i == 5:
            s.put("gfx/gui/mainGame/Lock.png", -171 + 70, 90 + 106 * i + 52, True)
    s.put("Local/EN/gfx/mainGame/BonusPanel.png", 1061, 194)
    s.put("gfx/gui/mainGame/timeline.png", 1151, 247)
    s.put("gfx/gui/mainGame/BottomPanel.png", -171, 727)
    s.put("gfx/gui/mainGame/HintArrow.png", 560, 300, True)
    s.save(out / "level.png")


if __name__ == "__main__":
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    main_menu(out)
    windows(out)
    if len(sys.argv) > 2:
        level(out, sys.argv[2])
