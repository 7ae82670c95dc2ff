"""The windows: each is the one panel shape (kit.panel.window) at the size and with the fields
that the game lays over it. Titles and labels under Local/ are painted; the others carry no words.
All positions in the notes are layout pixels; inside the code they are relative to the window."""
from kit.lettering import fit
from kit.panel import BUTTON_FACES, blank_band, cut_outline, field, window
from kit.registry import add, export
from kit.svg import bevel, disc, label, linear, path, picture, rect, star_path

L = "Local/EN/gfx/"


def titled(w, h, title, extra="", defs=""):
    size = fit(title, 30, w - 130, spacing=3)
    return picture(w, h, window(w, h, title, title_size=size) + extra, defs)


@export(L + "Profiles/Window.png")
def profiles_window():
    # At (278, 193); six rows of 300x40 from (364, 269); New, Delete and OK along the bottom.
    return titled(468, 390, "DETECTIVES", field(72, 70, 328, 252))


@export("gfx/gui/Profiles/NameListSelection.png")
def name_selection():
    # Handle (36, 14) lies on the row's top-left corner: the glow reaches past the row on all sides.
    defs = linear("sel", "#3fa3a8", "#1f6f78", "#124a52")
    body = (path(cut_outline(30, 10, 312, 48, 10), "url(#sel)", 'fill-opacity=".85" stroke="#fff0b8" stroke-width="2"')
            + path(cut_outline(34, 13, 304, 18, 7), "#ffffff", 'fill-opacity=".10"'))
    glow = path(cut_outline(22, 4, 328, 60, 14), "#f6e7c1", 'fill-opacity=".10"')
    return picture(372, 68, glow + body, defs)


@export(L + "options/optionsWindow.png")
def options_window():
    # At (290, 253); rows at y 317, 363 (effects, music: box, label, -, bar, +) and 405 (full
    # screen, tips); OK and Credits at y 451.
    size = fit("OPTIONS", 26, 300, spacing=3)
    return picture(444, 262, window(444, 262, "OPTIONS", title_size=size, title_y=10, title_h=38) + field(28, 54, 388, 136))


def check_box(on):
    defs = linear("cb", "#1d2b52", "#0d1430")
    # The box stands high in the picture, level with the label's letters beside it.
    box = bevel(path(cut_outline(3, 3, 29, 29, 6), "url(#cb)", 'stroke="url(#kit-brass)" stroke-width="2.5"'))
    tick = ""
    if on:
        tick = bevel(path("M8 16L14 23L29 2L32 5L15 30L5 19z", "#8ce88a", 'stroke="#0b3a1c" stroke-width="1"'))
    return picture(35, 40, box + tick, defs)


add("gfx/gui/options/off.png", check_box, False)
add("gfx/gui/options/on.png", check_box, True)


def volume_button(plus):
    top, mid, bottom = BUTTON_FACES["navy"]
    defs = linear("vb", top, mid, bottom)
    # Centred a little above the picture's middle, level with the volume bar beside it.
    face = bevel(disc(22, 19, 17, "url(#vb)", 'stroke="url(#kit-brass)" stroke-width="2.5"'))
    sign = rect(13.5, 16.75, 17, 4.5, "#f6e7c1", 'rx="1.5"')
    if plus:
        sign += rect(19.75, 10.5, 4.5, 17, "#f6e7c1", 'rx="1.5"')
    return picture(44, 44, face + sign, defs)


add("gfx/gui/options/VolumeMinusButton0.png", volume_button, False)
add("gfx/gui/options/VolumePlusButton0.png", volume_button, True)


def volume_bar(full):
    defs = linear("bf", "#ffe98a", "#e8b440", "#b87818")
    if not full:
        return picture(130, 24, path(cut_outline(1, 2, 128, 20, 6), "#0b1020", 'fill-opacity=".85" stroke="url(#kit-brass)" stroke-width="2"')
                       + "".join(rect(x, 8, 1.2, 8, "#d9a441", 'fill-opacity=".35"') for x in range(14, 120, 13)), defs)
    return picture(130, 24, path(cut_outline(3, 4, 124, 16, 5), "url(#bf)")
                   + rect(6, 6, 118, 4, "#ffffff", 'fill-opacity=".35" rx="2"'), defs)


add("gfx/gui/options/Bar0.png", volume_bar, False)
add("gfx/gui/options/Bar1.png", volume_bar, True)


@export("gfx/gui/YesOrNo/ConfirmWindow.png")
def confirm_window():
    # At (308, 293); the question in (352, 357) 326x60; yes at (377, 428), no at (534, 428).
    out = window(408, 182) + field(36, 58, 336, 72)
    out += path("M150 30H258", "none", 'stroke="#d9a441" stroke-width="2"') + disc(204, 30, 5, "url(#kit-brass)")
    out += path("M120 30H140M268 30H288", "none", 'stroke="#d9a441" stroke-opacity=".6" stroke-width="2"')
    return picture(408, 182, out)


@export("gfx/gui/Scores/InfoWindow.png")
def info_window():
    # At (278, 193): 400x390, content centred on x 478; text in x 338-618, y 263-503; the button at (422, 535).
    # The game writes the title (the scores' at y 73-115, the pace choice's at y 70-100) on the
    # band, which carries no letters of its own; the rows and choices sit in the field below.
    out = window(400, 390) + blank_band(52, 64, 296, 44) + field(52, 112, 296, 204)
    out += path("M130 34H270", "none", 'stroke="#d9a441" stroke-width="2"') + path(star_path(4, 8, 3), "url(#kit-brass)", 'transform="translate(200 34)"')
    return picture(400, 390, out)


@export(L + "EnterName/AddNameWindow.png")
def add_name_window():
    # At (279, 274); the typed name sits on y 360-378: the field is centred on it; OK (371, 448),
    # Cancel (542, 448).
    return titled(466, 220, "YOUR NAME, DETECTIVE?", field(48, 74, 370, 42))


@export(L + "Summary/StageResultWindow.png")
def stage_result_window():
    # Rests at (309, 162), 406x444. Labels end left of panel x 274, on panel y 222, 262, 304, 346;
    # star places at panel (139, 140), (206, 131), (272, 140); OK at panel (150, 398).
    w, h = 406, 444
    out = window(w, h, "CASE CLOSED", title_size=fit("CASE CLOSED", 30, w - 130, spacing=3))
    out += field(30, 192, 346, 178)
    for x, y in ((139, 140), (206, 131), (272, 140)):
        out += disc(x, y, 30, "#0b1020", 'fill-opacity=".7" stroke="#d9a441" stroke-opacity=".6" stroke-width="2"')
        out += path(star_path(5, 22, 10), "#2a355a", 'transform="translate(%s %s)"' % (x, y + 1))
    for text, y in (("TIME", 222), ("SCORE", 262), ("COINS", 304), ("TOTAL", 346)):
        out += label(262, y + 8, text, 22, "#d9a441", anchor="end", spacing=2)
        out += path(f"M274 {y + 13}H364", "none", 'stroke="#d9a441" stroke-opacity=".25" stroke-width="1"')
    return picture(w, h, out)


@export("gfx/gui/Lose/Window.png")
def lose_window():
    # At (300, 193), 400x380; the message at (360, 313), text buttons at (360, 413) and (360, 493), 280 wide.
    # The message is one line whose letters sit on y 313-338: the field is centred on them.
    out = window(400, 380) + field(48, 100, 304, 66)
    for y in (214, 294):
        top, mid, bottom = BUTTON_FACES["navy"]
        out += bevel(path(cut_outline(52, y, 296, 46, 12), "url(#lb)", 'stroke="url(#kit-brass)" stroke-width="2"'))
    out += path("M140 44H260", "none", 'stroke="#e8734a" stroke-width="2"') + disc(200, 44, 6, "#e8734a")
    defs = linear("lb", *BUTTON_FACES["navy"])
    return picture(400, 380, out, defs)


@export(L + "inGameMenu/InGameMenuWindow.png")
def in_game_menu_window():
    # At (384, 160), 320x420; the four buttons at x 464, y 277, 342, 405, 472 (160 wide).
    return titled(320, 420, "PAUSE", field(64, 104, 192, 298))


