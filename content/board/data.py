"""The engine's four data files (RCM): settings, tiles, chips and obstacles, made from the same
tables that name the pictures, so a picture and its catalogue entry never disagree.

RCM rules that matter here: in each group all entries come before the first subgroup, a text is
one space, a quote, its characters and a quote, and every "}" stands alone on its line."""
from board import chips, obstacles, tiles
from kit.registry import export

ENGINE = "Data/Match3Engine/"


def rcm(name, entries, groups=()):
    """One group: `entries` as (key, value) pairs, then subgroups as (name, entries) pairs."""
    lines = [f"{name} {{"]
    for key, value in entries:
        lines.append(f"\t{key} = {value}")
    for sub, sub_entries in groups:
        lines.append(f"\t{sub} {{")
        lines += [f"\t\t{k} = {v}" for k, v in sub_entries]
        lines.append("\t}")
    lines.append("}")
    return "\n".join(lines) + "\n"


def text(v):
    return f'"{v}"'


def gfx(rel):
    return text("[BDIR]" + rel)


@export(ENGINE + "settings.txt")
def settings():
    return rcm("settings", [
        ("size", "52, 52"), ("matchType", 0), ("MinMove", "16, 16"), ("speedFallChip", 8), ("speedLandAcc", "0.5"),
        ("isSideFallAvailable", 1), ("isSlowFallAvailable", 0), ("speedFallAcc", "0.5"), ("speedChip", 0),
        ("ChipShadowAlpha", 0), ("ChipShadowAdx", 0), ("ChipShadowAdy", 0)])


@export(ENGINE + "tiles.txt")
def tile_file():
    # A hit turns 3 into 2 and 2 into 1: the chain the coin count relies on.
    younger = {1: 0, 2: 1, 3: 2}
    groups = [(f"tile{n}", [("id", tid), ("gfx", gfx(tiles.file_of(tid))), ("YoungerTile", younger[tid]),
                            ("OlderTile", 0), ("handle", "0, 0")])
              for n, tid in enumerate(sorted(tiles.TILES), 1)]
    return rcm("tiles", [("i", len(groups))], groups)


def chip_rgb(chip_id):
    from kit.palette import rgb
    light = {**chips.KINDS, **chips.POWERUPS}[chip_id][2]
    return ", ".join(str(v) for v in rgb(light)[:3])


@export(ENGINE + "chips.txt")
def chip_file():
    ids = sorted(chips.KINDS) + sorted(chips.POWERUPS)
    groups = [(f"chip{n}", [("id", cid), ("gfx", gfx(chips.file_of(cid))), ("rgb", chip_rgb(cid)), ("res", 0),
                            ("resQuantity", 0)])
              for n, cid in enumerate(ids, 1)]
    return rcm("chips", [("i", len(groups))], groups)


@export(ENGINE + "obstacles.txt")
def obstacle_file():
    # 1 and 2: the two chains, which a reshuffle reaches; 3: the chest, broken from beside it and
    # the only kind whose chip joins no run.
    kinds = {1: (1, 0), 2: (1, 0), 3: (2, 1)}
    groups = [(f"obst{oid}", [("id", oid), ("gfx", gfx(obstacles.OBST_DIR + obstacles.OBSTACLES[oid])),
                              ("type", kinds[oid][0]), ("isNonMatch", kinds[oid][1]), ("LowerObstacle", 0),
                              ("HigherObstacle", 0)])
              for oid in sorted(obstacles.OBSTACLES)]
    return rcm("obstacles", [("i", len(groups))], groups)
