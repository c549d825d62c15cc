/*
 * Shows the numbered help pages one at a time. Each page turn goes through Loadpage, which loads
 * the page's picture and game text, wraps the text to PageWidth with the font's own measure
 * (OutputText) and enables or disables the arrows. TPageScreen::Logic calls PageLogic only when no
 * fade runs, while FadingLogic keeps Anim1 ticking even during a fade. Draw paints the background,
 * the header, the picture, the wrapped lines, the page counter and the buttons, in that order.
 */
#include "screens/pages/TInstructionsScreen.h"

#include <cstdio>

#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "platform/Keys.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/TextWrap.h"
#include "toolkit/ToolkitText.h"

namespace {
const TColor INK{74, 27, 12};
constexpr float LINE_GAP = 32;

}  // namespace

void TInstructionsScreen::Load() {
    ImageLoad("Backgrounds/InstructionsBackground.jpg", -1, 0);
    InstructionsFont = FindGameFont("GUIFont");
    // OK is centred 111 pixels above the bottom edge. The two arrows are then placed on either
    // side of the screen's centre, 66 pixels above its middle.
    MakeButtons(static_cast<float>(VirtualHeight - 100 - 11));
    auto right = AddMenuButton(*Buttons, "right", "", 0, 1.0f, 0, 0, "arrowR");
    right->MoveTo(static_cast<float>(VirtualWidth / 2 + 357),
                  static_cast<float>(VirtualHeight / 2 - 66));
    auto left = AddMenuButton(*Buttons, "left", "", 0, 1.0f, 0, 0, "arrowL");
    left->MoveTo(static_cast<float>(VirtualWidth / 2 - 433),
                 static_cast<float>(VirtualHeight / 2 - 66));
    Anim1.Init(1000, 0, 0, 1);
    Anim1.Start();
    // Load always starts from page 1, so reopening the screen never resumes the last page read.
    currentPage = 1;
    Loadpage();
}

void TInstructionsScreen::Kill() {
    pageImage.reset();
    TPageScreen::Kill();
}

void TInstructionsScreen::Loadpage() {
    std::string file = Game->ImagePath + "Hints/help" + std::to_string(currentPage) + ".png";
    pageImage = TGameImage::CreateIfPresent(file, -1, 1);
    // A missing picture is only logged: the page still shows its text and its counter.
    if (!pageImage) Say("Instructions", "no picture " + file);
    pageText = ToolkitText("Instructions " + std::to_string(currentPage));
    OutputText();
    // The arrows are disabled at the ends: the left one on page 1, the right one on page MAX_PAGES
    // (9).
    if (auto left = Buttons->FindButton("left")) left->Disabled = currentPage <= 1;
    if (auto right = Buttons->FindButton("right")) right->Disabled = currentPage >= MAX_PAGES;
    Say("Instructions", "page " + std::to_string(currentPage));
}

void TInstructionsScreen::OutputText() {
    pageLines.clear();
    // Without a font the lines stay empty, and Draw skips all text.
    if (!InstructionsFont) return;
    auto measure = [this](const std::string& s) { return InstructionsFont->StringWidth(s); };
    pageLines = WrapTextLines(SplitTextLines(pageText), PageWidth, 1.0, measure);
    TotalLines = static_cast<int>(pageLines.size());
}

void TInstructionsScreen::FadingLogic() {
    Anim1.Manage();
}

void TInstructionsScreen::PageLogic() {
    using namespace platform::keys;
    // Using | rather than || evaluates every check on each tick. When both directions arrive in
    // the same tick, forward wins unless the last page is already shown, in which case back is
    // taken.
    bool next = Buttons->Clicked("right") | KeyHit(RIGHT) | KeyHit(PAGEDOWN);
    bool back = Buttons->Clicked("left") | KeyHit(LEFT) | KeyHit(PAGEUP);
    if (next && currentPage < MAX_PAGES) {
        ++currentPage;
        Loadpage();
    } else if (back && currentPage > 1) {
        --currentPage;
        Loadpage();
    }
}

void TInstructionsScreen::Draw() {
    auto& g = *Game->Gfx;
    TScreen::Draw();
    DrawHeader("Instructions Header", 70);
    if (pageImage) pageImage->Draw(VirtualWidth / 2.0f, PICTURE_Y);
    if (InstructionsFont) {
        g.SetColor(INK.R, INK.G, INK.B);
        float y = TEXT_Y;
        for (const auto& line : pageLines) {
            InstructionsFont->Draw(line, VirtualWidth / 2.0, y, 1, 0, 1, 1);
            y += LINE_GAP;
        }
        // Which page of how many.
        InstructionsFont->Draw(std::to_string(currentPage) + " / " + std::to_string(MAX_PAGES),
                               VirtualWidth / 2.0, PICTURE_Y + 168, 1, 0, 1, 1);
        // White is restored so later drawing is not tinted with the ink colour.
        g.SetColor(255, 255, 255);
    }
    Buttons->Draw(0, 0);
    g.ResetState();
}
