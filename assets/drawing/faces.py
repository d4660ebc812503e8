"""Heads and what grows or sits on them. The origin is the middle of a head 60 wide and 68 tall."""

from svg import INK, disc, line, mirrored, oval, ring, shade, shape

FAIR, LIGHT, TAN, BROWN, DARK = "#f8d9bd", "#f0c49c", "#dba273", "#b0744a", "#80502f"

SMILE = line("M-9 17Q0 25 9 17", "#6e2a26", 2.6)
GRIN = shape("M-11 15H11Q9 27 0 27T-11 15Z", "#6e2a26") + shape("M-9 16H9L7 20H-7Z", "#fff")
LIPS = shape("M-9 18Q-4 14.5 0 17Q4 14.5 9 18Q0 29-9 18Z", "#c22f3e")
GLASSES = mirrored(ring(13, 1, 10, INK, 2.4), line("M0-1L3 0M23-1L30-3", INK, 2.4))


def neck(skin):
    return shape("M-11 20H11V44Q0 58-11 44Z", shade(skin, 0.9))


def head(skin, brows):
    """All but the mouth, which may have to go over a beard."""
    return "".join([
        mirrored(disc(30, 4, 6, shade(skin, 0.94))),
        shape("M-30-6C-30-44 30-44 30-6C30 22 16 35 0 35S-30 22-30-6Z", skin),
        mirrored(oval(18, 13, 6, 4, "#e8665a", opacity=0.25),
                 oval(12, 1, 3.2, 3.9, INK),
                 disc(12.6, -0.4, 1, "#fff"),
                 line("M7-8Q12-11 18-8", brows, 2.4)),
        line("M-3 10Q0 13 3 10", shade(skin, 0.76), 2.2),
    ])


def beard(colour, length):
    return shape(f"M-30 0Q-26 15-14 14Q0 9 14 14Q26 15 30 0Q33 {length - 10} 0 {length}"
                 f"Q-33 {length - 10}-30 0Z", colour)


def moustache(colour):
    return mirrored(shape("M0 13Q8 9 13 15Q17 19 22 16Q18 25 8 21Q2 19 0 16Z", colour))


# Hair in front of the head.

def side_parting(colour):
    return shape("M-30 2C-42-32-16-48 6-43C30-44 39-22 30 2Q28-14 18-22Q0-10-23-16Q-28-9-30 2Z",
                 colour)


def centre_parting(colour):
    return shape("M-31 8C-42-54 42-54 31 8Q27-16 0-26Q-27-16-31 8Z", colour)


def fringe(colour):
    return shape("M-32 4C-42-54 42-54 32 4L26-13Q0-17-26-13Z", colour)


def crop(colour):
    return shape("M-30-1C-38-52 38-52 30-1L24-20Q0-26-24-20Z", colour)


def spikes(colour):
    return shape("M-30 0L-36-26L-27-27L-27-43L-15-38L-8-52L2-41L15-50L18-37L32-39L29-27L36-23"
                 "L30 0L23-19L10-16L4-22L-10-16L-22-20Z", colour)


def curls(colour):
    locks = [(6, -32, 12), (20, -27, 11), (28, -14, 7)]
    return mirrored(*(disc(x, y, radius, colour) for x, y, radius in locks))


def temples(colour):
    return mirrored(shape("M29 4Q40-12 25-26Q24-10 29 4Z", colour))


# Hair behind the head.

def long_hair(colour):
    return shape("M-35-10C-35-52 35-52 35-10C35 12 46 26 42 44Q38 60 18 56H-18Q-38 60-42 44"
                 "C-46 26-35 12-35-10Z", colour)


def bob(colour):
    return shape("M-37-8C-37-54 37-54 37-8L39 22Q38 33 24 33H-24Q-38 33-39 22Z", colour)


def bun(colour):
    return disc(0, -44, 15, colour)


def halo(colour):
    locks = [(0, -36, 20), (22, -29, 19), (34, -9, 16), (32, 12, 13)]
    return mirrored(*(disc(x, y, radius, colour) for x, y, radius in locks))


def plaits(colour):
    return mirrored(*(oval(32 + i, 14 + 12 * i, 8 - i, 8, colour) for i in range(4)))
