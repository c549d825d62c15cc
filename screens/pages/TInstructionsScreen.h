#pragma once
#include <memory>
#include <string>
#include <vector>

#include "screens/pages/TPageScreen.h"
#include "toolkit/TAnimation.h"

class TBitmapFont;
class TGameImage;

// Nine illustrated pages of the rules, turned with the arrows or Page Up/Down and Left/Right.
// It returns to the screen that opened it (the title, or the hand through the in-game menu).
class TInstructionsScreen : public TPageScreen {
public:
    static constexpr int MAX_PAGES = 9;
    static constexpr float PICTURE_Y = 318;
    static constexpr float TEXT_Y = 488;
    static constexpr int PAGE_WIDTH = 700;

    TAnimation Anim1;
    std::shared_ptr<TBitmapFont> InstructionsFont;
    int PageWidth = PAGE_WIDTH;
    int TotalLines = 0;
    int currentPage = 1;
    std::shared_ptr<TGameImage> pageImage;
    std::string pageText;
    std::vector<std::string> pageLines;

    TInstructionsScreen() : TPageScreen("instructions", "Instructions", ScreenId::Title) {}

    void Load() override;
    void Kill() override;
    void Draw() override;

    // Page n's picture and words.
    void Loadpage();
    void OutputText();

private:
    void FadingLogic() override;
    // The pages turned with the arrows, Left and Right, Page Up and Page Down.
    void PageLogic() override;
};
