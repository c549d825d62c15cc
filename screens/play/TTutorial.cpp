/*
 * Keeps the game's one set of on-screen tips: fixed arrays of tip boxes and bouncing arrows with
 * their live counts, one glow sprite for a glowing arrow, and flags for tips already shown. Each
 * Show function checks whether its tip applies, fills a TTipData and passes it to
 * CreateDynamicTipWrapper, which builds the arrow and the box and links them. Every frame Manage
 * steps each tip and arrow and packs the arrays as finished ones are removed, and Draw paints
 * glow, arrows, then boxes. SetImages must run first, since creation returns null without the
 * images.
 */
#include "screens/play/TTutorial.h"

#include <cmath>
#include <cstdio>

#include "cards/ShopItemID.h"
#include "cards/TBirdHUD.h"
#include "cards/TCard.h"
#include "cards/TCardList.h"
#include "cards/TCupidHUD.h"
#include "cards/THUDPowerup.h"
#include "cards/TLevel.h"
#include "cards/TLyreHUD.h"
#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TImageBank.h"
#include "framework/TProfile.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TSprite.h"
#include "toolkit/ToolkitText.h"

TTutorial Tutorial;

namespace {
constexpr float TIP_FONT_SCALE = 1.0f;
constexpr float TIP_HEADER_SCALE = 0.55f;

std::string Text(const std::string& key) {
    return ToolkitText(key);
}
}  // namespace

// Tips count as off when there is no save data.
bool TTutorial::TipsOn() {
    return SaveData && SaveData->showTips != 0;
}

void TTutorial::SetImages() {
    auto find = [](const char* key) { return ImageBank.Find(key, 1); };
    ArrowSmallImage = find("ArrowSmall");
    ArrowUpImage = find("UpArrow");
    ArrowDownImage = find("DownArrow");
    ArrowLeftImage = find("LeftArrow");
    ArrowRightImage = find("RightArrow");
    TipWithCloseImage = find("TipWithClose");
    TipGlowImage = find("TipGlow");
    TipFont = FindGameFont("GUIFontSmall");
    TipHeaderFont = FindGameFont("Header");
}

// ShowLevelStartTip uses this to drop start tips whose arrows point at cards these purchases may
// have cleared.
bool TTutorial::CardsWereRemovedAtStart() const {
    return SaveData &&
           (SaveData->IsPurchased(SHOP_WINDOW) || SaveData->IsPurchased(SHOP_CONSERVATORY));
}

void TTutorial::Clear() {
    // Unlike Reset, this keeps RainbowTipShownOnLevel3 and the loaded images and fonts.
    GoalCompleteShown = NearlyDoneShown = RainbowTipShown = MagicTipShown = Item1TipShown =
        StockCardTipShown = 0;
    ClearTips();
}

void TTutorial::ClearTips() {
    Say("CLEARTIPS");
    for (auto& t : Tips) {
        // Each tip and arrow is killed before its pointer is released.
        if (t) t->Kill();
        t.reset();
    }
    for (auto& a : TipArrows) {
        if (a) a->Kill();
        a.reset();
    }
    TipsCount = TipArrowsCount = 0;
    CurrentTip = 0;
    KillTipGlowSprite();
}

void TTutorial::Kill() {
    ClearTips();
    // With the images gone, no tip or arrow can be created until SetImages runs again.
    ArrowSmallImage = ArrowUpImage = ArrowDownImage = ArrowLeftImage = ArrowRightImage = nullptr;
    TipWithCloseImage = TipGlowImage = nullptr;
    TipFont = TipHeaderFont = nullptr;
}

void TTutorial::Reset() {
    // Releases without killing and clears every flag and image, which is the state AsStarted
    // checks for.
    for (auto& t : Tips) t.reset();
    for (auto& a : TipArrows) a.reset();
    TipsCount = TipArrowsCount = CurrentTip = 0;
    TipGlowSprite.reset();
    Item1TipShown = GoalCompleteShown = MagicTipShown = NearlyDoneShown = RainbowTipShown =
        RainbowTipShownOnLevel3 = StockCardTipShown = 0;
    ArrowSmallImage = ArrowUpImage = ArrowDownImage = ArrowLeftImage = ArrowRightImage = nullptr;
    TipWithCloseImage = TipGlowImage = nullptr;
    TipFont = TipHeaderFont = nullptr;
}

bool TTutorial::AsStarted() const {
    const auto none = [](const auto& list) {
        for (const auto& p : list)
            if (p) return false;
        return true;
    };
    // True only when nothing is held and every count, flag and image is zero, as Reset leaves it.
    return none(Tips) && none(TipArrows) && !TipsCount && !TipArrowsCount && !CurrentTip &&
           !TipGlowSprite && !Item1TipShown && !GoalCompleteShown && !MagicTipShown &&
           !NearlyDoneShown && !RainbowTipShown && !RainbowTipShownOnLevel3 && !StockCardTipShown &&
           !ArrowSmallImage && !ArrowUpImage && !ArrowDownImage && !ArrowLeftImage &&
           !ArrowRightImage && !TipWithCloseImage && !TipGlowImage && !TipFont && !TipHeaderFont;
}

void TTutorial::KillTipGlowSprite() {
    TipGlowSprite.reset();
}

std::shared_ptr<TDynamicTip> TTutorial::CreateDynamicTip(const std::string& header,
                                                         const std::string& text, int x, int y,
                                                         int timeLimit, int closeable) {
    // Returns null when all MAX_TIPS slots are full or the box image is missing; the wrapper
    // checks for this.
    if (TipsCount >= MAX_TIPS || !TipWithCloseImage) return nullptr;
    int w = TipWithCloseImage->w;
    auto tip = TDynamicTip::Create(TipWithCloseImage, static_cast<float>(x), static_cast<float>(y),
                                   w - 110, w - 90, timeLimit, closeable, text);
    tip->SetFont(TipFont, TIP_FONT_SCALE);
    tip->SetHeaderFont(TipHeaderFont, TIP_HEADER_SCALE);
    // The words take the room they need: the more lines, the wider, closer and higher.
    int headerOffset = -65, lineGap = 34, offset = 0;
    // A first wrap at the default width only counts lines; the layout is picked from that count.
    tip->SetText(text, 0, lineGap);
    int lines = static_cast<int>(tip->_textWrapped.size());
    if (lines <= 2) {
        offset = -17;
    } else if (lines == 3) {
        offset = -33;
    } else {
        tip->_textDrawWidth = w - 90;
        lineGap = 30;
        offset = -40;
        tip->SetText(text, offset, lineGap);
        lines = static_cast<int>(tip->_textWrapped.size());
        if (lines == 5) {
            lineGap = 28;
            offset = -52;
            headerOffset = -70;
        } else if (lines > 5) {
            tip->_textDrawWidth = w - 70;
            lineGap = 25;
            offset = -60;
            headerOffset = -75;
        }
    }
    // The final wrap uses the chosen width, gap and offset.
    tip->SetText(text, offset, lineGap);
    tip->SetHeaderText(header, headerOffset);
    tip->SetFade(1, TDynamicTip::FADE_IN_DEFAULT, TDynamicTip::FADE_OUT_DEFAULT);
    // New tips go right after the live ones; ManageTips keeps the live ones packed at the front.
    Tips[static_cast<size_t>(TipsCount++)] = tip;
    Say("Tip", "shown " + header);
    return tip;
}

std::shared_ptr<TTipArrow> TTutorial::CreateDynamicTipArrow(
    const std::shared_ptr<TGameImage>& image, int x, int y, int timeLimit, const std::string& text,
    int directionX, int directionY, int glow) {
    // Arrows have their own array but the same MAX_TIPS limit.
    if (TipArrowsCount >= MAX_TIPS || !image) return nullptr;
    auto arrow = TTipArrow::Create(image, static_cast<float>(x), static_cast<float>(y), timeLimit);
    arrow->SetFade(1, TTipArrow::FADE_IN_DEFAULT, TTipArrow::FADE_OUT_DEFAULT);
    arrow->SetBounce(15, 1.0f, directionX, directionY);
    if (!text.empty()) {
        arrow->SetFont(TipFont, TIP_FONT_SCALE);
        // The caption sits half the image height plus 12 below the arrow's position.
        arrow->SetText(text, 0, image->h / 2 + 12);
    }
    TipArrows[static_cast<size_t>(TipArrowsCount++)] = arrow;
    // Only one glow exists: a new glowing arrow replaces the old glow, placed 4 units below the
    // arrow.
    if (glow && TipGlowImage) {
        KillTipGlowSprite();
        TipGlowSprite =
            TSprite::Create(TipGlowImage, static_cast<float>(x), static_cast<float>(y + 4));
    }
    Say("Tip", "arrow at " + std::to_string(x) + "," + std::to_string(y));
    return arrow;
}

void TTutorial::CreateDynamicTipWrapper(const TTipData& data) {
    // The arrow is made first so the box can hold it; an arrow is created even when the box has no
    // words, and then no box is made.
    std::shared_ptr<TTipArrow> arrow;
    if (data.arrowType)
        arrow = CreateDynamicTipArrow(data.arrowType, data.arrowX, data.arrowY, data.timeLimit,
                                      data.arrowText, data.arrowDirectionX, data.arrowDirectionY,
                                      data.tipGlow);
    if (data.theText.empty()) return;
    auto tip = CreateDynamicTip(data.theHeaderText, data.theText, data.tipX, data.tipY,
                                data.timeLimit, data.closeable);
    // If the box could not be made, the arrow still shows, unlinked.
    if (tip) tip->associatedArrow = arrow;
}

void TTutorial::FadeTips() {
    // Fades start at once and the glow goes immediately; Manage removes the items when their fades
    // end.
    for (int i = 0; i < TipsCount; ++i) Tips[static_cast<size_t>(i)]->StartFadeOut();
    for (int i = 0; i < TipArrowsCount; ++i) TipArrows[static_cast<size_t>(i)]->StartFadeOut();
    KillTipGlowSprite();
}

void TTutorial::ManageTips() {
    int kept = 0;
    for (int i = 0; i < TipsCount; ++i) {
        auto& tip = Tips[static_cast<size_t>(i)];
        // A finished tip is removed and each survivor shifts down to index kept. Example: of three
        // tips, if the middle one finishes, the third moves to slot 1 and TipsCount becomes 2.
        if (tip->Logic()) {
            // A tip linked to an arrow takes the glow with it.
            if (tip->associatedArrow) KillTipGlowSprite();
            tip->Kill();
            tip.reset();
            continue;
        }
        Tips[static_cast<size_t>(kept++)] = tip;
    }
    // Slots past the survivors still hold copies of moved pointers, so they are released.
    for (int i = kept; i < TipsCount; ++i) Tips[static_cast<size_t>(i)].reset();
    TipsCount = kept;
}

void TTutorial::ManageTipArrows() {
    int kept = 0;
    for (int i = 0; i < TipArrowsCount; ++i) {
        auto& arrow = TipArrows[static_cast<size_t>(i)];
        if (arrow->Logic()) {
            arrow->Kill();
            arrow.reset();
            continue;
        }
        TipArrows[static_cast<size_t>(kept++)] = arrow;
    }
    for (int i = kept; i < TipArrowsCount; ++i) TipArrows[static_cast<size_t>(i)].reset();
    TipArrowsCount = kept;
    // With no arrows left, the glow has nothing to follow.
    if (TipArrowsCount == 0) KillTipGlowSprite();
}

void TTutorial::Manage() {
    ManageTips();
    ManageTipArrows();
}

void TTutorial::DrawTips() {
    for (int i = 0; i < TipsCount; ++i) Tips[static_cast<size_t>(i)]->Draw();
}

void TTutorial::DrawTipArrows() {
    for (int i = 0; i < TipArrowsCount; ++i) TipArrows[static_cast<size_t>(i)]->Draw();
}

void TTutorial::Draw() {
    if (TipGlowSprite && TipArrowsCount > 0) {
        // The glow fades with the first arrow in the list, at 80% of its level.
        TipGlowSprite->Alpha = TipArrows[0]->_fadeLevel * 0.8f;
        TipGlowSprite->Draw();
    }
    DrawTipArrows();
    DrawTips();
    if (Game && Game->Gfx) Game->Gfx->ResetState();
}

// Only tip boxes count; arrows alone do not make the tutorial visible.
bool TTutorial::IsVisible() const {
    for (int i = 0; i < TipsCount; ++i)
        if (Tips[static_cast<size_t>(i)]->visible) return true;
    return false;
}

void TTutorial::ShowLevelStartTip() {
    if (!TipsOn() || !Player || !SaveData || !CurrentLevel) return;
    const int chapter = Player->Level, hand = SaveData->hand;
    const int W = VirtualWidth, H = VirtualHeight;
    // For chapter 3, hand 1 the keys are "Hint 3-1 Header" and "Hint 3-1 Body"; these texts are
    // optional per hand.
    std::string key = "Hint " + std::to_string(chapter) + "-" + std::to_string(hand);
    TTipData tip;
    // Only some hands have words of their own.
    tip.theHeaderText = ToolkitOptionalText(key + " Header");
    tip.theText = ToolkitOptionalText(key + " Body");
    bool placed = true;
    if (chapter == 1 && hand == 1) {
        tip.tipX = 270;
        tip.tipY = H - 130;
        tip.closeable = 0;
        auto plays = CurrentLevel->GetValidPlaysList();
        if (plays && !plays->cards.empty()) {
            // The arrow points at the middle card of the valid plays, 100 units below it and
            // bouncing up.
            const auto& card = plays->cards[plays->cards.size() / 2];
            tip.arrowType = ArrowUpImage;
            tip.arrowX = static_cast<int>(card->x);
            tip.arrowY = static_cast<int>(card->y) + 100;
            tip.arrowDirectionY = -1;
        }
    } else if (chapter == 3 && hand == 1) {
        tip.tipX = 255;
        tip.tipY = H - 270;
        tip.closeable = 0;
        tip.arrowType = ArrowLeftImage;
        tip.arrowX = 130;
        tip.arrowY = 685;
        tip.arrowDirectionX = -1;
        // Cupid is ready so that the player can try him at once.
        if (!tip.theText.empty() && THUDPowerup::Cupid()) THUDPowerup::Cupid()->ChargeFully();
    } else if (chapter == 3 && hand == 3) {
        tip.tipX = W / 2;
        tip.tipY = H / 2 + 50;
        // The arrow is only added when the tableau has a first card, 80 units to its left and
        // bouncing right.
        if (auto first = CurrentLevel->cardList->GetFirstTableauCard()) {
            tip.arrowType = ArrowRightImage;
            tip.arrowX = static_cast<int>(first->x) - 80;
            tip.arrowY = static_cast<int>(first->y);
            tip.arrowDirectionX = 1;
        }
    } else if (chapter == 4 && hand == 1) {
        tip.tipX = W / 2;
        tip.tipY = 240;
        tip.arrowType = ArrowLeftImage;
        tip.arrowX = W / 2 + 70;
        tip.arrowY = H / 2 + 75;
        tip.arrowDirectionX = -1;
    } else {
        placed = false;
    }
    // Where the shop's window or conservatory cleared cards, the tip might point at nothing.
    bool dropped =
        (chapter == 1 && hand == 1) || (chapter == 3 && hand == 3) || (chapter == 4 && hand == 1);
    // Hands without a placement here never show their optional words, and the pointing tips are
    // dropped after the shop cleared cards.
    if (!placed || (dropped && CardsWereRemovedAtStart())) tip.theText.clear();

    // Otherwise the first hand with the Lyre, then the Phoenix, has it charged to be tried.
    struct PowerupTip {
        int item, hint;
        const char* key;
        int tipY, arrowX, arrowY;
        THUDPowerup* (*powerup)();
    };
    const PowerupTip powerupTips[] = {
        {SHOP_HARPIST, LYRE_HINT, "Hint Lyre", H - 256, 235, 697,
         [] { return static_cast<THUDPowerup*>(THUDPowerup::Lyre().get()); }},
        {SHOP_PHOENIX, PHOENIX_HINT, "Hint Phoenix", H - 243, 340, 711,
         [] { return static_cast<THUDPowerup*>(THUDPowerup::Bird().get()); }},
    };
    auto profile = Game ? Game->CurrentProfile : nullptr;
    // The table is tried in order only while no text is chosen, so at most one powerup tip shows,
    // Lyre before Phoenix, and only when the item is bought and the profile's ShowHint allows it.
    for (const auto& p : powerupTips) {
        if (!tip.theText.empty() || !profile) break;
        if (!SaveData->IsPurchased(p.item) || !profile->ShowHint(p.hint, 0)) continue;
        // The tip is replaced whole so no field from the chapter tip carries over.
        tip = TTipData();
        tip.theHeaderText = Text(std::string(p.key) + " Header");
        tip.theText = Text(std::string(p.key) + " Body");
        tip.tipX = 255;
        tip.tipY = p.tipY;
        tip.closeable = 0;
        tip.arrowType = ArrowLeftImage;
        tip.arrowX = p.arrowX;
        tip.arrowY = p.arrowY;
        tip.arrowDirectionX = -1;
        // The powerup is charged so the player can use it at once.
        if (THUDPowerup* powerup = p.powerup()) powerup->ChargeFully();
    }
    if (tip.theText.empty()) return;
    // Counts only the tips shown when a hand starts.
    CurrentTip++;
    CreateDynamicTipWrapper(tip);
}

void TTutorial::ShowStockTip() {
    // Shown once until Clear or Reset, and only when there is a top stock card to point at.
    if (!TipsOn() || StockCardTipShown || !CurrentLevel || !CurrentLevel->topStockCard) return;
    StockCardTipShown = 1;
    // Earlier tips fade so this one stands alone; the same holds for the other single tips below.
    FadeTips();
    const auto& stock = CurrentLevel->topStockCard;
    TTipData tip;
    tip.theHeaderText = Text("Hint Stock Header");
    tip.theText = Text("Hint Stock Body");
    tip.tipX = static_cast<int>(stock->x);
    // The box sits 250 units above the stock card and the arrow 100 above it, bouncing down.
    tip.tipY = static_cast<int>(stock->y) - 250;
    tip.arrowType = ArrowDownImage;
    tip.arrowX = static_cast<int>(stock->x);
    tip.arrowY = static_cast<int>(stock->y) - 100;
    tip.arrowDirectionY = 1;
    CreateDynamicTipWrapper(tip);
}

void TTutorial::ShowUndoTip() {
    // The flag lives on Player, so Clear and Reset do not bring this tip back.
    if (!TipsOn() || !Player || Player->UndoTipShown) return;
    Player->UndoTipShown = 1;
    FadeTips();
    TTipData tip;
    tip.theHeaderText = Text("Hint Undo Header");
    tip.theText = Text("Hint Undo Body");
    tip.tipX = 677;
    tip.tipY = 519;
    tip.arrowType = ArrowRightImage;
    tip.arrowX = 597;
    tip.arrowY = 669;
    tip.arrowDirectionX = 1;
    CreateDynamicTipWrapper(tip);
}

void TTutorial::ShowWildcardTip(bool isJoker) {
    // Skipped while the tableau is empty; joker and wildcard tips keep separate flags on Player.
    if (!TipsOn() || !Player || !CurrentLevel || CurrentLevel->CountTableau() <= 0) return;
    int& shown = isJoker ? Player->JokerTipShown : Player->WildcardTipShown;
    if (shown) return;
    shown = 1;
    FadeTips();
    TTipData tip;
    tip.theHeaderText = Text(isJoker ? "Hint Joker Header" : "Hint Wildcard Header");
    tip.theText = Text(isJoker ? "Hint Joker Body" : "Hint Wildcard Body");
    tip.tipX = 775;
    tip.tipY = 550;
    // No arrowType is set, so this tip is a box without an arrow.
    CreateDynamicTipWrapper(tip);
}

void TTutorial::ShowItem1Tip() {
    if (!TipsOn() || Item1TipShown || !Player || !SaveData) return;
    // Only in chapter 2, and only while SHOP_FAN1 has not been bought.
    if (Player->Level != 2 || SaveData->IsPurchased(SHOP_FAN1)) return;
    Item1TipShown = 1;
    FadeTips();
    // A lone arrow with no box, text, glow or time limit, bouncing down; it stays until faded or
    // cleared.
    CreateDynamicTipArrow(ArrowSmallImage, VirtualWidth / 2 - 140, 620, 0, "", 0, 1, 0);
}
