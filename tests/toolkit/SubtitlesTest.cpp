/*
 * Tests the subtitle loader and player: [LINE] blocks of start time, duration and text are parsed,
 * wrapped to a pixel width with a font whose characters each advance 10 pixels, and stepped by
 * Manage one 5 ms tick at a time. FromText builds every subject with the same settings. ProblemOf
 * deletes the error log first, so the entry it reads comes from that one load, and it checks that
 * a refusal and a logged message always come together.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/TSubtitles.h"

namespace {

// Every printable character 10 pixels wide, so widths are easy to reckon.
std::shared_ptr<TBitmapFont> EvenFont() {
    // Codes 32 to 126 are each 8 wide but advance 10, so a string is 10 pixels per character.
    std::ostringstream fnt;
    fnt << "common lineHeight=20 base=16 scaleW=256  scaleH=256  pages=1 packed=0\n";
    for (int c = 32; c < 127; ++c)
        fnt << "char id=" << c
            << "    x=0    y=0    width=8   height=16  xoffset=0   yoffset=0   xadvance=10  "
               "page=0\n";
    auto font = std::make_shared<TBitmapFont>();
    std::istringstream in(fnt.str());
    font->ReadDescription(in, 0);
    return font;
}

std::string Block(int startMs, int durationMs, const std::string& text) {
    return "[LINE]\nStart Time:" + std::to_string(startMs) +
           "\nDuration:" + std::to_string(durationMs) + "\n" + text + "\n";
}

class SubtitlesTest : public ToolkitTest {
protected:
    std::shared_ptr<TSubtitles> FromText(const std::string& text, int width = 600) {
        return TSubtitles::CreateFromText(text, "Subs.txt", 512, 500, width, EvenFont(), 500);
    }
    // The problem the text is refused for (reported and logged), or "" when it loads.
    std::string ProblemOf(const std::string& text) {
        std::filesystem::remove(dir.Path() / "ErrorLog.txt");
        auto subtitles = FromText(text);
        const std::string logged = testsupport::LastErrorLogEntry(dir.Path());
        EXPECT_EQ(subtitles == nullptr, !logged.empty()) << "refused exactly when reported";
        return logged;
    }
    static void Tick(TSubtitles& s, int ticks) {
        for (int i = 0; i < ticks; ++i) s.Manage();
    }
};

}  // namespace

TEST_F(SubtitlesTest, AFirstSubtitleAtZeroShowsOnTheFirstFrameFadingIn) {
    auto s = FromText(Block(0, 1000, "Hello") + Block(2000, 1000, "Again"));
    EXPECT_EQ(s->_currentSubtitle, 0);
    EXPECT_EQ(s->_currentSubtitleVisible, 1);
    EXPECT_FLOAT_EQ(s->_fadeInCounter, 100);  // 500 ms at 5 ms a tick

    // A start 5 ms in is one tick away, so nothing shows before the first Manage.
    auto later = FromText(Block(5, 1000, "Hello"));
    EXPECT_EQ(later->_currentSubtitle, -1);
    EXPECT_EQ(later->_currentSubtitleVisible, 0);
}

TEST_F(SubtitlesTest, EachSubtitleShowsForItsWindowOnly) {
    // At 5 ms a tick, One runs from tick 20 to 60 and Two from 100 to 120, which is EndTime. Ticks
    // 19, 61 and 121 are just outside, and the index stays on the last subtitle while it is
    // hidden.
    auto s = FromText(Block(100, 200, "One") + Block(500, 100, "Two"));
    struct Case {
        int tick, current, visible;
    } cases[] = {{19, -1, 0}, {20, 0, 1}, {60, 0, 1}, {61, 0, 0}, {100, 1, 1}, {121, 1, 0}};
    int at = 0;
    for (const Case& c : cases) {
        Tick(*s, c.tick - at);
        at = c.tick;
        EXPECT_EQ(s->_currentSubtitle, c.current) << "tick " << c.tick;
        EXPECT_EQ(s->_currentSubtitleVisible, c.visible) << "tick " << c.tick;
    }
    EXPECT_EQ(s->EndTime(), 120);
}

TEST_F(SubtitlesTest, ASubtitleMayStartExactlyWhenThePreviousEndsButNotEarlier) {
    EXPECT_EQ(ProblemOf(Block(0, 1000, "One") + Block(1000, 500, "Two")), "");
    EXPECT_EQ(ProblemOf(Block(0, 1000, "One") + Block(999, 500, "Two")),
              "Subtitle at 999 ms starts before the one at 0 ms has ended (at 1000 ms) (Subs.txt, "
              "line 5); the intro plays without subtitles.");
}

// The game goes on without subtitles; the message names the file and the line, in
// milliseconds, with the line's bytes printable.
TEST_F(SubtitlesTest, BrokenFilesAreReportedAndLeaveNoSubtitles) {
    const std::string after = "; the intro plays without subtitles.";
    // The last case shows unprintable bytes as upper-case \x escapes and a long line cut after 41
    // of its 100 x's, ending in "...".
    struct Case {
        std::string text, message;
    } cases[] = {
        {"Start Time:0\nDuration:10\nHi\n",
         "Subtitle file has \"Start Time:0\" where a [LINE] header should be (Subs.txt, line 1)"},
        {Block(0, 10, "Hi") + "oops\n", ""},  // text lines run to the next "[" line
        {Block(0, 10, "Hi") + "[LIEN]\n",
         "Subtitle file has \"[LIEN]\" where a [LINE] header should be (Subs.txt, line 5)"},
        {"[LINE]\nStart Time:soon\nDuration:10\nHi\n",
         "Subtitle start time is not a number of milliseconds: \"Start Time:soon\" (Subs.txt, "
         "line 2)"},
        {"[LINE]\nStart Time:0\nDuration:10 s\nHi\n",
         "Subtitle duration is not a number of milliseconds: \"Duration:10 s\" (Subs.txt, line "
         "3)"},
        {"[LINE]\nStart Time:0\n", "Subtitle duration missing at the end (Subs.txt, line 2)"},
        {"[LINE]\nStart Time:\x01\xff" + std::string(100, 'x') + "\nDuration:1\n",
         "Subtitle start time is not a number of milliseconds: \"Start Time:\\x01\\xFF" +
             std::string(41, 'x') + "...\" (Subs.txt, line 2)"},
    };
    // An empty expected message means the text loads; "oops" is read as a second text line.
    for (const Case& c : cases)
        EXPECT_EQ(ProblemOf(c.text), c.message.empty() ? "" : c.message + after) << c.text;
}

TEST_F(SubtitlesTest, ReadsHeadersInAnyCaseWithCrLfAndAByteOrderMark) {
    // Headers match in any case, CR LF endings and a leading byte order mark are accepted, spaces
    // before the start time are skipped, and a blank line stays as an empty text line.
    auto s = FromText(
        "\xEF\xBB\xBF[line]\r\nStart Time:  50\r\nDuration:100\r\nA\r\n\r\nB\r\n"
        "[Line]\r\nStart Time:150\r\nDuration:100\r\nC\r\n");
    ASSERT_EQ(s->_linesCount, 2);
    // Times are kept in ticks: 50 ms is 10 and 100 ms is 20.
    EXPECT_EQ(s->_lines[0].startTime, 10);
    EXPECT_EQ(s->_lines[0].duration, 20);
    EXPECT_EQ(s->_lines[0].textArray, (std::vector<std::string>{"A", "", "B"}));
    EXPECT_EQ(s->_lines[1].textArray, (std::vector<std::string>{"C"}));
}

TEST_F(SubtitlesTest, LinesWiderThanTheWrapWidthWrap) {
    // Each character is 10 pixels: "aaaa bbbb" is 90 wide, "aaaa bbbb cccc" 140.
    auto s = FromText(Block(0, 10, "aaaa bbbb cccc dd") + Block(10, 10, "short"), 100);
    // Adding " cccc" would make the first row 140, over 100, so the break comes after "bbbb".
    EXPECT_EQ(s->_lines[0].textArray, (std::vector<std::string>{"aaaa bbbb", "cccc dd"}));
    EXPECT_EQ(s->_lines[1].textArray, (std::vector<std::string>{"short"}));
}

TEST_F(SubtitlesTest, AFileTooLargeOrMissingIsRefusedBeforeItIsRead) {
    // TextPath points at the temp folder where Big.txt is written and where the missing-file
    // message looks.
    Game->TextPath = Game->SubPath;
    {
        std::ofstream big(Game->SubPath + "Big.txt", std::ios::binary);
        // MAX_FILE_BYTES of text plus the block's header lines takes the file over the limit.
        big << Block(0, 10, std::string(TSubtitles::MAX_FILE_BYTES, 'x'));
    }
    EXPECT_EQ(TSubtitles::Create("Big.txt", 0, 0, 100, EvenFont(), 0), nullptr);
    EXPECT_NE(testsupport::LastErrorLogEntry(dir.Path()).find("is too large"), std::string::npos);
    EXPECT_EQ(TSubtitles::Create("Missing.txt", 0, 0, 100, EvenFont(), 0), nullptr);
    EXPECT_EQ(testsupport::LastErrorLogEntry(dir.Path()),
              "Subtitle file " + Game->SubPath +
                  "Missing.txt is missing; the intro plays without subtitles.");
}
