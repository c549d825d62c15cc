// The play screen's heads-up display, pointer, effects, sounds and tool tips.
#include "screens/play/TGameScreen.h"

#include <algorithm>
#include <cmath>

#include "cards/ShopItemID.h"
#include "cards/TCardLinks.h"
#include "cards/TCupidHUD.h"
#include "cards/THUDPowerup.h"
#include "cards/TLevel.h"
#include "cards/TPlayState.h"
#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TImageBank.h"
#include "framework/TSoundBank.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "progression/TStoryMode.h"
#include "screens/play/THintScreen.h"
#include "screens/play/TInGameMenu.h"
#include "screens/play/TLevelCompleteScreen.h"
#include "screens/play/TTutorial.h"
#include "toolkit/GameEffects.h"
#include "toolkit/TBitmapFont.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

namespace {

// Where the coins fly: the gold counter in the top panel.
constexpr float GOLD_X = 44, GOLD_Y = 100;
constexpr float TOOLTIP_DELAY_MS = 350;
constexpr int REGION_NONE = -1;

struct TipRegion {
    float x, y, w, h;  // h < 0: to the screen bottom from y
};

// Later regions win where they overlap.
const TipRegion TIP_REGIONS[] = {
    {0, 611, 105, 140}, {108, 625, 103, -1}, {212, 639, 103, -1},
    {315, 641, 60, 60}, {648, 641, 60, 60},  {153, 15, 60, 60},
};

void DrawImage(const std::shared_ptr<TGameImage>& image, float x, float y, int frame = 0) {
    if (image) image->Draw(x, y, frame);
}

}  // namespace

// --- Scene ----------------------------------------------------------------------------------

void TGameScreen::LoadBackground() {
    // For chapter 7 this loads "Backgrounds/bg7.jpg".
    BackgroundFileName = "Backgrounds/bg" + std::to_string(chapter) + ".jpg";
    ImageLoad(BackgroundFileName, 0, 0);
}

void TGameScreen::LoadMusic(int c, int play) {
    // The four pieces repeat over the chapters: chapter 1 gives "a.ogg", chapter 4 "d.ogg", and
    // chapter 5 "a.ogg" again.
    std::string piece(1, static_cast<char>('a' + (c - 1) % 4));
    // The piece is reloaded only when the chapter changed or the music stopped. Otherwise a play
    // request just restarts playback without loading.
    if (musicChapter != c || !Game->MusicIsPlaying()) {
        Game->MusicLoad(piece + ".ogg", 1);
        musicChapter = c;
        if (play) Game->MusicPlay(1, 0, 0);
    } else if (play) {
        Game->MusicPlay(1, 0, 0);
    }
}

// --- Pointer --------------------------------------------------------------------------------

void TGameScreen::SetPointerImage(const std::shared_ptr<TGameImage>& image, int powerup, int) {
    // The powerup type is recorded even when the image is missing, and the pointer picture then
    // stays as it was. The third argument is ignored.
    PointerPowerupType = powerup;
    if (image && image->image) {
        Game->Mouse.Image = image->image;
        // The cursors are centred on the hot spot; the arrow pointer has its own.
        Game->Mouse.offsetx = 0;
        Game->Mouse.offsety = 0;
    }
}

void TGameScreen::RestorePointer() {
    // Restoring the pointer also clears the key-pointer flag, so the plain arrow never stands for
    // a held key.
    PointerPowerupType = -1;
    PlayState.PointerIsKey = 0;
    Game->Mouse.Image = ImageBank.FindTImage("pointer");
    Game->Mouse.offsetx = 0;
    Game->Mouse.offsety = 0;
}

// --- Effects --------------------------------------------------------------------------------

void TGameScreen::StartCardEffect(int effect, const TCard& card) {
    float x = card.x, y = card.y;
    switch (static_cast<TCardEffect>(effect)) {
        case TCardEffect::GoldCoin: {
            int amount = card.goldAward;
            // The gold is counted as in transit at once and credited in GoldLanded only when the
            // coin arrives.
            if (Player) Player->levelGoldInTransit += amount;
            int index = static_cast<int>(goldParticleDelays.size());
            // Each coin waiting in the list adds 100 ms. With two coins already pending, the third
            // gets 320 + 200 = 520 ms, measured through CalcAnimLength.
            goldParticleDelays.push_back(
                Game->CalcAnimLength(320.0f + 100.0f * static_cast<float>(index)));
            // The callback runs at each phase end. The shared counter lets only its second call,
            // the arrival, credit the gold and ring the coin.
            auto ends = std::make_shared<int>(0);
            EffectGoldCoin(TopEffects, CoinImage, x, y, GOLD_X, GOLD_Y, index,
                           [this, ends, amount, x](TParticle&) {
                               // Its second phase end: the coin has reached the counter.
                               if (++*ends != 2) return;
                               if (Player) Player->GoldLanded(amount);
                               TriggerGoldCoin++;
                               // The coin sound is panned by the card's x. For example, x = 256
                               // gives (256 - 512) / 512 = -0.5.
                               TriggerGoldCoinPan = (x - 512) / 512;
                           });
            break;
        }
        case TCardEffect::Bow:
            EffectBow(Effects, x, y);
            break;
        case TCardEffect::KeyWasted:
        // A wasted key shows the same effect as a key picked up.
        case TCardEffect::Key:
            EffectKeyPickedUp(Effects, x, y);
            break;
        case TCardEffect::Lock:
            EffectLockUnlocked(Effects, x, y, card.Rotation);
            break;
        case TCardEffect::Burn:
            EffectBurningCard(Effects, x, y, card.Rotation);
            break;
        case TCardEffect::StoryItem:
            EffectStoryItemRevealed(
                TopEffects, ImageBank.Find("StoryItem" + std::to_string(card.value) + "large", 1),
                x, y);
            break;
        case TCardEffect::Unlock:
            EffectRegalCard(Effects, x, y);
            break;
        case TCardEffect::Tick:
            EffectLockCountersReduced(Effects, x, y);
            break;
        case TCardEffect::EventCard:
            // An event card without a picture gets no falling effect.
            if (card.image) EffectFallingCard(Effects, card.image, x, y, card.Rotation);
            break;
        case TCardEffect::Cupid:
            EffectCupid(
                Effects, x, y,
                TCupidHUD::ArrowFlightMs(static_cast<int>(x), static_cast<int>(y), VirtualHeight));
            break;
    }
}

void TGameScreen::ManageGoldParticles() {
    // Each delay counts down by Delta every tick and is dropped once it reaches 0. This shortens
    // the list, so the indices used for new coins shrink again.
    for (auto& d : goldParticleDelays) d -= Delta;
    std::erase_if(goldParticleDelays, [](float d) { return d <= 0; });
}

// --- Sounds ---------------------------------------------------------------------------------

void TGameScreen::ProcessSoundTriggers() {
    auto play = [](const std::string& name, float pan) {
        // Every sound goes through CardLinks.Screen at volume 1, with the pan given.
        CardLinks.Screen->Sound(name, 1.0f, pan);
    };
    if (TriggerGoldCoin) play("coin", TriggerGoldCoinPan);
    if (PlayState.hudChargedTrigger) play("GaugeFull", 0);
    if (PlayState.flipSoundTrigger)
        play("flip", PlayState.flipSoundPan / static_cast<float>(PlayState.flipSoundTrigger));
    // The land sound is limited to once per 10 units of Delta. A landing inside that window is
    // dropped, not delayed, because the triggers are cleared below.
    if (TriggerCardLandCounter > 0) TriggerCardLandCounter -= Delta;
    if (PlayState.landSoundTrigger && TriggerCardLandCounter <= 0) {
        play("land", PlayState.landSoundPan);
        TriggerCardLandCounter = 10;
    }
    if (PlayState.dropOffTrigger) play("DropOff", 0);
    if (PlayState.regalTickTrigger) play("regaltick", 0);
    if (PlayState.regalTickUndoTrigger) play("regaltickundo", 0);
    // Clearing every trigger on each call makes each sound play once for the events gathered since
    // the last call.
    ClearSoundTriggers();
}

void TGameScreen::ClearSoundTriggers() {
    TriggerGoldCoin = 0;
    TriggerGoldCoinPan = 0;
    PlayState.hudChargedTrigger = 0;
    PlayState.flipSoundTrigger = 0;
    PlayState.flipSoundPan = 0;
    PlayState.landSoundTrigger = 0;
    PlayState.landSoundPan = 0;
    PlayState.dropOffTrigger = 0;
    PlayState.regalTickTrigger = 0;
    PlayState.regalTickUndoTrigger = 0;
}

// --- Tool tips ------------------------------------------------------------------------------

int TGameScreen::ManageToolTip() {
    // The tutorial's own tips are not crowded by a tool tip.
    if (!SaveData || !SaveData->showTips || Tutorial.IsVisible()) {
        toolTip.reset();
        return 0;
    }
    float mx = static_cast<float>(Game->Mouse.x), my = static_cast<float>(Game->Mouse.y);
    int region = REGION_NONE;
    int i = 0;
    // Every region is tested and the last match is kept. For example, the mouse at (150, 700) lies
    // only in region 1, which gives the Lyre tip.
    for (const auto& r : TIP_REGIONS) {
        // A negative height runs to the bottom edge. Region 1 starts at y = 625, so it covers 625
        // up to VirtualHeight.
        float h = r.h < 0 ? static_cast<float>(VirtualHeight) - r.y : r.h;
        if (mx >= r.x && mx < r.x + r.w && my >= r.y && my < r.y + h) region = i;
        ++i;
    }
    // The label is rebuilt only when the region changes. Resetting AutoHintCounter restarts the
    // delay before the new tip shows.
    if (region != lastToolTip) {
        lastToolTip = region;
        toolTip.reset();
        AutoHintCounter = 0;
        if (region == REGION_NONE) return 0;
        // A powerup's tip names its level; one not bought yet says to keep playing.
        auto powerupTip = [](TPowerupKind kind, const char* one, const char* two) {
            const auto& p = THUDPowerup::Powerups[static_cast<size_t>(PowerupSlot(kind))];
            int level = p ? p->GetPowerLevel() : 0;
            // Level 0 gives the keep-playing text, level 2 the second key, and any other level the
            // first. The Lyre passes the same key for both.
            return level == 0 ? "Tooltip Keep Playing" : level == 2 ? two : one;
        };
        std::string key;
        switch (region) {
            case 0:
                key = powerupTip(TPowerupKind::Cupid, "Tooltip Cupid 1", "Tooltip Cupid 2");
                break;
            case 1:
                key = powerupTip(TPowerupKind::Lyre, "Tooltip Shuffle", "Tooltip Shuffle");
                break;
            case 2:
                key = powerupTip(TPowerupKind::Phoenix, "Tooltip Phoenix 1", "Tooltip Phoenix 2");
                break;
            case 3:
                // Over the stock, the tip is about counting cards only once the ballroom dress is
                // bought.
                key = CardLinks.Progress->IsPurchased(SHOP_BALLROOM_DRESS)
                          ? "Tooltip Stock Cards Left"
                          : "Tooltip Keep Playing";
                break;
            case 4:
                key = "Tooltip Undo Button";
                break;
            default:
                // Region 5, at the top of the screen, is the gold multiplier.
                key = "Tooltip Gold Multiplier";
                break;
        }
        toolTip = TLabel::CreateSpecial(ToolkitText(key), 0, 0, 0, 300, 0, TipFont);
        if (toolTip) toolTip->Color = std::make_shared<TColor>(TColor{246, 238, 220});
    }
    // The counter grows only while a tip exists. DrawHUDTopLayer shows the tip once the counter
    // reaches 350 ms, measured through CalcAnimLength.
    if (toolTip) AutoHintCounter += Delta;
    // The result is 1 while the mouse is over any region, even before the tip appears.
    return region != REGION_NONE;
}

// --- Drawing --------------------------------------------------------------------------------

void TGameScreen::FillPearlCoords() {
    // A string of pearls rising from the gauge's foot in a gentle S towards the panel.
    for (int i = 0; i < MAX_PEARLS; ++i) {
        // t runs from 0 at the first pearl to 1 at the last. The x offset makes one full sine
        // period of 9 pixels, while y climbs 360 pixels above the gauge's foot.
        float t = static_cast<float>(i) / (MAX_PEARLS - 1);
        PearlCoords[static_cast<size_t>(i)] = {GaugeX + 9.0f * std::sin(t * 6.2832f),
                                               GaugeY - t * 360.0f};
    }
}

void TGameScreen::DrawPearls(float offsetX) {
    auto& gfx = *Game->Gfx;
    // ShownStage pearls count as won: with stage 3, pearls 0 to 2 are full-size and opaque.
    int stage = ShownStage();
    // The empty places: faint small pearls, so the player sees how far the gauge goes.
    if (!PearlImage) return;
    for (int i = 0; i < MAX_PEARLS; ++i) {
        const auto& p = PearlCoords[static_cast<size_t>(i)];
        bool won = i < stage;
        // Places not yet won are drawn at 30% alpha and 60% scale.
        gfx.SetAlpha(won ? 1.0f : 0.3f);
        gfx.SetScale(won ? 1.0f : 0.6f, won ? 1.0f : 0.6f);
        PearlImage->Draw(p.x + offsetX, p.y);
    }
    gfx.SetScale(1, 1);
    gfx.SetAlpha(1);
    // Pearls of the combo being banked fly from the combo panel to their places.
    float flight = Game->CalcAnimLength(PEARL_FLIGHT_MS);
    for (const auto& f : pearlFlights) {
        // A flight still waiting on its delay, or one already landed, is not drawn here.
        if (f.delay > 0 || f.landed) continue;
        // The target index is clamped, so a stage beyond the gauge flies to the last place.
        const auto& to = PearlCoords[static_cast<size_t>(std::clamp(f.stage, 0, MAX_PEARLS - 1))];
        float t = std::clamp(f.t / flight, 0.0f, 1.0f);
        float sx = 512, sy = COMBO_PANEL_Y - 20.0f;
        float px = sx + (to.x - sx) * t;
        // The pearl moves in a straight line from (512, COMBO_PANEL_Y - 20), lifted by an arc. At
        // t = 0.5 it is 120 pixels above that line, and at 0 and 1 it is on it.
        float py = sy + (to.y - sy) * t - std::sin(t * 3.1416f) * 120.0f;
        // The pearl shrinks from 1.4 at the start to 1.0 on arrival, and is 1.2 halfway.
        gfx.SetScale(1.4f - 0.4f * t, 1.4f - 0.4f * t);
        if (PearlImage) PearlImage->Draw(px + offsetX, py);
        gfx.SetScale(1, 1);
    }
}

void TGameScreen::DrawStatusText() {
    if (!HUDFont || !Player) return;
    auto& gfx = *Game->Gfx;
    float top = GetTopHUDY();
    // Chapters count from 1, while handsPerChapter counts from 0.
    int hands = handsPerChapter[static_cast<size_t>(chapter - 1)];
    // Each chapter's title is its own key: "Chapter 1" ... "Chapter 20".
    std::string titleKey = "Chapter " + std::to_string(chapter);
    std::string title =
        ToolkitText(titleKey) + "   " + std::to_string(hand) + "/" + std::to_string(hands);
    gfx.SetColor(92, 40, 52);
    // The title's scale comes from the font for a width of 290, so long titles are drawn smaller.
    double scale = HUDFont->CalcReducedScale(title, 290);
    gfx.SetScale(static_cast<float>(scale), static_cast<float>(scale));
    HUDFont->Draw(title, 512, 26 + top, 1);
    gfx.SetScale(1, 1);
    // The gold counter shows the coins that have landed.
    // Under the multiplier's ribbon: the coin the coins fly to, and the gold they made.
    if (CoinImage) CoinImage->Draw(GOLD_X, GOLD_Y + top);
    gfx.SetColor(250, 236, 190);
    // The number is ShownGold, not the player's full gold.
    HUDFont->Draw(std::to_string(ShownGold()), GOLD_X + 22, GOLD_Y - 11 + top, 0);
    gfx.SetColor(255, 255, 255);
}

void TGameScreen::DrawHUD() {
    auto& gfx = *Game->Gfx;
    float top = GetTopHUDY();
    float bottom = GetBottomHUDOffsetY();
    // The panels are drawn from their corner; the other pictures from their centre.
    DrawImage(BottomPanelImage, 0, static_cast<float>(VirtualHeight) - 176 + bottom);
    DrawImage(PowerupsBackground, 160, static_cast<float>(VirtualHeight) - 88 + bottom);
    // The powerups and their background move with the bottom panel's offset.
    THUDPowerup::SetIntroYAll(bottom);
    THUDPowerup::DrawAll(1);
    gfx.ResetState();
    DrawImage(UndoButtonDecoration, UNDO_X + 55, UNDO_Y + 16 + bottom);
    DrawImage(TopPanelImage, 0, top);
    DrawStatusText();

    // The multiplier panel and its gauge of pearls slide in from the left.
    float left = GetIntroOutroRatio() < 1 ? top * 2.5f : 0;
    int stage = ShownStage();
    DrawPearls(left);
    float px = 128 + left, py = 60 + top * 0.6f;
    DrawImage(MultiplierPanelImage, px, py);
    if (stage >= TPlayer::MAX_MULTIPLIER_STAGE) {
        // At the top stage the glow pulses between alpha 0.3 and 1.0, following ticksInHand, and
        // is drawn in light blend before the overlay.
        float pulse = 0.65f + 0.35f * std::sin(static_cast<float>(ticksInHand) * 0.02f);
        gfx.SetBlend(platform::BlendMode::Light);
        gfx.SetAlpha(pulse);
        DrawImage(MultiplierGlowImage, px, py);
        gfx.SetAlpha(1);
        gfx.SetBlend(platform::BlendMode::Alpha);
        DrawImage(MultiplierGlowOverlayImage, px, py);
    }
    if (NumberFont && Player) {
        // The stage indexes MultiplierText directly, and "x" is appended to the text.
        const std::string& text = Player->MultiplierText[static_cast<size_t>(stage)];
        std::string shown = text + "x";
        gfx.SetColor(120, 52, 64);
        NumberFont->Draw(shown, MULTIPLIER_X + left, MULTIPLIER_Y - 12 + top * 0.6f, 1);
        gfx.SetColor(255, 255, 255);
    }
}

void TGameScreen::DrawButtons() {
    auto& gfx = *Game->Gfx;
    float bottom = GetBottomHUDOffsetY();
    float top = GetTopHUDY();
    auto drawAt = [&](const std::shared_ptr<TButton>& b, float dy) {
        if (!b || !b->Active) return;
        // Moved with its caption, which would otherwise stay behind as the panel slides.
        float x = b->x, y = b->y;
        // The button is moved only for the draw and then put back, so its stored position stays
        // the same from tick to tick.
        b->MoveTo(x, y + dy);
        b->Draw();
        b->MoveTo(x, y);
        gfx.ResetState();
    };
    drawAt(UndoButton, bottom);
    // The end-combo button is hidden while Banking() is true.
    if (EndComboButton && EndComboButton->Active && !Banking()) drawAt(EndComboButton, bottom);
    drawAt(EndHandButton, bottom);
    drawAt(MenuButton, top);
    drawAt(GoalsButton, top);
}

void TGameScreen::DrawHUDTopLayer() {
    auto& gfx = *Game->Gfx;
    // The combo panel rises from behind the bottom panel while a run is a combo.
    float s = std::sin(comboPanelCounter.Counter * 3.14159f / 180.0f);
    if (s > 0.001f && ComboPanelImage && Player) {
        float y = COMBO_PANEL_Y - s * COMBO_PANEL_SLIDE_RANGE + GetBottomHUDOffsetY();
        ComboPanelImage->Draw(512, y);
        if (HUDFont) {
            // While the panel is shown it counts the current combo. Otherwise it shows the larger
            // of the current and the last combo.
            int run = showComboPanel ? Player->Combo : std::max(Player->Combo, Player->lastCombo);
            gfx.SetColor(92, 40, 52);
            HUDFont->Draw(ToolkitText("Combo") + " " + std::to_string(run), 512, y - 24, 1);
            gfx.SetColor(160, 70, 90);
            // The panel shows the multiplier the run is building, not the banked stage drawn in
            // the top panel.
            int shown = Player->GetMultiplierInProgress();
            HUDFont->Draw(Player->MultiplierText[static_cast<size_t>(shown)] + "x", 512, y + 2, 1);
            gfx.SetColor(255, 255, 255);
        }
    }
    // The stock count, with the dress that lets the player count the cards.
    if (CardLinks.Progress->IsPurchased(SHOP_BALLROOM_DRESS) && NumberFont && CurrentLevel) {
        gfx.SetScale(0.6f, 0.6f);
        gfx.SetColor(246, 238, 220);
        // The stock count is drawn at 60% scale and follows the bottom panel.
        NumberFont->Draw(std::to_string(CurrentLevel->CountStock()), STOCK_X - 70,
                         STOCK_Y - 12 + GetBottomHUDOffsetY(), 1);
        gfx.SetScale(1, 1);
        gfx.SetColor(255, 255, 255);
    }
    DrawButtons();
    if (toolTip && AutoHintCounter >= Game->CalcAnimLength(TOOLTIP_DELAY_MS)) {
        float mx = static_cast<float>(Game->Mouse.x), my = static_cast<float>(Game->Mouse.y);
        float w = toolTip->CalcWidth() + 24, h = toolTip->CalcHeight() + 16;
        // The box sits to the right of and above the pointer, kept 4 pixels inside the screen. On
        // a screen 1024 wide, a box 200 wide with the mouse at x = 1000 is placed at x = 820.
        float x = std::clamp(mx + 18, 4.0f, static_cast<float>(VirtualWidth) - w - 4);
        float y = std::clamp(my - h - 12, 4.0f, static_cast<float>(VirtualHeight) - h - 4);
        gfx.SetColor(40, 26, 52);
        gfx.SetAlpha(0.88f);
        // A dark translucent box is drawn first, then two 2-pixel gold bars at its top and bottom
        // edges.
        gfx.DrawRect(x, y, w, h);
        gfx.SetColor(212, 176, 98);
        gfx.SetAlpha(1);
        gfx.DrawRect(x, y, w, 2);
        gfx.DrawRect(x, y + h - 2, w, 2);
        gfx.SetColor(255, 255, 255);
        toolTip->Draw(x + 12, y + 8, 1);
        gfx.ResetState();
    }
}

void TGameScreen::Draw() {
    auto& gfx = *Game->Gfx;
    // The state is reset first, so nothing left from the previous frame tints the background.
    gfx.ResetState();
    TScreen::Draw();
    if (!CurrentLevel) return;
    float bottom = GetBottomHUDOffsetY();
    // The stock, foundation and wildcards follow the bottom HUD's offset, so they slide with the
    // panel.
    CurrentLevel->cardList->SetStockCardsOffsetY(bottom);
    CurrentLevel->cardList->SetFoundationCardsOffsetY(bottom);
    CurrentLevel->cardList->SetWildcardsOffsetX(bottom);
    DrawHUD();
    // Bella stands in the corner, holding the fan of wildcards.
    // Trimmed: drawn by the top-left corner of its untrimmed original.
    if (!StoryMode.enabled)
        DrawImage(BellaImage, 724, static_cast<float>(VirtualHeight) - 330 + bottom);
    // The layers go from bottom to top: level, effects, fan, top HUD, top effects, tutorial,
    // question, menus, level complete, story scene.
    CurrentLevel->Draw();
    Effects.Draw();
    THUDPowerup::DrawEffects();
    gfx.ResetState();
    CurrentLevel->DrawFan();
    gfx.ResetState();
    DrawHUDTopLayer();
    TopEffects.Draw();
    Tutorial.Draw();
    gfx.ResetState();
    question.Draw();
    if (InGameMenu) InGameMenu->Draw();
    if (HintScreen) HintScreen->Draw();
    gfx.ResetState();
    // The level-complete screen is drawn only while it is active.
    if (LevelComplete && LevelComplete->Active) {
        LevelComplete->Draw();
        gfx.ResetState();
    }
    // A story scene plays over everything, its skip button on the lower bar.
    StoryMode.Draw();
    if (SkipStoryButton && SkipStoryButton->Active) {
        SkipStoryButton->Draw();
        gfx.ResetState();
    }
}
