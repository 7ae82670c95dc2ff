"""The interface's word buttons: OK, Cancel and the rest, all the one button shape."""
from kit.lettering import fit
from kit.panel import button
from kit.registry import add
from kit.svg import picture

L = "Local/EN/gfx/"


def word_button(w, h, text, kind="teal", dim=False, size=None):
    size = fit(text.upper(), size or round(h * .5), w - 28, spacing=2)
    return picture(w, h, button(w, h, text.upper(), kind, size=size, dim=dim))


# (file, width, height, word, face, greyed)
BUTTONS = [
    ("options/WindowOkButton.png", 108, 40, "OK", "teal", False),
    ("EnterName/ButtonCancel.png", 108, 40, "Cancel", "coral", False),
    ("options/CreditsButton.png", 150, 40, "Credits", "navy", False),
    ("Profiles/NewButton.png", 104, 40, "New", "teal", False),
    ("Profiles/NewButton0.png", 104, 40, "New", "teal", True),
    ("Profiles/DeleteButton.png", 116, 40, "Delete", "coral", False),
    ("Profiles/DeleteButton0.png", 116, 40, "Delete", "coral", True),
    ("mainmenu/OptionsButton.png", 178, 43, "Options", "navy", False),
    ("mainmenu/HighScoresButton.png", 178, 43, "Scores", "navy", False),
    ("inGameMenu/InGameResumeButton.png", 160, 56, "Resume", "teal", False),
    ("inGameMenu/InGameRestartButton.png", 160, 56, "Restart", "navy", False),
    ("inGameMenu/InGameOptionsButton.png", 160, 56, "Options", "navy", False),
    ("inGameMenu/InGameToMenuButton.png", 160, 56, "Menu", "coral", False),
    ("mainGame/InGameMenuButton.png", 120, 44, "Menu", "navy", False),
]

for file, w, h, word, kind, dim in BUTTONS:
    add(L + file, word_button, w, h, word, kind, dim)
