#!/usr/bin/env bash
# The drawing layer's own checks again on a real display, once per renderer the game offers:
# the unit tests run headless on the software renderer only, and OpenGL keeps its picture
# differently: into the window when a present keeps the picture (as here), else on a canvas
# copied to the window (ROSEWICK_DRAW_ON_CANVAS=1 takes that way here too). All must agree.
source "$(dirname "$0")/lib.sh"
[ -x "$BUILD/test_platform" ] || fail "no $BUILD/test_platform"
start_x 640x480
for way in opengl:0 opengl:1 software:0; do
  renderer=${way%:*}
  SDL_VIDEODRIVER=x11 ROSEWICK_TEST_RENDERER=$renderer ROSEWICK_DRAW_ON_CANVAS=${way#*:} \
    "$BUILD/test_platform" --gtest_filter='GraphicsTest.*' --gtest_brief=1 >"$WORK/out" 2>&1 ||
    { cat "$WORK/out" >&2; fail "the drawing checks failed on the $renderer renderer (canvas ${way#*:})"; }
done
