/*
 * Runs the pause panel over a hand: Load builds its backdrop, header font and four buttons once,
 * Show and Hide start the slide animations, and Manage, called each step by the owning screen,
 * advances them, answers Escape and button clicks, and reports what happened as a Result. GetRatio
 * turns the slide progress into an eased fraction that SetMenuY turns into MenuY and Layout turns
 * into button positions, so the panel, its buttons and the dimming all follow one curve. While the
 * quit question is open it takes every step; a Yes stores the hand and fades to the title.
 */
#include "screens/play/TInGameMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "platform/Keys.h"
#include "screens/TScreenTable.h"
#include "screens/pages/TPageScreen.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

namespace {
constexpr int FIRST_BUTTON_Y = 150;
constexpr int BUTTON_GAP = 82;
constexpr float HEADER_Y = 58;
constexpr int CAPTION_WIDTH = 216;

}  // namespace

// Show calls this every time, so the loaded flag keeps the image, font and buttons from being
// created again; Kill clears the flag so the next Show rebuilds them.
void TInGameMenu::Load() {
    if (loaded) return;
    name = "ingamemenu";
    Back = TGameImage::Create(Game->ImagePath + "Dialogs/InGameMenu.png", -1, 0);
    HeaderFont = FindGameFont("Header");
    Buttons = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Buttons->SetShadow(0, 0, 0, 0);
    const char* rows[][2] = {{"resume", "Button resume"},
                             {"options", "Button options"},
                             {"help", "Button Instructions"},
                             {"saveandexit", "Button quit hand"}};
    for (const auto& row : rows)
        AddMenuButton(*Buttons, row[0], row[1], CAPTION_WIDTH, 0.9f, 0, 0, "In-Game Menu Button1");
    FadeIn.Init(SLIDE_MS, 0, 1);
    FadeOut.Init(SLIDE_MS, 0, 1);
    // Both animations are primed to the slide length but left idle; Show and Hide start them.
    FadeIn.Active = FadeOut.Active = 0;
    loaded = 1;
}

void TInGameMenu::Kill() {
    question.Kill();
    Buttons.reset();
    Back.reset();
    Active = 0;
    loaded = 0;
}

float TInGameMenu::GetRatio() const {
    // The lengths are floored at 1 so a zero-length animation cannot divide by zero.
    float len = std::max(1.0f, FadeIn.Length[0]);
    float r = 1;
    if (FadeIn.Active) r = FadeIn.Counter / len;
    // Fade-out runs the fraction backwards, and it is checked second, so it wins if both are
    // somehow active.
    if (FadeOut.Active) r = 1 - FadeOut.Counter / std::max(1.0f, FadeOut.Length[0]);
    r = std::clamp(r, 0.0f, 1.0f);
    // Eased: quick off the top, settling into place.
    return std::sin(r * 1.5707964f);
}

float TInGameMenu::GetTopY() const {
    // Without the backdrop image the panel is taken as 540 high.
    float h = Back ? static_cast<float>(Back->h) : 540.0f;
    float rest = (static_cast<float>(VirtualHeight) - h) / 2;
    // Travels from fully above the screen (-h) to vertically centred: with a 540-high panel on a
    // 768-high screen, rest is 114, so ratio 0 gives -540 and ratio 1 gives -540 + 654 = 114.
    return -h + (rest + h) * GetRatio();
}

void TInGameMenu::SetMenuY() {
    MenuY = GetTopY();
    Layout();
}

void TInGameMenu::Layout() {
    if (!Buttons) return;
    int i = 0;
    for (const auto& b : Buttons->Buttons) {
        // Each button is centred across the screen and stacked 82 apart from 150 below the panel
        // top, so the fourth (i = 3) sits at MenuY + 396.
        b->MoveTo(std::round((static_cast<float>(VirtualWidth) - static_cast<float>(b->w)) / 2),
                  std::round(MenuY + static_cast<float>(FIRST_BUTTON_Y + i * BUTTON_GAP)));
        ++i;
    }
}

void TInGameMenu::Show(int playSound) {
    Load();
    Active = 1;
    // Pending input is dropped so the key or click that opened the menu does not also press a
    // button.
    Game->FlushKeysAndMouse();
    Buttons->ClearStates();
    // One silent pass with cleared states settles the buttons without playing their hover sounds.
    Buttons->ManageNoSound(0, 0);
    RestartFlag = QuitFlag = 0;
    // The mouse's previous visibility is remembered so Hide can turn it off again only if it was
    // off before.
    MouseState = Game->Mouse.Active;
    Game->Mouse.On();
    if (playSound) PlayToolkitSound(ActivateSound);
    PlayToolkitSound("SlideIn");
    FadeOut.Stop();
    FadeIn.Reset();
    SetMenuY();
    Say("Menu", "opened");
}

void TInGameMenu::Hide() {
    if (!MouseState) Game->Mouse.Off();
    PlayToolkitSound(DeactivateSound);
    PlayToolkitSound("SlideOut");
    // Hidden half-way in, it slides back from where it is.
    float left = FadeIn.Active ? FadeIn.Length[0] - FadeIn.Counter : 0;
    FadeOut.Reset();
    FadeOut.Counter = left;
    FadeIn.Stop();
    Game->FlushKeysAndMouse();
    Say("Menu", "closing");
}

void TInGameMenu::SaveAndExit() {
    Say("Menu", "leaving the hand for the title");
    if (StoreHand) StoreHand();
    FadeTo(ScreenId::Title);
}

void TInGameMenu::Open(ScreenId page) {
    // The hand waits as it is; the page opened returns to it.
    if (PlayScreen) {
        PlayScreen->StopKill = 1;
        PlayScreen->StopInit = 1;
    }
    TPageScreen::Open(page, ScreenId::Play);
}

int TInGameMenu::Manage() {
    using namespace platform::keys;
    // An open quit question takes the step; the buttons only keep their glow so the panel
    // underneath stays still.
    if (question.Open()) {
        Buttons->ManageFixedGlowOnly();
        question.Manage();
        return CARRY_ON;
    }
    if (Active) {
        FadeIn.Manage();
        bool outBefore = FadeOut.Active;
        FadeOut.Manage();
        // The step on which the slide-out finishes is the one that deactivates the menu and, if
        // asked for, restarts the hand.
        if (outBefore && !FadeOut.Active) {
            Active = 0;
            Buttons->ClearStates();
            if (RestartFlag && RestartHand) RestartHand();
            return CLOSING;
        }
        SetMenuY();
        if (FadeOut.Active) return CLOSING;
    }
    // Escape closes an open menu unconditionally; it opens a closed one only when no EscapeAllowed
    // check is set or it agrees.
    if (KeyHit(ESCAPE) && (Active || !EscapeAllowed || EscapeAllowed())) {
        if (Active) {
            Hide();
            return CLOSING;
        }
        Show(1);
        return OPENED;
    }
    if (!Active) return NOTHING;
    // Buttons cannot be pressed until the panel has finished sliding in.
    if (FadeIn.Active) return CARRY_ON;
    Buttons->Manage(0, 0);
    if (Buttons->Clicked("resume")) {
        Hide();
        return CLOSING;
    }
    if (Buttons->Clicked("options")) {
        Open(ScreenId::Options);
    } else if (Buttons->Clicked("help")) {
        Open(ScreenId::Instructions);
    } else if (Buttons->Clicked("saveandexit")) {
        auto quit = CreateConfirmDialog(ToolkitText("Quit Hand Message"));
        quit->SetTransitions(200, 200, 0.5f, 0, 3, 1, 1);
        quit->Start();
        // Only answer 1 leaves the hand; any other answer just closes the question and the menu
        // stays open.
        question.Ask("quit", quit, [this](int answer, TDialog&) {
            if (answer == 1) SaveAndExit();
        });
        Say("Menu", "quit question");
    }
    return CARRY_ON;
}

void TInGameMenu::Draw() {
    if (!Active || !Game->Gfx) return;
    auto& g = *Game->Gfx;
    g.SetBlend(platform::BlendMode::Alpha);
    // The hand dims behind the panel as it comes down.
    g.SetColor(0, 0, 0);
    // The dimming grows with the slide, reaching 40% black when the panel is in place.
    g.SetAlpha(0.4f * GetRatio());
    g.DrawRect(0, 0, static_cast<float>(VirtualWidth), static_cast<float>(VirtualHeight));
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
    // A missing backdrop counts as zero wide, centring the draw position at mid-screen.
    float left = (static_cast<float>(VirtualWidth) - static_cast<float>(Back ? Back->w : 0)) / 2;
    if (Back) Back->Draw(left, MenuY);
    if (HeaderFont) {
        g.SetColor(255, 236, 196);
        HeaderFont->Draw(ToolkitText("Paused"), VirtualWidth / 2.0, MenuY + HEADER_Y, 1, 0, 1, 1, 0,
                         0);
        g.SetColor(255, 255, 255);
    }
    Buttons->Draw(0, 0);
    g.ResetState();
    question.Draw();
}
