#include "platform/TransformedSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr float PI = 3.14159265358979f;
// Bigger results (a zoom filling the screen) are left to SDL rather than kept.
constexpr long MAX_PIXELS = 4L << 20;

// Premultiplied pixels are kept "wide": each channel in its own 16 bits (B, R, G, A from the
// low end), so one 64-bit multiply weighs all four channels of a tap at once.
constexpr uint64_t LANES = 0x00ff00ff00ff00ffULL;

uint64_t Widen(uint32_t argb) {
    return (static_cast<uint64_t>(argb & 0xff00ff00u) << 24) | (argb & 0x00ff00ffu);
}

uint32_t Narrow(uint64_t wide) {
    return static_cast<uint32_t>(wide & 0x00ff00ffu) |
           (static_cast<uint32_t>((wide >> 24) & 0xff00ff00u));
}

// The source rectangle's pixels that lie inside the frame, in frame pixels.
struct Source {
    const uint64_t* pixels;
    int stride;            // pixels per row of the frame
    int x0, y0, x1, y1;    // usable taps, inclusive
    int originX, originY;  // frame pixel of the source rectangle's corner
    int w, h;              // the source rectangle's size
    bool smooth;
};

bool MakeSource(const TransformedSprites::Request& request, const std::vector<uint64_t>& premul,
                Source& s) {
    const Pixmap& p = *request.pixels;
    const auto& r = request.src;
    s.pixels = premul.data();
    s.stride = p.Width();
    s.x0 = std::max(0, r.x);
    s.y0 = std::max(0, r.y);
    s.x1 = std::min(p.Width(), r.x + r.w) - 1;
    s.y1 = std::min(p.Height(), r.y + r.h) - 1;
    s.originX = r.x;
    s.originY = r.y;
    s.w = r.w;
    s.h = r.h;
    s.smooth = request.smooth;
    return s.x0 <= s.x1 && s.y0 <= s.y1;
}

inline uint64_t Tap(const Source& s, int x, int y) {
    x = std::clamp(x, s.x0, s.x1);
    y = std::clamp(y, s.y0, s.y1);
    return s.pixels[static_cast<size_t>(y) * s.stride + x];
}

// Fixed point with the floor of negative values kept right: coordinates stay above -1024.
constexpr float OFFSET = 1024.0f;

// One axis of a sample: the first tap (frame pixels) and the weight of the second (0-255).
struct Step {
    int at;
    uint32_t t;
};

inline Step Locate(float u, int origin, bool smooth) {
    if (!smooth) return {origin + static_cast<int>(u + OFFSET) - static_cast<int>(OFFSET), 0};
    const int f = static_cast<int>((u - 0.5f + OFFSET) * 256.0f);
    return {origin + (f >> 8) - static_cast<int>(OFFSET), static_cast<uint32_t>(f & 255)};
}

// The wide premultiplied colour between the taps (x, y) and (x + 1, y + 1).
// Always inlined: a call for each pixel cost a turn a tenth of its work.
[[gnu::always_inline]] inline uint64_t Bilinear(const Source& s, Step x, Step y) {
    if (!s.smooth) return Tap(s, x.at, y.at);
    // The four weights add up to 65536, so each 16-bit lane holds at most 255 * 256 after
    // either step and stays apart from its neighbours.
    uint64_t p00, p10, p01, p11;
    if (x.at >= s.x0 && x.at < s.x1 && y.at >= s.y0 && y.at < s.y1) {
        const uint64_t* p = s.pixels + static_cast<size_t>(y.at) * s.stride + x.at;
        p00 = p[0];
        p10 = p[1];
        p01 = p[s.stride];
        p11 = p[s.stride + 1];
    } else {
        p00 = Tap(s, x.at, y.at);
        p10 = Tap(s, x.at + 1, y.at);
        p01 = Tap(s, x.at, y.at + 1);
        p11 = Tap(s, x.at + 1, y.at + 1);
    }
    // Clear all round, as most of a flame or a turned picture's corners are.
    if ((p00 | p10 | p01 | p11) == 0) return 0;
    const uint64_t tx = x.t, ty = y.t;
    const uint64_t top = ((p00 * (256 - tx) + p10 * tx) >> 8) & LANES;
    const uint64_t bottom = ((p01 * (256 - tx) + p11 * tx) >> 8) & LANES;
    return ((top * (256 - ty) + bottom * ty) >> 8) & LANES;
}

// The colour at (u, v), in source rectangle pixels (centres at .5).
inline uint64_t Sample(const Source& s, float u, float v) {
    return Bilinear(s, Locate(u, s.originX, s.smooth), Locate(v, s.originY, s.smooth));
}

// 65536 * 255 / a, so c * table[a] >> 16 undoes the premultiplication.
const std::array<uint32_t, 256> UNPREMULTIPLY = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t a = 1; a < 256; ++a) t[a] = (255u * 65536u + a / 2) / a;
    return t;
}();

// A tint as one factor per lane (0-256), alpha's left out.
struct Tint {
    uint64_t r, g, b;
    bool any;
};

Tint MakeTint(const TransformedSprites::Request& request) {
    auto factor = [](uint8_t c) { return static_cast<uint64_t>((c * 256 + 127) / 255); };
    return {factor(request.r), factor(request.g), factor(request.b),
            (request.r & request.g & request.b) != 255};
}

// Back to the straight alpha SDL blends with, scaled by coverage (0-256) and tinted.
[[gnu::always_inline]] inline uint32_t Finish(uint64_t wide, const Tint& tint, uint32_t coverage) {
    constexpr uint64_t B = 0xffffULL, R = B << 16, G = B << 32, A = B << 48;
    if (coverage < 256) wide = ((wide * coverage) >> 8) & LANES;
    if (tint.any) {
        wide = ((((wide & B) * tint.b) | ((wide & R) * tint.r) | ((wide & G) * tint.g)) >> 8 &
                (B | R | G) & LANES) |
               (wide & A);
    }
    const uint32_t p = Narrow(wide);
    const uint32_t a = p >> 24;
    if (a == 255 || a == 0) return a ? p : 0;
    const uint32_t k = UNPREMULTIPLY[a];
    auto straight = [k](uint32_t c) { return std::min<uint32_t>(255, (c * k + 32768) >> 16); };
    return (a << 24) | (straight((p >> 16) & 255) << 16) | (straight((p >> 8) & 255) << 8) |
           straight(p & 255);
}

uint32_t Bits(const TransformedSprites::Request& request) {
    return (request.flipX ? 1u : 0u) | (request.flipY ? 2u : 0u) | (request.smooth ? 4u : 0u) |
           (static_cast<uint32_t>(request.r) << 8) | (static_cast<uint32_t>(request.g) << 16) |
           (static_cast<uint32_t>(request.b) << 24);
}

// +0.0f folds -0 onto 0 so equal keys hash alike.
float Norm(float value) {
    return value + 0.0f;
}

// Cuts [first, last) to the steps i at which start + i * step lies strictly between low and
// high, widened by spare steps at each end (narrowed when spare is negative).
void CutToRange(float start, float step, float low, float high, int spare, int& first, int& last) {
    if (step == 0) {
        if (start <= low || start >= high) last = first;
        return;
    }
    float a = (low - start) / step, b = (high - start) / step;
    if (a > b) std::swap(a, b);
    // Clamped near the row first, so a tiny step cannot take them past an int.
    a = std::max(a, static_cast<float>(first) - 4);
    b = std::min(b, static_cast<float>(last) + 4);
    first = std::max(first, static_cast<int>(std::floor(a)) + 1 - spare);
    last = std::min(last, static_cast<int>(std::ceil(b)) + spare);
    if (first > last) last = first;
}

}  // namespace

size_t TransformedSprites::KeyHash::operator()(const Key& key) const {
    size_t h = std::hash<uint64_t>()(key.source);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    for (int v : {key.frame, key.srcX, key.srcY, key.srcW, key.srcH}) {
        mix(std::hash<int>()(v));
    }
    for (float v : {key.ax, key.ay, key.angle, key.centreX, key.centreY}) {
        mix(std::hash<float>()(v));
    }
    mix(key.bits);
    return h;
}

std::vector<uint64_t> TransformedSprites::Premultiplied(const Pixmap& pixels) {
    std::vector<uint64_t> out(static_cast<size_t>(pixels.Width()) * pixels.Height());
    const uint8_t* p = pixels.Data();
    for (size_t i = 0; i < out.size(); ++i, p += 4) {
        const uint32_t a = p[3];
        if (a == 0) {
            out[i] = 0;
            continue;
        }
        // c * a / 255 rounded, without a division: x * a / 255 never falls on a half.
        auto times = [a](uint32_t c) {
            const uint32_t t = c * a + 128;
            return (t + (t >> 8)) >> 8;
        };
        const uint32_t argb =
            a == 255 ? 0xff000000u | (p[0] << 16) | (p[1] << 8) | p[2]
                     : (a << 24) | (times(p[0]) << 16) | (times(p[1]) << 8) | times(p[2]);
        out[i] = Widen(argb);
    }
    return out;
}

std::vector<uint32_t> TransformedSprites::Stretch(const Request& request,
                                                  const std::vector<uint64_t>& premul, int w,
                                                  int h) {
    Source s;
    if (w <= 0 || h <= 0 || !MakeSource(request, premul, s)) return {};
    const Tint tint = MakeTint(request);
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    const float kx = static_cast<float>(s.w) / w, ky = static_cast<float>(s.h) / h;
    std::vector<Step> columns(static_cast<size_t>(w));
    for (int i = 0; i < w; ++i) {
        const int column = request.flipX ? w - 1 - i : i;
        columns[static_cast<size_t>(i)] = Locate((column + 0.5f) * kx, s.originX, s.smooth);
    }
    for (int j = 0; j < h; ++j) {
        const int row = request.flipY ? h - 1 - j : j;
        const Step y = Locate((row + 0.5f) * ky, s.originY, s.smooth);
        uint32_t* line = out.data() + static_cast<size_t>(j) * w;
        for (int i = 0; i < w; ++i) {
            line[i] = Finish(Bilinear(s, columns[static_cast<size_t>(i)], y), tint, 256);
        }
    }
    return out;
}

std::vector<uint32_t> TransformedSprites::Turn(const Request& request,
                                               const std::vector<uint64_t>& premul, float atX,
                                               float atY, int x0, int y0, int w, int h) {
    Source s;
    if (w <= 0 || h <= 0 || !MakeSource(request, premul, s)) return {};
    const Tint tint = MakeTint(request);
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    const float angle = request.angle * PI / 180.0f;
    const float c = std::cos(angle), sn = std::sin(angle);
    const float sw = static_cast<float>(s.w), sh = static_cast<float>(s.h);
    // Back from the screen into the unturned, scaled rectangle, then into the source: u and v
    // step by the same amount from one pixel to the next.
    const float fx = request.flipX ? -1.0f : 1.0f, fy = request.flipY ? -1.0f : 1.0f;
    const float du = fx * c / request.ax, dv = fy * -sn / request.ay;
    // A pixel whose centre lies half a pixel or more inside the edges is wholly covered: a pixel
    // in from the edges, the samples are stepped in fixed point (16 bits of fraction) and the
    // edges' sums are left out.
    const float half = s.smooth ? 0.5f : 0.0f;
    const int64_t stepU = std::llround(static_cast<double>(du) * 65536);
    const int64_t stepV = std::llround(static_cast<double>(dv) * 65536);
    const int64_t baseX = s.originX - static_cast<int64_t>(OFFSET);
    const int64_t baseY = s.originY - static_cast<int64_t>(OFFSET);
    for (int j = 0; j < h; ++j) {
        const float dy = y0 + j + 0.5f - atY, dx = x0 + 0.5f - atX;
        float u0 = (c * dx + sn * dy + request.centreX) / request.ax;
        float v0 = (-sn * dx + c * dy + request.centreY) / request.ay;
        if (request.flipX) u0 = sw - u0;
        if (request.flipY) v0 = sh - v0;
        uint32_t* line = out.data() + static_cast<size_t>(j) * w;
        // The pixels that may touch the picture, with two to spare at each end...
        int first = 0, last = w;
        CutToRange(u0, du, -0.5f / request.ax, sw + 0.5f / request.ax, 2, first, last);
        CutToRange(v0, dv, -0.5f / request.ay, sh + 0.5f / request.ay, 2, first, last);
        // ...and those wholly inside, less one at each end.
        int inFirst = first, inLast = last;
        CutToRange(u0, du, 1 / request.ax, sw - 1 / request.ax, -1, inFirst, inLast);
        CutToRange(v0, dv, 1 / request.ay, sh - 1 / request.ay, -1, inFirst, inLast);
        if (inFirst >= inLast) inFirst = inLast = last;
        auto edge = [&](int i) {
            const float u = u0 + du * static_cast<float>(i), v = v0 + dv * static_cast<float>(i);
            // How far inside the edge the pixel's centre lies, in screen pixels.
            const float inU = std::min(u, sw - u) * request.ax + 0.5f;
            const float inV = std::min(v, sh - v) * request.ay + 0.5f;
            if (inU <= 0 || inV <= 0) return;
            uint32_t coverage = 256;
            if (s.smooth) {
                if (inU < 1 || inV < 1) {
                    coverage =
                        static_cast<uint32_t>(std::min(inU, 1.0f) * std::min(inV, 1.0f) * 256);
                }
            } else if (u < 0 || u >= sw || v < 0 || v >= sh) {
                coverage = 0;
            }
            if (coverage) line[i] = Finish(Sample(s, u, v), tint, coverage);
        };
        for (int i = first; i < inFirst; ++i) edge(i);
        const float u = u0 + du * static_cast<float>(inFirst);
        const float v = v0 + dv * static_cast<float>(inFirst);
        int64_t fu = static_cast<int64_t>((static_cast<double>(u) - half + OFFSET) * 65536);
        int64_t fv = static_cast<int64_t>((static_cast<double>(v) - half + OFFSET) * 65536);
        for (int i = inFirst; i < inLast; ++i, fu += stepU, fv += stepV) {
            const uint32_t tx = s.smooth ? static_cast<uint32_t>(fu >> 8) & 255 : 0;
            const uint32_t ty = s.smooth ? static_cast<uint32_t>(fv >> 8) & 255 : 0;
            const Step x{static_cast<int>(baseX + (fu >> 16)), tx};
            const Step y{static_cast<int>(baseY + (fv >> 16)), ty};
            line[i] = Finish(Bilinear(s, x, y), tint, 256);
        }
        for (int i = inLast; i < last; ++i) edge(i);
    }
    return out;
}

TransformedSprites::Key TransformedSprites::KeyOf(const Request& request) const {
    const bool turned = request.angle != 0;
    // A turn is worked out on a grid of angles that moves the farthest corner by a pixel and a
    // half at most, so no corner lands more than three quarters of a pixel from where it
    // would: a picture swaying back and forth finds its pictures already made.
    float angle = request.angle;
    if (turned) {
        float reach = 0;
        for (float cx : {0.0f, request.src.w * request.ax})
            for (float cy : {0.0f, request.src.h * request.ay})
                reach = std::max(reach, std::hypot(cx - request.centreX, cy - request.centreY));
        if (reach > 1) {
            const float step = ANGLE_STEP_PIXELS / reach * 180.0f / PI;
            angle = std::round(request.angle / step) * step;
        }
    }
    return {request.source,
            request.frame,
            request.src.x,
            request.src.y,
            request.src.w,
            request.src.h,
            Norm(request.ax),
            Norm(request.ay),
            Norm(angle),
            Norm(turned ? request.centreX : 0),
            Norm(turned ? request.centreY : 0),
            Bits(request)};
}

TransformedSprites::Entries::iterator TransformedSprites::Make(const Key& key,
                                                               const Request& request) {
    Entry entry;
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    if (request.angle != 0) {
        Request onGrid = request;
        onGrid.angle = key.angle;
        const float radians = key.angle * PI / 180.0f;
        const float c = std::cos(radians), s = std::sin(radians);
        const float wide = request.src.w * request.ax, high = request.src.h * request.ay;
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (float cx : {0.0f, wide}) {
            for (float cy : {0.0f, high}) {
                const float lx = cx - request.centreX, ly = cy - request.centreY;
                const float px = c * lx - s * ly, py = s * lx + c * ly;
                minX = std::min(minX, px);
                maxX = std::max(maxX, px);
                minY = std::min(minY, py);
                maxY = std::max(maxY, py);
            }
        }
        entry.dx = static_cast<int>(std::floor(minX)) - 1;
        entry.dy = static_cast<int>(std::floor(minY)) - 1;
        w = static_cast<int>(std::ceil(maxX)) + 1 - entry.dx;
        h = static_cast<int>(std::ceil(maxY)) + 1 - entry.dy;
        if (static_cast<long>(w) * h > MAX_PIXELS) return entries.end();
        pixels = Turn(onGrid, PremultipliedFrame(request), 0, 0, entry.dx, entry.dy, w, h);
    } else {
        w = static_cast<int>(request.src.w * request.ax);
        h = static_cast<int>(request.src.h * request.ay);
        if (static_cast<long>(w) * h > MAX_PIXELS) return entries.end();
        pixels = Stretch(request, PremultipliedFrame(request), w, h);
    }
    if (pixels.empty()) return entries.end();
    madeThisFrame += static_cast<long>(w) * h;
    entry.sprite = Sprite(std::move(pixels), w, h);
    keptPixels += entry.sprite.StoredPixels();
    return entries.emplace(key, std::move(entry)).first;
}

const Sprite* TransformedSprites::Get(const Request& request, int& x, int& y) {
    if (!request.pixels || request.src.w <= 0 || request.src.h <= 0) return nullptr;
    // Unturned, the result lands as a plain draw does: the rectangle's corner rounded down
    // to a whole pixel and its size cut to whole pixels.
    const float left = request.atX - request.centreX, top = request.atY - request.centreY;
    int baseX = static_cast<int>(std::floor(left)), baseY = static_cast<int>(std::floor(top));
    if (request.angle != 0) {
        // Turned, the pivot goes to the nearest whole pixel as an unturned corner does: a
        // card gliding at an angle then stays one picture all the way.
        baseX = static_cast<int>(std::lround(request.atX));
        baseY = static_cast<int>(std::lround(request.atY));
    }
    const Key key = KeyOf(request);
    auto found = entries.find(key);
    if (found == entries.end()) {
        found = Make(key, request);
        if (found == entries.end()) return nullptr;
    }
    Entry& entry = found->second;
    entry.lastFrame = frameCount;
    if (request.next) LookAhead(key, request, entry);
    x = baseX + entry.dx;
    y = baseY + entry.dy;
    return &entry.sprite;
}

void TransformedSprites::LookAhead(const Key& key, const Request& request, const Entry& entry) {
    if (static_cast<long>(entry.sprite.Width()) * entry.sprite.Height() < AHEAD_MIN_PIXELS ||
        ahead.size() >= AHEAD_WAITING)
        return;
    Key next = key;
    ++next.frame;
    if (entries.contains(next)) return;
    // Played forward: the frame before was drawn the same way. A picture whose frames are not
    // an animation (one face of many) is seldom drawn so.
    Key previous = key;
    --previous.frame;
    if (!entries.contains(previous)) return;
    for (const Ahead& waiting : ahead)
        if (waiting.key == next) return;
    Ahead asked{next, request, *request.next, frameCount};
    asked.request.frame = next.frame;
    asked.request.next = nullptr;
    ahead.push_back(std::move(asked));
}

void TransformedSprites::MakeAhead() {
    while (!ahead.empty() && madeThisFrame < AHEAD_PIXELS) {
        Ahead asked = std::move(ahead.front());
        ahead.erase(ahead.begin());
        if (entries.contains(asked.key)) continue;
        asked.request.pixels = &asked.pixels;
        auto made = Make(asked.key, asked.request);
        if (made != entries.end()) made->second.lastFrame = frameCount;
    }
    std::erase_if(
        ahead, [this](const Ahead& asked) { return asked.askedAt + AHEAD_FRAMES <= frameCount; });
    madeThisFrame = 0;
}

const std::vector<uint64_t>& TransformedSprites::PremultipliedFrame(const Request& request) {
    Frame& frame = frames[{request.source, request.frame}];
    if (frame.pixels.empty()) frame.pixels = Premultiplied(*request.pixels);
    frame.lastFrame = frameCount;
    return frame.pixels;
}

void TransformedSprites::EndFrame() {
    MakeAhead();
    ++frameCount;
    // The source frames are only needed to work out new pictures.
    std::erase_if(frames,
                  [this](const auto& item) { return item.second.lastFrame + 2 <= frameCount; });
    if (frameCount % SWEEP_FRAMES == 0) {
        std::erase_if(entries, [this](const auto& item) {
            if (item.second.lastFrame + KEPT_FRAMES > frameCount) return false;
            keptPixels -= item.second.sprite.StoredPixels();
            return true;
        });
    }
    if (keptPixels <= budget) return;
    // Over the budget: the least lately drawn go first, down to three quarters of it so this
    // is not done again next frame; what the frame just shown drew stays.
    std::vector<std::pair<uint64_t, const Key*>> byAge;
    byAge.reserve(entries.size());
    for (const auto& [key, entry] : entries) byAge.emplace_back(entry.lastFrame, &key);
    std::sort(byAge.begin(), byAge.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [lastFrame, key] : byAge) {
        if (keptPixels <= budget / 4 * 3 || lastFrame + 2 > frameCount) break;
        auto found = entries.find(*key);
        keptPixels -= found->second.sprite.StoredPixels();
        entries.erase(found);
    }
}

}  // namespace platform
