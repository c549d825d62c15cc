/*
 * A tip panel built by Create and shaped by its setters. SetFont must come before SetText, because
 * wrapping measures with the font. Logic runs once per tick: it closes a closeable tip when the
 * panel is clicked, hands the fade and time limit to StepTipFade, and returns 1 once the tip has
 * faded out. StartFadeOut also fades the linked arrow. Draw paints the image, the header and the
 * wrapped lines at the current fade level, and draws nothing while that level is 0 or below.
 */
#include "screens/play/TDynamicTip.h"

#include <cmath>

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "screens/play/TTipArrow.h"
#include "screens/play/TipFading.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/TextWrap.h"

namespace {
const TColor INK{74, 27, 12};
}  // namespace

std::shared_ptr<TDynamicTip> TDynamicTip::Create(std::shared_ptr<TGameImage> image, float px,
                                                 float py, int textWidth, int headerWidth,
                                                 int timeLimit, int closeable,
                                                 const std::string& text) {
    auto t = std::make_shared<TDynamicTip>();
    t->_image = std::move(image);
    t->x = px;
    t->y = py;
    t->_textDrawWidth = textWidth;
    t->_headerDrawWidth = headerWidth;
    t->_timeLimit = timeLimit;
    t->_closeable = closeable;
    t->_text = text;
    return t;
}

void TDynamicTip::SetFade(int fadeIn, float inSpeed, float outSpeed) {
    _fadeIn = fadeIn;
    _fadeInSpeed = inSpeed;
    _fadeOutSpeed = outSpeed;
    // A tip that fades in starts invisible (level 0). Otherwise it starts fully shown (level 1).
    _fadeLevel = fadeIn ? 0.0f : 1.0f;
}

void TDynamicTip::SetFont(std::shared_ptr<TBitmapFont> font, float scale) {
    _font = std::move(font);
    _fontScale = scale;
}

void TDynamicTip::SetHeaderFont(std::shared_ptr<TBitmapFont> font, float scale) {
    _headerFont = std::move(font);
    _headerFontScale = scale;
}

void TDynamicTip::SetHeaderText(const std::string& text, int yOffset) {
    _headerText = text;
    _headerTextYOffset = yOffset;
}

void TDynamicTip::SetText(const std::string& text, int yOffset, int lineGap) {
    _text = text;
    _textYOffset = yOffset;
    _lineGap = lineGap;
    // Old lines are dropped first. With no font set the tip has no lines until SetText is called
    // again.
    _textWrapped.clear();
    if (!_font) return;
    // Widths are measured at the font scale, so a scale of 0.5 fits twice as many characters into
    // _textDrawWidth.
    auto measure = [this](const std::string& s) { return _font->StringWidth(s) * _fontScale; };
    _textWrapped = WrapTextLines(SplitTextLines(text), _textDrawWidth, 1.0, measure);
}

void TDynamicTip::StartFadeOut() {
    _fade = 1;
    _fadeIn = 0;
    if (associatedArrow) associatedArrow->StartFadeOut();
}

bool TDynamicTip::MouseOver() const {
    if (!_image || !Game) return false;
    float mx = static_cast<float>(Game->Mouse.x), my = static_cast<float>(Game->Mouse.y);
    // The tip's position is the image's centre. The mouse hits when its distance from x and y is
    // within the image's w2 and h2.
    return std::fabs(mx - x) <= _image->w2 && std::fabs(my - y) <= _image->h2;
}

int TDynamicTip::Logic() {
    // Only a closeable, visible tip that is not already fading can be clicked away, and only while
    // Mouse.h1 is set over the panel.
    if (_closeable && !_fade && visible && MouseOver() && Game && Game->Mouse.h1) {
        // The click is the tip's: it must not reach a card beneath.
        Game->Mouse.ClearMouseHit();
        StartFadeOut();
    }
    const TipFadeStep step = StepTipFade(_fade, _fadeIn, _fadeLevel, _fadeInSpeed, _fadeOutSpeed,
                                         _timeLimit, _timeLimitCounter);
    // When the time limit runs out, the tip and its arrow start fading out just as if clicked.
    if (step == TipFadeStep::TIME_UP) StartFadeOut();
    return step == TipFadeStep::FADED ? 1 : 0;
}

void TDynamicTip::Draw() {
    if (!visible || !_image || !Game || !Game->Gfx || _fadeLevel <= 0) return;
    auto& g = *Game->Gfx;
    g.SetAlpha(_fadeLevel);
    float px = roundedCoords ? std::round(x) : x, py = roundedCoords ? std::round(y) : y;
    _image->Draw(px, py);
    g.SetColor(INK.R, INK.G, INK.B);
    if (_headerFont && !_headerText.empty()) {
        float scale = _headerFontScale;
        double w = _headerFont->StringWidth(_headerText) * scale;
        // The header shrinks to fit its width. For example, a header 300 wide at scale 1 with
        // _headerDrawWidth 240 is drawn at 240 / 300 = 0.8.
        if (w > _headerDrawWidth && w > 0) scale *= static_cast<float>(_headerDrawWidth / w);
        g.SetScale(scale, scale);
        _headerFont->Draw(_headerText, px, py + _headerTextYOffset, 1, 0, 1, 1, 0, 1);
        g.SetScale(1, 1);
    }
    if (_font) {
        g.SetScale(_fontScale, _fontScale);
        float ly = py + _textYOffset;
        for (const auto& line : _textWrapped) {
            _font->Draw(line, px, ly, 1, 0, 1, 1);
            // The gap between lines is in screen pixels and is not multiplied by _fontScale.
            ly += static_cast<float>(_lineGap);
        }
        g.SetScale(1, 1);
    }
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
}

void TDynamicTip::Kill() {
    _image.reset();
    _font.reset();
    _headerFont.reset();
    associatedArrow.reset();
    // Clearing visible makes both Draw and the click test do nothing after Kill.
    visible = 0;
}
