/*
 * Loads a subtitle file, turns it into timed blocks and plays them back one at a time. Create
 * reads the whole file after a size check and hands the text to CreateFromText. CreateFromText
 * runs _Parse, then _ErrorCheck, then _Init. Any fault found on the way is shown through Refuse,
 * and the caller gets nullptr instead of a partial object. After that, Manage advances a tick
 * counter that picks the current subtitle and restarts its fade-in. Draw renders that subtitle
 * with an alpha taken from the fade counter, then puts the shared text and graphics state back.
 */
#include "toolkit/TSubtitles.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "framework/Globals.h"
#include "framework/Messages.h"
#include "framework/TGame.h"
#include "framework/Utf8.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/TShadow.h"
#include "toolkit/TextState.h"
#include "toolkit/TextWrap.h"

namespace {

// The label text is never checked: ReadTime skips this many characters whatever they are, and
// reads the number from what follows.
constexpr std::size_t START_LABEL = 11;    // "Start Time:"
constexpr std::size_t DURATION_LABEL = 9;  // "Duration:"
constexpr float DEBUG_TIME_ABOVE = 50;
const TShadow SUBTITLE_SHADOW(2, 2, 0.9f);

// Strips only spaces and tabs; a line made of nothing else gives "".
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string Where(const std::string& path, size_t line) {
    return " (" + path + ", line " + std::to_string(line) + ")";
}

// A leading UTF-8 byte-order mark is skipped and a CR before each LF is dropped, so CRLF files
// read like LF files. For "a\n\n" the loop yields "a", "", "", and the pop below leaves "a", "".
// Empty text gives no lines.
std::vector<std::string> SplitFileLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (from <= text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        from = end + 1;
    }
    // The line end that closes the last line does not open another one.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// The milliseconds after a line's label; "" with value set, or what is wrong.
std::string ReadTime(const std::vector<std::string>& lines, size_t index, size_t label,
                     const char* what, const std::string& path, int& value) {
    // A block cut short at the end of the file is reported against the last line number.
    if (index >= lines.size())
        return std::string("Subtitle ") + what + " missing at the end" + Where(path, lines.size());
    const std::string& line = lines[index];
    // For "Start Time: 2500 " the rest after 11 characters trims to "2500". A line no longer than
    // its label gives "", which is refused.
    std::string number = line.size() > label ? Trim(line.substr(label)) : "";
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole trimmed text must be consumed, so "2.5" or "2500ms" is refused; from_chars accepts
    // a leading minus, which the value < 0 test then rejects.
    if (number.empty() || ec != std::errc() || end != number.data() + number.size() || value < 0)
        return std::string("Subtitle ") + what + " is not a number of milliseconds: \"" +
               PrintableExcerpt(line, 60) + "\"" + Where(path, index + 1);
    return "";
}

}  // namespace

std::shared_ptr<TSubtitles> TSubtitles::Create(const std::string& file, int x, int y, int width,
                                               std::shared_ptr<TBitmapFont> font, int fadeInMs) {
    // Messages name this unresolved path, while reading uses the resolved one.
    std::string path = Game->TextPath + file;
    std::string resolved = Game->ResolveDataPath(path);
    std::error_code ec;
    // The error_code overload does not throw; a missing file sets ec. The size is checked before
    // opening, so an oversized file is never read.
    auto size = std::filesystem::file_size(resolved, ec);
    std::string problem;
    if (ec)
        problem = "Subtitle file " + path + " is missing";
    else if (size > MAX_FILE_BYTES)
        problem = "Subtitle file " + path + " is too large (" + std::to_string(size) +
                  " bytes, at most " + std::to_string(MAX_FILE_BYTES) + ")";
    std::ifstream in;
    if (problem.empty()) {
        in.open(resolved, std::ios::binary);
        if (!in) problem = "Subtitle file " + path + " cannot be read";
    }
    if (!problem.empty()) {
        Refuse(problem);
        return nullptr;
    }
    std::stringstream whole;
    whole << in.rdbuf();
    return CreateFromText(whole.str(), path, x, y, width, std::move(font), fadeInMs);
}

std::shared_ptr<TSubtitles> TSubtitles::CreateFromText(const std::string& text,
                                                       const std::string& path, int x, int y,
                                                       int width, std::shared_ptr<TBitmapFont> font,
                                                       int fadeInMs) {
    // Position, width and font are set before parsing because _Init's word wrap needs _width and
    // _font.
    auto s = std::make_shared<TSubtitles>();
    s->x = x;
    s->y = y;
    s->_width = width;
    s->_font = std::move(font);
    s->_fadeInTime = fadeInMs;
    std::string problem = s->_Parse(text, path);
    // The overlap check runs only on a parse that succeeded, and works on tick times, so both
    // steps must come before _Init.
    if (problem.empty()) problem = s->_ErrorCheck(path);
    if (!problem.empty()) {
        Refuse(problem);
        return nullptr;
    }
    s->_Init();
    return s;
}

void TSubtitles::Refuse(const std::string& problem) {
    ShowMessage(problem + "; the intro plays without subtitles.", 0, 1);
}

std::string TSubtitles::_Parse(const std::string& text, const std::string& path) {
    _lines.clear();
    _linesCount = 0;
    std::vector<std::string> lines = SplitFileLines(text);
    size_t i = 0;
    while (i < lines.size()) {
        // The header may have any case and surrounding blanks, so " [line] " is accepted.
        if (Upper(Trim(lines[i])) != "[LINE]")
            return "Subtitle file has \"" + PrintableExcerpt(lines[i], 60) +
                   "\" where a [LINE] header should be" + Where(path, i + 1);
        TSubtitle sub;
        sub.fileLine = static_cast<int>(i + 1);
        std::string problem = ReadTime(lines, i + 1, START_LABEL, "start time", path, sub.startMs);
        if (problem.empty())
            problem = ReadTime(lines, i + 2, DURATION_LABEL, "duration", path, sub.durationMs);
        if (!problem.empty()) return problem;
        // Ticks drive playback; the millisecond values are kept only for messages.
        sub.startTime = static_cast<int>(Game->CalcAnimLength(static_cast<float>(sub.startMs)));
        sub.duration = static_cast<int>(Game->CalcAnimLength(static_cast<float>(sub.durationMs)));
        i += 3;
        // Only a "[" in the first column ends a block's text. Blank lines join the text, and an
        // indented header is read as text.
        while (i < lines.size() && (lines[i].empty() || lines[i][0] != '['))
            sub.textArray.push_back(lines[i++]);
        _lines.push_back(std::move(sub));
    }
    _linesCount = static_cast<int>(_lines.size());
    return "";
}

void TSubtitles::_Init() {
    _WordWrap();
    _counter = 0;
    _currentSubtitle = -1;
    _currentSubtitleVisible = 0;
    _fadeInCounter = 0;
    // A subtitle at tick 0 is made current here so it shows, fading in, on the very first Draw,
    // before any Manage call.
    if (_linesCount > 0 && _lines[0].startTime == 0) {
        _currentSubtitle = 0;
        _currentSubtitleVisible = 1;
        _StartFadeIn();
    }
}

std::string TSubtitles::_ErrorCheck(const std::string& path) const {
    for (int i = 1; i < _linesCount; ++i) {
        const TSubtitle& prev = _lines[static_cast<size_t>(i - 1)];
        const TSubtitle& sub = _lines[static_cast<size_t>(i)];
        // Subtitles must be in file order and must not overlap, but they may touch. Take one at
        // 1000 ms lasting 2000 ms: a next one at 2500 ms is refused, while one at 3000 ms is
        // accepted, subject to the millisecond-to-tick rounding.
        if (sub.startTime < prev.startTime + prev.duration)
            return "Subtitle at " + std::to_string(sub.startMs) + " ms starts before the one at " +
                   std::to_string(prev.startMs) + " ms has ended (at " +
                   std::to_string(prev.startMs + prev.durationMs) + " ms)" +
                   Where(path, static_cast<size_t>(sub.fileLine));
    }
    return "";
}

void TSubtitles::_WordWrap() {
    // Without a font the text stays unwrapped; Draw then draws nothing anyway.
    if (!_font) return;
    auto measure = [this](const std::string& s) { return _font->StringWidth(s); };
    for (TSubtitle& sub : _lines)
        sub.textArray = WrapTextLines(sub.textArray, _width, 1.0, measure);
}

void TSubtitles::_StartFadeIn() {
    // The fade length is kept in ticks and counted down by Manage.
    _fadeInCounter = Game->CalcAnimLength(static_cast<float>(_fadeInTime));
}

void TSubtitles::Manage() {
    _counter += Delta;
    _fadeInCounter = std::max(0.0f, _fadeInCounter - Delta);
    // The current subtitle hides only once the counter is strictly past its end.
    if (_currentSubtitle >= 0 && _currentSubtitleVisible) {
        const TSubtitle& cur = _lines[static_cast<size_t>(_currentSubtitle)];
        if (_counter > cur.startTime + cur.duration) _currentSubtitleVisible = 0;
    }
    int next = _currentSubtitle + 1;
    // Moves on by at most one subtitle per call. When one ends at tick 150 and the next starts at
    // 150, the switch happens in the same call, so there is no blank frame.
    if (next < _linesCount && _counter >= _lines[static_cast<size_t>(next)].startTime) {
        _currentSubtitle = next;
        _currentSubtitleVisible = 1;
        _StartFadeIn();
    }
}

int TSubtitles::EndTime() const {
    if (_lines.empty()) return 0;
    // The last block ends latest, because _ErrorCheck keeps the blocks ascending and
    // non-overlapping.
    return _lines.back().startTime + _lines.back().duration;
}

void TSubtitles::Draw() {
    if (!Game || !Game->Gfx || !_font) return;
    auto& g = *Game->Gfx;
    if (showDebugTime) {
        // The debug time is drawn even while no subtitle is showing.
        int ms = Game->CalcMilliSecsFromFrames(static_cast<float>(_counter), 1);
        _font->Draw(std::to_string(ms), x, y - DEBUG_TIME_ABOVE, 1);
    }
    if (_currentSubtitle < 0 || !_currentSubtitleVisible) return;
    float alpha = 1;
    float fadeLength = Game->CalcAnimLength(static_cast<float>(_fadeInTime));
    // With a 500 ms fade and half its ticks left, alpha is 0.5; a zero fade length leaves alpha at
    // 1.
    if (_fadeInCounter > 0 && fadeLength > 0) alpha = 1 - _fadeInCounter / fadeLength;
    SUBTITLE_SHADOW.ApplyToText();
    TextAlpha = alpha;
    g.SetAlpha(alpha);
    _font->DrawStringArray(_lines[static_cast<size_t>(_currentSubtitle)].textArray, x, y, 1, 0, 1,
                           1, 1, lineGapOverride, 1);
    // The text alpha, the graphics alpha and the colour are restored so later drawing is not faded
    // or tinted.
    TextAlpha = 1;
    g.SetAlpha(1);
    g.SetColor(255, 255, 255);
}

// After this, Draw returns early for lack of a font, and Manage finds no subtitle to move to.
void TSubtitles::Kill() {
    _lines.clear();
    _linesCount = 0;
    _currentSubtitle = -1;
    _currentSubtitleVisible = 0;
    _font.reset();
}
