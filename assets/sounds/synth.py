"""A very small synthesiser. A sound is a list of samples, and times are in seconds."""

import math
import random
from functools import lru_cache
from operator import add

RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# A timbre is its partials: (multiple of the frequency, level, decay per second).
BELL = ((1, 1, 2.2), (2, 0.16, 4), (3, 0.05, 7), (4, 0.1, 13))
STRING = ((1, 1, 3.4), (2, 0.42, 5), (3, 0.18, 7.5), (4, 0.06, 11))
BASS = ((1, 1, 1.7), (2, 0.5, 2.6), (3, 0.16, 4.5))
KNOCK = ((1, 1, 55), (2.3, 0.35, 90))
CHIP = ((1, 1, 70), (1.58, 0.6, 95), (2.24, 0.25, 130))


def samples(seconds):
    return round(seconds * RATE)


def hertz(note):
    """The frequency of a note such as "F#4"."""
    semitone = SEMITONES[note[0]] + note.count("#") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def faded(sound, attack, release):
    """The sound, eased in from silence and out to it, so that neither end clicks."""
    sound = list(sound)
    for length, index in ((samples(attack), lambda i: i), (samples(release), lambda i: -1 - i)):
        for i in range(length):
            sound[index(i)] *= math.sin(i / length * math.pi / 2) ** 2
    return sound


@lru_cache(maxsize=None)
def struck(timbre, frequency, seconds, attack=0.006):
    sound = [0.0] * samples(seconds)
    for multiple, level, decay in timbre:
        turn, fall = math.tau * frequency * multiple / RATE, -decay / RATE
        sound = [x + level * math.exp(fall * i) * math.sin(turn * i) for i, x in enumerate(sound)]
    return faded(sound, attack, seconds / 3)


def swish(seconds, attack, start_frequency, end_frequency):
    """Noise through a gliding band-pass filter: card sliding over card."""
    noise = random.Random(start_frequency)
    count = samples(seconds)
    sound, low, band = [], 0.0, 0.0
    for i in range(count):
        frequency = start_frequency + (end_frequency - start_frequency) * i / count
        pull = 2 * math.sin(math.pi * frequency / RATE)
        low += pull * band
        band += pull * (noise.uniform(-1, 1) - low - 0.9 * band)
        sound.append(band)
    return faded(sound, attack, seconds - attack)


def mix(seconds, events):
    """Adds up (time, level, sound) events. What rings past the end comes round to the start."""
    total = [0.0] * samples(seconds)
    for time, level, sound in events:
        start = samples(time)
        scaled = [level * x for x in sound]
        room = len(total) - start
        for at, part in ((start, scaled[:room]), (0, scaled[room:])):
            total[at:at + len(part)] = map(add, total[at:at + len(part)], part)
    return total


def with_peak(peak, sound):
    gain = peak / max(map(abs, sound))
    return [gain * x for x in sound]
