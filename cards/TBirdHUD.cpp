/*
 * Runs the Phoenix powerup. OnClicked reads the power level, asks for two targets (three at level
 * 2 or more) and calls Activate. Activate sets PlayState.HUDPowerupBlockInput, picks that many
 * random in-play plain tableau cards with RulesRandom, and burns the first. Update then waits
 * STAGE_LENGTH worth of animation per stage and burns the next target each time. Once every stage
 * is done, Finish ends the run and asks the level to check for its end.
 */
#include "cards/TBirdHUD.h"

#include "cards/ShopItemID.h"
#include "cards/TCard.h"
#include "cards/TCardLinks.h"
#include "cards/TCardList.h"
#include "cards/TLevel.h"
#include "cards/TPlayState.h"
#include "framework/TGame.h"
#include "framework/TRandom.h"
#include "toolkit/GameEffects.h"

TBirdHUD::TBirdHUD()
    : THUDPowerup("Bird", CHARGE_REQUIRED, SHOP_PHOENIX, HUD_X, HUD_Y_POS, GAUGE_BORDER) {}

int TBirdHUD::HasValidMove() const {
    if (!IsCharged() || !THUDPowerup::HasValidMove() || !CurrentLevel) return 0;
    return CurrentLevel->CountInPlay(1, 0) > 0 ? 1 : 0;
}

void TBirdHUD::OnClicked() {
    DeactivateAll();
    isActive = 1;
    m_PowerSize = GetPowerLevel();
    // Power level 2 or above asks for three burns and anything lower for two; CalcTargets may
    // lower this count further.
    m_StageCount = m_PowerSize >= 2 ? 3 : 2;
    Activate(nullptr, 0, 0);
}

int TBirdHUD::Activate(const std::shared_ptr<TCard>&, int, int) {
    if (!CurrentLevel) return 0;
    RecordUse();
    PlayState.HUDPowerupBlockInput = 1;
    m_Stage = 0;
    m_StageTimer = 0;
    m_Active = 1;
    CalcTargets();
    StartStage();
    return 1;
}

void TBirdHUD::CalcTargets() {
    targets.clear();
    std::vector<std::shared_ptr<TCard>> candidates;
    if (CurrentLevel)
        for (const auto& c : CurrentLevel->cardList->cards)
            if (c->tableau && c->inPlay && c->specialType == 0) candidates.push_back(c);
    // Draws without replacement: each pick is erased from the candidates, so no card is chosen
    // twice. With one candidate and a count of 3, one target is taken and the loop stops.
    while (static_cast<int>(targets.size()) < m_StageCount && !candidates.empty()) {
        int i = RulesRandom.Rand(0, static_cast<int>(candidates.size()) - 1);
        targets.push_back(candidates[static_cast<size_t>(i)]);
        candidates.erase(candidates.begin() + i);
    }
    // The count is cut to the targets actually found, so Update calls Finish after the last real
    // burn instead of running through empty stages.
    m_StageCount = static_cast<int>(targets.size());
}

void TBirdHUD::StartStage() {
    // With no targets this returns without burning, and the first Update past the timer then sees
    // m_Stage 1 >= 0 and calls Finish.
    if (m_Stage < 0 || m_Stage >= static_cast<int>(targets.size())) return;
    auto target = targets[static_cast<size_t>(m_Stage)];
    EffectLightning(Effects(), target->x, target->y);
    CardLinks.Screen->Sound("phoenixfire", 1.0f, target->CalcPan(),
                            EffectsRandom.RndFloat(0.9f, 1.1f));
    // A bowed card only loses its bow: the copy left behind stays on the table.
    TakeOffCard(target);
    if (CurrentLevel) CurrentLevel->CheckLevelEnd();
}

void TBirdHUD::Update(float delta) {
    THUDPowerup::Update(delta);
    if (!m_Active) return;
    m_StageTimer += delta;
    if (m_StageTimer < Game->CalcAnimLength(STAGE_LENGTH)) return;
    m_StageTimer = 0;
    m_Stage++;
    if (m_Stage >= m_StageCount)
        Finish();
    else
        StartStage();
}

void TBirdHUD::FinishNoLevelEndCheck() {
    THUDPowerup::Finish();
    m_Active = 0;
    targets.clear();
}

void TBirdHUD::Finish() {
    FinishNoLevelEndCheck();
    if (CurrentLevel) CurrentLevel->CheckLevelEnd();
}

void TBirdHUD::Reset() {
    THUDPowerup::Reset();
    m_Active = 0;
    m_PowerSize = 0;
    m_Stage = 0;
    m_StageCount = 0;
    m_StageTimer = 0;
    targets.clear();
}
