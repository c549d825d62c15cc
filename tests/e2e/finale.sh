#!/usr/bin/env bash
# The last screens in the real window: chapter 20's last hand, ended with the developer's
# Ctrl+J, leads through its closing scene to the game-finished screen and on to the map; from
# there the title's options roll the credits (two pictures taken seconds apart must differ
# where the names are), and a click goes back to the options. SHOTS=folder keeps the
# achievement's notice, the finished screen, the options and the credits twice.
source "$(dirname "$0")/lib.sh"
export ROSEWICK_START=20-10  # a developer build deals chapter 20's last hand
export ROSEWICK_SEED=20261213
start_x 1280x1024
shot() { [ -n "${SHOTS:-}" ] && screenshot "$SHOTS/$1.png" || true; }
# names_area: the middle of the window, where the names roll, as a checksum of its pixels.
names_area() {
  import -window "$WID" "$WORK/window.png"
  convert "$WORK/window.png" -crop 640x500+192+40 +repage rgb:- | md5sum
}

start_game
wait_window
continue_past_loading
wait_output "Hand started: 20-10" 15
sleep 2.6  # the deal's intro
key ctrl+j
wait_output "Hand complete panel shown" 15
sleep 1.5
key Escape  # "Next"
wait_output "Story: chapter 20 closing scene" 15
skip_story 1
wait_output "Screen started: gamefinished" 15
grep -qF "Game finished: BeatNormal" "$WORK/game.out" || fail "no achievement for the finished game"
# Earned once, kept beside the player's profile and announced at the top right.
wait_output "Achievement: BeatNormal" 5
grep -q "^BeatNormal " "$SHARED/profiles/Player.achievements" ||
  fail "the achievement was not kept: $(cat "$SHARED/profiles/Player.achievements" 2>&1)"
sleep 0.8
shot toast
sleep 3.7  # the couple, then the words
shot finished
key Escape
wait_output "Screen started: map" 10
sleep 1.5
key Escape  # back to the title
wait_output "Screen started: title" 10
sleep 1.2
click 512 533  # "Options"
wait_output "Options: opened" 10
sleep 1
shot options
click 593 685  # "Credits", to the right of OK
wait_output "Credits: opened" 10
sleep 2
shot credits-1
first=$(names_area)
sleep 2.5
shot credits-2
second=$(names_area)
[ "$first" != "$second" ] || fail "the credits did not move"
click 300 300  # anywhere
wait_output "Credits: closed for options" 5
for _ in $(seq 1 50); do
  [ "$(grep -c "^Options: opened" "$WORK/game.out")" -ge 2 ] && break
  sleep 0.1
done
[ "$(grep -c "^Options: opened" "$WORK/game.out")" -ge 2 ] || fail "not back in the options"
kill -TERM "$GAME_PID"
wait_exit 10
echo "finale checks passed"
