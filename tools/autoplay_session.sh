#!/usr/bin/env bash
# Plays a long autoplay session on the real game in an Xvfb window, then checks from the trace
# that the credit added up after every spin.
#   tools/autoplay_session.sh GAME [SECONDS] [DISPLAY_NUMBER] [OUT_DIR]
# GAME is the tornelslots binary; SECONDS of autoplay (default 600); the Xvfb display number
# (default 73); OUT_DIR keeps the trace, the settings and a screenshot (default: a temporary
# folder, removed at the end).
set -u
game=$1
seconds=${2:-600}
display=${3:-73}
out=${4:-}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "$out" ]; then
  out=$(mktemp -d)
  keep=0
else
  mkdir -p "$out"
  keep=1
fi
game_pid="" xvfb_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ "$keep" = 1 ] || rm -rf "$out"
}
trap cleanup EXIT

# -noreset: a bare Xvfb resets when its last client leaves and drops connections it has not served.
Xvfb ":$display" -noreset -screen 0 1024x768x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

rm -f "$out/trace.jsonl"
export TORNELSLOTS_CONFIG_DIR="$out/config" TORNELSLOTS_TRACE="$out/trace.jsonl"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$game" >"$out/game.log" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "Current Player" 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the main window did not open"; cat "$out/game.log"; exit 1; }
sleep 1

# Places in pixels of the 820 x 602 window at the top left corner of the screen.
click() { xdotool mousemove "$1" "$2" mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.3; }
for _ in 1 2 3 4; do click 530 540; done  # notes: 200 dollars
click 386 497                              # autoplay on
sleep 1
# The notice of the first autoplay: answered with Enter, and the first spin follows.
notice=$(xdotool search --name "^tornelslots$" 2>/dev/null | head -n1)
[ -n "$notice" ] && { xdotool windowfocus "$notice" 2>/dev/null; xdotool key Return; }
sleep "$seconds"
command -v import >/dev/null && import -window root "$out/autoplay.png" 2>/dev/null
click 451 497   # autoplay off
sleep 4
click 20 20     # the exit image
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid"
game_pid=""

echo "$(grep -c '"ev":"reels"' "$out/trace.jsonl") spins in $seconds s"
python3 "$here/check_credit_trace.py" "$out/trace.jsonl"
