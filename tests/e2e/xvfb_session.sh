#!/usr/bin/env bash
# The real game in a real X window: open it, buy credit, spin with the mouse and the space bar,
# name the player in the options window, spin once more with the keyboard, leave through the
# exit image, and check that the record on disk matches what was shown. A second copy started
# meanwhile is refused.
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
# Waits up to 30 s for a trace line matching a pattern, else fails saying what did not happen. On a
# busy machine a spin can take seconds; a press made before the last one settled would rightly be
# refused by the game, so every step waits for the game to show the last one's outcome.
await() {
  for _ in $(seq 300); do grep -q -- "$2" "$work/trace.jsonl" 2>/dev/null && return 0; sleep 0.1; done
  fail "$1"
}
window=""
for _ in $(seq 300); do
  window=$(xdotool search --name "Current Player" 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "the main window did not open"
sleep 1

# Places in pixels of the 820 x 602 window at the top left corner of the screen.
click() { xdotool mousemove "$1" "$2" mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.3; }
# Waits up to 90 s for the spin's round to end and the button panel to be back: the spin is on
# disk as it is decided, before its reels turn, and may start a free-spin series (its total then
# waits for take win, which is pressed), the multiply feature or a jackpot; the panel's buttons
# and the space bar wait for them.
lastvisible() { grep "\"ev\":\"visible\",\"control\":\"$1\"" "$work/trace.jsonl" | tail -n1; }
lastround() { grep '"key":"round"' "$work/trace.jsonl" | tail -n1; }
idle() {
  for _ in $(seq 900); do
    if lastvisible takewin | grep -q true; then click 676 528; continue; fi
    if ! lastvisible panfreespin | grep -q false && ! lastround | grep -q '"value":"[0-9]* open'; then
      return 0
    fi
    sleep 0.1
  done
  fail "the button panel did not come back"
}
click 530 540   # notes: 50 dollars
await "notes gave no credit" '"control":"PANELBANK","text":"5000"'
# A second copy on the same record is refused, names the first, and leaves the record alone.
record() { cat "$work/config/"*.ini 2>/dev/null | cksum; }
before=$(record)
SDL_VIDEODRIVER=offscreen TORNELSLOTS_TRACE= timeout 20 "$game" >"$work/second.log" 2>&1 && fail "a second copy started"
grep -q "already running (process $game_pid)" "$work/second.log" || fail "the second copy did not name the first: $(cat "$work/second.log")"
[ "$(record)" = "$before" ] || fail "the second copy changed the record"
click 62 540    # bet 1 coin on 25 lines: a spin
await "the reels did not spin" '"key":"games","value":"1"'
idle
xdotool key --window "$window" space
await "the space bar did not spin" '"key":"games","value":"2"'
idle
# The options window over the game: name the player, then close it with OK. Without a window
# manager it lies where the game puts it, 62, 87.
click 525 495   # OPTIONS
await "the options window did not open" '"name":"frmtorneloptions","state":"opened"'
click 230 123   # the name box
xdotool type --delay 50 "Zo"
# xdotool types a letter the keyboard map lacks (ë) by mapping it onto a spare key for a moment;
# on a busy machine the game may read that key after the map is put back, and get nothing. The
# letter is typed again only when the box still reads "Zo": anything else the game made of it
# fails the test.
box() { grep -o '"control":"player1","text":"[^"]*"' "$work/trace.jsonl" | tail -n1 | sed 's/.*"text":"\(.*\)"/\1/'; }
for _ in $(seq 50); do [ "$(box)" = "Zo" ] && break; sleep 0.1; done
[ "$(box)" = "Zo" ] || fail "the name box reads \"$(box)\" after typing Zo"
for _ in 1 2 3 4 5; do
  xdotool type "ë"
  for _ in $(seq 30); do [ "$(box)" = "Zo" ] || break; sleep 0.1; done
  [ "$(box)" = "Zo" ] || break
done
[ "$(box)" = "Zoë" ] || fail "the name box reads \"$(box)\" after typing Zoë"
xdotool key Return
sleep 0.3
click 214 429   # O.K. Close and save changes
await "the options window did not close" '"name":"frmtorneloptions","state":"closed"'
await "the name did not reach the main window" '"control":"tornel","text":"Current Player       ZOË"'
# With the options window gone the keyboard is the game's again, with no window manager to give
# it back: a plain space bar press spins.
idle
xdotool key space
await "the space bar did not spin after the options window" '"key":"games","value":"3"'
idle
sleep 0.5
click 20 20     # the exit image
for _ in $(seq 300); do kill -0 $game_pid 2>/dev/null || break; sleep 0.1; done
kill -0 $game_pid 2>/dev/null && fail "the game did not end"
wait $game_pid
status=$?
[ $status -eq 0 ] || fail "the game ended with status $status"

ini="$work/config/tornelslot.ini"
[ -f "$ini" ] && [ -f "$work/config/allslot.ini" ] || fail "the settings files were not written"
grep -q '^\[player1\]' "$ini" || fail "no [player1] section"
grep -q '^games=3$' "$ini" || fail "games is not 3: $(grep games "$ini")"
grep -q '^currentplayer=Zoë$' "$ini" || fail "the name is not saved: $(grep currentplayer "$ini")"
shown=$(grep '"control":"PANELBANK"' "$work/trace.jsonl" | tail -n1 | sed 's/.*"text":"\([0-9-]*\)".*/\1/')
grep -q "^bank=$shown\$" "$ini" || fail "bank on disk ($(grep '^bank=' "$ini")) is not the credit shown ($shown)"
echo "ok: three spins, a name, credit $shown saved"
