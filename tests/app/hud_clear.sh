#!/usr/bin/env bash
# The HUD keeps clear of the play field where a player drives the fish into the arena's corners: steered
# with held keys into the top right corner (under the five best) and down the right wall to the bottom
# right (past the skill button, to under the dash button), on
# a 16:9 screen and a wide phone, the player's fish stays in the middle of the view (30 to 70 % across and
# up), never under a HUD corner.
set -euo pipefail
finblade=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cat > "$out/script.json" <<'JSON'
[{"t": 6, "keydown": "Up"}, {"t": 6, "keydown": "Right"}, {"t": 13, "keyup": "Up"}, {"t": 13, "keyup": "Right"},
 {"t": 13, "keydown": "Down"}, {"t": 19, "keyup": "Down"}]
JSON
for size in 1280x720 1170x540; do
  "$finblade" --headless --skip-intro --seed 7 --seconds 19 --window-size "$size" --profile-dir "$out/$size" \
    --script "$out/script.json" --report "$out/$size.json" > /dev/null
  python3 - "$out/$size.json" "$size" <<'PY'
import json, sys
view = json.load(open(sys.argv[1]))["player_in_view"]
assert view, "the player's fish was never in view"
low, high = view["min"], view["max"]
assert all(v >= 0.29 for v in low) and all(v <= 0.71 for v in high), f"{sys.argv[2]}: the fish went to {low}..{high}"
print(f"{sys.argv[2]}: the fish stayed within {low[0]:.2f}..{high[0]:.2f} across, {low[1]:.2f}..{high[1]:.2f} up")
PY
done
