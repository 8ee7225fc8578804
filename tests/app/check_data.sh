#!/usr/bin/env bash
# Every table and every sprite the tables name must load; a broken copy must be refused with its place.
set -euo pipefail
finblade=$1 source=$2
"$finblade" --check-data --data-dir "$source"
broken=$(mktemp -d)
trap 'rm -rf "$broken"' EXIT
cp -r "$source/data" "$source/assets" "$broken/"
printf '{\n  "m_MapConfigs": [ {"m_ID": 1,, } ]\n}\n' > "$broken/data/maps.json"
if message=$("$finblade" --check-data --data-dir "$broken" 2>&1); then
  echo "a broken maps.json was accepted"; exit 1
fi
echo "$message"
grep -q 'maps.json:2:' <<<"$message" || { echo "the fault does not name maps.json and its line"; exit 1; }
