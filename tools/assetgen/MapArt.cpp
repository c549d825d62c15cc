/*
 * Paints the map screen's art: a watercolour county map with fields, river, roads, woods, a London
 * townscape and one building beside each chapter dot, plus the bottom panel, the guinea panel, the
 * check box pair with its tick, and three buttons in three states each. Map builds a single Canvas
 * by layering the drawing helpers in a fixed order, all sharing one seeded Random, so every draw a
 * helper makes shifts what later helpers get. Generate writes every picture through the
 * AssetWriter. Preview loads them back from a data folder and lays them out the way the screen
 * does, into one PNG.
 */
#include "MapArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Emblems.h"
#include "Palette.h"
#include "Random.h"
#include "SceneKit.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// The map is painted at 1152×864, which is 128×96 px larger than the 1024×768 screen. Preview
// crops to that screen size unless it is asked for the whole picture.
constexpr int kMapW = 1152;
constexpr int kMapH = 864;
constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;
// Half the clear spot left under each chapter dot.
constexpr double kSpot = 17;

struct Point {
    double x;
    double y;
};

// Where the map screen puts each chapter's dot, in map pixels.
constexpr std::array<Point, 20> kDots = {
    {{131, 340}, {148, 211}, {275, 164}, {469, 171}, {660, 126}, {853, 207}, {862, 346},
     {830, 462}, {901, 564}, {777, 588}, {649, 589}, {592, 497}, {678, 344}, {544, 336},
     {558, 223}, {440, 365}, {419, 550}, {261, 491}, {305, 330}, {208, 345}}};

const Rgb kMeadow{0.76, 0.79, 0.56};
const Rgb kWater{0.47, 0.64, 0.70};
const Rgb kWaterLight{0.74, 0.85, 0.86};
const Rgb kBank{0.33, 0.45, 0.36};
const Rgb kRoad{0.91, 0.84, 0.67};
const Rgb kRoadEdge{0.62, 0.52, 0.36};
const Rgb kSlate{0.44, 0.49, 0.58};
const Rgb kTile{0.68, 0.38, 0.30};
const Rgb kThatch{0.76, 0.62, 0.36};
const Rgb kStone = Palette::Parchment.Darker(0.02);
const Rgb kBrick{0.74, 0.48, 0.38};
const Rgb kLeaf = Palette::Green.Lighter(0.22);
const Rgb kInk = Palette::Ink.Lighter(0.05);

// An axis-aligned area that scattered trees and houses keep out of.
struct Area {
    double x0, y0, x1, y1;
    // Treats the object as a square of half-side r and reports any overlap with the area. Example:
    // for an area spanning x 100..170, a tree at x 175 with r 6 reaches 169, inside the area, so
    // it is blocked.
    bool Hits(double x, double y, double r) const {
        return x + r > x0 && x - r < x1 && y + r > y0 && y - r < y1;
    }
};

// True when a circle of radius r at (x, y) comes within 4 px of any dot's clear spot. A tree of r
// 6 must keep its centre 17 + 6 + 4 = 27 px from every dot.
bool NearDot(double x, double y, double r) {
    for (const Point& d : kDots) {
        if (std::hypot(x - d.x, y - d.y) < kSpot + r + 4) return true;
    }
    return false;
}

// Dots are tested before the keep areas, and any hit blocks the spot. Callers drop a blocked
// candidate rather than moving it.
bool Blocked(const std::vector<Area>& areas, double x, double y, double r) {
    if (NearDot(x, y, r)) return true;
    return std::any_of(areas.begin(), areas.end(), [&](const Area& a) { return a.Hits(x, y, r); });
}

// A Catmull-Rom curve through the points, as cubic Bezier pieces.
void SmoothPath(cairo_t* cr, const std::vector<Point>& pts) {
    // Needs at least one point; with exactly one it only moves there. Each piece from p1 to p2
    // gets control points one sixth of the neighbouring chord away. For (0,0), (60,0), (60,60),
    // the first piece's controls are (10,0) and (50,-10).
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        // At either end the missing neighbour is the end point itself, so the curve leaves and
        // arrives along its first and last chords.
        const Point& p0 = pts[i == 0 ? 0 : i - 1];
        const Point& p1 = pts[i];
        const Point& p2 = pts[i + 1];
        const Point& p3 = pts[std::min(i + 2, pts.size() - 1)];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
}

// The river from the northern edge into the lake by the temple and on south to the edge.
const std::vector<Point> kRiverNorth = {{548, -12}, {566, 50}, {588, 118}, {606, 170}, {622, 214}};
// Passes through (544, 336), a point the main road and one chapter dot also use. Map puts the
// bridge there.
const std::vector<Point> kRiverSouth = {{600, 258}, {566, 296}, {544, 336}, {522, 382},
                                        {508, 436}, {514, 492}, {506, 546}, {530, 614},
                                        {556, 690}, {574, 780}, {584, 880}};
// Both river pieces end inside the lake's 53×28 ellipse: (622,214) and (600,258) both fall within
// it. Water draws the lake after the rivers, so the lake hides their joins.
constexpr Point kLake{628, 238};

// The road from the west through the village, over the bridge and on to London.
const std::vector<Point> kRoadMain = {{-12, 252}, {96, 262},  {190, 236}, {244, 184},
                                      {300, 176}, {380, 206}, {450, 236}, {500, 282},
                                      {544, 336}, {600, 356}, {650, 384}, {720, 392},
                                      {790, 366}, {862, 346}, {940, 344}, {1164, 340}};
// North from the London road to the market town, with a spur to the gallery house.
const std::vector<Point> kRoadNorth = {{744, 386}, {752, 310}, {736, 232}, {700, 170},
                                       {660, 142}, {620, 96},  {610, 40},  {616, -12}};
const std::vector<Point> kRoadGallery = {{740, 250}, {800, 236}, {853, 222}};
// South from the bridge road by the farm to the gardens and the hotel.
const std::vector<Point> kRoadSouth = {{500, 282}, {470, 330}, {462, 420}, {440, 500}, {419, 560},
                                       {340, 530}, {261, 505}, {180, 520}, {-12, 540}};
const std::vector<Point> kLaneFarm = {{462, 430}, {530, 470}, {592, 505}, {649, 590},
                                      {720, 600}, {777, 600}, {860, 590}, {901, 572}};

// Round caps and joins give soft ends and bends to wide roads and rivers. cairo_stroke consumes
// the path, so each call builds its own.
void Stroke(const Painter& p, const std::vector<Point>& pts, double width, const Rgb& c,
            double alpha) {
    cairo_t* cr = p.Cr();
    SmoothPath(cr, pts);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    p.Color(c, alpha);
    cairo_stroke(cr);
}

// The edge is drawn 3 px wider underneath, leaving a 1.5 px verge on each side. A width-7 road
// gets a 10 px edge.
void RoadStroke(const Painter& p, const std::vector<Point>& pts, double width) {
    Stroke(p, pts, width + 3, kRoadEdge, 0.55);
    Stroke(p, pts, width, kRoad, 1.0);
}

// A shadow cast to the lower right, as from a morning sun in the east... of the page.
void Shadow(const Painter& p, double cx, double base, double w) {
    // The ellipse is shifted right by 0.12·w and 1.5 px down from the base. Its height term never
    // goes below 3, so even small objects show a shadow.
    p.EllipsePath(cx + w * 0.12, base + 1.5, w * 0.62, std::max(3.0, w * 0.12));
    p.Color(Palette::Ink, 0.22);
    cairo_fill(p.Cr());
}

// A house seen from the front and a little above: wall, hipped roof and windows.
void House(const Painter& p, double cx, double base, double w, double h, const Rgb& wall,
           const Rgb& roof, double roofH, bool lit, int floors = 1) {
    cairo_t* cr = p.Cr();
    // x0 and top are the wall's left edge and top edge. The house stands on base, and the roof
    // rises roofH above top.
    const double x0 = cx - w / 2, top = base - h;
    Shadow(p, cx, base, w);
    cairo_rectangle(cr, x0, top, w, h);
    p.Linear(0, top, 0, base, {{0, wall.Lighter(0.12)}, {1, wall.Darker(0.1)}});
    cairo_fill_preserve(cr);
    p.Color(kInk, 0.4);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // k is how far the hip slopes in at each end, capped at 30% of the width so the ridge never
    // vanishes. For w 30 and roofH 7, k = min(6.3, 9) = 6.3.
    const double k = std::min(roofH * 0.9, w * 0.3);
    // The eaves overhang the wall by 2 px each side and start half a pixel below its top, so no
    // gap shows between roof and wall.
    cairo_move_to(cr, x0 - 2, top + 0.5);
    cairo_line_to(cr, x0 + w + 2, top + 0.5);
    cairo_line_to(cr, x0 + w - k, top - roofH);
    cairo_line_to(cr, x0 + k, top - roofH);
    cairo_close_path(cr);
    p.Linear(0, top - roofH, 0, top, {{0, roof.Lighter(0.2)}, {1, roof.Darker(0.12)}});
    cairo_fill_preserve(cr);
    p.Color(kInk, 0.45);
    cairo_stroke(cr);
    // One window column per 9 px of width, with at least one. For w 30 that gives 3 columns of 10
    // px, each window 3.6 px wide and starting 3.2 px into its column.
    const int cols = std::max(1, static_cast<int>(w / 9));
    const double cw = w / cols;
    const double fh = h / floors;
    for (int f = 0; f < floors; ++f) {
        for (int c = 0; c < cols; ++c) {
            // The bottom floor's column cols/2 becomes a door; when cols is even this is the one
            // right of centre. The door runs from 40% of the floor height down to the base, while
            // windows start at 28% and are 42% tall.
            const bool door = f == floors - 1 && c == cols / 2;
            const double wx = x0 + c * cw + cw * 0.32, ww = cw * 0.36;
            const double wy = top + f * fh + fh * (door ? 0.4 : 0.28);
            const double wh = door ? base - wy : fh * 0.42;
            cairo_rectangle(cr, wx, wy, ww, wh);
            if (door) {
                p.Color(Palette::GreenDeep.Lighter(0.1));
            } else {
                // Lit houses get candle-coloured windows and a candle glow over the middle of the
                // wall; unlit ones get pale navy glass.
                p.Color(lit ? Palette::Candle : Palette::Navy.Lighter(0.45), 0.95);
            }
            cairo_fill(cr);
        }
    }
    if (lit) p.Glow(cx, base - h / 2, w * 0.8, Palette::Candle, 0.22);
}

// A triangle sitting on top whose apex rises h above it, filled lighter than the stone and
// outlined in ink.
void Pediment(const Painter& p, double cx, double top, double w, double h, const Rgb& stone) {
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, cx - w / 2, top);
    cairo_line_to(cr, cx, top - h);
    cairo_line_to(cr, cx + w / 2, top);
    cairo_close_path(cr);
    p.Color(stone.Lighter(0.3));
    cairo_fill_preserve(cr);
    p.Color(kInk, 0.45);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void Columns(const Painter& p, double x0, double x1, double top, double base, int n,
             const Rgb& stone) {
    // First fills a dark band as the portico's shade, then lays n shafts 2.4 px wide over it.
    cairo_t* cr = p.Cr();
    cairo_rectangle(cr, x0, top, x1 - x0, base - top);
    p.Color(stone.Darker(0.35));
    cairo_fill(cr);
    // Shafts run evenly from x0 to x1 inclusive, so n must be at least 2. For 4 shafts over
    // 455..483 the step is 28/3 ≈ 9.33, giving shafts at 455, 464.3, 473.7 and 483.
    const double step = (x1 - x0) / (n - 1);
    for (int i = 0; i < n; ++i) {
        const double x = x0 + i * step;
        // All shafts go into one path and are filled by the single call below.
        cairo_rectangle(cr, x - 1.2, top, 2.4, base - top);
    }
    p.Color(stone.Lighter(0.35));
    cairo_fill(cr);
}

void Dome(const Painter& p, double cx, double base, double r, const Rgb& c) {
    cairo_t* cr = p.Cr();
    // Draws a drum 1.6r wide and 0.45r tall, then half a circle of radius 0.8r on top of it.
    // Angles π to 2π run over the top because y grows downward. A small lantern follows, then a
    // gilt ball 1.5r above the base.
    cairo_rectangle(cr, cx - r * 0.8, base - r * 0.45, r * 1.6, r * 0.45);
    p.Color(kStone.Darker(0.05));
    cairo_fill(cr);
    cairo_arc(cr, cx, base - r * 0.45, r * 0.8, kPi, 2 * kPi);
    cairo_close_path(cr);
    p.Radial(cx - r * 0.3, base - r * 0.9, 0, r * 1.1, {{0, c.Lighter(0.35)}, {1, c.Darker(0.2)}},
             {1, 1});
    cairo_fill_preserve(cr);
    p.Color(kInk, 0.45);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - r * 0.1, base - r * 1.45, r * 0.2, r * 0.22);
    p.Color(c.Lighter(0.2));
    cairo_fill(cr);
    cairo_arc(cr, cx, base - r * 1.5, r * 0.08, 0, 2 * kPi);
    p.GoldSource(cx - 2, base - r * 1.6, cx + 2, base - r * 1.4);
    cairo_fill(cr);
}

// A tree as the map shows it: round crown lit from the upper left, shadow to the lower right.
void MapTree(const Painter& p, double x, double y, double r, const Rgb& leaves) {
    // Drawn in order: shadow ellipse down-right, then trunk, then crown raised 0.1r. The crown
    // therefore covers the top of the trunk.
    cairo_t* cr = p.Cr();
    p.EllipsePath(x + r * 0.55, y + r * 0.75, r * 0.95, r * 0.5);
    p.Color(Palette::Ink, 0.2);
    cairo_fill(cr);
    cairo_rectangle(cr, x - r * 0.12, y, r * 0.24, r * 0.7);
    p.Color(Palette::Ink.Lighter(0.15));
    cairo_fill(cr);
    cairo_arc(cr, x, y - r * 0.1, r, 0, 2 * kPi);
    p.Radial(x - r * 0.35, y - r * 0.5, 0, r * 1.3,
             {{0, leaves.Lighter(0.3)}, {0.6, leaves}, {1, leaves.Darker(0.3)}}, {1, 1, 1});
    cairo_fill(cr);
}

void Wood(const Painter& p, Random& rng, const std::vector<Area>& keep, double cx, double cy,
          double rx, double ry, int count) {
    // Collects up to count trees inside the ellipse of radii rx, ry around (cx, cy). It tries at
    // most count·3 spots and drops any that Blocked rejects, so a crowded wood can end up with
    // fewer trees.
    std::vector<Point> trees;
    for (int i = 0; i < count * 3 && static_cast<int>(trees.size()) < count; ++i) {
        // Taking the square root of a uniform draw spreads the points evenly over the ellipse's
        // area instead of bunching them at the centre.
        const double a = rng.Range(0, 2 * kPi), d = std::sqrt(rng.Unit());
        const double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
        if (!Blocked(keep, x, y, 6)) trees.push_back({x, y});
    }
    // Sorting by y draws northern trees first, so each lower tree overlaps the one behind it.
    // Colour and size are drawn from rng after the sort, in that order.
    std::sort(trees.begin(), trees.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
    for (const Point& t : trees) {
        const Rgb c = kLeaf.Mix(Palette::GreenDeep, rng.Range(0.0, 0.45));
        MapTree(p, t.x, t.y, rng.Range(6, 9.5), c);
    }
}

// Small place names in brown italic with a pale halo so they read over fields.
void Label(const Painter& p, const std::string& text, double x, double y, double size,
           Align align = Align::Centre) {
    cairo_t* cr = p.Cr();
    // Clears any leftover path so only the text is stroked. The 3.2 px stroke lies under the fill,
    // leaving a 1.6 px halo outside the letters.
    cairo_new_path(cr);
    p.TextPath(FontId::GaramondItalic, size, text, x, y, align);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3.2);
    p.Color(Palette::Ivory, 0.75);
    cairo_stroke_preserve(cr);
    p.Color(Palette::Ink.Lighter(0.08));
    cairo_fill(cr);
}

void Parchment(const Painter& p, Random& rng) {
    cairo_t* cr = p.Cr();
    cairo_rectangle(cr, 0, 0, kMapW, kMapH);
    p.Linear(0, 0, kMapW * 0.3, kMapH,
             {{0, Palette::Parchment.Lighter(0.15)}, {1, Palette::Parchment.Darker(0.04)}});
    cairo_fill(cr);
    // The painted country, fading into the paper at its edges.
    cairo_pattern_t* land =
        cairo_pattern_create_radial(kMapW / 2.0, kMapH / 2.0, 300, kMapW / 2.0, kMapH / 2.0, 760);
    cairo_pattern_add_color_stop_rgba(land, 0, kMeadow.r, kMeadow.g, kMeadow.b, 1);
    cairo_pattern_add_color_stop_rgba(land, 0.75, kMeadow.r, kMeadow.g, kMeadow.b, 0.92);
    cairo_pattern_add_color_stop_rgba(land, 1, kMeadow.r, kMeadow.g, kMeadow.b, 0.55);
    cairo_set_source(cr, land);
    cairo_rectangle(cr, 0, 0, kMapW, kMapH);
    cairo_fill(cr);
    // This pattern is created directly rather than through Painter, so it is released here after
    // its one use.
    cairo_pattern_destroy(land);
    // Soft blotches of wash, as watercolour dries unevenly.
    for (int i = 0; i < 70; ++i) {
        const double x = rng.Range(0, kMapW), y = rng.Range(0, kMapH), r = rng.Range(30, 110);
        const Rgb c = rng.Unit() < 0.5 ? kMeadow.Lighter(0.2) : kMeadow.Darker(0.12);
        // Each blotch fades from 0.22 opacity at its centre to nothing at radius r. Half of them
        // are lighter than the meadow and half are darker.
        p.Radial(x, y, 0, r, {{0, c}, {1, c}}, {0.22, 0});
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// A patchwork of fields with hedgerows, kept off the lake and the town.
void Fields(const Painter& p, Random& rng) {
    cairo_t* cr = p.Cr();
    const int cols = 17, rows = 14;
    // A 17×14 lattice of vertices gives 16×13 cells of 72 × about 66.5 px. Border vertices stay on
    // the paper's edge, and inner ones move by up to 32% of a cell. Because neighbouring cells
    // share corners, they never overlap or leave holes.
    const double cw = kMapW / (cols - 1.0), ch = kMapH / (rows - 1.0);
    std::vector<Point> grid(static_cast<size_t>(cols * rows));
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            const bool edge = i == 0 || j == 0 || i == cols - 1 || j == rows - 1;
            grid[static_cast<size_t>(j * cols + i)] = {
                i * cw + (edge ? 0 : rng.Range(-cw * 0.32, cw * 0.32)),
                j * ch + (edge ? 0 : rng.Range(-ch * 0.32, ch * 0.32))};
        }
    }
    const std::array<Rgb, 6> tints = {Rgb{0.82, 0.82, 0.58}, Rgb{0.70, 0.78, 0.52},
                                      Rgb{0.88, 0.81, 0.56}, Rgb{0.64, 0.73, 0.49},
                                      Rgb{0.80, 0.76, 0.53}, Rgb{0.74, 0.80, 0.60}};
    for (int j = 0; j + 1 < rows; ++j) {
        for (int i = 0; i + 1 < cols; ++i) {
            const Point& a = grid[static_cast<size_t>(j * cols + i)];
            const Point& b = grid[static_cast<size_t>(j * cols + i + 1)];
            const Point& c = grid[static_cast<size_t>((j + 1) * cols + i + 1)];
            const Point& d = grid[static_cast<size_t>((j + 1) * cols + i)];
            // mx, my is the midpoint of the a–c diagonal. It serves as the cell's centre for the
            // skip tests and the furrows.
            const double mx = (a.x + c.x) / 2, my = (a.y + c.y) / 2;
            // London and the edges of the paper stay unfielded.
            if (mx > 800 && my > 260 && my < 660) continue;
            if (mx < 40 || my < 40 || mx > kMapW - 40 || my > kMapH - 40) continue;
            // A skipped cell draws no random numbers, so changing the skip bounds changes every
            // later tint, furrow and hedge on the map.
            const Rgb tint = tints[static_cast<size_t>(rng.Int(0, 5))];
            // Pulling each corner 3 px inward leaves a pale seam between fields for the hedges to
            // sit on.
            const double inset = 3;
            cairo_move_to(cr, a.x + inset, a.y + inset);
            cairo_line_to(cr, b.x - inset, b.y + inset);
            cairo_line_to(cr, c.x - inset, c.y - inset);
            cairo_line_to(cr, d.x + inset, d.y - inset);
            cairo_close_path(cr);
            p.Color(tint, 0.55);
            cairo_fill_preserve(cr);
            // Furrows on some of the ploughed fields.
            if (rng.Unit() < 0.3) {
                cairo_save(cr);
                // The clip uses the path kept by fill_preserve; save and restore remove the clip
                // again afterwards.
                cairo_clip(cr);
                const double ang = rng.Range(-0.6, 0.6);
                cairo_set_line_width(cr, 0.8);
                for (double t = -80; t < 80; t += 5) {
                    cairo_move_to(cr, mx + t * std::cos(ang) - 80 * std::sin(ang),
                                  my + t * std::sin(ang) + 80 * std::cos(ang));
                    cairo_line_to(cr, mx + t * std::cos(ang) + 80 * std::sin(ang),
                                  my + t * std::sin(ang) - 80 * std::cos(ang));
                }
                p.Color(tint.Darker(0.25), 0.25);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
            // Discards the field path that fill_preserve left behind when no furrows consumed it.
            cairo_new_path(cr);
            // Hedgerows along the top and left edges: a soft line of little bushes.
            for (const auto& [from, to] : {std::pair<Point, Point>{a, b}, {a, d}}) {
                if (rng.Unit() < 0.35) continue;
                const double len = std::hypot(to.x - from.x, to.y - from.y);
                // A bush every 4 px with slight jitter. Each bush is filled on its own so it can
                // take its own shade of green.
                for (double s = 0; s < len; s += 4) {
                    const double t = s / len;
                    const double x = from.x + (to.x - from.x) * t + rng.Range(-0.8, 0.8);
                    const double y = from.y + (to.y - from.y) * t + rng.Range(-0.8, 0.8);
                    cairo_arc(cr, x, y, rng.Range(1.2, 2.2), 0, 2 * kPi);
                    p.Color(Palette::Green.Mix(kMeadow, rng.Range(0.1, 0.45)), 0.5);
                    cairo_fill(cr);
                }
            }
        }
    }
}

void Hill(const Painter& p, double cx, double cy, double rx, double ry) {
    cairo_t* cr = p.Cr();
    // Light from the upper left, shade on the lower right, hachures round the foot.
    p.EllipsePath(cx + rx * 0.12, cy + ry * 0.15, rx, ry);
    p.Color(Palette::GreenDeep, 0.16);
    cairo_fill(cr);
    p.EllipsePath(cx, cy, rx, ry);
    p.Radial(cx - rx * 0.3, cy - ry * 0.4, 0, rx * 1.1,
             {{0, kMeadow.Lighter(0.35)}, {0.7, kMeadow}, {1, kMeadow.Darker(0.15)}}, {1, 1, 1});
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 40; ++i) {
        // Forty ticks at angles from −0.15π to about 1.12π. With y growing downward, this covers
        // the lower half of the hill and a little up each side. Each tick runs from 0.86 to 0.98
        // of the radius.
        const double a = kPi * (-0.15 + 1.3 * i / 40.0);
        const double x = cx + std::cos(a) * rx * 0.86, y = cy + std::sin(a) * ry * 0.86;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * rx * 0.12, y + std::sin(a) * ry * 0.12);
    }
    p.Color(Palette::GreenDeep, 0.3);
    cairo_stroke(cr);
}

void Water(const Painter& p, Random& rng) {
    cairo_t* cr = p.Cr();
    for (const auto* part : {&kRiverNorth, &kRiverSouth}) {
        // The northern stretch is 9 px wide and the southern 13. Each gets a bank 6 px wider, then
        // the water, then a light core at 30% of the width.
        const double w = part == &kRiverNorth ? 9 : 13;
        Stroke(p, *part, w + 6, kBank, 0.35);
        Stroke(p, *part, w, kWater, 1.0);
        Stroke(p, *part, w * 0.3, kWaterLight, 0.6);
    }
    // The bank ellipse is 5 and 4 px larger than the 53×28 water, so it shows as a ring around the
    // lake.
    p.EllipsePath(kLake.x, kLake.y, 58, 32);
    p.Color(kBank, 0.35);
    cairo_fill(cr);
    p.EllipsePath(kLake.x, kLake.y, 53, 28);
    p.Radial(kLake.x - 12, kLake.y - 8, 0, 60, {{0, kWaterLight}, {1, kWater}}, {1, 1});
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 9; ++i) {
        const double x = kLake.x + rng.Range(-36, 30), y = kLake.y + rng.Range(-18, 18);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.Range(8, 16), y);
    }
    p.Color(Palette::White, 0.55);
    cairo_stroke(cr);
}

void Bridge(const Painter& p, double cx, double cy) {
    cairo_t* cr = p.Cr();
    // A three-arched stone bridge carrying the road across the stream, seen from the south.
    const double w = 70, deck = 14;
    // Everything up to the restore is drawn in a frame centred on (cx, cy) and turned 0.35 rad.
    // Offsets below are therefore along and across the bridge.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.35);
    p.EllipsePath(4, deck / 2 + 6, w / 2, 4);
    p.Color(Palette::Ink, 0.2);
    cairo_fill(cr);
    cairo_rectangle(cr, -w / 2, -deck / 2, w, deck);
    p.Color(kRoad);
    cairo_fill(cr);
    cairo_rectangle(cr, -w / 2, deck / 2, w, 7);
    p.Color(kStone.Darker(0.12));
    cairo_fill(cr);
    // Three arch openings 16 px apart, each half a circle of radius 5.5 rising into the stone face
    // beneath the deck. All three are filled together in dark water.
    for (int i = -1; i <= 1; ++i) {
        cairo_arc(cr, i * 16, deck / 2 + 7, 5.5, kPi, 2 * kPi);
        cairo_close_path(cr);
    }
    p.Color(kWater.Darker(0.35));
    cairo_fill(cr);
    // Parapets along both long sides of the deck, filled and outlined as one path.
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, -w / 2 - 2, side * deck / 2 - 1.5, w + 4, 3);
    }
    p.Color(kStone.Lighter(0.1));
    cairo_fill_preserve(cr);
    p.Color(kInk, 0.5);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Church(const Painter& p, double cx, double base) {
    // The nave is a small house 8 px right of cx. The tower stands 12 px left of cx and is 10 px
    // wide and 28 px tall, with a spire up to 48 px above the base and a gold clock face at 20 px.
    cairo_t* cr = p.Cr();
    House(p, cx + 8, base, 30, 13, kStone, kSlate, 7, false);
    const double tx = cx - 12;
    Shadow(p, tx, base, 10);
    cairo_rectangle(cr, tx - 5, base - 28, 10, 28);
    p.Linear(tx - 5, 0, tx + 5, 0, {{0, kStone.Lighter(0.15)}, {1, kStone.Darker(0.15)}});
    cairo_fill_preserve(cr);
    p.Color(kInk, 0.45);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, tx - 6, base - 28);
    cairo_line_to(cr, tx, base - 48);
    cairo_line_to(cr, tx + 6, base - 28);
    cairo_close_path(cr);
    p.Color(kSlate);
    cairo_fill_preserve(cr);
    p.Color(kInk, 0.45);
    cairo_stroke(cr);
    cairo_arc(cr, tx, base - 20, 2, 0, 2 * kPi);
    p.Color(Palette::GoldLight);
    cairo_fill(cr);
}

// A rose arch with a bench under it.
void Arbour(const Painter& p, double cx, double base) {
    // A half-circle arch of radius 8 on two posts. Nine roses are spaced π/8 apart along the arch,
    // with one more on each post.
    cairo_t* cr = p.Cr();
    cairo_arc(cr, cx, base - 10, 8, kPi, 2 * kPi);
    cairo_move_to(cr, cx - 8, base - 10);
    cairo_line_to(cr, cx - 8, base);
    cairo_move_to(cr, cx + 8, base - 10);
    cairo_line_to(cr, cx + 8, base);
    cairo_set_line_width(cr, 2.5);
    p.Color(Palette::GreenDeep.Lighter(0.1));
    cairo_stroke(cr);
    for (int i = 0; i < 9; ++i) {
        const double a = kPi + i * kPi / 8;
        p.Rose(cx + std::cos(a) * 8, base - 10 + std::sin(a) * 8, 2.2,
               i % 2 ? Palette::Rose : Palette::Blush.Darker(0.05));
    }
    p.Rose(cx - 8, base - 3, 2.2, Palette::Rose);
    p.Rose(cx + 8, base - 4, 2.2, Palette::Rose);
}

void Flag(const Painter& p, double x, double top, const Rgb& c) {
    // The pole stands 8 px tall, ending at top, and the pennant points right from its tip.
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, x, top + 8);
    cairo_line_to(cr, x, top);
    cairo_set_line_width(cr, 0.8);
    p.Color(kInk);
    cairo_stroke(cr);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + 6, top + 1.5);
    cairo_line_to(cr, x, top + 3.5);
    cairo_close_path(cr);
    p.Color(c);
    cairo_fill(cr);
}

// Strings of little lanterns between two points.
void Bunting(const Painter& p, double x0, double y0, double x1, double y1, int n) {
    cairo_t* cr = p.Cr();
    const double sag = 5;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + sag, x0 + 2 * (x1 - x0) / 3, y1 + sag, x1, y1);
    cairo_set_line_width(cr, 0.6);
    p.Color(kInk, 0.7);
    cairo_stroke(cr);
    const std::array<Rgb, 3> colours = {Palette::Rose, Palette::GoldLight, Palette::Blush};
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        // Both control points sit sag below the chord, at a third and two thirds across, so x is
        // linear in t and the string drops 3·sag·t(1−t). The lantern formula 0.75·4·t(1−t)·sag
        // equals this, so every lantern hangs exactly on the string: 3.75 px down at the middle
        // for sag 5. Only n−1 lanterns are drawn.
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t + sag * 0.75 * 4 * t * (1 - t);
        cairo_arc(cr, x, y + 1.5, 1.5, 0, 2 * kPi);
        p.Color(colours[static_cast<size_t>(i % 3)]);
        cairo_fill(cr);
    }
}

void Marquee(const Painter& p, double cx, double base, double w, double h) {
    // Each of seven stripes has a wall strip over the lower 55% of h and a roof wedge from that
    // strip up to the apex. Wall and roof swap the ivory and rose order, and one outline then goes
    // round the whole tent.
    cairo_t* cr = p.Cr();
    Shadow(p, cx, base, w);
    const int stripes = 7;
    for (int i = 0; i < stripes; ++i) {
        const double x0 = cx - w / 2 + i * w / stripes, x1 = x0 + w / stripes;
        cairo_rectangle(cr, x0, base - h * 0.55, x1 - x0, h * 0.55);
        p.Color(i % 2 ? Palette::Ivory : Palette::Rose.Lighter(0.1));
        cairo_fill(cr);
        cairo_move_to(cr, x0, base - h * 0.55);
        cairo_line_to(cr, cx, base - h);
        cairo_line_to(cr, x1, base - h * 0.55);
        cairo_close_path(cr);
        p.Color(i % 2 ? Palette::Rose : Palette::Ivory.Darker(0.05));
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx - w / 2, base - h * 0.55);
    cairo_line_to(cr, cx, base - h);
    cairo_line_to(cr, cx + w / 2, base - h * 0.55);
    cairo_line_to(cr, cx + w / 2, base);
    cairo_line_to(cr, cx - w / 2, base);
    cairo_close_path(cr);
    p.Color(kInk, 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The flag's top is placed 8 px above the apex, so its 8 px pole stands exactly on the apex.
    Flag(p, cx, base - h - 8, Palette::RoseDeep);
}

void Sheaf(const Painter& p, double x, double base) {
    // A waisted bundle, 8 px wide at the foot and 7 px at the head, tied with a band 6 px up.
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, x - 4, base);
    cairo_line_to(cr, x - 1.5, base - 6);
    cairo_line_to(cr, x - 3.5, base - 11);
    cairo_line_to(cr, x + 3.5, base - 11);
    cairo_line_to(cr, x + 1.5, base - 6);
    cairo_line_to(cr, x + 4, base);
    cairo_close_path(cr);
    p.Color(Palette::Gold.Lighter(0.15));
    cairo_fill_preserve(cr);
    p.Color(Palette::GoldDark, 0.7);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 2, base - 6);
    cairo_line_to(cr, x + 2, base - 6);
    cairo_stroke(cr);
}

void Haystack(const Painter& p, double x, double base, double r) {
    cairo_t* cr = p.Cr();
    // The shadow is sized for the stack's full width of 2r, under half a dome of radius r.
    Shadow(p, x, base, r * 2);
    cairo_arc(cr, x, base, r, kPi, 2 * kPi);
    cairo_close_path(cr);
    p.Radial(x - r * 0.4, base - r * 0.6, 0, r * 1.4,
             {{0, Palette::GoldLight}, {1, Palette::Gold.Darker(0.1)}}, {1, 1});
    cairo_fill(cr);
}

// Beds of a formal garden round the dot, with a fountain ring about the clear spot.
void Parterre(const Painter& p, double cx, double cy) {
    cairo_t* cr = p.Cr();
    // A paved 128×86 square centred on the dot, holding four beds at ±38, ±24. Each bed has a pale
    // oval and six roses around it.
    const double w = 128, h = 86;
    cairo_rectangle(cr, cx - w / 2, cy - h / 2, w, h);
    p.Color(Palette::Parchment.Lighter(0.1), 0.9);
    cairo_fill(cr);
    for (int qx = -1; qx <= 1; qx += 2) {
        for (int qy = -1; qy <= 1; qy += 2) {
            const double bx = cx + qx * 38, by = cy + qy * 24;
            p.RoundRectPath(bx - 24, by - 14, 48, 28, 6);
            p.Color(Palette::Green.Lighter(0.12));
            cairo_fill(cr);
            p.EllipsePath(bx, by, 13, 7);
            p.Color(Palette::Parchment.Lighter(0.1));
            cairo_fill(cr);
            for (int i = 0; i < 6; ++i) {
                const double a = i * kPi / 3;
                p.Rose(bx + std::cos(a) * 16, by + std::sin(a) * 9, 2.2,
                       i % 2 ? Palette::Rose : Palette::Blush.Darker(0.05));
            }
        }
    }
    // The ring of radius kSpot + 6 = 23 is drawn after the beds, so it covers their inner corners
    // and keeps the dot's surroundings plain.
    cairo_arc(cr, cx, cy, kSpot + 6, 0, 2 * kPi);
    p.Color(Palette::Parchment.Lighter(0.15));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    p.Color(kWater, 0.9);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - w / 2, cy - h / 2, w, h);
    cairo_set_line_width(cr, 3);
    p.Color(Palette::GreenDeep.Lighter(0.12));
    cairo_stroke(cr);
}

// A park: a serpentine pond, walks and clumps of trees.
void Park(const Painter& p, double cx, double cy) {
    cairo_t* cr = p.Cr();
    // All offsets are relative to the dot. The pond curve runs 22 to 50 px below it, and the ten
    // trees stand around the rim of the lawn.
    p.EllipsePath(cx + 2, cy + 4, 74, 52);
    p.Color(Palette::Green.Lighter(0.5), 0.5);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 60, cy + 34);
    cairo_curve_to(cr, cx - 30, cy + 22, cx - 10, cy + 50, cx + 30, cy + 36);
    cairo_curve_to(cr, cx + 50, cy + 30, cx + 58, cy + 40, cx + 66, cy + 30);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    p.Color(kWater);
    cairo_stroke(cr);
    const std::array<Point, 10> trees = {{{-56, -16},
                                          {-44, -34},
                                          {-26, -40},
                                          {28, -38},
                                          {46, -26},
                                          {60, -6},
                                          {-60, 10},
                                          {56, 14},
                                          {-22, 20},
                                          {14, 56}}};
    for (const Point& t : trees) MapTree(p, cx + t.x, cy + t.y, 7.5, kLeaf);
}

// London: terraces of town houses, church spires and a great dome.
void London(const Painter& p, Random& rng, const std::vector<Area>& keep) {
    cairo_t* cr = p.Cr();
    // Paved ground under the town.
    cairo_move_to(cr, 840, 270);
    cairo_curve_to(cr, 960, 250, 1100, 240, 1160, 250);
    cairo_line_to(cr, 1160, 680);
    cairo_curve_to(cr, 1040, 690, 940, 660, 860, 620);
    cairo_curve_to(cr, 820, 560, 800, 420, 840, 270);
    cairo_close_path(cr);
    p.Color(Palette::Parchment.Darker(0.06), 0.75);
    cairo_fill(cr);
    // Garden squares among the terraces, railed lawns with a ring of plane trees.
    const std::array<Area, 3> squares = {
        {{1030, 430, 1100, 496}, {960, 560, 1024, 616}, {1060, 250, 1130, 300}}};
    // The squares go into a copy of keep, so terraces avoid them while the caller's list stays
    // unchanged.
    std::vector<Area> blocked = keep;
    for (const Area& a : squares) {
        blocked.push_back(a);
        p.RoundRectPath(a.x0 + 4, a.y0 + 4, a.x1 - a.x0 - 8, a.y1 - a.y0 - 8, 4);
        p.Color(Palette::Green.Lighter(0.45));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        p.Color(kInk, 0.5);
        cairo_stroke(cr);
        // Four trees along the top and four along the bottom, at t 0, 0.25, 0.5 and 0.75,
        // stretched by 1.33 so the last reaches the far side. For a 70 px square the inner run is
        // 46 px, and the trees fall at x0 + 12, 27.3, 42.6 and 57.9.
        for (double t = 0; t < 1; t += 0.25) {
            MapTree(p, a.x0 + 12 + t * (a.x1 - a.x0 - 24) * 1.33, a.y0 + 14, 5.5, kLeaf);
            MapTree(p, a.x0 + 12 + t * (a.x1 - a.x0 - 24) * 1.33, a.y1 - 12, 5.5, kLeaf);
        }
    }
    // Terraces: runs of joined houses, a street between each row.
    for (double y = 292; y < 670; y += 30) {
        // Each row starts at a random offset. x advances by each house's width whether the house
        // is drawn or skipped, so the gaps stay in step. Rows fall every 30 px from 292 to 652,
        // and y is a row's base line.
        double x = 846 + rng.Range(0, 16);
        while (x < kMapW - 16) {
            const double w = rng.Range(18, 24), h = rng.Range(15, 19);
            const double cx = x + w / 2;
            x += w;
            // About one house in twelve becomes a 10 px cross street.
            if (rng.Unit() < 0.08) {
                x += 10;
                continue;
            }
            // Keeps centres inside the paved ground's sloping west edge. At y 292, centres left of
            // about 842 are skipped.
            if (cx < 856 + (y - 290) * 0.05 - 14) continue;
            // Below 620 the limit moves 2 px east for each pixel of y, cutting off the south-west
            // corner. At y 652, centres left of 964 are skipped.
            if (y > 620 && cx < 900 + (y - 620) * 2) continue;
            // Tested as a square of the house's larger side, centred halfway up the wall.
            if (Blocked(blocked, cx, y - h / 2, std::max(w, h) / 2)) continue;
            const double shade = rng.Range(0.0, 1.0);
            // shade picks the look: below 0.5 the wall is brick mixed toward stone; above it,
            // stone darkened by up to 10%. The roof is slate below 0.7 and tile above.
            const Rgb wall = shade < 0.5 ? kBrick.Mix(kStone, shade) : kStone.Darker(shade * 0.1);
            House(p, cx, y, w, h, wall, shade < 0.7 ? kSlate : kTile, 5, false, 2);
        }
    }
}

void Compass(const Painter& p, double cx, double cy, double r) {
    cairo_t* cr = p.Cr();
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
    p.Color(Palette::Ivory, 0.55);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    p.GoldSource(cx - r, cy - r, cx + r, cy + r);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * kPi);
    cairo_set_line_width(cr, 0.8);
    p.Color(Palette::GoldDark, 0.8);
    cairo_stroke(cr);
    // Pass 0 draws the four shorter diagonal points (0.7r, turned π/4). Pass 1 then draws the four
    // full-length cardinal points over them. For each pass, i = 0 starts at −π/2, pointing
    // straight up.
    for (int pass = 0; pass < 2; ++pass) {
        const double len = pass == 0 ? r * 0.7 : r;
        const double off = pass == 0 ? kPi / 4 : 0;
        for (int i = 0; i < 4; ++i) {
            const double a = off + i * kPi / 2 - kPi / 2;
            for (int half = 0; half < 2; ++half) {
                // Each point is two triangles from the centre to the tip, one on each side of its
                // axis, with a base half-width of 0.13r.
                const double side = half == 0 ? -1 : 1;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + std::cos(a) * len, cy + std::sin(a) * len);
                cairo_line_to(cr, cx + std::cos(a + side * kPi / 2) * r * 0.13,
                              cy + std::sin(a + side * kPi / 2) * r * 0.13);
                cairo_close_path(cr);
                // dark alternates between the halves and flips between passes, so the diagonal
                // points are shaded opposite to the cardinal ones. Only the north point takes rose
                // colours.
                const bool dark = (half == 0) != (pass == 0);
                if (pass == 1 && i == 0) {
                    p.Color(dark ? Palette::RoseDeep : Palette::Rose);
                } else {
                    p.Color(dark ? Palette::GoldDark : Palette::GoldLight);
                }
                cairo_fill_preserve(cr);
                p.Color(Palette::Ink, 0.5);
                cairo_set_line_width(cr, 0.6);
                cairo_stroke(cr);
            }
        }
    }
    p.Rose(cx, cy, 4.5, Palette::Rose);
    p.Color(Palette::Ink);
    p.Text(FontId::GaramondBold, 15, "N", cx, cy - r - 4, Align::Centre);
}

// A double gilt rule round the paper with scrolls in the corners.
void PaperFrame(const Painter& p) {
    cairo_t* cr = p.Cr();
    // Even-odd filling of the page together with a rectangle inset by 10 fills only a 10 px border
    // band. The rule is set back to winding so later fills behave normally.
    cairo_rectangle(cr, 0, 0, kMapW, kMapH);
    cairo_rectangle(cr, 10, 10, kMapW - 20, kMapH - 20);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    p.Color(Palette::Parchment.Darker(0.08));
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    p.GoldFrame(4, 4, kMapW - 8, kMapH - 8, 6, 5);
    // The half-pixel offsets put the 1 px rule on pixel centres so it stays sharp.
    cairo_rectangle(cr, 14.5, 14.5, kMapW - 29, kMapH - 29);
    cairo_set_line_width(cr, 1);
    p.Color(Palette::GoldDark, 0.7);
    cairo_stroke(cr);
    const double o = 20, s = 34;
    p.Flourish(o, o, s, false, false, Palette::GoldDark, 1.6);
    p.Flourish(kMapW - o, o, s, true, false, Palette::GoldDark, 1.6);
    p.Flourish(o, kMapH - o, s, false, true, Palette::GoldDark, 1.6);
    p.Flourish(kMapW - o, kMapH - o, s, true, true, Palette::GoldDark, 1.6);
}

// The dotted road of the story, dot to dot in chapter order, kept off the dots themselves.
void StoryPath(const Painter& p) {
    cairo_t* cr = p.Cr();
    // The clip is the whole page with a circle of kSpot + 3 = 20 px cut out around every dot by
    // the even-odd rule. The dashes therefore stop short of each dot.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kMapW, kMapH);
    for (const Point& d : kDots) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, d.x, d.y, kSpot + 3, 0, 2 * kPi);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_new_path(cr);
    // One curve per consecutive pair of dots, 19 in all. Both controls are pushed sideways by 12%
    // of the chord, toward opposite sides on alternate legs, so the road weaves.
    for (size_t i = 0; i + 1 < kDots.size(); ++i) {
        const Point& a = kDots[i];
        const Point& b = kDots[i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double bow = (i % 2 ? 0.12 : -0.12);
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, a.x + dx / 3 - dy * bow, a.y + dy / 3 + dx * bow,
                       a.x + 2 * dx / 3 - dy * bow, a.y + 2 * dy / 3 + dx * bow, b.x, b.y);
    }
    // Stroking consumes the path, so a copy is kept. The gold dashes are then laid along exactly
    // the same curves as the ivory halo.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    p.Color(Palette::Ivory, 0.55);
    // Both dash patterns repeat every 12 px from the same start. Each 7 px gold dash therefore
    // falls inside an 8 px halo dash that is 6 px wide.
    const double halo[2] = {8, 4};
    cairo_set_dash(cr, halo, 2, 0);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, 3.4);
    const double dashes[2] = {7, 5};
    cairo_set_dash(cr, dashes, 2, 0);
    p.Color(Palette::GoldDark.Mix(Palette::Bronze, 0.35));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

// A pale clearing under each dot so the game's dot reads on any ground.
void Clearings(const Painter& p) {
    for (const Point& d : kDots) {
        // The fill is ivory at 0.5 opacity at the centre and 0.35 at 60% of the 22 px radius. It
        // fades to meadow at zero opacity at the rim.
        p.Radial(d.x, d.y, 0, kSpot + 5, {{0, Palette::Ivory}, {0.6, Palette::Ivory}, {1, kMeadow}},
                 {0.5, 0.35, 0});
        cairo_arc(p.Cr(), d.x, d.y, kSpot + 5, 0, 2 * kPi);
        cairo_fill(p.Cr());
    }
}

}  // namespace

Canvas MapArt::Map() const {
    Canvas canvas(kMapW, kMapH);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    // A single generator with a fixed seed feeds every random helper in the order below. Adding,
    // removing or reordering any call that draws from it changes everything painted after it.
    Random rng(4500);
    Parchment(p, rng);
    Fields(p, rng);
    Hill(p, 690, 318, 62, 42);
    Water(p, rng);
    // The lesser roads go first and the main road last, so it crosses over them. The bridge then
    // sits where the main road meets the southern river at (544, 336).
    RoadStroke(p, kRoadSouth, 5);
    RoadStroke(p, kLaneFarm, 4);
    RoadStroke(p, kRoadNorth, 5);
    RoadStroke(p, kRoadGallery, 4);
    RoadStroke(p, kRoadMain, 7);
    Bridge(p, 544, 336);

    // Places, keyed by chapter; each building stands just above its dot.
    const std::vector<Area> keep = {
        {100, 270, 170, 326},                                           // 1 parsonage
        {112, 160, 190, 198},                                           // 2 village hall
        {236, 104, 320, 152},                                           // 3 village street
        {400, 88, 540, 160},                                            // 4 the Hall
        {606, 56, 740, 114},                                            // 5 market town
        {790, 150, 920, 196},                                           // 6 gallery house
        {926, 296, 1018, 392},                                          // 7 dome
        {796, 402, 866, 450},                                           // 8 masquerade house
        {862, 506, 944, 552},                                           // 9 lodgings
        {742, 532, 812, 576},                                           // 10 marquee
        {580, 540, 720, 650},                                           // 11 park
        {556, 452, 640, 486},                                           // 12 farm
        {630, 280, 730, 334},                                           // 13 hill house
        {560, 180, 690, 272},                                           // 15 temple and lake
        {390, 298, 492, 354},                                           // 16 pavilion
        {350, 502, 490, 598},                                           // 17 gardens
        {212, 440, 312, 480},                                           // 18 hotel
        {270, 262, 340, 318},                                           // 19 church
        {168, 282, 250, 334},                                           // 20 ballroom
        {30, 590, 150, 720},                                            // compass
        {164, 254, 192, 276},  {48, 282, 76, 304}, {72, 208, 96, 230},  // cottages
    };

    // Woods and hedgerow trees where nothing stands.
    Wood(p, rng, keep, 70, 120, 50, 60, 22);
    Wood(p, rng, keep, 370, 110, 45, 30, 14);
    Wood(p, rng, keep, 350, 430, 40, 34, 14);
    Wood(p, rng, keep, 140, 600, 70, 40, 22);
    Wood(p, rng, keep, 1040, 160, 80, 60, 34);
    Wood(p, rng, keep, 800, 280, 30, 26, 8);
    Wood(p, rng, keep, 680, 460, 40, 30, 12);
    Wood(p, rng, keep, 300, 700, 120, 40, 26);
    Wood(p, rng, keep, 760, 760, 110, 40, 24);
    Wood(p, rng, keep, 1000, 760, 80, 40, 18);
    Wood(p, rng, keep, 60, 430, 40, 50, 14);
    // Seventy single trees over the paper. Each one skips the London ground and any spot that
    // Blocked rejects, but its random draws are taken either way.
    for (int i = 0; i < 70; ++i) {
        const double x = rng.Range(40, kMapW - 40), y = rng.Range(60, kMapH - 60);
        if (x > 820 && y > 250 && y < 680) continue;
        if (Blocked(keep, x, y, 8)) continue;
        MapTree(p, x, y, rng.Range(5, 7.5), kLeaf.Mix(Palette::GreenDeep, rng.Range(0.0, 0.4)));
    }

    // London comes after the trees, and the story path after London. The buildings below are drawn
    // after the path so they sit on top of its dashes.
    London(p, rng, keep);
    StoryPath(p);

    // 2: the village hall with its bell turret.
    House(p, 148, 192, 46, 16, kStone, kSlate, 9, false);
    // A small bell turret on the hall's roof, with a slate cap.
    cairo_rectangle(cr, 144, 168, 8, 8);
    p.Color(kStone.Lighter(0.2));
    cairo_fill(cr);
    cairo_move_to(cr, 142, 168);
    cairo_line_to(cr, 148, 160);
    cairo_line_to(cr, 154, 168);
    p.Color(kSlate);
    cairo_fill(cr);
    MapTree(p, 118, 190, 7, kLeaf);
    // 3: the village street, the dressmaker's under a rose awning in the middle.
    House(p, 248, 146, 20, 18, kBrick, kTile, 7, false);
    House(p, 300, 146, 22, 20, kStone, kSlate, 7, false);
    House(p, 274, 146, 26, 24, Palette::Blush.Lighter(0.3), kSlate, 8, false);
    // Five stripes of the awning, alternating, across the front of the middle house.
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, 261 + i * 5.2, 132, 5.2, 5);
        p.Color(i % 2 ? Palette::Ivory : Palette::Rose);
        cairo_fill(cr);
    }
    // Cottages of the village.
    House(p, 178, 272, 18, 10, kStone, kThatch, 7, false);
    House(p, 62, 300, 18, 10, kStone, kThatch, 7, false);
    House(p, 84, 226, 16, 10, kBrick, kTile, 6, false);
    // 1: the parsonage with its garden.
    House(p, 130, 322, 32, 16, kStone, kThatch, 10, false);
    MapTree(p, 104, 318, 7, kLeaf);
    MapTree(p, 158, 316, 6.5, kLeaf.Darker(0.1));
    // 19: the church and its rose arbour.
    Church(p, 300, 312);
    Arbour(p, 334, 316);
    // 20: the ballroom wing, dressed for the ball.
    House(p, 209, 327, 62, 26, kStone.Lighter(0.05), kSlate, 10, true, 2);
    Pediment(p, 209, 301, 26, 10, kStone);
    Bunting(p, 172, 298, 246, 298, 9);
    Flag(p, 180, 282, Palette::Rose);
    Flag(p, 238, 282, Palette::Rose);
    // 4: Rosewick Hall.
    p.EllipsePath(469, 160, 80, 12);
    p.Color(Palette::Parchment.Lighter(0.1), 0.8);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        House(p, 469 + side * 44, 152, 30, 24, kStone, kSlate, 9, false, 2);
        MapTree(p, 469 + side * 74, 150, 8, kLeaf);
    }
    // The main block is drawn last so it overlaps the inner ends of its wings.
    House(p, 469, 152, 62, 36, kStone.Lighter(0.05), kSlate, 12, false, 3);
    Columns(p, 455, 483, 128, 152, 4, kStone);
    Pediment(p, 469, 128, 36, 12, kStone);
    Flag(p, 469, 94, Palette::RoseDeep);
    // 5: the market town and its assembly rooms.
    House(p, 622, 92, 18, 16, kBrick, kTile, 6, false);
    House(p, 714, 96, 22, 18, kStone, kSlate, 6, false);
    House(p, 730, 110, 18, 14, kBrick, kTile, 5, false);
    House(p, 632, 110, 20, 14, kStone, kTile, 5, false);
    House(p, 666, 108, 48, 26, kStone.Lighter(0.08), kSlate, 8, true, 2);
    Columns(p, 652, 680, 90, 108, 5, kStone);
    Pediment(p, 666, 90, 34, 9, kStone);
    // 6: the country house with its long gallery.
    House(p, 853, 190, 96, 22, kStone, kSlate, 9, false, 2);
    for (int side = -1; side <= 1; side += 2)
        House(p, 853 + side * 54, 190, 16, 28, kStone, kSlate, 8, false, 2);
    Pediment(p, 853, 168, 30, 8, kStone);
    // 13: the house on the hill with its terrace.
    House(p, 686, 318, 40, 20, kStone, kSlate, 8, false, 2);
    // A terrace ledge along the front, with balusters every 4 px filled together afterwards.
    cairo_rectangle(cr, 656, 320, 62, 5);
    p.Color(kStone.Lighter(0.2));
    cairo_fill_preserve(cr);
    p.Color(kInk, 0.45);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    for (double x = 658; x < 718; x += 4) {
        cairo_rectangle(cr, x, 321, 1.6, 3);
    }
    p.Color(kStone.Darker(0.3));
    cairo_fill(cr);
    // A dusting of snow on the hill house roof.
    cairo_move_to(cr, 672, 290);
    cairo_line_to(cr, 700, 290);
    cairo_line_to(cr, 696, 294);
    cairo_line_to(cr, 676, 294);
    cairo_close_path(cr);
    p.Color(Palette::White, 0.85);
    cairo_fill(cr);
    // 15: the temple by the lake.
    Shadow(p, 558, 204, 30);
    cairo_rectangle(cr, 542, 200, 32, 4);
    p.Color(kStone.Lighter(0.1));
    cairo_fill(cr);
    Columns(p, 545, 571, 186, 200, 5, kStone);
    Dome(p, 558, 188, 16, Palette::Ivory.Darker(0.08));
    // 16: the Regent's pavilion, onion domes and minarets.
    House(p, 441, 346, 80, 18, Palette::Ivory, Palette::Ivory.Darker(0.1), 4, true);
    // Five onion domes 17 px apart along the roof line at y 328; the centre one has r 12 and the
    // rest r 7. The two outer domes carry minaret spikes.
    for (int i = -2; i <= 2; ++i) {
        const double x = 441 + i * 17, r = i == 0 ? 12 : 7;
        const double b = 328;
        cairo_move_to(cr, x - r, b);
        cairo_curve_to(cr, x - r * 1.4, b - r * 0.9, x - r * 0.2, b - r * 1.3, x, b - r * 2.0);
        cairo_curve_to(cr, x + r * 0.2, b - r * 1.3, x + r * 1.4, b - r * 0.9, x + r, b);
        cairo_close_path(cr);
        p.Radial(x - r * 0.4, b - r, 0, r * 1.6,
                 {{0, Palette::White}, {1, Palette::Ivory.Darker(0.2)}}, {1, 1});
        cairo_fill_preserve(cr);
        p.Color(kInk, 0.45);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        if (std::abs(i) == 2) {
            cairo_rectangle(cr, x - 1.5, b - r * 2 - 6, 3, 6);
            p.Color(Palette::Ivory);
            cairo_fill(cr);
        }
    }
    // 12: the farm, barn and sheaves.
    House(p, 594, 480, 42, 16, kBrick.Darker(0.05), kThatch, 10, false);
    // A dark square on the barn as its open door.
    cairo_rectangle(cr, 588, 468, 12, 12);
    p.Color(Palette::Ink.Lighter(0.2));
    cairo_fill(cr);
    Haystack(p, 628, 478, 7);
    for (int i = 0; i < 4; ++i) Sheaf(p, 560 + i * 8, 478 + (i % 2) * 4);
    // 17: the formal gardens.
    Parterre(p, 419, 550);
    // 18: the hotel's long assembly front.
    House(p, 262, 474, 90, 24, kStone.Lighter(0.05), kSlate, 8, true, 2);
    Columns(p, 244, 280, 456, 474, 6, kStone);
    Pediment(p, 262, 456, 44, 10, kStone);
    // 11: the park; 10: the green with the marquee.
    Park(p, 649, 589);
    p.EllipsePath(777, 580, 46, 28);
    p.Color(Palette::Green.Lighter(0.55), 0.6);
    cairo_fill(cr);
    Marquee(p, 777, 568, 44, 30);
    Bunting(p, 746, 560, 808, 560, 8);
    // 9: lodgings in a quiet street.
    House(p, 884, 546, 20, 30, kBrick, kSlate, 6, true, 3);
    House(p, 905, 546, 22, 32, kStone, kSlate, 6, true, 3);
    House(p, 926, 546, 20, 28, kBrick.Lighter(0.1), kSlate, 6, false, 3);
    // 8: the house lit for the masquerade.
    House(p, 831, 444, 58, 32, kStone.Lighter(0.05), kSlate, 8, true, 3);
    Pediment(p, 831, 412, 30, 8, kStone);
    Bunting(p, 800, 418, 862, 418, 8);
    p.Glow(831, 428, 60, Palette::Candle, 0.3);
    // 7: the great dome over the town where the road comes in.
    House(p, 972, 380, 60, 22, kStone, kSlate, 6, false, 2);
    Dome(p, 972, 356, 34, kSlate.Lighter(0.15));
    // Two towers 38 px either side of the dome, each with a pointed slate cap.
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, 972 + side * 38 - 4, 336, 8, 44);
        p.Color(kStone.Lighter(0.1));
        cairo_fill_preserve(cr);
        p.Color(kInk, 0.45);
        cairo_stroke(cr);
        cairo_move_to(cr, 972 + side * 38 - 5, 336);
        cairo_line_to(cr, 972 + side * 38, 324);
        cairo_line_to(cr, 972 + side * 38 + 5, 336);
        p.Color(kSlate);
        cairo_fill(cr);
    }

    // Clearings go on after every building and the path, so each dot's spot reads pale. The
    // compass and frame come after that, before the finish.
    Clearings(p);
    Compass(p, 88, 650, 48);
    PaperFrame(p);
    SceneKit::Finish(canvas, 4501, 0.16, 0.22);

    // Names, after the finish so the lettering stays crisp.
    Label(p, "Ashcombe", 210, 222, 17);
    Label(p, "Rosewick Hall", 469, 214, 16);
    Label(p, "Harlow", 718, 132, 15, Align::Left);
    Label(p, "Denholm Park", 853, 240, 15);
    Label(p, "LONDON", 972, 286, 20);
    Label(p, "River Wend", 500, 466, 14, Align::Right);
    Label(p, "Home Farm", 594, 528, 13);
    Label(p, "the Temple", 558, 258, 13);
    Label(p, "Hill House", 640, 368, 13, Align::Right);
    Label(p, "the Pavilion", 441, 398, 13);
    Label(p, "Pleasure Gardens", 419, 614, 14);
    Label(p, "the Crown Hotel", 262, 524, 14);
    Label(p, "St Mary's", 305, 364, 13);
    Label(p, "the Park", 649, 660, 14);
    Label(p, "Mayfair", 870, 500, 13);
    return canvas;
}

void MapArt::BottomPanel() {
    const int w = 1024, h = 110;
    Canvas canvas(w, h);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    // The top panel turned over: a lacquered band along the foot of the screen rising into a
    // cartouche that holds the chapter's name and the difficulty boxes.
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, w, 58);
    cairo_curve_to(cr, 780, 58, 730, 56, 700, 48);
    cairo_curve_to(cr, 676, 4, 348, 4, 324, 48);
    cairo_curve_to(cr, 294, 56, 244, 58, 0, 58);
    cairo_close_path(cr);
    // The fill and clip below use up the path, but the gold edge is stroked along it afterwards,
    // so a copy is kept.
    cairo_path_t* shape = cairo_copy_path(cr);
    p.Linear(0, 0, 0, h, {{0, Palette::Navy.Lighter(0.08)}, {1, Palette::NavyDeep}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    p.Color(Palette::Gold, 0.07);
    // A 22 px lattice of small suit shapes at 7% gold. (j + 20) / 22 is the row number, and every
    // other row shifts 11 px. All shapes are filled in one call inside the clip.
    for (double i = -20; i < w + 20; i += 22) {
        for (double j = -20; j < h + 20; j += 22) {
            p.SuitPath(1, i + (static_cast<int>((j + 20) / 22) % 2) * 11, j, 9);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    p.GoldSource(0, 4, 0, 60);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_path_destroy(shape);
    // The cartouche: name on the upper line, the boxes (at 60 from the top) on the lower.
    p.RoundRectPath(340, 14, 344, 88, 22);
    p.Linear(0, 14, 0, 102, {{0, Palette::Parchment.Lighter(0.2)}, {1, Palette::ParchmentDark}});
    cairo_fill(cr);
    p.GoldFrame(340, 14, 344, 88, 22, 3);
    cairo_move_to(cr, 380, 52);
    cairo_line_to(cr, 644, 52);
    cairo_set_line_width(cr, 1);
    p.Color(Palette::GoldDark, 0.45);
    cairo_stroke(cr);
    p.Rose(512, 52, 4, Palette::Rose);
    // Each ornament is mirrored by side: roses at ±210, leaves pointing outward at ±222,
    // flourishes at ±262.
    for (int side = -1; side <= 1; side += 2) {
        p.Rose(512 + side * 210, 80, 9, Palette::Rose);
        p.Leaf(512 + side * 222, 80, 22, side > 0 ? 0 : kPi, Palette::Green.Lighter(0.2));
        p.Flourish(512 + side * 262, 92, 20, side < 0, true, Palette::Gold, 1.4);
    }
    out.Png(canvas, "graphics/MapScreen/BottomPanel.png");
}

void MapArt::GoldPanel() {
    const int w = 200, h = 64;
    Canvas canvas(w, h);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    p.SoftShadow(10, 10, w - 18, h - 18, 20, 4, 0.4);
    p.RoundRectPath(8, 8, w - 14, h - 16, 20);
    p.Linear(0, 8, 0, h - 8, {{0, Palette::Navy.Lighter(0.1)}, {1, Palette::NavyDeep}});
    cairo_fill(cr);
    p.GoldFrame(8, 8, w - 14, h - 16, 20, 3);
    // The figure's field, to the right of the coin.
    p.RoundRectPath(62, 17, w - 78, h - 34, 12);
    p.Linear(0, 17, 0, h - 17, {{0, Palette::NavyDeep}, {1, Palette::Navy.Darker(0.2)}});
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    p.Color(Palette::Gold, 0.45);
    // The half-pixel offsets and the one-pixel-smaller size put the 1 px line on pixel centres,
    // just inside the field.
    p.RoundRectPath(62.5, 17.5, w - 79, h - 35, 12);
    cairo_stroke(cr);
    // A guinea: milled rim, a rose struck in the middle.
    const double cx = 34, cy = h / 2.0, r = 25;
    p.Glow(cx, cy, r * 1.5, Palette::GoldLight, 0.3);
    // The coin's shadow is offset 1.5 px right and 2 px down.
    cairo_arc(cr, cx + 1.5, cy + 2, r, 0, 2 * kPi);
    p.Color(Palette::Black, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    p.GoldSource(cx - r, cy - r, cx + r * 0.6, cy + r);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    // Forty-eight milling ticks, one every 7.5°, each reaching 3 px in from the rim.
    for (int i = 0; i < 48; ++i) {
        const double a = i * 2 * kPi / 48;
        cairo_move_to(cr, cx + std::cos(a) * (r - 3), cy + std::sin(a) * (r - 3));
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    p.Color(Palette::GoldDark, 0.7);
    cairo_stroke(cr);
    // The struck face is a gradient disc of radius r − 5, outlined in dark gold over the milled
    // ring.
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * kPi);
    p.Linear(cx, cy - r, cx, cy + r, {{0, Palette::Gold}, {1, Palette::GoldLight}});
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * kPi);
    p.Color(Palette::GoldDark, 0.8);
    cairo_stroke(cr);
    Emblems::Crown(p, cx, cy - 8, 14);
    p.Rose(cx, cy + 5, 7, Palette::Rose);
    p.Leaf(cx - 6, cy + 11, 9, 2.4, Palette::Green.Lighter(0.2));
    p.Leaf(cx + 6, cy + 11, 9, 0.7, Palette::Green.Lighter(0.2));
    out.Png(canvas, "graphics/MapScreen/GoldPanel.png");
}

void MapArt::Button(const std::string& name, int w, int h, int side) {
    // Each button is written three times, as name, nameMO and nameDown, for example
    // menus/ShopButtonDown.png. The plaque is given the state, and the Down state also draws the
    // ornaments 2 px lower.
    const char* suffix[3] = {"", "MO", "Down"};
    for (int s = 0; s < 3; ++s) {
        Canvas canvas(w, h);
        Painter p(canvas.Cr(), fonts);
        cairo_t* cr = canvas.Cr();
        const double press = s == 2 ? 2 : 0;
        // scroll is the 30 px left free at one end for the curl. side −1 puts it on the left, 1 on
        // the right, and 0 leaves no scroll.
        const double scroll = side == 0 ? 0 : 30;
        // The plaque itself, pushed along to leave its end free for the scroll.
        cairo_save(cr);
        // For side −1 the plaque shifts right by 30. In both scroll cases it then covers the other
        // w − 30 px.
        cairo_translate(cr, side < 0 ? scroll : 0, 0);
        p.ButtonPlaque(w - scroll, h, s);
        if (side == 0) {
            p.RoundRectPath(11, 10 + press, w - 22, h - 22, h / 2.0 - 12);
            cairo_set_line_width(cr, 1.2);
            p.Color(Palette::Gold, 0.75);
            cairo_stroke(cr);
            p.Rose(w / 2.0, 5 + press, 6, Palette::Rose);
        }
        cairo_restore(cr);
        if (side != 0) {
            // A gilt scroll curling off the end, a rose at its heart.
            const double ex = side < 0 ? scroll + 6 : w - scroll - 6;
            const double cy = h / 2.0 - 1 + press;
            cairo_save(cr);
            cairo_translate(cr, ex, cy);
            // Mirroring x for side 1 lets the same curves point outward at either end.
            cairo_scale(cr, side < 0 ? 1 : -1, 1);
            // Two curls, one above and one below the centre line, mirrored by flip.
            for (int flip = -1; flip <= 1; flip += 2) {
                cairo_move_to(cr, 0, flip * 6);
                cairo_curve_to(cr, -10, flip * 18, -26, flip * 18, -28, flip * 8);
                cairo_curve_to(cr, -30, 0, -20, -flip * 2, -18, flip * 4);
                cairo_curve_to(cr, -16, flip * 9, -10, flip * 8, -10, flip * 4);
            }
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 5);
            p.Color(Palette::GoldDark, 0.9);
            // The 5 px dark stroke is kept under a 2.8 px gold one along the same curves.
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 2.8);
            p.GoldSource(-30, -18, 0, 18);
            cairo_stroke(cr);
            cairo_restore(cr);
            // The leaf and rose sit on the plaque side of ex, and the rose lightens in the hover
            // state.
            p.Leaf(ex - side * 14, cy, 12, side < 0 ? kPi : 0, Palette::Green.Lighter(0.2));
            p.Rose(ex - side * 4, cy, 7, s == 1 ? Palette::Rose.Lighter(0.15) : Palette::Rose);
        }
        out.Png(canvas, "menus/" + name + suffix[s] + ".png");
    }
}

void MapArt::CheckBoxes() {
    for (int hover = 0; hover < 2; ++hover) {
        Canvas canvas(32, 32);
        Painter p(canvas.Cr(), fonts);
        cairo_t* cr = canvas.Cr();
        p.SoftShadow(4, 5, 25, 25, 5, 2, 0.35);
        p.RoundRectPath(3, 3, 26, 26, 5);
        p.Linear(0, 3, 0, 29,
                 {{0, hover ? Palette::White : Palette::Ivory}, {1, Palette::Parchment}});
        cairo_fill(cr);
        if (hover) p.Glow(16, 16, 18, Palette::GoldLight, 0.4);
        p.GoldFrame(3, 3, 26, 26, 5, hover ? 3.2 : 2.6);
        cairo_new_path(cr);
        out.Png(canvas,
                hover ? "graphics/MapScreen/CheckBoxMO.png" : "graphics/MapScreen/CheckBox.png");
    }
    // A quick pen tick laid over the box from its top-left corner: a short dip, then a long
    // stroke flung past the box's top right.
    Canvas canvas(36, 32);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    // The tick is a closed outline, thin at its tip (34, 1.5) and thick at the dip. It is drawn on
    // a canvas 4 px wider than the 32 px box pictures so that tip stays inside.
    cairo_move_to(cr, 6, 15);
    cairo_curve_to(cr, 9, 15, 11, 19, 13.5, 24);
    cairo_curve_to(cr, 18, 14, 25, 6, 34, 1.5);
    cairo_curve_to(cr, 26, 9, 19, 18, 15, 28.5);
    cairo_curve_to(cr, 13.5, 29.5, 12, 29.5, 11, 28);
    cairo_curve_to(cr, 9.5, 23, 7.5, 19, 5, 16.5);
    cairo_close_path(cr);
    // Filling consumes the outline, so a copy is kept and appended again for the red fill and its
    // edge.
    cairo_path_t* tick = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 1, 1.5);
    p.Color(Palette::Black, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, tick);
    p.Linear(6, 2, 30, 30, {{0, Palette::CardRed}, {1, Palette::RoseDeep.Darker(0.2)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    p.Color(Palette::RoseDeep.Darker(0.4), 0.8);
    cairo_stroke(cr);
    cairo_path_destroy(tick);
    out.Png(canvas, "graphics/MapScreen/CheckMark.png");
}

void MapArt::Generate() {
    out.Jpeg(Map(), "graphics/Backgrounds/MapBackground.jpg", 92);
    BottomPanel();
    GoldPanel();
    CheckBoxes();
    // All three buttons use one routine: one with a scroll at the left end, one at the right, and
    // the shop button with none.
    Button("ButtonTopLeftDec", 170, 56, -1);
    Button("ButtonTopRightDec", 170, 56, 1);
    Button("ShopButton", 150, 60, 0);
}

bool MapArt::Preview(const FontLibrary& fonts, const std::string& dataDir,
                     const std::string& outPng, bool whole, std::string& error) {
    // load stores the picture and reports success only while error stays empty, so error must be
    // empty on entry. The || chain stops at the first picture that fails, and its message is left
    // in error.
    auto load = [&](const std::string& rel, Canvas& into) {
        into = Canvas::Load(dataDir + "/" + rel, error);
        return error.empty();
    };
    Canvas map(1, 1), dot(1, 1), current(1, 1), locked(1, 1), top(1, 1), bottom(1, 1), gold(1, 1),
        box(1, 1), boxMO(1, 1), mark(1, 1), back(1, 1), play(1, 1), shop(1, 1);
    const std::string m = "graphics/MapScreen/";
    if (!load("graphics/Backgrounds/MapBackground.jpg", map) || !load(m + "MapDot.png", dot) ||
        !load(m + "MapDotCurrent.png", current) || !load(m + "MapDotInactive.png", locked) ||
        !load(m + "TopPanel.png", top) || !load(m + "BottomPanel.png", bottom) ||
        !load(m + "GoldPanel.png", gold) || !load(m + "CheckBox.png", box) ||
        !load(m + "CheckBoxMO.png", boxMO) || !load(m + "CheckMark.png", mark) ||
        !load("menus/ButtonTopLeftDec.png", back) || !load("menus/ButtonTopRightDec.png", play) ||
        !load("menus/ShopButton.png", shop)) {
        return false;
    }
    // With whole set, the full 1152×864 map is drawn with dots only. Otherwise the top-left
    // 1024×768 screen is drawn with every panel, button and caption on it.
    Canvas screen(whole ? map.Width() : kScreenW, whole ? map.Height() : kScreenH);
    Painter p(screen.Cr(), fonts);
    cairo_t* cr = screen.Cr();
    auto put = [&](const Canvas& c, double x, double y) {
        cairo_set_source_surface(cr, c.Surface(), x, y);
        cairo_paint(cr);
    };
    put(map, 0, 0);
    // Dots as the screen draws them: two-thirds size, a tenth larger, centred on the place;
    // chapter 12 current, the ones after it still locked.
    const double scale = 0.6667 * 1.1;
    for (size_t i = 0; i < kDots.size(); ++i) {
        // Index 11 is the twelfth dot and uses the current image. Every later index uses the
        // locked image.
        const Canvas& img = i == 11 ? current : i > 11 ? locked : dot;
        cairo_save(cr);
        cairo_translate(cr, kDots[i].x, kDots[i].y);
        cairo_scale(cr, scale, scale);
        put(img, -img.Width() / 2.0, -img.Height() / 2.0);
        cairo_restore(cr);
    }
    if (!whole) {
        const Rgb caption{62 / 255.0, 16 / 255.0, 0};
        put(top, 0, 0);
        // The 110 px panel is drawn along the foot of the screen, from y 658.
        put(bottom, 0, kScreenH - 110);
        put(gold, kScreenW - gold.Width() - 8, 40);
        put(back, 8, 4);
        put(play, kScreenW - play.Width() - 8, 4);
        put(shop, 18, 468);
        put(box, 381, 722);
        // The tick goes over the plain box, and the hover box is drawn beside it for comparison.
        put(mark, 381, 722);
        put(boxMO, 539, 722);
        p.Color(caption);
        p.Text(FontId::GaramondBold, 22, "Back", 8 + 100, 38, Align::Centre);
        p.Text(FontId::GaramondBold, 22, "Play", kScreenW - 8 - 100, 38, Align::Centre);
        p.Text(FontId::GaramondBold, 22, "Shop", 18 + 75, 506, Align::Centre);
        p.Text(FontId::GaramondBold, 24, "Map", 512, 36, Align::Centre);
        p.Text(FontId::GaramondItalic, 22, "12 - The Harvest Ball", 512, 698, Align::Centre);
        p.Text(FontId::Garamond, 19, "Normal", 419, 744, Align::Left);
        p.Text(FontId::Garamond, 19, "Hard", 577, 744, Align::Left);
        p.Color(Palette::GoldLight);
        // A sample figure shown in gold on the guinea panel.
        p.Text(FontId::GaramondBold, 24, "5,700", kScreenW - 8 - 72, 80, Align::Centre);
    }
    // A failed PNG write is the only other error; the message names the output path.
    if (cairo_surface_write_to_png(screen.Surface(), outPng.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + outPng;
        return false;
    }
    return true;
}
