"""A small synthesiser in plain Python: oscillators, envelopes, noise, filters and a
mixer over lists of floats. Everything is deterministic: noise comes from seeded
generators, so a run gives the same samples every time."""

import math
import random
import struct
import wave

TAU = 2.0 * math.pi


def midi(note):
    """Frequency of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def silence(seconds, sr):
    return [0.0] * int(round(seconds * sr))


def mix(dst, src, at, sr, gain=1.0):
    """Adds `src` into `dst` starting `at` seconds in, growing `dst` when needed."""
    start = int(round(at * sr))
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def _freq_fn(freq):
    return freq if callable(freq) else (lambda _t: freq)


def _polyblep(t, dt):
    # Smooths the jump of a naive pulse so the high harmonics do not fold back.
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def osc(shape, freq, seconds, sr, duty=0.5, vibrato=(0.0, 0.0, 0.0), phase=0.0):
    """One oscillator. `freq` is a number or a function of time in seconds.
    `vibrato` = (rate Hz, depth in semitones, onset seconds)."""
    f = _freq_fn(freq)
    rate, depth, onset = vibrato
    n = int(round(seconds * sr))
    out = [0.0] * n
    ph = phase
    for i in range(n):
        t = i / sr
        fr = f(t)
        if depth > 0 and t > onset:
            fr *= 2.0 ** (depth * math.sin(TAU * rate * (t - onset)) / 12.0)
        dt = fr / sr
        if shape == "sine":
            v = math.sin(TAU * ph)
        elif shape == "triangle":
            v = 4.0 * abs(ph - 0.5) - 1.0
        elif shape == "pulse":
            v = (1.0 if ph < duty else -1.0) + _polyblep(ph, dt) - _polyblep((ph - duty) % 1.0, dt)
        elif shape == "saw":
            v = 2.0 * ph - 1.0 - _polyblep(ph, dt)
        else:
            raise ValueError(shape)
        out[i] = v
        ph += dt
        ph -= math.floor(ph)
    return out


def noise(seconds, sr, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * sr)))]


def adsr(samples, sr, attack, decay, sustain, release, gate=None):
    """Shapes `samples` in place: attack and decay to the sustain level, held until
    `gate` seconds (default: the end minus the release), then released."""
    n = len(samples)
    gate_s = (n / sr - release) if gate is None else gate

    def level(t):
        if t < attack:
            return t / attack
        if t < attack + decay:
            return 1.0 - (1.0 - sustain) * (t - attack) / decay
        return sustain

    at_gate = level(gate_s)
    for i in range(n):
        t = i / sr
        if t < gate_s:
            e = level(t)
        else:
            r = (t - gate_s) / release if release > 0 else 1.0
            e = at_gate * max(0.0, 1.0 - r)
        samples[i] *= e
    return samples


def expdecay(samples, sr, tau, attack=0.002):
    """A struck sound: a short linear attack, then exp(-t / tau)."""
    for i in range(len(samples)):
        t = i / sr
        e = math.exp(-t / tau)
        if t < attack:
            e *= t / attack
        samples[i] *= e
    return samples


def fade(samples, sr, fade_in=0.0, fade_out=0.0):
    n = len(samples)
    a = int(fade_in * sr)
    b = int(fade_out * sr)
    for i in range(min(a, n)):
        samples[i] *= i / a
    for i in range(min(b, n)):
        samples[n - 1 - i] *= i / b
    return samples


def lowpass(samples, sr, cutoff):
    """One-pole low-pass; `cutoff` is a number or a function of time."""
    f = _freq_fn(cutoff)
    y = 0.0
    out = [0.0] * len(samples)
    for i, x in enumerate(samples):
        a = 1.0 - math.exp(-TAU * f(i / sr) / sr)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(samples, sr, cutoff):
    low = lowpass(samples, sr, cutoff)
    return [x - l for x, l in zip(samples, low)]


def bandpass(samples, sr, center, q=2.0):
    """Band-pass biquad (constant peak gain); `center` may follow time."""
    f = _freq_fn(center)
    out = [0.0] * len(samples)
    x1 = x2 = y1 = y2 = 0.0
    b0 = b2 = a1 = a2 = 0.0
    for i, x in enumerate(samples):
        if i % 16 == 0:
            w = TAU * min(f(i / sr), sr * 0.45) / sr
            alpha = math.sin(w) / (2.0 * q)
            a0 = 1.0 + alpha
            b0 = alpha / a0
            b2 = -alpha / a0
            a1 = -2.0 * math.cos(w) / a0
            a2 = (1.0 - alpha) / a0
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def bell(freq, seconds, sr, tau=0.3, partials=((1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.2, 0.06))):
    """A struck bell: sine partials, higher ones dying sooner."""
    out = [0.0] * int(round(seconds * sr))
    for ratio, amp in partials:
        if freq * ratio >= sr * 0.45:
            continue
        p = expdecay(osc("sine", freq * ratio, seconds, sr), sr, tau / ratio ** 0.5)
        for i, v in enumerate(p):
            out[i] += v * amp
    return out


def room(samples, sr, wet=0.2, size=1.0, tail=0.8):
    """A small Schroeder reverb (four combs, two all-passes) with a tail appended."""
    dry = samples + [0.0] * int(tail * sr)
    n = len(dry)
    combs = [(0.0297, 0.77), (0.0371, 0.74), (0.0411, 0.72), (0.0437, 0.70)]
    acc = [0.0] * n
    for delay, fb in combs:
        d = max(1, int(delay * size * sr))
        buf = [0.0] * n
        for i in range(n):
            y = dry[i] + (buf[i - d] * fb if i >= d else 0.0)
            buf[i] = y
            acc[i] += y * 0.25
    for delay, g in ((0.005, 0.7), (0.0017, 0.7)):
        d = max(1, int(delay * sr))
        out = [0.0] * n
        for i in range(n):
            xd = acc[i - d] if i >= d else 0.0
            yd = out[i - d] if i >= d else 0.0
            out[i] = -g * acc[i] + xd + g * yd
        acc = out
    return [x + wet * w for x, w in zip(dry, acc)]


def scale(samples, gain):
    return [v * gain for v in samples]


def normalise(samples, peak):
    top = max((abs(v) for v in samples), default=0.0)
    if top <= 0:
        return samples
    return scale(samples, peak / top)


def trim_tail(samples, sr, threshold=1e-4, keep=0.01):
    """Drops the silent end (below `threshold`), keeping `keep` seconds after it."""
    end = len(samples)
    while end > 0 and abs(samples[end - 1]) < threshold:
        end -= 1
    end = min(len(samples), end + int(keep * sr))
    return samples[:end]


def write_wav(path, samples, sr):
    """16-bit mono WAV, clipped to full scale; rounding is plain (no dither), so the
    output depends only on the samples."""
    frames = bytearray()
    for v in samples:
        s = int(round(max(-1.0, min(1.0, v)) * 32767.0))
        frames += struct.pack("<h", s)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(bytes(frames))
