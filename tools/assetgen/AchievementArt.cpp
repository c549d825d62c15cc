/*
 * Paints the achievement medallions with cairo. Medallion builds the shared ribbon-and-rosette
 * frame on a SIZE x SIZE canvas scaled to a 100-unit box, then hands a sub-box to Emblem, whose
 * switch on the index picks the picture; Card, Coins, Star and Figure are the shapes several
 * emblems share. Generate writes one PNG per entry of NAMES, so the order of NAMES has to match
 * the cases of Emblem. Preview instead composites every medallion onto the achievements background
 * at 0.6 scale and writes that to a single PNG.
 */
#include "AchievementArt.h"

#include <cmath>

#include "Emblems.h"
#include "Palette.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// A playing card's outline with a suit pip, upright at (cx, cy), turned by angle.
void Card(const Painter& p, double cx, double cy, double angle, int suit) {
    // Card works in its own frame: translate then rotate put (0, 0) at the card's centre, so the
    // 26 x 38 outline and the pip are drawn about the origin, and save/restore undoes the turn for
    // the caller.
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    p.RoundRectPath(-13, -19, 26, 38, 3);
    // fill_preserve keeps the outline path so the same shape can be stroked in gold next.
    p.Linear(0, -19, 0, 19, {{0, Palette::Ivory}, {1, Palette::Parchment}});
    cairo_fill_preserve(cr);
    p.Color(Palette::GoldDark, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Suits 0 and 1 take the red ink, 2 and 3 the black; a pip of size 14 fits inside the 26-wide
    // card.
    p.FillSuit(suit, 0, 0, 14, suit < 2 ? Palette::CardRed : Palette::CardBlack);
    cairo_restore(cr);
}

// A stack of gold coins, n high, its base centred at (cx, base).
void Coins(const Painter& p, double cx, double base, int n) {
    cairo_t* cr = p.Cr();
    // Coins are drawn bottom first, each 5.5 units higher, so every coin overlaps the one below;
    // for n = 3 and base 30 the centres sit at 30, 24.5 and 19.
    for (int i = 0; i < n; ++i) {
        const double y = base - i * 5.5;
        p.EllipsePath(cx, y, 14, 5);
        // The gold gradient is set per coin, spanning just that coin's 28 x 10 bounding box.
        p.GoldSource(cx - 14, y - 5, cx + 14, y + 5);
        cairo_fill_preserve(cr);
        p.Color(Palette::GoldDark, 0.9);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
}

void Star(const Painter& p, double cx, double cy, double r) {
    cairo_t* cr = p.Cr();
    // The inner radius is 0.45 of the outer one, giving five points reaching to radius r.
    p.StarPath(cx, cy, r, r * 0.45, 5, -kPi / 2);
    p.GoldSource(cx - r, cy - r, cx + r, cy + r);
    cairo_fill_preserve(cr);
    p.Color(Palette::GoldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Figure(const Painter& p, const std::string& text, double size, double y) {
    p.GoldText(FontId::LibertineBold, size, text, 50, y, Align::Centre, 1.6);
}

}  // namespace

const char* const AchievementArt::NAMES[COUNT] = {
    "BeatNormal",   "BeatHard", "Perfect10", "Multiplier2x", "Multiplier5x", "ComboFirst",
    "Combo20",      "Combo35",  "Gold5000",  "Gold6000",     "Stars20",      "PurchasedAll",
    "PowerupsUsed", "FanFull",  "Save25000", "VisitLondon",  "Tea"};

Canvas AchievementArt::Medallion(int index) const {
    Canvas canvas(SIZE, SIZE);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    // Scaling by SIZE / 100 lets everything below be laid out in a 100 x 100 box; with SIZE 96 one
    // unit is 0.96 pixels.
    cairo_scale(cr, SIZE / 100.0, SIZE / 100.0);
    // Two ribbon tails behind the rosette.
    for (int side = -1; side <= 1; side += 2) {
        // Side -1 draws the left tail and side 1 its mirror; the tails come first so the rosette
        // covers their tops at y 70.
        cairo_move_to(cr, 50 + side * 8, 70);
        cairo_line_to(cr, 50 + side * 24, 99);
        cairo_line_to(cr, 50 + side * 16, 93);
        cairo_line_to(cr, 50 + side * 10, 99);
        cairo_line_to(cr, 50 + side * 2, 74);
        cairo_close_path(cr);
        p.Linear(0, 70, 0, 99, {{0, Palette::Navy}, {1, Palette::NavyDeep}});
        cairo_fill(cr);
    }
    // The rosette: a scalloped gilt rim, pearls, an ivory field.
    for (int i = 0; i < 20; ++i) {
        // Twenty gilt circles of radius 6, π/10 apart on a radius of 40 about (50, 46), make the
        // scalloped edge; the solid disc drawn next fills the gaps between them.
        const double a = i * kPi / 10;
        cairo_arc(cr, 50 + std::cos(a) * 40, 46 + std::sin(a) * 40, 6, 0, 2 * kPi);
        p.GoldSource(0, 0, 100, 92);
        cairo_fill(cr);
    }
    cairo_arc(cr, 50, 46, 40, 0, 2 * kPi);
    p.GoldSource(8, 4, 92, 88);
    cairo_fill(cr);
    cairo_arc(cr, 50, 46, 34, 0, 2 * kPi);
    // The ivory field of radius 34 sits inside the gilt disc of radius 40, leaving a 6-unit band
    // of gold, and is then outlined along the same circle.
    p.Radial(45, 40, 3, 36, {{0, Palette::Ivory.Lighter(0.4)}, {1, Palette::Parchment}}, {1, 1});
    cairo_fill(cr);
    cairo_arc(cr, 50, 46, 34, 0, 2 * kPi);
    p.Color(Palette::GoldDark, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int i = 0; i < 20; ++i) {
        // Offsetting by half a step puts each of the 20 pearls between two scallop centres, on
        // radius 37 within the gold band.
        const double a = (i + 0.5) * kPi / 10;
        p.Pearl(50 + std::cos(a) * 37, 46 + std::sin(a) * 37, 1.2);
    }
    // save/restore keeps whatever UnitBox and Emblem change in the context, the round line join
    // included, from outliving this medallion.
    cairo_save(cr);
    p.UnitBox(50, 46, 60);
    Emblem(p, index);
    cairo_restore(cr);
    return canvas;
}

void AchievementArt::Emblem(const Painter& p, int index) const {
    cairo_t* cr = p.Cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (index) {
        case 0:  // The ball's happy end: two hearts.
            Emblems::Heart(p, 40, 52, 50, Palette::Rose);
            Emblems::Heart(p, 62, 46, 50, Palette::RoseDeep);
            break;
        case 1:  // Belle of the season: a crown.
            Emblems::Crown(p, 50, 50, 80);
            break;
        case 2:  // Ten perfect hands: a star with 10.
            Star(p, 50, 52, 46);
            p.Color(Palette::RoseDeep);
            p.Text(FontId::LibertineBold, 24, "10", 50, 61, Align::Centre);
            break;
        case 3:
        case 4: {  // The pearl gauge at 2.0 and 5.0.
            // Index 3 gets 8 pearls of radius 5, index 4 gets 16 of radius 4, on one arc of radius
            // 40 about (50, 56).
            const int pearls = index == 3 ? 8 : 16;
            for (int i = 0; i < pearls; ++i) {
                // Angles run from 0.85π to 2.15π in pearls - 1 equal steps, so the first and last
                // pearl sit below the centre and the arc passes over the top; pearls is 8 or 16,
                // so the division is never by zero.
                const double a = kPi * (0.85 + 1.3 * i / (pearls - 1));
                p.Pearl(50 + std::cos(a) * 40, 56 + std::sin(a) * 40, index == 3 ? 5 : 4);
            }
            Figure(p, index == 3 ? "2x" : "5x", 40, 70);
            break;
        }
        case 5:  // A first combo: two cards.
            Card(p, 40, 52, -0.2, 0);
            Card(p, 60, 50, 0.2, 2);
            break;
        case 6:
        case 7: {  // Long combos: a fan of cards.
            const int n = index == 6 ? 4 : 6;
            for (int i = 0; i < n; ++i) {
                // a spans -0.9 to 0.9 radians; each card sits on an ellipse about (50, 60) and is
                // turned by that same angle, so the fan opens upward. For n = 4 the angles are
                // -0.9, -0.3, 0.3 and 0.9, with suits cycling 0 to 3.
                const double a = -0.9 + 1.8 * i / (n - 1);
                Card(p, 50 + std::sin(a) * 22, 60 - std::cos(a) * 18, a, i % 4);
            }
            break;
        }
        case 8:
        case 9:  // A chapter's fortune: stacks of coins.
            // Index 8 stacks 5 and 7 coins; index 9 stacks 7 and 9 and adds a star above them.
            Coins(p, 34, 80, index == 8 ? 5 : 7);
            Coins(p, 64, 80, index == 8 ? 7 : 9);
            if (index == 9) Star(p, 50, 22, 14);
            break;
        case 10:  // Twenty stars: three of them.
            Star(p, 28, 60, 20);
            Star(p, 72, 60, 20);
            Star(p, 50, 38, 26);
            break;
        case 11:  // Mistress of the house: its key.
            cairo_save(cr);
            // The key is drawn at the origin of a frame turned 0.6 radians about the box centre.
            cairo_translate(cr, 50, 50);
            cairo_rotate(cr, 0.6);
            Emblems::Key(p, 0, 0, 84, 0);
            cairo_restore(cr);
            break;
        case 12:  // The three powerups.
            Emblems::Cupid(p, 28, 62, 40);
            Emblems::Lyre(p, 50, 34, 40);
            Emblems::Phoenix(p, 72, 62, 40);
            break;
        case 13: {  // A full fan.
            const double fx = 50, fy = 82;
            for (int i = 0; i < 11; ++i) {
                // Eleven wedges of 0.0727π each, starting at -0.9π, cover about 0.8π of a circle
                // of radius 56 above the pivot (50, 82), alternating blush and ivory; the gilt
                // boss is drawn last over the pivot.
                const double a0 = -kPi * 0.9 + i * kPi * 0.0727;
                cairo_move_to(cr, fx, fy);
                cairo_arc(cr, fx, fy, 56, a0, a0 + kPi * 0.0727);
                cairo_close_path(cr);
                p.Color(i % 2 ? Palette::Blush : Palette::Ivory);
                cairo_fill_preserve(cr);
                p.Color(Palette::GoldDark, 0.7);
                cairo_set_line_width(cr, 0.8);
                cairo_stroke(cr);
            }
            cairo_arc(cr, fx, fy, 5, 0, 2 * kPi);
            p.GoldSource(fx - 5, fy - 5, fx + 5, fy + 5);
            cairo_fill(cr);
            break;
        }
        case 14:  // A full purse.
            // The purse body is one closed curve from (34, 36) round to (66, 36); the thick gold
            // stroke across its mouth and three coins on top follow.
            cairo_move_to(cr, 34, 36);
            cairo_curve_to(cr, 8, 60, 18, 90, 50, 90);
            cairo_curve_to(cr, 82, 90, 92, 60, 66, 36);
            cairo_close_path(cr);
            p.Linear(0, 36, 0, 90, {{0, Palette::Rose}, {1, Palette::RoseDeep}});
            cairo_fill(cr);
            cairo_move_to(cr, 34, 36);
            cairo_line_to(cr, 66, 36);
            p.GoldSource(34, 30, 66, 40);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            Coins(p, 50, 30, 3);
            break;
        case 15:  // Up to town: a domed church on the skyline.
            // The dome, the nave, the lantern stub and two side buildings build up one path, so a
            // single gradient covers the whole skyline.
            cairo_arc(cr, 50, 52, 20, kPi, 2 * kPi);
            cairo_rectangle(cr, 28, 52, 44, 30);
            cairo_rectangle(cr, 47, 20, 6, 14);
            cairo_rectangle(cr, 14, 62, 14, 20);
            cairo_rectangle(cr, 72, 58, 14, 24);
            p.Linear(0, 20, 0, 82, {{0, Palette::Navy.Lighter(0.2)}, {1, Palette::NavyDeep}});
            cairo_fill(cr);
            cairo_arc(cr, 50, 18, 4, 0, 2 * kPi);
            p.GoldSource(46, 14, 54, 22);
            cairo_fill(cr);
            p.Color(Palette::Candle);
            // Three lit windows 12 apart are gathered into one path and filled once.
            for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 35 + i * 12, 62, 5, 9);
            cairo_fill(cr);
            break;
        // Index 16 and any larger index land here.
        default:  // The hothouse rose.
            p.Leaf(38, 66, 26, 2.5, Palette::Green);
            p.Leaf(62, 66, 26, 0.6, Palette::Green);
            p.Rose(50, 46, 26, Palette::CardRed);
            break;
    }
}

void AchievementArt::Generate() {
    // File names come from NAMES by index, so NAMES[i] has to describe the picture that case i of
    // Emblem draws.
    for (int i = 0; i < COUNT; ++i)
        out.Png(Medallion(i), std::string("graphics/Achievements/") + NAMES[i] + ".png");
}

bool AchievementArt::Preview(const FontLibrary& fonts, const std::string& dataDir,
                             const std::string& outPng, std::string& error) {
    Canvas back = Canvas::Load(dataDir + "/graphics/Backgrounds/AchievementsBackground.jpg", error);
    // A canvas under 2 pixels wide counts as a failed load; false is returned with whatever error
    // Load left.
    if (back.Width() < 2) return false;
    AssetWriter writer(dataDir);
    AchievementArt art(fonts, writer);
    cairo_t* cr = back.Cr();
    for (int i = 0; i < COUNT; ++i) {
        // Two columns, as the page lays them out; the odd ones dimmed as if not yet earned.
        const int x = i < 9 ? 80 : 530, y = 116 + (i % 9) * 58;
        Canvas m = art.Medallion(i);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // At 0.6 scale a 96-pixel medallion covers about 58 pixels, the row step, so rows just
        // touch.
        cairo_scale(cr, 0.6, 0.6);
        cairo_set_source_surface(cr, m.Surface(), 0, 0);
        cairo_paint_with_alpha(cr, i % 2 ? 0.35 : 1.0);
        cairo_restore(cr);
    }
    // Any status but success from the PNG write is reported through error.
    if (cairo_surface_write_to_png(back.Surface(), outPng.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + outPng;
        return false;
    }
    return true;
}
