/*
 * Paints the options, instructions and achievements backgrounds and the small options-screen,
 * in-game menu, hint scroll and picture frame images with cairo, then writes them through `out`.
 * Each background starts as a painted room or garden that Blur softens and a translucent navy wash
 * dims, so the GuidePanel, HeaderRibbon and Divider ornaments drawn over it stand out.
 * InstructionsBackground and AchievementsBackground both start from GardenPanel, so garden, panel
 * and ribbon match on those screens. The layout constants at the top are shared by the drawing
 * code and by Preview. Preview loads the written files, plus a few drawn elsewhere, from a data
 * directory and lays them out on a 2 x 2 sheet with sample text, to check that the pieces line up.
 */
#include "GuideArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Palette.h"
#include "SceneKit.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// Size of every full-screen background; Preview's sheet is 2kW x 2kH, one screen per quadrant.
constexpr int kW = 1024;
constexpr int kH = 768;

// The options panel and where the options screen draws on it.
constexpr double kOptionsLeft = 200, kOptionsTop = 70, kOptionsW = 624, kOptionsH = 660;
// The options header ribbon's top and height; Preview writes "Options" at y 134, inside the band
// that spans 90..150.
constexpr double kHeaderTop = 90, kHeaderH = 60;
// 284 is the width of SliderBar.png from Slider(), so kSliderX = (1024 - 284) / 2 = 370 centres
// the bar; the two sliders sit at y 215 and 300.
constexpr double kSliderX = (kW - 284) / 2.0, kSliderY = 215, kSliderGap = 85;
// Top-left corner of the first 36 x 36 check box; rows are 45 apart, so the five switches sit at y
// 375, 420, 465, 510 and 555.
constexpr double kCheckX = 611, kCheckY = 375, kCheckGap = 45;

// The instructions panel, its picture (up to 600 x 300, centred on (512, 318)), its text
// (152..872 x 480..640) and the page arrows' top-left corners.
constexpr double kGuideLeft = 40, kGuideTop = 14, kGuideW = kW - 80, kGuideH = kH - 28;
// The mat spans (512 - 300, 318 - 150) = (212, 168) to (812, 468).
constexpr double kPictureCx = 512, kPictureCy = 318, kPictureW = 600, kPictureH = 300;
// Both arrows share y 318; the sockets are drawn 22 right and 32 below these corners.
constexpr double kArrowRightX = 869, kArrowLeftX = 79, kArrowY = 318;

// The hint scroll: paper between two rollers; the frame's window sits at the top centre.
constexpr int kScrollW = 640, kScrollH = 520;
// The gilt band is 10 pixels wide on every side, leaving a 240 x 180 window that PictureFrame
// clears.
constexpr int kFrameW = 260, kFrameH = 200, kFrameBand = 10;

// Three box-blur passes, near enough a Gaussian: the room behind a panel reads as out of
// focus. Works in place on an opaque canvas.
void Blur(Canvas& canvas, int radius) {
    // Flush first so any pending cairo drawing reaches the pixel buffer before it is read
    // directly.
    cairo_surface_flush(canvas.Surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
    // The stride is in bytes; dividing by 4 gives it in 32-bit pixels, which is how px is indexed.
    const int stride = cairo_image_surface_get_stride(canvas.Surface()) / 4;
    const int w = canvas.Width(), h = canvas.Height();
    auto* px = reinterpret_cast<uint32_t*>(data);
    // One scratch row or column, large enough for either direction. Each pass copies its pixels
    // here first, so written results never feed back into the running sum.
    std::vector<uint32_t> line(static_cast<size_t>(std::max(w, h)));
    // Blurs count pixels that lie step apart from start. sum holds each channel's total over a
    // window of 2 * radius + 1 pixels, and the window slides one pixel per output.
    auto pass = [&](int count, int step, uint32_t* start) {
        for (int i = 0; i < count; ++i) line[i] = start[static_cast<ptrdiff_t>(i) * step];
        int sum[3] = {0, 0, 0};
        auto channel = [&](int i, int c) {
            // Indices outside the line are clamped, so the edge pixel is counted again for each
            // position past the edge. c = 0, 1, 2 reads the bytes at shifts 16, 8 and 0.
            return static_cast<int>((line[std::clamp(i, 0, count - 1)] >> (16 - 8 * c)) & 0xFF);
        };
        // Primes the sum with the window centred on pixel 0, that is -radius..radius.
        for (int i = -radius; i <= radius; ++i) {
            for (int c = 0; c < 3; ++c) sum[c] += channel(i, c);
        }
        const int span = 2 * radius + 1;
        for (int i = 0; i < count; ++i) {
            // Alpha is forced to 0xFF. That holds only because the canvas is opaque; premultiplied
            // colour with any lower alpha would come out wrong.
            uint32_t v = 0xFF000000u;
            for (int c = 0; c < 3; ++c) {
                // Rounded mean: with radius 7 the span is 15, and a sum of 150 gives (150 + 7) /
                // 15 = 10.
                v |= static_cast<uint32_t>((sum[c] + span / 2) / span) << (16 - 8 * c);
                // Moves the window on to pixel i + 1 by adding the pixel that enters on the right
                // and dropping pixel i - radius.
                sum[c] += channel(i + radius + 1, c) - channel(i - radius, c);
            }
            start[static_cast<ptrdiff_t>(i) * step] = v;
        }
    };
    // Three rounds of row passes followed by column passes. Repeated box blurs approach a
    // Gaussian.
    for (int round = 0; round < 3; ++round) {
        for (int y = 0; y < h; ++y) pass(w, 1, px + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) pass(h, stride, px + x);
    }
    // Tells cairo the pixels were changed behind its back, so later drawing and saving see the
    // blurred data.
    cairo_surface_mark_dirty(canvas.Surface());
}

// A navy silk ribbon with gilt edges across cx, its tails folded behind at both ends; the
// screen writes its header on the band in light letters.
void HeaderRibbon(const Painter& p, double cx, double top, double w, double h) {
    cairo_t* cr = p.Cr();
    // The tails hang drop pixels below the band and reach tail + 18 pixels beyond their inner
    // edge, which itself lies 18 inside each end.
    const double x0 = cx - w / 2, x1 = cx + w / 2, tail = 46, drop = 12;
    for (int side = -1; side <= 1; side += 2) {
        // side is -1 for the left tail and +1 for the right. For w = 400 the left edge is x0 + 18
        // and its outer end x0 + 18 - 64 = x0 - 46.
        const double edge = side < 0 ? x0 + 18 : x1 - 18, out = edge + side * (tail + 18);
        cairo_move_to(cr, edge, top + drop);
        cairo_line_to(cr, out, top + drop);
        // A notch 16 pixels deep, cut back toward the band, forms the swallow-tail.
        cairo_line_to(cr, out - side * 16, top + drop + h / 2);
        cairo_line_to(cr, out, top + drop + h);
        cairo_line_to(cr, edge, top + drop + h);
        cairo_close_path(cr);
        p.Linear(0, top + drop, 0, top + drop + h,
                 {{0, Palette::Navy.Darker(0.15)}, {1, Palette::NavyDeep.Darker(0.2)}});
        cairo_fill_preserve(cr);
        p.Color(Palette::GoldDark, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // The fold where the tail turns under the band.
        cairo_move_to(cr, edge, top + drop + h);
        cairo_line_to(cr, edge + side * 18, top + h);
        cairo_line_to(cr, edge + side * 18, top + drop + h);
        cairo_close_path(cr);
        p.Color(Palette::NavyDeep.Darker(0.5));
        cairo_fill(cr);
    }
    // The tails are drawn before the shadow and the band, so the band covers their inner ends.
    p.SoftShadow(x0 + 4, top + 4, w - 8, h, 4, 4, 0.35);
    cairo_move_to(cr, x0, top);
    // The top and bottom edges bow 5 pixels upward through two control points at +/-0.2 w, giving
    // the silk a slight arch.
    cairo_curve_to(cr, cx - w * 0.2, top - 5, cx + w * 0.2, top - 5, x1, top);
    cairo_line_to(cr, x1, top + h);
    cairo_curve_to(cr, cx + w * 0.2, top + h - 5, cx - w * 0.2, top + h - 5, x0, top + h);
    cairo_close_path(cr);
    p.Linear(0, top, 0, top + h,
             {{0, Palette::Navy.Lighter(0.22)}, {0.45, Palette::Navy}, {1, Palette::NavyDeep}});
    cairo_fill(cr);
    // A sheen along the silk and faint diamonds woven into it.
    cairo_save(cr);
    // The clip covers the band plus the 5 pixels it can rise above top, so the pattern never
    // spills onto the tails.
    cairo_rectangle(cr, x0, top - 6, w, h + 6);
    cairo_clip(cr);
    p.Color(Palette::Gold, 0.07);
    // Shapes every 24 pixels along the band's midline are added to one path and filled once at 7%
    // gold.
    for (double x = x0 + 14; x < x1; x += 24) p.SuitPath(1, x, top + h / 2, 9);
    cairo_fill(cr);
    cairo_restore(cr);
    // Gilt braid along both edges.
    for (int edge = 0; edge < 2; ++edge) {
        // The braid lines run 5 pixels inside the top and bottom edges and follow the same upward
        // curve as the band.
        const double y = edge == 0 ? top + 5 : top + h - 5;
        cairo_move_to(cr, x0 + 4, y);
        cairo_curve_to(cr, cx - w * 0.2, y - 5, cx + w * 0.2, y - 5, x1 - 4, y);
        p.GoldSource(0, y - 2, 0, y + 2);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side < 0 ? x0 : x1, top);
        cairo_line_to(cr, side < 0 ? x0 : x1, top + h);
        p.GoldSource(0, top, 0, top + h);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // A rose sits 22 pixels in from each end, inside the vertical gilt end lines.
        p.Rose(cx + side * (w / 2 - 22), top + h / 2 - 1, 8, Palette::Rose);
    }
}

// A gilt line with a small rose at its middle, parting one group of controls from the next.
void Divider(const Painter& p, double cx, double y, double half) {
    cairo_t* cr = p.Cr();
    for (int side = -1; side <= 1; side += 2) {
        // Each curve starts 16 pixels from the centre, which leaves room for the central rose and
        // its leaves.
        cairo_move_to(cr, cx + side * 16, y);
        cairo_curve_to(cr, cx + side * half * 0.4, y - 4, cx + side * half * 0.7, y + 3,
                       cx + side * half, y);
        p.GoldSource(0, y - 3, 0, y + 3);
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_arc(cr, cx + side * (half + 5), y, 2.2, 0, 2 * kPi);
        p.Color(Palette::Rose);
        cairo_fill(cr);
        p.Leaf(cx + side * 6, y + 1, 13, side > 0 ? 0.25 : kPi - 0.25, Palette::Green.Lighter(0.2));
    }
    p.Rose(cx, y, 7, Palette::Rose);
}

// A parchment page in a gilt frame with the dialogs' corner flourishes and a rose crest.
void GuidePanel(const Painter& p, double x, double y, double w, double h) {
    // The shadow is inset 2 pixels at the sides and pushed 8 down, so it shows mostly below the
    // panel.
    p.SoftShadow(x + 2, y + 8, w - 4, h - 4, 28, 16, 0.6);
    p.Panel(x, y, w, h, 28, Palette::Ivory.Lighter(0.25), Palette::Parchment, 7);
    cairo_t* cr = p.Cr();
    // A faint gilt rule 20 pixels inside the panel's edge.
    p.RoundRectPath(x + 20, y + 20, w - 40, h - 40, 16);
    p.Color(Palette::Gold, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A drawing room by candle-light: navy damask, tall curtained windows, a chandelier.
void Parlour(SceneKit& k, const Painter& p) {
    cairo_t* cr = p.Cr();
    // Drawn back to front: wall, windows, pictures, floor, rug, furniture, then the chandelier and
    // a warm glow over everything.
    k.Wall(0, 600, Palette::Navy.Lighter(0.3), true);
    // Dusk in the windows, so the candles carry the room.
    const Rgb dusk = Palette::Navy.Lighter(0.45).Mix(Palette::Blush, 0.3);
    k.ArchWindow(36, 120, 150, 400, dusk, true, Palette::RoseDeep);
    k.ArchWindow(838, 120, 150, 400, dusk, true, Palette::RoseDeep);
    k.Frame(300, 150, 150, 190, Palette::GreenDeep);
    k.Frame(574, 150, 150, 190, Palette::RoseDeep);
    k.Parquet(600, Palette::Bronze.Darker(0.3), Palette::Ink);
    // The rug is a rose ellipse with a gold ring stroked just inside it, 390 x 58 against 420 x
    // 70.
    p.EllipsePath(512, 690, 420, 70);
    p.Color(Palette::RoseDeep.Darker(0.15));
    cairo_fill(cr);
    p.EllipsePath(512, 690, 390, 58);
    cairo_set_line_width(cr, 4);
    p.Color(Palette::Gold, 0.8);
    cairo_stroke(cr);
    // A settee and side tables either side, catching the light below the windows.
    for (int side = -1; side <= 1; side += 2) {
        // Settees centred at x 112 and 912. Each candle sits a further 60 pixels outward, at 52
        // and 972.
        const double x = 512 + side * 400;
        p.RoundRectPath(x - 70, 560, 140, 60, 18);
        p.Linear(0, 560, 0, 620, {{0, Palette::Rose}, {1, Palette::RoseDeep}});
        cairo_fill(cr);
        k.Candle(x + side * 60, 500, 30);
    }
    k.Chandelier(512, 40, 110);
    k.Glow(512, 300, 420, Palette::Candle, 0.2);
}

// A spring garden on a fine day: lawns, hedges, roses and the house beyond.
void GardenView(SceneKit& k, const Painter& p) {
    cairo_t* cr = p.Cr();
    // The sky runs from blue at the top to pale blush at its gradient's end, which is given as
    // 420.
    k.Sky({{0, Rgb{0.42, 0.58, 0.80}},
           {0.6, Rgb{0.72, 0.82, 0.93}},
           {1, Palette::Blush.Lighter(0.35)}},
          420);
    k.Clouds(8, 50, 280, Palette::White, 0.55);
    k.Hills(392, 26, 640, Palette::Green.Lighter(0.45));
    k.TreeLine(400, 120, 6, Palette::Green.Lighter(0.3));
    k.Manor(512, 402, 320, 130, Palette::Parchment.Darker(0.05), false);
    k.Ground(400, Palette::Green.Lighter(0.1), Palette::Green.Lighter(0.42));
    k.Tree(90, 430, 200, Palette::Green.Lighter(0.1));
    k.Tree(950, 436, 210, Palette::Green);
    // Three hedge rows, each nearer and larger than the last: y 470, 580 and 690 with heights 20,
    // 36 and 52.
    for (int row = 0; row < 3; ++row) {
        const double y = 470 + row * 110, h = 20 + row * 16;
        k.Hedge(-20, 1044, y, h, Palette::GreenDeep.Lighter(0.2));
        // Rose positions, jitter and colours are all drawn from the kit's Rng in call order, so
        // adding or reordering draws above this point changes the garden.
        Random& r = k.Rng();
        for (int i = 0; i < 30 + row * 10; ++i) {
            // Roses sit along the hedge top (y - h) with a few pixels of jitter. Each row has 30,
            // 40 or 50 roses with radii 4, 7 or 10; about 60% are rose and the rest blush.
            p.Rose(r.Range(0, kW), y - h - r.Range(-2, 4), 4 + row * 3,
                   r.Unit() < 0.6 ? Palette::Rose : Palette::Blush.Darker(0.05));
        }
    }
    // A 6% candle-coloured wash over the whole view warms it.
    cairo_rectangle(cr, 0, 0, kW, kH);
    p.Color(Palette::Candle, 0.06);
    cairo_fill(cr);
}

// A gilt tick box: ivory face, gilt rim, a rose enamel dot in one corner.
Canvas BoxImage(const FontLibrary& fonts, bool hover) {
    // The face is 28 x 28 at (4, 4) on a 36 x 36 canvas, leaving room for the shadow and the hover
    // glow; MarkImage uses the same canvas so the two can be placed at one point.
    Canvas canvas(36, 36);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    p.SoftShadow(5, 6, 27, 27, 6, 2.5, 0.4);
    // The hover state adds a gold glow, a whiter face, a lighter inner rule and a thicker rim (3.4
    // against 2.8).
    if (hover) p.Glow(18, 18, 19, Palette::GoldLight, 0.55);
    p.RoundRectPath(4, 4, 28, 28, 6);
    p.Linear(0, 4, 0, 32, {{0, hover ? Palette::White : Palette::Ivory}, {1, Palette::Parchment}});
    cairo_fill(cr);
    // A faint inner shadow so the face reads as a well the tick falls into.
    p.RoundRectPath(7, 7, 22, 22, 4);
    p.Color(Palette::GoldDark, hover ? 0.2 : 0.3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    p.GoldFrame(4, 4, 28, 28, 6, hover ? 3.4 : 2.8);
    // Drops any path left on the context before the canvas is returned.
    cairo_new_path(cr);
    return canvas;
}

// The pen tick of the options screen, drawn over the box from the same corner.
Canvas MarkImage(const FontLibrary& fonts) {
    Canvas canvas(36, 36);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    // The tick runs from the left middle down to its foot near (15, 31) and up to the top-right
    // corner at (35, 2). Its outline is a closed shape, so it is filled rather than stroked.
    cairo_move_to(cr, 7, 17);
    cairo_curve_to(cr, 10, 17, 12.5, 21, 15, 26.5);
    cairo_curve_to(cr, 19.5, 16, 26, 7.5, 35, 2);
    cairo_curve_to(cr, 27, 10, 20.5, 20, 16.5, 31.5);
    cairo_curve_to(cr, 15, 32.5, 13.2, 32.5, 12.2, 31);
    cairo_curve_to(cr, 10.5, 25.5, 8.5, 21, 6, 18.5);
    cairo_close_path(cr);
    // The outline is copied because the shadow fill consumes the current path; the copy is
    // appended again for the coloured fill and freed at the end.
    cairo_path_t* tick = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 1, 1.5);
    p.Color(Palette::Black, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, tick);
    p.Linear(6, 2, 32, 32,
             {{0, Palette::CardRed.Lighter(0.1)}, {1, Palette::RoseDeep.Darker(0.2)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    p.Color(Palette::RoseDeep.Darker(0.4), 0.8);
    cairo_stroke(cr);
    cairo_path_destroy(tick);
    return canvas;
}

// A turned wooden roller with gilt bands and a gilt finial at each end, across y.
void Roller(const Painter& p, double cy, double w) {
    cairo_t* cr = p.Cr();
    // The body runs 28 pixels in from each side, leaving room for the knobs and finials. With w =
    // 640 the outer finial is centred 25 pixels outside the body, at x 3 and 637, and its radius
    // of 3 reaches exactly 0 and 640.
    const double r = 14, x0 = 28, x1 = w - 28;
    p.SoftShadow(x0, cy - r + 5, x1 - x0, 2 * r, r, 5, 0.45);
    p.RoundRectPath(x0, cy - r, x1 - x0, 2 * r, 6);
    p.Linear(0, cy - r, 0, cy + r,
             {{0, Palette::Bronze.Darker(0.35)},
              {0.3, Palette::Bronze.Lighter(0.15)},
              {0.55, Palette::Bronze.Darker(0.1)},
              {1, Palette::Ink.Darker(0.3)}});
    cairo_fill(cr);
    // Grain along the wood.
    cairo_set_line_width(cr, 0.8);
    p.Color(Palette::Ink, 0.25);
    for (int i = 0; i < 4; ++i) {
        // Four grain lines at cy - 8, -2, +4 and +10, bowing slightly in opposite directions
        // toward each end.
        const double y = cy - r + 6 + i * 6;
        cairo_move_to(cr, x0 + 10, y);
        cairo_curve_to(cr, w * 0.35, y + 1.5, w * 0.65, y - 1.5, x1 - 10, y);
    }
    cairo_stroke(cr);
    // Four gilt bands, each 6 pixels wide, two near each end. They overhang the body by 1 pixel
    // above and below.
    for (double bx : {x0 + 6.0, x0 + 20.0, x1 - 26.0, x1 - 12.0}) {
        cairo_rectangle(cr, bx, cy - r - 1, 6, 2 * r + 2);
        p.GoldSource(0, cy - r, 0, cy + r);
        cairo_fill(cr);
    }
    for (int side = -1; side <= 1; side += 2) {
        const double x = side < 0 ? x0 : x1;
        // A knob, then a small acorn finial.
        p.EllipsePath(x - side * 2, cy, 7, r + 3);
        p.GoldSource(x - 7, cy - r, x + 7, cy + r);
        cairo_fill(cr);
        // The acorn is centred 14 pixels beyond the body's end and is 9 pixels in radius, with a
        // small highlight up and to the inside.
        cairo_arc(cr, x + side * 14, cy, 9, 0, 2 * kPi);
        p.GoldSource(x + side * 14 - 9, cy - 9, x + side * 14 + 9, cy + 9);
        cairo_fill_preserve(cr);
        p.Color(Palette::GoldDark, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_arc(cr, x + side * 14 - 2.5, cy - 3, 2.5, 0, 2 * kPi);
        p.Color(Palette::GoldLight, 0.9);
        cairo_fill(cr);
        cairo_arc(cr, x + side * 25, cy, 3, 0, 2 * kPi);
        p.GoldSource(x + side * 25 - 3, cy - 3, x + side * 25 + 3, cy + 3);
        cairo_fill(cr);
    }
}

}  // namespace

Canvas GuideArt::OptionsBackground() const {
    Canvas canvas(kW, kH);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    // Parlour is drawn, blurred with radius 7 and washed with 22% navy before anything sharp goes
    // on top. The panel and ornaments must come after the blur or they would be softened too.
    SceneKit k(p, 5201);
    Parlour(k, p);
    Blur(canvas, 7);
    cairo_rectangle(cr, 0, 0, kW, kH);
    p.Color(Palette::NavyDeep, 0.22);
    cairo_fill(cr);
    GuidePanel(p, kOptionsLeft, kOptionsTop, kOptionsW, kOptionsH);
    // 200 + 624 / 2 = 512, the screen's centre, which Preview's text and slider layout also
    // assume.
    const double cx = kOptionsLeft + kOptionsW / 2;
    HeaderRibbon(p, cx, kHeaderTop, 400, kHeaderH);
    // A rose crest on the panel's top edge, with a leaf to either side.
    p.Rose(cx, kOptionsTop + 3, 12, Palette::Rose);
    for (int side = -1; side <= 1; side += 2) {
        p.Leaf(cx + side * 10, kOptionsTop + 6, 20, side > 0 ? 0.2 : kPi - 0.2,
               Palette::Green.Lighter(0.2));
    }
    // Each slider lies in a shallow sunk track a little longer than itself; the labels sit in
    // the clear parchment above.
    for (int i = 0; i < 2; ++i) {
        const double y = kSliderY + i * kSliderGap;
        // The track starts 22 pixels left of the bar and is 44 pixels wider than it (328 in all),
        // spanning y - 6..y + 28 around the 22-pixel bar.
        p.RoundRectPath(kSliderX - 22, y - 6, 284 + 44, 34, 17);
        p.Color(Palette::ParchmentDark, 0.28);
        cairo_fill(cr);
        for (int side = -1; side <= 1; side += 2) {
            // Gold studs 154 pixels either side of the centre, at x 358 and 666, level with the
            // bar's middle (y + 11).
            cairo_arc(cr, cx + side * (284 / 2.0 + 12), y + 11, 3, 0, 2 * kPi);
            p.Color(Palette::Gold);
            cairo_fill(cr);
        }
    }
    // Between the sliders and the switches: 215 + 85 + 54 = 354.
    Divider(p, cx, kSliderY + kSliderGap + 54, 190);
    // A faint rule under each switch's row, from its label to its box.
    for (int i = 0; i < 4; ++i) {
        // Four rules for five switch rows, each 40 pixels below a row's top, that is between rows.
        // They end at kCheckX + 36 = 647, the box's right edge.
        const double y = kCheckY + i * kCheckGap + 40;
        cairo_move_to(cr, 300, y);
        cairo_line_to(cr, kCheckX + 36, y);
        p.Color(Palette::GoldDark, 0.22);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Below the last switch: 375 + 180 + 62 = 617.
    Divider(p, cx, kCheckY + 4 * kCheckGap + 62, 190);
    // Called last, after all panel ornaments, with its own number (5202), distinct from the 5201
    // the scene kit was built with.
    SceneKit::Finish(canvas, 5202, 0.1, 0.4);
    return canvas;
}

// The shared base of the instructions and achievements screens. It is returned without
// SceneKit::Finish because each caller adds its own ornaments and then finishes the canvas itself.
Canvas GuideArt::GardenPanel() const {
    Canvas canvas(kW, kH);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    SceneKit k(p, 5301);
    GardenView(k, p);
    // A slightly stronger blur (8) but a lighter wash (15%) than the options screen's.
    Blur(canvas, 8);
    cairo_rectangle(cr, 0, 0, kW, kH);
    p.Color(Palette::NavyDeep, 0.15);
    cairo_fill(cr);
    // The panel fills the screen bar a 40-pixel margin at the sides and 14 at the top and bottom.
    GuidePanel(p, kGuideLeft, kGuideTop, kGuideW, kGuideH);
    HeaderRibbon(p, kW / 2.0, 36, 440, 58);
    return canvas;
}

Canvas GuideArt::AchievementsBackground() const {
    Canvas canvas = GardenPanel();
    Painter p(canvas.Cr(), fonts);
    // The same divider, at the same place, as on the instructions screen.
    Divider(p, kW / 2.0, 664, 260);
    SceneKit::Finish(canvas, 5303, 0.1, 0.4);
    return canvas;
}

Canvas GuideArt::InstructionsBackground() const {
    Canvas canvas = GardenPanel();
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    const double cx = kW / 2.0;
    // The picture's frame: a sunk mat the page's picture lies on, whatever its size.
    const double px = kPictureCx - kPictureW / 2, py = kPictureCy - kPictureH / 2;
    p.SoftShadow(px - 6, py - 2, kPictureW + 12, kPictureH + 12, 4, 6, 0.35);
    cairo_rectangle(cr, px, py, kPictureW, kPictureH);
    // A radial shading darkens the mat toward its edges.
    p.Radial(kPictureCx, kPictureCy, 40, kPictureW * 0.6,
             {{0, Palette::Parchment.Darker(0.02)}, {1, Palette::ParchmentDark.Darker(0.1)}},
             {1, 1});
    cairo_fill(cr);
    // With the even-odd rule the outer and inner rectangles together fill only the 6-pixel ring
    // between them, the gilt moulding round the mat.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, px - 6, py - 6, kPictureW + 12, kPictureH + 12);
    cairo_rectangle(cr, px, py, kPictureW, kPictureH);
    p.GoldSource(px, py - 6, px + kPictureW * 0.3, py + kPictureH);
    cairo_fill(cr);
    // The winding rule is put back so later fills, such as the corner discs and roses, fill whole
    // shapes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, px - 5.5, py - 5.5, kPictureW + 11, kPictureH + 11);
    cairo_rectangle(cr, px - 0.5, py - 0.5, kPictureW + 1, kPictureH + 1);
    p.Color(Palette::GoldDark, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // c = 0..3 gives top-left, top-right, bottom-left and bottom-right: c % 2 picks the side, c <
    // 2 the top.
    for (int c = 0; c < 4; ++c) {
        const double x = c % 2 == 0 ? px - 3 : px + kPictureW + 3;
        const double y = c < 2 ? py - 3 : py + kPictureH + 3;
        cairo_arc(cr, x, y, 6, 0, 2 * kPi);
        p.GoldSource(x - 6, y - 6, x + 6, y + 6);
        cairo_fill(cr);
        p.Rose(x, y, 4.5, Palette::Rose);
    }
    // Sockets for the page arrows, so they sit on the panel rather than float on it.
    for (double ax : {kArrowLeftX, kArrowRightX}) {
        // The sockets are centred on the arrows' art, at (101, 350) and (891, 350).
        const double x = ax + 22, y = kArrowY + 32;
        p.EllipsePath(x, y, 30, 42);
        p.Color(Palette::ParchmentDark, 0.35);
        cairo_fill(cr);
        p.EllipsePath(x, y, 30, 42);
        p.Color(Palette::Gold, 0.55);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    Divider(p, cx, 664, 260);
    SceneKit::Finish(canvas, 5302, 0.1, 0.4);
    return canvas;
}

void GuideArt::CheckBoxes() {
    // CheckBox.png is the plain box, CheckBoxMO.png its hover state and CheckMark.png the tick
    // drawn over either one.
    const std::string dir = "menus/OptionsScreen/";
    out.Png(BoxImage(fonts, false), dir + "CheckBox.png");
    out.Png(BoxImage(fonts, true), dir + "CheckBoxMO.png");
    out.Png(MarkImage(fonts), dir + "CheckMark.png");
}

void GuideArt::Slider() {
    const std::string dir = "menus/OptionsScreen/";
    {
        // A gilt-edged groove; its round ends leave 14 pixels of track at each end.
        const int w = 284, h = 22;
        Canvas canvas(w, h);
        Painter p(canvas.Cr(), fonts);
        cairo_t* cr = canvas.Cr();
        // A gilt pill from x 1 to 283, with a radius of half its height, so its ends are fully
        // round.
        p.RoundRectPath(1, 2, w - 2, h - 4, (h - 4) / 2.0);
        p.GoldSource(0, 2, 0, h - 2);
        cairo_fill(cr);
        // The navy groove sits 4 pixels inside the gilt, from x 5 to 279 and y 6 to 16.
        p.RoundRectPath(5, 6, w - 10, h - 12, (h - 12) / 2.0);
        p.Linear(0, 6, 0, h - 6,
                 {{0, Palette::NavyDeep.Darker(0.4)}, {0.6, Palette::Navy}, {1, Palette::Navy}});
        cairo_fill(cr);
        // A dark line along the groove's top makes it read as sunk.
        p.RoundRectPath(8, 7, w - 16, 3, 1.5);
        p.Color(Palette::Black, 0.25);
        cairo_fill(cr);
        p.RoundRectPath(1.5, 2.5, w - 3, h - 5, (h - 5) / 2.0);
        p.Color(Palette::GoldDark, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int side = -1; side <= 1; side += 2) {
            // Rose dots 11 pixels in from each end, at x 11 and 273, inside the 14-pixel margin
            // the knob's travel leaves.
            cairo_arc(cr, w / 2.0 + side * (w / 2.0 - 11), h / 2.0, 2.5, 0, 2 * kPi);
            p.Color(Palette::Rose);
            cairo_fill(cr);
        }
        out.Png(canvas, dir + "SliderBar.png");
    }
    {
        // The knob: a rose in a gilt ring over the groove (the knob's top meets the bar's
        // top), with a gilt drop below pointing at the value.
        const int w = 30, h = 40;
        Canvas canvas(w, h);
        Painter p(canvas.Cr(), fonts);
        cairo_t* cr = canvas.Cr();
        // The ring is centred at (15, 11); with radius 12.5 it reaches x 2.5..27.5. The drop hangs
        // from y 19 to a point at y 38.
        const double cx = w / 2.0, cy = 11;
        cairo_move_to(cr, cx - 6, cy + 8);
        cairo_curve_to(cr, cx - 6, cy + 18, cx - 2, cy + 22, cx, h - 2);
        cairo_curve_to(cr, cx + 2, cy + 22, cx + 6, cy + 18, cx + 6, cy + 8);
        cairo_close_path(cr);
        // The drop's shadow. fill_preserve keeps the path, so new_path clears it and the drop
        // outline is built again for the gold fill.
        cairo_save(cr);
        cairo_translate(cr, 1, 1.5);
        p.Color(Palette::Black, 0.3);
        cairo_fill_preserve(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 6, cy + 8);
        cairo_curve_to(cr, cx - 6, cy + 18, cx - 2, cy + 22, cx, h - 2);
        cairo_curve_to(cr, cx + 2, cy + 22, cx + 6, cy + 18, cx + 6, cy + 8);
        cairo_close_path(cr);
        p.GoldSource(cx - 6, cy, cx + 6, h);
        cairo_fill_preserve(cr);
        p.Color(Palette::GoldDark);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // The ring's shadow is built offset by (1, 1.5) rather than translated.
        cairo_arc(cr, cx + 1, cy + 1.5, 12.5, 0, 2 * kPi);
        p.Color(Palette::Black, 0.35);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, 12.5, 0, 2 * kPi);
        p.GoldSource(cx - 12, cy - 12, cx + 12, cy + 12);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, 12, 0, 2 * kPi);
        p.Color(Palette::GoldDark);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // An ivory disc inside the ring is the ground for the rose.
        cairo_arc(cr, cx, cy, 9.5, 0, 2 * kPi);
        p.Color(Palette::Ivory);
        cairo_fill(cr);
        p.Rose(cx, cy, 8.5, Palette::Rose);
        out.Png(canvas, dir + "SliderKnob.png");
    }
}

void GuideArt::MenuPlaques() {
    // Ivory plaques for the green in-game menu: the menu writes dark captions over them, up
    // to 216 pixels wide, so the ornaments keep to the last dozen pixels of each end.
    const int w = 240, h = 54;
    // s = 0, 1, 2 are the normal, hover (MO) and pressed (Down) plaques; the suffix is added to
    // the file name.
    const char* suffix[3] = {"", "MO", "Down"};
    for (int s = 0; s < 3; ++s) {
        Canvas canvas(w, h);
        Painter p(canvas.Cr(), fonts);
        cairo_t* cr = canvas.Cr();
        // The pressed plaque has no shadow and its face moves 2 pixels down. r = 22.5 is half the
        // face's height, so the plaque is a full pill.
        const double press = s == 2 ? 2 : 0, r = (h - 9) / 2.0;
        if (s != 2) p.SoftShadow(5, 6, w - 10, h - 10, r, 3.5, 0.45);
        // Hover uses a white top, pressed a darker parchment top and a lighter bottom, which
        // reverses the light so it reads as pushed in.
        const Rgb top = s == 1   ? Palette::White
                        : s == 2 ? Palette::ParchmentDark.Darker(0.05)
                                 : Palette::Ivory.Lighter(0.3);
        const Rgb bottom = s == 2 ? Palette::Parchment : Palette::ParchmentDark;
        p.RoundRectPath(3, 3 + press, w - 6, h - 9, r);
        p.Linear(0, 3 + press, 0, h - 6 + press, {{0, top}, {1, bottom}});
        cairo_fill(cr);
        if (s == 1) p.Glow(w / 2.0, h / 2.0 - 2, w * 0.5, Palette::GoldLight, 0.4);
        // A band of the menu's green enamel just inside the gilt.
        p.RoundRectPath(7, 7 + press, w - 14, h - 17, r - 4);
        p.Color(Palette::Green, s == 1 ? 0.9 : 0.75);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        p.GoldFrame(3, 3 + press, w - 6, h - 9, r, 3.2);
        for (int side = -1; side <= 1; side += 2) {
            // Ornaments centred 17 pixels in from each end (x 17 and 223), outside the 216-pixel
            // caption width of 12..228.
            const double x = w / 2.0 + side * (w / 2.0 - 17), y = h / 2.0 - 1.5 + press;
            // Two leaves per ornament, pointing up and down and tilted 0.5 radians away from the
            // plaque's centre.
            p.Leaf(x, y, 9, side < 0 ? -kPi / 2 - 0.5 : -kPi / 2 + 0.5, Palette::Green);
            p.Leaf(x, y, 9, side < 0 ? kPi / 2 + 0.5 : kPi / 2 - 0.5, Palette::Green);
            cairo_arc(cr, x, y, 3.2, 0, 2 * kPi);
            p.Color(s == 1 ? Palette::Rose.Lighter(0.15) : Palette::Rose);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        out.Png(canvas, std::string("menus/In-Game Menu Button1") + suffix[s] + ".png");
    }
}

void GuideArt::HintScroll() {
    Canvas canvas(kScrollW, kScrollH);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    // The paper spans x 48..592 and y 30..490. The 48-pixel margins leave room for the rollers'
    // knobs and finials.
    const double x0 = 48, x1 = kScrollW - 48, top = 30, bottom = kScrollH - 30;
    p.SoftShadow(x0 + 2, top + 6, x1 - x0 - 4, bottom - top, 2, 10, 0.5);
    // The paper: slightly waisted sides, as a sheet pulled taut between the rollers.
    cairo_move_to(cr, x0, top);
    cairo_line_to(cr, x1, top);
    // Each side bows 4 pixels inward between control points 150 from the ends.
    cairo_curve_to(cr, x1 - 4, top + 150, x1 - 4, bottom - 150, x1, bottom);
    cairo_line_to(cr, x0, bottom);
    cairo_curve_to(cr, x0 + 4, bottom - 150, x0 + 4, top + 150, x0, top);
    cairo_close_path(cr);
    // The outline is copied because the fill consumes it; the copy clips the ageing and end
    // shading to the paper and is freed once the ornaments are drawn.
    cairo_path_t* paper = cairo_copy_path(cr);
    p.Linear(
        0, top, 0, bottom,
        {{0, Palette::Parchment}, {0.15, Palette::Ivory.Lighter(0.2)}, {1, Palette::Parchment}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, paper);
    cairo_clip(cr);
    // Age at the edges and the rollers' shade across the ends.
    p.Linear(x0, 0, x1, 0,
             {{0, Palette::ParchmentDark.Darker(0.1)},
              {0.08, Palette::ParchmentDark.Mix(Palette::Parchment, 0.7)},
              {0.92, Palette::ParchmentDark.Mix(Palette::Parchment, 0.7)},
              {1, Palette::ParchmentDark.Darker(0.1)}});
    // The ageing gradient darkens 8% at each side and is painted at 55% over the clipped paper.
    cairo_paint_with_alpha(cr, 0.55);
    for (int end = 0; end < 2; ++end) {
        const double y = end == 0 ? top : bottom, dir = end == 0 ? 1 : -1;
        // The shade fades from 45% dark brown at each end to nothing 36 pixels inward (dir flips
        // it at the bottom). The pattern is destroyed after use.
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, y, 0, y + dir * 36);
        cairo_pattern_add_color_stop_rgba(shade, 0, 0.25, 0.14, 0.05, 0.45);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0.25, 0.14, 0.05, 0);
        cairo_set_source(cr, shade);
        cairo_paint(cr);
        cairo_pattern_destroy(shade);
    }
    // Restoring removes the clip before the border is drawn.
    cairo_restore(cr);
    // A ruled border with roses at the lower corners; the frame sits at the top centre.
    cairo_rectangle(cr, x0 + 20, top + 30, x1 - x0 - 40, bottom - top - 60);
    p.Color(Palette::GoldDark, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_rectangle(cr, x0 + 25, top + 35, x1 - x0 - 50, bottom - top - 70);
    p.Color(Palette::Gold, 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    p.Flourish(x0 + 30, bottom - 40, 30, false, true, Palette::GoldDark, 1.4);
    p.Flourish(x1 - 30, bottom - 40, 30, true, true, Palette::GoldDark, 1.4);
    p.Flourish(x0 + 30, top + 40, 30, false, false, Palette::GoldDark, 1.4);
    p.Flourish(x1 - 30, top + 40, 30, true, false, Palette::GoldDark, 1.4);
    cairo_path_destroy(paper);
    // The rollers are drawn last, so they lie over the paper's top and bottom edges.
    Roller(p, top, kScrollW);
    Roller(p, bottom, kScrollW);
    out.Png(canvas, "graphics/Dialogs/HintDialog.png");
}

void GuideArt::PictureFrame() {
    Canvas canvas(kFrameW, kFrameH);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    const double b = kFrameBand;
    // Even-odd again: the rounded outer outline minus the window fills only the 10-pixel gilt
    // band.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    p.RoundRectPath(0.5, 0.5, kFrameW - 1, kFrameH - 1, 4);
    cairo_rectangle(cr, b, b, kFrameW - 2 * b, kFrameH - 2 * b);
    p.GoldSource(0, 0, kFrameW * 0.35, kFrameH);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A bevel: dark at both edges, a light bead along the middle of the band.
    p.RoundRectPath(0.5, 0.5, kFrameW - 1, kFrameH - 1, 4);
    p.Color(Palette::GoldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, b - 0.5, b - 0.5, kFrameW - 2 * b + 1, kFrameH - 2 * b + 1);
    p.Color(Palette::Ink, 0.85);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The light bead runs along the band's middle, 5 pixels from the outer edge.
    cairo_rectangle(cr, b / 2, b / 2, kFrameW - b, kFrameH - b);
    p.Color(Palette::GoldLight, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Dots every 8 pixels along the top and bottom of the band only, stopping short of the right
    // corner.
    for (double x = b / 2 + 8; x < kFrameW - b / 2 - 4; x += 8) {
        for (double y : {b / 2, kFrameH - b / 2}) {
            cairo_arc(cr, x, y, 1.3, 0, 2 * kPi);
            p.Color(Palette::GoldDark, 0.5);
            cairo_fill(cr);
        }
    }
    for (int c = 0; c < 4; ++c) {
        const double x = c % 2 == 0 ? b / 2 : kFrameW - b / 2;
        const double y = c < 2 ? b / 2 : kFrameH - b / 2;
        // The corner discs (radius 6.5, centred on the band's middle at 5, 5) reach 11.5 pixels
        // in, past the 10-pixel band and into the window.
        cairo_arc(cr, x, y, 6.5, 0, 2 * kPi);
        p.GoldSource(x - 6, y - 6, x + 6, y + 6);
        cairo_fill_preserve(cr);
        p.Color(Palette::GoldDark);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        p.Rose(x, y, 4.5, Palette::Rose);
    }
    // A crest at the top centre, a rose with a leaf each side.
    p.Rose(kFrameW / 2.0, b / 2, 6, Palette::Rose);
    for (int side = -1; side <= 1; side += 2) {
        p.Leaf(kFrameW / 2.0 + side * 5, b / 2 + 1, 11, side > 0 ? 0.1 : kPi - 0.1,
               Palette::Green.Lighter(0.2));
    }
    // The window stays clear: whatever picture the scroll shows lies behind it.
    cairo_rectangle(cr, b, b, kFrameW - 2 * b, kFrameH - 2 * b);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    out.Png(canvas, "graphics/pictureframe.png");
}

void GuideArt::Generate() {
    // The three backgrounds are opaque and written as JPEG at quality 92; the other images keep
    // their transparency in PNG.
    out.Jpeg(OptionsBackground(), "graphics/Backgrounds/OptionsBackground.jpg", 92);
    out.Jpeg(InstructionsBackground(), "graphics/Backgrounds/InstructionsBackground.jpg", 92);
    out.Jpeg(AchievementsBackground(), "graphics/Backgrounds/AchievementsBackground.jpg", 92);
    CheckBoxes();
    Slider();
    MenuPlaques();
    HintScroll();
    PictureFrame();
}

bool GuideArt::Preview(const FontLibrary& fonts, const std::string& dataDir,
                       const std::string& outPng, std::string& error) {
    // Canvas::Load reports failure through error, so an empty error means success. The || chain
    // below stops at the first failure and leaves its message in error.
    auto load = [&](const std::string& rel, Canvas& into) {
        into = Canvas::Load(dataDir + "/" + rel, error);
        return error.empty();
    };
    // Each canvas starts as 1 x 1 and is replaced by the image loaded into it.
    Canvas options(1, 1), guide(1, 1), play(1, 1), box(1, 1), boxMO(1, 1), mark(1, 1), bar(1, 1),
        knob(1, 1), ok(1, 1), left(1, 1), right(1, 1), menu(1, 1), plaque(1, 1), plaqueMO(1, 1),
        scroll(1, 1), frame(1, 1), card(1, 1);
    const std::string o = "menus/OptionsScreen/";
    if (!load("graphics/Backgrounds/OptionsBackground.jpg", options) ||
        !load("graphics/Backgrounds/InstructionsBackground.jpg", guide) ||
        !load("graphics/Backgrounds/bg3.jpg", play) || !load(o + "CheckBox.png", box) ||
        !load(o + "CheckBoxMO.png", boxMO) || !load(o + "CheckMark.png", mark) ||
        !load(o + "SliderBar.png", bar) || !load(o + "SliderKnob.png", knob) ||
        !load("menus/OK.png", ok) || !load("menus/arrowL.png", left) ||
        !load("menus/arrowR.png", right) || !load("graphics/Dialogs/InGameMenu.png", menu) ||
        !load("menus/In-Game Menu Button1.png", plaque) ||
        !load("menus/In-Game Menu Button1MO.png", plaqueMO) ||
        !load("graphics/Dialogs/HintDialog.png", scroll) ||
        !load("graphics/pictureframe.png", frame) || !load("graphics/Cards/1h.png", card)) {
        return false;
    }
    Canvas sheet(2 * kW, 2 * kH);
    Painter p(sheet.Cr(), fonts);
    cairo_t* cr = sheet.Cr();
    // Paints a whole image with its top-left corner at (x, y) on the sheet.
    auto put = [&](const Canvas& c, double x, double y) {
        cairo_set_source_surface(cr, c.Surface(), x, y);
        cairo_paint(cr);
    };
    const Rgb ink = Palette::Ink, caption{62 / 255.0, 16 / 255.0, 0};
    auto header = [&](const std::string& text, double x, double y) {
        p.Color(Palette::Ivory);
        p.Text(FontId::LibertineDisplay, 40, text, x, y, Align::Centre);
    };
    // A caption is centred on its image, with the baseline 6 pixels below the middle.
    auto button = [&](const Canvas& img, const std::string& text, double x, double y) {
        put(img, x, y);
        p.Color(caption);
        p.Text(FontId::LibertineBold, 22, text, x + img.Width() / 2.0, y + img.Height() / 2.0 + 6,
               Align::Centre);
    };
    // Options, top left.
    put(options, 0, 0);
    header("Options", kW / 2.0, 134);
    const char* sliders[2] = {"Music Volume", "Sound Volume"};
    const int values[2] = {70, 35};
    for (int i = 0; i < 2; ++i) {
        const double y = kSliderY + i * kSliderGap;
        p.Color(ink);
        p.Text(FontId::LibertineBold, 22, sliders[i], kW / 2.0, y - 12, Align::Centre);
        put(bar, kSliderX, y);
        // The knob's centre moves across the bar's 14-pixel margins in proportion to the value. At
        // 70: 370 + 14 + 0.7 * 256 - 15 = 548.2, truncated to 548.
        const double kx = kSliderX + 14 + values[i] / 100.0 * (bar.Width() - 28) - knob.Width() / 2;
        put(knob, std::trunc(kx), y);
    }
    const char* switches[5] = {"Full Screen", "Borderless Window", "Show Tips", "Custom Cursor",
                               "Plain Cards"};
    for (int i = 0; i < 5; ++i) {
        const double y = kCheckY + i * kCheckGap;
        p.Color(ink);
        p.Text(FontId::LibertineBold, 22, switches[i], 590, y + 25, Align::Right);
        // Row 2 shows the hover box; every row except row 1 is ticked. The tick shares the box's
        // corner, as the two images were drawn on the same canvas size.
        put(i == 2 ? boxMO : box, kCheckX, y);
        if (i != 1) put(mark, kCheckX, y);
    }
    button(ok, "OK", kW / 2.0 - 160, 650);
    button(ok, "Credits", kW / 2.0 + 10, 650);
    // Instructions, top right.
    put(guide, kW, 0);
    header("Instructions", kW + kW / 2.0, 80);
    // A 520 x 260 green sample picture centred on the mat, with a card centred on it.
    cairo_rectangle(cr, kW + kPictureCx - 260, kPictureCy - 130, 520, 260);
    p.Linear(0, kPictureCy - 130, 0, kPictureCy + 130,
             {{0, Palette::Green.Lighter(0.3)}, {1, Palette::GreenDeep}});
    cairo_fill(cr);
    put(card, kW + kPictureCx - card.Width() / 2.0, kPictureCy - card.Height() / 2.0);
    put(left, kW + kArrowLeftX, kArrowY);
    put(right, kW + kArrowRightX, kArrowY);
    p.Color(ink);
    const char* lines[4] = {"Play a card one above or below the foundation card to clear it",
                            "from the table. Ace and King are neighbours both ways round.",
                            "When no card will go, turn the next card of the stock.",
                            "Page 1 of 9"};
    for (int i = 0; i < 4; ++i) {
        // The four text lines fall at y 510, 544, 578 and 612.
        p.Text(FontId::Garamond, 24, lines[i], kW + kW / 2.0, 510 + i * 34, Align::Centre);
    }
    button(ok, "OK", kW + kW / 2.0 - ok.Width() / 2.0, 689);
    // The in-game menu over a chapter, bottom left.
    put(play, 0, kH);
    // The chapter picture is dimmed by 35% so the menu stands out.
    cairo_rectangle(cr, 0, kH, kW, kH);
    p.Color(Palette::Black, 0.35);
    cairo_fill(cr);
    // The menu image is centred horizontally, 114 pixels below the quadrant's top.
    const double mx = (kW - menu.Width()) / 2.0, my = kH + 114;
    put(menu, mx, my);
    header("Paused", kW / 2.0, my + 80);
    const char* items[4] = {"Resume", "Options", "Instructions", "Quit Hand"};
    for (int i = 0; i < 4; ++i) {
        // Four plaques 72 pixels apart, with the second shown in its hover state.
        button(i == 1 ? plaqueMO : plaque, items[i], (kW - plaque.Width()) / 2.0,
               my + 150 + i * 72);
    }
    // The hint scroll over a chapter, bottom right.
    put(play, kW, kH);
    // The scroll is centred in the bottom-right quadrant, 110 pixels below its top.
    const double sx = kW + (kW - scroll.Width()) / 2.0, sy = kH + 110;
    put(scroll, sx, sy);
    // The frame sits at the scroll's top centre, 56 pixels below the scroll's top.
    const double fx = sx + (scroll.Width() - frame.Width()) / 2.0, fy = sy + 56;
    // The sample picture fills exactly the frame's window, 240 x 180, inside the 10-pixel band.
    cairo_rectangle(cr, fx + kFrameBand, fy + kFrameBand, kFrameW - 2 * kFrameBand,
                    kFrameH - 2 * kFrameBand);
    p.Linear(0, fy, 0, fy + kFrameH, {{0, Palette::Blush}, {1, Palette::Rose.Darker(0.2)}});
    cairo_fill(cr);
    put(card, fx + (kFrameW - card.Width()) / 2.0, fy + (kFrameH - card.Height()) / 2.0);
    // The frame goes over the picture; its cleared window lets the picture show through.
    put(frame, fx, fy);
    p.Color(ink);
    p.Text(FontId::GaramondBold, 28, "Hint 3: Keys and Locks", sx + scroll.Width() / 2.0,
           fy + kFrameH + 40, Align::Centre);
    const char* hint[3] = {"A key card opens the lock card it matches.",
                           "Play the key first; the lock then plays", "like any other card."};
    for (int i = 0; i < 3; ++i) {
        p.Text(FontId::Garamond, 23, hint[i], sx + scroll.Width() / 2.0, fy + kFrameH + 76 + i * 30,
               Align::Centre);
    }
    button(ok, "OK", sx + (scroll.Width() - ok.Width()) / 2.0, sy + 400);
    // A failed write is reported through error and makes Preview return false.
    if (cairo_surface_write_to_png(sheet.Surface(), outPng.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + outPng;
        return false;
    }
    return true;
}
