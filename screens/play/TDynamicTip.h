#pragma once
#include <memory>
#include <string>
#include <vector>

class TBitmapFont;
class TGameImage;
class TTipArrow;

// A tip box: a header and a few wrapped lines on a small panel, fading in and out; a closeable
// one is clicked away (the click goes no further).
class TDynamicTip {
public:
    static constexpr float FADE_IN_DEFAULT = 0.04f;
    static constexpr float FADE_OUT_DEFAULT = 0.04f;

    std::shared_ptr<TTipArrow> associatedArrow;
    int imageIsMidhandled = 1;
    int roundedCoords = 1;
    int visible = 1;
    float x = 0, y = 0;
    std::string tag;
    int _closeable = 0;
    int _fade = 0, _fadeIn = 1;
    float _fadeInSpeed = FADE_IN_DEFAULT, _fadeOutSpeed = FADE_OUT_DEFAULT;
    float _fadeLevel = 0;
    std::shared_ptr<TBitmapFont> _font;
    float _fontScale = 1;
    int _headerDrawWidth = 0;
    std::shared_ptr<TBitmapFont> _headerFont;
    float _headerFontScale = 1;
    int _headerTextYOffset = -65;
    std::string _headerText;
    std::shared_ptr<TGameImage> _image;
    int _lineGap = 34;
    std::string _text;
    int _textDrawWidth = 0;
    int _textYOffset = 0;
    std::vector<std::string> _textWrapped;
    int _timeLimit = 0;
    float _timeLimitCounter = 0;

    static std::shared_ptr<TDynamicTip> Create(std::shared_ptr<TGameImage> image, float x, float y,
                                               int textWidth, int headerWidth, int timeLimit,
                                               int closeable, const std::string& text);
    bool CanClose() const { return _closeable != 0; }
    void SetFade(int fadeIn, float inSpeed, float outSpeed);
    void SetFont(std::shared_ptr<TBitmapFont> font, float scale);
    void SetHeaderFont(std::shared_ptr<TBitmapFont> font, float scale);
    void SetHeaderText(const std::string& text, int yOffset);
    // The words wrapped at the text width, drawn from yOffset below the centre.
    void SetText(const std::string& text, int yOffset, int lineGap);
    void StartFadeOut();
    void Hide() { visible = 0; }
    // The mouse is over the panel.
    bool MouseOver() const;
    // 1 when it has faded away.
    int Logic();
    void Draw();
    void Kill();
};
