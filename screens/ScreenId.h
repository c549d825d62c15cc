#pragma once

// Every screen of the game by the one name the code asks for it with (TScreenTable).
enum class ScreenId {
    Title,
    Intro,
    Map,
    Shop,
    Play,
    Options,
    Instructions,
    Achievements,
    Credits,
    Finished,
    // Developer builds: the widgets shown to the window checks.
    Demo,
    Demo2,
    Gallery,
    Count
};
