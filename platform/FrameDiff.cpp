#include "platform/FrameDiff.h"

#include "platform/GraphicsWindow.h"
#include "platform/Painter.h"

namespace platform {

namespace {

long long Area(const SDL_Rect& r) {
    return 1LL * r.w * r.h;
}

// Adds a changed rectangle to a frame's few parts. Parts that overlap become one when that
// draws no more pixels than drawing both. Past 24 parts (a shower of petals is a dozen or
// two) the two whose joining adds the least area are joined.
void AddPart(std::vector<SDL_Rect>& parts, SDL_Rect r) {
    constexpr size_t MOST_PARTS = 24;
    if (r.w <= 0 || r.h <= 0) return;
    for (size_t i = 0; i < parts.size();) {
        SDL_Rect both{};
        SDL_UnionRect(&r, &parts[i], &both);
        if (SDL_HasIntersection(&r, &parts[i]) && Area(both) <= Area(r) + Area(parts[i])) {
            r = both;
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    parts.push_back(r);
    if (parts.size() <= MOST_PARTS) return;
    size_t bestA = 0, bestB = 1;
    long long best = -1;
    for (size_t a = 0; a < parts.size(); ++a) {
        for (size_t b = a + 1; b < parts.size(); ++b) {
            SDL_Rect both{};
            SDL_UnionRect(&parts[a], &parts[b], &both);
            const long long grown = Area(both) - Area(parts[a]) - Area(parts[b]);
            if (best < 0 || grown < best) {
                best = grown;
                bestA = a;
                bestB = b;
            }
        }
    }
    SDL_Rect both{};
    SDL_UnionRect(&parts[bestA], &parts[bestB], &both);
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestA));
    AddPart(parts, both);
}

// The pieces of r outside cut (none to four: above, below, left and right of it).
void CutAway(const SDL_Rect& r, const SDL_Rect& cut, std::vector<SDL_Rect>& pieces) {
    SDL_Rect both{};
    if (!SDL_IntersectRect(&r, &cut, &both)) {
        pieces.push_back(r);
        return;
    }
    const int right = both.x + both.w, bottom = both.y + both.h;
    const SDL_Rect around[4] = {{r.x, r.y, r.w, both.y - r.y},
                                {r.x, bottom, r.w, r.y + r.h - bottom},
                                {r.x, both.y, both.x - r.x, both.h},
                                {right, both.y, r.x + r.w - right, both.h}};
    for (const SDL_Rect& piece : around)
        if (piece.w > 0 && piece.h > 0) pieces.push_back(piece);
}

// Parts that still overlap give up their shared pixels to the earlier one: each part is drawn
// from the clearing up, so a pixel in two would cost twice and look the same.
void SeparateParts(std::vector<SDL_Rect>& parts) {
    std::vector<SDL_Rect> apart, pieces, cut;
    for (const SDL_Rect& r : parts) {
        pieces.assign(1, r);
        for (const SDL_Rect& kept : apart) {
            cut.clear();
            for (const SDL_Rect& piece : pieces) CutAway(piece, kept, cut);
            pieces.swap(cut);
        }
        apart.insert(apart.end(), pieces.begin(), pieces.end());
    }
    parts.swap(apart);
}

}  // namespace

bool Graphics::FrameDiff::SameSize() const {
    return shownW == window.OutW() && shownH == window.OutH();
}

bool Graphics::FrameDiff::LooksAsShown(const DrawList& list) const {
    const std::vector<Command>& pending = list.draws;
    if (pending.size() != shown.size()) return false;
    for (size_t i = 0; i < pending.size(); ++i) {
        if (!pending[i].LooksLike(shown[i])) return false;
    }
    return true;
}

bool Graphics::FrameDiff::FindChanges(DrawList& list) {
    std::vector<Command>& pending = list.draws;
    changes.clear();
    // A part is drawn again from nothing only when the frame starts by clearing it all.
    if (pending.empty() || pending.front().op != Command::Op::Cls ||
        !painter.ViewportIsWhole(pending.front().state)) {
        return false;
    }
    auto add = [&](const SDL_Rect& r) { AddPart(changes, r); };
    const size_t n = pending.size(), m = shown.size();
    same = sameEnd = 0;
    while (same < n && same < m && pending[same].LooksLike(shown[same])) ++same;
    while (sameEnd < n - same && sameEnd < m - same &&
           pending[n - 1 - sameEnd].LooksLike(shown[m - 1 - sameEnd])) {
        ++sameEnd;
    }
    paired = n == m;
    for (size_t i = same; i < n - sameEnd; ++i) {
        if (paired && pending[i].LooksLike(shown[i])) continue;
        add(pending[i].bounds);
        if (paired) add(shown[i].bounds);
    }
    if (!paired) {
        for (size_t i = same; i < m - sameEnd; ++i) add(shown[i].bounds);
    }
    // A draw that moved by less than a pixel is drawn as it is shown, where a part reaches
    // it: moved there only, it would be cut where the part ends.
    for (size_t i = 0; i < n; ++i) {
        const Command* old = ShownOf(list, i);
        if (!old || !pending[i].LooksLike(*old) || pending[i] == *old) continue;
        Image* image = pending[i].image;  // the same picture (same serial), alive
        pending[i] = *old;
        pending[i].image = image;
    }
    SeparateParts(changes);
    long long area = 0;
    for (const SDL_Rect& r : changes) area += Area(r);
    return area * 5 <= 4LL * window.OutW() * window.OutH();
}

const Graphics::FrameDiff::Command* Graphics::FrameDiff::ShownOf(const DrawList& list,
                                                                 size_t i) const {
    const size_t n = list.draws.size(), m = shown.size();
    if (i < same) return &shown[i];
    if (i >= n - sameEnd) return &shown[m - (n - i)];
    return paired ? &shown[i] : nullptr;
}

void Graphics::FrameDiff::DrawParts(DrawList& list, unsigned generation) {
    window.DrawOnCanvas();
    painter.FindCovers(list, 0, generation);
    for (const SDL_Rect& changed : changes) {
        painter.DrawOnly(changed);
        for (size_t i = 0; i < list.draws.size(); ++i) {
            // A draw that covers part of this one is sure to be drawn here too: the bounds
            // of a draw hold all it covers.
            if (SDL_HasIntersection(&list.draws[i].bounds, &changed))
                painter.DrawVisible(list, i, changed, generation);
        }
    }
    painter.DrawWhole();
    list.drawn = list.draws.size();
}

void Graphics::FrameDiff::Shown(DrawList& list) {
    shown.swap(list.draws);
    list.Clear();
    shownW = window.OutW();
    shownH = window.OutH();
}

}  // namespace platform
