#!/usr/bin/env python3
"""Regenerates every sprite under assets/sprites/ from the tables beside this file.

    python3 tools/art/generate.py [--out DIR]
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import fish  # noqa: E402
import weapons  # noqa: E402
import misc  # noqa: E402


def load(name):
    with open(os.path.join(HERE, name)) as f:
        return json.load(f)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('--out', default=os.path.join(HERE, '..', '..', 'assets', 'sprites'))
    args = ap.parse_args()
    out = os.path.normpath(args.out)
    os.makedirs(out, exist_ok=True)
    written = []
    table = load('fish.json')
    for kind in table['kinds']:
        names, _ = fish.build(kind, table['fin_shapes'], out)
        written += names
    table = load('weapons.json')
    for kind in table['kinds']:
        written += weapons.build(kind, table, out)
    written += misc.build_all(load('fish.json')['kinds'], load('flags.json'), out)
    print('wrote %d sprites to %s' % (len(written), out))


if __name__ == '__main__':
    main()
