#!/usr/bin/env bash
# The real window: it draws, fades between screens on a click, pauses with P, leaves through
# the exit screen on Escape and on a close request, refuses a second copy, carries the game's
# own icon, and reports an error raised inside the frame loop.
export ROSEWICK_START=demo
source "$(dirname "$0")/lib.sh"
start_x 1280x1024

start_game
wait_window
# The icon is the 64x64 picture from the image folder (xprop lists its size first).
# It is set just after the window opens, so allow a moment.
for _ in $(seq 1 30); do
  xprop -id "$WID" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | grep -q "= 64, 64, " && break
  sleep 0.1
done
xprop -id "$WID" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | grep -q "= 64, 64, " ||
  fail "the window has no icon of its own"
continue_past_loading
# The window sits at the top-left of the bare X screen; its middle shows the demo's wash.
wait_pixel 300 600 '[ "$b" -gt "$r" ]' "first screen not drawn"

# A click during the fade-in only ends the fade, so click until the next screen starts.
click_until "Screen started: demo2" "a click did not lead to the second screen"
# Once its fade-in is over the picture holds still.
wait_pixel 300 600 '[ "$g" -gt "$b" ]' "second screen not drawn"
sleep 0.8
screenshot "$WORK/b.png"
IFS=, read -r r g b <<<"$(pixel "$WORK/b.png" 300 600)"
bright=$g

key p
wait_pixel 300 600 '[ "$g" -lt "$bright" ]' "pause did not dim the picture (from green $bright)"
key p
sleep 0.3

# A second copy ends at once, without a window of its own.
start=$(date +%s%N)
"$GAME" >"$WORK/second.out" 2>&1 || fail "the second copy failed"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
# Generous: under the sanitizers on a busy machine even a quick start takes a while.
[ "$elapsed" -lt 8000 ] || fail "the second copy took ${elapsed} ms"
[ "$(xdotool search --name '^Rosewick' | wc -l)" -eq 1 ] || fail "a second window appeared"

key Escape
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "Escape exit code $GAME_RC"
[ -f "$SHARED/GoodExit.dat" ] || fail "no GoodExit.dat after a clean exit"

# A close request (SIGTERM reaches SDL as a quit) fades out and exits cleanly too.
rm -f "$SHARED/GoodExit.dat"
start_game
wait_window
continue_past_loading
kill -TERM "$GAME_PID"
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "close exit code $GAME_RC"
[ -f "$SHARED/GoodExit.dat" ] || fail "no GoodExit.dat after closing"

# A deliberate error in the frame loop: reported with the start-up step, logged, ended.
ROSEWICK_FAULT_AT_TICK=40 start_game
wait_window
continue_past_loading
wait_exit 15
[ "$GAME_RC" -ne 0 ] || fail "a fault should end with an error code"
log="$SHARED/ErrorLog.txt"
[ -f "$log" ] || fail "no ErrorLog.txt"
grep -qE '^-{57}$' "$log" || fail "no rule line in the log"
grep -qE '^Date: [0-9]{2} [A-Z][a-z]{2} [0-9]{4}   Time: [0-9]{2}:[0-9]{2}:[0-9]{2}$' "$log" ||
  fail "no date line in the log"
grep -qF "(11) Deliberate fault" "$log" || fail "the report lacks the step: $(cat "$log")"
grep -qF "(11) Deliberate fault" "$WORK/game.out" || fail "the report was not shown"
echo "frame loop checks passed"
