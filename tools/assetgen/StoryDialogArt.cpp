/*
 * Paints the story dialogs' art: a parchment speech bubble with a name plaque, in a left-tailed
 * and a mirrored right-tailed form, and round gilt-rimmed vignettes of an invitation, two fans, a
 * Cupid, a pearl necklace, a tea set and a mirror. Bubble and Vignette each build a Canvas, draw
 * into it through a Painter and the raw cairo context, then call Grain, which warms and speckles
 * the finished pixels directly. The object painters draw inside the clip and transform Vignette
 * sets up, so they only ever run from there. Generate writes every image through out, and Preview
 * lays the same images out on one sheet.
 */
#include "StoryDialogArt.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "Emblems.h"
#include "Palette.h"
#include "Random.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// The bubble's body inside its 500 x 180 picture (tail side on the left), and where the tail
// leaves it. The game writes its lines in x 45..455, y 48..165 and the name on the plaque
// centred at (150, 22).
constexpr double kBodyX = 34, kBodyY = 16, kBodyW = 460, kBodyH = 156, kBodyR = 20;
// Tail attachment range on the left edge (x 34): the tail leaves at y 150 and returns at y 102,
// below the text band's top.
constexpr double kTailTop = 102, kTailBottom = 150;
// The plaque is centred at (150, 22) and is 240 x 32, so it spans x 30..270 and y 6..38 and
// straddles the body's top edge at y 16.
constexpr double kPlaqueX = 150, kPlaqueY = 22, kPlaqueW = 240, kPlaqueH = 32;

// The vignette's round field and rim.
constexpr double kCentre = StoryDialogArt::PICTURE / 2.0;
// Radius of the ivory field; everything inside it is clipped to this circle.
constexpr double kField = 82;
// Centre-line radius of the 8-wide gilt rim, which spans 82..90 and so covers the field's edge.
constexpr double kRim = 86;

// Ink colour for the preview's sample text; used only in Preview.
const Rgb kTextBrown{74 / 255.0, 27 / 255.0, 12 / 255.0};

// Opens a new sub-path first so several circles can be gathered into one path and filled or
// stroked together without joining lines.
void Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Clears any current path, then traces the body clockwise: top-right, bottom-right and bottom-left
// corners, out to the tail and back, and the top-left corner last.
void BubblePath(cairo_t* cr) {
    const double x = kBodyX, y = kBodyY, w = kBodyW, h = kBodyH, r = kBodyR;
    cairo_new_path(cr);
    cairo_move_to(cr, x + r, y);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    // The tail curls out of the left edge and points down towards the speaker.
    cairo_line_to(cr, x, kTailBottom);
    // Out from (34, 150) to the tail's tip at (4, 177), below the body's foot at y 172.
    cairo_curve_to(cr, x - 4, 160, 18, 170, 4, 177);
    // Back up to the body edge at y 102; the next arc then adds a straight line from here up to
    // its start at (34, 36), which forms the rest of the left edge.
    cairo_curve_to(cr, 12, 160, x - 4, 128, x, kTailTop);
    // The top-left corner ends at (54, 16), where the path began, so the closing segment has zero
    // length.
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// A sprig of rose with two leaves.
void Sprig(const Painter& p, double x, double y, double r) {
    // Leaves are painted before the rose so the flower sits over their bases.
    p.Leaf(x - r * 0.9, y + r * 0.4, r * 1.6, kPi * 0.86, Palette::Green.Lighter(0.2));
    p.Leaf(x + r * 0.9, y + r * 0.3, r * 1.6, kPi * 0.12, Palette::Green.Lighter(0.1));
    p.Rose(x, y, r, Palette::Rose);
}

// Suggested copperplate: rows of slanted loops broken into words, never real letters.
void Script(const Painter& p, Random& rng, double x0, double x1, double y, double h) {
    // The whole text is built as one path and stroked once at the end, with whatever source, width
    // and cap the caller has set.
    cairo_t* cr = p.Cr();
    double x = x0;
    // Words are placed left to right; the 6-unit margin stops tiny fragments at the row's end.
    while (x < x1 - 6) {
        const int letters = rng.Int(2, 6);
        const double step = h * 0.55;
        // A word that would run past x1 ends the row instead of wrapping. With h 2.6 each loop
        // steps 1.43, so a four-loop word needs 5.72.
        if (x + letters * step > x1) break;
        cairo_move_to(cr, x, y);
        for (int i = 0; i < letters; ++i) {
            // About one loop in five or six is a tall ascender, rising 2.1 h instead of h above
            // the line.
            const bool tall = rng.Unit() < 0.18;
            const double top = y - h * (tall ? 2.1 : 1.0);
            const double lean = h * 0.6;
            cairo_curve_to(cr, x + step * 0.2 + lean, top, x + step * 0.75 + lean, top,
                           x + step * 0.4, y - h * 0.2);
            cairo_curve_to(cr, x + step * 0.3, y + h * 0.05, x + step * 0.8, y + h * 0.1, x + step,
                           y);
            x += step;
        }
        // Word gap of 0.9 to 1.6 h. Each word begins with a move_to, so gaps leave no connecting
        // stroke.
        x += h * rng.Range(0.9, 1.6);
    }
    // Every draw from rng happens in call order, so the look of each row depends on how many rows
    // were drawn before it with the same generator.
    cairo_stroke(cr);
}

// A blob of sealing wax: a circle with a gently uneven edge.
void WaxPath(cairo_t* cr, double cx, double cy, double r, double phase) {
    cairo_new_sub_path(cr);
    // 49 points, i from 0 to 48; the last sits at angle 2 pi, where both sine terms repeat, so it
    // lands on the first point.
    const int n = 48;
    for (int i = 0; i <= n; ++i) {
        const double a = i * 2 * kPi / n;
        // The two ripples together vary the radius by at most 8.5 percent: for r 10.5 the edge
        // stays between about 9.61 and 11.39.
        const double rr =
            r * (1 + 0.05 * std::sin(3 * a + phase) + 0.035 * std::sin(7 * a + phase * 2));
        if (i == 0) {
            cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        } else {
            cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        }
    }
    cairo_close_path(cr);
}

// A shadow that fades from alpha at the centre to nothing at the edge of an rx by ry ellipse.
void SoftEllipse(const Painter& p, double cx, double cy, double rx, double ry, double alpha) {
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The unit circle below becomes the ellipse under this scale; the fill happens before restore,
    // so the scaled path is what gets filled.
    cairo_scale(cr, rx, ry);
    // Black at both stops, so only the alpha changes: alpha at the centre down to 0 at radius 1.
    p.Radial(0, 0, 0, 1, {{0, Palette::Black}, {1, Palette::Black}}, {alpha, 0});
    Circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// Runs on the raw image data, after all drawing, so no cairo transform affects it. Pixels are
// premultiplied ARGB32, which is why each colour channel is capped at the pixel's own alpha.
void StoryDialogArt::Grain(Canvas& canvas, uint64_t seed) {
    // Flush before touching the data so pending cairo drawing is in memory; mark_dirty at the end
    // tells cairo the bytes changed.
    cairo_surface_flush(canvas.Surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
    const int stride = cairo_image_surface_get_stride(canvas.Surface());
    // The same candle-light wash the backgrounds get, so the pictures sit in their family.
    const double wash[3] = {1.0, 1 - 0.12 * (1 - 0.84), 1 - 0.12 * (1 - 0.62)};
    Random grain(seed);
    for (int y = 0; y < canvas.Height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < canvas.Width(); ++x) {
            // One noise value in -3..3 is drawn for every pixel, transparent ones included, so a
            // pixel's grain depends only on its position and the seed.
            const int n = static_cast<int>(grain.Next() % 7) - 3;
            const uint32_t px = row[x];
            const int a = static_cast<int>(px >> 24);
            // Fully transparent pixels stay as they are, keeping the picture's outline crisp.
            if (a == 0) continue;
            uint32_t outPx = static_cast<uint32_t>(a) << 24;
            for (int ch = 0; ch < 3; ++ch) {
                const int shift = 16 - ch * 8;
                // Channels go red, green, blue by shift 16, 8, 0. The wash is 1.0, 0.9808 and
                // 0.9544, and noise is scaled by alpha to stay premultiplied: an opaque pixel of
                // 200 with n = 2 becomes 202 in red and 198 in green.
                const double c =
                    static_cast<double>((px >> shift) & 0xFF) * wash[ch] + n * a / 255.0;
                // Clamping to 0..a keeps each channel no larger than alpha, as premultiplied data
                // requires.
                const int ci = std::clamp(static_cast<int>(std::lround(c)), 0, a);
                outPx |= static_cast<uint32_t>(ci) << shift;
            }
            row[x] = outPx;
        }
    }
    cairo_surface_mark_dirty(canvas.Surface());
}

// Draws in the left-tailed layout; for the right bubble the whole picture is mirrored, tail,
// plaque and flourishes included, so the plaque centre moves from x 150 to 350.
Canvas StoryDialogArt::Bubble(bool right) const {
    Canvas canvas(BUBBLE_W, BUBBLE_H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    // The flip is set before any drawing, so every later coordinate is read in the left-tailed
    // layout.
    if (right) {
        cairo_translate(cr, BUBBLE_W, 0);
        cairo_scale(cr, -1, 1);
    }
    // Soft shadow: the outline laid down in widening, fainter layers.
    cairo_save(cr);
    cairo_translate(cr, 2, 3);
    // Six layers, widths 6.0 down to 0, each a fill plus a stroke at alpha 0.07: the body is
    // covered by all six and the outer band by fewer, so the shadow fades outwards.
    for (int i = 5; i >= 0; --i) {
        BubblePath(cr);
        cairo_set_line_width(cr, i * 1.2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, 0.12, 0.05, 0.02, 0.07);
        // fill_preserve keeps the path so the same outline is stroked at this layer's width.
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Parchment body, ivory under the light and warmer towards the foot.
    BubblePath(cr);
    // Gradient from the body's top at y 16 to its foot at y 172.
    p.Linear(0, kBodyY, 0, kBodyY + kBodyH,
             {{0, Palette::Ivory.Lighter(0.35)},
              {0.55, Palette::Ivory},
              {1, Palette::Parchment.Mix(Palette::ParchmentDark, 0.2)}});
    cairo_fill(cr);
    cairo_save(cr);
    BubblePath(cr);
    cairo_clip(cr);
    // The clip keeps the highlight and the inner ruling inside the bubble outline, tail included.
    p.Glow(kBodyX + kBodyW * 0.55, kBodyY + kBodyH * 0.45, kBodyW * 0.45, Palette::White, 0.25);
    // A faint inner ruling, as on a good writing paper.
    p.RoundRectPath(kBodyX + 6, kBodyY + 6, kBodyW - 12, kBodyH - 12, kBodyR - 5);
    cairo_set_line_width(cr, 1);
    p.Color(Palette::Gold, 0.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Thin gilt rim, its dark edge outside.
    BubblePath(cr);
    // Two strokes of the same outline: a 4.2-wide dark one, then a 2.8-wide gold one over it,
    // leaving a dark fringe 0.7 wide on each side.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4.2);
    p.Color(Palette::GoldDark, 0.85);
    cairo_stroke(cr);
    BubblePath(cr);
    cairo_set_line_width(cr, 2.8);
    p.GoldSource(kBodyX, kBodyY, kBodyX + kBodyW * 0.4, kBodyY + kBodyH);
    cairo_stroke(cr);
    // Corner scroll and rose, away from the tail and clear of the lines of text.
    const double fx = kBodyX + kBodyW - 11, fy = kBodyY + 11;
    // Placed in the top-right corner, opposite the tail, 11 in from both edges.
    p.Flourish(fx, fy, 24, true, false, Palette::Gold, 1.4);
    Sprig(p, kBodyX + kBodyW - 20, kBodyY + kBodyH - 18, 6.5);
    // Name plaque on the top edge: swallow-tailed rose ribbon behind an ivory cartouche.
    for (int side = -1; side <= 1; side += 2) {
        // One ribbon end per side. For side -1 the inner end is at x 42, the outer tip at 14 and
        // the notch at 22; side +1 gives 258, 286 and 278.
        const double in = kPlaqueX + side * (kPlaqueW / 2 - 12);
        const double outX = kPlaqueX + side * (kPlaqueW / 2 + 16);
        cairo_move_to(cr, in, kPlaqueY - 9);
        cairo_line_to(cr, outX, kPlaqueY - 6);
        cairo_line_to(cr, outX - side * 8, kPlaqueY + 3);
        cairo_line_to(cr, outX, kPlaqueY + 12);
        cairo_line_to(cr, in, kPlaqueY + 10);
        cairo_close_path(cr);
        p.Linear(0, kPlaqueY - 9, 0, kPlaqueY + 12,
                 {{0, Palette::Rose.Lighter(0.15)}, {1, Palette::RoseDeep}});
        cairo_fill_preserve(cr);
        p.Color(Palette::RoseDeep.Darker(0.3), 0.7);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // Top-left of the plaque: (30, 6).
    const double px = kPlaqueX - kPlaqueW / 2, py = kPlaqueY - kPlaqueH / 2;
    // The ribbon ends go down first so the cartouche and its shadow cover their inner ends.
    p.SoftShadow(px + 1, py + 3, kPlaqueW, kPlaqueH, kPlaqueH / 2, 3, 0.3);
    p.RoundRectPath(px, py, kPlaqueW, kPlaqueH, kPlaqueH / 2);
    p.Linear(0, py, 0, py + kPlaqueH, {{0, Palette::Ivory.Lighter(0.5)}, {1, Palette::Parchment}});
    cairo_fill(cr);
    p.GoldFrame(px, py, kPlaqueW, kPlaqueH, kPlaqueH / 2, 3);
    // A separate seed per side, so both bubbles come out the same on every run.
    Grain(canvas, right ? 8802 : 8801);
    return canvas;
}

// Drawn in the coordinates Vignette sets up; the fixed seed makes the script lines repeat on every
// run.
void StoryDialogArt::Invitation(const Painter& p) const {
    cairo_t* cr = p.Cr();
    Random rng(4404);
    // The envelope it came in, behind.
    cairo_save(cr);
    // The envelope is drawn first so the card overlaps it; each save is paired with a restore, so
    // the rotation stays with its piece.
    cairo_translate(cr, 44, 40);
    cairo_rotate(cr, 0.16);
    p.SoftShadow(-35, -22, 72, 48, 2, 3, 0.25);
    cairo_rectangle(cr, -36, -24, 72, 48);
    p.Linear(0, -24, 0, 24, {{0, Palette::Parchment}, {1, Palette::ParchmentDark}});
    cairo_fill(cr);
    cairo_move_to(cr, -36, -24);
    cairo_line_to(cr, 0, 4);
    cairo_line_to(cr, 36, -24);
    p.Color(Palette::GoldDark, 0.45);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The card: gilt-edged, a scroll at its head and lines of a fine hand.
    cairo_save(cr);
    // The card turns the other way from the envelope; all its details below are in this rotated
    // frame.
    cairo_translate(cr, 52, 56);
    cairo_rotate(cr, -0.1);
    p.SoftShadow(-36, -24, 74, 52, 3, 4, 0.35);
    p.RoundRectPath(-37, -26, 74, 52, 2.5);
    p.Linear(-37, -26, 37, 26,
             {{0, Palette::White}, {0.6, Palette::Ivory}, {1, Palette::Parchment}});
    cairo_fill(cr);
    p.RoundRectPath(-37, -26, 74, 52, 2.5);
    cairo_set_line_width(cr, 2);
    p.GoldSource(-37, -26, 37, 26);
    cairo_stroke(cr);
    cairo_rectangle(cr, -33, -22, 66, 44);
    cairo_set_line_width(cr, 0.45);
    p.Color(Palette::GoldDark, 0.7);
    cairo_stroke(cr);
    // The head scroll: two S-curves meeting at (0, -16), where a rose dot is placed.
    cairo_move_to(cr, -14, -16);
    cairo_curve_to(cr, -6, -21, -3, -12, 0, -16);
    cairo_curve_to(cr, 3, -20, 6, -11, 14, -16);
    cairo_set_line_width(cr, 0.8);
    p.GoldSource(-14, -20, 14, -12);
    cairo_stroke(cr);
    Circle(cr, 0, -16, 1.3);
    p.Color(Palette::Rose);
    cairo_fill(cr);
    p.Color(Palette::Ink, 0.75);
    cairo_set_line_width(cr, 0.55);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A flourished capital, then the lines.
    cairo_move_to(cr, -27, -4);
    // The capital sits at the start of the first line, which is why that line begins at x -20
    // rather than -27.
    cairo_curve_to(cr, -31, -14, -20, -14, -22, -6);
    cairo_curve_to(cr, -23, -1, -28, 0, -26, -3);
    cairo_stroke(cr);
    // Four rows sharing one generator; the shorter last row, starting at x 2, reads as a
    // signature.
    Script(p, rng, -20, 28, -5, 2.6);
    Script(p, rng, -27, 28, 3, 2.6);
    Script(p, rng, -27, 20, 11, 2.6);
    Script(p, rng, 2, 26, 18.5, 2.2);
    cairo_restore(cr);
    // Red wax seal with a rose, on a snip of ribbon.
    const double sx = 78, sy = 74;
    // The two ribbon tails are drawn before the wax so the seal covers where they meet.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + side * 5 - 3, sy + 15);
        cairo_line_to(cr, sx + side * 5 + 2, sy + 12);
        cairo_line_to(cr, sx + side * 5 + 4, sy + 16);
        cairo_close_path(cr);
        p.Color(Palette::RoseDeep.Lighter(0.1));
        cairo_fill(cr);
    }
    // The shadow is offset down and right, and a little larger than the wax.
    SoftEllipse(p, sx + 1.5, sy + 2, 12, 11, 0.35);
    // The seal is drawn after the card's restore, so it sits upright at (78, 74) in the unrotated
    // frame.
    WaxPath(cr, sx, sy, 10.5, 0.7);
    // The radial centre is shifted up-left of the seal, so the wax is lit from there and darkens
    // towards its lower right.
    p.Radial(sx - 3, sy - 3, 0.5, 13,
             {{0, Palette::CardRed.Lighter(0.3)},
              {0.6, Palette::CardRed},
              {1, Palette::CardRed.Darker(0.35)}},
             {1, 1, 1});
    cairo_fill(cr);
    // An impressed ring inside the wax's edge, around the stamped rose.
    Circle(cr, sx, sy, 7.2);
    cairo_set_line_width(cr, 0.9);
    p.Color(Palette::CardRed.Darker(0.45), 0.7);
    cairo_stroke(cr);
    p.Rose(sx, sy, 4.6, Palette::CardRed.Darker(0.05));
    // A short arc in the upper left of the seal, where the radial gradient is lightest.
    cairo_arc(cr, sx, sy, 8.6, kPi * 1.05, kPi * 1.45);
    cairo_set_line_width(cr, 1);
    p.Color(Palette::White, 0.35);
    cairo_stroke(cr);
}

// Both fans are shaped by the same pivot, radius and 14 folds; lace adds a scalloped edge, gilt
// borders and spangles and gilt sticks, while the painted fan gets a rose spray and ivory sticks.
void StoryDialogArt::Fan(const Painter& p, bool lace) const {
    cairo_t* cr = p.Cr();
    // The painted fan opens from -112 to -8 degrees, the lace fan from -104 to -4.
    const double cx = lace ? 27 : 31, cy = lace ? 78 : 79;
    // Both fans use radius 58, giving a leaf that starts at inner 58 x 0.36 = 20.88.
    const double r = lace ? 58 : 58, inner = r * 0.36;
    // Angles are in radians with y pointing down, so negative angles open the fan upwards. The
    // painted fan spans 104 degrees, about 7.43 per fold; the lace fan spans 100.
    const double d0 = (lace ? -104 : -112) * kPi / 180, d1 = (lace ? -4 : -8) * kPi / 180;
    const int folds = 14;
    // Point on the circle of radius rr around the pivot at angle t; all placements below use it.
    auto at = [&](double t, double rr) {
        return std::pair{cx + std::cos(t) * rr, cy + std::sin(t) * rr};
    };
    // Shadow on the ground.
    cairo_save(cr);
    // The shadow wedge is shifted 2.5 right and 3.5 down; for lace it reaches 5 farther, to cover
    // the scallops.
    cairo_translate(cr, 2.5, 3.5);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r + (lace ? 5 : 0), d0, d1);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.05, 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
    if (lace) {
        // Lace edging: scallops beyond the leaf, pierced with small holes.
        const int n = folds * 3;
        // 43 scallop circles, including both ends, are gathered with the wedge into one path and
        // filled white in one call.
        for (int i = 0; i <= n; ++i) {
            const double t = d0 + (d1 - d0) * i / n;
            const auto [x, y] = at(t, r + 1);
            Circle(cr, x, y, 4.2);
        }
        // The wedge fills the space between the scallops and the pivot; the leaf later covers most
        // of it.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r + 1, d0, d1);
        cairo_close_path(cr);
        p.Color(Palette::White, 0.95);
        cairo_fill(cr);
        // Holes sit at radius 60.6, inside the scallops, which reach 63.2.
        for (int i = 0; i <= n; ++i) {
            const double t = d0 + (d1 - d0) * i / n;
            const auto [x, y] = at(t, r + 2.6);
            Circle(cr, x, y, 0.9);
        }
        // Set once: the fill below and the offset ring's fill after it both use this silver.
        p.Color(Palette::Silver.Darker(0.15), 0.8);
        cairo_fill(cr);
        // 42 smaller holes, half a step out of line with the first row, at radius 62.6.
        for (int i = 0; i < n; ++i) {
            const double t = d0 + (d1 - d0) * (i + 0.5) / n;
            const auto [x, y] = at(t, r + 4.6);
            Circle(cr, x, y, 0.7);
        }
        cairo_fill(cr);
    }
    // Leaf: pleated, alternately lit.
    const Rgb leaf = lace ? Palette::RoseDeep.Lighter(0.15) : Palette::Blush;
    // Each fold is a band between the inner and outer radius, traced out along one edge, round the
    // outer arc and back along the inner arc.
    for (int i = 0; i < folds; ++i) {
        // t0 and t1 are the fold's edges, so consecutive folds share an edge.
        const double t0 = d0 + (d1 - d0) * i / folds, t1 = d0 + (d1 - d0) * (i + 1) / folds;
        const auto [ax, ay] = at(t0, inner);
        const auto [bx, by] = at(t0, r);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_arc(cr, cx, cy, r, t0, t1);
        cairo_arc_negative(cr, cx, cy, inner, t1, t0);
        cairo_close_path(cr);
        // Even folds are darkened, odd ones keep the base colour, so the pleats alternate.
        const Rgb c = i % 2 ? leaf : leaf.Darker(0.1);
        const auto [mx, my] = at((t0 + t1) / 2, r);
        // The gradient runs from the pivot to the fold's outer midpoint, so each pleat lightens
        // towards its edge.
        p.Linear(cx, cy, mx, my, {{0, c.Darker(0.05)}, {0.6, c}, {1, c.Lighter(0.12)}});
        cairo_fill(cr);
    }
    if (lace) {
        // Gilt border with spangles, as in the ballroom.
        cairo_arc(cr, cx, cy, r - 3, d0, d1);
        // After the previous fill the path is empty, so this arc starts fresh without a joining
        // line from an old point.
        cairo_set_line_width(cr, 4);
        p.GoldSource(cx - r, cy - r, cx + r, cy);
        cairo_stroke(cr);
        // The same gold source from the border above is reused for the inner border at inner + 3.
        cairo_arc(cr, cx, cy, inner + 3, d0, d1);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // Nine stars, one at the middle of each ninth of the span, at radius 0.68 r, about 39.4.
        for (int i = 0; i < 9; ++i) {
            const double t = d0 + (d1 - d0) * (i + 0.5) / 9;
            const auto [x, y] = at(t, r * 0.68);
            p.StarPath(x, y, 3.8, 1.3, 4);
        }
        p.Color(Palette::GoldLight);
        cairo_fill(cr);
        // Eight dots at the boundaries between the stars' ninths, at 0.52 r, so dots and stars
        // alternate.
        for (int i = 0; i < 8; ++i) {
            const double t = d0 + (d1 - d0) * (i + 1) / 9;
            const auto [x, y] = at(t, r * 0.52);
            Circle(cr, x, y, 0.9);
        }
        cairo_fill(cr);
    } else {
        // A painted spray of roses trailing across the leaf.
        const double mid = (d0 + d1) / 2;
        // Clears the path left by the leaf loop, so the stem's first move_to starts a new one.
        cairo_new_path(cr);
        // 21 points across 1.5 radians centred on the fan's middle, with the radius wobbling by 4
        // percent of r.
        for (int i = 0; i <= 20; ++i) {
            const double t = mid - 0.75 + i * 0.075;
            const auto [x, y] = at(t, r * (0.7 + 0.04 * std::sin(i * 0.9)));
            if (i == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_set_line_width(cr, 0.8);
        p.Color(Palette::Green.Lighter(0.1), 0.8);
        cairo_stroke(cr);
        // Five sprays, 0.32 radians apart along the stem's line.
        for (int i = -2; i <= 2; ++i) {
            const double t = mid + i * 0.32;
            const auto [x, y] = at(t, r * 0.7);
            // In C++ -1 % 2 is -1, still non-zero, so i = -2, 0 and 2 get full roses and i = -1
            // and 1 get buds.
            if (i % 2 == 0) {
                p.Leaf(x - 5, y + 2, 7, kPi * 0.85, Palette::Green.Lighter(0.15));
                p.Leaf(x + 5, y + 1.5, 7, kPi * 0.1, Palette::Green);
                p.Rose(x, y, 5, Palette::Rose);
            } else {
                p.Leaf(x, y, 5, t + kPi / 2, Palette::Green.Lighter(0.2));
                Circle(cr, x, y - 1, 1.8);
                p.Color(Palette::Rose.Lighter(0.2));
                cairo_fill(cr);
            }
        }
        // A rose line just inside the leaf's edge, matching the lace fan's gilt border.
        cairo_arc(cr, cx, cy, r - 2.2, d0, d1);
        cairo_set_line_width(cr, 1);
        p.Color(Palette::Rose, 0.6);
        cairo_stroke(cr);
    }
    // Sticks, with broader guards at both ends.
    for (int i = 0; i <= folds; ++i) {
        // 15 sticks, one on each fold edge, from i = 0 to folds.
        const double t = d0 + (d1 - d0) * i / folds;
        // Only the two end sticks are guards.
        const bool guard = i == 0 || i == folds;
        // The guards run to r - 1, across the leaf; the inner sticks stop at inner + 2, so they
        // show only below the leaf.
        const auto [x, y] = at(t, guard ? r - 1 : inner + 2);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, x, y);
        cairo_set_line_width(cr, guard ? 2.8 : 2);
        // Stroke colour is set for every stick because the guards and the inner sticks differ in
        // width and, on the painted fan, shade.
        if (lace) {
            p.GoldSource(cx - r, cy - r, cx + r, cy);
        } else {
            p.Color(Palette::Ivory.Darker(guard ? 0.14 : 0.08));
        }
        cairo_stroke(cr);
    }
    // A thin dark line along the leaf's outer edge finishes both fans.
    cairo_arc(cr, cx, cy, r, d0, d1);
    cairo_set_line_width(cr, 1);
    p.Color(Palette::GoldDark, 0.6);
    cairo_stroke(cr);
    // Rivet and a silk loop.
    cairo_move_to(cr, cx, cy);
    // The loop starts and ends at the pivot, so the rivet drawn after it covers both ends.
    cairo_curve_to(cr, cx - 9, cy + 4, cx - 8, cy + 14, cx - 2, cy + 12);
    cairo_curve_to(cr, cx + 3, cy + 10, cx + 2, cy + 4, cx, cy);
    cairo_set_line_width(cr, 1.6);
    p.Color(lace ? Palette::GoldDark : Palette::Rose);
    cairo_stroke(cr);
    // Drawn last so the rivet sits over the sticks, the loop and the leaf.
    Circle(cr, cx, cy, 3.2);
    p.GoldSource(cx - 3, cy - 3, cx + 3, cy + 3);
    cairo_fill(cr);
}

// Painted back to front: shadow, wings, body, legs, head, curls, face, bow, arrow, arm, then the
// bracket below.
void StoryDialogArt::Cupid(const Painter& p) const {
    cairo_t* cr = p.Cr();
    // Centre of the figure; every other coordinate is an offset from it.
    const double cx = 52, cy = 44;
    // Ivory lightly gilded, on a gilt bracket: the little Cupid of the ballroom.
    const Rgb body = Palette::Ivory.Mix(Palette::GoldLight, 0.6);
    // The shade colour is mixed further towards gold than the body colour and darkened, giving the
    // gilded modelling.
    const Rgb shade = Palette::Ivory.Mix(Palette::Gold, 0.75).Darker(0.1);
    // A broad soft shadow behind the whole figure, shifted a little right and down.
    SoftEllipse(p, cx + 4, cy + 10, 32, 40, 0.18);
    // Strokes the current path, so callers use fill_preserve before it to keep the shape.
    auto outline = [&]() {
        cairo_set_line_width(cr, 0.9);
        p.Color(shade.Darker(0.4), 0.8);
        cairo_stroke(cr);
    };
    // Sets a horizontal gradient from shade at x0 to light at x1, so each part reads as lit from
    // its right.
    auto shaded = [&](double x0, double x1) {
        p.Linear(x0, 0, x1, 0, {{0, shade}, {0.6, body}, {1, body.Lighter(0.25)}});
    };
    // The same outline serves both wings, mirrored by side.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 4, cy - 12);
        cairo_curve_to(cr, cx + side * 20, cy - 34, cx + side * 34, cy - 30, cx + side * 30,
                       cy - 18);
        cairo_curve_to(cr, cx + side * 26, cy - 8, cx + side * 16, cy - 2, cx + side * 6, cy - 2);
        cairo_close_path(cr);
        // Both wings take one gradient across the whole span, so the right wing is the lighter.
        shaded(cx - 34, cx + 34);
        cairo_fill_preserve(cr);
        outline();
        // Feathers.
        for (int f = 0; f < 3; ++f) {
            // Three feather lines per wing, gathered into one path and stroked together after the
            // loop.
            cairo_move_to(cr, cx + side * (9 + f * 3), cy - 6 - f * 2);
            cairo_curve_to(cr, cx + side * (16 + f * 4), cy - 14 - f * 3, cx + side * (22 + f * 3),
                           cy - 18 - f * 3, cx + side * (26 + f), cy - 20 - f * 2);
        }
        cairo_set_line_width(cr, 0.6);
        p.Color(shade.Darker(0.25), 0.6);
        cairo_stroke(cr);
    }
    // The body is drawn after the wings so it covers their roots at cx ± 4.
    p.EllipsePath(cx, cy + 2, 13, 17);
    shaded(cx - 13, cx + 13);
    cairo_fill_preserve(cr);
    outline();
    // Both legs go into one path, so one gradient, one fill and one outline cover them.
    p.EllipsePath(cx - 8, cy + 22, 9, 7);
    p.EllipsePath(cx + 10, cy + 24, 10, 6);
    shaded(cx - 17, cx + 20);
    cairo_fill_preserve(cr);
    outline();
    // The head is drawn after the body, overlapping its top.
    Circle(cr, cx, cy - 22, 10);
    shaded(cx - 10, cx + 10);
    cairo_fill_preserve(cr);
    outline();
    // Four curls, alternating 1.5 up and down, filled as one path on top of the head.
    for (int i = 0; i < 4; ++i) Circle(cr, cx - 5 + i * 3.4, cy - 30 + (i % 2) * 1.5, 3);
    shaded(cx - 12, cx + 12);
    cairo_fill_preserve(cr);
    outline();
    // A sleeping-sweet face turned to his aim.
    for (int side = -1; side <= 1; side += 2) {
        // Lower half arcs read as closed eyes.
        cairo_arc(cr, cx - 3 + side * 3.5, cy - 22, 1.4, 0.2, kPi - 0.2);
        cairo_set_line_width(cr, 0.6);
        p.Color(Palette::Ink, 0.6);
        cairo_stroke(cr);
    }
    // Two cheek blushes; the left is the stronger.
    p.Glow(cx - 8, cy - 18, 3, Palette::Rose, 0.45);
    p.Glow(cx + 3, cy - 18, 3, Palette::Rose, 0.35);
    cairo_arc(cr, cx - 3, cy - 17, 1.2, 0.3, kPi - 0.3);
    p.Color(Palette::RoseDeep, 0.6);
    cairo_stroke(cr);
    // Bow drawn, arrow aimed to the left.
    cairo_move_to(cr, cx - 22, cy - 26);
    // The bow curves out to the left of the figure, ending at (cx - 22, cy + 20).
    cairo_curve_to(cr, cx - 32, cy - 10, cx - 32, cy + 6, cx - 22, cy + 20);
    cairo_set_line_width(cr, 2.5);
    p.GoldSource(cx - 32, cy - 26, cx - 20, cy + 20);
    cairo_stroke(cr);
    // The string runs from both bow tips to the nock near cx - 6, where the arm is drawn.
    cairo_move_to(cr, cx - 22, cy - 26);
    cairo_line_to(cr, cx - 6, cy - 3);
    cairo_line_to(cr, cx - 22, cy + 20);
    cairo_set_line_width(cr, 0.6);
    p.Color(Palette::Ink, 0.7);
    cairo_stroke(cr);
    // The shaft runs from cx - 4 to cx - 40, just short of the heart at cx - 41.
    cairo_move_to(cr, cx - 4, cy - 3);
    cairo_line_to(cr, cx - 40, cy - 3);
    cairo_set_line_width(cr, 1.5);
    p.Color(Palette::Bronze);
    cairo_stroke(cr);
    // Two fletching strokes, gathered and stroked together after the loop.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx - 4, cy - 3);
        cairo_line_to(cr, cx + 1, cy - 3 + side * 3);
    }
    cairo_set_line_width(cr, 1.2);
    p.Color(Palette::Rose.Lighter(0.2));
    cairo_stroke(cr);
    // The heart is the arrowhead, at the end of the shaft.
    Emblems::Heart(p, cx - 41, cy - 3, 7, Palette::Rose);
    // The arm is drawn after the string and arrow so it covers where they meet.
    cairo_move_to(cr, cx - 6, cy - 6);
    cairo_line_to(cr, cx - 24, cy - 4);
    cairo_set_line_width(cr, 5);
    // The round cap rounds the arm's ends, shoulder and hand.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    p.Color(body);
    cairo_stroke(cr);
    // The cap is part of the shared context state, so it is put back before the bracket is
    // outlined.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The gilt bracket with its garland.
    cairo_move_to(cr, cx - 28, cy + 32);
    // A flat top edge and two curves meeting at a point 16 below it.
    cairo_line_to(cr, cx + 28, cy + 32);
    cairo_curve_to(cr, cx + 20, cy + 40, cx + 8, cy + 40, cx, cy + 48);
    cairo_curve_to(cr, cx - 8, cy + 40, cx - 20, cy + 40, cx - 28, cy + 32);
    cairo_close_path(cr);
    p.GoldSource(cx - 28, cy + 32, cx + 28, cy + 48);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.7);
    p.Color(Palette::GoldDark);
    cairo_stroke(cr);
    // A top plate across the bracket, 4 wider on each side.
    cairo_rectangle(cr, cx - 30, cy + 30, 60, 3);
    p.GoldSource(cx - 30, cy + 30, cx + 30, cy + 33);
    cairo_fill(cr);
    // Five roses; their drop of (2 - |i|) x 1.5 puts the middle one 3 lower and the outer ones
    // highest, following the garland's sag.
    for (int i = -2; i <= 2; ++i)
        p.Rose(cx + i * 10, cy + 36 + (2 - std::abs(i)) * 1.5, 3.5, Palette::Rose);
}

// The cushion shape is a lambda because cairo_fill consumes the path, and the same outline is
// needed again for the gilt piping.
void StoryDialogArt::Necklace(const Painter& p) const {
    cairo_t* cr = p.Cr();
    // Velvet cushion, its sides gently drawn in, with gilt piping and tassels.
    const double l = 19, t = 27, rgt = 81, b = 79;
    // The shadow ellipse lies under the whole cushion, a little below its middle.
    SoftEllipse(p, 52, 56, 40, 36, 0.35);
    // Each side bows inwards by 5 at its middle.
    auto cushion = [&]() {
        cairo_move_to(cr, l, t);
        cairo_curve_to(cr, 35, t + 5, 65, t + 5, rgt, t);
        cairo_curve_to(cr, rgt - 5, 43, rgt - 5, 63, rgt, b);
        cairo_curve_to(cr, 65, b - 5, 35, b - 5, l, b);
        cairo_curve_to(cr, l + 5, 63, l + 5, 43, l, t);
        cairo_close_path(cr);
    };
    // The radial is centred up-left of the cushion's middle, lightening the velvet there.
    cushion();
    p.Radial(46, 46, 3, 48,
             {{0, Palette::Navy.Lighter(0.32)}, {0.7, Palette::Navy}, {1, Palette::NavyDeep}},
             {1, 1, 1});
    cairo_fill(cr);
    cushion();
    cairo_set_line_width(cr, 1.6);
    p.GoldSource(l, t, rgt, b);
    cairo_stroke(cr);
    // One tassel per corner; the angles point each one outwards, away from the cushion.
    for (const auto& [x, y, a] : {std::tuple{l, t, -2.4}, std::tuple{rgt, t, -0.7},
                                  std::tuple{rgt, b, 0.7}, std::tuple{l, b, 2.4}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // In the rotated frame a tassel is a wedge running 7 out from the corner.
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, -1.5);
        cairo_line_to(cr, 7, -2.5);
        cairo_line_to(cr, 7, 2.5);
        cairo_line_to(cr, 0, 1.5);
        cairo_close_path(cr);
        p.GoldSource(0, -2, 7, 2);
        cairo_fill(cr);
        cairo_restore(cr);
        // The knot is drawn in the unrotated frame, after restore, over the tassel's root.
        Circle(cr, x, y, 2);
        p.GoldSource(x - 2, y - 2, x + 2, y + 2);
        cairo_fill(cr);
    }
    // The string of pearls lies in a loop, clasp at the top, the drop at the foot.
    const int n = 30;
    // The loop is an ellipse 24 wide and 18 tall in half-axes, centred at (50, 47).
    const double ex = 50, ey = 47, rx = 24, ry = 18;
    // Two passes so every shadow is laid before any pearl; in one pass a pearl's shadow would fall
    // over the neighbour already drawn.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            // Angles start half a step past the top, so the top point falls between two pearls,
            // where the clasp goes.
            const double a = -kPi / 2 + (i + 0.5) * 2 * kPi / n;
            const double x = ex + std::cos(a) * rx, y = ey + std::sin(a) * ry;
            if (pass == 0) {
                Circle(cr, x + 0.8, y + 1.1, 2.7);
                cairo_set_source_rgba(cr, 0, 0, 0.05, 0.35);
                cairo_fill(cr);
            } else {
                p.Pearl(x, y, 2.5);
            }
        }
    }
    // The clasp sits at the top of the loop, in the gap the half-step offset leaves.
    p.EllipsePath(ex, ey - ry, 2.6, 1.8);
    p.GoldSource(ex - 3, ey - ry - 2, ex + 3, ey - ry + 2);
    cairo_fill(cr);
    // The drop hangs 2 below the loop's foot.
    const double dx = ex, dy = ey + ry + 2;
    // A lambda for the same reason as the cushion: the drop outline is filled for the shadow,
    // filled again and stroked.
    auto drop = [&]() {
        cairo_move_to(cr, dx, dy);
        cairo_line_to(cr, dx + 6.5, dy + 9);
        cairo_line_to(cr, dx, dy + 20);
        cairo_line_to(cr, dx - 6.5, dy + 9);
        cairo_close_path(cr);
    };
    // The shadow is offset 1 right and 1.5 down.
    cairo_save(cr);
    cairo_translate(cr, 1, 1.5);
    drop();
    cairo_set_source_rgba(cr, 0, 0, 0.05, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    drop();
    p.Radial(dx - 1.5, dy + 7, 0.5, 10,
             {{0, Palette::White}, {0.35, Palette::Rose}, {1, Palette::RoseDeep}}, {1, 1, 1});
    cairo_fill(cr);
    // A faint cross of facet lines inside the drop.
    cairo_move_to(cr, dx, dy + 2.5);
    cairo_line_to(cr, dx, dy + 17);
    cairo_move_to(cr, dx - 4, dy + 9);
    cairo_line_to(cr, dx + 4, dy + 9);
    cairo_set_line_width(cr, 0.4);
    p.Color(Palette::White, 0.5);
    cairo_stroke(cr);
    // The outline is rebuilt because the previous stroke consumed the path.
    drop();
    cairo_set_line_width(cr, 1.3);
    p.GoldSource(dx - 6, dy, dx + 6, dy + 20);
    cairo_stroke(cr);
    // The pearl hangs 2 below the drop's point at dy + 20.
    p.Pearl(dx, dy + 22, 2);
}

// One teapot at (36, 72), scaled 1.4, and two cups scaled 1.3; each piece draws round its own
// origin, with its base on y = 0.
void StoryDialogArt::TeaSet(const Painter& p) const {
    cairo_t* cr = p.Cr();
    // The ballroom's silver teapot and its two rose-painted cups, nearer.
    {
        // The teapot's save and restore keep its translate and scale from reaching the cups.
        cairo_save(cr);
        const double s = 1.4;
        cairo_translate(cr, 36, 72);
        cairo_scale(cr, s, s);
        // The shadow is centred 4 right of the pot, under its body and handle.
        SoftEllipse(p, 4, 0, 26, 3.5, 0.45);
        // The spout comes first so the body drawn later covers its root.
        cairo_move_to(cr, -12, -16);
        cairo_curve_to(cr, -20, -18, -18, -30, -20, -32);
        cairo_line_to(cr, -16, -33);
        cairo_curve_to(cr, -14, -26, -12, -22, -6, -20);
        cairo_close_path(cr);
        p.Linear(-20, 0, 0, 0,
                 {{0, Palette::Silver.Darker(0.2)}, {1, Palette::Silver.Lighter(0.5)}});
        cairo_fill(cr);
        // The handle is a half circle on the right, drawn before the body so the body covers its
        // ends.
        cairo_arc(cr, 15, -18, 7, -kPi / 2, kPi / 2);
        cairo_set_line_width(cr, 2.5);
        p.Color(Palette::Silver.Darker(0.25));
        cairo_stroke(cr);
        // A short highlight over the upper part of the handle.
        cairo_arc(cr, 15, -18, 7, -kPi / 2, -kPi / 6);
        cairo_set_line_width(cr, 0.8);
        p.Color(Palette::White, 0.6);
        cairo_stroke(cr);
        p.Linear(-8, 0, 8, 0,
                 {{0, Palette::Silver.Darker(0.3)}, {1, Palette::Silver.Lighter(0.2)}});
        cairo_rectangle(cr, -8, -3, 16, 3);
        cairo_fill(cr);
        // The body ellipse covers the spout root and the handle ends.
        p.EllipsePath(0, -14, 15, 13);
        p.Radial(4, -20, 1, 18, {{0, Palette::White}, {1, Palette::Silver.Darker(0.15)}}, {1, 1});
        cairo_fill(cr);
        // A chased band and the window's reflection.
        cairo_save(cr);
        // The band and the window reflection are clipped to the pot body.
        p.EllipsePath(0, -14, 15, 13);
        cairo_clip(cr);
        // The band is an ellipse of radius 15.5, a little wider than the body, so its ends are
        // clipped away.
        p.EllipsePath(0, -12, 15.5, 4);
        cairo_set_line_width(cr, 0.5);
        p.Color(Palette::Silver.Darker(0.35), 0.7);
        cairo_stroke(cr);
        // Thirteen beads, 2.3 apart, on the front (lower) half of the band: i = 0 gives y = -8 and
        // i = ±6 gives about -10.18. The max keeps the root real if a bead ever falls past the
        // band's 15.5 half-width.
        for (int i = -6; i <= 6; ++i) {
            Circle(cr, i * 2.3,
                   -12 + 4 * std::sqrt(std::max(0.0, 1 - (i * 2.3 / 15.5) * (i * 2.3 / 15.5))),
                   0.45);
        }
        p.Color(Palette::Gold, 0.9);
        cairo_fill(cr);
        // A small upright sheen, inside the body clip.
        p.RoundRectPath(-9, -23, 3, 8, 1.5);
        p.Color(Palette::White, 0.55);
        cairo_fill(cr);
        cairo_restore(cr);
        // The lid and knob are drawn after the clip is dropped, because they rise above the body.
        p.EllipsePath(0, -27, 8, 3);
        p.Linear(-8, 0, 8, 0,
                 {{0, Palette::Silver.Darker(0.2)}, {1, Palette::Silver.Lighter(0.4)}});
        cairo_fill(cr);
        Circle(cr, 0, -32, 3);
        p.GoldSource(-3, -35, 3, -29);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The second cup is set higher, at base 76.
    for (const auto& [ux, base] : {std::pair{64.0, 80.0}, std::pair{82.0, 76.0}}) {
        cairo_save(cr);
        cairo_translate(cr, ux, base);
        cairo_scale(cr, 1.3, 1.3);
        // Each cup's shadow, saucer, handle, bowl, rose and tea are drawn in that order, so later
        // parts cover earlier ones.
        SoftEllipse(p, 1, 0.5, 10, 2.5, 0.4);
        p.EllipsePath(0, -1, 8, 2);
        p.Linear(-8, 0, 8, 0, {{0, Palette::Ivory.Darker(0.1)}, {1, Palette::White}});
        cairo_fill(cr);
        p.EllipsePath(0, -1, 8, 2);
        cairo_set_line_width(cr, 0.5);
        p.Color(Palette::Gold);
        cairo_stroke(cr);
        // The handle is drawn before the bowl, so the bowl covers its ends.
        cairo_arc(cr, 6.5, -6.5, 2.4, -kPi / 2, kPi / 2);
        cairo_set_line_width(cr, 1);
        p.Color(Palette::Ivory.Darker(0.12));
        cairo_stroke(cr);
        // The bowl path is left open; cairo_fill closes it.
        cairo_move_to(cr, -6, -10);
        cairo_line_to(cr, 6, -10);
        cairo_curve_to(cr, 6, -3, 3, -2, 0, -2);
        cairo_curve_to(cr, -3, -2, -6, -3, -6, -10);
        p.Linear(-6, 0, 6, 0, {{0, Palette::Ivory.Darker(0.1)}, {1, Palette::White}});
        cairo_fill(cr);
        p.Rose(0, -6, 2, Palette::Rose);
        // Tea surface at the rim, filled dark and then ringed in gold.
        p.EllipsePath(0, -10, 6, 1.3);
        p.Color(Palette::Ink.Mix(Palette::Bronze, 0.5));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.6);
        p.Color(Palette::Gold);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Drawn in the glass's own 96 x 128 frame, scaled by 0.56 and placed so it is centred on x 50 (50
// - 26.88 = 23.12) with its top at y 21.
void StoryDialogArt::Mirror(const Painter& p) const {
    cairo_t* cr = p.Cr();
    // The pier glass at the ballroom's own proportions (96 x 128), scaled into the box.
    const double s = 0.56, w = 96, h = 128;
    cairo_save(cr);
    cairo_translate(cr, 50 - w * s / 2, 21);
    cairo_scale(cr, s, s);
    p.SoftShadow(5, 7, w, h, 3, 6, 0.35);
    // The crest rises 11 above the frame's top edge.
    cairo_move_to(cr, 12, 2);
    cairo_curve_to(cr, 30, -4, 36, -11, w / 2, -11);
    cairo_curve_to(cr, w - 36, -11, w - 30, -4, w - 12, 2);
    cairo_close_path(cr);
    p.GoldSource(0, -11, w, 2);
    cairo_fill(cr);
    // The whole frame is filled gold first; the glass is painted over its middle later.
    cairo_rectangle(cr, 0, 0, w, h);
    p.GoldSource(0, 0, w, h);
    cairo_fill(cr);
    // Carving: a bead along the frame and rosettes in the corners.
    cairo_rectangle(cr, 3.5, 3.5, w - 7, h - 7);
    // A dashed stroke gives the bead's row of dots.
    cairo_set_line_width(cr, 1.4);
    const double dash[2] = {1.4, 1.6};
    cairo_set_dash(cr, dash, 2, 0);
    p.Color(Palette::GoldDark, 0.55);
    cairo_stroke(cr);
    // The dash is part of the context state, so it is cleared before the next stroke.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    cairo_set_line_width(cr, 1);
    p.Color(Palette::GoldDark, 0.8);
    cairo_stroke(cr);
    // A bow on the crest.
    Emblems::Bow(p, w / 2, -3, 18, Palette::GoldLight);
    // The glass is the frame's inside, inset 8 on every side: 80 x 112.
    const double gx = 8, gy = 8, gw = w - 16, gh = h - 16;
    // Everything shown in the glass stays inside this clip until the restore after the silver
    // tint.
    cairo_save(cr);
    cairo_rectangle(cr, gx, gy, gw, gh);
    cairo_clip(cr);
    // The reflected room: pink wall, a panel moulding, a gilt dado rail, an ivory skirting and a
    // candle.
    const Rgb wall = Palette::Blush.Mix(Palette::Rose, 0.42);
    cairo_rectangle(cr, gx, gy, gw, gh);
    p.Linear(0, gy, 0, gy + gh, {{0, wall.Darker(0.05)}, {1, wall.Darker(0.18)}});
    cairo_fill(cr);
    // The moulding's two rectangles, 2 apart, give a lit edge and a gilt inner line.
    cairo_rectangle(cr, gx + 10, gy + 14, 40, 70);
    cairo_set_line_width(cr, 2);
    p.Color(Palette::White, 0.3);
    cairo_stroke(cr);
    cairo_rectangle(cr, gx + 12, gy + 16, 36, 66);
    cairo_set_line_width(cr, 1.2);
    p.Color(Palette::GoldDark, 0.3);
    cairo_stroke(cr);
    // The dado rail sits 24 above the glass's foot, on top of the skirting.
    cairo_rectangle(cr, gx, gy + gh - 24, gw, 4);
    p.Color(Palette::Gold, 0.8);
    cairo_fill(cr);
    cairo_rectangle(cr, gx, gy + gh - 20, gw, 20);
    p.Color(Palette::Ivory.Darker(0.14));
    cairo_fill(cr);
    // The candle's glow, stick and flame, 60 in from the glass's left edge.
    p.Glow(gx + 60, gy + 30, 30, Palette::Candle, 0.5);
    cairo_rectangle(cr, gx + 59, gy + 36, 2, 12);
    p.Color(Palette::Ivory);
    cairo_fill(cr);
    p.EllipsePath(gx + 60, gy + 32, 2.2, 4.5);
    p.Radial(gx + 60, gy + 33, 0, 5, {{0, Palette::White}, {1, Palette::Candle}}, {1, 0.8});
    cairo_fill(cr);
    // Two diagonal sheens, a broad one at the top left and a faint band at the lower right.
    cairo_move_to(cr, gx, gy + 40);
    cairo_line_to(cr, gx + 40, gy);
    cairo_line_to(cr, gx + 58, gy);
    cairo_line_to(cr, gx, gy + 58);
    cairo_close_path(cr);
    p.Color(Palette::White, 0.22);
    cairo_fill(cr);
    cairo_move_to(cr, gx + 30, gy + gh);
    cairo_line_to(cr, gx + gw, gy + 38);
    cairo_line_to(cr, gx + gw, gy + 46);
    cairo_line_to(cr, gx + 38, gy + gh);
    cairo_close_path(cr);
    p.Color(Palette::White, 0.12);
    cairo_fill(cr);
    // A thin silver tint over the whole glass.
    cairo_rectangle(cr, gx, gy, gw, gh);
    p.Color(Palette::Silver, 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
    // The inner edge is stroked after the clip is dropped, so the full line width shows.
    cairo_rectangle(cr, gx, gy, gw, gh);
    cairo_set_line_width(cr, 1.5);
    p.Color(Palette::GoldDark);
    cairo_stroke(cr);
    // Rosettes in the four corners, 4 in from each edge.
    for (const auto& [x, y] : {std::pair{4.0, 4.0}, std::pair{w - 4, 4.0}, std::pair{4.0, h - 4},
                               std::pair{w - 4, h - 4}}) {
        p.Rose(x, y, 4, Palette::Gold.Lighter(0.2));
    }
    cairo_restore(cr);
}

// Builds the square picture in three layers: field, clipped object, rim. The object is drawn
// between a nested save and restore so its transform is gone before the rim's shading, while the
// outer clip still holds.
Canvas StoryDialogArt::Vignette(Picture picture) const {
    Canvas canvas(PICTURE, PICTURE);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    const double c = kCentre;
    // Ivory ground, lit a little above the middle.
    Circle(cr, c, c, kField + 1);
    // The field is filled 1 wider than the clip, so the clipped drawing never leaves a gap at the
    // edge.
    p.Radial(c - 8, c - 14, 4, kField * 1.1,
             {{0, Palette::Ivory.Lighter(0.55)}, {0.65, Palette::Ivory}, {1, Palette::Parchment}},
             {1, 1, 1});
    cairo_fill(cr);
    // The outer save holds the round clip for the object and the rim shading.
    cairo_save(cr);
    Circle(cr, c, c, kField);
    cairo_clip(cr);
    p.Glow(c, c - 4, kField * 0.8, Palette::Candle, 0.3);
    // The inner save keeps the UnitBox transform and the round join to the object's drawing.
    cairo_save(cr);
    p.UnitBox(c, c, 155);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Each enum value draws its own object; Fan1 and Fan3 share one painter with lace off and on.
    switch (picture) {
        case Picture::Invitation:
            Invitation(p);
            break;
        case Picture::Fan1:
            Fan(p, false);
            break;
        case Picture::Cupid:
            Cupid(p);
            break;
        case Picture::Necklace:
            Necklace(p);
            break;
        case Picture::TeaSet:
            TeaSet(p);
            break;
        case Picture::Mirror:
            Mirror(p);
            break;
        case Picture::Fan3:
            Fan(p, true);
            break;
    }
    // Drops the object transform; the clip to the field stays for the shading below.
    cairo_restore(cr);
    // Soft darkening towards the rim.
    Circle(cr, c, c, kField);
    // Shading fades from none at 0.7 x 82 = 57.4 to 0.35 alpha at the field's edge.
    p.Radial(c, c, kField * 0.7, kField, {{0, Palette::ParchmentDark}, {1, Palette::GoldDark}},
             {0, 0.35});
    cairo_fill(cr);
    // Drops the clip so the rim can reach past the field.
    cairo_restore(cr);
    // Gilt rim, ribbed like a carved frame, with a rose thread inside.
    Circle(cr, c, c, kField - 3);
    // A rose thread at radius 79, just inside the rim.
    cairo_set_line_width(cr, 1);
    p.Color(Palette::Rose, 0.55);
    cairo_stroke(cr);
    // An 8-wide gilt band from 82 to 90, covering the field's edge.
    Circle(cr, c, c, kRim);
    cairo_set_line_width(cr, 8);
    p.GoldSource(c - kRim, c - kRim, c + kRim * 0.6, c + kRim);
    cairo_stroke(cr);
    // 72 ribs, one every 5 degrees, from radius 83.5 to 88.5, inside the band.
    for (int i = 0; i < 72; ++i) {
        const double a = i * 2 * kPi / 72;
        cairo_move_to(cr, c + std::cos(a) * (kRim - 2.5), c + std::sin(a) * (kRim - 2.5));
        cairo_line_to(cr, c + std::cos(a) * (kRim + 2.5), c + std::sin(a) * (kRim + 2.5));
    }
    cairo_set_line_width(cr, 0.8);
    p.Color(Palette::GoldDark, 0.35);
    cairo_stroke(cr);
    // A light line just inside the band's centre, with two dark lines at 82 and 90 marking its
    // edges.
    Circle(cr, c, c, kRim - 1.5);
    cairo_set_line_width(cr, 0.8);
    p.Color(Palette::GoldLight, 0.7);
    cairo_stroke(cr);
    for (const double r : {kRim - 4, kRim + 4}) {
        Circle(cr, c, c, r);
        cairo_set_line_width(cr, 1);
        p.Color(Palette::GoldDark, 0.9);
        cairo_stroke(cr);
    }
    // The sprig sits on the bottom of the rim, 1 below its centre line.
    Sprig(p, c, c + kRim + 1, 7.5);
    // A separate seed for each picture, so every vignette comes out the same on every run.
    Grain(canvas, 8810 + static_cast<uint64_t>(picture));
    return canvas;
}

// Writes both bubbles and all seven vignettes to fixed paths under graphics/.
void StoryDialogArt::Generate() {
    out.Png(Bubble(false), "graphics/Dialogs/DialogLeft.png");
    out.Png(Bubble(true), "graphics/Dialogs/DialogRight.png");
    // Each picture's file name, used as written.
    const std::pair<Picture, const char*> pictures[] = {
        {Picture::Invitation, "story1"},    {Picture::Fan1, "Found Fan1"},
        {Picture::Cupid, "Found Cupid"},    {Picture::Necklace, "Found Pearl Necklace"},
        {Picture::TeaSet, "Found Tea Set"}, {Picture::Mirror, "Found Mirror"},
        {Picture::Fan3, "Found Fan3"}};
    // Each name is placed under graphics/DialogImages/ with .png added.
    for (const auto& [picture, name] : pictures) {
        out.Png(Vignette(picture), std::string("graphics/DialogImages/") + name + ".png");
    }
}

// Renders one sheet showing both bubbles with sample text, two message dialogs with vignettes, and
// a row of the six found pieces, and writes it to outPng. Returns false with error set if the
// dialog picture fails to load or the PNG cannot be written.
bool StoryDialogArt::Preview(const FontLibrary& fonts, const std::string& outPng,
                             const std::string& dataDir, std::string& error) {
    // Only the drawing is needed here; nothing is written through the art's writer.
    AssetWriter nowhere(std::string{});
    const StoryDialogArt art(fonts, nowhere);
    // The sheet's size: room for two 500-wide bubbles side by side and a row of six vignettes.
    const int w = 1260, h = 830;
    Canvas screen(w, h);
    Painter p(screen.Cr(), fonts);
    cairo_t* cr = screen.Cr();
    // A navy background, lighter near the middle top, painted over the whole sheet.
    p.Radial(w / 2.0, h * 0.4, 10, w * 0.7, {{0, Palette::Navy}, {1, Palette::NavyDeep}}, {1, 1});
    cairo_paint(cr);
    // The two bubbles with sample lines where the game writes them.
    const char* lines[3] = {"My dear, Lady Rosewick's ball is a fortnight away,",
                            "and you have not a thing to wear. We must go to",
                            "town at once, before the best silks are gone!"};
    // Left bubble at x 30, right bubble at x 650.
    for (int side = 0; side < 2; ++side) {
        const double x0 = 30 + side * 620, y0 = 30;
        // The art is drawn fresh here through the same Bubble call Generate uses.
        const Canvas bubble = art.Bubble(side == 1);
        cairo_set_source_surface(cr, bubble.Surface(), x0, y0);
        cairo_paint(cr);
        p.Color(kTextBrown);
        // The name goes at the plaque's centre: x 150 for the left bubble and 350 for the mirrored
        // right one.
        p.Text(FontId::GaramondBold, 21, side == 0 ? "Mama" : "Miss Arabella Fairfax",
               x0 + (side == 0 ? 150 : 350), y0 + 29, Align::Centre);
        for (int i = 0; i < 3; ++i) {
            // Lines are centred at x 250, the middle of the text band 45..455; mirroring maps 455
            // to 45, so the band is the same on both sides.
            p.Text(FontId::Garamond, 21, lines[i], x0 + 250, y0 + 78 + i * 30, Align::Centre);
        }
    }
    // Two message dialogs with their pictures at the left, then every found piece in a row.
    Canvas dialog(600, 340);
    // With a data directory the real dialog picture is loaded; otherwise a 600 x 340 navy panel
    // with a gold frame is painted instead.
    if (!dataDir.empty()) {
        dialog = Canvas::Load(dataDir + "/graphics/Dialogs/MessageDialog.png", error);
        // A non-empty error after loading ends the preview with false.
        if (!error.empty()) return false;
    } else {
        Painter d(dialog.Cr(), fonts);
        d.RoundRectPath(10, 10, 580, 320, 24);
        d.Color(Palette::Navy);
        cairo_fill(dialog.Cr());
        d.GoldFrame(10, 10, 580, 320, 24, 6);
    }
    const char* headers[2] = {"An Invitation", "A Lucky Find"};
    const char* bodies[2][3] = {
        {"Lady Rosewick requests", "the pleasure of your", "company at her ball."},
        {"Mama's painted fan, left", "behind the card table.", "Keep it close."}};
    // Two dialogs, at x 30 and 650, on the row below the bubbles.
    for (int i = 0; i < 2; ++i) {
        const double dx = 30 + i * 620, dy = 240;
        cairo_set_source_surface(cr, dialog.Surface(), dx, dy);
        cairo_paint(cr);
        // The first dialog shows the invitation, the second the painted fan, each at offset (30,
        // 85) inside the dialog.
        const Canvas picture = art.Vignette(i == 0 ? Picture::Invitation : Picture::Fan1);
        cairo_set_source_surface(cr, picture.Surface(), dx + 30, dy + 85);
        cairo_paint(cr);
        p.GoldText(FontId::GaramondBold, 30, headers[i], dx + 300, dy + 72, Align::Centre, 1.2);
        p.Color(Palette::White.Darker(0.06));
        for (int l = 0; l < 3; ++l) {
            p.Text(FontId::Garamond, 22, bodies[i][l], dx + 400, dy + 150 + l * 30, Align::Centre);
        }
    }
    // Every vignette except the invitation, in one row.
    const Picture found[] = {Picture::Fan1,   Picture::Cupid,  Picture::Necklace,
                             Picture::TeaSet, Picture::Mirror, Picture::Fan3};
    // Six pictures 205 apart, starting at x 30, on a row at y 610.
    for (int i = 0; i < 6; ++i) {
        const Canvas picture = art.Vignette(found[i]);
        cairo_set_source_surface(cr, picture.Surface(), 30 + i * 205.0, 610);
        cairo_paint(cr);
    }
    // A failed write is reported through error with false.
    if (cairo_surface_write_to_png(screen.Surface(), outPng.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + outPng;
        return false;
    }
    return true;
}
