/*
 * One table for the whole program maps each ScreenId to a row holding either a maker, whose screen
 * the row builds and owns on the first Find, or a screen owned elsewhere and set by Put. FadeTo
 * and ScreenOrExit look ids up here and fall back to the game's exit screen when a row yields
 * nothing.
 */
#include "screens/TScreenTable.h"

#include "framework/TExitScreen.h"
#include "framework/TGame.h"

namespace {
TScreenTable table;
}  // namespace

void TScreenTable::Add(ScreenId id, Maker make) {
    Row& row = rows[static_cast<size_t>(id)];
    // Resetting first drops any screen the row owned before.
    row = Row{};
    row.make = std::move(make);
}

void TScreenTable::Put(ScreenId id, TScreen& screen) {
    Row& row = rows[static_cast<size_t>(id)];
    row = Row{};
    row.screen = &screen;
}

TScreen* TScreenTable::Find(ScreenId id) {
    Row& row = rows[static_cast<size_t>(id)];
    // Built once: afterwards screen is set, so later calls return the same object.
    if (!row.screen && row.make) {
        row.owned = row.make();
        row.screen = row.owned.get();
    }
    return row.screen;
}

TScreen* TScreenTable::IfMade(ScreenId id) const {
    return rows[static_cast<size_t>(id)].screen;
}

void TScreenTable::Clear() {
    // The current screen may be one of ours: killed by its owner, not here.
    for (Row& row : rows) row = Row{};
}

bool TScreenTable::Empty() const {
    for (const Row& row : rows)
        if (row.screen || row.make) return false;
    return true;
}

TScreenTable& Screens() {
    return table;
}

void FadeTo(ScreenId id, int lengthMs, int allowAnim) {
    if (Game) Game->FadeTo(ScreenOrExit(id), lengthMs, allowAnim);
}

TScreen* ScreenOrExit(ScreenId id) {
    TScreen* screen = Screens().Find(id);
    return screen ? screen : (Game ? Game->ExitScreen.get() : nullptr);
}
