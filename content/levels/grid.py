"""The level grids: how a level is drawn in text, dealt and written as the engine's level file.

A level is drawn as rows of cells separated by blanks, one token a cell:

    .     a hole (no tile)
    o     a plain tile, already clear (no coin)
    r     a red tile: one hit clears it, one coin
    i     an iron tile: two hits, two coins
  followed by any of
    /     a chain rising from lower left to upper right
    \\     the falling chain
    x     both chains, crossed (two matches free the chip)
    $     a chest (broken by a match beside it; its chip joins no run until then)
    +     an upper layer over the tile (one hit more, no coin)
    *     a creator here, besides the one at the top of each column

The top tile of every column is a creator; a part of a column below a hole fills by side falls
unless it is given its own creator. Chips are dealt here, with a fixed seed per level: every cell
gets one, no three of a kind stand in a line, and there is a move (in fact a few) from the start.
The game deals nothing itself, so the file holds exactly what the player first sees."""
import random
from dataclasses import dataclass, field

BASE = {"o": 1, "r": 2, "i": 3}
# Chip kinds in the order a level adds them: the first six are the most distinct and feed the
# six tools; a seventh kind makes the board harder to read and to match.
KINDS = [1, 2, 3, 4, 5, 6, 7]
MIN_MOVES = 3


@dataclass
class Cell:
    base: int
    chains: list = field(default_factory=list)  # obstacle ids, bottom first
    chest: bool = False
    upper: bool = False
    creator: bool = False
    chip: int = 0

    @property
    def blocking(self):
        return bool(self.chains) or self.chest


@dataclass
class Level:
    stage: int
    number: int
    name: str
    drawing: str
    seconds: int
    kinds: int = 6
    cells: list = field(default_factory=list)

    @property
    def path(self):
        return f"Data/levels/stage-{self.stage}/Level-{self.number}.txt"

    @property
    def rows(self):
        return len(self.cells)

    @property
    def cols(self):
        return len(self.cells[0])

    @property
    def coins(self):
        return sum(c.base - 1 for row in self.cells for c in row if c)


def parse_cell(token):
    if token == ".":
        return None
    if token[0] not in BASE:
        raise ValueError(f"unknown tile {token!r}")
    cell = Cell(BASE[token[0]])
    for mark in token[1:]:
        if mark == "/":
            cell.chains.append(1)
        elif mark == "\\":
            cell.chains.append(2)
        elif mark == "x":
            cell.chains += [1, 2]
        elif mark == "$":
            cell.chest = True
        elif mark == "+":
            cell.upper = True
        elif mark == "*":
            cell.creator = True
        else:
            raise ValueError(f"unknown mark {mark!r} in {token!r}")
    return cell


def parse(level):
    rows = [line.split() for line in level.drawing.strip("\n").splitlines() if line.strip()]
    if len({len(r) for r in rows}) != 1:
        raise ValueError(f"{level.path}: rows of different lengths")
    level.cells = [[parse_cell(t) for t in row] for row in rows]
    for c in range(level.cols):
        for r in range(level.rows):
            if level.cells[r][c]:
                level.cells[r][c].creator = True
                break
    for r, row in enumerate(level.cells):
        for c, cell in enumerate(row):
            if cell and cell.base > 1 and not in_some_line(level, r, c):
                raise ValueError(f"{level.path}: the tile at {r}, {c} can never be in a line of three")
    return level


def real(level, r, c):
    return 0 <= r < level.rows and 0 <= c < level.cols and level.cells[r][c] is not None


def in_some_line(level, r, c):
    for dr, dc in ((0, 1), (1, 0)):
        for start in (-2, -1, 0):
            if all(real(level, r + dr * k, c + dc * k) for k in range(start, start + 3)):
                return True
    return False


def kind_at(level, r, c, chests):
    """The kind at (r, c) that can take part in a line, or 0; a chest's chip counts only when
    `chests` is set (no line is dealt through a chest, and no move is counted through one)."""
    if not real(level, r, c):
        return 0
    cell = level.cells[r][c]
    return 0 if cell.chest and not chests else cell.chip


def line_through(level, r, c, chests=True):
    k = kind_at(level, r, c, chests)
    if not k:
        return False
    for dr, dc in ((0, 1), (1, 0)):
        run = 1
        for sign in (1, -1):
            step = 1
            while kind_at(level, r + sign * dr * step, c + sign * dc * step, chests) == k:
                run += 1
                step += 1
        if run >= 3:
            return True
    return False


def standing_run(level):
    return any(line_through(level, r, c) for r in range(level.rows) for c in range(level.cols))


def moves(level):
    """The swaps that make a line, as the engine's move test counts them."""
    out = []
    for r in range(level.rows):
        for c in range(level.cols):
            for dr, dc in ((0, 1), (1, 0)):
                r2, c2 = r + dr, c + dc
                if not (real(level, r, c) and real(level, r2, c2)):
                    continue
                a, b = level.cells[r][c], level.cells[r2][c2]
                if a.blocking or b.blocking:
                    continue
                a.chip, b.chip = b.chip, a.chip
                if line_through(level, r, c, False) or line_through(level, r2, c2, False):
                    out.append(((r, c), (r2, c2)))
                a.chip, b.chip = b.chip, a.chip
    return out


def deal(level):
    kinds = KINDS[:level.kinds]
    for attempt in range(1000):
        rng = random.Random(level.stage * 1000 + level.number * 10 + attempt * 100003)
        for r, row in enumerate(level.cells):
            for c, cell in enumerate(row):
                if not cell:
                    continue
                choices = list(kinds)
                rng.shuffle(choices)
                for k in choices:
                    cell.chip = k
                    if not line_through(level, r, c):
                        break
        if not standing_run(level) and len(moves(level)) >= MIN_MOVES:
            return level
    raise ValueError(f"{level.path}: no deal with a move")


def cell_text(cell):
    if not cell:
        return "0 0 0 0 0"
    base = f"{cell.base}|1" if cell.upper else str(cell.base)
    obstacles = cell.chains + ([3] if cell.chest else [])
    obst = "|".join(str(o) for o in obstacles) if obstacles else "0"
    return f"{base} {cell.chip} {obst} 0 0"


def level_text(level):
    creators = [(r, c) for r, row in enumerate(level.cells) for c, cell in enumerate(row) if cell and cell.creator]
    out = ["level {", "\tdata {",
           '\t\tavailableChips = "' + " ".join(str(k) for k in KINDS[:level.kinds]) + '"',
           f"\t\tsize = {level.rows}, {level.cols}", "\t\tposition = 0, 0",
           f"\t\tseconds = {level.seconds}", "\t\tscore = 0", "\t}", "\ttile {"]
    for r, row in enumerate(level.cells):
        out.append(f"\t\trow{r} = " + ", ".join(f'"{cell_text(cell)}"' for cell in row))
    out += ["\t}", "\tcreators {", f"\t\ti = {len(creators)}"]
    out += [f"\t\tc{k} = {r}, {c}" for k, (r, c) in enumerate(creators, 1)]
    out += ["\t}", "}"]
    return "\n".join(out) + "\n"


def make(level):
    return level_text(deal(parse(level)))


def register(stage, levels):
    """Registers the level files of one stage: `levels` is a list of Level, numbered from 1."""
    from kit.registry import add
    for n, level in enumerate(levels, 1):
        if level.stage != stage or level.number != n:
            raise ValueError(f"stage {stage}: level {n} is numbered {level.stage}-{level.number}")
        parse(level)
        add(level.path, make, level)
