"""The main menu's pieces: the welcome panel along the foot, the panel that carries Play, the Play
button, the quit button with its corner ornament, and the title (the word, the emblem under it and
the two subtitle words). The backdrop behind them is the city map."""
from kit.lettering import fit, width
from kit.panel import BUTTON_FACES, cut_outline, field, plate, sunburst
from kit.registry import export
from kit.svg import bevel, disc, embossed, label, line, linear, path, picture, star_path

L = "Local/EN/gfx/mainmenu/"
G = "gfx/gui/MainMenu/"


@export(G + "WelcomePanel.png")
def welcome_panel():
    # At (48, 657), 928x111. Free: the welcome line at panel (126, 36) 690x32 and the
    # change-player text at (310, 70) 330x32; Options sits at (130, 68), Scores at (684, 68).
    w, h = 928, 111
    out = bevel(plate(2, 6, w - 4, h + 30, 20))
    out += field(112, 30, 718, 40)
    out += path("M40 50H96M846 50H890", "none", 'stroke="#d9a441" stroke-opacity=".6" stroke-width="1.5"')
    out += path(star_path(4, 8, 3), "url(#kit-brass)", 'transform="translate(66 50)"')
    out += path(star_path(4, 8, 3), "url(#kit-brass)", 'transform="translate(868 50)"')
    return picture(w, h, out)


@export(G + "menupanel.png")
def menu_panel():
    # At (920, 550), 275x218, over the welcome panel; Play lies on it at panel (68, 112).
    w, h = 275, 218
    out = bevel(plate(4, 4, w + 20, h + 30, 26))
    clip = '<clipPath id="mp"><path d="%s"/></clipPath>' % cut_outline(10, 10, w, h, 22)
    out += clip + f'<g clip-path="url(#mp)">{sunburst(171, 157, 260, 32, "#f6e7c1", .06, start=-90)}</g>'
    out += disc(171, 157, 84, "none", 'stroke="#d9a441" stroke-opacity=".35" stroke-width="1.5"')
    out += embossed(171, 66, "TONIGHT'S CASE", 18, spacing=2.5)
    out += path("M70 80H272", "none", 'stroke="#d9a441" stroke-opacity=".6" stroke-width="1.2"')
    return picture(w, h, out)


@export(L + "playbutton.png")
def play_button():
    # At (988, 662) on the menu, and the map's Play at (892, 677): at most 207x91.
    w, h = 200, 84
    defs = linear("pb", "#ffb08a", "#e8734a", "#a8432a")
    face = bevel(path(cut_outline(4, 3, w - 8, h - 10, 20), "url(#pb)", 'stroke="url(#kit-brass)" stroke-width="3.5"'))
    face += path(cut_outline(12, 9, w - 24, 24, 12), "#ffffff", 'fill-opacity=".14"')
    face += path(cut_outline(12, 10, w - 24, h - 26, 14), "none", 'stroke="#fff0d8" stroke-opacity=".5" stroke-width="1.2"')
    size = fit("PLAY", 44, w - 50, spacing=5)
    face += embossed(w / 2, h / 2 + size * .33 - 3, "PLAY", size, spacing=5, face="#fff6e6")
    return picture(w, h, face, defs)


@export(G + "Exit.png")
def exit_button():
    # The quit button at (1124, 14), at most 71 wide.
    defs = linear("eb", *BUTTON_FACES["coral"])
    out = bevel(disc(32, 31, 26, "url(#eb)", 'stroke="url(#kit-brass)" stroke-width="3"'))
    out += line("M22 21L42 41M42 21L22 41", "#fff6e6", 5)
    return picture(64, 64, out, defs)


@export(L + "Cover.png")
def cover():
    # At (1113, 0), 82 wide, drawn over the quit button, which shows through at (11..75, 14..78).
    w, h = 82, 112
    ring = disc(43, 45, 34, "none", 'stroke="url(#kit-brass)" stroke-width="4"')
    bracket = path("M82 0V104L72 96V10H0L8 0z", "url(#kit-brass)")
    steps = path("M82 0V112L76 106V6H-0V0z", "#0b1020", 'fill-opacity=".5"')
    rays = "".join(line(f"M{43 + 40 * c} {45 + 40 * s}L{43 + 46 * c} {45 + 46 * s}", "#d9a441", 2)
                   for c, s in ((-.707, .707), (-1, 0), (0, 1), (-.38, .92), (-.92, .38)))
    return picture(w, h, steps + bevel(bracket + ring) + rays)


def title_word(text, size, w, h, spacing):
    defs = linear("tw", "#fff6d0", "#f2c23a", "#b87818", "#e8b440")
    y = h / 2 + size * .36
    out = label(w / 2 + 3, y + 5, text, size, "#05081299", spacing=spacing)
    out += label(w / 2, y, text, size, "#0b1020", spacing=spacing, more='stroke="#0b1020" stroke-width="8" stroke-linejoin="round"')
    out += label(w / 2, y - 1.5, text, size, "#fff6d8", spacing=spacing)
    out += label(w / 2, y, text, size, "url(#tw)", spacing=spacing)
    return picture(w, h, out, defs)


@export(L + "logo-0.png")
def logo_title():
    # The title: handle (w/2 - 6, h/2) at (512, 100); it waits above the screen, so at most 200 high.
    w, h = 700, 150
    size = fit("VELMORA", 120, w - 60, spacing=12)
    return title_word("VELMORA", size, w, h, 12)


@export(L + "logo-1.png")
def logo_emblem():
    # Centred on (512, 190), about 90 wide; also drawn added in white, red and orange, so it is
    # light, with its own dark outline only where it needs one.
    w, h = 92, 56
    defs = linear("em", "#fffbe8", "#f6e7c1", "#e2b04a")
    body = path("M46 4L70 28L46 52L22 28z", "url(#em)", 'stroke="#0b1020" stroke-width="1.5"')
    body += path("M46 14L60 28L46 42L32 28z", "#e8734a")
    body += path("M2 28H18M74 28H90", "none", 'stroke="#f6e7c1" stroke-width="3" stroke-linecap="round"')
    body += disc(46, 28, 4, "#fffbe8")
    return picture(w, h, bevel(body), defs)


def subtitle(text):
    size = 30
    w = int(width(text, size, spacing=6)) + 16
    out = label(w / 2 + 2, 29 + 3, text, size, "#05081299", spacing=6)
    out += label(w / 2, 29, text, size, "#f6e7c1", spacing=6, more='stroke="#0b1020" stroke-width="4" stroke-linejoin="round" paint-order="stroke"')
    return picture(w, 42, out)


@export(L + "logo-2.png")
def logo_left():
    # Right edge at x 460, middle at y 190.
    return subtitle("MIDNIGHT")


@export(L + "logo-3.png")
def logo_right():
    # Left edge at x 558, middle at y 186.
    return subtitle("CASES")


