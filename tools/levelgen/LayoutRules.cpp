/*
 * Holds the rules a generated hand must meet and checks a layout file against them. Chapter tables
 * say how many hands a chapter has, which hand hides a story item, and from when each card feature
 * may appear. Covering, freeness and lock-counter play come from THandRules, applied to shapes
 * built by CardShape. Clearable simulates clearing the table, LockCounterPassRate tries random
 * deals, and Check gathers every broken rule as a readable message.
 */
#include "LayoutRules.h"

#include <algorithm>
#include <cstdlib>

#include "CardShape.h"
#include "LayoutRandom.h"

namespace {

// Builds a message prefix: the name, then ":line" only when the card records a positive source
// line.
std::string Where(const std::string& name, const LayoutCard& c) {
    return name + (c.line > 0 ? ":" + std::to_string(c.line) : "") + ": ";
}

}  // namespace

// Chapters outside 1..CHAPTERS have no hands, and every chapter after the third has ten.
int LayoutRules::HandsInChapter(int chapter) {
    if (chapter < 1 || chapter > CHAPTERS) return 0;
    if (chapter == 1) return 2;
    if (chapter == 2) return 3;
    if (chapter == 3) return 5;
    return 10;
}

// Gives the one-based number of the story item a chapter hides, or 0 if it hides none. Example:
// chapter 7 is the fourth entry, so it hides item 4.
int LayoutRules::StoryItemOfChapter(int chapter) {
    static const int chapters[10] = {1, 2, 4, 7, 8, 9, 12, 14, 16, 19};
    for (int i = 0; i < 10; ++i) {
        if (chapters[i] == chapter) return i + 1;
    }
    return 0;
}

// Lists the same ten chapters as StoryItemOfChapter and gives 0 for every other chapter.
int LayoutRules::StoryHandOfChapter(int chapter) {
    // Away from the tutorial hands and the hands that announce a found shop item.
    switch (chapter) {
        case 1:
            return 2;
        case 2:
            return 2;
        case 4:
            return 6;
        case 7:
            return 4;
        case 8:
            return 7;
        case 9:
            return 3;
        case 12:
            return 5;
        case 14:
            return 8;
        case 16:
            return 4;
        case 19:
            return 6;
        default:
            return 0;
    }
}

// Chapter 3 allows lock counters only from its third hand. Example: (3, 2) is refused, while (3,
// 3) and any hand of chapter 4 are allowed. The final return covers a feature value outside the
// listed cases.
bool LayoutRules::Allows(Feature feature, int chapter, int hand) {
    switch (feature) {
        case LOCK_COUNTER:
            return chapter > 3 || (chapter == 3 && hand >= 3);
        case BOW:
            return chapter >= 4;
        case KEY_AND_LOCK:
            return chapter >= 5;
        case EVENT_CARD:
            return chapter >= 8;
    }
    return false;
}

// Builds one shape per card in file order, so entry i of the result lists the cards covering card
// i, and an empty entry means card i is free.
std::vector<std::vector<int>> LayoutRules::Coverers(const LevelFile& file) {
    std::vector<THandRules::Shape> shapes;
    for (const LayoutCard& c : file.cards) shapes.push_back(CardShape::Of(c));
    return THandRules::Coverers(shapes);
}

// Counts the cards that are free at the start, passing an empty list of removed cards.
int LayoutRules::CountFree(const LevelFile& file) {
    int n = 0;
    for (const auto& c : Coverers(file)) n += THandRules::IsFree(0, c, {}) ? 1 : 0;
    return n;
}

// Simulates clearing greedily. Each pass takes every free card, but a free lock is never taken
// alone, and a free key takes the first free lock with it. Passes repeat until the table is empty
// or a pass removes nothing. Example: a lock lying over its only key never frees that key, so the
// answer is false.
bool LayoutRules::Clearable(const LevelFile& file) {
    const auto cover = Coverers(file);
    const int n = static_cast<int>(file.cards.size());
    std::vector<bool> gone(n, false);
    // Lock counters left out: some deal can always open them.
    auto isFree = [&](int i) { return THandRules::IsFree(0, cover[i], gone); };
    int left = n;
    bool progress = true;
    while (left > 0 && progress) {
        progress = false;
        // The scan runs from the end, so a card freed by a removal earlier in the same pass is
        // still taken in that pass if it has a lower index.
        for (int i = n - 1; i >= 0; --i) {
            if (gone[i] || !isFree(i)) continue;
            const int kind = file.cards[i].special;
            if (kind == LayoutCard::LOCK) continue;  // only a key opens it
            if (kind == LayoutCard::KEY) {
                int freeLock = -1, locks = 0;
                for (int k = 0; k < n; ++k) {
                    if (gone[k] || file.cards[k].special != LayoutCard::LOCK) continue;
                    ++locks;
                    if (freeLock < 0 && isFree(k)) freeLock = k;
                }
                // When no lock is left at all, a key is removed on its own.
                if (locks > 0 && freeLock < 0) continue;  // wait for a lock to come free
                if (freeLock >= 0) {
                    gone[freeLock] = true;
                    --left;
                }
            }
            gone[i] = true;
            --left;
            progress = true;
        }
    }
    return left == 0;
}

// Turns the layout into THandRules cards using one dealt value per card, so values needs an entry
// for every card. A negative value makes a wildcard. Special cards keep their kind with value 0.
bool LayoutRules::LockCountersBeatable(const LevelFile& file, const std::vector<int>& values) {
    std::vector<THandRules::Card> table;
    for (size_t i = 0; i < file.cards.size(); ++i) {
        const LayoutCard& c = file.cards[i];
        THandRules::Card r;
        r.shape = CardShape::Of(c);
        r.kind = c.special != 0 ? static_cast<THandRules::Kind>(c.special)
                                : (values[i] < 0 ? THandRules::WILDCARD : THandRules::ORDINARY);
        r.value = c.special != 0 ? 0 : values[i];
        r.bow = c.bow;
        r.lockCounter = c.lockCounter;
        table.push_back(r);
    }
    return THandRules::LockCountersBeatable(table);
}

// Returns the share of random deals in which the lock counters can be beaten. It returns 1.0 at
// once when no card carries a counter or trials is not positive, which also keeps the final
// division from dividing by zero.
double LayoutRules::LockCounterPassRate(const LevelFile& file, int chapter, int trials,
                                        uint64_t seed) {
    bool anyCounter = false;
    for (const LayoutCard& c : file.cards) anyCounter = anyCounter || c.lockCounter > 0;
    if (!anyCounter || trials <= 0) return 1.0;
    LayoutRandom random(seed);
    int passed = 0;
    for (int t = 0; t < trials; ++t) {
        // The pack holds four copies of each value from 1 to 13, 52 values in all.
        std::vector<int> pack;
        for (int suit = 0; suit < 4; ++suit) {
            for (int v = 1; v <= 13; ++v) pack.push_back(v);
        }
        // Wildcards and jokers shuffled in, about as often as a deal adds them.
        if (chapter >= 2) {
            // Each -1 becomes a wildcard in LockCountersBeatable. A draw up to 1000 adds two, a
            // draw from 1001 to 4000 adds one, and a higher draw adds none. A second draw below
            // 2000 adds one more, so a deal can hold up to three.
            const int r = random.Int(0, 10000);
            if (r <= 1000) {
                pack.push_back(-1);
                pack.push_back(-1);
            } else if (r <= 4000) {
                pack.push_back(-1);
            }
            if (random.Int(0, 10000) < 2000) pack.push_back(-1);
        }
        // Shuffles the pack from the back, swapping each position with one at or before it.
        for (size_t i = pack.size(); i > 1; --i) {
            std::swap(pack[i - 1],
                      pack[static_cast<size_t>(random.Int(0, static_cast<int>(i) - 1))]);
        }
        std::vector<int> values;
        size_t next = 0;
        bool bowedWild = false;
        // Values go to non-special cards in file order. Special cards, and any cards left once the
        // pack runs out, get 0.
        for (const LayoutCard& c : file.cards) {
            if (c.IsSpecial() || next >= pack.size()) {
                values.push_back(0);
                continue;
            }
            values.push_back(pack[next++]);
            // A deal that puts a wildcard on a bowed card counts as failed, whatever
            // LockCountersBeatable would say.
            bowedWild = bowedWild || (values.back() < 0 && c.bow);
        }
        if (!bowedWild && LockCountersBeatable(file, values)) ++passed;
    }
    return static_cast<double>(passed) / trials;
}

// Collects a message for every broken rule rather than stopping at the first, so an empty result
// means the file passes.
std::vector<std::string> LayoutRules::Check(const LevelFile& file, int chapter, int hand,
                                            const std::string& name) {
    std::vector<std::string> problems;
    auto add = [&](const std::string& p) { problems.push_back(p); };
    if (file.blankLines > 0) add(name + ": has blank lines");
    const int ordinary = file.CountOrdinary();
    if (ordinary < MIN_ORDINARY || ordinary > MAX_ORDINARY) {
        add(name + ": " + std::to_string(ordinary) + " ordinary cards, want " +
            std::to_string(MIN_ORDINARY) + " to " + std::to_string(MAX_ORDINARY));
    }
    const int story = StoryItemOfChapter(chapter);
    // Only the chapter's story hand may hold the story item, and it must hold exactly one. Every
    // other hand must hold none.
    const bool storyHand = story > 0 && StoryHandOfChapter(chapter) == hand;
    if (file.CountSpecial(LayoutCard::STORY) != (storyHand ? 1 : 0)) {
        add(name + ": wants " + std::to_string(storyHand ? 1 : 0) + " story item(s), has " +
            std::to_string(file.CountSpecial(LayoutCard::STORY)));
    }
    const int keys = file.CountSpecial(LayoutCard::KEY);
    const int locks = file.CountSpecial(LayoutCard::LOCK);
    // A surplus of locks and a surplus of keys are each reported.
    if (locks > keys)
        add(name + ": " + std::to_string(locks) + " locks but only " + std::to_string(keys) +
            " keys");
    if (keys > locks) add(name + ": a key without a lock to open");

    const auto cover = Coverers(file);
    for (size_t i = 0; i < file.cards.size(); ++i) {
        const LayoutCard& c = file.cards[i];
        const std::string at = Where(name, c);
        // Only the centre is checked against the screen here. The turned box is checked against
        // the play area just below, but not for a story item.
        if (c.x < 0 || c.x >= SCREEN_W || c.y < MIN_Y || c.y >= MAX_Y) {
            add(at + "centre " + std::to_string(c.x) + "," + std::to_string(c.y) + " off screen");
        }
        double l, t, r, b;
        CardShape::Bounds(CardShape::Of(c), l, t, r, b);
        if (c.special != LayoutCard::STORY &&
            (l < AREA_LEFT || r > AREA_RIGHT || t < AREA_TOP || b > AREA_BOTTOM)) {
            add(at + "card reaches outside the play area");
        }
        if (c.rotation < -90 || c.rotation > 90) add(at + "turned more than 90 degrees");
        if (c.lockCounter > 0 && c.IsSpecial()) add(at + "lock counter on a special card");
        if (c.lockCounter > 0 && !Allows(LOCK_COUNTER, chapter, hand))
            add(at + "lock counter before its chapter");
        if (c.bow && c.IsSpecial()) add(at + "bow on a special card");
        if (c.bow && !Allows(BOW, chapter, hand)) add(at + "bow before its chapter");
        if ((c.special == LayoutCard::KEY || c.special == LayoutCard::LOCK) &&
            !Allows(KEY_AND_LOCK, chapter, hand)) {
            add(at + "key or lock before its chapter");
        }
        if (c.special == LayoutCard::EVENT && !Allows(EVENT_CARD, chapter, hand))
            add(at + "event card before its chapter");
        if (c.special == LayoutCard::STORY) {
            if (c.value != story)
                add(at + "story item " + std::to_string(c.value) + ", chapter hides " +
                    std::to_string(story));
            // A story item with no coverer would be in plain sight.
            if (cover[i].empty()) add(at + "story item lies in the open");
            // No card before the story item may overlap it. PlaceSpecials inserts the item at
            // index 0, which leaves this loop empty.
            for (size_t k = 0; k < i; ++k) {
                if (CardShape::Overlap(file.cards[k], c))
                    add(at + "story item covers another card");
            }
        } else if (c.IsSpecial() && c.value != 0) {
            add(at + "value on a key, lock or event card");
        } else if (!c.IsSpecial() && c.value != 0) {
            add(at + "fixed value on an ordinary card");
        }
        if (cover[i].empty() && !c.faceUp) add(at + "free card laid face down");
        // Each pair is checked once, from the earlier card. Two ordinary cards whose centres are
        // within 12 pixels on both axes are flagged as one hiding the other almost exactly.
        for (size_t k = i + 1; k < file.cards.size(); ++k) {
            const LayoutCard& d = file.cards[k];
            if (!c.IsSpecial() && !d.IsSpecial() && std::abs(c.x - d.x) < 12 &&
                std::abs(c.y - d.y) < 12) {
                add(at + "lies almost exactly under line " + std::to_string(d.line));
            }
            if (CardShape::Borderline(c, file.cards[k])) {
                add(at + "only touches line " + std::to_string(file.cards[k].line) +
                    ": covering unclear");
            }
        }
    }
    if (CountFree(file) < MIN_FREE_AT_START)
        add(name + ": fewer than " + std::to_string(MIN_FREE_AT_START) +
            " free cards at the start");
    if (!Clearable(file)) add(name + ": the table cannot be cleared (a lock shuts in its key?)");
    // The seed adds chapter * 16 + hand to a fixed base, so each hand of a chapter gets its own
    // seed, and 400 deals are tried.
    const double rate = LockCounterPassRate(file, chapter, 400, 0x5EED0000u + chapter * 16 + hand);
    if (rate < MIN_LOCK_PASS_RATE)
        add(name + ": lock counters clearable in only " + std::to_string(int(rate * 100)) +
            "% of deals");

    // Tutorial hands: the tips point at the first card (3-3) and the last card (4-1).
    if (chapter == 3 && hand == 3 && !file.cards.empty()) {
        // The first card must be plain, uncovered and have x of at least 140.
        const LayoutCard& first = file.cards.front();
        if (first.IsSpecial() || first.bow || first.lockCounter || !cover[0].empty() ||
            first.x < 140) {
            add(name + ": the first card must be a free plain card with room for the arrow");
        }
    }
    // In hand 4-1 the last card in file order must not be a special card.
    if (chapter == 4 && hand == 1 && !file.cards.empty() && file.cards.back().IsSpecial()) {
        add(name + ": the last card must be an ordinary card");
    }
    return problems;
}
