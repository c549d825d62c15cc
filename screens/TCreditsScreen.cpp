/*
 * Builds the credits page: a background, a scrolling text in two colours and one OK button. Load
 * decides whether the screen brings its own music, and Start plays it and fades the screen in.
 * Logic scrolls the text every tick but takes input only when no fade is running. Close goes back
 * to Destination when set, else DefaultReturn, and clears Destination so a later visit falls back
 * to DefaultReturn.
 */
#include "screens/TCreditsScreen.h"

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
    name = "credits";
    ImageLoad("Backgrounds/credits.jpg", -1, 0);
    // Only an arrival from the options brings new music; from any other screen the current music
    // keeps playing.
    ownMusic = Game->LastTScreen && Game->LastTScreen->name == "options";
    if (ownMusic) Game->MusicLoad("a.ogg", 1);
    creditsFont = FindGameFont("GUIFont");
    Buttons = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Buttons->SetShadow(0, 0, 0, 0);
    auto ok = AddMenuButton(*Buttons, "ok", "Button OK", 96, 1.0f, 0, 0, "OK");
    ok->OKButton = 1;
    // It is given VirtualHeight - 100 + OK_DROP, which is 688 when VirtualHeight is 768.
    ok->CentreX(static_cast<float>(VirtualHeight - 100 + OK_DROP));
    Menu = Buttons;
    credits = TScrollingText::Create(ToolkitText("credits"), creditsFont, VirtualWidth / 2.0f,
                                     TEXT_Y, LINES_ON_SCREEN, LINE_GAP, TEXT_WIDTH);
    credits->headerColor = HEADER_COLOUR;
    credits->bodyColor = BODY_COLOUR;
}

void TCreditsScreen::Start() {
    TScreen::Start();
    if (ownMusic) Game->MusicPlay(0, 0, 0);
    Game->IgnoreEscapeKey = 1;
    Say("Credits", "opened");
    Game->GameFade.Init(static_cast<float>(FadeLength), 0, nullptr, 1);
}

void TCreditsScreen::Kill() {
    credits.reset();
    Buttons.reset();
    TScreen::Kill();
}

TScreen* TCreditsScreen::Return() const {
    return Destination ? Destination : DefaultReturn;
}

int TCreditsScreen::SetEscDestination() {
    Game->DestinationTScreen = Return();
    return 0;
}

void TCreditsScreen::Close() {
    TScreen* back = Return();
    // Cleared so that a later opening with no Destination set returns to DefaultReturn.
    Destination = nullptr;
    Say("Credits", std::string("closed for ") + (back ? back->name : "none"));
    if (back) Game->FadeTo(back);
}

void TCreditsScreen::Logic() {
    // The names keep rolling while the screen fades.
    if (credits) credits->Logic();
    if (Game->Fading()) {
        // During a fade only the glow is kept up, so clicks and keys are ignored until the fade
        // ends.
        Buttons->ManageFixedGlowOnly();
        return;
    }
    Buttons->Manage(0, 0);
    bool clickedOK = Buttons->Clicked("ok");
    // A left click anywhere closes the screen, not only one on OK.
    if (clickedOK || Game->Mouse.GetLeftClick() || KeyHit(platform::keys::ESCAPE)) Close();
}

void TCreditsScreen::Draw() {
    TScreen::Draw();
    if (credits) credits->Draw();
    Game->Gfx->ResetState();
}
