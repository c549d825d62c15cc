/*
 * Shows the end-of-game page. Start unlocks BeatHard when the save's timer is nonzero and
 * BeatNormal otherwise. Load sets up three timers that FadingLogic chains: a delay, then the
 * couple fading in, then the message fading in with a sound. Draw paints the background, then the
 * couple and the parchment panel at their current fade ratios, then the OK button.
 */
#include "screens/pages/TGameFinishedScreen.h"

#include <algorithm>
#include <cstdio>

#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "platform/Keys.h"
#include "progression/TProgressLinks.h"
#include "progression/TSaveData.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

namespace {
const TColor INK{74, 27, 12, 1.0f};
const TColor PARCHMENT{252, 244, 226, 1.0f};
constexpr float PARCHMENT_ALPHA = 0.86f;
// The gilt edge of the game's frames.
const TColor GILT{201, 160, 82, 1.0f};
constexpr float GILT_WIDTH = 3;
constexpr float HEADER_Y = 104;
constexpr float PANEL_TOP = 66;
constexpr float PANEL_MARGIN = 34;
constexpr int MESSAGE_LINE_GAP = 30;
// The couple stands side by side on the grass, their feet below the frame.
constexpr float CHARACTER_SCALE = 0.78f;
constexpr float COUPLE_GAP = 150;  // from the middle to each one's centre
constexpr float OK_MARGIN = 36;

// Returns 0 before the animation starts and 1 once it has finished; in between it returns the
// clamped ratio.
float Ratio(const TAnimation& a) {
    if (!a.Active) return 0;
    if (a.Finished) return 1;
    return std::clamp(a.GetRatio(), 0.0f, 1.0f);
}
}  // namespace

void TGameFinishedScreen::Load() {
    ImageLoad("Backgrounds/bg19.jpg", -1, 0);
    Game->MusicLoad("a.ogg", 1);
    std::string folder = Game->ImagePath + "characters/";
    BellaImage = TGameImage::CreateIfPresent(folder + "Bella.png", -1, 1);
    EdmundImage = TGameImage::CreateIfPresent(folder + "Edmund.png", -1, 1);
    // A bit mask of which portraits loaded; DrawCharacters spreads the pair apart only when both
    // bits are set.
    Character = (BellaImage ? CHARACTER_BELLA : 0) | (EdmundImage ? CHARACTER_EDMUND : 0);
    HeaderFont = FindGameFont("Header");
    MessageLabel = TLabel::CreateSpecial(ToolkitText("End Game Text"), VirtualWidth / 2.0f,
                                         MESSAGE_Y, 1, PageWidth, 0, FindGameFont("GUIFont"));
    MessageLabel->Color = TColor::Create(INK.R, INK.G, INK.B, 1.0f);
    MessageLabel->SetLineGap(MESSAGE_LINE_GAP);
    auto ok = MakeButtons(0, 10);
    // Bottom right on the grass, clear of the couple.
    ok->MoveTo(static_cast<float>(VirtualWidth) - static_cast<float>(ok->w) - OK_MARGIN,
               static_cast<float>(VirtualHeight) - static_cast<float>(ok->h) - OK_MARGIN);
    DelayTimer.Init(DELAY_MS, 0, 1);
    CharacterFade.Init(CHARACTER_FADE_MS, 1, 1);
    MessageFade.Init(MESSAGE_FADE_MS, 1, 1);
    // Only the delay runs from the start. The fades stay inactive, so Ratio returns 0 until each
    // is chained in.
    CharacterFade.Active = MessageFade.Active = 0;
    DelayTimer.Start();
}

void TGameFinishedScreen::Start() {
    Game->MusicPlay(0, 0, 0);
    Say("Screen started: " + name);
    Achievement = SaveData && SaveData->timer != 0 ? "BeatHard" : "BeatNormal";
    Say("Game finished: " + Achievement);
    ProgressLinks.Achievements->UnlockAchievement(Achievement);
    TPageScreen::Start();
}

void TGameFinishedScreen::Kill() {
    BellaImage.reset();
    EdmundImage.reset();
    MessageLabel.reset();
    TPageScreen::Kill();
}

float TGameFinishedScreen::CharacterAlpha() const {
    return Ratio(CharacterFade);
}

float TGameFinishedScreen::MessageAlpha() const {
    return Ratio(MessageFade);
}

void TGameFinishedScreen::FadingLogic() {
    // One stage advances per call. When a stage's Manage reports true, the next stage starts; the
    // sound plays as the message begins.
    if (DelayTimer.Active) {
        if (DelayTimer.Manage()) CharacterFade.Start();
    } else if (CharacterFade.Active && !CharacterFade.Finished) {
        if (CharacterFade.Manage()) {
            MessageFade.Start();
            PlayToolkitSound(HOHOSound);
        }
    } else if (MessageFade.Active && !MessageFade.Finished) {
        MessageFade.Manage();
    }
}

void TGameFinishedScreen::DrawCharacters(float alpha) {
    if (alpha <= 0) return;
    auto& g = *Game->Gfx;
    float cx = VirtualWidth / 2.0f + CHARACTER_X;
    float footY = static_cast<float>(VirtualHeight) + CHARACTER_Y;
    g.SetAlpha(alpha);
    g.SetScale(CHARACTER_SCALE, CHARACTER_SCALE);
    // Alone, either one stands in the middle.
    bool both = Character == (CHARACTER_BELLA | CHARACTER_EDMUND);
    // With a 150 gap the pair is centred at cx - 150 and cx + 150. Each image is raised by its h2
    // scaled by 0.78.
    float gap = both ? COUPLE_GAP : 0;
    if (BellaImage) BellaImage->Draw(cx - gap, footY - BellaImage->h2 * CHARACTER_SCALE);
    if (EdmundImage) EdmundImage->Draw(cx + gap, footY - EdmundImage->h2 * CHARACTER_SCALE);
    g.SetScale(1, 1);
    g.SetAlpha(1);
}

void TGameFinishedScreen::DrawMessage(float alpha) {
    if (alpha <= 0 || !MessageLabel) return;
    auto& g = *Game->Gfx;
    // A sheet of parchment keeps the words readable over the sky and the church.
    float w = static_cast<float>(PageWidth) + 2 * PANEL_MARGIN;
    float bottom = MESSAGE_Y + MessageLabel->CalcHeight() + PANEL_MARGIN / 2;
    float left = (VirtualWidth - w) / 2 + MESSAGE_X, h = bottom - PANEL_TOP;
    g.SetColor(GILT.R, GILT.G, GILT.B);
    g.SetAlpha(alpha);
    const float b = GILT_WIDTH;
    // Four gilt strips, each 3 pixels wide, frame the panel: top, bottom, left and right.
    g.DrawRect(left - b, PANEL_TOP - b, w + 2 * b, b);
    g.DrawRect(left - b, PANEL_TOP + h, w + 2 * b, b);
    g.DrawRect(left - b, PANEL_TOP, b, h);
    g.DrawRect(left + w, PANEL_TOP, b, h);
    g.SetColor(PARCHMENT.R, PARCHMENT.G, PARCHMENT.B);
    // The parchment stays slightly see-through, at 0.86 of the fade.
    g.SetAlpha(PARCHMENT_ALPHA * alpha);
    g.DrawRect(left, PANEL_TOP, w, h);
    g.SetColor(INK.R, INK.G, INK.B);
    g.SetAlpha(alpha);
    if (HeaderFont)
        HeaderFont->Draw(ToolkitText("End Game Header"), VirtualWidth / 2.0 + MESSAGE_X, HEADER_Y,
                         1, 0, 1, 1, 0, 1);
    g.SetColor(255, 255, 255);
    MessageLabel->Alpha = alpha;
    MessageLabel->Draw(MESSAGE_X, 0, 1);
    g.ResetState();
}

void TGameFinishedScreen::Draw() {
    auto& g = *Game->Gfx;
    if (Image) {
        // The background is drawn solid; the layers after it use alpha blending.
        g.SetBlend(platform::BlendMode::Solid);
        g.DrawImage(*Image, 0, 0);
    }
    g.SetBlend(platform::BlendMode::Alpha);
    DrawCharacters(CharacterAlpha());
    DrawMessage(MessageAlpha());
    Buttons->Draw(0, 0);
    g.ResetState();
}
