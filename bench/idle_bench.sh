#!/usr/bin/env bash
# Idle cost of the release game per screen: under a private Xvfb (1280x1024) on each renderer,
# a new player walks the real screens (the loading screen's "click to continue", the title,
# the map, the shop, a hand with nothing moving, the hand-complete panel), and at each the game
# is left alone for a while. One line per screen and renderer: the game's share of one core
# over the idle window (utime + stime from /proc), the X server's share beside it, resident
# and peak resident memory (VmRSS, VmHWM), the pixels that changed over the window (a still
# screen changes none), the load average, and whether the idle targets hold.
#
# Usage: bench/idle_bench.sh [--check] [--renderers "opengl software"] [BUILD_DIR]
#   BUILD_DIR defaults to build/ (scripts/build release). --check ends non-zero when a target
#   is missed; otherwise only a failed walk does. IDLE_SECONDS (10) is the idle window;
#   SETTLE_SECONDS (2.5) the pause after a screen starts for its fade and slides to end.
#   IDLE_PERF=FOLDER records a perf profile of each window there (RENDERER-SCREEN.data; read
#   with perf report -i); the profiler costs the game a little. IDLE_LAST=SCREEN (first,
#   title, map, shop, hand) ends each walk after that screen, for a quick look at one.
#   IDLE_SHOTS=FOLDER keeps the picture of each screen as its window began (RENDERER-SCREEN.png).
#   Each walk starts with the floor: bench_window_floor's bare window on the same renderer.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)

check=0
renderers="opengl software"
build="$ROOT/build"
while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    --renderers) renderers=$2; shift ;;
    -h | --help) sed -n '2,18p' "$0"; exit 0 ;;
    *) build=$1 ;;
  esac
  shift
done
[ -x "$build/rosewick" ] || { echo "no game at $build/rosewick (scripts/build release)" >&2; exit 2; }
IDLE=${IDLE_SECONDS:-10}
SETTLE=${SETTLE_SECONDS:-2.5}
CPU_TARGET=5
TITLE_CPU_TARGET=15
declare -A PEAK_TARGET=([opengl]=100 [software]=120)

set -- "$build"
source "$ROOT/tests/e2e/lib.sh"
set +e  # lib.sh turns -e on; the walk's own checks end it through fail
# The hands' layouts are found beside the check scripts; here they are in the source tree.
eval "$(declare -f play_by_clicks | sed "s#\$(dirname \"\$0\")/../../data/levels#$ROOT/data/levels#")"
declare -f play_by_clicks | grep -qF "$ROOT/data/levels" || fail "cannot point play_by_clicks at $ROOT/data/levels"

TCK=$(getconf CLK_TCK)
ROWS=()
FLOORS=()
MISSED=0

# cpu_ticks PID: utime + stime of a process (fields 14 and 15; the name may hold spaces).
cpu_ticks() {
  local rest f
  rest=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
  read -ra f <<<"$rest"
  echo $((f[11] + f[12]))
}
# mem_mib PID FIELD: VmRSS or VmHWM in MiB, one decimal.
mem_mib() { awk -v f="$2:" '$1 == f { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
now_ns() { date +%s%N; }
started_screens() { grep -c "^Screen started: " "$WORK/game.out" || true; }

# done_after SCREEN: true when IDLE_LAST asks the walk to end after it.
done_after() { [ "${IDLE_LAST:-}" = "$1" ]; }

# settle: the fade-in and the opening slides of a screen just started are over.
settle() { sleep "$SETTLE"; }

# measure SCREEN: idles the game for the window, records one row and prints it.
measure() {
  local screen=$1 target=$CPU_TARGET
  # The title's scene lives, and so does the panel's (its sparkles fall while it is shown).
  case "$screen" in title | panel) target=$TITLE_CPU_TARGET ;; esac
  local screens g0 x0 t0 g1 x1 t1
  screens=$(started_screens)
  rest_pointer
  screenshot "$WORK/before.png"
  [ -n "${IDLE_SHOTS:-}" ] && cp "$WORK/before.png" "$IDLE_SHOTS/$RENDERER-$screen.png"
  g0=$(cpu_ticks "$GAME_PID") || fail "the game ended before idling on the $screen"
  x0=$(cpu_ticks "$XVFB_PID")
  t0=$(now_ns)
  if [ -n "${IDLE_PERF:-}" ]; then
    perf record -q -F 199 -g -p "$GAME_PID" -o "$IDLE_PERF/$RENDERER-$screen.data" -- sleep "$IDLE" \
      >/dev/null 2>&1 || fail "perf record failed"
  else
    sleep "$IDLE"
  fi
  g1=$(cpu_ticks "$GAME_PID") || fail "the game ended while idling on the $screen"
  x1=$(cpu_ticks "$XVFB_PID")
  t1=$(now_ns)
  [ "$(started_screens)" = "$screens" ] || fail "the game left the $screen while idling"
  screenshot "$WORK/after.png"
  # How much of the picture changed over the window: a still screen changes nothing.
  local moved
  moved=$(compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1 >/dev/null)
  moved=${moved%% *}
  local cpu xcpu rss hwm load verdict
  cpu=$(awk -v d=$((g1 - g0)) -v t=$((t1 - t0)) -v hz="$TCK" 'BEGIN { printf "%.1f", 100 * d / hz / (t / 1e9) }')
  xcpu=$(awk -v d=$((x1 - x0)) -v t=$((t1 - t0)) -v hz="$TCK" 'BEGIN { printf "%.1f", 100 * d / hz / (t / 1e9) }')
  rss=$(mem_mib "$GAME_PID" VmRSS)
  hwm=$(mem_mib "$GAME_PID" VmHWM)
  load=$(cut -d' ' -f1 /proc/loadavg)
  verdict=ok
  awk -v c="$cpu" -v t="$target" 'BEGIN { exit !(c > t) }' && verdict="cpu>$target%"
  if awk -v m="$hwm" -v t="${PEAK_TARGET[$RENDERER]}" 'BEGIN { exit !(m > t) }'; then
    [ "$verdict" = ok ] && verdict="" || verdict="$verdict,"
    verdict="${verdict}peak>${PEAK_TARGET[$RENDERER]}MiB"
  fi
  [ "$verdict" = ok ] || MISSED=$((MISSED + 1))
  local line
  line=$(row "$RENDERER" "$screen" "$cpu" "$xcpu" "$rss" "$hwm" "$moved" "$load" "$verdict")
  ROWS+=("$line")
  echo "Idle: $line"
}

# rest_pointer: the pointer goes to the table's edge, where no card, button or map sign lies,
# as a player's hand leaves the mouse; one left over a free card keeps its glow pulsing.
rest_pointer() {
  xdotool mousemove --window "$WID" 1012 300
  sleep 0.5
}

# row FIELDS...: one line of the table, unended.
row() { printf "%-9s %-8s %6s %6s %8s %8s %8s %5s  %s" "$@"; }
header() { row renderer screen "cpu%" "X cpu%" "rss MiB" "peak MiB" changed load target; echo; }

# use_renderer NAME: the environment that makes SDL pick it.
use_renderer() {
  RENDERER=$1
  case "$1" in
    opengl) export SDL_RENDER_DRIVER=opengl; unset SDL_FRAMEBUFFER_ACCELERATION ;;
    software) export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 ;;
    *) echo "unknown renderer $1 (opengl or software)" >&2; exit 2 ;;
  esac
}

# renderer_seen: the GL run has Mesa's llvmpipe mapped, the software run no GL driver at all.
renderer_seen() {
  local gl=0
  grep -qE "swrast_dri|libgallium|llvmpipe|kms_swrast" "/proc/$GAME_PID/maps" && gl=1
  case "$RENDERER" in
    opengl) [ $gl = 1 ] || fail "the OpenGL run has no Mesa driver loaded" ;;
    software) [ $gl = 0 ] || fail "the software run loaded a GL driver" ;;
  esac
}

# floor: what a bare window of the game's size costs here on the renderer, still and with a
# band of cloud drifting as the title's does (bench_window_floor): the least any screen can
# cost. Its rows are for reading the game's against and are held to no target.
floor() {
  local out name screen cpu rss hwm
  [ -x "$build/bench_window_floor" ] || return 0
  out=$("$build/bench_window_floor" "$IDLE" 2>&1) || fail "the bare window failed: $out"
  while read -r _ name screen cpu rss hwm; do
    [ "$name" = "$RENDERER" ] || fail "the bare window used $name, not $RENDERER"
    FLOORS+=("$(row "$RENDERER" "$screen" "$cpu" - "$rss" "$hwm" - "$(cut -d' ' -f1 /proc/loadavg)" floor)")
    echo "Idle: ${FLOORS[-1]}"
  done < <(grep "^Floor: " <<<"$out")
}

# walk: one start of the game on a fresh profile, idling at each screen.
walk() {
  export XDG_DATA_HOME="$WORK/home-$RENDERER"
  # shellcheck disable=SC2034 # lib.sh's name for the profile folder
  SHARED="$XDG_DATA_HOME/Quellborne/Rosewick"
  mkdir -p "$XDG_DATA_HOME"
  start_x 1280x1024
  floor
  start_game
  wait_window
  pass_splash
  wait_output "Loading finished" 60
  settle
  renderer_seen
  measure first
  done_after first && { end_walk; return; }

  click_until "Screen started: " "the loading screen did not continue on a click"
  new_player "Ida"
  settle
  measure title
  done_after title && { end_walk; return; }

  key Return
  wait_output "Title: leaving for" 10
  grep -qF "Title: leaving for intro" "$WORK/game.out" && skip_intro
  wait_output "Screen started: map" 15
  settle
  measure map
  done_after map && { end_walk; return; }

  click 93 498 # the map's "Shop"
  wait_output "Screen started: shop" 10
  settle
  if grep -qF "Shop: message for chapter" "$WORK/game.out"; then
    key Return
    settle
  fi
  measure shop
  done_after shop && { end_walk; return; }

  local maps
  maps=$(grep -c "^Screen started: map" "$WORK/game.out")
  key Escape
  for _ in $(seq 1 100); do
    [ "$(grep -c "^Screen started: map" "$WORK/game.out")" -gt "$maps" ] && break
    sleep 0.1
  done
  [ "$(grep -c "^Screen started: map" "$WORK/game.out")" -gt "$maps" ] || fail "the shop did not lead back to the map"
  sleep 1.2 # the map's opening slide
  key Return
  wait_output "Map: chapter" 5
  wait_output "Hand started: 1-1" 15
  skip_story 1
  read_hint 1
  sleep 2.6 # the deal
  settle
  measure hand
  done_after hand && { end_walk; return; }

  play_by_clicks 1 1
  wait_output "Hand complete panel shown" 15
  settle
  measure panel
  end_walk
}

# end_walk: the game and its X server end.
end_walk() {
  kill -TERM "$GAME_PID"
  wait_exit 15
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
}

echo "Idle bench: $IDLE s per screen, release game $build/rosewick"
[ -n "${IDLE_PERF:-}" ] && mkdir -p "$IDLE_PERF"
printf "Idle: "
header
for r in $renderers; do
  use_renderer "$r"
  walk
done

echo
echo "Idle and memory per screen (targets: cpu <= $CPU_TARGET% of a core where nothing moves, $TITLE_CPU_TARGET% on"
echo "the title's and the panel's living scenes; peak <= ${PEAK_TARGET[opengl]} MiB with OpenGL, ${PEAK_TARGET[software]} MiB with software;"
echo "X cpu% is the X server's; changed counts the pixels that differ between the window's first"
echo "and last picture; the floor rows are a bare window of the game's size, still (bare) and with a"
echo "band of cloud drifting as the title's (band)):"
header
[ ${#FLOORS[@]} -gt 0 ] && printf "%s\n" "${FLOORS[@]}"
printf "%s\n" "${ROWS[@]}"
echo "$MISSED of ${#ROWS[@]} screens miss a target"
[ "$check" = 1 ] && [ "$MISSED" -gt 0 ] && exit 1
exit 0
