#!/usr/bin/env bash
# A short kill soak: the game is killed at a few random moments (start-up, a hand in play, the
# finished hand being saved, the options being closed) and each time the profile and the
# settings must come back whole. Hands end with Ctrl+J (this is a developer build) to keep it
# short; scripts/kill-soak runs the long one on the release build.
FAST_HANDS=1 exec bash "$(dirname "$0")/../../scripts/kill-soak" "${KILL_SOAK_KILLS:-5}" 20261213 "$1"
