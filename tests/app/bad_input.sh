#!/usr/bin/env bash
# Bad input of every kind, run through the real executable. Each row names the exit status it expects and a
# pattern its one clear message must match exactly once; a hang, a crash, a sanitizer report or a silent
# success fails the row. To add a row, call `row` (lib/rows.sh; `data_copy` there makes a broken copy of the data).
set -uo pipefail
finblade=$1 source=$2
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
source "$(dirname "$0")/lib/rows.sh"

# A run that would last minutes if it were not refused at once: a bad path must be said before the run.
long=(--headless --seconds 1000000 --profile-dir "$tmp/profile")
run=(--headless --seconds 1 --profile-dir "$tmp/profile")

# --- command-line values: zero, negative, not numbers, non-finite, absurdly large ---
for value in 0 -1 abc nan inf -inf 1e300; do
  row "--seconds $value" 2 '^--seconds: must be a number' -- "${long[@]}" --seconds "$value"
done
for value in 0 -0.01 x nan inf 1; do
  row "--fixed-dt $value" 2 '^--fixed-dt: must be a number' -- "${long[@]}" --fixed-dt "$value"
done
for value in 0 -3 many 1.5 1e9 99999999999; do
  row "--matches $value" 2 '^--matches: ' -- "${long[@]}" --matches "$value"
done
for value in -1 seven 1.5 99999999999; do
  row "--seed $value" 2 '--seed' -- "${long[@]}" --seed "$value"
done
row "an unknown option" 2 '--no-such-option' -- "${long[@]}" --no-such-option

# --- outputs that cannot be written: said at start, before the run ---
touch "$tmp/file"
for option in --report --screenshot; do
  row "$option in a missing folder" 2 "^finblade: $option .* its folder .* does not exist" -- \
    "${long[@]}" "$option" "$tmp/missing/out"
  row "$option naming a folder" 2 "^finblade: $option .* it is a folder" -- "${long[@]}" "$option" "$tmp"
  row "$option under a file" 2 "^finblade: $option .* cannot be written" -- "${long[@]}" "$option" "$tmp/file/out"
done
# ... and a write that fails at the end (a full disk) is an error, not a success.
row "--report on a full disk" 1 'Report /dev/full not written: No space left' -- "${run[@]}" --report /dev/full
row "--screenshot on a full disk" 1 'Screenshot /dev/full not written: No space left' -- \
  "${run[@]}" --screenshot /dev/full

# --- a profile folder that cannot hold the store: the game plays on in memory and says so once ---
row "--profile-dir is a file" 0 'Preference store .* cannot be used' -- --headless --seconds 1 --profile-dir "$tmp/file"
readonly_dir="$tmp/readonly"
mkdir -p "$readonly_dir" && chmod 555 "$readonly_dir"
# Permissions do not stop root; /proc refuses new files to everybody.
[ "$(id -u)" -eq 0 ] && readonly_dir=/proc/self
row "--profile-dir is read-only" 0 'Preference store .* cannot be used' -- \
  --headless --seconds 1 --profile-dir "$readonly_dir"

# --- no regular file under a name the game uses in the profile folder: refused by name, never waited on ---
fifo_row() {
  rm -rf "$tmp/fifos" && mkdir -p "$tmp/fifos" && mkfifo "$tmp/fifos/$1"
  row "a FIFO named $1 in the profile folder" 0 "$2" -- --headless --seconds 1 --profile-dir "$tmp/fifos"
}
fifo_row prefs.sqlite 'fifos/prefs.sqlite cannot be used \(not a regular file'
fifo_row prefs.sqlite-wal 'cannot be used \(prefs.sqlite-wal: not a regular file'
fifo_row data_checked 'Data check stamp not read \(.*data_checked: not a regular file'
fifo_row notifications.json 'schedule not read.*notifications.json: not a regular file'
fifo_row notifications.json.tmp 'notifications.json.tmp: not a regular file'
# ... and a name that cannot even be examined (a symlink loop) is refused by name too, for data as for profiles.
ln -s loop_b "$tmp/loop_a" && ln -s loop_a "$tmp/loop_b"
row "--data-dir a symlink loop" 2 "no game data found in $tmp/loop_a: .*cannot be examined" -- \
  --headless --seconds 1 --data-dir "$tmp/loop_a"
row "--profile-dir a symlink loop" 0 'Preference store .* cannot be used \(cannot be examined' -- \
  --headless --seconds 1 --profile-dir "$tmp/loop_a"

# --- scripted input: the message names the file (and the place, where there is one) ---
printf '[{"t": 0.5, "tap": [1, 2]},' >"$tmp/truncated.json"
printf '{"t": 1, "key": "Space"}' >"$tmp/object.json"
printf '[{"t": -1, "key": "Space"}]' >"$tmp/negative.json"
printf '[{"t": 1, "tap": [1e300, 0]}]' >"$tmp/far.json"
printf '\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR' >"$tmp/binary.json"
{ printf '['; head -c 17000000 /dev/zero | tr '\0' ' '; printf ']'; } >"$tmp/huge.json"
row "script truncated" 2 "truncated.json:1:28: syntax error" -- "${run[@]}" --script "$tmp/truncated.json"
row "script not an array" 2 "object.json:1:1: the script must be a JSON array" -- "${run[@]}" --script "$tmp/object.json"
row "script with a negative time" 2 'negative.json:1:8: entry 1: "t" must be a number' -- \
  "${run[@]}" --script "$tmp/negative.json"
row "script with a point far away" 2 'far.json:1:18: entry 1: "tap" must be a point' -- \
  "${run[@]}" --script "$tmp/far.json"
row "script of binary bytes" 2 "binary.json:1:1: syntax error" -- "${run[@]}" --script "$tmp/binary.json"
row "script missing" 2 "none.json: cannot open" -- "${run[@]}" --script "$tmp/none.json"
row "script huge" 2 "huge.json: too big" -- "${run[@]}" --script "$tmp/huge.json"
row "script a folder" 2 "finblade: $tmp" -- "${run[@]}" --script "$tmp"

rows_done
