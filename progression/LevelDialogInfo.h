#pragma once
#include <string>

// One row of the story's dialog table: a message with a picture, tied to a chapter, a hand
// and a moment.
class LevelDialogInfo {
public:
    static constexpr int PRE_LEVEL = 0;
    static constexpr int MID_LEVEL = 1;
    static constexpr int POST_LEVEL = 2;
    static constexpr int SHOP_SCREEN = 3;
    static constexpr int STORY_ITEM_FOUND = 4;

    std::string title;  // texts, already looked up
    std::string text;
    int LevelNo = 0;
    int Hand = 0;  // 0: any hand
    int DialogTiming = PRE_LEVEL;
    int HintID = -1;  // -1: every time; else once per profile under this hint
    std::string PictureFile;
    std::string SoundName;
};
