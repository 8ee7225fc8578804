#!/usr/bin/env bash
# A few whole matches played headless by the bot brain, with the invariants of every match checked.
set -euo pipefail
finblade=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$finblade" --skip-intro --headless --autoplay --random-loadout --seed 11 --matches 3 --profile-dir "$out/profile" --report "$out/report.json"
python3 - "$out/report.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
m = r["matches"]
assert len(m) == 3, m
for x in m:
    assert x["stars_min"] == 40 and x["stars_max"] == 40, x
    assert x["bosses_spawned"] <= 2 and (not x["win"] or x["bosses_spawned"] == 2), x
    assert x["roster_size"] == 8 + x["bosses_spawned"], x  # a new profile plays the first map, 8 fish
    assert x["game_seconds"] >= 89.9 or not x["win"], x
    assert 1 <= x["fish_id"] <= 20 and 1 <= x["weapon_id"] <= 12, x
assert len({(x["fish_id"], x["weapon_id"]) for x in m}) > 1, m  # the loadout is drawn per match
assert r["quests_completed"] >= 1, r["quests_completed"]  # three started matches finish the play quest
print("3 matches with drawn loadouts, 40 stars throughout, 2 bosses in each won match, the roster the map size plus the bosses")
PY
