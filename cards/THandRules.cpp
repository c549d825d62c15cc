/*
 * Answers the picture-free questions of a hand: whether turned rectangles overlap, which later
 * cards cover each card, whether a card is free, and whether a deal's lock counters can ever be
 * cleared. Corners, Crosses and Contains give the geometry, which Overlap combines. Coverers turns
 * a bottom-first list of shapes into cover lists, and IsFree reads those lists together with a
 * gone mask. LockCountersBeatable drives all of these in a simulated play-out over local copies of
 * the counters, so its input is never changed.
 */
#include "cards/THandRules.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979323846f;

struct Pt {
    float x, y;
};

float Rad(float deg) {
    return deg * kPi / 180.0f;
}

// Rotates each half-extent by the shape's turn and adds the centre, giving the corners in order
// around the rectangle, so that i and (i + 1) % 4 always make an edge.
void Corners(const THandRules::Shape& s, Pt out[4]) {
    const float c = std::cos(Rad(s.rotation)), n = std::sin(Rad(s.rotation));
    const float hx[4] = {-s.w / 2, s.w / 2, s.w / 2, -s.w / 2};
    const float hy[4] = {-s.h / 2, -s.h / 2, s.h / 2, s.h / 2};
    for (int i = 0; i < 4; ++i) out[i] = {s.x + hx[i] * c - hy[i] * n, s.y + hx[i] * n + hy[i] * c};
}

float Cross(Pt o, Pt a, Pt b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Proper crossing of segments ab and cd (touching ends do not count).
bool Crosses(Pt a, Pt b, Pt c, Pt d) {
    // Each product's sign tells on which side of the other segment a point lies. Only strictly
    // opposite signs count, so a zero (touching or collinear) never makes a crossing.
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool IsCourt(const THandRules::Card& c) {
    return c.kind == THandRules::ORDINARY && c.value >= 11 && c.value <= 13;
}

}  // namespace

// Turns the point back into the shape's own unturned frame and tests it against the half sizes.
// Example: an 86 x 128 card turned 90 degrees at (0, 0) with the point (60, 0) gives u about 0 and
// v -60, both within 43 and 64, so the point is inside even though 60 exceeds the unturned half
// width.
bool THandRules::Contains(const Shape& s, float px, float py) {
    const float c = std::cos(Rad(s.rotation)), n = std::sin(Rad(s.rotation));
    const float dx = px - s.x, dy = py - s.y;
    const float u = dx * c + dy * n, v = -dx * n + dy * c;
    return std::fabs(u) <= s.w / 2 && std::fabs(v) <= s.h / 2;
}

bool THandRules::Overlap(const Shape& a, const Shape& b) {
    Pt pa[4], pb[4];
    Corners(a, pa);
    Corners(b, pb);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (Crosses(pa[i], pa[(i + 1) % 4], pb[j], pb[(j + 1) % 4])) return true;
    // No edge crosses: one lies wholly inside the other or they are apart.
    const bool aLarger = a.w * a.h >= b.w * b.h;
    const Shape& big = aLarger ? a : b;
    for (const Pt& p : aLarger ? pb : pa)
        if (Contains(big, p.x, p.y)) return true;
    return false;
}

// Only j > i is tested, because a later card lies over an earlier one. Example: if shapes 0 and 2
// overlap and 1 lies apart, out is {{2}, {}, {}}.
std::vector<std::vector<int>> THandRules::Coverers(const std::vector<Shape>& bottomFirst) {
    const int n = static_cast<int>(bottomFirst.size());
    std::vector<std::vector<int>> out(bottomFirst.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (Overlap(bottomFirst[i], bottomFirst[j])) out[i].push_back(j);
    return out;
}

bool THandRules::IsFree(int lockCounter, const std::vector<int>& coverers,
                        const std::vector<bool>& gone) {
    // A card that still has a lock counter is never free, whatever lies over it.
    if (lockCounter > 0) return false;
    for (int j : coverers)
        if (gone.empty() || !gone[j]) return false;
    return true;
}

bool THandRules::LockCountersBeatable(const std::vector<Card>& cards, const Log& log) {
    auto say = [&log](const std::string& line) {
        if (log) log(line);
    };
    const size_t n = cards.size();
    // A working copy of the counters: openings below change only this copy. regal counts the cards
    // whose counter is still closed.
    std::vector<int> counter(n);
    int regal = 0;
    for (size_t i = 0; i < n; ++i) {
        counter[i] = cards[i].lockCounter;
        regal += counter[i] > 0 ? 1 : 0;
    }
    if (regal == 0) return true;

    std::vector<Shape> shapes;
    shapes.reserve(cards.size());
    for (const Card& c : cards) shapes.push_back(c.shape);
    const auto cover = Coverers(shapes);
    std::vector<bool> gone(n, false);
    int left = static_cast<int>(n);
    auto take = [&](size_t i) {
        gone[i] = true;
        --left;
    };
    auto unblocked = [&](size_t i) { return IsFree(counter[i], cover[i], gone); };
    // A card already shown as free on the table counts as free even if its shape is still covered.
    auto freeNow = [&](size_t i) { return cards[i].inPlay || unblocked(i); };
    std::vector<size_t> locks;
    for (size_t i = 0; i < n; ++i)
        if (cards[i].kind == LOCK) locks.push_back(i);
    auto countUnblockedLocks = [&]() {
        int k = 0;
        for (size_t l : locks) k += unblocked(l) ? 1 : 0;
        return k;
    };

    // playable counts only locks that are unblocked by shape, while a key may open any lock that
    // freeNow accepts.
    int playable = countUnblockedLocks();
    say("PLAYABLE LOCKS=" + std::to_string(playable));
    int sum = 0;
    while (regal > 0) {
        // One sweep after another takes every free, unlocked card, until a sweep removes nothing
        // or no card is left.
        for (;;) {
            int removed = 0;
            for (size_t i = 0; i < n; ++i) {
                // Lock cards are skipped by this branch chain; they leave only when a key opens
                // them.
                if (gone[i] || counter[i] != 0 || !freeNow(i)) continue;
                const Kind kind = cards[i].kind;
                if (kind == ORDINARY || kind == WILDCARD || kind == EVENT) {
                    // sum only grows, so it counts every court card reached so far, and later
                    // openings test against that whole total.
                    if (IsCourt(cards[i])) sum += cards[i].bow ? 2 : 1;
                    take(i);
                    removed++;
                } else if (kind == KEY) {
                    if (playable < 1) {
                        // The key stays on the table for a later sweep; it is thrown away only
                        // once no lock is left.
                        if (!locks.empty()) continue;  // a lock may come free later
                        say("THROW AWAY KEY");
                        take(i);
                        removed++;
                        continue;
                    }
                    // The first lock in list order that is free now is the one opened; both it and
                    // the key leave together.
                    size_t at = 0;
                    while (at < locks.size() && !freeNow(locks[at])) ++at;
                    if (at == locks.size()) continue;
                    take(locks[at]);
                    locks.erase(locks.begin() + static_cast<long>(at));
                    say("LOCK REMOVED");
                    playable--;
                    say("PLAYABLE LOCKS=" + std::to_string(playable));
                    take(i);
                    removed++;
                } else if (kind == STORY) {
                    // Uncovering a story item takes it off the table.
                    take(i);
                    removed++;
                }
            }
            say("CARDS REMOVED=" + std::to_string(removed) + " LEFT=" + std::to_string(left));
            // Removals may uncover locks, so the count is refreshed before the next sweep.
            if (removed > 0 && !locks.empty()) playable = countUnblockedLocks();
            if (removed == 0 || left == 0) break;
        }
        say("ROYAL CARDS AVAILABLE=" + std::to_string(sum));
        int freed = 0;
        for (size_t i = 0; i < n; ++i) {
            // Example: with sum 3, a counter of 2 opens (set to 0 and freed for the next sweeps)
            // while a counter of 5 waits for more courts.
            if (counter[i] <= 0 || counter[i] > sum) continue;
            say("REGAL REMOVED: Value=" + std::to_string(counter[i]));
            counter[i] = 0;
            regal--;
            freed++;
        }
        // A round in which no counter opens cannot make progress, because the sweeps have already
        // taken every card they could.
        if (freed == 0) return false;
    }
    return true;
}
