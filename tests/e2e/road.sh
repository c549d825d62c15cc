#!/usr/bin/env bash
# The road between chapters in the real window: a new player skips chapter 1's opening scene,
# plays its two hands (ended with the developer's Ctrl+J), sees the closing scene begin and
# skips it, is led to the shop, where the story has a word, and kept there until the gift fan
# is taken, goes to the map where chapter 2 is open, chooses it, watches the zoom, skips its
# opening scene and plays its first hand with the fan on the heroine. A second run with every
# item bought shows the room furnished. SHOTS=folder keeps screenshots of the closing scene,
# the map, the shop (empty, with its message, and furnished), the purchase dialog, the eye
# view, the zoom and the hand.
source "$(dirname "$0")/lib.sh"
export ROSEWICK_START=title  # the normal start; Ctrl+J needs a developer build
export ROSEWICK_SEED=20261213
start_x 1280x1024
shot() { [ -n "${SHOTS:-}" ] && screenshot "$SHOTS/$1.png" || true; }

# end_hand N [first]: ends the dealt hand at once and steps through the panel; N-th hand of
# the run. Only a chapter's first hand has the wallpaper step after the panel.
end_hand() {
  sleep 2.6  # the deal's intro
  key ctrl+j
  for _ in $(seq 1 30); do
    [ "$(grep -c "Hand complete panel shown" "$WORK/game.out")" -ge "$1" ] && break
    sleep 0.3
  done
  sleep 1.5
  key Escape  # "Next"
  if [ "${2:-}" = first ]; then
    sleep 1.2
    key Escape  # past the wallpaper step
  fi
}

start_game
wait_window
continue_past_loading
new_player "Rosa"
play_from_title
wait_output "Hand started: 1-1" 15
skip_story 1
read_hint 1
end_hand 1 first
wait_output "Hand started: 1-2" 15
end_hand 2
# The chapter's closing scene plays over the empty table before the road goes on.
wait_output "Story: chapter 1 closing scene" 15
sleep 2
shot closing-scene
skip_story 2
wait_output "next: shop" 15
wait_output "Screen started: shop" 10
wait_output "Shop: message for chapter 2" 10
sleep 1
shot shop-message
key Return
sleep 1
shot shop-empty
key Escape  # not without the fan
wait_output "Shop: kept for purchase item1" 5
sleep 1
key Return
sleep 1
click 372 695  # the fan, first in the strip
wait_output "Shop: offering Fan1" 5
sleep 0.8
shot purchase-dialog
key Return
wait_output "Shop: bought Fan1" 5
sleep 0.5
click 50 672  # the eye
sleep 0.6
shot eye-mode
key Escape
sleep 0.5
key Escape  # to the map
wait_output "Screen started: map" 10
sleep 1.5
shot map-chapter2
grep -qF "Saving backup profile" "$WORK/game.out" || fail "no backup when the map followed the shop"
key Return
wait_output "Map: chapter 2 chosen" 5
sleep 0.3
shot zoom
wait_output "Hand started: 2-1" 15
skip_story 3
read_hint 2
sleep 3
shot hand-with-fan
kill -TERM "$GAME_PID"
wait_exit 10

# Everything bought: the room furnished, seen from the map's shop button.
export ROSEWICK_SHOP=all
start_game
wait_window
continue_past_loading
wait_output "Screen started: title" 10
sleep 1
key Return  # chapter 2 at its first hand: by the map
wait_output "Title: leaving for map" 10
wait_output "Screen started: map" 10
sleep 1.5
click 93 498  # "Shop"
wait_output "Screen started: shop" 10
sleep 1.2
shot shop-furnished
kill -TERM "$GAME_PID"
wait_exit 10
echo "road checks passed"
