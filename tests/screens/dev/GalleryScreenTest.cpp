/*
 * Tests the developer gallery screen, loaded through the game's real loader over the shipped data.
 * SetUp registers a probe as the Demo screen and the gallery itself, runs the loader with Demo as
 * its first screen, then points the gallery's BackTo at Demo and starts it with the fade finished.
 * The sound hook records every name played, and the tests check texts, a drawn frame, the yes/no
 * dialog, the name field and the way back.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "framework/AssetBanks.h"
#include "framework/TGameText.h"
#include "framework/TImageBank.h"
#include "framework/TSoundBank.h"
#include "platform/AudioDevice.h"
#include "platform/Keys.h"
#include "screens/dev/TGalleryScreen.h"
#include "screens/frontdoor/TGameLoader.h"
#include "tests/screens/ShippedDataFixture.h"
#include "toolkit/GameFonts.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

// The gallery over the generated data folder, loaded as the game loads it, on the dummy display.
class GalleryScreenTest : public ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        ToolkitTextLookup = [](const std::string& key) { return GameText.FindString(key); };
        // Each sound name is kept in played so a test can check that a sound such as
        // "InvalidClick" was played.
        ToolkitSoundPlayer = [this](const std::string& n, float) { played.push_back(n); };
        Screens().Put(ScreenId::Demo, back);
        Screens().Put(ScreenId::Gallery, gallery);
        loader.FirstScreen = ScreenId::Demo;
        loader.Run();
        // BackTo is set to Demo, where the probe is registered, so leaving the gallery lands on
        // the probe.
        gallery.BackTo = ScreenId::Demo;
        gallery.PreStart();
        Game->GameFade.Finish();
        Game->SuspendedEvent = 0;
    }
    void TearDown() override {
        gallery.Kill();
        ToolkitTextLookup = nullptr;
        ToolkitSoundPlayer = nullptr;
        ShippedDataTest::TearDown();
    }
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) Game->LogicWrapper();
    }
    // Type only queues a KeyChar event; callers run the ticks that process it.
    void Type(int c) { TEventSource::Inject({platform::Event::Type::KeyChar, c, 0, 0}); }
    void ClickNameField() {
        // The click lands 20 pixels right of and below the name field's origin, inside the field.
        TEventSource::InjectClick(static_cast<int>(TGalleryScreen::NAME_X + 20),
                                  static_cast<int>(TGalleryScreen::NAME_Y + 20));
        Run(2);
    }

    TGameLoader loader;
    ProbeScreen back{"back"};
    TGalleryScreen gallery;
    std::vector<std::string> played;
};

TEST_F(GalleryScreenTest, LoadsItsTextsAndDrawsThePanelOverTheDimmedChapter) {
    EXPECT_EQ(Game->CurrentTScreen, &gallery);
    EXPECT_EQ(gallery.Title->Text, GameText.FindString("Gallery Title"));
    EXPECT_FALSE(gallery.Title->Text.empty());
    EXPECT_EQ(gallery.AnswerLabel->Text, GameText.FindString("Gallery Answer None"));
    EXPECT_GT(gallery.Story->TotalLines, 2) << "the story paragraph wraps";
    // The gallery's list holds 12 items.
    EXPECT_EQ(gallery.List.Items.size(), 12u);

    Run(5);
    gallery.Draw();
    platform::Pixmap shot = Game->Gfx->Grab();
    // Brightness is the sum of a pixel's three colour bytes, so 0 means black.
    auto brightness = [&](int x, int y) {
        const uint8_t* p = shot.At(x, y);
        return p[0] + p[1] + p[2];
    };
    // Outside the panel the chapter picture shows dimmed; inside it, the panel's dark blue.
    EXPECT_GT(brightness(10, 384), 0) << "the chapter picture is drawn";
    const uint8_t* inside = shot.At(512, 600);
    EXPECT_GT(inside[2], inside[0]) << "the panel's blue behind the widgets";
}

TEST_F(GalleryScreenTest, TheYesNoAnswerShowsOnceTheDialogHasSlidOut) {
    struct Case {
        int key;
        int answer;
        const char* shown;
    };
    // Y must set Answer to 1 and N to -1, each with its own label text.
    for (const Case& c : {Case{platform::keys::KEY_A + ('Y' - 'A'), 1, "Gallery Answer Yes"},
                          Case{platform::keys::KEY_A + ('N' - 'A'), -1, "Gallery Answer No"}}) {
        gallery.Ask();
        ASSERT_TRUE(gallery.DialogOpen());
        Run(100);  // slides in
        std::string before = gallery.AnswerLabel->Text;
        // Two ticks after the key the dialog is still sliding out, and the label must not change
        // until it has gone.
        Key(c.key);
        Run(2);
        EXPECT_TRUE(gallery.DialogOpen()) << "still sliding out";
        EXPECT_EQ(gallery.AnswerLabel->Text, before) << "the answer waits for the dialog to go";
        Run(200);
        EXPECT_FALSE(gallery.DialogOpen());
        EXPECT_EQ(gallery.Answer, c.answer);
        EXPECT_EQ(gallery.AnswerLabel->Text, GameText.FindString(c.shown));
        // IgnoreEscapeKey must be back to 0, or a later Escape would not leave the gallery.
        EXPECT_EQ(Game->IgnoreEscapeKey, 0) << "Escape leaves the gallery again";
    }
}

TEST_F(GalleryScreenTest, TheNameFieldRefusesBannedCharactersAndKeepsTheRest) {
    ClickNameField();
    ASSERT_TRUE(gallery.Typing());
    testing::internal::CaptureStdout();
    // '#' and '/' are refused, so the field ends with "Anne". Each refusal is printed to stdout
    // and plays "InvalidClick".
    for (int c : {'A', 'n', '#', 'n', '/', 'e'}) {
        Type(c);
        Run(1);
    }
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(gallery.NameInput.Text, "Anne");
    EXPECT_NE(out.find("Gallery: refused character #"), std::string::npos);
    EXPECT_NE(out.find("Gallery: refused character /"), std::string::npos);
    EXPECT_NE(std::find(played.begin(), played.end(), "InvalidClick"), played.end());

    // Enter ends typing and commits the text into Name and the name label.
    Key(platform::keys::ENTER);
    Run(2);
    EXPECT_FALSE(gallery.Typing());
    EXPECT_EQ(gallery.Name, "Anne");
    EXPECT_EQ(gallery.NameLabel->Text, ToolkitTextWith("Gallery Name Shown", "Anne"));

    // Escape while typing throws the new letters away and stays on the screen.
    ClickNameField();
    // The 'x' typed in this second edit must be discarded by Escape without leaving the screen or
    // starting a fade.
    Type('x');
    Run(1);
    Key(platform::keys::ESCAPE);
    Run(2);
    EXPECT_FALSE(gallery.Typing());
    EXPECT_EQ(gallery.Name, "Anne");
    EXPECT_EQ(Game->CurrentTScreen, &gallery);
    EXPECT_FALSE(Game->Fading());
}

TEST_F(GalleryScreenTest, BackAndEscapeBothLeadToTheScreenItCameFrom) {
    // The first round uses the Back button and the second uses Escape. If the gallery is no longer
    // current, it is started again between rounds.
    for (bool useEscape : {false, true}) {
        if (Game->CurrentTScreen != &gallery) {
            gallery.PreStart();
            Game->GameFade.Finish();
        }
        if (useEscape)
            Key(platform::keys::ESCAPE);
        else
            TEventSource::InjectClick(865, 673);  // the Back button
        // Up to 200 ticks are allowed for the fade to reach the probe.
        for (int i = 0; i < 200 && Game->CurrentTScreen != &back; ++i) Game->LogicWrapper();
        EXPECT_EQ(Game->CurrentTScreen, &back) << (useEscape ? "Escape" : "Back");
    }
}
