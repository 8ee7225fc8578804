#!/usr/bin/env python3
"""Regenerates every sound under assets/sounds/: the effects from effects.json (synth.py), the music and
jingles from scores.json (score.py) rendered with FluidSynth and the General MIDI sound font, all
encoded as Ogg Vorbis.

    python3 tools/sound/generate.py [--out DIR] [--only NAME ...]

Installs what it needs first (scripts/install-deps.sh --sound); building the game needs none of it.
"""
import argparse
import array
import json
import os
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, HERE)

import score  # noqa: E402
import synth  # noqa: E402

SOUND_FONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2'
EFFECT_QUALITY = '2'  # oggenc -q: short mono effects
MUSIC_QUALITY = '0'   # about 64 kbit/s stereo: the whole set stays small for the browser build
TAIL_SECONDS = 4.0    # rendered past a jingle's last note for its reverb, then trimmed
SEAM_SECONDS = 0.02  # a loop's seam is blended over this long
SILENCE = 0.002       # below this a jingle's tail counts as silent


def load(name):
    with open(os.path.join(HERE, name)) as f:
        return json.load(f)


def encode(wav, out, quality, serial):
    # A fixed stream serial keeps the files the same from one run to the next.
    subprocess.run(['oggenc', '-Q', '-q', quality, '--serial', str(serial), '-o', out, wav], check=True)


def effect_list(table):
    for name, entry in table['effects'].items():
        if isinstance(entry, dict):
            for i in range(entry['variants']):
                yield '%s_%d' % (name, i + 1), synth.transpose(entry['layers'], i * entry['step'])
        else:
            yield name, entry


def read_stereo(path):
    with wave.open(path, 'rb') as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 2, path
        samples = array.array('h', w.readframes(w.getnframes()))
        return samples, w.getframerate()


def write_stereo(path, samples, rate):
    with wave.open(path, 'wb') as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(samples.tobytes())


def render_score(name, entry, peak, tmp):
    """The score as stereo samples. A loop is rendered three times and its middle pass kept, so the
    reverb of the pass before rings into its start as it does when it loops; its first moments are
    blended from the third pass's, which is what really follows its last sample, so the seam does not
    click. A jingle keeps its tail."""
    passes = 3 if entry.get('loop') else 1
    data, beats = score.midi(entry, passes)
    mid, wav = os.path.join(tmp, name + '.mid'), os.path.join(tmp, name + '.wav')
    with open(mid, 'wb') as f:
        f.write(data)
    subprocess.run(['fluidsynth', '-ni', '-q', '-g', '0.5', '-r', '44100', '-F', wav, SOUND_FONT, mid],
                   check=True, stdout=subprocess.DEVNULL)
    samples, rate = read_stereo(wav)
    pass_frames = int(round(beats * 60.0 / entry['tempo'] * rate))
    if entry.get('loop'):
        start, end = 2 * pass_frames, 4 * pass_frames  # interleaved: two samples a frame
        blend = 2 * int(SEAM_SECONDS * rate)
        cut = samples[start:end]
        for i in range(blend):
            k = (i // 2) / (blend // 2)
            cut[i] = int(samples[end + i] * (1 - k) + cut[i] * k)
        samples = cut
    else:
        end = len(samples)
        while end > 2 * pass_frames and abs(samples[end - 1]) < SILENCE * 32767:
            end -= 1
        samples = samples[:end + (end % 2)]
    top = max(abs(s) for s in samples) or 1
    scale = peak * 32767 / top
    return array.array('h', (int(s * scale) for s in samples)), rate


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('--out', default=os.path.join(ROOT, 'assets', 'sounds'))
    ap.add_argument('--only', nargs='*', help='regenerate only these sounds')
    args = ap.parse_args()
    subprocess.run([os.path.join(ROOT, 'scripts', 'install-deps.sh'), '--sound'], check=True)
    out = os.path.normpath(args.out)
    os.makedirs(out, exist_ok=True)
    wanted = set(args.only or [])
    written = 0
    with tempfile.TemporaryDirectory() as tmp:
        effects = load('effects.json')
        for serial, (name, layers) in enumerate(effect_list(effects), start=1):
            if wanted and name not in wanted:
                continue
            wav = os.path.join(tmp, name + '.wav')
            synth.write_wav(wav, synth.render(layers, seed=serial, peak=effects['peak']))
            encode(wav, os.path.join(out, name + '.ogg'), EFFECT_QUALITY, serial)
            written += 1
        scores = load('scores.json')
        for serial, (name, entry) in enumerate(scores['scores'].items(), start=1000):
            if wanted and name not in wanted:
                continue
            samples, rate = render_score(name, entry, scores['peak'], tmp)
            wav = os.path.join(tmp, name + '.cut.wav')
            write_stereo(wav, samples, rate)
            encode(wav, os.path.join(out, name + '.ogg'), MUSIC_QUALITY, serial)
            written += 1
    total = sum(os.path.getsize(os.path.join(out, f)) for f in os.listdir(out) if f.endswith('.ogg'))
    print('wrote %d sounds to %s (all sounds: %.0f KB)' % (written, out, total / 1024))


if __name__ == '__main__':
    main()
