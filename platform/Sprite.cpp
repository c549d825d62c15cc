/*
 * Builds a sprite from ARGB words by cutting each row into runs of clear, solid and partly
 * see-through pixels, then draws those runs into an XRGB target. The constructor records the runs,
 * indexes each row's first run in rowRuns, and may pack the sprite, keeping only the words of runs
 * that are not clear. Draw clips the requested part to the sprite and to the clip rectangle. It
 * then copies solid runs, skips clear ones and hands partial ones to BlendRun. When the sprite is
 * packed, both At and Draw must walk a row's runs to find a pixel.
 */
#include "platform/Sprite.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The kind of one pixel by its alpha.
uint8_t KindOf(uint32_t pixel) {
    // Kinds 0, 1 and 2 match the CLEAR, SOLID and PARTIAL enumerators.
    const uint32_t a = pixel >> 24;
    return a == 0 ? 0 : a == 255 ? 1 : 2;
}

}  // namespace

Sprite::Sprite(std::vector<uint32_t> pixels, int w, int h)
    : argb(std::move(pixels)), width(w), height(h) {
    // A bad size, or a word count other than w * h, leaves the default sprite, so Empty() is true
    // and Draw returns at once.
    if (w <= 0 || h <= 0 || argb.size() != static_cast<size_t>(w) * h) {
        *this = Sprite();
        return;
    }
    opaque = true;
    // Packing is refused unless every clear pixel is the word 0, because a packed sprite reads
    // back, and copies, each clear pixel as 0.
    bool clearIsZero = true;
    size_t kept = 0;
    rowRuns.reserve(static_cast<size_t>(h) + 1);
    for (int y = 0; y < h; ++y) {
        // The extra entry pushed after the loop lets row y's runs be read as [rowRuns[y],
        // rowRuns[y + 1]).
        rowRuns.push_back(static_cast<uint32_t>(runs.size()));
        const size_t rowStart = static_cast<size_t>(y) * w;
        const uint32_t* row = argb.data() + rowStart;
        int x = 0;
        while (x < w) {
            const uint8_t kind = KindOf(row[x]);
            int end = x + 1;
            while (end < w && KindOf(row[end]) == kind) ++end;
            if (kind == CLEAR) {
                for (int i = x; i < end && clearIsZero; ++i) clearIsZero = row[i] == 0;
            } else {
                kept += static_cast<size_t>(end - x);
            }
            // The offset starts as the run's index in the unpacked words; packing rewrites it.
            runs.push_back({static_cast<uint32_t>(x), static_cast<uint32_t>(end - x),
                            static_cast<uint32_t>(rowStart + x), static_cast<Kind>(kind)});
            if (kind != SOLID) opaque = false;
            x = end;
        }
    }
    rowRuns.push_back(static_cast<uint32_t>(runs.size()));
    // Worth packing only when a good share of the picture is clear.
    if (!clearIsZero || kept > argb.size() / 4 * 3) return;
    std::vector<uint32_t> words;
    words.reserve(kept);
    for (Run& run : runs) {
        if (run.kind == CLEAR) {
            // A clear run keeps no words; its offset simply marks where the next run's words
            // begin.
            run.offset = static_cast<uint32_t>(words.size());
            continue;
        }
        const uint32_t from = run.offset;
        run.offset = static_cast<uint32_t>(words.size());
        words.insert(words.end(), argb.begin() + from, argb.begin() + from + run.length);
    }
    argb = std::move(words);
    packed = true;
}

uint32_t Sprite::At(int x, int y) const {
    if (!packed) return argb[static_cast<size_t>(y) * width + x];
    // Runs are stored left to right from x = 0, so the first run ending past x is the one that
    // holds x.
    for (uint32_t r = rowRuns[static_cast<size_t>(y)]; r < rowRuns[static_cast<size_t>(y) + 1];
         ++r) {
        const Run& run = runs[r];
        if (static_cast<uint32_t>(x) < run.start + run.length)
            return run.kind == CLEAR ? 0
                                     : argb[run.offset + (static_cast<uint32_t>(x) - run.start)];
    }
    return 0;
}

Sprite Sprite::FromPixmap(const Pixmap& pixels) {
    std::vector<uint32_t> words(static_cast<size_t>(pixels.Width()) * pixels.Height());
    const uint8_t* p = pixels.Data();
    for (auto& word : words) {
        // Pixmap bytes R, G, B, A become the word A << 24 | R << 16 | G << 8 | B.
        word = (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) |
               (static_cast<uint32_t>(p[1]) << 8) | p[2];
        p += 4;
    }
    return Sprite(std::move(words), pixels.Width(), pixels.Height());
}

// The sums are SDL's own, so a picture looks the same whichever path drew it. Each mode has
// its own loop: the choice is made once per run, not once per pixel.
void Sprite::BlendRun(uint32_t* dst, const uint32_t* src, int count, Mode mode,
                      uint32_t alpha) const {
    if (mode == Mode::Blend && alpha == 255) {
        for (int i = 0; i < count; ++i) {
            const uint32_t s = src[i], d = dst[i], a = s >> 24;
            if (a == 0) continue;
            // Red and blue move toward the source together in one masked sum, and green in
            // another: d + (s - d) * a >> 8. For example, d = 0, s = 255 and a = 128 give 127.
            uint32_t rb = d & 0xff00ff, g = d & 0xff00;
            rb = (rb + ((((s & 0xff00ff) - rb) * a) >> 8)) & 0xff00ff;
            g = (g + ((((s & 0xff00) - g) * a) >> 8)) & 0xff00;
            dst[i] = (d & 0xff000000) | rb | g;
        }
        return;
    }
    const bool add = mode == Mode::Add;
    for (int i = 0; i < count; ++i) {
        const uint32_t s = src[i], d = dst[i];
        // The pixel's alpha is scaled by the fade, so 128 and 128 give 128 * 128 / 255 = 64.
        const uint32_t a = (s >> 24) * alpha / 255;
        if (a == 0) continue;
        uint32_t sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
        if (a < 255) {
            sr = sr * a / 255;
            sg = sg * a / 255;
            sb = sb * a / 255;
        }
        uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
        if (add) {
            dr = std::min(255u, dr + sr);
            dg = std::min(255u, dg + sg);
            db = std::min(255u, db + sb);
        } else {
            // With a = 255 the destination term is 0, and only the source colour remains.
            dr = sr + (255 - a) * dr / 255;
            dg = sg + (255 - a) * dg / 255;
            db = sb + (255 - a) * db / 255;
        }
        // The destination's top byte is kept as it was.
        dst[i] = (d & 0xff000000) | (dr << 16) | (dg << 8) | db;
    }
}

void Sprite::Draw(const Target& target, int x, int y, int sx, int sy, int sw, int sh, Mode mode,
                  uint32_t alpha) const {
    if (Empty() || !target.pixels) return;
    // The part asked for, within the sprite, then within the clip rectangle.
    int x0 = std::max(sx, 0), y0 = std::max(sy, 0);
    int x1 = std::min(sx + sw, width), y1 = std::min(sy + sh, height);
    const int offX = x - sx, offY = y - sy;  // sprite pixel (u, v) lands on (u + offX, v + offY)
    // The clip edges are moved into sprite coordinates: drawing at x = -5 with sx = 0 and clipX =
    // 0 makes x0 = 5, which cuts the first five columns.
    x0 = std::max(x0, target.clipX - offX);
    y0 = std::max(y0, target.clipY - offY);
    x1 = std::min(x1, target.clipX + target.clipW - offX);
    y1 = std::min(y1, target.clipY + target.clipH - offY);
    if (x0 >= x1 || y0 >= y1) return;
    // A blend or add at alpha 0 changes nothing, but a copy ignores alpha and still writes.
    if (mode != Mode::Copy && alpha == 0) return;
    for (int v = y0; v < y1; ++v) {
        uint32_t* dstRow = target.pixels + static_cast<size_t>(v + offY) * target.pitch + offX;
        // An unpacked copy writes the whole span, clear pixels included, with one memcpy per row.
        if (mode == Mode::Copy && !packed) {
            const uint32_t* srcRow = argb.data() + static_cast<size_t>(v) * width;
            std::memcpy(dstRow + x0, srcRow + x0, static_cast<size_t>(x1 - x0) * 4);
            continue;
        }
        for (uint32_t r = rowRuns[static_cast<size_t>(v)]; r < rowRuns[static_cast<size_t>(v) + 1];
             ++r) {
            const Run& run = runs[r];
            const int start = std::max(static_cast<int>(run.start), x0);
            const int end = std::min(static_cast<int>(run.start + run.length), x1);
            if (start >= end) continue;
            const size_t count = static_cast<size_t>(end - start);
            if (run.kind == CLEAR) {
                // A packed clear pixel is 0, which a copy writes as it is.
                if (mode == Mode::Copy) std::memset(dstRow + start, 0, count * 4);
                continue;
            }
            const uint32_t* src = argb.data() + run.offset + (start - run.start);
            // A solid run blended at full alpha gives back its own pixels, so it is copied
            // instead.
            if (mode == Mode::Copy || (run.kind == SOLID && mode == Mode::Blend && alpha == 255)) {
                std::memcpy(dstRow + start, src, count * 4);
            } else {
                BlendRun(dstRow + start, src, end - start, mode, alpha);
            }
        }
    }
}

}  // namespace platform
