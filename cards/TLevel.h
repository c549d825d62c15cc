#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/TCardList.h"

// Layout positions, written by TLevel::SetGlobals from the virtual screen size.
extern int STOCK_X;
extern int STOCK_Y;
extern int FOUNDATION_X;
extern int FOUNDATION_Y;

// The current hand: loads and saves its layout, owns its card list, keeps the top cards of
// the foundation and the stock, knows the geometry of the piles and the fan, and answers the
// counting questions of the play rules and the set-up checks. The cards reach the level
// through CurrentLevel, so a hand is loaded and played on the level that CurrentLevel holds.
class TLevel {
public:
    using CardPtr = std::shared_ptr<TCard>;

    static constexpr int FAN_X = 891;
    static constexpr int FAN_Y = 800;
    static constexpr int FAN_RADIUS = 115;
    static constexpr float FAN_START_ANGLE = -140.0f;
    static constexpr float FAN_ANGLE_GAP = 10.0f;
    static constexpr int MAX_WILDCARD_SLOTS = 11;

    std::shared_ptr<TCardList> cardList;
    CardPtr topFoundationCard;
    CardPtr topStaticFoundationCard;
    CardPtr topStockCard;
    int cardBackIndex = 0;
    int loading = 0;
    // The hand being played (set by Load).
    int chapter = 1;
    int hand = 1;
    // Flying copies of the deal animation, cleared when the cards appear.
    std::vector<CardPtr> flyingCards;
    std::vector<float> flyingSteps;  // steps each copy still flies

    TLevel();

    void AddPlayerWildcards();
    static float CalcFanWildcardRotation(int slot);
    static int CalcFanWildcardX(int slot);
    static int CalcFanWildcardY(int slot);
    void CheckLevelEnd();
    int CountFoundation() const;
    int CountStock() const;
    int CountTableau() const;
    int CountInPlay(int kindFilter, int targetFilter) const;
    int CountLocks(int inPlayOnly, const TCardList* list = nullptr) const;
    int CountMoving(int countFlips) const;
    int CountTableauSpecial() const;
    int CountValidPlays() const;
    void CreateBonusStockCard(int value, int firstIndex);
    // Draw and DrawStock first find the top static foundation card, so a stacked foundation
    // shows only its top card and, once that one leaves the spot, the one beneath.
    void Draw();
    void DrawFan();
    void DrawStock();
    void DrawTableau();
    void FindTopStaticFoundationCard();
    void DrawCardFromStock(int instant);
    void FadeOutCards();
    void FlyOnCards();
    // The flying copies have landed: show the real cards.
    void EndFlyOnCards();
    bool FoundationIsJoker() const;
    std::shared_ptr<TCardList> GetLockList() const;
    std::shared_ptr<TCardList> GetRegalList() const;
    int GetNextStockX() const;
    std::shared_ptr<TCardList> GetShuffleList() const;
    std::shared_ptr<TCardList> GetValidPlaysList() const;
    // ReadLayout, then LoadFromLayout: a fresh deal of the hand.
    void Load(int chapter, int hand);
    // Reads and judges the hand's layout file; a missing file or a bad line is reported once,
    // here, not at every deal made on it.
    void ReadLayout(int chapter, int hand);
    // Deals the hand on the layout last read (read first when it is another hand's).
    void LoadFromLayout(int chapter, int hand);
    // Places card from one line of a level file; returns 0 with why (naming the fault, not
    // the file) for a line that is not a card.
    int LoadCard(TCard& card, const std::string& line, std::string& why);

    // A card's place as one line of a level file gives it (value 0: dealt at random).
    struct CardPlace {
        int x = 0, y = 0, face = 0, rotation = 0, bow = 0, lock = 0, value = 0, kind = 0;
    };
    // Reads one line of a level file; 0 with why for a line that is not a card.
    static int ParseCardPlace(const std::string& line, CardPlace& place, std::string& why);
    static void PlaceCard(TCard& card, const CardPlace& place);
    bool LockCountersExist() const;
    void Manage();
    bool RegalLocksAreBeatable(int verbose);
    // 1 written, 0 the file could not be written (already reported).
    int Save(int chapter, int hand);
    void SetGlobals();
    static std::vector<CardPtr> ShufflePack(std::vector<CardPtr> pack);

    // The file of a hand's layout.
    static std::string LevelFileName(int chapter, int hand);
    // The pack of a hand before shuffling: 52 cards and the wildcards and jokers (logs why).
    std::vector<CardPtr> BuildPack(int chapter, int hand);
    static int CardBackIndexFor(int chapter);

    // Far beyond any layout (a line is about 20 bytes, a hand has at most 52 cards and its
    // special cards): a larger file is not a layout.
    static constexpr std::uintmax_t MAX_LAYOUT_BYTES = 64 * 1024;

private:
    // One line of the layout read: a blank (a card for the stock), or a card's place.
    struct LayoutLine {
        bool blank = false;
        CardPlace place;
    };
    int layoutChapter = 0, layoutHand = 0;
    std::vector<LayoutLine> layout;
};

// The hand being played.
extern std::shared_ptr<TLevel> CurrentLevel;
