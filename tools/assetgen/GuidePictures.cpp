/*
 * Draws the instruction pages' and hint scrolls' pictures. Each one lays card, particle and HUD
 * images from a data folder over a blurred, darkened backdrop, then adds gilt arrows, badges and
 * sparkles drawn with Painter. Every image comes through Art or one of the '#'-keyed builders;
 * these cache it and keep the first load error in firstError instead of stopping. Small helpers
 * (Put, Card, Flight, Arrow, Sparkles and others) are combined into shared scenes, and each HelpN
 * or HintN paints one picture, which Help and Hint choose and size. Generate and Preview render
 * everything first and only then check firstError, so a failed piece means nothing is written.
 */
#include "GuidePictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "CardArt.h"
#include "Palette.h"
#include "Random.h"
#include "RoomArt.h"

namespace {

// kDeg turns degrees into radians. Every angle passed to Put, Card and Flight is in degrees.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;
// The card image's size, used to place Card's shadow under the picture.
constexpr double kCardW = CardArt::W;
constexpr double kCardH = CardArt::H;
// The lock counter's medallion sits a little above the middle of the card.
constexpr double kRegalBadgeY = -4;
// The multiplier's value is written in the panel's round window, right of its centre.
constexpr double kMultiplierWindowX = 55;
constexpr double kMultiplierWindowY = -15;

// Three passes of a box blur over premultiplied pixels come close to a gaussian.
void Blur(Canvas& canvas, int radius) {
    // Flushing before touching the raw bytes and marking the surface dirty afterwards keeps
    // cairo's view of the pixels in step with the direct edits.
    cairo_surface_flush(canvas.Surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
    const int stride = cairo_image_surface_get_stride(canvas.Surface());
    const int w = canvas.Width(), h = canvas.Height();
    auto pass = [&](int count, int length, auto pixel) {
        // Each row or column is copied into line before it is rewritten, so the running sum reads
        // unblurred values while the pixels are overwritten in place.
        std::vector<std::array<int, 4>> line(static_cast<size_t>(length));
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < length; ++j) {
                const unsigned char* px = pixel(i, j);
                line[static_cast<size_t>(j)] = {px[0], px[1], px[2], px[3]};
            }
            std::array<int, 4> sum{};
            auto at = [&](int j) {
                return line[static_cast<size_t>(std::clamp(j, 0, length - 1))];
            };
            // The sum starts as the window centred on 0, with out-of-range indices clamped to the
            // end pixel. For radius 2 (n = 5), pixel 0 gets (3·p0 + p1 + p2) / 5.
            for (int j = -radius; j <= radius; ++j) {
                for (int k = 0; k < 4; ++k)
                    sum[static_cast<size_t>(k)] += at(j)[static_cast<size_t>(k)];
            }
            const int n = 2 * radius + 1;
            for (int j = 0; j < length; ++j) {
                unsigned char* px = pixel(i, j);
                for (int k = 0; k < 4; ++k) {
                    // Write pixel j, then slide the window by adding j+radius+1 and dropping
                    // j−radius. Each result is an average of bytes, so it always fits in a byte,
                    // and integer division truncates it.
                    px[k] = static_cast<unsigned char>(sum[static_cast<size_t>(k)] / n);
                    sum[static_cast<size_t>(k)] += at(j + radius + 1)[static_cast<size_t>(k)] -
                                                   at(j - radius)[static_cast<size_t>(k)];
                }
            }
        }
    };
    // Horizontal, then vertical, three times over. Both accessors address the same 4-byte pixels
    // through the stride.
    for (int round = 0; round < 3; ++round) {
        pass(h, w, [&](int y, int x) { return data + static_cast<size_t>(y) * stride + x * 4; });
        pass(w, h, [&](int x, int y) { return data + static_cast<size_t>(y) * stride + x * 4; });
    }
    cairo_surface_mark_dirty(canvas.Surface());
}

// t is not clamped: 0 gives a, 1 gives b, and values outside stretch past them.
double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace

// Quadratic Bézier from a to b pulled toward c. At(0) is a, At(1) is b, and At(0.5) is a/4 + c/2 +
// b/4.
GuidePictures::Pt GuidePictures::Curve::At(double t) const {
    const double u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x,
            u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

// On a miss, loads dataDir/graphics/rel, keeps only the first failure, and caches whatever Load
// returned even on error, so a later lookup of the same rel hits the cache and does not reload.
const Canvas& GuidePictures::Art(const std::string& rel) {
    auto found = cache.find(rel);
    if (found != cache.end()) return found->second;
    std::string error;
    Canvas img = Canvas::Load(dataDir + "/graphics/" + rel, error);
    if (!error.empty() && firstError.empty()) firstError = error;
    return cache.emplace(rel, std::move(img)).first->second;
}

// Derived images use '#'-keyed cache entries, kept apart from the relative paths Art stores.
const Canvas& GuidePictures::CoinFace() {
    auto found = cache.find("#coin");
    if (found != cache.end()) return found->second;
    // The coin strip's first cell shows the coin face on.
    const Canvas& strip = Art("Particles/coin.png");
    // A cell is as wide as the strip is tall. A 320×32 strip gives a 32×32 face at the origin, and
    // a strip narrower than its height is cut to its own width.
    const int cell = strip.Height();
    return cache.emplace("#coin", strip.Crop(0, 0, std::min(cell, strip.Width()), cell))
        .first->second;
}

const Canvas& GuidePictures::OpenLock() {
    auto found = cache.find("#open lock");
    if (found != cache.end()) return found->second;
    // CardArt's constructor takes a writer, so a local one on dataDir is made here. Only the
    // canvas returned by LockCard(true) is kept.
    AssetWriter unused(dataDir);
    return cache.emplace("#open lock", CardArt(fonts, unused).LockCard(true)).first->second;
}

const Canvas& GuidePictures::RoomPicture() {
    auto found = cache.find("#room");
    if (found != cache.end()) return found->second;
    std::string error;
    // The room with "all" furnishings is built once; its error is kept in firstError just like a
    // load error.
    Canvas room = RoomArt::Furnished(dataDir, "all", error);
    if (!error.empty() && firstError.empty()) firstError = error;
    return cache.emplace("#room", std::move(room)).first->second;
}

void GuidePictures::Backdrop(cairo_t* cr, int w, int h, const std::string& bg, double x, double y,
                             double zoom) {
    // Paints a w×h backdrop: the background is scaled by zoom, with its point (x, y) at the
    // corner, then blurred and laid on cr.
    const Canvas& back = Art("Backgrounds/" + bg);
    Canvas soft(w, h);
    cairo_t* s = soft.Cr();
    cairo_scale(s, zoom, zoom);
    cairo_set_source_surface(s, back.Surface(), -x, -y);
    cairo_pattern_set_filter(cairo_get_source(s), CAIRO_FILTER_GOOD);
    cairo_paint(s);
    // The radius grows with width: 540 wide gives 6, and anything under 270 wide uses the floor of
    // 3.
    Blur(soft, std::max(3, w / 90));
    cairo_set_source_surface(cr, soft.Surface(), 0, 0);
    cairo_paint(cr);
    // A dusky veil and darker edges keep the ivory cards and gilt the brightest things.
    cairo_set_source_rgba(cr, 0.16, 0.09, 0.12, 0.30);
    cairo_paint(cr);
    // The vignette is clear within 0.3·h of the centre and reaches 0.55 alpha at 0.7·w.
    cairo_pattern_t* v =
        cairo_pattern_create_radial(w / 2.0, h / 2.0, h * 0.3, w / 2.0, h / 2.0, w * 0.7);
    cairo_pattern_add_color_stop_rgba(v, 0, 0.1, 0.05, 0.08, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.1, 0.05, 0.08, 0.55);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

// Draws img centred on at: translate, rotate by angle degrees, then scale. Squeeze narrows only
// the width, in the image's own rotated frame; 0.5 shows a card half turned, as in Help3. Save and
// restore leave cr's transform as it was.
void GuidePictures::Put(cairo_t* cr, const Canvas& img, Pt at, double scale, double angle,
                        double alpha, double squeeze) const {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle * kDeg);
    cairo_scale(cr, scale * squeeze, scale);
    cairo_set_source_surface(cr, img.Surface(), -img.Width() / 2.0, -img.Height() / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// The shadow is drawn first, shifted down-right by (3, 5)·scale and in the same rotated, scaled
// frame as the card. It is inset 2 px on each side, and its strength is scaled by alpha. The card
// image Cards/key.png follows through Put.
void GuidePictures::Card(cairo_t* cr, const std::string& key, Pt at, double scale, double angle,
                         double alpha, double squeeze) {
    Painter p(cr, fonts);
    cairo_save(cr);
    cairo_translate(cr, at.x + 3 * scale, at.y + 5 * scale);
    cairo_rotate(cr, angle * kDeg);
    cairo_scale(cr, scale * squeeze, scale);
    p.SoftShadow(-kCardW / 2 + 2, -kCardH / 2 + 2, kCardW - 4, kCardH - 4, 6, 6, 0.4 * alpha);
    cairo_restore(cr);
    Put(cr, Art("Cards/" + key + ".png"), at, scale, angle, alpha, squeeze);
}

void GuidePictures::Flight(cairo_t* cr, const std::string& key, const Curve& path, double t0,
                           double t1, int ghosts, double scale, double angle0, double angle1) {
    // Ghosts sit at f = i/ghosts, which stays below 1, so none lands on t1. With 3 ghosts from
    // 0.18 to 0.64 (Help1), they fall at t 0.18, 0.33 and 0.49 with alpha 0.12, 0.22 and 0.32.
    // Zero ghosts draws only the final card.
    for (int i = 0; i < ghosts; ++i) {
        const double f = static_cast<double>(i) / ghosts;
        const double t = Lerp(t0, t1, f);
        Put(cr, Art("Cards/" + key + ".png"), path.At(t), scale, Lerp(angle0, angle1, f),
            0.12 + 0.3 * f);
    }
    // The solid card, with its shadow, ends the flight at At(t1) and angle1.
    Card(cr, key, path.At(t1), scale, angle1);
}

void GuidePictures::Arrow(const Painter& p, const Curve& path, double width) const {
    cairo_t* cr = p.Cr();
    const Pt end = path.b;
    const Pt before = path.At(0.9);
    // The heading runs from At(0.9) to the end point.
    const double angle = std::atan2(end.y - before.y, end.x - before.x);
    // For width 6 the head is 19.2 long. Its barbs spread 0.45 rad each side, the notch sits 13.8
    // back (0.72·head), and the shaft ends 11.5 back (0.6·head), inside the head.
    const double head = width * 3.2;
    // The shaft stops inside the head so the tip stays sharp.
    const Curve shaft{path.a,
                      path.c,
                      {end.x - std::cos(angle) * head * 0.6, end.y - std::sin(angle) * head * 0.6}};
    // cairo has only cubic curves, so the quadratic is raised. Each cubic control point lies two
    // thirds of the way from its end toward c, which traces the same curve.
    auto shaftPath = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, shaft.a.x, shaft.a.y);
        const Pt c1{shaft.a.x + (shaft.c.x - shaft.a.x) * 2 / 3,
                    shaft.a.y + (shaft.c.y - shaft.a.y) * 2 / 3};
        const Pt c2{shaft.b.x + (shaft.c.x - shaft.b.x) * 2 / 3,
                    shaft.b.y + (shaft.c.y - shaft.b.y) * 2 / 3};
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, shaft.b.x, shaft.b.y);
    };
    auto headPath = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, end.x, end.y);
        cairo_line_to(cr, end.x - std::cos(angle - 0.45) * head,
                      end.y - std::sin(angle - 0.45) * head);
        cairo_line_to(cr, end.x - std::cos(angle) * head * 0.72,
                      end.y - std::sin(angle) * head * 0.72);
        cairo_line_to(cr, end.x - std::cos(angle + 0.45) * head,
                      end.y - std::sin(angle + 0.45) * head);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Shadow, dark outline, then the gilt.
    cairo_translate(cr, 1.5, 2.5);
    shaftPath();
    cairo_set_line_width(cr, width + 3);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_stroke(cr);
    headPath();
    cairo_fill(cr);
    cairo_translate(cr, -1.5, -2.5);
    shaftPath();
    // The outline is 2.4 wider than the gilt shaft, so 1.2 shows on each side.
    cairo_set_line_width(cr, width + 2.4);
    p.Color(Palette::Ink.Darker(0.2), 0.9);
    cairo_stroke(cr);
    headPath();
    cairo_set_line_width(cr, 2.4);
    // stroke_preserve keeps the head's path, so the gold fill uses the same outline.
    cairo_stroke_preserve(cr);
    p.GoldSource(end.x - head, end.y - head, end.x + head, end.y + head);
    cairo_fill(cr);
    shaftPath();
    cairo_set_line_width(cr, width);
    // The gold gradient spans the curve's end points, padded by the width.
    p.GoldSource(path.a.x, path.a.y - width, path.b.x, path.b.y + width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void GuidePictures::Badge(const Painter& p, Pt at, double r, const std::string& text) const {
    cairo_t* cr = p.Cr();
    p.Glow(at.x, at.y, r * 1.9, Palette::Candle, 0.35);
    // A 2r square with corner radius r, which is a disc.
    p.RoundRectPath(at.x - r, at.y - r, 2 * r, 2 * r, r);
    p.Radial(at.x - r * 0.3, at.y - r * 0.35, 0, r * 1.3,
             {{0, Palette::Rose}, {0.6, Palette::RoseDeep}, {1, Palette::RoseDeep.Darker(0.35)}},
             {1, 1, 1});
    cairo_fill(cr);
    p.GoldFrame(at.x - r, at.y - r, 2 * r, 2 * r, r, std::max(2.0, r * 0.16));
    // The text is 1.05·r high. Lowering its baseline by 0.36·size puts the figures roughly centred
    // on at, and the frame width never drops below 2.
    const double size = r * 1.05;
    p.GoldText(FontId::CaladeaBold, size, text, at.x, at.y + size * 0.36, Align::Centre,
               std::max(0.8, r * 0.05));
}

void GuidePictures::Tick(const Painter& p, Pt at, double r) const {
    cairo_t* cr = p.Cr();
    p.Glow(at.x, at.y, r * 1.8, Palette::Candle, 0.3);
    // The same disc and frame as Badge, in green.
    p.RoundRectPath(at.x - r, at.y - r, 2 * r, 2 * r, r);
    p.Radial(at.x - r * 0.3, at.y - r * 0.35, 0, r * 1.3,
             {{0, Palette::Green.Lighter(0.35)}, {1, Palette::GreenDeep}}, {1, 1});
    cairo_fill(cr);
    p.GoldFrame(at.x - r, at.y - r, 2 * r, 2 * r, r, std::max(1.5, r * 0.14));
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Three points in units of r make the check mark. The stroke is 0.3·r wide with round caps and
    // joins, so it scales with the disc.
    cairo_move_to(cr, at.x - r * 0.45, at.y + r * 0.02);
    cairo_line_to(cr, at.x - r * 0.1, at.y + r * 0.38);
    cairo_line_to(cr, at.x + r * 0.5, at.y - r * 0.4);
    cairo_set_line_width(cr, r * 0.3);
    p.Color(Palette::Ivory);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void GuidePictures::Sparkles(cairo_t* cr, Pt at, double radius, int count, double scale,
                             uint64_t seed) {
    Random rng(seed);
    const Canvas& small = Art("Particles/sparklegold.png");
    const Canvas& big = Art("Particles/ClausparkleFull.png");
    for (int i = 0; i < count; ++i) {
        // d = radius·√v with v in [0.15, 1], so every sparkle lies between about 0.39·radius and
        // radius from at.
        const double a = rng.Range(0, 2 * kPi);
        const double d = radius * std::sqrt(rng.Range(0.15, 1.0));
        // Every third sparkle (i = 0, 3, 6 …) uses the large image at 0.7 of the size. Each caller
        // passes its own constant seed.
        const bool large = i % 3 == 0;
        Put(cr, large ? big : small, {at.x + std::cos(a) * d, at.y + std::sin(a) * d},
            scale * rng.Range(0.6, 1.1) * (large ? 0.7 : 1.0), rng.Range(0, 45));
    }
}

void GuidePictures::Coin(cairo_t* cr, Pt at, double scale, double alpha) {
    Put(cr, CoinFace(), at, scale, 0, alpha);
}

void GuidePictures::Pearls(cairo_t* cr, const Curve& path, int count, double scale) {
    const Canvas& pearl = Art("HUD/Pearl.png");
    for (int i = 0; i < count; ++i) {
        // t = (i+1)/count, so the last pearl sits on the path's end. With count 7 the first is at
        // t 1/7, scale 1.34·scale and alpha 0.44; the last is at scale 1.0 and alpha 1. A count of
        // 0 draws nothing.
        const double t = (i + 1.0) / count;
        Put(cr, pearl, path.At(t), scale * (1.4 - 0.4 * t), 0, 0.35 + 0.65 * t);
    }
}

void GuidePictures::Stars(cairo_t* cr, Pt at, double spacing, double scale) {
    const Canvas& star = Art("Particles/GoldStarMedium.png");
    Painter p(cr, fonts);
    p.Glow(at.x, at.y, spacing * 1.6, Palette::Candle, 0.35);
    // The side stars are 0.85 of the size, tilted ±12° and set 0.3·spacing lower. The centre star
    // is drawn last, so it lies on top.
    Put(cr, star, {at.x - spacing, at.y + spacing * 0.3}, scale * 0.85, -12);
    Put(cr, star, {at.x + spacing, at.y + spacing * 0.3}, scale * 0.85, 12);
    Put(cr, star, at, scale);
}

void GuidePictures::Number(const Painter& p, const std::string& text, Pt at, double size,
                           const Rgb& c) const {
    p.Color(c);
    // Lowering the baseline by 0.36·size roughly centres the figures on at.
    p.Text(FontId::CaladeaBold, size, text, at.x, at.y + size * 0.36, Align::Centre);
}

// --- Shared scenes -------------------------------------------------------------------------

void GuidePictures::KeyToLock(cairo_t* cr, Pt key, Pt lock, double scale) {
    Painter p(cr, fonts);
    // The key has left its card, which shows the empty recess; the pointer carries it over.
    Card(cr, "Blank Key Card", key, scale, -6);
    // Layers go back to front: glow and particle ring under the lock card, then the open lock over
    // it.
    p.Glow(lock.x, lock.y, 85 * scale, Palette::Candle, 0.5);
    Put(cr, Art("Particles/ParticleRing.png"), lock, scale * 1.6, 0, 0.9);
    Card(cr, "special/lock card", lock, scale, 4);
    Put(cr, OpenLock(), lock, scale, 4);
    // The path starts just above the key card. Its control sits midway and 120·scale above
    // whichever of the two is higher (the smaller y), and it ends left of the lock.
    const Curve path{{key.x + 10 * scale, key.y - 30 * scale},
                     {(key.x + lock.x) / 2, std::min(key.y, lock.y) - 120 * scale},
                     {lock.x - 28 * scale, lock.y - 6 * scale}};
    const Canvas& cursor = Art("KeyCursor.png");
    // Cursor ghosts sit at t 0.25, 0.45 and 0.65, with angles −20, −10 and 0 and alpha 0.2, 0.35
    // and 0.5. The full cursor is drawn larger at path.b.
    for (int i = 0; i < 3; ++i) {
        const double t = 0.25 + 0.2 * i;
        Put(cr, cursor, path.At(t), scale * 1.1, -20 + 10 * i, 0.2 + 0.15 * i);
    }
    Put(cr, cursor, path.b, scale * 1.3, 15);
    Sparkles(cr, lock, 55 * scale, 8, scale, 61);
}

void GuidePictures::BowComesOff(cairo_t* cr, Pt before, Pt after, double scale) {
    Painter p(cr, fonts);
    Card(cr, "5c", before, scale, -4);
    Put(cr, Art("Cards/special/bow.png"), before, scale, -4);
    const double gap = after.x - before.x;
    // The arrow covers 36% to 66% of the gap, with its control 10·scale above its ends: a shallow
    // hump between the two cards.
    Arrow(p,
          {{before.x + gap * 0.36, before.y + 8 * scale},
           {before.x + gap * 0.5, before.y - 2 * scale},
           {before.x + gap * 0.66, before.y + 8 * scale}},
          5 * scale);
    Card(cr, "5c", after, scale, 3);
    // The bow flies off the card it was tied round.
    const Canvas& bow = Art("Cards/special/bow.png");
    const Pt off{after.x + 14 * scale, after.y - 104 * scale};
    // f takes the values 1/4, 1/2 and 3/4. The scale 1 − 0.38·f shrinks toward 0.62, the value f =
    // 1 would give and the size of the final bow at off.
    for (int i = 0; i < 3; ++i) {
        const double f = (i + 1) / 4.0;
        Put(cr, bow, {Lerp(after.x, off.x, f), Lerp(after.y, off.y, f)}, scale * (1 - 0.38 * f),
            18 * f, 0.12 + 0.1 * i);
    }
    Put(cr, bow, off, scale * 0.62, 18, 0.95);
    Sparkles(cr, off, 36 * scale, 5, scale * 0.8, 83);
}

void GuidePictures::CourtCountdown(cairo_t* cr, Pt locked, Pt court, double scale, double spread) {
    Painter p(cr, fonts);
    // The locked card waits face up under its counter.
    p.Glow(locked.x, locked.y, 75 * scale, Palette::Candle, 0.3);
    Card(cr, "9d", locked, scale, 3);
    Put(cr, Art("Cards/special/Regal Card3.png"), locked, scale, 3);
    const std::array<std::string, 3> courts = {"11h", "12s", "13d"};
    // The court cards sit at court.y − spread, court.y and court.y + spread, tilted −6, 0 and 6,
    // each with a −1 badge at its right.
    for (int i = 0; i < 3; ++i) {
        const Pt at{court.x, court.y + (i - 1) * spread};
        Card(cr, courts[static_cast<size_t>(i)], at, scale * 0.62, -6 + 6 * i);
        Badge(p, {at.x + 38 * scale, at.y + 4 * scale}, 15 * scale, "\u22121");
    }
    // The arrow ends on the lock counter's medallion, kRegalBadgeY above the locked card's centre.
    Arrow(p,
          {{court.x + 52 * scale, court.y},
           {(court.x + locked.x) / 2 + 4 * scale, court.y + 6 * scale},
           {locked.x - 30 * scale, locked.y + kRegalBadgeY * scale}},
          5 * scale);
}

void GuidePictures::ComboBanking(cairo_t* cr, Pt panel, Pt multiplier, double scale, bool gauge) {
    Painter p(cr, fonts);
    const Canvas& comboPanel = Art("HUD/ComboPanel.png");
    const Canvas& multPanel = Art("HUD/MultiplierPanel.png");
    const Canvas& pearl = Art("HUD/Pearl.png");
    // The value's round window, offset from the multiplier panel's centre and scaled with it.
    const Pt window{multiplier.x + kMultiplierWindowX * scale,
                    multiplier.y + kMultiplierWindowY * scale};
    Put(cr, multPanel, multiplier, scale);
    Pt target = window;
    if (gauge) {
        // A short gauge of pearls under the ribbon's end: won ones, then the empty places.
        const double x0 = multiplier.x - 110 * scale;
        const int places = 9;
        for (int i = 0; i < places; ++i) {
            // t runs 0 to 1 over the 9 places. x wobbles ±7·scale on one sine period, and y climbs
            // from 215·scale to 55·scale below the multiplier.
            const double t = static_cast<double>(i) / (places - 1);
            const Pt at{x0 + 7 * scale * std::sin(t * 2 * kPi),
                        multiplier.y + 215 * scale - t * 160 * scale};
            const bool won = i < 6;
            Put(cr, pearl, at, scale * (won ? 1.15 : 0.75), 0, won ? 1.0 : 0.35);
            // The target is the first empty place (i = 6), where the next pearl goes.
            if (i == 6) target = at;
        }
    }
    // Glow and value are drawn over the gauge, and the combo panel after them.
    p.Glow(window.x, window.y, 44 * scale, Palette::Candle, 0.5);
    Number(p, "2.0x", window, 27 * scale, Palette::RoseDeep);
    Put(cr, comboPanel, panel, scale);
    p.Color(Palette::Ink.Mix(Palette::RoseDeep, 0.5));
    p.Text(FontId::CaladeaBold, 25 * scale, "Combo 6", panel.x, panel.y - 3 * scale, Align::Centre);
    p.Color(Palette::Rose.Darker(0.2));
    p.Text(FontId::CaladeaBold, 19 * scale, "2.0x", panel.x, panel.y + 19 * scale, Align::Centre);
    // The banked pearl leaves the combo panel and arcs up to its place.
    const Pt from{panel.x - 40 * scale, panel.y - 30 * scale};
    // Without a gauge the pearl swings round to the window's rim instead of covering the value.
    if (!gauge) target = {window.x - 26 * scale, window.y + 16 * scale};
    // With a gauge, the control sits midway and 40·scale below the higher end. Without one, it
    // sits 110·scale left of the target and 20·scale above the start, which swings the arc round.
    const Curve flight{from,
                       gauge ? Pt{(from.x + target.x) / 2, std::min(from.y, target.y) + 40 * scale}
                             : Pt{target.x - 110 * scale, from.y - 20 * scale},
                       target};
    // The trail's curve keeps the flight's control but ends at the flight's 0.85 point, so the
    // pearls stop short of the target, where the glow and sparkles go.
    Pearls(cr, {from, flight.c, flight.At(0.85)}, 7, scale * 1.2);
    p.Glow(target.x, target.y, 18 * scale, Palette::White, 0.6);
    Sparkles(cr, target, 18 * scale, 3, scale * 0.8, 17);
}

// --- Instruction pages ---------------------------------------------------------------------

void GuidePictures::Help1(cairo_t* cr) {
    Painter p(cr, fonts);
    // Unscaled, with the background's point (232, 250) at the corner. The other pages and hints
    // set their own points.
    Backdrop(cr, HELP_W, HELP_H, "bg1.jpg", 232, 250, 1);
    Card(cr, "Card Back0", {88, 170}, 0.9, -9);
    Card(cr, "Card Back0", {168, 164}, 0.9, 8);
    // The foundation: the 8 on top of the cards played before it.
    Card(cr, "9d", {452, 188}, 0.9, 4);
    Card(cr, "8s", {450, 185}, 0.9);
    // The free 7 lay across the two face-down cards.
    const Curve path{{130, 140}, {300, 10}, {450, 185}};
    // The final 7 sits at At(0.64), partway along the path, not on the foundation's 8.
    Flight(cr, "7h", path, 0.18, 0.64, 3, 0.9, -20, 18);
    Arrow(p, {{392, 58}, {445, 50}, {452, 112}}, 6);
    // The badge goes just right of the arrow that ends over the foundation.
    Badge(p, {510, 92}, 27, "\u00b11");
}

void GuidePictures::Help2(cairo_t* cr) {
    Painter p(cr, fonts);
    Backdrop(cr, HELP_W, HELP_H, "bg2.jpg", 232, 200, 1);
    const Pt king{280, 200};
    Card(cr, "13c", king, 0.95);
    const Pt ace{100, 112}, queen{460, 112};
    Card(cr, "1d", ace, 0.9, -7);
    Card(cr, "12h", queen, 0.9, 7);
    // Each arrow bows down through its control at y 200 and ends beside the king's upper corner.
    Arrow(p, {{ace.x + 48, ace.y + 10}, {180, 200}, {king.x - 52, king.y - 10}}, 6);
    Arrow(p, {{queen.x - 48, queen.y + 10}, {380, 200}, {king.x + 52, king.y - 10}}, 6);
    Tick(p, {ace.x + 30, ace.y - 52}, 17);
    Tick(p, {queen.x + 30, queen.y - 52}, 17);
    Sparkles(cr, king, 60, 6, 0.9, 5);
}

void GuidePictures::Help3(cairo_t* cr) {
    Painter p(cr, fonts);
    Backdrop(cr, HELP_W, HELP_H, "bg3.jpg", 232, 230, 1);
    // A cleared table earns the stars.
    cairo_save(cr);
    // The dashed rounded box stands for the cleared table; save and restore undo the dash for
    // later strokes.
    p.RoundRectPath(150, 16, 260, 96, 14);
    const double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2);
    p.Color(Palette::GoldLight, 0.55);
    cairo_stroke(cr);
    cairo_restore(cr);
    Stars(cr, {280, 58}, 58, 0.85);
    Sparkles(cr, {280, 60}, 110, 8, 0.9, 3);
    // The stock: a face-down pile; its top card turns over on its way to the foundation.
    const Pt stock{130, 205}, foundation{430, 205};
    // Four backs step 2 px up and right each, from (−6, +6) to (0, 0). The top card is then drawn
    // at (+2, −2).
    for (int i = 0; i < 4; ++i)
        Card(cr, "Card Back1", {stock.x - 6 + 2 * i, stock.y + 6 - 2 * i}, 0.85);
    Card(cr, "Card Back1", {stock.x + 2, stock.y - 2}, 0.85);
    Card(cr, "6c", {foundation.x + 3, foundation.y + 3}, 0.85, 3);
    Card(cr, "5h", foundation, 0.85);
    // The turn is shown by two half-width frames (squeeze 0.5) between stock and foundation: the
    // back at alpha 0.75, then the face at 0.95.
    Card(cr, "Card Back1", {228, 200}, 0.85, 0, 0.75, 0.5);
    Card(cr, "5h", {322, 200}, 0.85, 0, 0.95, 0.5);
    Arrow(p, {{170, 140}, {280, 100}, {385, 138}}, 6);
}

void GuidePictures::Help4(cairo_t* cr) {
    Painter p(cr, fonts);
    Backdrop(cr, HELP_W, HELP_H, "bg4.jpg", 232, 220, 1);
    // A run of six cards played one after another, each one step from the last.
    const std::array<std::string, 6> run = {"4h", "5c", "6d", "7s", "8h", "9c"};
    for (int i = 0; i < 6; ++i) {
        // x steps 46 apart, y rises and falls by up to 12 along a sine, and the tilt goes from −10
        // to 10.
        Card(cr, run[static_cast<size_t>(i)], {268 + i * 46.0, 112 - std::sin(i * 0.6) * 12}, 0.62,
             -10 + 4 * i);
    }
    Arrow(p, {{262, 52}, {380, 10}, {505, 50}}, 5);
    // The gauge form of the banking scene, so the pearl flies to the gauge's first empty place.
    ComboBanking(cr, {390, 238}, {150, 60}, 0.85, true);
}

void GuidePictures::Help5(cairo_t* cr) {
    Painter p(cr, fonts);
    Backdrop(cr, HELP_W, HELP_H, "bg5.jpg", 232, 220, 1);
    // Coins lie on the cards that cover nothing; playing them sends the coin to the counter.
    const Pt left{72, 196}, right{178, 204};
    Card(cr, "4d", left, 0.85, -6);
    Card(cr, "10s", right, 0.85, 5);
    const Pt counter{215, 44};
    Put(cr, Art("MapScreen/GoldPanel.png"), counter, 0.9);
    p.Color(Palette::Ivory);
    // The figure is shifted right of the panel's centre, leaving room for the coin at counterCoin.
    p.Text(FontId::CaladeaBold, 26, "120", counter.x + 12, counter.y + 9, Align::Centre);
    const Pt counterCoin{counter.x - 72, counter.y};
    for (const Pt& from : {Pt{left.x + 4, left.y - 14}, Pt{right.x + 2, right.y - 16}}) {
        const Curve path{from, {from.x - 20, counter.y + 10}, counterCoin};
        // Coin ghosts sit at t 0.12 to 0.76 with alpha 0.3 to 0.9. A half-faded, larger coin stays
        // on the card it came from.
        for (int i = 0; i < 5; ++i) Coin(cr, path.At(0.12 + 0.16 * i), 0.95, 0.3 + 0.15 * i);
        Coin(cr, from, 1.1, 0.5);
    }
    Sparkles(cr, counterCoin, 26, 4, 0.9, 9);
    // The gold buys the ballroom's furnishings in the shop.
    const Canvas& room = RoomPicture();
    const double rw = 210, rh = 150, rx = 330, ry = 112;
    cairo_save(cr);
    // The shadow is drawn before the clip, so it shows outside the frame.
    p.SoftShadow(rx, ry, rw, rh, 10, 8, 0.5);
    p.RoundRectPath(rx, ry, rw, rh, 10);
    cairo_clip(cr);
    // The zoom fits 760 room pixels into the 210-wide panel, and the offset (−150, −60) is in room
    // pixels, before scaling.
    const double zoom = rw / 760.0;
    cairo_translate(cr, rx, ry);
    cairo_scale(cr, zoom, zoom);
    cairo_set_source_surface(cr, room.Surface(), -150, -60);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    // The frame is drawn after restore, so the clip does not cut it.
    p.GoldFrame(rx, ry, rw, rh, 10, 5);
    Arrow(p,
          {{counter.x + 98, counter.y + 4},
           {rx + rw * 0.55, counter.y - 6},
           {rx + rw * 0.55, ry - 8}},
          6);
}

void GuidePictures::Help6(cairo_t* cr) {
    Backdrop(cr, HELP_W, HELP_H, "bg6.jpg", 232, 220, 1);
    KeyToLock(cr, {120, 180}, {430, 165}, 1.0);
}

void GuidePictures::Help7(cairo_t* cr) {
    Painter p(cr, fonts);
    Backdrop(cr, HELP_W, HELP_H, "bg7.jpg", 232, 220, 1);
    CourtCountdown(cr, {200, 150}, {50, 150}, 0.95, 84);
    // The halves are two lessons: a thin gilt rule between them.
    cairo_move_to(cr, 282, 30);
    cairo_line_to(cr, 282, 260);
    p.Linear(0, 30, 0, 260,
             {{0, Palette::GoldLight}, {0.5, Palette::Gold}, {1, Palette::GoldLight}}, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    BowComesOff(cr, {352, 185}, {480, 185}, 0.92);
}

void GuidePictures::Help8(cairo_t* cr) {
    Painter p(cr, fonts);
    Backdrop(cr, HELP_W, HELP_H, "bg8.jpg", 232, 220, 1);
    const Canvas& bella = Art("HUD/BellaGUIwithFan.png");
    // y = 290 − h/2 + 20 puts her bottom edge at 310.
    Put(cr, bella, {82, 290 - bella.Height() * 0.5 + 20}, 1.0);
    // Wildcards and the joker wait in the fan beside her, as on the play screen.
    const Pt pivot{262, 350};
    const double radius = 150;
    const std::array<std::string, 3> fan = {"wildcards/w3", "wildcards/joker", "wildcards/w9"};
    for (int i = 0; i < 3; ++i) {
        // Fan angles are −128, −113 and −98 degrees round the pivot at radius 150. Adding 90 to
        // the tilt turns each card's top outward.
        const double a = (-128 + 15 * i) * kDeg;
        Card(cr, fan[static_cast<size_t>(i)],
             {pivot.x + std::cos(a) * radius, pivot.y + std::sin(a) * radius}, 0.7,
             -128 + 15 * i + 90);
    }
    // −83 is the fan's next step (−128 + 15·3), the place the w7 leaves from.
    const double a = -83 * kDeg;
    const Pt slot{pivot.x + std::cos(a) * radius, pivot.y + std::sin(a) * radius};
    const Pt foundation{470, 188};
    Card(cr, "3s", {foundation.x + 3, foundation.y + 3}, 0.85, 3);
    Card(cr, "12d", foundation, 0.85);
    const Curve path{slot, {380, 10}, foundation};
    Flight(cr, "wildcards/w7", path, 0.1, 0.55, 3, 0.8, 7, -8);
    Arrow(p, {{400, 78}, {450, 70}, {468, 112}}, 5);
    Sparkles(cr, path.At(0.55), 55, 6, 0.9, 21);
}

void GuidePictures::Help9(cairo_t* cr) {
    Painter p(cr, fonts);
    Backdrop(cr, HELP_W, HELP_H, "bg9.jpg", 232, 220, 1);
    // The three powerups in their corner of the bottom panel, all charged.
    const double s = 0.88, gx = 18, gy = 88;
    cairo_save(cr);
    // Inside this scaled frame, the button coordinates are in the panel image's own pixels.
    cairo_translate(cr, gx, gy);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, Art("HUD/PowerupsBackground.png").Surface(), 0, 0);
    cairo_paint(cr);
    struct Button {
        const char* name;
        double x;
        double y;
    };
    for (const Button& b :
         {Button{"Cupid", 0, 16}, Button{"Lyre", 105, 30}, Button{"Bird", 210, 44}}) {
        const Canvas& full = Art(std::string("HUD/") + b.name + ".png");
        const Canvas& frame = Art(std::string("HUD/") + b.name + "Frame.png");
        p.Glow(b.x + full.Width() / 2.0, b.y + full.Height() / 2.0, full.Height() * 0.75,
               Palette::Candle, 0.55);
        // Each button is the full image with its frame painted over it at the same corner.
        cairo_set_source_surface(cr, full.Surface(), b.x, b.y);
        cairo_paint(cr);
        cairo_set_source_surface(cr, frame.Surface(), b.x, b.y);
        cairo_paint(cr);
    }
    cairo_restore(cr);
    Sparkles(cr, {160, 140}, 140, 12, 0.9, 77);
    // The chapter's goals, each ticked off, and the story item the chapter hides.
    const double px = 350, py = 26, pw = 190, ph = 150;
    p.SoftShadow(px, py, pw, ph, 10, 8, 0.45);
    p.Panel(px, py, pw, ph, 10, Palette::Ivory, Palette::Parchment, 4);
    for (int i = 0; i < 3; ++i) {
        // Rows are 40 apart. The two ink lines vary in length with i % 2, so neighbouring goals
        // differ.
        const double y = py + 36 + i * 40;
        Tick(p, {px + 30, y}, 12);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        p.Color(Palette::Ink, 0.35);
        cairo_move_to(cr, px + 54, y - 4);
        cairo_line_to(cr, px + pw - 24 - (i % 2) * 30, y - 4);
        cairo_move_to(cr, px + 54, y + 6);
        cairo_line_to(cr, px + pw - 60 + (i % 2) * 20, y + 6);
        cairo_stroke(cr);
    }
    const Canvas& item = Art("Story Items/Large/StoryItem2.png");
    p.Glow(474, 214, 70, Palette::Candle, 0.5);
    // 118 / width sizes the item to 118 px wide. The max(1, …) keeps a zero width from dividing by
    // zero.
    Put(cr, item, {474, 214}, 118.0 / std::max(1, item.Width()), -6);
    Sparkles(cr, {474, 214}, 60, 6, 0.9, 29);
}

// --- Hint scrolls --------------------------------------------------------------------------

void GuidePictures::Hint1(cairo_t* cr) {
    Painter p(cr, fonts);
    Backdrop(cr, HINT_W, HINT_H, "bg1.jpg", 350, 280, 1);
    Card(cr, "8s", {168, 112}, 0.72);
    const Curve path{{45, 135}, {90, 20}, {168, 112}};
    // Smaller scale and a tighter arc than Help1's flight, to fit the hint's smaller canvas.
    Flight(cr, "7h", path, 0.15, 0.6, 3, 0.72, -25, 14);
    Badge(p, {208, 38}, 19, "\u00b11");
}

void GuidePictures::Hint2(cairo_t* cr) {
    Backdrop(cr, HINT_W, HINT_H, "bg4.jpg", 350, 280, 1);
    // Without the gauge the pearl lands on the window's rim.
    ComboBanking(cr, {140, 140}, {92, 42}, 0.6, false);
}

void GuidePictures::Hint3(cairo_t* cr) {
    Backdrop(cr, HINT_W, HINT_H, "bg7.jpg", 350, 280, 1);
    CourtCountdown(cr, {168, 92}, {42, 92}, 0.7, 50);
}

void GuidePictures::Hint4(cairo_t* cr) {
    Backdrop(cr, HINT_W, HINT_H, "bg2.jpg", 350, 280, 1);
    BowComesOff(cr, {62, 112}, {168, 112}, 0.72);
}

void GuidePictures::Hint5(cairo_t* cr) {
    Backdrop(cr, HINT_W, HINT_H, "bg6.jpg", 350, 280, 1);
    KeyToLock(cr, {55, 110}, {180, 100}, 0.68);
}

void GuidePictures::Hint6(cairo_t* cr) {
    Painter p(cr, fonts);
    Backdrop(cr, HINT_W, HINT_H, "bg3.jpg", 350, 280, 1);
    // The event card lifts off the table and its coin flies to the counter.
    const Curve path{{135, 140}, {140, 110}, {150, 88}};
    // t runs 0 to 1, so the ghosts sit at t 0, 1/3 and 2/3 below the lifted card.
    Flight(cr, "special/event card", path, 0.0, 1.0, 3, 0.78, -6, 6);
    p.Glow(150, 88, 70, Palette::Candle, 0.3);
    const Curve coinPath{{130, 70}, {70, 20}, {30, 30}};
    // Ghosts at t 0.1 to 0.7 grow more opaque toward the counter end, where the solid coin sits.
    for (int i = 0; i < 4; ++i) Coin(cr, coinPath.At(0.1 + 0.2 * i), 0.9, 0.3 + 0.15 * i);
    Coin(cr, coinPath.b, 1.15);
    Sparkles(cr, coinPath.b, 18, 3, 0.7, 11);
    Sparkles(cr, {150, 88}, 55, 5, 0.8, 13);
}

// --- Assembly ------------------------------------------------------------------------------

Canvas GuidePictures::Help(int page) {
    Canvas canvas(HELP_W, HELP_H);
    cairo_t* cr = canvas.Cr();
    Painter p(cr, fonts);
    const double r = 16;
    // Every scene is clipped to a rounded rectangle of radius 16, so nothing spills past the
    // corners.
    cairo_save(cr);
    p.RoundRectPath(0, 0, HELP_W, HELP_H, r);
    cairo_clip(cr);
    // Page numbers other than 1 to 8, including ones out of range, draw page 9.
    switch (page) {
        case 1:
            Help1(cr);
            break;
        case 2:
            Help2(cr);
            break;
        case 3:
            Help3(cr);
            break;
        case 4:
            Help4(cr);
            break;
        case 5:
            Help5(cr);
            break;
        case 6:
            Help6(cr);
            break;
        case 7:
            Help7(cr);
            break;
        case 8:
            Help8(cr);
            break;
        default:
            Help9(cr);
            break;
    }
    cairo_restore(cr);
    // The frame is drawn after restore, outside the clip. The 0.5 inset and 1-px smaller size keep
    // its stroke inside the canvas.
    p.GoldFrame(0.5, 0.5, HELP_W - 1, HELP_H - 1, r, 4);
    return canvas;
}

Canvas GuidePictures::Hint(int number) {
    Canvas canvas(HINT_W, HINT_H);
    cairo_t* cr = canvas.Cr();
    // Hints get no clip or frame. Any number other than 1 to 5 draws hint 6.
    switch (number) {
        case 1:
            Hint1(cr);
            break;
        case 2:
            Hint2(cr);
            break;
        case 3:
            Hint3(cr);
            break;
        case 4:
            Hint4(cr);
            break;
        case 5:
            Hint5(cr);
            break;
        default:
            Hint6(cr);
            break;
    }
    return canvas;
}

bool GuidePictures::Generate(AssetWriter& out, std::string& error) {
    // Every picture is rendered before any is written. An error recorded by Art or the room during
    // rendering returns it and writes nothing.
    std::vector<std::pair<std::string, Canvas>> pictures;
    for (int i = 1; i <= HELP_PAGES; ++i) {
        pictures.emplace_back("graphics/Hints/help" + std::to_string(i) + ".png", Help(i));
    }
    for (int i = 1; i <= HINTS; ++i) {
        pictures.emplace_back("graphics/Hints/Hint" + std::to_string(i) + ".png", Hint(i));
    }
    // firstError is a member that is never cleared, so an error from an earlier call also stops
    // later ones.
    if (!firstError.empty()) {
        error = firstError;
        return false;
    }
    for (const auto& [rel, canvas] : pictures) out.Png(canvas, rel);
    return true;
}

bool GuidePictures::Preview(const FontLibrary& fonts, const std::string& dataDir,
                            const std::string& outPng, std::string& error) {
    GuidePictures guide(fonts, dataDir);
    const int gap = 16;
    const int cols = 3;
    // Rows come from ceiling division: 9 pages in 3 columns give 3 rows, and 6 hints give 2.
    const int helpRows = (HELP_PAGES + cols - 1) / cols;
    const int hintRows = (HINTS + cols - 1) / cols;
    const int width = cols * HELP_W + (cols + 1) * gap;
    const int height = helpRows * (HELP_H + gap) + hintRows * (HINT_H + gap) + gap;
    Canvas sheet(width, height);
    cairo_t* cr = sheet.Cr();
    // The instruction page's parchment, roughly, so the pictures are judged where they sit.
    Painter p(cr, fonts);
    cairo_rectangle(cr, 0, 0, width, height);
    p.Linear(0, 0, 0, height, {{0, Palette::Parchment}, {1, Palette::ParchmentDark}});
    cairo_fill(cr);
    for (int i = 0; i < HELP_PAGES; ++i) {
        Canvas pic = guide.Help(i + 1);
        cairo_set_source_surface(cr, pic.Surface(), gap + (i % cols) * (HELP_W + gap),
                                 gap + (i / cols) * (HELP_H + gap));
        cairo_paint(cr);
    }
    const int hintTop = gap + helpRows * (HELP_H + gap);
    for (int i = 0; i < HINTS; ++i) {
        Canvas pic = guide.Hint(i + 1);
        // Hints use the help columns' pitch, centred in each column. Their gold frames sit 6 px
        // outside the picture.
        const double x = gap + (i % cols) * (HELP_W + gap) + (HELP_W - HINT_W) / 2.0;
        const double y = hintTop + (i / cols) * (HINT_H + gap);
        cairo_set_source_surface(cr, pic.Surface(), x, y);
        cairo_paint(cr);
        p.GoldFrame(x - 6, y - 6, HINT_W + 12, HINT_H + 12, 4, 6);
    }
    // Errors are checked only after every picture is drawn, and the sheet is written only if none
    // occurred. A failed write is reported with the path.
    if (!guide.firstError.empty()) {
        error = guide.firstError;
        return false;
    }
    if (cairo_surface_write_to_png(sheet.Surface(), outPng.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + outPng;
        return false;
    }
    return true;
}
