#pragma once

#include <array>
#include <functional>
#include <memory>

#include "framework/TScreen.h"
#include "screens/ScreenId.h"

// The program's screens, each owned here under its id and made when first asked for. A screen
// asks for another by id and never keeps it, so adding a screen is one class and one row.
class TScreenTable {
public:
    using Maker = std::function<std::unique_ptr<TScreen>()>;

    // A row: the screen made by make on first use.
    void Add(ScreenId id, Maker make);
    // A screen owned elsewhere (the tests' stand-ins) under id.
    void Put(ScreenId id, TScreen& screen);
    // The screen, made now when it is first asked for; nullptr without a row.
    TScreen* Find(ScreenId id);
    // The screen when it has been made; nothing is made.
    TScreen* IfMade(ScreenId id) const;
    // Every row gone, its screens with it.
    void Clear();
    bool Empty() const;

private:
    struct Row {
        Maker make;
        std::unique_ptr<TScreen> owned;
        TScreen* screen = nullptr;
    };
    std::array<Row, static_cast<size_t>(ScreenId::Count)> rows;
};

// The game's screens (filled by the program; tests put their own).
TScreenTable& Screens();
// The screen under id as a T (made when first asked for), or nullptr.
template <class T>
T* FindScreen(ScreenId id) {
    return dynamic_cast<T*>(Screens().Find(id));
}
// Fades to the screen under id, or out of the game without one.
void FadeTo(ScreenId id, int lengthMs = 0, int allowAnim = 1);
// The screen under id, or the exit screen without one (where Escape leads from a screen).
TScreen* ScreenOrExit(ScreenId id);
