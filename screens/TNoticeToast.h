#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "framework/TOverlay.h"

class TBitmapFont;
class TGameImage;

// A small notice that slides in at the top right edge over whatever screen is current when an
// achievement is earned: its medallion and its name, for a few seconds. Several earned at
// once wait their turn.
class TAchievementToast final : public TOverlay {
public:
    static constexpr int WIDTH = 330, HEIGHT = 74;
    static constexpr int MARGIN = 12, TOP = 12;
    static constexpr int SLIDE_MS = 350, SHOW_MS = 3500;

    TAchievementToast();
    ~TAchievementToast() override;

    void Show(const std::string& name);
    // The name on show, or "" when none.
    const std::string& Current() const { return current; }
    int Waiting() const { return static_cast<int>(queue.size()); }
    // Where the panel's left edge is now (VirtualWidth when out of sight).
    float PanelX() const;

    void Logic() override;
    void Draw() override;

private:
    std::shared_ptr<TGameImage> Picture(const std::string& name);

    std::deque<std::string> queue;
    std::string current;
    float elapsed = 0;  // ticks since the current one began sliding in
    std::map<std::string, std::shared_ptr<TGameImage>> pictures;
    std::shared_ptr<TBitmapFont> nameFont, captionFont;
};
