#!/usr/bin/env bash
# The real game in a real X window: open it, buy credit, spin with the mouse and the space bar,
# name the player in the options window, leave through the exit image, and check that the record
# on disk matches what was shown. A second copy started meanwhile is refused.
# Skips (exit 77) where Xvfb or xdotool are not installed.
set -u
game=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }

work=$(mktemp -d)
trap 'kill $game_pid $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

export TORNELSLOTS_CONFIG_DIR="$work/config" TORNELSLOTS_TRACE="$work/trace.jsonl"
export SDL_AUDIODRIVER=dummy
"$game" >"$work/game.log" 2>&1 &
game_pid=$!

fail() { echo "FAIL: $*"; echo "--- game log"; cat "$work/game.log"; echo "--- trace tail"; tail -n 20 "$work/trace.jsonl" 2>/dev/null; exit 1; }
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "Current Player" 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "the main window did not open"
sleep 1

# Places in pixels of the 820 x 602 window at the top left corner of the screen.
click() { xdotool mousemove "$1" "$2" mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.3; }
click 530 540   # notes: 50 dollars
grep -q '"control":"PANELBANK","text":"5000"' "$work/trace.jsonl" || fail "notes gave no credit"
# A second copy on the same record is refused, names the first, and leaves the record alone.
record() { cat "$work/config/"*.ini 2>/dev/null | cksum; }
before=$(record)
SDL_VIDEODRIVER=offscreen TORNELSLOTS_TRACE= timeout 20 "$game" >"$work/second.log" 2>&1 && fail "a second copy started"
grep -q "already running (process $game_pid)" "$work/second.log" || fail "the second copy did not name the first: $(cat "$work/second.log")"
[ "$(record)" = "$before" ] || fail "the second copy changed the record"
click 62 540    # bet 1 coin on 25 lines: a spin
sleep 3
grep -q '"ev":"reels"' "$work/trace.jsonl" || fail "the reels did not spin"
xdotool key --window "$window" space
sleep 3
[ "$(grep -c '"ev":"reels"' "$work/trace.jsonl")" -ge 2 ] || fail "the space bar did not spin"
# The options window over the game: name the player, then close it with OK. Without a window
# manager it lies where the game puts it, 62, 87.
click 525 495   # OPTIONS
grep -q '"name":"frmtorneloptions","state":"opened"' "$work/trace.jsonl" || fail "the options window did not open"
click 230 123   # the name box
xdotool type --delay 50 "Zoë"
xdotool key Return
sleep 0.3
click 214 429   # O.K. Close and save changes
grep -q '"name":"frmtorneloptions","state":"closed"' "$work/trace.jsonl" || fail "the options window did not close"
grep -q '"control":"tornel","text":"Current Player       ZOË"' "$work/trace.jsonl" || fail "the name did not reach the main window"
sleep 0.5
click 20 20     # the exit image
for _ in $(seq 100); do kill -0 $game_pid 2>/dev/null || break; sleep 0.1; done
kill -0 $game_pid 2>/dev/null && fail "the game did not end"
wait $game_pid || fail "the game ended with an error"

ini="$work/config/tornelslot.ini"
[ -f "$ini" ] && [ -f "$work/config/allslot.ini" ] || fail "the settings files were not written"
grep -q '^\[player1\]' "$ini" || fail "no [player1] section"
grep -q '^games=2$' "$ini" || fail "games is not 2: $(grep games "$ini")"
grep -q '^currentplayer=Zoë$' "$ini" || fail "the name is not saved: $(grep currentplayer "$ini")"
shown=$(grep '"control":"PANELBANK"' "$work/trace.jsonl" | tail -n1 | sed 's/.*"text":"\([0-9-]*\)".*/\1/')
grep -q "^bank=$shown\$" "$ini" || fail "bank on disk ($(grep '^bank=' "$ini")) is not the credit shown ($shown)"
echo "ok: two spins, a name, credit $shown saved"
