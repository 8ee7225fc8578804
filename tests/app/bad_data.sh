#!/usr/bin/env bash
# Bad data of every kind, run through the real executable: each data file truncated, emptied, binary,
# missing or unreadable, and values of the wrong type, huge, tiny, negative or non-finite, or repeated.
# Each row expects exit status 1 and one clear message naming the file (and the place where there is one),
# from --check-data and from the normal start alike; a hang, a crash or a silent success fails the row.
set -uo pipefail
finblade=$1 source=$2
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
source "$(dirname "$0")/lib/rows.sh"

run=(--headless --seconds 1 --profile-dir "$tmp/profile")

# refused NAME FILE PATTERN: the check refuses the copy $d with one message; broken also asks the start.
refused() { row "$1 (check)" 1 "$3" -- --check-data --data-dir "$d"; }
broken() {
  refused "$@"
  row "$1 (start)" 1 "^finblade: .*$3" -- "${run[@]}" --data-dir "$d"
}

# --- every data file, spoilt as a whole ---
files=$(cd "$source/data" && find . -name '*.json' -o -name '*.csv' | sed 's|^\./||' | sort)
for file in $files; do
  d=$(data_copy "truncated-${file//\//-}")
  head -c $(($(stat -c %s "$d/data/$file") / 2)) "$source/data/$file" >"$d/data/$file"
  # Cut short, a table may still parse; then the table that refers to it names what is missing.
  refused "$file truncated" "$file" "data/[^ ]+(:[0-9]+:[0-9]+)?: "
  d=$(data_copy "empty-${file//\//-}") && : >"$d/data/$file"
  refused "$file emptied" "$file" "data/$file(:[0-9]+:[0-9]+)?: "
  d=$(data_copy "binary-${file//\//-}") && printf '\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe' >"$d/data/$file"
  refused "$file binary" "$file" "data/$file(:[0-9]+:[0-9]+)?: "
  d=$(data_copy "missing-${file//\//-}") && rm "$d/data/$file"
  if [ "$file" = fish.json ]; then # the file that marks a folder as game data
    row "$file missing (check)" 2 "^finblade: no game data found in $d" -- --check-data --data-dir "$d"
  else
    refused "$file missing" "$file" "data/$file: cannot open the file"
  fi
  # Unreadable even for root: a folder or a FIFO where the file should be.
  d=$(data_copy "folder-${file//\//-}") && rm "$d/data/$file" && mkdir "$d/data/$file"
  refused "$file a folder" "$file" "data/$file: not a regular file"
  d=$(data_copy "fifo-${file//\//-}") && rm "$d/data/$file" && mkfifo "$d/data/$file"
  refused "$file a FIFO" "$file" "data/$file: not a regular file"
done
d=$(data_copy huge) && head -c 17000000 /dev/zero | tr '\0' ' ' >"$d/data/maps.json"
broken "a data file over the size cap" maps.json "data/maps.json: too big"
d=$(data_copy loop) && rm "$d/data/maps.json" && ln -s maps.json "$d/data/maps.json"
broken "a data file that is a symlink loop" maps.json "data/maps.json: cannot be examined"

# --- values: edit FILE FROM TO replaces the first FROM in a fresh copy $d ---
edit() {
  d=$(data_copy "edit-$((++edits))")
  python3 - "$d/data/$1" "$2" "$3" <<'PY'
import sys
path, old, new = sys.argv[1:]
text = open(path, encoding="utf-8").read()
assert old in text, old
open(path, "w", encoding="utf-8").write(text.replace(old, new, 1))
PY
}
edits=0
edit maps.json '"m_MaxCharacter": 8' '"m_MaxCharacter": "8"'
broken "a text where a number belongs" maps.json 'data/maps.json:[0-9]+:[0-9]+: m_MapConfigs/0/m_MaxCharacter: expected a whole number'
edit maps.json '"m_SkullToPass": 25' '"m_SkullToPass": 1e999'
broken "a number beyond a double" maps.json 'data/maps.json:[0-9]+:[0-9]+: number too big'
edit fish.json '"m_UnlockCost": 2500' '"m_UnlockCost": 99999999999'
broken "a huge whole number" fish.json 'data/fish.json:[0-9]+:[0-9]+: .*number out of range'
edit weapons.json '"m_UnlockCost": 2000' '"m_UnlockCost": -5'
broken "a negative price" weapons.json 'data/weapons.json:[0-9]+:[0-9]+: .*-5 is out of range'
edit sushi_growth.json '"size": 0.12' '"size": 1e-300'
broken "a tiny size step" sushi_growth.json 'data/sushi_growth.json:[0-9]+:[0-9]+: .*a size step must be positive'
edit upgrade_stats.csv '60,2.95,1.18' '60,2.95,1e30'
broken "a huge speed rate" upgrade_stats.csv 'data/upgrade_stats.csv:62:[0-9]+: column "Speed": .* is out of range'
edit upgrade_stats.csv '60,2.95,1.18' '60,2,95,1.18'
broken "a decimal comma" upgrade_stats.csv 'data/upgrade_stats.csv:62:[0-9]+: the row has 4 cells, the header 3'
edit fish_skills.csv 'Fin Burst,8,107,Fish_8_lv_3,20,' 'Fin Burst,8,107,Fish_8_lv_3,nan,'
broken "a skill value that is not a number" fish_skills.csv 'data/fish_skills.csv:[0-9]+:[0-9]+: column "Lv1": "nan" is not a number'
edit fish_skills.csv 'Fin Burst,8,107,Fish_8_lv_3,20,' 'Fin Burst,8,107,Fish_8_lv_3,inf,'
broken "an infinite skill value" fish_skills.csv 'data/fish_skills.csv:[0-9]+:[0-9]+: column "Lv1": "inf" is not a number'
edit upgrade_fish_cost.csv $'\n2,125' $'\n1,125'
broken "a repeated level" upgrade_fish_cost.csv 'data/upgrade_fish_cost.csv:[0-9]+:[0-9]+: repeated level 1'
edit maps.json '"m_ID": 2,' '"m_ID": 1,'
broken "a repeated map id" maps.json 'data/maps.json:[0-9]+:[0-9]+: .*repeated map id 1'
edit Texts/EN.json '{"id": 101,' '{"id": 100,'
broken "a repeated text id" Texts/EN.json 'data/Texts/EN.json:[0-9]+:[0-9]+: .*repeated text id 100'
edit maps.json '"m_MapConfigs": [' "\"m_MapConfigs\": $(printf '[%.0s' {1..5000})"
broken "nesting thousands deep" maps.json 'data/maps.json:[0-9]+:[0-9]+: nested deeper than 64 levels'

rows_done
