// The credits reached from the options, over the generated data folder.
#include <gtest/gtest.h>

#include <string>

#include "framework/Keyboard.h"
#include "framework/TGameText.h"
#include "framework/TProfile.h"
#include "framework/TSoundBank.h"
#include "platform/Keys.h"
#include "screens/pages/TCreditsScreen.h"
#include "screens/pages/TOptionsScreen.h"
#include "tests/screens/PlayScreenFixture.h"

namespace {

class CreditsScreenTest : public PlayScreenTest {
protected:
    // The three screens are registered under their ids so that moving between them reaches these
    // instances.
    void SetUp() override {
        PlayScreenTest::SetUp();
        UseMenuBasics();
        Screens().Put(ScreenId::Title, title);
        Screens().Put(ScreenId::Options, options);
        Screens().Put(ScreenId::Credits, credits);
    }
    void TearDown() override {
        credits.Kill();
        options.Kill();
        PlayScreenTest::TearDown();
    }
    // Entered from the options, as their Credits button does.
    void OpenFromOptions() {
        // The credits go back to the last screen, so setting it here decides where Escape, a click
        // or OK lead.
        Game->LastTScreen = &options;
        credits.PreStart();
        // No fade is running when the steps start, so the first Logic already answers input.
        Game->GameFade.Active = 0;
    }
    // Hits and keys are cleared after each Logic so that one input acts in one step only.
    void Step(TScreen& s) {
        s.Logic();
        Game->Mouse.ClearMouseHit();
        FlushKeyboard();
    }
    void ClickAt(TScreen& s, float x, float y) {
        Game->Mouse.MoveTo(static_cast<int>(x), static_cast<int>(y));
        // Marking button one down and recomputing the totals gives the next Logic a click.
        Game->Mouse.h1 = 1;
        Game->Mouse.CalcButtonTotals();
        Step(s);
    }
    void ClickButton(TScreen& s, TMenu& menu, const std::string& name) {
        auto b = menu.FindButton(name);
        ASSERT_TRUE(b) << name;
        // Clicks the centre of the named button; a missing button stops the test and names it.
        ClickAt(s, b->x + b->w / 2.0f, b->y + b->h / 2.0f);
    }

    ProbeScreen title{"title"};
    TOptionsScreen options;
    TCreditsScreen credits;
};

TEST_F(CreditsScreenTest, HeadersAndNamesTakeTheirOwnColours) {
    OpenFromOptions();
    ASSERT_TRUE(credits.credits);
    const auto& s = *credits.credits;
    EXPECT_EQ(s._linesOnScreen, 15);
    EXPECT_FLOAT_EQ(s._y, 50);
    EXPECT_FLOAT_EQ(s._x, 512);
    int headers = 0, body = 0;
    for (const std::string& line : s._textArray) {
        const TColor& c = s.LineColour(line);
        // A leading asterisk marks a header, drawn in 240, 240, 240, while names take 248, 194,
        // 99.
        bool header = !line.empty() && line[0] == '*';
        (header ? headers : body)++;
        EXPECT_EQ(c.R, header ? 240 : 248) << line;
        EXPECT_EQ(c.G, header ? 240 : 194) << line;
        EXPECT_EQ(c.B, header ? 240 : 99) << line;
        // Every line fits the width it was wrapped at.
        EXPECT_LE(credits.creditsFont->StringWidth(line), TCreditsScreen::TEXT_WIDTH) << line;
    }
    EXPECT_GE(headers, 8);
    EXPECT_GE(body, 30);
}

TEST_F(CreditsScreenTest, TheNamesRollUpAndBeginAgainAfterTheLast) {
    OpenFromOptions();
    auto& s = *credits.credits;
    const int lines = static_cast<int>(s._textArray.size());
    const float start = s._currentScrollPos;
    Step(credits);
    EXPECT_GT(s._currentScrollPos, start) << "the text moves every tick";
    // Through every line and round again to the first.
    bool wrapped = false;
    int last = s._currentLine;
    // Up to 200 ticks are allowed per line; a drop in the current line index marks the wrap back
    // to the start.
    for (int tick = 0; tick < 200 * lines && !wrapped; ++tick) {
        Step(credits);
        wrapped = s._currentLine < last;
        last = s._currentLine;
    }
    ASSERT_TRUE(wrapped) << "never came round after " << lines << " lines";
    EXPECT_EQ(s._currentLine, 0);
    // 4000 more ticks show that the roll does not stop after coming round.
    for (int tick = 0; tick < 200 * 20; ++tick) Step(credits);
    EXPECT_GT(s._currentLine, 0) << "and it keeps going";
}

TEST_F(CreditsScreenTest, EscapeAClickAnywhereOrOKReturnToTheOptions) {
    enum class How { Escape, ClickAnywhere, OK };
    for (How how : {How::Escape, How::ClickAnywhere, How::OK}) {
        SCOPED_TRACE(static_cast<int>(how));
        OpenFromOptions();
        // Cleared each round so the check below only sees where this round leads.
        Game->DestinationTScreen = nullptr;
        for (int i = 0; i < 10; ++i) Step(credits);
        EXPECT_EQ(Game->DestinationTScreen, nullptr) << "nothing leaves by itself";
        switch (how) {
            case How::Escape:
                KeyHitCounts[platform::keys::ESCAPE]++;
                Step(credits);
                break;
            case How::ClickAnywhere:
                ClickAt(credits, 200, 300);
                break;
            case How::OK:
                ClickButton(credits, *credits.Buttons, "ok");
                break;
        }
        EXPECT_EQ(Game->DestinationTScreen, &options);
        EXPECT_TRUE(Game->GameFade.Active);
        // The fade is finished and the screen killed so the next way starts from a fresh PreStart.
        Game->GameFade.Finish();
        credits.Kill();
    }
}

TEST_F(CreditsScreenTest, TheOptionsCreditsButtonLeadsHere) {
    options.PreStart();
    // With the fade off, the first click on Credits reaches the buttons.
    Game->GameFade.Active = 0;
    auto ok = options.Buttons->FindButton("ok");
    auto button = options.Buttons->FindButton("credits");
    ASSERT_TRUE(ok && button);
    // Side by side on one row, inside the screen.
    EXPECT_FLOAT_EQ(button->y, ok->y);
    EXPECT_GE(button->x, ok->x + ok->w);
    EXPECT_LE(button->x + button->w, 1024);
    ClickButton(options, *options.Buttons, "credits");
    EXPECT_EQ(Game->DestinationTScreen, &credits);
}

}  // namespace
