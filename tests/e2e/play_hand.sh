#!/usr/bin/env bash
# The first hand in the real window, played with the mouse: the chapter's opening scene comes
# first (bars, portraits sliding in, a bubble) and is clicked through line by line; then the
# player clicks the cards of the layout (a refused card only wiggles) and the stock until the
# hand is over, reading the story item's dialog when it is found, and the next hand is dealt.
# SHOTS=folder keeps screenshots of the scene, the deal, the find, the play and the outro.
source "$(dirname "$0")/lib.sh"
export ROSEWICK_SEED=20261211
LAYOUT="$(dirname "$0")/../../data/levels/1-1.txt"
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
sleep 0.5
[ -n "${SHOTS:-}" ] && screenshot "$SHOTS/deal.png"
sleep 2.5
[ -n "${SHOTS:-}" ] && screenshot "$SHOTS/play.png"

# The window shows the game at its own size: its pixels are the game's.
mapfile -t CARDS < <(tac "$LAYOUT" | cut -d, -f1,2)
# Enough rounds for every stock card and then "End Hand".
for round in $(seq 1 45); do
  grep -qF "Hand ended: 1-1" "$WORK/game.out" && break
  # The story item's dialog holds the hand until it is read.
  if grep -qF "Story item found" "$WORK/game.out" && [ -z "${found:-}" ]; then
    found=1
    sleep 1
    [ -n "${SHOTS:-}" ] && screenshot "$SHOTS/found.png"
    key Return
    sleep 0.6
  fi
  # One xdotool run clicks the whole layout.
  chain=()
  for xy in "${CARDS[@]}"; do
    chain+=(mousemove --window "$WID" "${xy%,*}" "${xy#*,}" click 1 sleep 0.03)
  done
  xdotool "${chain[@]}"
  grep -qF "Hand ended: 1-1" "$WORK/game.out" && break
  # The stock, or "End Hand" where it lay once it is empty.
  click 470 700
  sleep 0.3
  [ "$round" = 3 ] && [ -n "${SHOTS:-}" ] && screenshot "$SHOTS/midhand.png"
done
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
[ -n "${found:-}" ] || fail "the story item's find was not announced"
kill -TERM "$GAME_PID"
wait_exit 10
echo "ok after $round rounds"
