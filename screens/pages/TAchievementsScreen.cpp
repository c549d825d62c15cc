/*
 * Shows every achievement in TSteamAchievementList's fixed name table on a two-column page. Load
 * loads a medallion for each name whose file exists. Draw looks each name up in List to choose
 * bright or faded ink and the status line. When List is null, every entry draws as not earned and
 * the note counts zero.
 */
#include "screens/pages/TAchievementsScreen.h"

#include <algorithm>
#include <cstdio>

#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "platform/Keys.h"
#include "progression/TSteamAchievementList.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/ToolkitText.h"

namespace {
const TColor INK{74, 27, 12};
const TColor FADED{150, 128, 110};

// text drawn at (x, y) no wider than width, shrunk when it would be.
void DrawFitted(TBitmapFont& font, const std::string& text, float x, float y, float scale,
                float width) {
    // Only shrinks text, never enlarges it. Text 700 wide at 0.62 is 434 pixels, which exceeds
    // 360, so the scale becomes 0.62 * 360 / 434 ≈ 0.514. The scale is reset to 1 afterwards.
    const float w = static_cast<float>(font.StringWidth(text)) * scale;
    if (w > width) scale *= width / w;
    Game->Gfx->SetScale(scale, scale);
    font.Draw(text, x, y);
    Game->Gfx->SetScale(1, 1);
}
}  // namespace

void TAchievementsScreen::Load() {
    ImageLoad("Backgrounds/AchievementsBackground.jpg", -1, 0);
    nameFont = FindGameFont("GUIFont");
    textFont = FindGameFont("GUIFontSmall");
    MakeButtons(static_cast<float>(VirtualHeight - 100 - 11));
    // A missing file leaves the entry null, and Draw then skips the picture but still writes the
    // text.
    for (int i = 0; i < TSteamAchievementList::COUNT; ++i)
        pictures[static_cast<size_t>(i)] = TGameImage::CreateIfPresent(
            Game->ImagePath + "Achievements/" + TSteamAchievementList::NAMES[i] + ".png", -1, 0);
}

std::string TAchievementsScreen::OpenedNote() const {
    int earned = 0;
    if (List)
        for (const auto& a : List->Achievements()) earned += a.earned;
    return ", " + std::to_string(earned) + " of " + std::to_string(TSteamAchievementList::COUNT) +
           " earned";
}

void TAchievementsScreen::Kill() {
    for (auto& p : pictures) p.reset();
    TPageScreen::Kill();
}

std::string TAchievementsScreen::StatusText(int index) const {
    const auto* a = List ? List->Find(TSteamAchievementList::NAMES[index]) : nullptr;
    if (!a || !a->earned) return ToolkitText("Achievement Not Earned");
    std::string text = ToolkitText("Achievement Earned");
    // The first ten characters of the earned time replace the first "XX" in the text; with no "XX"
    // the text is returned unchanged.
    const std::string date = a->when.substr(0, 10);
    const size_t at = text.find("XX");
    if (at != std::string::npos) text.replace(at, 2, date);
    return text;
}

void TAchievementsScreen::Draw() {
    auto& g = *Game->Gfx;
    TScreen::Draw();
    DrawHeader("Achievements Header", 70);
    g.ResetState();
    for (int i = 0; i < TSteamAchievementList::COUNT; ++i) {
        const auto* a = List ? List->Find(TSteamAchievementList::NAMES[i]) : nullptr;
        const bool earned = a && a->earned;
        // The first ROWS entries fill the left column and the rest the right. For example, i 10
        // lands in the right column, row 1, at y 112 + 58 = 170.
        const float x = i < ROWS ? LEFT_X : RIGHT_X;
        const float y = TOP_Y + static_cast<float>(i % ROWS) * ROW_H;
        if (const auto& picture = pictures[static_cast<size_t>(i)]) {
            // Every medallion is scaled to 56 pixels high; unearned ones are dimmed and greyed.
            const float scale = PICTURE / static_cast<float>(picture->image->Height());
            g.SetScale(scale, scale);
            if (!earned) {
                g.SetAlpha(0.4f);
                g.SetColor(170, 160, 150);
            }
            picture->Draw(x, y);
            g.ResetState();
        }
        const TColor& ink = earned ? INK : FADED;
        const float tx = x + PICTURE + 8;
        const std::string key = std::string("Achievement ") + TSteamAchievementList::NAMES[i];
        if (nameFont) {
            g.SetColor(ink.R, ink.G, ink.B);
            DrawFitted(*nameFont, ToolkitText(key), tx, y + 1, 0.62f, TEXT_W);
        }
        if (textFont) {
            g.SetColor(ink.R, ink.G, ink.B);
            DrawFitted(*textFont, ToolkitText(key + " Desc"), tx, y + 22, 0.62f, TEXT_W);
            // Earned status lines are drawn in red, the rest in the faded ink.
            if (earned)
                g.SetColor(150, 40, 60);
            else
                g.SetColor(FADED.R, FADED.G, FADED.B);
            DrawFitted(*textFont, StatusText(i), tx, y + 38, 0.6f, TEXT_W);
        }
        g.ResetState();
    }
    Buttons->Draw(0, 0);
    g.ResetState();
}
