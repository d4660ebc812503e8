"""The jack, the queen and the king, from the chest up, around the middle of the head."""

from collections import namedtuple

import faces as f
from suits import pip
from svg import (DARK_GOLD, GOLD, INK, NAVY, PAPER, RED, disc, line, mirrored, oval, shade, shape)

House = namedtuple("House", "robe trim skin hair old_hair")
HOUSES = {
    "hearts": House(RED, NAVY, f.FAIR, "#b5562a", "#c98a4b"),
    "clubs": House("#23585f", RED, f.BROWN, "#221c22", "#4b4650"),
    "diamonds": House("#d9482f", "#7c1c30", f.TAN, "#4d2c1c", "#6b4630"),
    "spades": House(NAVY, RED, f.LIGHT, "#33262b", "#c9c8cc"),
}


def robe(house):
    return (shape("M-74 130V100Q-72 48-14 39H14Q72 48 74 100V130Z", house.robe)
            + mirrored(line("M50 84Q47 104 48 130", shade(house.robe, 0.78), 3)))


def jack(suit):
    house = HOUSES[suit]
    return "".join([
        f.bob(house.hair),
        robe(house),
        shape("M-26 44H26L22 130H-22Z", house.trim),
        mirrored(line("M26 48L22 130", GOLD, 4), line("M46 53Q60 62 65 80", GOLD, 5)),
        f.neck(house.skin),
        mirrored(shape("M0 54L12 35L30 43L17 66Z", PAPER, stroke="#d8d2c2", stroke_width=1.5)),
        pip(suit, 0, 90, 28, PAPER),
        f.head(house.skin, house.hair),
        f.SMILE,
        f.side_parting(house.hair),
        shape("M14-34C12-62 34-80 58-82C58-58 44-38 14-34Z", GOLD),
        line("M16-34Q30-58 48-72", DARK_GOLD, 2),
        shape("M-33-18C-58-30-36-56 0-54C30-54 48-38 32-24Z", house.robe),
        line("M-31-18Q0-30 31-24", house.trim, 8),
        disc(19, -26, 6, GOLD),
    ])


def queen(suit):
    house = HOUSES[suit]
    pearls = [(0, 58), (7, 56.5), (13, 52), (17, 46)]
    return "".join([
        f.long_hair(house.hair),
        robe(house),
        shape("M-30 43L-12 39H12L30 43Q26 70 0 72Q-26 70-30 43Z", house.skin),
        shape("M-11 20H11V39Q0 47-11 39Z", shade(house.skin, 0.9)),
        line("M-31 44Q-26 71 0 73Q26 71 31 44", GOLD, 5),
        mirrored(*(disc(x, y, 3.2, PAPER) for x, y in pearls)),
        pip(suit, 0, 96, 26, PAPER),
        f.head(house.skin, house.hair),
        mirrored(line("M14-1L18-3", INK, 1.8)),
        f.LIPS,
        f.centre_parting(house.hair),
        mirrored(disc(31, 15, 4, GOLD)),
        shape("M-25-29L-33-56L-14-44L0-66L14-44L33-56L25-29Q0-38-25-29Z", GOLD),
        line("M-24-30Q0-38 24-30", DARK_GOLD, 4),
        mirrored(disc(33, -57, 4, house.robe)),
        disc(0, -68, 5, house.robe),
        oval(0, -46, 4, 5.5, house.trim),
    ])


def king(suit):
    house = HOUSES[suit]
    ermine = [(36, 53), (52, 62), (34, 72)]
    return "".join([
        f.bob(house.old_hair),
        robe(house),
        shape("M-20 60H20V130H-20Z", house.trim),
        mirrored(line("M21 70V130", GOLD, 4),
                 shape("M0 38H14Q54 43 67 68Q46 88 14 80L0 60Z", "#ece6d6"),
                 *(oval(x, y, 2, 4, INK) for x, y in ermine)),
        pip(suit, 0, 97, 26, PAPER),
        f.head(house.skin, shade(house.old_hair, 0.8)),
        f.beard(house.old_hair, 62),
        oval(0, 23, 6, 3.5, "#8c3a34"),
        f.moustache(shade(house.old_hair, 0.8)),
        shape("M-28-40C-30-72 30-72 28-40Z", house.robe),
        shape("M-32-20L-40-62L-18-44L0-72L18-44L40-62L32-20Z", GOLD),
        line("M-30-21Q0-26 30-21", DARK_GOLD, 9),
        mirrored(disc(40, -63, 4.5, GOLD), disc(18, -22.5, 2.6, PAPER)),
        disc(0, -74, 5.5, GOLD),
        disc(0, -23.5, 2.6, PAPER),
        shape("M0-51L6-42L0-33L-6-42Z", house.trim),
    ])


FIGURES = {"J": jack, "Q": queen, "K": king}
