"""Stage 5, from the Blue Lantern to the Moth: twenty-two levels through the last four cases.

The hardest boards of the game, with all the ideas together: iron under upper layers, crossed
chains, chests, holes and narrow necks, and the seventh kind on most of the hard ones. After
each harder level still comes an easier one. The shapes follow the cases: the club's piano and
records, the typewriter, the museum's vault and charter, the factory's filters, and the moth.
There is no level 23. See grid.py for the tokens."""
from levels.grid import Level, register

S = 5

LEVELS = [
    Level(S, 1, "The Blue Lantern", r"""
        . . o o o o o . .
        . o o i i i o o .
        o o i r r r i o o
        o i r r i r r i o
        o o i r r r i o o
        . o o i i i o o .
        . . o o r o o . .
        . . o o o o o . .
    """, seconds=230),
    Level(S, 2, "The piano keys", r"""
        o o o o o o o o o o
        o i o i o i o i o o
        o i o i o i o i o o
        o i r i r i r i r o
        o r r r r r r r r o
        o o o o o o o o o o
    """, seconds=175),
    Level(S, 3, "The record", r"""
        . . o o o o o . .
        . o i i i i i o .
        o i r r r r r i o
        o i r o$ i o$ r i o
        o i r r r r r i o
        . o i i i i i o .
        . . o o o o o . .
    """, seconds=375, kinds=7),
    Level(S, 4, "The bandstand", r"""
        o o o o o o o o o
        o r r r r r r r o
        o r o o o o o r o
        o r o i i i o r o
        o r o o o o o r o
        o r r r r r r r o
        o o o o o o o o o
    """, seconds=225),
    Level(S, 5, "The typewriter", r"""
        o o o o o o o o o o
        o i+ i i+ i i+ i i+ i o
        o r r r r r r r r o
        o o i+ i i+ i i+ i o o
        o o o o o o o o o o
        . o r r r r r r o .
        . o o o o o o o o .
    """, seconds=315, kinds=7),
    Level(S, 6, "Willy's letters", r"""
        o o o o o o o o o
        o r r r r r r r o
        o r i o o o i r o
        o r o i o i o r o
        o r o o i o o r o
        o r r r r r r r o
        o o o o o o o o o
    """, seconds=275),
    Level(S, 7, "The museum steps", r"""
        . . . . o o . . . .
        . . . o i i o . . .
        . . o i/ i i i\ o . .
        . o i i i i i i o .
        o i/ i i o o i i i\ o
        o r r r r r r r r o
        o o o o o o o o o o
    """, seconds=315),
    Level(S, 8, "The glass case", r"""
        o o o o o o o o o
        o r r r r r r r o
        o i o o o o o i o
        o i o r r r o i o
        o i o o o o o i o
        o r r r r r r r o
        o o o o o o o o o
    """, seconds=220),
    Level(S, 9, "The vault", r"""
        o o o o o o o o o o
        o r r r r r r r r o
        o r i$ i$ i i i$ i$ r o
        o r i$ rx i+ i+ rx i$ r o
        o r i$ i$ i i i$ i$ r o
        o r r r r r r r r o
        o o o o o o o o o o
    """, seconds=365, kinds=7),
    Level(S, 10, "The charter", r"""
        o o o o o o o o o
        o r r r r r r r o
        o o i o i o i o o
        o o i o i o i o o
        o r r r r r r r o
        o o o o o o o o o
        o o o o o o o o o
    """, seconds=165),
    Level(S, 11, "Costello's hiding place", r"""
        o o o o . . o o o o
        o i i o . . o i i o
        o i i+ o o o o i+ i o
        o o o o i i o o o o
        o i i+ o o o o i+ i o
        o i i o . . o i i o
        o o o o . . o o o o
    """, seconds=355),
    Level(S, 12, "The factory filters", r"""
        o o o o o o o o o
        o i o i o i o i o
        o i o i o i o i o
        o i o i o i o i o
        o o o o o o o o o
        o r r r r r r r o
        o o o o o o o o o
    """, seconds=205),
    Level(S, 13, "Fog on purpose", r"""
        o o o o o o o o o o
        o i+ i o i+ i o i+ i o
        o i i+ o i i+ o i i+ o
        o o o o o o o o o o
        o i+ i o i+ i o i+ i o
        o i i+ o i i+ o i i+ o
        o o o o o o o o o o
    """, seconds=425),
    Level(S, 14, "The Evening Lamp", r"""
        o o o o o o o o o
        o r r r o r r r o
        o i o i o i o i o
        o r r r o r r r o
        o i o i o i o i o
        o r r r o r r r o
        o o o o o o o o o
    """, seconds=235),
    Level(S, 15, "The Works office", r"""
        o o o o o o o o o o
        o r r/ r r r r r\ r o
        o i$ o o o o o o i$ o
        o i i\ i i i i i/ i o
        o i$ o o o o o o i$ o
        o o r r r r r r o o
        o o o o o o o o o o
    """, seconds=290),
    Level(S, 16, "The ledger", r"""
        o o o o o o o o o
        o i i i o i i i o
        o r r r o r r r o
        o i i i o i i i o
        o r r r o r r r o
        o o o o o o o o o
    """, seconds=240),
    Level(S, 17, "Greyline's warehouse", r"""
        . . . . o o . . . .
        . . . o i i o . . .
        . . o i i i i o . .
        . o i i+ i i i+ i o .
        o i i rx i i rx i i o
        o r r r r r r r r o
        o i$ i i o o i i i$ o
        o o o o o o o o o o
    """, seconds=585, kinds=7),
    Level(S, 18, "The city hall", r"""
        o o o o o o o o o
        o i o i o i o i o
        o i o i o i o i o
        o r r r r r r r o
        o r o o r o o r o
        o o o o o o o o o
    """, seconds=175),
    Level(S, 19, "The paper moth", r"""
        o o o . . . . o o o
        o i i o . . o i i o
        o i i+ i o o i i+ i o
        o o i i i i i i o o
        . o o i i i i o o .
        . o i+ i o o i i+ o .
        o o i o . . o i o o
        o o o o . . o o o o
    """, seconds=405),
    Level(S, 20, "The harbour lights", r"""
        o o o o o o o o o
        o r o r o r o r o
        o i o i o i o i o
        o r o r o r o r o
        o o o o o o o o o
        o i i i i i i i o
        o o o o o o o o o
    """, seconds=225),
    Level(S, 21, "The unmasking", r"""
        o o o o o o o o o o
        o r r r r r r r r o
        o i i$ i+ i i i+ i$ i o
        o i rx i i i i rx i o
        o i i+ i o o i i+ i o
        o r r r r r r r r o
        o o o o o o o o o o
    """, seconds=445, kinds=7),
    Level(S, 22, "Bright", r"""
        o o o o o o o o o o
        o i i i o o i i i o
        o i o o i i o o i o
        o i i i o o i i i o
        o i o o i i o o i o
        o i i i o o i i i o
        o o o o o o o o o o
    """, seconds=330),
]

register(S, LEVELS)
