/*
 * Generates a level layout for a chapter and hand. Design makes up to 400 seeded attempts. Each
 * one picks a shape from ShapeLibrary, and Build sizes it toward a target card count, adds side
 * columns and hidden under-cards, fits it into the play area, turns slots into screen cards and
 * pushes apart cards that only touch. Build then chooses faces and places tutorial cards and
 * specials. An attempt is kept only if LayoutRules::Check reports nothing. Mirror pairs, cards
 * reflected about the screen's vertical middle, move and gain features together where the code
 * pairs them.
 */
#include "LevelDesigner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "CardShape.h"
#include "LayoutRules.h"
#include "ShapeLibrary.h"

namespace {

// Slots are offsets from this point: ToCards adds it, and mirror twins are found with SCREEN_W -
// x.
constexpr int kCentreX = LayoutRules::SCREEN_W / 2;
constexpr int kCentreY = (LayoutRules::AREA_TOP + LayoutRules::AREA_BOTTOM) / 2;

// The mirror image of card i about the screen's middle, or -1.
int TwinOf(const LevelFile& file, size_t i) {
    // A twin needs the reflected x, the same y and the opposite rotation, all as exact integers,
    // and the first match wins. The j != i test keeps a card on the centre line from matching
    // itself.
    const LayoutCard& c = file.cards[i];
    for (size_t j = 0; j < file.cards.size(); ++j) {
        const LayoutCard& d = file.cards[j];
        if (j != i && d.x == LayoutRules::SCREEN_W - c.x && d.y == c.y &&
            d.rotation == -c.rotation) {
            return static_cast<int>(j);
        }
    }
    return -1;
}

// True when any pair of cards is so close that a change of 2 pixels flips whether they overlap.
bool AnyBorderline(const LevelFile& file) {
    for (size_t i = 0; i < file.cards.size(); ++i) {
        for (size_t j = i + 1; j < file.cards.size(); ++j) {
            if (CardShape::Borderline(file.cards[i], file.cards[j])) return true;
        }
    }
    return false;
}

// This test is 2 pixels stricter on every side than the area test in LayoutRules::Check, so any
// card accepted here also passes that check.
bool InArea(const LayoutCard& c) {
    double l, t, r, b;
    CardShape::Bounds(CardShape::Of(c), l, t, r, b);
    return l >= LayoutRules::AREA_LEFT + 2 && r <= LayoutRules::AREA_RIGHT - 2 &&
           t >= LayoutRules::AREA_TOP + 2 && b <= LayoutRules::AREA_BOTTOM - 2;
}

// A card here would touch nothing already laid (with a little air between).
bool Clear(const LevelFile& file, const LayoutCard& c) {
    // The 5-pixel margin grows both shapes, so a placement counts as clear only with more than
    // about 10 pixels between the card edges.
    for (const LayoutCard& d : file.cards) {
        if (CardShape::Overlap(c, d, 5.0)) return false;
    }
    return true;
}

// A plain card has no special kind, bow or lock counter yet, so it can still take any of them.
bool Plain(const LayoutCard& c) {
    return !c.IsSpecial() && !c.bow && c.lockCounter == 0;
}

// Marks card i and its mirror image (when there is one and it is still plain).
template <typename F>
int ApplyToPair(LevelFile& file, size_t i, F change) {
    // Returns 1 or 2, how many cards were changed, so callers can count both cards of a pair
    // toward their quota. Card i is always changed; its twin only when plain.
    int n = 1;
    change(file.cards[i]);
    const int twin = TwinOf(file, i);
    if (twin >= 0 && Plain(file.cards[twin])) {
        change(file.cards[twin]);
        ++n;
    }
    return n;
}

}  // namespace

// Runs up to 40 rounds. In each, every borderline pair gets a 3-pixel push that moves the later
// card away from the earlier one along the line between their centres. It returns true only when
// afterwards every card is in the area and no pair is borderline. Twins are looked up once, before
// any card moves.
bool LevelDesigner::SeparateTouchingCards(LevelFile& file) {
    const size_t n = file.cards.size();
    std::vector<int> twin(n);
    for (size_t i = 0; i < n; ++i) twin[i] = TwinOf(file, i);
    for (int round = 0; round < 40; ++round) {
        bool moved = false;
        for (size_t i = 0; i < n; ++i) {
            for (size_t j = i + 1; j < n; ++j) {
                if (!CardShape::Borderline(file.cards[i], file.cards[j])) continue;
                // Push the upper card a few pixels away, and its mirror image with it.
                LayoutCard& c = file.cards[j];
                // Example: centres 10 pixels apart along x give the direction (1, 0), so mx = 3
                // and my = 0. Identical centres push the later card straight down.
                double dx = c.x - file.cards[i].x, dy = c.y - file.cards[i].y;
                const double len = std::hypot(dx, dy);
                if (len < 1e-9) {
                    dx = 0;
                    dy = 1;
                } else {
                    dx /= len;
                    dy /= len;
                }
                int mx = static_cast<int>(std::lround(dx * 3));
                int my = static_cast<int>(std::lround(dy * 3));
                // A lone card on the centre line moves only vertically, so it stays on the mirror
                // axis.
                if (twin[j] < 0 && c.x == kCentreX) mx = 0;
                // This case arises only when the line above zeroes a purely sideways push. The
                // downward nudge then keeps the pair from staying borderline for good.
                if (mx == 0 && my == 0) my = 3;
                c.x += mx;
                c.y += my;
                // The twin mirrors the move, x the opposite way and y the same way, so the pair
                // stays reflected.
                if (twin[j] >= 0 && static_cast<size_t>(twin[j]) != j) {
                    file.cards[twin[j]].x -= mx;
                    file.cards[twin[j]].y += my;
                }
                moved = true;
            }
        }
        if (!moved) break;
    }
    for (const LayoutCard& c : file.cards) {
        if (!InArea(c)) return false;
    }
    return !AnyBorderline(file);
}

uint64_t LevelDesigner::HandSalt(int chapter, int hand) {
    // Chosen so the greedy player's share of each chapter (bench_hand_setup_bench) falls
    // gently: these hands' first layouts came out far harder or easier than their place.
    struct Salt {
        int chapter, hand;  // hand 0: every hand of the chapter
        uint64_t salt;
    };
    static constexpr Salt salts[] = {{2, 1, 1},  {2, 2, 11}, {2, 3, 6}, {3, 0, 5},
                                     {10, 0, 1}, {14, 0, 5}, {20, 0, 3}};
    // Entries are matched in table order, and hands not listed get salt 0.
    for (const Salt& s : salts)
        if (s.chapter == chapter && (s.hand == 0 || s.hand == hand)) return s.salt;
    return 0;
}

// Example: chapter 10, hand 5 gives round(18 + 5.7 + 1.2) = 25, then -1 to +1 at random, capped at
// 38. Only chapters from 4 on draw from random here.
int LevelDesigner::TargetCards(int chapter, int hand, LayoutRandom& random) {
    if (chapter == 1) return hand == 1 ? 11 : 14;
    if (chapter == 2) return 14 + hand;
    if (chapter == 3) return 16 + hand;
    const int t = static_cast<int>(std::lround(18 + (chapter - 4) * 0.95 + (hand - 1) * 0.3)) +
                  random.Int(-1, 1);
    return std::min(t, 38);
}

// Example: chapter 10, hand 4 gives 0.28 + 0.21 + 0.02 = 0.51, and the share never goes past 0.85.
double LevelDesigner::FaceDownShare(int chapter, int hand) {
    if (chapter == 1) return hand == 1 ? 0.0 : 0.2;
    if (chapter == 2) return 0.25;
    return std::min(0.85, 0.28 + (chapter - 3) * 0.03 + hand * 0.005);
}

// Walks the chapter's allowed shapes using chapter, hand, attempt and salt, so each retry moves
// one shape on. If the pick equals the last accepted shape, the next one is taken. Example:
// chapter 2, hand 1, attempt 0, salt 1 gives (10 + 3 + 0 + 1) % 9 = 5, which is DIAMOND.
int LevelDesigner::PickShape(int chapter, int hand, int attempt) const {
    using S = ShapeLibrary;
    std::vector<int> shapes;
    if (chapter == 1) {
        shapes = {S::PEAKS, S::TERRACES, S::PYRAMID};
    } else if (chapter <= 3) {
        shapes = {S::PEAKS,   S::HEART, S::RING,  S::BUTTERFLY, S::TERRACES,
                  S::DIAMOND, S::ARCH,  S::WINGS, S::PYRAMID};
    } else {
        for (int k = 0; k < S::KIND_COUNT; ++k) shapes.push_back(k);
    }
    // The first hand always uses PEAKS, whatever lastKind is.
    if (chapter == 1 && hand == 1) return S::PEAKS;
    const int n = static_cast<int>(shapes.size());
    int index = static_cast<int>((chapter * 5 + hand * 3 + attempt + HandSalt(chapter, hand)) %
                                 static_cast<uint64_t>(n));
    if (shapes[index] == lastKind) index = (index + 1) % n;
    return shapes[index];
}

// Each attempt gets its own generator, seeded from the designer's seed with salt, chapter, hand
// and attempt mixed into separate bit ranges, so a failed attempt does not change the draws of
// later ones. On success lastKind is set, which steers the next PickShape away from this shape.
// After 400 failures the summary says so and an empty LevelFile is returned.
LevelFile LevelDesigner::Design(int chapter, int hand, std::string& summary) {
    for (int attempt = 0; attempt < 400; ++attempt) {
        LayoutRandom random(seed ^ (HandSalt(chapter, hand) << 52) ^
                            (static_cast<uint64_t>(chapter) << 40) ^
                            (static_cast<uint64_t>(hand) << 24) ^ static_cast<uint64_t>(attempt));
        const int kind = PickShape(chapter, hand, attempt);
        LevelFile file;
        const std::string name = LevelFile::FileName(chapter, hand);
        if (!Build(chapter, hand, kind, random, file)) {
            // Setting LEVELGEN_DEBUG in the environment prints why each attempt was dropped.
            if (std::getenv("LEVELGEN_DEBUG")) {
                std::fprintf(stderr, "%s: %s did not fit\n", name.c_str(),
                             ShapeLibrary::Name(kind));
            }
            continue;
        }
        const std::vector<std::string> problems = LayoutRules::Check(file, chapter, hand, name);
        if (!problems.empty()) {
            if (std::getenv("LEVELGEN_DEBUG")) {
                std::fprintf(stderr, "%s: %s: %s\n", name.c_str(), ShapeLibrary::Name(kind),
                             problems.front().c_str());
            }
            continue;
        }
        lastKind = kind;
        summary = std::string(ShapeLibrary::Name(kind)) + ", " + std::to_string(file.cards.size()) +
                  " cards, " + std::to_string(LayoutRules::CountFree(file)) + " free, attempt " +
                  std::to_string(attempt);
        return file;
    }
    summary = "no layout found";
    return LevelFile();
}

bool LevelDesigner::Build(int chapter, int hand, int kind, LayoutRandom& random,
                          LevelFile& out) const {
    const int target = TargetCards(chapter, hand, random);
    // Deeper stacks later on: cards hidden right under others.
    int groups = 0, depth = 1;
    // From chapter 4 on there are 1 to 5 groups of hidden cards. Example: chapter 10 gives 8 / 3 =
    // 2, plus 0 or 1.
    if (chapter >= 4) groups = std::min(5, (chapter - 2) / 3 + random.Int(0, 1));
    if (chapter >= 11 && random.Chance(0.5)) depth = 2;
    // Each group is counted as depth cards on each side of the mirror. An owner on the centre line
    // adds only depth cards, and a spot already taken stops its pile early, so the real count can
    // be lower.
    const int underExpected = groups * 2 * depth;

    // Tries every size step on a copy of the generator and keeps the step whose count is nearest
    // the target. Overshooting by more than 3 costs 10 extra. Example: with target 20, counts of
    // 18 and 24 score 2 and 14, so 18 wins. On a tie the smaller step stays.
    int bestSize = 0, bestError = 1 << 20;
    for (int s = 0; s < ShapeLibrary::SizeSteps(kind); ++s) {
        LayoutRandom probe = random;
        const int count =
            static_cast<int>(ShapeLibrary::Make(kind, s, probe).size()) + underExpected;
        const int error = std::abs(count - target) + (count > target + 3 ? 10 : 0);
        if (error < bestError) {
            bestError = error;
            bestSize = s;
        }
    }
    std::vector<LayoutSlot> slots = ShapeLibrary::Make(kind, bestSize, random);
    const int have = static_cast<int>(slots.size()) + underExpected;
    // Side columns are added only when even the best size falls more than 2 cards short.
    if (have < target - 2) AddAccents(slots, target - have);
    AddUnderCards(slots, groups, depth, random);
    // A hand-laid look: now and then the whole shape leans a little, mirrored.
    if (chapter >= 6 && random.Chance(0.3)) {
        const double lean = random.Int(2, 4);
        for (LayoutSlot& s : slots) s.rotation += s.x > 0.5 ? lean : (s.x < -0.5 ? -lean : 0);
    }
    const bool debug = std::getenv("LEVELGEN_DEBUG") != nullptr;
    // A story item wants a close-knit layout to hide under.
    const bool storyHand = LayoutRules::StoryItemOfChapter(chapter) > 0 &&
                           LayoutRules::StoryHandOfChapter(chapter) == hand;
    // A story hand skips the spreading step.
    if (!FitToArea(slots, !storyHand)) {
        if (debug) std::fprintf(stderr, "fit ");
        return false;
    }
    // The stable sort puts low keys first in the file. Under-cards are keyed -11 and -12, so they
    // come before the shape's cards and lie under the cards laid after them.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const LayoutSlot& a, const LayoutSlot& b) { return a.key < b.key; });

    // The slots are tried at these scales in this order until one both fits the area and can be
    // pushed free of touching pairs.
    static const double scales[] = {1.0, 0.985, 1.015, 0.97};
    bool laid = false;
    for (double scale : scales) {
        if (ToCards(slots, scale, out) && SeparateTouchingCards(out)) {
            laid = true;
            break;
        }
    }
    if (!laid) {
        if (debug) std::fprintf(stderr, "touching ");
        return false;
    }
    // Faces are chosen before the specials are placed, and PlaceSpecials later forces some cards
    // face up again.
    ChooseFaces(out, FaceDownShare(chapter, hand), random);
    if (!PlaceTutorialCards(out, chapter, hand)) {
        if (debug) std::fprintf(stderr, "tutorial ");
        return false;
    }
    if (!PlaceSpecials(out, chapter, hand, random)) {
        if (debug) std::fprintf(stderr, "specials ");
        return false;
    }
    // The first hand of the game also needs at least five free cards.
    if (chapter == 1 && hand == 1 && LayoutRules::CountFree(out) < 5) return false;
    return true;
}

// Adds mirrored columns of upright cards beside the shape. The first column starts 57 pixels past
// the widest estimated edge (|x| + 64), and later columns step 100 pixels out while x stays within
// 458. Each column holds up to 4 cards per side, 36 pixels apart from y = -120. Example: wanted 5
// gives m = 2 and four cards; the next column gives m = 1 and two more, one over the request.
void LevelDesigner::AddAccents(std::vector<LayoutSlot>& slots, int wanted) {
    double right = 0;
    for (const LayoutSlot& s : slots) right = std::max(right, std::fabs(s.x) + 64);
    // Side columns, as far out as the screen allows.
    double x = right + 43 + 14;
    while (wanted > 0 && x <= 458) {
        const int m = std::min(4, std::max(1, wanted / 2));
        for (int i = 0; i < m; ++i) {
            slots.push_back({-x, -120 + i * 36.0, 0, 0.01 * i});
            slots.push_back({x, -120 + i * 36.0, 0, 0.01 * i});
        }
        wanted -= 2 * m;
        x += 100;
    }
}

// Hides short piles under chosen owner slots. Slots on the centre line or to its right, sorted by
// key from highest, make up the candidates, and the first groups * 3 + 2 of them form the pool.
// Each group takes a random owner from the pool and lays depth cards, each level 24 pixels higher.
// Off-centre owners zigzag 6 pixels sideways, and each of their cards is mirrored onto the left. A
// pile stops at the first spot within 10 pixels of an existing or already added slot.
void LevelDesigner::AddUnderCards(std::vector<LayoutSlot>& slots, int groups, int depth,
                                  LayoutRandom& random) {
    std::vector<size_t> candidates;
    for (size_t i = 0; i < slots.size(); ++i) {
        // Only the centre and right half are candidates; their mirror copies supply the left half.
        if (slots[i].x >= -0.5) candidates.push_back(i);
    }
    // Prefer the top of the shape: a hidden card under a card that is free at the start.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](size_t a, size_t b) { return slots[a].key > slots[b].key; });
    size_t pool = std::min(candidates.size(), static_cast<size_t>(groups * 3 + 2));
    std::vector<LayoutSlot> added;
    auto taken = [&](const LayoutSlot& u) {
        for (const LayoutSlot& s : slots) {
            if (std::fabs(s.x - u.x) < 10 && std::fabs(s.y - u.y) < 10) return true;
        }
        for (const LayoutSlot& s : added) {
            if (std::fabs(s.x - u.x) < 10 && std::fabs(s.y - u.y) < 10) return true;
        }
        return false;
    };
    for (int g = 0; g < groups && pool > 0; ++g) {
        // Each owner once: a card hides at most a short pile.
        const size_t pick = static_cast<size_t>(random.Int(0, static_cast<int>(pool) - 1));
        const LayoutSlot owner = slots[candidates[pick]];
        // Removing the pick from the pool means no owner is chosen twice.
        candidates.erase(candidates.begin() + static_cast<long>(pick));
        --pool;
        for (int d = 1; d <= depth; ++d) {
            const double dy = -24.0 * d;
            const double dx = (d % 2 == 0 ? 6.0 : -6.0);
            LayoutSlot u{owner.x + (owner.x > 0.5 ? dx : 0), owner.y + dy, owner.rotation,
                         -10.0 - d};
            if (taken(u)) break;
            if (std::fabs(owner.x) < 0.5) {
                added.push_back(u);
            } else {
                added.push_back({-u.x, u.y, -u.rotation, u.key});
                added.push_back(u);
            }
        }
    }
    slots.insert(slots.end(), added.begin(), added.end());
}

// A small shape is opened out (to a quarter more) so it does not huddle in the middle.
bool LevelDesigner::Spread(std::vector<LayoutSlot>& slots, double areaW, double areaH) {
    // Measures the box around all cards with slot positions scaled by f and rounded to whole
    // pixels, the same way real cards are rounded.
    auto extent = [&](double f, double& w, double& h) {
        double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
        for (const LayoutSlot& s : slots) {
            LayoutCard c;
            c.x = static_cast<int>(std::lround(s.x * f));
            c.y = static_cast<int>(std::lround(s.y * f));
            c.rotation = static_cast<int>(std::lround(s.rotation));
            double cl, ct, cr, cb;
            CardShape::Bounds(CardShape::Of(c), cl, ct, cr, cb);
            l = std::min(l, cl);
            t = std::min(t, ct);
            r = std::max(r, cr);
            b = std::max(b, cb);
        }
        w = r - l;
        h = b - t;
    };
    // Grows the shape in 2 percent steps while the next step still fits in 92 percent of the width
    // and 96 percent of the height. The last step can reach about 1.26. Example: if 1.06 would
    // reach 93 percent of the width, f stays 1.04.
    double f = 1.0;
    while (f < 1.25) {
        double w, h;
        extent(f + 0.02, w, h);
        if (w > areaW * 0.92 || h > areaH * 0.96) break;
        f += 0.02;
    }
    for (LayoutSlot& s : slots) {
        s.x *= f;
        s.y *= f;
    }
    return true;
}

// Fits the slots into the play area less 4 pixels on each side. Each round measures the box around
// the turned cards. If it fits, the shape is centred on the origin and may then be spread.
// Otherwise positions are squeezed 3 percent toward the middle, only along the axes that overflow.
// Card size never shrinks, and after 40 squeezes (0.97^40, about 0.30) the fit fails. Empty input
// fails at once.
bool LevelDesigner::FitToArea(std::vector<LayoutSlot>& slots, bool spread) {
    if (slots.empty()) return false;
    const double areaW = LayoutRules::AREA_RIGHT - LayoutRules::AREA_LEFT - 8;
    const double areaH = LayoutRules::AREA_BOTTOM - LayoutRules::AREA_TOP - 8;
    for (int round = 0; round < 40; ++round) {
        double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
        for (const LayoutSlot& s : slots) {
            LayoutCard c;
            c.x = static_cast<int>(std::lround(s.x));
            c.y = static_cast<int>(std::lround(s.y));
            c.rotation = static_cast<int>(std::lround(s.rotation));
            double cl, ct, cr, cb;
            CardShape::Bounds(CardShape::Of(c), cl, ct, cr, cb);
            l = std::min(l, cl);
            t = std::min(t, ct);
            r = std::max(r, cr);
            b = std::max(b, cb);
        }
        const double mx = (l + r) / 2, my = (t + b) / 2;
        if (r - l <= areaW && b - t <= areaH) {
            for (LayoutSlot& s : slots) {
                s.x -= mx;
                s.y -= my;
            }
            return !spread || Spread(slots, areaW, areaH);
        }
        const double f = 0.97;
        for (LayoutSlot& s : slots) {
            if (r - l > areaW) s.x = mx + (s.x - mx) * f;
            if (b - t > areaH) s.y = my + (s.y - my) * f;
        }
    }
    return false;
}

// Places each slot around the play area's centre at the given scale. It fails on the first card
// outside the area, leaving out partly filled; out is cleared first either way.
bool LevelDesigner::ToCards(const std::vector<LayoutSlot>& slots, double scale, LevelFile& out) {
    out = LevelFile();
    for (const LayoutSlot& s : slots) {
        LayoutCard c;
        c.x = kCentreX + static_cast<int>(std::lround(s.x * scale));
        c.y = kCentreY + static_cast<int>(std::lround(s.y * scale));
        c.rotation = static_cast<int>(std::lround(s.rotation));
        if (!InArea(c)) return false;
        out.cards.push_back(c);
    }
    return true;
}

// A free card is always face up, and a covered card goes face down with probability faceDown. Its
// twin copies that choice unless the twin itself is free, in which case the twin is face up.
void LevelDesigner::ChooseFaces(LevelFile& file, double faceDown, LayoutRandom& random) {
    const auto cover = LayoutRules::Coverers(file);
    std::vector<bool> decided(file.cards.size(), false);
    for (size_t i = 0; i < file.cards.size(); ++i) {
        if (decided[i]) continue;
        const int twin = TwinOf(file, i);
        // Chance is drawn only for covered cards, so how many draws are taken depends on the
        // layout.
        const bool down = !cover[i].empty() && random.Chance(faceDown);
        file.cards[i].faceUp = down ? 0 : 1;
        decided[i] = true;
        if (twin >= 0 && !decided[twin]) {
            file.cards[twin].faceUp = cover[twin].empty() ? 1 : file.cards[i].faceUp;
            decided[twin] = true;
        }
    }
}

// In hand 3-3, rows are scanned from y = 110 to 540, and on each row offsets grow outward from the
// centre in 8-pixel steps. The first spot where a card and its mirror both have air around them is
// taken. The left card goes first in the file and the right card last, or only one card when dx is
// 0. In hand 4-1 one bowed card is added at a fixed spot. Other hands pass unchanged.
bool LevelDesigner::PlaceTutorialCards(LevelFile& file, int chapter, int hand) {
    if (chapter == 3 && hand == 3) {
        // The tip's arrow points at the first card: a free card, apart from the rest.
        for (int y = 110; y <= 540; y += 8) {
            for (int dx = 0; dx <= 372; dx += 8) {
                LayoutCard left;
                left.x = kCentreX - dx;
                left.y = y;
                LayoutCard right = left;
                right.x = kCentreX + dx;
                if (!InArea(left) || !Clear(file, left) || !Clear(file, right)) continue;
                file.cards.insert(file.cards.begin(), left);
                if (dx > 0) file.cards.push_back(right);
                return true;
            }
        }
        return false;
    }
    if (chapter == 4 && hand == 1) {
        // The first bow: one bowed card on top, right where the tip's arrow points.
        LayoutCard bowed;
        bowed.x = kCentreX;
        // The bowed card is appended last, which PlaceSpecials reserves and Check requires to be
        // an ordinary card. The hand fails if this card would only touch another one.
        bowed.y = LayoutRules::SCREEN_H / 2 + 75;
        bowed.bow = 1;
        for (const LayoutCard& c : file.cards) {
            if (CardShape::Borderline(c, bowed)) return false;
        }
        file.cards.push_back(bowed);
    }
    return true;
}

// Adds features in a fixed order: lock counters, bows, keys with locks, event cards, then the
// story item. Covering is computed once at the start, so every step judges cards by the layout as
// it was then. covers[j] counts how many cards card j lies over. Each pick draws only from plain
// cards. The call fails when hand 5-1 gets no key and lock, or when the story item finds no hiding
// place or only touches a card.
bool LevelDesigner::PlaceSpecials(LevelFile& file, int chapter, int hand, LayoutRandom& random) {
    const int n = static_cast<int>(file.cards.size());
    const auto cover = LayoutRules::Coverers(file);
    std::vector<int> covers(n, 0);
    for (int i = 0; i < n; ++i) {
        for (int j : cover[i]) ++covers[j];
    }
    auto pickWhere = [&](auto wanted) {
        std::vector<int> pool;
        for (int i = 0; i < n; ++i) {
            if (Plain(file.cards[i]) && wanted(i)) pool.push_back(i);
        }
        return pool;
    };
    const bool tutorial33 = chapter == 3 && hand == 3;
    const bool tutorial41 = chapter == 4 && hand == 1;
    // Keeps the tutorial target cards, the first card in 3-3 and the last card in 4-1, free of
    // features.
    auto reserved = [&](int i) { return (tutorial33 && i == 0) || (tutorial41 && i == n - 1); };

    // Lock counters: on cards that hold others down, near the top of the stacks.
    if (LayoutRules::Allows(LayoutRules::LOCK_COUNTER, chapter, hand)) {
        // Example: in chapter 10, when the 0.6 chance hits, 1 to min(4, 3) = 3 counters are
        // placed, each valued 1 to min(9, 4) = 4.
        int count = 0, highest = 1;
        if (tutorial33) {
            count = 2;
        } else if (chapter == 3) {
            count = random.Int(1, 2);
            highest = 2;
        } else if (random.Chance(chapter < 7 ? 0.5 : 0.6)) {
            count = random.Int(1, std::min(4, 1 + chapter / 5));
            highest = std::min(9, 2 + chapter / 4);
        }
        // A counter card must lie over at least one card and have at most one coverer.
        std::vector<int> pool = pickWhere(
            [&](int i) { return !reserved(i) && covers[i] >= 1 && cover[i].size() <= 1; });
        int placed = 0;
        while (placed < count && !pool.empty()) {
            const size_t k = static_cast<size_t>(random.Int(0, static_cast<int>(pool.size()) - 1));
            const int i = pool[k];
            pool.erase(pool.begin() + static_cast<long>(k));
            // A pool entry may already have gained a counter as a twin, so it is checked again. A
            // pair can take placed one past count.
            if (!Plain(file.cards[i])) continue;
            const int counter = random.Int(1, highest);
            placed += ApplyToPair(file, static_cast<size_t>(i), [&](LayoutCard& c) {
                c.lockCounter = counter;
                c.faceUp = 1;
            });
        }
        // Keep the counters within reach of what a deal brings.
        for (int round = 0; round < 40; ++round) {
            // Lowers the highest counter, the first one found on a tie, by one each round until at
            // least 35 percent of 300 deals pass. Each round uses a new seed. A counter that falls
            // to 0 is gone.
            if (LayoutRules::LockCounterPassRate(file, chapter, 300, 77 + round) >= 0.35) break;
            int top = -1;
            for (int i = 0; i < n; ++i) {
                if (file.cards[i].lockCounter > 0 &&
                    (top < 0 || file.cards[i].lockCounter > file.cards[top].lockCounter)) {
                    top = i;
                }
            }
            if (top < 0) break;
            file.cards[top].lockCounter--;
        }
    }

    // Bows.
    if (LayoutRules::Allows(LayoutRules::BOW, chapter, hand) && !tutorial41 &&
        random.Chance(0.45 + 0.02 * chapter)) {
        // Example: chapter 12 gives 1 to min(4, 3) = 3 bows, and a mirrored pair counts as two.
        const int count = random.Int(1, std::min(4, 1 + chapter / 6));
        std::vector<int> pool = pickWhere([&](int i) { return !reserved(i); });
        int placed = 0;
        while (placed < count && !pool.empty()) {
            const size_t k = static_cast<size_t>(random.Int(0, static_cast<int>(pool.size()) - 1));
            const int i = pool[k];
            pool.erase(pool.begin() + static_cast<long>(k));
            if (!Plain(file.cards[i])) continue;
            placed += ApplyToPair(file, static_cast<size_t>(i), [](LayoutCard& c) { c.bow = 1; });
        }
    }

    // Keys and the locks they open; the lock shuts in a stack, the key lies elsewhere.
    if (LayoutRules::Allows(LayoutRules::KEY_AND_LOCK, chapter, hand)) {
        // Hand 5-1 always gets one pair and fails the build if none fits; from chapter 12 on there
        // are sometimes two pairs.
        int pairs = 0;
        if (chapter == 5 && hand == 1) {
            pairs = 1;
        } else if (random.Chance(chapter < 10 ? 0.4 : 0.5)) {
            pairs = chapter >= 12 && random.Chance(0.35) ? 2 : 1;
        }
        for (int p = 0; p < pairs; ++p) {
            std::vector<int> locks = pickWhere(
                [&](int i) { return !reserved(i) && covers[i] >= 2 && cover[i].size() <= 1; });
            bool done = false;
            for (int tries = 0; tries < 30 && !done && !locks.empty(); ++tries) {
                const int lock =
                    locks[static_cast<size_t>(random.Int(0, static_cast<int>(locks.size()) - 1))];
                // A key must sit more than 160 pixels to the side of the lock and have at most two
                // coverers.
                std::vector<int> keys = pickWhere([&](int i) {
                    return i != lock && !reserved(i) && cover[i].size() <= 2 &&
                           std::abs(file.cards[i].x - file.cards[lock].x) > 160;
                });
                if (keys.empty()) continue;
                const int key =
                    keys[static_cast<size_t>(random.Int(0, static_cast<int>(keys.size()) - 1))];
                file.cards[lock].special = LayoutCard::LOCK;
                file.cards[key].special = LayoutCard::KEY;
                // The pair is kept only if the simulated clear-out still empties the table.
                // Otherwise both cards become plain again and another lock is tried, up to 30
                // times in all.
                if (LayoutRules::Clearable(file)) {
                    done = true;
                } else {
                    file.cards[lock].special = 0;
                    file.cards[key].special = 0;
                }
            }
            if (!done && chapter == 5 && hand == 1) return false;
        }
    }

    // Event cards, mostly where a covering card hides them.
    if (LayoutRules::Allows(LayoutRules::EVENT_CARD, chapter, hand) &&
        (random.Chance(0.35) || (chapter == 8 && hand == 1))) {
        const int count = chapter >= 14 && random.Chance(0.4) ? 2 : 1;
        // Events go only on plain cards that had a coverer when covering was computed at the
        // start.
        std::vector<int> pool = pickWhere([&](int i) { return !reserved(i) && !cover[i].empty(); });
        for (int e = 0; e < count && !pool.empty(); ++e) {
            const size_t k = static_cast<size_t>(random.Int(0, static_cast<int>(pool.size()) - 1));
            file.cards[pool[k]].special = LayoutCard::EVENT;
            pool.erase(pool.begin() + static_cast<long>(k));
        }
    }

    // Special cards show their face until the later chapters hide some of them too.
    for (int i = 0; i < n; ++i) {
        LayoutCard& c = file.cards[i];
        // Before chapter 12 every special card is shown face up. From chapter 12 only locks are
        // forced up, and keys and events keep the face ChooseFaces gave them.
        if ((c.special == LayoutCard::LOCK || chapter < 12) && c.IsSpecial()) c.faceUp = 1;
    }

    // The chapter's story item, under the thickest part of the layout.
    if (LayoutRules::StoryItemOfChapter(chapter) > 0 &&
        LayoutRules::StoryHandOfChapter(chapter) == hand) {
        LayoutCard item;
        item.special = LayoutCard::STORY;
        item.value = LayoutRules::StoryItemOfChapter(chapter);
        // Best hidden where most of the item's square lies under cards.
        int best = -1;
        // Candidate centres are the centres of covered cards. For each one, a 10-by-10 grid of
        // points 20 pixels apart across the 180-pixel square counts the points inside any card,
        // and at least 65 of the 100 are needed. The score prefers more hidden points, then
        // nearness to the centre line. Example: 80 points at 100 pixels off centre scores 800 - 5
        // = 795.
        for (int i = 0; i < n; ++i) {
            if (cover[i].empty()) continue;
            LayoutCard probe = item;
            probe.x = file.cards[i].x;
            probe.y = file.cards[i].y;
            int hidden = 0;
            for (int gy = 0; gy < 10; ++gy) {
                for (int gx = 0; gx < 10; ++gx) {
                    const double px = probe.x - 90 + gx * 20, py = probe.y - 90 + gy * 20;
                    bool under = false;
                    for (const LayoutCard& c : file.cards)
                        under =
                            under || THandRules::Contains(CardShape::Of(c), static_cast<float>(px),
                                                          static_cast<float>(py));
                    hidden += under ? 1 : 0;
                }
            }
            const int score = hidden * 10 - std::abs(probe.x - kCentreX) / 20;
            if (hidden >= 65 && score > best) {
                best = score;
                item.x = probe.x;
                item.y = probe.y;
            }
        }
        // No candidate reached 65 hidden points.
        if (best < 0) return false;
        for (const LayoutCard& c : file.cards) {
            if (CardShape::Borderline(item, c)) return false;
        }
        // The item is inserted at index 0, so every card after it in the file lies over it, which
        // is what Check's story-item overlap test expects.
        file.cards.insert(file.cards.begin(), item);
    }
    return true;
}
