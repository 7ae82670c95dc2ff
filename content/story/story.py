"""The story's words and timings: chapter cards, the cast's table and places in a dialog, the intro
and outro captions, the six raids and the tutorial tips. Writes the data and text files; the dialog
source itself is DialogsInput.txt beside this file and is copied as it stands."""
from pathlib import Path

from kit.registry import add

HERE = Path(__file__).resolve().parent

# id, portrait name, the one-word name that the dialog source uses.
CAST = [(1, "Bill"), (2, "Bobby"), (3, "Carlos"), (4, "Chang"), (5, "Costello"), (6, "Daisy"), (7, "Frank"),
        (8, "Hank"), (9, "Jack"), (10, "John"), (11, "Lee"), (12, "Pablo"), (13, "Willy")]

# (offence, suspect) of each case, in chapter order.
CASES = [
    ("Smuggling on the docks", "Bill, the harbour master"),
    ("Theft of the lamp copper", "Jack, a pickpocket"),
    ("Arson on the quay", "Lee, the factory chemist"),
    ("Robbery of the 9:15 express", "Chang, the station master"),
    ("Blackmail at the Blue Lantern", "Willy, the bandleader"),
    ("Theft of the city charter", "Costello, the museum curator"),
    ("Sabotage of the factory filters", "Daisy, the reporter"),
    ("Fraud against the whole city", "Frank, Commissioner of Works"),
]

# Nine intro scenes and four outro scenes: caption, time on screen in ms.
INTRO = [
    ("Velmora: steam trains, neon and fog, once the brightest city on the coast.", 7000),
    ("Then the lamps went out, one street at a time.", 6500),
    ("The factory coughed soot over the roofs, and people stopped looking up.", 7000),
    ("On the quay a warehouse burned for a week, and nobody came to put it out.", 7000),
    ("The night train brought one passenger who still remembered the lights.", 7000),
    ("Detective John D. One suitcase, one hat, one empty desk at the precinct.", 7000),
    ("On the desk somebody had left a small grey moth, folded out of paper.", 7000),
    ("Somebody wanted Velmora dark, and cheap.", 6000),
    ("He hung up his hat, rolled up his sleeves and went to work.", 7000),
]
OUTRO = [
    ("The launch ran straight into the lighthouse beam. The Commissioner came ashore in wet shoes.", 7500),
    ("Frank was led away in the lamplight. The charter went back under glass.", 7500),
    ("Street by street, the lamps of Velmora came on again.", 7000),
    ("The Evening Lamp printed one word on its front page: Bright.", 8000),
]

# Six raids: captions with how long each stays (ms); the voice file is the raid's street sound.
RAIDS = [
    ["Dawn on the quay. Sergeant Hank knocks twice on the smugglers' shed.",
     "Sacks of soot, a forged harbour book, and a paper moth pinned to every sack.",
     "Three smugglers, no fight. Paid by the sack, by a man they never saw."],
    ["Midnight at the north gate. Every lamp of the scrap yard comes on at once.",
     "Forty lamps' worth of copper, coiled up like sleeping snakes.",
     "The rent book is stamped with a small grey moth."],
    ["Captain Carlos counts to three. The workshop door gives on two.",
     "Crates of slow fuses, each one addressed to a warehouse on the quay.",
     "Lee's stolen compound, every last bottle of it, back under lock."],
    ["The old signal hut. The points lever is still warm.",
     "Under the floorboards: every envelope of the 9:15 payroll.",
     "The men were hired by a voice on the telephone, from the Works office."],
    ["Behind the Blue Lantern, a door that never opens. Tonight it does.",
     "A card table, a stack of letters and a typewriter whose e jumps.",
     "Willy's club is his again, and the band plays till morning."],
    ["Greyline's biggest warehouse. Shutters down, lights on, nobody home.",
     "Soot, copper, fuses, typewriters, and a ledger as thick as an arm.",
     "Every page is signed with a moth. The last one is signed in ink."],
]
RAID_CAPTION_MS = 3600

# Tutorial tips: id, band top, text, conditions, actions. The first level teaches the basics, the
# clock among them, since a timed game's first level is 1-1 and its clock must be known before it
# runs low; the board power-ups and the tools are explained the first time they appear or charge.
TOOL_NAMES = ["hammer", "potion", "amulet", "shield", "crystal", "book"]
TOOL_TEXT = [
    "The hammer is charged! Click it, then click any tile of the board to smash it.",
    "The potion is ready. Click it, then pour it on a tile to clear it and its neighbours.",
    "The amulet is charged. Click it, then point at a row of the board to strike the whole row with lightning.",
    "The shield is charged. Click it and five bombs fly out onto the board at once.",
    "The crystal is glowing. Click it to reshuffle every item on the board.",
    "The book is full. Click it, then click a tile to blow up the whole area around it.",
]
BAND_Y = 646


def tips():
    out = [
        (1, BAND_Y, "Swap two neighbours to line up three of a kind: try the pair pointed out.",
         ["SCREEN MainGame", "LEVELSTAGE 1 1"], ["DELAY 600", "SHOW", "SHOWHINT"]),
        (2, BAND_Y, "The glowing tiles are the evidence. Make a match on each of them to clear it, and clear them all to close the level.",
         ["SCREEN MainGame", "LEVELSTAGE 1 1", "TIPDONE 1"], ["DELAY 4000", "SHOW", "LIGHTUPREDS"]),
        (3, BAND_Y, "The counter at the top shows how much evidence is cleared. At the timed pace, clear it all before the clock at the right runs out.",
         ["SCREEN MainGame", "LEVELSTAGE 1 1", "TIPDONE 2"], ["DELAY 800", "SHOW", "ARROW 501 150 180"]),
        (4, BAND_Y, "Chains hold an item in place. Match the chained item to break its chain.",
         ["SCREEN MainGame", "LEVELSTAGE 4 1"], ["DELAY 800", "SHOW"]),
        (5, BAND_Y, "A locked chest cannot be moved or matched. Match right beside it to open it.",
         ["SCREEN MainGame", "LEVELSTAGE 7 1"], ["DELAY 800", "SHOW"]),
        (6, BAND_Y, "You made a cross! Use it in a match and it clears the four tiles around it.",
         ["SCREEN MainGame", "CHIPPRESENT 101"], ["SHOW", "CHIPARROW 101"]),
        (7, BAND_Y, "A lightning bolt! Use it in a match to sweep its whole row clean.",
         ["SCREEN MainGame", "CHIPPRESENT 102"], ["SHOW", "CHIPARROW 102"]),
        (8, BAND_Y, "A bomb! Use it in a match and it blows up everything near it.",
         ["SCREEN MainGame", "CHIPPRESENT 103"], ["SHOW", "CHIPARROW 103"]),
    ]
    for i, text in enumerate(TOOL_TEXT):
        out.append((9 + i, BAND_Y, text, ["SCREEN MainGame", f"POWERUPCHARGED {i + 1}"],
                    ["SHOW", f"ARROW 28 {142 + 106 * i} 90"]))
    return out


def lines(rows):
    return "".join(f"{r}\n" for r in rows)


def dialog_conditions():
    """The dialogs' show conditions in source order, after checking the source's rules: one statement a
    line without outer blanks, a speaker shown on a side before talking, and no quote, hash or equals
    sign in the words (the compiler would split or drop them)."""
    names = {n for _, n in CAST}
    conditions, sides = [], {}
    for number, text in enumerate((HERE / "DialogsInput.txt").read_text("ascii").split("\n"), 1):
        where = f"DialogsInput.txt:{number}"
        if not text or text.startswith("-"):
            continue
        assert text == text.strip(), f"{where}: outer blanks"
        word = text.split(" ")[0]
        if word == "SHOWCONDITION":
            conditions.append(text.split(" ", 1)[1].strip('"'))
            sides = {}
        elif word in ("SHOWLEFTCHAR", "SHOWRIGHTCHAR"):
            name = text.split(" ")[-1]
            assert name in names, f"{where}: unknown character {name}"
            sides[word] = name
        else:
            speaker, _, words = text.partition("# ")
            assert speaker in sides.values(), f"{where}: {speaker} speaks before being shown"
            assert not any(c in words for c in '"#='), f"{where}: a quote, hash or equals sign"
            assert len(words) <= 120, f"{where}: too long for the bubble"
    return conditions


def dialog_source():
    dialog_conditions()
    return (HERE / "DialogsInput.txt").read_text("ascii")


def dialog_chars():
    return "".join(f"[{name}]\nChar = {name}\nCharacterId = {i}\n\n" for i, name in CAST)


def chars_positions():
    # Portraits stand at the screen's two lower corners; bubbles sit beside their heads (the
    # detective on the left wears the wider hat, so the right bubble stands a little further out).
    return "".join(f"Char {{\n\tid = {i}\n\tCharLeftX = 214\n\tCharRightX = 1152\n\tCharY = 768\n"
                   f"\tTalkLeftX = 376\n\tTalkRightX = 610\n\tTalkLeftY = 372\n\tTalkRightY = 372\n}}\n" for i, _ in CAST)


def chapters():
    return lines(["Case", "Offence:", "Suspect:"] + [x for case in CASES for x in case])


def story_data(name, scenes):
    return "".join(f"{name}{n + 1} {{\n\tTime = {t}\n}}\n" for n, (_, t) in enumerate(scenes))


def captions(scenes):
    return lines(c for c, _ in scenes)


def raid_lines():
    """Each raid's first caption line in the shared caption file."""
    first, line = [], 1
    for raid in RAIDS:
        first.append(line)
        line += len(raid)
    return first


def raid_file(n):
    raid, line = RAIDS[n - 1], raid_lines()[n - 1]
    blocks = ""
    for k in range(len(raid)):
        chat = f'\tChat = "Raid-{n}.ogg"\n' if k == 0 else ""
        blocks += f"Text {{\n\tLine = {line + k}\n\tDelay = {RAID_CAPTION_MS}\n{chat}}}\n"
    return f"LifeTime = {len(raid) * (RAID_CAPTION_MS + 667) + 1500}\n" + blocks


def raid_captions():
    return lines(c for raid in RAIDS for c in raid)


def tutorial_data():
    out = ""
    for n, (tid, y, _, conds, acts) in enumerate(tips(), 1):
        out += (f"Tip {{\n\tId = {tid}\n\tDrawY = {y}\n\tText = {n}\n\tConditions {{\n"
                + "".join(f'\t\tc = "{c}"\n' for c in conds) + "\t}\n\tActions {\n"
                + "".join(f'\t\ta = "{a}"\n' for a in acts) + "\t}\n}\n")
    return out


def tutorial_text():
    return lines(t[2] for t in tips())


add("Local/EN/txt/DialogsInput.txt", dialog_source)
add("Data/DialogChars.txt", dialog_chars)
add("Data/CharsPositions.txt", chars_positions)
add("Local/EN/txt/Chapters.txt", chapters)
add("Data/IntroStoryData.txt", story_data, "Intro", INTRO)
add("Data/OutroStoryData.txt", story_data, "Outro", OUTRO)
add("Local/EN/txt/Intro.txt", captions, INTRO)
add("Local/EN/txt/Outro.txt", captions, OUTRO)
for _n in range(1, len(RAIDS) + 1):
    add(f"Data/WarStory-{_n}.txt", raid_file, _n)
add("Local/EN/txt/WarStory.txt", raid_captions)
add("Data/Tutorial.txt", tutorial_data)
add("Local/EN/txt/Tutorial.txt", tutorial_text)
