/*
 * Paints the shop screen's drawing room. It produces a background of ceiling, walls, floor and the
 * mahogany band below, and every fixed or purchasable item as its own transparent PNG. It also
 * produces the 120-pixel sale cards, a gold panel and the band's icon buttons. Everything is drawn
 * in one 1024 × 768 room coordinate system. Each layer is painted on a margined room-sized canvas,
 * clipped and cropped at the corner listed for it in kLayers, so pasting the crop back at that
 * corner rebuilds the room. Generate writes the files; Furnished reads them back and pastes the
 * layers a stage of purchases shows, using Drawn's rules.
 */
#include "RoomArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CourtPortrait.h"
#include "Emblems.h"
#include "Palette.h"
#include "Random.h"
#include "SceneKit.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// The room's size in pixels. The background, every layer and the vignette in FinishOwn are all
// laid out in this frame.
constexpr int kW = 1024;
constexpr int kH = 768;
// Layers are painted with a margin so the gown's train may reach past the left edge.
constexpr int kM = 8;
// The foot of the ceiling and cornice; UpperWall's wall begins here.
constexpr double kCornice = 54;
// The top of the dado rail. The upper wall ends here, and the dado panels run from kDado + 8 down
// to kFloor − 16.
constexpr double kDado = 430;
// The foot of the wall. The skirting occupies 496–512 and the parquet runs from here to kH.
constexpr double kFloor = 512;
// The top of the mahogany band. PaintedLayer clips every layer to above this line, and Band paints
// from here to kH.
constexpr double kBand = 640;
// Finishing of the room and every layer alike: a light bloom and a soft vignette, so the
// heroine at the left edge stays in the light.
constexpr double kLayerBloom = 0.14;
// The vignette's strength at the frame's outer radius. FinishOwn scales the darkening from 0
// inside radius 268.8 up to this value at radius 768 from the point (512, 345.6).
constexpr double kVignette = 0.28;

// The room's layers by their item numbers; MirrorBlue is the mirror showing the blue walls.
enum RoomLayer : int {
    // The numbers are the ids that Bought, Drawn and kLayers share. Fan1 to Fan3 must stay
    // consecutive, because PaintLayer turns id − Fan1 into the fan's kind 0, 1 or 2.
    BlueWalls = 1,
    Mirror = 2,
    Portrait1 = 3,
    Portrait2 = 4,
    Candelabra1 = 5,
    Candelabra2 = 6,
    Window = 7,
    FeastTable = 8,
    Teapot = 9,
    Chandelier = 10,
    Harpist = 11,
    Pianoforte = 12,
    SheetMusic = 13,
    CardTable = 14,
    Wig = 15,
    Tray = 16,
    Fan1 = 17,
    Fan2 = 18,
    Fan3 = 19,
    WoodenDoor = 20,
    WoodFix = 21,
    Conservatory = 22,
    Footman = 23,
    FootmanTray = 24,
    Phoenix = 25,
    PhoenixGold = 26,
    Cupid = 27,
    CupidGold = 28,
    Figure = 29,
    Head = 30,
    Arm = 31,
    ArmGloved = 32,
    Gloves1Left = 33,
    Gloves1Right = 34,
    Gloves2Left = 35,
    Gloves2Right = 36,
    BallDress = 37,
    Necklace = 38,
    Earrings = 39,
    Headdress1 = 40,
    Headdress2 = 41,
    Furniture = 42,
    Shadows = 43,
    Vases = 44,
    MirrorBlue = 45,
};

struct LayerInfo {
    // One of the RoomLayer values; PaintLayer dispatches on it.
    int id;
    // The base name under graphics/ShopScreen/items/, without ".png". Layers writes this name and
    // Furnished reads it.
    const char* file;
    // The layer's top-left in room pixels. PaintedLayer clips from (x + nudge, y), Layers crops
    // from that same point, and Furnished pastes there, so all three rely on the same sum.
    int x, y;
    // The shop draws a few layers a little off their listed place; they are painted there.
    int nudge;
    // -1 for a fixed layer; otherwise the strip card's file.
    const char* card;
    // −1 when nothing hides this layer. Otherwise it holds the id of an item whose purchase makes
    // Drawn skip this layer. For example, buying BallDress hides Figure, and buying Fan2 hides
    // Fan1.
    int replacedBy;
};

// In the shop's drawing order.
const LayerInfo kLayers[] = {
    {BlueWalls, "bluewalls", 0, 0, 0, "button_bluewalls", -1},
    {Mirror, "MirrorReflection1", 889, 203, 0, "button_mirror", -1},
    {Furniture, "TablesAndFireplace", 0, 398, 0, nullptr, -1},
    {Shadows, "CharacterShadows", 0, 268, 0, nullptr, -1},
    {WoodenDoor, "WoodenDoor", 430, 251, 0, nullptr, Conservatory},
    {WoodFix, "ConservatoryWoodFix", 406, 212, 0, nullptr, -1},
    {Conservatory, "Conservatory", 425, 242, 1, "button_conservatory", -1},
    {Footman, "FootmanDefault", 922, 343, 0, nullptr, Tray},
    {FootmanTray, "FootmanTrayHand", 922, 343, 0, nullptr, -1},
    {Tray, "Tray", 898, 384, 0, "button_tray", -1},
    {Wig, "Wig", 956, 347, 0, "button_wig", -1},
    {Phoenix, "Phoenix", 308, 168, -4, "button_phoenix1", PhoenixGold},
    {PhoenixGold, "PhoenixGold", 308, 168, -4, "button_phoenix2", -1},
    {Cupid, "Cupid", 624, 169, 2, "button_cupid1", CupidGold},
    {CupidGold, "CupidGold", 624, 169, 2, "button_cupid2", -1},
    {Portrait1, "Portrait1", 311, 278, -4, "button_portrait1", -1},
    {Portrait2, "Portrait2", 625, 278, 2, "button_portrait2", -1},
    {Vases, "Vases", 321, 364, 0, nullptr, -1},
    {Candelabra1, "Candelabra1", 49, 94, 0, "button_candelabra1", -1},
    {Candelabra2, "Candelabra2", 889, 94, 0, "button_candelabra2", -1},
    {Window, "WindowAndCurtains", 0, 0, 0, "button_window", -1},
    {FeastTable, "FeastTable", 0, 370, 0, "button_feasttable", -1},
    {Teapot, "Teapot", 132, 446, 0, "button_teapot", -1},
    {Chandelier, "Chandelier", 411, 0, 0, "button_chandelier", -1},
    {Harpist, "Harpist", 556, 338, 0, "button_harpist", -1},
    {Pianoforte, "Pianoforte", 630, 411, 0, "button_pianoforte", -1},
    {SheetMusic, "SheetMusic", 690, 421, 0, "button_sheetmusic", -1},
    {CardTable, "CardTable", 720, 598, 0, "button_cardtable", -1},
    {Figure, "Character", 1, 278, 0, nullptr, BallDress},
    {Head, "CharacterHead", 1, 278, 0, nullptr, -1},
    {Gloves1Left, "Gloves1 left", 9, 418, 0, "button_gloves1", Gloves2Left},
    {Gloves2Left, "Gloves2 left", 9, 418, 0, "button_gloves2", -1},
    {BallDress, "BallDress", -2, 363, 0, "button_balldress", -1},
    {Fan1, "fan1", 40, 471, 0, "button_fan1", Fan2},
    {Fan2, "fan2", 47, 475, 0, "button_fan2", Fan3},
    {Fan3, "fan3", 46, 472, 0, "button_fan3", -1},
    {Arm, "Arm", 1, 278, 0, nullptr, Gloves1Right},
    {ArmGloved, "ArmGloved", 1, 278, 0, nullptr, -1},
    {Gloves1Right, "Gloves1 right", 9, 418, 0, nullptr, Gloves2Right},
    {Gloves2Right, "Gloves2 right", 9, 418, 0, nullptr, -1},
    {Necklace, "necklace", 50, 358, 0, "button_necklace", -1},
    {Earrings, "earring", 50, 328, 0, "button_earrings", -1},
    {Headdress1, "headdress1 with hair", 38, 280, 0, "button_headdress1", Headdress2},
    {Headdress2, "headdress2 with hair", 38, 277, 0, "button_headdress2", -1},
};

// Kept out of kLayers, so Drawn never considers it on its own. Layers writes it right after
// Mirror, and Furnished uses its file in Mirror's place when BlueWalls is bought. Its position
// matches Mirror's.
const LayerInfo kMirrorBlue{MirrorBlue, "MirrorReflection2", 889, 203, 0, nullptr, -1};

// The room's colours: rose walls, ivory mouldings, honey parquet, and the blue of the
// papered walls; light falls warm from the window and the chandelier, up and to the left.
const Rgb kWallRose = Palette::Blush.Mix(Palette::Rose, 0.42);
// The blue of the papered walls. It is also used in the blue mirror's reflection, the wallpaper
// roll card and the roller icon.
const Rgb kWallBlue{0.560, 0.680, 0.820};
const Rgb kMoulding = Palette::Ivory.Darker(0.04);
const Rgb kFloorWood{0.600, 0.400, 0.230};
const Rgb kMahogany{0.380, 0.170, 0.110};
const Rgb kMarble{0.950, 0.930, 0.900};
const Rgb kHair = Palette::Ink.Lighter(0.1);
const Rgb kDayDress = Palette::Ivory.Mix(Palette::Blush, 0.35);
const Rgb kGown = Palette::Rose.Lighter(0.12);
const Rgb kLivery = Palette::Navy.Lighter(0.08);
const Rgb kGlove = Palette::Ivory.Lighter(0.4);
// Ivory tinged with gold: the footman's breeches, and, lightened by 0.35, the long satin gloves.
const Rgb kSilk = Palette::Ivory.Mix(Palette::Gold, 0.12);

struct Pt {
    // A point in room pixels. It is also used as the three control points of the quadratic curves
    // that OnCurve evaluates.
    double x, y;
};

// A full circle as its own sub-path, so several can be filled together.
void Circle(cairo_t* cr, double x, double y, double r) {
    // cairo_arc draws a line from any current point to the start of the arc. Opening a new
    // sub-path first keeps each circle separate, so loops can add many circles and fill them all
    // at once.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void Fill(const Painter& p, const Rgb& c, double a = 1.0) {
    // Sets a flat colour and fills the current path. The fill consumes the path, so the next shape
    // starts clean.
    p.Color(c, a);
    cairo_fill(p.Cr());
}

void Rect(const Painter& p, double x, double y, double w, double h, const Rgb& c, double a = 1.0) {
    cairo_rectangle(p.Cr(), x, y, w, h);
    Fill(p, c, a);
}

// A point on the quadratic curve a-c-b.
Pt OnCurve(Pt a, Pt c, Pt b, double t) {
    // The quadratic Bézier point (1−t)²a + 2(1−t)t·c + t²b. At t = 0.5 this is 0.25a + 0.5c +
    // 0.25b, so the curve passes through a and b but only bends toward c.
    const double u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x,
            u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

// The outline of a limb along the curve a-c-b between t0 and t1, w0 wide at a, w1 at b.
void LimbPath(const Painter& p, Pt a, Pt c, Pt b, double t0, double t1, double w0, double w1) {
    cairo_t* cr = p.Cr();
    // Seventeen samples between t0 and t1. At each one, the direction is taken from points 0.01
    // before and after, clamped to [0, 1], so at the ends it becomes a one-sided difference.
    const int steps = 16;
    std::vector<Pt> left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + (t1 - t0) * i / steps;
        const Pt q = OnCurve(a, c, b, t);
        const Pt q2 = OnCurve(a, c, b, std::min(1.0, t + 0.01));
        const Pt q1 = OnCurve(a, c, b, std::max(0.0, t - 0.01));
        double dx = q2.x - q1.x, dy = q2.y - q1.y;
        // The floor of 1e-6 avoids dividing by zero if the two neighbouring samples coincide.
        const double len = std::max(1e-6, std::hypot(dx, dy));
        dx /= len;
        dy /= len;
        // The width is interpolated on the absolute t, not on the fraction between t0 and t1. For
        // example, a glove drawn from t 0.56 with widths 14.5 to 10 starts 14.5 − 4.5·0.56 ≈ 12 px
        // wide.
        const double w = (w0 + (w1 - w0) * t) / 2;
        // The left and right edges sit half a width either side of the curve, along its normal
        // (−dy, dx) and its opposite.
        left.push_back({q.x - dy * w, q.y + dx * w});
        right.push_back({q.x + dy * w, q.y - dx * w});
    }
    // The outline runs down the left edge, rounds the far end with a cap, and comes back up the
    // right edge. The start stays cut straight across, to be hidden under a sleeve, cuff or body.
    cairo_move_to(cr, left[0].x, left[0].y);
    for (const Pt& q : left) cairo_line_to(cr, q.x, q.y);
    const Pt end = OnCurve(a, c, b, t1);
    const double we = (w0 + (w1 - w0) * t1) / 2;
    // arc_negative from the left edge's angle to the right edge's angle sweeps the cap around the
    // far side of the end point, with its radius equal to the end's half-width.
    cairo_arc_negative(cr, end.x, end.y, we,
                       std::atan2(left.back().y - end.y, left.back().x - end.x),
                       std::atan2(right.back().y - end.y, right.back().x - end.x));
    for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
}

// A rounded limb shaded across its width: lit on the right, where the room's light is.
void Limb(const Painter& p, Pt a, Pt c, Pt b, double t0, double t1, double w0, double w1,
          const Rgb& col) {
    LimbPath(p, a, c, b, t0, t1, w0, w1);
    // The gradient spans the control points' x range widened by w0 on both sides. It darkens the
    // left side and lightens the right, matching the room's light.
    const double x0 = std::min({a.x, b.x, c.x}) - w0, x1 = std::max({a.x, b.x, c.x}) + w0;
    p.Linear(x0, 0, x1, 0, {{0, col.Darker(0.14)}, {0.55, col}, {1, col.Lighter(0.25)}});
    cairo_fill(p.Cr());
}

// A soft shadow blob: a radial fade inside an ellipse.
void SoftEllipse(const Painter& p, double cx, double cy, double rx, double ry, double alpha) {
    cairo_t* cr = p.Cr();
    // Scaling a unit circle by rx and ry makes the radial fade follow the ellipse. The colour is a
    // fixed dark red-brown, with alpha falling to 60% at 0.6 of the radius and to 0 at the edge.
    // The save/restore pair removes the scale before the caller draws again.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.16, 0.07, 0.06, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.16, 0.07, 0.06, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.16, 0.07, 0.06, 0);
    cairo_set_source(cr, g);
    Circle(cr, 0, 0, 1);
    cairo_fill(cr);
    // cairo_set_source holds its own reference to the pattern, so destroying it after the fill
    // releases it without affecting what was drawn.
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// A small flame with its halo, tip at (x, y - s).
void Flame(const Painter& p, double x, double y, double s, double halo) {
    cairo_t* cr = p.Cr();
    // The halo has radius s·halo and is centred 0.45·s above the flame's base. With CandleStick's
    // s of 10 and a halo of 3, that is 30 px.
    p.Glow(x, y - s * 0.45, s * halo, Palette::Candle, 0.5);
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x + s * 0.4, y - s * 0.45, x + s * 0.35, y, x, y);
    cairo_curve_to(cr, x - s * 0.35, y, x - s * 0.4, y - s * 0.45, x, y - s);
    p.Linear(
        0, y - s, 0, y,
        {{0, Palette::GoldLight.Lighter(0.5)}, {1, Palette::Candle.Mix(Palette::CardRed, 0.25)}});
    cairo_fill(cr);
}

void CandleStick(const Painter& p, double x, double base, double h, double halo) {
    // The candle is h tall and 6 wide, standing on base. Its right 2.5 px are shaded, and a 2-px
    // wick sits on top. The flame's tip ends up at base − h − 11.
    Rect(p, x - 3, base - h, 6, h, Palette::White);
    Rect(p, x + 0.5, base - h, 2.5, h, Palette::Ivory.Darker(0.12));
    Rect(p, x - 0.4, base - h - 2, 0.8, 2, Palette::Ink);
    Flame(p, x, base - h - 1, 10, halo);
}

// A rose in bloom, with two leaves, for the vases and the gown.
void Bloom(const Painter& p, double x, double y, double r, const Rgb& c) {
    // The two leaves are drawn first so the rose's petals overlap their stems.
    p.Leaf(x - r * 1.2, y + r * 0.5, r * 1.4, kPi * 0.85, Palette::Green.Lighter(0.15));
    p.Leaf(x + r * 1.2, y + r * 0.4, r * 1.4, kPi * 0.1, Palette::Green);
    p.Rose(x, y, r, c);
}

// A gilt frame moulding along a rectangle, lit from the upper left.
void Moulding(const Painter& p, double x, double y, double w, double h, double width,
              double alpha) {
    cairo_t* cr = p.Cr();
    // A white highlight is stroked on the outer rectangle, then a darker gold line inset by width
    // at 0.6·width. Both are scaled by alpha, so the same moulding can be drawn fainter.
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_line_width(cr, width);
    p.Color(Palette::White, 0.35 * alpha);
    cairo_stroke(cr);
    cairo_rectangle(cr, x + width, y + width, w - 2 * width, h - 2 * width);
    cairo_set_line_width(cr, width * 0.6);
    p.Color(Palette::GoldDark, 0.35 * alpha);
    cairo_stroke(cr);
}

// ---------------------------------------------------------------------------------------
// The room's base: ceiling, cornice, walls with their panels, dado, skirting and parquet.

void WallLight(const Painter& p, double top, double bottom) {
    cairo_t* cr = p.Cr();
    // The chandelier's pool of light, the window's warmth on the left, shade in the corners.
    p.Radial(511, 170, 20, 620, {{0, Palette::Candle}, {1, Palette::Candle}}, {0.35, 0});
    cairo_rectangle(cr, 0, top, kW, bottom - top);
    cairo_fill(cr);
    p.Linear(0, 0, kW, 0,
             {{0, Palette::Ink}, {0.18, Palette::Ink}, {0.82, Palette::Ink}, {1, Palette::Ink}},
             0.0);
    // The side shade has alpha 0.22 at the left edge, is clear from 22% to 78% of the width, and
    // reaches 0.26 at the right edge.
    cairo_pattern_t* side = cairo_pattern_create_linear(0, 0, kW, 0);
    cairo_pattern_add_color_stop_rgba(side, 0, 0.2, 0.08, 0.08, 0.22);
    cairo_pattern_add_color_stop_rgba(side, 0.22, 0.2, 0.08, 0.08, 0);
    cairo_pattern_add_color_stop_rgba(side, 0.78, 0.2, 0.08, 0.08, 0);
    cairo_pattern_add_color_stop_rgba(side, 1, 0.2, 0.08, 0.08, 0.26);
    cairo_set_source(cr, side);
    cairo_rectangle(cr, 0, top, kW, bottom - top);
    cairo_fill(cr);
    cairo_pattern_destroy(side);
}

// The upper wall between cornice and dado rail in one colour, with damask and panels.
void UpperWall(const Painter& p, const Rgb& c, bool blue) {
    // Paints the whole upper wall, from kCornice to kDado, in one colour. As the BlueWalls layer,
    // it covers the rose wall beneath it entirely. blue swaps the ivory and blush accents for
    // white.
    cairo_t* cr = p.Cr();
    cairo_rectangle(cr, 0, kCornice, kW, kDado - kCornice);
    p.Linear(0, kCornice, 0, kDado, {{0, c.Darker(0.08)}, {0.5, c}, {1, c.Darker(0.05)}});
    cairo_fill(cr);
    // A frieze under the cornice.
    Rect(p, 0, kCornice, kW, 12, c.Darker(0.12));
    // Beads every 22 px along the frieze, 6 px below the cornice, all filled together at 35%.
    for (double x = 8; x < kW; x += 22) {
        p.EllipsePath(x, kCornice + 6, 6, 3);
    }
    Fill(p, blue ? Palette::White : Palette::Ivory, 0.35);
    // Damask: small lozenges and sprigs.
    const Rgb d = blue ? Palette::White : c.Lighter(0.35);
    // Rows run every 36 px from y 84 while below kDado, which makes ten rows.
    for (double y = kCornice + 30; y < kDado; y += 36) {
        // row is (y − 54) / 36 truncated: y 84 gives 0, 120 gives 1, 156 gives 2. Odd rows shift
        // by 17 px, half the 34-px pitch, which gives a staggered diamond pattern.
        const int row = static_cast<int>((y - kCornice) / 36);
        for (double x = (row % 2) * 17; x < kW; x += 34) {
            p.SuitPath(1, x, y, 12);
        }
    }
    Fill(p, d, blue ? 0.16 : 0.14);
    // Raised panels, lined in gilt.
    const double panels[][2] = {{16, 144},  {160, 300}, {314, 398},
                                {634, 718}, {742, 876}, {892, 1008}};
    for (const auto& pan : panels) {
        // Each panel runs from y 88 to 408. Its tint sits 5 px inside the moulding.
        Moulding(p, pan[0], 88, pan[1] - pan[0], kDado - 110, 3, 1.0);
        cairo_rectangle(cr, pan[0] + 5, 93, pan[1] - pan[0] - 10, kDado - 120);
        p.Color(blue ? Palette::White : Palette::Blush, 0.08);
        cairo_fill(cr);
        // A plaster festoon of laurel hanging from a gilt bow at the head of each panel.
        const double x0 = pan[0] + 10, x1 = pan[1] - 10, mid = (x0 + x1) / 2;
        const Rgb plaster = blue ? Palette::White : Palette::Ivory.Lighter(0.3);
        for (int side = 0; side < 2; ++side) {
            const double a = side == 0 ? x0 : mid, b = side == 0 ? mid : x1;
            // Example: the first panel (16–144) has x0 26, x1 134 and mid 80. Its left half spans
            // 54 px, so sag = min(16, 16.2) = 16.
            const double sag = std::min(16.0, (b - a) * 0.3);
            cairo_move_to(cr, a, 100);
            cairo_curve_to(cr, a + (b - a) * 0.3, 100 + sag * 1.3, b - (b - a) * 0.3,
                           100 + sag * 1.3, b, 100);
            cairo_set_line_width(cr, 4);
            p.Color(plaster, 0.7);
            cairo_stroke(cr);
            // Four pixels per leaf: the 54-px half above gets 13, giving 14 leaves with k from 0
            // to 13. A half narrower than 4 px would make leaves zero and t divide by zero.
            const int leaves = static_cast<int>((b - a) / 4);
            for (int k = 0; k <= leaves; ++k) {
                const double t = static_cast<double>(k) / leaves, x = a + (b - a) * t;
                // The leaves ride the parabola 100 + 4·sag·t(1 − t), which peaks at 100 + sag. The
                // stroked curve has both controls at 100 + 1.3·sag, which puts its midpoint at 100
                // + 0.975·sag, so leaves and ribbon stay together.
                const double y = 100 + sag * 4 * t * (1 - t);
                // Odd and even leaves step 2 px apart in y and tilt ±0.7 rad. Each half adds a
                // further ±0.3 so the leaves lean toward the middle.
                p.Leaf(x, y + (k % 2 ? 2 : -2), 6, (k % 2 ? 0.7 : -0.7) + (side == 0 ? 0.3 : -0.3),
                       plaster);
            }
        }
        for (double x : {x0, x1}) {
            cairo_move_to(cr, x, 98);
            cairo_curve_to(cr, x - 2, 110, x + 2, 120, x, 130);
            cairo_set_line_width(cr, 2);
            p.Color(plaster, 0.75);
            cairo_stroke(cr);
            Circle(cr, x, 100, 3);
            p.GoldSource(x - 3, 97, x + 3, 103);
            cairo_fill(cr);
        }
        Emblems::Bow(p, mid, 97, 16, Palette::Gold);
    }
    // The light goes on last, so it shades the panels and festoons along with the wall.
    WallLight(p, kCornice, kDado);
}

void RoomBase(const Painter& p) {
    // Paints the fixed background, top to bottom. Each fill lies over the ones before it, so the
    // steps must keep this order.
    cairo_t* cr = p.Cr();
    // Ceiling and gilt cornice with dentils.
    cairo_rectangle(cr, 0, 0, kW, kCornice);
    p.Linear(0, 0, 0, kCornice, {{0, Palette::Ivory.Darker(0.18)}, {1, Palette::Ivory}});
    cairo_fill(cr);
    Rect(p, 0, 30, kW, 6, Palette::Gold);
    cairo_rectangle(cr, 0, 36, kW, 14);
    p.GoldSource(0, 36, 0, 50);
    cairo_fill(cr);
    // Dentils of 6 × 8 every 12 px are added to one path and filled at once at 45% dark gold.
    for (double x = 2; x < kW; x += 12) cairo_rectangle(cr, x, 38, 6, 8);
    Fill(p, Palette::GoldDark, 0.45);
    Rect(p, 0, 50, kW, 4, Palette::GoldDark.Darker(0.2), 0.7);
    // A ceiling rose for the chandelier.
    p.EllipsePath(511, 14, 46, 12);
    p.Radial(511, 10, 2, 46, {{0, Palette::Ivory.Lighter(0.5)}, {1, Palette::Ivory.Darker(0.12)}},
             {1, 1});
    cairo_fill(cr);
    UpperWall(p, kWallRose, false);
    // Dado rail, dado panels and skirting.
    cairo_rectangle(cr, 0, kDado, kW, 8);
    p.GoldSource(0, kDado, 0, kDado + 8);
    cairo_fill(cr);
    // The dado is kFloor − kDado − 24 = 58 px tall, from 438 to 496. The skirting takes 496–512.
    cairo_rectangle(cr, 0, kDado + 8, kW, kFloor - kDado - 24);
    p.Linear(0, kDado, 0, kFloor, {{0, kMoulding}, {1, kMoulding.Darker(0.1)}});
    cairo_fill(cr);
    // Ten moulded dado panels, 88 wide at a 104-px pitch. The first starts at x 14 and the last at
    // 950.
    for (double x = 14; x < kW; x += 104) {
        Moulding(p, x, kDado + 18, 88, 42, 2, 0.8);
    }
    cairo_rectangle(cr, 0, kFloor - 16, kW, 16);
    p.Linear(0, kFloor - 16, 0, kFloor, {{0, kMoulding.Darker(0.12)}, {1, kMoulding.Darker(0.3)}});
    cairo_fill(cr);
    Rect(p, 0, kFloor - 16, kW, 2, Palette::Gold, 0.8);
    WallLight(p, kDado, kFloor);
    // Parquet: boards running to a point above the door, joints closing up with distance.
    cairo_rectangle(cr, 0, kFloor, kW, kH - kFloor);
    p.Linear(0, kFloor, 0, kH, {{0, kFloorWood.Darker(0.2)}, {1, kFloorWood.Lighter(0.05)}});
    cairo_fill(cr);
    // Every board line aims at a vanishing point at (511, 150). depth, 362, is the distance from
    // there down to kFloor.
    const double vy = 150, depth = kFloor - vy;
    Random rng(41);
    for (int i = -60; i <= 60; ++i) {
        // Board i runs from 511 + 17i at the wall to 511 + 17i·618/362 at the bottom. For i = 10
        // that is x 681 at the wall and about 801 at the bottom. i from −60 to 60 reaches far past
        // both edges.
        const double x0 = 511 + i * 17.0, x1 = 511 + i * 17.0 * (kH - vy) / depth;
        cairo_move_to(cr, x0, kFloor);
        cairo_line_to(cr, x1, kH);
        cairo_set_line_width(cr, 1);
        p.Color(kFloorWood.Darker(0.45), 0.5);
        cairo_stroke(cr);
        // Board ends, staggered.
        for (int j = 0; j < 12; ++j) {
            // The power of 1.6 bunches the board ends toward the wall. For example, row 6 with a
            // jitter of 0.5 gives t = (6.5/12)^1.6 ≈ 0.375, so y ≈ 608, where s ≈ 1.265 and a
            // board is about 21.5 px wide.
            const double t = std::pow((j + rng.Unit()) / 12.0, 1.6);
            const double y = kFloor + (kH - kFloor) * t;
            const double s = (y - vy) / depth;
            const double xa = 511 + i * 17.0 * s, xb = 511 + (i + 1) * 17.0 * s;
            cairo_move_to(cr, xa, y);
            cairo_line_to(cr, xb, y);
        }
        p.Color(kFloorWood.Darker(0.4), 0.35);
        cairo_stroke(cr);
        // Every third board gets a faint gold sheen, so the boards alternate in tone.
        if (i % 3 == 0) {
            const double s0 = 1, s1 = (kH - vy) / depth;
            cairo_move_to(cr, 511 + i * 17.0 * s0, kFloor);
            cairo_line_to(cr, 511 + (i + 1) * 17.0 * s0, kFloor);
            cairo_line_to(cr, 511 + (i + 1) * 17.0 * s1, kH);
            cairo_line_to(cr, 511 + i * 17.0 * s1, kH);
            cairo_close_path(cr);
            p.Color(Palette::GoldLight, 0.05);
            cairo_fill(cr);
        }
    }
    // The polish catching the chandelier and the window.
    p.Radial(511, 560, 10, 380, {{0, Palette::Candle}, {1, Palette::Candle}}, {0.35, 0});
    cairo_rectangle(cr, 0, kFloor, kW, kH - kFloor);
    cairo_fill(cr);
    // Shade where the floor meets the skirting.
    cairo_rectangle(cr, 0, kFloor, kW, 14);
    p.Linear(0, kFloor, 0, kFloor + 14, {{0, Palette::Ink}, {1, Palette::Ink}}, 0.0);
    cairo_pattern_t* sk = cairo_pattern_create_linear(0, kFloor, 0, kFloor + 14);
    cairo_pattern_add_color_stop_rgba(sk, 0, 0.15, 0.07, 0.04, 0.45);
    cairo_pattern_add_color_stop_rgba(sk, 1, 0.15, 0.07, 0.04, 0);
    cairo_set_source(cr, sk);
    cairo_fill(cr);
    cairo_pattern_destroy(sk);
    // An oval Aubusson rug in the middle of the floor.
    p.EllipsePath(516, 592, 250, 46);
    p.Color(Palette::RoseDeep.Lighter(0.1));
    cairo_fill(cr);
    p.EllipsePath(516, 592, 236, 40);
    cairo_set_line_width(cr, 3);
    p.Color(Palette::GoldLight, 0.8);
    cairo_stroke(cr);
    p.EllipsePath(516, 592, 200, 31);
    p.Radial(516, 592, 10, 200, {{0, Palette::Ivory}, {1, Palette::Parchment}}, {1, 1});
    cairo_fill(cr);
    // Twelve blooms at 30° steps on an ellipse 160 × 24, so they lie inside the field.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * kPi / 12;
        Bloom(p, 516 + std::cos(a) * 160, 592 + std::sin(a) * 24, 6, Palette::Rose);
    }
    p.Rose(516, 592, 12, Palette::RoseDeep.Lighter(0.2));
    // The shade runs over the whole rug from its top (592 − 46 = 546) to its foot (638) and is
    // darkest at the top.
    p.EllipsePath(516, 592, 250, 46);
    p.Linear(0, 546, 0, 638, {{0, Palette::Ink}, {1, Palette::Ink}}, 0.0);
    cairo_pattern_t* rs = cairo_pattern_create_linear(0, 546, 0, 638);
    cairo_pattern_add_color_stop_rgba(rs, 0, 0.2, 0.1, 0.05, 0.2);
    cairo_pattern_add_color_stop_rgba(rs, 1, 0.2, 0.1, 0.05, 0);
    cairo_set_source(cr, rs);
    cairo_fill(cr);
    cairo_pattern_destroy(rs);
}

// ---------------------------------------------------------------------------------------
// Furniture and fittings.

void Furnish(const Painter& p) {
    // The fixed TablesAndFireplace layer, listed at (0, 398). The mantel's top edge is y 398, so
    // nothing of this layer lies above the clip.
    cairo_t* cr = p.Cr();
    // Console tables in gilt wood with marble tops, under the portraits' places.
    for (double x : {310.0, 632.0}) {
        SoftEllipse(p, x + 50, kFloor + 2, 60, 7, 0.55);
        for (double lx : {x + 8, x + 86}) {
            cairo_move_to(cr, lx, 452);
            // The legs bow outward: a leg left of the table's middle bends 6 px further left, and
            // one right of it bends 6 px further right.
            cairo_curve_to(cr, lx + (lx < x + 50 ? -6 : 6), 480, lx, 500, lx + 1, kFloor);
            cairo_set_line_width(cr, 5);
            p.GoldSource(lx - 4, 0, lx + 4, 0);
            cairo_stroke(cr);
        }
        // The apron's lower edge dips from 452 to about 465 at the middle.
        cairo_move_to(cr, x + 2, 452);
        cairo_curve_to(cr, x + 30, 470, x + 70, 470, x + 98, 452);
        cairo_line_to(cr, x + 98, 446);
        cairo_line_to(cr, x + 2, 446);
        cairo_close_path(cr);
        p.GoldSource(x, 446, x + 100, 470);
        cairo_fill(cr);
        // The marble top is 108 wide, overhanging the 100-px table by 4 px on each side.
        cairo_rectangle(cr, x - 4, 438, 108, 9);
        p.Linear(0, 438, 0, 447, {{0, kMarble.Lighter(0.3)}, {1, kMarble.Darker(0.15)}});
        cairo_fill(cr);
        // A stretcher with an urn finial between the legs.
        cairo_move_to(cr, x + 10, 496);
        cairo_curve_to(cr, x + 40, 486, x + 60, 486, x + 90, 496);
        cairo_set_line_width(cr, 2.5);
        p.Color(Palette::GoldDark);
        cairo_stroke(cr);
        p.EllipsePath(x + 50, 486, 5, 6);
        p.GoldSource(x + 45, 480, x + 55, 492);
        cairo_fill(cr);
    }
    // The fireplace: white marble on the right wall, the fire lit.
    const double fx = 800, fw = 118;
    SoftEllipse(p, fx + fw / 2, kFloor + 2, 78, 8, 0.5);
    cairo_rectangle(cr, fx + 6, 406, fw - 12, kFloor - 406 - 6);
    p.Linear(fx, 0, fx + fw, 0,
             {{0, kMarble.Darker(0.06)}, {0.6, kMarble}, {1, kMarble.Darker(0.18)}});
    cairo_fill(cr);
    // Frieze with a tablet.
    Rect(p, fx + 6, 406, fw - 12, 16, kMarble.Darker(0.08));
    cairo_rectangle(cr, fx + fw / 2 - 18, 409, 36, 10);
    p.GoldSource(fx + fw / 2 - 18, 409, fx + fw / 2 + 18, 419);
    cairo_fill(cr);
    // Firebox.
    cairo_move_to(cr, fx + 24, kFloor - 6);
    cairo_line_to(cr, fx + 24, 446);
    cairo_curve_to(cr, fx + 24, 430, fx + fw - 24, 430, fx + fw - 24, 446);
    cairo_line_to(cr, fx + fw - 24, kFloor - 6);
    cairo_close_path(cr);
    p.Linear(0, 430, 0, kFloor, {{0, Palette::Ink.Darker(0.6)}, {1, Palette::Ink.Darker(0.2)}});
    cairo_fill(cr);
    // A polished grate and its fire.
    p.Glow(fx + fw / 2, 492, 50, Palette::Candle, 0.55);
    Random rng(88);
    // Seven flames about 7 px apart from x 838, each with a ±2 px offset and a height from
    // rng.Range(18, 34), standing on y 498.
    for (int i = 0; i < 7; ++i) {
        const double x = fx + 38 + i * 7 + rng.Range(-2, 2), h = rng.Range(18, 34);
        cairo_move_to(cr, x - 6, 498);
        cairo_curve_to(cr, x - 7, 498 - h * 0.5, x + 3, 498 - h * 0.7, x, 498 - h);
        cairo_curve_to(cr, x + 6, 498 - h * 0.6, x + 7, 498 - h * 0.3, x + 6, 498);
        cairo_close_path(cr);
        p.Linear(0, 498, 0, 498 - h, {{0, Palette::GoldLight}, {1, Palette::CardRed}}, 0.9);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, fx + 30, 498, fw - 60, 6);
    p.GoldSource(fx + 30, 498, fx + fw - 30, 504);
    cairo_fill(cr);
    // Mantel shelf and hearth stone.
    cairo_rectangle(cr, fx - 6, 398, fw + 12, 9);
    p.Linear(0, 398, 0, 407, {{0, kMarble.Lighter(0.4)}, {1, kMarble.Darker(0.2)}});
    cairo_fill(cr);
    cairo_rectangle(cr, fx - 8, kFloor - 6, fw + 16, 9);
    p.Linear(0, kFloor - 6, 0, kFloor + 3, {{0, kMarble}, {1, kMarble.Darker(0.25)}});
    cairo_fill(cr);
    // Jamb shadows: the light comes from the left.
    Rect(p, fx + fw - 12, 407, 6, kFloor - 413, Palette::Ink, 0.12);
    // A warm spill of firelight on the floor.
    p.Radial(fx + fw / 2, kFloor + 8, 4, 90, {{0, Palette::Candle}, {1, Palette::Candle}},
             {0.4, 0});
    p.EllipsePath(fx + fw / 2, kFloor + 10, 90, 16);
    cairo_fill(cr);
}

// h is the full height including the flowers, and base is where the vase stands. rng is passed in
// by reference so several vases share one sequence.
void Vase(const Painter& p, double cx, double base, double h, const Rgb& glaze,
          const std::vector<Rgb>& flowers, Random& rng) {
    cairo_t* cr = p.Cr();
    // h is the whole height with the flowers; the vase itself is the lower half.
    const double bh = h * 0.5, top = base - bh;
    SoftEllipse(p, cx + 3, base, bh * 0.42, 3, 0.5);
    // Flowers first, the vase's mouth over their stems.
    const int n = static_cast<int>(flowers.size());
    for (int i = 0; i < n; ++i) {
        // The flowers fan across from 0.15π to 0.85π, evenly by index, each with up to ±0.1 rad of
        // jitter. With n = 6, flower 0 sits near 0.21π, left of centre, and flower 5 near 0.79π,
        // right of centre.
        const double a = kPi * (0.15 + 0.7 * (i + 0.5) / n) + rng.Range(-0.1, 0.1);
        // With h 70, the stems reach 19–27 px from the vase's mouth.
        const double r = (h - bh) * rng.Range(0.55, 0.78);
        const double x = cx - std::cos(a) * r * 1.1, y = top + 2 - std::sin(a) * r;
        cairo_move_to(cr, cx, top + 6);
        cairo_line_to(cr, x, y);
        cairo_set_line_width(cr, 1.2);
        p.Color(Palette::Green);
        cairo_stroke(cr);
        Bloom(p, x, y, h * 0.08, flowers[i]);
    }
    // The body is drawn after the flowers so its neck covers the stems where they meet.
    cairo_move_to(cr, cx - bh * 0.16, top + 2);
    cairo_curve_to(cr, cx - bh * 0.1, top + bh * 0.25, cx - bh * 0.38, top + bh * 0.45,
                   cx - bh * 0.26, base - bh * 0.15);
    cairo_line_to(cr, cx - bh * 0.14, base);
    cairo_line_to(cr, cx + bh * 0.14, base);
    cairo_line_to(cr, cx + bh * 0.26, base - bh * 0.15);
    cairo_curve_to(cr, cx + bh * 0.38, top + bh * 0.45, cx + bh * 0.1, top + bh * 0.25,
                   cx + bh * 0.16, top + 2);
    cairo_close_path(cr);
    p.Linear(cx - bh * 0.35, 0, cx + bh * 0.35, 0,
             {{0, glaze.Lighter(0.1)}, {0.35, glaze.Lighter(0.5)}, {1, glaze.Darker(0.3)}});
    cairo_fill(cr);
    // A 3-px gilt band at 42% of the body's height.
    cairo_rectangle(cr, cx - bh * 0.3, base - bh * 0.42, bh * 0.6, 3);
    p.GoldSource(cx - bh * 0.3, 0, cx + bh * 0.3, 0);
    cairo_fill(cr);
    p.EllipsePath(cx - bh * 0.08, top + bh * 0.6, bh * 0.04, bh * 0.12);
    p.Color(Palette::White, 0.5);
    cairo_fill(cr);
}

void PaintVases(const Painter& p) {
    // The Vases layer is listed at (321, 364). Anything left of 321 or above 364 is cut by the
    // clip, which is why the tallest vase stands at x 356.
    Random rng(144);
    Vase(p, 356, 439, 70, Palette::Navy.Lighter(0.5),
         {Palette::Rose, Palette::Ivory, Palette::RoseDeep.Lighter(0.2), Palette::Blush,
          Palette::Rose.Lighter(0.3), Palette::Ivory.Darker(0.05)},
         rng);
    // The two small vases stand on the mantel shelf at y 398 and take the next values from the
    // same rng.
    Vase(p, 826, 398, 32, kMarble, {Palette::Rose, Palette::Ivory, Palette::Blush}, rng);
    Vase(p, 892, 398, 32, kMarble, {Palette::Ivory, Palette::Rose, Palette::Blush}, rng);
    // A gilt bracket clock on the mantel between them.
    cairo_t* cr = p.Cr();
    // The bracket clock stands between the two mantel vases at x 849–869: a gilt box, an arched
    // top and an ivory dial with two hands.
    cairo_rectangle(cr, 849, 378, 20, 20);
    p.GoldSource(849, 378, 869, 398);
    cairo_fill(cr);
    cairo_arc(cr, 859, 378, 10, kPi, 2 * kPi);
    p.GoldSource(849, 368, 869, 378);
    cairo_fill(cr);
    Circle(cr, 859, 386, 6);
    Fill(p, Palette::Ivory);
    cairo_move_to(cr, 859, 386);
    cairo_line_to(cr, 859, 382);
    cairo_move_to(cr, 859, 386);
    cairo_line_to(cr, 862, 388);
    cairo_set_line_width(cr, 1);
    p.Color(Palette::Ink);
    cairo_stroke(cr);
}

void Door(const Painter& p) {
    cairo_t* cr = p.Cr();
    // The door spans 430–600 with its centre at 515. The pediment's apex at y 251 is the
    // WoodenDoor layer's listed y.
    const double x0 = 430, x1 = 600, cx = (x0 + x1) / 2;
    // Architrave with a pediment.
    cairo_move_to(cr, x0, 290);
    cairo_line_to(cr, cx, 251);
    cairo_line_to(cr, x1, 290);
    cairo_close_path(cr);
    p.Linear(0, 251, 0, 290, {{0, kMoulding.Lighter(0.4)}, {1, kMoulding.Darker(0.08)}});
    cairo_fill(cr);
    cairo_move_to(cr, x0 + 14, 286);
    cairo_line_to(cr, cx, 259);
    cairo_line_to(cr, x1 - 14, 286);
    cairo_close_path(cr);
    p.Color(kWallRose.Darker(0.1), 0.8);
    cairo_fill(cr);
    Emblems::Bow(p, cx, 276, 20, Palette::Gold);
    // The entablature band, a gold fillet under it, then the pale architrave from 299 down to the
    // floor, shaded on the right.
    Rect(p, x0 - 2, 288, x1 - x0 + 4, 10, kMoulding.Lighter(0.2));
    Rect(p, x0 - 2, 296, x1 - x0 + 4, 3, Palette::Gold);
    Rect(p, x0 + 2, 299, x1 - x0 - 4, kFloor - 299, kMoulding);
    Rect(p, x1 - 10, 299, 8, kFloor - 299, kMoulding.Darker(0.12));
    // The two leaves in mahogany with raised panels.
    const double dx0 = x0 + 14, dx1 = x1 - 14, dy0 = 306;
    cairo_rectangle(cr, dx0, dy0, dx1 - dx0, kFloor - dy0);
    p.Linear(dx0, 0, dx1, 0, {{0, kMahogany.Lighter(0.12)}, {1, kMahogany.Darker(0.2)}});
    cairo_fill(cr);
    const double lw = (dx1 - dx0) / 2;
    for (int leaf = 0; leaf < 2; ++leaf) {
        const double lx = dx0 + leaf * lw;
        for (int row = 0; row < 3; ++row) {
            // Three panels per leaf at y 318, 384 and 450. They are 54, 58 and 58 tall, so the
            // last ends at 508, just above kFloor.
            const double py = dy0 + 12 + row * 66, ph = row == 0 ? 54 : 58;
            cairo_rectangle(cr, lx + 10, py, lw - 20, ph);
            p.Linear(lx, py, lx + lw, py + ph,
                     {{0, kMahogany.Lighter(0.22)}, {1, kMahogany.Darker(0.1)}});
            cairo_fill(cr);
            cairo_rectangle(cr, lx + 10, py, lw - 20, ph);
            cairo_set_line_width(cr, 1.5);
            p.Color(Palette::Gold, 0.6);
            cairo_stroke(cr);
        }
    }
    // The meeting stile down the middle, then a knob 7 px to each side of it at y 418.
    Rect(p, cx - 1, dy0, 2, kFloor - dy0, Palette::Ink.Darker(0.4), 0.7);
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, cx + side * 7, 418, 3.5);
        p.GoldSource(cx + side * 7 - 3, 414, cx + side * 7 + 3, 422);
        cairo_fill(cr);
    }
}

void ConservatoryView(const Painter& p, bool surround) {
    cairo_t* cr = p.Cr();
    // With surround set, paints only the mahogany arch that frames the opening and returns. This
    // is the WoodFix layer, which Drawn shows only when Conservatory is bought and BlueWalls is
    // not.
    if (surround) {
        // Carved mahogany pilasters and an arched head with a gilt keystone shell.
        const double x0 = 406, x1 = 626, cx = 516;
        cairo_move_to(cr, x0, kFloor);
        cairo_line_to(cr, x0, 300);
        cairo_arc(cr, cx, 300, (x1 - x0) / 2, kPi, 2 * kPi);
        cairo_line_to(cr, x1, kFloor);
        cairo_close_path(cr);
        p.Linear(x0, 0, x1, 0,
                 {{0, kMahogany.Lighter(0.15)},
                  {0.5, kMahogany.Lighter(0.3)},
                  {1, kMahogany.Darker(0.15)}});
        cairo_fill(cr);
        for (double px : {x0 + 4, x1 - 18}) {
            cairo_rectangle(cr, px, 310, 14, kFloor - 320);
            cairo_set_line_width(cr, 1.5);
            p.Color(Palette::Gold, 0.7);
            cairo_stroke(cr);
            Rect(p, px - 2, 300, 18, 8, Palette::Gold);
        }
        cairo_arc(cr, cx, 300, 104, kPi, 2 * kPi);
        cairo_set_line_width(cr, 2);
        p.Color(Palette::Gold, 0.8);
        cairo_stroke(cr);
        p.EllipsePath(cx, 206 + 12, 12, 10);
        p.GoldSource(cx - 12, 208, cx + 12, 228);
        cairo_fill(cr);
        return;
    }
    // The opening is 178 wide with r = 89. Its arch springs at y 330, so the crown is at 241.
    const double x0 = 426, x1 = 604, cx = (x0 + x1) / 2, r = (x1 - x0) / 2, spring = 330;
    // Builds the arch-headed opening shrunk by inset on every side. It is used at 0 for the white
    // frame and at 10 for the glass clip.
    auto opening = [&](double inset) {
        cairo_move_to(cr, x0 + inset, kFloor);
        cairo_line_to(cr, x0 + inset, spring);
        cairo_arc(cr, cx, spring, r - inset, kPi, 2 * kPi);
        cairo_line_to(cr, x1 - inset, kFloor);
        cairo_close_path(cr);
    };
    // White frame.
    opening(0);
    p.Linear(x0, 0, x1, 0, {{0, Palette::White}, {1, kMoulding.Darker(0.1)}});
    cairo_fill(cr);
    // The glass house beyond: evening light through the panes, a palm and orange trees.
    cairo_save(cr);
    // Everything seen through the doorway is clipped to the opening minus its 10-px frame, until
    // the restore.
    opening(10);
    cairo_clip(cr);
    cairo_rectangle(cr, x0, 240, x1 - x0, kFloor - 240);
    p.Linear(0, 240, 0, 450,
             {{0, Palette::Navy.Lighter(0.55)},
              {0.6, Palette::Blush.Lighter(0.3)},
              {1, Palette::GoldLight.Lighter(0.3)}});
    cairo_fill(cr);
    // Glazing bars of the glass roof and far wall.
    cairo_set_line_width(cr, 1.5);
    p.Color(Palette::White, 0.7);
    for (double x = x0 + 14; x < x1; x += 22) {
        // The roof bars converge on the middle: each bar's top is pulled to 40% of its distance
        // from cx, which gives depth.
        cairo_move_to(cr, cx + (x - cx) * 0.4, 244);
        cairo_line_to(cr, x, 420);
    }
    for (double y = 290; y < 420; y += 32) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    cairo_stroke(cr);
    // Lawn and trees beyond the far glass.
    for (int i = 0; i < 8; ++i) Circle(cr, x0 + 10 + i * 24, 414 + (i % 3) * 3, 14);
    Fill(p, Palette::Green.Lighter(0.3).Mix(Palette::Navy, 0.15));
    Rect(p, x0, 420, x1 - x0, 22, Palette::Green.Lighter(0.45));
    // A chequered stone floor running towards us.
    cairo_rectangle(cr, x0, 440, x1 - x0, kFloor - 440);
    p.Linear(0, 440, 0, kFloor, {{0, Palette::Parchment}, {1, Palette::ParchmentDark}});
    cairo_fill(cr);
    for (int row = 0; row < 6; ++row) {
        // The row edges follow (row/6)^1.5, so the rows deepen toward the viewer. The first row
        // spans 440–445 and the last 495–512. Tile width scales from 0.35 at y 440 to 1 at kFloor.
        const double t0 = std::pow(row / 6.0, 1.5), t1 = std::pow((row + 1) / 6.0, 1.5);
        const double y0 = 440 + (kFloor - 440) * t0, y1 = 440 + (kFloor - 440) * t1;
        for (int col = -8; col < 8; ++col) {
            // This test holds for even sums of either sign under C++'s truncating %. Left of
            // centre, where col is negative, the odd sums give −1 and are drawn, so the chequer
            // keeps alternating.
            if ((row + col) % 2 == 0) continue;
            const double s0 = 0.35 + t0 * 0.65, s1 = 0.35 + t1 * 0.65;
            cairo_move_to(cr, cx + col * 22 * s0, y0);
            cairo_line_to(cr, cx + (col + 1) * 22 * s0, y0);
            cairo_line_to(cr, cx + (col + 1) * 22 * s1, y1);
            cairo_line_to(cr, cx + col * 22 * s1, y1);
            cairo_close_path(cr);
        }
    }
    p.Color(Palette::Bronze.Lighter(0.2), 0.45);
    cairo_fill(cr);
    // The palm in the middle, fronds arching over.
    cairo_move_to(cr, cx - 5, 452);
    cairo_curve_to(cr, cx - 3, 410, cx + 4, 370, cx + 2, 330);
    cairo_line_to(cr, cx + 7, 330);
    cairo_curve_to(cr, cx + 9, 370, cx + 3, 410, cx + 5, 452);
    cairo_close_path(cr);
    p.Linear(cx - 5, 0, cx + 7, 0, {{0, Palette::Bronze.Darker(0.2)}, {1, Palette::Bronze}});
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        // Nine fronds spread from −170° to −10°, all upward. The middle one is 52 long, and the
        // length drops by 3 per step out to 40.
        const double a = -kPi + (i + 0.5) * kPi / 9;
        const double len = 52 - std::abs(i - 4) * 3;
        // The ends droop: the middle frond ends at y ≈ 330 − 28.6 + 18 ≈ 319, while the outermost
        // ends near 344, below the crown.
        const double ex = cx + 4 + std::cos(a) * len, ey = 330 + std::sin(a) * len * 0.55 + 18;
        cairo_move_to(cr, cx + 4, 330);
        cairo_curve_to(cr, cx + 4 + std::cos(a) * len * 0.5, 330 + std::sin(a) * len * 0.6,
                       ex - std::cos(a) * 6, ey - 12, ex, ey);
        cairo_set_line_width(cr, 2);
        p.Color(Palette::Green.Darker(0.1));
        cairo_stroke(cr);
        for (int k = 1; k < 7; ++k) {
            const double t = k / 7.0;
            // The leaflets follow a simpler quadratic with its control at y 318 rather than the
            // stroked cubic, so they sit near the frond's line, not exactly on it.
            const Pt q =
                OnCurve({cx + 4, 330}, {cx + 4 + std::cos(a) * len * 0.6, 318}, {ex, ey}, t);
            p.Leaf(q.x, q.y + 3, 10 - k * 0.6, a + kPi / 2 + (k % 2 ? 0.5 : -0.5),
                   Palette::Green.Lighter(0.12 + 0.05 * (k % 2)));
        }
    }
    // Orange trees in tubs either side of the walk.
    for (int side = -1; side <= 1; side += 2) {
        // One orange tree 48 px to each side of the palm: a round crown, seven fruit, a trunk and
        // a white tub with two blue hoops.
        const double tx = cx + side * 48;
        Circle(cr, tx, 436, 22);
        p.Radial(tx - 6, 430, 2, 24, {{0, Palette::Green.Lighter(0.35)}, {1, Palette::Green}},
                 {1, 1});
        cairo_fill(cr);
        for (int o = 0; o < 7; ++o) Circle(cr, tx - 14 + o * 5, 428 + (o % 3) * 8, 3);
        Fill(p, Palette::Candle.Mix(Palette::Bronze, 0.35));
        Rect(p, tx - 1.5, 456, 3, 20, Palette::Bronze.Darker(0.3));
        cairo_move_to(cr, tx - 15, 474);
        cairo_line_to(cr, tx + 15, 474);
        cairo_line_to(cr, tx + 11, 500);
        cairo_line_to(cr, tx - 11, 500);
        cairo_close_path(cr);
        p.Linear(tx - 15, 0, tx + 15, 0, {{0, Palette::Ivory.Darker(0.1)}, {1, Palette::White}});
        cairo_fill(cr);
        Rect(p, tx - 15, 478, 30, 3, Palette::Navy.Lighter(0.4));
        Rect(p, tx - 13, 494, 26, 3, Palette::Navy.Lighter(0.4));
    }
    // The room's shade falls a little way in.
    cairo_rectangle(cr, x0, 240, x1 - x0, kFloor - 240);
    // The shade is 0.25 at both sides of the opening and clear between 20% and 80% of its width.
    cairo_pattern_t* depth = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(depth, 0, 0.2, 0.1, 0.1, 0.25);
    cairo_pattern_add_color_stop_rgba(depth, 0.2, 0.2, 0.1, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(depth, 0.8, 0.2, 0.1, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(depth, 1, 0.2, 0.1, 0.1, 0.25);
    cairo_set_source(cr, depth);
    cairo_fill(cr);
    cairo_pattern_destroy(depth);
    // Evening sun falling in.
    p.Glow(cx, 330, 120, Palette::GoldLight, 0.2);
    // The restore ends the glass clip, so the folded doors and fanlight can cover the frame
    // itself.
    cairo_restore(cr);
    // The open French doors, glazed, folded back against the reveal.
    for (int side = -1; side <= 1; side += 2) {
        // ex is the door's hinge edge, 10 px inside the frame. ix is its free edge, 22 px toward
        // the middle, and the top slants to show the door swung back.
        const double ex = side < 0 ? x0 + 10 : x1 - 10;
        const double ix = ex - side * 22;
        cairo_move_to(cr, ex, spring - 20);
        cairo_line_to(cr, ix, spring - 8);
        cairo_line_to(cr, ix, kFloor - 4);
        cairo_line_to(cr, ex, kFloor);
        cairo_close_path(cr);
        p.Color(Palette::White, 0.95);
        cairo_fill(cr);
        for (int k = 0; k < 4; ++k) {
            // Four panes per door, 44 px apart from 10 px below the spring.
            const double y0 = spring - 10 + k * 44;
            cairo_move_to(cr, ex - side * 3, y0 + 2);
            cairo_line_to(cr, ix + side * 3, y0 + 8);
            cairo_line_to(cr, ix + side * 3, y0 + 44);
            cairo_line_to(cr, ex - side * 3, y0 + 40);
            cairo_close_path(cr);
        }
        p.Color(Palette::Navy.Lighter(0.75), 0.8);
        cairo_fill(cr);
    }
    // Fanlight bars and a keystone.
    cairo_set_line_width(cr, 2.5);
    p.Color(Palette::White);
    // Five fanlight bars at 30° steps across the upper half-circle, stopping 10 px short of the
    // frame.
    for (int i = 1; i < 6; ++i) {
        const double a = kPi + i * kPi / 6;
        cairo_move_to(cr, cx, spring);
        cairo_line_to(cr, cx + std::cos(a) * (r - 10), spring + std::sin(a) * (r - 10));
    }
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 9, spring - r - 1);
    cairo_line_to(cr, cx + 9, spring - r - 1);
    cairo_line_to(cr, cx + 6, spring - r + 16);
    cairo_line_to(cr, cx - 6, spring - r + 16);
    cairo_close_path(cr);
    p.GoldSource(cx - 9, spring - r, cx + 9, spring - r + 16);
    cairo_fill(cr);
}

void PaintMirror(const Painter& p, bool blue, bool shadow) {
    cairo_t* cr = p.Cr();
    // The frame spans 889–985 by 214–342. The cresting rises 11 px, to y 203, which is the Mirror
    // layer's listed y.
    const double x = 889, y = 214, w = 96, h = 128;
    // shadow is off for sale cards (PaintLayer's card flag), so the card shows only the object.
    if (shadow) p.SoftShadow(x + 4, y + 6, w, h, 3, 5, 0.35);
    // Cresting over the frame.
    cairo_move_to(cr, x + 12, y + 2);
    cairo_curve_to(cr, x + 30, y - 4, x + 36, y - 11, x + w / 2, y - 11);
    cairo_curve_to(cr, x + w - 36, y - 11, x + w - 30, y - 4, x + w - 12, y + 2);
    cairo_close_path(cr);
    p.GoldSource(x, y - 11, x + w, y + 2);
    cairo_fill(cr);
    Emblems::Bow(p, x + w / 2, y - 3, 18, Palette::GoldLight);
    cairo_rectangle(cr, x, y, w, h);
    p.GoldSource(x, y, x + w, y + h);
    cairo_fill(cr);
    // The glass shows the room across: wall, a window's light, a candle's glint.
    const double gx = x + 8, gy = y + 8, gw = w - 16, gh = h - 16;
    cairo_save(cr);
    cairo_rectangle(cr, gx, gy, gw, gh);
    cairo_clip(cr);
    // blue picks which wall the glass reflects. The MirrorBlue layer, which Furnished pastes when
    // BlueWalls is bought, passes true.
    const Rgb wall = blue ? kWallBlue : kWallRose;
    cairo_rectangle(cr, gx, gy, gw, gh);
    p.Linear(0, gy, 0, gy + gh, {{0, wall.Darker(0.05)}, {1, wall.Darker(0.18)}});
    cairo_fill(cr);
    Moulding(p, gx + 10, gy + 14, 40, 70, 2, 0.8);
    Rect(p, gx, gy + gh - 24, gw, 4, Palette::Gold, 0.8);
    Rect(p, gx, gy + gh - 20, gw, 20, kMoulding.Darker(0.1));
    p.Glow(gx + 60, gy + 30, 30, Palette::Candle, 0.5);
    Flame(p, gx + 60, gy + 36, 6, 3);
    // Silvered sheen.
    cairo_move_to(cr, gx, gy + 40);
    cairo_line_to(cr, gx + 40, gy);
    cairo_line_to(cr, gx + 58, gy);
    cairo_line_to(cr, gx, gy + 58);
    cairo_close_path(cr);
    p.Color(Palette::White, 0.22);
    cairo_fill(cr);
    cairo_rectangle(cr, gx, gy, gw, gh);
    p.Color(Palette::Silver, 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
    // The glass's rim is stroked after the restore, so the clip does not cut it in half.
    cairo_rectangle(cr, gx, gy, gw, gh);
    cairo_set_line_width(cr, 1.5);
    p.Color(Palette::GoldDark);
    cairo_stroke(cr);
}

void Sconce(const Painter& p, double x, bool shadow) {
    cairo_t* cr = p.Cr();
    // x is the Candelabra layer's listed x (49 or 889), and the cartouche's centre is 43 px to its
    // right.
    const double cx = x + 43;
    if (shadow) p.SoftShadow(cx - 8, 134, 20, 58, 8, 4, 0.3);
    // Back plate: a gilt cartouche.
    p.EllipsePath(cx, 156, 11, 34);
    p.GoldSource(cx - 11, 122, cx + 11, 190);
    cairo_fill(cr);
    p.EllipsePath(cx, 156, 5, 22);
    Fill(p, Palette::GoldDark, 0.5);
    // Three arms curling up to their cups.
    for (int i = -1; i <= 1; ++i) {
        // The middle arm's cup sits 14 px higher than the two side arms'. Each candle is 24 tall,
        // so its flame tip ends 35 px above the cup.
        const double ax = cx + i * 32, ay = i == 0 ? 134 : 148;
        cairo_move_to(cr, cx, 172);
        cairo_curve_to(cr, cx + i * 8, 186, ax, 180, ax, ay + 6);
        cairo_set_line_width(cr, 3.5);
        p.GoldSource(cx - 30, 0, cx + 30, 0);
        cairo_stroke(cr);
        p.EllipsePath(ax, ay + 4, 7, 3);
        p.GoldSource(ax - 7, ay, ax + 7, ay + 7);
        cairo_fill(cr);
        CandleStick(p, ax, ay + 2, 24, 1.0);
    }
    // Crystal drops.
    for (int i = -2; i <= 2; ++i) {
        p.EllipsePath(cx + i * 8, 184 + (2 - std::abs(i)) * 3, 2, 3);
        p.Color(Palette::White, 0.8);
        cairo_fill(cr);
    }
}

void PaintWindow(const Painter& p) {
    cairo_t* cr = p.Cr();
    // The window spans 172–288 by 84–404. The layer is listed at (0, 0), so the light spread
    // around it on wall and floor all falls inside the clip.
    const double x0 = 172, x1 = 288, top = 84, sill = 404;
    // Light from the window spreading on the wall and floor.
    p.Radial(230, 250, 20, 220, {{0, Palette::Candle}, {1, Palette::Candle}}, {0.35, 0});
    cairo_rectangle(cr, 10, 60, 440, kFloor - 60);
    cairo_fill(cr);
    // The pool on the floor is a trapezoid. It is the window's width (172–288) at kFloor and
    // widens to 232–438 at kBand, fading from 0.32 alpha to nothing.
    cairo_move_to(cr, x0, kFloor);
    cairo_line_to(cr, x1, kFloor);
    cairo_line_to(cr, x1 + 150, kBand);
    cairo_line_to(cr, x0 + 60, kBand);
    cairo_close_path(cr);
    cairo_pattern_t* pool = cairo_pattern_create_linear(0, kFloor, 0, kBand);
    cairo_pattern_add_color_stop_rgba(pool, 0, 1.0, 0.9, 0.65, 0.32);
    cairo_pattern_add_color_stop_rgba(pool, 1, 1.0, 0.9, 0.65, 0);
    cairo_set_source(cr, pool);
    cairo_fill(cr);
    cairo_pattern_destroy(pool);
    // Reveal and frame.
    p.SoftShadow(x0 - 4, top - 4, x1 - x0 + 8, sill - top + 10, 4, 4, 0.3);
    cairo_rectangle(cr, x0 - 8, top - 8, x1 - x0 + 16, sill - top + 8);
    Fill(p, Palette::White);
    // An evening sky over the park.
    cairo_rectangle(cr, x0, top, x1 - x0, sill - top);
    p.Linear(0, top, 0, sill,
             {{0, Palette::Navy.Lighter(0.45)},
              {0.45, Palette::Rose.Lighter(0.45)},
              {0.8, Palette::GoldLight},
              {1, Palette::Candle}});
    cairo_fill(cr);
    p.Glow(250, 330, 50, Palette::GoldLight, 0.7);
    Circle(cr, 250, 330, 11);
    Fill(p, Palette::White, 0.9);
    // Distant trees and lawn.
    for (int i = 0; i < 6; ++i) {
        Circle(cr, x0 + 8 + i * 22, 372 + (i % 2) * 4, 16);
    }
    Fill(p, Palette::Green.Darker(0.2).Mix(Palette::RoseDeep, 0.2));
    Rect(p, x0, 380, x1 - x0, sill - 380, Palette::Green.Mix(Palette::GoldDark, 0.35));
    // Sash bars.
    cairo_set_line_width(cr, 3);
    p.Color(Palette::White);
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, x0 + i * (x1 - x0) / 3, top);
        cairo_line_to(cr, x0 + i * (x1 - x0) / 3, sill);
    }
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, x0, top + i * (sill - top) / 6);
        cairo_line_to(cr, x1, top + i * (sill - top) / 6);
    }
    cairo_stroke(cr);
    Rect(p, x0 - 12, sill, x1 - x0 + 24, 8, Palette::White);
    Rect(p, x0 - 12, sill + 8, x1 - x0 + 24, 3, Palette::Ink, 0.25);
    // Curtains of rose silk tied back, under a gilt pelmet with a swag.
    const Rgb silk = Palette::RoseDeep.Lighter(0.25);
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        // The left curtain covers 150–184 and the right 268–302. inner is each curtain's edge
        // toward the glass, and gather is where its tie-back pulls it in at y 300.
        const double cx = left ? 150 : 268, cw = 34;
        const double tie = 300;
        const double inner = left ? cx + cw : cx, outer = left ? cx : cx + cw;
        const double gather = left ? cx + 8 : cx + cw - 8;
        cairo_move_to(cr, outer, 80);
        cairo_line_to(cr, inner + (left ? 8 : -8), 80);
        cairo_curve_to(cr, inner + (left ? 6 : -6), 190, gather + (left ? 10 : -10), tie - 30,
                       gather, tie);
        cairo_curve_to(cr, gather + (left ? 6 : -6), tie + 50, inner, 420, inner + (left ? 6 : -6),
                       470);
        cairo_line_to(cr, outer + (left ? -4 : 4), 470);
        cairo_close_path(cr);
        p.Linear(cx - 4, 0, cx + cw + 4, 0,
                 {{0, silk.Darker(left ? 0.25 : 0.1)},
                  {0.3, silk.Lighter(0.15)},
                  {0.55, silk.Darker(0.15)},
                  {0.8, silk.Lighter(0.2)},
                  {1, silk.Darker(left ? 0.05 : 0.3)}});
        cairo_fill(cr);
        // Tassel tie-back.
        Circle(cr, gather, tie, 5);
        p.GoldSource(gather - 5, tie - 5, gather + 5, tie + 5);
        cairo_fill(cr);
        cairo_move_to(cr, gather - 3, tie + 4);
        cairo_line_to(cr, gather + 3, tie + 4);
        cairo_line_to(cr, gather + 5, tie + 22);
        cairo_line_to(cr, gather - 5, tie + 22);
        cairo_close_path(cr);
        p.GoldSource(gather - 5, tie, gather + 5, tie + 22);
        cairo_fill(cr);
    }
    // A silk swag hangs from y 80 to about 127 across 148–302, under a 13-px gilt pelmet.
    cairo_move_to(cr, 148, 92);
    cairo_curve_to(cr, 190, 138, 270, 138, 302, 92);
    cairo_line_to(cr, 302, 80);
    cairo_line_to(cr, 148, 80);
    cairo_close_path(cr);
    p.Linear(0, 80, 0, 130, {{0, silk.Lighter(0.1)}, {1, silk.Darker(0.2)}});
    cairo_fill(cr);
    cairo_rectangle(cr, 146, 70, 158, 13);
    p.GoldSource(146, 70, 304, 83);
    cairo_fill(cr);
    // Thirteen half-circles every 12 px hang below the pelmet. Positive angles run downward in
    // cairo's y-down frame, so each arc from 0 to π is a bead below y 83.
    for (double x = 152; x < 300; x += 12) {
        cairo_arc(cr, x, 83, 2.5, 0, kPi);
    }
    Fill(p, Palette::GoldDark);
}

// x is where the frame is painted. The Portrait layers list 311 with nudge −4 and 625 with nudge
// +2, giving 307 and 627, the x values PaintLayer passes.
void PaintPortrait(const Painter& p, double x, int value, const Rgb& ground, bool shadow) {
    cairo_t* cr = p.Cr();
    const double y = 278, w = 98, h = 100;
    if (shadow) p.SoftShadow(x + 5, y + 6, w, h, 2, 5, 0.4);
    cairo_rectangle(cr, x, y, w, h);
    p.GoldSource(x, y, x + w, y + h);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 3, y + 3, w - 6, h - 6);
    cairo_set_line_width(cr, 1.5);
    p.Color(Palette::GoldLight, 0.8);
    cairo_stroke(cr);
    // The picture area is 80 × 82, inside a 9-px frame.
    const double ix = x + 9, iy = y + 9, iw = w - 18, ih = h - 18;
    cairo_save(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    p.Radial(ix + iw * 0.4, iy + ih * 0.3, 4, iw,
             {{0, ground.Lighter(0.3)}, {1, ground.Darker(0.35)}}, {1, 1});
    cairo_fill(cr);
    // The last argument is iw / 92 = 80 / 92 ≈ 0.87. The figure is anchored at the picture's
    // centre line and two thirds of the way down.
    CourtPortrait::Draw(p, value, 0, ix + iw / 2, iy + ih * 0.66, iw / 92.0);
    cairo_restore(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_set_line_width(cr, 1.5);
    p.Color(Palette::GoldDark);
    cairo_stroke(cr);
}

// One long feather from (x, y) along angle a.
void Feather(const Painter& p, double x, double y, double a, double length, double width,
             const Rgb& light, const Rgb& dark) {
    // The feather is drawn in a frame rotated to angle a, so it always runs along +x from its
    // quill. fill_preserve keeps the path for the dark outline.
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -width, length * 0.8, -width * 0.8, length, 0);
    cairo_curve_to(cr, length * 0.8, width * 0.6, length * 0.3, width * 0.8, 0, 0);
    p.Linear(0, -width, 0, width, {{0, light}, {1, dark}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    p.Color(dark.Darker(0.3), 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A gilt phoenix rising from flames on a wall bracket; gilded is the richer one, before a
// sunburst.
void PaintPhoenix(const Painter& p, bool gilded, bool shadow) {
    cairo_t* cr = p.Cr();
    // The bird is centred at (352, 214). The Phoenix layers list x 308 with nudge −4, so the clip
    // starts at 304.
    const double cx = 352, cy = 214;
    const Rgb light = gilded ? Palette::GoldLight.Lighter(0.3) : Palette::Bronze.Lighter(0.45);
    const Rgb dark = gilded ? Palette::Gold.Darker(0.15) : Palette::Bronze.Darker(0.25);
    if (shadow) SoftEllipse(p, cx + 5, cy + 8, 34, 40, 0.2);
    if (gilded) {
        p.Glow(cx, cy - 6, 44, Palette::GoldLight, 0.35);
        // A sunburst of 24 rays about (352, 208). The rays alternate between 38 and 44 long and
        // all start from radius 24, behind the gold disc drawn next.
        for (int i = 0; i < 24; ++i) {
            const double a = i * 2 * kPi / 24;
            const double r0 = 24, r1 = i % 2 ? 38 : 44;
            cairo_move_to(cr, cx + std::cos(a - 0.06) * r0, cy - 6 + std::sin(a - 0.06) * r0);
            cairo_line_to(cr, cx + std::cos(a) * r1, cy - 6 + std::sin(a) * r1);
            cairo_line_to(cr, cx + std::cos(a + 0.06) * r0, cy - 6 + std::sin(a + 0.06) * r0);
            cairo_close_path(cr);
        }
        p.GoldSource(cx - 44, cy - 50, cx + 44, cy + 38);
        cairo_fill(cr);
        Circle(cr, cx, cy - 6, 26);
        p.Radial(cx - 6, cy - 14, 2, 28, {{0, Palette::GoldLight.Lighter(0.4)}, {1, Palette::Gold}},
                 {1, 1});
        cairo_fill(cr);
    }
    // Wings raised in a V, the outer feathers longest.
    const double span = gilded ? 40 : 34;
    for (int side = -1; side <= 1; side += 2) {
        // k runs from 5 down to 0, so k = 0, the feather nearest vertical and the longest at span,
        // is drawn last and lies on top. k = 5 sits 1.28 rad from vertical at 0.55·span.
        for (int k = 5; k >= 0; --k) {
            const double a = -kPi / 2 + side * (0.28 + k * 0.2);
            Feather(p, cx + side * 5, cy - 2, a, span * (1 - k * 0.09), 5.5, light, dark);
        }
    }
    // Tail feathers streaming down into the flames.
    for (int k = -2; k <= 2; ++k) {
        // Five tail feathers fan ±0.44 rad about straight down, 30 long in the middle and 24 at
        // the ends.
        Feather(p, cx, cy + 12, kPi / 2 + k * 0.22, 30 - std::abs(k) * 3, 4.5, light, dark);
    }
    // Body, neck and crested head turned to the left.
    p.EllipsePath(cx, cy + 4, 8, 14);
    p.Linear(cx - 8, 0, cx + 8, 0, {{0, dark}, {0.6, light}, {1, dark}});
    cairo_fill(cr);
    Circle(cr, cx - 2, cy - 14, 6);
    p.Linear(cx - 8, 0, cx + 4, 0, {{0, light}, {1, dark}});
    cairo_fill(cr);
    cairo_move_to(cr, cx - 7, cy - 16);
    cairo_line_to(cr, cx - 15, cy - 12);
    cairo_line_to(cr, cx - 7, cy - 11);
    Fill(p, dark.Darker(0.2));
    Circle(cr, cx - 4, cy - 15, 1.2);
    Fill(p, gilded ? Palette::CardRed : Palette::Ink);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 1 + i * 2, cy - 19);
        cairo_curve_to(cr, cx + i * 3, cy - 25, cx + 3 + i * 3, cy - 27, cx + 5 + i * 4,
                       cy - 28 + i * 2);
    }
    cairo_set_line_width(cr, 1.6);
    p.Color(dark);
    cairo_stroke(cr);
    // Flames.
    for (int i = -3; i <= 3; ++i) {
        // Seven flames 7 px apart, 16 tall in the middle and 8.5 at the ends, all standing on the
        // bracket's top at cy + 44.
        const double fx = cx + i * 7, fh = 16 - std::abs(i) * 2.5;
        cairo_move_to(cr, fx - 5, cy + 44);
        cairo_curve_to(cr, fx - 5, cy + 38, fx - 1, cy + 40 - fh * 0.5, fx + 1, cy + 44 - fh);
        cairo_curve_to(cr, fx + 3, cy + 38, fx + 5, cy + 40, fx + 5, cy + 44);
        cairo_close_path(cr);
    }
    if (gilded) {
        p.Linear(0, cy + 26, 0, cy + 44,
                 {{0, Palette::CardRed.Lighter(0.25)}, {1, Palette::GoldLight}});
    } else {
        p.Linear(0, cy + 26, 0, cy + 44, {{0, Palette::Bronze}, {1, Palette::GoldLight}});
    }
    cairo_fill(cr);
    // The bracket.
    cairo_move_to(cr, cx - 28, cy + 44);
    cairo_line_to(cr, cx + 28, cy + 44);
    cairo_curve_to(cr, cx + 20, cy + 50, cx + 8, cy + 50, cx, cy + 56);
    cairo_curve_to(cr, cx - 8, cy + 50, cx - 20, cy + 50, cx - 28, cy + 44);
    cairo_close_path(cr);
    p.GoldSource(cx - 28, cy + 44, cx + 28, cy + 56);
    cairo_fill(cr);
}

// A cupid with his bow on a wall bracket: white plaster, or gilded.
void PaintCupid(const Painter& p, bool gilded, bool shadow) {
    cairo_t* cr = p.Cr();
    // The cupid is centred at (674, 214). The Cupid layers list x 624 with nudge +2, so the clip
    // starts at 626.
    const double cx = 674, cy = 214;
    const Rgb body = gilded ? Palette::GoldLight : Palette::Ivory.Lighter(0.2);
    const Rgb shade = gilded ? Palette::Gold.Darker(0.2) : Palette::Ivory.Darker(0.2);
    if (shadow) SoftEllipse(p, cx + 5, cy + 10, 30, 38, 0.2);
    if (gilded) p.Glow(cx, cy, 44, Palette::GoldLight, 0.3);
    // Strokes the path still kept by a fill_preserve, giving each shape a thin dark outline.
    auto outline = [&]() {
        cairo_set_line_width(cr, 0.9);
        p.Color(shade.Darker(0.35), 0.8);
        cairo_stroke(cr);
    };
    // Only sets the light-from-the-right gradient over x0..x1. The caller then fills with preserve
    // and outlines.
    auto shaded = [&](double x0, double x1) {
        p.Linear(x0, 0, x1, 0, {{0, shade}, {0.6, body}, {1, body.Lighter(0.2)}});
    };
    // Wings.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 4, cy - 12);
        cairo_curve_to(cr, cx + side * 20, cy - 34, cx + side * 34, cy - 30, cx + side * 30,
                       cy - 18);
        cairo_curve_to(cr, cx + side * 26, cy - 8, cx + side * 16, cy - 2, cx + side * 6, cy - 2);
        cairo_close_path(cr);
        shaded(cx - 34, cx + 34);
        cairo_fill_preserve(cr);
        outline();
    }
    // Chubby body and legs, kneeling on one knee.
    p.EllipsePath(cx, cy + 2, 13, 17);
    shaded(cx - 13, cx + 13);
    cairo_fill_preserve(cr);
    outline();
    p.EllipsePath(cx - 8, cy + 22, 9, 7);
    p.EllipsePath(cx + 10, cy + 24, 10, 6);
    shaded(cx - 17, cx + 20);
    cairo_fill_preserve(cr);
    outline();
    Circle(cr, cx, cy - 22, 10);
    shaded(cx - 10, cx + 10);
    cairo_fill_preserve(cr);
    outline();
    for (int i = 0; i < 4; ++i) {
        Circle(cr, cx - 5 + i * 3.4, cy - 30 + (i % 2) * 1.5, 3);
    }
    shaded(cx - 12, cx + 12);
    cairo_fill_preserve(cr);
    outline();
    // Bow drawn, arrow aimed to the left across the room.
    cairo_move_to(cr, cx - 22, cy - 26);
    cairo_curve_to(cr, cx - 32, cy - 10, cx - 32, cy + 6, cx - 22, cy + 20);
    cairo_set_line_width(cr, 2.5);
    p.GoldSource(cx - 32, cy - 26, cx - 20, cy + 20);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 22, cy - 26);
    cairo_line_to(cr, cx - 6, cy - 3);
    cairo_line_to(cr, cx - 22, cy + 20);
    cairo_set_line_width(cr, 0.8);
    p.Color(Palette::Ink, 0.7);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 4, cy - 3);
    // The arrow runs left to cx − 40, where a heart serves as its head.
    cairo_line_to(cr, cx - 40, cy - 3);
    cairo_set_line_width(cr, 1.5);
    p.Color(gilded ? Palette::GoldDark : Palette::Bronze);
    cairo_stroke(cr);
    Emblems::Heart(p, cx - 41, cy - 3, 7, Palette::Rose);
    // Arm along the arrow.
    cairo_move_to(cr, cx - 6, cy - 6);
    cairo_line_to(cr, cx - 24, cy - 4);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    p.Color(body);
    cairo_stroke(cr);
    // The bracket, with a little garland.
    cairo_move_to(cr, cx - 28, cy + 32);
    cairo_line_to(cr, cx + 28, cy + 32);
    cairo_curve_to(cr, cx + 20, cy + 40, cx + 8, cy + 40, cx, cy + 48);
    cairo_curve_to(cr, cx - 8, cy + 40, cx - 20, cy + 40, cx - 28, cy + 32);
    cairo_close_path(cr);
    p.GoldSource(cx - 28, cy + 32, cx + 28, cy + 48);
    cairo_fill(cr);
    for (int i = -2; i <= 2; ++i)
        p.Rose(cx + i * 10, cy + 36 + (2 - std::abs(i)) * 1.5, 3.5, Palette::Rose);
    // The gilded cupid adds five four-pointed sparkles in a row above its head.
    if (gilded) {
        for (int i = 0; i < 5; ++i) p.StarPath(cx - 38 + i * 19, cy - 40 + (i % 2) * 8, 4, 1.4, 4);
        Fill(p, Palette::White, 0.85);
    }
}

void PaintFeastTable(const Painter& p) {
    cairo_t* cr = p.Cr();
    // The table is the FeastTable layer at (0, 370). The cloth's top is at 476 and its hem at 556.
    SoftEllipse(p, 150, 556, 160, 10, 0.5);
    // A white cloth hanging in swags, over a long table.
    const double top = 476, drop = 556, x1 = 292;
    cairo_rectangle(cr, 0, top, x1, 10);
    p.Linear(0, top, 0, top + 10, {{0, Palette::White}, {1, Palette::Ivory.Darker(0.06)}});
    cairo_fill(cr);
    cairo_move_to(cr, 0, top + 10);
    cairo_line_to(cr, x1, top + 10);
    cairo_line_to(cr, x1 + 2, drop);
    // Scallops every 36 px from x 292 leftward. The last starts at x 4 and ends at −32, left of x
    // 0 where PaintedLayer's clip begins, so the clip trims it.
    for (double x = x1; x > 0; x -= 36) {
        cairo_curve_to(cr, x - 8, drop + 4, x - 28, drop + 4, x - 36, drop);
    }
    cairo_line_to(cr, 0, drop);
    cairo_close_path(cr);
    p.Linear(0, 0, x1, 0, {{0, Palette::Ivory.Darker(0.12)}, {1, Palette::White}});
    cairo_fill(cr);
    // Swags of rose ribbon along the cloth.
    for (double x = 0; x < x1 - 10; x += 58) {
        cairo_move_to(cr, x, top + 14);
        cairo_curve_to(cr, x + 14, top + 40, x + 44, top + 40, x + 58, top + 14);
        cairo_set_line_width(cr, 4);
        p.Color(Palette::Rose.Lighter(0.1));
        cairo_stroke(cr);
        p.Rose(x + 58, top + 14, 5, Palette::RoseDeep.Lighter(0.2));
    }
    // Dishes: a pyramid of fruit on an epergne, a cake, jellies and glasses.
    cairo_move_to(cr, 14, top + 2);
    cairo_line_to(cr, 52, top + 2);
    cairo_line_to(cr, 38, top - 14);
    cairo_line_to(cr, 28, top - 14);
    cairo_close_path(cr);
    p.GoldSource(14, top - 14, 52, top);
    cairo_fill(cr);
    Random rng(808);
    const Rgb fruit[] = {Palette::Candle.Mix(Palette::Bronze, 0.3), Palette::CardRed.Lighter(0.2),
                         Palette::Green.Lighter(0.35), Palette::GoldLight};
    // Row r holds 7 − r fruit, 8.4 px apart and centred on x 33. Each row rises 11.5 px, for 28
    // fruit from y 456 up to 387, topped by a bloom at 378.
    for (int row = 0; row < 7; ++row) {
        const int n = 7 - row;
        for (int i = 0; i < n; ++i) {
            const double fx = 33 - (n - 1) * 4.2 + i * 8.4, fy = top - 20 - row * 11.5;
            Circle(cr, fx, fy, 5.2);
            p.Radial(fx - 2, fy - 2, 0.5, 6, {{0, Palette::White}, {1, fruit[rng.Int(0, 3)]}},
                     {0.8, 1});
            cairo_fill(cr);
        }
    }
    Bloom(p, 33, top - 98, 5, Palette::Rose);
    // Cake on a stand.
    cairo_rectangle(cr, 228, top - 6, 4, 6);
    Fill(p, Palette::Silver);
    p.EllipsePath(230, top - 6, 22, 4);
    Fill(p, Palette::Silver.Lighter(0.2));
    // Three tiers 36, 26 and 16 wide, each 15 tall, stacked from y 454 upward, each with a blush
    // band on top.
    for (int tier = 0; tier < 3; ++tier) {
        const double tw = 36 - tier * 10, ty = top - 22 - tier * 15;
        cairo_rectangle(cr, 230 - tw / 2, ty, tw, 15);
        p.Linear(230 - tw / 2, 0, 230 + tw / 2, 0,
                 {{0, Palette::Ivory.Darker(0.1)}, {1, Palette::White}});
        cairo_fill(cr);
        cairo_rectangle(cr, 230 - tw / 2, ty, tw, 3);
        Fill(p, Palette::Blush);
    }
    p.Rose(230, top - 58, 5, Palette::Rose);
    // Glasses and a jelly.
    for (double gx : {96.0, 112.0, 196.0}) {
        p.EllipsePath(gx, top - 16, 5, 6);
        p.Color(Palette::Candle, 0.7);
        cairo_fill(cr);
        Rect(p, gx - 0.8, top - 10, 1.6, 9, Palette::White, 0.8);
        p.EllipsePath(gx, top, 4, 1.5);
        Fill(p, Palette::White, 0.8);
    }
    p.EllipsePath(270, top - 10, 11, 10);
    p.Radial(266, top - 14, 1, 12, {{0, Palette::Rose.Lighter(0.5)}, {1, Palette::CardRed}},
             {0.9, 0.9});
    cairo_fill(cr);
    // Candlesticks.
    for (double sx : {72.0, 182.0}) {
        cairo_move_to(cr, sx - 7, top);
        cairo_line_to(cr, sx + 7, top);
        cairo_line_to(cr, sx + 2, top - 26);
        cairo_line_to(cr, sx - 2, top - 26);
        cairo_close_path(cr);
        p.GoldSource(sx - 7, 0, sx + 7, 0);
        cairo_fill(cr);
        CandleStick(p, sx, top - 26, 18, 3);
    }
}

void PaintTeapot(const Painter& p) {
    cairo_t* cr = p.Cr();
    // The teapot stands at (152, 482), inside the Teapot layer listed at (132, 446).
    const double cx = 152, base = 482;
    SoftEllipse(p, cx + 12, base, 30, 3, 0.5);
    // Silver teapot: spout, handle, body, lid with a finial.
    cairo_move_to(cr, cx - 12, base - 16);
    cairo_curve_to(cr, cx - 20, base - 18, cx - 18, base - 30, cx - 20, base - 32);
    cairo_line_to(cr, cx - 16, base - 33);
    cairo_curve_to(cr, cx - 14, base - 26, cx - 12, base - 22, cx - 6, base - 20);
    cairo_close_path(cr);
    p.Linear(cx - 20, 0, cx, 0,
             {{0, Palette::Silver.Darker(0.2)}, {1, Palette::Silver.Lighter(0.5)}});
    cairo_fill(cr);
    // The handle is a half-circle on the right, from −π/2 round through 0 to π/2.
    cairo_arc(cr, cx + 15, base - 18, 7, -kPi / 2, kPi / 2);
    cairo_set_line_width(cr, 2.5);
    p.Color(Palette::Silver.Darker(0.25));
    cairo_stroke(cr);
    p.EllipsePath(cx, base - 14, 15, 13);
    p.Radial(cx + 4, base - 20, 1, 18, {{0, Palette::White}, {1, Palette::Silver.Darker(0.15)}},
             {1, 1});
    cairo_fill(cr);
    p.EllipsePath(cx, base - 27, 8, 3);
    Fill(p, Palette::Silver.Darker(0.1));
    Circle(cr, cx, base - 32, 3);
    p.GoldSource(cx - 3, base - 35, cx + 3, base - 29);
    cairo_fill(cr);
    Rect(p, cx - 8, base - 2, 16, 2, Palette::Silver.Darker(0.3));
    // Two cups on saucers, rose-painted.
    for (double ux : {180.0, 198.0}) {
        p.EllipsePath(ux, base - 1, 8, 2);
        Fill(p, Palette::White);
        cairo_move_to(cr, ux - 6, base - 10);
        cairo_line_to(cr, ux + 6, base - 10);
        cairo_curve_to(cr, ux + 6, base - 3, ux + 3, base - 2, ux, base - 2);
        cairo_curve_to(cr, ux - 3, base - 2, ux - 6, base - 3, ux - 6, base - 10);
        p.Linear(ux - 6, 0, ux + 6, 0, {{0, Palette::Ivory.Darker(0.1)}, {1, Palette::White}});
        cairo_fill(cr);
        p.Rose(ux, base - 6, 2, Palette::Rose);
        Rect(p, ux - 6, base - 10, 12, 1.2, Palette::Gold);
    }
}

void PaintChandelier(const Painter& p) {
    cairo_t* cr = p.Cr();
    // The chandelier hangs at x 511, under the ceiling rose. The layer is listed at (411, 0), so
    // the clip leaves 100 px to its left, enough for the widest tier (86) and the glow (96).
    const double cx = 511;
    p.Glow(cx, 120, 96, Palette::Candle, 0.35);
    // Its light on the ceiling.
    p.Radial(cx, 20, 4, 90, {{0, Palette::Candle}, {1, Palette::Candle}}, {0.45, 0});
    cairo_rectangle(cr, cx - 90, 0, 180, 36);
    cairo_fill(cr);
    // Chain and the crystal tent.
    cairo_move_to(cr, cx, 8);
    cairo_line_to(cr, cx, 70);
    cairo_set_line_width(cr, 3);
    p.GoldSource(cx - 2, 0, cx + 2, 0);
    cairo_stroke(cr);
    for (int i = 0; i < 9; ++i) {
        // Nine crystal strands fan from 0.1π to 0.9π. Each runs from the chain at y 24 to cx −
        // cos(a)·70 at y 104.
        const double a = kPi * 0.1 + i * kPi * 0.8 / 8;
        cairo_move_to(cr, cx, 24);
        cairo_curve_to(cr, cx - std::cos(a) * 30, 50, cx - std::cos(a) * 60, 80,
                       cx - std::cos(a) * 70, 104);
    }
    cairo_set_line_width(cr, 1.2);
    p.Color(Palette::White, 0.7);
    cairo_stroke(cr);
    // Two tiers of arms with candles, drops of crystal under each.
    for (int tier = 0; tier < 2; ++tier) {
        const double ty = tier == 0 ? 110 : 146, tr = tier == 0 ? 66 : 86;
        p.EllipsePath(cx, ty, tr, tr * 0.16);
        cairo_set_line_width(cr, 3);
        p.GoldSource(cx - tr, ty, cx + tr, ty);
        cairo_stroke(cr);
        const int n = tier == 0 ? 5 : 7;
        for (int i = 0; i < n; ++i) {
            // Arms sit at (i + 0.5)·π/n. sin is positive for all of them, so every candle stands
            // on the front half of the flattened rail. For tier 0, i = 2 gives a = π/2, putting
            // the candle at (511, 120.6).
            const double a = (i + 0.5) * kPi / n;
            const double x = cx - std::cos(a) * tr, y = ty + std::sin(a) * tr * 0.16;
            p.EllipsePath(x, y - 1, 5, 2);
            p.GoldSource(x - 5, y - 3, x + 5, y + 1);
            cairo_fill(cr);
            CandleStick(p, x, y - 2, 14, 1.4);
            for (int d = 0; d < 3; ++d) {
                p.EllipsePath(x, y + 5 + d * 5, 1.6, 2.2);
                p.Color(Palette::White, 0.85);
                cairo_fill(cr);
            }
        }
        // Festoons of crystal between the arms.
        for (int i = 0; i < n - 1; ++i) {
            // n − 1 festoons link neighbouring arms. Each is five beads sagging up to 8 px along a
            // half-sine, and all are filled together per tier.
            const double a0 = (i + 0.5) * kPi / n, a1 = (i + 1.5) * kPi / n;
            const double xa = cx - std::cos(a0) * tr, xb = cx - std::cos(a1) * tr;
            for (int k = 1; k < 6; ++k) {
                const double t = k / 6.0;
                Circle(cr, xa + (xb - xa) * t, ty + 4 + std::sin(t * kPi) * 8, 1.2);
            }
        }
        p.Color(Palette::White, 0.8);
        cairo_fill(cr);
    }
    // The bowl and the final drop.
    p.EllipsePath(cx, 160, 22, 14);
    p.GoldSource(cx - 22, 146, cx + 22, 174);
    cairo_fill(cr);
    p.EllipsePath(cx, 184, 6, 12);
    p.Radial(cx - 2, 180, 1, 10, {{0, Palette::White}, {1, Palette::Silver}}, {0.95, 0.8});
    cairo_fill(cr);
}

// A lady harpist seated at her harp, facing into the room.
void PaintHarpist(const Painter& p) {
    cairo_t* cr = p.Cr();
    // The harpist is seated at about x 568–596 with the harp to her right, inside the Harpist
    // layer listed at (556, 338).
    SoftEllipse(p, 596, kFloor + 30, 38, 7, 0.5);
    const Rgb gown = Palette::Green.Lighter(0.6);
    // Stool.
    cairo_rectangle(cr, 566, 492, 30, 6);
    Fill(p, kMahogany);
    for (double lx : {570.0, 592.0}) Rect(p, lx, 498, 3, 42, kMahogany.Darker(0.2));
    // Gown: skirt falling from the seat.
    cairo_move_to(cr, 568, 440);
    cairo_line_to(cr, 596, 440);
    cairo_curve_to(cr, 612, 470, 618, 500, 622, 542);
    cairo_line_to(cr, 560, 542);
    cairo_curve_to(cr, 562, 510, 560, 470, 568, 440);
    cairo_close_path(cr);
    p.Linear(558, 0, 622, 0, {{0, gown.Darker(0.15)}, {1, gown.Lighter(0.3)}});
    cairo_fill(cr);
    // Bodice, sleeves and sash.
    cairo_rectangle(cr, 570, 420, 24, 22);
    Fill(p, gown);
    Rect(p, 569, 436, 26, 4, Palette::Gold);
    p.EllipsePath(572, 424, 7, 6);
    p.EllipsePath(593, 424, 7, 6);
    Fill(p, gown.Lighter(0.2));
    // Head in profile, turned to the strings, hair in a knot with a ribbon.
    Rect(p, 579, 408, 7, 14, Palette::Skin.Darker(0.06));
    p.EllipsePath(583, 400, 9, 11);
    p.Radial(586, 398, 1, 12, {{0, Palette::Skin.Lighter(0.3)}, {1, Palette::Skin}}, {1, 1});
    cairo_fill(cr);
    cairo_move_to(cr, 591, 397);
    cairo_line_to(cr, 594, 402);
    cairo_line_to(cr, 591, 403);
    Fill(p, Palette::Skin);
    cairo_arc(cr, 580, 397, 10, kPi * 0.85, kPi * 1.9);
    cairo_line_to(cr, 580, 400);
    cairo_close_path(cr);
    Fill(p, Palette::Bronze.Darker(0.4));
    Circle(cr, 572, 391, 6);
    Fill(p, Palette::Bronze.Darker(0.4));
    cairo_arc(cr, 572, 391, 6.5, kPi * 1.2, kPi * 1.8);
    cairo_set_line_width(cr, 2);
    p.Color(Palette::Rose);
    cairo_stroke(cr);
    p.EllipsePath(588, 399, 1.3, 1.1);
    Fill(p, Palette::Ink);
    Circle(cr, 586, 405, 2.4);
    Fill(p, Palette::Rose, 0.35);
    cairo_move_to(cr, 589, 407.5);
    cairo_line_to(cr, 592, 407);
    cairo_set_line_width(cr, 1.1);
    p.Color(Palette::CardRed.Lighter(0.2));
    cairo_stroke(cr);
    // The harp: the soundboard rising from the column's foot back to her shoulder, the neck
    // curving over to the column, strings between.
    cairo_move_to(cr, 626, 540);
    cairo_line_to(cr, 636, 540);
    cairo_line_to(cr, 600, 372);
    cairo_line_to(cr, 592, 376);
    cairo_close_path(cr);
    p.Linear(590, 0, 636, 0, {{0, Palette::Gold.Darker(0.2)}, {1, Palette::GoldLight}});
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.7);
    p.Color(Palette::Ivory, 0.85);
    // Eleven strings from x 600 to 630. Each ends on the soundboard's line below and under the
    // neck above. At x 600 the string runs 367.6–389.7; at 630 it runs 349.6–522.3.
    for (double x = 600; x < 632; x += 3) {
        const double bottom = 372 + (x - 596) / 38 * 168;
        const double top = 370 - (x - 596) / 40 * 24;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x, bottom);
    }
    cairo_stroke(cr);
    // The neck is a 5-px gilt curve from the soundboard's top to the column's head at (634, 346).
    // The column runs 633–639 from 346 to 540.
    cairo_move_to(cr, 596, 372);
    cairo_curve_to(cr, 606, 356, 620, 368, 634, 346);
    cairo_set_line_width(cr, 5);
    p.GoldSource(596, 340, 638, 372);
    cairo_stroke(cr);
    cairo_rectangle(cr, 633, 346, 6, 194);
    p.GoldSource(633, 0, 639, 0);
    cairo_fill(cr);
    Circle(cr, 636, 345, 5.5);
    p.GoldSource(630, 339, 642, 351);
    cairo_fill(cr);
    cairo_move_to(cr, 604, 538);
    cairo_line_to(cr, 644, 538);
    cairo_line_to(cr, 642, 546);
    cairo_line_to(cr, 606, 546);
    cairo_close_path(cr);
    p.GoldSource(604, 538, 644, 546);
    cairo_fill(cr);
    // Her arms reaching to the strings.
    Limb(p, {592, 426}, {606, 440}, {612, 420}, 0, 1, 6, 4, Palette::Skin);
    Limb(p, {572, 428}, {590, 452}, {604, 448}, 0, 1, 6, 4, Palette::Skin);
}

void PaintPianoforte(const Painter& p) {
    cairo_t* cr = p.Cr();
    // The case spans 640–806 and its top is at 452. The lid slopes up behind it to y 411.
    const double x0 = 640, x1 = 806, top = 452;
    SoftEllipse(p, (x0 + x1) / 2, 540, 88, 8, 0.55);
    // Lid raised behind the music desk.
    cairo_move_to(cr, x0 + 6, top);
    cairo_line_to(cr, x0 + 24, 411);
    cairo_line_to(cr, x1 - 6, 411);
    cairo_line_to(cr, x1 - 2, top);
    cairo_close_path(cr);
    p.Linear(0, 411, 0, top, {{0, kMahogany.Lighter(0.25)}, {1, kMahogany.Darker(0.1)}});
    cairo_fill(cr);
    // Case.
    cairo_rectangle(cr, x0, top, x1 - x0, 32);
    p.Linear(
        x0, 0, x1, 0,
        {{0, kMahogany.Lighter(0.2)}, {0.5, kMahogany.Lighter(0.05)}, {1, kMahogany.Darker(0.25)}});
    cairo_fill(cr);
    Rect(p, x0, top, x1 - x0, 3, Palette::Gold, 0.9);
    Rect(p, x0, top + 29, x1 - x0, 3, Palette::Gold, 0.7);
    // Keyboard in its well.
    Rect(p, x0 + 30, top + 6, 100, 14, Palette::Ivory);
    // Twenty-five key divisions 4 px apart across the 100-px keyboard.
    for (int k = 0; k < 25; ++k) Rect(p, x0 + 31 + k * 4, top + 6, 0.6, 14, Palette::Ink, 0.5);
    for (int k = 0; k < 25; ++k) {
        // Keys 2 and 6 of every seven are skipped, which leaves the black keys in groups of two
        // and three, as on a keyboard.
        if (k % 7 == 2 || k % 7 == 6) continue;
        Rect(p, x0 + 33 + k * 4, top + 6, 2, 8, Palette::Ink);
    }
    Rect(p, x0 + 30, top + 20, 100, 2, kMahogany.Darker(0.4));
    // Music desk.
    cairo_rectangle(cr, x0 + 44, 426, 72, 26);
    cairo_set_line_width(cr, 2);
    p.Color(kMahogany.Darker(0.2));
    cairo_stroke(cr);
    Rect(p, x0 + 42, 448, 76, 4, kMahogany.Darker(0.3));
    // Turned legs with gilt collars.
    for (double lx : {x0 + 8, x0 + 56, x1 - 56, x1 - 12}) {
        cairo_move_to(cr, lx - 4, top + 32);
        cairo_line_to(cr, lx + 4, top + 32);
        cairo_line_to(cr, lx + 2, 538);
        cairo_line_to(cr, lx - 2, 538);
        cairo_close_path(cr);
        p.Linear(lx - 4, 0, lx + 4, 0, {{0, kMahogany.Lighter(0.2)}, {1, kMahogany.Darker(0.3)}});
        cairo_fill(cr);
        Rect(p, lx - 4, top + 38, 8, 3, Palette::Gold);
        Rect(p, lx - 3, 534, 6, 4, Palette::Gold);
    }
    // Shine on the lid.
    cairo_move_to(cr, x0 + 40, 416);
    cairo_line_to(cr, x0 + 80, 416);
    cairo_line_to(cr, x0 + 64, 446);
    cairo_line_to(cr, x0 + 26, 446);
    cairo_close_path(cr);
    p.Color(Palette::White, 0.12);
    cairo_fill(cr);
}

void PaintSheetMusic(const Painter& p) {
    cairo_t* cr = p.Cr();
    // Two leaves side by side on the music desk, the second 30 px right and 2 px lower.
    for (int s = 0; s < 2; ++s) {
        const double x = 690 + s * 30, y = 421 + s * 2;
        cairo_move_to(cr, x, y + 2);
        cairo_line_to(cr, x + 30, y);
        cairo_line_to(cr, x + 31, y + 28);
        cairo_line_to(cr, x + 1, y + 30);
        cairo_close_path(cr);
        p.Linear(x, 0, x + 30, 0, {{0, Palette::Ivory.Darker(0.08)}, {1, Palette::Ivory}});
        cairo_fill(cr);
        cairo_set_line_width(cr, 0.5);
        p.Color(Palette::Ink, 0.6);
        // Three staves of four lines each, 8 px apart, slanting 0.5 px down to the right.
        for (int l = 0; l < 3; ++l) {
            for (int k = 0; k < 4; ++k) {
                const double ly = y + 6 + l * 8 + k * 1.4;
                cairo_move_to(cr, x + 3, ly);
                cairo_line_to(cr, x + 28, ly - 0.5);
            }
        }
        cairo_stroke(cr);
        // Each sheet reseeds with 13 + s, so the two sheets carry different note patterns: twelve
        // notes in two rows of six, each raised by up to 4 px.
        Random rng(13 + s);
        for (int n = 0; n < 12; ++n) {
            const double nx = x + 5 + (n % 6) * 4, ny = y + 7 + (n / 6) * 8 + rng.Range(0, 4);
            p.EllipsePath(nx, ny, 1, 0.7);
            Fill(p, Palette::Ink);
        }
    }
}

void PaintCardTable(const Painter& p) {
    cairo_t* cr = p.Cr();
    const double cx = 810;
    // Legs, which in the room pass behind the shop's band.
    for (double lx : {cx - 70, cx - 24, cx + 24, cx + 70}) {
        const double out = lx < cx ? -1 : 1;
        cairo_move_to(cr, lx - 4, 630);
        cairo_curve_to(cr, lx - 5, 660, lx + out * 6 - 4, 690, lx + out * 4 - 3, 706);
        cairo_line_to(cr, lx + out * 4 + 3, 706);
        cairo_curve_to(cr, lx + out * 6 + 4, 690, lx + 5, 660, lx + 4, 630);
        cairo_close_path(cr);
        p.Linear(lx - 5, 0, lx + 5, 0, {{0, kMahogany.Lighter(0.2)}, {1, kMahogany.Darker(0.3)}});
        cairo_fill(cr);
    }
    // Green baize in a gilt rim, seen from above.
    p.EllipsePath(cx, 624, 88, 24);
    p.GoldSource(cx - 88, 600, cx + 88, 648);
    cairo_fill(cr);
    p.EllipsePath(cx, 624, 82, 20);
    p.Radial(cx - 20, 618, 4, 90, {{0, Palette::Green.Lighter(0.25)}, {1, Palette::GreenDeep}},
             {1, 1});
    cairo_fill(cr);
    // A fanned hand and a little stack of guineas.
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx - 26, 630);
        cairo_rotate(cr, -0.5 + i * 0.22);
        p.RoundRectPath(-6, -18, 12, 17, 1.5);
        Fill(p, Palette::White);
        p.RoundRectPath(-6, -18, 12, 17, 1.5);
        cairo_set_line_width(cr, 0.6);
        p.Color(Palette::Ink, 0.5);
        cairo_stroke(cr);
        // The suit index follows the order in Painter's SuitPath: 0 and 1 are hearts and diamonds
        // in red, 2 and 3 spades and clubs in black.
        p.FillSuit(i % 4, 0, -12, 5, i % 4 < 2 ? Palette::CardRed : Palette::CardBlack);
        cairo_restore(cr);
    }
    // Two face-down navy cards, then four guineas stacked 2.5 px apart.
    for (int i = 0; i < 2; ++i) {
        p.RoundRectPath(cx + 8 + i * 16, 614 + i * 3, 12, 17, 1.5);
        Fill(p, Palette::Navy.Lighter(0.15));
    }
    for (int c = 0; c < 4; ++c) {
        p.EllipsePath(cx + 50, 630 - c * 2.5, 6, 2.4);
        p.GoldSource(cx + 44, 626 - c * 2.5, cx + 56, 632 - c * 2.5);
        cairo_fill(cr);
    }
}

// ---------------------------------------------------------------------------------------
// The footman, in navy livery with gilt lace; with the tray he holds a salver up.

constexpr double kFootX = 976;

void FootmanHeadAndBody(const Painter& p) {
    cairo_t* cr = p.Cr();
    // The footman is centred on x 976. The Footman layers are listed at (922, 343), so his left
    // side and hair fit inside the clip.
    const double cx = kFootX;
    // Stockings, shoes and breeches.
    for (double lx : {cx - 12.0, cx + 12.0}) {
        cairo_move_to(cr, lx - 8, 560);
        cairo_curve_to(cr, lx - 9, 580, lx - 5, 590, lx - 5, 628);
        cairo_line_to(cr, lx + 5, 628);
        cairo_curve_to(cr, lx + 6, 590, lx + 9, 580, lx + 8, 560);
        cairo_close_path(cr);
        p.Linear(lx - 8, 0, lx + 8, 0, {{0, Palette::Ivory.Darker(0.18)}, {1, Palette::White}});
        cairo_fill(cr);
        p.EllipsePath(lx - 3, 632, 11, 5.5);
        Fill(p, Palette::Ink.Darker(0.4));
        Rect(p, lx - 7, 627, 8, 3.5, Palette::GoldLight);
    }
    // The breeches cut a notch up the middle to y 536, so the legs part below it.
    cairo_move_to(cr, cx - 24, 508);
    cairo_line_to(cr, cx + 24, 508);
    cairo_line_to(cr, cx + 21, 566);
    cairo_line_to(cr, cx + 3, 566);
    cairo_line_to(cr, cx, 536);
    cairo_line_to(cr, cx - 3, 566);
    cairo_line_to(cr, cx - 21, 566);
    cairo_close_path(cr);
    p.Linear(cx - 22, 0, cx + 22, 0, {{0, kSilk.Darker(0.15)}, {1, kSilk.Lighter(0.2)}});
    cairo_fill(cr);
    // Coat with tails.
    cairo_move_to(cr, cx - 30, 402);
    cairo_line_to(cr, cx + 30, 402);
    cairo_curve_to(cr, cx + 33, 450, cx + 33, 520, cx + 36, 580);
    cairo_line_to(cr, cx + 18, 576);
    cairo_line_to(cr, cx + 13, 502);
    cairo_line_to(cr, cx - 13, 502);
    cairo_line_to(cr, cx - 18, 576);
    cairo_line_to(cr, cx - 36, 580);
    cairo_curve_to(cr, cx - 33, 520, cx - 33, 450, cx - 30, 402);
    cairo_close_path(cr);
    p.Linear(cx - 32, 0, cx + 32, 0,
             {{0, kLivery.Darker(0.25)}, {0.6, kLivery}, {1, kLivery.Lighter(0.2)}});
    cairo_fill(cr);
    // Waistcoat and lace.
    cairo_move_to(cr, cx - 9, 404);
    cairo_line_to(cr, cx + 9, 404);
    cairo_line_to(cr, cx + 11, 500);
    cairo_line_to(cr, cx - 11, 500);
    cairo_close_path(cr);
    p.Linear(cx - 11, 0, cx + 11, 0, {{0, Palette::GoldLight.Darker(0.1)}, {1, Palette::Ivory}});
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        Circle(cr, cx, 414 + i * 14, 1.8);
    }
    Fill(p, Palette::GoldDark);
    cairo_set_line_width(cr, 2.5);
    p.Color(Palette::Gold);
    // Gold lace runs down each side of the waistcoat and onto the tail edge. Both sides are
    // stroked together.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 10, 404);
        cairo_line_to(cr, cx + side * 12, 500);
        cairo_line_to(cr, cx + side * 16, 572);
    }
    cairo_stroke(cr);
    // Neck, cravat, head.
    Rect(p, cx - 6, 386, 12, 20, Palette::Skin.Darker(0.08));
    cairo_move_to(cr, cx - 10, 398);
    cairo_curve_to(cr, cx - 4, 394, cx + 4, 394, cx + 10, 398);
    cairo_line_to(cr, cx + 6, 414);
    cairo_line_to(cr, cx - 6, 414);
    cairo_close_path(cr);
    Fill(p, Palette::White);
    // The ears are drawn before the head, so the head covers their inner half.
    for (int side = -1; side <= 1; side += 2) {
        p.EllipsePath(cx + side * 15, 374, 3, 5);
        Fill(p, Palette::Skin.Darker(0.1));
    }
    p.EllipsePath(cx, 372, 15, 20);
    p.Radial(cx + 4, 366, 2, 22, {{0, Palette::Skin.Lighter(0.3)}, {1, Palette::Skin.Darker(0.06)}},
             {1, 1});
    cairo_fill(cr);
    // Short dark hair, brushed forward.
    cairo_move_to(cr, cx - 16, 372);
    cairo_curve_to(cr, cx - 18, 346, cx + 18, 344, cx + 16, 370);
    cairo_curve_to(cr, cx + 10, 360, cx - 2, 356, cx - 8, 362);
    cairo_curve_to(cr, cx - 12, 362, cx - 14, 366, cx - 16, 372);
    Fill(p, Palette::Bronze.Darker(0.55));
    // Face, looking a little to the left into the room.
    p.Color(Palette::Ink);
    for (int side = -1; side <= 1; side += 2) {
        p.EllipsePath(cx - 2 + side * 6, 372, 1.6, 1.4);
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx - 2, 376);
    cairo_line_to(cr, cx - 4, 381);
    cairo_line_to(cr, cx - 1, 381);
    cairo_set_line_width(cr, 0.9);
    p.Color(Palette::Skin.Darker(0.3));
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 6, 386);
    cairo_curve_to(cr, cx - 3, 388, cx + 1, 388, cx + 3, 386);
    p.Color(Palette::RoseDeep, 0.8);
    cairo_stroke(cr);
    p.Color(Palette::Rose, 0.25);
    Circle(cr, cx - 10, 380, 3.5);
    Circle(cr, cx + 6, 380, 3.5);
    cairo_fill(cr);
    // Gilt epaulette knots at the shoulders.
    for (int side = -1; side <= 1; side += 2) {
        p.EllipsePath(cx + side * 24, 408, 7, 4);
        p.GoldSource(cx + side * 24 - 7, 404, cx + side * 24 + 7, 412);
        cairo_fill(cr);
    }
}

void FootmanArm(const Painter& p, Pt a, Pt c, Pt b, Pt hand) {
    // The coat sleeve is a limb 15 px wide at the shoulder and 12 at the wrist. It ends with a
    // gilt cuff at t 0.88 and a white gloved hand.
    Limb(p, a, c, b, 0, 1, 15, 12, kLivery);
    const Pt cuff = OnCurve(a, c, b, 0.88);
    Circle(p.Cr(), cuff.x, cuff.y, 6.5);
    p.GoldSource(cuff.x - 6, cuff.y - 6, cuff.x + 6, cuff.y + 6);
    cairo_fill(p.Cr());
    p.EllipsePath(hand.x, hand.y, 6, 7);
    Fill(p, Palette::White);
}

void PaintFootman(const Painter& p, bool tray) {
    const double cx = kFootX;
    // The far arm first, then body, then the near arm.
    FootmanArm(p, {cx + 27, 410}, {cx + 38, 470}, {cx + 33, 528}, {cx + 33, 534});
    FootmanHeadAndBody(p);
    if (tray) {
        // The tray arm bends back up: the upper arm ends at y 472 and the forearm rises to 432.
        // The hand lands at (935, 428), just under the salver that Tray centres at (934, 424).
        Limb(p, {cx - 27, 410}, {cx - 38, 446}, {cx - 34, 472}, 0, 1, 15, 12, kLivery);
        Limb(p, {cx - 34, 470}, {cx - 38, 450}, {cx - 40, 432}, 0, 1, 11, 9, kLivery.Lighter(0.05));
        Circle(p.Cr(), cx - 40, 438, 6);
        p.GoldSource(cx - 46, 432, cx - 34, 444);
        cairo_fill(p.Cr());
        p.EllipsePath(cx - 41, 428, 8, 5);
        Fill(p, Palette::White);
    } else {
        FootmanArm(p, {cx - 27, 410}, {cx - 40, 470}, {cx - 33, 528}, {cx - 33, 534});
    }
}

void PaintTray(const Painter& p) {
    cairo_t* cr = p.Cr();
    // The Tray layer is listed at (898, 384). Drawn shows FootmanTray only when Tray is bought,
    // and Footman, whose replacedBy is Tray, stops being drawn then.
    const double cx = 934, y = 424;
    // Glasses of lemonade and a decanter.
    for (double gx : {910.0, 926.0, 956.0}) {
        cairo_move_to(cr, gx - 5, y - 22);
        cairo_line_to(cr, gx + 5, y - 22);
        cairo_curve_to(cr, gx + 5, y - 14, gx + 2, y - 12, gx, y - 12);
        cairo_curve_to(cr, gx - 2, y - 12, gx - 5, y - 14, gx - 5, y - 22);
        cairo_close_path(cr);
        p.Linear(0, y - 22, 0, y - 12, {{0, Palette::GoldLight.Lighter(0.4)}, {1, Palette::Candle}},
                 0.85);
        cairo_fill(cr);
        Rect(p, gx - 0.7, y - 12, 1.4, 10, Palette::White, 0.85);
        p.EllipsePath(gx, y - 2, 4, 1.3);
        Fill(p, Palette::White, 0.85);
    }
    cairo_move_to(cr, 939, 388);
    cairo_line_to(cr, 945, 388);
    cairo_line_to(cr, 945, 398);
    cairo_curve_to(cr, 956, 402, 954, 420, 942, 421);
    cairo_curve_to(cr, 930, 420, 928, 402, 939, 398);
    cairo_close_path(cr);
    p.Linear(928, 0, 956, 0, {{0, Palette::CardRed.Lighter(0.2)}, {1, Palette::Rose.Lighter(0.4)}},
             0.85);
    cairo_fill(cr);
    p.EllipsePath(942, 388, 4, 2.2);
    Fill(p, Palette::White, 0.8);
    // The silver salver.
    p.EllipsePath(cx, y, 34, 6);
    p.Linear(cx - 34, 0, cx + 34, 0,
             {{0, Palette::Silver.Darker(0.2)},
              {0.4, Palette::White},
              {1, Palette::Silver.Darker(0.3)}});
    cairo_fill(cr);
    p.EllipsePath(cx, y - 1, 28, 4);
    cairo_set_line_width(cr, 1);
    p.Color(Palette::Silver.Darker(0.35));
    cairo_stroke(cr);
}

void PaintWig(const Painter& p) {
    cairo_t* cr = p.Cr();
    // The wig's crown reaches from cx − 17 to cx + 18 with a higher top than the footman's own
    // hair (−16 to 16). Painted over that hair, it covers it. Two powdered rolls sit over each
    // ear.
    const double cx = kFootX;
    // A powdered wig: a smooth crown and two rolls over each ear.
    cairo_move_to(cr, cx - 17, 372);
    cairo_curve_to(cr, cx - 20, 342, cx + 20, 342, cx + 18, 374);
    cairo_curve_to(cr, cx + 12, 362, cx - 2, 358, cx - 10, 362);
    cairo_curve_to(cr, cx - 14, 364, cx - 16, 368, cx - 17, 372);
    p.Radial(cx + 4, 352, 2, 24, {{0, Palette::White}, {1, Palette::Silver.Lighter(0.2)}}, {1, 1});
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        for (int r = 0; r < 2; ++r) {
            p.EllipsePath(cx + side * 14, 375 + r * 8, 6, 4);
            p.Radial(cx + side * 14 + 1, 373 + r * 8, 1, 7,
                     {{0, Palette::White}, {1, Palette::Silver}}, {1, 1});
            cairo_fill(cr);
        }
    }
}

// ---------------------------------------------------------------------------------------
// The heroine: the same young lady as on the play screen, dark curls and a rose ribbon.

constexpr double kLadyX = 84;
// Her right arm (on our left) bends to hold the fan at her waist; her left hangs by her side.
const Pt kRightShoulder{52, 386}, kRightBend{26, 460}, kRightHand{62, 532};
// Each triple is a quadratic curve: shoulder, control point, hand. The arm passes through shoulder
// and hand and bends toward the middle point, which LimbPath, Limb and Glove all evaluate through
// OnCurve.
const Pt kLeftShoulder{117, 388}, kLeftBend{140, 458}, kLeftHand{127, 514};
// Where every fan's sticks meet, in her right hand.
const Pt kFanPivot{62, 538};

void Hand(const Painter& p, Pt at, double r, const Rgb& c) {
    // The hand is an oval 1.2 times taller than wide, lit slightly from the upper right.
    p.EllipsePath(at.x, at.y, r, r * 1.2);
    p.Radial(at.x + 1, at.y - 1, 0.5, r * 1.3, {{0, c.Lighter(0.2)}, {1, c.Darker(0.08)}}, {1, 1});
    cairo_fill(p.Cr());
}

void DayDress(const Painter& p) {
    // The Figure layer at (1, 278): her plain day dress. Drawn hides it once BallDress is bought,
    // since it lists BallDress as its replacement.
    cairo_t* cr = p.Cr();
    const double cx = kLadyX;
    // Slippers.
    for (double sx : {cx - 14.0, cx + 16.0}) {
        p.EllipsePath(sx, 618, 9, 4);
        Fill(p, Palette::Rose.Darker(0.1));
    }
    // A plain white muslin dress, high-waisted, with a narrow rose ribbon.
    cairo_move_to(cr, cx - 28, 404);
    cairo_line_to(cr, cx + 28, 404);
    cairo_curve_to(cr, cx + 40, 470, cx + 58, 560, cx + 64, 616);
    cairo_curve_to(cr, cx + 20, 622, cx - 20, 622, cx - 62, 616);
    cairo_curve_to(cr, cx - 56, 560, cx - 40, 470, cx - 28, 404);
    cairo_close_path(cr);
    p.Linear(cx - 62, 0, cx + 64, 0,
             {{0, kDayDress.Darker(0.16)}, {0.55, kDayDress}, {1, kDayDress.Lighter(0.4)}});
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.2);
    p.Color(kDayDress.Darker(0.2), 0.7);
    // Five fold lines fan out from the waist, spreading from 9 px apart at the top to 20 px apart
    // at the hem.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, cx + i * 9, 410);
        cairo_curve_to(cr, cx + i * 12, 480, cx + i * 16, 560, cx + i * 20, 616);
    }
    cairo_stroke(cr);
    Random rng(29);
    for (int i = 0; i < 40; ++i) {
        // Forty sprigs are kept inside the widening skirt. At y 510, t = (510 − 404) / 212 = 0.5
        // and half = 45, so x is chosen within 84 ± 40.5.
        const double y = rng.Range(414, 610), t = (y - 404) / 212;
        const double half = 28 + t * 34;
        Circle(cr, cx + rng.Range(-half, half) * 0.9, y, 1.2);
    }
    Fill(p, Palette::Rose, 0.5);
    // Bodice and short puffed sleeves.
    cairo_move_to(cr, cx - 24, 376);
    cairo_curve_to(cr, cx - 10, 384, cx + 10, 384, cx + 24, 376);
    cairo_line_to(cr, cx + 28, 404);
    cairo_line_to(cr, cx - 28, 404);
    cairo_close_path(cr);
    p.Linear(cx - 28, 0, cx + 28, 0, {{0, kDayDress.Darker(0.1)}, {1, kDayDress.Lighter(0.3)}});
    cairo_fill(cr);
    // Two puffed sleeves at the shoulders. Each is a shaded ball with three gathers and a rose
    // band along its lower edge.
    for (const Pt& s : {Pt{cx - 32, 378}, Pt{cx + 33, 378}}) {
        p.EllipsePath(s.x, s.y, 13, 13);
        p.Radial(s.x + 3, s.y - 4, 1, 15, {{0, Palette::White}, {1, kDayDress.Darker(0.08)}},
                 {1, 1});
        cairo_fill(cr);
        // Gathers, and a narrow rose band at the hem.
        cairo_set_line_width(cr, 0.8);
        p.Color(kDayDress.Darker(0.2), 0.8);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, s.x + k * 5, s.y - 11);
            cairo_curve_to(cr, s.x + k * 7, s.y - 4, s.x + k * 7, s.y + 4, s.x + k * 5, s.y + 10);
        }
        cairo_stroke(cr);
        cairo_arc(cr, s.x, s.y, 12.5, kPi * 0.25, kPi * 0.75);
        cairo_set_line_width(cr, 2);
        p.Color(Palette::Rose);
        cairo_stroke(cr);
    }
    // The high-waisted rose ribbon at 400–405, with two streamers from its knot.
    cairo_rectangle(cr, cx - 29, 400, 58, 5);
    Fill(p, Palette::Rose);
    cairo_move_to(cr, cx + 10, 404);
    cairo_line_to(cr, cx + 6, 432);
    cairo_move_to(cr, cx + 12, 404);
    cairo_line_to(cr, cx + 18, 430);
    cairo_set_line_width(cr, 3);
    p.Color(Palette::Rose);
    cairo_stroke(cr);
    // A plain tucker at the neckline.
    cairo_move_to(cr, cx - 22, 377);
    cairo_curve_to(cr, cx - 10, 385, cx + 10, 385, cx + 22, 377);
    cairo_set_line_width(cr, 2);
    p.Color(Palette::White);
    cairo_stroke(cr);
}

void BallGown(const Painter& p) {
    cairo_t* cr = p.Cr();
    // The skirt reaches from cx − 86 = −2 to cx + 90 = 174. Its left edge is the BallDress layer's
    // listed x, and the canvas margin keeps it on the canvas.
    const double cx = kLadyX;
    // Rose silk over a gilt-embroidered hem, with a little train sweeping to the left.
    cairo_move_to(cr, cx - 30, 404);
    cairo_line_to(cr, cx + 30, 404);
    cairo_curve_to(cr, cx + 46, 470, cx + 74, 560, cx + 90, 616);
    cairo_curve_to(cr, cx + 30, 624, cx - 40, 626, cx - 86, 619);
    cairo_curve_to(cr, cx - 66, 560, cx - 44, 470, cx - 30, 404);
    cairo_close_path(cr);
    p.Linear(cx - 86, 0, cx + 90, 0,
             {{0, kGown.Darker(0.28)},
              {0.35, kGown},
              {0.62, kGown.Lighter(0.3)},
              {1, kGown.Darker(0.1)}});
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.6);
    p.Color(Palette::RoseDeep, 0.45);
    // Seven fold lines, spreading to 24 px apart at the hem.
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, cx + i * 8, 410);
        cairo_curve_to(cr, cx + i * 12, 480, cx + i * 20, 560, cx + i * 24, 618);
    }
    cairo_stroke(cr);
    // Embroidered hem.
    cairo_move_to(cr, cx - 82, 604);
    cairo_curve_to(cr, cx - 40, 611, cx + 30, 610, cx + 86, 603);
    cairo_set_line_width(cr, 5);
    p.GoldSource(cx - 80, 600, cx + 80, 612);
    cairo_stroke(cr);
    // Nine small blush roses on the hem, 18 px apart.
    for (int i = 0; i < 9; ++i) {
        p.Rose(cx - 68 + i * 18, 596 + std::abs(i - 4) * 0.4, 3, Palette::Blush);
    }
    // Leave room for her left arm, which hangs in front of the skirt.
    cairo_save(cr);
    // DEST_OUT erases the gown's own pixels under the left arm (from t 0.2, 13 to 8.5 wide) and
    // around its hand. BallDress is drawn after Head in kLayers, so without this hole it would
    // cover the bare arm that Head paints.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    LimbPath(p, kLeftShoulder, kLeftBend, kLeftHand, 0.2, 1, 13, 8.5);
    cairo_fill(cr);
    p.EllipsePath(kLeftHand.x, kLeftHand.y + 3, 6, 8);
    cairo_fill(cr);
    cairo_restore(cr);
    // Bodice, lace at the neckline, gilt sash with a jewel.
    cairo_move_to(cr, cx - 24, 376);
    cairo_curve_to(cr, cx - 10, 384, cx + 10, 384, cx + 24, 376);
    cairo_line_to(cr, cx + 30, 404);
    cairo_line_to(cr, cx - 30, 404);
    cairo_close_path(cr);
    p.Linear(cx - 30, 0, cx + 30, 0, {{0, kGown.Darker(0.15)}, {1, kGown.Lighter(0.25)}});
    cairo_fill(cr);
    // Nine lace beads along a parabola, dipping 4 px at the middle of the neckline.
    for (int i = 0; i < 9; ++i) {
        const double t = (i - 4) / 4.0;
        Circle(cr, cx + t * 21, 378 + (1 - t * t) * 4, 2.6);
    }
    Fill(p, Palette::White, 0.9);
    cairo_rectangle(cr, cx - 31, 398, 62, 8);
    p.GoldSource(cx - 31, 398, cx - 31, 406);
    cairo_fill(cr);
    p.EllipsePath(cx + 4, 402, 4, 4.5);
    p.Radial(cx + 3, 400, 0.5, 5, {{0, Palette::White}, {1, Palette::RoseDeep}}, {1, 1});
    cairo_fill(cr);
    // Puffed sleeves, slashed with gold.
    for (const Pt& s : {Pt{cx - 32, 378}, Pt{cx + 33, 378}}) {
        p.EllipsePath(s.x, s.y, 14, 14);
        p.Radial(s.x + 3, s.y - 4, 1, 16, {{0, Palette::Blush}, {1, kGown.Darker(0.05)}}, {1, 1});
        cairo_fill(cr);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, s.x + k * 6, s.y - 11);
            cairo_line_to(cr, s.x + k * 7, s.y + 11);
        }
        cairo_set_line_width(cr, 1.5);
        p.Color(Palette::GoldLight, 0.9);
        cairo_stroke(cr);
        cairo_arc(cr, s.x, s.y, 13.5, kPi * 0.2, kPi * 0.8);
        cairo_set_line_width(cr, 2);
        p.Color(Palette::Gold);
        cairo_stroke(cr);
    }
}

// Head, neck, shoulders above the neckline and her bare left arm.
void PaintHead(const Painter& p) {
    // The Head layer: it has no card and no replacement, so Drawn always shows it. It also carries
    // her bare left arm, because the right arm has layers of its own.
    cairo_t* cr = p.Cr();
    const double cx = kLadyX;
    // The left arm, from under the sleeve.
    Limb(p, kLeftShoulder, kLeftBend, kLeftHand, 0.06, 1, 13, 8.5, Palette::Skin);
    Hand(p, {kLeftHand.x, kLeftHand.y + 3}, 5.5, Palette::Skin);
    // Hair behind the head.
    p.EllipsePath(cx, 306, 26, 24);
    Fill(p, kHair);
    p.EllipsePath(cx, 326, 22, 18);
    Fill(p, kHair.Darker(0.1));
    for (int i = 0; i < 4; ++i) {
        Circle(cr, cx - 24 + (i % 2) * 3, 318 + i * 7, 6);
        Circle(cr, cx + 24 - (i % 2) * 3, 318 + i * 7, 6);
    }
    Fill(p, kHair);
    // Neck and shoulders down to the neckline.
    cairo_move_to(cr, cx - 8, 328);
    cairo_line_to(cr, cx + 8, 328);
    cairo_curve_to(cr, cx + 8, 341, cx + 13, 351, cx + 31, 360);
    cairo_line_to(cr, cx + 25, 378);
    cairo_curve_to(cr, cx + 10, 386, cx - 10, 386, cx - 25, 378);
    cairo_line_to(cr, cx - 31, 360);
    cairo_curve_to(cr, cx - 13, 351, cx - 8, 341, cx - 8, 328);
    cairo_close_path(cr);
    p.Linear(cx - 26, 0, cx + 26, 0,
             {{0, Palette::Skin.Darker(0.1)}, {1, Palette::Skin.Lighter(0.2)}});
    cairo_fill(cr);
    cairo_move_to(cr, cx - 7, 340);
    cairo_curve_to(cr, cx - 3, 346, cx + 3, 346, cx + 7, 340);
    cairo_line_to(cr, cx + 7, 334);
    cairo_line_to(cr, cx - 7, 334);
    cairo_close_path(cr);
    p.Color(Palette::Skin.Darker(0.2), 0.5);
    cairo_fill(cr);
    // Face.
    p.EllipsePath(cx, 313, 18, 22);
    p.Radial(cx + 5, 308, 3, 26,
             {{0, Palette::Skin.Lighter(0.35)}, {1, Palette::Skin.Darker(0.05)}}, {1, 1});
    cairo_fill(cr);
    // Fringe and curls over the brow.
    cairo_move_to(cr, cx - 19, 312);
    cairo_curve_to(cr, cx - 20, 286, cx + 20, 286, cx + 19, 312);
    cairo_curve_to(cr, cx + 8, 300, cx - 8, 298, cx - 19, 312);
    Fill(p, kHair);
    for (int i = 0; i < 5; ++i) {
        Circle(cr, cx - 12 + i * 6, 301 + (i % 2) * 2, 3.2);
    }
    Fill(p, kHair.Lighter(0.08));
    // Rose ribbon and bow, as on the play screen.
    cairo_arc(cr, cx, 306, 24, kPi * 1.08, kPi * 1.92);
    cairo_set_line_width(cr, 3.5);
    p.Color(Palette::Rose.Lighter(0.2));
    cairo_stroke(cr);
    Emblems::Bow(p, cx + 18, 290, 14, Palette::Rose.Lighter(0.1));
    // Eyes, brows, cheeks, a small smile.
    p.Color(Palette::Rose, 0.35);
    Circle(cr, cx - 9, 322, 3.6);
    Circle(cr, cx + 9, 322, 3.6);
    cairo_fill(cr);
    p.Color(Palette::Ink);
    for (int side = -1; side <= 1; side += 2) {
        p.EllipsePath(cx + side * 7, 314, 2, 1.6);
        cairo_fill(cr);
        cairo_move_to(cr, cx + side * 3.5, 309);
        cairo_curve_to(cr, cx + side * 5, 307.5, cx + side * 8, 307.5, cx + side * 11, 309.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx, 317);
    cairo_line_to(cr, cx - 1.5, 322);
    cairo_line_to(cr, cx + 0.5, 322);
    cairo_set_line_width(cr, 0.8);
    p.Color(Palette::Skin.Darker(0.3));
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 4.5, 326.5);
    cairo_curve_to(cr, cx - 2, 329, cx + 2, 329, cx + 4.5, 326.5);
    cairo_set_line_width(cr, 1.4);
    p.Color(Palette::CardRed.Lighter(0.15));
    cairo_stroke(cr);
}

void RightArm(const Painter& p, double t0, double t1, const Rgb& c, bool hand) {
    // The Arm layer draws the whole right arm and hand. ArmGloved stops at t 0.62 without a hand,
    // and the short glove starting at 0.56 overlaps the cut and covers the rest.
    Limb(p, kRightShoulder, kRightBend, kRightHand, t0, t1, 13, 8.5, c);
    if (hand) {
        Hand(p, {kRightHand.x, kRightHand.y + 2}, 5.5, c);
        // The thumb over the fan's rivet.
        p.EllipsePath(kRightHand.x + 4, kRightHand.y + 5, 2.4, 3.4);
        p.Color(c.Darker(0.05));
        cairo_fill(p.Cr());
    }
}

// A glove along one arm from t0 to the hand: short kid gloves or long satin ones.
void Glove(const Painter& p, Pt a, Pt c, Pt b, double t0, bool longGlove) {
    // Short kid gloves (longGlove false) start at t 0.56; long satin ones start at 0.3 (see
    // PaintLayer).
    const Rgb col = longGlove ? kSilk.Lighter(0.35) : kGlove;
    cairo_t* cr = p.Cr();
    // A fine outline keeps the white glove apart from a pale gown behind it.
    LimbPath(p, a, c, b, t0, 1, 15.5, 11);
    p.EllipsePath(b.x, b.y + 2.5, 7.2, 8.6);
    p.Color(col.Darker(0.35), 0.7);
    cairo_fill(cr);
    Limb(p, a, c, b, t0, 1, 14.5, 10, col);
    Hand(p, {b.x, b.y + 2.5}, 6.2, col);
    // The cuff band is turned to the arm's direction between t0 + 0.02 and t0 + 0.06, so the 3 ×
    // 14 strip lies straight across the arm. It is gold on long gloves and rose on short ones.
    const Pt top = OnCurve(a, c, b, t0 + 0.02), after = OnCurve(a, c, b, t0 + 0.06);
    cairo_save(cr);
    cairo_translate(cr, top.x, top.y);
    cairo_rotate(cr, std::atan2(after.y - top.y, after.x - top.x));
    cairo_rectangle(cr, -1.5, -7, 3, 14);
    if (longGlove) {
        p.GoldSource(-2, -7, 2, 7);
    } else {
        p.Color(Palette::Rose.Lighter(0.2));
    }
    cairo_fill(cr);
    cairo_restore(cr);
    if (!longGlove) {
        // Three pearl buttons at the wrist.
        for (int i = 0; i < 2; ++i) {
            const Pt q = OnCurve(a, c, b, 0.86 + i * 0.05);
            p.Pearl(q.x + 3, q.y, 1.3);
        }
    }
}

void PaintFan(const Painter& p, int kind) {
    cairo_t* cr = p.Cr();
    // Each kind has its own spread and radius. Kind 0 spans −112° to −8° with radius 58; kind 1
    // spans −102° to −4° with 60; kind 2 spans −104° to −4° with 65.
    const double a0 = kind == 0 ? -112 : (kind == 1 ? -102 : -104);
    const double a1 = kind == 0 ? -8 : (kind == 1 ? -4 : -4);
    const double r = kind == 0 ? 58 : (kind == 1 ? 60 : 65);
    // The leaf covers the band from 0.36 of the radius out to r, for example 20.9–58 for kind 0.
    // The sticks show bare inside it.
    const double inner = r * 0.36;
    const int folds = 14;
    // In cairo's y-down frame, negative angles point above the pivot, with −90° straight up. The
    // fan therefore opens upward and to the right from her hand.
    const double d0 = a0 * kPi / 180, d1 = a1 * kPi / 180;
    const Pt c = kFanPivot;
    // Leaf: pleated, alternately lit.
    for (int i = 0; i < folds; ++i) {
        const double t0 = d0 + (d1 - d0) * i / folds, t1 = d0 + (d1 - d0) * (i + 1) / folds;
        cairo_move_to(cr, c.x + std::cos(t0) * inner, c.y + std::sin(t0) * inner);
        cairo_line_to(cr, c.x + std::cos(t0) * r, c.y + std::sin(t0) * r);
        cairo_arc(cr, c.x, c.y, r, t0, t1);
        cairo_line_to(cr, c.x + std::cos(t1) * inner, c.y + std::sin(t1) * inner);
        cairo_arc_negative(cr, c.x, c.y, inner, t1, t0);
        cairo_close_path(cr);
        Rgb leaf = kind == 0 ? Palette::Blush
                             : (kind == 1 ? Palette::White : Palette::RoseDeep.Lighter(0.15));
        p.Color(i % 2 ? leaf : leaf.Darker(0.1), kind == 1 ? 0.92 : 1.0);
        cairo_fill(cr);
    }
    if (kind == 1) {
        // Lace: scalloped edge and a pierced pattern.
        for (int i = 0; i <= folds * 2; ++i) {
            const double t = d0 + (d1 - d0) * i / (folds * 2);
            Circle(cr, c.x + std::cos(t) * (r - 1), c.y + std::sin(t) * (r - 1), 2.6);
        }
        Fill(p, Palette::White);
        for (int ring = 0; ring < 3; ++ring) {
            // Three rings of holes at inner + 8, + 19 and + 30, with 10, 14 and 18 holes.
            const double rr = inner + 8 + ring * 11;
            for (int i = 0; i < 10 + ring * 4; ++i) {
                const double t = d0 + (d1 - d0) * (i + 0.5) / (10 + ring * 4);
                Circle(cr, c.x + std::cos(t) * rr, c.y + std::sin(t) * rr, 1.6);
            }
        }
        p.Color(Palette::Silver.Darker(0.1), 0.7);
        cairo_fill(cr);
    } else if (kind == 0) {
        // A painted spray of roses.
        const double mid = (d0 + d1) / 2;
        // Three blooms at 0.7 of the radius, 0.4 rad apart about the fan's middle.
        for (int i = -1; i <= 1; ++i) {
            const double t = mid + i * 0.4, rr = r * 0.7;
            Bloom(p, c.x + std::cos(t) * rr, c.y + std::sin(t) * rr, 5, Palette::Rose);
        }
    } else {
        // Gilt border with spangles.
        cairo_arc(cr, c.x, c.y, r - 3, d0, d1);
        cairo_set_line_width(cr, 4);
        p.GoldSource(c.x - r, c.y - r, c.x + r, c.y);
        cairo_stroke(cr);
        for (int i = 0; i < 9; ++i) {
            const double t = d0 + (d1 - d0) * (i + 0.5) / 9;
            p.StarPath(c.x + std::cos(t) * r * 0.68, c.y + std::sin(t) * r * 0.68, 3.5, 1.3, 4);
        }
        Fill(p, Palette::GoldLight);
    }
    // Sticks.
    for (int i = 0; i <= folds; ++i) {
        const double t = d0 + (d1 - d0) * i / folds;
        cairo_move_to(cr, c.x, c.y);
        cairo_line_to(cr, c.x + std::cos(t) * (inner + 2), c.y + std::sin(t) * (inner + 2));
    }
    cairo_set_line_width(cr, 2);
    if (kind == 0) {
        p.Color(Palette::Ivory.Darker(0.1));
    } else {
        p.GoldSource(c.x - r, c.y - r, c.x + r, c.y);
    }
    cairo_stroke(cr);
    cairo_arc(cr, c.x, c.y, r, d0, d1);
    cairo_set_line_width(cr, 1);
    p.Color(Palette::GoldDark, 0.6);
    cairo_stroke(cr);
}

void PaintNecklace(const Painter& p) {
    const double cx = kLadyX;
    // Thirteen pearls along a parabola: the centre one at (84, 375), the ends at (64, 366) and
    // (104, 366).
    for (int i = 0; i < 13; ++i) {
        const double t = (i - 6) / 6.0;
        p.Pearl(cx + t * 20, 366 + (1 - t * t) * 9, 2.1);
    }
    cairo_t* cr = p.Cr();
    // The pendant hangs from the centre pearl. Its path is built twice because the fill consumes
    // it before the gold outline is stroked.
    cairo_move_to(cr, cx, 375);
    cairo_line_to(cr, cx + 4.5, 381);
    cairo_line_to(cr, cx, 389);
    cairo_line_to(cr, cx - 4.5, 381);
    cairo_close_path(cr);
    p.Radial(cx - 1, 380, 0.5, 6, {{0, Palette::White}, {1, Palette::RoseDeep}}, {1, 1});
    cairo_fill(cr);
    cairo_move_to(cr, cx, 375);
    cairo_line_to(cr, cx + 4.5, 381);
    cairo_line_to(cr, cx, 389);
    cairo_line_to(cr, cx - 4.5, 381);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 1);
    p.Color(Palette::Gold);
    cairo_stroke(cr);
}

void PaintEarrings(const Painter& p) {
    cairo_t* cr = p.Cr();
    for (int side = -1; side <= 1; side += 2) {
        // One earring 17 px either side of her centre, at x 67 and 101.
        const double x = kLadyX + side * 17;
        cairo_move_to(cr, x, 330);
        cairo_line_to(cr, x, 336);
        cairo_set_line_width(cr, 1);
        p.Color(Palette::Gold);
        cairo_stroke(cr);
        Circle(cr, x, 332, 1.8);
        p.GoldSource(x - 2, 330, x + 2, 334);
        cairo_fill(cr);
        p.EllipsePath(x, 341, 3, 4.5);
        p.Radial(x - 1, 339, 0.5, 5, {{0, Palette::White}, {1, Palette::RoseDeep}}, {1, 1});
        cairo_fill(cr);
    }
}

// The hair dressed for the ball, with a pearl bandeau and roses, or a gilt diadem.
void PaintHeaddress(const Painter& p, bool diadem) {
    cairo_t* cr = p.Cr();
    const double cx = kLadyX;
    // Hair raised into a crown of curls: everything above the brow, and ringlets at the sides.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kW, kH);
    p.EllipsePath(cx, 318, 16.5, 18);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    // The fill rule goes back to winding right away. The clip already captured the even-odd shape,
    // and the hair shapes must fill as ordinary overlapping circles.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    p.EllipsePath(cx, 300, 30, 19);
    Fill(p, kHair);
    for (int i = 0; i < 9; ++i) {
        const double a = kPi * (1.05 + i * 0.1);
        Circle(cr, cx + std::cos(a) * 28, 303 + std::sin(a) * 16, 6.5);
    }
    for (int i = 0; i < 4; ++i) {
        Circle(cr, cx - 27 + (i % 2) * 3, 312 + i * 7, 6);
        Circle(cr, cx + 27 - (i % 2) * 3, 312 + i * 7, 6);
    }
    p.Linear(cx - 30, 0, cx + 30, 0, {{0, kHair.Darker(0.1)}, {1, kHair.Lighter(0.15)}});
    cairo_fill(cr);
    cairo_restore(cr);
    // Curls over the brow.
    for (int i = 0; i < 6; ++i) {
        Circle(cr, cx - 14 + i * 5.6, 300 + (i % 2) * 2, 3.4);
    }
    Fill(p, kHair.Lighter(0.1));
    if (!diadem) {
        // Fifteen pearls along the hair's upper arc from 1.1π to about 1.9π, then roses, a leaf
        // and a plume on the right.
        for (int i = 0; i < 15; ++i) {
            const double a = kPi * (1.1 + i * 0.057);
            p.Pearl(cx + std::cos(a) * 25, 304 + std::sin(a) * 17, 2);
        }
        p.Rose(cx + 22, 292, 5, Palette::Rose);
        p.Rose(cx + 27, 300, 4, Palette::Blush);
        p.Leaf(cx + 30, 290, 7, -0.5, Palette::Green);
        // A small white plume curling back.
        cairo_move_to(cr, cx + 20, 290);
        cairo_curve_to(cr, cx + 30, 282, cx + 40, 284, cx + 44, 292);
        cairo_curve_to(cr, cx + 36, 290, cx + 28, 292, cx + 20, 294);
        Fill(p, Palette::White);
    } else {
        // Diadem: a gilt band rising to a point, set with a rose stone and pearls.
        cairo_move_to(cr, cx - 24, 298);
        cairo_curve_to(cr, cx - 14, 290, cx - 8, 288, cx, 278);
        cairo_curve_to(cr, cx + 8, 288, cx + 14, 290, cx + 24, 298);
        cairo_curve_to(cr, cx + 10, 293, cx - 10, 293, cx - 24, 298);
        p.GoldSource(cx - 24, 278, cx + 24, 298);
        cairo_fill(cr);
        p.EllipsePath(cx, 289, 3, 4);
        p.Radial(cx - 1, 288, 0.5, 4, {{0, Palette::White}, {1, Palette::RoseDeep}}, {1, 1});
        cairo_fill(cr);
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 1; k <= 3; ++k) p.Pearl(cx + side * k * 6, 292 + k * 0.8, 1.6);
        }
        Bloom(p, cx + 26, 300, 4, Palette::Rose);
    }
}

// Shadows the two figures cast: soft pools at their feet and a faint shade on the wall, away
// from the light.
void PaintShadows(const Painter& p) {
    // The first two ellipses are her pools, the third his, and the last a tall faint shade on the
    // wall to his right.
    SoftEllipse(p, kLadyX - 6, 620, 96, 14, 0.5);
    SoftEllipse(p, kLadyX - 30, 612, 70, 10, 0.3);
    SoftEllipse(p, kFootX - 4, 636, 62, 10, 0.55);
    SoftEllipse(p, kFootX + 30, 520, 22, 90, 0.1);
}

// Paints one layer in room coordinates; on a strip card the wall's shadows are left out.
void PaintLayer(const Painter& p, int id, bool card = false) {
    // card drops the cast shadows of the mirror, portraits, sconces, phoenix and cupid, so a sale
    // card shows only the object. An id without a case draws nothing.
    switch (id) {
        case BlueWalls:
            UpperWall(p, kWallBlue, true);
            break;
        case Mirror:
            PaintMirror(p, false, !card);
            break;
        case MirrorBlue:
            PaintMirror(p, true, !card);
            break;
        case Portrait1:
            PaintPortrait(p, 307, 11, Palette::Navy, !card);
            break;
        case Portrait2:
            PaintPortrait(p, 627, 12, Palette::GreenDeep, !card);
            break;
        case Candelabra1:
            Sconce(p, 49, !card);
            break;
        case Candelabra2:
            Sconce(p, 889, !card);
            break;
        case Window:
            PaintWindow(p);
            break;
        case FeastTable:
            PaintFeastTable(p);
            break;
        case Teapot:
            PaintTeapot(p);
            break;
        case Chandelier:
            PaintChandelier(p);
            break;
        case Harpist:
            PaintHarpist(p);
            break;
        case Pianoforte:
            PaintPianoforte(p);
            break;
        case SheetMusic:
            PaintSheetMusic(p);
            break;
        case CardTable:
            PaintCardTable(p);
            break;
        case Wig:
            PaintWig(p);
            break;
        case Tray:
            PaintTray(p);
            break;
        case Fan1:
        case Fan2:
        case Fan3:
            // Relies on Fan1, Fan2 and Fan3 being 17, 18 and 19, giving kinds 0, 1 and 2.
            PaintFan(p, id - Fan1);
            break;
        case WoodenDoor:
            Door(p);
            break;
        case WoodFix:
            ConservatoryView(p, true);
            break;
        case Conservatory:
            ConservatoryView(p, false);
            break;
        case Footman:
            PaintFootman(p, false);
            break;
        case FootmanTray:
            PaintFootman(p, true);
            break;
        case Phoenix:
        case PhoenixGold:
            PaintPhoenix(p, id == PhoenixGold, !card);
            break;
        case Cupid:
        case CupidGold:
            PaintCupid(p, id == CupidGold, !card);
            break;
        case Figure:
            DayDress(p);
            break;
        case Head:
            PaintHead(p);
            break;
        case Arm:
            RightArm(p, 0.08, 1, Palette::Skin, true);
            break;
        case ArmGloved:
            RightArm(p, 0.08, 0.62, Palette::Skin, false);
            break;
        case Gloves1Left:
            Glove(p, kLeftShoulder, kLeftBend, kLeftHand, 0.56, false);
            break;
        case Gloves2Left:
            Glove(p, kLeftShoulder, kLeftBend, kLeftHand, 0.3, true);
            break;
        case Gloves1Right:
            Glove(p, kRightShoulder, kRightBend, kRightHand, 0.56, false);
            break;
        case Gloves2Right:
            Glove(p, kRightShoulder, kRightBend, kRightHand, 0.3, true);
            break;
        case BallDress:
            BallGown(p);
            break;
        case Necklace:
            PaintNecklace(p);
            break;
        case Earrings:
            PaintEarrings(p);
            break;
        case Headdress1:
        case Headdress2:
            PaintHeaddress(p, id == Headdress2);
            break;
        case Furniture:
            Furnish(p);
            break;
        case Shadows:
            PaintShadows(p);
            break;
        case Vases:
            PaintVases(p);
            break;
        default:
            break;
    }
}

// The room's finish applied to a transparent picture's own pixels: the same vignette, warm
// wash and grain as the background, without mixing in anything behind it, so a layer looks
// right over whatever else has been bought. (x0, y0) is where the picture's top-left sits in
// the room.
void FinishOwn(Canvas& layer, double x0, double y0, uint64_t seed, double vignette) {
    // The surface is flushed before its raw pixels are read, and marked dirty after they are
    // written, so cairo's own view of the surface stays in step.
    cairo_surface_flush(layer.Surface());
    unsigned char* data = cairo_image_surface_get_data(layer.Surface());
    const int stride = cairo_image_surface_get_stride(layer.Surface());
    // The vignette is centred at (512, 345.6) and ramps from radius 268.8 to 768. A pixel at room
    // (0, 0) lies 617.7 away: (617.7 − 268.8) / 499.2 ≈ 0.70, so with vignette 0.28 it gets v ≈
    // 0.196.
    const double cx = kW / 2.0, cy = kH * 0.45, r0 = kH * 0.35, r1 = kW * 0.75;
    // The warm wash leaves red alone and scales green by 0.9744 and blue by 0.9392.
    const double wash[3] = {1.0, 1 - 0.16 * (1 - 0.84), 1 - 0.16 * (1 - 0.62)};
    const double dark[3] = {0.10, 0.04, 0.06};
    Random grain(seed);
    for (int y = 0; y < layer.Height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < layer.Width(); ++x) {
            // The grain value from −4 to 4 is drawn for every pixel, before the transparent ones
            // are skipped. The sequence therefore stays tied to pixel position whatever the layer
            // holds.
            const int n = static_cast<int>(grain.Next() % 9) - 4;
            const uint32_t px = row[x];
            const int a = static_cast<int>(px >> 24);
            if (a == 0) continue;
            // x0 and y0 turn canvas pixels into room positions, so a layer gets the same vignette
            // the background has at that spot.
            const double d = std::hypot(x0 + x - cx, y0 + y - cy);
            const double v = vignette * std::clamp((d - r0) / (r1 - r0), 0.0, 1.0);
            uint32_t outPx = static_cast<uint32_t>(a) << 24;
            for (int ch = 0; ch < 3; ++ch) {
                const int shift = 16 - ch * 8;
                double c = static_cast<double>((px >> shift) & 0xFF);
                // Pixels are read as cairo's premultiplied ARGB. The dark tint and the grain are
                // scaled by a/255 to match. Example: opaque white at v ≈ 0.196 gives 255·0.804 +
                // 25.5·0.196 ≈ 210 in red before grain.
                c = (c * (1 - v) + dark[ch] * 255 * a / 255.0 * v) * wash[ch] + n * a / 255.0;
                // Each channel is clamped to 0..a, which keeps the premultiplied pixel valid.
                // Alpha is copied through unchanged.
                const int ci = std::clamp(static_cast<int>(std::lround(c)), 0, a);
                outPx |= static_cast<uint32_t>(ci) << shift;
            }
            row[x] = outPx;
        }
    }
    cairo_surface_mark_dirty(layer.Surface());
}

// Whether the shop draws a layer with the given items bought (34 and 36 count as bought when
// marked with their gloves).
bool Drawn(const LayerInfo& info, const std::vector<int>& bought) {
    // Example with the "half" stage: Fan1 is hidden because Fan2 is bought; Figure is hidden by
    // BallDress; Arm is hidden by Gloves1Right; ArmGloved is shown because Gloves1Left is bought;
    // WoodFix is shown because Conservatory is bought without BlueWalls.
    auto has = [&](int id) { return std::find(bought.begin(), bought.end(), id) != bought.end(); };
    // A layer with no card is part of the room and needs no purchase. The two right gloves have no
    // card of their own, but are bought items all the same.
    const bool fixed = info.card == nullptr && info.id != Gloves1Right && info.id != Gloves2Right;
    if (!fixed && !has(info.id)) return false;
    if (info.replacedBy >= 0 && has(info.replacedBy)) return false;
    // The mahogany surround goes with the conservatory, but only while the rose walls are up.
    if (info.id == WoodFix && (!has(Conservatory) || has(BlueWalls))) return false;
    if (info.id == FootmanTray && !has(Tray)) return false;
    if (info.id == ArmGloved && !has(Gloves1Left)) return false;
    return true;
}

std::vector<int> Bought(const std::string& stage) {
    // "none", and any other string, give an empty list. "all" takes every layer that has a card,
    // plus the two right gloves, which have no card of their own.
    std::vector<int> bought;
    if (stage == "half") {
        bought = {Fan1,      Cupid,       Necklace,     FeastTable,   Teapot,  Mirror,
                  BallDress, Gloves1Left, Gloves1Right, Portrait1,    Harpist, CardTable,
                  Fan2,      Window,      Candelabra1,  Conservatory, Phoenix};
    } else if (stage == "all") {
        for (const LayerInfo& info : kLayers) {
            if (info.card != nullptr) bought.push_back(info.id);
        }
        bought.push_back(Gloves1Right);
        bought.push_back(Gloves2Right);
    }
    return bought;
}

// A canvas the size of the room plus its margin, drawn on in room coordinates.
Canvas RoomCanvas() {
    // The canvas is 1040 × 784. The origin moves to (8, 8), so room coordinates can be used
    // directly and up to 8 px past each edge stay on the canvas.
    Canvas c(kW + 2 * kM, kH + 2 * kM);
    cairo_translate(c.Cr(), kM, kM);
    return c;
}

// Paints a layer in room coordinates, kept to the room above the band and to the right of and
// below its top-left corner, on a margined canvas.
Canvas PaintedLayer(const FontLibrary& fonts, const LayerInfo& info) {
    Canvas c = RoomCanvas();
    Painter p(c.Cr(), fonts);
    cairo_t* cr = c.Cr();
    // The clip keeps only what lies right of x + nudge, below y, left of kW and above kBand. This
    // is the same corner Layers crops from and Furnished pastes to.
    cairo_rectangle(cr, info.x + info.nudge, info.y, kW - info.x - info.nudge, kBand - info.y);
    cairo_clip(cr);
    PaintLayer(p, info.id);
    cairo_reset_clip(cr);
    return c;
}

void Band(const Painter& p) {
    cairo_t* cr = p.Cr();
    // A mahogany band with a gilt rail, holding the strip window and the shop's controls.
    cairo_rectangle(cr, 0, kBand, kW, kH - kBand);
    p.Linear(0, kBand, 0, kH, {{0, kMahogany.Lighter(0.1)}, {1, kMahogany.Darker(0.35)}});
    cairo_fill(cr);
    p.Color(Palette::Gold, 0.1);
    for (double y = kBand + 20; y < kH; y += 30) {
        for (double x = 10 + (static_cast<int>(y) / 30 % 2) * 14; x < kW; x += 28) {
            p.SuitPath(1, x, y, 10);
        }
    }
    cairo_fill(cr);
    // The shadow straddles the band's top edge, darkening the room just above the gilt rail.
    p.SoftShadow(0, kBand - 6, kW, 16, 0, 6, 0.5);
    cairo_rectangle(cr, 0, kBand, kW, 8);
    p.GoldSource(0, kBand, 0, kBand + 8);
    cairo_fill(cr);
    Rect(p, 0, kBand + 8, kW, 2, Palette::GoldDark.Darker(0.3));
    // Left and right parchment panels.
    p.Panel(8, kBand + 16, 246, kH - kBand - 26, 14, Palette::Ivory, Palette::Parchment, 3);
    p.Panel(770, kBand + 16, 246, kH - kBand - 26, 14, Palette::Ivory, Palette::Parchment, 3);
    // Two round sockets on the left for the eye and roller buttons.
    for (double bx : {72.0, 190.0}) {
        Circle(cr, bx, 704, 40);
        p.Radial(bx, 700, 10, 40,
                 {{0, Palette::ParchmentDark}, {1, Palette::ParchmentDark.Darker(0.25)}}, {1, 1});
        cairo_fill(cr);
        Circle(cr, bx, 704, 40);
        cairo_set_line_width(cr, 2);
        p.Color(Palette::GoldDark);
        cairo_stroke(cr);
    }
    // The strip window: a rose velvet trough framed in gilt, with the scroll arrows' niches.
    p.RoundRectPath(262, kBand + 12, 500, kH - kBand - 20, 16);
    p.Linear(0, kBand, 0, kH, {{0, kMahogany.Darker(0.3)}, {1, kMahogany.Darker(0.5)}});
    cairo_fill(cr);
    cairo_rectangle(cr, 302, kBand + 16, 420, kH - kBand - 28);
    p.Linear(0, kBand + 16, 0, kH - 12,
             {{0, Palette::RoseDeep.Darker(0.35)},
              {0.5, Palette::RoseDeep.Darker(0.1)},
              {1, Palette::RoseDeep.Darker(0.4)}});
    cairo_fill(cr);
    p.Glow(512, 695, 220, Palette::Rose, 0.25);
    p.GoldFrame(300, kBand + 14, 424, kH - kBand - 24, 6, 3);
    p.GoldFrame(262, kBand + 12, 500, kH - kBand - 20, 16, 3);
    // Corner flourishes over the room's top corners.
    p.Flourish(6, 6, 70, false, false, Palette::GoldLight, 2.5);
    p.Flourish(kW - 6, 6, 70, true, false, Palette::GoldLight, 2.5);
}

// A 120 x 120 ivory card in a gilt rim, the item drawn to fit inside it.
Canvas SaleCard(const FontLibrary& fonts, const Canvas& item, bool pressed, double angle) {
    // The card is 120 px square. The item is scaled to fit within 88 px, or 84 when pressed, and
    // rotated by angle about the card's centre. Every call here passes 0.
    const int s = 120;
    Canvas card(s, s);
    Painter p(card.Cr(), fonts);
    cairo_t* cr = card.Cr();
    // Pressed moves every edge in by 2 px, drops the shadow and darkens the card's wash.
    const double inset = pressed ? 2 : 0;
    if (!pressed) p.SoftShadow(6, 8, s - 12, s - 12, 14, 4, 0.45);
    p.RoundRectPath(4 + inset, 4 + inset, s - 8 - 2 * inset, s - 8 - 2 * inset, 14);
    p.Radial(s / 2.0, s * 0.42, 4, s * 0.7,
             {{0, Palette::Ivory.Lighter(0.5)},
              {1, Palette::Blush.Mix(Palette::Parchment, 0.4).Darker(pressed ? 0.12 : 0.0)}},
             {1, 1});
    cairo_fill(cr);
    int bx = 0, by = 0, bw = 0, bh = 0;
    if (item.OpaqueBounds(100, bx, by, bw, bh)) {
        const double room = 88 - 2 * inset;
        // The scale fits the item's opaque box and is capped at 2.2. For example, a 176 × 220 box
        // gives min(0.5, 0.4, 2.2) = 0.4; a 20-px box hits the 2.2 cap. When no box is found, the
        // card stays blank.
        const double scale = std::min({room / bw, room / bh, 2.2});
        cairo_save(cr);
        p.RoundRectPath(8 + inset, 8 + inset, s - 16 - 2 * inset, s - 16 - 2 * inset, 10);
        cairo_clip(cr);
        // The transforms apply in reverse order: the box's centre is moved to the origin, scaled,
        // rotated, then placed at the card's centre.
        cairo_translate(cr, s / 2.0, s / 2.0);
        cairo_rotate(cr, angle);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -(bx + bw / 2.0), -(by + bh / 2.0));
        cairo_set_source_surface(cr, item.Surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    if (pressed) {
        // Pressed in: darker, with a shade along the top edge.
        p.RoundRectPath(4 + inset, 4 + inset, s - 8 - 2 * inset, s - 8 - 2 * inset, 14);
        p.Color(Palette::Ink, 0.22);
        cairo_fill(cr);
        p.RoundRectPath(4 + inset, 4 + inset, s - 8 - 2 * inset, 18, 14);
        p.Linear(0, 4, 0, 24, {{0, Palette::Ink}, {1, Palette::Ink}}, 0.0);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, 24);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.05, 0.03, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.05, 0.03, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    p.GoldFrame(4 + inset, 4 + inset, s - 8 - 2 * inset, s - 8 - 2 * inset, 14, 4);
    return card;
}

// A roll of the blue paper with a length unrolled, for the walls' card.
Canvas WallpaperRoll(const FontLibrary& fonts) {
    // The BlueWalls card's picture, used in place of a room layer: a panel of blue paper with
    // diamonds and a moulding, under the roll's end.
    Canvas c(200, 200);
    Painter p(c.Cr(), fonts);
    cairo_t* cr = c.Cr();
    cairo_rectangle(cr, 40, 60, 110, 110);
    p.Linear(40, 0, 150, 0, {{0, kWallBlue.Darker(0.1)}, {1, kWallBlue.Lighter(0.15)}});
    cairo_fill(cr);
    p.Color(Palette::White, 0.35);
    for (double y = 74; y < 170; y += 22) {
        for (double x = 50 + (static_cast<int>(y) / 22 % 2) * 11; x < 150; x += 22) {
            p.SuitPath(1, x, y, 10);
        }
    }
    cairo_fill(cr);
    Moulding(p, 52, 80, 86, 80, 2, 1);
    p.EllipsePath(95, 60, 58, 18);
    p.Linear(
        37, 0, 153, 0,
        {{0, kWallBlue.Darker(0.3)}, {0.5, kWallBlue.Lighter(0.3)}, {1, kWallBlue.Darker(0.2)}});
    cairo_fill(cr);
    p.EllipsePath(150, 60, 6, 18);
    Fill(p, Palette::Ivory.Darker(0.1));
    return c;
}

// A round icon plaque for the band's buttons: 0 eye, 1 roller, 2 left arrow, 3 right arrow.
Canvas IconButton(const FontLibrary& fonts, int icon, int state) {
    // icon is 0 eye, 1 roller, 2 left arrow or 3 right arrow. state is 0 normal, 1 hovered or 2
    // pressed. The arrows are 44 × 64 rounded plaques; the others are 76-pixel discs of radius 34.
    const bool arrow = icon >= 2;
    const int w = arrow ? 44 : 76, h = arrow ? 64 : 76;
    Canvas c(w, h);
    Painter p(c.Cr(), fonts);
    cairo_t* cr = c.Cr();
    const double press = state == 2 ? 1.5 : 0;
    const Rgb top = state == 1 ? Palette::White : Palette::Ivory.Lighter(0.3);
    const Rgb bottom = state == 2 ? Palette::ParchmentDark.Darker(0.1) : Palette::Parchment;
    // A pressed button has no shadow. It moves down 1.5 px and reverses its gradient, so it looks
    // sunk.
    if (state != 2) p.SoftShadow(4, 5, w - 8, h - 8, arrow ? 14 : (w - 8) / 2.0, 3, 0.4);
    if (arrow) {
        p.RoundRectPath(3, 3 + press, w - 6, h - 8, 14);
    } else {
        Circle(cr, w / 2.0, h / 2.0 - 1 + press, w / 2.0 - 4);
    }
    p.Linear(0, 0, 0, h, {{0, state == 2 ? bottom : top}, {1, state == 2 ? top : bottom}});
    cairo_fill(cr);
    if (state == 1) p.Glow(w / 2.0, h / 2.0, w * 0.5, Palette::GoldLight, 0.35);
    if (arrow) {
        p.GoldFrame(3, 3 + press, w - 6, h - 8, 14, 3);
    } else {
        Circle(cr, w / 2.0, h / 2.0 - 1 + press, w / 2.0 - 4);
        cairo_set_line_width(cr, 4);
        p.GoldSource(0, 0, w, h);
        cairo_stroke(cr);
    }
    const double cx = w / 2.0, cy = h / 2.0 - 1 + press;
    const Rgb ink = state == 2 ? Palette::RoseDeep.Darker(0.2) : Palette::RoseDeep;
    if (icon == 0) {
        // An eye.
        cairo_move_to(cr, cx - 22, cy);
        cairo_curve_to(cr, cx - 10, cy - 16, cx + 10, cy - 16, cx + 22, cy);
        cairo_curve_to(cr, cx + 10, cy + 16, cx - 10, cy + 16, cx - 22, cy);
        Fill(p, Palette::White);
        Circle(cr, cx, cy, 8);
        Fill(p, Palette::Navy.Lighter(0.3));
        Circle(cr, cx, cy, 3.5);
        Fill(p, Palette::Ink);
        Circle(cr, cx - 2.5, cy - 3, 1.6);
        Fill(p, Palette::White);
        cairo_move_to(cr, cx - 22, cy);
        cairo_curve_to(cr, cx - 10, cy - 16, cx + 10, cy - 16, cx + 22, cy);
        cairo_curve_to(cr, cx + 10, cy + 16, cx - 10, cy + 16, cx - 22, cy);
        cairo_set_line_width(cr, 2.5);
        p.Color(ink);
        cairo_stroke(cr);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, cx + i * 7, cy - 13 + std::abs(i) * 1.5);
            cairo_line_to(cr, cx + i * 9, cy - 18 + std::abs(i) * 1.5);
        }
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    } else if (icon == 1) {
        // A paper-hanger's roller.
        p.RoundRectPath(cx - 20, cy - 16, 34, 14, 6);
        p.Linear(0, cy - 16, 0, cy - 2, {{0, kWallBlue.Lighter(0.3)}, {1, kWallBlue.Darker(0.2)}});
        cairo_fill(cr);
        p.RoundRectPath(cx - 20, cy - 16, 34, 14, 6);
        cairo_set_line_width(cr, 1.5);
        p.Color(ink);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + 14, cy - 9);
        cairo_line_to(cr, cx + 20, cy - 9);
        cairo_line_to(cr, cx + 20, cy + 2);
        cairo_line_to(cr, cx, cy + 6);
        cairo_line_to(cr, cx, cy + 12);
        cairo_set_line_width(cr, 2.5);
        p.Color(Palette::GoldDark);
        cairo_stroke(cr);
        p.RoundRectPath(cx - 4, cy + 10, 8, 16, 3);
        Fill(p, kMahogany);
    } else {
        // dir flips the triangle: the left arrow (icon 2) points to cx − 10 with its base at cx +
        // 7, and the right arrow mirrors it.
        const double dir = icon == 2 ? -1 : 1;
        cairo_move_to(cr, cx + dir * 10, cy);
        cairo_line_to(cr, cx - dir * 7, cy - 16);
        cairo_line_to(cr, cx - dir * 7, cy + 16);
        cairo_close_path(cr);
        p.Linear(0, cy - 16, 0, cy + 16, {{0, Palette::Rose.Lighter(0.2)}, {1, Palette::RoseDeep}});
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        p.Color(Palette::GoldDark);
        cairo_stroke(cr);
    }
    return c;
}

}  // namespace

void RoomArt::Layers() {
    // Writes one layer PNG, or nothing if the painted layer has no opaque pixels.
    auto write = [&](const LayerInfo& info) {
        Canvas layer = PaintedLayer(fonts, info);
        // The offsets are −kM because canvas pixel (0, 0) is room (−8, −8). The seed is 7000 + id,
        // so each layer gets its own grain.
        FinishOwn(layer, -kM, -kM, 7000 + static_cast<uint64_t>(info.id), kVignette);
        // The crop corner in canvas pixels. For the Mirror this is (889 + 8, 203 + 8) = (897,
        // 211).
        const int x0 = info.x + info.nudge + kM, y0 = info.y + kM;
        int bx = 0, by = 0, bw = 0, bh = 0;
        if (!layer.OpaqueBounds(0, bx, by, bw, bh)) return;
        // The crop always starts at the listed corner, even when the opaque area starts further
        // in. Pasting at the corner then puts every pixel back where it was painted. The width and
        // height run to the opaque area's far edge, with at least 1 px kept.
        const int w = bx + bw - x0, h = by + bh - y0;
        out.Png(layer.Crop(x0, y0, std::max(1, w), std::max(1, h)),
                std::string("graphics/ShopScreen/items/") + info.file + ".png");
    };
    for (const LayerInfo& info : kLayers) {
        write(info);
        // The blue mirror follows the rose one, so both exist for Furnished to choose between.
        if (info.id == Mirror) write(kMirrorBlue);
    }
}

void RoomArt::SaleCards() {
    for (const LayerInfo& info : kLayers) {
        if (info.card == nullptr) continue;
        // Layers with a card are painted unclipped, at room positions on a margined canvas.
        // SaleCard then finds the opaque box and centres it.
        Canvas item = RoomCanvas();
        if (info.id == BlueWalls) {
            item = WallpaperRoll(fonts);
        } else {
            Painter p(item.Cr(), fonts);
            PaintLayer(p, info.id, true);
            if (info.id == Gloves1Left || info.id == Gloves2Left) {
                // The pair laid side by side rather than an arm's span apart.
                cairo_save(item.Cr());
                cairo_translate(item.Cr(), 40, 0);
                PaintLayer(p, info.id == Gloves1Left ? Gloves1Right : Gloves2Right, true);
                cairo_restore(item.Cr());
            }
            // The pianoforte's card includes the sheet music on its desk.
            if (info.id == Pianoforte) PaintLayer(p, SheetMusic, true);
        }
        for (int pressed = 0; pressed < 2; ++pressed) {
            Canvas card = SaleCard(fonts, item, pressed == 1, 0);
            // vignette 0 makes v zero, so only the wash and grain apply and the offsets have no
            // effect. Each card's seed is 300 + id; both the plain and the "down" card use that
            // seed.
            FinishOwn(card, 452, 324, 300 + static_cast<uint64_t>(info.id), 0.0);
            out.Png(card, std::string("graphics/ShopScreen/saleImages/") + info.card +
                              (pressed ? "down.png" : ".png"));
        }
    }
}

void RoomArt::GoldPanel() {
    const int w = 200, h = 60;
    Canvas c(w, h);
    Painter p(c.Cr(), fonts);
    cairo_t* cr = c.Cr();
    p.SoftShadow(4, 6, w - 8, h - 10, 18, 3, 0.4);
    p.RoundRectPath(4, 4, w - 8, h - 10, 18);
    p.Linear(0, 4, 0, h - 6, {{0, kMahogany.Lighter(0.25)}, {1, kMahogany.Darker(0.3)}});
    cairo_fill(cr);
    // A mahogany plaque, 192 × 50, with an ivory window from x 58 and a guinea at its left.
    p.RoundRectPath(58, 14, w - 72, h - 30, 8);
    p.Linear(0, 14, 0, h - 16, {{0, Palette::Ivory.Darker(0.15)}, {1, Palette::Ivory}});
    cairo_fill(cr);
    p.GoldFrame(4, 4, w - 8, h - 10, 18, 3);
    // A guinea, with a crown stamped on it.
    Circle(cr, 32, h / 2.0 - 1, 21);
    p.GoldSource(11, 8, 53, 50);
    cairo_fill(cr);
    Circle(cr, 32, h / 2.0 - 1, 16);
    cairo_set_line_width(cr, 1.5);
    p.Color(Palette::GoldDark);
    cairo_stroke(cr);
    Emblems::Crown(p, 32, h / 2.0 - 1, 18);
    // Finished with vignette 0, like the cards: only wash and grain.
    FinishOwn(c, 412, 354, 61, 0.0);
    out.Png(c, "graphics/ShopScreen/GoldPanel.png");
}

void RoomArt::BandButtons() {
    const char* names[] = {"menus/eyeButton", "menus/rollerButton", "menus/arrowL", "menus/arrowR"};
    const char* suffixes[] = {"", "MO", "_down"};
    for (int icon = 0; icon < 4; ++icon) {
        for (int state = 0; state < 3; ++state) {
            Canvas c = IconButton(fonts, icon, state);
            // The seeds 500 to 511 give each of the twelve icon-and-state pictures its own grain.
            FinishOwn(c, 480, 350, 500 + static_cast<uint64_t>(icon * 3 + state), 0.0);
            out.Png(c, std::string(names[icon]) + suffixes[state] + ".png");
            // The title's menu builder names the click image "Down"; both are written.
            if (state == 2) out.Png(c, std::string(names[icon]) + "Down.png");
        }
    }
}

void RoomArt::Generate() {
    // The background is not margined: RoomBase and Band draw straight onto a 1024 × 768 canvas.
    // Layers and the later pictures use canvases of their own, so calling Layers between them does
    // not touch back.
    Canvas back(kW, kH);
    Painter p(back.Cr(), fonts);
    RoomBase(p);
    Layers();
    // Band goes on after the room, so its shadow and rail lie over the foot of the floor.
    Band(p);
    SceneKit::Finish(back, 7777, kLayerBloom, kVignette);
    out.Png(back, "graphics/Backgrounds/shopBack.png");
    SaleCards();
    GoldPanel();
    BandButtons();
}

Canvas RoomArt::Furnished(const std::string& dataDir, const std::string& stage,
                          std::string& error) {
    // Only the three known stages are accepted. Any other string sets error and returns a 1 × 1
    // canvas.
    if (stage != "none" && stage != "half" && stage != "all") {
        error = "unknown stage " + stage + " (none, half or all)";
        return Canvas(1, 1);
    }
    const std::vector<int> bought = Bought(stage);
    auto has = [&](int id) { return std::find(bought.begin(), bought.end(), id) != bought.end(); };
    Canvas screen = Canvas::Load(dataDir + "/graphics/Backgrounds/shopBack.png", error);
    // Failure is detected through error being non-empty. The string passed in must therefore be
    // empty, or the first check already returns the 1 × 1 canvas.
    if (!error.empty()) return Canvas(1, 1);
    cairo_t* cr = screen.Cr();
    for (const LayerInfo& info : kLayers) {
        if (!Drawn(info, bought)) continue;
        // When BlueWalls is bought, the mirror's file is swapped for the blue reflection. Its
        // position stays Mirror's own.
        const char* file = info.id == Mirror && has(BlueWalls) ? kMirrorBlue.file : info.file;
        Canvas img = Canvas::Load(dataDir + "/graphics/ShopScreen/items/" + file + ".png", error);
        if (!error.empty()) return Canvas(1, 1);
        // Layers are pasted in kLayers order at (x + nudge, y), the corner Layers cropped them
        // from.
        cairo_set_source_surface(cr, img.Surface(), info.x + info.nudge, info.y);
        cairo_paint(cr);
    }
    return screen;
}

bool RoomArt::Preview(const FontLibrary& fonts, const std::string& dataDir,
                      const std::string& outPng, const std::string& stage, std::string& error) {
    (void)fonts;
    // fonts is not needed here, since Furnished only loads PNGs. On success the composite is
    // written to outPng; on failure error holds the reason and false is returned.
    Canvas screen = Furnished(dataDir, stage, error);
    if (!error.empty()) return false;
    if (cairo_surface_write_to_png(screen.Surface(), outPng.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + outPng;
        return false;
    }
    return true;
}
