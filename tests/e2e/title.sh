#!/usr/bin/env bash
# The front door in the real window: the maker's splash opens the game; a first start asks the
# player's name and difficulty and greets them on the title; "play" shows the intro, which a
# click skips to the map, and leads into chapter 1; a restart finds the same player; "Change
# Player" adds a second player, switches to them and removes the first after a confirmation,
# leaving the second player's progress as it was. SHOTS=folder keeps screenshots of the splash,
# the title, the name prompt, the difficulty question, the player manager, the achievements
# page, the intro and three of its scenes.
source "$(dirname "$0")/lib.sh"
export ROSEWICK_SEED=20261213
start_x 1280x1024
shot() { [ -n "${SHOTS:-}" ] && screenshot "$SHOTS/$1.png" || true; }
PROFILES="$SHARED/profiles"

# The player manager's buttons and first list row (the window shows the game at its own size).
CREATE="672 284"
DELETE="672 348"
OK="672 490"
FIRST_ROW="430 284"

start_game
wait_window
# The maker's splash, seen whole once: the logo held over its drifting background.
wait_output "Splash: full data/quellborne.png" 30
shot splash
wait_output "Splash: ended data/quellborne.png" 10
continue_past_loading
wait_output "Title: asking a name" 20
sleep 1
shot name-prompt
type_text "anne"
key Return
wait_output "Title: asking the difficulty" 10
sleep 1
shot difficulty
key y
wait_output "Title: player Anne" 10
sleep 4  # the lightning and the crow have had their first turn
shot title
[ -f "$PROFILES/Anne.dat" ] || fail "no profile file for Anne: $(ls "$PROFILES" 2>&1)"
grep -qx "PROFILE NAME=Anne" "$SHARED/rosewick.ini" || fail "the settings do not name Anne"

click 512 460  # "play": a new player meets the intro, and a click skips it to the map
wait_output "Title: leaving for intro" 5
wait_output "Intro: started" 10
sleep 2
shot intro
skip_intro
wait_output "Screen started: map" 10
sleep 1.5
shot map
key Return
wait_output "Map: chapter 1 chosen" 5
wait_output "Hand started: 1-1" 15
kill -TERM "$GAME_PID"  # closing the window
wait_exit 10

start_game
wait_window
continue_past_loading
wait_output "Screen started: title" 10
sleep 1.5
grep -qF "Title: asking a name" "$WORK/game.out" && fail "a known player was asked again"
grep -qx "PROFILE NAME=Anne" "$SHARED/rosewick.ini" || fail "the player was lost"

click 512 710  # "Change Player"
wait_output "Title: player manager" 5
sleep 1
shot player-manager
click $CREATE
wait_output "Title: asking a name" 10  # the same prompt, from the manager
sleep 1
type_text "bea"
key Return
sleep 1.2  # the difficulty question slides in
key y
wait_output "Title: player Bea" 10
[ -f "$PROFILES/Bea.dat" ] || fail "no profile file for Bea"
bea=$(md5sum <"$PROFILES/Bea.dat")

click 512 710
sleep 1
click $FIRST_ROW  # Anne
sleep 0.3
click $DELETE
sleep 1  # the question slides in
shot confirm-delete
key y
sleep 1
[ -f "$PROFILES/Anne.dat" ] && fail "Anne was not removed"
click $OK  # Bea, now the only player
sleep 1
[ "$(md5sum <"$PROFILES/Bea.dat")" = "$bea" ] || fail "Bea's progress changed"
grep -qx "PROFILE NAME=Bea" "$SHARED/rosewick.ini" || fail "the settings do not name Bea"
shot title-bea
# The achievements page from the title: all seventeen, none earned yet, and Escape returns.
click 512 590  # "Achievements"
wait_output "Achievements: opened, 0 of 17" 5
sleep 1.2
shot achievements
key Escape
wait_output "Achievements: closed" 5
sleep 1.5  # the fade back to the title
leave_from_title
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC"

# Scenes of the intro with their subtitles (developer builds open it at a given time).
if [ -n "${SHOTS:-}" ]; then
  for ms in 11000 43500 67500; do
    ROSEWICK_START=intro:$ms "$GAME" >"$WORK/game.out" 2>&1 &
    GAME_PID=$!
    wait_window
    pass_splash
    wait_output "Loading finished" 60
    click 300 300
    wait_output "Intro: opened at $ms" 20
    sleep 1.5
    grep -qF "Intro: skipped" "$WORK/game.out" || shot "intro-$ms"
    kill -TERM "$GAME_PID"
    wait_exit 10
  done
fi
echo "title checks passed"
