#!/usr/bin/env bash
# The real window under a virtual display: a few seconds of autoplay, then a screenshot that must show
# a picture (not one flat colour).
set -euo pipefail
finblade=$1
out=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$out"' EXIT
for n in $(seq 140 199); do [ -e /tmp/.X$n-lock ] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
DISPLAY=$display SDL_AUDIODRIVER=dummy "$finblade" --skip-intro --autoplay --seed 7 --seconds 3 \
  --profile-dir "$out/profile" --screenshot "$out/shot.png"
[ -s "$out/shot.png" ] || { echo "no screenshot written"; exit 1; }
spread=$(convert "$out/shot.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
echo "screenshot grey spread: $spread"
awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || { echo "screenshot is blank"; exit 1; }
