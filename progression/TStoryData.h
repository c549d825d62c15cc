#pragma once
#include <string>

// One command of the story script: a character brought on at a side, or a line spoken by the
// character standing there.
class TStoryData {
public:
    static constexpr int LEFT_SIDE = 0;
    static constexpr int RIGHT_SIDE = 1;

    int chapter = 0;
    int chapterStart = 0;  // 1 the chapter's opening scene, 0 its closing scene
    int side = LEFT_SIDE;
    std::string character;  // the portrait's name; empty on a spoken line
    int mirror = 0;         // the portrait drawn flipped
    std::string text;       // the line spoken; empty when a character only comes on

    bool Spoken() const { return !text.empty(); }
};
