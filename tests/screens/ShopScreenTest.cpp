/*
 * Tests the shop screen against the generated data folder. SetUp loads the game text, fonts and
 * the shop's hover picture and sound, resets progression, wires fake progress links and registers
 * a probe screen as the map, so leaving the shop shows up as a fade towards that probe. Each test
 * picks a chapter and an amount of gold through Show, which starts the shop and skips its fade,
 * then drives it with injected clicks and keys, each followed by ticks of the game's logic loop.
 * Offer, Settle and WaitClosed wait for a dialog to open, finish its transition or close, and fail
 * after 400 ticks. TearDown kills the shop and clears the shop item table's picture pointers
 * before resetting progression again.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/AssetBanks.h"
#include "framework/Keyboard.h"
#include "framework/TEventSource.h"
#include "framework/TGameText.h"
#include "framework/TImageBank.h"
#include "framework/TProfile.h"
#include "platform/Keys.h"
#include "platform/Wallpaper.h"
#include "progression/LevelDialogs.h"
#include "progression/ProgressionModule.h"
#include "progression/ShopItem.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "screens/mapshop/TShopScreen.h"
#include "screens/play/TTutorial.h"
#include "tests/progression/FakeProgressLinks.h"
#include "tests/screens/ShippedDataFixture.h"
#include "toolkit/GameFonts.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

namespace {

// The shop over the generated data folder; the map is a probe.
class ShopScreenTest : public ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        FatalMissingAssets = 0;  // the effects' particle pictures are not loaded here
        // Toolkit widgets look their texts up in GameText, so captions and labels can be compared
        // with GameText.FindString in the tests.
        ToolkitTextLookup = [](const std::string& key) { return GameText.FindString(key); };
        // Sounds are swallowed by a lambda that ignores both the name and the volume.
        ToolkitSoundPlayer = [](const std::string&, float) {};
        GameText.Read("gametext.txt");
        LoadGameFonts();
        // What the loading screen loads for the shop.
        ImageBank.Load("ShopScreen/Shop Item Mouse Over", "Shop Item Mouse Over");
        SoundBank.Load("HUD/GoalDone");
        // Progression is reset before the links are wired, so each test starts from fresh player
        // and save data.
        ResetProgressionModule();
        events.WireAll();
        // Registering the probe as the map screen lets tests compare Game->DestinationTScreen with
        // &map once Escape leads away.
        Screens().Put(ScreenId::Map, map);
    }
    void TearDown() override {
        shop.Kill();
        // The item table runs from 1 to COUNT inclusive and outlives the test, so its picture
        // pointers are cleared here rather than left for the next test.
        for (int i = 1; i <= ShopItem::COUNT; ++i) {
            ShopItem& item = ShopItem::At(i);
            item.Image = item.SaleImage = item.SaleDownImage = nullptr;
        }
        ResetProgressionModule();
        GameText.Clear();
        ToolkitTextLookup = nullptr;
        ToolkitSoundPlayer = nullptr;
        // Undoes the 0 that SetUp set.
        FatalMissingAssets = 1;
        ShippedDataTest::TearDown();
    }
    // Sets both the unlocked chapter and the current level to one number; for example, Show(2,
    // 1000) opens the shop for chapter 2 with 1000 gold.
    void Show(int unlocked, int gold) {
        Player->Unlocked = unlocked;
        Player->Level = unlocked;
        SaveData->goldCollected = gold;
        shop.PreStart();
        // The fade is finished and the suspended event cleared so that the very next injected
        // input reaches the shop instead of waiting for the fade.
        Game->GameFade.Finish();
        Game->SuspendedEvent = 0;
        Run(5);
    }
    void Run(int ticks) {
        // One tick is one call of the game's logic wrapper, the same step the running game takes.
        for (int i = 0; i < ticks; ++i) Game->LogicWrapper();
    }
    void Settle(TDialog& d) {
        // ASSERT inside a helper only returns from the helper, so callers wrap Settle in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        for (int i = 0; i < 400 && d.Transitioning; ++i) Run(1);
        ASSERT_FALSE(d.Transitioning);
    }
    // Clicks the strip's item of that table index and waits for the offer.
    void Offer(int item) {
        // Stays -1 when the item is not on sale; if it appeared twice, the last index would win.
        int at = -1;
        for (int i = 0; i < shop.ITEM_COUNT; ++i)
            if (shop.CurrentItems[static_cast<size_t>(i)] == item) at = i;
        ASSERT_GE(at, 0) << "item " << item << " is not on sale";
        // Clicks the item's horizontal position on the strip's row, then gives the shop three
        // ticks to open its purchase dialog.
        TEventSource::InjectClick(static_cast<int>(shop.GetImagePos(at)), TShopScreen::STRIP_Y);
        Run(3);
        ASSERT_TRUE(shop.PurchaseDialog());
        ASSERT_NO_FATAL_FAILURE(Settle(*shop.PurchaseDialog()));
    }
    void Key(int code) {
        // Two ticks follow each key so that the shop handles it before the test checks anything.
        TEventSource::InjectKey(code);
        Run(2);
    }
    void WaitClosed() {
        // Polls for up to 400 ticks while the closing dialog plays out.
        for (int i = 0; i < 400 && shop.PurchaseDialog(); ++i) Run(1);
        ASSERT_FALSE(shop.PurchaseDialog());
    }

    TFakeProgressLinks events;
    // Named "map" and installed under ScreenId::Map in SetUp.
    ProbeScreen map{"map"};
    TShopScreen shop;
};

TEST_F(ShopScreenTest, ChapterTwosItemsAreOfferedAndBoughtWithTheGoldThereIs) {
    Show(2, 1000);
    // Fan 1, the ball gown and the gloves are the second chapter's; nothing later.
    EXPECT_EQ(shop.CurrentItems, (std::vector<int>{SHOP_FAN1, SHOP_BALLROOM_DRESS, SHOP_GLOVES1}));
    ASSERT_NO_FATAL_FAILURE(Offer(SHOP_GLOVES1));
    ASSERT_TRUE(shop.PurchaseDialog()->Menu->FindButton("Buy"));
    // The gloves cost 800, so buying them from 1000 leaves the 200 checked below.
    EXPECT_EQ(shop.PurchaseDialog()->priceValueLabel->Text, "800");
    Key(platform::keys::ENTER);
    ASSERT_NO_FATAL_FAILURE(WaitClosed());
    EXPECT_TRUE(SaveData->IsPurchased(SHOP_GLOVES1));
    EXPECT_EQ(SaveData->goldCollected, 200);
    // A bought item leaves the strip, so only two items remain.
    EXPECT_EQ(shop.CurrentItems, (std::vector<int>{SHOP_FAN1, SHOP_BALLROOM_DRESS}));
    // The gown costs 400: offered without "Buy".
    ASSERT_NO_FATAL_FAILURE(Offer(SHOP_BALLROOM_DRESS));
    EXPECT_FALSE(shop.PurchaseDialog()->Menu->FindButton("Buy"));
    // With 200 gold against the gown's 400 there is no Buy button, and Enter leaves the dialog
    // open even after 60 ticks.
    Key(platform::keys::ENTER);
    Run(60);
    EXPECT_TRUE(shop.PurchaseDialog()) << "Enter buys nothing without the gold";
    Key(platform::keys::ESCAPE);
    ASSERT_NO_FATAL_FAILURE(WaitClosed());
    EXPECT_FALSE(SaveData->IsPurchased(SHOP_BALLROOM_DRESS));
    EXPECT_EQ(SaveData->goldCollected, 200);
}

// A purchase is on disk as it is made: a window closed, or a machine stopped, before the
// shop is left gives back neither the gold nor the item.
TEST_F(ShopScreenTest, APurchaseIsKeptOnDiskAtOnceNotWhenTheShopIsLeft) {
    UsePlayerOnDisk("Buyer");
    Show(2, 1000);
    ASSERT_NO_FATAL_FAILURE(Offer(SHOP_GLOVES1));
    Key(platform::keys::ENTER);
    ASSERT_NO_FATAL_FAILURE(WaitClosed());
    ASSERT_TRUE(SaveData->IsPurchased(SHOP_GLOVES1));
    // Reloading reads the player back from disk, so the item and the 200 gold left over must
    // already have been written when the dialog closed.
    ReloadPlayerFromDisk();
    EXPECT_TRUE(SaveData->IsPurchased(SHOP_GLOVES1));
    EXPECT_EQ(SaveData->goldCollected, 200);
}

TEST_F(ShopScreenTest, OneItemOnSaleIsCentredInTheStrip) {
    // Both of chapter two's other items are marked bought, so only the fan is left on sale.
    SaveData->SetShopItemStatus(SHOP_GLOVES1, ShopItem::PURCHASED);
    SaveData->SetShopItemStatus(SHOP_BALLROOM_DRESS, ShopItem::PURCHASED);
    Show(2, 0);
    ASSERT_EQ(shop.ITEM_COUNT, 1);
    // A single item sits at the strip's middle: STRIP_X plus half of STRIP_W.
    EXPECT_FLOAT_EQ(shop.GetImagePos(0), TShopScreen::STRIP_X + TShopScreen::STRIP_W / 2.0f);
}

TEST_F(ShopScreenTest, TheStorysWordForANewChapterIsSaidOncePerProfile) {
    // The dialog data and portraits are needed for the story's shop message; a named profile is
    // needed because the message is remembered per profile.
    LevelDialogs::CreateDialogData();
    LevelDialogs::LoadDialogImages();
    Game->CurrentProfile = TProfile::Create("Tess");
    for (int visit = 0; visit < 2; ++visit) {
        shop.ShowShopMessage = 1;  // as the road after chapter 3 asks
        // Chapter 4 shows the text ShopMessage3, checked below.
        Show(4, 0);
        if (visit == 1) {
            EXPECT_FALSE(shop.MessageDialog()) << "said again on a second visit";
            break;
        }
        ASSERT_TRUE(shop.MessageDialog());
        EXPECT_EQ(shop.MessageDialog()->Caption->Text, GameText.FindString("ShopMessage3"));
        EXPECT_TRUE(shop.MessageDialog()->Picture) << "the speaker's framed portrait";
        ASSERT_NO_FATAL_FAILURE(Settle(*shop.MessageDialog()));
        // Escape reads it as well as OK does, and goes no further.
        Key(platform::keys::ESCAPE);
        for (int i = 0; i < 400 && shop.MessageDialog(); ++i) Run(1);
        ASSERT_FALSE(shop.MessageDialog());
        Run(60);
        EXPECT_FALSE(shop.MessageDialog()) << "the key that closed it did nothing more";
        EXPECT_FALSE(Game->GameFade.Active) << "nor led away";
        // Killing the shop between visits lets the next Show start it afresh, as a second visit
        // would.
        shop.Kill();
    }
    // After the message has been shown once, chapter 4 no longer has a shop dialog for this
    // profile.
    EXPECT_FALSE(LevelDialogs::HasShopLevelDialog(4));
}

TEST_F(ShopScreenTest, AfterTheStorysWordAnArrowPointsAtChapterTwosGift) {
    LevelDialogs::CreateDialogData();
    Game->CurrentProfile = TProfile::Create("Tess");
    for (const char* image : {"Hints/ArrowSmall", "Hints/TipWithClose"}) ImageBank.Load(image);
    // Tips are switched on so that the tutorial may place its arrow once the message is gone.
    SaveData->showTips = 1;
    shop.ShowShopMessage = 1;
    Show(2, 0);
    ASSERT_TRUE(shop.MessageDialog());
    EXPECT_EQ(Tutorial.TipArrowsCount, 0) << "not while the story speaks";
    ASSERT_NO_FATAL_FAILURE(Settle(*shop.MessageDialog()));
    Key(platform::keys::ENTER);
    for (int i = 0; i < 400 && shop.MessageDialog(); ++i) Run(1);
    ASSERT_EQ(Tutorial.TipArrowsCount, 1);
    // The arrow stands 140 pixels left of the screen's centre, where the first item of chapter
    // two's strip lies.
    EXPECT_EQ(static_cast<int>(Tutorial.TipArrows[0]->x), VirtualWidth / 2 - 140);
    EXPECT_EQ(Tutorial.TipArrows[0]->_bounceDirectionY, 1) << "down at the first item";
}

TEST_F(ShopScreenTest, TheSecondChapterKeepsThePlayerUntilTheFanIsTaken) {
    Show(2, 0);
    // In chapter 2, Escape with the fan not yet taken opens the "purchase item1 text" message
    // instead of fading to the map.
    Key(platform::keys::ESCAPE);
    ASSERT_TRUE(shop.MessageDialog());
    EXPECT_EQ(shop.MessageDialog()->Caption->Text, GameText.FindString("purchase item1 text"));
    EXPECT_FALSE(Game->GameFade.Active);
    ASSERT_NO_FATAL_FAILURE(Settle(*shop.MessageDialog()));
    Key(platform::keys::ENTER);
    for (int i = 0; i < 400 && shop.MessageDialog(); ++i) Run(1);
    ASSERT_FALSE(shop.MessageDialog());

    ASSERT_NO_FATAL_FAILURE(Offer(SHOP_FAN1));
    // The fan's price shows as the game text for "Free", so Enter takes it even with 0 gold.
    EXPECT_EQ(shop.PurchaseDialog()->priceValueLabel->Text, GameText.FindString("Free"));
    Key(platform::keys::ENTER);
    ASSERT_NO_FATAL_FAILURE(WaitClosed());
    EXPECT_TRUE(SaveData->IsPurchased(SHOP_FAN1));
    Run(5);
    // With the fan bought, the same Escape now starts the fade towards the probe map.
    Key(platform::keys::ESCAPE);
    EXPECT_TRUE(Game->GameFade.Active);
    EXPECT_EQ(Game->DestinationTScreen, &map);
}

TEST_F(ShopScreenTest, TheRoomShowsEachLayerWithTheItemsItBelongsTo) {
    struct Case {
        std::vector<int> bought;
        std::vector<int> shown, hidden;
    };
    // Each case gives the items bought, then entries ShownInRoom must accept and ones it must
    // refuse; for example, buying both fans shows SHOP_FAN2 and hides SHOP_FAN1.
    const std::vector<Case> cases = {
        {{}, {20, 23, 29, 30, 31, 42, 43, 44}, {21, 24, 32, 34, 36, SHOP_FAN1}},
        {{SHOP_GLOVES1}, {32, 34, SHOP_GLOVES1}, {31, 36}},
        {{SHOP_GLOVES1, SHOP_GLOVES2}, {32, 36, SHOP_GLOVES2}, {31, 34, SHOP_GLOVES1}},
        {{SHOP_CONSERVATORY}, {21, SHOP_CONSERVATORY}, {20}},
        {{SHOP_CONSERVATORY, SHOP_WINDOW, SHOP_BLUE_WALLS}, {SHOP_CONSERVATORY}, {20, 21}},
        {{SHOP_TRAY, SHOP_BALLROOM_DRESS}, {24, SHOP_TRAY, SHOP_BALLROOM_DRESS}, {23, 29}},
        {{SHOP_FAN1, SHOP_FAN2}, {SHOP_FAN2}, {SHOP_FAN1}},
    };
    for (const Case& c : cases) {
        // Purchases are cleared for each case and gold made large enough that every PurchaseItem
        // call returns 1, so only the case's own list decides the room.
        SaveData->shopPurchases.fill(0);
        SaveData->goldCollected = 1000000;
        Player->Unlocked = 20;
        for (int i : c.bought) ASSERT_EQ(SaveData->PurchaseItem(i), 1) << i;
        for (int i : c.shown) EXPECT_TRUE(TShopScreen::ShownInRoom(i)) << i;
        for (int i : c.hidden) EXPECT_FALSE(TShopScreen::ShownInRoom(i)) << i;
    }
}

TEST_F(ShopScreenTest, TheRollerSavesTheRoomAsTheWallpaper) {
    // The profile path lies in the test's temp folder, so the saved bitmap is written there.
    Game->ProfilePath = dir.File("profiles") + "/";
    std::filesystem::create_directories(Game->ProfilePath);
    std::vector<std::string> ran;
    // Only "feh" is reported as installed, and Run records the program name and returns 0 rather
    // than starting anything.
    platform::Wallpaper::HasProgram = [](const std::string& p) { return p == "feh"; };
    platform::Wallpaper::Run = [&](const std::vector<std::string>& argv, std::string*) {
        ran.push_back(argv[0]);
        return 0;
    };
    const char* display = std::getenv("DISPLAY");
    const std::string oldDisplay = display ? display : "";
    // A DISPLAY value is set for the duration of the test; the old value, or its absence, is
    // restored at the end.
    setenv("DISPLAY", ":98", 1);
    Show(3, 0);
    auto roller = shop.Buttons->FindButton("roller");
    ASSERT_TRUE(roller);
    TEventSource::InjectClick(static_cast<int>(roller->x + roller->w / 2),
                              static_cast<int>(roller->y + roller->h / 2));
    Run(3);
    ASSERT_TRUE(shop.WallpaperYesNo());
    ASSERT_NO_FATAL_FAILURE(Settle(*shop.WallpaperYesNo()));
    // Presses Y, counting on the letter key codes being consecutive from KEY_A.
    Key(platform::keys::KEY_A + ('Y' - 'A'));
    // The shop moves wallpaperStage from 0 to 1 once the Y answer has been handled.
    for (int i = 0; i < 400 && shop.wallpaperStage == 0; ++i) Run(1);
    ASSERT_EQ(shop.wallpaperStage, 1);
    // The room alone is drawn for a few frames, then taken.
    for (int frame = 0; frame < 12 && !shop.MessageDialog(); ++frame) shop.Draw();
    ASSERT_TRUE(shop.MessageDialog());
    const std::string bmp = Game->ProfilePath + "Rosewick.bmp";
    EXPECT_TRUE(std::filesystem::exists(bmp));
    // The wallpaper program was run exactly once, and it was feh.
    EXPECT_EQ(ran, std::vector<std::string>{"feh"});
    EXPECT_EQ(shop.MessageDialog()->Caption->Text, GameText.FindString("Wallpaper Done"));
    if (display)
        setenv("DISPLAY", oldDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");
    platform::Wallpaper::HasProgram = platform::Wallpaper::ProgramExists;
    platform::Wallpaper::Run = platform::Wallpaper::RunProgram;
}

TEST_F(ShopScreenTest, TheEyeShowsTheWholeRoomUntilEscape) {
    Show(3, 0);
    auto eye = shop.Buttons->FindButton("eye");
    ASSERT_TRUE(eye);
    TEventSource::InjectClick(static_cast<int>(eye->x + eye->w / 2),
                              static_cast<int>(eye->y + eye->h / 2));
    Run(3);
    // Clicking the eye sets EyeMode to 1; Escape then only sets it back to 0.
    EXPECT_EQ(shop.EyeMode, 1);
    Key(platform::keys::ESCAPE);
    EXPECT_EQ(shop.EyeMode, 0);
    EXPECT_FALSE(Game->GameFade.Active) << "Escape only closed the view";
}

}  // namespace
