#!/usr/bin/env bash
# --dump-prefs prints a profile's keys and values as one sorted JSON object and creates nothing.
set -euo pipefail
finblade=$1 source=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

out=$("$finblade" --dump-prefs --profile-dir "$dir/none")
[[ "$out" == "{}" ]] || { echo "a missing profile printed: $out"; exit 1; }
[[ ! -e "$dir/none" ]] || { echo "the dump created the profile folder"; exit 1; }

"$finblade" --skip-intro --headless --autoplay --matches 1 --seed 4 --profile-dir "$dir/p" --data-dir "$source" >/dev/null
"$finblade" --dump-prefs --profile-dir "$dir/p" >"$dir/dump.json"
python3 - "$dir/dump.json" "$dir/p/prefs.sqlite" <<'PY'
import json, sqlite3, sys
text = open(sys.argv[1]).read()
dump = json.loads(text)
keys = list(dump)
assert keys == sorted(keys), "keys are not sorted"
db = sqlite3.connect(sys.argv[2])
stored = dict(db.execute("SELECT key, value FROM prefs"))
assert dump == stored, f"the dump differs from the store: {set(dump.items()) ^ set(stored.items())}"
assert dump["key_schema_version"] == 1
assert dump["key_player_total_played_game"] == 1, dump.get("key_player_total_played_game")
assert all(isinstance(dump[k], int) for k in dump if k.startswith("r_") or k == "key_skull_count"), "counters are numbers"
assert dump["key_f_c_t"] == '{"id":1,"lv":1,"st":1}'
json.loads(dump["key_bounty_quest"])
PY
