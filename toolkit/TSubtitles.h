#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class TBitmapFont;

// One subtitle: its word-wrapped lines and its time window in ticks (and as the file gives
// it: milliseconds, and the line of its header).
class TSubtitle {
public:
    std::vector<std::string> textArray;
    int startTime = 0;
    int duration = 0;
    int startMs = 0, durationMs = 0;
    int fileLine = 0;
};

// Timed subtitles read from a file in the text folder, shown one at a time, fading in,
// centred on (x, y) with a drop shadow. The file is a sequence of blocks:
//
//   [LINE]
//   Start Time:2500      (milliseconds from the 12th character on)
//   Duration:7000        (milliseconds from the 10th character on)
//   text lines, up to the next line that begins with "[" or the end of the file
//
// A broken file, or subtitles that overlap, is reported (file and line, times in
// milliseconds) and logged, and there are no subtitles: Create gives nullptr.
class TSubtitles {
public:
    // Bigger than any subtitle file could sensibly be: refused before it is read.
    static constexpr std::size_t MAX_FILE_BYTES = 256 * 1024;

    int lineGapOverride = 0;  // 0 = the font's own
    int showDebugTime = 0;    // prints the elapsed milliseconds above the text
    int x = 0, y = 0;
    std::shared_ptr<TBitmapFont> _font;
    std::vector<TSubtitle> _lines;
    int _linesCount = 0;
    int _width = 0;
    int _fadeInTime = 0;  // ms
    double _counter = 0;  // ticks since the start
    int _currentSubtitle = -1;
    int _currentSubtitleVisible = 0;
    float _fadeInCounter = 0;  // ticks left of the fade-in

    // Reads Game->TextPath + file.
    static std::shared_ptr<TSubtitles> Create(const std::string& file, int x, int y, int width,
                                              std::shared_ptr<TBitmapFont> font, int fadeInMs);
    // The same from the file's contents (path names it in messages).
    static std::shared_ptr<TSubtitles> CreateFromText(const std::string& text,
                                                      const std::string& path, int x, int y,
                                                      int width, std::shared_ptr<TBitmapFont> font,
                                                      int fadeInMs);
    void Draw();
    void Kill();
    // Once per tick.
    void Manage();
    // The end of the last subtitle in ticks (0 without any).
    int EndTime() const;

    // What overlaps what, or "" when each subtitle ends before the next starts.
    std::string _ErrorCheck(const std::string& path) const;
    void _Init();
    void _StartFadeIn();
    void _WordWrap();

private:
    // "" when read, else the first fault (nothing is kept then).
    std::string _Parse(const std::string& text, const std::string& path);
    static void Refuse(const std::string& problem);
};
