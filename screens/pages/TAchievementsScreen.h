#pragma once

#include <array>
#include <memory>
#include <string>

#include "screens/pages/TPageScreen.h"

class TBitmapFont;
class TGameImage;
class TSteamAchievementList;

// Every achievement in two columns: its medallion, name and what earns it, and when the
// current player earned it (earned ones bright, the rest dimmed). OK or Escape goes back to
// the title.
class TAchievementsScreen : public TPageScreen {
public:
    static constexpr int ROWS = 9;
    static constexpr float LEFT_X = 84, RIGHT_X = 528, TOP_Y = 112, ROW_H = 58;
    static constexpr float PICTURE = 56;
    static constexpr float TEXT_W = 360;

    TSteamAchievementList* List = nullptr;

    TAchievementsScreen() : TPageScreen("achievements", "Achievements", ScreenId::Title) {}

    // The line under an achievement: "Earned <date>" or not yet earned.
    std::string StatusText(int index) const;

    void Load() override;
    void Kill() override;
    void Draw() override;

private:
    std::string OpenedNote() const override;

    std::shared_ptr<TBitmapFont> nameFont, textFont;
    std::array<std::shared_ptr<TGameImage>, 17> pictures;
};
