#!/usr/bin/env bash
# The whole loop in a real window under a virtual display, driven by the same input a player gives: a new
# profile's first start goes straight into a match; Escape pauses and resumes; two deaths (the developer
# key X) bring the revive screen, whose skip button loses the match; Claim on the end screen pays and
# returns to the main menu. The report's match comes from the end screen.
set -euo pipefail
finblade=$1
out=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$out"' EXIT
W=1280 H=720
python3 - $W $H > "$out/script.json" <<'PY'
import json, sys
W, H = int(sys.argv[1]), int(sys.argv[2])
s = min(W / 1920, H / 1080); cw, ch = W / s, H / s
at = lambda x, y: [round(x * s), round(y * s)]
skip = at(cw / 2, ch / 2 + 380 - 44 - 55)          # the revive screen's skip button
claim = at(cw / 2 + 270, ch / 2 + 40 + 450 - 135)  # the end screen's Claim
print(json.dumps([{"t": 6.0, "key": "Escape"}, {"t": 7.0, "key": "Escape"},
                  {"t": 8.0, "key": "X"}, {"t": 11.0, "key": "X"},
                  {"t": 16.0, "tap": skip}, {"t": 18.0, "tap": claim}, {"t": 20.0, "quit": True}]))
PY
for n in $(seq 140 199); do [ -e /tmp/.X$n-lock ] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 ${W}x${H}x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
DISPLAY=$display SDL_AUDIODRIVER=dummy "$finblade" --skip-intro --dev --window-size ${W}x${H} --profile-dir "$out/profile" \
  --script "$out/script.json" --report "$out/report.json" --screenshot "$out/menu.png" > "$out/log.txt"
python3 - "$out/report.json" "$out/log.txt" <<'PY'
import json, sys
m = json.load(open(sys.argv[1]))["matches"]
log = open(sys.argv[2]).read()
assert len(m) == 1, m
assert m[0]["win"] is False and m[0]["deaths"] == 2, m[0]
assert log.count("--------------------Reborn") == 1, "one rebirth, then the revive screen"
print("first start played itself; paused and resumed; revive skipped; the loss claimed:", m[0]["gold_total"], "gold")
PY
spread=$(convert "$out/menu.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || { echo "the last picture is blank"; exit 1; }
