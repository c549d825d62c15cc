#pragma once
#include <memory>
#include <string>

#include "toolkit/TSineCounter.h"

class TBitmapFont;
class TGameImage;

// A bouncing arrow that points the player at something; it fades in and out like a tip.
class TTipArrow {
public:
    static constexpr float FADE_IN_DEFAULT = 0.04f;
    static constexpr float FADE_OUT_DEFAULT = 0.04f;

    int visible = 1;
    float x = 0, y = 0;
    TSineCounter _bounceCounter;
    int _bounceDirectionX = 0, _bounceDirectionY = 0;
    int _bounceRange = 15;
    float _bounceSpeed = 1.0f;
    int _fade = 0, _fadeIn = 1;
    float _fadeInSpeed = FADE_IN_DEFAULT, _fadeOutSpeed = FADE_OUT_DEFAULT;
    float _fadeLevel = 0;
    std::shared_ptr<TBitmapFont> _font;
    float _fontScale = 1;
    std::shared_ptr<TGameImage> _image;
    std::string _text;
    int _textXOffset = 0, _textYOffset = 0;
    int _timeLimit = 0;
    float _timeLimitCounter = 0;

    static std::shared_ptr<TTipArrow> Create(std::shared_ptr<TGameImage> image, float x, float y,
                                             int timeLimit);
    void SetBounce(int range, float speed, int directionX, int directionY);
    void SetFade(int fadeIn, float inSpeed, float outSpeed);
    void SetFont(std::shared_ptr<TBitmapFont> font, float scale);
    void SetText(const std::string& text, int xOffset, int yOffset);
    void StartFadeOut();
    void Hide() { visible = 0; }
    // 1 when it has faded away.
    int Logic();
    void Draw();
    void Kill();
    // Where it is drawn now, bounce included.
    float DrawX() const;
    float DrawY() const;
};
