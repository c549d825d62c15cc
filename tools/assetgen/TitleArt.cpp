/*
 * Draws the title-screen artwork with cairo and writes each picture to a path under the output: a
 * dusk sky, a foreground finished against that sky, a cloud strip that tiles sideways, a lightning
 * bolt, an oak, a pair of eyes, four crow poses, a raised forearm, a logo, menu buttons and
 * player-list panels. Generate drives it. It renders the sky first because Foreground needs that
 * canvas, then renders and saves every other picture in turn. The helpers in the anonymous
 * namespace share the dusk colour constants, the 1024×768 frame and the horizon at y 405, so
 * layers saved as separate files line up when stacked. Each picture seeds its own Random or
 * SceneKit with a fixed number. Preview loads the saved files back from a data directory and
 * composites them at fixed offsets into one screen image, reporting the first failure through its
 * error string.
 */
#include "TitleArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Palette.h"
#include "Random.h"
#include "SceneKit.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// Full-screen size. Sky, Foreground, the cloud strip and the logo use this width, and Preview
// composes onto a canvas of exactly this size.
constexpr int kW = 1024;
constexpr int kH = 768;
// Y of the horizon. The sky gradient is handed this line, Sky fills everything below it with flat
// amber, and Foreground stands the hills, far trees, hall and ground on it.
constexpr double kHorizon = 405;

// Dusk colours of the scene, shared by the layers so they sit together.
const Rgb kIndigo{0.085, 0.075, 0.215};
const Rgb kPlum{0.300, 0.185, 0.380};
const Rgb kDuskRose{0.760, 0.420, 0.460};
const Rgb kAmber{0.960, 0.660, 0.440};
const Rgb kCloudDark{0.235, 0.190, 0.300};
const Rgb kCloudLit{0.860, 0.520, 0.540};
const Rgb kFoliage{0.045, 0.095, 0.085};
const Rgb kBark{0.095, 0.070, 0.080};
// Stone colour for the house and the gatepost: parchment mixed with plum by 0.4, then darkened by
// 0.34. Both draw from it, so they read as the same stone.
const Rgb kStoneDusk = Palette::Parchment.Mix(kPlum, 0.4).Darker(0.34);
const Rgb kGlove = Palette::Ivory.Lighter(0.2);
const Rgb kShawl = Palette::RoseDeep.Lighter(0.08);
const Rgb kHair{0.300, 0.170, 0.110};

// A flat canvas of one colour, the backdrop small layers are finished against.
Canvas Flat(int w, int h, const Rgb& c) {
    Canvas canvas(w, h);
    // cairo_paint covers the whole surface without a path, so the canvas comes back opaque in one
    // colour. Tree, Crow and Hand pass such a canvas to FinishLayer as their backdrop.
    cairo_set_source_rgb(canvas.Cr(), c.r, c.g, c.b);
    cairo_paint(canvas.Cr());
    return canvas;
}

// A tapering limb along a gentle curve, with a warm rim of dusk light on its upper side.
void Limb(const Painter& p, double x0, double y0, double x1, double y1, double bend, double w0,
          double w1) {
    cairo_t* cr = p.Cr();
    // Control point of a quadratic Bézier: the chord's midpoint pushed sideways by bend times the
    // chord's perpendicular. For (0,0) to (100,0) with bend 0.1 this gives (50,10), and the curve
    // bows 5 px down at its middle, half the control offset.
    const double mx = (x0 + x1) / 2 - (y1 - y0) * bend, my = (y0 + y1) / 2 + (x1 - x0) * bend;
    // The curve is cut into ten straight pieces so each can be stroked at its own width, which is
    // what makes the limb taper.
    const int steps = 10;
    // Round caps let neighbouring pieces of different widths overlap without notches at their
    // joins.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Pass 0 strokes every piece as the rose rim, shifted right and up by a fraction of its width.
    // Pass 1 then strokes the bark on the true curve over it, so only a sliver of rim shows on the
    // upper side. Swapping the passes would bury the bark under the rim.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < steps; ++i) {
            const double t0 = static_cast<double>(i) / steps, t1 = (i + 1.0) / steps;
            auto at = [&](double t, double& x, double& y) {
                x = (1 - t) * (1 - t) * x0 + 2 * t * (1 - t) * mx + t * t * x1;
                y = (1 - t) * (1 - t) * y0 + 2 * t * (1 - t) * my + t * t * y1;
            };
            double ax = 0, ay = 0, bx = 0, by = 0;
            at(t0, ax, ay);
            at(t1, bx, by);
            // Width at the middle of the piece, interpolated from w0 to w1. With w0 26 and w1
            // 16.12, the first piece (mid t 0.05) gets about 25.5.
            const double w = w0 + (w1 - w0) * (t0 + t1) / 2;
            if (pass == 0) {
                cairo_move_to(cr, ax + w * 0.18, ay - w * 0.22);
                cairo_line_to(cr, bx + w * 0.18, by - w * 0.22);
                p.Color(kDuskRose.Darker(0.35), 0.8);
            } else {
                cairo_move_to(cr, ax, ay);
                cairo_line_to(cr, bx, by);
                p.Color(kBark);
            }
            cairo_set_line_width(cr, w);
            cairo_stroke(cr);
        }
    }
}

// Branches of the oak from (x, y); the tips are collected for the leaf clumps.
void Branch(const Painter& p, Random& rng, double x, double y, double angle, double length,
            double width, int depth, std::vector<std::pair<double, double>>& tips,
            double pictureW) {
    // A limb that would run out of the picture ends short of its side, each at its own
    // distance, so the sprays at their tips do not line up along the edge.
    const double reach = std::cos(angle) * length;
    // Margin to keep from the picture's sides, wider for thicker, higher limbs: 50 px at depth 2
    // and 34 px at depth 0.
    const double inset = 34 + 8 * depth;
    if (x + reach > pictureW - inset || x + reach < inset) {
        // Room is the distance from the start to the margin on the side the limb heads for.
        const double room = reach > 0 ? pictureW - inset - x : x - inset;
        // Shortens the limb so it ends a random 0–36 px short of the margin. The 0.25 floor keeps
        // at least a quarter of its length even when room is already small or negative. Example: x
        // 300, angle 0, length 120, depth 2, width 420 gives reach 120 and room 70; with a draw of
        // 10 the factor is 60/120, so the limb ends at x 360.
        length *= std::max(0.25, (room - rng.Range(0, 36)) / std::fabs(reach));
    }
    const double x1 = x + std::cos(angle) * length, y1 = y + std::sin(angle) * length;
    // The limb starts at full width and ends at 0.62 of it. Children start at 0.6 of the parent's
    // start width, so each fork is a step narrower.
    Limb(p, x, y, x1, y1, rng.Range(-0.15, 0.15), width, width * 0.62);
    // Depth counts the levels still to grow. At 0 the limb is a twig: its end is recorded for a
    // leaf spray and recursion stops.
    if (depth == 0) {
        tips.emplace_back(x1, y1);
        return;
    }
    const int children = rng.Int(2, 3);
    for (int i = 0; i < children; ++i) {
        // Fans the children evenly about the parent's angle. Three children get offsets of −1, 0
        // and +1 times a random 0.45–0.7 rad; two get ±0.5 times it.
        const double spread = (i - (children - 1) / 2.0) * rng.Range(0.45, 0.7);
        // Old oaks spread sideways: every fork leans back towards the horizontal a little.
        double a = angle + spread + rng.Range(-0.12, 0.12);
        // In screen coordinates y grows downward, so upward limbs have negative angles. An angle
        // below −π/2 points up-left and is pushed by −0.08 towards −π (level, leftward). Any other
        // angle is pushed by +0.08 towards 0 (level, rightward). For example, −2.45 becomes −2.53.
        a += (a < -kPi / 2 ? -0.08 : 0.08);
        Branch(p, rng, x1, y1, a, length * rng.Range(0.62, 0.8), width * 0.6, depth - 1, tips,
               pictureW);
    }
}

// A rounded clump of oak leaves; the side facing the afterglow (lower right) catches it.
void LeafClump(const Painter& p, Random& rng, double x, double y, double r) {
    cairo_t* cr = p.Cr();
    // A base disc shaded by a radial gradient whose centre sits a quarter radius to the lower
    // right, so the clump's body is lighter on the lit side before any leaves go on.
    p.Radial(x + r * 0.25, y + r * 0.2, 0, r * 1.05, {{0, kFoliage.Lighter(0.06)}, {1, kFoliage}},
             {1, 1});
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    // Leaf count grows with size: r 30 gives 42 leaves and r 52 gives 72.
    const int leaves = static_cast<int>(r * 1.4);
    for (int i = 0; i < leaves; ++i) {
        // The square root of a uniform 0.55–1 puts leaves between about 0.74r and r, spread evenly
        // by area over that ring rather than crowding at its inner edge.
        const double a = rng.Range(0, 2 * kPi), d = r * std::sqrt(rng.Range(0.55, 1.0));
        const double lx = x + std::cos(a) * d, ly = y + std::sin(a) * d;
        // Light from the low sky ahead: lower and right-hand edges glow rose-amber.
        const double lit = std::clamp(0.5 * (std::cos(a - 0.6) + 0.2), 0.0, 1.0);
        const Rgb c = kFoliage.Lighter(0.05).Mix(kDuskRose.Darker(0.25), lit * 0.55);
        p.Leaf(lx, ly, rng.Range(5, 9), a + rng.Range(-0.8, 0.8), c);
    }
}

// Paints one soft puff without any path. It sets a vertical gradient spanning y − r to y + r as
// the source, then paints that through a radial alpha mask. The alpha argument is the opacity at
// the centre.
void StormCloud(const Painter& p, double x, double y, double r, double alpha) {
    cairo_t* cr = p.Cr();
    // Dark above, lit rose from below by the sun under the horizon.
    p.Linear(0, y - r, 0, y + r,
             {{0, kCloudDark}, {0.55, kCloudDark.Mix(kCloudLit, 0.35)}, {1, kCloudLit}});
    // Mask stops: full alpha at the centre, 0.8 of it at 0.55r, and transparent at the rim, giving
    // a soft edge with no visible circle.
    cairo_pattern_t* mask = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(mask, 0.55, 0, 0, 0, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
    cairo_mask(cr, mask);
    // Releases this function's reference to the mask pattern once it has been used.
    cairo_pattern_destroy(mask);
}

// Draws the post at fixed pixels along the picture's right side, x 870–975 and from y 468 down
// past the bottom. It builds the shaft first, then the joints, the cornice and the urn, and puts
// the ivy on top.
void Gatepost(const Painter& p) {
    cairo_t* cr = p.Cr();
    const Rgb stone = kStoneDusk.Darker(0.12);
    // Shaft, running off the bottom of the picture.
    cairo_rectangle(cr, 884, 520, 78, kH - 520);
    p.Linear(884, 0, 962, 0,
             {{0, stone.Mix(kAmber, 0.15)}, {0.25, stone}, {1, stone.Darker(0.45)}});
    cairo_fill(cr);
    // Rusticated joints.
    cairo_set_line_width(cr, 1.2);
    p.Color(stone.Darker(0.5), 0.45);
    // Joints every 44 px from y 560 to the bottom. They are all added to one path and stroked
    // once.
    for (double y = 560; y < kH; y += 44) {
        cairo_move_to(cr, 884, y);
        cairo_line_to(cr, 962, y);
    }
    cairo_stroke(cr);
    // Moulded cornice.
    cairo_rectangle(cr, 874, 506, 98, 16);
    cairo_rectangle(cr, 879, 500, 88, 8);
    p.Linear(874, 0, 972, 0,
             {{0, stone.Lighter(0.2)}, {0.3, stone.Lighter(0.05)}, {1, stone.Darker(0.4)}});
    cairo_fill(cr);
    p.Color(stone.Darker(0.55), 0.5);
    // A thin dark band under the cornice at y 520, where the shaft begins, reads as its shadow.
    cairo_rectangle(cr, 874, 520, 98, 2);
    cairo_fill(cr);
    // A stone urn with a broad flat rim on top.
    cairo_move_to(cr, 904, 500);
    cairo_line_to(cr, 941, 500);
    cairo_line_to(cr, 936, 492);
    cairo_curve_to(cr, 960, 488, 972, 478, 972, 472);
    cairo_line_to(cr, 873, 472);
    cairo_curve_to(cr, 873, 478, 885, 488, 909, 492);
    cairo_close_path(cr);
    p.Linear(873, 0, 972, 0, {{0, stone.Lighter(0.18)}, {0.35, stone}, {1, stone.Darker(0.45)}});
    cairo_fill(cr);
    cairo_rectangle(cr, 870, 468, 105, 5);
    p.Linear(870, 0, 975, 0, {{0, stone.Lighter(0.3)}, {1, stone.Darker(0.3)}});
    cairo_fill(cr);
    // Ivy over the cornice's left shoulder, clear of the lower shaft.
    Random rng(41);
    for (int i = 0; i < 46; ++i) {
        const double t = rng.Unit();
        // With t uniform, t squared keeps most leaves near the cornice and lets fewer trail down,
        // up to about 90 px below it. Example: t 0.5 gives a centre at (893, 520.5) before jitter.
        const double x = 878 + t * 30 + rng.Range(-6, 6), y = 498 + t * t * 90 + rng.Range(-5, 5);
        p.Leaf(x, y, rng.Range(6, 10), rng.Range(0, 2 * kPi),
               Palette::GreenDeep.Mix(kDuskRose, rng.Range(0.0, 0.25)).Darker(0.2));
    }
}

// The lady on the lawn, seen from the front, feet at (cx, feet). Her raised forearm is a
// separate picture hinged at her elbow.
void Lady(const Painter& p, double cx, double feet) {
    cairo_t* cr = p.Cr();
    // Body heights measured up from the feet. With feet at 700, as Foreground passes, the waist is
    // at 572, the shoulders at 548 and the head centre at 527.
    const double waist = feet - 128, shoulder = feet - 152;
    // Shadow on the grass, thrown towards us by the afterglow.
    p.EllipsePath(cx + 6, feet + 2, 40, 6);
    p.Color(Palette::Black, 0.35);
    cairo_fill(cr);
    // The shawl behind her shoulders, falling past her sides.
    cairo_move_to(cr, cx - 24, shoulder + 4);
    cairo_curve_to(cr, cx - 10, shoulder - 6, cx + 10, shoulder - 6, cx + 24, shoulder + 4);
    cairo_curve_to(cr, cx + 30, shoulder + 40, cx + 34, shoulder + 70, cx + 32, shoulder + 96);
    cairo_line_to(cr, cx + 22, shoulder + 98);
    cairo_line_to(cr, cx - 30, shoulder + 70);
    cairo_curve_to(cr, cx - 34, shoulder + 46, cx - 30, shoulder + 24, cx - 24, shoulder + 4);
    cairo_close_path(cr);
    p.Linear(cx - 34, 0, cx + 34, 0, {{0, kShawl.Lighter(0.1)}, {1, kShawl.Darker(0.4)}});
    cairo_fill(cr);
    // Skirt: a column of white muslin falling from the high waist.
    cairo_move_to(cr, cx - 14, waist);
    cairo_line_to(cr, cx + 14, waist);
    cairo_curve_to(cr, cx + 20, waist + 50, cx + 28, waist + 100, cx + 32, feet);
    cairo_curve_to(cr, cx + 10, feet + 5, cx - 10, feet + 5, cx - 30, feet);
    cairo_curve_to(cr, cx - 26, waist + 100, cx - 20, waist + 50, cx - 14, waist);
    cairo_close_path(cr);
    p.Linear(cx - 30, 0, cx + 32, 0,
             {{0, Palette::Ivory.Mix(kAmber, 0.15)},
              {0.45, Palette::Ivory},
              {1, Palette::Silver.Mix(kPlum, 0.3)}});
    cairo_fill(cr);
    // Folds.
    cairo_set_line_width(cr, 1.2);
    // Five fold lines fanning from 4 px apart at the waist to 11 px apart at the hem. All go into
    // one path and are stroked once.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, cx + i * 4, waist + 8);
        cairo_curve_to(cr, cx + i * 6, waist + 50, cx + i * 9, waist + 90, cx + i * 11, feet - 2);
    }
    p.Color(Palette::Silver.Mix(kPlum, 0.4), 0.45);
    cairo_stroke(cr);
    // A hem of rose ribbon, and slippers peeping out.
    cairo_move_to(cr, cx - 30, feet - 6);
    cairo_curve_to(cr, cx - 10, feet - 1, cx + 10, feet - 1, cx + 32, feet - 6);
    cairo_set_line_width(cr, 2.5);
    p.Color(Palette::Rose, 0.8);
    cairo_stroke(cr);
    // Side takes −1 and +1 only, giving one slipper 7 px to each side of centre. The same pattern
    // mirrors the sleeves, eyes and curls below.
    for (int side = -1; side <= 1; side += 2) {
        p.EllipsePath(cx + side * 7, feet + 1, 5, 2.5);
        p.Color(Palette::Rose.Darker(0.2));
        cairo_fill(cr);
    }
    // Bodice and short puffed sleeves.
    cairo_move_to(cr, cx - 15, shoulder + 2);
    cairo_line_to(cr, cx + 15, shoulder + 2);
    cairo_line_to(cr, cx + 14, waist + 1);
    cairo_line_to(cr, cx - 14, waist + 1);
    cairo_close_path(cr);
    p.Linear(cx - 15, 0, cx + 15, 0, {{0, Palette::Ivory}, {1, Palette::Silver.Mix(kPlum, 0.2)}});
    cairo_fill(cr);
    // The neckline: bare shoulders and a square-cut bodice.
    cairo_move_to(cr, cx - 15, shoulder + 2);
    cairo_curve_to(cr, cx - 9, shoulder - 3, cx + 9, shoulder - 3, cx + 15, shoulder + 2);
    cairo_line_to(cr, cx + 10, shoulder + 9);
    cairo_line_to(cr, cx - 10, shoulder + 9);
    cairo_close_path(cr);
    p.Color(Palette::Skin.Darker(0.08));
    cairo_fill(cr);
    // Her right arm (on our right) hangs by her side, gloved, holding the shawl.
    cairo_move_to(cr, cx + 17, shoulder + 6);
    cairo_curve_to(cr, cx + 23, shoulder + 24, cx + 24, shoulder + 42, cx + 22, shoulder + 60);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    p.Color(kGlove.Darker(0.12));
    cairo_stroke(cr);
    p.EllipsePath(cx + 22, shoulder + 62, 4.5, 5.5);
    p.Color(kGlove.Darker(0.08));
    cairo_fill(cr);
    // Her left upper arm (on our left) goes out to the elbow at (cx - 25, shoulder + 21),
    // where the raised forearm joins.
    cairo_move_to(cr, cx - 16, shoulder + 6);
    cairo_line_to(cr, cx - 25, shoulder + 19);
    cairo_set_line_width(cr, 7.5);
    p.Color(kGlove);
    cairo_stroke(cr);
    // Sleeves go on after both arms so their puffs cover the tops of the arms.
    for (int side = -1; side <= 1; side += 2) {
        p.EllipsePath(cx + side * 16, shoulder + 5, 6.5, 5.5);
        p.Color(Palette::Ivory.Lighter(0.3));
        cairo_fill(cr);
    }
    // The sash under the bust, with a small bow.
    cairo_rectangle(cr, cx - 14.5, waist - 3, 29, 4);
    p.Color(Palette::Rose);
    cairo_fill(cr);
    p.EllipsePath(cx - 3, waist - 1, 3, 2.2);
    p.EllipsePath(cx + 3, waist - 1, 3, 2.2);
    p.Color(Palette::Rose.Darker(0.15));
    cairo_fill(cr);
    // The shawl's ends over her forearm on our right.
    cairo_move_to(cr, cx + 18, shoulder + 52);
    cairo_curve_to(cr, cx + 30, shoulder + 56, cx + 34, shoulder + 70, cx + 30, shoulder + 92);
    cairo_line_to(cr, cx + 22, shoulder + 92);
    cairo_curve_to(cr, cx + 22, shoulder + 76, cx + 20, shoulder + 64, cx + 18, shoulder + 52);
    cairo_close_path(cr);
    p.Color(kShawl.Darker(0.1));
    cairo_fill(cr);
    // Neck, face and hair.
    cairo_rectangle(cr, cx - 3.5, shoulder - 12, 7, 12);
    p.Color(Palette::Skin.Darker(0.15));
    cairo_fill(cr);
    // The head centre is 21 px above the shoulders. The neck rectangle rises 12 px from the
    // shoulders to meet the face.
    const double hy = shoulder - 21;
    p.EllipsePath(cx, hy, 9.5, 12);
    p.Radial(cx - 3, hy - 3, 0, 14, {{0, Palette::Skin}, {1, Palette::Skin.Darker(0.18)}}, {1, 1});
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        p.EllipsePath(cx + side * 3.6, hy + 1, 1.3, 1.6);
        p.Color(Palette::Ink);
        cairo_fill(cr);
        // A rose glow low on each cheek, drawn after each eye.
        p.Glow(cx + side * 5, hy + 5, 3.5, Palette::Rose, 0.5);
    }
    p.EllipsePath(cx, hy + 7, 2.2, 1.1);
    p.Color(Palette::Rose.Darker(0.15));
    cairo_fill(cr);
    // Hair parted in the middle with curls at the temples and a knot on top.
    cairo_move_to(cr, cx - 10, hy - 1);
    cairo_curve_to(cr, cx - 11, hy - 14, cx - 4, hy - 15, cx, hy - 12);
    cairo_curve_to(cr, cx + 4, hy - 15, cx + 11, hy - 14, cx + 10, hy - 1);
    cairo_curve_to(cr, cx + 7, hy - 8, cx + 3, hy - 9, cx, hy - 7);
    cairo_curve_to(cr, cx - 3, hy - 9, cx - 7, hy - 8, cx - 10, hy - 1);
    cairo_close_path(cr);
    cairo_arc(cr, cx, hy - 16, 6, 0, 2 * kPi);
    for (int side = -1; side <= 1; side += 2) {
        // A new sub-path stops cairo_arc from joining each curl to the previous point with a
        // straight segment.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * 9.5, hy, 3, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * 9, hy + 4.5, 2.5, 0, 2 * kPi);
    }
    // One gradient from above the knot to below the temple curls shades the cap, the knot and all
    // the curls as one mass.
    p.Linear(0, hy - 22, 0, hy + 6, {{0, kHair.Lighter(0.2)}, {1, kHair.Darker(0.3)}});
    cairo_fill(cr);
    // A rose ribbon stroked across the top of the hair.
    cairo_move_to(cr, cx - 6, hy - 13);
    cairo_curve_to(cr, cx - 2, hy - 17, cx + 2, hy - 17, cx + 6, hy - 13);
    cairo_set_line_width(cr, 1.8);
    p.Color(Palette::Rose);
    cairo_stroke(cr);
}

// Lays the house on the horizon centred at x 512. Chimneys go behind it, the building itself comes
// from the kit, and window and lamp glows are laid over it.
void Hall(SceneKit& k, const Painter& p) {
    cairo_t* cr = p.Cr();
    const double cx = 512, w = 440, h = 155;
    const Rgb stone = kStoneDusk;
    // Chimney stacks behind the roofline.
    for (double x : {360.0, 652.0}) {
        const double top = kHorizon - h * 0.76 - 8;
        cairo_rectangle(cr, x - 7, top, 14, 30);
        p.Color(stone.Darker(0.35));
        cairo_fill(cr);
        cairo_rectangle(cr, x - 9, top - 3, 18, 4);
        p.Color(stone.Darker(0.2));
        cairo_fill(cr);
    }
    k.Manor(cx, kHorizon, w, h, stone, true);
    // The glow of the lit rooms and the lamps either side of the door.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (r == 2 && c == 2) continue;
            const double bw = w * 0.48, bx = cx - bw / 2;
            p.Glow(bx + bw * 0.12 + c * bw * 0.18, kHorizon - h * 0.82 + r * h * 0.3, 14,
                   Palette::Candle, 0.28);
        }
    }
    for (int side = -1; side <= 1; side += 2) {
        for (int c = 0; c < 3; ++c) {
            // Three columns of glows on each wing. The left wing's columns sit at x 316.2, 351.4
            // and 386.6; the right wing's at 633, 668.2 and 703.4.
            const double wx = cx + side * w * 0.36 - w * 0.14 + w * 0.055 + c * w * 0.08;
            for (int r = 0; r < 2; ++r)
                p.Glow(wx, kHorizon - h * 0.46 + r * h * 0.26, 12, Palette::Candle, 0.22);
        }
        // A lamp at x 478 and another at x 546, at y 375: a wide candle glow with a small white
        // core painted on top.
        p.Glow(cx + side * 34, kHorizon - 30, 26, Palette::Candle, 0.5);
        cairo_arc(cr, cx + side * 34, kHorizon - 30, 2.5, 0, 2 * kPi);
        p.Color(Palette::White);
        cairo_fill(cr);
    }
}

}  // namespace

Canvas TitleArt::Sky() const {
    Canvas canvas(kW, kH);
    Painter p(canvas.Cr(), fonts);
    // The kit gets its own seed, separate from the foreground's.
    SceneKit k(p, 5100);
    k.Sky({{0, kIndigo}, {0.3, kPlum}, {0.68, kDuskRose}, {0.9, kAmber}, {1, kAmber.Lighter(0.2)}},
          kHorizon);
    // Fills the ground area too, so the sky image has no empty region below the horizon.
    cairo_rectangle(canvas.Cr(), 0, kHorizon, kW, kH - kHorizon);
    p.Color(kAmber.Lighter(0.2));
    cairo_fill(canvas.Cr());
    k.Stars(90, 210);
    k.Moon(820, 120, 30);
    // Thin veils of cloud drawn across the moon.
    for (int i = 0; i < 3; ++i) {
        const double y = 112 + i * 13;
        cairo_save(canvas.Cr());
        cairo_translate(canvas.Cr(), 812 + i * 14, y);
        cairo_scale(canvas.Cr(), 1, 0.14);
        p.Radial(0, 0, 0, 90, {{0, kCloudDark.Lighter(0.25)}, {1, kCloudDark}},
                 {0.55 - i * 0.1, 0});
        cairo_arc(canvas.Cr(), 0, 0, 90, 0, 2 * kPi);
        cairo_fill(canvas.Cr());
        cairo_restore(canvas.Cr());
    }
    // The afterglow low over the hall.
    p.Glow(512, kHorizon, 420, kAmber.Lighter(0.3), 0.35);
    SceneKit::Finish(canvas, 5101, 0.2, 0.4);
    return canvas;
}

// Draws everything in front of the sky onto its own canvas: far woods, the hall, the lawn and
// drive, hedges and yews, roses, the dark hedge with its hollow, the gatepost and the lady. The
// canvas is then finished against the sky canvas passed in.
Canvas TitleArt::Foreground(const Canvas& sky) const {
    Canvas canvas(kW, kH);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    SceneKit k(p, 5200);
    const Rgb farLeaves = Palette::GreenDeep.Mix(kIndigo, 0.3).Darker(0.1);
    // Far woods on the horizon either side of the hall.
    k.Hills(kHorizon - 4, 6, 700, Palette::GreenDeep.Mix(kPlum, 0.5).Lighter(0.08));
    for (double x : {250.0, 300.0, 700.0, 760.0, 830.0, 930.0, 170.0}) {
        k.Tree(x, kHorizon + 2, k.Rng().Range(80, 120), farLeaves);
    }
    // The house comes after the far woods so it stands in front of them.
    Hall(k, p);
    k.Ground(kHorizon, Palette::GreenDeep.Darker(0.35), Palette::Green.Mix(kDuskRose, 0.3));
    // The gravel drive, pale and quiet so the menu reads over it, with a carriage sweep.
    p.EllipsePath(512, kHorizon + 9, 120, 9);
    cairo_move_to(cr, 488, kHorizon + 10);
    cairo_line_to(cr, 536, kHorizon + 10);
    cairo_line_to(cr, 676, kH);
    cairo_line_to(cr, 348, kH);
    cairo_close_path(cr);
    const Rgb gravel = Palette::Parchment.Mix(kDuskRose, 0.3).Darker(0.22);
    p.Linear(0, kHorizon, 0, kH, {{0, gravel.Lighter(0.15)}, {1, gravel.Darker(0.25)}});
    cairo_fill(cr);
    // Edge lines fanning from 512 ± 24 to 512 ± 164. That is x 348 and 676 at the bottom, the
    // drive's own bottom corners.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 512 + side * 24, kHorizon + 12);
        cairo_line_to(cr, 512 + side * 164, kH);
    }
    cairo_set_line_width(cr, 2);
    p.Color(gravel.Darker(0.45), 0.5);
    cairo_stroke(cr);
    // Low clipped hedges along the terrace and young yews either side of the drive.
    k.Hedge(120, 440, kHorizon + 22, 13, Palette::GreenDeep.Mix(kPlum, 0.25));
    k.Hedge(584, 900, kHorizon + 22, 13, Palette::GreenDeep.Mix(kPlum, 0.25));
    for (int i = 0; i < 3; ++i) {
        // Three yews each side, growing nearer the viewer: t 0, 0.5 and 1 give y 445, 475 and 505
        // and heights 40, 55 and 70. The left ones stand at x 430, 395 and 360, mirrored about 512
        // at 594, 629 and 664.
        const double t = i / 2.0, y = 445 + t * 60, h = 40 + t * 30;
        k.Poplar(470 - 40 - t * 70, y, h, Palette::GreenDeep.Mix(kPlum, 0.2));
        k.Poplar(554 + 40 + t * 70, y, h, Palette::GreenDeep.Mix(kPlum, 0.2));
    }
    // Rose bushes on the lawns.
    k.Flowers(130, 420, 432, 446, 18, {Palette::Rose, Palette::RoseDeep}, 2.5);
    k.Flowers(600, 890, 432, 446, 18, {Palette::Rose, Palette::RoseDeep}, 2.5);
    // The dark hedge along the bottom left, with a hollow where something watches.
    cairo_move_to(cr, -10, kH + 10);
    cairo_line_to(cr, -10, 566);
    for (int i = 0; i <= 12; ++i) {
        const double x = i * 32.0;
        cairo_curve_to(cr, x + 6, 554 + (i % 2) * 6, x + 22, 554 + (i % 3) * 5, x + 32,
                       566 + (i % 2) * 3);
    }
    cairo_curve_to(cr, 396, 600, 392, 700, 380, kH + 10);
    cairo_close_path(cr);
    p.Linear(0, 556, 0, kH, {{0, kFoliage.Lighter(0.1)}, {1, kFoliage.Darker(0.4)}});
    cairo_fill(cr);
    Random hedge(5201);
    for (int i = 0; i < 700; ++i) {
        const double x = hedge.Range(0, 385), y = hedge.Range(566, kH);
        // No leaves inside the box x 236–334, y 604–662, which surrounds the dark hollow painted
        // next.
        if (x > 236 && x < 334 && y > 604 && y < 662) continue;
        // The leaf colour factor is 1 at the hedge top (y 566) and falls towards 0 by the bottom
        // edge; max clamps the last few rows. Upper leaves therefore take up to 0.45 of the rose
        // tint.
        const double top = 1 - (y - 566) / 200.0;
        p.Leaf(x, y, hedge.Range(5, 9), hedge.Range(0, 2 * kPi),
               kFoliage.Lighter(0.04).Mix(kDuskRose.Darker(0.3), std::max(0.0, top) * 0.45));
    }
    cairo_save(cr);
    // A radius-46 circle squashed by half gives an ellipse 92 px wide and 46 px tall, centred at
    // (285, 633). It spans x 239–331 and y 610–656, inside the leaf-free box.
    cairo_translate(cr, 285, 633);
    cairo_scale(cr, 1, 0.5);
    p.Radial(0, 0, 0, 46, {{0, Palette::Black}, {0.7, Palette::Black}, {1, Palette::Black}},
             {0.95, 0.8, 0});
    cairo_arc(cr, 0, 0, 46, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    // Gatepost and lady come last so they sit over the lawn and hedges.
    Gatepost(p);
    Lady(p, 772, 700);
    SceneKit::FinishLayer(canvas, sky, 5202, 0.2, 0.4);
    return canvas;
}

// A 1024×300 strip of cloud banks whose left and right edges continue into each other.
Canvas TitleArt::Clouds() const {
    const int w = kW, h = 300;
    Canvas canvas(w, h);
    Painter p(canvas.Cr(), fonts);
    Random rng(5300);
    struct Puff {
        double x, y, r, a;
    };
    std::vector<Puff> puffs;
    // Banks of cloud with clear sky between them, each a heap of soft puffs.
    for (int bank = 0; bank < 7; ++bank) {
        // Seven banks spaced a seventh of the width apart (about 146 px), each shifted up to 30 px
        // and set at a random height.
        const double bx = bank * w / 7.0 + rng.Range(-30, 30), by = rng.Range(80, 150);
        const double spread = rng.Range(90, 150);
        for (int i = 0; i < 16; ++i) {
            // The sum of two uniforms minus 1 is triangular over −1..1, so puffs crowd towards the
            // bank's centre.
            const double x = bx + (rng.Unit() + rng.Unit() - 1) * spread;
            const double y = by + (rng.Unit() + rng.Unit() - 1) * 45;
            // Puffs left of 0 wrap by one width. Those past the right edge keep their x, and the
            // copies drawn at ±w cover them.
            puffs.push_back({x < 0 ? x + w : x, y, rng.Range(30, 75), rng.Range(0.55, 0.9)});
        }
    }
    // Higher puffs first, so the lit undersides of the lower ones lie over them.
    std::sort(puffs.begin(), puffs.end(), [](const Puff& a, const Puff& b) { return a.y < b.y; });
    for (const Puff& f : puffs) {
        // Drawn a picture-width either side too, so the strip tiles without a seam.
        for (int copy = -1; copy <= 1; ++copy) StormCloud(p, f.x + copy * w, f.y, f.r, f.a);
    }
    return canvas;
}

Canvas TitleArt::Lightning() const {
    const int w = 200, h = 430;
    Canvas canvas(w, h);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    Random rng(5400);
    struct Bolt {
        std::vector<std::pair<double, double>> points;
        double width;
    };
    std::vector<Bolt> bolts;
    // The main stroke from the cloud base to the ground line, then forks off it.
    Bolt main{{{100, 0}}, 1.0};
    double x = 100;
    // Each step drops 14–30 px and wanders up to ±22 px sideways, clamped to x 55–145. The last
    // step is clamped to y 424, which ends the loop. The bolt thus has between about 15 and 31
    // segments.
    for (double y = 0; y < h - 6;) {
        y = std::min<double>(h - 6, y + rng.Range(14, 30));
        x = std::clamp(x + rng.Range(-22, 22), 55.0, 145.0);
        main.points.emplace_back(x, y);
    }
    bolts.push_back(main);
    for (int f = 0; f < 4; ++f) {
        // Forks leave from somewhere between the third point and the sixth from the end, so none
        // starts at the very top or near the ground.
        const size_t from =
            static_cast<size_t>(rng.Int(2, static_cast<int>(main.points.size()) - 6));
        // Fork weights fall from 0.55 by 0.06 each: 0.55, 0.49, 0.43, 0.37.
        Bolt fork{{main.points[from]}, 0.55 - f * 0.06};
        double fx = main.points[from].first, fy = main.points[from].second;
        // Even forks head left and odd forks head right, each with a slope of 0.6–1.2 times a
        // random 8–22 px step.
        const double dir = (f % 2 ? 1 : -1) * rng.Range(0.6, 1.2);
        const int steps = rng.Int(3, 7);
        for (int s = 0; s < steps; ++s) {
            fx = std::clamp(fx + dir * rng.Range(8, 22), 14.0, 186.0);
            fy += rng.Range(12, 26);
            fork.points.emplace_back(fx, fy);
        }
        bolts.push_back(fork);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Rgb violet{0.700, 0.600, 1.000};
    // Four strokes per bolt, from a wide faint violet halo down to a thin opaque white core. Every
    // bolt is stroked in each pass before the next pass, so all the cores lie over all the halos.
    const struct {
        double width;
        Rgb c;
        double a;
    } passes[] = {{22, violet, 0.08},
                  {12, violet, 0.16},
                  {6, violet.Lighter(0.4), 0.5},
                  {2.6, Palette::White, 1.0}};
    for (const auto& pass : passes) {
        for (const Bolt& b : bolts) {
            cairo_move_to(cr, b.points[0].first, b.points[0].second);
            for (const auto& pt : b.points) cairo_line_to(cr, pt.first, pt.second);
            // Width is scaled by 0.4 + 0.6 × weight. The main bolt's core is 2.6 px and the first
            // fork's core is 2.6 × 0.73, about 1.9 px.
            cairo_set_line_width(cr, pass.width * (0.4 + b.width * 0.6));
            p.Color(pass.c, pass.a);
            cairo_stroke(cr);
        }
    }
    return canvas;
}

// A 420×640 oak whose trunk base sits at (210, 632). Preview pins that point to the bottom of the
// screen.
Canvas TitleArt::Tree() const {
    const int w = 420, h = 640;
    Canvas canvas(w, h);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    Random rng(5500);
    const double bx = 210, by = 632;
    // A broad gnarled trunk with roots gripping the ground.
    cairo_move_to(cr, bx - 44, by + 8);
    cairo_curve_to(cr, bx - 28, by - 10, bx - 20, by - 60, bx - 22, by - 150);
    cairo_curve_to(cr, bx - 24, by - 200, bx - 14, by - 240, bx - 6, by - 262);
    cairo_line_to(cr, bx + 20, by - 258);
    cairo_curve_to(cr, bx + 20, by - 200, bx + 26, by - 120, bx + 24, by - 60);
    cairo_curve_to(cr, bx + 26, by - 20, bx + 36, by - 6, bx + 50, by + 8);
    cairo_close_path(cr);
    p.Linear(bx - 30, 0, bx + 30, 0,
             {{0, kBark.Lighter(0.06)}, {0.7, kBark}, {1, kBark.Mix(kDuskRose, 0.3)}});
    cairo_fill(cr);
    // Furrows in the bark.
    cairo_set_line_width(cr, 1.4);
    for (int i = 0; i < 6; ++i) {
        const double x = bx - 14 + i * 6;
        cairo_move_to(cr, x, by - 6);
        cairo_curve_to(cr, x - 3, by - 80, x + 4, by - 150, x + 1, by - 230);
    }
    p.Color(Palette::Black, 0.35);
    cairo_stroke(cr);
    std::vector<std::pair<double, double>> tips;
    // The main fork, 250 px above the base at (216, 382). Three depth-2 limbs leave it: up-left
    // (−2.45), nearly straight up (−1.65) and up-right (−0.8). Two shorter depth-1 limbs leave
    // lower down the trunk.
    const double fx = bx + 6, fy = by - 250;
    Branch(p, rng, fx, fy, -2.45, 120, 26, 2, tips, w);
    Branch(p, rng, fx, fy, -1.65, 110, 24, 2, tips, w);
    Branch(p, rng, fx, fy, -0.8, 115, 22, 2, tips, w);
    Branch(p, rng, bx - 10, by - 200, -2.75, 105, 16, 1, tips, w);
    Branch(p, rng, bx + 14, by - 215, -0.6, 70, 14, 1, tips, w);
    // The crown: a broad dome of leaf clumps over the limbs, inside the picture and above
    // the hedge, lower clumps laid over higher ones.
    struct Clump {
        double x, y, r;
    };
    std::vector<Clump> clumps;
    // The crown is an ellipse centred at (205, 175) with radii 200 and 150.
    const double ccx = 205, ccy = 175, rx = 200, ry = 150;
    // Rejection sampling: random clumps are drawn until 46 land inside the crown.
    while (clumps.size() < 46) {
        const double r = rng.Range(30, 52);
        // The y range keeps every clump above y 330.
        const double x = rng.Range(r, w - r), y = rng.Range(r, 330 - r);
        // Shrinking the radii by 0.6r keeps most of each clump inside the crown. For r 40 the test
        // ellipse is 176×126.
        const double dx = (x - ccx) / (rx - r * 0.6), dy = (y - ccy) / (ry - r * 0.6);
        if (dx * dx + dy * dy <= 1) clumps.push_back({x, y, r});
    }
    std::sort(clumps.begin(), clumps.end(),
              [](const Clump& a, const Clump& b) { return a.y < b.y; });
    // Smaller sprays at the ends of the limbs that reach out under the crown.
    for (const auto& [tx, ty] : tips) {
        const double r = rng.Range(18, 26);
        clumps.push_back({std::clamp(tx, r, w - r), std::clamp(ty, r, 330 - r), r});
    }
    // All clumps, sprays included, are painted in ascending y, so lower clumps lie over higher
    // ones.
    std::sort(clumps.begin(), clumps.end(),
              [](const Clump& a, const Clump& b) { return a.y < b.y; });
    for (const Clump& c : clumps) LeafClump(p, rng, c.x, c.y, c.r);
    // FinishLayer gets a flat dark-rose backdrop, so the oak is finished against a colour close to
    // the dusk behind it.
    Canvas backdrop = Flat(w, h, kDuskRose.Darker(0.3));
    SceneKit::FinishLayer(canvas, backdrop, 5501, 0.12, 0.0);
    return canvas;
}

// A 64×24 picture with two eyes centred at (18, 12) and (46, 12).
Canvas TitleArt::Eyes() const {
    const int w = 64, h = 24;
    Canvas canvas(w, h);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    const Rgb red{0.950, 0.120, 0.080};
    for (int side = -1; side <= 1; side += 2) {
        const double cx = 32 + side * 14, cy = 12;
        p.Glow(cx, cy, 15, red, 0.55);
        // Almond shape, its inner corner a little lower: a sly look rather than a fierce one.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The left eye turns by −0.18 rad and the right by +0.18 rad, tilting each almond the
        // opposite way.
        cairo_rotate(cr, side * 0.18);
        cairo_move_to(cr, -7, 0);
        cairo_curve_to(cr, -3, -4.2, 3, -4.2, 7, 0);
        cairo_curve_to(cr, 3, 3.6, -3, 3.6, -7, 0);
        cairo_close_path(cr);
        // The path is fixed in device space as it is built, so restoring here keeps the rotated
        // shape. The gradient that follows is then laid out in plain picture coordinates about the
        // eye centre.
        cairo_restore(cr);
        p.Radial(cx, cy, 0, 7, {{0, Rgb{1.0, 0.85, 0.55}}, {0.5, Rgb{1.0, 0.35, 0.2}}, {1, red}},
                 {1, 1, 1});
        cairo_fill(cr);
        // A vertical slit pupil, 2.2 px wide and 5.6 px tall.
        p.EllipsePath(cx, cy, 1.1, 2.8);
        p.Color(Rgb{0.25, 0.0, 0.0});
        cairo_fill(cr);
    }
    return canvas;
}

// A 120×110 crow perched with its toes at the bottom. The layers go tail, legs, body, wing, neck
// and head, and the pose changes only the head, beak and eye.
Canvas TitleArt::Crow(CrowPose pose) const {
    const int w = 120, h = 110;
    Canvas canvas(w, h);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    const Rgb black{0.050, 0.050, 0.075};
    const Rgb sheen{0.300, 0.310, 0.500};
    // Tail.
    cairo_move_to(cr, 40, 78);
    cairo_line_to(cr, 6, 100);
    cairo_line_to(cr, 14, 106);
    cairo_line_to(cr, 52, 86);
    cairo_close_path(cr);
    p.Linear(6, 0, 52, 0, {{0, black}, {1, black.Lighter(0.08)}});
    cairo_fill(cr);
    // Legs and toes gripping the stone at the bottom centre.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.6);
    p.Color(Rgb{0.16, 0.15, 0.17});
    for (double lx : {56.0, 66.0}) {
        cairo_move_to(cr, lx, 84);
        cairo_line_to(cr, lx - 2, 105);
        cairo_move_to(cr, lx - 2, 105);
        cairo_line_to(cr, lx + 7, 106);
        cairo_move_to(cr, lx - 2, 105);
        cairo_line_to(cr, lx - 7, 106);
    }
    cairo_stroke(cr);
    // Body, leaning forward.
    cairo_save(cr);
    // The body ellipse is built tilted −0.42 rad about (60, 68). It is restored before filling so
    // its radial gradient stays in plain coordinates.
    cairo_translate(cr, 60, 68);
    cairo_rotate(cr, -0.42);
    p.EllipsePath(0, 0, 32, 19);
    cairo_restore(cr);
    p.Radial(70, 56, 0, 40, {{0, black.Lighter(0.12)}, {1, black}}, {1, 1});
    cairo_fill(cr);
    // Folded wing with a glossy blue-violet sheen and a few primaries.
    cairo_move_to(cr, 78, 54);
    cairo_curve_to(cr, 64, 50, 44, 62, 30, 84);
    cairo_curve_to(cr, 48, 82, 66, 76, 78, 62);
    cairo_close_path(cr);
    p.Linear(30, 84, 78, 54, {{0, black}, {0.6, black.Mix(sheen, 0.3)}, {1, black}});
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    p.Color(sheen.Lighter(0.2), 0.45);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 70 - i * 6, 60 + i * 3);
        cairo_curve_to(cr, 58 - i * 6, 66 + i * 3, 46 - i * 5, 74 + i * 3, 36 - i * 3, 82 + i);
    }
    cairo_stroke(cr);
    // Head: turned to look back over its shoulder when looking left.
    const bool left = pose == CrowPose::LookLeft;
    const double hx = 86, hy = 38;
    cairo_move_to(cr, hx - 10, hy + 8);
    cairo_curve_to(cr, hx - 8, hy + 14, hx + 4, hy + 22, hx, hy + 26);  // the neck into the body
    cairo_line_to(cr, hx - 14, hy + 24);
    cairo_close_path(cr);
    p.Color(black);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    if (left) cairo_scale(cr, -1, 1);
    cairo_arc(cr, 0, 0, 13.5, 0, 2 * kPi);
    p.Radial(-3, -6, 0, 16, {{0, black.Mix(sheen, 0.3)}, {1, black}}, {1, 1});
    cairo_fill(cr);
    // Beak: upper and lower halves hinge open to caw.
    const double open = pose == CrowPose::Caw ? 0.38 : 0.0;
    // The red mouth goes in first so both beak halves overlay it.
    if (open > 0) {
        cairo_move_to(cr, 10, 2);
        cairo_line_to(cr, 25, -4);
        cairo_line_to(cr, 24, 9);
        cairo_close_path(cr);
        p.Color(Rgb{0.45, 0.08, 0.12});
        cairo_fill(cr);
    }
    // Each half is built in its own frame hinged at (9, 2). The upper half turns by −open, upward
    // on screen, and the lower by 0.8 × open, downward.
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        cairo_translate(cr, 9, 2);
        cairo_rotate(cr, half == 0 ? -open : open * 0.8);
        if (half == 0) {
            cairo_move_to(cr, 0, -6);
            cairo_curve_to(cr, 10, -7, 20, -4, 24, 1);
            cairo_line_to(cr, 0, 1);
        } else {
            cairo_move_to(cr, 0, 1);
            cairo_line_to(cr, 22, 1.5);
            cairo_curve_to(cr, 16, 5, 8, 6, 0, 5);
        }
        cairo_close_path(cr);
        cairo_restore(cr);
        // These coordinates are in the head's frame, because the head's translate and any flip are
        // still in force.
        p.Linear(9, -6, 9, 8, {{0, Rgb{0.22, 0.21, 0.25}}, {1, black}});
        cairo_fill(cr);
    }
    // Eye, or its pale lid when blinking.
    cairo_arc(cr, 4, -3, 3, 0, 2 * kPi);
    // Blink covers the eye with a pale lid and a dark line. Otherwise the eye gets a brown iris, a
    // black pupil and a white glint.
    if (pose == CrowPose::Blink) {
        p.Color(Rgb{0.62, 0.60, 0.66});
        cairo_fill(cr);
        cairo_move_to(cr, 1.2, -2.6);
        cairo_line_to(cr, 6.8, -2.6);
        cairo_set_line_width(cr, 0.8);
        p.Color(black);
        cairo_stroke(cr);
    } else {
        p.Color(Rgb{0.20, 0.14, 0.10});
        cairo_fill(cr);
        cairo_arc(cr, 4, -3, 1.6, 0, 2 * kPi);
        p.Color(Palette::Black);
        cairo_fill(cr);
        cairo_arc(cr, 5, -4, 0.9, 0, 2 * kPi);
        p.Color(Palette::White, 0.9);
        cairo_fill(cr);
    }
    // Closes the head frame opened before the head was drawn.
    cairo_restore(cr);
    Canvas backdrop = Flat(w, h, kDuskRose);
    SceneKit::FinishLayer(canvas, backdrop, 5600, 0.0, 0.0);
    return canvas;
}

// A 44×84 forearm with its elbow at (22, 78). Preview translates to the hinge point and paints
// this picture at (−22, −78), so its rotation turns about the elbow.
Canvas TitleArt::Hand() const {
    const int w = 44, h = 84;
    Canvas canvas(w, h);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    const double ex = 22, ey = 78;
    // Gloved forearm from the elbow up to the wrist.
    cairo_move_to(cr, ex - 4.2, ey + 2);
    cairo_curve_to(cr, ex - 4.5, ey - 20, ex - 3.6, ey - 38, ex - 2.8, ey - 46);
    cairo_line_to(cr, ex + 2.8, ey - 46);
    cairo_curve_to(cr, ex + 3.6, ey - 38, ex + 4.5, ey - 20, ex + 4.2, ey + 2);
    cairo_close_path(cr);
    p.Linear(ex - 5, 0, ex + 5, 0, {{0, kGlove}, {1, kGlove.Darker(0.14)}});
    cairo_fill(cr);
    cairo_arc(cr, ex, ey, 3.9, 0, 2 * kPi);
    p.Color(kGlove.Darker(0.04));
    cairo_fill(cr);
    // The hand, fingers up, pinching a corner of the handkerchief.
    p.EllipsePath(ex, ey - 52, 4.2, 7);
    p.Color(kGlove.Darker(0.06));
    cairo_fill(cr);
    p.EllipsePath(ex - 4.2, ey - 52, 1.6, 3.5);
    cairo_fill(cr);
    // A lace handkerchief fluttering out to the side.
    const double hx = ex, hy = ey - 58;
    cairo_move_to(cr, hx, hy);
    cairo_curve_to(cr, hx + 6, hy - 10, hx + 14, hy - 16, hx + 20, hy - 18);
    cairo_curve_to(cr, hx + 18, hy - 8, hx + 20, hy + 2, hx + 18, hy + 10);
    cairo_curve_to(cr, hx + 12, hy + 4, hx + 6, hy + 4, hx, hy);
    cairo_close_path(cr);
    // Filling consumes the path, so a copy is kept to re-append for the lace stroke.
    cairo_path_t* cloth = cairo_copy_path(cr);
    p.Linear(hx, hy - 18, hx + 20, hy + 10,
             {{0, Palette::White}, {1, Palette::Silver.Lighter(0.2)}});
    cairo_fill(cr);
    // Lace edge: a row of tiny scallops and pin holes.
    cairo_append_path(cr, cloth);
    cairo_set_line_width(cr, 2.2);
    // One-on, one-and-a-bit-off dashes along the outline read as scallops. cairo copies the dash
    // array, so the temporary vector may end after the call.
    cairo_set_dash(cr, std::vector<double>{1.2, 1.4}.data(), 2, 0);
    p.Color(Palette::White, 0.9);
    cairo_stroke(cr);
    // Dashes are cleared so later strokes are solid.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_path_destroy(cloth);
    // Four pin holes on a short diagonal inside the cloth.
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, hx + 8 + i * 2.5, hy - 5 + i * 1.5, 0.7, 0, 2 * kPi);
        p.Color(Palette::Silver.Darker(0.1), 0.8);
        cairo_fill(cr);
    }
    Canvas backdrop = Flat(w, h, Palette::GreenDeep);
    SceneKit::FinishLayer(canvas, backdrop, 5700, 0.0, 0.0);
    return canvas;
}

Canvas TitleArt::Logo() const {
    // A 1024×260 strip laid over the top of the screen.
    Canvas canvas(kW, 260);
    Painter p(canvas.Cr(), fonts);
    // A faint shade behind the lettering keeps it legible over lightning and cloud.
    cairo_save(canvas.Cr());
    // The shade is an ellipse centred at (512, 125), 680 px wide and about 258 px tall, whose stop
    // values fall from 0.35 to 0.
    cairo_translate(canvas.Cr(), 512, 125);
    cairo_scale(canvas.Cr(), 1, 0.38);
    p.Radial(0, 0, 0, 340, {{0, kIndigo}, {1, kIndigo}}, {0.35, 0});
    cairo_arc(canvas.Cr(), 0, 0, 340, 0, 2 * kPi);
    cairo_fill(canvas.Cr());
    cairo_restore(canvas.Cr());
    // The ornament's scrolls reach 84 pixels below the subtitle: this keeps them in the picture.
    p.TitleLogo(512, 146, 152, 176);
    return canvas;
}

// State 0 is normal, 1 hover, 2 pressed and 3 disabled. Generate saves these as name, nameMO,
// nameDown and name_disabled under menus/.
void TitleArt::Button(const std::string& name, int w, int h, int state, bool grand) {
    // Blank like the dialog buttons: the title writes its captions over them.
    Canvas canvas(w, h);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    const bool disabled = state == 3;
    // For a disabled button, the plaque and trim are drawn into a group and then painted at 0.6
    // opacity all at once. Dimming each piece separately would let their overlaps show through
    // darker.
    if (disabled) cairo_push_group(cr);
    p.ButtonPlaque(w, h, state);
    if (grand) {
        // In the pressed state the gold ring and roses drop 2 px.
        const double press = state == 2 ? 2 : 0;
        // An inner ring inset 11 px across and 10 px down. For the 240×84 play button it is 218×62
        // with radius 30, a full pill.
        p.RoundRectPath(11, 10 + press, w - 22, h - 22, h / 2.0 - 12);
        cairo_set_line_width(cr, 1.2);
        p.Color(Palette::Gold, 0.75);
        cairo_stroke(cr);
        // One rose at the top centre and one at the bottom centre, sitting on the plaque's edge.
        p.Rose(w / 2.0, 5 + press, 6, Palette::Rose);
        p.Rose(w / 2.0, h - 6 + press, 6, Palette::Rose);
    }
    if (disabled) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.6);
    }
    out.Png(canvas, "menus/" + name + ".png");
}

void TitleArt::PlayerList() {
    {
        // A 300×324 panel for ten 30-px rows.
        const int w = 300, h = 324;
        Canvas canvas(w, h);
        Painter p(canvas.Cr(), fonts);
        cairo_t* cr = canvas.Cr();
        p.RoundRectPath(1, 1, w - 2, h - 2, 10);
        p.Linear(0, 0, 0, h,
                 {{0, Palette::NavyDeep.Darker(0.3)},
                  {0.08, Palette::NavyDeep},
                  {1, Palette::Navy.Darker(0.2)}},
                 0.78);
        cairo_fill(cr);
        // Faint rules between the ten rows.
        cairo_set_line_width(cr, 1);
        p.Color(Palette::Gold, 0.12);
        for (int r = 1; r < 10; ++r) {
            // Nine rules at y 42.5 to 282.5. The half pixel centres each 1-px line on a pixel row
            // so it stays sharp.
            cairo_move_to(cr, 20, 12 + r * 30 + 0.5);
            cairo_line_to(cr, w - 20, 12 + r * 30 + 0.5);
        }
        cairo_stroke(cr);
        p.RoundRectPath(1.5, 1.5, w - 3, h - 3, 10);
        cairo_set_line_width(cr, 1.5);
        p.GoldSource(0, 0, 0, h);
        cairo_stroke(cr);
        p.RoundRectPath(4.5, 4.5, w - 9, h - 9, 8);
        cairo_set_line_width(cr, 0.8);
        p.Color(Palette::GoldLight, 0.2);
        cairo_stroke(cr);
        out.Png(canvas, "graphics/Dialogs/PlayerList.png");
    }
    // Two row highlights: pass 0 is the normal row, drawn more solid at 0.72, and pass 1 the hover
    // row at 0.3. The hover file takes an MO suffix.
    for (int hover = 0; hover < 2; ++hover) {
        const int w = 292, h = 30;
        Canvas canvas(w, h);
        Painter p(canvas.Cr(), fonts);
        cairo_t* cr = canvas.Cr();
        const double a = hover ? 0.3 : 0.72;
        // Pill ends: the corner radius is half the 26-px height.
        p.RoundRectPath(1, 2, w - 2, h - 4, (h - 4) / 2.0);
        p.Linear(0, 0, w, 0,
                 {{0, Palette::Gold.Lighter(0.3)},
                  {0.5, Palette::Ivory},
                  {1, Palette::Gold.Lighter(0.3)}},
                 a);
        cairo_fill(cr);
        p.RoundRectPath(1.5, 2.5, w - 3, h - 5, (h - 5) / 2.0);
        cairo_set_line_width(cr, 1);
        p.Color(Palette::Gold, a + 0.15);
        cairo_stroke(cr);
        out.Png(canvas,
                std::string("graphics/Dialogs/PlayerListRow") + (hover ? "MO" : "") + ".png");
    }
}

void TitleArt::Generate() {
    // Kept as a canvas because Foreground finishes against it.
    const Canvas sky = Sky();
    // The sky covers the whole screen, so it is saved as JPEG; every other layer is saved as PNG.
    out.Jpeg(sky, "graphics/TitleScreen/sky.jpg");
    out.Png(Foreground(sky), "graphics/TitleScreen/foreground.png");
    out.Png(Clouds(), "graphics/TitleScreen/clouds.png");
    out.Png(Lightning(), "graphics/TitleScreen/lightning.png");
    out.Png(Tree(), "graphics/TitleScreen/tree.png");
    out.Png(Eyes(), "graphics/TitleScreen/eyes.png");
    out.Png(Crow(CrowPose::Rest), "graphics/TitleScreen/crow.png");
    out.Png(Crow(CrowPose::LookLeft), "graphics/TitleScreen/crowLeft.png");
    out.Png(Crow(CrowPose::Blink), "graphics/TitleScreen/crowBlink.png");
    out.Png(Crow(CrowPose::Caw), "graphics/TitleScreen/crowCaw.png");
    out.Png(Hand(), "graphics/TitleScreen/hand.png");
    out.Png(Logo(), "graphics/TitleScreen/logo.png");
    const struct {
        const char* name;
        int w, h;
        bool grand;
    } buttons[] = {{"play", 240, 84, true},
                   {"changeplayer", 240, 60, false},
                   {"titleoptions", 200, 60, false},
                   {"exit", 110, 56, false}};
    // Each button gets normal, hover and pressed images. Only titleoptions also gets a disabled
    // one.
    for (const auto& b : buttons) {
        const std::string n = b.name;
        Button(n, b.w, b.h, 0, b.grand);
        Button(n + "MO", b.w, b.h, 1, b.grand);
        Button(n + "Down", b.w, b.h, 2, b.grand);
        if (n == "titleoptions") Button(n + "_disabled", b.w, b.h, 3, b.grand);
    }
    PlayerList();
}

bool TitleArt::Preview(const FontLibrary& fonts, const std::string& dataDir,
                       const std::string& outPng, std::string& error) {
    // Success is judged by error being empty after the load.
    auto load = [&](const std::string& rel, Canvas& into) {
        into = Canvas::Load(dataDir + "/" + rel, error);
        return error.empty();
    };
    // Every canvas is overwritten by its load before it is used.
    Canvas sky(1, 1), fore(1, 1), clouds(1, 1), bolt(1, 1), tree(1, 1), eyes(1, 1), crow(1, 1),
        hand(1, 1), logo(1, 1), play(1, 1), change(1, 1), options(1, 1), exitB(1, 1);
    const std::string t = "graphics/TitleScreen/";
    // The chain of || stops at the first file that fails, leaving that file's message in error.
    if (!load(t + "sky.jpg", sky) || !load(t + "foreground.png", fore) ||
        !load(t + "clouds.png", clouds) || !load(t + "lightning.png", bolt) ||
        !load(t + "tree.png", tree) || !load(t + "eyes.png", eyes) || !load(t + "crow.png", crow) ||
        !load(t + "hand.png", hand) || !load(t + "logo.png", logo) ||
        !load("menus/play.png", play) || !load("menus/changeplayer.png", change) ||
        !load("menus/titleoptions.png", options) || !load("menus/exit.png", exitB)) {
        return false;
    }
    Canvas screen(kW, kH);
    Painter p(screen.Cr(), fonts);
    cairo_t* cr = screen.Cr();
    // Paints a whole picture with its top-left corner at (x, y), under whatever transform is
    // current.
    auto put = [&](const Canvas& c, double x, double y) {
        cairo_set_source_surface(cr, c.Surface(), x, y);
        cairo_paint(cr);
    };
    put(sky, 0, 0);
    // A flash: the sky lightens while the bolt shows, centred as the first one is.
    cairo_rectangle(cr, 0, 0, kW, kH);
    p.Color(Rgb{0.8, 0.75, 1.0}, 0.12);
    cairo_fill(cr);
    // A 200-px bolt at x 412 is centred on the screen.
    put(bolt, kW / 2.0 - 100, 0);
    // Two copies of the tiling strip at −300 and 724 cover the full width, joining at x 724 with
    // no seam.
    put(clouds, -300, 0);
    put(clouds, kW - 300, 0);
    put(fore, 0, 0);
    cairo_save(cr);
    // Translating to (110, 768) and painting the tree at its base offset puts the trunk's foot on
    // the bottom edge. The 1.5° rotation turns the tree about that foot.
    cairo_translate(cr, 110, 768);
    cairo_rotate(cr, 1.5 * kPi / 180);
    put(tree, -210, -632);
    cairo_restore(cr);
    // Eyes centred at (270, 632) and (298, 632), inside the foreground's dark hollow at (285,
    // 633).
    put(eyes, 252, 620);
    // The crow's toes land on y 468, the top of the urn's rim on the gatepost.
    put(crow, 862, 362);
    cairo_save(cr);
    // The forearm is hinged at (745, 565) and leaned 15° to the left.
    cairo_translate(cr, 745, 565);
    cairo_rotate(cr, -15 * kPi / 180);
    put(hand, -22, -78);
    cairo_restore(cr);
    // Buttons are centred horizontally, except Exit, which sits 25 px from the right edge. The
    // captions below are centred over them.
    put(play, (kW - 240) / 2.0, 430);
    put(options, (kW - 200) / 2.0, kH - 232);
    put(change, (kW - 240) / 2.0, kH - 88);
    put(exitB, kW - 110 - 25, kH - 96);
    put(logo, 0, 0);
    p.Color(Rgb{62 / 255.0, 16 / 255.0, 0});
    p.Text(FontId::GaramondBold, 30, "Play", 512, 482, Align::Centre);
    p.Text(FontId::GaramondBold, 24, "Options", 512, 574, Align::Centre);
    p.Text(FontId::GaramondBold, 24, "Change Player", 512, 718, Align::Centre);
    p.Text(FontId::GaramondBold, 22, "Exit", kW - 80, kH - 61, Align::Centre);
    p.Color(Palette::Ivory);
    p.Text(FontId::GaramondItalic, 26, "Welcome Anne", 512, 400, Align::Centre);
    // cairo reports failure through its status, and this turns it into the error message.
    if (cairo_surface_write_to_png(screen.Surface(), outPng.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + outPng;
        return false;
    }
    return true;
}
