#!/usr/bin/env bash
# The first chapter in the real window, played with the mouse: the chapter's opening scene
# comes first (bars, portraits sliding in, a bubble) and is clicked through line by line; then
# the player clicks the cards of the layout (a refused card only wiggles) and the stock until
# the hand is over, and the next hand is dealt. In it the story's three dialogs are read (the
# invitation before it, the fan and the dance card found in it), and the closing scene follows.
# SHOTS=folder keeps screenshots of the scene, the deal, the play, the outro, the panel, the
# dialogs and the closing scene.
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

# play_by_clicks H: clicks the cards of hand 1-H's layout (the window shows the game at its
# own size: its pixels are the game's) and the stock until the hand is over. A story dialog
# holds the hand until it is read: each is kept as dialog-N.png and closed with Return.
dialogs=0
play_by_clicks() {
  local hand=$1 layout
  layout="$(dirname "$0")/../../data/levels/1-$hand.txt"
  mapfile -t CARDS < <(tac "$layout" | cut -d, -f1,2)
  # Enough rounds for every stock card and then "End Hand".
  for round in $(seq 1 45); do
    grep -qF "Hand ended: 1-$hand" "$WORK/game.out" && break
    local told
    told=$(grep -c "^Story item found\|^Story message before the hand\|^Story: something found" "$WORK/game.out" || true)
    if [ "$told" -gt "$dialogs" ]; then
      dialogs=$told
      sleep 1
      [ -n "${SHOTS:-}" ] && screenshot "$SHOTS/dialog-$dialogs.png"
      key Return
      sleep 0.8
    fi
    # One xdotool run clicks the whole layout.
    chain=()
    for xy in "${CARDS[@]}"; do
      chain+=(mousemove --window "$WID" "${xy%,*}" "${xy#*,}" click 1 sleep 0.03)
    done
    xdotool "${chain[@]}"
    grep -qF "Hand ended: 1-$hand" "$WORK/game.out" && break
    # The stock, or "End Hand" where it lay once it is empty.
    click 470 700
    sleep 0.3
    [ "$hand$round" = 13 ] && [ -n "${SHOTS:-}" ] && screenshot "$SHOTS/midhand.png"
  done
  wait_output "Hand ended: 1-$hand" 5
}
play_by_clicks 1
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

# The second hand: the invitation before it, the painted fan and the dance card found in it.
play_by_clicks 2
for told in "Story message before the hand" "Story: something found" "Story item found: chapter 1"; do
  grep -qF "$told" "$WORK/game.out" || fail "never shown: $told"
done
wait_output "Hand complete panel shown" 10
sleep 1.5
key Escape
# The chapter's closing scene follows its last hand.
wait_output "Story: chapter 1 closing scene" 15
sleep 2
[ -n "${SHOTS:-}" ] && screenshot "$SHOTS/closing.png"
kill -TERM "$GAME_PID"
wait_exit 10
echo "ok after $round rounds"
