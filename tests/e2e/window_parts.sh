#!/usr/bin/env bash
# Frames drawn in part reach the window in part: on each renderer only the parts that changed
# are copied to the window. The first screen's caption pulses; over a second of the window's
# own pictures the caption is seen to change and nothing above it does. A part copied to the
# wrong place would leave the caption still and spoil what it landed on.
source "$(dirname "$0")/lib.sh"
start_x 1280x1024

# The window's picture now, as the X server has it.
window_shot() { import -window "$WID" "$1"; }
# differing PNG PNG: how many pixels differ.
differing() {
  local n
  n=$(compare -metric AE "$1" "$2" null: 2>&1 >/dev/null || true)
  echo "${n%% *}"
}

for renderer in opengl software; do
  export SDL_RENDER_DRIVER=$renderer
  if [ "$renderer" = software ]; then export SDL_FRAMEBUFFER_ACCELERATION=0; else unset SDL_FRAMEBUFFER_ACCELERATION; fi
  start_game
  wait_window
  pass_splash
  wait_output "Loading finished" 60
  sleep 1.5 # the caption's slide and the first pulse
  for i in 1 2 3 4 5 6 7 8; do
    window_shot "$WORK/shot.png"
    # The window is 1024x768; the caption sits in the band from 690 down.
    convert "$WORK/shot.png" -crop 1024x690+0+0 +repage "$WORK/above-$i.png"
    convert "$WORK/shot.png" -crop 1024x78+0+690 +repage "$WORK/caption-$i.png"
    sleep 0.12
  done
  kill -TERM "$GAME_PID"
  wait_exit 10
  changes=0
  for i in 2 3 4 5 6 7 8; do
    [ "$(differing "$WORK/above-1.png" "$WORK/above-$i.png")" = 0 ] ||
      fail "on $renderer, the window above the caption changed between pictures 1 and $i"
    [ "$(differing "$WORK/caption-$((i - 1)).png" "$WORK/caption-$i.png")" = 0 ] || changes=$((changes + 1))
  done
  [ "$changes" -ge 2 ] || fail "on $renderer, the caption's pulse did not reach the window ($changes changes in 8 pictures)"
done
echo "window parts checks passed"
