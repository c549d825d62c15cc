/*
 * Tests the toolkit's modal dialogs: plain OK and yes/no dialogs made in memory, and the game's
 * confirm, message and name-entry dialogs built from the shipped data folder. The fixture routes
 * every sound through a lambda into played, so tests can check which sounds fired and in what
 * order. Each dialog is driven by calling Manage once per tick, and Run repeats that until a
 * nonzero result or a tick limit. Keys and clicks are fed through KeyHitCounts and Game->Mouse
 * before the Manage call that should see them.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/Keyboard.h"
#include "platform/PathResolver.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TDialogOK.h"
#include "toolkit/TDialogYesNo.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

class DialogTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Only the names are recorded and the volume is dropped, so assertions compare plain
        // sequences of names.
        ToolkitSoundPlayer = [this](const std::string& n, float) { played.push_back(n); };
    }
    // The sound player captures this, so it and the text lookup are cleared here; a hook left set
    // would call into a fixture that no longer exists.
    void TearDown() override {
        ToolkitSoundPlayer = nullptr;
        ToolkitTextLookup = nullptr;
        ClearGameFonts();
        ToolkitTest::TearDown();
    }
    // A plain dialog with a one-button menu made in memory.
    std::shared_ptr<TDialogOK> PlainOK() {
        // The menu's only button is an 80 by 30 solid image named OK, so clicks and Escape have a
        // target without any files on disk.
        auto d = TDialogOK::Create("Hello", nullptr, 300, 0, 0, 0);
        d->Menu = TMenu::Create("", "", 0, 0, 10);
        auto b = std::make_shared<TButton>();
        b->SetImages(SolidImage(80, 30), nullptr, nullptr);
        b->SetName("OK");
        d->Menu->AddButton(b);
        return d;
    }
    // In a helper, a failed ASSERT returns only from the helper, so every caller checks
    // HasFatalFailure and returns itself before touching the missing data.
    void UseShippedData() {
        ASSERT_TRUE(ShippedFontsPresent()) << "the generated data folder is missing";
        ASSERT_TRUE(platform::PathResolver::Exists(ShippedData("menus/OK.png")));
        std::string data =
            platform::PathResolver::Resolve(std::string(ROSEWICK_BUILD_DIR) + "/Data");
        Game->SetImagePath(data + "/graphics");
        Game->SetMenuPath(data + "/menus");
        Game->SetFontPath(data + "/fonts");
        LoadGameFonts();
    }
    // Stops at the first nonzero result, so no further ticks run on a dialog that has already
    // closed; returns 0 if no result comes within ticks calls.
    int Run(TDialog& d, int ticks) {
        int r = 0;
        for (int i = 0; i < ticks && r == 0; ++i) r = d.Manage();
        return r;
    }
    std::vector<std::string> played;
};

// With no out transition, Close hands back its result at once and the dialog goes inactive in the
// same call.
TEST_F(DialogTest, WithoutAnOutTransitionTheResultComesAtOnce) {
    auto d = PlainOK();
    d->Start();
    EXPECT_EQ(d->Active, 1);
    EXPECT_EQ(d->Close(1), 1);
    EXPECT_EQ(d->CloseResult, 1);
    EXPECT_EQ(d->Active, 0);
}

TEST_F(DialogTest, TheResultWaitsForTheSlideOut) {
    auto d = PlainOK();
    d->SlideOutSound = "out";
    d->SetTransitions(0, 100, 0, 0, 3, 0, 0);  // out over 20 ticks
    d->Start();
    // With a slide-out, Close returns 0 and plays the out sound at once; the result 1 only appears
    // in CloseResult on the twentieth Manage, when the slide ends.
    EXPECT_EQ(d->Close(1), 0);
    EXPECT_EQ(played, (std::vector<std::string>{"out"}));
    for (int i = 0; i < 19; ++i) {
        d->Manage();
        EXPECT_EQ(d->CloseResult, 0) << i;
    }
    EXPECT_GT(d->OffsetY, 0);  // on its way down
    d->Manage();
    EXPECT_EQ(d->CloseResult, 1);
    EXPECT_EQ(d->Active, 0);
}

TEST_F(DialogTest, SlidesInFromItsEdge) {
    // Each edge offset moves the centred dialog just off screen. Slide 1 shifts it up by y + h =
    // 334 + 100 = 434, and slide 2 shifts it right by 662, so its left edge sits at 362 + 662 =
    // 1024. Slide 3 puts its top at 334 + 434 = 768, and slide 4 puts its right edge at 362 + 300
    // − 662 = 0. Slide 0 means no offset.
    struct Case {
        int slide;
        float ox, oy;
    } cases[] = {{1, 0, -434}, {2, 662, 0}, {3, 0, 434}, {4, -662, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        auto d = TDialogOK::Create("x", nullptr, 300, 100, 0, 0);
        d->SetTransitions(100, 0, 0, 0, c.slide, 0, 0);
        d->Start();  // centred: x 362, y 334 with h 100
        // h and y are forced after Start and CalcOffset is run again, so the expected offsets rest
        // on a height of 100 whatever Start measured.
        d->h = 100;
        d->y = 334;
        d->CalcOffset();
        EXPECT_FLOAT_EQ(d->OffsetX, c.ox) << c.slide;
        EXPECT_FLOAT_EQ(d->OffsetY, c.oy) << c.slide;
        // Twenty ticks cover the 100 ms slide-in and bring both offsets back to zero.
        for (int i = 0; i < 20; ++i) d->Manage();
        EXPECT_FLOAT_EQ(d->OffsetX, 0);
        EXPECT_FLOAT_EQ(d->OffsetY, 0);
        EXPECT_EQ(d->Transitioning, 0);
    }
}

TEST_F(DialogTest, RandomSlidePicksAnEdgeEachStart) {
    std::set<int> seen;
    auto d = PlainOK();
    // Slide 5 is resolved anew on every Start to one of the four edges; forty starts must show at
    // least three of them.
    d->SetTransitions(100, 0, 0, 0, 5, 0, 0);
    for (int i = 0; i < 40; ++i) {
        d->Start();
        EXPECT_GE(d->Slide, 1);
        EXPECT_LE(d->Slide, 4);
        seen.insert(d->Slide);
    }
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(DialogTest, EscapeClosesAnOKDialogWithOneAndAYesNoDialogWithMinusOne) {
    Game->IgnoreEscapeKey = 0;
    auto ok = PlainOK();
    ok->Start();
    EXPECT_EQ(Game->IgnoreEscapeKey, 1);  // the framework leaves Escape to the dialog
    KeyHitCounts[platform::keys::ESCAPE] = 1;
    EXPECT_EQ(ok->Manage(), 1);
    // Closing gives Escape back to the framework by resetting IgnoreEscapeKey.
    EXPECT_EQ(Game->IgnoreEscapeKey, 0);

    auto yn = TDialogYesNo::Create("Sure?", nullptr, 300, 0, 0, 0);
    int noCalls = 0;
    // On a yes/no dialog Escape counts as No: NoFunc runs once and Manage returns -1.
    yn->NoFunc = [&](TDialogYesNo&) { noCalls++; };
    yn->Start();
    KeyHitCounts[platform::keys::ESCAPE] = 1;
    EXPECT_EQ(yn->Manage(), -1);
    EXPECT_EQ(noCalls, 1);
}

TEST_F(DialogTest, ClickingTheButtonCloses) {
    auto d = PlainOK();
    d->Start();
    auto b = d->Menu->Buttons.front();
    // Pointing five pixels inside the button's top-left corner makes the press land on it wherever
    // the menu laid it out.
    Game->Mouse.MoveTo(static_cast<int>(b->x) + 5, static_cast<int>(b->y) + 5);
    Game->Mouse.ButtonDown(1);
    EXPECT_EQ(d->Manage(), 1);
}

TEST_F(DialogTest, NothingIsClickedWhileSlidingIn) {
    auto d = PlainOK();
    d->SetTransitions(100, 0, 0, 0, 0, 0, 0);
    d->Start();
    KeyHitCounts[platform::keys::ESCAPE] = 1;
    // While the dialog slides in, input is ignored: Escape gives 0 and the dialog stays active.
    EXPECT_EQ(d->Manage(), 0);
    EXPECT_EQ(d->Active, 1);
}

TEST_F(DialogTest, TheGamesConfirmDialogSlidesInAndAnswersY) {
    UseShippedData();
    if (HasFatalFailure()) return;
    OpenGraphics();
    // Wrapping each key in angle brackets shows which text keys the dialog looked up.
    ToolkitTextLookup = [](const std::string& key) { return "<" + key + ">"; };
    auto d = CreateConfirmDialog("Really leave the ball?");
    EXPECT_EQ(d->TextHeader->Text, "<Confirm>");
    ASSERT_TRUE(d->Menu->FindButton("Yes"));
    EXPECT_EQ(d->Menu->FindButton("No")->Caption->Text, "<Button No>");
    EXPECT_EQ(d->Transitioning, 1);
    // Forty ticks cover the slide-in; Draw runs as well, so drawing with the real fonts and images
    // is exercised too.
    for (int i = 0; i < 40; ++i) {
        d->Manage();
        d->Draw();
    }
    EXPECT_EQ(d->Transitioning, 0);
    EXPECT_EQ(played.back(), "Confirm");
    // Y answers yes; Run returns 1 only after the slide-out, whose sound is then the last one
    // played.
    KeyHitCounts['Y'] = 1;
    EXPECT_EQ(Run(*d, 60), 1);
    EXPECT_EQ(played.back(), "SlideOut");
    d->Kill();
}

TEST_F(DialogTest, AMessageTooLongForTheDialogIsWrittenSmallerAboveItsButton) {
    UseShippedData();
    if (HasFatalFailure()) return;
    OpenGraphics();
    const std::string shortBody = "The shop has something for this place.";
    const std::string longBody =
        "You have played a run of cards without touching the stock. Keep going: every further "
        "card adds to your gold multiplier. Click End Combo (or press the space bar) to bank "
        "the run before you draw.";
    const std::string longer =
        longBody + " The gold it brings is yours to keep, and so is the glory.";
    for (const std::string& body : {shortBody, longBody, longer}) {
        SCOPED_TRACE(body.size());
        auto d = CreateMessageDialog("A combo!", body);
        for (int i = 0; i < 40; ++i) d->Manage();
        const TLabel& text = *d->Caption;
        // The bottom of the message is its top plus the height of all its lines at the scale it
        // was given.
        const float bottom =
            text.Y + static_cast<float>(text.TotalLines * text.LineGap) * text.Scale;
        // Below the header and the gold divider under it, 102 pixels down the picture.
        const float header =
            std::max(d->TextHeader->Y + d->TextHeader->CalcHeight(), d->y + 102.0f);
        EXPECT_LE(bottom, d->Menu->CalcTop());
        EXPECT_GE(text.Y, header);
        if (body == shortBody) {
            EXPECT_EQ(text.Scale, 1.0f) << "a short message keeps its size";
        } else {
            EXPECT_LT(text.Scale, 1.0f) << "too long to fit at full size";
        }
        d->Kill();
    }
}

TEST_F(DialogTest, TheNameDialogRefusesBannedCharactersAndReportsErrors) {
    UseShippedData();
    if (HasFatalFailure()) return;
    auto d = CreateEnterNameDialog("");
    for (int i = 0; i < 40; ++i) d->Manage();
    ASSERT_EQ(d->Transitioning, 0);
    int errors = 0;
    // Only the exact text Taken is rejected, with -1 and a message, and each error dialog the name
    // dialog asks for is counted.
    d->ErrorCheckFunc = [&](const std::string& text, std::string& message) {
        if (text != "Taken") return 0;
        message = "In use";
        return -1;
    };
    d->ErrorDialogFunc = [&](const std::string& message) {
        errors++;
        return TDialogOK::Create(message, nullptr, 200, 0, 0, 0);
    };
    // The @ is refused, so six typed characters leave five letters.
    for (char c : std::string("ta@ken")) PushChar(c);
    for (int i = 0; i < 6; ++i) d->Manage();
    EXPECT_EQ(d->TextInput.Text, "taken");
    KeyHitCounts[platform::keys::ENTER] = 1;
    EXPECT_EQ(d->Manage(), 0);
    EXPECT_EQ(errors, 1);  // "Taken" after its first letter is raised
    ASSERT_TRUE(d->DialogOK);
    // Escape closes only the error dialog and hands input back to the text field.
    KeyHitCounts[platform::keys::ESCAPE] = 1;
    d->Manage();
    EXPECT_FALSE(d->DialogOK);
    EXPECT_EQ(d->TextInput.Active, 1);
    PushChar('s');
    d->Manage();
    KeyHitCounts[platform::keys::ENTER] = 1;
    // Takens passes the check, so Enter closes the dialog with 1 and the keys are unblocked again.
    EXPECT_EQ(Run(*d, 60), 1);
    EXPECT_EQ(d->TextInput.Text, "Takens");
    EXPECT_EQ(Game->BlockKeys, 0);
}
