/*
 * Renders every card picture with cairo onto W by H canvases and writes each one out as a PNG.
 * Generate walks values 1 to 13 over the four suits, drawing each face twice (decorated and plain)
 * plus one wildcard per value, then the joker, the lock counters, the special cards, both backs,
 * the glow and the test card. Face wraps DrawFace, which lays down the card body with Blank, picks
 * the ace, court, single-pip or pip-layout artwork by value, and draws the corner index last so it
 * sits on top. Most steps build a path, set a source through the Painter and then fill or stroke,
 * so those calls must stay in that order.
 */
#include "CardArt.h"

#include <cmath>
#include <vector>

#include "CourtPortrait.h"
#include "Emblems.h"
#include "Palette.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// Indexed directly by card value, so entry 0 is only a placeholder and values must lie in 1..13;
// Index and Wildcard both read it with the raw value.
constexpr const char* kRanks[14] = {"",  "A", "2", "3",  "4", "5", "6",
                                    "7", "8", "9", "10", "J", "Q", "K"};
// Maps a suit index to the letter used in file names: value 10 in suit 2 is saved as "10s".
constexpr char kSuitLetters[4] = {'h', 'd', 's', 'c'};

// Suits 0 and 1 (h and d in kSuitLetters) are red; 2 and 3 are black.
Rgb SuitColour(int suit) {
    return suit < 2 ? Palette::CardRed : Palette::CardBlack;
}

// A pip's place in layout units: u is the column (-1 left, 0 centre, 1 right) and v the row, from
// -1 at the top to 1 at the bottom; Pips turns these into pixels.
struct Pip {
    double u, v;
};

// Layouts for 2 to 9 are listed; any other value gets the ten-pip layout, which is how 10 is
// drawn. The 9 and 10 layouts put their inner rows at thirds: with v = 1/3 a pip lands 38/3, about
// 12.7 px, below the centre. Aces and courts never reach here because DrawFace routes them
// elsewhere.
std::vector<Pip> PipLayout(int value) {
    const double t = 1.0 / 3.0;
    switch (value) {
        case 2:
            return {{0, -1}, {0, 1}};
        case 3:
            return {{0, -1}, {0, 0}, {0, 1}};
        case 4:
            return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        case 5:
            return {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
        case 6:
            return {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
        case 7:
            return {{-1, -1}, {1, -1}, {0, -0.5}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
        case 8:
            return {{-1, -1}, {1, -1}, {0, -0.5}, {-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}};
        case 9:
            return {{-1, -1}, {1, -1}, {-1, -t}, {1, -t}, {0, 0}, {-1, t}, {1, t}, {-1, 1}, {1, 1}};
        default:
            return {{-1, -1}, {1, -1}, {0, -2 * t}, {-1, -t}, {1, -t},
                    {-1, t},  {1, t},  {0, 2 * t},  {-1, 1},  {1, 1}};
    }
}
}  // namespace

// The outline rectangle is inset half a pixel so its 1 px stroke falls on whole pixels, and
// cairo_fill_preserve keeps the path so the same outline can then be stroked. The body gradient
// runs from the top-left corner to (0.4 W, H), a steep diagonal. With gilt, a second rounded
// rectangle 3.5 px further in gets a gold line.
void CardArt::Blank(const Painter& p, const Rgb& top, const Rgb& bottom, bool gilt) const {
    cairo_t* cr = p.Cr();
    p.RoundRectPath(0.5, 0.5, W - 1, H - 1, 6);
    p.Linear(0, 0, W * 0.4, H, {{0, top}, {1, bottom}});
    cairo_fill_preserve(cr);
    p.Color(Palette::Ink.Mix(Palette::ParchmentDark, 0.45), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (gilt) {
        p.RoundRectPath(3.5, 3.5, W - 7, H - 7, 4);
        p.GoldSource(0, 0, W, H);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// Draws the rank over a small suit pip at the top-left. On the decorated face the loop runs twice:
// the second pass translates to (W, H) and turns by pi, which maps (x, y) to (W - x, H - y), so a
// rank at (12, 22) reappears upside down at (74, 106). Each pass sits inside save and restore so
// the rotation does not leak into the next pass or the caller.
void CardArt::Index(const Painter& p, int value, int suit, bool plain) const {
    cairo_t* cr = p.Cr();
    const Rgb c = SuitColour(suit);
    const double size = plain ? 27 : 20;
    const double pip = plain ? 17 : 11;
    const std::string rank = kRanks[value];
    const FontId face = FontId::LibertineBold;
    for (int end = 0; end < 2; ++end) {
        cairo_save(cr);
        if (end == 1) {
            cairo_translate(cr, W, H);
            cairo_rotate(cr, kPi);
        }
        const double cx = plain ? 15.5 : 12;
        // "10" is set a little tighter so it stays inside the corner.
        double s = size;
        // Two digits need less width: 20 becomes 16.4 on the decorated face, and 27 becomes about
        // 22.1 on the plain one.
        if (rank == "10") s = size * 0.82;
        p.Color(c);
        p.Text(face, s, rank, cx, plain ? 27 : 22, Align::Centre);
        p.FillSuit(suit, cx, plain ? 39 : 31, pip, c);
        cairo_restore(cr);
        if (plain) break;  // the plain face keeps one large index, for clarity
    }
}

// Places each pip at the card centre plus u times 15 and v times 38 px, so the columns sit at x
// 28, 43 and 58 and the outer rows at y 26 and 102. Pips below the middle (v above 0.01, which
// leaves v = 0 upright) are turned half round so they point down. Nines and tens use 15 px pips
// instead of 17 because their rows are closer together.
void CardArt::Pips(const Painter& p, int value, int suit) const {
    cairo_t* cr = p.Cr();
    const Rgb c = SuitColour(suit);
    const double size = value >= 9 ? 15 : 17;
    for (const Pip& pip : PipLayout(value)) {
        const double x = W / 2.0 + pip.u * 15;
        const double y = H / 2.0 + pip.v * 38;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        if (pip.v > 0.01) cairo_rotate(cr, kPi);
        p.FillSuit(suit, 0, 0, size, c);
        cairo_restore(cr);
    }
}

// The plain ace moves its pip 8 px down to clear the single large index; the decorated ace keeps
// it centred inside a wreath and a ring.
void CardArt::Ace(const Painter& p, int suit, bool plain) const {
    cairo_t* cr = p.Cr();
    const Rgb c = SuitColour(suit);
    const double cx = W / 2.0, cy = H / 2.0 + (plain ? 8 : 0);
    if (!plain) {
        // A laurel wreath in gold around the great pip.
        for (int side = -1; side <= 1; side += 2) {
            // Seven gold leaves per side on a circle of radius 27. They start 0.35 rad from
            // straight down (pi/2 with cairo's y axis pointing down) and step 0.33 rad, so each
            // side climbs to about 2.33 rad from the bottom.
            for (int i = 0; i < 7; ++i) {
                const double a = kPi / 2 + side * (0.35 + i * 0.33);
                const double x = cx + std::cos(a) * 27, y = cy + std::sin(a) * 27;
                p.Leaf(x, y, 9, a + side * kPi / 2 + (side > 0 ? kPi : 0) * 0, Palette::Gold);
            }
        }
        cairo_set_line_width(cr, 0.8);
        p.Color(Palette::GoldDark, 0.7);
        // A thin ring of radius 22 sits between the wreath and the 34 px pip.
        cairo_arc(cr, cx, cy, 22, 0, 2 * kPi);
        cairo_stroke(cr);
    }
    p.FillSuit(suit, cx, cy, plain ? 46 : 34, c);
}

// Frames the court portrait in a rounded panel inset 17 px at the sides and 15 px at top and
// bottom. cairo_clip_preserve both sets the clip and keeps the path, so the ground gradient fills
// exactly the panel, and the damask and the portrait stay inside it. The ground colour is picked
// by suit from grounds.
void CardArt::Court(const Painter& p, int value, int suit) const {
    cairo_t* cr = p.Cr();
    const double x = 17, y = 15, w = W - 34, h = H - 30;
    const Rgb grounds[4] = {Palette::Blush, Palette::Parchment, Palette::Navy.Lighter(0.75),
                            Palette::Green.Lighter(0.72)};
    cairo_save(cr);
    p.RoundRectPath(x, y, w, h, 5);
    cairo_clip_preserve(cr);
    p.Linear(0, y, 0, y + h, {{0, grounds[suit].Lighter(0.3)}, {1, grounds[suit].Darker(0.08)}});
    cairo_fill(cr);
    // Faint damask diamonds behind the figure.
    p.Color(Palette::Gold, 0.18);
    // Suit shape 1 serves as the damask motif. Odd rows shift 6 px so the grid is staggered, and
    // the indices start at -2 so the grid runs past the panel edges, where the clip trims it. All
    // the shapes gather into one path that is filled once.
    for (int i = -2; i < 8; ++i) {
        for (int j = -2; j < 12; ++j) {
            p.SuitPath(1, x + i * 12 + (j % 2) * 6, y + j * 10, 5);
        }
    }
    cairo_fill(cr);
    CourtPortrait::Draw(p, value, suit, W / 2.0, y + h - 44, 0.62);
    // Restoring here drops the clip before the frame is stroked, so the whole 1.6 px gold line
    // shows rather than only its inner half.
    cairo_restore(cr);
    p.RoundRectPath(x, y, w, h, 5);
    p.GoldSource(x, y, x + w, y + h);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Suit emblem on a little gilt plaque at the top of the frame.
    cairo_arc(cr, x + w - 8, y + 8, 6.5, 0, 2 * kPi);
    // The plaque is a circle of radius 6.5 centred 8 px in from the panel's top-right corner:
    // filled ivory, ringed in gold, with an 8 px suit pip on top.
    p.Color(Palette::Ivory);
    cairo_fill_preserve(cr);
    p.GoldSource(x + w - 14, y, x + w, y + 14);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    p.FillSuit(suit, x + w - 8, y + 8, 8, SuitColour(suit));
}

// A plain court shows a headpiece chosen by value with a suit pip beneath it, both shifted 6 px
// right of centre and lowered so they clear the top-left index.
void CardArt::PlainCourt(const Painter& p, int value, int suit) const {
    const Rgb c = SuitColour(suit);
    const double cx = W / 2.0 + 6, cy = H / 2.0 + 16;
    Emblems::Headpiece(p, value, cx, cy - 8, 46, c);
    p.FillSuit(suit, cx, cy + 26, 20, c);
}

// Builds a fresh W by H canvas and draws into it through DrawFace, using a Painter over that
// canvas's context.
Canvas CardArt::Face(int value, int suit, bool plain) const {
    Canvas canvas(W, H);
    DrawFace(Painter(canvas.Cr(), fonts), value, suit, plain);
    return canvas;
}

// The plain face gets a white-to-ivory body without gilt; the decorated one gets an
// ivory-to-parchment body with the gold inner line. Value 1, values 11 and above, and values 2 to
// 10 each pick their own artwork. Index runs last on every path so the corners are never covered.
void CardArt::DrawFace(const Painter& p, int value, int suit, bool plain) const {
    if (plain) {
        Blank(p, Palette::White, Palette::Ivory, false);
    } else {
        Blank(p, Palette::Ivory.Lighter(0.4), Palette::Parchment, true);
    }
    if (value == 1) {
        Ace(p, suit, plain);
    } else if (value >= 11) {
        if (plain) {
            PlainCourt(p, value, suit);
        } else {
            Court(p, value, suit);
        }
    } else if (plain) {
        // One large pip: the index says the value, the pip says the suit.
        p.FillSuit(suit, W / 2.0 + 6, H / 2.0 + 14, 44, SuitColour(suit));
        p.Color(SuitColour(suit), 0.9);
    } else {
        Pips(p, value, suit);
    }
    Index(p, value, suit, plain);
}

// Index 0 gives a navy back with a gilt trellis and a rose medallion; any other index gives a
// green back with leaf sprays, rings and an italic R. The coloured panel is filled first, then the
// same rounded rectangle is set as the clip so the pattern cannot spill onto the ivory border.
Canvas CardArt::Back(int index) const {
    Canvas canvas(W, H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    const Rgb ground = index == 0 ? Palette::Navy : Palette::GreenDeep.Lighter(0.08);
    Blank(p, Palette::Ivory, Palette::Parchment, false);
    p.RoundRectPath(5, 5, W - 10, H - 10, 4);
    p.Linear(0, 0, W, H, {{0, ground.Lighter(0.15)}, {1, ground.Darker(0.2)}});
    cairo_fill(cr);
    cairo_save(cr);
    p.RoundRectPath(5, 5, W - 10, H - 10, 4);
    cairo_clip(cr);
    if (index == 0) {
        // Gilt trellis with tiny roses at the crossings.
        cairo_set_line_width(cr, 0.8);
        p.Color(Palette::Gold, 0.75);
        // Diagonal lines every 10 px, one set falling to the right and one to the left, each
        // dropping H px over H px. Starting at i = -12 (x = -120) lets right-falling lines that
        // begin off the left edge still cross the panel: that first line reaches x = 8 at the
        // bottom.
        for (int i = -12; i < 14; ++i) {
            cairo_move_to(cr, i * 10, 0);
            cairo_line_to(cr, i * 10 + H, H);
            cairo_move_to(cr, i * 10, 0);
            cairo_line_to(cr, i * 10 - H, H);
        }
        cairo_stroke(cr);
        // Rose dots of radius 1.3 on a 10 px grid, with odd rows shifted 5 px. Every arc goes into
        // one path so a single fill colours them all.
        for (int i = -6; i < 16; ++i) {
            for (int j = 0; j < 14; ++j) {
                const double x = i * 10 + (j % 2) * 5, y = j * 10 + 5;
                cairo_arc(cr, x, y - 5, 1.3, 0, 2 * kPi);
            }
        }
        p.Color(Palette::Rose.Lighter(0.2), 0.9);
        cairo_fill(cr);
    } else {
        // Sprays of leaves radiating from the centre.
        for (int i = 0; i < 24; ++i) {
            // Twenty-four leaves at 15 degree steps, each starting 12 px from the centre along its
            // own angle.
            const double a = i * kPi / 12;
            p.Leaf(W / 2.0 + std::cos(a) * 12, H / 2.0 + std::sin(a) * 12, 34, a,
                   Palette::Green.Lighter(0.15));
        }
        cairo_set_line_width(cr, 0.8);
        p.Color(Palette::Gold, 0.6);
        // Eight concentric rings with radii 20, 29 and so on up to 83, each stroked on its own;
        // the clip cuts the outer ones at the panel edge.
        for (int r = 20; r < 90; r += 9) {
            cairo_arc(cr, W / 2.0, H / 2.0, r, 0, 2 * kPi);
            cairo_stroke(cr);
        }
    }
    // Restoring removes the clip so the gold frame line round the panel draws at full width.
    cairo_restore(cr);
    p.RoundRectPath(5, 5, W - 10, H - 10, 4);
    p.GoldSource(0, 0, W, H);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Medallion.
    p.EllipsePath(W / 2.0, H / 2.0, 20, 26);
    // The medallion is an ellipse 20 by 26 about the centre, filled ivory; fill_preserve keeps its
    // path for the gold ring.
    p.Color(Palette::Ivory);
    cairo_fill_preserve(cr);
    p.GoldSource(W / 2.0 - 20, H / 2.0 - 26, W / 2.0 + 20, H / 2.0 + 26);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (index == 0) {
        p.Rose(W / 2.0, H / 2.0, 12, Palette::Rose);
        for (int side = -1; side <= 1; side += 2) {
            p.Leaf(W / 2.0 + side * 8, H / 2.0 + 10, 10, kPi / 2 - side * 0.8, Palette::Green);
        }
    } else {
        p.Color(Palette::GreenDeep);
        p.Text(FontId::GaramondItalic, 34, "R", W / 2.0, H / 2.0 + 11, Align::Centre);
    }
    return canvas;
}

// A wildcard for one value on a blush card: gilt rays, an ivory star, the rank in gold, a "Wild"
// ribbon and a corner value. Each of the 24 rays spans pi/24, half of its pi/12 step, so rays and
// gaps are equal. The rays reach 120 px, beyond every corner as seen from the centre, and the clip
// to the inner rectangle cuts them off.
Canvas CardArt::Wildcard(int value) const {
    Canvas canvas(W, H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    Blank(p, Palette::Blush.Lighter(0.3), Palette::Rose.Lighter(0.35), true);
    // A sunburst of gilt rays behind the number.
    cairo_save(cr);
    p.RoundRectPath(4, 4, W - 8, H - 8, 4);
    cairo_clip(cr);
    for (int i = 0; i < 24; ++i) {
        const double a0 = i * kPi / 12, a1 = a0 + kPi / 24;
        cairo_move_to(cr, W / 2.0, H / 2.0);
        cairo_line_to(cr, W / 2.0 + std::cos(a0) * 120, H / 2.0 + std::sin(a0) * 120);
        cairo_line_to(cr, W / 2.0 + std::cos(a1) * 120, H / 2.0 + std::sin(a1) * 120);
        cairo_close_path(cr);
    }
    p.Color(Palette::GoldLight, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    p.StarPath(W / 2.0, H / 2.0 - 4, 34, 15, 8);
    p.Color(Palette::Ivory, 0.9);
    cairo_fill(cr);
    const std::string rank = kRanks[value];
    // Two-character ranks such as "10" drop from 40 to 34 so they fit inside the star.
    p.GoldText(FontId::LibertineBold, rank.size() > 1 ? 34 : 40, rank, W / 2.0, H / 2.0 + 9,
               Align::Centre, 1.6);
    // A little ribbon banner reading "Wild".
    cairo_move_to(cr, 12, 100);
    // The ribbon runs from x 12 to 74 between y 100 and 116, with V notches cut 5 px into each end
    // at y 108.
    cairo_line_to(cr, 74, 100);
    cairo_line_to(cr, 69, 108);
    cairo_line_to(cr, 74, 116);
    cairo_line_to(cr, 12, 116);
    cairo_line_to(cr, 17, 108);
    cairo_close_path(cr);
    p.Color(Palette::RoseDeep);
    cairo_fill(cr);
    p.Color(Palette::Ivory);
    p.Text(FontId::GaramondItalic, 14, "Wild", W / 2.0, 112.5, Align::Centre);
    // Corner numbers so a fanned wildcard still shows its value.
    p.Color(Palette::RoseDeep);
    p.Text(FontId::LibertineBold, rank.size() > 1 ? 14 : 17, rank, 12, 20, Align::Centre);
    p.StarPath(12, 28, 4.5, 2, 5);
    p.GoldSource(8, 24, 16, 32);
    cairo_fill(cr);
    return canvas;
}

// Eighteen four-point stars are scattered by fmod of multiples of 37 and 53, so the layout is the
// same on every run. x stays within 10..76 and y within 10..118; for example, i = 2 gives (18,
// 116). All the stars are filled in one call.
Canvas CardArt::Joker() const {
    Canvas canvas(W, H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    Blank(p, Palette::Navy.Lighter(0.1), Palette::NavyDeep, true);
    // Scattered stars of a masquerade night.
    for (int i = 0; i < 18; ++i) {
        const double x = 10 + std::fmod(i * 37.0, 66), y = 10 + std::fmod(i * 53.0, 108);
        p.StarPath(x, y, 2.2, 0.9, 4);
    }
    p.Color(Palette::GoldLight, 0.7);
    cairo_fill(cr);
    Emblems::Mask(p, W / 2.0, H / 2.0 - 4, 62);
    p.GoldText(FontId::GaramondItalic, 20, "Joker", W / 2.0, 112, Align::Centre, 1.2);
    return canvas;
}

// A parchment card with a navy oval behind a key. The last argument to Emblems::Key is 0 when
// withKey is true and 1 otherwise; Generate saves the true form as the special key card and the
// false form as the blank key card.
Canvas CardArt::KeyCard(bool withKey) const {
    Canvas canvas(W, H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    Blank(p, Palette::Parchment.Lighter(0.3), Palette::ParchmentDark, true);
    p.EllipsePath(W / 2.0, H / 2.0, 32, 48);
    p.Radial(W / 2.0, H / 2.0, 4, 50, {{0, Palette::Navy.Lighter(0.25)}, {1, Palette::NavyDeep}},
             {1, 1});
    cairo_fill_preserve(cr);
    p.GoldSource(0, 0, W, H);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (withKey) {
        Emblems::Key(p, W / 2.0, H / 2.0, 70, 0);
    } else {
        // The recess the key lay in.
        cairo_save(cr);
        Emblems::Key(p, W / 2.0, H / 2.0, 70, 1);
        cairo_restore(cr);
    }
    return canvas;
}

Canvas CardArt::LockCard(bool open) const {
    Canvas canvas(W, H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    Blank(p, Palette::GreenDeep.Lighter(0.15), Palette::GreenDeep.Darker(0.2), true);
    cairo_set_line_width(cr, 0.8);
    p.Color(Palette::Gold, 0.35);
    for (int i = 0; i < 9; ++i) {
        p.RoundRectPath(8 + i * 0.0, 8 + i * 0.0, W - 16, H - 16, 4);
    }
    cairo_stroke(cr);
    // The open flag passes straight through to Emblems::Padlock; Generate uses the default, closed
    // form.
    Emblems::Padlock(p, W / 2.0, H / 2.0 + 2, 54, open);
    return canvas;
}

Canvas CardArt::EventCard() const {
    Canvas canvas(W, H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    Blank(p, Palette::Blush.Lighter(0.4), Palette::Blush, true);
    Emblems::Letter(p, W / 2.0, H / 2.0 - 6, 62);
    p.Color(Palette::RoseDeep);
    p.Text(FontId::GaramondItalic, 15, "Invitation", W / 2.0, 110, Align::Centre);
    // Clears any path left on the context after the text, so the canvas is returned with no
    // pending path.
    cairo_new_path(cr);
    return canvas;
}

// An overlay rather than a card: there is no Blank, only two 10 px satin bands crossing at the
// centre, with the bow drawn over the crossing. Each band's gradient runs across its width, dark
// at the edges and lightest in the middle.
Canvas CardArt::Bow() const {
    Canvas canvas(W, H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    // A satin ribbon tied round the card, crossing at the middle, with the bow on top.
    const Rgb satin = Palette::Rose;
    cairo_rectangle(cr, W / 2.0 - 5, 1, 10, H - 2);
    p.Linear(W / 2.0 - 5, 0, W / 2.0 + 5, 0,
             {{0, satin.Darker(0.2)}, {0.5, satin.Lighter(0.3)}, {1, satin.Darker(0.2)}});
    cairo_fill(cr);
    cairo_rectangle(cr, 1, H / 2.0 - 5, W - 2, 10);
    p.Linear(0, H / 2.0 - 5, 0, H / 2.0 + 5,
             {{0, satin.Darker(0.2)}, {0.5, satin.Lighter(0.3)}, {1, satin.Darker(0.2)}});
    cairo_fill(cr);
    Emblems::Bow(p, W / 2.0, H / 2.0, 58, satin);
    return canvas;
}

// Also an overlay: a gilt border, a rose medallion of radius 18 with a soft shadow, a crown above
// it and the counter in gold. Generate writes counters 0 to 9.
Canvas CardArt::Regal(int counter) const {
    Canvas canvas(W, H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    // A gilt border marks the card as held by the court; the medallion counts the court
    // cards still needed.
    p.RoundRectPath(1.5, 1.5, W - 3, H - 3, 6);
    p.GoldSource(0, 0, W, H);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double cx = W / 2.0, cy = H / 2.0 + 4;
    p.SoftShadow(cx - 18, cy - 18, 36, 36, 18, 4, 0.35);
    cairo_arc(cr, cx, cy, 18, 0, 2 * kPi);
    p.Radial(cx - 5, cy - 6, 2, 22,
             {{0, Palette::RoseDeep.Lighter(0.3)}, {1, Palette::RoseDeep.Darker(0.3)}}, {1, 1});
    cairo_fill_preserve(cr);
    p.GoldSource(cx - 18, cy - 18, cx + 18, cy + 18);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Emblems::Crown(p, cx, cy - 24, 26);
    p.GoldText(FontId::LibertineBold, 24, std::to_string(counter), cx, cy + 8.5, Align::Centre,
               1.2);
    return canvas;
}

// The canvas is 16 px larger than the card on every side. The loop fills 16 nested rounded
// rectangles, from the largest to the smallest, each translucent, so alpha builds up towards the
// card edge. a = 0.10 (1 - i/16) + 0.012 gives 0.012 for the outermost ring (i = 16) and about
// 0.106 for the innermost (i = 1). A corner radius of 6 + i keeps each ring concentric with the
// card's own corner radius of 6.
Canvas CardArt::Glow() const {
    const int pad = 16;
    Canvas canvas(W + pad * 2, H + pad * 2);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    for (int i = pad; i >= 1; --i) {
        const double a = 0.10 * (1.0 - static_cast<double>(i) / pad) + 0.012;
        p.RoundRectPath(pad - i, pad - i, W + 2 * i, H + 2 * i, 6 + i);
        p.Color(Palette::Candle.Lighter(0.3), a);
        cairo_fill(cr);
    }
    return canvas;
}

// A gilt-bordered card with a faint 10 px grid starting 8 px in and a bold cross through the
// centre.
Canvas CardArt::TestCard() const {
    Canvas canvas(W, H);
    Painter p(canvas.Cr(), fonts);
    cairo_t* cr = canvas.Cr();
    Blank(p, Palette::White, Palette::Ivory, true);
    cairo_set_line_width(cr, 0.6);
    p.Color(Palette::Navy, 0.4);
    for (int x = 8; x < W; x += 10) {
        cairo_move_to(cr, x, 6);
        cairo_line_to(cr, x, H - 6);
    }
    for (int y = 8; y < H; y += 10) {
        cairo_move_to(cr, 6, y);
        cairo_line_to(cr, W - 6, y);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    p.Color(Palette::RoseDeep);
    cairo_move_to(cr, W / 2.0, 4);
    cairo_line_to(cr, W / 2.0, H - 4);
    cairo_move_to(cr, 4, H / 2.0);
    cairo_line_to(cr, W - 4, H / 2.0);
    cairo_stroke(cr);
    return canvas;
}

// Writes 104 faces (13 values, 4 suits, decorated and plain), 13 wildcards, the joker, 10 lock
// counters, the special cards, two backs, the glow and the test card. A face is named by its value
// followed by its suit letter, such as "12d".
void CardArt::Generate() {
    for (int v = 1; v <= 13; ++v) {
        for (int s = 0; s < 4; ++s) {
            const std::string name = std::to_string(v) + kSuitLetters[s];
            out.Png(Face(v, s, false), "graphics/Cards/" + name + ".png");
            out.Png(Face(v, s, true), "graphics/Cards/plain/" + name + ".png");
        }
        out.Png(Wildcard(v), "graphics/Cards/wildcards/w" + std::to_string(v) + ".png");
    }
    out.Png(Joker(), "graphics/Cards/wildcards/joker.png");
    for (int k = 0; k <= 9; ++k) {
        out.Png(Regal(k), "graphics/Cards/special/Regal Card" + std::to_string(k) + ".png");
    }
    out.Png(EventCard(), "graphics/Cards/special/event card.png");
    out.Png(KeyCard(true), "graphics/Cards/special/key card.png");
    out.Png(LockCard(), "graphics/Cards/special/lock card.png");
    out.Png(Bow(), "graphics/Cards/special/bow.png");
    out.Png(KeyCard(false), "graphics/Cards/Blank Key Card.png");
    out.Png(Back(0), "graphics/Cards/Card Back0.png");
    out.Png(Back(1), "graphics/Cards/Card Back1.png");
    out.Png(Glow(), "graphics/Cards/CardGlow.png");
    out.Png(TestCard(), "graphics/Cards/TestCard.png");
}
