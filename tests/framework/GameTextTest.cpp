/*
 * Checks the game text reader. A text file holds records, each a "[TEXT]" header line, a key line,
 * then text lines up to the next header, and they are looked up by key ignoring letter case. The
 * fixture points the text path at a "text" folder in the temp dir. Write puts gametext.txt there
 * and returns the full path the reader names in its messages. Tests go through the shared GameText
 * object or a fresh one from TGameText::Create. They check lookups, the joined-string form, and
 * the fatal errors and log lines for broken or missing files.
 */
#include "framework/AssetBanks.h"
#include "framework/TFatalExit.h"
#include "framework/TGameText.h"
#include "tests/framework/FrameworkFixture.h"

class GameTextTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Game->SetTextPath(dir.Path().string() + "/text");
    }
    // Returns the path in the same form the reader reports, so tests can match log lines exactly.
    std::string Write(const std::string& text) {
        testsupport::WriteFile(dir.Path() / "text" / "gametext.txt", text);
        return Game->TextPath + "gametext.txt";
    }
    std::string ErrorLog() { return testsupport::ReadFile(dir.Path() / "ErrorLog.txt"); }
    using Lines = std::vector<std::string>;
};

TEST_F(GameTextTest, RecordsReadInAnyLineEndingAndLetterCase) {
    struct Case {
        const char* what;
        std::string file;
        const char* key;
        std::vector<std::string> lines;
    } cases[] = {
        {"LF", "[TEXT]\nClick Text\nClick to go on\n", "Click Text", {"Click to go on"}},
        {"CR LF", "[TEXT]\r\nClick Text\r\nClick to go on\r\n", "CLICK TEXT", {"Click to go on"}},
        {"no final line end", "[TEXT]\nA\nlast", "a", {"last"}},
        {"header in any case", "[text]\nA\none\n[Text]\nB\ntwo\n", "b", {"two"}},
        {"byte-order mark", "\xEF\xBB\xBF[TEXT]\nA\none\n", "A", {"one"}},
        {"blank lines belong to the text",
         "[TEXT]\nA\none\n\nthree\n\n[TEXT]\nB\nx\n",
         "A",
         {"one", "", "three", ""}},
        {"a key without text", "[TEXT]\nEmpty\n[TEXT]\nB\nx\n", "empty", {}},
        {"UTF-8 kept",
         "[TEXT]\nName\nDuchesse de Léon — “Bella”\n",
         "NAME",
         {"Duchesse de Léon — “Bella”"}},
        {"spaces around the key", "[TEXT]\n  Spaced Key \nyes\n", "spaced key", {"yes"}},
        {"a later record replaces", "[TEXT]\nA\nold\n[TEXT]\nA\nnew\n", "A", {"new"}},
    };
    // Every case overwrites the same file and reads it again. Reading replaces all earlier
    // records, so each case starts from only its own text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.file);
        GameText.Read("gametext.txt");
        // Lookups ignore letter case and the spaces around a key. A key whose record has no lines
        // is still contained, and Find then returns an empty list.
        EXPECT_TRUE(GameText.Contains(c.key));
        EXPECT_EQ(GameText.Find(c.key), c.lines);
    }
}

TEST_F(GameTextTest, FindStringJoinsTheLinesWithCrLf) {
    Write("[TEXT]\nIntro\nFirst line\nSecond line\n");
    auto text = TGameText::Create("gametext.txt");
    // Lines are joined with "\r\n" and no line end follows the last one. A missing key gives an
    // empty string from FindString and an empty list from Find.
    EXPECT_EQ(text->FindString("intro"), "First line\r\nSecond line");
    EXPECT_EQ(text->FindString("missing"), "");
    EXPECT_TRUE(text->Find("missing").empty());
    // Count gives the number of records, here the single "Intro".
    EXPECT_EQ(text->Count(), 1u);
}

// A blank caption says nothing to anyone; the log names the key and the file, once.
TEST_F(GameTextTest, AMissingKeyIsNamedWithItsFileOnce) {
    Write("[TEXT]\nIntro\nFirst line\n");
    auto text = TGameText::Create("gametext.txt");
    // Capturing standard error keeps the missing-key report out of the test output.
    testing::internal::CaptureStderr();
    EXPECT_EQ(text->FindString("Button Nowhere"), "");
    EXPECT_EQ(text->FindString("button nowhere"), "");
    EXPECT_FALSE(text->Contains("Other"));
    testing::internal::GetCapturedStderr();
    // The message keeps the key as first asked for, "Button Nowhere", and names the full file
    // path.
    const std::string said =
        "Game text 'Button Nowhere' is missing from " + Game->TextPath + "gametext.txt.";
    const std::string log = ErrorLog();
    ASSERT_NE(log.find(said), std::string::npos) << log;
    // Searching again from one past the first match must find nothing. The second lookup in lower
    // case therefore does not log a second line.
    EXPECT_EQ(log.find(said, log.find(said) + 1), std::string::npos) << "once";
    EXPECT_EQ(log.find("Other"), std::string::npos) << "asking whether it is there is not a fault";
}

TEST_F(GameTextTest, ReadingAgainForgetsTheOldTexts) {
    Write("[TEXT]\nA\none\n");
    GameText.Read("gametext.txt");
    Write("[TEXT]\nB\ntwo\n");
    GameText.Read("gametext.txt");
    EXPECT_FALSE(GameText.Contains("A"));
    EXPECT_TRUE(GameText.Contains("B"));
    // GameText is shared and outlives the test, so its records are cleared here.
    GameText.Clear();
}

TEST_F(GameTextTest, ABrokenFileNamesTheFileAndTheLine) {
    struct Case {
        const char* what;
        std::string file;
        std::string message;
    } cases[] = {
        {"text before the first header", "Click Text\n[TEXT]\nA\nx\n", "[TEXT] header hot found"},
        {"a stray line after a record", "[TEXT]\nA\nx\n[TEXTS]\nB\n", "[TEXT] header hot found"},
        {"a header with no key", "[TEXT]\nA\nx\n[TEXT]\n", "Key missing after the [TEXT] header"},
    };
    int expectedLine[] = {1, 4, 4};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = Write(c.file);
        // Read logs the message and then throws TFatalExit. The log line has the form "message
        // (path, line N)".
        EXPECT_THROW(GameText.Read("gametext.txt"), TFatalExit);
        std::string expected =
            c.message + " (" + path + ", line " + std::to_string(expectedLine[i++]) + ")";
        EXPECT_NE(ErrorLog().find(expected), std::string::npos) << expected;
    }
}

TEST_F(GameTextTest, AMissingFileIsFatal) {
    // A missing file is fatal too. The log names the full path made from TextPath.
    EXPECT_THROW(GameText.Read("nowhere.txt"), TFatalExit);
    EXPECT_NE(ErrorLog().find("Error loading file " + Game->TextPath + "nowhere.txt"),
              std::string::npos);
}

TEST_F(GameTextTest, TheShippedFileHoldsEveryKeyTheCodeAsksFor) {
    // Reads the data file in the source tree, so a key removed from it fails here.
    Game->SetTextPath(std::string(ROSEWICK_SOURCE_DIR) + "/data/text");
    GameText.Read("gametext.txt");
    // The key list holds each key the code looks up by name; every one must give non-empty text.
    for (const char* key : {"Click Text"}) EXPECT_FALSE(GameText.FindString(key).empty()) << key;
    GameText.Clear();
}
