/*
 * Builds, plays and saves a hand. ReadLayout parses a level file into lines of card places, and
 * LoadFromLayout deals a shuffled pack onto those places. The leftovers and any bought bonus cards
 * go to the stock, the first stock card goes to the foundation, and the player's fan wildcards are
 * added. Manage runs each tick and the Draw functions run each frame over the same cardList. The
 * counting and list helpers serve the rules checks and the screen. The level shares state through
 * the CardLinks, PlayState and Game globals, and deals from RulesRandom.
 */
#include "cards/TLevel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "cards/ShopItemID.h"
#include "cards/TCardLinks.h"
#include "cards/THandRules.h"
#include "cards/TPlayState.h"
#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Messages.h"
#include "framework/TGame.h"
#include "framework/TRandom.h"
#include "platform/PathResolver.h"

// Starting positions, 71 pixels either side of the centre above the bottom edge. SetGlobals
// recomputes them from the current virtual size; for example, a width of 1024 would put the stock
// at 441 and the foundation at 583.
int STOCK_X = VIRTUAL_WIDTH_DEFAULT / 2 - 71;
int STOCK_Y = VIRTUAL_HEIGHT_DEFAULT - 77;
int FOUNDATION_X = VIRTUAL_WIDTH_DEFAULT / 2 + 71;
int FOUNDATION_Y = VIRTUAL_HEIGHT_DEFAULT - 77;

std::shared_ptr<TLevel> CurrentLevel;

namespace {
// Out of the 0 to 10000 draw in BuildPack: a joker is added when the draw falls below this.
constexpr int JOKER_CHANCE = 2000;
// 1.3 x 2000 as the original single-precision sum truncated it.
constexpr int TRAY_JOKER_CHANCE = 2599;

constexpr float kPi = 3.14159265358979323846f;
float Rad(float deg) {
    return deg * kPi / 180.0f;
}

bool Ordinary(const TCard& c) {
    return c.normal && c.specialType == 0;
}

// The integer at the start of text (spaces allowed around it); false when there is none.
bool ParseInt(const std::string& text, int& out) {
    size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return false;
    size_t e = text.find_last_not_of(" \t");
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    if (*first == '+') ++first;
    // The whole trimmed text must be the number: " 12 " gives 12, while "12 3" and "" fail.
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

// A fan slot counts as empty when the progress reports a negative value for it.
int EmptyFanSlots() {
    int n = 0;
    for (int s = 0; s < TLevel::MAX_WILDCARD_SLOTS; ++s)
        if (CardLinks.Progress->FanSlotValue(s) < 0) n++;
    return n;
}
}  // namespace

TLevel::TLevel() : cardList(std::make_shared<TCardList>()) {}

void TLevel::SetGlobals() {
    // The foundation shares the stock's height; only the x values differ.
    STOCK_X = VirtualWidth / 2 - 71;
    FOUNDATION_X = VirtualWidth / 2 + 71;
    STOCK_Y = VirtualHeight - 77;
    FOUNDATION_Y = STOCK_Y;
}

int TLevel::CardBackIndexFor(int c) {
    // Chapters 1, 5, 12, 17 and 20 use card back 1; every other chapter uses back 0.
    return c == 1 || c == 5 || c == 12 || c == 17 || c == 20 ? 1 : 0;
}

std::string TLevel::LevelFileName(int c, int h) {
    // Game->LevelsPath, when set, replaces the default folder. Chapter 2 hand 3 gives
    // "<folder>2-3.txt".
    std::string folder;
    if (Game && !Game->LevelsPath.empty())
        folder = Game->LevelsPath;
    else
        folder = (Game ? Game->DataPrefix : std::string()) + "data/levels/";
    return folder + std::to_string(c) + "-" + std::to_string(h) + ".txt";
}

// --- Fan geometry -----------------------------------------------------------------------

float TLevel::CalcFanWildcardRotation(int slot) {
    // The card is turned 90 degrees past its slot's angle on the arc.
    return FAN_START_ANGLE + static_cast<float>(slot) * FAN_ANGLE_GAP + 90.0f;
}

int TLevel::CalcFanWildcardX(int slot) {
    float a = FAN_START_ANGLE + static_cast<float>(slot) * FAN_ANGLE_GAP;
    return static_cast<int>(static_cast<float>(FAN_X) + std::cos(Rad(a)) * FAN_RADIUS);
}

int TLevel::CalcFanWildcardY(int slot) {
    float a = FAN_START_ANGLE + static_cast<float>(slot) * FAN_ANGLE_GAP;
    // Only the vertical reach is scaled by 0.9, which flattens the circle into an ellipse.
    return static_cast<int>(static_cast<float>(FAN_Y) + std::sin(Rad(a)) * FAN_RADIUS * 0.9f);
}

// --- Counting ---------------------------------------------------------------------------

int TLevel::CountFoundation() const {
    return static_cast<int>(std::count_if(cardList->cards.begin(), cardList->cards.end(),
                                          [](const CardPtr& c) { return c->foundation != 0; }));
}

int TLevel::CountStock() const {
    return static_cast<int>(std::count_if(cardList->cards.begin(), cardList->cards.end(),
                                          [](const CardPtr& c) { return c->stock != 0; }));
}

int TLevel::CountTableau() const {
    return static_cast<int>(std::count_if(cardList->cards.begin(), cardList->cards.end(),
                                          [](const CardPtr& c) { return c->tableau != 0; }));
}

// kindFilter 1 leaves out special cards, and targetFilter 1 leaves out targeted ones; only tableau
// cards in play count.
int TLevel::CountInPlay(int kindFilter, int targetFilter) const {
    int n = 0;
    for (const auto& c : cardList->cards) {
        if (!c->tableau || !c->inPlay) continue;
        if (kindFilter == 1 && c->specialType != 0) continue;
        if (targetFilter == 1 && c->targeted) continue;
        n++;
    }
    return n;
}

int TLevel::CountLocks(int inPlayOnly, const TCardList* list) const {
    // A null list means the level's own card list.
    const TCardList& l = list ? *list : *cardList;
    int n = 0;
    for (const auto& c : l.cards)
        if (c->specialType == TCard::SPECIAL_LOCK && (!inPlayOnly || c->inPlay)) n++;
    return n;
}

int TLevel::CountMoving(int countFlips) const {
    int n = 0;
    for (const auto& c : cardList->cards)
        if (c->moving || (countFlips && c->IsFlipping())) n++;
    return n;
}

int TLevel::CountTableauSpecial() const {
    int n = 0;
    for (const auto& c : cardList->cards)
        if (c->tableau && c->specialType != 0) n++;
    return n;
}

std::shared_ptr<TCardList> TLevel::GetValidPlaysList() const {
    auto list = std::make_shared<TCardList>();
    const TCard* top = topFoundationCard.get();
    // With no foundation card there is nothing to play on, and the list stays empty.
    if (!top) return list;
    // Positions are recalculated before each card's unblocked state is asked.
    cardList->CalcListPositions();
    for (const auto& c : cardList->cards)
        if (c->tableau && Ordinary(*c) && c->IsUnblocked() &&
            TCardList::OneStep(c->value, top->value))
            list->AddLast(c);
    return list;
}

int TLevel::CountValidPlays() const {
    int n = GetValidPlaysList()->Count();
    Say("Valid plays=" + std::to_string(n));
    return n;
}

bool TLevel::FoundationIsJoker() const {
    return topFoundationCard && topFoundationCard->IsJoker();
}

std::shared_ptr<TCardList> TLevel::GetLockList() const {
    auto list = std::make_shared<TCardList>();
    for (const auto& c : cardList->cards)
        if (c->specialType == TCard::SPECIAL_LOCK) list->AddLast(c);
    return list;
}

std::shared_ptr<TCardList> TLevel::GetRegalList() const {
    auto list = std::make_shared<TCardList>();
    for (const auto& c : cardList->cards)
        if (c->lockCounter > 0) list->AddLast(c);
    return list;
}

bool TLevel::LockCountersExist() const {
    for (const auto& c : cardList->cards)
        if (c->originalLockCounter >= 1 && c->lockCounter >= 0) return true;
    return false;
}

int TLevel::GetNextStockX() const {
    int n = CountStock();
    // Each stock card shifts the next position 3 pixels right, up to a cap of 39. With 5 cards the
    // result is STOCK_X + 12, and from 15 cards on it is STOCK_X + 39.
    return n < 15 ? STOCK_X + (n - 1) * 3 : STOCK_X + 39;
}

std::shared_ptr<TCardList> TLevel::GetShuffleList() const {
    auto list = std::make_shared<TCardList>();
    float d = 1.0f;
    for (const auto& c : cardList->cards) {
        if (!(Ordinary(*c) || c->specialType == TCard::SPECIAL_EVENT)) continue;
        // Locked, fan and foundation cards stay out of the shuffle.
        if (c->lockCounter > 0 || c->fan || c->foundation) continue;
        // Spin directions alternate in sign, and their size of 1 or 2 comes from EffectsRandom
        // rather than RulesRandom.
        c->spinDir = d * static_cast<float>(EffectsRandom.Rand(1, 2));
        d = -d;
        list->AddLast(c);
    }
    return list;
}

// --- The stock --------------------------------------------------------------------------

void TLevel::DrawCardFromStock(int instant) {
    // instant places the card with no animation, combo reset or hint wiggle; loading uses it for
    // the first foundation card.
    auto top = cardList->GetTopStockCard();
    if (!top) return;
    if (instant) {
        top->MarkAndPlaceOnFoundation();
    } else {
        // A draw ends the run and shows what could have been played instead.
        CardLinks.Player->ClearCombo();
        cardList->WiggleMissedCards();
        top->StartStockToFoundationAnim();
    }
    topStockCard = cardList->GetTopStockCard();
    // Once the stock is empty, the end-hand button is shown; otherwise the new top card is put in
    // play.
    if (!topStockCard)
        PlayState.endHandButtonVisible = 1;
    else
        topStockCard->inPlay = 1;
}

void TLevel::CreateBonusStockCard(int v, int firstIndex) {
    auto card = std::make_shared<TCard>();
    card->value = v;
    card->suit = RulesRandom.Rand(0, 3);
    int count = cardList->Count();
    if (count == 0) {
        cardList->AddLast(card);
        return;
    }
    // The card goes in after a random index no lower than firstIndex, with a negative firstIndex
    // taken as 0. The caller passes the tableau count minus one, so that bonus cards land among
    // the stock cards.
    int index = RulesRandom.Rand(std::max(firstIndex, 0), count - 1);
    cardList->InsertAfterIndex(index, card);
}

// --- Loading ----------------------------------------------------------------------------

std::vector<TLevel::CardPtr> TLevel::ShufflePack(std::vector<CardPtr> pack) {
    std::vector<CardPtr> shuffled;
    shuffled.reserve(pack.size());
    while (!pack.empty()) {
        int i = RulesRandom.Rand(0, static_cast<int>(pack.size()) - 1);
        shuffled.push_back(pack[static_cast<size_t>(i)]);
        pack.erase(pack.begin() + i);
    }
    return shuffled;
}

std::vector<TLevel::CardPtr> TLevel::BuildPack(int c, int h) {
    std::vector<CardPtr> pack;
    for (int s = 0; s < 4; ++s)
        for (int v = 1; v <= 13; ++v) {
            auto card = std::make_shared<TCard>();
            card->value = v;
            card->suit = s;
            pack.push_back(card);
        }
    // Wildcards and the joker need room in the fan: g is the number of empty slots, and each
    // wildcard made takes one of them.
    int g = EmptyFanSlots();
    if (c >= 2 && g > 0) {
        int w;
        // Chances are out of 10000. Chapter 2 uses 10000, 7500 and 4000 for hands 1, 2 and beyond;
        // later chapters use a rate set by the fan upgrades bought.
        if (c == 2)
            w = h == 1 ? 10000 : h == 2 ? 7500 : 4000;
        else
            w = CardLinks.Progress->IsPurchased(SHOP_FAN3)   ? 6000
                : CardLinks.Progress->IsPurchased(SHOP_FAN2) ? 4800
                                                             : 4000;
        Say("Wildcard Chance=" + std::to_string(w));
        int r = RulesRandom.Rand(0, 10000);
        // A draw up to 1000 gives two wildcards only when two slots are free. With one slot free
        // it falls through to the single-wildcard test, which it passes because w is at least
        // 4000.
        if (r <= 1000 && g > 1) {
            Say("Created 2 Wildcards");
            for (int i = 0; i < 2; ++i)
                pack.push_back(TCard::CreateWildCard(RulesRandom.Rand(1, 13)));
            g -= 2;
        } else if (r <= w) {
            Say("Created 1 Wildcard");
            pack.push_back(TCard::CreateWildCard(RulesRandom.Rand(1, 13)));
            g -= 1;
        }
        if (g > 0) {
            r = RulesRandom.Rand(0, 10000);
            int joker =
                CardLinks.Progress->IsPurchased(SHOP_TRAY) ? TRAY_JOKER_CHANCE : JOKER_CHANCE;
            if (r < joker) {
                Say("Created 1 Joker");
                // A joker is a wildcard of value 0.
                pack.push_back(TCard::CreateWildCard(0));
            }
        }
    }
    // Event cards come only from the layouts; the chance is kept in the log for reference.
    if (c > 3 || (c == 3 && h >= 2)) Say("Event Card Chance=-1");
    return pack;
}

int TLevel::ParseCardPlace(const std::string& line, CardPlace& place, std::string& why) {
    // why starts as the generic message and is replaced only for an out-of-range value. place is
    // written only when the function returns 1.
    why = "cannot read \"" + line + "\"";
    std::vector<std::string> fields;
    size_t start = 0;
    // Using <= keeps a trailing empty field, so "1,2,3," yields a fourth field of "", and ParseInt
    // then rejects the line.
    while (start <= line.size()) {
        size_t comma = line.find(',', start);
        if (comma == std::string::npos) {
            fields.push_back(line.substr(start));
            break;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    // The special kind ends the numbers of a line, wherever it stands.
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].find("sp") != std::string::npos) {
            fields.resize(i);
            break;
        }
    // x, y and face are required; rotation, bow, lock and value follow in that order when present.
    // Example: "100,200,1,15,0,3,sp2" is cut to six numbers and gives kind 2.
    if (fields.size() < 3) return 0;
    CardPlace p;
    if (!ParseInt(fields[0], p.x) || !ParseInt(fields[1], p.y) || !ParseInt(fields[2], p.face))
        return 0;
    if (fields.size() > 3 && !ParseInt(fields[3], p.rotation)) return 0;
    if (fields.size() > 4 && !ParseInt(fields[4], p.bow)) return 0;
    if (fields.size() > 5 && !ParseInt(fields[5], p.lock)) return 0;
    if (fields.size() > 6 && !ParseInt(fields[6], p.value)) return 0;
    // The kind is read after the line's first "sp", and it must lie within the special range.
    size_t sp = line.find("sp");
    if (sp != std::string::npos) {
        std::string rest = line.substr(sp + 2);
        if (!ParseInt(rest, p.kind) || p.kind < TCard::SPECIAL_KEY || p.kind > TCard::SPECIAL_STORY)
            return 0;
    }
    // A value is a card's rank (0: dealt at random), or a story item's number.
    const int lowest = p.kind == TCard::SPECIAL_STORY ? 1 : 0;
    const int highest = p.kind == TCard::SPECIAL_STORY ? TCard::MAX_STORY_ITEM : 13;
    if (p.value < lowest || p.value > highest) {
        why = "value " + std::to_string(p.value) + " is outside " + std::to_string(lowest) +
              " to " + std::to_string(highest);
        return 0;
    }
    // Lock counters outside the allowed range are clamped rather than refused.
    p.lock = std::clamp(p.lock, 0, TCard::MAX_LOCK_COUNTER);
    place = p;
    return 1;
}

// The original and test copies are set here too: the first serve resets, and the test values are
// what RegalLocksAreBeatable reads.
void TLevel::PlaceCard(TCard& card, const CardPlace& p) {
    card.ClearLocation();
    card.tableau = 1;
    card.fromTableau = 1;
    card.x = static_cast<float>(p.x);
    card.y = static_cast<float>(p.y);
    card.StoreOriginalCoords();
    card.faceUp = p.face == 1 ? 1 : 0;
    card.originalFaceUp = card.faceUp;
    card.Rotation = static_cast<float>(p.rotation);
    card.originalRotation = card.Rotation;
    card.bow = card.originalBow = card.testBow = p.bow ? 1 : 0;
    card.lockCounter = card.originalLockCounter = card.testLockCounter = p.lock;
    // A value of 0 keeps the rank the card already had from the pack.
    if (p.value != 0) card.value = p.value;
    if (p.kind) {
        card.specialType = p.kind;
        card.normal = 0;
        card.wildcard = 0;
        // A story item takes the same square 190 size that THandRules uses for its hit box.
        if (p.kind == TCard::SPECIAL_STORY) card.visibleW = card.visibleH = 190;
    }
    if (card.faceUp)
        card.SetFaceUpImage(1);
    else
        card.SetFaceDownImage();
}

int TLevel::LoadCard(TCard& card, const std::string& line, std::string& why) {
    CardPlace place;
    if (!ParseCardPlace(line, place, why)) return 0;
    PlaceCard(card, place);
    return 1;
}

void TLevel::Load(int c, int h) {
    ReadLayout(c, h);
    LoadFromLayout(c, h);
}

void TLevel::ReadLayout(int c, int h) {
    // The chapter and hand are recorded so that LoadFromLayout can skip rereading. Clearing first
    // means any failure below leaves an empty layout, which makes the whole pack the stock.
    layoutChapter = c;
    layoutHand = h;
    layout.clear();
    const std::string file = platform::PathResolver::Resolve(LevelFileName(c, h));
    std::error_code ec;
    // A file_size error is reported as a missing file; an oversized file is never opened.
    const auto size = std::filesystem::file_size(file, ec);
    std::ifstream in;
    if (!ec && size <= MAX_LAYOUT_BYTES) in.open(file);
    // Without its layout the hand is all stock; the player and the log hear why.
    if (!in.is_open() || !in) {
        const std::string why = ec ? "is missing"
                                : size > MAX_LAYOUT_BYTES
                                    ? "is far too large (" + std::to_string(size) + " bytes)"
                                    : "cannot be read";
        ShowMessage("Level file '" + LevelFileName(c, h) + "' " + why +
                        ": this hand is dealt without its layout.",
                    0, 1);
        return;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        lineNo++;
        // Strips the carriage return of CRLF line endings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) {
            // Blank lines are kept as entries, because each one still uses up a pack card.
            layout.push_back({true, {}});
            continue;
        }
        std::string why;
        CardPlace place;
        if (!ParseCardPlace(line, place, why)) {
            std::string msg = "Level file " + file + " line " + std::to_string(lineNo) + ": " +
                              why + "; the line is skipped";
            std::cerr << msg << std::endl;
            AppendErrorLog(msg);
            // A bad line is logged with its number and dropped, while the rest of the file still
            // loads.
            continue;
        }
        layout.push_back({false, place});
    }
}

void TLevel::LoadFromLayout(int c, int h) {
    if (c != layoutChapter || h != layoutHand) ReadLayout(c, h);
    // loading stays set until the end, which keeps CheckLevelEnd from ending the hand midway while
    // the tableau is still empty.
    loading = 1;
    chapter = c;
    hand = h;
    SetGlobals();
    cardBackIndex = CardBackIndexFor(c);
    // The old list is cleared before being replaced, and every card pointer from the last hand is
    // dropped.
    if (cardList) cardList->Clear();
    cardList = std::make_shared<TCardList>();
    topFoundationCard = topStaticFoundationCard = topStockCard = nullptr;
    flyingCards.clear();
    flyingSteps.clear();

    std::vector<CardPtr> pack = ShufflePack(BuildPack(c, h));
    size_t next = 0;
    for (const LayoutLine& place : layout) {
        // A blank line sends the pack card it would have used to the stock.
        if (place.blank) {
            // The card is added without a tableau place, so the stock pass below takes it.
            if (next < pack.size()) cardList->AddLast(pack[next++]);
            continue;
        }
        CardPtr card;
        // A special card is made fresh and uses no pack card; only ordinary lines consume the
        // pack.
        if (place.place.kind) {
            card = std::make_shared<TCard>();
            card->normal = 0;
        } else {
            if (next >= pack.size()) continue;  // more lines than cards
            card = pack[next++];
        }
        PlaceCard(*card, place.place);
        cardList->AddLast(card);
    }
    // Pack cards left over after the layout become stock cards, in shuffled order.
    for (; next < pack.size(); ++next) cardList->AddLast(pack[next]);

    if (CardLinks.Progress->IsPurchased(SHOP_FEAST_TABLE))
        for (int v : {11, 12, 13}) CreateBonusStockCard(v, CountTableau() - 1);
    if (CardLinks.Progress->IsPurchased(SHOP_TEAPOT))
        for (int v : {1, 10}) CreateBonusStockCard(v, CountTableau() - 1);

    // The first stock draw must be an ordinary card: a wildcard or event card on top of the
    // stock goes to its bottom.
    for (auto it = cardList->cards.rbegin(); it != cardList->cards.rend(); ++it) {
        if ((*it)->tableau) continue;
        if ((*it)->wildcard || (*it)->specialType == TCard::SPECIAL_EVENT) {
            auto top = *it;
            cardList->Remove(top.get());
            cardList->AddFirst(top);
        }
        break;
    }
    // The loop runs over a copy of the list.
    for (const auto& card : std::vector<CardPtr>(cardList->cards)) {
        if (card->tableau) continue;
        card->PlaceOnStock(0);
        card->StoreOriginalCoords();
        card->fromStock = 1;
    }
    topStockCard = cardList->GetTopStockCard();
    // The first stock card goes to the foundation at once, which starts the hand.
    DrawCardFromStock(1);
    AddPlayerWildcards();
    cardList->CalcListPositions();
    PlayState.undoEnabled = 0;
    loading = 0;
}

void TLevel::AddPlayerWildcards() {
    if (CardLinks.Progress->IsPurchased(SHOP_BLUE_WALLS)) {
        // With this upgrade, the fan is filled until at least two slots hold a wildcard. The loop
        // ends early when no slot fits the value or the insert fails.
        while (MAX_WILDCARD_SLOTS - EmptyFanSlots() < 2) {
            auto card = TCard::CreateWildCard(RulesRandom.Rand(1, 13));
            card->fanSlot = CardLinks.Progress->GetFanSlot(card->value);
            if (card->fanSlot < 0 || !CardLinks.Progress->InsertWildcard(*card)) break;
        }
    }
    // Each filled slot gets one face-up fan card, placed at its slot's coordinates.
    for (int slot = 0; slot < MAX_WILDCARD_SLOTS; ++slot) {
        int v = CardLinks.Progress->FanSlotValue(slot);
        if (v < 0) continue;
        auto card = TCard::CreateWildCard(v);
        cardList->AddLast(card);
        card->ClearLocation();
        card->fan = 1;
        card->fromFan = 1;
        card->SetFaceUp(1);
        card->fanSlot = slot;
        card->SetFanCoords();
        card->StoreOriginalCoords();
    }
}

// --- Saving -----------------------------------------------------------------------------

int TLevel::Save(int c, int h) {
    std::string file = LevelFileName(c, h);
    // Only the folder is resolved, and the file name is then joined back onto it.
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::string resolvedFolder = platform::PathResolver::Resolve(folder.string());
    std::string target =
        (std::filesystem::path(resolvedFolder) / std::filesystem::path(file).filename()).string();
    std::ofstream out(target, std::ios::trunc);
    if (!out) {
        std::string msg = "Could not write level file " + target;
        std::cerr << msg << std::endl;
        AppendErrorLog(msg);
        return 0;
    }
    for (const auto& card : cardList->cards) {
        if (!card->tableau) continue;
        // Tableau cards outside the play band (x from 0 up to the width, y from 64 up to 135 short
        // of the bottom) are not written.
        if (card->x < 0 || card->x >= VirtualWidth || card->y < 64 ||
            card->y >= VirtualHeight - 135)
            continue;
        // Written in ParseCardPlace's field order. Ordinary cards get no value field, so their
        // ranks are dealt at random on reload.
        out << static_cast<int>(card->x) << "," << static_cast<int>(card->y) << "," << card->faceUp
            << "," << static_cast<int>(card->Rotation) << "," << card->bow << ","
            << card->lockCounter;
        if (card->specialType != 0) {
            // The value field is written only for special cards, as the story item's number or 0.
            out << "," << (card->specialType == TCard::SPECIAL_STORY ? card->value : 0);
            out << ",sp" << card->specialType;
        }
        out << "\n";
    }
    out.flush();
    // The stream is checked again after flushing, so a failed write returns 0 just as a failed
    // open does.
    if (!out) {
        std::string msg = "Could not write level file " + target;
        std::cerr << msg << std::endl;
        AppendErrorLog(msg);
        return 0;
    }
    return 1;
}

// --- The hand in play -------------------------------------------------------------------

void TLevel::CheckLevelEnd() {
    // The hand ends only when the tableau is empty and nothing moves, and never during a story
    // animation or while loading.
    if (PlayState.storyItemAnimInProgress || loading) return;
    if (CountTableau() == 0 && CountMoving(0) == 0) CardLinks.Screen->EndHand();
}

void TLevel::FadeOutCards() {
    for (const auto& c : cardList->cards)
        if (c->tableau) c->fadeOutCounter = 1;
}

void TLevel::Manage() {
    if (PlayState.StockPileDelay > 0) {
        // The stock delay counts down by Delta and stops at 0.
        PlayState.StockPileDelay -= Delta;
        if (PlayState.StockPileDelay < 0) PlayState.StockPileDelay = 0;
    }
    bool powerupBlocks = PlayState.HUDPowerupBlockInput != 0;
    // Clicks reach the cards unless both inputs are blocked, an intro or outro runs, or a powerup
    // holds input.
    if (!(PlayState.BlockStockInput && PlayState.BlockTableauInput) &&
        !PlayState.introAnimInProgress && !PlayState.outroAnimInProgress && !powerupBlocks)
        cardList->CheckMouse();
    if (!PlayState.outroAnimInProgress) cardList->RevealCards();
    cardList->Manage();
    // flyingSteps runs parallel to flyingCards by index, so both must always grow and clear
    // together.
    for (size_t i = 0; i < flyingCards.size(); ++i) {
        const auto& f = flyingCards[i];
        if (!f->moving) continue;
        f->Move();
        flyingSteps[i] -= Delta;
        // When its steps run out, the copy snaps to its stored coordinates and rotation and stops,
        // and each landing triggers a sound panned to its position.
        if (flyingSteps[i] <= 0) {
            flyingSteps[i] = 0;
            f->x = f->ox;
            f->y = f->oy;
            f->StopMoving();
            f->Rotation = f->originalRotation;
            PlayState.landSoundTrigger++;
            PlayState.landSoundPan = f->CalcPan();
        }
    }
}

void TLevel::FlyOnCards() {
    flyingCards.clear();
    flyingSteps.clear();
    // The copies start at the bottom centre, 100 pixels below the screen.
    float sx = static_cast<float>(VirtualWidth) / 2, sy = static_cast<float>(VirtualHeight + 100);
    for (const auto& c : cardList->cards) {
        // Every real card is hidden until EndFlyOnCards, while the copies stand in for the tableau
        // during the flight.
        c->visible = 0;
        if (!c->tableau || c->specialType == TCard::SPECIAL_STORY) continue;
        auto copy = c->MakeCopy();
        copy->visible = 1;
        copy->originalRotation = c->Rotation;
        copy->x = sx;
        copy->y = sy;
        float steps =
            std::sqrt(c->x * c->x + (VirtualHeight - c->y) * (VirtualHeight - c->y)) / 10.0f;
        if (steps < 1) steps = 1;
        copy->moving = 1;
        copy->dx = (c->x - sx) / steps;
        copy->dy = (c->y - sy) / steps;
        flyingSteps.push_back(steps);
        // Copies of cards not yet in play are tinted light grey.
        if (!c->inPlay) copy->Color = TColor::Create(230, 230, 230);
        flyingCards.push_back(copy);
    }
    CardLinks.Screen->Sound("shuffle", 0.7f);
}

void TLevel::EndFlyOnCards() {
    // Story items stay hidden here.
    for (const auto& c : cardList->cards)
        if (c->specialType != TCard::SPECIAL_STORY) c->visible = 1;
    flyingCards.clear();
    flyingSteps.clear();
}

// --- Drawing ----------------------------------------------------------------------------

void TLevel::FindTopStaticFoundationCard() {
    // Only a foundation card resting exactly on the foundation spot counts, and the last such card
    // in the list wins.
    topStaticFoundationCard = nullptr;
    for (const auto& c : cardList->cards)
        if (c->foundation && c->x == FOUNDATION_X && c->y == FOUNDATION_Y)
            topStaticFoundationCard = c;
}

void TLevel::Draw() {
    FindTopStaticFoundationCard();
    // Fan cards are left to DrawFan. Reveals run as a second pass, so they draw over every card.
    for (const auto& c : cardList->cards)
        if (!c->fan) c->Draw();
    for (const auto& c : cardList->cards)
        if (!c->fan) c->DrawReveal();
    for (const auto& f : flyingCards) f->Draw();
}

void TLevel::DrawFan() {
    for (const auto& c : cardList->cards)
        if (c->fan) c->Draw();
}

void TLevel::DrawStock() {
    FindTopStaticFoundationCard();
    for (const auto& c : cardList->cards)
        if (c->stock || c->foundation) c->Draw();
    for (const auto& c : cardList->cards)
        if (c->stock) c->DrawReveal();
}

void TLevel::DrawTableau() {
    for (const auto& c : cardList->cards)
        if (c->tableau) c->Draw();
    for (const auto& c : cardList->cards)
        if (c->tableau) c->DrawReveal();
    for (const auto& f : flyingCards) f->Draw();
}

// --- Solvability of the lock counters ---------------------------------------------------

bool TLevel::RegalLocksAreBeatable(int verbose) {
    // With no counter still closed, there is nothing to check.
    if (GetRegalList()->Count() == 0) return true;
    cardList->CalcListPositions();
    std::vector<THandRules::Card> table;
    // Tableau cards go in list order, which the rules take as bottom first, with their test bow
    // and counter.
    for (const auto& c : cardList->cards) {
        if (!c->tableau) continue;
        THandRules::Card r;
        r.shape = c->Footprint();
        // Special types are passed through by number, because the rules' kinds use the level
        // files' numbering; a non-special wildcard becomes WILDCARD.
        r.kind = c->specialType ? static_cast<THandRules::Kind>(c->specialType)
                                : (c->wildcard ? THandRules::WILDCARD : THandRules::ORDINARY);
        r.value = c->value;
        r.bow = c->testBow;
        r.lockCounter = c->testLockCounter;
        r.inPlay = c->inPlay != 0;
        table.push_back(r);
    }
    THandRules::Log log;
    if (verbose) log = [](const std::string& line) { Say(line); };
    return THandRules::LockCountersBeatable(table, log);
}
