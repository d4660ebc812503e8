"""Usage: make_sounds.py FOLDER. Synthesises the app's sounds into FOLDER as WAV files."""

import struct
import sys
import wave
from pathlib import Path

from synth import BELL, CHIP, KNOCK, RATE, hertz, mix, struck, swish, with_peak
from theme import theme


def deal_card():
    """One flick off the pack. A 13-card deal sounds it twenty times a second, so it is brief."""
    return mix(0.16, [(0, 1, swish(0.045, 0.008, 1700, 2600)),
                      (0.004, 0.3, struck(KNOCK, 310, 0.04, attack=0.002)),
                      (0.02, 0.16, swish(0.14, 0.03, 1500, 900))])


def play_card():
    return mix(0.16, [(0, 1, swish(0.09, 0.03, 2600, 1300)),
                      (0.03, 0.9, struck(KNOCK, 170, 0.12, attack=0.003))])


def take_card():
    return mix(0.35, [(0, 1, swish(0.26, 0.11, 800, 2100)),
                      (0.22, 0.3, struck(KNOCK, 230, 0.12, attack=0.003))])


def take_chips():
    """Chips tumbling on to a pile, under a rising chime."""
    falls = [(0, 2300), (0.07, 2650), (0.12, 2150), (0.2, 2800), (0.25, 2400), (0.34, 2550)]
    chips = [(time, 0.5, struck(CHIP, pitch, 0.08, attack=0.002)) for time, pitch in falls]
    chime = [(0.1 + 0.1 * i, 0.45, struck(BELL, hertz(note), 0.7))
             for i, note in enumerate(["G4", "B4", "D5", "G5"])]
    return mix(1.12, chips + chime)


def button_click():
    return struck(KNOCK, hertz("D5"), 0.08, attack=0.002)


# Each sound's peak level, as a share of full scale.
SOUNDS = {
    "theme": (0.36, theme),
    "dealCard": (0.3, deal_card),
    "playCard": (0.42, play_card),
    "takeCard": (0.28, take_card),
    "takeChips": (0.4, take_chips),
    "uiButtonClick": (0.3, button_click),
}


def write(path, sound):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, len(sound), "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(x * 32767) for x in sound)))


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, (peak, synthesise) in SOUNDS.items():
        write(folder / f"{name}.wav", with_peak(peak, synthesise()))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
