# Row helpers shared by the scripts that run the real executable (sourced, not a test of its own).
# The sourcing script sets $finblade, $source and $tmp; `failures` counts the rows that failed.
failures=0

# row NAME STATUS PATTERN -- ARGS...: runs finblade ARGS and checks its status and message.
row() {
  local name=$1 want=$2 pattern=$3
  shift 4
  local out status count
  out=$(timeout 30 "$finblade" "$@" 2>&1)
  status=$?
  count=$(grep -cE -- "$pattern" <<<"$out")
  local why=""
  if [ "$status" -eq 124 ]; then why="hung"
  elif grep -qE 'Sanitizer|runtime error:|terminate called|Segmentation fault|Aborted' <<<"$out"; then why="crashed"
  elif [ "$status" -ne "$want" ]; then why="exit status $status, expected $want"
  elif [ "$count" -ne 1 ]; then why="the message /$pattern/ appears $count times, expected once"
  fi
  if [ -n "$why" ]; then
    failures=$((failures + 1))
    printf 'FAIL %s: %s\n%s\n\n' "$name" "$why" "$(tail -n 20 <<<"$out")"
  else
    printf 'ok   %s\n' "$name"
  fi
}

# data_copy NAME: a private copy of the game's data/ and assets/ to break; prints its root for --data-dir.
data_copy() {
  mkdir -p "$tmp/$1" && cp -r "$source/data" "$source/assets" "$tmp/$1/" && echo "$tmp/$1"
}

# rows_done: the script's exit, failing when any row failed.
rows_done() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures row(s) failed"
    exit 1
  fi
}
