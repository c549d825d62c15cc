/*
 * Builds the game's shape for a layout card, padded by a margin on every side, and finds the
 * axis-aligned box around a turned shape. The level tools use that box for their area and extent
 * checks.
 */
#include "CardShape.h"

#include <algorithm>
#include <cmath>

THandRules::Shape CardShape::Of(const LayoutCard& card, double margin) {
    const bool story = card.special == LayoutCard::STORY;
    const double w = story ? STORY_SIZE : WIDTH, h = story ? STORY_SIZE : HEIGHT;
    return {static_cast<float>(card.x), static_cast<float>(card.y),
            static_cast<float>(w + 2 * margin), static_cast<float>(h + 2 * margin),
            static_cast<float>(card.rotation)};
}

void CardShape::Bounds(const THandRules::Shape& s, double& left, double& top, double& right,
                       double& bottom) {
    // Example: at 90 degrees the box's width and height swap, and at 45 degrees each half-extent
    // is about 0.707 * (w + h) / 2.
    const double a = s.rotation * M_PI / 180.0;
    // Half the extent of the turned rectangle along each axis.
    const double hx = (std::fabs(std::cos(a)) * s.w + std::fabs(std::sin(a)) * s.h) / 2;
    const double hy = (std::fabs(std::sin(a)) * s.w + std::fabs(std::cos(a)) * s.h) / 2;
    left = s.x - hx;
    right = s.x + hx;
    top = s.y - hy;
    bottom = s.y + hy;
}
