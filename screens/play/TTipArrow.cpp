/*
 * Holds one arrow image with an optional caption, bounced along its direction by a sine counter
 * and faded in and out by the shared tip fade step. Create places it with a still default bounce;
 * the tutorial then sets fade, bounce and text, calls Logic every frame until it returns 1, and
 * draws it in between.
 */
#include "screens/play/TTipArrow.h"

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "screens/play/TipFading.h"
#include "toolkit/TBitmapFont.h"

std::shared_ptr<TTipArrow> TTipArrow::Create(std::shared_ptr<TGameImage> image, float px, float py,
                                             int timeLimit) {
    auto a = std::make_shared<TTipArrow>();
    a->_image = std::move(image);
    a->x = px;
    a->y = py;
    a->_timeLimit = timeLimit;
    // The default bounce has no direction, so the arrow stays still until SetBounce is given one.
    a->SetBounce(15, 1.0f, 0, 0);
    return a;
}

void TTipArrow::SetBounce(int range, float speed, int directionX, int directionY) {
    _bounceRange = range;
    _bounceSpeed = speed;
    _bounceDirectionX = directionX;
    _bounceDirectionY = directionY;
    // DrawX and DrawY multiply direction by range by this counter's ratio: with range 15 and
    // direction -1, a ratio of 1 puts the arrow 15 units left of x.
    _bounceCounter.Init(0, 180, speed, 0);
}

void TTipArrow::SetFade(int fadeIn, float inSpeed, float outSpeed) {
    _fadeIn = fadeIn;
    _fadeInSpeed = inSpeed;
    _fadeOutSpeed = outSpeed;
    // Without fade-in the arrow starts fully opaque.
    _fadeLevel = fadeIn ? 0.0f : 1.0f;
}

void TTipArrow::SetFont(std::shared_ptr<TBitmapFont> font, float scale) {
    _font = std::move(font);
    _fontScale = scale;
}

void TTipArrow::SetText(const std::string& text, int xOffset, int yOffset) {
    _text = text;
    _textXOffset = xOffset;
    _textYOffset = yOffset;
}

void TTipArrow::StartFadeOut() {
    _fade = 1;
    _fadeIn = 0;
}

int TTipArrow::Logic() {
    _bounceCounter.Manage();
    const TipFadeStep step = StepTipFade(_fade, _fadeIn, _fadeLevel, _fadeInSpeed, _fadeOutSpeed,
                                         _timeLimit, _timeLimitCounter);
    // When the time limit runs out the arrow begins fading out; only the finished fade reports 1,
    // after which the caller kills it.
    if (step == TipFadeStep::TIME_UP) StartFadeOut();
    return step == TipFadeStep::FADED ? 1 : 0;
}

float TTipArrow::DrawX() const {
    return x + static_cast<float>(_bounceDirectionX * _bounceRange) * _bounceCounter.ratio;
}

float TTipArrow::DrawY() const {
    return y + static_cast<float>(_bounceDirectionY * _bounceRange) * _bounceCounter.ratio;
}

void TTipArrow::Draw() {
    // Nothing is drawn while hidden, without an image or graphics, or once fully faded.
    if (!visible || !_image || !Game || !Game->Gfx || _fadeLevel <= 0) return;
    auto& g = *Game->Gfx;
    g.SetAlpha(_fadeLevel);
    _image->Draw(DrawX(), DrawY());
    if (_font && !_text.empty()) {
        // The scale applies to the caption only and alpha is restored afterwards, so later drawing
        // is unaffected.
        g.SetScale(_fontScale, _fontScale);
        _font->Draw(_text, DrawX() + _textXOffset, DrawY() + _textYOffset, 1, 0, 1, 1, 0, 1);
        g.SetScale(1, 1);
    }
    g.SetAlpha(1);
}

void TTipArrow::Kill() {
    _image.reset();
    _font.reset();
    visible = 0;
}
