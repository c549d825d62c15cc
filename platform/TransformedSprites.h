#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Pixmap.h"
#include "platform/Sprite.h"

namespace platform {

// Pictures turned, flipped, stretched or tinted, worked out once in our own code and kept
// while they go on being drawn the same way (and a while after, within a budget). SDL's
// software renderer redoes each of these on every draw at several times the cost of a plain
// blit (a turned, tinted card costs as much as fifteen plain ones), while most of them, cards
// lying at an angle on the table, look the same frame after frame.
class TransformedSprites {
public:
    // What is kept once no longer drawn, in pixels (about 16 MB): enough for a few seconds of
    // one-off pictures, so an effect played again soon (a card burning at an angle already
    // burnt at) finds its pictures still there.
    static constexpr size_t KEPT_PIXELS = 4u << 20;
    // And for about this many frames (five seconds): the pictures of a screen left behind are
    // let go even under the budget, so the next screen has their room.
    static constexpr uint64_t KEPT_FRAMES = 300;
    // Those past their time are looked for once in this many frames: a look goes through
    // every picture kept (a shower of turning sparkles keeps a thousand or more).
    static constexpr uint64_t SWEEP_FRAMES = 16;
    // The farthest a grid step of a turn moves a picture's farthest corner, in pixels.
    static constexpr float ANGLE_STEP_PIXELS = 1.5f;
    // An animation played forward (a burning card's flames) has the picture of its next frame
    // made ahead, at the end of a frame that made fewer pixels than this itself, and up to
    // about this many (some 0.7 ms): the work of a new frame of the flames is spread over the
    // frames between, instead of all falling on the one that shows it.
    static constexpr long AHEAD_PIXELS = 100000;
    // Only pictures as big as this are made ahead; smaller ones cost little when first drawn.
    static constexpr long AHEAD_MIN_PIXELS = 20000;
    // Drawn frames a picture asked for ahead waits before it is given up, and how many wait
    // at most (each holds a copy of its frame).
    static constexpr uint64_t AHEAD_FRAMES = 3;
    static constexpr size_t AHEAD_WAITING = 8;

    explicit TransformedSprites(size_t keptPixels = KEPT_PIXELS) : budget(keptPixels) {}

    // One draw: the source rectangle of a frame, scaled by (ax, ay) real pixels per source
    // pixel, flipped, turned by angle degrees (clockwise on screen) around centre (in scaled
    // pixels from the unturned rectangle's corner), which lands on (atX, atY); tinted by r, g, b.
    struct Request {
        uint64_t source = 0;  // the picture's texture set; never reused
        int frame = 0;
        const Pixmap* pixels = nullptr;
        struct {
            int x = 0, y = 0, w = 0, h = 0;
        } src;
        float ax = 1, ay = 1;
        bool flipX = false, flipY = false;
        float angle = 0;
        float centreX = 0, centreY = 0;
        float atX = 0, atY = 0;
        uint8_t r = 255, g = 255, b = 255;
        bool smooth = false;
        // The picture's next frame, when it has one: see AHEAD_PIXELS.
        const Pixmap* next = nullptr;
    };

    // The picture to draw as it is with its corner at (x, y); null when it cannot be made.
    const Sprite* Get(const Request& request, int& x, int& y);
    // Once a frame is shown: makes the pictures asked for ahead if the frame has time to spare;
    // forgets the pictures not drawn for KEPT_FRAMES, and the least lately drawn once they fill
    // more than the budget, never one the frame just shown drew.
    void EndFrame();
    void Clear() {
        entries.clear();
        frames.clear();
        ahead.clear();
        keptPixels = 0;
        madeThisFrame = 0;
    }
    size_t Size() const { return entries.size(); }

    // A frame premultiplied, each channel in 16 bits: what the two below sample.
    static std::vector<uint64_t> Premultiplied(const Pixmap& pixels);
    // The pixels of a draw with no turn, at a whole-pixel size (w, h); straight ARGB words.
    static std::vector<uint32_t> Stretch(const Request& request,
                                         const std::vector<uint64_t>& premul, int w, int h);
    // The pixels of a turned draw over the box (x0, y0, w, h) of real pixels, the pivot at
    // (atX, atY) in the same pixels; edges smoothed by how much of each pixel they cover.
    static std::vector<uint32_t> Turn(const Request& request, const std::vector<uint64_t>& premul,
                                      float atX, float atY, int x0, int y0, int w, int h);

private:
    struct Key {
        uint64_t source;
        int frame, srcX, srcY, srcW, srcH;
        float ax, ay, angle, centreX, centreY;
        uint32_t bits;  // flips, smoothing and tint
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        Sprite sprite;
        int dx = 0, dy = 0;  // top-left from the whole pixel the draw is anchored to
        uint64_t lastFrame = 0;
    };

    struct FrameHash {
        size_t operator()(const std::pair<uint64_t, int>& id) const {
            return std::hash<uint64_t>()(id.first * 31 + static_cast<uint64_t>(id.second));
        }
    };
    struct Frame {
        std::vector<uint64_t> pixels;
        uint64_t lastFrame = 0;
    };
    // A picture asked for ahead, with its own copy of the frame: the picture the request
    // came from may be gone by the time it is made.
    struct Ahead {
        Key key;
        Request request;
        Pixmap pixels;
        uint64_t askedAt = 0;  // frameCount then
    };
    using Entries = std::unordered_map<Key, Entry, KeyHash>;

    Key KeyOf(const Request& request) const;
    // Works the picture out and keeps it; entries.end() when it cannot be made.
    Entries::iterator Make(const Key& key, const Request& request);
    void LookAhead(const Key& key, const Request& request, const Entry& entry);
    void MakeAhead();
    const std::vector<uint64_t>& PremultipliedFrame(const Request& request);

    Entries entries;
    std::unordered_map<std::pair<uint64_t, int>, Frame, FrameHash> frames;
    std::vector<Ahead> ahead;
    uint64_t frameCount = 0;
    size_t budget;
    size_t keptPixels = 0;   // in the pictures of entries
    long madeThisFrame = 0;  // pixels of the pictures worked out since the last frame ended
};

}  // namespace platform
