/*
 * Paints seven costumed figures with cairo as portraits and as small gilt oval miniatures, and can
 * assemble the written files into a preview. Each Person record holds placement, colours and
 * expression weights. Figure draws a person in layers: back hair, then neck and body in an order
 * set by the dress, the collar, and finally the ear, face, front hair and earrings. Head parts run
 * inside a translate and scale into head units, while bodies are laid out in picture pixels
 * through Across and ArmsOf. Many helpers only build a path and leave it for the next fill, Fade
 * or Painter source call, so call order is what keeps the layers right.
 */
#include "CastArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Emblems.h"
#include "Palette.h"
#include "Random.h"
#include "SceneKit.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

struct Pt {
    double x, y;
};

// Picks the HairBack and HairFront branches, and in Figure decides whether the ear and the
// earrings are drawn.
enum class Hair { Rose, Curls, Feather, LaceCap, Turban, MobCap, Brutus };
// Picks the arm pose in ArmsOf, the garment in Body and what Collar puts at the throat.
enum class Dress { Evening, Day, Dowager, Working, Tailcoat };

// One of the cast. The head is drawn in its own units (eye line at 0, chin near 62, crown near
// -72, the face's middle at x 12) placed at head and scaled; the body in picture pixels around
// bodyX, nearW wide on the side turned to us and farW on the side turned away.
struct Person {
    // Looked up by Find and used in the file names of the portrait and its frame.
    const char* id;
    Hair hair;
    Dress dress;
    // The picture point where the origin of head units lands; Figure translates there before
    // scaling.
    Pt head;
    // Converts head units to picture pixels; Figure stretches x by a further 6% for each unit of
    // plump.
    double headScale;
    double bodyX, nearW, farW;
    // extra is an accent whose role depends on the hair and dress, such as the hair ribbon, cap
    // band, shawl or turban wraps.
    Rgb skin, hairColour, eyes, lips, gown, trim, extra;
    // Blush, smile (0..1), one-sided smile, open mouth, lowered lids, raised far brow,
    // plump cheeks, a man's jaw, the years.
    double blush = 0, smile = 0, asym = 0, open = 0, lid = 0, brow = 0, plump = 0, jaw = 0, age = 0;
    // freckles adds seeded dots. gloves gives the evening gown ivory hands, gloves on the upper
    // arms and a white neckline trim.
    bool freckles = false, gloves = false;
};

const Rgb kLilac{0.720, 0.600, 0.800};
const Rgb kPlum{0.430, 0.150, 0.360};

// Built once on first call as a function-local static. Its order sets the seed offset in Portrait
// and the column order in Preview, and Find hands out pointers into it that stay valid for the
// whole run.
const std::vector<Person>& Cast() {
    static const std::vector<Person> cast = {
        {.id = "Bella",
         .hair = Hair::Rose,
         .dress = Dress::Evening,
         .head = {200, 104},
         .headScale = 1.06,
         .bodyX = 190,
         .nearW = 110,
         .farW = 86,
         .skin = Palette::Skin,
         .hairColour = Palette::Ink.Lighter(0.1),
         .eyes = {0.36, 0.22, 0.12},
         .lips = {0.80, 0.36, 0.40},
         .gown = Palette::Rose.Lighter(0.12),
         .trim = Palette::Gold,
         .extra = Palette::Rose.Lighter(0.2),
         .blush = 0.35,
         .smile = 0.7,
         .gloves = true},
        {.id = "Mama",
         .hair = Hair::LaceCap,
         .dress = Dress::Day,
         .head = {200, 106},
         .headScale = 1.08,
         .bodyX = 190,
         .nearW = 124,
         .farW = 96,
         .skin = {0.97, 0.83, 0.74},
         .hairColour = {0.56, 0.48, 0.43},
         .eyes = {0.36, 0.24, 0.14},
         .lips = {0.78, 0.42, 0.42},
         .gown = {0.66, 0.66, 0.70},
         .trim = Palette::Ivory,
         .extra = kLilac,
         .blush = 0.45,
         .smile = 0.8,
         .plump = 1,
         .age = 0.45},
        {.id = "Kitty",
         .hair = Hair::Curls,
         .dress = Dress::Evening,
         .head = {200, 106},
         .headScale = 1.05,
         .bodyX = 190,
         .nearW = 108,
         .farW = 84,
         .skin = {0.99, 0.86, 0.77},
         .hairColour = {0.66, 0.30, 0.14},
         .eyes = {0.30, 0.50, 0.30},
         .lips = {0.86, 0.40, 0.42},
         .gown = {0.98, 0.88, 0.48},
         .trim = {0.30, 0.56, 0.36},
         .extra = {0.30, 0.56, 0.36},
         .blush = 0.45,
         .smile = 1.0,
         .open = 1,
         .freckles = true},
        {.id = "Edmund",
         .hair = Hair::Brutus,
         .dress = Dress::Tailcoat,
         .head = {200, 102},
         .headScale = 1.08,
         .bodyX = 188,
         .nearW = 128,
         .farW = 100,
         .skin = {0.96, 0.82, 0.70},
         .hairColour = {0.48, 0.25, 0.12},
         .eyes = {0.36, 0.44, 0.54},
         .lips = {0.74, 0.46, 0.44},
         .gown = {0.14, 0.20, 0.40},
         .trim = {0.88, 0.76, 0.52},
         .extra = Palette::White,
         .blush = 0.12,
         .smile = 0.4,
         .jaw = 1},
        {.id = "Lavinia",
         .hair = Hair::Feather,
         .dress = Dress::Evening,
         .head = {200, 116},
         .headScale = 1.05,
         .bodyX = 190,
         .nearW = 110,
         .farW = 86,
         .skin = {0.98, 0.87, 0.80},
         .hairColour = {0.90, 0.72, 0.36},
         .eyes = {0.30, 0.45, 0.68},
         .lips = {0.78, 0.30, 0.36},
         .gown = {0.08, 0.50, 0.32},
         .trim = Palette::Gold,
         .extra = Palette::White,
         .blush = 0.2,
         .smile = 0.35,
         .asym = 1,
         .lid = 0.3,
         .brow = 0.4,
         .gloves = true},
        {.id = "LadyRosewick",
         .hair = Hair::Turban,
         .dress = Dress::Dowager,
         .head = {200, 124},
         .headScale = 1.04,
         .bodyX = 190,
         .nearW = 114,
         .farW = 88,
         .skin = {0.96, 0.84, 0.78},
         .hairColour = {0.86, 0.86, 0.90},
         .eyes = {0.42, 0.44, 0.46},
         .lips = {0.70, 0.40, 0.44},
         .gown = {0.13, 0.10, 0.13},
         .trim = kPlum,
         .extra = kPlum.Lighter(0.3),
         .blush = 0.2,
         .smile = 0.45,
         .asym = 0.6,
         .lid = 0.15,
         .brow = 0.6,
         .age = 1},
        {.id = "Polly",
         .hair = Hair::MobCap,
         .dress = Dress::Working,
         .head = {200, 108},
         .headScale = 1.06,
         .bodyX = 190,
         .nearW = 114,
         .farW = 90,
         .skin = {0.98, 0.82, 0.72},
         .hairColour = {0.62, 0.46, 0.28},
         .eyes = {0.28, 0.46, 0.66},
         .lips = {0.84, 0.42, 0.40},
         .gown = {0.47, 0.55, 0.64},
         .trim = Palette::Ivory,
         .extra = {0.36, 0.44, 0.54},
         .blush = 0.65,
         .smile = 0.85,
         .age = 0.1},
    };
    return cast;
}

// Linear search by id, comparing the std::string with each const char* id. It returns nullptr for
// an unknown id, which Portrait and Miniature answer with an empty canvas.
const Person* Find(const std::string& id) {
    for (const Person& c : Cast()) {
        if (id == c.id) return &c;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Small shapes.

void Circle(cairo_t* cr, double x, double y, double r) {
    // A new sub-path stops cairo_arc from joining a line to the previous point, so many circles
    // can build up in one path and be filled together.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void Fill(const Painter& p, const Rgb& c, double a = 1.0) {
    p.Color(c, a);
    cairo_fill(p.Cr());
}

// A linear ramp of one colour from alpha a0 to a1.
void Fade(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& c, double a0,
          double a1) {
    // The pattern can be destroyed as soon as it is set, because cairo_set_source keeps its own
    // reference; the caller then fills whatever path it has built.
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, a0);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, a1);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

// A soft round spot of colour fading to nothing at its rim.
void Spot(const Painter& p, double x, double y, double rx, double ry, const Rgb& c, double a) {
    // Draws a unit circle under a scale of rx by ry, so the radial gradient stretches into an
    // ellipse. Alpha is a at the centre, 0.55 a halfway out and 0 at the rim. The fill happens
    // inside save and restore so the scale never reaches the caller.
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    p.Radial(0, 0, 0, 1, {{0, c}, {0.5, c}, {1, c}}, {a, a * 0.55, 0});
    Circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Returns the point at t along the quadratic Bezier from a to b, pulled towards c; t = 0.5 gives
// (a + 2c + b) / 4.
Pt OnCurve(Pt a, Pt c, Pt b, double t) {
    const double u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x,
            u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

// The outline of a tapering band along the curve a-c-b, w0 wide at a and w1 at b, with a
// round end at b when rounded; from starts it part of the way along.
void TaperPath(cairo_t* cr, Pt a, Pt c, Pt b, double w0, double w1, bool rounded, double from = 0) {
    // Samples 19 points (18 steps, both ends included) from t = from to 1. At each point the
    // direction comes from two neighbours 0.01 either side in t, clamped to 0..1 at the ends, and
    // is normalised with a floor of 1e-6 so coincident points cannot divide by zero. Half the
    // width, interpolated in t between w0 and w1, is offset along the normal on both sides: with
    // w0 24, w1 20 and t 0.5, each side lies 11 out.
    const int steps = 18;
    std::vector<Pt> left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = from + (1 - from) * i / steps;
        const Pt q = OnCurve(a, c, b, t);
        const Pt q1 = OnCurve(a, c, b, std::max(0.0, t - 0.01));
        const Pt q2 = OnCurve(a, c, b, std::min(1.0, t + 0.01));
        double dx = q2.x - q1.x, dy = q2.y - q1.y;
        const double len = std::max(1e-6, std::hypot(dx, dy));
        dx /= len;
        dy /= len;
        const double w = (w0 + (w1 - w0) * t) / 2;
        left.push_back({q.x - dy * w, q.y + dx * w});
        right.push_back({q.x + dy * w, q.y - dx * w});
    }
    // The outline runs out along the left edge, optionally round the end at b, and back along the
    // right edge in reverse, so it closes into one band.
    cairo_move_to(cr, left[0].x, left[0].y);
    for (const Pt& q : left) cairo_line_to(cr, q.x, q.y);
    if (rounded) {
        // The arc has radius w1 / 2 about b, which is the half-width at t = 1. It runs from the
        // left edge's last point to the right edge's last point, so the cap meets both sides.
        cairo_arc_negative(cr, b.x, b.y, w1 / 2,
                           std::atan2(left.back().y - b.y, left.back().x - b.x),
                           std::atan2(right.back().y - b.y, right.back().x - b.x));
    }
    for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
}

// A rounded limb or sleeve from a to b, bowed sideways by bend. The light runs across the
// whole figure, from the right where it looks, so the pieces of one arm meet without a seam.
// Starts round at a when capped, else square at from (0..1) along the way.
void Limb(const Painter& p, double x0, double x1, Pt a, Pt b, double bend, double w0, double w1,
          const Rgb& col, bool capped = true, double from = 0) {
    // The control point c is the midpoint of a-b pushed sideways by bend along the normal (-dy,
    // dx)/len. For a = (0, 0) and b = (0, 100), c = (-bend, 50), so a positive bend bows a
    // downward limb towards smaller x.
    cairo_t* cr = p.Cr();
    const double len = std::max(1e-6, std::hypot(b.x - a.x, b.y - a.y));
    const Pt c{(a.x + b.x) / 2 - (b.y - a.y) / len * bend,
               (a.y + b.y) / 2 + (b.x - a.x) / len * bend};
    // The cap is filled on its own: overlapping the band in the other direction it would
    // leave a hole.
    for (int part = capped ? 0 : 1; part < 2; ++part) {
        if (part == 0) {
            Circle(cr, a.x, a.y, w0 / 2);
        } else {
            TaperPath(cr, a, c, b, w0, w1, true, from);
        }
        // The gradient spans x0..x1 in picture pixels, not along the limb, so all the pieces
        // shaded with the same span match where they meet.
        p.Linear(
            x0, 0, x1, 0,
            {{0, col.Darker(0.32)}, {0.45, col}, {0.8, col.Lighter(0.2)}, {1, col.Darker(0.06)}});
        cairo_fill(cr);
    }
}

// A tapering stroke in one flat colour.
void Stroke(const Painter& p, Pt a, Pt c, Pt b, double w0, double w1, const Rgb& col,
            double alpha = 1.0) {
    // Unlike Limb, this has no rounded end and no shading: one colour at the given alpha.
    TaperPath(p.Cr(), a, c, b, w0, w1, false);
    Fill(p, col, alpha);
}

// A hand seen from the back, fingers pointing along angle.
void Hand(const Painter& p, Pt at, double size, double angle, const Rgb& col) {
    // The hand is drawn along +x after translating to at and rotating by angle. In those units it
    // reaches from about 0.65 size behind the wrist to 1.45 size ahead of it, and three lines mark
    // the fingers. Save and restore keep the rotation local.
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -size * 0.55, -size * 0.5);
    cairo_curve_to(cr, size * 0.2, -size * 0.75, size * 1.2, -size * 0.6, size * 1.35, -size * 0.1);
    cairo_curve_to(cr, size * 1.45, size * 0.3, size * 1.0, size * 0.6, size * 0.3, size * 0.55);
    cairo_curve_to(cr, -size * 0.2, size * 0.55, -size * 0.65, size * 0.4, -size * 0.55,
                   -size * 0.5);
    cairo_close_path(cr);
    p.Linear(0, -size * 0.7, 0, size * 0.6, {{0, col.Lighter(0.2)}, {1, col.Darker(0.12)}});
    cairo_fill(cr);
    // Finger lines scale with size but never go below 0.6 px.
    cairo_set_line_width(cr, std::max(0.6, size * 0.06));
    p.Color(col.Darker(0.3), 0.6);
    for (int i = 0; i < 3; ++i) {
        const double y = -size * 0.28 + i * size * 0.26;
        cairo_move_to(cr, size * 0.55, y);
        cairo_line_to(cr, size * 1.2, y * 0.8 + size * 0.02);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------
// The head, in head units.

void FacePath(cairo_t* cr, const Person& c) {
    // k (plump times 4) pushes the near cheek and jaw outward; j (jaw times 4) lowers the chin and
    // widens the jaw on both sides. With plump 1, the near cheek moves 4 units left.
    const double k = c.plump * 4, j = c.jaw * 4;
    cairo_move_to(cr, -46, -26);
    cairo_curve_to(cr, -50 - k, 0, -49 - k, 26, -38 - k - j * 0.5, 42 + j * 0.5);
    cairo_curve_to(cr, -26 - k, 58 + j, -6, 65 + j * 0.5, 10, 64 + j * 0.5);
    cairo_curve_to(cr, 22 + j, 64 + j * 0.5, 30 + j * 0.5, 58, 33, 50);
    cairo_curve_to(cr, 37, 42, 39, 36, 40 + k * 0.3, 30);
    cairo_curve_to(cr, 42 + k * 0.4, 24, 45 + k * 0.4, 18, 46, 10);
    cairo_curve_to(cr, 47, 2, 43, -4, 44, -10);
    cairo_curve_to(cr, 46, -22, 43, -40, 34, -52);
    cairo_curve_to(cr, 18, -70, -30, -68, -46, -26);
    cairo_close_path(cr);
}

// m (jaw times 6) widens the neck on both sides. The neck runs from y 30 to 112 in head units and
// is drawn before the face, so the chin covers its top. fill_preserve followed by cairo_clip on
// the same path keeps the two shadow spots inside the neck.
void Neck(const Painter& p, const Person& c) {
    cairo_t* cr = p.Cr();
    const double m = c.jaw * 6;
    cairo_move_to(cr, -30 - m, 30);
    cairo_curve_to(cr, -30 - m, 60, -32 - m, 80, -38 - m, 112);
    cairo_line_to(cr, 30 + m, 112);
    cairo_curve_to(cr, 24 + m, 84, 22 + m, 62, 24 + m, 40);
    cairo_close_path(cr);
    p.Linear(-40, 0, 30, 0,
             {{0, c.skin.Darker(0.18)}, {0.6, c.skin.Darker(0.04)}, {1, c.skin.Lighter(0.1)}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The jaw's shadow on the throat.
    Spot(p, 2, 62, 40, 18, c.skin.Darker(0.45), 0.45);
    // A little hollow at the base of the throat.
    Spot(p, 4, 104, 10, 6, c.skin.Darker(0.35), 0.35);
    cairo_restore(cr);
}

// The ear sits at (-42, 8), just inside the face's near edge, tilted by 0.12 rad. It is drawn
// before the face so the face outline laps over it.
void Ear(const Painter& p, const Person& c) {
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    cairo_translate(cr, -42, 8);
    cairo_rotate(cr, 0.12);
    p.EllipsePath(0, 0, 7.5, 13);
    p.Radial(1, -2, 1, 14, {{0, c.skin.Lighter(0.1)}, {1, c.skin.Darker(0.16)}}, {1, 1});
    cairo_fill(cr);
    cairo_move_to(cr, 2, -8);
    cairo_curve_to(cr, -6, -8, -5, 6, 0, 8);
    cairo_set_line_width(cr, 1.3);
    p.Color(c.skin.Darker(0.35), 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// One eye: centre, half-width, half-height; outerLeft when the outer corner is on the left.
void Eye(const Painter& p, const Person& c, double x, double y, double w, double h,
         bool outerLeft) {
    // Draws an eye of half-width w and half-height h about (x, y). The upper curve's height, top,
    // shrinks with lid: lid 0.3 leaves 0.7 of h times 1.25. The order is crease, white, then a
    // clip to the almond so iris, pupil and lash shadow stay inside, then the catch-light, lid
    // line, lash flick and lower lid without the clip.
    cairo_t* cr = p.Cr();
    const double l = x - w, r = x + w;
    const double top = h * 1.25 * (1 - c.lid);
    auto almond = [&] {
        cairo_move_to(cr, l, y + 0.5);
        cairo_curve_to(cr, l + w * 0.4, y - top, r - w * 0.5, y - top, r, y - h * 0.1);
        cairo_curve_to(cr, r - w * 0.4, y + h * 0.95, l + w * 0.45, y + h * 0.95, l, y + 0.5);
        cairo_close_path(cr);
    };
    // Lid crease above.
    cairo_move_to(cr, l + w * 0.1, y - h * 0.6);
    cairo_curve_to(cr, l + w * 0.5, y - h * 2.3, r - w * 0.5, y - h * 2.3, r - w * 0.1,
                   y - h * 0.7);
    cairo_set_line_width(cr, 1.0);
    p.Color(c.skin.Darker(0.3), 0.45);
    cairo_stroke(cr);
    almond();
    p.Color(Palette::Ivory.Mix(c.skin, 0.25));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The iris is a little larger than the eye's half-height and sits 0.24 w right of centre and
    // slightly low, so the eyes turn the way the figures face.
    const double ir = h * 1.05, ix = x + w * 0.24, iy = y + h * 0.12;
    Circle(cr, ix, iy, ir);
    p.Radial(ix, iy, ir * 0.2, ir,
             {{0, c.eyes.Lighter(0.35)}, {0.7, c.eyes}, {1, c.eyes.Darker(0.45)}}, {1, 1, 1});
    cairo_fill(cr);
    Circle(cr, ix, iy, ir * 0.45);
    Fill(p, Palette::Ink.Darker(0.5));
    // The lashes' shadow across the top of the eye.
    cairo_rectangle(cr, l, y - h * 2, 2 * w, h * 2);
    Fade(cr, 0, y - top, 0, y + h * 0.2, Palette::Ink, 0.45, 0);
    cairo_fill(cr);
    cairo_restore(cr);
    Circle(cr, ix + ir * 0.35, iy - ir * 0.4, ir * 0.26);
    Fill(p, Palette::White, 0.95);
    // Upper lid line and lashes, thickest at the outer corner.
    const Rgb lash = Palette::Ink.Darker(0.2);
    // The lid line is stroked at the mean of t0 and t1, which is 2.1 px either way; the heavier
    // outer corner comes from the separate tapered flick drawn at l or r.
    const double t0 = outerLeft ? 1.4 : 2.8, t1 = outerLeft ? 2.8 : 1.4;
    cairo_move_to(cr, l, y + 0.5);
    cairo_curve_to(cr, l + w * 0.4, y - top, r - w * 0.5, y - top, r, y - h * 0.1);
    cairo_set_line_width(cr, (t0 + t1) / 2);
    p.Color(lash, 0.9);
    cairo_stroke(cr);
    // The flick starts 2.4 wide at the outer corner and tapers to 0.6 as it runs out and up.
    if (outerLeft) {
        Stroke(p, {l + 1, y}, {l - 2, y - 1}, {l - 4, y - 3}, 2.4, 0.6, lash, 0.9);
    } else {
        Stroke(p, {r - 1, y - h * 0.1}, {r + 2, y - h * 0.2}, {r + 4, y - h * 0.5 - 1}, 2.4, 0.6,
               lash, 0.9);
    }
    // Lower lid.
    cairo_move_to(cr, l + w * 0.2, y + h * 0.75);
    cairo_curve_to(cr, l + w * 0.6, y + h * 1.05, r - w * 0.6, y + h * 1.05, r - w * 0.1,
                   y + h * 0.5);
    cairo_set_line_width(cr, 0.8);
    p.Color(c.skin.Darker(0.35), 0.5);
    cairo_stroke(cr);
}

// nc and fc are the near and far mouth corners. A smile lifts both by smile times 3.2, the near
// corner less as asym grows and the far one up to 2.5 more: smile 0.35 with asym 1 gives a lift of
// 1.12, so nc.y is 42.78 and fc.y is 38.38. gap (open times 4.5) lowers the lower lip. The layers
// run lower lip, opening and teeth, upper lip, parting line, dimples, then shadow.
void Mouth(const Painter& p, const Person& c) {
    cairo_t* cr = p.Cr();
    const double lift = c.smile * 3.2;
    const Pt nc{-1, 43 - lift * (1 - c.asym * 0.8)};
    const Pt fc{24, 42 - lift - c.asym * 2.5};
    const Rgb lip = c.lips;
    const double gap = c.open * 4.5;
    // Lower lip.
    cairo_move_to(cr, nc.x, nc.y);
    cairo_curve_to(cr, 4, 49 + gap, 18, 49 + gap, fc.x, fc.y);
    cairo_curve_to(cr, 16, 44 + gap, 6, 44 + gap, nc.x, nc.y);
    p.Linear(0, 43, 0, 50 + gap, {{0, lip.Lighter(0.1)}, {1, lip.Darker(0.1)}});
    cairo_fill(cr);
    Spot(p, 12, 46.5 + gap, 5, 1.6, Palette::White, 0.35);
    // Only an open mouth gets the dark opening and teeth. The same path is built twice because the
    // fill consumes it before it is needed again as the clip.
    if (c.open > 0) {
        // A laughing mouth: the opening with a glimpse of teeth.
        cairo_move_to(cr, nc.x, nc.y);
        cairo_curve_to(cr, 4, 43 + lift * 0.4, 18, 43 + lift * 0.4, fc.x, fc.y);
        cairo_curve_to(cr, 17, 44 + gap, 6, 45 + gap, nc.x, nc.y);
        Fill(p, lip.Darker(0.55));
        cairo_save(cr);
        cairo_move_to(cr, nc.x, nc.y);
        cairo_curve_to(cr, 4, 43 + lift * 0.4, 18, 43 + lift * 0.4, fc.x, fc.y);
        cairo_curve_to(cr, 17, 44 + gap, 6, 45 + gap, nc.x, nc.y);
        cairo_clip(cr);
        // The teeth are a rectangle clipped to the opening, reaching lower as lift grows.
        cairo_rectangle(cr, -4, 36, 32, 4.2 + lift * 0.4);
        Fill(p, Palette::Ivory);
        cairo_restore(cr);
    }
    // Upper lip with its bow.
    cairo_move_to(cr, nc.x, nc.y);
    cairo_curve_to(cr, 3, 40, 8, 38, 11.5, 39.2);
    cairo_curve_to(cr, 14, 37.8, 20, 39, fc.x, fc.y);
    cairo_curve_to(cr, 18, 43 + lift * 0.4, 4, 43 + lift * 0.4, nc.x, nc.y);
    p.Linear(0, 38, 0, 44, {{0, lip.Darker(0.05)}, {1, lip.Darker(0.2)}});
    cairo_fill(cr);
    // The line between the lips and the dimples at the corners.
    cairo_move_to(cr, nc.x - 0.5, nc.y + 0.3);
    cairo_curve_to(cr, 4, 43 + lift * 0.4, 18, 43 + lift * 0.4, fc.x + 0.5, fc.y);
    cairo_set_line_width(cr, 1.2);
    p.Color(lip.Darker(0.5), 0.85);
    cairo_stroke(cr);
    // Dimples appear only above smile 0.3 and grow stronger with it, since their alpha is half the
    // smile.
    if (c.smile > 0.3) {
        cairo_set_line_width(cr, 0.9);
        p.Color(c.skin.Darker(0.35), 0.5 * c.smile);
        cairo_move_to(cr, nc.x - 2, nc.y - 2);
        cairo_curve_to(cr, nc.x - 3.5, nc.y, nc.x - 3, nc.y + 2, nc.x - 1.5, nc.y + 3);
        cairo_move_to(cr, fc.x + 1.5, fc.y - 2);
        cairo_curve_to(cr, fc.x + 3, fc.y, fc.x + 2.5, fc.y + 2, fc.x + 1, fc.y + 3);
        cairo_stroke(cr);
    }
    // The soft shadow under the lower lip.
    Spot(p, 12, 53 + gap, 8, 2.5, c.skin.Darker(0.3), 0.35);
}

// Fills the face with a radial lit about (18, -6), then clips to the same outline so shading,
// highlights, eye sockets and blush cannot spill past it. Brows, eyes, nose, age lines, freckles
// and mouth follow outside the clip, in that order.
void Face(const Painter& p, const Person& c) {
    cairo_t* cr = p.Cr();
    FacePath(cr, c);
    p.Radial(18, -6, 4, 80, {{0, c.skin.Lighter(0.25)}, {0.55, c.skin}, {1, c.skin.Darker(0.1)}},
             {1, 1, 1});
    cairo_fill(cr);
    cairo_save(cr);
    FacePath(cr, c);
    cairo_clip(cr);
    // The side of the face turned from the light, and the light on brow, nose and far cheek.
    cairo_rectangle(cr, -60, -80, 60, 160);
    // The rectangle covers the near half, x -60 to 0, and darkens from alpha 0.55 at x -52 to
    // nothing at x -14.
    Fade(cr, -52, 0, -14, 0, c.skin.Darker(0.35), 0.55, 0);
    cairo_fill(cr);
    Spot(p, 16, -34, 18, 10, Palette::White, 0.18);
    Spot(p, 36, 14, 8, 10, Palette::White, 0.14);
    Spot(p, 22, 56, 9, 5, Palette::White, 0.12);
    // Eye sockets.
    Spot(p, -10, -2, 16, 9, c.skin.Darker(0.3), 0.22);
    Spot(p, 31, -2, 10, 8, c.skin.Darker(0.3), 0.2);
    // Cheeks.
    Spot(p, -20, 24, 17, 13, Palette::Rose, c.blush);
    // Blush is used directly as the cheeks' alpha, with the far cheek at 85% of it.
    Spot(p, 35, 22, 9, 10, Palette::Rose, c.blush * 0.85);
    cairo_restore(cr);
    // Brows: the far one raised when the person is amused.
    const Rgb brow = c.hairColour.Mix(Palette::Ink, c.hairColour.r > 0.8 ? 0.35 : 0.25);
    const double bw = 1.0 + c.jaw * 0.6;
    // The brow colour mixes more ink into pale hair (red above 0.8) so the brows still show, and
    // bw makes them 60% thicker at their start when jaw is 1.
    Stroke(p, {1, -13}, {-10, -19}, {-23, -11}, 3.6 * bw, 1.2, brow, 0.9);
    // The far brow's middle and end rise with brow: brow 0.6 lifts them by 3 and 1.8 units.
    Stroke(p, {21, -15}, {31, -20 - c.brow * 5}, {41, -12 - c.brow * 3}, 3.2 * bw, 1.0, brow, 0.9);
    // Eyes.
    Eye(p, c, -10, 0, 10.5, 5.4, true);
    // The far eye is narrower, 7.2 against the near eye's 10.5, and its outer corner is on the
    // right.
    Eye(p, c, 31, -0.5, 7.2, 5.2, false);
    // Nose.
    Stroke(p, {13, 6}, {14, 16}, {19, 24}, 0.6, 1.6, c.skin.Darker(0.35), 0.45);
    Spot(p, 24, 23, 6, 4.5, Palette::White, 0.3);
    Spot(p, 17, 27, 6, 3, c.skin.Darker(0.4), 0.3);
    cairo_move_to(cr, 14, 27);
    cairo_curve_to(cr, 17, 31, 23, 31, 27, 27.5);
    cairo_set_line_width(cr, 1.4);
    p.Color(c.skin.Darker(0.4), 0.65);
    cairo_stroke(cr);
    p.EllipsePath(19, 28.5, 2.2, 1.1);
    Fill(p, c.skin.Darker(0.55), 0.8);
    cairo_move_to(cr, 27, 14);
    cairo_curve_to(cr, 30, 20, 30, 25, 27, 28);
    cairo_set_line_width(cr, 1);
    p.Color(c.skin.Darker(0.3), 0.35);
    cairo_stroke(cr);
    // The years: folds by the mouth, lines under the eyes and on the brow.
    if (c.age > 0) {
        // Any age adds folds by the mouth and lines under the eyes, darker as age grows (alpha
        // 0.25 + 0.3 age). Above 0.7 come crow's feet, two brow lines, a fold by the jaw and a
        // second line under the near eye. In the cast, only age 1 passes that second test.
        cairo_set_line_width(cr, 1.2);
        p.Color(c.skin.Darker(0.35), 0.25 + 0.3 * c.age);
        cairo_move_to(cr, 8, 30);
        cairo_curve_to(cr, 0, 34, -3, 40, -6, 48);
        cairo_move_to(cr, 29, 30);
        cairo_curve_to(cr, 32, 35, 31, 40, 29, 46);
        cairo_move_to(cr, -19, 8);
        cairo_curve_to(cr, -13, 11, -6, 11, -1, 8);
        cairo_move_to(cr, 25, 7);
        cairo_curve_to(cr, 29, 9, 33, 9, 37, 7);
        cairo_stroke(cr);
        if (c.age > 0.7) {
            cairo_set_line_width(cr, 1);
            p.Color(c.skin.Darker(0.3), 0.35);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, -22, -1 + i * 3);
                cairo_line_to(cr, -28, -4 + i * 5);
            }
            cairo_move_to(cr, -18, -32);
            cairo_curve_to(cr, -4, -35, 14, -35, 30, -32);
            cairo_move_to(cr, -14, -39);
            cairo_curve_to(cr, 0, -42, 14, -42, 26, -39);
            cairo_move_to(cr, -22, 54);
            cairo_curve_to(cr, -18, 58, -14, 61, -8, 62);
            cairo_move_to(cr, 2, 14);
            cairo_curve_to(cr, -6, 17, -14, 17, -22, 14);
            cairo_stroke(cr);
        }
    }
    if (c.freckles) {
        // A fixed seed makes the freckles the same on every run. Two of every three (i not a
        // multiple of 3), 30 of the 46, go on the near cheek, where y also grows with the distance
        // from x -10, so the dots spread down towards the sides; the rest go on the far cheek. All
        // of them are filled in one call.
        Random rng(1812);
        for (int i = 0; i < 46; ++i) {
            const bool near = i % 3 != 0;
            const double x = near ? rng.Range(-30, 8) : rng.Range(20, 40);
            const double y = rng.Range(8, 28) + (near ? std::abs(x + 10) * 0.15 : 0);
            Circle(cr, x, y, rng.Range(0.7, 1.4));
        }
        Fill(p, Palette::Bronze.Darker(0.1), 0.45);
    }
    Mouth(p, c);
}

// ---------------------------------------------------------------------------------------
// Hair and headwear, in head units.

// Fills the current path with hair: darker behind, lit towards the face.
void HairFill(const Painter& p, const Rgb& hair) {
    // Fills the current path with a diagonal ramp from dark at the lower left (-60, -20) to light
    // at the upper right (40, -60).
    p.Linear(-60, -20, 40, -60, {{0, hair.Darker(0.35)}, {0.55, hair}, {1, hair.Lighter(0.25)}});
    cairo_fill(p.Cr());
}

// Fine strands over a shape: a few darker and lighter curves from start towards end.
void Strands(const Painter& p, const Rgb& hair, Pt from, Pt to, double spread, int count,
             uint64_t seed) {
    // Each strand gets an offset o, spread evenly over spread plus up to 2 units of seeded jitter,
    // and curves from beside from to beside to, with its bend also jittered. Strands alternate
    // lighter and darker and are stroked one at a time because the colour changes. With count 8
    // and spread 26, the first offset is -13 before jitter.
    cairo_t* cr = p.Cr();
    Random rng(seed);
    cairo_set_line_width(cr, 1.1);
    for (int i = 0; i < count; ++i) {
        const double o = (i - count / 2.0) * spread / count + rng.Range(-2, 2);
        const bool light = i % 2 == 0;
        cairo_move_to(cr, from.x + o * 0.3, from.y);
        cairo_curve_to(cr, from.x + o, (from.y + to.y) / 2 + rng.Range(-4, 4), to.x + o * 1.2,
                       to.y - 6, to.x + o * 1.1, to.y);
        p.Color(light ? hair.Lighter(0.3) : hair.Darker(0.3), light ? 0.35 : 0.4);
        cairo_stroke(cr);
    }
}

// A curl: a ball of hair with a spiral of light on it.
void Curl(const Painter& p, const Rgb& hair, double x, double y, double r) {
    // A ball lit from its upper right, with a dark arc of radius 0.6 r and a lighter, slightly
    // offset arc as spiral marks.
    cairo_t* cr = p.Cr();
    Circle(cr, x, y, r);
    p.Radial(x + r * 0.3, y - r * 0.3, r * 0.1, r * 1.1,
             {{0, hair.Lighter(0.3)}, {0.6, hair}, {1, hair.Darker(0.3)}}, {1, 1, 1});
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.6, -kPi * 0.9, kPi * 0.2);
    cairo_set_line_width(cr, std::max(0.8, r * 0.18));
    p.Color(hair.Darker(0.35), 0.5);
    cairo_stroke(cr);
    cairo_arc(cr, x + r * 0.1, y - r * 0.1, r * 0.55, -kPi * 0.6, -kPi * 0.15);
    p.Color(hair.Lighter(0.45), 0.55);
    cairo_stroke(cr);
}

// Ringlets hanging from (x, y), length long, swinging a little towards dx.
void Ringlets(const Painter& p, const Rgb& hair, double x, double y, int count, double r,
              double dx) {
    // Each curl hangs 1.45 r below the one before, drifts along dx as t goes from 0 to 1,
    // alternates 1.5 units to either side and shrinks to 75% at the last. max(1, count - 1) keeps
    // a single ringlet from dividing by zero.
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / std::max(1, count - 1);
        Curl(p, hair, x + dx * t + (i % 2 ? 1.5 : -1.5), y + i * r * 1.45, r * (1 - t * 0.25));
    }
}

// The whole skull's hair, drawn before the face.
void SkullHair(const Painter& p, const Rgb& hair) {
    // An ellipse filling the back of the head; the face and front hair cover most of it.
    p.EllipsePath(-6, -22, 55, 52);
    HairFill(p, hair);
}

// Hair swept up from a side parting, covering the top of the face down to the hairline.
void SweptFront(const Painter& p, const Rgb& hair, double low) {
    // low moves the hairline: positive values bring the sweep down over the brow, negative values
    // lift it. Two sets of strands with fixed seeds 11 and 12 sweep from the crown to each side.
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, -52, -8 + low);
    cairo_curve_to(cr, -50, -38, -32, -46 + low * 0.5, -12, -44 + low * 0.3);
    cairo_curve_to(cr, 8, -50 + low * 0.3, 32, -44, 45, -22);
    cairo_curve_to(cr, 48, -46, 34, -72, -4, -76);
    cairo_curve_to(cr, -40, -78, -60, -52, -58, -22);
    cairo_close_path(cr);
    HairFill(p, hair);
    Strands(p, hair, {-6, -74}, {-44, -18}, 26, 8, 11);
    Strands(p, hair, {-2, -74}, {38, -30}, 30, 9, 12);
}

// A scalloped frill along the curve a-c-b: a row of overlapping rounds.
void Frill(const Painter& p, Pt a, Pt c, Pt b, int count, double r, const Rgb& col, bool lace) {
    // Places count + 1 rounds along the curve, both ends included. Each is filled before the next,
    // so later rounds overlap earlier ones. With lace, each round gets three small dots whose
    // angles are offset by i radians, so neighbouring rounds differ.
    cairo_t* cr = p.Cr();
    for (int i = 0; i <= count; ++i) {
        const Pt q = OnCurve(a, c, b, static_cast<double>(i) / count);
        Circle(cr, q.x, q.y, r);
        p.Radial(q.x + r * 0.3, q.y - r * 0.3, 0, r * 1.2,
                 {{0, col.Lighter(0.5)}, {0.7, col}, {1, col.Darker(0.15)}}, {1, 1, 1});
        cairo_fill(cr);
        if (lace) {
            for (int k = 0; k < 3; ++k) {
                const double a2 = k * 2 * kPi / 3 + i;
                Circle(cr, q.x + std::cos(a2) * r * 0.5, q.y + std::sin(a2) * r * 0.5, r * 0.14);
            }
            Fill(p, col.Darker(0.3), 0.6);
        }
    }
}

// A soft ostrich plume along a-c-b: a quill with fluffy barbs either side.
void Plume(const Painter& p, Pt a, Pt c, Pt b, double width, const Rgb& col, const Rgb& tip) {
    // Barbs are drawn from the tip back to the base, so the ones near the base end up on top.
    // Their length follows a sine swell times 0.6 + 0.4 t: about 0.27 width at t = 0, falling to
    // zero at t = 1. Each ellipse is built under a translate and rotate and the matrix is restored
    // before filling, which keeps the path as built. The colour moves towards tip by t squared,
    // the near side is a shade darker, and the quill goes on last.
    cairo_t* cr = p.Cr();
    const int n = 26;
    for (int side = -1; side <= 1; side += 2) {
        for (int i = n; i >= 0; --i) {
            const double t = static_cast<double>(i) / n;
            const Pt q = OnCurve(a, c, b, t);
            const Pt q2 = OnCurve(a, c, b, std::min(1.0, t + 0.04));
            const double ang = std::atan2(q2.y - q.y, q2.x - q.x);
            const double w = width * std::sin(kPi * (0.15 + 0.85 * t)) * (0.6 + 0.4 * t);
            cairo_save(cr);
            cairo_translate(cr, q.x, q.y);
            cairo_rotate(cr, ang + side * 0.9);
            p.EllipsePath(w * 0.5, 0, w * 0.6, w * 0.22 + 1);
            cairo_restore(cr);
            const Rgb col2 = col.Mix(tip, t * t);
            p.Color(side > 0 ? col2 : col2.Darker(0.1), 0.55);
            cairo_fill(cr);
        }
    }
    Stroke(p, a, c, b, 2.2, 0.6, col.Darker(0.2), 0.9);
}

void HairBack(const Painter& p, const Person& c) {
    const Rgb& h = c.hairColour;
    cairo_t* cr = p.Cr();
    // Draws the parts that lie behind the face. Feather puts its plume down before the skull hair
    // so the hair overlaps the plume's base; MobCap has no skull hair, only the cap's crown;
    // Turban and Brutus need only the skull.
    switch (c.hair) {
        case Hair::Rose:
            SkullHair(p, h);
            Curl(p, h, -38, -58, 24);
            Curl(p, h, -52, -42, 14);
            break;
        case Hair::Curls:
            SkullHair(p, h);
            for (int i = 0; i < 6; ++i) {
                Curl(p, h, -40 + (i % 3) * 12, -66 + (i / 3) * 12, 12);
            }
            Ringlets(p, h, -54, -8, 5, 8, 4);
            break;
        case Hair::Feather:
            Plume(p, {-30, -70}, {-62, -100}, {-104, -84}, 26, Palette::White,
                  Palette::Ivory.Darker(0.06));
            SkullHair(p, h);
            for (int i = 0; i < 5; ++i) {
                Curl(p, h, -30 + i * 9, -76 - (i % 2) * 8, 11);
            }
            Ringlets(p, h, -54, -6, 5, 7, -3);
            break;
        case Hair::LaceCap:
            SkullHair(p, h);
            p.EllipsePath(-16, -36, 58, 50);
            p.Radial(0, -50, 5, 70,
                     {{0, Palette::White}, {0.7, Palette::Ivory}, {1, Palette::ParchmentDark}},
                     {1, 1, 1});
            cairo_fill(cr);
            // Gathers of the crown.
            cairo_set_line_width(cr, 1);
            p.Color(Palette::ParchmentDark, 0.6);
            // Seven gather lines fan from the top of the cap towards its near side, highest at i =
            // 3.
            for (int i = 0; i < 7; ++i) {
                cairo_move_to(cr, -16 + i * 7 - 24, -82 + std::abs(i - 3) * 2);
                cairo_curve_to(cr, -30 + i * 4, -60, -40 + i * 2, -40, -50 + i, -20);
            }
            cairo_stroke(cr);
            break;
        case Hair::Turban:
            SkullHair(p, h);
            break;
        case Hair::MobCap:
            p.EllipsePath(-12, -40, 64, 56);
            p.Radial(4, -56, 5, 76,
                     {{0, Palette::White}, {0.7, Palette::Ivory}, {1, Palette::Silver}}, {1, 1, 1});
            cairo_fill(cr);
            cairo_set_line_width(cr, 1.1);
            p.Color(Palette::Silver.Darker(0.1), 0.7);
            // Nine gathers run from the cap's rim towards a point near (-8, -34), starting at
            // angle -0.95 pi and stepping 0.11 pi.
            for (int i = 0; i < 9; ++i) {
                const double a = -kPi * 0.95 + i * kPi * 0.11;
                cairo_move_to(cr, -12 + std::cos(a) * 60, -40 + std::sin(a) * 52);
                cairo_curve_to(cr, -12 + std::cos(a) * 40, -40 + std::sin(a) * 34,
                               -12 + std::cos(a) * 20, -40 + std::sin(a) * 18, -8, -34);
            }
            cairo_stroke(cr);
            break;
        case Hair::Brutus:
            SkullHair(p, h);
            break;
    }
}

void HairFront(const Painter& p, const Person& c) {
    const Rgb& h = c.hairColour;
    cairo_t* cr = p.Cr();
    // Draws the hair, ribbons and headwear that go over the forehead, after the face.
    switch (c.hair) {
        case Hair::Rose: {
            SweptFront(p, h, 0);
            for (int i = 0; i < 6; ++i) Curl(p, h, -26 + i * 9, -44 - (i % 2) * 3, 5.5);
            Ringlets(p, h, -50, -12, 4, 6.5, 3);
            // The rose ribbon across the hair, and a rose pinned above it.
            cairo_move_to(cr, -56, -30);
            cairo_curve_to(cr, -42, -64, 0, -78, 36, -58);
            cairo_set_line_width(cr, 5.5);
            p.Color(c.extra);
            cairo_stroke(cr);
            // A thinner, darker line about 2 to 3 units below the ribbon edges it.
            cairo_move_to(cr, -56, -28);
            cairo_curve_to(cr, -42, -61, 0, -75, 36, -55);
            cairo_set_line_width(cr, 1.2);
            p.Color(c.extra.Darker(0.3), 0.6);
            cairo_stroke(cr);
            p.Leaf(-24, -68, 16, -2.4, Palette::Green.Lighter(0.15));
            p.Leaf(-20, -66, 14, -0.5, Palette::Green.Lighter(0.1));
            p.Rose(-30, -66, 12, Palette::Rose.Lighter(0.05));
            break;
        }
        case Hair::Curls: {
            SweptFront(p, h, 4);
            for (int i = 0; i < 7; ++i) Curl(p, h, -34 + i * 10, -42 - (i % 2) * 5, 7);
            Curl(p, h, -50, -24, 8);
            Curl(p, h, 44, -30, 6.5);
            cairo_move_to(cr, -54, -38);
            cairo_curve_to(cr, -36, -70, 6, -82, 34, -62);
            cairo_set_line_width(cr, 4.5);
            p.Color(c.extra);
            cairo_stroke(cr);
            Ringlets(p, h, -52, -14, 6, 7.5, 6);
            break;
        }
        case Hair::Feather: {
            SweptFront(p, h, -2);
            for (int i = 0; i < 4; ++i) Curl(p, h, -16 + i * 10, -48 - (i % 2) * 3, 6);
            Curl(p, h, -50, -20, 7);
            // A gilt band with a jewel where the feather is set.
            cairo_move_to(cr, -50, -44);
            cairo_curve_to(cr, -36, -70, 4, -80, 34, -60);
            cairo_set_line_width(cr, 3.5);
            p.GoldSource(-50, -80, 34, -44);
            cairo_stroke(cr);
            Circle(cr, -30, -68, 4.5);
            p.Radial(-31, -69, 0.5, 5, {{0, Palette::GoldLight}, {1, c.gown.Darker(0.2)}}, {1, 1});
            cairo_fill(cr);
            break;
        }
        case Hair::LaceCap: {
            // Greying hair in smooth bands from a centre parting, then the cap's lace frill.
            cairo_move_to(cr, -50, -4);
            cairo_curve_to(cr, -50, -30, -30, -48, 8, -50);
            cairo_curve_to(cr, 26, -50, 40, -40, 45, -20);
            cairo_curve_to(cr, 36, -34, 24, -40, 8, -42);
            cairo_curve_to(cr, -14, -42, -36, -32, -50, -4);
            HairFill(p, h);
            Strands(p, Palette::Silver.Lighter(0.3), {8, -50}, {-44, -10}, 14, 6, 21);
            Strands(p, Palette::Silver.Lighter(0.3), {10, -50}, {40, -26}, 10, 4, 22);
            cairo_move_to(cr, -58, -20);
            cairo_curve_to(cr, -40, -70, 14, -84, 48, -44);
            cairo_set_line_width(cr, 7);
            p.Color(c.extra);
            cairo_stroke(cr);
            // The lace frill runs from below the near ear over the crown to the far temple in 19
            // rounds of radius 6.5, and the bow sits at its near end.
            Frill(p, {-54, 8}, {-38, -76}, {46, -46}, 18, 6.5, Palette::Ivory, true);
            Emblems::Bow(p, -62, -30, 24, c.extra);
            break;
        }
        case Hair::Turban: {
            for (int i = 0; i < 5; ++i) Curl(p, h, -44 + i * 10, -40 + std::abs(i - 1) * 1.5, 6);
            Ringlets(p, h, -50, -30, 3, 6, 2);
            // The turban's own shape, filled with a trim gradient that brightens to the right; the
            // curls drawn just before show below its edge.
            cairo_move_to(cr, -60, -24);
            cairo_curve_to(cr, -70, -76, -30, -108, 6, -102);
            cairo_curve_to(cr, 42, -96, 58, -60, 48, -32);
            cairo_curve_to(cr, 22, -50, -22, -48, -60, -24);
            cairo_close_path(cr);
            p.Linear(-60, 0, 50, 0,
                     {{0, c.trim.Darker(0.4)}, {0.6, c.trim}, {1, c.trim.Lighter(0.25)}});
            cairo_fill(cr);
            // Wraps of silk across the turban.
            for (int i = 0; i < 4; ++i) {
                // Four wraps stacked 16 units apart, each shorter than the last, alternating the
                // extra colour and a darkened trim.
                const double y0 = -40 - i * 16;
                Stroke(p, {-60 + i * 6.0, y0 + 10}, {-6, y0 - 24 - i * 2}, {46 - i * 6.0, y0 + 2},
                       9, 5, i % 2 ? c.extra : c.trim.Darker(0.25), 0.7);
            }
            // The plume rises from where the jewel sits. The jewel is a gold disc of radius 8 with
            // a coloured stone of 4.5 and a pearl just below.
            Plume(p, {18, -70}, {16, -98}, {-4, -108}, 16, c.extra.Lighter(0.3), c.trim);
            Circle(cr, 20, -62, 8);
            p.GoldSource(12, -70, 28, -54);
            cairo_fill(cr);
            Circle(cr, 20, -62, 4.5);
            p.Radial(19, -63, 0.5, 5, {{0, c.extra.Lighter(0.6)}, {1, c.trim.Darker(0.3)}}, {1, 1});
            cairo_fill(cr);
            p.Pearl(20, -52, 2.6);
            break;
        }
        case Hair::MobCap: {
            cairo_move_to(cr, -50, -6);
            cairo_curve_to(cr, -48, -30, -26, -44, 2, -44);
            cairo_curve_to(cr, 24, -44, 40, -36, 45, -20);
            cairo_curve_to(cr, 32, -34, 20, -38, 2, -38);
            cairo_curve_to(cr, -20, -38, -40, -28, -50, -6);
            HairFill(p, h);
            Curl(p, h, -50, -8, 6);
            Curl(p, h, -46, 4, 5);
            cairo_move_to(cr, -62, -14);
            cairo_curve_to(cr, -50, -72, 20, -90, 52, -44);
            cairo_set_line_width(cr, 6);
            p.Color(c.extra);
            cairo_stroke(cr);
            Frill(p, {-56, 10}, {-40, -80}, {48, -42}, 15, 8, Palette::White, false);
            break;
        }
        case Hair::Brutus: {
            // Short hair brushed forward in points over the brow.
            cairo_move_to(cr, -52, -4);
            cairo_curve_to(cr, -56, -52, -20, -80, 10, -76);
            cairo_curve_to(cr, 38, -72, 52, -50, 46, -22);
            // After the curves over the crown, straight lines through these points make a jagged
            // fringe, and close_path returns to the near temple.
            const Pt tips[] = {{40, -32},  {34, -28},  {30, -40},  {22, -32},
                               {16, -44},  {6, -36},   {-2, -46},  {-12, -38},
                               {-20, -44}, {-30, -32}, {-38, -36}, {-44, -22}};
            for (const Pt& t : tips) cairo_line_to(cr, t.x, t.y);
            cairo_close_path(cr);
            HairFill(p, h);
            Strands(p, h, {-10, -76}, {12, -38}, 40, 10, 31);
            // Side-whiskers down the cheeks.
            Stroke(p, {-46, -22}, {-48, 8}, {-38, 32}, 13, 5, h.Darker(0.1));
            // The far whisker is much thinner, matching the narrower far side of the face.
            Stroke(p, {44, -16}, {45, 4}, {41, 22}, 4, 1.5, h.Darker(0.1), 0.9);
            break;
        }
    }
}

// Pearl drops for Miss Crane.
void Earrings(const Painter& p) {
    // A gold stud at y 21 and a pearl drop at y 29 hang just below the ear's place at (-42, 8);
    // Figure adds them only for Feather hair, which also shows the ear.
    cairo_t* cr = p.Cr();
    Circle(cr, -43, 21, 2.2);
    p.GoldSource(-45, 19, -41, 23);
    cairo_fill(cr);
    p.EllipsePath(-43, 29, 3.6, 5);
    p.Radial(-44, 27, 0.5, 6,
             {{0, Palette::White}, {0.6, Palette::Ivory}, {1, Palette::Blush.Darker(0.2)}},
             {1, 1, 1});
    cairo_fill(cr);
}

// ---------------------------------------------------------------------------------------
// Bodies, in picture pixels.

// Where a point u (-1 the near edge, 1 the far edge) across the body lies, at a given width.
double Across(const Person& c, double u, double widthScale = 1.0) {
    // u below 0 scales by nearW and anything else by farW. For bodyX 190, nearW 110 and farW 86, u
    // -0.86 gives 95.4 and u 0.84 gives 262.24.
    return c.bodyX + u * (u < 0 ? c.nearW : c.farW) * widthScale;
}

// Shoulders and upper arms that stay behind the body.
struct Arms {
    // Joints in picture pixels for each arm; near means the side turned to the viewer, at negative
    // u.
    Pt nearShoulder, nearElbow, nearHand;
    Pt farShoulder, farElbow, farHand;
};

// Three poses. The tailcoat's arms hang straight with the hands near y 530 to 540. The dowager's
// far hand comes up to y 306 for the lorgnette. Every other dress brings both hands in front near
// y 402 to 412, 12 px left and 14 px right of bodyX.
Arms ArmsOf(const Person& c) {
    const double x = c.bodyX;
    if (c.dress == Dress::Tailcoat) {
        return {{Across(c, -0.86), 252}, {Across(c, -1.0), 392}, {Across(c, -0.88), 540},
                {Across(c, 0.86), 246},  {Across(c, 1.02), 384}, {Across(c, 0.94), 530}};
    }
    if (c.dress == Dress::Dowager) {
        return {{Across(c, -0.86), 250}, {Across(c, -0.98), 360}, {x - 8, 418},
                {Across(c, 0.84), 246},  {Across(c, 1.04), 366},  {Across(c, 0.5), 306}};
    }
    return {{Across(c, -0.86), 250}, {Across(c, -0.98), 362}, {x - 12, 412},
            {Across(c, 0.84), 246},  {Across(c, 1.0), 352},   {x + 14, 402}};
}

// Builds the body outline from the shoulders to the hem at y 560 and clips to it. It then fills
// the bodice and the skirt with full-width rectangles split at waist, so no gap can open there.
// Both ramps span Across -1.05 to 1.05.
void Torso(const Painter& p, const Person& c, const Rgb& top, const Rgb& skirt, double waist) {
    cairo_t* cr = p.Cr();
    const double x = c.bodyX;
    cairo_move_to(cr, x - 26, 190);
    cairo_curve_to(cr, x - 50, 200, Across(c, -0.8), 210, Across(c, -0.94), 236);
    cairo_curve_to(cr, Across(c, -1.02), 262, Across(c, -0.84), 290, Across(c, -0.76), waist);
    cairo_curve_to(cr, Across(c, -0.8), 420, Across(c, -0.9), 500, Across(c, -0.94), 560);
    cairo_line_to(cr, Across(c, 1.04), 560);
    cairo_curve_to(cr, Across(c, 1.0), 500, Across(c, 0.9), 420, Across(c, 0.84), waist);
    cairo_curve_to(cr, Across(c, 1.02), 300, Across(c, 1.02), 262, Across(c, 0.92), 232);
    cairo_curve_to(cr, Across(c, 0.8), 208, x + 44, 198, x + 22, 188);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const double x0 = Across(c, -1.05), x1 = Across(c, 1.05);
    cairo_rectangle(cr, 0, 0, CastArt::WIDTH, waist);
    p.Linear(x0, 0, x1, 0,
             {{0, top.Darker(0.35)}, {0.35, top}, {0.8, top.Lighter(0.22)}, {1, top.Darker(0.1)}});
    cairo_fill(cr);
    cairo_rectangle(cr, 0, waist, CastArt::WIDTH, CastArt::HEIGHT);
    p.Linear(x0, 0, x1, 0,
             {{0, skirt.Darker(0.35)},
              {0.35, skirt},
              {0.8, skirt.Lighter(0.22)},
              {1, skirt.Darker(0.1)}});
    cairo_fill(cr);
    // Soft folds falling from the waist.
    for (int i = -3; i <= 3; ++i) {
        // Seven pairs of folds with u from -0.83 to 0.83: a dark stroke, and a lighter one 6 to 10
        // px to its right, both widening towards the hem.
        const double u = i / 3.6;
        Stroke(p, {Across(c, u * 0.7), waist + 4}, {Across(c, u * 0.8), waist + 90},
               {Across(c, u * 0.95), 560}, 1.5, 7, skirt.Darker(0.3), 0.35);
        Stroke(p, {Across(c, u * 0.7) + 6, waist + 4}, {Across(c, u * 0.8) + 7, waist + 90},
               {Across(c, u * 0.95) + 10, 560}, 1, 5, skirt.Lighter(0.3), 0.25);
    }
    // The bust's shading under the light.
    Spot(p, Across(c, 0.45), waist - 34, 34, 22, Palette::White, 0.12);
    // Light on the far side of the bust, then a shadow band just above the waist.
    Spot(p, x - 10, waist - 8, 60, 10, top.Darker(0.5), 0.25);
    cairo_restore(cr);
}

// A low neckline: bare shoulders and bosom above the bodice.
void Decolletage(const Painter& p, const Person& c, double depth) {
    // The bare neck and shoulders, with depth as the y of the neckline's lowest point; the evening
    // gown passes 262, the same y its neckline trim follows.
    cairo_t* cr = p.Cr();
    const double x = c.bodyX;
    cairo_move_to(cr, x - 30, 186);
    cairo_curve_to(cr, x - 50, 200, Across(c, -0.66), 210, Across(c, -0.7), 226);
    cairo_curve_to(cr, Across(c, -0.5), 258, x - 20, depth, x + 6, depth);
    cairo_curve_to(cr, Across(c, 0.3), depth - 2, Across(c, 0.55), 244, Across(c, 0.66), 220);
    cairo_curve_to(cr, Across(c, 0.6), 206, x + 40, 196, x + 24, 184);
    cairo_close_path(cr);
    p.Linear(Across(c, -0.7), 0, Across(c, 0.7), 0,
             {{0, c.skin.Darker(0.16)}, {0.6, c.skin.Lighter(0.05)}, {1, c.skin.Lighter(0.15)}});
    cairo_fill(cr);
    // A faint tapering line runs down to the neckline's low point, and a soft shadow sits on the
    // near side at y 224.
    Stroke(p, {x + 4, depth - 16}, {x + 6, depth - 6}, {x + 2, depth - 1}, 0.5, 2.2,
           c.skin.Darker(0.3), 0.4);
    Spot(p, Across(c, -0.3), 224, 16, 8, c.skin.Darker(0.4), 0.18);
}

// An ellipse lit from the upper right with three pleat lines, then a band along its lower edge.
// The band arc is built on a unit circle scaled to rx by ry from 0.2 pi to 0.8 pi, which is the
// lower part because y points down. The stroke comes after restore, so the band stays 3 px wide
// rather than scaled.
void PuffSleeve(const Painter& p, Pt at, double rx, double ry, const Rgb& col, const Rgb& band) {
    cairo_t* cr = p.Cr();
    p.EllipsePath(at.x, at.y, rx, ry);
    p.Radial(at.x + rx * 0.3, at.y - ry * 0.35, 1, rx * 1.2,
             {{0, col.Lighter(0.35)}, {0.6, col}, {1, col.Darker(0.25)}}, {1, 1, 1});
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.2);
    p.Color(col.Darker(0.3), 0.5);
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, at.x + k * rx * 0.4, at.y - ry * 0.85);
        cairo_curve_to(cr, at.x + k * rx * 0.55, at.y - ry * 0.3, at.x + k * rx * 0.55,
                       at.y + ry * 0.3, at.x + k * rx * 0.4, at.y + ry * 0.9);
    }
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 0.95, kPi * 0.2, kPi * 0.8);
    cairo_restore(cr);
    cairo_set_line_width(cr, 3);
    p.Color(band);
    cairo_stroke(cr);
}

// The light's span across a figure, shared by every limb.
double LightFrom(const Person& c) {
    // Every limb piece of a figure uses this one span, reaching 15% past each side of the body.
    return Across(c, -1.15);
}
double LightTo(const Person& c) {
    return Across(c, 1.15);
}

void Segment(const Painter& p, const Person& c, Pt a, Pt b, double bend, double w0, double w1,
             const Rgb& col, bool capped = true, double from = 0) {
    // Passes the person's shared light span, so an arm's shoulder, sleeve and forearm pieces shade
    // alike where they meet.
    Limb(p, LightFrom(c), LightTo(c), a, b, bend, w0, w1, col, capped, from);
}

// An upper arm from the shoulder to the elbow: bare, gloved from glove (0..1) down, or sleeved.
void UpperArm(const Painter& p, const Person& c, Pt s, Pt e, double bend, double w, const Rgb& col,
              double glove, const Rgb& gloveCol) {
    // glove 1 means no glove. Otherwise a second, slightly narrower, uncapped segment in gloveCol
    // starts glove of the way from shoulder to elbow, and a short line across the arm at that
    // point marks the glove's top. Evening gloves start at 0.6.
    Segment(p, c, s, e, bend, w, w * 0.82, col);
    if (glove < 1) {
        Segment(p, c, s, e, bend, w * 0.98, w * 0.84, gloveCol, false, glove);
        const double len = std::hypot(e.x - s.x, e.y - s.y);
        const Pt q{s.x + (e.x - s.x) * glove, s.y + (e.y - s.y) * glove};
        const double nx = -(e.y - s.y) / len * w * 0.5, ny = (e.x - s.x) / len * w * 0.5;
        cairo_move_to(p.Cr(), q.x + nx, q.y + ny);
        cairo_line_to(p.Cr(), q.x - nx, q.y - ny);
        cairo_set_line_width(p.Cr(), 1.2);
        p.Color(gloveCol.Darker(0.25), 0.7);
        cairo_stroke(p.Cr());
    }
}

// A forearm from the elbow to the wrist, sleeved to cuff (0..1) and bare or gloved below, with
// its hand turned along the arm.
void Forearm(const Painter& p, const Person& c, Pt e, Pt h, double bend, double w,
             const Rgb& sleeve, double cuff, const Rgb& hand, double handSize) {
    // When cuff is below 1, the bare or gloved forearm is drawn at full length first. When cuff is
    // above 0, the sleeve covers the first cuff fraction, with its bend scaled by cuff so it
    // follows the same arm, and it ends in a dark cuff line if it stops short of the wrist. cuff
    // 0.86 leaves 14% of the arm bare.
    if (cuff < 1) Segment(p, c, e, h, bend, w * 0.86, w * 0.62, hand);
    if (cuff > 0) {
        const double len = std::max(1e-6, std::hypot(h.x - e.x, h.y - e.y));
        const Pt end{e.x + (h.x - e.x) * cuff, e.y + (h.y - e.y) * cuff};
        Segment(p, c, e, end, bend * cuff, w, w * (1 - 0.2 * cuff), sleeve);
        if (cuff < 1) {
            const double nx = -(h.y - e.y) / len, ny = (h.x - e.x) / len;
            const double r = w * (1 - 0.2 * cuff) / 2;
            cairo_move_to(p.Cr(), end.x + nx * r, end.y + ny * r);
            cairo_line_to(p.Cr(), end.x - nx * r, end.y - ny * r);
            cairo_set_line_width(p.Cr(), 3);
            p.Color(sleeve.Darker(0.3), 0.8);
            cairo_stroke(p.Cr());
        }
    }
    // The hand is centred 0.2 handSize beyond the wrist along the forearm's direction and points
    // the same way.
    const double angle = std::atan2(h.y - e.y, h.x - e.x);
    Hand(p, {h.x + std::cos(angle) * handSize * 0.2, h.y + std::sin(angle) * handSize * 0.2},
         handSize, angle, hand);
}

// Layer order matters here. The far arm and its puff sleeve go behind the torso; then come the
// bodice, the bare neckline, the sash and the neckline trim; then the near arm and its sleeve; and
// last, both forearms folded in front.
void EveningGown(const Painter& p, const Person& c, const Arms& a) {
    cairo_t* cr = p.Cr();
    const double waist = 318;
    const Rgb glove = Palette::Ivory;
    const Rgb hand = c.gloves ? glove : c.skin;
    // The far arm and its sleeve, behind the body.
    UpperArm(p, c, a.farShoulder, a.farElbow, -4, 24, c.skin, c.gloves ? 0.6 : 1, glove);
    PuffSleeve(p, {a.farShoulder.x - 2, 240}, 22, 22, c.gown.Darker(0.05), c.trim);
    Torso(p, c, c.gown, c.gown, waist);
    Decolletage(p, c, 262);
    // The sash under the bust.
    cairo_move_to(cr, Across(c, -0.8), waist - 6);
    cairo_curve_to(cr, Across(c, -0.2), waist, Across(c, 0.3), waist, Across(c, 0.88), waist - 8);
    cairo_line_to(cr, Across(c, 0.88), waist + 4);
    cairo_curve_to(cr, Across(c, 0.3), waist + 12, Across(c, -0.2), waist + 12, Across(c, -0.8),
                   waist + 6);
    cairo_close_path(cr);
    // A trim with red above 0.8 and green above 0.6 is drawn as gilt, with a gold sash and a
    // jewel; any other trim makes a ribbon sash with a bow.
    if (c.trim.g > 0.6 && c.trim.r > 0.8) {
        p.GoldSource(0, waist - 8, 0, waist + 12);
    } else {
        p.Linear(0, waist - 8, 0, waist + 12, {{0, c.trim.Lighter(0.3)}, {1, c.trim.Darker(0.2)}});
    }
    cairo_fill(cr);
    // Tails of the sash for a ribbon, a jewel for a gilt band.
    if (c.trim.g > 0.6 && c.trim.r > 0.8) {
        p.EllipsePath(Across(c, 0.12), waist + 2, 5, 6);
        p.Radial(Across(c, 0.12) - 1, waist, 0.5, 6, {{0, Palette::White}, {1, c.gown.Darker(0.3)}},
                 {1, 1});
        cairo_fill(cr);
    } else {
        Emblems::Bow(p, Across(c, 0.2), waist + 8, 34, c.trim);
    }
    // Neckline trim.
    cairo_move_to(cr, Across(c, -0.7), 226);
    cairo_curve_to(cr, Across(c, -0.5), 258, c.bodyX - 20, 262, c.bodyX + 6, 262);
    cairo_curve_to(cr, Across(c, 0.3), 260, Across(c, 0.55), 244, Across(c, 0.66), 220);
    cairo_set_line_width(cr, 3);
    // Gloved figures get a white neckline; the others get their trim colour.
    p.Color(c.gloves ? Palette::White : c.trim, 0.85);
    cairo_stroke(cr);
    UpperArm(p, c, a.nearShoulder, a.nearElbow, 5, 28, c.skin, c.gloves ? 0.6 : 1, glove);
    PuffSleeve(p, {a.nearShoulder.x + 2, 246}, 30, 27, c.gown, c.trim);
    // Hands folded at the waist, the far one under the near.
    Forearm(p, c, a.farElbow, a.farHand, -6, 21, hand, 0, hand, 11);
    Forearm(p, c, a.nearElbow, a.nearHand, 10, 24, hand, 0, hand, 12.5);
}

// A long-sleeved gown, the chest filled with a white chemisette.
void DayGown(const Painter& p, const Person& c, const Arms& a, const Rgb& bodice, const Rgb& sleeve,
             bool chemisette) {
    // With chemisette false (the working dress), only the far arm, the torso and the near arm are
    // drawn before the early return. On both paths the near arm comes last so it lies over the
    // bodice.
    const double waist = 322;
    UpperArm(p, c, a.farShoulder, a.farElbow, -5, 28, sleeve, 1, sleeve);
    Torso(p, c, bodice, c.gown, waist);
    cairo_t* cr = p.Cr();
    // Chemisette in the open neck of the gown.
    const double x = c.bodyX;
    if (!chemisette) {
        UpperArm(p, c, a.nearShoulder, a.nearElbow, 6, 32, sleeve, 1, sleeve);
        return;
    }
    cairo_move_to(cr, x - 30, 188);
    cairo_curve_to(cr, x - 46, 220, x - 30, 262, x + 4, 270);
    cairo_curve_to(cr, x + 30, 262, x + 44, 220, x + 26, 186);
    cairo_close_path(cr);
    p.Linear(x - 40, 0, x + 40, 0, {{0, c.trim.Darker(0.18)}, {1, Palette::White}});
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    p.Color(c.trim.Darker(0.3), 0.5);
    // Five pleat lines that draw slightly closer together towards the bottom of the chemisette.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x + i * 7, 196);
        cairo_line_to(cr, x + i * 5 + 2, 262);
    }
    cairo_stroke(cr);
    // The gown's neckline edge.
    cairo_move_to(cr, x - 30, 190);
    cairo_curve_to(cr, x - 46, 220, x - 30, 262, x + 4, 270);
    cairo_curve_to(cr, x + 30, 262, x + 44, 220, x + 26, 186);
    cairo_set_line_width(cr, 3);
    p.Color(bodice.Darker(0.3));
    cairo_stroke(cr);
    UpperArm(p, c, a.nearShoulder, a.nearElbow, 6, 32, sleeve, 1, sleeve);
}

// The far arm and forearm go first so the coat hides their roots. Then come the breeches (y 420 to
// 560); the coat, cut away between Across -0.5 and 0.56 below the waist to show them; the
// waistcoat with five gold buttons; both lapels; and a standing collar behind the neck. Body adds
// the near arm afterwards.
void Tailcoat(const Painter& p, const Person& c, const Arms& a) {
    cairo_t* cr = p.Cr();
    const double x = c.bodyX;
    const Rgb coat = c.gown, buff = c.trim;
    UpperArm(p, c, a.farShoulder, a.farElbow, -6, 34, coat, 1, coat);
    Forearm(p, c, a.farElbow, a.farHand, -4, 28, coat, 0.9, c.skin, 12);
    // Breeches at the bottom, then the coat, cut away square at the waist.
    cairo_rectangle(cr, Across(c, -0.7), 420, Across(c, 0.8) - Across(c, -0.7), 140);
    const Rgb breeches = buff.Mix(Palette::Ivory, 0.55);
    p.Linear(Across(c, -0.7), 0, Across(c, 0.8), 0,
             {{0, breeches.Darker(0.25)}, {1, breeches.Lighter(0.3)}});
    cairo_fill(cr);
    cairo_move_to(cr, x - 30, 190);
    cairo_curve_to(cr, x - 60, 204, Across(c, -0.8), 212, Across(c, -0.98), 236);
    cairo_curve_to(cr, Across(c, -1.04), 300, Across(c, -0.86), 360, Across(c, -0.84), 430);
    cairo_curve_to(cr, Across(c, -0.86), 480, Across(c, -0.9), 520, Across(c, -0.92), 560);
    cairo_line_to(cr, Across(c, -0.56), 560);
    cairo_line_to(cr, Across(c, -0.5), 436);
    cairo_line_to(cr, Across(c, 0.56), 430);
    cairo_line_to(cr, Across(c, 0.66), 560);
    cairo_line_to(cr, Across(c, 1.0), 560);
    cairo_curve_to(cr, Across(c, 0.96), 500, Across(c, 0.9), 460, Across(c, 0.88), 420);
    cairo_curve_to(cr, Across(c, 1.02), 320, Across(c, 1.04), 270, Across(c, 0.94), 232);
    cairo_curve_to(cr, Across(c, 0.8), 208, x + 50, 200, x + 26, 188);
    cairo_close_path(cr);
    p.Linear(
        Across(c, -1.05), 0, Across(c, 1.05), 0,
        {{0, coat.Darker(0.4)}, {0.4, coat}, {0.8, coat.Lighter(0.22)}, {1, coat.Darker(0.1)}});
    cairo_fill(cr);
    // Waistcoat in the coat's opening.
    cairo_move_to(cr, x - 24, 200);
    cairo_line_to(cr, x + 24, 198);
    cairo_line_to(cr, Across(c, 0.42), 300);
    cairo_line_to(cr, Across(c, 0.46), 440);
    cairo_line_to(cr, x + 4, 452);
    cairo_line_to(cr, Across(c, -0.36), 444);
    cairo_line_to(cr, Across(c, -0.4), 300);
    cairo_close_path(cr);
    p.Linear(Across(c, -0.4), 0, Across(c, 0.46), 0,
             {{0, buff.Darker(0.2)}, {0.7, buff.Lighter(0.1)}, {1, buff.Lighter(0.25)}});
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        Circle(cr, x + 3, 300 + i * 28, 2.6);
    }
    p.GoldSource(x - 3, 300, x + 9, 420);
    cairo_fill(cr);
    // Lapels turned back, with their notches.
    for (int side = -1; side <= 1; side += 2) {
        const double s = side;
        // Each lapel uses its own side's half-width, so the far lapel is narrower. The gold source
        // is set per side across the whole span of the buttons.
        const double w = side < 0 ? c.nearW : c.farW;
        cairo_move_to(cr, x + s * 24, 196);
        cairo_line_to(cr, x + s * w * 0.52, 250);
        cairo_line_to(cr, x + s * w * 0.44, 262);
        cairo_line_to(cr, x + s * w * 0.62, 276);
        cairo_line_to(cr, x + s * w * 0.42, 420);
        cairo_line_to(cr, x + s * w * 0.32, 424);
        cairo_line_to(cr, x + s * w * 0.34, 296);
        cairo_close_path(cr);
        p.Linear(x + s * w * 0.3, 0, x + s * w * 0.62, 0,
                 {{0, coat.Lighter(side < 0 ? 0.05 : 0.2)}, {1, coat.Darker(0.25)}});
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            Circle(cr, x + s * w * 0.5, 318 + i * 38, 3.6);
        }
        p.GoldSource(x - w, 300, x + w, 420);
        cairo_fill(cr);
    }
    // The high collar standing up behind the neck, turned over at the top.
    cairo_move_to(cr, x - 62, 210);
    cairo_curve_to(cr, x - 62, 180, x - 54, 156, x - 40, 144);
    cairo_curve_to(cr, x - 20, 150, x + 10, 150, x + 36, 148);
    cairo_curve_to(cr, x + 44, 166, x + 50, 186, x + 56, 206);
    cairo_line_to(cr, x + 20, 196);
    cairo_line_to(cr, x - 24, 198);
    cairo_close_path(cr);
    p.Linear(x - 62, 0, x + 56, 0,
             {{0, coat.Darker(0.45)}, {0.5, coat.Darker(0.2)}, {1, coat.Lighter(0.1)}});
    cairo_fill(cr);
}

void Cravat(const Painter& p, const Person& c) {
    cairo_t* cr = p.Cr();
    const double x = c.bodyX;
    // Shirt collar points rising to the jaw.
    for (int side = -1; side <= 1; side += 2) {
        // Two shirt collar points rise from the throat towards the jaw, the far one 8 px lower.
        cairo_move_to(cr, x + side * 4, 180);
        cairo_line_to(cr, x + side * 30 + 4, 142 + (side > 0 ? 8 : 0));
        cairo_line_to(cr, x + side * 32 + 4, 172);
        cairo_close_path(cr);
        p.Linear(x - 30, 0, x + 30, 0, {{0, Palette::Ivory.Darker(0.15)}, {1, Palette::White}});
        cairo_fill(cr);
    }
    // The cravat wound about the throat, its knot and its fall.
    cairo_move_to(cr, x - 30, 160);
    cairo_curve_to(cr, x - 10, 170, x + 14, 170, x + 28, 158);
    cairo_line_to(cr, x + 30, 188);
    cairo_curve_to(cr, x + 10, 198, x - 12, 198, x - 30, 188);
    cairo_close_path(cr);
    p.Linear(x - 30, 0, x + 30, 0,
             {{0, Palette::Ivory.Darker(0.18)}, {0.6, Palette::White}, {1, Palette::Ivory}});
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    p.Color(Palette::ParchmentDark, 0.7);
    // Three fold lines across the band, then the knot as a small ellipse at y 192 and the fall
    // below it.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, x - 28, 168 + i * 7);
        cairo_curve_to(cr, x - 8, 176 + i * 7, x + 12, 176 + i * 7, x + 28, 166 + i * 7);
    }
    cairo_stroke(cr);
    p.EllipsePath(x + 6, 192, 9, 7);
    p.Radial(x + 8, 190, 1, 10, {{0, Palette::White}, {1, Palette::Ivory.Darker(0.15)}}, {1, 1});
    cairo_fill(cr);
    cairo_move_to(cr, x - 2, 196);
    cairo_curve_to(cr, x - 12, 216, x - 4, 240, x + 4, 250);
    cairo_curve_to(cr, x + 14, 236, x + 20, 214, x + 14, 196);
    cairo_close_path(cr);
    p.Linear(x - 10, 0, x + 20, 0, {{0, Palette::Ivory.Darker(0.12)}, {1, Palette::White}});
    cairo_fill(cr);
}

// Fifteen pearls with t from -1 to 1 in steps of 1/7. They spread 36 px on the near side and 28 on
// the far side, and hang on a parabola from y 218 at the ends to 234 in the middle.
void Pearls(const Painter& p, const Person& c) {
    for (int i = 0; i < 15; ++i) {
        const double t = (i - 7) / 7.0;
        const double x = t < 0 ? c.bodyX + 2 + t * 36 : c.bodyX + 2 + t * 28;
        p.Pearl(x, 218 + (1 - t * t) * 16, 3);
    }
}

// Mrs Marlowe's shawl over the shoulders, its ends falling in front.
void Shawl(const Painter& p, const Person& c, const Arms& a) {
    // Two panels, one per shoulder, each reaching down to a point by its elbow and a front corner
    // near the middle of the body; one fill colours both. The fringe hangs 14 threads along the
    // line between those two points on each side.
    cairo_t* cr = p.Cr();
    const double x = c.bodyX;
    const Rgb s = c.extra;
    cairo_move_to(cr, x - 34, 186);
    cairo_curve_to(cr, x - 70, 196, Across(c, -1.0), 208, Across(c, -1.14), 250);
    cairo_curve_to(cr, Across(c, -1.2), 300, Across(c, -1.16), 340, a.nearElbow.x - 14, 372);
    cairo_line_to(cr, x - 54, 400);
    cairo_curve_to(cr, x - 52, 330, x - 46, 250, x - 30, 196);
    cairo_close_path(cr);
    cairo_move_to(cr, x + 26, 184);
    cairo_curve_to(cr, x + 50, 194, Across(c, 0.9), 204, Across(c, 1.08), 244);
    cairo_curve_to(cr, Across(c, 1.16), 290, Across(c, 1.12), 330, a.farElbow.x + 12, 362);
    cairo_line_to(cr, x + 54, 388);
    cairo_curve_to(cr, x + 48, 320, x + 42, 250, x + 26, 192);
    cairo_close_path(cr);
    p.Linear(Across(c, -1.2), 0, Across(c, 1.2), 0,
             {{0, s.Darker(0.35)}, {0.35, s}, {0.75, s.Lighter(0.25)}, {1, s.Darker(0.15)}});
    cairo_fill(cr);
    // A woven border along the front edges, and a fringe.
    cairo_set_line_width(cr, 3);
    p.Color(s.Darker(0.35), 0.8);
    cairo_move_to(cr, x - 50, 396);
    cairo_curve_to(cr, x - 48, 330, x - 42, 250, x - 27, 196);
    cairo_move_to(cr, x + 50, 384);
    cairo_curve_to(cr, x + 44, 320, x + 38, 250, x + 24, 192);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.2);
    p.Color(Palette::Gold, 0.7);
    cairo_move_to(cr, x - 45, 394);
    cairo_curve_to(cr, x - 43, 330, x - 37, 250, x - 23, 198);
    cairo_move_to(cr, x + 45, 382);
    cairo_curve_to(cr, x + 39, 320, x + 33, 250, x + 20, 194);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.4);
    p.Color(s.Darker(0.2), 0.9);
    for (int i = 0; i < 14; ++i) {
        const double t = i / 13.0;
        const double fx = a.nearElbow.x - 14 + (x - 54 - (a.nearElbow.x - 14)) * t;
        const double fy = 372 + 28 * t;
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + 1, fy + 12);
        const double gx = a.farElbow.x + 12 + (x + 54 - (a.farElbow.x + 12)) * t;
        const double gy = 362 + 26 * t;
        cairo_move_to(cr, gx, gy);
        cairo_line_to(cr, gx - 1, gy + 12);
    }
    cairo_stroke(cr);
}

// A small frilled collar at the throat.
void Ruff(const Painter& p, const Person& c, double y, double r, int count) {
    // A lace frill across the throat that dips 14 px in the middle; the Day dress uses radius 6
    // with 9 rounds, the Dowager radius 8 with 11.
    const double x = c.bodyX;
    Frill(p, {x - 32, y - 4}, {x, y + 14}, {x + 30, y - 6}, count, r, Palette::Ivory, true);
}

// A white band at y 324 to 346, just below DayGown's waist of 322, covering the tucked ends of the
// fichu.
void ApronBand(const Painter& p, const Person& c) {
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, Across(c, -0.8), 326);
    cairo_curve_to(cr, Across(c, -0.2), 334, Across(c, 0.3), 334, Across(c, 0.86), 324);
    cairo_line_to(cr, Across(c, 0.86), 336);
    cairo_curve_to(cr, Across(c, 0.3), 346, Across(c, -0.2), 346, Across(c, -0.8), 338);
    cairo_close_path(cr);
    p.Linear(Across(c, -0.8), 0, Across(c, 0.86), 0,
             {{0, Palette::Ivory.Darker(0.25)}, {1, Palette::Ivory}});
    cairo_fill(cr);
}

// A muslin kerchief over the shoulders, its fronts crossed and tucked into the apron.
void Fichu(const Painter& p, const Person& c) {
    // A skin triangle first fills the V of the neck. Then the far front (side 1) and the near
    // front are drawn, each crossing to the other side at y 336, so the near front lies over the
    // far one. Three fold lines per front follow the same sweep, and the apron band finishes over
    // the tucks.
    cairo_t* cr = p.Cr();
    const double x = c.bodyX;
    cairo_move_to(cr, x - 14, 190);
    cairo_line_to(cr, x + 12, 190);
    cairo_line_to(cr, x + 2, 262);
    cairo_close_path(cr);
    Fill(p, c.skin.Darker(0.08));
    for (int side = 1; side >= -1; side -= 2) {
        const double u = side;
        cairo_move_to(cr, x + u * 20, 184);
        cairo_curve_to(cr, x + u * 50, 190, Across(c, u * 0.86), 206, Across(c, u * 0.9), 236);
        cairo_curve_to(cr, Across(c, u * 0.7), 280, x + u * 10, 310, x - u * 22, 336);
        cairo_line_to(cr, x - u * 4, 336);
        cairo_curve_to(cr, x + u * 2, 300, x + u * 2, 262, x + u * 12, 196);
        cairo_close_path(cr);
        p.Linear(Across(c, -1), 0, Across(c, 1), 0,
                 {{0, Palette::Ivory.Darker(0.25)}, {0.6, Palette::White}, {1, Palette::Ivory}});
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.1);
        p.Color(Palette::ParchmentDark.Darker(0.1), 0.6);
        for (int f = 0; f < 3; ++f) {
            cairo_move_to(cr, Across(c, u * (0.8 - f * 0.16)), 232 + f * 4);
            cairo_curve_to(cr, Across(c, u * (0.55 - f * 0.12)), 270, x + u * (10 - f * 6), 300,
                           x - u * (8 + f * 4), 330);
        }
        cairo_stroke(cr);
    }
    ApronBand(p, c);
}

// The apron runs from y 334 to 336 down to the hem, with five faint folds widening downward.
void Apron(const Painter& p, const Person& c) {
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, Across(c, -0.62), 336);
    cairo_curve_to(cr, Across(c, -0.68), 420, Across(c, -0.74), 500, Across(c, -0.78), 560);
    cairo_line_to(cr, Across(c, 0.8), 560);
    cairo_curve_to(cr, Across(c, 0.76), 500, Across(c, 0.7), 420, Across(c, 0.66), 334);
    cairo_close_path(cr);
    p.Linear(Across(c, -0.8), 0, Across(c, 0.8), 0,
             {{0, Palette::Ivory.Darker(0.2)}, {0.6, Palette::White}, {1, Palette::Ivory}});
    cairo_fill(cr);
    for (int i = -2; i <= 2; ++i) {
        Stroke(p, {Across(c, i * 0.22), 342}, {Across(c, i * 0.25), 420}, {Across(c, i * 0.3), 560},
               1, 5, Palette::ParchmentDark, 0.35);
    }
}

// Lady Rosewick's lorgnette, held up by its handle.
void Lorgnette(const Painter& p, Pt hand) {
    // The handle runs from just below the hand to a point 8 px right and 56 px up. Above it sit
    // two lenses of 9 by 8, faintly tinted, ringed in gold and each given a highlight.
    cairo_t* cr = p.Cr();
    const Pt top{hand.x + 8, hand.y - 56};
    Stroke(p, {hand.x + 2, hand.y + 6}, {hand.x + 6, hand.y - 24}, top, 4, 3, Palette::Gold);
    for (int i = 0; i < 2; ++i) {
        const double lx = top.x - 8 + i * 20, ly = top.y - 10 + i * 2;
        p.EllipsePath(lx, ly, 9, 8);
        p.Color(Palette::Ivory, 0.25);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.4);
        p.GoldSource(lx - 9, ly - 8, lx + 9, ly + 8);
        cairo_stroke(cr);
        Spot(p, lx + 2, ly - 3, 3, 2, Palette::White, 0.6);
    }
}

// In every branch the forearms are drawn after the garment, either inside the garment's helper or
// here, so the hands lie over the clothes.
void Body(const Painter& p, const Person& c, const Arms& a) {
    switch (c.dress) {
        case Dress::Evening:
            EveningGown(p, c, a);
            break;
        case Dress::Day:
            DayGown(p, c, a, c.gown, c.gown, true);
            Shawl(p, c, a);
            Forearm(p, c, a.farElbow, a.farHand, -6, 24, c.gown, 0.86, c.skin, 12);
            Forearm(p, c, a.nearElbow, a.nearHand, 10, 27, c.gown, 0.86, c.skin, 13);
            break;
        case Dress::Dowager: {
            DayGown(p, c, a, c.trim, c.trim, true);
            // A gold chain and its locket.
            cairo_t* cr = p.Cr();
            cairo_move_to(cr, c.bodyX - 36, 214);
            cairo_curve_to(cr, c.bodyX - 20, 280, c.bodyX + 20, 280, c.bodyX + 30, 214);
            cairo_set_line_width(cr, 2);
            p.GoldSource(c.bodyX - 36, 214, c.bodyX + 30, 280);
            cairo_stroke(cr);
            p.EllipsePath(c.bodyX + 2, 272, 7, 9);
            p.GoldSource(c.bodyX - 5, 263, c.bodyX + 9, 281);
            cairo_fill(cr);
            // The near hand at the waist, the far one raising the lorgnette.
            Forearm(p, c, a.nearElbow, a.nearHand, 10, 27, c.trim, 0.86, c.skin, 12.5);
            // The raised forearm crosses the bodice: a dark edge keeps it apart, a black cuff ends
            // it.
            Segment(p, c, a.farElbow, a.farHand, 8, 28, 22, c.trim.Darker(0.5));
            // A narrower trim-coloured segment over the dark one leaves only a dark edge showing.
            Segment(p, c, a.farElbow, a.farHand, 8, 24, 18, c.trim);
            // A short segment in the gown's colour at the wrist forms the cuff.
            Segment(p, c, {a.farHand.x + 9, a.farHand.y + 11}, {a.farHand.x + 4, a.farHand.y + 6},
                    0, 20, 19, c.gown);
            Lorgnette(p, a.farHand);
            // The hand is an ellipse drawn after the lorgnette, so it covers the handle's foot.
            p.EllipsePath(a.farHand.x, a.farHand.y, 10.5, 12);
            p.Radial(a.farHand.x + 2, a.farHand.y - 3, 1, 12,
                     {{0, c.skin.Lighter(0.2)}, {1, c.skin.Darker(0.12)}}, {1, 1});
            cairo_fill(cr);
            Stroke(p, {a.farHand.x - 7, a.farHand.y - 3}, {a.farHand.x - 1, a.farHand.y - 6},
                   {a.farHand.x + 6, a.farHand.y - 4}, 1, 1, c.skin.Darker(0.3), 0.6);
            break;
        }
        case Dress::Working:
            DayGown(p, c, a, c.gown, c.gown, false);
            Apron(p, c);
            Fichu(p, c);
            Forearm(p, c, a.farElbow, a.farHand, -6, 24, c.gown, 0.22, c.skin, 12);
            Forearm(p, c, a.nearElbow, a.nearHand, 10, 28, c.gown, 0.22, c.skin, 13);
            break;
        case Dress::Tailcoat: {
            Tailcoat(p, c, a);
            UpperArm(p, c, a.nearShoulder, a.nearElbow, 6, 38, c.gown, 1, c.gown);
            Forearm(p, c, a.nearElbow, a.nearHand, 4, 31, c.gown, 0.9, c.skin, 13);
            break;
        }
    }
}

// What sits over the neck: collars, cravats and jewels.
void Collar(const Painter& p, const Person& c) {
    switch (c.dress) {
        case Dress::Evening:
            // Within evening dress the extras depend on the hair: Rose gets pearls, Curls a neck
            // ribbon with a gold clasp, and Feather nothing here.
            if (c.hair == Hair::Rose) Pearls(p, c);
            if (c.hair == Hair::Curls) {
                cairo_t* cr = p.Cr();
                cairo_move_to(cr, c.bodyX - 26, 176);
                cairo_curve_to(cr, c.bodyX - 10, 186, c.bodyX + 10, 186, c.bodyX + 24, 174);
                cairo_set_line_width(cr, 4);
                p.Color(c.trim);
                cairo_stroke(cr);
                Circle(cr, c.bodyX + 2, 186, 4);
                p.GoldSource(c.bodyX - 2, 182, c.bodyX + 6, 190);
                cairo_fill(cr);
            }
            break;
        case Dress::Day:
            Ruff(p, c, 186, 6, 9);
            break;
        case Dress::Dowager:
            Ruff(p, c, 180, 8, 11);
            break;
        case Dress::Working:
            break;
        case Dress::Tailcoat:
            Cravat(p, c);
            break;
    }
}

// inHead moves into head units: it translates to head, then scales by headScale, widening x a
// further 6% per unit of plump. Round caps and joins are set once for every later stroke.
void Figure(const Painter& p, const Person& c) {
    cairo_t* cr = p.Cr();
    const Arms arms = ArmsOf(c);
    auto inHead = [&](auto draw) {
        cairo_save(cr);
        cairo_translate(cr, c.head.x, c.head.y);
        cairo_scale(cr, c.headScale * (1 + 0.06 * c.plump), c.headScale);
        draw();
        cairo_restore(cr);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    inHead([&] { HairBack(p, c); });
    // For the tailcoat, the neck is painted over the coat's standing collar and the cravat then
    // over the neck. For the other dresses the neck goes first, so necklines and bodices cover its
    // base.
    if (c.dress == Dress::Tailcoat) {
        Body(p, c, arms);
        inHead([&] { Neck(p, c); });
        Collar(p, c);
    } else {
        inHead([&] { Neck(p, c); });
        Body(p, c, arms);
        Collar(p, c);
    }
    inHead([&] {
        // Only these three styles leave the ear showing; it goes before the face so the face edge
        // laps over it.
        if (c.hair == Hair::Brutus || c.hair == Hair::Feather || c.hair == Hair::Turban) {
            Ear(p, c);
        }
        Face(p, c);
        HairFront(p, c);
        if (c.hair == Hair::Feather) Earrings(p);
    });
}

}  // namespace

// Draws the figure on its own canvas, then passes it with a backdrop to SceneKit::FinishLayer. The
// seed is 8100 plus the person's place in Cast, so each person gets a different but repeatable
// seed. An unknown id returns the empty canvas.
Canvas CastArt::Portrait(const std::string& id) const {
    Canvas canvas(WIDTH, HEIGHT);
    const Person* c = Find(id);
    if (!c) return canvas;
    Painter p(canvas.Cr(), fonts);
    Figure(p, *c);
    // Finished as if over a warm drawing-room wall, so the edges take its light.
    Canvas backdrop(WIDTH, HEIGHT);
    Painter b(backdrop.Cr(), fonts);
    cairo_rectangle(backdrop.Cr(), 0, 0, WIDTH, HEIGHT);
    b.Linear(0, 0, 0, HEIGHT, {{0, Palette::ParchmentDark}, {1, Palette::Rose.Darker(0.3)}});
    cairo_fill(backdrop.Cr());
    SceneKit::FinishLayer(canvas, backdrop, 8100 + static_cast<uint64_t>(c - Cast().data()), 0.08,
                          0.0);
    return canvas;
}

// Puts a portrait into a gilt oval. The oval is centred 4 px below the canvas middle, with
// semi-axes FRAME_W/2 - 4 and FRAME_H/2 - 10.
Canvas CastArt::Miniature(const std::string& id) const {
    Canvas canvas(FRAME_W, FRAME_H);
    const Person* c = Find(id);
    if (!c) return canvas;
    const Canvas portrait = Portrait(id);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    const double cx = FRAME_W / 2.0, cy = FRAME_H / 2.0 + 4;
    const double rx = FRAME_W / 2.0 - 4, ry = FRAME_H / 2.0 - 10;
    const double border = 11;
    // The sitter against a soft sky, cut to the oval.
    cairo_save(cr);
    // The picture is clipped 1 px outside the rim's inner edge so no gap shows under the gold.
    p.EllipsePath(cx, cy, rx - border + 1, ry - border + 1);
    cairo_clip(cr);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, FRAME_W, FRAME_H);
    p.Radial(cx + 20, cy - 30, 5, ry,
             {{0, Palette::Ivory},
              {0.6, Palette::Parchment.Mix(c->gown, 0.12)},
              {1, Palette::ParchmentDark.Mix(c->gown, 0.3).Darker(0.2)}},
             {1, 1, 1});
    cairo_fill(cr);
    // The portrait is painted at 0.66 scale, placed so that its point 4 px left of the head origin
    // and 38 px below it lands on the oval centre: with the head at (200, 104), that is portrait
    // point (196, 142).
    const double scale = 0.66;
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -c->head.x + 4, -(c->head.y + 38));
    cairo_set_source_surface(cr, portrait.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // Shade inside the frame's lip.
    cairo_save(cr);
    p.EllipsePath(cx, cy, rx - border + 1, ry - border + 1);
    cairo_clip(cr);
    p.EllipsePath(cx, cy, rx - border + 1, ry - border + 1);
    // A 10 px dark line on the inner edge, half of it cut away by the clip, shades the inside of
    // the rim.
    cairo_set_line_width(cr, 10);
    p.Color(Palette::Ink, 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The gilt oval: a broad bevelled rim, a bead of pearls, a bow at the top.
    p.EllipsePath(cx, cy, rx, ry);
    p.EllipsePath(cx, cy, rx - border, ry - border);
    // Two ellipses filled under the even-odd rule leave only the ring between them; the rule is
    // set back to winding so later fills behave normally.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    p.GoldSource(cx - rx, cy - ry, cx + rx, cy + ry);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(cr, 1.2);
    p.Color(Palette::GoldDark, 0.9);
    p.EllipsePath(cx, cy, rx, ry);
    cairo_stroke(cr);
    p.EllipsePath(cx, cy, rx - border, ry - border);
    cairo_stroke(cr);
    p.Color(Palette::GoldLight, 0.8);
    p.EllipsePath(cx, cy, rx - border * 0.3, ry - border * 0.3);
    cairo_stroke(cr);
    // Thirty-six pearls at 10 degree steps around the rim, placed 0.62 of the border in from its
    // outer edge.
    for (int i = 0; i < 36; ++i) {
        const double a = i * kPi / 18;
        p.Pearl(cx + std::cos(a) * (rx - border * 0.62), cy + std::sin(a) * (ry - border * 0.62),
                2.0);
    }
    p.Rose(cx, cy - ry + 2, 8, Palette::Rose);
    p.Leaf(cx - 6, cy - ry + 4, 11, kPi * 0.95, Palette::Green.Lighter(0.15));
    p.Leaf(cx + 6, cy - ry + 4, 11, kPi * 0.05, Palette::Green.Lighter(0.15));
    return canvas;
}

// Writes the portrait and the framed miniature for each person, both named by id.
void CastArt::Generate() {
    for (const Person& c : Cast()) {
        out.Png(Portrait(c.id), std::string("graphics/characters/") + c.id + ".png");
        out.Png(Miniature(c.id), std::string("graphics/DialogImages/Frame ") + c.id + ".png");
    }
}

// Builds a preview PNG from files that Generate has already written into dataDir; if any is
// missing, it returns false with error set. load succeeds only while error stays empty, so error
// must be empty on entry.
bool CastArt::Preview(const FontLibrary& fonts, const std::string& dataDir,
                      const std::string& outPng, bool scene, const std::string& left,
                      const std::string& right, double leftOffset, double rightOffset,
                      std::string& error) {
    auto load = [&](const std::string& rel, Canvas& into) {
        into = Canvas::Load(dataDir + "/" + rel, error);
        return error.empty();
    };
    // Scene mode draws a 1024 by 768 screen: the background, black bars 54 px tall at top and
    // bottom, the left speaker centred at x 200 plus leftOffset, and the right speaker centred at
    // 824 minus rightOffset, both with their top at y 218.
    if (scene) {
        Canvas back(1, 1), l(1, 1), r(1, 1);
        if (!load("graphics/Backgrounds/bg1.jpg", back) ||
            !load("graphics/characters/" + left + ".png", l) ||
            !load("graphics/characters/" + right + ".png", r)) {
            return false;
        }
        Canvas screen(1024, 768);
        cairo_t* cr = screen.Cr();
        cairo_set_source_surface(cr, back.Surface(), 0, 0);
        cairo_paint(cr);
        // The story's bars, then the two speakers centred on their places.
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, 0, 0, 1024, 54);
        cairo_rectangle(cr, 0, 768 - 54, 1024, 54);
        cairo_fill(cr);
        const double top = 218;
        cairo_set_source_surface(cr, l.Surface(), 200 + leftOffset - l.Width() / 2.0, top);
        cairo_paint(cr);
        cairo_save(cr);
        cairo_translate(cr, 824 - rightOffset, top);
        // Scaling x by -1 after translating to the right speaker's centre line mirrors that
        // picture about the line.
        cairo_scale(cr, -1, 1);
        cairo_set_source_surface(cr, r.Surface(), -r.Width() / 2.0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        if (cairo_surface_write_to_png(screen.Surface(), outPng.c_str()) != CAIRO_STATUS_SUCCESS) {
            error = "cannot write " + outPng;
            return false;
        }
        return true;
    }
    // Sheet mode gives each person a column WIDTH wide, with the portrait at the top, its frame
    // centred 10 px below and the id written near the bottom edge.
    const int n = static_cast<int>(Cast().size());
    Canvas sheet(WIDTH * n, HEIGHT + FRAME_H + 60);
    Painter p(sheet.Cr(), fonts);
    cairo_t* cr = sheet.Cr();
    cairo_rectangle(cr, 0, 0, sheet.Width(), sheet.Height());
    p.Linear(0, 0, 0, sheet.Height(), {{0, Palette::Parchment}, {1, Palette::ParchmentDark}});
    cairo_fill(cr);
    for (int i = 0; i < n; ++i) {
        const std::string id = Cast()[i].id;
        Canvas portrait(1, 1), frame(1, 1);
        if (!load("graphics/characters/" + id + ".png", portrait) ||
            !load("graphics/DialogImages/Frame " + id + ".png", frame)) {
            return false;
        }
        cairo_set_source_surface(cr, portrait.Surface(), i * WIDTH, 0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, frame.Surface(), i * WIDTH + (WIDTH - FRAME_W) / 2.0,
                                 HEIGHT + 10);
        cairo_paint(cr);
        p.Color(Palette::Ink);
        p.Text(FontId::GaramondBold, 24, id, i * WIDTH + WIDTH / 2.0, sheet.Height() - 16,
               Align::Centre);
    }
    if (cairo_surface_write_to_png(sheet.Surface(), outPng.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + outPng;
        return false;
    }
    return true;
}
