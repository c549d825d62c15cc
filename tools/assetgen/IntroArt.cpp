/*
 * Paints the game's intro, splash, credits and maker pictures with cairo through Painter and
 * SceneKit, and hands each finished Canvas to AssetWriter. Each picture method makes its own
 * canvas, draws it back to front, and builds any Random or SceneKit it needs from fixed numbers,
 * so one picture's random draws never reach another's. Generate calls the methods and saves the
 * results under fixed relative paths. Preview later loads those same paths from a data directory
 * and lays them out on one contact sheet, so Generate's output must exist first and the two path
 * lists must agree. The anonymous-namespace helpers each build and paint one scene piece on the
 * Painter's context.
 */
#include "IntroArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "CardArt.h"
#include "CastArt.h"
#include "Palette.h"
#include "Random.h"
#include "SceneKit.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// One screen of the game; the single-screen pictures use this size, and the ballroom is laid out
// in these units before scaling.
constexpr int kW = 1024;
constexpr int kH = 768;

// The panorama's far horizon, and where Rosewick Hall stands on its rise.
constexpr double kHorizon = 392;
// Panorama coordinates reach past one screen width, so the hall sits in the second screen of the
// picture.
constexpr double kHallX = 1380;
constexpr double kSunX = 1760;
constexpr double kSunY = 366;

// The ballroom is laid out in screen units and drawn 1.25 times larger, so the intro can zoom
// into it without going soft.
constexpr double kRoomScale = static_cast<double>(IntroArt::BALLROOM_W) / kW;
// Height in layout units where the walls meet the parquet; the apse, doors, columns, chairs and
// dust sheets all stand on it.
constexpr double kFloor = 450;

// A large card is the game's own card face scaled up, with room for its shadow.
constexpr double kCardScale = 4.1;

// Blended tints shared by the panorama and ballroom helpers; kDustSheet serves both the furniture
// covers and the chandelier bags.
const Rgb kGoldenHour = Palette::Candle.Mix(Palette::GoldLight, 0.4);
const Rgb kStoneWarm = Palette::Parchment.Mix(Palette::Candle, 0.35);
const Rgb kThatch = Palette::Bronze.Mix(Palette::GoldLight, 0.35);
const Rgb kWallSage = Palette::Green.Lighter(0.62).Mix(Palette::Parchment, 0.55);
const Rgb kDustSheet = Palette::Parchment.Mix(Palette::Silver, 0.45);

// A line of hills across the whole panorama, with an optional rise on it.
struct Ridge {
    // base is the resting y of the line, amplitude the height of its waves, wavelength their
    // length in pixels, and phase a shift that makes two ridges differ.
    double base, amplitude, wavelength, phase;
    // With riseHeight at zero the bump vanishes; riseWidth defaults to 1 so At never divides by
    // zero when no rise is set.
    double riseX = 0, riseHeight = 0, riseWidth = 1;

    // y grows downward, so every term is subtracted to raise the land. The sine weights 0.6 and
    // 0.4 add to 1, so waves stay within base plus or minus amplitude. The rise is a Gaussian: at
    // riseX it lifts the full riseHeight, and one riseWidth away it lifts about 37 percent. For
    // the near ridge below (height 92, width 280), the land is lifted 92 at the hall and about 34
    // at 280 pixels either side.
    double At(double x) const {
        const double rise = (x - riseX) / riseWidth;
        return base -
               amplitude * (0.6 * std::sin(x / wavelength * 2 * kPi + phase) +
                            0.4 * std::sin(x / wavelength * 5.3 + phase * 1.7)) -
               riseHeight * std::exp(-rise * rise);
    }
};

// Closes the ridge down to the bottom edge. Sampling starts and ends 10 pixels outside the canvas,
// so no gap shows at the sides. The gradient starts at the highest point the ridge can reach, base
// minus amplitude minus riseHeight, and ends 120 below base.
void FillRidge(const Painter& p, const Ridge& r, const Rgb& top, const Rgb& bottom) {
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, -10, IntroArt::PANORAMA_H);
    for (double x = -10; x <= IntroArt::PANORAMA_W + 10; x += 6) cairo_line_to(cr, x, r.At(x));
    cairo_line_to(cr, IntroArt::PANORAMA_W + 10, IntroArt::PANORAMA_H);
    cairo_close_path(cr);
    p.Linear(0, r.base - r.amplitude - r.riseHeight, 0, r.base + 120, {{0, top}, {1, bottom}});
    cairo_fill(cr);
}

// The curved boundary between two rows of fields.
double FieldLine(int row, double x) {
    // Six boundary lines, so row must be 0 to 5; the panorama's five field rows use row and row +
    // 1. The waves grow with the row, so nearer lines bend more: row 0 swings by about 5 and 2
    // pixels, row 4 by 21 and 6.
    static constexpr double bases[] = {438, 478, 530, 604, 700, 800};
    return bases[row] + (5 + row * 4) * std::sin(x / (230.0 + row * 80) + row * 1.3) +
           (2 + row) * std::sin(x / 61.0 + row * 2.2);
}

// x is the left wall edge and base the ground line; w and h size the walls alone. The roof curve
// peaks a little over half h above the wall top, and the roof gradient spans 0.6 h above it. When
// thatched is false the roof gets a tile colour.
void Cottage(const Painter& p, double x, double base, double w, double h, bool thatched) {
    cairo_t* cr = p.Cr();
    cairo_rectangle(cr, x, base - h, w, h);
    p.Linear(x, 0, x + w, 0, {{0, kStoneWarm.Lighter(0.15)}, {1, kStoneWarm.Darker(0.2)}});
    cairo_fill(cr);
    const Rgb roof = thatched ? kThatch : Palette::RoseDeep.Mix(Palette::Bronze, 0.5);
    cairo_move_to(cr, x - 4, base - h + 2);
    cairo_curve_to(cr, x + w * 0.2, base - h - h * 0.75, x + w * 0.8, base - h - h * 0.75,
                   x + w + 4, base - h + 2);
    cairo_close_path(cr);
    p.Linear(0, base - h - h * 0.6, 0, base - h, {{0, roof.Lighter(0.2)}, {1, roof.Darker(0.25)}});
    cairo_fill(cr);
    // A chimney, a door and two small windows catching the low sun.
    cairo_rectangle(cr, x + w * 0.7, base - h - h * 0.55, w * 0.1, h * 0.4);
    p.Color(kStoneWarm.Darker(0.35));
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.42, base - h * 0.55, w * 0.16, h * 0.55);
    p.Color(Palette::GreenDeep);
    cairo_fill(cr);
    for (double wx : {x + w * 0.12, x + w * 0.7}) {
        cairo_rectangle(cr, wx, base - h * 0.7, w * 0.16, h * 0.3);
        p.Color(Palette::GoldLight, 0.9);
        cairo_fill(cr);
    }
}

// y is the road line under the wheels: the body spans 24 s to 8 s above it, and the wheels of
// radius 5 s sit centred 5 s above it. The horses are placed up and to the right, the way the road
// climbs. Each horse's body, head and legs go into one path filled once.
void Coach(const Painter& p, double x, double y, double s) {
    cairo_t* cr = p.Cr();
    const Rgb body = Palette::RoseDeep.Darker(0.35);
    // Two horses ahead of it up the road, heading for London.
    for (int i = 0; i < 2; ++i) {
        const double hx = x + (12 + i * 6) * s, hy = y - (16 + i * 8) * s;
        // Horse body; the neck and head quad joins it, then four legs fall from the body's
        // underside.
        p.EllipsePath(hx, hy - 9 * s, 10 * s, 5 * s);
        cairo_move_to(cr, hx + 7 * s, hy - 11 * s);
        cairo_line_to(cr, hx + 15 * s, hy - 19 * s);
        cairo_line_to(cr, hx + 18 * s, hy - 16 * s);
        cairo_line_to(cr, hx + 10 * s, hy - 7 * s);
        cairo_close_path(cr);
        for (int leg = 0; leg < 4; ++leg) {
            cairo_rectangle(cr, hx - 8 * s + leg * 5 * s, hy - 6 * s, 1.6 * s, 7 * s);
        }
        p.Color(Palette::Ink.Mix(Palette::Bronze, 0.3));
        cairo_fill(cr);
    }
    p.RoundRectPath(x - 16 * s, y - 24 * s, 30 * s, 16 * s, 3 * s);
    p.Color(body);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 10 * s, y - 21 * s, 8 * s, 6 * s);
    p.Color(Palette::GoldLight, 0.85);
    cairo_fill(cr);
    // Line width and colour are set inside the loop because cairo_stroke clears the path but each
    // wheel is its own stroke.
    for (double wx : {x - 10 * s, x + 9 * s}) {
        cairo_arc(cr, wx, y - 5 * s, 5 * s, 0, 2 * kPi);
        cairo_set_line_width(cr, 1.2 * s);
        p.Color(Palette::Ink);
        cairo_stroke(cr);
    }
}

// The post stands 92 pixels tall from base; the arm points right, ending in a tip at x + 90, and
// the label is centred on the arm's flat part.
void Signpost(const Painter& p, double x, double base) {
    cairo_t* cr = p.Cr();
    cairo_rectangle(cr, x - 3, base - 92, 6, 92);
    p.Color(Palette::Ink.Lighter(0.15));
    cairo_fill(cr);
    cairo_move_to(cr, x - 4, base - 86);
    cairo_line_to(cr, x + 78, base - 86);
    cairo_line_to(cr, x + 90, base - 77);
    cairo_line_to(cr, x + 78, base - 68);
    cairo_line_to(cr, x - 4, base - 68);
    cairo_close_path(cr);
    p.Color(Palette::Ivory.Darker(0.08));
    // fill_preserve keeps the arm's outline for the ink stroke that follows.
    cairo_fill_preserve(cr);
    p.Color(Palette::Ink, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    p.Color(Palette::Ink);
    p.Text(FontId::LibertineBold, 13, "LONDON", x + 38, base - 72, Align::Centre);
}

// A gilt chair against the ballroom wall, seen from the front.
void Chair(const Painter& p, double x, double base) {
    // fill_preserve keeps the oval back so it can be outlined in gold. The legs and the two side
    // uprights are gathered into one path and stroked together under one gold gradient.
    cairo_t* cr = p.Cr();
    p.EllipsePath(x, base - 44, 10, 13);
    p.Color(Palette::Rose.Lighter(0.1));
    cairo_fill_preserve(cr);
    p.GoldSource(x - 10, base - 57, x + 10, base - 31);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    p.RoundRectPath(x - 13, base - 26, 26, 7, 2);
    p.Color(Palette::Rose.Lighter(0.1));
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x + side * 11, base - 20);
        cairo_line_to(cr, x + side * 12, base);
    }
    cairo_move_to(cr, x - 9, base - 31);
    cairo_line_to(cr, x - 11, base - 20);
    cairo_move_to(cr, x + 9, base - 31);
    cairo_line_to(cr, x + 11, base - 20);
    p.GoldSource(x - 12, base - 30, x + 12, base);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

// A holland cover thrown over a piece of furniture: a soft lump with a wavy hem.
void DustSheet(const Painter& p, double x, double base, double w, double h) {
    // x is the centre and base the floor line. The hem runs right to left in five equal scallops:
    // the first starts at x + w / 2 and the fifth ends at x - w / 2, where the outline began, so
    // close_path adds no visible edge.
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, x - w / 2, base);
    cairo_curve_to(cr, x - w / 2, base - h * 0.7, x - w * 0.35, base - h, x - w * 0.05, base - h);
    cairo_curve_to(cr, x + w * 0.3, base - h, x + w / 2, base - h * 0.75, x + w / 2, base);
    for (int i = 0; i < 5; ++i) {
        const double x0 = x + w / 2 - i * w / 5;
        cairo_curve_to(cr, x0 - w * 0.05, base + 3, x0 - w * 0.15, base - 3, x0 - w / 5, base);
    }
    cairo_close_path(cr);
    p.Linear(x - w / 2, base - h, x + w / 2, base,
             {{0, kDustSheet.Lighter(0.3)}, {0.6, kDustSheet}, {1, kDustSheet.Darker(0.3)}});
    cairo_fill(cr);
    // Folds falling from the top.
    cairo_set_line_width(cr, 1.2);
    p.Color(kDustSheet.Darker(0.35), 0.5);
    // Three fold lines fan out from the top, the middle one falling nearly straight at x; all
    // three are stroked together.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x + i * w * 0.12, base - h * 0.9);
        cairo_curve_to(cr, x + i * w * 0.2, base - h * 0.5, x + i * w * 0.3, base - h * 0.3,
                       x + i * w * 0.35, base - 2);
    }
    cairo_stroke(cr);
}

// A chandelier tied up in its bag for the months the house is shut.
void BaggedChandelier(const Painter& p, double x, double y, double s) {
    // The cord runs from the top of the canvas (y = 0) down to the bag's neck. The bag is a
    // teardrop reaching 1.15 s below y, and a dark tie is drawn across the neck.
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, y + s * 0.1);
    cairo_set_line_width(cr, 2);
    p.Color(Palette::GoldDark);
    cairo_stroke(cr);
    cairo_move_to(cr, x - s * 0.12, y + s * 0.1);
    cairo_curve_to(cr, x - s * 0.9, y + s * 0.4, x - s * 0.8, y + s * 1.0, x, y + s * 1.15);
    cairo_curve_to(cr, x + s * 0.8, y + s * 1.0, x + s * 0.9, y + s * 0.4, x + s * 0.12,
                   y + s * 0.1);
    cairo_close_path(cr);
    p.Linear(x - s, 0, x + s, 0, {{0, kDustSheet.Lighter(0.25)}, {1, kDustSheet.Darker(0.3)}});
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.2, y + s * 0.14);
    cairo_line_to(cr, x + s * 0.2, y + s * 0.14);
    cairo_set_line_width(cr, 3);
    p.Color(Palette::Ink.Lighter(0.3));
    cairo_stroke(cr);
}

// A gentleman and a lady dancing face to face, hands joined high between them; about 100 * s
// tall with the feet on y.
void DancingPair(const Painter& p, double x, double y, double s, const Rgb& coat, const Rgb& gown) {
    // The man stands 17 s left of x and the woman 17 s right, so the pair is centred on x.
    // Ballroom mirrors some pairs by flipping the x axis about x = 0. A shadow ellipse goes down
    // first, under the feet.
    cairo_t* cr = p.Cr();
    const double gx = x - 17 * s, lx = x + 17 * s, hands = y - 100 * s;
    p.EllipsePath(x, y, 34 * s, 5 * s);
    p.Color(Palette::Black, 0.22);
    cairo_fill(cr);
    // Arms first, so the bodies cover the shoulders.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4 * s);
    cairo_move_to(cr, gx + 6 * s, y - 74 * s);
    cairo_line_to(cr, x - 1 * s, hands);
    p.Color(coat.Lighter(0.1));
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3 * s);
    cairo_move_to(cr, lx - 5 * s, y - 70 * s);
    cairo_line_to(cr, x + 1 * s, hands);
    p.Color(Palette::Ivory);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Him: breeches and stockings, a tailcoat, his head turned to her.
    for (int leg = 0; leg < 2; ++leg) {
        cairo_move_to(cr, gx - 7 * s + leg * 8 * s, y - 38 * s);
        cairo_line_to(cr, gx - 2 * s + leg * 8 * s, y - 38 * s);
        cairo_line_to(cr, gx - 3 * s + leg * 10 * s - leg * 2 * s, y);
        cairo_line_to(cr, gx - 8 * s + leg * 12 * s, y);
        cairo_close_path(cr);
    }
    p.Color(Palette::Parchment.Darker(0.1));
    cairo_fill(cr);
    // Tailcoat outline: shoulders at 80 s above the feet, with tails sweeping back to 30 s above
    // them.
    cairo_move_to(cr, gx - 9 * s, y - 80 * s);
    cairo_line_to(cr, gx + 9 * s, y - 80 * s);
    cairo_line_to(cr, gx + 8 * s, y - 44 * s);
    cairo_line_to(cr, gx - 6 * s, y - 30 * s);
    cairo_line_to(cr, gx - 11 * s, y - 30 * s);
    cairo_close_path(cr);
    p.Linear(gx - 11 * s, 0, gx + 9 * s, 0, {{0, coat.Darker(0.2)}, {1, coat.Lighter(0.15)}});
    cairo_fill(cr);
    // A white stock triangle at the neck, then the face, then the hair over the top of it.
    cairo_move_to(cr, gx + 2 * s, y - 80 * s);
    cairo_line_to(cr, gx + 7 * s, y - 80 * s);
    cairo_line_to(cr, gx + 4 * s, y - 66 * s);
    cairo_close_path(cr);
    p.Color(Palette::White);
    cairo_fill(cr);
    p.EllipsePath(gx + 1 * s, y - 89 * s, 7 * s, 8 * s);
    p.Color(Palette::Skin.Darker(0.12));
    cairo_fill(cr);
    p.EllipsePath(gx - 1 * s, y - 94 * s, 7 * s, 4.5 * s);
    p.Color(Palette::Bronze.Darker(0.4));
    cairo_fill(cr);
    // Her: a high-waisted gown swinging out as she turns.
    cairo_move_to(cr, lx - 6 * s, y - 74 * s);
    cairo_line_to(cr, lx + 7 * s, y - 74 * s);
    cairo_curve_to(cr, lx + 12 * s, y - 44 * s, lx + 22 * s, y - 14 * s, lx + 26 * s, y);
    cairo_line_to(cr, lx - 14 * s, y);
    cairo_curve_to(cr, lx - 12 * s, y - 22 * s, lx - 8 * s, y - 50 * s, lx - 6 * s, y - 74 * s);
    cairo_close_path(cr);
    p.Linear(lx - 14 * s, 0, lx + 26 * s, 0, {{0, gown.Lighter(0.25)}, {1, gown.Darker(0.18)}});
    cairo_fill(cr);
    cairo_rectangle(cr, lx - 7 * s, y - 69 * s, 14 * s, 2.5 * s);
    p.Color(Palette::Rose);
    cairo_fill(cr);
    p.EllipsePath(lx, y - 84 * s, 6.5 * s, 7.5 * s);
    p.Color(Palette::Skin.Darker(0.05));
    cairo_fill(cr);
    p.EllipsePath(lx + 1 * s, y - 90 * s, 7.5 * s, 4.5 * s);
    // Her hair's bun is added to the same path as the hair ellipse and filled with it.
    cairo_arc(cr, lx + 6 * s, y - 92 * s, 4 * s, 0, 2 * kPi);
    p.Color(Palette::Ink.Lighter(0.12));
    cairo_fill(cr);
}

// Two candles sit 14 pixels either side of x on a gilt arm below them. When lit, SceneKit draws
// each candle; when unlit, a plain stub with a dark wick is drawn instead.
void Sconce(const Painter& p, SceneKit& k, double x, double y, bool lit) {
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, x - 16, y + 16);
    cairo_curve_to(cr, x - 10, y + 26, x + 10, y + 26, x + 16, y + 16);
    p.GoldSource(x - 16, y, x + 16, y + 26);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        if (lit) {
            k.Candle(x + side * 14, y, 16);
        } else {
            cairo_rectangle(cr, x + side * 14 - 2, y, 4, 16);
            p.Color(Palette::Ivory.Darker(0.1));
            cairo_fill(cr);
            cairo_move_to(cr, x + side * 14, y);
            cairo_line_to(cr, x + side * 14, y - 3);
            cairo_set_line_width(cr, 1);
            p.Color(Palette::Ink);
            cairo_stroke(cr);
        }
    }
}

// Gilt scrolls in the four corners of the rectangle (x, y, w, h).
void CornerFlourishes(const Painter& p, double x, double y, double w, double h, double size) {
    // The first flag is set for the right-hand corners and the second for the bottom ones.
    p.Flourish(x, y, size, false, false, Palette::Gold, 2);
    p.Flourish(x + w, y, size, true, false, Palette::Gold, 2);
    p.Flourish(x, y + h, size, false, true, Palette::Gold, 2);
    p.Flourish(x + w, y + h, size, true, true, Palette::Gold, 2);
}

// Saves the sheet as a PNG. On any cairo status other than success it fills error with the path
// and returns false.
bool WritePreview(const Canvas& sheet, const std::string& outPng, std::string& error) {
    if (cairo_surface_write_to_png(sheet.Surface(), outPng.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + outPng;
        return false;
    }
    return true;
}

}  // namespace

// Draws back to front: sky and sun, clouds, far downs with London, near downs with the hall, the
// drive, the field rows, the hedges, the village, the road and coach, then the foreground bank.
// Every random placement draws from rng in a fixed order, so adding or removing a draw anywhere
// shifts every later placement.
Canvas IntroArt::Panorama() const {
    Canvas canvas(PANORAMA_W, PANORAMA_H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    SceneKit k(p, 6000);
    Random rng(6001);
    // Golden-hour sky, the sun low over the road to London.
    cairo_rectangle(cr, 0, 0, PANORAMA_W, kHorizon + 60);
    p.Linear(0, 0, 0, kHorizon + 60,
             {{0, Rgb{0.42, 0.52, 0.74}},
              {0.42, Palette::Blush.Lighter(0.15)},
              {0.75, Palette::Candle},
              {1, Palette::GoldLight.Lighter(0.3)}});
    cairo_fill(cr);
    p.Glow(kSunX, kSunY + 10, 900, kGoldenHour, 0.45);
    k.Sun(kSunX, kSunY, 26, Palette::GoldLight, 0.55);
    // SceneKit's clouds cover one screen: lay them three screens across.
    for (int screen = 0; screen < 3; ++screen) {
        cairo_save(cr);
        // Each copy starts 60 pixels before its screen, so cloud banks overlap across the seams.
        cairo_translate(cr, screen * kW - 60, 0);
        k.Clouds(5, 60, 200, Palette::Blush.Lighter(0.35), 0.55);
        k.Clouds(4, 180, 300, Palette::GoldLight, 0.5);
        cairo_restore(cr);
    }
    // Long thin bars of cloud lit from below near the horizon.
    for (int i = 0; i < 14; ++i) {
        const double x = rng.Range(0, PANORAMA_W), y = rng.Range(300, 360);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Squashing y to 0.08 turns each disc into a streak: a radius of 120 to 260 gives bars 240
        // to 520 pixels long and about 19 to 42 pixels tall.
        cairo_scale(cr, 1, 0.08);
        const double r = rng.Range(120, 260);
        p.Radial(0, 0, 0, r, {{0, Palette::GoldLight.Lighter(0.3)}, {1, Palette::Candle}},
                 {0.6, 0});
        cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Far hazy downs, with the smoke of London on the right.
    const Ridge far{kHorizon, 12, 520, 0.7};
    FillRidge(p, far, Palette::Navy.Lighter(0.55).Mix(Palette::Rose, 0.3),
              Palette::Navy.Lighter(0.45).Mix(Palette::Candle, 0.3));
    // A pale haze at the right end stands for the city's smoke; the spires and dome below sit
    // inside it.
    p.Glow(2230, kHorizon - 6, 160, Palette::Silver.Mix(Palette::Candle, 0.3), 0.35);
    // Nine spires roughly 17 pixels apart, each a tower with a pointed top. They collect in one
    // path with the dome and are filled once in a hazy blue.
    for (int i = 0; i < 9; ++i) {
        const double x = 2140 + i * 17 + rng.Range(-4, 4), base = far.At(x) + 4;
        const double h = rng.Range(10, 24);
        cairo_rectangle(cr, x - 3, base - h, 6, h);
        cairo_move_to(cr, x - 3, base - h);
        cairo_line_to(cr, x, base - h - rng.Range(6, 14));
        cairo_line_to(cr, x + 3, base - h);
        cairo_close_path(cr);
    }
    cairo_arc(cr, 2210, far.At(2210) - 20, 10, kPi, 2 * kPi);
    cairo_rectangle(cr, 2198, far.At(2210) - 20, 24, 22);
    p.Color(Palette::Navy.Lighter(0.4).Mix(Palette::Rose, 0.2), 0.55);
    cairo_fill(cr);
    // Trees spread only up to x 2100, so they stay clear of London.
    for (int i = 0; i < 60; ++i) {
        const double x = rng.Range(0, 2100);
        k.Tree(x, far.At(x) + 6, rng.Range(22, 34),
               Palette::Green.Mix(Palette::Navy, 0.35).Lighter(0.35));
    }
    // The nearer downs, rising to the park where the hall stands.
    const Ridge near{424, 10, 800, 2.1, kHallX, 92, 280};
    const Rgb downs = Palette::Green.Mix(kGoldenHour, 0.38).Lighter(0.12);
    // These trees are drawn before the ridge is filled, so the hill hides their lower parts and
    // only their crowns show behind the hall.
    for (int i = 0; i < 8; ++i) {
        const double x = kHallX + rng.Range(-170, 170);
        k.Tree(x, near.At(x) + 14, rng.Range(60, 90), Palette::Green.Mix(kGoldenHour, 0.2));
    }
    FillRidge(p, near, downs, Palette::Green.Darker(0.1));
    // The hall's base is set 10 pixels below the crest so the building sits into the hill rather
    // than on a knife edge.
    const double hallBase = near.At(kHallX) + 10;
    k.Manor(kHallX, hallBase, 250, 100, kStoneWarm, true);
    // Windows catching the sun, and the park trees either side.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 4; ++i) {
            // Each step outward puts a tree about 55 pixels further away, 3 pixels lower, 6 pixels
            // shorter and a little darker.
            const double x = kHallX + side * (150 + i * 55 + rng.Range(-10, 10));
            k.Tree(x, near.At(x) + 8 + i * 3, rng.Range(70, 100) - i * 6,
                   Palette::Green.Mix(kGoldenHour, 0.25).Darker(0.05 * i));
        }
    }
    // The drive curling up from the valley to the portico.
    cairo_move_to(cr, kHallX - 8, hallBase);
    // The drive ends at y 440, close to where the first row of fields begins (FieldLine row 0 is
    // based at 438).
    cairo_curve_to(cr, kHallX - 60, hallBase + 30, kHallX + 120, hallBase + 50, kHallX + 40, 440);
    cairo_set_line_width(cr, 5);
    p.Color(Palette::Parchment.Mix(kGoldenHour, 0.4), 0.9);
    cairo_stroke(cr);
    // Patchwork fields, row by row from the back, their edges running towards the viewer.
    const Rgb crops[] = {Palette::GoldLight.Mix(kGoldenHour, 0.4),
                         Palette::Green.Lighter(0.38).Mix(kGoldenHour, 0.25),
                         Palette::Parchment.Mix(Palette::Bronze, 0.35),
                         Palette::Green.Lighter(0.2).Mix(kGoldenHour, 0.2),
                         Palette::Bronze.Mix(Palette::RoseDeep, 0.2).Lighter(0.1),
                         Palette::Gold.Mix(Palette::GoldLight, 0.5)};
    // Field side edges for each of the five rows, kept here because the hedge pass below must draw
    // them at the same places.
    std::vector<std::vector<double>> edges(5);
    for (int row = 0; row < 5; ++row) {
        // The slant grows with the row, so nearer fields splay more from the middle.
        const double slant = 0.1 + row * 0.05;
        // Each row starts up to 200 pixels left of the canvas. The steps widen with the row, for
        // example 476 to 840 pixels in row 4, and the last edge passes PANORAMA_W + 100 so the row
        // covers the whole width.
        double x = -rng.Range(0, 200);
        edges[row].push_back(x);
        while (x < PANORAMA_W + 100) {
            x += rng.Range(170, 300) * (1 + row * 0.45);
            edges[row].push_back(x);
        }
        for (size_t i = 0; i + 1 < edges[row].size(); ++i) {
            const double x0 = edges[row][i], x1 = edges[row][i + 1];
            const double y0a = FieldLine(row, x0), y1a = FieldLine(row, x1);
            const double drop = FieldLine(row + 1, x0) - y0a;
            // The bottom corners move away from the picture's middle in proportion to their
            // distance from it, the slant and the row's depth, so field edges fan out towards the
            // viewer. In row 0, with a slant of 0.1 and a depth near 40, an edge 1000 pixels right
            // of centre moves 40 pixels further right at the bottom.
            const double b0 = x0 + (x0 - PANORAMA_W / 2.0) * slant * drop / 100;
            const double b1 = x1 + (x1 - PANORAMA_W / 2.0) * slant * drop / 100;
            cairo_move_to(cr, x0, y0a);
            // The top edge follows the curve in ten steps. The 1.0001 bound lets t reach 1 even
            // though repeated adding of 0.1 leaves it just over 1.
            for (double t = 0.1; t <= 1.0001; t += 0.1) {
                const double xx = x0 + (x1 - x0) * t;
                cairo_line_to(cr, xx, FieldLine(row, xx));
            }
            cairo_line_to(cr, b1, FieldLine(row + 1, b1));
            // The bottom edge is walked back from right to left so the outline closes without
            // crossing itself; -0.0001 lets t reach 0 in the same way.
            for (double t = 0.9; t >= -0.0001; t -= 0.1) {
                const double xx = b0 + (b1 - b0) * t;
                cairo_line_to(cr, xx, FieldLine(row + 1, xx));
            }
            cairo_close_path(cr);
            // Each field's crop colour is picked at random from the six above.
            const Rgb c = crops[rng.Int(0, 5)];
            p.Linear(0, y0a, 0, y1a + drop, {{0, c.Lighter(0.1)}, {1, c.Darker(0.12)}});
            // The outline is kept after the fill because the furrow pass clips to it.
            cairo_fill_preserve(cr);
            // Furrows or mown stripes along the field.
            cairo_save(cr);
            cairo_clip(cr);
            cairo_set_line_width(cr, 1 + row * 0.5);
            p.Color(c.Darker(0.25), 0.25);
            // The stripe step shrinks from 0.08 in row 0 to 0.048 in row 4, and the lines thicken,
            // so nearer fields show more, heavier furrows. Each line overshoots both edges by 20
            // pixels and the clip trims it.
            for (double u = 0.05; u < 1; u += 0.08 - row * 0.008) {
                const double top = x0 + (x1 - x0) * u, bottom = b0 + (b1 - b0) * u;
                cairo_move_to(cr, top, y0a - 20);
                cairo_line_to(cr, bottom, FieldLine(row + 1, bottom) + 20);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    // Hedgerows along every edge, with a tree here and there.
    const Rgb hedge = Palette::GreenDeep.Lighter(0.15).Mix(kGoldenHour, 0.12);
    for (int row = 0; row < 5; ++row) {
        cairo_move_to(cr, -10, FieldLine(row, -10));
        // The hedge along each row's top boundary thickens from 3 pixels at the back to 13 in row
        // 4.
        for (double x = 0; x <= PANORAMA_W + 10; x += 10) cairo_line_to(cr, x, FieldLine(row, x));
        cairo_set_line_width(cr, 3 + row * 2.5);
        p.Color(hedge);
        cairo_stroke(cr);
        // This repeats the field pass's slant and bottom-corner formula, so each side hedge lands
        // on its field's corners; the two must change together.
        const double slant = 0.1 + row * 0.05;
        for (double x0 : edges[row]) {
            const double drop = FieldLine(row + 1, x0) - FieldLine(row, x0);
            const double b0 = x0 + (x0 - PANORAMA_W / 2.0) * slant * drop / 100;
            cairo_move_to(cr, x0, FieldLine(row, x0));
            cairo_line_to(cr, b0, FieldLine(row + 1, b0));
        }
        cairo_set_line_width(cr, 2 + row * 2);
        cairo_stroke(cr);
        // 12, 9, 6, 3 and then no trees for rows 0 to 4, so the nearest row has none.
        for (int i = 0; i < 12 - row * 3; ++i) {
            const double x = rng.Range(0, PANORAMA_W);
            // Keep clear of the village and the London road.
            if ((row == 1 && x > 360 && x < 920) || (row >= 1 && x > 1760)) continue;
            k.Tree(x, FieldLine(row, x) + 2, rng.Range(26, 40) * (1 + row * 0.6),
                   Palette::Green.Mix(kGoldenHour, 0.15).Darker(0.05 * row));
        }
    }
    // Ashcombe: cottages about the church and the green.
    const double street = FieldLine(1, 640);
    for (int i = 0; i < 4; ++i) {
        k.Tree(400 + i * 150 + rng.Range(-20, 20), street - 18, rng.Range(60, 80),
               Palette::Green.Mix(kGoldenHour, 0.2));
    }
    k.Church(700, street - 6, 76, kStoneWarm.Darker(0.05));
    // Each entry is a left x, width and height. The last two stand 20 pixels further forward than
    // the rest, and the sine term adds up to 3 pixels of unevenness.
    const double cottages[][3] = {{410, 46, 28}, {468, 38, 24}, {530, 56, 30}, {600, 40, 26},
                                  {770, 50, 28}, {836, 42, 26}, {560, 34, 22}, {890, 36, 24}};
    for (int i = 0; i < 8; ++i) {
        const double x = cottages[i][0], w = cottages[i][1], h = cottages[i][2];
        const double base = (i >= 6 ? street + 24 : street + 4) + std::sin(i * 2.1) * 3;
        // i % 3 != 1 thatches all but the cottages at 1, 4 and 7, which get tiled roofs.
        Cottage(p, x, base, w, h, i % 3 != 1);
    }
    // The London road, from the foot of the picture over the downs to the east.
    cairo_move_to(cr, 1820, PANORAMA_H + 5);
    cairo_curve_to(cr, 1950, 640, 2080, 560, 2140, 470);
    cairo_curve_to(cr, 2180, 430, 2220, 412, 2250, far.At(2250) + 6);
    cairo_line_to(cr, 2256, far.At(2256) + 6);
    cairo_curve_to(cr, 2235, 420, 2200, 440, 2165, 480);
    cairo_curve_to(cr, 2120, 560, 2120, 650, 2040, PANORAMA_H + 5);
    cairo_close_path(cr);
    const Rgb road = Palette::Parchment.Mix(kGoldenHour, 0.35).Darker(0.05);
    p.Linear(0, kHorizon, 0, PANORAMA_H, {{0, road.Lighter(0.2)}, {1, road.Darker(0.15)}});
    cairo_fill(cr);
    // Two wheel ruts, stroked on their own over the road surface and stopping where the road
    // narrows.
    cairo_move_to(cr, 1930, PANORAMA_H);
    cairo_curve_to(cr, 2020, 640, 2110, 540, 2158, 476);
    cairo_move_to(cr, 1980, PANORAMA_H);
    cairo_curve_to(cr, 2060, 650, 2130, 560, 2161, 478);
    cairo_set_line_width(cr, 2);
    p.Color(road.Darker(0.3), 0.5);
    cairo_stroke(cr);
    Coach(p, 2122, 540, 1.3);
    // Foreground: a bank of wild flowers, an oak at each end and the fingerpost.
    cairo_move_to(cr, -10, PANORAMA_H + 5);
    for (double x = -10; x <= PANORAMA_W + 10; x += 12) {
        cairo_line_to(cr, x, 730 + 10 * std::sin(x / 90) + 6 * std::sin(x / 23));
    }
    cairo_line_to(cr, PANORAMA_W + 10, PANORAMA_H + 5);
    cairo_close_path(cr);
    p.Linear(0, 710, 0, PANORAMA_H,
             {{0, Palette::Green.Mix(kGoldenHour, 0.2)}, {1, Palette::GreenDeep}});
    cairo_fill(cr);
    k.Flowers(0, PANORAMA_W, 724, PANORAMA_H, 260,
              {Palette::Rose, Palette::Ivory, Palette::GoldLight, Palette::Blush}, 2.6);
    k.Tree(40, 800, 420, Palette::Green.Mix(kGoldenHour, 0.15).Darker(0.1));
    // The right oak stands 110 pixels past the edge, so only part of it shows.
    k.Tree(PANORAMA_W + 110, 820, 360, Palette::Green.Mix(kGoldenHour, 0.15).Darker(0.1));
    Signpost(p, 2070, 752);
    // The low sun washing over everything.
    p.Glow(kSunX, kSunY, 1200, kGoldenHour, 0.18);
    SceneKit::Finish(canvas, 6002, 0.22, 0.2);
    return canvas;
}

// With full false, the room is shut for the night: dust sheets, bagged chandeliers, unlit sconces,
// a blue shade and moonbeams. With full true, it shows the ball with its chandeliers and dancers.
// Everything is laid out in 1024 by 768 units under the kRoomScale transform.
Canvas IntroArt::Ballroom(bool full) const {
    Canvas canvas(BALLROOM_W, BALLROOM_H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, kRoomScale, kRoomScale);
    SceneKit k(p, 6100);
    // The room: sage walls between ivory pilasters, four tall windows, the musicians' apse.
    k.Wall(0, kFloor, kWallSage, true);
    // The window centres pair up around the middle of the room (115 with 909, 285 with 739). Each
    // window's curtains hang just outside its 100-pixel frame.
    const double windows[] = {115, 285, 739, 909};
    for (double cx : windows) {
        k.ArchWindow(cx - 50, 112, 100, 280, Palette::NavyDeep.Lighter(0.2), false, Palette::Gold);
        k.Curtain(cx - 74, 100, 48, 300, Palette::RoseDeep.Lighter(0.1), true);
        k.Curtain(cx + 26, 100, 48, 300, Palette::RoseDeep.Lighter(0.1), false);
    }
    // The apse: a deep arch with the gallery above the double doors.
    const double ax = 512, aw = 230;
    cairo_move_to(cr, ax - aw / 2, kFloor);
    cairo_line_to(cr, ax - aw / 2, 80 + aw / 2);
    cairo_arc(cr, ax, 80 + aw / 2, aw / 2, kPi, 2 * kPi);
    cairo_line_to(cr, ax + aw / 2, kFloor);
    cairo_close_path(cr);
    p.Linear(0, 80, 0, kFloor,
             {{0, Palette::RoseDeep.Darker(0.2)}, {1, Palette::RoseDeep.Mix(Palette::Ink, 0.4)}});
    cairo_fill(cr);
    cairo_arc(cr, ax, 80 + aw / 2, aw / 2 + 6, kPi, 2 * kPi);
    p.GoldSource(ax - aw / 2, 80, ax + aw / 2, 200);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // A shell in the half-dome.
    for (int i = 0; i < 11; ++i) {
        // The 11 rays fill the upper half-circle; the half-step offset keeps the end rays off the
        // horizontal.
        const double a = kPi + (i + 0.5) * kPi / 11;
        cairo_move_to(cr, ax, 80 + aw / 2);
        cairo_line_to(cr, ax + std::cos(a) * aw * 0.46, 80 + aw / 2 + std::sin(a) * aw * 0.46);
    }
    cairo_set_line_width(cr, 2);
    p.Color(Palette::Gold, 0.55);
    cairo_stroke(cr);
    // The gallery's balustrade.
    cairo_rectangle(cr, ax - aw / 2, 248, aw, 10);
    cairo_rectangle(cr, ax - aw / 2, 284, aw, 8);
    p.Color(Palette::Ivory.Darker(0.05));
    cairo_fill(cr);
    // Balusters every 14 pixels sit between the two rails, at 248–258 and 284–292.
    for (double x = ax - aw / 2 + 10; x < ax + aw / 2 - 4; x += 14) {
        p.EllipsePath(x, 271, 4, 12);
    }
    p.Color(Palette::Ivory.Darker(0.15));
    cairo_fill(cr);
    // Double doors under the gallery.
    for (int side = -1; side <= 1; side += 2) {
        // The left leaf starts 56 pixels left of the middle and the right leaf at the middle. Each
        // is 52 wide, leaving a 4-pixel gap between them.
        const double dx = side < 0 ? ax - 56 : ax;
        cairo_rectangle(cr, dx + 2, 318, 52, kFloor - 318);
        p.Linear(dx, 0, dx + 56, 0, {{0, Palette::Ivory}, {1, Palette::Ivory.Darker(0.18)}});
        cairo_fill(cr);
        for (int panel = 0; panel < 2; ++panel) {
            cairo_rectangle(cr, dx + 10, 330 + panel * 58, 36, 46);
        }
        p.GoldSource(dx, 318, dx + 56, kFloor);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (double x : {30.0, 200.0, 370.0, 654.0, 824.0, 994.0}) {
        k.Column(x, 58, kFloor, 30, Palette::Ivory.Darker(0.06));
    }
    // Coved ceiling with a gilt cornice.
    cairo_rectangle(cr, 0, 0, kW, 50);
    p.Linear(0, 0, 0, 50, {{0, Palette::Ivory.Darker(0.1)}, {1, Palette::Ivory}});
    cairo_fill(cr);
    // Dentils 10 pixels wide every 18 pixels under the cove.
    for (int x = 0; x < kW; x += 18) cairo_rectangle(cr, x, 40, 10, 10);
    p.Color(Palette::Ivory.Darker(0.3));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 50, kW, 7);
    p.GoldSource(0, 50, 0, 57);
    cairo_fill(cr);
    // The sconces are lit only for the ball.
    for (double x : {200.0, 370.0, 654.0, 824.0}) Sconce(p, k, x, 200, full);
    k.Parquet(kFloor, Palette::Bronze.Darker(0.2).Mix(Palette::GoldLight, 0.1), Palette::Ink);
    // Chairs along the wall, with the pianoforte in the left corner.
    const double chairs[] = {70, 160, 240, 330, 694, 784, 864, 954};
    if (full) {
        cairo_move_to(cr, 20, kFloor + 40);
        cairo_line_to(cr, 120, kFloor + 40);
        cairo_line_to(cr, 112, kFloor + 8);
        cairo_line_to(cr, 26, kFloor + 8);
        cairo_close_path(cr);
        p.Linear(20, 0, 120, 0,
                 {{0, Palette::Bronze.Darker(0.4)}, {1, Palette::Bronze.Darker(0.15)}});
        cairo_fill(cr);
        for (double x : chairs) Chair(p, x, kFloor + 14);
        k.Chandelier(230, 40, 78);
        k.Chandelier(794, 40, 78);
        k.Chandelier(512, 28, 92);
        // Candle light pooling on the floor and the dancers.
        for (double x : {230.0, 512.0, 794.0}) p.Glow(x, 560, 360, Palette::Candle, 0.2);
        const Rgb gowns[] = {Palette::Ivory,
                             Palette::Blush,
                             Palette::Navy.Lighter(0.62),
                             Palette::GoldLight,
                             Palette::Rose.Lighter(0.3),
                             Palette::Green.Lighter(0.6)};
        const Rgb coats[] = {Palette::NavyDeep, Palette::Ink.Darker(0.3), Palette::GreenDeep,
                             Palette::RoseDeep.Darker(0.35), Palette::Navy};
        // x and y place the feet, s scales the figure, and pair chooses a dancing pair over a
        // strolling couple.
        struct Place {
            double x, y, s;
            bool pair;
        };
        // Dancing pairs down the room, strolling couples between them; the middle of the
        // nearest row is left open.
        const Place dancers[] = {
            {120, 498, 0.74, true},  {250, 502, 0.76, false}, {390, 496, 0.74, true},
            {640, 498, 0.74, true},  {770, 502, 0.76, false}, {900, 498, 0.74, true},
            {60, 552, 0.94, false},  {200, 560, 0.96, true},  {360, 556, 0.96, true},
            {520, 552, 0.94, false}, {680, 558, 0.96, true},  {840, 560, 0.96, true},
            {980, 552, 0.94, false}, {110, 640, 1.22, true},  {310, 650, 1.24, false},
            {720, 650, 1.24, true},  {910, 642, 1.22, true},  {30, 760, 1.6, true},
            {1000, 764, 1.6, false}};
        int i = 0;
        for (const Place& d : dancers) {
            // Coats cycle every five places. Since 7 leaves 1 when divided by 6, the gown index is
            // just (i + 3) % 6: place 0 wears GoldLight, place 1 Rose.
            const Rgb& coat = coats[i % 5];
            const Rgb& gown = gowns[(i * 7 + 3) % 6];
            if (d.pair) {
                cairo_save(cr);
                cairo_translate(cr, d.x, 0);
                // i counts every place, strolling couples too. Translating first and drawing at 0
                // makes the flip mirror the pair about its own centre.
                if (i % 3 == 1) cairo_scale(cr, -1, 1);
                DancingPair(p, 0, d.y, d.s, coat, gown);
                cairo_restore(cr);
            } else {
                // Strolling couples get their shadow here, 6 s to the right of their x.
                p.EllipsePath(d.x + 6 * d.s, d.y, 30 * d.s, 5 * d.s);
                p.Color(Palette::Black, 0.22);
                cairo_fill(cr);
                k.Couple(d.x, d.y, d.s, coat, gown, false);
            }
            ++i;
        }
    } else {
        DustSheet(p, 70, kFloor + 44, 120, 62);
        for (int i = 1; i < 8; ++i) DustSheet(p, chairs[i], kFloor + 18, 46, 66);
        BaggedChandelier(p, 230, 40, 78);
        BaggedChandelier(p, 794, 40, 78);
        BaggedChandelier(p, 512, 28, 92);
        // Night in the shut room: deep blue shade, moonlight laid across the boards.
        cairo_rectangle(cr, 0, 0, kW, kH);
        p.Color(Palette::NavyDeep.Darker(0.3), 0.64);
        cairo_fill(cr);
        for (double cx : windows) {
            // Beams lean away from the middle in proportion to the window's distance from it: the
            // window at 115 leans about 139 pixels left and the one at 909 about 139 right.
            const double lean = (cx - 512) * 0.35;
            cairo_move_to(cr, cx - 46, kFloor + 4);
            cairo_line_to(cr, cx + 46, kFloor + 4);
            cairo_line_to(cr, cx + 80 + lean, kH);
            cairo_line_to(cr, cx - 80 + lean, kH);
            cairo_close_path(cr);
            // Brightest by the glass, fading as it reaches across the room.
            cairo_pattern_t* beam = cairo_pattern_create_linear(0, kFloor, 0, kH);
            const Rgb moon = Palette::Silver.Lighter(0.3);
            cairo_pattern_add_color_stop_rgba(beam, 0, moon.r, moon.g, moon.b, 0.16);
            cairo_pattern_add_color_stop_rgba(beam, 1, moon.r, moon.g, moon.b, 0.02);
            cairo_set_source(cr, beam);
            // cairo_set_source keeps its own reference to the pattern, so it can be destroyed here
            // before the fill.
            cairo_pattern_destroy(beam);
            cairo_fill(cr);
            // A faint wash over each window's glass.
            cairo_rectangle(cr, cx - 48, 114, 96, 276);
            p.Color(Palette::Silver.Lighter(0.3), 0.12);
            cairo_fill(cr);
        }
        p.Glow(512, 300, 500, Palette::Silver, 0.06);
    }
    // Clears the room scale so later drawing on this context is in plain canvas pixels.
    cairo_identity_matrix(cr);
    SceneKit::Finish(canvas, 6102, full ? 0.28 : 0.18, 0.45);
    return canvas;
}

// A night sky whose horizon sits at 660, a sleeping landscape with the hall, and the title logo
// centred at (512, 300).
Canvas IntroArt::LogoOnSky() const {
    Canvas canvas(kW, kH);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    SceneKit k(p, 6200);
    const double horizon = 660;
    k.Sky({{0, Palette::NavyDeep},
           {0.4, Palette::Navy.Lighter(0.08)},
           {0.72, Palette::Rose.Mix(Palette::Navy, 0.45)},
           {0.9, Palette::Candle.Darker(0.08)},
           {1, Palette::GoldLight}},
          horizon);
    k.Stars(140, 360);
    k.Moon(850, 120, 24);
    k.Clouds(6, 430, 580, Palette::Blush.Mix(Palette::Candle, 0.3), 0.3);
    // The county asleep under the sky, the hall's windows lit.
    cairo_rectangle(cr, 0, horizon - 10, kW, kH - horizon + 10);
    p.Linear(
        0, horizon, 0, kH,
        {{0, Palette::NavyDeep.Mix(Palette::RoseDeep, 0.3)}, {1, Palette::NavyDeep.Darker(0.5)}});
    cairo_fill(cr);
    k.Hills(horizon + 4, 12, 600, Palette::NavyDeep.Mix(Palette::RoseDeep, 0.25));
    k.Manor(512, horizon + 8, 200, 70, Palette::NavyDeep.Mix(Palette::Rose, 0.25), true);
    for (double x : {330.0, 390.0, 640.0, 700.0, 150.0, 880.0}) {
        // Tree heights come from SceneKit's own random stream, so they follow whatever it has
        // drawn before.
        k.Tree(x, horizon + 14, k.Rng().Range(50, 80), Palette::NavyDeep.Mix(Palette::Green, 0.3));
    }
    // A faint shade behind the lettering so it reads against the stars.
    cairo_save(cr);
    cairo_translate(cr, 512, 300);
    // Both stops are the same navy, so only the falloff matters. The vertical squash makes the
    // shade an ellipse about 760 by 342 pixels behind the lettering.
    cairo_scale(cr, 1, 0.45);
    p.Radial(0, 0, 0, 380, {{0, Palette::NavyDeep}, {1, Palette::NavyDeep}}, {0.45, 0});
    cairo_arc(cr, 0, 0, 380, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    p.TitleLogo(512, 300, 152, 340);
    SceneKit::Finish(canvas, 6201, 0.2, 0.4);
    return canvas;
}

// value picks the card; Generate passes 13, 12 and 11 for the King, Queen and Jack. The card face
// is drawn at kCardScale and centred on the canvas. The shadow is inset 3 pixels at the sides and
// dropped 7, so it peeks out below.
Canvas IntroArt::LargeCourt(int value) const {
    Canvas canvas(CARD_W, CARD_H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    const double w = CardArt::W * kCardScale, h = CardArt::H * kCardScale;
    const double x = (CARD_W - w) / 2, y = (CARD_H - h) / 2;
    p.SoftShadow(x + 3, y + 7, w - 6, h - 8, 6 * kCardScale, 7, 0.45);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, kCardScale, kCardScale);
    CardArt(fonts, out).DrawFace(p, value, 0, false);
    cairo_restore(cr);
    return canvas;
}

// Draws an enlarged story card by hand rather than through CardArt: the ivory body, a gilt inner
// line, Bella's portrait in a pearled oval, her name, a rose spray, and a rose with a red pip in
// each corner.
Canvas IntroArt::LargeStoryCard() const {
    Canvas canvas(CARD_W, CARD_H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    const double w = CardArt::W * kCardScale, h = CardArt::H * kCardScale;
    const double x = (CARD_W - w) / 2, y = (CARD_H - h) / 2, r = 6 * kCardScale;
    p.SoftShadow(x + 3, y + 7, w - 6, h - 8, r, 7, 0.45);
    // The card itself, as the decorated faces are: ivory with a gilt line inside the edge.
    p.RoundRectPath(x, y, w, h, r);
    p.Linear(x, y, x + w * 0.4, y + h, {{0, Palette::Ivory.Lighter(0.4)}, {1, Palette::Parchment}});
    cairo_fill_preserve(cr);
    p.Color(Palette::Ink.Mix(Palette::ParchmentDark, 0.45), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The inner gilt line sits 14 pixels inside the edge with a corner radius 8 smaller.
    p.RoundRectPath(x + 14, y + 14, w - 28, h - 28, r - 8);
    p.GoldSource(x, y, x + w, y + h);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Bella in an oval against a blush sky.
    const double cx = CARD_W / 2.0, cy = 222, rx = 118, ry = 146;
    const Canvas portrait = CastArt(fonts, out).Portrait("Bella");
    cairo_save(cr);
    p.EllipsePath(cx, cy, rx, ry);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, CARD_W, CARD_H);
    p.Radial(cx + 30, cy - 50, 10, ry * 1.2,
             {{0, Palette::Ivory}, {0.6, Palette::Blush.Lighter(0.2)}, {1, Palette::Rose}},
             {1, 1, 1});
    cairo_fill(cr);
    // The portrait is scaled by 1.18 about the oval's centre. Its point (196, 138) lands on that
    // centre.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.18, 1.18);
    cairo_translate(cr, -200 + 4, -(104 + 34));
    cairo_set_source_surface(cr, portrait.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    p.EllipsePath(cx, cy, rx, ry);
    p.GoldSource(cx - rx, cy - ry, cx + rx, cy + ry);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // Forty pearls at steps of pi / 20 go once round, 9 pixels outside the gilt oval.
    for (int i = 0; i < 40; ++i) {
        const double a = i * kPi / 20;
        p.Pearl(cx + std::cos(a) * (rx + 9), cy + std::sin(a) * (ry + 9), 3.2);
    }
    // The rose under the portrait, and a rose in every corner where the index would be.
    p.Color(Palette::RoseDeep);
    p.Text(FontId::GaramondItalic, 30, "Miss Bella Marlowe", cx, 414, Align::Centre);
    const double ry0 = 462;
    for (int side = -1; side <= 1; side += 2) {
        p.Leaf(cx + side * 14, ry0 + 8, 44, side < 0 ? kPi * 0.92 : kPi * 0.08,
               Palette::Green.Lighter(0.1));
        p.Flourish(cx + side * 70, ry0 + 28, 50, side > 0, true, Palette::Gold, 3);
    }
    p.Rose(cx, ry0, 28, Palette::Rose);
    for (int corner = 0; corner < 4; ++corner) {
        // corner % 2 picks the right side and corner / 2 the bottom. The suit pip is set 26 pixels
        // from the rose towards the card's middle.
        const double px = corner % 2 ? x + w - 40 : x + 40;
        const double py = corner / 2 ? y + h - 42 : y + 42;
        p.Rose(px, py, 13, Palette::Rose);
        p.FillSuit(0, px, py + (corner / 2 ? -26 : 26), 16, Palette::CardRed);
    }
    return canvas;
}

// A 760 by 240 caption: the words "England, 1812" centred on x 380, with a gilt rule, flourishes
// and a rose beneath.
Canvas IntroArt::Caption() const {
    Canvas canvas(760, 240);
    Painter p(canvas.Cr(), fonts);
    // Garamond's old-style figures read as letters at this size: the year is set in
    // Libertine's lining ones.
    const std::string words = "England, ", year = "1812";
    const double size = 112;
    // The run is measured as two parts in their two fonts, the year at 0.92 of the size, so the
    // centring matches what is drawn.
    const double left = 380 - (p.TextWidth(FontId::GaramondItalic, size, words) +
                               p.TextWidth(FontId::LibertineItalic, size * 0.92, year)) /
                                  2;
    p.GoldText(FontId::GaramondItalic, size, words, left, 132, Align::Left, 2.8);
    // The year starts exactly where the Garamond words end.
    p.GoldText(FontId::LibertineItalic, size * 0.92, year,
               left + p.TextWidth(FontId::GaramondItalic, size, words), 132, Align::Left, 2.8);
    // A ruled line under it with a rose at the middle.
    cairo_t* cr = canvas.Cr();
    for (int side = -1; side <= 1; side += 2) {
        // Each half of the rule stops 24 pixels from the middle, leaving room for the rose, and
        // runs out to 230; the flourishes sit just past the ends.
        cairo_move_to(cr, 380 + side * 24, 178);
        cairo_line_to(cr, 380 + side * 230, 178);
        p.GoldSource(0, 174, 0, 182);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        p.Flourish(380 + side * 252, 186, 34, side < 0, true, Palette::Gold, 2.2);
    }
    p.Rose(380, 178, 14, Palette::Rose);
    return canvas;
}

// A moonlit garden framed in gilt. The planting stays in the outer thirds and a dark band shades
// the middle, leaving room for the scrolling credits.
Canvas IntroArt::Credits() const {
    Canvas canvas(kW, kH);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    SceneKit k(p, 6300);
    cairo_rectangle(cr, 0, 0, kW, kH);
    p.Radial(512, 330, 40, 700,
             {{0, Palette::Navy.Darker(0.05)},
              {0.6, Palette::NavyDeep},
              {1, Palette::NavyDeep.Darker(0.5)}},
             {1, 1, 1});
    cairo_fill(cr);
    k.Stars(70, 300);
    k.Moon(900, 110, 22);
    // A night garden kept to the outer thirds: yews, roses on a trellis, a balustrade.
    const Rgb yew = Palette::GreenDeep.Mix(Palette::NavyDeep, 0.5);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            // Three poplars on each side stand 250, 340 and 430 pixels from the middle, growing
            // taller as they go outward.
            const double x = 512 + side * (250 + i * 90);
            k.Poplar(x, 640 - i * 6, 220 + i * 60, yew.Lighter(0.06 * i));
        }
        const double tx = side < 0 ? 40 : kW - 200;
        cairo_set_line_width(cr, 2);
        p.Color(Palette::Parchment.Mix(Palette::Navy, 0.6), 0.6);
        // Nine crossing pairs of diagonals make a lattice about 260 pixels wide from tx, stroked
        // all at once.
        for (int i = 0; i <= 8; ++i) {
            cairo_move_to(cr, tx + i * 20, 360);
            cairo_line_to(cr, tx + i * 20 + 100, 620);
            cairo_move_to(cr, tx + i * 20 + 100, 360);
            cairo_line_to(cr, tx + i * 20, 620);
        }
        cairo_stroke(cr);
        // Each side has its own seed, so the roses on one side do not move when the other side's
        // draws change.
        Random roses(side < 0 ? 6301 : 6302);
        for (int i = 0; i < 16; ++i) {
            p.Leaf(tx + roses.Range(0, 250), roses.Range(380, 610), 12, roses.Range(0, 2 * kPi),
                   yew.Lighter(0.15));
            p.Rose(tx + roses.Range(10, 250), roses.Range(380, 610), roses.Range(6, 10),
                   Palette::Rose.Mix(Palette::Navy, 0.35));
        }
    }
    cairo_rectangle(cr, 0, 640, kW, kH - 640);
    p.Linear(0, 640, 0, kH,
             {{0, Palette::NavyDeep.Lighter(0.08)}, {1, Palette::NavyDeep.Darker(0.4)}});
    cairo_fill(cr);
    const Rgb stone = Palette::Parchment.Mix(Palette::Navy, 0.6);
    cairo_rectangle(cr, 0, 628, kW, 14);
    cairo_rectangle(cr, 0, 690, kW, 12);
    p.Color(stone);
    cairo_fill(cr);
    // Balusters every 24 pixels between the two stone rails.
    for (double x = 12; x < kW; x += 24) p.EllipsePath(x, 666, 7, 22);
    p.Color(stone.Darker(0.2));
    cairo_fill(cr);
    // Shade the middle third so the words stand clear.
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, kW, 0);
    // The shade is clear to 26 percent of the width, deepens to 0.75 by 36 percent, holds there to
    // 64 percent (about x 369 to 655), and fades out again by 74 percent.
    const double stops[][2] = {{0, 0}, {0.26, 0}, {0.36, 0.75}, {0.64, 0.75}, {0.74, 0}, {1, 0}};
    for (const auto& s : stops) {
        cairo_pattern_add_color_stop_rgba(band, s[0], Palette::NavyDeep.r, Palette::NavyDeep.g,
                                          Palette::NavyDeep.b, s[1]);
    }
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    // The gilt frame.
    p.GoldFrame(14, 14, kW - 28, kH - 28, 26, 8);
    cairo_set_line_width(cr, 1.2);
    p.Color(Palette::Gold, 0.6);
    p.RoundRectPath(32, 32, kW - 64, kH - 64, 16);
    cairo_stroke(cr);
    CornerFlourishes(p, 38, 38, kW - 76, kH - 76, 60);
    // Roses at the middle of the left and right frame edges.
    for (int side = 0; side < 2; ++side) p.Rose(side ? kW - 18 : 18, kH / 2.0, 13, Palette::Rose);
    SceneKit::Finish(canvas, 6303, 0.15, 0.45);
    return canvas;
}

// The maker's mark: a gilt ring with a hearth fire inside, a quill crossing its lower right as the
// tail of a Q, then the name, an underline and a tagline to the right.
Canvas IntroArt::MakerLogo() const {
    Canvas canvas(600, 300);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    const double cx = 140, cy = 146, r = 86;
    // A hearth fire inside the ring of the Q.
    p.Glow(cx, cy + 8, r * 1.2, Palette::Candle, 0.35);
    // Tongues: offset, half width, height, lean of the tip.
    const double tongues[][4] = {
        {-20, 16, 58, -16}, {20, 15, 62, 14}, {-4, 22, 104, 12}, {6, 12, 70, -10}};
    for (const auto& t : tongues) {
        // All the tongues stand on the grate line at cy + 46. The tip is pushed sideways by the
        // lean, and the sides bulge past the half width before narrowing to the base.
        const double fx = cx + t[0], base = cy + 46, h = t[2], half = t[1], tip = fx + t[3];
        cairo_move_to(cr, tip, base - h);
        cairo_curve_to(cr, tip + half * 0.2, base - h * 0.65, fx + half * 1.4, base - h * 0.5,
                       fx + half, base - 6);
        cairo_curve_to(cr, fx + half * 0.6, base + 3, fx - half * 0.6, base + 3, fx - half,
                       base - 6);
        cairo_curve_to(cr, fx - half * 1.3, base - h * 0.3, tip - half * 0.9, base - h * 0.45, tip,
                       base - h);
        cairo_close_path(cr);
        p.Linear(0, base - h, 0, base,
                 {{0, Palette::GoldLight.Lighter(0.3)},
                  {0.45, Palette::Candle},
                  {0.8, Palette::Rose},
                  {1, Palette::RoseDeep}});
        cairo_fill(cr);
    }
    // The grate the fire sits on.
    cairo_rectangle(cr, cx - 40, cy + 46, 80, 6);
    p.GoldSource(cx - 40, cy + 46, cx + 40, cy + 52);
    cairo_fill(cr);
    // The ring.
    cairo_set_line_width(cr, 16);
    // A dark copy offset by (3, 4) goes under the gold ring as its shadow, then a fine dark line
    // runs just inside the ring.
    cairo_arc(cr, cx + 3, cy + 4, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    p.GoldSource(cx - r, cy - r, cx + r, cy + r);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r - 8, 0, 2 * kPi);
    cairo_set_line_width(cr, 1.2);
    p.Color(Palette::GoldDark);
    cairo_stroke(cr);
    // The quill that makes the Q's tail: a feather on a gilt shaft, nib down and right.
    cairo_save(cr);
    // The quill's origin sits at (cx + 0.55 r, cy + 0.55 r), inside the ring on the lower right.
    // After the quarter-turn rotation the feather's +x axis points down and to the right.
    cairo_translate(cr, cx + r * 0.55, cy + r * 0.55);
    cairo_rotate(cr, kPi / 4);
    cairo_move_to(cr, -46, 0);
    cairo_curve_to(cr, -20, -20, 40, -16, 74, 0);
    cairo_curve_to(cr, 40, 12, -20, 16, -46, 0);
    cairo_close_path(cr);
    p.Linear(-46, -16, -46, 16,
             {{0, Palette::Ivory.Lighter(0.3)}, {1, Palette::Parchment.Darker(0.08)}});
    cairo_fill_preserve(cr);
    p.Color(Palette::GoldDark, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.9);
    p.Color(Palette::ParchmentDark.Darker(0.2), 0.7);
    // Ten pairs of barbs from u = -36 to 54 slant back from the spine; each pair gets a little
    // shorter further from the origin.
    for (int i = 0; i < 10; ++i) {
        const double u = -36 + i * 10;
        cairo_move_to(cr, u, 0);
        cairo_line_to(cr, u - 8, -9 + std::abs(u) * 0.04);
        cairo_move_to(cr, u, 0);
        cairo_line_to(cr, u - 8, 9 - std::abs(u) * 0.04);
    }
    cairo_stroke(cr);
    // The gilt shaft runs from -56 to 96 through the feather, and the ink nib runs from 96 to 110.
    cairo_move_to(cr, -56, 0);
    cairo_line_to(cr, 96, 0);
    p.GoldSource(-56, -2, 96, 2);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 96, -3);
    cairo_line_to(cr, 110, 0);
    cairo_line_to(cr, 96, 3);
    cairo_close_path(cr);
    p.Color(Palette::Ink);
    cairo_fill(cr);
    cairo_restore(cr);
    // The maker's name.
    const std::string name = "Quellborne";
    double size = 84;
    while (p.TextWidth(FontId::GaramondItalic, size, name) > 330) size -= 2;
    p.GoldText(FontId::GaramondItalic, size, name, 258, 160, Align::Left, 2.2);
    // The name's right end bounds the underline and sets the tagline's centre.
    const double end = 258 + p.TextWidth(FontId::GaramondItalic, size, name);
    cairo_move_to(cr, 262, 186);
    cairo_line_to(cr, end, 186);
    p.GoldSource(0, 184, 0, 188);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    p.Color(Palette::Ivory, 0.9);
    p.Text(FontId::GaramondItalic, 24, "makers of games by the fire", (262 + end) / 2, 216,
           Align::Centre);
    return canvas;
}

Canvas IntroArt::SplashBackground() const {
    Canvas canvas(kW, kH);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    cairo_rectangle(cr, 0, 0, kW, kH);
    p.Radial(512, 400, 20, 720,
             {{0, Palette::RoseDeep.Mix(Palette::Bronze, 0.4).Darker(0.45)},
              {0.45, Palette::Navy.Mix(Palette::RoseDeep, 0.3).Darker(0.4)},
              {1, Palette::NavyDeep.Darker(0.6)}},
             {1, 1, 1});
    cairo_fill(cr);
    // Soft out-of-focus lights, as of a fire seen through a half-closed eye.
    Random rng(6400);
    // Forty-six large dim discs, some running past the edges, about 60 percent in candle colour
    // and the rest rose.
    for (int i = 0; i < 46; ++i) {
        const double x = rng.Range(-40, kW + 40), y = rng.Range(-40, kH + 40);
        const double r = rng.Range(14, 70);
        const Rgb c = rng.Unit() < 0.6 ? Palette::Candle : Palette::Rose.Lighter(0.2);
        const double a = rng.Range(0.03, 0.09);
        p.Radial(x, y, 0, r, {{0, c}, {0.8, c}, {1, c}}, {a, a * 0.8, 0});
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Small gold sparks, kept to the lower 70 percent of the frame.
    for (int i = 0; i < 80; ++i) {
        const double x = rng.Range(0, kW), y = rng.Range(kH * 0.3, kH);
        cairo_arc(cr, x, y, rng.Range(0.8, 2.0), 0, 2 * kPi);
        p.Color(Palette::GoldLight, rng.Range(0.15, 0.5));
        cairo_fill(cr);
    }
    SceneKit::Finish(canvas, 6401, 0.3, 0.5);
    return canvas;
}

// Each file name here must match Preview's list exactly, spelling included, or Preview fails to
// load it.
void IntroArt::Generate() {
    out.Jpeg(Panorama(), "graphics/Intro/panarama.jpg");
    out.Jpeg(Ballroom(false), "graphics/Intro/BallroomEmpty.jpg");
    out.Jpeg(Ballroom(true), "graphics/Intro/BallroomFull.jpg");
    out.Jpeg(LogoOnSky(), "graphics/Intro/Logo on Sky.jpg");
    out.Png(LargeCourt(13), "graphics/Intro/Large King.png");
    out.Png(LargeCourt(12), "graphics/Intro/Large Queen.png");
    out.Png(LargeCourt(11), "graphics/Intro/Large Jack.png");
    out.Png(LargeStoryCard(), "graphics/Intro/Large Henry Card.png");
    out.Png(Caption(), "graphics/Intro/England 1812.png");
    out.Jpeg(Credits(), "graphics/Backgrounds/credits.jpg");
    out.Png(MakerLogo(), "quellborne.png");
    out.Jpeg(SplashBackground(), "splashbg.jpg");
}

// Reads the generated pictures back from dataDir into a 1640 by 3000 contact sheet and writes it
// to outPng. error must be empty on entry: any text in it after a load makes the function return
// false at once. The sheet has two 800-pixel cells per row with 20-pixel margins.
bool IntroArt::Preview(const FontLibrary& fonts, const std::string& dataDir,
                       const std::string& outPng, std::string& error) {
    // This order fixes the pics indices used below: 0 is the panorama, 5 the splash, 6 the maker
    // logo, 7 the caption, and 8 to 11 the four large cards.
    const std::vector<std::string> names = {"graphics/Intro/panarama.jpg",
                                            "graphics/Intro/BallroomEmpty.jpg",
                                            "graphics/Intro/BallroomFull.jpg",
                                            "graphics/Intro/Logo on Sky.jpg",
                                            "graphics/Backgrounds/credits.jpg",
                                            "splashbg.jpg",
                                            "quellborne.png",
                                            "graphics/Intro/England 1812.png",
                                            "graphics/Intro/Large King.png",
                                            "graphics/Intro/Large Queen.png",
                                            "graphics/Intro/Large Jack.png",
                                            "graphics/Intro/Large Henry Card.png"};
    std::vector<Canvas> pics;
    for (const std::string& name : names) {
        pics.push_back(Canvas::Load(dataDir + "/" + name, error));
        if (!error.empty()) return false;
    }
    const double m = 20, cell = 800;
    Canvas sheet(1640, 3000);
    Painter p(sheet.Cr(), fonts);
    cairo_t* cr = sheet.Cr();
    cairo_rectangle(cr, 0, 0, sheet.Width(), sheet.Height());
    p.Color(Palette::Ink.Darker(0.5));
    cairo_fill(cr);
    // Draws a picture scaled to width w at (x, y).
    auto put = [&](const Canvas& c, double x, double y, double w) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, w / c.Width(), w / c.Width());
        cairo_set_source_surface(cr, c.Surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    };
    // Converts screen pixels to sheet pixels: 800 / 1024 = 0.78125.
    const double screen = cell / kW;
    put(pics[0], m, m, 1600);
    // The next row starts below the panorama's scaled height plus a margin.
    double y = m + 1600.0 * PANORAMA_H / PANORAMA_W + m;
    put(pics[1], m, y, cell);
    put(pics[2], m + cell, y, cell);
    y += cell * BALLROOM_H / BALLROOM_W + m;
    put(pics[3], m, y, cell);
    put(pics[4], m + cell, y, cell);
    // Credits words as the scroller sets them: headers in white, names in gold.
    const char* lines[] = {"*Rosewick", "a Regency card romance", "", "*Design", "Quellborne", "",
                           "*Pictures", "drawn by our own hand"};
    for (int i = 0; i < 8; ++i) {
        const bool header = lines[i][0] == '*';
        p.Color(header ? Rgb{240 / 255.0, 240 / 255.0, 240 / 255.0}
                       : Rgb{248 / 255.0, 194 / 255.0, 99 / 255.0});
        p.Text(FontId::GaramondBold, 26 * screen, header ? lines[i] + 1 : lines[i], m + cell * 1.5,
               y + (80 + i * 40) * screen, Align::Centre);
    }
    y += cell * kH / kW + m;
    // The splash as it stands at full: the logo centred on its background.
    put(pics[5], m, y, cell);
    // The logo is shown at its own size on screen and centred in the cell.
    put(pics[6], m + (cell - pics[6].Width() * screen) / 2,
        y + (cell * kH / kW - pics[6].Height() * screen) / 2, pics[6].Width() * screen);
    // The caption over the panorama's first screen.
    cairo_save(cr);
    // The clip keeps the panorama, scaled to screen size, to its first screen width inside the
    // right cell. The caption goes on top, centred, 120 screen pixels from the top.
    cairo_rectangle(cr, m + cell, y, cell, cell * kH / kW);
    cairo_clip(cr);
    put(pics[0], m + cell, y, PANORAMA_W * screen);
    cairo_restore(cr);
    put(pics[7], m + cell + (cell - pics[7].Width() * screen) / 2, y + 120 * screen,
        pics[7].Width() * screen);
    y += cell * kH / kW + m;
    // The four large cards are shown at their own pixel width, 400 sheet pixels apart.
    for (int i = 0; i < 4; ++i) put(pics[8 + i], m + i * 400, y, CARD_W);
    return WritePreview(sheet, outPng, error);
}
