#!/usr/bin/env bash
# A thumb held on the stick through a death takes the stick again the moment the fish is reborn: the base
# comes back where the thumb left it and the knob sits under the thumb, as before the death (not the stick
# at rest with its knob centred, steering nothing until the thumb is lifted and pressed again).
set -euo pipefail
finblade=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The match is on by 6 s; the spawn shield is gone by 9 s, when X (developer key) kills the fish, reborn
# 2 s later. At 1280x720 the stick rests at (167, 553) with a radius of 87 pixels.
cat > "$out/script.json" <<'JSON'
[{"t": 6.0, "drag": {"from": [300, 560], "to": [360, 530], "duration": 0.3}, "hold": 8, "finger": 1},
 {"t": 9.0, "key": "X"}]
JSON
"$finblade" --headless --skip-intro --dev --seed 7 --seconds 12 --profile-dir "$out/profile" \
  --script "$out/script.json" --screenshot "$out/shot.png" > "$out/log.txt"
[ "$(grep -c -- '--------------------Reborn' "$out/log.txt")" = 1 ] || { echo "the fish was not reborn once"; exit 1; }
# The knob is light cyan; the water around is dark blue.
green() { convert "$out/shot.png" -crop "8x8+$(($1 - 4))+$(($2 - 4))" -scale 1x1 -format '%[fx:int(255*g)]' info:; }
thumb=$(green 360 530) rest=$(green 167 553)
[ "$thumb" -gt 160 ] || { echo "no knob under the held thumb (green $thumb)"; exit 1; }
[ "$rest" -lt 160 ] || { echo "the stick is still at rest (green $rest)"; exit 1; }
echo "after the rebirth the held thumb has the stick: knob under it (green $thumb), nothing at rest ($rest)"
