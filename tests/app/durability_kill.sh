#!/usr/bin/env bash
# Every write reaches the store before the call returns: an autoplay run killed with SIGKILL at random
# moments, twenty times, leaves a whole store holding at least the gold, skulls and played games it logged
# as written.
set -euo pipefail
finblade=$1 source=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
written=0
for run in $(seq 1 20); do
  SPDLOG_LEVEL=debug "$finblade" --skip-intro --headless --autoplay --seed "$run" --profile-dir "$dir/profile" \
    --data-dir "$source" >"$dir/log-$run" 2>&1 &
  pid=$!
  sleep "$((RANDOM % 2 + 1)).$((RANDOM % 10))"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  status=0
  python3 - "$dir/profile/prefs.sqlite" "$dir/log-$run" <<'PY' || status=$?
import re, sqlite3, sys
store, log = sys.argv[1], sys.argv[2]
logged = {}
for key, value in re.findall(r"Stored (r_gld|key_skull_count|key_player_total_played_game) = (-?\d+)", open(log, errors="replace").read()):
    logged[key] = int(value)
db = sqlite3.connect(store)
check = db.execute("PRAGMA integrity_check").fetchone()[0]
if check != "ok":
    sys.exit(f"integrity check after the kill: {check}")
for key, value in logged.items():
    row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    if row is None or not isinstance(row[0], int) or row[0] < value:
        sys.exit(f"{key} logged as {value} but stored as {row}")
sys.exit(0 if logged else 2)
PY
  case $status in
    0) written=$((written + 1)) ;;
    2) ;; # killed before its first write
    *) echo "run $run failed"; exit 1 ;;
  esac
done
# A kill before the first write proves nothing: most runs must have written, and gold and skulls must
# have been among the writes checked.
(( written >= 15 )) || { echo "only $written of 20 runs logged a write"; exit 1; }
grep -q "Stored r_gld\|Stored key_skull_count" "$dir"/log-* || { echo "no gold or skull was written"; exit 1; }
