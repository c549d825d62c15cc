/*
 * Declares the Phoenix powerup, a THUDPowerup that burns m_StageCount chosen tableau cards one
 * stage at a time while Update advances m_StageTimer; IsWorking reports m_Active.
 */
#pragma once
#include <memory>
#include <vector>

#include "cards/THUDPowerup.h"

// The Phoenix: burns two random free cards off the table (three at level 2), one every
// 500 ms.
class TBirdHUD : public THUDPowerup {
public:
    static constexpr int CHARGE_REQUIRED = 50;
    static constexpr int HUD_X = 210;
    static constexpr int HUD_Y_POS = 636;
    static constexpr int GAUGE_BORDER = 2;
    static constexpr int STAGE_LENGTH = 500;

    // Set by Activate, cleared by FinishNoLevelEndCheck and Reset; while it is 0, Update only runs
    // the base powerup's update.
    int m_Active = 0;
    int m_PowerSize = 0;
    int m_Stage = 0;
    // Two or three from OnClicked, then cut by CalcTargets to the number of targets found.
    int m_StageCount = 0;
    float m_StageTimer = 0;
    std::vector<std::shared_ptr<TCard>> targets;

    TBirdHUD();

    int Activate(const std::shared_ptr<TCard>& card, int x, int y) override;
    void CalcTargets();
    void Finish() override;
    void FinishNoLevelEndCheck();
    int HasValidMove() const override;
    void OnClicked() override;
    void Reset() override;
    void StartStage();
    void Update(float delta) override;

    TPowerupKind Kind() const override { return TPowerupKind::Phoenix; }
    int IsWorking() const override { return m_Active; }
};
