#!/usr/bin/env bash
# What a run asked to be heard, from its report: a played match asks for the sounds of its events and
# for the menu, match and tense tracks; the music and sound switches, turned off on the settings
# screen, keep everything silent after a restart, and the profile keeps them off.
set -euo pipefail
finblade=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() { "$finblade" --headless --skip-intro --seed 3 --profile-dir "$dir/profile" "$@" >/dev/null 2>&1; }

# A new profile goes straight into a match.
run --autoplay --matches 1 --report "$dir/heard.json"
python3 - "$dir/heard.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
match = r["matches"][0]
sounds, music = r["sounds"], r["music"]
need = ["Eat_Star", "Hit", "Dash", "Jingle_Win" if match["win"] else "Jingle_Lose"]
if match["kills"] > 0:
    need.append("Kill")
missing = [s for s in need if s not in sounds]
assert not missing, "no %s in %s" % (missing, sounds)
assert all(music.get(t, 0) >= 1 for t in ("Music_Menu", "Music_Match", "Music_Tense")), music
PY

# The settings screen (the gear, top left), then the music and sound switches.
cat > "$dir/switches.json" <<'JSON'
[{"t": 0.3, "tap": [78, 57]}, {"t": 0.8, "tap": [800, 290]}, {"t": 1.1, "tap": [800, 377]}, {"t": 1.5, "quit": true}]
JSON
run --script "$dir/switches.json"
run --autoplay --matches 1 --report "$dir/silent.json"
python3 - "$dir/silent.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["matches"], "the match was not played"
assert r["music"] == {} and r["sounds"] == {}, (r["music"], r["sounds"])
PY
prefs=$("$finblade" --dump-prefs --profile-dir "$dir/profile")
grep -q '"key_is_music_on": 0,' <<<"$prefs" && grep -q '"key_is_sound_on": 0,' <<<"$prefs" \
  || { echo "the switches were not stored: $prefs"; exit 1; }
