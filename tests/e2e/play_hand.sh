#!/usr/bin/env bash
# The first hand in the real window, played with the mouse: the chapter's opening scene comes
# first (bars, portraits sliding in, a bubble) and is clicked through line by line, then the
# hand's hint scroll is read; the player clicks the cards of the layout (a refused card only
# wiggles) and the stock until the hand is over, and the next hand is dealt. SHOTS=folder keeps
# screenshots of the scene, the scroll, the deal, the play, the outro and the panel.
source "$(dirname "$0")/lib.sh"
export ROSEWICK_SEED=20261211
start_x 1280x1024

start_game
wait_window
continue_past_loading
new_player "Tess"
play_from_title
wait_output "Hand started: 1-1" 15
wait_output "Story: chapter 1 opening scene" 5
sleep 2  # the bars fade in and the first portraits slide on
[ -n "${SHOTS:-}" ] && screenshot "$SHOTS/scene.png"
for _ in $(seq 1 30); do
  grep -qF "Story: scene ended" "$WORK/game.out" && break
  click 512 400
  sleep 0.6
done
wait_output "Story: scene ended" 2
lines=$(grep -c "^Story: [A-Za-z]*: " "$WORK/game.out")
[ "$lines" -ge 4 ] || fail "only $lines lines of the scene were shown"
# A first hand explains itself on a scroll before the deal.
wait_output "Hint: shown 1" 5
sleep 1
[ -n "${SHOTS:-}" ] && screenshot "$SHOTS/hint.png"
read_hint 1
sleep 0.5
[ -n "${SHOTS:-}" ] && screenshot "$SHOTS/deal.png"
sleep 2.5
[ -n "${SHOTS:-}" ] && screenshot "$SHOTS/play.png"

play_by_clicks 1 1
wait_output "Hand ended: 1-1" 5
sleep 0.6
[ -n "${SHOTS:-}" ] && screenshot "$SHOTS/outro.png"
# The hand-complete panel: Escape acts as its "Next", then leaves the wallpaper step.
wait_output "Hand complete panel shown" 10
sleep 1.5
[ -n "${SHOTS:-}" ] && screenshot "$SHOTS/panel.png"
key Escape
sleep 1.2
key Escape
wait_output "Hand started: 1-2" 15
# The seeded deal clears when every free card is tried before each draw.
grep -q "Hand ended: 1-1 cards left 0 " "$WORK/game.out" || fail "the clicks left cards on the table"

kill -TERM "$GAME_PID"
wait_exit 10
echo "ok after $round rounds"
