/*
 * Runs the Lyre powerup. Activate takes the level's shuffle list, blocks card input and starts a
 * two-stage animation that Update drives. In the first stage every card spirals in to the middle
 * of the virtual screen. When that stage ends, Randomize re-deals the cards' identities among
 * their places, and the second stage spirals them back out. Finish then clears the offsets and
 * releases the list. Each place keeps its position, facing and bow; only the Identity fields move
 * from card to card.
 */
#include "cards/TLyreHUD.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cards/ShopItemID.h"
#include "cards/TCard.h"
#include "cards/TCardLinks.h"
#include "cards/TCardList.h"
#include "cards/TLevel.h"
#include "cards/TPlayState.h"
#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TRandom.h"

namespace {

constexpr float kPi = 3.14159265358979323846f;
// The shop's discounts on the charge, single-precision factors applied exactly.
constexpr float SHEET_MUSIC_FACTOR = 0.65f;
constexpr float PIANOFORTE_FACTOR = 0.8f;

// What a card is, apart from where it lies: the part the re-deal moves between places.
struct Identity {
    // Everything a card carries to its new place. Position, rotation and bow are left out, so they
    // stay with the place.
    int value, suit, lockCounter, originalLockCounter, testLockCounter, normal, specialType,
        wildcard;
};

Identity IdentityOf(const TCard& c) {
    return {c.value,           c.suit,   c.lockCounter, c.originalLockCounter,
            c.testLockCounter, c.normal, c.specialType, c.wildcard};
}

void Apply(TCard& c, const Identity& id) {
    c.value = id.value;
    c.suit = id.suit;
    c.lockCounter = id.lockCounter;
    c.originalLockCounter = id.originalLockCounter;
    c.testLockCounter = id.testLockCounter;
    c.normal = id.normal;
    c.specialType = id.specialType;
    c.wildcard = id.wildcard;
}

// The rotation a card rests at on its pile.
float RestRotation(const TCard& c) {
    // Tableau cards rest at their original rotation and the others at 0; SpinCards adds the spin
    // angle on top of this.
    return c.tableau ? c.originalRotation : 0.0f;
}

}  // namespace

TLyreHUD::TLyreHUD()
    : THUDPowerup("Lyre", CHARGE_REQUIRED, SHOP_HARPIST, HUD_X, HUD_Y_POS, GAUGE_BORDER) {}

int TLyreHUD::GetChargeRequired() const {
    // The factor is widened before multiplying, so 40 x 0.65 gives 25, not 26.
    if (CardLinks.Progress->IsPurchased(SHOP_SHEET_MUSIC))
        return static_cast<int>(ChargeRequired * static_cast<double>(SHEET_MUSIC_FACTOR));
    // Sheet music is checked first, so with both purchased the 0.65 factor wins; pianoforte alone
    // turns 40 into 32.
    if (CardLinks.Progress->IsPurchased(SHOP_PIANOFORTE))
        return static_cast<int>(ChargeRequired * static_cast<double>(PIANOFORTE_FACTOR));
    return ChargeRequired;
}

int TLyreHUD::GetPowerLevel() const {
    return CardLinks.Progress->IsPurchased(ShopID) ? 1 : 0;
}

// A move exists only when the gauge is charged, the base class allows it, a level is loaded and at
// least one card can be shuffled.
int TLyreHUD::HasValidMove() const {
    if (!IsCharged() || !THUDPowerup::HasValidMove() || !CurrentLevel) return 0;
    return CurrentLevel->GetShuffleList()->Count() > 0 ? 1 : 0;
}

void TLyreHUD::OnClicked() {
    DeactivateAll();
    isActive = 1;
    CardLinks.Screen->Sound("Random");
    Activate(nullptr, 0, 0);
}

int TLyreHUD::Activate(const std::shared_ptr<TCard>&, int, int) {
    if (!CurrentLevel) return 0;
    RecordUse();
    PlayState.HUDPowerupBlockInput = 1;
    m_Stage = 0;
    m_StageTimer = 0;
    spinnable = CurrentLevel->GetShuffleList();
    // The top stock card spins last, over the others.
    if (auto top = CurrentLevel->topStockCard; top && spinnable->Find(top.get())) {
        spinnable->Remove(top.get());
        spinnable->AddLast(top);
    }
    // The spin centres on the middle of the virtual screen, not on the piles.
    m_CurrentCentX = static_cast<float>(VirtualWidth) / 2;
    m_CurrentCentY = static_cast<float>(VirtualHeight) / 2;
    m_SpinAngle = 0;
    m_SpiralDir = -1;
    CurrentLevel->cardList->ClearWiggle();
    m_Active = 1;
    return 1;
}

void TLyreHUD::Update(float delta) {
    THUDPowerup::Update(delta);
    if (!m_Active) return;
    float length = Game->CalcAnimLength(STAGE_LENGTH);
    m_StageTimer += delta;
    // The fraction of the stage elapsed, clamped to 1. A zero length finishes the stage at once.
    float t = length > 0 ? std::min(1.0f, m_StageTimer / length) : 1.0f;
    // 180 degrees per stage makes one full turn over both stages; halfway through stage 1, t = 0.5
    // gives 90 + 180 = 270.
    m_SpinAngle = 180.0f * t + 180.0f * static_cast<float>(m_Stage);
    // The radius factor falls from 1 to 0 in stage 0, so cards gather at the centre, and rises
    // from 0 to 1 in stage 1.
    SpinCards(m_SpiralDir < 0 ? 1.0f - t : t);
    if (m_StageTimer < length) return;
    m_Stage++;
    m_StageTimer = 0;
    if (m_Stage == 1) {
        m_SpiralDir = 1;
        // At this moment every card sits exactly at the centre (f = 0), so the identity swap
        // cannot be seen.
        Randomize();
    }
    if (m_Stage >= STAGE_COUNT) Finish();
}

void TLyreHUD::SpinCards(float f) {
    if (!spinnable) return;
    for (const auto& c : spinnable->cards) {
        float angle = m_SpinAngle * c->spinDir;
        float a = angle * kPi / 180.0f;
        float px = c->x - m_CurrentCentX, py = c->y - m_CurrentCentY;
        // Rotates the card's offset from the centre by a and scales it by f. A card 100 px right
        // of centre, at 90 degrees and f = 0.5, lands 50 px below centre.
        float nx = m_CurrentCentX + f * (std::cos(a) * px - std::sin(a) * py);
        float ny = m_CurrentCentY + f * (std::sin(a) * px + std::cos(a) * py);
        c->UseOffset = 1;
        // The motion is kept as an offset, so the card's own x and y stay untouched.
        c->offx = nx - c->x;
        c->offy = ny - c->y;
        c->Rotation = RestRotation(*c) + angle;
    }
}

void TLyreHUD::RandomizeCore() {
    if (!spinnable) return;
    auto& cards = spinnable->cards;
    int n = static_cast<int>(cards.size());
    // Swaps each card's identity with that of a random card, possibly itself; an empty list does
    // nothing.
    for (int i = 0; i < n; ++i) {
        int j = RulesRandom.Rand(0, n - 1);
        if (j == i) continue;
        TCard& a = *cards[static_cast<size_t>(i)];
        TCard& b = *cards[static_cast<size_t>(j)];
        Identity ia = IdentityOf(a);
        Apply(a, IdentityOf(b));
        Apply(b, ia);
    }
}

int TLyreHUD::Randomize() {
    if (!spinnable || !CurrentLevel) return 0;
    std::vector<Identity> before;
    // A snapshot of the identities, to be restored if no attempt passes.
    for (const auto& c : spinnable->cards) before.push_back(IdentityOf(*c));
    int attempts = 0;
    bool accepted = false;
    while (!accepted && attempts < MAX_SHUFFLE_ATTEMPTS) {
        attempts++;
        Say("***Shuffle Attempt " + std::to_string(attempts));
        RandomizeCore();
        bool badBow = std::any_of(
            spinnable->cards.begin(), spinnable->cards.end(), [](const TLevel::CardPtr& c) {
                // A bowed place may not receive a wildcard or an event card.
                return c->bow && (c->wildcard || c->specialType == TCard::SPECIAL_EVENT);
            });
        if (badBow) {
            Say("Re-randomizing A");
            continue;
        }
        // Test counters for the whole hand, not only the spun cards, are reset from the real
        // counters before the regal check.
        for (const auto& c : CurrentLevel->cardList->cards) c->testLockCounter = c->lockCounter;
        if (!CurrentLevel->RegalLocksAreBeatable(0)) {
            Say("Re-randomizing B.");
            continue;
        }
        accepted = true;
    }
    if (!accepted) {
        // No deal passed: every card keeps what it was rather than the hand becoming unwinnable.
        for (size_t i = 0; i < before.size(); ++i) Apply(*spinnable->cards[i], before[i]);
        for (const auto& c : CurrentLevel->cardList->cards) c->testLockCounter = c->lockCounter;
    }
    // Runs whether or not a deal was accepted.
    for (const auto& c : spinnable->cards) c->CalcImage();
    return accepted ? attempts : -1;
}

void TLyreHUD::Finish() {
    THUDPowerup::Finish();
    m_Active = 0;
    if (spinnable) {
        for (const auto& c : spinnable->cards) {
            // Clears the spin offsets so each card shows at its own position.
            c->offx = c->offy = 0;
            c->UseOffset = 0;
            c->Rotation = RestRotation(*c);
        }
    }
    // One landing sound for the whole set of cards.
    PlayState.landSoundTrigger++;
    spinnable.reset();
}

void TLyreHUD::Reset() {
    THUDPowerup::Reset();
    // Offsets are cleared only when a spin was under way.
    if (m_Active && spinnable)
        for (const auto& c : spinnable->cards) {
            c->offx = c->offy = 0;
            c->UseOffset = 0;
        }
    m_Active = 0;
    m_Stage = 0;
    m_StageTimer = 0;
    m_SpinAngle = 0;
    m_SpiralDir = -1;
    spinnable.reset();
}
