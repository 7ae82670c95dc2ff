"""Stage 2, The Lamps Go Out: nineteen levels in the lamp-lit streets.

New here, one at a time: upper layers that take a hit before the tile under them (2), narrow
necks that every chip must pass (6), and side falls, where the cells under a hole or a chest
fill only by chips sliding in from beside them (11). After each harder level comes an easier
one. See grid.py for the tokens."""
from levels.grid import Level, register

S = 2

LEVELS = [
    Level(S, 1, "The lamplighter's round", r"""
        o o o o o o o
        o r o r o r o
        o r r r r r o
        o o o o o o o
        o r r r r r o
        o r o r o r o
        o o o o o o o
    """, seconds=155),
    Level(S, 2, "Frosted glass", r"""
        o o o o o o o
        o o r+ r+ r+ o o
        o r+ r r r r+ o
        o r+ r r r r+ o
        o o r+ r+ r+ o o
        o o o o o o o
        o o o o o o o
    """, seconds=135),
    Level(S, 3, "The lamp post", r"""
        . o o o o o .
        o o r r r o o
        o o r i r o o
        . o o r o o .
        . . o r o . .
        . . o r o . .
        . o o r o o .
        o o r r r o o
        o o o o o o o
    """, seconds=130),
    Level(S, 4, "Copper wire", r"""
        o o o o o o o o
        o r r r r r r o
        o o o o o o r o
        o r r r r o r o
        o r o o o o r o
        o r r r r r r o
        o o o o o o o o
    """, seconds=260),
    Level(S, 5, "A pickpocket's purse", r"""
        . . o o o o . .
        . o o r r o o .
        o o r+ o o r+ o o
        o r o o o o r o
        o r r r r r r o
        o o r r r r o o
        . o o o o o o .
    """, seconds=150),
    Level(S, 6, "The alley", r"""
        o o o o o o o o
        o r r o o r r o
        o r r o o r r o
        . . o o o o . .
        . . . r r . . .
        . . . r r . . .
        . . o r r o . .
        o* o* o r r o o* o*
        o r o o o o r o
        o o o o o o o o
    """, seconds=205),
    Level(S, 7, "The lamp shop window", r"""
        o o o o o o o o
        o r o r r o r o
        o o o o o o o o
        o r o r r o r o
        o o o o o o o o
        o r o r r o r o
        o o o o o o o o
    """, seconds=110),
    Level(S, 8, "Jack's cap", r"""
        . . . o o o . . .
        . . o r r r o . .
        . o r r r r r o .
        o o r r o r r o o
        o r r r r r r r o
        o o o o o o o r r
        o o o o o o o o o
    """, seconds=285),
    Level(S, 9, "Cobbles", r"""
        o o o o o o o
        o r o r o r o
        o o r o r o o
        o r o r o r o
        o o r o r o o
        o r o r o r o
        o o o o o o o
    """, seconds=115),
    Level(S, 10, "The scrap yard gate", r"""
        o o o o o o o o
        o r/ o o o o r\ o
        o r o r r o r o
        o r o r r o r o
        o r o r r o r o
        o r\ o r r o r/ o
        o o o o o o o o
    """, seconds=285),
    Level(S, 11, "Under the arches", r"""
        o o o o o o o o o
        o o r r r r r o o
        o . o r o r o . o
        o . o r o r o . o
        o r r o r o r r o
        o o r o o o r o o
        o o o o o o o o o
    """, seconds=240),
    Level(S, 12, "The streetcar", r"""
        . o o o o o o o .
        o o r r r r r o o
        o r o r o r o r o
        o r r r r r r r o
        o o o o o o o o o
        . o o . . . o o .
    """, seconds=110),
    Level(S, 13, "The copper kettle", r"""
        . . . o o . . . .
        . o o o o o o . .
        o o r r r r o o o
        o r r$ r r r$ r o o
        o r r r$ r r r o o
        o o r r r r o o o
        . o o o o o o . .
    """, seconds=180),
    Level(S, 14, "The night market", r"""
        o o o o o o o o
        o r r o o r r o
        o o o r r o o o
        o o o r r o o o
        o r r o o r r o
        o o o o o o o o
    """, seconds=140),
    Level(S, 15, "The magnet", r"""
        o o o o o o o o o o
        o r r r r r r r r o
        o r i+ i o o i i+ r o
        o r o o . . o o r o
        o o o o . . o o o o
        o o o o . . o o o o
        o o o o . . o o o o
    """, seconds=135),
    Level(S, 16, "The fuse box", r"""
        o o o o o o o
        o r o r o r o
        o r o r o r o
        o o o o o o o
        o r o r o r o
        o r o r o r o
        o o o o o o o
    """, seconds=110),
    Level(S, 17, "Greyline's brass plate", r"""
        o o o o o o o o o
        o r r r r r r r o
        o i o$ o o o o$ i o
        o i o r/ r r\ o i o
        o i o$ o o o o$ i o
        o r r r r r r r o
        o o o o o o o o o
    """, seconds=210),
    Level(S, 18, "The lit window", r"""
        o o o o o o o
        o r r o r r o
        o r r o r r o
        o o o o o o o
        o r r o r r o
        o r r o r r o
        o o o o o o o
    """, seconds=115),
    Level(S, 19, "The dark street", r"""
        o o o o o o o o o o
        o r r o . . o r r o
        o r o o o o o o r o
        o o o r r r r o o o
        o . o r i i r o . o
        o o o r r r r o o o
        o o o o o o o o o o
    """, seconds=265),
]

register(S, LEVELS)
