#include "screens/TAchievementToast.h"

#include <algorithm>

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/ToolkitText.h"

TAchievementToast::TAchievementToast() = default;
TAchievementToast::~TAchievementToast() = default;

void TAchievementToast::Show(const std::string& name) {
    queue.push_back(name);
}

std::shared_ptr<TGameImage> TAchievementToast::Picture(const std::string& name) {
    auto found = pictures.find(name);
    if (found != pictures.end()) return found->second;
    auto image =
        TGameImage::CreateIfPresent(Game->ImagePath + "Achievements/" + name + ".png", -1, 0);
    pictures[name] = image;
    return image;
}

void TAchievementToast::Logic() {
    if (current.empty()) {
        if (queue.empty()) return;
        current = queue.front();
        queue.pop_front();
        elapsed = 0;
    }
    elapsed += Delta;
    const float total = Game->CalcAnimLength(2 * SLIDE_MS + SHOW_MS);
    if (elapsed >= total) current.clear();
}

float TAchievementToast::PanelX() const {
    const float shown = static_cast<float>(VirtualWidth - WIDTH - MARGIN);
    const float hidden = static_cast<float>(VirtualWidth);
    if (current.empty() || !Game) return hidden;
    const float slide = Game->CalcAnimLength(SLIDE_MS);
    const float stay = Game->CalcAnimLength(SHOW_MS);
    float t = 1;  // share of the way in
    if (elapsed < slide)
        t = elapsed / slide;
    else if (elapsed > slide + stay)
        t = std::max(0.0f, 1 - (elapsed - slide - stay) / slide);
    // Eased, so it settles rather than stops.
    t = 1 - (1 - t) * (1 - t);
    return hidden + (shown - hidden) * t;
}

void TAchievementToast::Draw() {
    if (current.empty() || !Game || !Game->Gfx) return;
    auto& g = *Game->Gfx;
    const float x = PanelX(), y = TOP;
    if (x >= VirtualWidth) return;
    if (!nameFont) nameFont = FindGameFont("GUIFont");
    if (!captionFont) captionFont = FindGameFont("GUIFontSmall");
    g.ResetState();
    // A navy card with a gilt edge, as the game's ribbons are.
    g.SetAlpha(0.35f);
    g.SetColor(0, 0, 0);
    g.DrawRect(x + 4, y + 5, WIDTH, HEIGHT);
    g.SetAlpha(0.94f);
    g.SetColor(201, 160, 82);
    g.DrawRect(x, y, WIDTH, HEIGHT);
    g.SetColor(26, 36, 78);
    g.DrawRect(x + 3, y + 3, WIDTH - 6, HEIGHT - 6);
    g.ResetState();
    if (auto picture = Picture(current)) {
        const float scale = (HEIGHT - 10.0f) / picture->image->Height();
        g.SetScale(scale, scale);
        picture->Draw(x + 6, y + 5);
        g.ResetState();
    }
    const float textX = x + HEIGHT + 4;
    if (captionFont) {
        g.SetColor(231, 201, 130);
        captionFont->Draw(ToolkitText("Achievement Toast"), textX, y + 10);
    }
    if (nameFont) {
        const std::string name = ToolkitText("Achievement " + current);
        const float room = WIDTH - (textX - x) - 10;
        const float scale =
            std::min(0.8f, room / std::max(1.0f, static_cast<float>(nameFont->StringWidth(name))));
        g.SetColor(255, 246, 226);
        g.SetScale(scale, scale);
        nameFont->Draw(name, textX, y + 36);
    }
    g.ResetState();
}
