#pragma once

#include "LayoutCard.h"
#include "cards/THandRules.h"

// The footprint of a tableau card as the game sees it: the card's size (a story item's hit box
// is square) turned about its centre. Covering is the game's own rule from THandRules.
class CardShape {
public:
    static constexpr int WIDTH = THandRules::CARD_WIDTH;
    static constexpr int HEIGHT = THandRules::CARD_HEIGHT;
    static constexpr int STORY_SIZE = THandRules::STORY_SIZE;

    // margin grows (or, negative, shrinks) each side.
    static THandRules::Shape Of(const LayoutCard& card, double margin = 0);

    // The axis-aligned box around the turned rectangle.
    static void Bounds(const THandRules::Shape& shape, double& left, double& top, double& right,
                       double& bottom);

    static bool Overlap(const LayoutCard& a, const LayoutCard& b, double margin = 0) {
        return THandRules::Overlap(Of(a, margin), Of(b, margin));
    }
    // True when the answer changes with a couple of pixels either way: two cards that only
    // touch, which a reader could count either way.
    static bool Borderline(const LayoutCard& a, const LayoutCard& b) {
        return Overlap(a, b, 2.0) != Overlap(a, b, -2.0);
    }
};
