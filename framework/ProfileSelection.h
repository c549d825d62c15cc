#pragma once

#include <functional>
#include <iosfwd>
#include <string>

// The game's record functions that every new current profile is given (installed by the
// game; none by default).
extern std::function<void(std::ostream&)> ProfileRecordSaveFunction;
extern std::function<int(std::istream&)> ProfileRecordLoadFunction;

// Longest player name, in characters: what the player list shows.
inline constexpr int MAX_PROFILE_NAME_LENGTH = 24;

// A profile's name is its file's name, so it must stay a plain name inside the profiles
// folder. The game-text key of what is wrong with name ("Profile Name Empty", "Profile Name
// Too Long", "Profile Name Characters", "Profile Name Dot"), or "" when it is safe.
std::string ProfileNameProblem(const std::string& name);

// Game->CurrentProfile = a new profile named Game->ProfileName, wired to the game's record,
// then loaded (created on disk when it has no file yet). An unsafe name is refused: nothing
// is touched and 0 is returned; 1 otherwise.
int LoadCurrentProfile();
// Makes name the selected profile, loads it and remembers it in the settings file; an unsafe
// name changes nothing (0).
int SelectProfile(const std::string& name);
// 1 with message "" when name is safe and no profile has it, in any letter case; otherwise -1
// with message the game text of the problem, or "Profile Exists".
int ProfileNameCheck(const std::string& name, std::string& message);
