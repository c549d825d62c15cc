#pragma once
#include <string>

// Makes name the current player: the profile is selected and loaded (made, with a fresh
// record, when new) and read into the player. 0 when the name is refused.
int SelectPlayer(const std::string& name);

// At start-up: the player the settings name, when their profile is there. 0 (and no current
// player, for the title to ask) when the settings name nobody, a missing profile or a name
// that is not a plain file name.
int SelectStartingPlayer();
