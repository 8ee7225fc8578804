#!/usr/bin/env bash
# Every table, every sprite and every name the code asks for must resolve; a broken copy must be refused
# with its place, by the check and by the normal start alike.
set -euo pipefail
finblade=$1 source=$2
"$finblade" --check-data --data-dir "$source"
broken=$(mktemp -d)
trap 'rm -rf "$broken"' EXIT
fresh() { rm -rf "$broken"/*; cp -r "$source/data" "$source/assets" "$broken/"; }
refused() { # refused PATTERN: the check and the start both fail with the same message matching PATTERN
  local check start
  if check=$("$finblade" --check-data --data-dir "$broken" 2>&1); then echo "accepted: $1"; exit 1; fi
  grep -q -- "$1" <<<"$check" || { echo "the fault does not say '$1': $check"; exit 1; }
  if start=$("$finblade" --headless --seconds 1 --data-dir "$broken" 2>&1); then echo "the start accepted: $1"; exit 1; fi
  grep -qF -- "$check" <<<"$start" || { echo "the start says otherwise: $start"; exit 1; }
}

fresh
printf '{\n  "m_MapConfigs": [ {"m_ID": 1,, } ]\n}\n' > "$broken/data/maps.json"
refused 'maps.json:2:'

fresh
sed -i 's/"isActive": true/"isActive": "yes"/' "$broken/data/ads.json"
refused 'ads.json:3:'

# Sprites the code names (templates, screens, controls): each missing one fails naming its file.
for sprite in Shield Heart SlashFx Indicator_Arrow Button_Dash; do
  fresh
  rm "$broken/assets/sprites/$sprite.svg"
  refused "sprites/$sprite.svg"
done

# A start that passed leaves a stamp and the next start skips the check; an edit since must still be refused.
fresh
start() { "$finblade" --skip-intro --headless --seconds 0.2 --data-dir "$broken" --profile-dir "$broken/profile" 2>&1; }
start >/dev/null
[ -s "$broken/profile/data_checked" ] || { echo "a start that passed the check left no stamp"; exit 1; }
sed -i 's/"isActive": true/"isActive": "yes"/' "$broken/data/ads.json"
if out=$(start); then echo "the stamp let an edited, broken table through"; exit 1; fi
grep -q 'ads.json:3:' <<<"$out" || { echo "the start after the edit says otherwise: $out"; exit 1; }

# Sounds: a file of the sound table that is missing fails at the start too; one that does not decode
# fails the full check (the start only looks for the files).
fresh
rm "$broken/assets/sounds/Eat_Star.ogg"
refused 'sounds/Eat_Star.ogg.*no such file'
fresh
head -c 3000 "$source/assets/sounds/Music_Menu.ogg" | tail -c 2000 > "$broken/assets/sounds/Hit.ogg"
if out=$("$finblade" --check-data --data-dir "$broken" 2>&1); then echo "accepted a sound that does not decode"; exit 1; fi
grep -q 'sounds/Hit.ogg.*does not decode' <<<"$out" || { echo "the fault does not name the sound: $out"; exit 1; }

# A sound the code asks for that the sound table lacks.
fresh
sed -i '/"name": "Kill"/d' "$broken/data/sounds.json"
refused 'sounds.json.*sound "Kill" is referred to by .*SoundNames.cpp'
