#pragma once
#include <memory>
#include <string>

#include "screens/pages/TPageScreen.h"
#include "toolkit/TAnimation.h"
#include "toolkit/TLabel.h"

class TBitmapFont;
class TGameImage;

// The happy end after chapter 20's closing scene: Bella and Edmund before the church in
// spring, then the last words of the story. Records the finished game's achievement once on
// showing; OK or Escape goes on to its destination (the map).
class TGameFinishedScreen : public TPageScreen {
public:
    static constexpr int MESSAGE_Y = 145;
    static constexpr int MESSAGE_WIDTH = 700;
    // Offsets of the couple and of the message from their places below.
    static constexpr int CHARACTER_X = 0;
    static constexpr int CHARACTER_Y = 0;
    static constexpr int MESSAGE_X = 0;
    // Which pictures are shown, as bits: the couple when both were found.
    static constexpr int CHARACTER_BELLA = 1;
    static constexpr int CHARACTER_EDMUND = 2;
    static constexpr int DELAY_MS = 700;
    static constexpr int CHARACTER_FADE_MS = 1500;
    static constexpr int MESSAGE_FADE_MS = 1200;

    std::string HOHOSound = "hohoho";
    int PageWidth = MESSAGE_WIDTH;
    std::shared_ptr<TGameImage> BellaImage, EdmundImage;
    int Character = 0;
    TAnimation CharacterFade, DelayTimer, MessageFade;
    std::shared_ptr<TLabel> MessageLabel;
    std::shared_ptr<TBitmapFont> HeaderFont;
    // The achievement reported on showing ("BeatNormal" or "BeatHard").
    std::string Achievement;

    TGameFinishedScreen() : TPageScreen("gamefinished", "Game finished", ScreenId::Map) {}

    void Load() override;
    void Start() override;
    void Kill() override;
    void Draw() override;

    // How far the couple and the message have faded in, 0 to 1.
    float CharacterAlpha() const;
    float MessageAlpha() const;

private:
    // First a moment of the empty churchyard, then the couple, then the words.
    void FadingLogic() override;
    void DrawCharacters(float alpha);
    void DrawMessage(float alpha);
};
