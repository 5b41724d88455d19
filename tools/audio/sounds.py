"""The sound effects, one recipe each. Every recipe returns mono samples at SR; the
loudness is set afterwards by the peak listed in EFFECTS."""

import math
import random

from synth import (TAU, adsr, bandpass, bell, expdecay, fade, highpass, lowpass, midi, mix, noise, osc, room, scale,
                   silence)

SR = 22050


def _glide(f0, f1, seconds, curve=1.0):
    return lambda t: f0 + (f1 - f0) * min(1.0, t / seconds) ** curve


def _exp_glide(f0, f1, seconds):
    return lambda t: f0 * (f1 / f0) ** min(1.0, t / seconds)


def _tick(seconds, seed, center, tau=0.004, q=3.0):
    """A short filtered noise click."""
    return expdecay(bandpass(noise(seconds, SR, seed), SR, center, q), SR, tau, attack=0.0005)


def cargo_click():
    # Picking a good up: a quick upward blip with a soft click on top.
    body = expdecay(osc("sine", _exp_glide(520, 1150, 0.05), 0.09, SR), SR, 0.028)
    out = mix(body, _tick(0.02, 11, 3200), 0, SR, 0.35)
    return fade(out, SR, 0.001, 0.01)


def cargo_place():
    # Setting it down: a small wooden knock.
    low = expdecay(osc("sine", _exp_glide(330, 210, 0.06), 0.14, SR), SR, 0.032)
    wood = expdecay(osc("sine", _exp_glide(910, 640, 0.05), 0.14, SR), SR, 0.012)
    out = mix(low, wood, 0, SR, 0.45)
    mix(out, _tick(0.03, 12, 1800, tau=0.006), 0, SR, 0.5)
    return fade(out, SR, 0.001, 0.02)


def btn_click():
    # A button press: short and bubbly, higher than the goods.
    body = expdecay(osc("sine", _exp_glide(880, 1600, 0.03), 0.07, SR), SR, 0.018)
    body = mix(body, expdecay(osc("triangle", _exp_glide(1760, 2400, 0.03), 0.05, SR), SR, 0.01), 0, SR, 0.25)
    return fade(body, SR, 0.001, 0.01)


def cargo_paired():
    # Three goods vanish: a quick rising triad of bells with a shimmer.
    out = silence(0.7, SR)
    for i, note in enumerate((79, 84, 88)):  # G5 C6 E6
        mix(out, bell(midi(note), 0.55, SR, tau=0.22), i * 0.045, SR, 0.55)
    shimmer = expdecay(osc("sine", midi(100), 0.4, SR, vibrato=(18, 0.3, 0)), SR, 0.12)
    mix(out, shimmer, 0.09, SR, 0.08)
    return room(out, SR, wet=0.18, tail=0.3)


def ad_locker_break():
    # A padlock bursts: a metal clank, a crash of noise and a few falling pieces.
    out = silence(0.9, SR)
    for ratio, amp, tau in ((1.0, 0.5, 0.25), (2.37, 0.35, 0.16), (3.61, 0.25, 0.11), (5.2, 0.15, 0.07)):
        mix(out, expdecay(osc("sine", 520 * ratio, 0.6, SR), SR, tau), 0, SR, amp)
    crash = expdecay(bandpass(noise(0.5, SR, 21), SR, _exp_glide(4200, 1800, 0.3), 1.2), SR, 0.09)
    mix(out, crash, 0, SR, 0.9)
    thump = expdecay(osc("sine", _exp_glide(160, 60, 0.12), 0.2, SR), SR, 0.05)
    mix(out, thump, 0, SR, 0.6)
    for at, note in ((0.16, 96), (0.25, 91), (0.33, 94)):
        mix(out, bell(midi(note), 0.25, SR, tau=0.06), at, SR, 0.18)
    return room(out, SR, wet=0.15, tail=0.3)


def combo():
    # One step of a combo; the game raises its pitch step by step.
    out = bell(midi(76), 0.5, SR, tau=0.2, partials=((1.0, 1.0), (2.0, 0.4), (4.0, 0.12)))
    out = mix(out, expdecay(osc("triangle", midi(88), 0.2, SR), SR, 0.04), 0, SR, 0.15)
    return room(out, SR, wet=0.12, tail=0.2)


def rwd_collect():
    # Collecting a reward: the two-note chime of a coin.
    first = adsr(osc("pulse", midi(83), 0.07, SR, duty=0.5), SR, 0.002, 0.02, 0.7, 0.01)
    second = expdecay(osc("pulse", midi(88), 0.45, SR, duty=0.5), SR, 0.13)
    out = mix(lowpass(first, SR, 5000), lowpass(second, SR, 5000), 0.065, SR)
    out = mix(out, bell(midi(100), 0.3, SR, tau=0.08), 0.065, SR, 0.25)
    return room(out, SR, wet=0.12, tail=0.25)


def progress_bar():
    # A bar fills: a rising pentatonic run of soft notes.
    out = silence(1.3, SR)
    notes = [72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96]
    for i, note in enumerate(notes):
        tone = adsr(osc("triangle", midi(note), 0.16, SR), SR, 0.004, 0.05, 0.5, 0.08)
        mix(out, tone, i * 0.085, SR, 0.35 + 0.04 * i)
    return room(out, SR, wet=0.2, tail=0.35)


def game_win():
    # The level is won: a short fanfare ending on a warm chord.
    out = silence(2.2, SR)
    lead = [(67, 0.0, 0.12), (72, 0.12, 0.12), (76, 0.24, 0.12), (79, 0.36, 0.24), (76, 0.6, 0.1), (79, 0.7, 0.1)]
    for note, at, length in lead:
        tone = adsr(osc("pulse", midi(note), length + 0.05, SR, duty=0.25), SR, 0.005, 0.04, 0.7, 0.05)
        mix(out, lowpass(tone, SR, 4500), at, SR, 0.45)
    chord_at = 0.82
    for note, amp in ((60, 0.25), (64, 0.22), (67, 0.22), (72, 0.3), (84, 0.12)):
        tone = adsr(osc("pulse" if note >= 72 else "triangle", midi(note), 1.2, SR, duty=0.25,
                        vibrato=(5.5, 0.12, 0.2)), SR, 0.01, 0.2, 0.6, 0.5)
        mix(out, lowpass(tone, SR, 4000), chord_at, SR, amp)
    for i, note in enumerate((96, 100, 103, 108)):
        mix(out, bell(midi(note), 0.4, SR, tau=0.1), chord_at + 0.05 + i * 0.07, SR, 0.12)
    return room(out, SR, wet=0.22, tail=0.5)


def rwd_fly():
    # Something flies to its counter: an airy whoosh that rises.
    air = bandpass(noise(0.6, SR, 31), SR, _exp_glide(500, 3000, 0.5), 1.5)
    air = adsr(air, SR, 0.15, 0.1, 0.8, 0.3)
    tone = adsr(osc("sine", _exp_glide(600, 1400, 0.5), 0.6, SR), SR, 0.1, 0.1, 0.6, 0.3)
    return mix(air, tone, 0, SR, 0.12)


def chest_open():
    # A chest opens: the lid knocks, then a magic run of bells.
    out = silence(1.6, SR)
    lid = expdecay(osc("sine", _exp_glide(200, 110, 0.1), 0.25, SR), SR, 0.06)
    mix(out, lid, 0, SR, 0.7)
    mix(out, _tick(0.05, 41, 900, tau=0.012, q=1.5), 0, SR, 0.6)
    for i, note in enumerate((84, 88, 91, 96, 100)):
        mix(out, bell(midi(note), 0.7, SR, tau=0.25), 0.12 + i * 0.07, SR, 0.32)
    sparkle = adsr(highpass(noise(0.9, SR, 42), SR, 6000), SR, 0.2, 0.2, 0.5, 0.4)
    mix(out, sparkle, 0.15, SR, 0.05)
    return room(out, SR, wet=0.25, tail=0.5)


def freeze():
    # The clock freezes: a cluster of glassy bells over a cold breath.
    rng = random.Random(51)
    out = silence(1.4, SR)
    for i in range(9):
        f = rng.uniform(2200, 5200)
        mix(out, bell(f, 0.6, SR, tau=0.18, partials=((1.0, 1.0), (2.71, 0.2))), 0.03 + i * 0.06, SR, 0.16)
    breath = bandpass(noise(1.1, SR, 52), SR, _exp_glide(6000, 2500, 1.0), 2.0)
    mix(out, adsr(breath, SR, 0.2, 0.3, 0.6, 0.5), 0, SR, 0.25)
    return room(out, SR, wet=0.3, size=1.3, tail=0.6)


def magic_bar():
    # The magic wand: a glittering rising sweep.
    sweep = adsr(osc("sine", _exp_glide(600, 2400, 0.6), 0.75, SR, vibrato=(9, 0.5, 0.0)), SR, 0.03, 0.2, 0.6, 0.3)
    out = scale(sweep, 0.4)
    rng = random.Random(61)
    for i in range(8):
        mix(out, bell(rng.uniform(2500, 5000), 0.3, SR, tau=0.05), 0.05 + i * 0.08, SR, 0.12)
    return room(out, SR, wet=0.25, tail=0.4)


def shuffle():
    # The goods are stirred: three quick swirling swishes.
    out = silence(1.1, SR)
    for i, (f0, f1) in enumerate(((800, 2600), (2600, 900), (900, 3200))):
        swish = bandpass(noise(0.32, SR, 71 + i), SR, _exp_glide(f0, f1, 0.3), 2.5)
        mix(out, adsr(swish, SR, 0.08, 0.05, 0.7, 0.15), i * 0.22, SR, 0.8)
    wobble = adsr(osc("triangle", lambda t: 440 + 120 * math.sin(TAU * 6 * t), 0.8, SR), SR, 0.05, 0.1, 0.5, 0.3)
    return mix(out, wobble, 0.05, SR, 0.1)


def more_time():
    # Extra time: tick, tock, then a bright rising ping.
    out = silence(1.1, SR)
    mix(out, _tick(0.05, 81, 2500, tau=0.01, q=4), 0.0, SR, 0.9)
    mix(out, _tick(0.05, 82, 1700, tau=0.012, q=4), 0.18, SR, 0.9)
    rise = adsr(osc("triangle", _exp_glide(midi(79), midi(91), 0.2), 0.5, SR), SR, 0.01, 0.1, 0.5, 0.25)
    mix(out, rise, 0.36, SR, 0.35)
    mix(out, bell(midi(96), 0.5, SR, tau=0.15), 0.55, SR, 0.25)
    return room(out, SR, wet=0.15, tail=0.3)


def pop_panel():
    # A pop-up opens: a soft round "bloop".
    body = expdecay(osc("sine", _exp_glide(300, 760, 0.07), 0.2, SR), SR, 0.05, attack=0.004)
    over = expdecay(osc("sine", _exp_glide(600, 1520, 0.07), 0.12, SR), SR, 0.025, attack=0.004)
    return fade(mix(body, over, 0, SR, 0.2), SR, 0.0, 0.02)


def applause(seconds, seed, claps_per_second=40):
    """Many hands: short noise bursts at random times, thinning out at the end."""
    rng = random.Random(seed)
    out = silence(seconds + 0.1, SR)
    t = 0.0
    while t < seconds:
        density = claps_per_second * (1.0 - 0.6 * t / seconds)
        t += rng.expovariate(density)
        clap = expdecay(bandpass(noise(0.04, SR, rng.randrange(1 << 30)), SR, rng.uniform(900, 2200), 1.2), SR,
                        0.007, attack=0.0005)
        mix(out, clap, t, SR, rng.uniform(0.3, 1.0))
    return out


def fly_box():
    # The shelves fly off: a deep whoosh going up.
    air = bandpass(noise(0.8, SR, 91), SR, _exp_glide(250, 1800, 0.7), 1.3)
    air = adsr(air, SR, 0.25, 0.1, 0.8, 0.4)
    body = adsr(osc("sine", _exp_glide(120, 360, 0.7), 0.8, SR), SR, 0.2, 0.1, 0.6, 0.4)
    return mix(air, body, 0, SR, 0.2)


def lucky_wheel():
    # One tick of the spinning wheel: a tiny plastic flap.
    out = _tick(0.035, 101, 2800, tau=0.005, q=3.5)
    return mix(out, expdecay(osc("sine", 1400, 0.03, SR), SR, 0.006), 0, SR, 0.3)


def lucky_wheel_end():
    # The wheel stops on a prize: a bright two-bell "ta-da".
    out = silence(1.2, SR)
    mix(out, bell(midi(79), 0.5, SR, tau=0.18), 0, SR, 0.45)
    for note in (84, 88, 91):
        mix(out, bell(midi(note), 0.9, SR, tau=0.3), 0.14, SR, 0.3)
    return room(out, SR, wet=0.2, tail=0.4)


# Recipe and output peak (linear, full scale 1.0). Clicks sit lower than chimes.
EFFECTS = {
    "cargo_click": (cargo_click, 0.55),
    "cargo_place": (cargo_place, 0.6),
    "btn_click": (btn_click, 0.5),
    "cargo_paired": (cargo_paired, 0.8),
    "ad_locker_break": (ad_locker_break, 0.85),
    "combo": (combo, 0.7),
    "rwd_collect": (rwd_collect, 0.7),
    "progress_bar": (progress_bar, 0.65),
    "game_win": (game_win, 0.85),
    "rwd_fly": (rwd_fly, 0.6),
    "chest_open": (chest_open, 0.85),
    "freeze": (freeze, 0.75),
    "magic_bar": (magic_bar, 0.75),
    "shuffle": (shuffle, 0.7),
    "more_time": (more_time, 0.75),
    "pop_panel": (pop_panel, 0.6),
    "fly_box": (fly_box, 0.7),
    "lucky_wheel": (lucky_wheel, 0.55),
    "lucky_wheel_end": (lucky_wheel_end, 0.8),
}
