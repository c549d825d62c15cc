#!/usr/bin/env bash
# The story's dialogs in the real window, in chapter 1's second hand played with the mouse: the
# invitation before it, the painted fan found half-way through and the dance card when it is
# uncovered, each read and closed; the hand is then ended at once (the developer's Ctrl+J) and
# the chapter's closing scene begins. SHOTS=folder
# keeps screenshots of the three dialogs and the closing scene.
source "$(dirname "$0")/lib.sh"
export ROSEWICK_START=1-2  # straight into the hand; a developer build reads it
export ROSEWICK_SEED=20261211
start_x 1280x1024

start_game
wait_window
continue_past_loading
wait_output "Hand started: 1-2" 15
play_by_clicks 1 2 3
for told in "Story message before the hand" "Story: something found" "Story item found: chapter 1"; do
  grep -qF "$told" "$WORK/game.out" || fail "never shown: $told"
done
key ctrl+j  # the rest of the hand is the cards' own business
wait_output "Hand complete panel shown" 10
sleep 1.5
key Escape
# The chapter's closing scene follows its last hand.
wait_output "Story: chapter 1 closing scene" 15
sleep 2
[ -n "${SHOTS:-}" ] && screenshot "$SHOTS/closing.png"
kill -TERM "$GAME_PID"
wait_exit 10
echo "story dialogs checked"
