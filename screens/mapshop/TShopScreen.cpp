/*
 * Runs the ballroom shop screen. Load builds the picture table and three menus: the band of
 * buttons, the strip's arrows and the OK of the eye view. Start rebuilds the strip of items on
 * sale, and Logic then hands each frame's input to whichever layer is on top: a pending wallpaper
 * grab, an open question, the eye view, or else the band, the arrows and item hovering. Clicking
 * an item asks a TPurchaseDialog; on Buy, and when PurchaseItem succeeds, Bought saves the
 * profile, fills matching powerups, plays a sound, spawns sparkles and rebuilds the strip.
 * currentIDX holds the offered item's table index only while that dialog is up. Draw paints the
 * room from ShownInRoom and RoomPosition, then the strip and gold panel, and it alone advances the
 * wallpaper countdown.
 */
#include "screens/mapshop/TShopScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cards/ShopItemID.h"
#include "cards/THUDPowerup.h"
#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TImageBank.h"
#include "framework/TProfile.h"
#include "framework/TSoundBank.h"
#include "platform/Keys.h"
#include "platform/Wallpaper.h"
#include "progression/LevelDialogs.h"
#include "progression/ShopItem.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "screens/TScreenTable.h"
#include "screens/play/TTutorial.h"
#include "toolkit/GameDialogs.h"
#include "toolkit/GameEffects.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

namespace {

constexpr float REACH = 60;  // pixels round a strip item that count as over it
// Draw counts wallpaperStage up from 1 and grabs the screen when it reaches this value, so the
// grab happens on the ninth Draw after the player says yes.
constexpr int WALLPAPER_GRAB_STAGE = 10;
// The band's sockets.
constexpr float EYE_X = 72, ROLLER_X = 190, SOCKET_Y = 704;

// Loads a file under Game->ImagePath. The third argument is passed through as given: 1 for the
// strip's sale pictures, 0 everywhere else.
std::shared_ptr<TGameImage> Picture(const std::string& file, int mid) {
    return TGameImage::Create(Game->ImagePath + file, -1, mid);
}

}  // namespace

TShopScreen::TShopScreen() {
    name = "shop";
}

// The table is 1-based, so the loop runs 1..COUNT inclusive. Pictures are created only when
// missing, so a second call loads nothing new.
void TShopScreen::LoadData() {
    for (int i = 1; i <= ShopItem::COUNT; ++i) {
        ShopItem& item = ShopItem::At(i);
        if (!item.Image) item.Image = Picture("ShopScreen/items/" + item.ImageFile + ".png", 0);
        // Layers only appear in the room and never go on the strip. A SaleImage that is already
        // set means both sale pictures were made on an earlier call.
        if (item.IsLayer() || item.SaleImage) continue;
        std::string sale = "ShopScreen/saleImages/" + item.SaleImageFile;
        item.SaleImage = Picture(sale + ".png", 1);
        item.SaleDownImage = Picture(sale + "down.png", 1);
    }
}

void TShopScreen::Load() {
    name = "shop";
    Back = Picture("Backgrounds/shopBack.png", 0);
    GoldPanel = Picture("ShopScreen/GoldPanel.png", 0);
    MouseOverImage = ImageBank.Find("Shop Item Mouse Over");
    MirrorReflection2 = Picture("ShopScreen/items/MirrorReflection2.png", 0);
    GoldFont = FindGameFont("GUIFont");
    LoadData();

    Buttons = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Buttons->SetShadow(1, 3, 3, 0.4f);
    // Runs after every question ends, so Logic never acts on a band button state gathered while a
    // dialog was up.
    question.afterEach = [this] {
        if (Buttons) Buttons->ClearStates();
    };
    // The band: the eye and the roller in their sockets on the left, the purse and the way
    // out on the right (Enter and Escape leave too).
    AddMenuButton(*Buttons, "map", "Button Map", 96, 1.0f, 818, 708, "OK");
    auto eye = AddMenuButton(*Buttons, "eye", "", 0, 1.0f, 0, 0, "eyeButton");
    // MoveTo takes the top-left corner, so half the button's size is subtracted to centre it on
    // the socket. For example, a 40-pixel-wide eye starts at x 52.
    eye->MoveTo(EYE_X - eye->w / 2.0f, SOCKET_Y - eye->h / 2.0f);
    auto roller = AddMenuButton(*Buttons, "roller", "", 0, 1.0f, 0, 0, "rollerButton");
    roller->MoveTo(ROLLER_X - roller->w / 2.0f, SOCKET_Y - roller->h / 2.0f);
    Menu = Buttons;
    ScrollMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    auto left = AddMenuButton(*ScrollMenu, "left", "", 0, 1.0f, 0, 0, "arrowL");
    // The arrows are centred 20 pixels outside the strip's window: the left at x 282, the right at
    // 302 + 420 + 20 = 742.
    left->MoveTo(STRIP_X - 20 - left->w / 2.0f, SOCKET_Y - left->h / 2.0f);
    auto right = AddMenuButton(*ScrollMenu, "right", "", 0, 1.0f, 0, 0, "arrowR");
    right->MoveTo(STRIP_X + STRIP_W + 20 - right->w / 2.0f, SOCKET_Y - right->h / 2.0f);
    EyeMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    AddMenuButton(*EyeMenu, "ok", "Button OK", 96, 1.0f, 856, 700, "OK");
}

void TShopScreen::Start() {
    TScreen::Start();
    // Escape is read by Logic itself, which sends it through Close so the story-given items are
    // still enforced.
    Game->IgnoreEscapeKey = 1;
    Say("Screen started", name);
    // Arriving from the map leaves the map's music playing; any other way in restarts the title
    // music.
    if (!Game->LastTScreen || Game->LastTScreen->name != "map") {
        Game->MusicLoad("title.ogg", 1);
        Game->MusicPlay(0, 0, 0);
    }
    Tutorial.SetImages();
    Tutorial.Clear();
    EyeMode = 0;
    currentIDX = -1;
    wallpaperStage = 0;
    // InitScrollBar clamps CurrentItem first, then the offset jumps straight to its target so the
    // strip does not ease in from a stale position.
    InitScrollBar();
    ScrollOffset = static_cast<float>(CurrentItem * ITEM_SPREAD);
    Game->FadeIn();
}

void TShopScreen::PostFadeIn() {
    // Nothing happens unless a message is pending and a player exists.
    if (!ShowShopMessage || !Player) return;
    // Chapter 2's word is about the gift fan: once it is taken there is nothing to say.
    if (Player->Level == 2 && SaveData && SaveData->IsPurchased(SHOP_FAN1)) return;
    // Cleared before asking so the message shows only once, even when no dialog exists for the
    // chapter.
    ShowShopMessage = 0;
    // A key pressed during the fade must not dismiss the message before it is seen.
    Game->FlushKeysAndMouse();
    if (auto message = LevelDialogs::GetShopLevelDialog(Player->Level, 0)) {
        ShowMessageDialog(message);
        Say("Shop", "message for chapter " + std::to_string(Player->Level));
    }
}

void TShopScreen::Kill() {
    Tutorial.Kill();
    question.Kill();
    Back.reset();
    GoldPanel.reset();
    MouseOverImage.reset();
    MirrorReflection2.reset();
    Buttons.reset();
    ScrollMenu.reset();
    EyeMenu.reset();
    Sparkles.Clear();
    TScreen::Kill();
}

int TShopScreen::SetEscDestination() {
    Game->DestinationTScreen = ScreenOrExit(ScreenId::Map);
    return 0;
}

// Without SaveData the strip is empty. CurrentItem is kept within 0..count-3 so the window never
// runs past the end: 5 items allow starts 0 to 2, and fewer than 3 items force 0.
void TShopScreen::InitScrollBar() {
    CurrentItems.clear();
    if (SaveData)
        for (int i : ShopItem::StripOrder())
            if (SaveData->GetShopItemStatus(i) == ShopItem::AVAILABLE) CurrentItems.push_back(i);
    ITEM_COUNT = static_cast<int>(CurrentItems.size());
    CurrentItem = std::clamp(CurrentItem, 0, std::max(0, ITEM_COUNT - ITEMS_SHOWN));
}

float TShopScreen::GetImagePos(int stripIndex) const {
    // With fewer than three items, the row is centred in the window. Two items give centre = (420
    // - 280) / 2 = 70, placing them at 442 and 582. With three or more, an offset of 0 puts item 0
    // at 372 and item 1 at the window's middle, 512.
    float centre = ITEM_COUNT < ITEMS_SHOWN ? (STRIP_W - ITEM_COUNT * ITEM_SPREAD) / 2.0f : 0.0f;
    return FIRST_ITEM_X + stripIndex * ITEM_SPREAD - ScrollOffset + centre;
}

bool TShopScreen::ShownInRoom(int index) {
    // Layers show by default and other entries once bought; a replaced entry is hidden. The
    // special cases below are assigned after these rules, so they override them, including the
    // replaced rule.
    if (!SaveData) return false;
    const ShopItem& item = ShopItem::At(index);
    bool shown = item.IsLayer() ? true : SaveData->IsPurchased(index);
    if (SaveData->IsReplaced(index)) shown = false;
    // Layers that only belong with certain items.
    if (index == SHOP_LAYER_CONSERVATORY_WOOD)
        shown = SaveData->IsPurchased(SHOP_CONSERVATORY) && !SaveData->IsPurchased(SHOP_BLUE_WALLS);
    if (index == SHOP_LAYER_FOOTMAN_TRAY_HAND) shown = SaveData->IsPurchased(SHOP_TRAY);
    // These glove layers test their own index and recheck replacement, because the assignment
    // above would otherwise discard that test.
    if (index == SHOP_LAYER_GLOVES1_RIGHT || index == SHOP_LAYER_GLOVES2_RIGHT)
        shown = SaveData->IsPurchased(index) && !SaveData->IsReplaced(index);
    if (index == SHOP_LAYER_ARM_GLOVED) shown = SaveData->IsPurchased(SHOP_GLOVES1);
    return shown;
}

// Starts from the table's coordinates plus small per-item nudges. Bought uses the same position to
// place its sparkles.
void TShopScreen::RoomPosition(int index, float& x, float& y) {
    const ShopItem& item = ShopItem::At(index);
    x = item.Coords.X;
    y = item.Coords.Y;
    if (index == SHOP_PHOENIX || index == SHOP_PHOENIX_GOLD || index == SHOP_PORTRAIT1) x -= 4;
    if (index == SHOP_CUPID || index == SHOP_CUPID_GOLD || index == SHOP_PORTRAIT2) x += 2;
    if (index == SHOP_CONSERVATORY) x += 1;
}

void TShopScreen::DrawItems() {
    auto& g = *Game->Gfx;
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
    // Drawn in DrawingOrder, so later entries paint over earlier ones. SaveData is not rechecked
    // below, because ShownInRoom returns false without it.
    for (int index : ShopItem::DrawingOrder()) {
        if (!ShownInRoom(index)) continue;
        const ShopItem& item = ShopItem::At(index);
        auto image = item.Image;
        // The mirror shows the blue walls once they are hung.
        if (index == SHOP_MIRROR && SaveData->IsPurchased(SHOP_BLUE_WALLS) && MirrorReflection2)
            image = MirrorReflection2;
        if (!image) continue;
        float x = 0, y = 0;
        RoomPosition(index, x, y);
        image->Draw(x, y);
    }
}

void TShopScreen::DrawScrollBar() {
    auto& g = *Game->Gfx;
    for (int i = 0; i < ITEM_COUNT; ++i) {
        const ShopItem& item = ShopItem::At(CurrentItems[static_cast<size_t>(i)]);
        float x = GetImagePos(i), y = STRIP_Y;
        // Items scrolling past the window's ends fade out there.
        float outside = std::max(STRIP_X + 70.0f - x, x - (STRIP_X + STRIP_W - 70.0f));
        float alpha = std::clamp(1 - outside / 70, 0.0f, 1.0f);
        if (alpha <= 0) continue;
        // The glow is drawn under the sale picture, dimmed by both its own value and the edge
        // fade.
        if (item.GlowValue > 0 && MouseOverImage) {
            g.SetAlpha(item.GlowValue * alpha);
            MouseOverImage->Draw(x, y);
        }
        g.SetAlpha(alpha);
        const auto& image = item.PurchaseID == currentIDX ? item.SaleDownImage : item.SaleImage;
        if (image) image->Draw(x, y);
    }
    g.SetAlpha(1);
    // The arrows are drawn under the same condition that Logic uses to manage them.
    if (ITEM_COUNT > ITEMS_SHOWN) ScrollMenu->Draw(0, 0);
}

void TShopScreen::CheckItemButtons() {
    const float mx = static_cast<float>(Game->Mouse.x), my = static_cast<float>(Game->Mouse.y);
    bool inStrip = mx >= STRIP_X && mx < STRIP_X + STRIP_W;
    for (int i = 0; i < ITEM_COUNT; ++i) {
        ShopItem& item = ShopItem::At(CurrentItems[static_cast<size_t>(i)]);
        // Every glow decays by 0.02 per unit of Delta. An item under the pointer is held at 1, and
        // a click on it begins its purchase.
        item.GlowValue = std::max(0.0f, item.GlowValue - 0.02f * Delta);
        float x = GetImagePos(i);
        // The hit box spans 60 pixels either side of the item's centre and of STRIP_Y, and the
        // pointer must be inside the window. Since 120 < 140, at most one item can be hit, and
        // items faded past the window's ends cannot be clicked.
        if (!inStrip || std::fabs(mx - x) > REACH || std::fabs(my - STRIP_Y) > REACH) continue;
        item.GlowValue = 1;
        if (Game->Mouse.GetMh(true)) BeginPurchase(i);
    }
}

void TShopScreen::BeginPurchase(int stripIndex) {
    if (stripIndex < 0 || stripIndex >= ITEM_COUNT) return;
    currentIDX = CurrentItems[static_cast<size_t>(stripIndex)];
    Say("Shop", "offering " + ShopItem::At(currentIDX).Name);
    // Answer 1 is Buy. The index is copied and currentIDX cleared before buying, so the strip
    // shows the normal picture again. When PurchaseItem returns false, Bought is not called.
    question.Ask("purchase", TPurchaseDialog::Create(currentIDX), [this](int answer, TDialog&) {
        const int item = currentIDX;
        currentIDX = -1;
        if (answer == 1 && SaveData && SaveData->PurchaseItem(item)) Bought(item);
    });
}

void TShopScreen::Bought(int item) {
    // Kept at once: the window may close, or the machine stop, before the shop is left.
    if (Game->CurrentProfile) Game->CurrentProfile->Save();
    Say("Shop", "bought " + ShopItem::At(item).Name);
    Tutorial.FadeTips();
    // A powerup bought or upgraded starts full.
    for (const auto& p : THUDPowerup::Powerups)
        if (p && p->IsShopItem(item)) p->ChargeFully();
    float x = 0, y = 0;
    RoomPosition(item, x, y);
    const auto& image = ShopItem::At(item).Image;
    // The sparkles and the sound come from the item's centre in the room. The pan maps x
    // 0..VirtualWidth onto -1..1, so a centre a quarter of the way across pans to -0.5.
    float cx = x + (image ? image->w / 2.0f : 0), cy = y + (image ? image->h / 2.0f : 0);
    if (auto s = SoundBank.Find("GoalDone"); s && Game->Channels)
        Game->Channels->PlayGameSound(*s, nullptr, 1.0f,
                                      std::clamp(cx / VirtualWidth * 2 - 1, -1.0f, 1.0f));
    EffectPowerupCharged(Sparkles, cx, cy);
    // Rebuilds the strip from the statuses as they now stand.
    InitScrollBar();
}

void TShopScreen::ShowMessageDialog(std::shared_ptr<TDialog> message) {
    // The callback runs after any message closes, including the wallpaper and keep-for messages.
    question.Ask("message", std::move(message), [](int, TDialog&) {
        // The gift of chapter 2 is pointed out once the story has had its word.
        Tutorial.ShowItem1Tip();
    });
}

void TShopScreen::StartWallpaper() {
    question.Ask("wallpaper", CreateConfirmDialog(ToolkitText("Set Wallpaper Question")),
                 [this](int answer, TDialog&) {
                     // From here Logic does nothing and Draw counts the frames up to the grab.
                     if (answer == 1) wallpaperStage = 1;
                 });
}

void TShopScreen::SaveWallpaper() {
    std::string path = Game->ProfilePath + "Rosewick.bmp";
    std::string error, header = ToolkitText("Wallpaper Done Header"), body;
    // The grab is taken during Draw after only the room and sparkles have been painted, so the
    // strip, band and dialogs are left out of the picture.
    platform::Pixmap shot = Game->Gfx->Grab();
    if (platform::Wallpaper::SaveBmp(shot, path, error)) {
        // An empty result means the wallpaper was not set, and the message then tells where the
        // file was saved; otherwise the result names the way it was set.
        std::string way = platform::Wallpaper::Set(path);
        body =
            way.empty() ? ToolkitTextWith("Wallpaper Saved", path) : ToolkitText("Wallpaper Done");
        Say("Shop", way.empty() ? "wallpaper saved to " + path : "wallpaper set by " + way);
    } else {
        header = ToolkitText("Wallpaper Failed Header");
        body = ToolkitTextWith("Wallpaper Failed", error);
        Say("Shop", "wallpaper failed: " + error);
    }
    Game->FixedRateLogic.Init();
    // Keys pressed during the save must not dismiss the result message.
    Game->FlushKeysAndMouse();
    ShowMessageDialog(CreateMessageDialog(header, body));
}

void TShopScreen::Close() {
    // Without a player nothing is kept back. Chapter 2 needs the first fan and chapter 3 the
    // cupid. The missing key serves as both the message title and, with " text" appended, its
    // body.
    const int unlocked = Player ? Player->Unlocked : 1;
    const char* missing = nullptr;
    if (unlocked == 2 && SaveData && !SaveData->IsPurchased(SHOP_FAN1)) missing = "purchase item1";
    if (unlocked == 3 && SaveData && !SaveData->IsPurchased(SHOP_CUPID)) missing = "purchase item2";
    if (missing) {
        Say("Shop", std::string("kept for ") + missing);
        ShowMessageDialog(CreateMessageDialog(
            ToolkitText(missing), ToolkitText(std::string(missing) + " text"), "Confirm"));
        return;
    }
    if (Game->CurrentProfile) Game->CurrentProfile->Save();
    FadeTo(ScreenId::Map);
}

void TShopScreen::Logic() {
    Sparkles.Manage();
    // The strip eases toward the item it should start with.
    float target = static_cast<float>(CurrentItem * ITEM_SPREAD);
    // Each frame covers min(1, 0.04 * Delta) of the remaining distance, so 4% per frame at a Delta
    // of 1. The offset snaps to the target within half a pixel. This runs before the early
    // returns, so the strip keeps easing during fades and dialogs.
    ScrollOffset += (target - ScrollOffset) * std::min(1.0f, 0.01f * SPEED_MULT * Delta);
    if (std::fabs(target - ScrollOffset) < 0.5f) ScrollOffset = target;
    if (wallpaperStage > 0) return;  // counted by the frames
    if (Game->Fading()) {
        Buttons->ManageFixedGlowOnly();
        return;
    }
    Tutorial.Manage();
    // A question that is being managed takes all input for the frame.
    if (question.Manage()) return;
    if (EyeMode) {
        EyeMenu->Manage(0, 0);
        // OK, Escape, Enter or Space each leave the eye view.
        if (EyeMenu->Clicked("ok") || KeyHit(platform::keys::ESCAPE) ||
            KeyHit(platform::keys::ENTER) || KeyHit(platform::keys::SPACE)) {
            EyeMode = 0;
            EyeMenu->ClearStates();
        }
        return;
    }
    Buttons->Manage(0, 0);
    if (ITEM_COUNT > ITEMS_SHOWN) {
        ScrollMenu->Manage(0, 0);
        // Each arrow moves one item, within 0..count-3.
        if (ScrollMenu->Clicked("left")) CurrentItem = std::max(0, CurrentItem - 1);
        if (ScrollMenu->Clicked("right"))
            CurrentItem = std::min(ITEM_COUNT - ITEMS_SHOWN, CurrentItem + 1);
    }
    CheckItemButtons();
    // CheckItemButtons may have just opened the purchase question, and then no band click is acted
    // on in the same frame.
    if (question.Open()) return;
    if (Buttons->Clicked("eye")) {
        EyeMode = 1;
    } else if (Buttons->Clicked("roller")) {
        StartWallpaper();
    } else if (Buttons->Clicked("map") || Buttons->Clicked("ok") ||
               KeyHit(platform::keys::ESCAPE) || KeyHit(platform::keys::ENTER)) {
        Close();
    }
}

void TShopScreen::Draw() {
    if (!Game->Gfx) return;
    auto& g = *Game->Gfx;
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
    // The background is drawn solid; everything after it uses alpha blending.
    g.SetBlend(platform::BlendMode::Solid);
    if (Back) Back->Draw(0, 0);
    g.SetBlend(platform::BlendMode::Alpha);
    DrawItems();
    Sparkles.Draw();
    // The countdown advances here, once per drawn frame, after the room and sparkles but before
    // anything else.
    if (wallpaperStage > 0) {
        // The room alone for a few frames, then it is taken as the wallpaper.
        if (++wallpaperStage >= WALLPAPER_GRAB_STAGE) {
            wallpaperStage = 0;
            SaveWallpaper();
        }
        return;
    }
    if (EyeMode) {
        EyeMenu->Draw(0, 0);
        return;
    }
    DrawScrollBar();
    if (GoldPanel) {
        float gx = 793, gy = 652;
        GoldPanel->Draw(gx, gy);
        if (GoldFont && SaveData) {
            g.SetColor(62, 16, 0);
            g.SetScale(0.8f, 0.8f);
            // The gold total sits 60% across the panel, centred vertically, at 0.8 scale.
            GoldFont->Draw(std::to_string(SaveData->GoldAvailable()), gx + GoldPanel->w * 0.6,
                           gy + GoldPanel->h / 2.0, 1, 0, 1, 1, 0, 1);
            g.SetScale(1, 1);
            g.SetColor(255, 255, 255);
        }
    }
    Buttons->Draw(0, 0);
    // Drawn last so the tutorial and any question appear over the band.
    Tutorial.Draw();
    question.Draw();
}
