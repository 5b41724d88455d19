"""The background music: sixteen bars of a light chiptune tune at 120 beats a minute,
made to loop. It is rendered at the mixer's own rate (48 kHz) so playback never
resamples it, and every tail that runs past the last bar is folded back onto the
first, so the loop point is sample-accurate and clickless."""

import math
import random

from synth import adsr, expdecay, bandpass, highpass, lowpass, midi, noise, osc

SR = 48000
BPM = 120
STEP = SR * 60 // BPM // 4  # samples per sixteenth: 6000, a whole number, so bars line up exactly
BARS = 16
LENGTH = STEP * 16 * BARS

# Chord of each bar: root (MIDI) and the chord's tones above it.
MAJOR, MINOR = (0, 4, 7), (0, 3, 7)
CHORDS = [
    (48, MAJOR), (45, MINOR), (41, MAJOR), (43, MAJOR), (48, MAJOR), (45, MINOR), (50, MINOR), (43, MAJOR),
    (41, MAJOR), (43, MAJOR), (40, MINOR), (45, MINOR), (50, MINOR), (43, MAJOR), (48, MAJOR), (43, MAJOR),
]

# The tune: (note, sixteenths) per bar, None for a rest. Each bar adds up to 16.
N = {"G4": 67, "A4": 69, "B4": 71, "C5": 72, "D5": 74, "E5": 76, "F5": 77, "G5": 79, "A5": 81, "B5": 83, "C6": 84}
MELODY = [
    "E5 4 G5 2 E5 2 C5 4 D5 2 E5 2", "C5 4 E5 2 C5 2 A4 6 - 2", "A4 2 C5 2 F5 4 E5 2 D5 2 C5 4",
    "D5 4 B4 2 D5 2 G5 6 - 2", "E5 2 G5 2 C6 4 B5 2 G5 2 E5 4", "A5 4 G5 2 E5 2 C5 4 E5 4",
    "F5 4 E5 2 D5 2 A4 4 D5 4", "B4 2 D5 2 G5 4 F5 2 D5 2 B4 4", "A5 4 G5 2 F5 2 C5 4 F5 4",
    "G5 4 F5 2 D5 2 B4 4 D5 4", "E5 4 G5 2 B5 2 G5 4 E5 4", "A5 6 G5 2 E5 4 C5 4",
    "D5 2 F5 2 A5 4 G5 2 F5 2 D5 4", "B4 4 D5 2 G5 2 F5 4 D5 4", "E5 4 D5 2 C5 2 G4 4 C5 4",
    "D5 2 E5 2 D5 2 B4 2 G4 4 - 4",
]


def _parse(bar):
    words = bar.split()
    return [(None if w == "-" else N[w], int(n)) for w, n in zip(words[::2], words[1::2])]


def _add(buf, samples, start, gain):
    # Everything past the end folds back to the start: the loop plays on.
    n = len(buf)
    for i, v in enumerate(samples):
        buf[(start + i) % n] += v * gain


def _lead(note, steps):
    seconds = steps * STEP / SR
    tone = osc("pulse", midi(note), seconds + 0.08, SR, duty=0.25, vibrato=(5.5, 0.15, 0.18))
    tone = adsr(tone, SR, 0.006, 0.09, 0.55, 0.08, gate=seconds * 0.88)
    return lowpass(tone, SR, 5200)


def _bass(note, steps):
    seconds = steps * STEP / SR
    tone = osc("triangle", midi(note), seconds, SR)
    return adsr(tone, SR, 0.004, 0.06, 0.7, 0.04, gate=seconds * 0.7)


def _arp(note):
    seconds = STEP / SR
    tone = osc("pulse", midi(note), seconds + 0.02, SR, duty=0.125)
    return lowpass(adsr(tone, SR, 0.002, 0.05, 0.3, 0.02, gate=seconds * 0.6), SR, 3500)


def _kick():
    return expdecay(osc("sine", lambda t: 50 + 110 * math.exp(-t / 0.03), 0.25, SR), SR, 0.07, attack=0.001)


def _snare(seed):
    body = expdecay(osc("sine", 190, 0.15, SR), SR, 0.04)
    hiss = expdecay(bandpass(noise(0.18, SR, seed), SR, 2600, 0.9), SR, 0.05, attack=0.001)
    return [b * 0.5 + h for b, h in zip(body, hiss)]


def _hat(seed, open_hat=False):
    return expdecay(highpass(noise(0.12 if open_hat else 0.05, SR, seed), SR, 7000), SR,
                    0.04 if open_hat else 0.012, attack=0.0005)


def render():
    buf = [0.0] * LENGTH
    rng = random.Random(7)
    for bar, (root, chord) in enumerate(CHORDS):
        bar_start = bar * 16 * STEP
        # Tune, with a soft echo three sixteenths later.
        step = 0
        for note, steps in _parse(MELODY[bar]):
            if note is not None:
                tone = _lead(note, steps)
                _add(buf, tone, bar_start + step * STEP, 0.22)
                _add(buf, tone, bar_start + (step + 3) * STEP, 0.07)
            step += steps
        assert step == 16, f"bar {bar + 1} of the tune is {step} sixteenths long"
        # Bass in bouncing eighths: root, root, fifth, root, octave, root, fifth, root.
        for i, offset in enumerate((0, 0, 7, 0, 12, 0, 7, 0)):
            _add(buf, _bass(root - 12 + offset, 2), bar_start + i * 2 * STEP, 0.3)
        # Quiet arpeggio of the chord an octave up.
        tones = [root + 24 + c for c in chord] + [root + 36]
        for i, idx in enumerate((0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 1)):
            _add(buf, _arp(tones[idx]), bar_start + i * STEP, 0.05)
        # Drums: kick on one and three, snare on two and four, hats on the eighths.
        for beat in range(4):
            at = bar_start + beat * 4 * STEP
            if beat % 2 == 0:
                _add(buf, _kick(), at, 0.42)
            else:
                _add(buf, _snare(rng.randrange(1 << 30)), at, 0.14)
            for half in (0, 2):
                open_hat = beat == 3 and half == 2 and bar % 4 == 3
                _add(buf, _hat(rng.randrange(1 << 30), open_hat), at + half * STEP, 0.05 if half else 0.035)
    # A gentle two-pole roll-off of the top end over the whole mix. It runs over two
    # turns of the loop and keeps the second, so its state at the loop point is the
    # settled one and the seam stays smooth.
    smooth = lowpass(lowpass(buf + buf, SR, 7000), SR, 7000)[LENGTH:]
    return smooth
