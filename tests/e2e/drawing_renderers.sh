#!/usr/bin/env bash
# The drawing layer's own checks again on a real display, once per renderer the game offers:
# the unit tests run headless on the software renderer only, and OpenGL keeps its picture
# differently (a canvas copied to the window), so both must draw the same frames.
source "$(dirname "$0")/lib.sh"
[ -x "$BUILD/test_platform" ] || fail "no $BUILD/test_platform"
start_x 640x480
for renderer in opengl software; do
  SDL_VIDEODRIVER=x11 ROSEWICK_TEST_RENDERER=$renderer \
    "$BUILD/test_platform" --gtest_filter='GraphicsTest.*' --gtest_brief=1 >"$WORK/$renderer.out" 2>&1 ||
    { cat "$WORK/$renderer.out" >&2; fail "the drawing checks failed on the $renderer renderer"; }
done
