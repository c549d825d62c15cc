# Shared helpers for the end-to-end checks: the real executable in a real X server (Xvfb),
# driven with xdotool. Source it; $1 of the script is the build directory.
set -euo pipefail

BUILD=${1:?build directory}
GAME="$BUILD/rosewick"
WORK=$(mktemp -d)
export XDG_DATA_HOME="$WORK/home"
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
SHARED="$XDG_DATA_HOME/Quellborne/Rosewick"
export ALSOFT_DRIVERS=null
export ROSEWICK_NO_MESSAGE_BOX=1
export LSAN_OPTIONS="${LSAN_OPTIONS:-}:suppressions=$(dirname "${BASH_SOURCE[0]}")/../lsan.supp:print_suppressions=0"
XVFB_PID=""
GAME_PID=""

# KEEP_OUTPUT=file keeps the last start's game output for a look after the check.
cleanup() {
  [ -n "${KEEP_OUTPUT:-}" ] && [ -f "$WORK/game.out" ] && cp "$WORK/game.out" "$KEEP_OUTPUT"
  [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$WORK/game.out" ] && { echo "--- game output:" >&2; tail -40 "$WORK/game.out" >&2; }
  exit 1
}

# start_x [WIDTHxHEIGHT]: a private X server on a display number it picks itself (-displayfd),
# so checks running side by side never share one.
start_x() {
  local size=${1:-1280x1024}
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    if [ -s "$WORK/display" ]; then
      export DISPLAY=":$(head -n 1 "$WORK/display")"
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  fail "no X server"
}

# start_game: runs the game in the background, output in $WORK/game.out. The dialogs a hand
# played by clicks has answered are counted anew with each run's output.
start_game() {
  dialogs=0 tips_answered=0
  "$GAME" >"$WORK/game.out" 2>&1 &
  GAME_PID=$!
}

# wait_window: waits for the game's window, sets WID. A loaded machine (checks run two at a
# time beside the sanitizers) may take many seconds to open it.
wait_window() {
  for _ in $(seq 1 300); do
    WID=$(xdotool search --name '^Rosewick' 2>/dev/null | head -n 1 || true)
    [ -n "$WID" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its window appeared"
    sleep 0.1
  done
  fail "no game window (windows named Rosewick: $(xwininfo -root -tree 2>&1 | grep -c 'Rosewick' || true))"
}

# wait_output TEXT [SECONDS]: waits until the game has printed TEXT.
wait_output() {
  local text=$1 limit=${2:-10}
  for _ in $(seq 1 $((limit * 10))); do
    grep -qF -- "$text" "$WORK/game.out" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "the game never printed '$text'"
}

# wait_exit [SECONDS]: waits for the game to end, sets GAME_RC.
wait_exit() {
  local limit=${1:-10}
  for _ in $(seq 1 $((limit * 10))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      GAME_RC=0
      wait "$GAME_PID" || GAME_RC=$?
      GAME_PID=""
      return 0
    fi
    sleep 0.1
  done
  fail "the game did not end"
}

# click X Y: a left click at window coordinates.
click() { xdotool mousemove --window "$WID" "$1" "$2" click 1; }
# Keys go through the X test extension to the focused window: events sent straight to a
# window carry no modifier state, so Alt+Enter would arrive as a bare Enter.
key() { xdotool windowfocus --sync "$WID" 2>/dev/null || true; xdotool key "$@"; }
# click_until PATTERN WHY: clicks the window until the game prints a line matching PATTERN
# (an extended regular expression), giving each click a second to take; fails with WHY.
click_until() {
  for _ in $(seq 1 10); do
    wait_window  # full screen may have replaced the first window
    click 300 300
    for _ in $(seq 1 10); do
      grep -qE "$1" "$WORK/game.out" && return 0
      sleep 0.1
    done
  done
  fail "$2"
}
# pass_splash: the maker's splash opens every start; a click cuts it short. A check that has
# watched it to its end finds it over.
pass_splash() {
  wait_output "Splash: shown data/quellborne.png" 30
  click_until "^Splash: (cut short|ended) data/quellborne.png" "the splash was not cut short"
}
# continue_past_loading: the loading screen waits for a click once everything is loaded. One
# click, then the fade has time to reach the first screen before another.
continue_past_loading() {
  pass_splash
  wait_output "Loading finished" 60
  click_until "Screen started: " "the loading screen did not continue on a click"
}
screenshot() { import -window root "$1"; }
# type_text TEXT: typed into the game's window.
type_text() { xdotool windowfocus --sync "$WID" 2>/dev/null || true; xdotool type --delay 60 "$1"; }
# new_player NAME: answers a first start's name prompt with NAME and chooses Normal.
new_player() {
  wait_output "Title: asking a name" 20
  sleep 0.8  # the prompt slides in
  type_text "$1"
  key Return
  wait_output "Title: asking the difficulty" 10
  sleep 0.8
  key y
  wait_output "Title: player ${1^}" 10
}
# skip_intro: once the intro has begun, a click skips it to the map (a click during the
# fade-in only ends the fade, so click until it is skipped).
skip_intro() {
  wait_output "Intro: started" 20
  for _ in $(seq 1 10); do
    sleep 0.5
    click 512 400
    grep -qF "Intro: skipped" "$WORK/game.out" && return 0
  done
  wait_output "Intro: skipped" 2
}
# play_from_title: "Play" on the title (Enter); a fresh chapter goes by the map (a new player
# by the intro first, which is skipped), where Enter plays the chapter shown.
play_from_title() {
  key Return
  wait_output "Title: leaving for" 10
  if grep -qF "Title: leaving for intro" "$WORK/game.out"; then
    skip_intro
  fi
  if grep -qF "Title: leaving for map" "$WORK/game.out" ||
    grep -qF "Title: leaving for intro" "$WORK/game.out"; then
    wait_output "Screen started: map" 10
    sleep 1.2  # the fade-in and the map's opening slide
    key Return
    wait_output "Map: chapter" 5
  fi
}
# skip_story N: once the N-th scene of the run has faded in, Escape skips it.
skip_story() {
  local n=$1
  for _ in $(seq 1 100); do
    [ "$(grep -c "^Story: chapter" "$WORK/game.out")" -ge "$n" ] && break
    sleep 0.1
  done
  [ "$(grep -c "^Story: chapter" "$WORK/game.out")" -ge "$n" ] || fail "scene $n never began"
  sleep 0.8  # nothing skips a scene before it has faded in
  key Escape
  for _ in $(seq 1 50); do
    [ "$(grep -c "^Story: scene skipped" "$WORK/game.out")" -ge "$n" ] && return 0
    sleep 0.1
  done
  fail "scene $n was not skipped"
}
# play_by_clicks C H [N]: clicks the cards of hand C-H's layout (the window shows the game at its
# own size: its pixels are the game's) and the stock until the hand is over, or until N story
# dialogs of the run have been read. A story dialog holds the hand until it is read: each is
# kept as dialog-N.png and closed with Return, as are the combo tip and the chapter goals.
play_by_clicks() {
  local chapter=$1 hand=$2 enough=${3:-0} layout
  layout="$(dirname "$0")/../../data/levels/$chapter-$hand.txt"
  mapfile -t CARDS < <(tac "$layout" | cut -d, -f1,2)
  # Enough rounds for every stock card and then "End Hand".
  for round in $(seq 1 45); do
    grep -qF "Hand ended: $chapter-$hand" "$WORK/game.out" && break
    local told
    told=$(grep -c "^Story item found\|^Story message before the hand\|^Story: something found" "$WORK/game.out" || true)
    if [ "$told" -gt "$dialogs" ]; then
      dialogs=$told
      sleep 1
      [ -n "${SHOTS:-}" ] && screenshot "$SHOTS/dialog-$dialogs.png"
      key Return
      sleep 0.8
      [ "$enough" -gt 0 ] && [ "$dialogs" -ge "$enough" ] && return 0
    fi
    # The combo tip and the goals, which a deal may bring on, wait for an answer too.
    local tips
    tips=$(grep -c "^Tip: combo message\|^Goals: shown" "$WORK/game.out" || true)
    if [ "$tips" -gt "$tips_answered" ]; then
      tips_answered=$tips
      sleep 1
      key Return
      sleep 0.8
    fi
    # One xdotool run clicks the whole layout.
    chain=()
    for xy in "${CARDS[@]}"; do
      chain+=(mousemove --window "$WID" "${xy%,*}" "${xy#*,}" click 1 sleep 0.03)
    done
    xdotool "${chain[@]}"
    grep -qF "Hand ended: $chapter-$hand" "$WORK/game.out" && break
    # The stock, or "End Hand" where it lay once it is empty.
    click 470 700
    sleep 0.3
    [ "$chapter-$hand-$round" = 1-1-3 ] && [ -n "${SHOTS:-}" ] && screenshot "$SHOTS/midhand.png"
  done
  wait_output "Hand ended: $chapter-$hand" 5
}

# read_hint N: once the N-th hint scroll of the run has unrolled, a click rolls it up.
read_hint() {
  local n=$1
  for _ in $(seq 1 100); do
    [ "$(grep -c "^Hint: shown" "$WORK/game.out")" -ge "$n" ] && break
    sleep 0.1
  done
  [ "$(grep -c "^Hint: shown" "$WORK/game.out")" -ge "$n" ] || fail "hint $n never shown"
  sleep 1  # it unrolls
  click 512 400
  for _ in $(seq 1 30); do
    [ "$(grep -c "^Hint: closed" "$WORK/game.out")" -ge "$n" ] && return 0
    sleep 0.1
  done
  fail "hint $n did not roll up"
}
# leave_from_title: Escape asks, Yes leaves; waits for the end.
leave_from_title() {
  # Escape during a fade only ends the fade, so press again until the question opens.
  for _ in $(seq 1 5); do
    key Escape
    for _ in $(seq 1 15); do
      grep -qF "Title: exit question" "$WORK/game.out" && break 2
      sleep 0.1
    done
  done
  wait_output "Title: exit question" 2
  sleep 0.8
  key y
  wait_exit 10
}

# pixel FILE X Y: "r,g,b" of one pixel of a PNG.
pixel() { /usr/bin/convert "$1" -format "%[fx:int(255*u.p{$2,$3}.r)],%[fx:int(255*u.p{$2,$3}.g)],%[fx:int(255*u.p{$2,$3}.b)]" info:; }

# wait_pixel X Y TEST WHY [SECONDS]: screenshots until the pixel at X,Y (read into r, g, b)
# passes TEST, a shell condition such as '[ "$b" -gt "$r" ]'; a loaded machine may take a
# while to reach the picture a fade ends on. Fails with WHY and the last pixel.
wait_pixel() {
  local x=$1 y=$2 test=$3 why=$4 limit=${5:-8}
  for _ in $(seq 1 $((limit * 4))); do
    screenshot "$WORK/wait_pixel.png"
    IFS=, read -r r g b <<<"$(pixel "$WORK/wait_pixel.png" "$x" "$y")"
    eval "$test" && return 0
    sleep 0.25
  done
  fail "$why (pixel $r,$g,$b)"
}
