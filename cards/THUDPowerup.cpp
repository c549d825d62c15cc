/*
 * Forms the base for the HUD powerup buttons and a static registry, Powerups, with one slot each
 * for Cupid, Lyre and Phoenix; the static *All functions pass each call to every filled slot and
 * skip empty ones. Each button keeps CurrentCharge clamped to [0, ChargeRequired], gains it
 * through ChargeAllPowerups and AddCharge, and draws it as a gauge rising from the bottom. A click
 * travels ManageMouseClick, ManageHUDClicks, CheckIsClicked and then the subclass's OnClicked;
 * subclasses call RecordUse when used and Finish when done. TakeOffCard hands cards to the shared
 * BurningCards and Effects lists, which UpdateAll advances and DrawEffects draws. CreateAll must
 * run before the rest does anything, and LoadAll before Draw has images.
 */
#include "cards/THUDPowerup.h"

#include <algorithm>
#include <cmath>

#include "cards/TBirdHUD.h"
#include "cards/TCardLinks.h"
#include "cards/TCardList.h"
#include "cards/TCupidHUD.h"
#include "cards/TLevel.h"
#include "cards/TLyreHUD.h"
#include "cards/TPlayState.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TImageBank.h"
#include "platform/Graphics.h"
#include "toolkit/GameEffects.h"
#include "toolkit/TParticleList.h"

namespace {

// Share of the glow lost per tick: it fades in proportion to itself.
constexpr float GLOW_DECAY = 0.01f;
// The glow of a charged button at rest, and on top of it the flash of becoming charged.
constexpr float GLOW_BASE_ALPHA = 0.25f;
constexpr float GLOW_FLASH_ALPHA = 0.75f;
// Hint wobble: a sideways shake in pixels and its speed in degrees a tick.
constexpr float WOBBLE_PIXELS = 3.0f;
constexpr float WOBBLE_SPEED = 6.0f;
constexpr float kPi = 3.14159265358979323846f;

// Null when there is no game or no graphics; every caller then skips drawing.
platform::Graphics* Gfx() {
    return Game && Game->Gfx ? Game->Gfx.get() : nullptr;
}

// A mid-handled image is drawn at its centre, so adding half its size puts its top-left corner at
// (left, top); a missing image is skipped.
void DrawCentred(platform::Graphics& g, const std::shared_ptr<TGameImage>& img, float left,
                 float top) {
    if (!img || !img->image) return;
    float hx = img->midhandled ? img->w2 : 0, hy = img->midhandled ? img->h2 : 0;
    g.DrawImage(*img->image, left + hx, top + hy);
}

}  // namespace

// Slots are indexed by PowerupSlot and stay empty until CreateAll fills them.
std::array<std::shared_ptr<THUDPowerup>, THUDPowerup::COUNT> THUDPowerup::Powerups{};

THUDPowerup::THUDPowerup(const std::string& prefix, int chargeRequired, int shopID, int x, int y,
                         int gaugeBorder)
    : imagePrefix(prefix), baseChargeRequired(chargeRequired) {
    // SetChargeRequired copies the base requirement into ChargeRequired and clamps the current
    // charge to it.
    HUDLocation = TPoint::Create(x, y);
    ShopID = shopID;
    GaugeBottomBorder = gaugeBorder;
    SetChargeRequired();
}

// --- The three powerups -----------------------------------------------------------------

void THUDPowerup::CreateAll() {
    // Calling this again replaces each slot, so earlier instances and their charge are dropped.
    Powerups[PowerupSlot(TPowerupKind::Cupid)] = std::make_shared<TCupidHUD>();
    Powerups[PowerupSlot(TPowerupKind::Lyre)] = std::make_shared<TLyreHUD>();
    Powerups[PowerupSlot(TPowerupKind::Phoenix)] = std::make_shared<TBirdHUD>();
}

// Besides emptying the slots, this clears the shared particle and burning-card lists.
void THUDPowerup::KillAll() {
    Effects().Kill();
    BurningCards().clear();
    for (auto& p : Powerups) p.reset();
}

std::shared_ptr<TCupidHUD> THUDPowerup::Cupid() {
    // Null if the slot is empty or holds another type.
    return std::dynamic_pointer_cast<TCupidHUD>(Powerups[PowerupSlot(TPowerupKind::Cupid)]);
}

std::shared_ptr<TLyreHUD> THUDPowerup::Lyre() {
    return std::dynamic_pointer_cast<TLyreHUD>(Powerups[PowerupSlot(TPowerupKind::Lyre)]);
}

std::shared_ptr<TBirdHUD> THUDPowerup::Bird() {
    return std::dynamic_pointer_cast<TBirdHUD>(Powerups[PowerupSlot(TPowerupKind::Phoenix)]);
}

bool THUDPowerup::CupidArmed() {
    auto c = Cupid();
    return c && c->IsArmed();
}

bool THUDPowerup::LyreActive() {
    auto l = Lyre();
    return l && l->m_Active;
}

void THUDPowerup::ActivateCupid(const std::shared_ptr<TCard>& card) {
    auto c = Cupid();
    // The arrow aims at the current mouse position.
    if (c && Game) c->Activate(card, Game->Mouse.x, Game->Mouse.y);
}

void THUDPowerup::DropCupidArrow() {
    if (auto c = Cupid()) c->DropArrow();
}

bool THUDPowerup::OverAnyButton(int x, int y) {
    for (const auto& p : Powerups)
        if (p && p->PointWithin(x, y)) return true;
    return false;
}

void THUDPowerup::LoadAll() {
    for (const auto& p : Powerups)
        if (p) p->Load();
}

// Clearing HUDPowerupBlockInput matters because a Cupid waiting on a landing may have set it.
void THUDPowerup::ResetAll() {
    for (const auto& p : Powerups)
        if (p) p->Reset();
    Effects().Kill();
    BurningCards().clear();
    PlayState.HUDPowerupBlockInput = 0;
}

void THUDPowerup::UpdateAll(float delta, int mouseX, int mouseY) {
    for (const auto& p : Powerups) {
        if (!p) continue;
        p->Update(delta);
        // mouseOver is refreshed each tick for the overlay that Draw shows.
        p->mouseOver = p->PointWithin(mouseX, mouseY);
        p->UpdateGlow(delta);
    }
    Effects().Manage();
    auto& burning = BurningCards();
    for (const auto& c : burning) c->ManageAnims();
    // Burning cards are kept, and so stay drawn, until their burnCounter is 0 or less.
    std::erase_if(burning, [](const std::shared_ptr<TCard>& c) { return c->burnCounter <= 0; });
}

// The first non-zero result wins: 1 fired, -1 refused with a sound.
int THUDPowerup::ManageHUDClicks(int x, int y) {
    for (const auto& p : Powerups) {
        if (!p) continue;
        int r = p->CheckIsClicked(x, y);
        if (r != 0) return r;
    }
    return 0;
}

int THUDPowerup::ManageMouseClick() {
    if (!Game || !Game->Mouse.h1) return 0;
    int x = Game->Mouse.x, y = Game->Mouse.y;
    bool over = false;
    for (const auto& p : Powerups) over = over || (p && p->PointWithin(x, y));
    if (!over) return 0;
    // GetLeftClick is called only when the pointer is over a button, so a click anywhere else is
    // left for the table.
    Game->Mouse.GetLeftClick();
    return ManageHUDClicks(x, y);
}

void THUDPowerup::DrawAll(int showOverlay) {
    for (const auto& p : Powerups)
        if (p) p->Draw(showOverlay);
}

void THUDPowerup::DrawEffects() {
    // Draw order puts burning cards first, then flying arrows, then particles on top.
    for (const auto& c : BurningCards()) c->Draw();
    if (auto c = Cupid()) c->DrawArrows();
    Effects().Draw();
}

void THUDPowerup::SetIntroYAll(float y) {
    for (const auto& p : Powerups)
        if (p) p->SetIntroY(y);
}

int THUDPowerup::GetCharge(TPowerupKind kind) {
    const auto& p = Powerups[static_cast<size_t>(PowerupSlot(kind))];
    return p ? p->CurrentCharge : 0;
}

void THUDPowerup::SetCharge(TPowerupKind kind, int charge) {
    // An empty slot ignores the value.
    if (!Powerups[static_cast<size_t>(PowerupSlot(kind))]) return;
    auto& p = *Powerups[static_cast<size_t>(PowerupSlot(kind))];
    // A record from an older shop state may hold more than is needed now.
    p.CurrentCharge = std::clamp(charge, 0, p.GetChargeRequired());
}

std::vector<THUDPowerInfo> THUDPowerup::GetPowerInfo() {
    std::vector<THUDPowerInfo> info;
    for (const auto& p : Powerups)
        if (p)
            info.push_back(THUDPowerInfo::Create(p->HUDLocation.X + OVERLAY_W / 2, p->HUDLocation.Y,
                                                 p->IsAvailable()));
    return info;
}

// Function-local statics are shared by every powerup and built on first use.
TParticleList& THUDPowerup::Effects() {
    static TParticleList list;
    return list;
}

std::vector<std::shared_ptr<TCard>>& THUDPowerup::BurningCards() {
    static std::vector<std::shared_ptr<TCard>> cards;
    return cards;
}

// --- Type functions ---------------------------------------------------------------------

void THUDPowerup::ChargeAllPowerups() {
    // Only purchased powerups gain, one point per call.
    for (const auto& p : Powerups)
        if (p && p->IsAvailable()) p->AddCharge(1);
}

int THUDPowerup::HUDPowerupIsActive() {
    for (const auto& p : Powerups)
        if (p && p->isActive) return 1;
    return 0;
}

void THUDPowerup::DeactivateAll() {
    for (const auto& p : Powerups)
        if (p) p->isActive = 0;
}

// --- Charge and level -------------------------------------------------------------------

void THUDPowerup::AddCharge(int amount) {
    // The charged effect fires only when the charge crosses the threshold. Example with 45
    // required: 44 + 1 reaches 45 and fires; adding again stays at 45 without firing. Negative
    // amounts stop at 0.
    int required = GetChargeRequired();
    bool wasCharged = CurrentCharge >= required;
    CurrentCharge = std::clamp(CurrentCharge + amount, 0, required);
    if (!wasCharged && CurrentCharge >= required) ShowFullyChargedEffect();
}

void THUDPowerup::ChargeFully() {
    CurrentCharge = GetChargeRequired();
}

int THUDPowerup::GetChargeRequired() const {
    return ChargeRequired;
}

int THUDPowerup::GetPowerLevel() const {
    // Shop IDs are consecutive: ShopID buys level 1 and ShopID + 1 buys level 2, which is checked
    // first.
    if (CardLinks.Progress->IsPurchased(ShopID + 1)) return 2;
    return CardLinks.Progress->IsPurchased(ShopID) ? 1 : 0;
}

int THUDPowerup::IsAvailable() const {
    return CardLinks.Progress->IsPurchased(ShopID) ? 1 : 0;
}

int THUDPowerup::IsCharged() const {
    return CurrentCharge >= GetChargeRequired() ? 1 : 0;
}

int THUDPowerup::IsShopItem(int index) const {
    // A powerup owns three consecutive shop items starting at ShopID.
    return index >= ShopID && index <= ShopID + 2 ? 1 : 0;
}

void THUDPowerup::SetChargeRequired() {
    ChargeRequired = baseChargeRequired;
    CurrentCharge = std::min(CurrentCharge, GetChargeRequired());
}

int THUDPowerup::GaugeHeight() const {
    // Example: 15 of 45 gives a third of GAUGE_FILL_HEIGHT plus the border; a requirement of 0 or
    // less gives the border only.
    int required = GetChargeRequired();
    if (required <= 0) return GaugeBottomBorder;
    float part = static_cast<float>(CurrentCharge) / static_cast<float>(required);
    return static_cast<int>(part * static_cast<float>(GAUGE_FILL_HEIGHT)) + GaugeBottomBorder;
}

void THUDPowerup::ShowFullyChargedEffect() {
    PlayState.hudChargedTrigger = 1;
    HUDGlowFactor = 1.0f;
    float w = HUDImage ? static_cast<float>(HUDImage->w) : static_cast<float>(OVERLAY_W);
    EffectPowerupCharged(Effects(), static_cast<float>(HUDLocation.X) + w / 2,
                         static_cast<float>(HUDLocation.Y + CHARGED_EFFECT_OFFSET_Y));
}

// --- Firing -----------------------------------------------------------------------------

int THUDPowerup::PointWithin(int x, int y) const {
    // Before Load the overlay sizes fall back to the constants; the hit box is inset 3 pixels on
    // the left and 2 on the right.
    int w = HUDOverlay ? HUDOverlay->w : OVERLAY_W;
    int h = HUDOverlay ? HUDOverlay->h : OVERLAY_H;
    return x >= HUDLocation.X + 3 && x <= HUDLocation.X + w - 2 && y >= HUDLocation.Y &&
                   y <= HUDLocation.Y + h
               ? 1
               : 0;
}

int THUDPowerup::HasValidMove() const {
    // Blocked input or any moving card refuses every powerup.
    if (PlayState.BlockStockInput || PlayState.BlockTableauInput) return 0;
    if (CurrentLevel && CurrentLevel->CountMoving(1) > 0) return 0;
    // One powerup at a time: an arrow still flying or a spin or fire running keeps the
    // others from starting on a table that is about to change.
    for (const auto& p : Powerups)
        if (p && p->IsWorking()) return 0;
    return 1;
}

int THUDPowerup::CheckIsClicked(int x, int y) {
    if (!PointWithin(x, y)) return 0;
    // Refused clicks still return -1 so the click counts as handled.
    if (GetPowerLevel() < 1 || !IsCharged() || isActive || !HasValidMove()) {
        CardLinks.Screen->Sound("InvalidClick");
        return -1;
    }
    auto cupid = Cupid();
    // Clicking another powerup while Cupid is armed drops Cupid's arrow first.
    if (cupid && cupid->IsArmed())
        cupid->DropArrow();
    else
        CardLinks.Screen->ClearPowerupPointer();
    CardLinks.Screen->Sound("buttonclick");
    CardLinks.Tips->FadeTips();
    OnClicked();
    return 1;
}

void THUDPowerup::OnClicked() {}

int THUDPowerup::Activate(const std::shared_ptr<TCard>&, int, int) {
    return 0;
}

void THUDPowerup::Finish() {
    // Clears every input block the powerups may have set, whatever was blocked.
    CurrentCharge = 0;
    isActive = 0;
    PlayState.HUDPowerupBlockInput = 0;
    PlayState.BlockStockInput = 0;
    PlayState.BlockTableauInput = 0;
    // A card that landed while the powerup worked must not bring undo back.
    PlayState.undoEnabled = 0;
    CardLinks.Screen->DisableUndo();
}

void THUDPowerup::RecordUse() const {
    PlayState.undoEnabled = 0;
    CardLinks.Screen->DisableUndo();
    CardLinks.Player->UsedPowerup(Kind());
}

void THUDPowerup::TakeOffCard(const std::shared_ptr<TCard>& card) {
    // Only tableau cards are taken; the card is removed from the list but kept alive in
    // BurningCards.
    if (!card || !card->tableau || !CurrentLevel) return;
    TCardList& list = *CurrentLevel->cardList;
    card->StartTableauToFoundationAnim(0, 0, 1, 1);
    // It never lands: the flight and the stock block it set are dropped here.
    card->tableauToFoundationCounter = 0;
    card->StopMoving();
    card->Rotation = card->originalRotation;
    PlayState.BlockStockInput = 0;
    // The cards this one covered are unblocked before it leaves the list.
    list.UnblockCards(*card);
    // burnCounter counts down the burn, and UpdateAll drops the card when it ends.
    card->burnCounter = card->burnCounterMax = Game->CalcAnimLength(BURN_LENGTH);
    BurningCards().push_back(card);
    list.Remove(card.get());
    list.ClearUndoVariables();
    EffectBurningCard(Effects(), card->x, card->y, card->Rotation, 0.789f, BURN_LENGTH);
}

// --- Per step ---------------------------------------------------------------------------

void THUDPowerup::Update(float delta) {
    // fmod keeps the phase within [0, 360).
    if (HintWobble) wobblePhase = std::fmod(wobblePhase + WOBBLE_SPEED * delta, 360.0f);
}

void THUDPowerup::UpdateGlow(float delta) {
    // Each tick removes 1% of what is left: from 1 at delta 1 it goes to 0.99, then 0.9801, and is
    // snapped to 0 below 0.001.
    HUDGlowFactor -= HUDGlowFactor * GLOW_DECAY * delta;
    if (HUDGlowFactor < 0.001f) HUDGlowFactor = 0;
}

void THUDPowerup::Reset() {
    HintWobble = 0;
    wobblePhase = 0;
    HUDGlowFactor = 0;
    isActive = 0;
    mouseOver = 0;
}

void THUDPowerup::SetHintWobble(int on) {
    HintWobble = on ? 1 : 0;
    if (!HintWobble) wobblePhase = 0;
}

void THUDPowerup::SetIntroY(float y) {
    offsetY = y;
}

// --- Images and drawing -----------------------------------------------------------------

void THUDPowerup::Load() {
    HUDImage = ImageBank.Find(imagePrefix);
    HUDClickedImage = ImageBank.Find(imagePrefix + "Clicked");
    HUDBackImage = ImageBank.Find(imagePrefix + "Frame");
    HUDChargeBackImage = ImageBank.Find(imagePrefix + "Empty");
    // The charged glow is the full picture drawn again additively.
    HUDGlow = HUDImage;
    LoadCore("Powerup Slot Mouse Over");
}

void THUDPowerup::LoadCore(const std::string& overlayName) {
    HUDOverlay = ImageBank.Find(overlayName);
}

void THUDPowerup::Draw(int showOverlay) {
    platform::Graphics* g = Gfx();
    if (!g) return;
    float left = static_cast<float>(HUDLocation.X);
    float top = static_cast<float>(HUDLocation.Y) + offsetY;
    if (HintWobble) left += std::sin(wobblePhase * kPi / 180.0f) * WOBBLE_PIXELS;
    int level = GetPowerLevel();

    // Layers are drawn in order: empty gauge, filled part, clicked state, frame, glow, mouse-over
    // overlay.
    DrawCentred(*g, HUDChargeBackImage, left, top);
    if (level >= 1 && CurrentCharge > 0 && HUDImage && HUDImage->image) {
        const TGameImage& full = *HUDImage;
        float fh = static_cast<float>(full.h), fw = static_cast<float>(full.w);
        // The filled height comes from the gauge, capped at the picture height; a charged button
        // shows it whole.
        float height = IsCharged() ? fh : std::min(fh, static_cast<float>(GaugeHeight()));
        float hx = full.midhandled ? full.w2 : 0, hy = full.midhandled ? full.h2 : 0;
        // The part keeps its place in the picture, so the gauge rises from the bottom.
        g->DrawSubImageRect(*full.image, left + hx, top + hy, fw, height, 0, fh - height, fw,
                            height);
    }
    if (isActive) DrawCentred(*g, HUDClickedImage, left, top);
    DrawCentred(*g, HUDBackImage, left, top);
    if (level >= 1 && IsCharged() && HUDGlow) {
        g->SetBlend(platform::BlendMode::Light);
        // At rest the alpha is 0.25; right after charging, with a glow factor of 1, it is 0.25 +
        // 0.75 = 1.
        g->SetAlpha(std::min(1.0f, GLOW_BASE_ALPHA + GLOW_FLASH_ALPHA * HUDGlowFactor));
        DrawCentred(*g, HUDGlow, left + static_cast<float>(GlowOffsetX),
                    top + static_cast<float>(GlowOffsetY));
        g->ResetState();
    }
    if (showOverlay && mouseOver) DrawCentred(*g, HUDOverlay, left, top);
}
