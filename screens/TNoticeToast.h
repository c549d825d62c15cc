#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "framework/TOverlay.h"

class TBitmapFont;
class TGameImage;

// A small notice that slides in at the top right edge over whatever screen is current, for a
// few seconds: an achievement earned (its medallion and name), or a word the player must hear
// without being stopped (progress that could not be saved). Several at once wait their turn.
class TNoticeToast final : public TOverlay {
public:
    static constexpr int WIDTH = 330, HEIGHT = 74;
    static constexpr int NOTICE_WIDTH = 460;
    static constexpr int MARGIN = 12, TOP = 12;
    static constexpr int SLIDE_MS = 350, SHOW_MS = 3500, NOTICE_SHOW_MS = 7000;

    TNoticeToast();
    ~TNoticeToast() override;

    // An achievement earned, by its name.
    void Show(const std::string& name);
    // A notice of two lines of game text: a gold caption over a plain line.
    void ShowNotice(const std::string& captionKey, const std::string& textKey);
    // The achievement's name or the notice's caption key on show, or "" when none.
    const std::string& Current() const { return current.key; }
    int Waiting() const { return static_cast<int>(queue.size()); }
    // Where the panel's left edge is now (VirtualWidth when out of sight).
    float PanelX() const;

    void Logic() override;
    void Draw() override;

private:
    struct Entry {
        std::string key;
        std::string picture;  // under the image folder; "" for none
        std::string captionKey, textKey;
        int width = WIDTH;
        int showMs = SHOW_MS;
    };

    std::shared_ptr<TGameImage> Picture(const std::string& path);

    std::deque<Entry> queue;
    Entry current;
    float elapsed = 0;  // ticks since the current one began sliding in
    std::map<std::string, std::shared_ptr<TGameImage>> pictures;
    std::shared_ptr<TBitmapFont> nameFont, captionFont;
};
