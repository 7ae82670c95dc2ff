"""Stage 3, Smoke at Noon: twenty levels among the burnt-out warehouses.

New here: a seventh kind of chip (4), which makes lines rarer and the board harder to read; the
levels after it use six or seven kinds in turn. Iron, chains, chests and upper layers come back
together, and after each harder level comes an easier one. See grid.py for the tokens."""
from levels.grid import Level, register

S = 3

LEVELS = [
    Level(S, 1, "The burnt warehouse", r"""
        . . . o o o . . .
        . . o o r o o . .
        . o o r r r o o .
        o o r r o r r o o
        o o r o o o r o o
        o o r o o o r o o
        o o o o o o o o o
    """, seconds=95),
    Level(S, 2, "The fire bucket", r"""
        o o o o o o o o
        o o o o o o o o
        o r i i i i r o
        o r r+ r+ r+ r+ r o
        o o r r r r o o
        o o o r r o o o
        . o o o o o o .
    """, seconds=160),
    Level(S, 3, "The slow fuse", r"""
        o o o o o o o o o
        o r r r r r r r o
        o o o o o o o r o
        o o o o o o o r o
        o r r r r r o r o
        o o o o o r r r o
        o o o o o o o o o
    """, seconds=150),
    Level(S, 4, "Lee's flask", r"""
        . . o o o o . .
        . . o r r o . .
        . . o r r o . .
        . o o r r o o .
        o o r r r r o o
        o r r r r r r o
        o o o o o o o o
    """, seconds=150, kinds=7),
    Level(S, 5, "The chemist's bench", r"""
        o o o o o o o o
        o r o r o r o o
        o r o r o r o o
        o o o o o o o o
        o o r o r o r o
        o o r o r o r o
        o o o o o o o o
    """, seconds=145),
    Level(S, 6, "The factory chimney", r"""
        . . . o o o . . .
        . . . o i o . . .
        . . . o i o . . .
        . . o o r o o . .
        o o o r r r o o o
        o r r r/ o r\ r r o
        o r o o o o o r o
        o o o o o o o o o
    """, seconds=285, kinds=7),
    Level(S, 7, "The cheque", r"""
        o o o o o o o o o o
        o r r r o o o o o o
        o o o o o o r r r o
        o o r r r r r o o o
        o o o o o o o o o o
        o o r r r o o o o o
        o o o o o o o o o o
    """, seconds=110),
    Level(S, 8, "The sprinkler pipes", r"""
        o o o o o o o o o
        o i o o i o o i o
        o i o o i o o i o
        o r+ r r r+ r r r+ o
        o o . o o o . o o
        o o . o i o . o o
        o o o o o o o o o
    """, seconds=200, kinds=7),
    Level(S, 9, "Matchbox", r"""
        o o o o o o o
        o r r r r r o
        o r o o o r o
        o r r r r r o
        o o o o o o o
        o o o o o o o
    """, seconds=80),
    Level(S, 10, "The sealed store", r"""
        o o o o o o o o o
        o o$ o r r r o o$ o
        o o r i o i r o o
        o r i o$ i o$ i r o
        o o r i o i r o o
        o o$ o r r r o o$ o
        o o o o o o o o o
    """, seconds=180),
    Level(S, 11, "Smoke rings", r"""
        o o o o o o o o
        o o r r r r o o
        o r o o o o r o
        o r o o o o r o
        o o r r r r o o
        o o o o o o o o
    """, seconds=140),
    Level(S, 12, "The fire ladder", r"""
        o o o . . . o o o
        o r o . . . o r o
        o r r r r r r r o
        o r o o o o o r o
        o r r r r r r r o
        o o o o o o o o o
        o i o i o i o i o
        o o o . . . o o o
    """, seconds=260),
    Level(S, 13, "The loading bay", r"""
        o o o o o o o o
        o r o o o o r o
        o r r o o r r o
        o o o o o o o o
        o o r r r r o o
        o o r r r r o o
        o o o o o o o o
    """, seconds=150),
    Level(S, 14, "The hose reel", r"""
        . . o o o o o . .
        . o o r r r o o .
        o o r i+ i i+ r o o
        o o r i o i r o o
        o o r i+ i i+ r o o
        . o o r r r o o .
        . . o o o o o . .
    """, seconds=200),
    Level(S, 15, "The quay crane", r"""
        o o o o o o o o
        o r r r r r r o
        o o o o o r o o
        o o o o o r o o
        o o o o r r r o
        o o o o r r r o
        o o o o o o o o
    """, seconds=210, kinds=7),
    Level(S, 16, "Locked drums", r"""
        o o o o o o o o o
        o r/ r r\ o r/ r r\ o
        o r r r o r r r o
        o o o o o o o o o
        o r\ r r/ o r\ r r/ o
        o r r r o r r r o
        o o o o o o o o o
    """, seconds=265),
    Level(S, 17, "The pump house", r"""
        o o o o o o o o
        o r o o o o r o
        o o r o o r o o
        o o o r r o o o
        o o o r r o o o
        o o r o o r o o
        o r o o o o r o
        o o o o o o o o
    """, seconds=160),
    Level(S, 18, "The gutted floor", r"""
        o o o o o o o o o o
        o r r r . . r r r o
        o r i r o o r i r o
        o r r r o o r r r o
        o o o o o o o o o o
        o r r rx o o rx r r o
        o o o o o o o o o o
    """, seconds=405),
    Level(S, 19, "The fire engine", r"""
        o o o o o o o o o
        o o o o o o r r o
        o r r r r r r r o
        o r o r o r o r o
        o o o o o o o o o
        . o o . . . o o .
    """, seconds=150),
    Level(S, 20, "The foundry", r"""
        o o o o o o o o o
        o r r r r r r r o
        o i o$ r r r o$ i o
        o i r rx o rx r i o
        o i o$ r r r o$ i o
        o r r r r r r r o
        o o o o o o o o o
    """, seconds=390, kinds=7),
]

register(S, LEVELS)
