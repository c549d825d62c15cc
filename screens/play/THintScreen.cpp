/*
 * Shows one numbered hint as a scroll over the play screen. LoadSpecial builds the scroll, frame,
 * fonts and a one-button menu once. Show picks the hint's picture, wraps its body text and starts
 * the unroll timer. Manage runs the unroll, enables OK once the scroll is fully open, and starts
 * the roll-up on OK, any left click or Escape; when the roll-up ends it calls Hide and returns 1
 * for that tick. Draw dims the screen and shows only the unrolled part of the scroll, adding its
 * contents at full size only.
 */
#include "screens/play/THintScreen.h"

#include <algorithm>
#include <cmath>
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
#include "toolkit/TButton.h"
#include "toolkit/TextWrap.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

namespace {
const TColor INK{74, 27, 12};
constexpr float PICTURE_DROP = 150;  // the picture's centre below the scroll's top
constexpr float HEADER_DROP = 268;
constexpr float BODY_SCALE = 0.9f;
constexpr float OK_RISE = 80;  // the button's centre above the scroll's foot

// The hands that bring something new, and the hint each offers.
struct HintHand {
    int hint, chapter, hand;
};
// A hand not listed has no hint. For example, chapter 8 hand 1 gives hint 6, while chapter 3 hand
// 1 gives 0.
constexpr HintHand HINT_HANDS[] = {{1, 1, 1}, {2, 2, 1}, {3, 3, 3},
                                   {4, 4, 1}, {5, 5, 1}, {6, 8, 1}};

std::shared_ptr<TGameImage> Picture(const std::string& file, int mid) {
    return TGameImage::CreateIfPresent(Game->ImagePath + file, -1, mid);
}
}  // namespace

int THintScreen::HintForHand(int chapter, int hand) {
    for (const auto& h : HINT_HANDS)
        if (h.chapter == chapter && h.hand == hand) return h.hint;
    return 0;
}

void THintScreen::LoadSpecial() {
    // Kill clears this flag, so the next Show loads everything again.
    if (loaded) return;
    name = "hint";
    Back = Picture("Dialogs/HintDialog.png", 0);
    Frame = Picture("pictureframe.png", 1);
    HintFont = FindGameFont("GUIFont");
    HeaderFont = FindGameFont("Header");
    Buttons = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Buttons->SetShadow(0, 0, 0, 0);
    auto ok = AddMenuButton(*Buttons, "ok", "Button OK", 96, 1.0f, 0, 0, "OK");
    ok->OKButton = 1;
    loaded = 1;
}

void THintScreen::Kill() {
    Back.reset();
    Frame.reset();
    Icon.reset();
    Buttons.reset();
    Active = 0;
    loaded = 0;
}

// On failure the screen stays inactive and the picture loaded below is kept.
bool THintScreen::Show(int hint, int playSound) {
    LoadSpecial();
    Hint = hint;
    Icon = Picture("Hints/Hint" + std::to_string(hint) + ".png", 1);
    SetText();
    // Text is empty when the hint has no body string or the GUI font is missing.
    if (!Back || Text.empty()) {
        Say("Hint", "nothing to show for hint " + std::to_string(hint));
        return false;
    }
    Active = 1;
    rollingUp = 0;
    // Input from before the hint opened is dropped, so Manage does not read it as a click on the
    // new scroll.
    Game->FlushKeysAndMouse();
    Buttons->ClearStates();
    Buttons->ManageNoSound(0, 0);
    Unroll.Init(UNROLL_MS, 0, 1);
    Unroll.Reset();
    // OK stays disabled while the scroll unrolls; Manage enables it when the unroll ends.
    if (auto ok = Buttons->FindButton("ok")) ok->Active = 0;
    SetMenuY();
    // The mouse's earlier visibility is saved so Hide turns it off only if it was off before.
    MouseState = Game->Mouse.Active;
    Game->Mouse.On();
    if (playSound) PlayToolkitSound(ActivateSound);
    Say("Hint", "shown " + std::to_string(hint));
    return true;
}

void THintScreen::SetText() {
    Text.clear();
    std::string body = ToolkitText("Hint " + std::to_string(Hint) + " Body");
    if (body.empty() || !HintFont) return;
    auto measure = [this](const std::string& s) { return HintFont->StringWidth(s); };
    // Lines are drawn scaled by BODY_SCALE, so they wrap at the widened width. A PageWidth of 450
    // wraps at 500 unscaled pixels, which show as 450 on screen.
    Text = WrapTextLines(SplitTextLines(body), PageWidth / BODY_SCALE, 1.0, measure);
}

float THintScreen::Ratio() const {
    // The max guards against a zero length. During a roll-up the ratio runs backward from 1 to 0.
    float r = std::clamp(Unroll.Counter / std::max(1.0f, Unroll.Length[0]), 0.0f, 1.0f);
    if (!Unroll.Active) r = rollingUp ? 0.0f : 1.0f;
    return rollingUp ? 1 - r : r;
}

float THintScreen::GetTopY() const {
    float h = Back ? static_cast<float>(Back->h) : 0;
    // This centres the scroll vertically: a height of 768 and a scroll of 600 give 84.
    return std::round((static_cast<float>(VirtualHeight) - h) / 2);
}

void THintScreen::SetMenuY() {
    MenuY = GetTopY();
    if (auto ok = Buttons->FindButton("ok")) {
        float h = Back ? static_cast<float>(Back->h) : 0;
        // The OK button is centred across the screen, with its centre OK_RISE above the scroll's
        // foot.
        ok->MoveTo(std::round((static_cast<float>(VirtualWidth) - static_cast<float>(ok->w)) / 2),
                   MenuY + h - OK_RISE - static_cast<float>(ok->h) / 2);
    }
}

void THintScreen::RollUp() {
    // Repeated calls during a roll-up are ignored, so the sound plays once and the timer is not
    // restarted.
    if (rollingUp) return;
    rollingUp = 1;
    if (auto ok = Buttons->FindButton("ok")) ok->Active = 0;
    Unroll.Reset();
    PlayToolkitSound(DeactivateSound);
    Game->FlushKeysAndMouse();
}

void THintScreen::Hide() {
    Active = 0;
    rollingUp = 0;
    if (!MouseState) Game->Mouse.Off();
    Game->FlushKeysAndMouse();
    Say("Hint", "closed");
}

int THintScreen::Manage() {
    if (!Active) return 0;
    // Input is ignored while the scroll moves.
    if (Unroll.Active) {
        Unroll.Manage();
        if (Unroll.Active) return 0;
        if (rollingUp) {
            Hide();
            return 1;
        }
        if (auto ok = Buttons->FindButton("ok")) ok->Active = 1;
        PlayToolkitSound("hohoho");
        return 0;
    }
    Buttons->Manage(0, 0);
    // A left click anywhere closes the hint, not only a click on OK.
    bool click = Game->Mouse.GetLeftClick();
    if (Buttons->Clicked("ok") || click || KeyHit(platform::keys::ESCAPE)) RollUp();
    return 0;
}

void THintScreen::Draw() {
    if (!Active || !Back || !Game->Gfx) return;
    auto& g = *Game->Gfx;
    g.SetBlend(platform::BlendMode::Alpha);
    float r = Ratio();
    g.SetColor(0, 0, 0);
    g.SetAlpha(0.45f * r);
    g.DrawRect(0, 0, static_cast<float>(VirtualWidth), static_cast<float>(VirtualHeight));
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
    float w = static_cast<float>(Back->w), h = static_cast<float>(Back->h);
    float left = std::round((static_cast<float>(VirtualWidth) - w) / 2);
    // The scroll unrolls downward from its top roller.
    float shown = std::max(1.0f, std::round(h * r));
    if (Back->image) g.DrawSubImageRect(*Back->image, left, MenuY, w, shown, 0, 0, w, shown);
    // Picture, text and button appear only at full unroll, and they vanish as soon as the roll-up
    // begins.
    if (r < 1) {
        g.ResetState();
        return;
    }
    float cx = static_cast<float>(VirtualWidth) / 2;
    if (Icon) Icon->Draw(cx, MenuY + PICTURE_DROP);
    if (Frame) Frame->Draw(cx, MenuY + PICTURE_DROP);
    g.SetColor(INK.R, INK.G, INK.B);
    if (HeaderFont) {
        g.SetScale(0.75f, 0.75f);
        HeaderFont->Draw(ToolkitText("Hint " + std::to_string(Hint) + " Header"), cx,
                         MenuY + HEADER_DROP, 1, 0, 1, 1, 0, 1);
        g.SetScale(1, 1);
    }
    if (HintFont) {
        g.SetScale(BODY_SCALE, BODY_SCALE);
        float y = MenuY + THintScreen::BODY_DROP;
        for (const auto& line : Text) {
            HintFont->Draw(line, cx, y, 1, 0, 1, 1);
            y += THintScreen::BODY_GAP;
        }
        g.SetScale(1, 1);
    }
    g.SetColor(255, 255, 255);
    Buttons->Draw(0, 0);
    g.ResetState();
}
