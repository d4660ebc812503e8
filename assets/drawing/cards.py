"""The pack, its back, the cover of the 7th card and the faces of the trump button."""

from courts import FIGURES
from suits import COLOURS, OUTLINES, pip
from svg import (GOLD, INK, NAVY, PAPER, WINE, box, clipped, disc, document, element, line, place,
                 ring, shade, shape, text)

WIDTH, HEIGHT, CORNER = 216, 304, 18
MARGIN = 8  # Room for the shadow, on every side.
CENTRE = (WIDTH // 2, HEIGHT // 2)
RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]


def card(*picture, has_shadow=True):
    blur = element("filter", element("feGaussianBlur", stdDeviation=2.6), id="blur")
    shadow = blur + box(-0.5, 1, WIDTH + 1, HEIGHT, CORNER, "#000", opacity=0.42,
                        filter="url(#blur)")
    paper = box(0, 0, WIDTH, HEIGHT, CORNER, PAPER)
    return document(WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN,
                    place(MARGIN, MARGIN, shadow if has_shadow else "", paper, *picture))


def inset(by, fill, **more):
    return box(by, by, WIDTH - 2 * by, HEIGHT - 2 * by, max(CORNER - by + 2, 5), fill, **more)


def corner(rank, suit):
    colour = COLOURS[suit]
    if rank == "10":
        label = text(52, 76, rank, 76, colour, letter_spacing=-5)
    else:
        label = text(45, 76, rank, 78, colour)
    return label + pip(suit, 45, 120, 54)


def centrepiece(rank, suit):
    if rank in FIGURES:
        return clipped("frame", inset(10, "#000"), place(136, 178, FIGURES[rank](suit)))
    if rank == "A":
        return (ring(130, 218, 70, GOLD, 3)
                + ring(130, 218, 63, GOLD, 2.5, stroke_dasharray="0 7.07", stroke_linecap="round")
                + pip(suit, 130, 221 if suit == "hearts" else 216, 92))
    return pip(suit, 136, 220, 124)


def patterned(colour):
    """A field of gold lattice inside the card's white border."""
    step = 24
    x, y = CENTRE
    diagonals = "".join(f"M{x + i * step - 160} {y - 160}l320 320m0-320l-320 320"
                        for i in range(-11, 12))
    lattice = clipped("field", inset(19, "#000"), line(diagonals, GOLD, 1.3, opacity=0.45))
    return inset(10, colour) + lattice + inset(19, "none", stroke=GOLD, stroke_width=2)


def medallion(colour, radius):
    return (disc(*CENTRE, radius + 6, shade(colour, 0.8)) + ring(*CENTRE, radius, GOLD, 4)
            + ring(*CENTRE, radius - 7, GOLD, 1.2))


def back():
    # A rosette and no suit sign: this is also what hides the trump.
    petal = shape("M0-6Q11-20 0-37Q-11-20 0-6Z", GOLD)
    petals = (place(*CENTRE, petal, turn=45 * i, scale=0.75 if i % 2 else 1) for i in range(8))
    return card(patterned(WINE), medallion(WINE, 50), *petals, disc(*CENTRE, 3.5, GOLD))


def seventh_card_cover():
    return card(patterned(NAVY), medallion(NAVY, 50), text(108, 177, "?", 68, GOLD),
                box(10, 10, 104, 66, 10, NAVY), text(62, 60, "7th", 52, GOLD), has_shadow=False)


def trump_face(*sign):
    return card(inset(13, "none", stroke=GOLD, stroke_width=4), *sign)


def sprites():
    # Numbered, so that the order of the names is that of the 52-card games' raw values.
    pack = ((rank, suit) for suit in OUTLINES for rank in RANKS)
    for number, (rank, suit) in enumerate(pack, start=1):
        yield (f"cards/fronts/0/{number:02}_{rank}{suit[0].upper()}",
               card(centrepiece(rank, suit), corner(rank, suit)))
    yield "cards/backs/0", back()
    yield "cards/seventh", seventh_card_cover()

    for suit in OUTLINES:
        yield f"cards/trumps/{suit}", trump_face(pip(suit, *CENTRE, 148))
    yield "cards/trumps/seventh", trump_face(text(108, 176, "7th", 96, NAVY),
                                             text(108, 226, "card", 46, NAVY))
    yield "cards/trumps/none", trump_face(ring(*CENTRE, 58, INK, 14),
                                          line("M68 192L148 112", INK, 14))
