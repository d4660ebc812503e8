"""Usage: sounds_test.py FOLDER. Measures the synthesised sounds in FOLDER."""

import math
import struct
import sys
import unittest
import wave
from pathlib import Path

FOLDER = Path(sys.argv.pop())
EFFECTS = ["dealCard", "playCard", "takeCard", "takeChips", "uiButtonClick"]


def read(name):
    """The samples, from -1 to 1, and how many of them make a second."""
    with wave.open(str(FOLDER / f"{name}.wav")) as file:
        count = file.getnframes()
        values = struct.unpack(f"<{count}h", file.readframes(count))
        return [value / 32768 for value in values], file.getframerate()


def loudness(sound):
    return math.sqrt(sum(x * x for x in sound) / len(sound))


class Sounds(unittest.TestCase):
    def test_effects_are_short_and_soft_and_do_not_click(self):
        for name in EFFECTS:
            with self.subTest(name):
                sound, rate = read(name)
                self.assertLess(len(sound) / rate, 1.5)
                self.assertGreater(loudness(sound), 0.02)
                self.assertLess(max(map(abs, sound)), 0.5)
                self.assertLess(max(map(abs, sound[:3] + sound[-3:])), 0.002)

    def test_a_deal_of_many_cards_is_about_as_loud_as_a_played_card(self):
        flick, rate = read("dealCard")
        gap = rate // 20
        run = [sum(flick[start::gap]) for start in range(gap)]
        self.assertLess(max(map(abs, run)), 0.5)
        self.assertLess(loudness(run), 1.25 * loudness(read("playCard")[0]))

    def test_the_theme_is_long_and_quiet_and_never_drops_out(self):
        sound, rate = read("theme")
        self.assertGreaterEqual(len(sound) / rate, 20)
        self.assertLess(max(map(abs, sound)), 0.5)
        for start in range(0, len(sound), rate // 2):
            self.assertTrue(0.01 < loudness(sound[start:start + rate // 2]) < 0.15, start / rate)

    def test_the_theme_has_no_seam(self):
        sound, _ = read("theme")
        join = sound[-200:] + sound[:2]
        bends = [abs(a - 2 * b + c) for a, b, c in zip(join, join[1:], join[2:])]
        self.assertGreater(loudness(join), 0.005)
        self.assertLessEqual(max(bends[-2:]), 1.5 * max(bends[:-2]))


if __name__ == "__main__":
    unittest.main()
