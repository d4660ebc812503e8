"""Usage: draw.py [--check]

Writes the sprites that come in families (cards, avatars, suit signs) into assets/sprites.
With --check it only reports those that are out of date.
"""

import sys
from pathlib import Path

import avatars
import cards
import suits

SPRITES = Path(__file__).resolve().parent.parent / "sprites"
NOTICE = "<!-- Written by assets/drawing/draw.py. -->\n"


def stale_files():
    for family in (avatars, cards, suits):
        for name, picture in family.sprites():
            path = SPRITES / f"{name}.svg"
            if not path.exists() or path.read_text() != NOTICE + picture:
                yield path, NOTICE + picture


def main(options):
    if options == ["--check"]:
        return "\n".join(f"out of date: {path}" for path, _ in stale_files()) or None
    if options:
        return __doc__
    for path, content in stale_files():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content)
    return None


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
