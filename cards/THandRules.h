#pragma once
#include <functional>
#include <string>
#include <vector>

// The rules of a hand that need no pictures: when one tableau card covers another, when a card
// is free, and whether the lock counters of a deal can ever be cleared. Functions of their
// arguments only (no globals, no platform), so the layout tool compiles this same pair and
// lays out its hands by the very rules the game plays them by.
class THandRules {
public:
    static constexpr int CARD_WIDTH = 86;
    static constexpr int CARD_HEIGHT = 128;
    static constexpr int STORY_SIZE = 190;  // a story item's hit box is square

    // Where a card lies: centre, size and turn in degrees.
    struct Shape {
        float x = 0, y = 0, w = 0, h = 0, rotation = 0;
    };

    // Numbered as the level files number the special cards.
    enum Kind { WILDCARD = -1, ORDINARY = 0, KEY = 1, LOCK = 2, EVENT = 3, STORY = 4 };

    // A tableau card as the lock-counter check sees it.
    struct Card {
        Shape shape;
        Kind kind = ORDINARY;
        int value = 0;
        int bow = 0;
        int lockCounter = 0;
        // Already shown as free on the table, whatever its shape says this moment.
        bool inPlay = false;
    };

    using Log = std::function<void(const std::string&)>;

    static bool Contains(const Shape& shape, float px, float py);
    // Edges crossing, or the larger rectangle holding a corner of the other. Cards that only
    // touch may go either way: the layout tool keeps its cards clear of that.
    static bool Overlap(const Shape& a, const Shape& b);

    // The cards listed bottom first: for each, the later cards that overlap (cover) it.
    static std::vector<std::vector<int>> Coverers(const std::vector<Shape>& bottomFirst);
    // A card is free when it has no lock counter left and every card over it has gone.
    // gone may be empty (nothing gone yet).
    static bool IsFree(int lockCounter, const std::vector<int>& coverers,
                       const std::vector<bool>& gone);

    // Can the lock counters be cleared? Cards bottom first; free cards are taken off round after
    // round (a key opening a free lock on the way, a key with no lock left thrown away), each
    // Jack, Queen and King reached counts one (two when bowed), and every counter within the
    // count opens, freeing more cards. False when a round opens nothing. log, when given,
    // hears each step.
    static bool LockCountersBeatable(const std::vector<Card>& bottomFirst, const Log& log = {});
};
