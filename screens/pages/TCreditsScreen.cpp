/*
 * Shows the credits as a TScrollingText built from the "credits" text, centred across the screen.
 * FadingLogic advances it and Draw paints it over the background. When the screen is entered from
 * the options, Load loads its own music and Start plays it; otherwise the current music carries
 * on.
 */
#include "screens/pages/TCreditsScreen.h"

#include <cstdio>
#include <string>

#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "platform/Keys.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/ToolkitText.h"

namespace {
const TColor HEADER_COLOUR{240, 240, 240, 1.0f};
const TColor BODY_COLOUR{248, 194, 99, 1.0f};

}  // namespace

void TCreditsScreen::Load() {
    ImageLoad("Backgrounds/credits.jpg", -1, 0);
    ownMusic = Game->LastTScreen && Game->LastTScreen->name == "options";
    if (ownMusic) Game->MusicLoad("a.ogg", 1);
    creditsFont = FindGameFont("GUIFont");
    // The OK button sits 100 pixels above the bottom, lowered by OK_DROP to VirtualHeight - 80.
    MakeButtons(static_cast<float>(VirtualHeight - 100 + OK_DROP), 10);
    credits = TScrollingText::Create(ToolkitText("credits"), creditsFont, VirtualWidth / 2.0f,
                                     TEXT_Y, LINES_ON_SCREEN, LINE_GAP, TEXT_WIDTH);
    credits->headerColor = HEADER_COLOUR;
    credits->bodyColor = BODY_COLOUR;
}

void TCreditsScreen::Start() {
    if (ownMusic) Game->MusicPlay(0, 0, 0);
    TPageScreen::Start();
}

void TCreditsScreen::Kill() {
    credits.reset();
    TPageScreen::Kill();
}

void TCreditsScreen::FadingLogic() {
    if (credits) credits->Logic();
}

// A left click anywhere also counts as leaving.
bool TCreditsScreen::AlsoLeaves() {
    return Game->Mouse.GetLeftClick();
}

void TCreditsScreen::Draw() {
    TScreen::Draw();
    if (credits) credits->Draw();
    Game->Gfx->ResetState();
}
