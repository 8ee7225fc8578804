#!/usr/bin/env bash
# A headless start goes through the start-up scene: with --skip-intro it reaches the main scene in a few
# frames, without it only after the second's wait and the 4-second bar; the report tells when the main
# menu first took input. A profile's first start goes straight into a match, so the menu is timed on the
# second.
set -euo pipefail
finblade=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
menu_ms() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["main_menu_ms"])' "$1"; }
run() { "$finblade" --headless --profile-dir "$out/profile" --report "$out/$1.json" "${@:2}" >"$out/$1.log" 2>&1; }

run first --skip-intro --seconds 0.5
grep -q "Change Scene Success" "$out/first.log" || { echo "no scene change with --skip-intro"; exit 1; }
[ "$(menu_ms "$out/first.json")" = None ] || { echo "a first start timed a main menu it never showed"; exit 1; }

run quick --skip-intro --seconds 0.5
python3 -c 'import sys; v = float(sys.argv[1]); sys.exit(0 if 0 < v < 60000 else 1)' "$(menu_ms "$out/quick.json")" ||
  { echo "main_menu_ms not timed with --skip-intro: $(menu_ms "$out/quick.json")"; exit 1; }

run slow --seconds 4.5
! grep -q "Change Scene Success" "$out/slow.log" || { echo "the main scene came before the bar ended"; exit 1; }
[ "$(menu_ms "$out/slow.json")" = None ] || { echo "main_menu_ms set before the main scene"; exit 1; }
run whole --seconds 5.5
grep -q "Change Scene Success" "$out/whole.log" || { echo "no main scene after the bar"; exit 1; }
echo "the start-up scene hands over at once with --skip-intro and only after the bar without it"
