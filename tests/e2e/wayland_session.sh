#!/usr/bin/env bash
# The real game on a real Wayland compositor: weston's X11 back end in an Xvfb of its own, drawn
# with pixman, and the game on SDL's Wayland driver with no X display to fall back on. It checks
# that the main window is drawn (the trace's first frame and the window's pixels on the screen),
# that closing the options window with O.K. and then clicking the main window leaves the game
# running and taking clicks, and that the exit image ends it. A second start, with EGL out of
# reach, cannot draw on Wayland: it must say so and draw on X11 instead.
# Skips (exit 77) where Xvfb, weston, xdotool or ImageMagick are missing, or weston cannot start.
set -u
game=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb weston xdotool import convert python3; do
  command -v $tool >/dev/null || { echo "$tool missing"; exit 77; }
done

work=$(mktemp -d)
game_pid="" weston_pid="" xvfb_pid=""
cleanup() {
  for p in $game_pid $weston_pid $xvfb_pid; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 77; }
export DISPLAY=":$(head -n1 "$work/display")"
# The pointer starts off weston's output, so that weston draws no cursor over what is looked for.
xdotool mousemove 1200 1000

# weston's own runtime folder; no screen lock, no panel, a plain background to find windows on.
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0

[shell]
locking=false
panel-position=none
background-color=0xff204060
INI
weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --socket=tornel-wayland \
  --width=1024 --height=768 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/tornel-wayland" ] && break
  kill -0 $weston_pid 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/tornel-wayland" ]; then
  echo "weston cannot start here"; cat "$work/weston.log"; exit 77
fi

fail() {
  echo "FAIL: $*"
  echo "--- game log"; cat "$work/game.log"
  echo "--- trace tail"; tail -n 20 "$work/trace.jsonl" 2>/dev/null
  echo "--- weston log"; tail -n 20 "$work/weston.log"
  exit 1
}
await() {
  for _ in $(seq 300); do grep -q -- "$2" "$work/trace.jsonl" 2>/dev/null && return 0; sleep 0.1; done
  fail "$1"
}
alive() { kill -0 $game_pid 2>/dev/null || fail "the game died $1"; }
# weston places windows where it likes: they are found on a screenshot of the compositor's output.
box() {
  sleep 0.5
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop 1024x768+0+0 +repage "$work/output.png"
  python3 "$here/screen_box.py" "$work/output.png" "$@"
}
# The desktop is ready when its background covers the whole output.
for _ in $(seq 30); do
  [ "$(box 32 64 96)" = "0 0 1024 768" ] && [ "$(box 32 64 96 --not)" = "none" ] && break
  sleep 0.5
done
[ "$(box 32 64 96 --not)" = "none" ] || { echo "FAIL: weston's desktop did not come up"; exit 1; }
click() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.5; }

export TORNELSLOTS_CONFIG_DIR="$work/config" TORNELSLOTS_TRACE="$work/trace.jsonl"
export SDL_AUDIODRIVER=dummy
env -u DISPLAY WAYLAND_DISPLAY=tornel-wayland SDL_VIDEODRIVER=wayland "$game" >"$work/game.log" 2>&1 &
game_pid=$!
await "the main window was never drawn" '"ev":"window","name":"tornel","state":"shown"'
grep -q "video driver wayland" "$work/game.log" || fail "the game did not start on Wayland"
sleep 1
# The window's pixels are on the compositor's output: the game's 820 x 602, not the background.
read -r x y w h < <(box 32 64 96 --not)
[ "$w $h" = "820 602" ] || fail "the main window is not on the screen (found: $x $y $w $h)"
colours=$(convert "$work/output.png" -crop "${w}x${h}+${x}+${y}" -format '%k' info:)
[ "$colours" -gt 200 ] || fail "the main window shows only $colours colours"

# OPTIONS, then O.K. Close and save changes, then a click on the main window.
click $((x + 525)) $((y + 495))
await "the options window was never drawn" '"name":"frmtorneloptions","state":"shown"'
sleep 1
read -r ox oy ow oh < <(box 240 240 240)
# Its face colour covers all of its 572 x 383 but a thin frame.
[ "$oh" = 383 ] && [ "$ow" -ge 560 ] && [ "$ow" -le 572 ] || fail "the options window is not on the screen (found: $ox $oy $ow $oh)"
click $((ox + 152)) $((oy + 342))
await "the options window did not close" '"name":"frmtorneloptions","state":"closed"'
click $((x + 300)) $((y + 300))
sleep 2
alive "after the options window closed and the main window was clicked"
click $((x + 530)) $((y + 540))   # notes: 50 dollars
await "the main window took no click after the options window" '"control":"PANELBANK","text":"5000"'
click $((x + 20)) $((y + 20))     # the exit image
for _ in $(seq 100); do kill -0 $game_pid 2>/dev/null || break; sleep 0.1; done
kill -0 $game_pid 2>/dev/null && fail "the game did not end"
wait $game_pid
status=$?
game_pid=""
[ $status -eq 0 ] || fail "the game ended with status $status"

# With EGL out of reach Wayland draws nothing: said on stderr and in the trace, then X11 draws.
rm -f "$work/trace.jsonl"
WAYLAND_DISPLAY=tornel-wayland SDL_VIDEODRIVER=wayland SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so \
  "$game" >"$work/game.log" 2>&1 &
game_pid=$!
await "the undrawable window was not traced" '"name":"tornel","state":"undrawable","driver":"wayland"'
await "the game did not fall back to X11" '"ev":"video","driver":"x11"'
await "the window was not drawn on X11" '"name":"tornel","state":"shown"'
grep -q 'video driver wayland cannot draw the window' "$work/game.log" || fail "stderr did not say the window cannot be drawn"
grep -q 'video driver x11 instead' "$work/game.log" || fail "stderr did not name the fallback"
alive "after falling back to X11"
echo "ok: drawn on Wayland, options closed and a click taken, fallback to X11 said"
