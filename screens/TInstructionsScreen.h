#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/TScreen.h"
#include "toolkit/TAnimation.h"
#include "toolkit/TMenu.h"

class TBitmapFont;
class TGameImage;

// Nine illustrated pages of the rules, turned with the arrows or Page Up/Down and Left/Right.
// It returns to the screen that opened it (the title, or the hand through the in-game menu).
class TInstructionsScreen : public TScreen {
public:
    static constexpr int MAX_PAGES = 9;
    static constexpr float PICTURE_Y = 318;
    static constexpr float TEXT_Y = 488;
    static constexpr int PAGE_WIDTH = 700;

    TAnimation Anim1;
    std::shared_ptr<TBitmapFont> InstructionsFont, HeaderFont;
    int PageWidth = PAGE_WIDTH;
    int TotalLines = 0;
    int currentPage = 1;
    std::shared_ptr<TGameImage> pageImage;
    std::string pageText;
    std::vector<std::string> pageLines;
    std::shared_ptr<TMenu> Buttons;
    TScreen* DefaultReturn = nullptr;

    void Load() override;
    void Start() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;

    void Close();
    // Page n's picture and words.
    void Loadpage();
    void OutputText();

private:
    TScreen* Return() const;
};
