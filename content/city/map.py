"""The city map: every map object in drawing order, with its pictures, price, texts and what its
purchase changes, and the files that describe them (object file, names, chapter queue, glints).

The start map is grey: smog, dark windows, a warehouse burning on the quay, broken lamps and six
hideouts. Thirty-two purchases in eight chapters rebuild it into the bright city of the last case;
each chapter's fourth purchase closes its case (six of them are raids on a hideout)."""
from dataclasses import dataclass

from kit.registry import add
from kit.svg import at, picture

from . import scenery as S
from .art import DEFS


@dataclass
class Pic:
    """One draw object. `kind` is the Obj type; `box` the picture's rectangle in map coordinates."""
    kind: str
    file: str = ""
    box: tuple = (0, 0, 0, 0)
    draw: object = None
    args: tuple = ()
    file2: str = ""                # CAR-IMAGE: the second picture
    args2: tuple = ()
    fire: int = 0                  # FIREPOINT pattern
    at: tuple = None               # position when it differs from the box's corner


@dataclass
class Obj:
    id: int
    type: str
    pics: list
    name: str = ""
    descr: str = ""
    price: int = 0
    icon: str = ""
    reversed: int = 0
    hide: tuple = ()
    show: tuple = ()
    war: int = 0
    bg: int = None
    road: tuple = None             # (side, y)
    chapter: int = 0               # 1-8 for purchases


def img(file, box, draw, *args):
    return Pic("IMAGE", file, box, draw, args)


F = S.FRONT
OBJECTS = [
    Obj(514, "MapObject", [img("Sky.jpg", (0, 0, 2048, 480), S.sky)]),
    Obj(1001, "MapObject", [img("FarCity.png", (0, 150, 1760, 470), S.far_city)]),
    Obj(81, "MapObject", [img("Smog.png", (0, 130, 2048, 470), S.smog)], reversed=1, chapter=7, price=0, icon="filters",
        hide=(1007,), show=(48,),
        name="Factory filters", descr="New filters on every chimney, under lock and guard. Lift the smog off Velmora and see the stars again."),
    Obj(28, "BuildObject", [img("Waterworks.png", (0, 296, 300, 452), S.waterworks)], chapter=7, icon="waterworks", bg=7,
        name="Waterworks", descr="A new dam and water tower on the far shore. Clean water for the city, clean steam for the factory."),
    Obj(1002, "MapObject", [img("Skyway.png", (0, 146, 2048, 360), S.skyway)]),
    Obj(1010, "CarObject", [], road=(-1, S.SKYWAY)),
    Obj(15, "BuildObject", [img("BridgePost.png", (582, 278, 622, 333), S.police_post)], chapter=4, icon="bridge_post",
        name="Skyway police post", descr="A police booth on the skyway. Patrol cars can take the high road over the bay."),
    Obj(1004, "MapObject", [img("Midtown.png", (700, 70, 1560, 470), S.midtown)]),
    Obj(34, "ExtObject", [img("SkylineLights.png", (700, 150, 1560, 470), S.skyline_lights)], chapter=8, icon="skyline", show=(36, 37),
        name="City lights", descr="Every window of midtown and the back streets lit, and searchlights over the towers. Velmora shines from the sea again."),
    Obj(1015, "MapObject", [img("CityHall.png", (1030, 168, 1230, 470), S.city_hall, False)]),
    Obj(35, "BuildObject", [img("CityHallLit.png", (960, 160, 1300, 470), S.city_hall, True)], chapter=8, icon="city_hall", bg=9,
        name="Relight City Hall", descr="Floodlights, a golden clock and the whole city invited. The night the Moth is unmasked."),
    Obj(16, "BuildObject", [img("Lab.png", (1516, 340, 1640, 470), S.lab)], chapter=3, icon="lab",
        name="Lee's laboratory", descr="A new glass-domed lab with proper locks. Lee's compounds stay where they belong. Unlocks the potion."),
    Obj(1020, "MapObject", [img("Gasometer.png", (1644, 390, 1756, 470), S.gasometer)]),
    Obj(1007, "MapObject", [img("Factory.png", (1760, 190, 2048, 470), S.factory)]),
    Obj(48, "MapObject", [img("CleanFactory.png", (1760, 90, 2048, 470), S.clean_factory)]),
    Obj(17, "ExtObject", [img("FactoryLights.png", (1756, 200, 2048, 472), S.factory_lights)], chapter=3, icon="factory_lights", bg=3,
        name="Factory yard lights", descr="Floodlights over the works yard and a sign you can read from the station. The night shift works in a lantern now."),
    Obj(515, "MapObject", [img("Water.jpg", (0, 438, 940, 768), S.water)]),
    Obj(1006, "MapObject", [img("Ground.png", (700, 470, 2048, 768), S.ground)]),
    Obj(36, "MapObject", [img("BackStreetLights.png", (700, 520, 2048, 588), S.back_street_lights)]),
    Obj(1008, "MapObject", [img("OldStation.png", (1572, 428, 2048, 525), S.station, False)]),
    Obj(18, "BuildObject", [img("Station.png", (1572, 318, 2048, 525), S.station, True)], chapter=4, icon="station", bg=4,
        hide=(1008,), name="Central Station hall",
        descr="Glass, brass and a clock that even the night express respects. Chang prints his own timetables again."),
    Obj(14, "WarObject", [img("SignalHut.png", (1490, 426, 1560, 520), S.signal_hut)], reversed=1, war=4, show=(44,), chapter=4,
        icon="raid_signal", name="Raid: the old signal hut",
        descr="Someone threw the points from here and sent the 9:15 onto the dead siding. Find the payroll."),
    Obj(44, "MapObject", [img("SignalBox.png", (1488, 426, 1560, 520), S.signal_box)]),
    Obj(1005, "MapObject", [img("Viaduct.png", (0, 516, 2048, 590), S.viaduct),
                            Pic("TRAIN", "Train.png", (0, 0, S.TRAIN_W, S.TRAIN_H), S.train, at=(1600, S.TRACK - S.TRAIN_H))]),
    Obj(1009, "MapObject", [img("Cranes.png", (110, 330, 700, 575), S.cranes)]),
    Obj(1017, "MapObject", [img("DockSheds.png", (100, 500, 740, 568), S.dock_sheds)]),
    Obj(23, "BuildObject", [img("FireStation.png", (100, 440, 204, 588), S.fire_station),
                            Pic("CAR-IMAGE", "FireEngine-1.png", (104, 632, 192, 682), S.fire_engine, (True,), "FireEngine-2.png", (False,))],
        chapter=3, icon="fire_station", hide=(84, 1019), show=(42,), name="Fire station",
        descr="A station, an engine and a bell. Captain Carlos puts out the quay fire, and fire engines join the traffic."),
    Obj(84, "MapObject", [img("BurningWarehouse.png", (196, 470, 336, 588), S.burning_warehouse),
                          Pic("FIREPOINT", fire=1, at=(262, 540)), Pic("FIREPOINT", fire=2, at=(300, 508)),
                          Pic("FIREPOINT", fire=3, at=(236, 522))]),
    Obj(42, "MapObject", [img("NewWarehouse.png", (196, 490, 336, 588), S.new_warehouse)]),
    Obj(4, "WarObject", [img("Greyline.png", (330, 476, 474, 588), S.greyline)], reversed=1, war=6, show=(47,), chapter=7,
        icon="raid_greyline", name="Raid: the Greyline warehouse",
        descr="Greyline's biggest warehouse: shutters down all day, lights on all night. The Moth's ledger is inside."),
    Obj(47, "MapObject", [img("MarketHall.png", (328, 474, 476, 588), S.market_hall)]),
    Obj(5, "BuildObject", [img("HarbourOffice.png", (472, 420, 546, 588), S.harbour_office)], chapter=1, icon="harbour_office",
        name="Harbour master's office", descr="A dry office with a tide clock for Bill, and a harbour book that nobody can forge."),
    Obj(31, "WarObject", [img("SmugglersShed.png", (542, 530, 662, 588), S.smugglers_shed)], reversed=1, war=1, show=(40,), chapter=1,
        icon="raid_shed", name="Raid: the smugglers' shed",
        descr="The third barge unloads here at night. Sergeant Hank is ready to knock twice."),
    Obj(40, "MapObject", [img("FishMarket.png", (546, 530, 662, 588), S.fish_market)]),
    Obj(11, "WarObject", [img("FuseWorkshop.png", (690, 500, 780, 588), S.fuse_workshop)], reversed=1, war=3, show=(43,), chapter=3,
        icon="raid_workshop", name="Raid: the bolt workshop",
        descr="Nobody has bought a bolt here in years, yet the chimney smokes. The slow fuses are made inside."),
    Obj(43, "MapObject", [img("Glassworks.png", (690, 494, 780, 588), S.glassworks)]),
    Obj(1, "BuildObject", [img("PoliceHQ.png", (782, 380, 898, 588), S.police_hq),
                           Pic("PRISONERS", "Prisoners.png", (0, 0, 62, 46), S.prisoners, at=(962, F - 46))],
        chapter=1, icon="police_hq", name="Harbour precinct",
        descr="A proper police station with cells that lock and a kettle. Suspects are led in at all hours. Unlocks the shield."),
    Obj(82, "MapObject", [img("Tenements.png", (902, 446, 1012, 588), S.tenements)], reversed=1, show=(46,), chapter=6, icon="tenements",
        name="Pull down the tenements", descr="The condemned tenements come down, and bright new flats with windows that open go up."),
    Obj(46, "MapObject", [img("Apartments.png", (902, 436, 1014, 588), S.apartments)]),
    Obj(6, "BuildObject", [img("Newspaper.png", (1008, 380, 1116, 588), S.newspaper)], chapter=2, icon="newspaper",
        name="The Evening Lamp", descr="Daisy's newspaper, with a new press and a neon sign you can read from the sea. Unlocks the book."),
    Obj(29, "BuildObject", [Pic("CAR-IMAGE", "RadioMast-1.png", (1030, 254, 1094, 446), S.radio_mast, (True,), "RadioMast-2.png", (False,))],
        chapter=7, icon="radio_mast", name="Radio mast",
        descr="The Evening Lamp goes on the air. Its red light blinks over the roofs, and the whole city hears the news at six."),
    Obj(24, "WarObject", [img("CardRoom.png", (1112, 496, 1180, 588), S.card_room)], reversed=1, war=5, show=(45,), chapter=5,
        icon="raid_cardroom", name="Raid: the back room",
        descr="Behind the club, a door that never opens. The blackmail letters were typed in there."),
    Obj(45, "MapObject", [img("BandRoom.png", (1112, 480, 1180, 588), S.rehearsal_hall)]),
    Obj(19, "BuildObject", [img("Club.png", (1162, 420, 1326, 588), S.club)], chapter=5, icon="club", bg=5,
        name="The Blue Lantern", descr="Willy's night club, with a blue neon lantern and the best band on the coast."),
    Obj(22, "BuildObject", [img("Museum.png", (1304, 448, 1456, 588), S.museum)], chapter=6, icon="museum", bg=6,
        name="City museum", descr="The museum restored, columns, whale and all. Costello dusts the empty charter case every morning."),
    Obj(9, "WarObject", [img("ScrapYard.png", (1450, 496, 1580, 588), S.scrap_yard)], reversed=1, war=2, show=(41,), chapter=2,
        icon="raid_scrap", name="Raid: the scrap yard",
        descr="Forty lamps' worth of copper went in through this gate. The rent is paid by Greyline."),
    Obj(41, "MapObject", [img("LamplightersYard.png", (1446, 502, 1564, 588), S.lamplighters_yard)]),
    Obj(7, "BuildObject", [img("TramDepot.png", (1580, 508, 1764, 588), S.tram_depot)], chapter=2, icon="tram_depot",
        name="Tram depot", descr="A roof for Pablo's trams and a workshop for Old Number Six. The trams run late again."),
    Obj(26, "BuildObject", [img("Archive.png", (1762, 506, 1908, 588), S.archive)], chapter=6, icon="archive",
        name="City archive", descr="Every deed, every map and every sale since the first brick. Somewhere in here is the Moth's address."),
    Obj(1016, "MapObject", [img("Shops.png", (1908, 528, 2048, 588), S.shabby_shops)]),
    Obj(37, "MapObject", [img("ShopsLit.png", (1908, 528, 2048, 588), S.shops_lit)]),
    Obj(1011, "CarObject", [img("Boulevard.png", (0, 588, 2048, 640), S.boulevard)], road=(1, 606)),
    Obj(1012, "CarObject", [], road=(-1, 626)),
    Obj(32, "ExtObject", [img("BoulevardTrees.png", (0, 576, 2048, 650), S.boulevard_trees)], chapter=2, icon="boulevard", bg=2,
        name="Open the boulevard", descr="New paving, plane trees and shop awnings along the harbour boulevard. Traffic comes back in force."),
    Obj(1013, "MapObject", [img("Quay.png", (0, 620, 780, 768), S.quay)]),
    Obj(1018, "MapObject", [img("Plaza.png", (760, 638, 2048, 768), S.plaza)]),
    Obj(1014, "MapObject", [Pic("SHIP", "Freighter-1.png", (30, 590, 350, 704), S.freighters),
                            Pic("SHIP", "Freighter-2.png", (376, 630, 606, 714), S.freighter2)]),
    Obj(20, "ExtObject", [Pic("SHIP", "Ferry.png", (464, 658, 646, 724), S.ferry)], chapter=5, icon="ferry",
        name="Harbour ferry", descr="A tidy little ferry across the bay again. A hundred passengers at slack water and not one sack of soot."),
    Obj(33, "ExtObject", [Pic("SHIP", "Liner.png", (26, 560, 436, 718), S.liner)], chapter=8, icon="liner", hide=(1014,),
        name="Ocean liner", descr="The rusty freighters sail off and the Velmora Queen ties up: three funnels, fresh paint. A port again."),
    Obj(1003, "MapObject", [img("Lighthouse.png", (0, 316, 124, 768), S.lighthouse, False)]),
    Obj(30, "BuildObject", [img("LighthouseLit.png", (0, 240, 704, 768), S.lighthouse, True)], chapter=8, icon="lighthouse", bg=8,
        name="Relight the lighthouse", descr="The old lighthouse burns again. Nothing slips out of the harbour unseen now, not even a motor launch."),
    Obj(27, "BuildObject", [Pic("CAR-IMAGE", "PoliceCars-1.png", (784, 636, 908, 684), S.police_cars, (True,), "PoliceCars-2.png", (False,))],
        chapter=4, icon="motor_pool", name="Police motor pool",
        descr="Patrol cars with bells and blue lights in front of the precinct. They join the traffic. Unlocks the amulet."),
    Obj(21, "ExtObject", [img("Bandstand.png", (1140, 560, 1480, 702), S.bandstand),
                          Pic("CROWD", "ParkCrowd.png", (0, 0, 160, 40), S.park_crowd, at=(1320, 660))],
        chapter=5, icon="bandstand", name="Bandstand park",
        descr="Trees, a bandstand and Sunday concerts. The whole town comes out to listen. Unlocks the crystal."),
    Obj(83, "MapObject", [Pic("MURDER", "CrimeScene.png", (0, 0, 100, 130), S.crime_scene, at=(1590, 604))]),
    Obj(25, "ExtObject", [img("FountainSquare.png", (1526, 588, 1756, 722), S.fountain_square)], chapter=6, icon="fountain",
        hide=(83,), name="Fountain square", descr="The alley of the old crime scene becomes a square with a fountain, trees and benches."),
    Obj(1021, "MapObject", [img("BrokenLamps.png", (60, 578, 2048, 646), S.broken_lamps)]),
    Obj(3, "ExtObject", [img("Lamps.png", (60, 556, 2048, 646), S.street_lamps)], chapter=1, icon="lamps", bg=1, hide=(1021,),
        name="Light the lamps", descr="Warm Deco lamps all along the boulevard. People walk home the long way just to see them."),
    Obj(1019, "MapObject", [Pic("CROWD", "Crowd.png", (0, 0, 124, 40), S.crowd, at=(206, 552))]),
]

# Chapter queues: the fourth of each is offered once the other three are bought.
QUEUE = [[1, 3, 5, 31], [6, 32, 7, 9], [23, 16, 17, 11], [18, 27, 15, 14],
         [19, 20, 21, 24], [22, 25, 82, 26], [28, 81, 29, 4], [30, 33, 34, 35]]
# Power-up buttons 1 to 5 (potion, amulet, shield, crystal, book) and the objects that unlock them.
UNLOCKERS = [16, 27, 1, 21, 6]
START = [514, 515] + list(range(1001, 1022)) + [31, 4, 11, 24, 14, 9, 81, 82, 83, 84]


# The price of each purchase, chapter by chapter in queue order. The city is paid as you go:
# the coins of the levels played so far buy one more object about every third level, the last
# near the end of the campaign, and a little is left over. Each chapter's unlocking purchase
# costs the least of its first three, so it can be bought first; the closing one costs no less
# than the others.
CHAPTER_PRICES = [[45, 50, 50, 55], [45, 45, 50, 50], [50, 45, 50, 50], [55, 50, 55, 55],
                  [65, 65, 60, 70], [70, 75, 85, 85], [90, 95, 100, 105], [110, 120, 125, 130]]


def prices():
    return {i: p for ids, row in zip(QUEUE, CHAPTER_PRICES) for i, p in zip(ids, row)}


PRICES = prices()
BY_ID = {o.id: o for o in OBJECTS}
PURCHASES = [BY_ID[i] for chapter in QUEUE for i in chapter]


def text_lines():
    """Name and description line of each purchase, in pairs."""
    lines, numbers = [], {}
    for o in PURCHASES:
        numbers[o.id] = (len(lines) + 1, len(lines) + 2)
        lines += [o.name, o.descr]
    return lines, numbers


def object_file():
    check()
    _, numbers = text_lines()
    out = ""
    for o in OBJECTS:
        out += f"MapObject {{\n\tType = {o.type}\n\tId = {o.id}\n"
        if o.id in PRICES:
            n, d = numbers[o.id]
            out += f'\tPrice = {PRICES[o.id]}\n\tIcon = "{o.icon}"\n\tName = {n}\n\tDescr = {d}\n'
        if o.reversed:
            out += "\tIsExistReversed = 1\n"
        if o.hide:
            out += f'\tHideObjects = "{" ".join(map(str, o.hide))}"\n'
        if o.show:
            out += f'\tShowObjects = "{" ".join(map(str, o.show))}"\n'
        if o.war:
            out += f"\tWarScene = {o.war}\n"
        if o.bg is not None:
            out += f"\tBackgroundIndex = {o.bg}\n"
        if o.road:
            out += f"\tSide = {o.road[0]}\n\ty = {o.road[1]}\n"
        for p in o.pics:
            x, y = p.at if p.at else p.box[:2]
            out += f"\tObj {{\n\t\tType = {p.kind}\n\t\tDim = {x}, {y}\n"
            if p.file:
                out += f'\t\tUrl = "{p.file}"\n'
            if p.file2:
                out += f'\t\tUrl2 = "{p.file2}"\n'
            if p.fire:
                out += f"\t\tFireType = {p.fire}\n"
            out += "\t}\n"
        out += "}\n"
    return out


def names():
    return "".join(f"{t}\n" for t in text_lines()[0])


def queue_file():
    return "".join(f"Chapter{c + 1} = {', '.join(map(str, ids))}\n" for c, ids in enumerate(QUEUE))


def render_pic(p, second=False):
    """A draw object's picture: drawn in map coordinates and cut to its box (decorations that
    move are drawn in their own coordinates)."""
    x0, y0, x1, y1 = p.box
    args = p.args2 if second else p.args
    body = p.draw(*args)
    return picture(x1 - x0, y1 - y0, at(-x0, -y0, body), DEFS)


def ghost():
    """The map editor's reference picture: the start map laid out whole, 2048 x 768 in map
    coordinates, its pictures in drawing order (decorations that move are left out)."""
    from PIL import Image
    canvas = Image.new("RGB", (2048, 768), (11, 16, 32))
    for o in OBJECTS:
        if o.id not in START:
            continue
        for pic in o.pics:
            if pic.kind in ("IMAGE", "CAR-IMAGE") and pic.draw:
                layer = render_pic(pic)
                canvas.paste(layer.convert("RGB"), (int(pic.box[0]), int(pic.box[1])), layer)
    return canvas


def sparks():
    """Water glints over the bay and the basin, in map coordinates."""
    import random
    rng = random.Random("velmora-sparks")
    pts = [(rng.randint(130, 900), rng.randint(446, 512)) for _ in range(30)]
    pts += [(rng.randint(120, 740), rng.randint(700, 760)) for _ in range(24)]
    return "".join(f'Dim = "{x},{y}"\n' for x, y in pts)


def map_screen_text():
    return ("Coins in your coat:\nUnlocks the potion!\nUnlocks the amulet!\nUnlocks the shield!\nUnlocks the crystal!\n"
            "Unlocks the book!\nVelmora rebuilt: \nEvery case is closed, but the city still needs you. Buy the rest first!\n"
            "Buy the other three places of this case first.\n")


def check():
    """The rules of a campaign that can be finished, tested on the data above."""
    from story.story import dialog_conditions
    ids = [o.id for o in OBJECTS]
    assert len(ids) == len(set(ids)), "an id is used twice"
    queued = [i for c in QUEUE for i in c]
    assert len(queued) == 32 and len(set(queued)) == 32
    shown = {i for o in OBJECTS for i in o.show}
    hidden = {i for o in OBJECTS for i in o.hide}
    for o in PURCHASES:
        assert o.icon and o.pics and o.pics[0].kind in ("IMAGE", "CAR-IMAGE", "SHIP"), o.id
        if o.reversed:
            assert o.id in START, f"{o.id}: a reversed purchase must stand on the start map"
        else:
            assert o.id not in START and o.id not in shown, f"{o.id}: a plain purchase must be new"
        assert o.id not in hidden, f"{o.id}: a purchase in a hide list is passed over"
        if o.war:
            assert o.type == "WarObject" and o.reversed and o.bg is None
    assert all(i in queued for i in UNLOCKERS) and len(set(UNLOCKERS)) == 5
    assert sum(1 for o in PURCHASES if o.bg is not None) == 9
    conds = dialog_conditions()
    builds = {int(c.split()[1]) for c in conds if c.startswith("BUILD")}
    shows = {int(c.split()[1]) for c in conds if c.startswith("BACKGROUNDSHOWED")}
    for c, chapter in enumerate(QUEUE):
        for k, i in enumerate(chapter):
            o = BY_ID[i]
            if o.bg is not None and o.type != "MapObject":
                assert (i in builds) != (o.bg in shows), f"{i}: give it one dialog, BUILD or BACKGROUNDSHOWED"
                assert k != 3 or i in builds, f"{i}: fourth in its chapter, so a BUILD dialog"
            else:
                assert i in builds, f"{i}: no dialog follows its purchase"
    assert not (builds & (shown | hidden)), "a BUILD dialog on an object of a hide or show list"
    assert conds.count("MAPENTER") == 1
    return True


def _add_pictures():
    done = set()
    for o in OBJECTS:
        for p in o.pics:
            if p.file and p.file not in done:
                done.add(p.file)
                add(f"gfx/Map/{p.file}", render_pic, p)
            if p.file2:
                add(f"gfx/Map/{p.file2}", render_pic, p, True)


_add_pictures()
add("Data/MapScreen/MapObjects.txt", object_file)
add("Local/EN/txt/MapObjects.txt", names)
add("Data/MapScreen/ObjectsBuildingQue.txt", queue_file)
add("gfx/Map/Sparks.txt", sparks)
add("gfx/Map/Ghost.jpg", ghost)
add("Local/EN/txt/MapScreen.txt", map_screen_text)
