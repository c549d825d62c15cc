#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cards/THUDPowerInfo.h"
#include "cards/TPowerupKind.h"
#include "toolkit/TPoint.h"

class TCard;
class TCupidHUD;
class TGameImage;
class TLyreHUD;
class TBirdHUD;
class TParticleList;

// A powerup button of the play screen's bottom panel: bought in the shop, charged by one for
// every card played from the tableau, fired by a click when full. The three kinds live in
// THUDPowerup::Powerups at their PowerupSlot: Cupid, Lyre, Phoenix.
//
// How the play screen drives them:
//   - CreateAll() once at start-up, before the profile's charges are read (the game's wiring
//     does it), LoadAll() once the image bank is filled.
//   - ResetAll() at the start of every hand (charges are kept).
//   - Each logic tick: ManageMouseClick() before the level's Manage (the level takes every
//     click it sees; ManageHUDClicks(x, y) serves a screen that samples the click itself), and
//     UpdateAll(Delta, mouse x, mouse y) after it.
//   - Each frame: DrawAll(showOverlay) for the buttons in the bottom panel, then DrawEffects()
//     over the table and the panel (arrows from the bow, burning cards, fire, the charged
//     ring: the powerups own these effects).
//   - KillAll() when the play screen goes for good (drops the effects and the three).
//   - The saved progress keeps the charges through GetCharge / SetCharge.
//   - The cards ask CupidArmed, LyreActive, ActivateCupid, DropCupidArrow, OverAnyButton and
//     ChargeAllPowerups directly; the powerups reach the play screen and the player through
//     CardLinks and share PlayState's HUDPowerupBlockInput and hudChargedTrigger.
class THUDPowerup {
public:
    static constexpr int HUDStartX = 335;
    static constexpr int HUDSpacingX = 100;
    static constexpr int HUD_Y = 608;
    static constexpr int HUD_PIN_COUNT = 3;
    static constexpr int HUD_GAUGE_BOTTOM_BORDER = 10;
    static constexpr int HUD_GAUGE_TOP_BORDER = 10;
    // The gauge's height inside the button at full charge, above the bottom border.
    static constexpr int GAUGE_FILL_HEIGHT = 114;
    // The fully-charged ring starts this far below the button's top.
    static constexpr int CHARGED_EFFECT_OFFSET_Y = 75;
    // A card taken off by an arrow or the fire burns away over this long.
    static constexpr int BURN_LENGTH = 420;
    // The mouse-over image's size, used for the hit rectangle before images are loaded.
    static constexpr int OVERLAY_W = 105;
    static constexpr int OVERLAY_H = 160;
    static constexpr int COUNT = POWERUP_COUNT;

    TPoint HUDLocation;
    std::shared_ptr<TGameImage> HUDImage;            // the full gauge
    std::shared_ptr<TGameImage> HUDClickedImage;     // while armed or working
    std::shared_ptr<TGameImage> HUDBackImage;        // the frame, drawn over the gauge
    std::shared_ptr<TGameImage> HUDChargeBackImage;  // the empty gauge
    // The buttons have no pins or "none" picture of their own; these stay empty.
    std::array<std::shared_ptr<TGameImage>, HUD_PIN_COUNT> HUDPinImages{};
    std::shared_ptr<TGameImage> HUDNone;
    std::shared_ptr<TGameImage> HUDOverlay;
    std::shared_ptr<TGameImage> HUDGlow;
    std::shared_ptr<TGameImage> CursorImage;
    float HUDGlowFactor = 0;
    int GlowOffsetX = 0;
    int GlowOffsetY = 0;
    int ShopID = 0;
    int PinCount = HUD_PIN_COUNT;
    int ChargeRequired = 0;
    int CurrentCharge = 0;
    int GaugeBottomBorder = HUD_GAUGE_BOTTOM_BORDER;
    int HintWobble = 0;
    int isActive = 0;
    int mouseOver = 0;
    float offsetY = 0;

    virtual ~THUDPowerup() = default;

    // --- The three powerups, in the order Cupid, Lyre, Phoenix
    static std::array<std::shared_ptr<THUDPowerup>, COUNT> Powerups;
    static void CreateAll();
    static void KillAll();
    static std::shared_ptr<TCupidHUD> Cupid();
    static std::shared_ptr<TLyreHUD> Lyre();
    static std::shared_ptr<TBirdHUD> Bird();
    static bool CupidArmed();
    static bool LyreActive();
    // A click on a free card while Cupid is armed shoots it at the pointer.
    static void ActivateCupid(const std::shared_ptr<TCard>& card);
    // A click that hit no card while Cupid is armed wastes an arrow.
    static void DropCupidArrow();
    static bool OverAnyButton(int x, int y);
    static void LoadAll();
    static void ResetAll();
    static void UpdateAll(float delta, int mouseX, int mouseY);
    // A left click at (x, y): 1 a powerup fired, -1 a button refused it, 0 no button there.
    static int ManageHUDClicks(int x, int y);
    // This tick's left click from Game->Mouse: one on a button is taken, so the cards never
    // see it, and handled as ManageHUDClicks; elsewhere it is left alone (0).
    static int ManageMouseClick();
    static void DrawAll(int showOverlay);
    static void DrawEffects();
    static void SetIntroYAll(float y);
    // The charge kept in the saved progress (0 and nothing done before CreateAll).
    static int GetCharge(TPowerupKind kind);
    static void SetCharge(TPowerupKind kind, int charge);
    // Where the buttons are, valid when bought.
    static std::vector<THUDPowerInfo> GetPowerInfo();
    // The effects of all powerups, and the cards burning away after being taken off.
    static TParticleList& Effects();
    static std::vector<std::shared_ptr<TCard>>& BurningCards();

    // --- Type functions
    static void ChargeAllPowerups();
    static int HUDPowerupIsActive();
    static void DeactivateAll();

    // --- Operations
    virtual int Activate(const std::shared_ptr<TCard>& card, int x, int y);
    virtual void AddCharge(int amount);
    virtual void ChargeFully();
    // A click at (x, y): 1 fired, -1 refused on the button ("InvalidClick"), 0 not on it.
    virtual int CheckIsClicked(int x, int y);
    virtual void Draw(int showOverlay);
    virtual void Finish();
    virtual int GetChargeRequired() const;
    virtual int GetPowerLevel() const;
    virtual int HasValidMove() const;
    virtual int IsAvailable() const;
    virtual int IsCharged() const;
    virtual int IsShopItem(int index) const;
    virtual void Load();
    virtual void LoadCore(const std::string& overlayName);
    virtual void OnClicked();
    virtual int PointWithin(int x, int y) const;
    virtual void Reset();
    virtual void SetChargeRequired();
    virtual void SetHintWobble(int on);
    virtual void SetIntroY(float y);
    virtual void ShowFullyChargedEffect();
    virtual void Update(float delta);
    virtual void UpdateGlow(float delta);

    virtual TPowerupKind Kind() const = 0;
    // Arrows in the air or stages running: no other powerup may fire meanwhile.
    virtual int IsWorking() const = 0;
    // The gauge's filled height in pixels: int(charge / required * 114) + the bottom border.
    int GaugeHeight() const;

protected:
    THUDPowerup(const std::string& imagePrefix, int chargeRequired, int shopID, int x, int y,
                int gaugeBorder);

    // Takes a card off the table as an arrow or the fire does: no combo, no charge, the
    // foundation's top card unchanged; the cards it covered come free and it burns away.
    static void TakeOffCard(const std::shared_ptr<TCard>& card);
    // Undo is disabled and the player records the use.
    void RecordUse() const;

    std::string imagePrefix;
    int baseChargeRequired = 0;
    float wobblePhase = 0;
};
