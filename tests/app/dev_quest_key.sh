#!/usr/bin/env bash
# Key K counts a KILL_ENEMY for the daily quests in developer mode only: fifteen presses finish the kill
# quest with --dev and count nothing in a player's run.
set -euo pipefail
finblade=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 - "$out/keys.json" <<'PY'
import json, sys
json.dump([{"t": 0.1 + 0.1 * i, "key": "K"} for i in range(15)], open(sys.argv[1], "w"))
PY
completed() {
  "$finblade" --skip-intro --headless --seconds 2.5 --script "$out/keys.json" --profile-dir "$out/$1" --report "$out/$1.json" "${@:2}" >/dev/null
  python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["quests_completed"])' "$out/$1.json"
}
dev=$(completed dev --dev)
player=$(completed player)
[ "$dev" = 1 ] || { echo "15 presses of K in developer mode completed $dev quests, not the kill quest"; exit 1; }
[ "$player" = 0 ] || { echo "K counted in a player's run ($player quests completed)"; exit 1; }
echo "K finished the kill quest with --dev and did nothing without it"
