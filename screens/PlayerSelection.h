#pragma once
#include <string>

// Makes name the current player: the profile is selected and loaded (made, with a fresh
// record, when new) and read into the player. 0 when the name is refused.
int SelectPlayer(const std::string& name);

// At start-up: the player the settings name when their profile is there, else the first
// player on disk. 0 (and no current player) when nobody has played yet.
int SelectStartingPlayer();
