"""Stage 1, The Harbour Book: thirteen levels on the docks.

The stage teaches one thing at a time: plain matches (1, 2), holes (3), chains (4, the level the
chain tip names), iron tiles that take two hits (6), chests (7, the level the chest tip names) and
crossed chains (10). After each harder level comes an easier one. See grid.py for the tokens."""
from levels.grid import Level, register

S = 1

LEVELS = [
    Level(S, 1, "The empty desk", r"""
        o o o o o o o o o
        o r r r r r r r o
        o r r r r r r r o
        o r r r r r r r o
        o r r r r r r r o
        o r r r r r r r o
        o o o o o o o o o
        o o o o o o o o o
    """, seconds=265),
    Level(S, 2, "The harbour clock", r"""
        . . o o o o o . .
        . o o o r o o o .
        o o o r r r o o o
        o o r r r r o o o
        o r r r r r r r o
        o r r r r r r r o
        o o r r r r o o o
        . o o o r o o o .
        . . o o o o o . .
    """, seconds=205),
    Level(S, 3, "Two moorings", r"""
        . o o o o . o o o o .
        . o r r o . o r r o .
        o o r r o o o r r o o
        o r r r r o r r r r o
        o r r r r o r r r r o
        o o o o o o o o o o o
        o o o o o o o o o o o
    """, seconds=175),
    Level(S, 4, "Tied up at the quay", r"""
        o o o o o o o
        o o o o o o o
        o r r r/ r r o
        o r/ r r r r/ o
        o o o o o o o
        o o o o o o o
        o o o o o o o
    """, seconds=215),
    Level(S, 5, "The bollards", r"""
        o o o o o o o
        o r o o o r o
        o r/ o r o r/ o
        o r o r o r o
        o o o r/ o o o
        o o o r o o o
        o o o o o o o
    """, seconds=150),
    Level(S, 6, "The iron crane", r"""
        o o o o o o o
        o i i i i i o
        o o o o o i o
        o o o o o i o
        o o o o o o o
        o o o o o o o
        . . o o o . .
    """, seconds=120),
    Level(S, 7, "The bonded store", r"""
        o o o o o o o
        o o o o o o o
        o r r o$ r r o
        o r o$ o o$ r o
        o r r o$ r r o
        o o o o o o o
        o o o o o o o
    """, seconds=90),
    Level(S, 8, "The gangway", r"""
        . . o o o . .
        o o o o o o o
        o r r r r r o
        o r r r r r o
        o r o o o r o
        o o o o o o o
        . . o o o . .
    """, seconds=110),
    Level(S, 9, "The lighthouse", r"""
        . . o o o . .
        . . o r o . .
        o o o r o o o
        o o r i r o o
        o o r i r o o
        o o r i r o o
        o o o o o o o
        o o o o o o o
    """, seconds=95),
    Level(S, 10, "The smugglers' net", r"""
        o o o o o o o o
        o r/ r r r r r\ o
        o r r\ o o r/ r o
        o r o rx rx o r o
        o r r/ o o r\ r o
        o o o o o o o o
        o o o o o o o o
    """, seconds=225),
    Level(S, 11, "The tide table", r"""
        o o o o o o o o
        o o r o r o r o
        o o r o r o r o
        o r o r o r o o
        o r o r o r o o
        o o o o o o o o
        o o o o o o o o
    """, seconds=105),
    Level(S, 12, "The anchor", r"""
        . . . o o o . . .
        . . . o r o . . .
        . o o o r o o o .
        . . . o r o . . .
        . . . o r o . . .
        o r* o o r o o r* o
        o r r o r o r r o
        o o r r r r r o o
        o o o o o o o o o
    """, seconds=190),
    Level(S, 13, "Bill's key", r"""
        o o o o . . . . .
        o r r o . . . . .
        o r r o o o o o o
        o r r r r r r i o
        o o o o o o i i o
        o o o o o . o o o
    """, seconds=145),
]

register(S, LEVELS)
