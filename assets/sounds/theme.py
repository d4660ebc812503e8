"""The lobby's tune: a slow waltz in G, for bells over plucked strings and a bass."""

from synth import BASS, BELL, RATE, STRING, hertz, mix, struck

BEAT = 0.6
BEATS_IN_A_BAR = 3

# The bass note, then the notes that the strings roll on the second and third beats.
CHORDS = {
    "G": "G2 G3 B3 D4",
    "G/B": "B2 G3 B3 D4",
    "Am7": "A2 G3 C4 E4",
    "Bm7": "B2 F#3 A3 D4",
    "Cmaj7": "C3 G3 B3 E4",
    "Cm6": "C3 G3 A3 D#4",
    "D7": "D3 F#3 A3 C4",
    "Em7": "E2 G3 B3 D4",
    "E7": "E2 G#3 B3 D4",
}

# Each bar's chord and its six half beats of tune; a dash lets the last note ring.
BARS = [
    ("G",     "B4  -   -   D5  G5  -  "),
    ("Bm7",   "F#5 -   -   E5  D5  -  "),
    ("Cmaj7", "E5  -   G5  E5  B4  C5 "),
    ("G/B",   "D5  -   -   -   -   -  "),
    ("Am7",   "C5  -   -   E5  A5  -  "),
    ("Em7",   "G5  -   -   E5  B4  -  "),
    ("Am7",   "C5  B4  A4  -   E5  -  "),
    ("D7",    "D5  -   -   -   C5  A4 "),
    ("G",     "B4  -   -   D5  G5  -  "),
    ("E7",    "B5  -   -   G#5 E5  -  "),
    ("Am7",   "A5  -   G5  E5  C5  E5 "),
    ("Cm6",   "G5  -   -   -   D#5 -  "),
    ("G/B",   "D5  -   -   B4  G5  -  "),
    ("D7",    "F#5 E5  C5  -   A4  -  "),
    ("G",     "G4  -   -   -   -   -  "),
    ("D7",    "-   -   -   D4  F#4 A4 "),
]


def accompaniment(start, chord):
    bass, *strings = CHORDS[chord].split()
    yield start, 0.6, struck(BASS, hertz(bass), 1.8, attack=0.012)
    for beat, level in ((1, 0.2), (2, 0.15)):
        for roll, note in enumerate(strings):
            yield start + beat * BEAT + roll * 0.022, level, struck(STRING, hertz(note), 0.8)


def tune(start, notes):
    for step, note in enumerate(notes.split()):
        if note != "-":
            accent = 0.8 if step == 0 else 0.55 if step % 2 else 0.66
            yield start + step * BEAT / 2, accent, struck(BELL, hertz(note), 1.4)


def theme():
    events = []
    for bar, (chord, notes) in enumerate(BARS):
        start = bar * BEATS_IN_A_BAR * BEAT
        events += [*accompaniment(start, chord), *tune(start, notes)]
    dry = mix(len(BARS) * BEATS_IN_A_BAR * BEAT, events)
    echoes = [(0, 1), (0.083, 0.16), (0.191, 0.11), (0.337, 0.07)]
    return mix(len(dry) / RATE, [(delay, level, dry) for delay, level in echoes])
