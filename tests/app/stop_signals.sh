#!/usr/bin/env bash
# SIGTERM and SIGINT end a run at the next frame, headless and in a window, and the report is still written;
# a second one while stopping (as `timeout` sends to the whole process group) changes nothing.
set -euo pipefail
finblade=$1
out=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$out"' EXIT

# stop NAME SIGNALS STATUS ARGS...: starts an endless run, sends it the signals (one word each, back to back)
# once it plays, checks status and report.
stop() {
  local name=$1 signal=$2 want=$3
  shift 3
  rm -f "$out/report.json" "$out/log"
  "$finblade" --skip-intro --autoplay --profile-dir "$out/profile" --report "$out/report.json" "$@" >"$out/log" 2>&1 &
  local pid=$!
  for _ in $(seq 300); do grep -q 'Init' "$out/log" && break; sleep 0.1; done
  sleep 0.5
  for s in $signal; do kill -s "$s" "$pid"; done
  local status=0
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "FAIL $name: still running 10 s after $signal"
    exit 1
  fi
  wait "$pid" || status=$?
  [ "$status" -eq "$want" ] || { echo "FAIL $name: exit status $status, expected $want"; tail "$out/log"; exit 1; }
  python3 -c 'import json, sys; r = json.load(open(sys.argv[1])); assert r["frames"] > 0' "$out/report.json" ||
    { echo "FAIL $name: no report"; exit 1; }
  grep -q "Stopped by signal" "$out/log" || { echo "FAIL $name: the stop is not logged"; exit 1; }
  echo "ok   $name"
}

stop "headless, SIGTERM" TERM 143 --headless
stop "headless, SIGINT" INT 130 --headless
stop "headless, SIGTERM twice" "TERM TERM" 143 --headless
stop "headless, SIGINT twice" "INT INT" 130 --headless

for n in $(seq 140 199); do [ -e /tmp/.X$n-lock ] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
# The leak check at exit stops every thread; a windowed run still has the GL driver's threads winding down,
# and once in a loaded run the sanitizer's own tracer crashed there (exit 1). Leaks are checked by every
# other run of the suite; these rows are about the signals.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
DISPLAY=$display stop "window, SIGTERM" TERM 143
DISPLAY=$display stop "window, SIGINT" INT 130
DISPLAY=$display stop "window, SIGTERM twice" "TERM TERM" 143
