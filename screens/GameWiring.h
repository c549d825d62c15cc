#pragma once

class TGameScreen;
class TSteamAchievementList;

// The one place the cards' and the progression's links are wired to the game's objects: the
// play screen, the player, the saved progress and the tutorial's tips; the achievements are
// only logged until WireAchievements gives them the game's list. Also makes the three
// powerups, so a profile's record read afterwards finds them for its charges. Called at
// start-up before any profile is loaded; each provider unwires itself when it goes.
void WireGame(TGameScreen& screen);

// The window closed or the quit key was pressed: a hand in progress is abandoned before the
// framework saves the profile. Returns 0, so the exit goes ahead.
int LeaveDuringPlay();

// The game's achievement list takes the reports.
void WireAchievements(TSteamAchievementList& list);

// Every link of both layers wired (to a provider or on purpose to its fallback).
bool GameFullyWired();
