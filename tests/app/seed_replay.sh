#!/usr/bin/env bash
# A headless run replays: two runs of one seed give the same match list, byte for byte. Four matches, so
# the demonstration ads load and show between them (their delays once ran on the wall clock, and the
# fourth match of this seed then began at a different frame every run).
set -euo pipefail
finblade=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for run in first second; do
  "$finblade" --skip-intro --headless --autoplay --seed 5 --matches 4 \
    --profile-dir "$out/$run" --report "$out/$run.json" >/dev/null 2>&1
done
python3 - "$out" <<'PY'
import json, sys
def played(run):
    r = json.load(open(f"{sys.argv[1]}/{run}.json"))
    assert len(r["matches"]) == 4, r
    return json.dumps(r["matches"]), r["frames"]
first, second = played("first"), played("second")
assert first == second, f"one seed, two games:\n{first}\n{second}"
print(f"seed 5 replays: 4 matches in {first[1]} frames both times")
PY
