"""The people who sit at the table."""

import faces as f
from svg import (GOLD, NAVY, PAPER, RED, clipped, disc, document, line, mirrored, place, ring,
                 shade, shape)

SIZE = 144
BLACK, CHESTNUT, GINGER, BLOND, GREY = "#221c22", "#5d3722", "#c4572a", "#e5b54e", "#e4e2de"

EARRINGS = mirrored(ring(31, 15, 4.5, GOLD, 2.2))
COLLAR = mirrored(shape("M0 52L12 37L20 44L11 59Z", PAPER))
BOW_TIE = COLLAR + mirrored(shape("M0 52L13 46V58Z", RED))
CAP = shape("M-32-14C-34-54 34-54 32-14Z", RED) + shape("M-33-19H30Q50-19 52-11H-33Z", "#9c1d28")
WOOLLY_HAT = (disc(0, -51, 7, PAPER) + shape("M-32-18C-32-57 32-57 32-18Z", "#e58a2f")
              + line("M-28-19Q0-25 28-19", "#c56e1a", 11))
HEADBAND = line("M-29-19Q0-38 29-19", GOLD, 6)


def avatar(background, shirt, skin, hair, *, behind=None, top, beard=0, mouth=f.SMILE, wears=""):
    person = [
        behind(hair) if behind else "",
        shape("M-54 90Q-54 44-12 39H12Q54 44 54 90Z", shirt),
        f.neck(skin),
        f.head(skin, shade(hair, 0.75)),
        f.beard(hair, beard) if beard else "",
        mouth,
        top(hair),
        wears,
    ]
    middle = SIZE // 2
    picture = disc(middle, middle, middle - 4, background)
    return document(SIZE, SIZE,
                    clipped("picture", picture, picture, place(middle, 70, *person, scale=1.02)),
                    ring(middle, middle, middle - 4, PAPER, 6))


def sprites():
    people = [
        avatar("#7fb5dc", NAVY, f.LIGHT, CHESTNUT, top=f.side_parting, wears=COLLAR),
        avatar("#eba55c", "#1f6f6b", f.BROWN, BLACK, behind=f.long_hair, top=f.centre_parting,
               mouth=f.LIPS, wears=EARRINGS),
        avatar("#c79ad6", "#34394d", f.FAIR, GINGER, top=f.crop, beard=44, mouth=f.GRIN),
        avatar("#f3d271", "#a33a5b", f.DARK, BLACK, behind=f.halo, top=f.curls, mouth=f.GRIN,
               wears=HEADBAND),
        avatar("#e98f8f", "#4a5a78", f.LIGHT, GREY, top=f.temples,
               mouth=f.moustache(GREY), wears=f.GLASSES + BOW_TIE),
        avatar("#8fd3c1", "#d1495b", f.FAIR, BLACK, behind=f.bob, top=f.fringe, mouth=f.LIPS),
        avatar("#b5d67c", "#2f5fa8", f.TAN, CHESTNUT, top=f.crop, mouth=f.GRIN, wears=CAP),
        avatar("#92a4e8", "#6b3f8c", f.TAN, GREY, behind=f.bun, top=f.centre_parting,
               wears=f.GLASSES + EARRINGS),
        avatar("#6cc3d5", "#3d4f3a", f.BROWN, BLACK, top=f.crop, beard=39, mouth=f.GRIN,
               wears=WOOLLY_HAT),
        avatar("#ee9fc0", "#2c7a57", f.FAIR, BLOND, behind=f.plaits, top=f.centre_parting),
        avatar("#f08a6c", "#2b2f3a", f.LIGHT, "#2c3566", top=f.spikes),
        avatar("#d9c7a5", "#b8452f", f.DARK, BLACK, top=f.curls, wears=f.GLASSES + COLLAR),
    ]
    for number, picture in enumerate(people):
        yield f"avatars/{number:02}", picture
