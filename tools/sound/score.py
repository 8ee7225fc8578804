"""Text scores and the MIDI files made from them.

A track's notes are tokens separated by spaces: `PITCH:BEATS`, where PITCH is a note name with an
octave (`C4`, `F#3`, `Bb2`), a MIDI number (drum kits name their instruments so: `36` is the kick), a
chord of either joined by `+` (`A3+C4+E4`) or `r` for a rest; `>` before a token accents it.
`[ ... ]*N` repeats what the brackets hold N times.
"""
import struct

TICKS = 480  # per beat
NAMES = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def pitch(text):
    if text.isdigit():
        return int(text)
    base = NAMES[text[0].upper()]
    i = 1
    while i < len(text) and text[i] in '#b':
        base += 1 if text[i] == '#' else -1
        i += 1
    return base + 12 * (int(text[i:]) + 1)


def expand(tokens):
    """The tokens with every `[ ... ]*N` written out."""
    out, i = [], 0
    while i < len(tokens):
        tok = tokens[i]
        if tok == '[':
            depth, j = 1, i + 1
            while depth:
                depth += {'[': 1}.get(tokens[j], 0) - (1 if tokens[j].startswith(']') else 0)
                j += 1
            count = int(tokens[j - 1].split('*')[1]) if '*' in tokens[j - 1] else 1
            out += expand(tokens[i + 1:j - 1]) * count
            i = j
        else:
            out.append(tok)
            i += 1
    return out


def notes(text, velocity):
    """(start beat, beats, [pitches], velocity) of every sounding token, and the track's length in beats."""
    at, events = 0.0, []
    for tok in expand(text.replace('[', ' [ ').replace(']', ' ]').split()):
        accent = tok.startswith('>')
        what, beats = tok.lstrip('>').split(':')
        beats = float(beats)
        if what != 'r':
            events.append((at, beats, [pitch(p) for p in what.split('+')], min(127, velocity + 25 * accent)))
        at += beats
    return events, at


def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def track_chunk(events):
    """A MIDI track from (tick, order, bytes) events."""
    data, now = b'', 0
    for tick, _, message in sorted(events):
        data += varlen(tick - now) + message
        now = tick
    data += varlen(0) + b'\xff\x2f\x00'
    return b'MTrk' + struct.pack('>I', len(data)) + data


def midi(score, repeats=1):
    """A format-1 MIDI file of `score` played `repeats` times, and its length in beats (one pass)."""
    tempo = int(60_000_000 / score['tempo'])
    chunks = [track_chunk([(0, 0, b'\xff\x51\x03' + tempo.to_bytes(3, 'big'))])]
    length = 0.0
    for track in score['tracks']:
        ch = track.get('channel', 0)
        events, beats = notes(track['notes'], track.get('velocity', 90))
        length = max(length, beats)
        setup = [(0, 0, bytes([0xC0 | ch, track.get('program', 0)])),
                 (0, 0, bytes([0xB0 | ch, 7, track.get('volume', 100)])),
                 (0, 0, bytes([0xB0 | ch, 10, track.get('pan', 64)])),
                 (0, 0, bytes([0xB0 | ch, 91, track.get('reverb', 40)]))]
        tick_events = list(setup)
        for r in range(repeats):
            offset = r * beats
            for start, dur, pitches, vel in events:
                on = int(round((start + offset) * TICKS))
                off = int(round((start + offset + dur * track.get('legato', 0.95)) * TICKS))
                for p in pitches:
                    tick_events.append((on, 2, bytes([0x90 | ch, p, vel])))
                    tick_events.append((off, 1, bytes([0x80 | ch, p, 0])))
        chunks.append(track_chunk(tick_events))
    header = b'MThd' + struct.pack('>IHHH', 6, 1, len(chunks), TICKS)
    return header + b''.join(chunks), length
