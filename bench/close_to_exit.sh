#!/usr/bin/env bash
# Time from the main window's close to the end of the process, over a few runs of the real game.
#   bench/close_to_exit.sh build/tornelslots [runs]
# Needs an X display (DISPLAY, or a private Xvfb is started) and xdotool. Prints one figure per
# run and the worst; the game is closed the way the desktop closes it (a polite end request).
set -eu
game=$1
runs=${2:-5}
command -v xdotool >/dev/null || { echo "xdotool missing" >&2; exit 1; }
work=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid"; rm -rf "$work"' EXIT
if [ -z "${DISPLAY:-}" ]; then
  exec 3>"$work/display"
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$work/display")"
fi
export TORNELSLOTS_CONFIG_DIR="$work/config" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ms() { echo $(($(date +%s%N) / 1000000)); }
worst=0
for run in $(seq "$runs"); do
  "$game" 2>/dev/null &
  pid=$!
  for _ in $(seq 100); do xdotool search --name "Current Player" >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 1
  kill -TERM "$pid"
  while xdotool search --name "Current Player" >/dev/null 2>&1; do sleep 0.002; done
  gone=$(ms)
  while kill -0 "$pid" 2>/dev/null; do sleep 0.002; done
  took=$(($(ms) - gone))
  wait "$pid" || true
  [ "$took" -gt "$worst" ] && worst=$took
  echo "run $run: window closed to process end $took ms"
done
echo "worst: $worst ms"
