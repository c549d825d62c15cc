/*
 * Queues achievement toasts and text notices and plays them one at a time as a panel sliding in
 * from the right edge. Show and ShowNotice only append entries. Logic takes the front entry when
 * none is current, adds Delta to elapsed, and clears current once the slide in, the hold and the
 * slide out have all passed. PanelX turns elapsed into a position, and Draw paints the card, an
 * optional picture cached per path, and two lines of text.
 */
#include "screens/TNoticeToast.h"

#include <algorithm>

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/ToolkitText.h"

TNoticeToast::TNoticeToast() = default;
TNoticeToast::~TNoticeToast() = default;

void TNoticeToast::Show(const std::string& name) {
    // The achievement's name serves both as the key and as the picture's file name under
    // Achievements/.
    queue.push_back({name, "Achievements/" + name + ".png", "Achievement Toast",
                     "Achievement " + name, WIDTH, SHOW_MS});
}

void TNoticeToast::ShowNotice(const std::string& captionKey, const std::string& textKey) {
    queue.push_back({captionKey, "", captionKey, textKey, NOTICE_WIDTH, NOTICE_SHOW_MS});
}

std::shared_ptr<TGameImage> TNoticeToast::Picture(const std::string& path) {
    if (path.empty()) return nullptr;
    auto found = pictures.find(path);
    if (found != pictures.end()) return found->second;
    auto image = TGameImage::CreateIfPresent(Game->ImagePath + path, -1, 0);
    // Whatever CreateIfPresent returns is stored, so each path is looked up on disk only once.
    pictures[path] = image;
    return image;
}

void TNoticeToast::Logic() {
    if (current.key.empty()) {
        if (queue.empty()) return;
        current = queue.front();
        queue.pop_front();
        elapsed = 0;
    }
    elapsed += Delta;
    // Two slides plus the hold, in the units elapsed uses: 2 * 350 + 3500 = 4200 ms for an
    // achievement, 7700 ms for a notice.
    const float total = Game->CalcAnimLength(2 * SLIDE_MS + current.showMs);
    // An empty key marks no entry on show, so the next call takes the next queued one.
    if (elapsed >= total) current = {};
}

float TNoticeToast::PanelX() const {
    const float shown = static_cast<float>(VirtualWidth - current.width - MARGIN);
    const float hidden = static_cast<float>(VirtualWidth);
    if (current.key.empty() || !Game) return hidden;
    const float slide = Game->CalcAnimLength(SLIDE_MS);
    const float stay = Game->CalcAnimLength(current.showMs);
    float t = 1;  // share of the way in
    // t rises from 0 to 1 during the first slide, stays at 1 for the hold, then falls to 0; easing
    // maps t = 0.5 to 0.75, so halfway in, an achievement panel is three quarters of the way from
    // 1024 to 682 (1024 - 330 - 12).
    if (elapsed < slide)
        t = elapsed / slide;
    else if (elapsed > slide + stay)
        t = std::max(0.0f, 1 - (elapsed - slide - stay) / slide);
    // Eased, so it settles rather than stops.
    t = 1 - (1 - t) * (1 - t);
    return hidden + (shown - hidden) * t;
}

void TNoticeToast::Draw() {
    if (current.key.empty() || !Game || !Game->Gfx) return;
    auto& g = *Game->Gfx;
    const float x = PanelX(), y = TOP;
    const int width = current.width;
    // At the very start or end of the slide the panel is wholly off-screen, and nothing is drawn.
    if (x >= VirtualWidth) return;
    if (!nameFont) nameFont = FindGameFont("GUIFont");
    if (!captionFont) captionFont = FindGameFont("GUIFontSmall");
    g.ResetState();
    // A navy card with a gilt edge, as the game's ribbons are.
    g.SetAlpha(0.35f);
    g.SetColor(0, 0, 0);
    // A shadow offset 4 right and 5 down, then the gold rectangle with the navy one inset 3 pixels
    // on every side, leaving a 3-pixel border.
    g.DrawRect(x + 4, y + 5, static_cast<float>(width), HEIGHT);
    g.SetAlpha(0.94f);
    g.SetColor(201, 160, 82);
    g.DrawRect(x, y, static_cast<float>(width), HEIGHT);
    g.SetColor(26, 36, 78);
    g.DrawRect(x + 3, y + 3, static_cast<float>(width - 6), HEIGHT - 6);
    g.ResetState();
    float textX = x + 16;
    if (auto picture = Picture(current.picture)) {
        // The picture is scaled to the card's height less 5 pixels top and bottom, and the text
        // then starts past a square as wide as the card is high.
        const float scale = (HEIGHT - 10.0f) / picture->image->Height();
        g.SetScale(scale, scale);
        picture->Draw(x + 6, y + 5);
        g.ResetState();
        textX = x + HEIGHT + 4;
    }
    if (captionFont) {
        g.SetColor(231, 201, 130);
        captionFont->Draw(ToolkitText(current.captionKey), textX, y + 10);
    }
    if (nameFont) {
        const std::string text = ToolkitText(current.textKey);
        const float room = width - (textX - x) - 10;
        // The text shrinks to fit the room right of the picture with 10 pixels spare but never
        // exceeds 0.8; the floor of 1 keeps an empty string from dividing by zero.
        const float scale =
            std::min(0.8f, room / std::max(1.0f, static_cast<float>(nameFont->StringWidth(text))));
        g.SetColor(255, 246, 226);
        g.SetScale(scale, scale);
        nameFont->Draw(text, textX, y + 36);
    }
    g.ResetState();
}
