"""The four suit signs, each 100 units tall around the origin."""

from svg import INK, RED, document, place, shape

OUTLINES = {
    "hearts": "M0 48C-12 32-48 8-48-20C-48-37-36-47-23-47C-12-47-4-41 0-30"
              "C4-41 12-47 23-47C36-47 48-37 48-20C48 8 12 32 0 48Z",
    "clubs": "M-17 50Q-6 40-4 20A23 23 0 1 1-18-14A23 23 0 1 1 18-14A23 23 0 1 1 4 20"
             "Q6 40 17 50Z",
    "diamonds": "M0-52Q17-23 41 0Q17 23 0 52Q-17 23-41 0Q-17-23 0-52Z",
    "spades": "M0-51C12-33 46-14 46 11C46 25 36 33 24 33C15 33 8 29 4 22Q6 41 17 50H-17"
              "Q-6 41-4 22C-8 29-15 33-24 33C-36 33-46 25-46 11C-46-14-12-33 0-51Z",
}
COLOURS = {"hearts": RED, "clubs": INK, "diamonds": RED, "spades": INK}


def pip(suit, x, y, size, colour=None):
    return place(x, y, shape(OUTLINES[suit], colour or COLOURS[suit]), scale=size / 100)


def sprites():
    for suit in OUTLINES:
        yield f"icons/{suit}", document(96, 96, pip(suit, 48, 48, 88, "#fff"))
