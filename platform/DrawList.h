#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace platform {

// A frame's draws, recorded as they are asked for and done when the frame is shown (or sooner,
// when the picture so far is needed). Each keeps the state it was asked for in.
struct Graphics::DrawList {
    // How a draw shows in real pixels: where its corners land (in quarter pixels), what it
    // may touch, its colour, alpha and blend. Two draws look the same when no corner is a
    // whole pixel apart, so a frame of them is not drawn again: a slow move or turn is drawn
    // once per pixel it covers.
    struct Look {
        static constexpr int STEPS = 4;  // to a pixel
        std::array<int, 8> corners{};
        std::array<int, 4> clip{};
        std::array<uint8_t, 4> colour{};
        BlendMode blend = BlendMode::Alpha;
        bool operator==(const Look& o) const {
            for (size_t i = 0; i < corners.size(); ++i) {
                if (std::abs(corners[i] - o.corners[i]) >= STEPS) return false;
            }
            return clip == o.clip && colour == o.colour && blend == o.blend;
        }
    };

    // One draw of the frame, kept until the frame is shown.
    struct Command {
        enum class Op : uint8_t { Cls, Image, ImageRect, SubImageRect, Rect, Oval, Line, Text };
        Op op = Op::Cls;
        Image* image = nullptr;  // followed only while its frame is being drawn
        uint64_t serial = 0;     // the image's, for telling frames apart
        int frame = 0;
        int imageW = 0, imageH = 0;
        std::array<float, 10> v{};
        std::string text;
        State state;
        // Worked out when the frame is shown.
        Look look;
        SDL_Rect bounds{};  // the real pixels it may change
        bool operator==(const Command& o) const {
            return op == o.op && serial == o.serial && frame == o.frame && v == o.v &&
                   text == o.text && state == o.state;
        }
        bool LooksLike(const Command& o) const {
            return op == o.op && serial == o.serial && frame == o.frame && look == o.look &&
                   text == o.text &&
                   (op != Op::SubImageRect ||
                    std::equal(v.begin() + 4, v.begin() + 8, o.v.begin() + 4));
        }
    };

    Command& Add(Command::Op op, const State& g);
    Command& AddImage(Command::Op op, const State& g, Image& image, int frame);
    // Whether a draw the renderer does not have yet draws the image.
    bool DrawsLater(const Image& image) const;
    void Clear() {
        draws.clear();
        drawn = 0;
    }

    std::vector<Command> draws;  // this frame's draws, in order
    size_t drawn = 0;            // how many of them the renderer already has
};

}  // namespace platform
