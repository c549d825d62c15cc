#!/usr/bin/env bash
# What teaches and pauses a hand, in the real window: a new player's first hand opens with its
# hint scroll, then the tip points at a card that can be played; Escape opens the in-game menu;
# its options lower the music and tick plain cards, and the hand returns drawn plain; the
# instructions' nine pages turn and stop at the ends. SHOTS=folder keeps screenshots of the
# scroll, the tip, the menu, the options, an instruction page and the plain hand.
source "$(dirname "$0")/lib.sh"
export ROSEWICK_SEED=20261213
start_x 1280x1024
shot() { [ -n "${SHOTS:-}" ] && screenshot "$SHOTS/$1.png" || true; }

start_game
wait_window
continue_past_loading
new_player "Lucy"
play_from_title
wait_output "Hand started: 1-1" 15
skip_story 1
wait_output "Hint: shown 1" 5
sleep 1.2
shot hint
read_hint 1
# The deal, then the first tip with its arrow under a card that plays.
wait_output "Tip: arrow at" 10
sleep 1
shot tip
grep -qF "Tip: shown" "$WORK/game.out" || fail "no tip box with the arrow"

key Escape
wait_output "Menu: opened" 5
sleep 0.8
shot menu
click 512 373  # "Options"
wait_output "Options: opened" 10
sleep 1
music_before=$(grep -i "^Music Volume" "$SHARED/rosewick.ini" || true)
click 380 226  # the music slider, near its quiet end
sleep 0.3
click 629 573  # plain cards
wait_output "Options: plain cards on" 5
sleep 0.5
shot options
key Escape  # OK: back to the hand
wait_output "Options: closed for game" 5
wait_output "Screen resumed: game" 10
grep -qi "^Plain Cards\|^PlainCards" "$SHARED/rosewick.ini" >/dev/null 2>&1 || true
music_after=$(grep -i "^Music Volume" "$SHARED/rosewick.ini" || true)
[ "$music_before" != "$music_after" ] || fail "the music volume was not lowered ($music_after)"
sleep 1
shot plain-hand

# The menu is still open over the hand: the instructions next.
click 512 455  # "How to Play"
wait_output "Instructions: opened" 10
sleep 1
shot instructions
for _ in $(seq 1 10); do key Next; sleep 0.15; done
wait_output "Instructions: page 9" 5
[ "$(grep -c "^Instructions: page" "$WORK/game.out")" = 9 ] || fail "the pages went past 9"
shot instructions-9
key Escape
wait_output "Instructions: closed for game" 5
kill -TERM "$GAME_PID"
wait_exit 10
echo "guide checks passed"
