#pragma once
#include <memory>
#include <string>

#include "screens/pages/TPageScreen.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TMenu.h"
#include "toolkit/TSlider.h"

class TBitmapFont;
class TGameChannel;
class TGameImage;

// The volumes and the switches a player expects: full screen, a borderless window, tips, the
// game's own pointer and plain cards. Reached from the title and from the in-game menu; it
// returns to the screen that opened it.
class TOptionsScreen : public TPageScreen {
public:
    static constexpr int CENTRE_OFFSET_X = 0;
    static constexpr int CHECK_BOX_X = 611;
    static constexpr int CHECK_BOX_Y = 353;
    static constexpr int CHECK_BOX_GAP = 45;
    static constexpr int SLIDER_Y = 215;
    static constexpr int SLIDER_GAP = 85;
    static constexpr int SLIDER_WIDTH = 284;

    std::shared_ptr<TGameChannel> ChannelClick;
    std::shared_ptr<TBitmapFont> OptionsFont;
    std::shared_ptr<TSlider> MusicSlider, SoundSlider;
    std::shared_ptr<TCheckBox> FullScreenCheckBox, BorderlessCheckBox, TipsCheckBox,
        CustomCursorCheckBox, WidescreenCheckBox, PlainCardsCheckBox;
    int oldPlainCards = 0;
    std::shared_ptr<TGameImage> SampleCard;

    TOptionsScreen();

    void Load() override;
    void Start() override;
    void Kill() override;
    void Draw() override;

    // The sample click at the new volume, unless the last one still plays.
    void ClickSound();
    // Settings written, profile saved, back where it came from.
    void Close() override;
    std::shared_ptr<TCheckBox> LoadToggle(int row, int state);

private:
    // A volume slider was moved and is not yet saved (it is when let go).
    bool sliderMoved = false;

    void PageLogic() override;
    void DrawLabel(const std::string& key, float x, float y, int right);
    // The player's choices into the profile, and the profile to disk.
    void SaveProfile();
};
