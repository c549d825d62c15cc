#!/usr/bin/env bash
# A short kill soak: the game is killed at each kind of moment in turn (two finished hands being
# saved, which reach chapter 2 and its shop; the shop just after a purchase; the options being
# closed; a hand in play; start-up) and each time the profile, the achievements and the
# settings must come back whole, with nothing bought or earned lost. Hands end with Ctrl+J
# (this is a developer build) to keep it short; scripts/kill-soak runs the long one on the
# release build, at random moments.
KILL_ORDER=${KILL_ORDER:-saved,saved,shop,options,hand,start} FAST_HANDS=1 \
  exec bash "$(dirname "$0")/../../scripts/kill-soak" "${KILL_SOAK_KILLS:-6}" 20261213 "$1"
