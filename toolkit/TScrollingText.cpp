#include "toolkit/TScrollingText.h"

#include <algorithm>

#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "toolkit/TextWrap.h"

std::shared_ptr<TScrollingText> TScrollingText::Create(const std::string& text,
                                                       std::shared_ptr<TBitmapFont> font, float x,
                                                       float y, int linesOnScreen, int lineGap,
                                                       int width, float speed) {
    auto s = std::make_shared<TScrollingText>();
    s->_font = std::move(font);
    s->_x = x;
    s->_y = y;
    s->_linesOnScreen = linesOnScreen;
    s->_lineGap = lineGap;
    s->_width = width;
    s->_scrollSpeed = speed;
    s->_InitText(text);
    s->_currentLine = 0;
    s->_currentScrollPos = static_cast<float>(lineGap - 1);
    return s;
}

void TScrollingText::_InitText(const std::string& text) {
    // One leading newline per visible line comes before the text, so the text starts out of view
    // and scrolls in. A negative count adds none.
    std::string padded(static_cast<size_t>(std::max(0, _linesOnScreen)), '\n');
    padded += text;
    // With no font every string measures 0 wide, so wrapping never breaks for width.
    auto measure = [this](const std::string& s) { return _font ? _font->StringWidth(s) : 0.0; };
    _textArray = WrapTextLines(SplitTextLines(padded), _width, 1.0, measure);
}

void TScrollingText::Logic() {
    float step = _scrollSpeed * Delta;
    if (KeyDown(platform::keys::LSHIFT) || KeyDown(platform::keys::RSHIFT)) step *= 10;
    _currentScrollPos += step;
    // A loop rather than one check lets a large step cross several lines; the lineGap test stops
    // it from looping forever on a gap of 0. Example: speed 0.2, Delta 1 and Shift held give a
    // step of 2, so a 20-pixel gap takes 10 ticks per line.
    while (_lineGap > 0 && _currentScrollPos >= _lineGap) {
        _currentScrollPos -= _lineGap;
        _currentLine++;
        if (_currentLine >= static_cast<int>(_textArray.size())) _currentLine = 0;
    }
}

float TScrollingText::LineAlpha(float ly) const {
    float a;
    // Top fade: alpha is 0 at _y and 1 at _y + fadeRange, and lines pushed above _y clamp to 0.
    if (ly < _y + fadeRange) {
        a = (ly - _y) / fadeRange;
    } else {
        // Bottom fade, measured from the last slot's truncated y. Example: _y 100, 10 lines, gap
        // 20 give bottom 280; with fadeRange 80, a line at 240 gets 1 - 40/80 = 0.5.
        float bottom = static_cast<float>(static_cast<int>(_y + (_linesOnScreen - 1) * _lineGap));
        a = 1 - (ly - (bottom - fadeRange)) / fadeRange;
    }
    return std::clamp(a, 0.0f, 1.0f);
}

const TColor& TScrollingText::LineColour(const std::string& line) const {
    return !line.empty() && line[0] == '*' ? headerColor : bodyColor;
}

void TScrollingText::Draw() {
    if (!Game || !Game->Gfx || !_font || _textArray.empty()) return;
    auto& g = *Game->Gfx;
    int n = static_cast<int>(_textArray.size());
    for (int i = 0; i < _linesOnScreen; ++i) {
        std::string line = _textArray[(_currentLine + i) % n];
        float ly = _y - _currentScrollPos + static_cast<float>(i * _lineGap);
        const TColor& colour = LineColour(line);
        // Comparing addresses tells a header from a body line; the marker is stripped before
        // drawing.
        if (&colour == &headerColor) line.erase(0, 1);
        g.SetColor(colour.R, colour.G, colour.B);
        g.SetAlpha(LineAlpha(ly) * colour.Alpha);
        _font->Draw(line, _x, ly, 1);
    }
    // Colour and alpha go back to plain white, opaque, for whatever draws next.
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
}
