"""Stage 4, The 9:15 Never Came: twenty-one levels along the railway.

Nothing new arrives here; the ideas met so far are combined on larger boards, with more iron
and the seventh kind more often, and after each harder level comes an easier one. The shapes
are the railway's: rails, a signal, the station clock, the trestle bridge, the dead siding.
See grid.py for the tokens."""
from levels.grid import Level, register

S = 4

LEVELS = [
    Level(S, 1, "The platform", r"""
        o o o o o o o o o
        o r r r r r r r o
        o r i i i i i r o
        o o o o o o o o o
        o o o o o o o o o
        o r r r r r r r o
        o o o o o o o o o
    """, seconds=190),
    Level(S, 2, "The rails", r"""
        o o o o o o o o o o
        o i o o i o o i o o
        o r r r r r r r r o
        o o i o o i o o i o
        o r r r r r r r r o
        o i o o i o o i o o
        o o o o o o o o o o
    """, seconds=205),
    Level(S, 3, "The signal", r"""
        . . o o o o o . .
        . . o r r r o . .
        . . o r i r o . .
        . . o r r r o . .
        . . o o r o o . .
        . . . o r o . . .
        o o o o r o o o o
        o o r r r r r o o
        o o o o o o o o o
    """, seconds=100),
    Level(S, 4, "The station clock", r"""
        . . o o o o o . .
        . o o r r r o o .
        o o r o i o r o o
        o r o o i o o r o
        o r o o i i i r o
        o r o o o o o r o
        o o r o o o r o o
        . o o r r r o o .
        . . o o o o o . .
    """, seconds=285, kinds=7),
    Level(S, 5, "The ticket", r"""
        o o o o o o o o o
        o r r r o r r r o
        o r o o r o o r o
        o r r r o r r r o
        o o o o o o o o o
        o o o r r r o o o
        o o o o o o o o o
    """, seconds=130),
    Level(S, 6, "The locomotive", r"""
        o o o . . . . . . .
        o i o . . o o . . .
        o i o o o o o o o o
        o i i i r r r r r o
        o i i i r r r r r o
        o o o o o o o o o o
        o r o r o o r o r o
        o o o o o o o o o o
    """, seconds=385, kinds=7),
    Level(S, 7, "The waiting room", r"""
        o o o o o o o o
        o r r o o r r o
        o r r o o r r o
        o o o r r o o o
        o r r o o r r o
        o r r o o r r o
        o o o o o o o o
    """, seconds=175),
    Level(S, 8, "The trestle bridge", r"""
        o o o o o o o o o o
        o i i i i i i i i o
        o r r r r r r r r o
        o o . o o o o . o o
        o o . o o o o . o o
        o o . o o o o . o o
    """, seconds=270),
    Level(S, 9, "The water tower", r"""
        . o o o o o o .
        o o r r r r o o
        o r r i i r r o
        o o r r r r o o
        . . o r r o . .
        . . o o o o . .
        o* o o o o o o o*
    """, seconds=100),
    Level(S, 10, "The mail car", r"""
        o o o o o o o o o o
        o i/ i r$ r r r$ i i\ o
        o i r r i i r r i o
        o i\ i r$ r r r$ i i/ o
        o o o o o o o o o o
        o o o . . . . o o o
    """, seconds=300),
    Level(S, 11, "The timetable", r"""
        o o o o o o o o o
        o r o r o r o r o
        o r o r o r o r o
        o o o o o o o o o
        o r r r r r r r o
        o o o r r r o o o
        o o o o o o o o o
    """, seconds=110),
    Level(S, 12, "The tunnel", r"""
        o o o o o o o o o o
        o o r r r r r r o o
        o i i o o o o i i o
        o i o o . . o o i o
        o i o o . . o o i o
        o r o o o o o o r o
        o r r r r r r r r o
        o o o o o o o o o o
    """, seconds=355),
    Level(S, 13, "The turntable", r"""
        . . o o o o o . .
        . o o r r r o o .
        o o r o o o r o o
        o r o o i o o r o
        o o r o o o r o o
        . o o r r r o o .
        . . o o o o o . .
    """, seconds=200),
    Level(S, 14, "The points", r"""
        o o o o o o o o o o
        o r r r r o o o o o
        o o o o i i o o o o
        o o o o o o i i o o
        o r r r r o o o i o
        o o o o i i r r r o
        o o o o o o o o o o
    """, seconds=350, kinds=7),
    Level(S, 15, "The guard's van", r"""
        o o o o o o o o
        o r r r r r r o
        o r o o o o r o
        o r r r r r r o
        o o o o o o o o
        o o o o o o o o
        . o o . . o o .
    """, seconds=115),
    Level(S, 16, "The strongbox", r"""
        o o o o o o o o o
        o r r r r r r r o
        o i o$ o$ o o$ o$ i o
        o i o$ i+ i+ i+ o$ i o
        o i o$ o$ o o$ o$ i o
        o r r r r r r r o
        o o o o o o o o o
    """, seconds=220),
    Level(S, 17, "The footbridge", r"""
        o o o o o o o o o
        o o o r r r o o o
        o r r r r r r r o
        o o . o o o . o o
        o o . o o o . o o
        o o o r r r o o o
        o o o o o o o o o
    """, seconds=180),
    Level(S, 18, "The coal tender", r"""
        o o o o o o o o o
        o i i+ i i i i+ i o
        o i rx i i i rx i o
        o i i i+ i i+ i i o
        o o o o o o o o o
        o o o o o o o o o
    """, seconds=215),
    Level(S, 19, "The night train's lamps", r"""
        o o o o o o o o o
        o r o o r o o r o
        o r r o r o r r o
        o o o o r o o o o
        o r r o r o r r o
        o r o o r o o r o
        o o o o o o o o o
    """, seconds=135),
    Level(S, 20, "The dead siding", r"""
        o o o o o o o o o o
        o r r r r r r o o o
        o o o o o o i i o o
        o r r r r o o i i o
        o o o o r r o o i o
        . . . o o r r i i o
        . . . . o o o o o o
    """, seconds=390, kinds=7),
    Level(S, 21, "The robbed express", r"""
        o o o o o o o o o o
        o i i i o o i i i o
        o i$ r i o o i r i$ o
        o i i i o o i i i o
        o r/ r r r r r r r\ o
        o o . o o o o . o o
        o o . o o o o . o o
    """, seconds=265),
]

register(S, LEVELS)
