#!/usr/bin/env bash
# A desktop window that loses the focus is still on screen: the loading goes on to the main menu, and a
# match pauses (the pause screen holds its clock) until the player resumes it. Going to the background
# still stops everything (tests/engine/core/EngineTest.cpp).
set -euo pipefail
finblade=$1
out=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$out"' EXIT
field() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$1" "$2"; }

# In a real window, the focus goes during the loading screen and never comes back; a profile past its first
# start stops at the main menu.
echo '[{"t": 0.3, "focus": false}, {"t": 10, "quit": true}]' > "$out/loading.json"
for n in $(seq 140 199); do [ -e /tmp/.X$n-lock ] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
"$finblade" --headless --skip-intro --seconds 1 --profile-dir "$out/window" > /dev/null # past the first start
DISPLAY=$display "$finblade" --seconds 60 --profile-dir "$out/window" --script "$out/loading.json" \
  --report "$out/loading_report.json" > /dev/null
menu=$(field "$out/loading_report.json" main_menu_ms)
[ "$menu" != None ] || { echo "the loading stopped when the window lost the focus"; exit 1; }

# In a match (headless, the first start plays at once), the focus goes at 7 s and is back at 8 s.
echo '[{"t": 7, "focus": false}, {"t": 8, "focus": true}]' > "$out/match.json"
"$finblade" --headless --skip-intro --seed 7 --seconds 10 --profile-dir "$out/match" --script "$out/match.json" \
  --report "$out/match_report.json" --screenshot "$out/paused.png" > /dev/null
played=$(field "$out/match_report.json" game_seconds)
awk -v s="$played" 'BEGIN { exit !(s > 6.9 && s < 7.2) }' ||
  { echo "the match ran on for $played s of game time, not paused at 7 s"; exit 1; }
echo "loading went on without the focus (menu at $menu ms); the match paused at $played s"
