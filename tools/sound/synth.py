"""A small effects synthesiser: layers of oscillators or noise, each with a pitch sweep, an ADSR-like
envelope, an optional vibrato and a one-pole low-pass, summed and normalised to one peak.

A sound is a list of layers (see effects.json). Times are seconds, pitches Hz; a sweep goes
exponentially from f0 to f1 over the layer's length, which is how a thing falling or rising sounds.
"""
import math
import random
import struct
import wave

RATE = 44100


def oscillator(kind, phase, rng):
    """One sample of a waveform at `phase` (in cycles)."""
    p = phase % 1.0
    if kind == 'sine':
        return math.sin(2 * math.pi * p)
    if kind == 'triangle':
        return 4 * abs(p - 0.5) - 1
    if kind == 'square':
        return 1.0 if p < 0.5 else -1.0
    if kind == 'saw':
        return 2 * p - 1
    if kind == 'noise':
        return rng.uniform(-1.0, 1.0)
    raise ValueError('unknown wave %r' % kind)


def envelope(t, length, attack, decay, sustain, release):
    """Rises over `attack`, falls to `sustain` over `decay`, holds, and fades out over the last `release`."""
    if t < attack:
        level = t / attack
    elif t < attack + decay:
        level = 1 - (1 - sustain) * (t - attack) / decay
    else:
        level = sustain
    tail = length - t
    if tail < release:
        level *= max(tail, 0.0) / release
    return level


def render_layer(layer, rng):
    length = layer['length']
    n = int(length * RATE)
    f0 = layer.get('f0', 440.0)
    f1 = layer.get('f1', f0)
    kind = layer.get('wave', 'sine')
    attack = max(layer.get('attack', 0.005), 1.0 / RATE)
    decay = max(layer.get('decay', 0.0), 1.0 / RATE)
    sustain = layer.get('sustain', 1.0)
    release = max(layer.get('release', 0.02), 1.0 / RATE)
    vib_rate, vib_depth = layer.get('vibrato', [0.0, 0.0])
    # Hz, or [from, to] swept like the pitch; a one-pole filter, for noise above all.
    cutoff = layer.get('lowpass')
    c0, c1 = (cutoff if isinstance(cutoff, list) else [cutoff, cutoff]) if cutoff else (None, None)
    gain = layer.get('gain', 1.0)
    out = [0.0] * n
    phase, smooth = 0.0, 0.0
    for i in range(n):
        t = i / RATE
        f = f0 * (f1 / f0) ** (t / length) if f1 != f0 else f0
        if vib_depth:
            f *= 1 + vib_depth * math.sin(2 * math.pi * vib_rate * t)
        phase += f / RATE
        alpha = 1 - math.exp(-2 * math.pi * c0 * (c1 / c0) ** (t / length) / RATE) if c0 else 1.0
        smooth += alpha * (oscillator(kind, phase, rng) - smooth)
        out[i] = gain * smooth * envelope(t, length, attack, decay, sustain, release)
    return out


def render(layers, seed, peak):
    """The layers mixed (each at its `delay`), normalised so the loudest sample is `peak`."""
    rng = random.Random(seed)
    parts = [(int(layer.get('delay', 0.0) * RATE), render_layer(layer, rng)) for layer in layers]
    total = max(start + len(samples) for start, samples in parts)
    mix = [0.0] * total
    for start, samples in parts:
        for i, s in enumerate(samples):
            mix[start + i] += s
    top = max(abs(s) for s in mix) or 1.0
    return [s * peak / top for s in mix]


def transpose(layers, semitones):
    """The same layers, every pitch moved by `semitones`."""
    k = 2 ** (semitones / 12)
    moved = []
    for layer in layers:
        layer = dict(layer)
        for key in ('f0', 'f1'):
            if key in layer:
                layer[key] *= k
        moved.append(layer)
    return moved


def write_wav(path, samples):
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', int(round(max(-1.0, min(1.0, s)) * 32767))) for s in samples))
