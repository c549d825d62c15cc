#pragma once
#include <array>
#include <memory>
#include <string>

#include "cards/TTipsLink.h"
#include "screens/play/TDynamicTip.h"
#include "screens/play/TTipArrow.h"
#include "screens/play/TTipData.h"

class TBitmapFont;
class TGameImage;
class TSprite;

// Teaches the game as it is played: tip boxes and bouncing arrows at the start of certain
// hands, at the first stock play, a missed play, the first wildcard or joker kept, and the
// shop's first gift. Each shows at most once in its scope, and only with tips switched on.
class TTutorial : public TTipsLink {
public:
    static constexpr int MAX_TIPS = 5;
    // Profile hint numbers of the once-per-player powerup tips.
    static constexpr int LYRE_HINT = 81;
    static constexpr int PHOENIX_HINT = 82;

    int CurrentTip = 0;
    std::array<std::shared_ptr<TDynamicTip>, MAX_TIPS> Tips{};
    int TipsCount = 0;
    std::array<std::shared_ptr<TTipArrow>, MAX_TIPS> TipArrows{};
    int TipArrowsCount = 0;
    std::shared_ptr<TSprite> TipGlowSprite;
    int Item1TipShown = 0, GoalCompleteShown = 0, MagicTipShown = 0, NearlyDoneShown = 0,
        RainbowTipShown = 0, RainbowTipShownOnLevel3 = 0, StockCardTipShown = 0;
    std::shared_ptr<TGameImage> ArrowSmallImage, ArrowUpImage, ArrowDownImage, ArrowLeftImage,
        ArrowRightImage, TipWithCloseImage, TipGlowImage;
    std::shared_ptr<TBitmapFont> TipFont, TipHeaderFont;

    // --- What play calls
    void FadeTips() override;
    void ShowStockTip() override;
    void ShowUndoTip() override;
    void ShowWildcardTip() override { ShowWildcardTip(false); }
    void ShowJokerTip() override { ShowWildcardTip(true); }

    // The Window or the Conservatory took cards away as the hand began.
    bool CardsWereRemovedAtStart() const;
    void Clear();
    void ClearTips();
    std::shared_ptr<TDynamicTip> CreateDynamicTip(const std::string& header,
                                                  const std::string& text, int x, int y,
                                                  int timeLimit, int closeable);
    std::shared_ptr<TTipArrow> CreateDynamicTipArrow(const std::shared_ptr<TGameImage>& image,
                                                     int x, int y, int timeLimit,
                                                     const std::string& text, int directionX,
                                                     int directionY, int glow);
    void CreateDynamicTipWrapper(const TTipData& data);
    void Draw();
    void DrawTipArrows();
    void DrawTips();
    bool IsVisible() const;
    void Kill();
    // As the program starts: no tips, nothing shown yet, no pictures (without a word).
    void Reset();
    bool AsStarted() const;
    void KillTipGlowSprite();
    void Manage();
    void ManageTipArrows();
    void ManageTips();
    void SetImages();
    void ShowLevelStartTip();
    void ShowItem1Tip();
    void ShowWildcardTip(bool isJoker);

private:
    static bool TipsOn();
};

extern TTutorial Tutorial;
