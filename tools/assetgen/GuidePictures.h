#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "AssetWriter.h"
#include "Canvas.h"
#include "Painter.h"

// The pictures of the nine instruction pages and the six hint scrolls. They are composed from
// the game's own cards, panels and effects as the other generators wrote them to the data
// folder, so they are drawn after those, and show each rule with arrows, trails and gilt numbers.
class GuidePictures {
public:
    static constexpr int HELP_W = 560;
    static constexpr int HELP_H = 290;
    static constexpr int HINT_W = 240;
    static constexpr int HINT_H = 180;
    static constexpr int HELP_PAGES = 9;
    static constexpr int HINTS = 6;

    GuidePictures(const FontLibrary& fonts, std::string dataDir)
        : fonts(fonts), dataDir(std::move(dataDir)) {}

    // Writes graphics/Hints/help1..9.png and Hint1..6.png; false with a message when a piece
    // of art cannot be read from the data folder.
    bool Generate(AssetWriter& out, std::string& error);

    // Every picture on one sheet, from a data folder that already holds the art.
    static bool Preview(const FontLibrary& fonts, const std::string& dataDir,
                        const std::string& outPng, std::string& error);

    Canvas Help(int page);
    Canvas Hint(int number);

private:
    struct Pt {
        double x;
        double y;
    };
    // A quadratic curve from a through the pull of c to b.
    struct Curve {
        Pt a;
        Pt c;
        Pt b;
        Pt At(double t) const;
    };

    // A picture of the data folder by its path under graphics/; a 1x1 blank after a failure,
    // which is kept in the first error.
    const Canvas& Art(const std::string& rel);
    const Canvas& CoinFace();
    const Canvas& OpenLock();
    // The shop's ballroom with everything bought.
    const Canvas& RoomPicture();

    // The play screen's background cropped at (x, y), scaled to w x h and blurred, so the
    // game's pieces stand out against it.
    void Backdrop(cairo_t* cr, int w, int h, const std::string& bg, double x, double y,
                  double zoom);
    void Put(cairo_t* cr, const Canvas& img, Pt at, double scale, double angle = 0,
             double alpha = 1, double squeeze = 1) const;
    // A card by its name under Cards/ with its shadow on the table.
    void Card(cairo_t* cr, const std::string& key, Pt at, double scale, double angle = 0,
              double alpha = 1, double squeeze = 1);
    // The card's fading copies along the curve from t0 to t1, then the card itself at t1.
    void Flight(cairo_t* cr, const std::string& key, const Curve& path, double t0, double t1,
                int ghosts, double scale, double angle0, double angle1);
    void Arrow(const Painter& p, const Curve& path, double width) const;
    // A rose medallion with a gilt rim and a gilt number or sign.
    void Badge(const Painter& p, Pt at, double r, const std::string& text) const;
    void Tick(const Painter& p, Pt at, double r) const;
    void Sparkles(cairo_t* cr, Pt at, double radius, int count, double scale, uint64_t seed);
    void Coin(cairo_t* cr, Pt at, double scale, double alpha = 1);
    void Pearls(cairo_t* cr, const Curve& path, int count, double scale);
    void Stars(cairo_t* cr, Pt at, double spacing, double scale);
    void Number(const Painter& p, const std::string& text, Pt at, double size, const Rgb& c) const;

    void Help1(cairo_t* cr);
    void Help2(cairo_t* cr);
    void Help3(cairo_t* cr);
    void Help4(cairo_t* cr);
    void Help5(cairo_t* cr);
    void Help6(cairo_t* cr);
    void Help7(cairo_t* cr);
    void Help8(cairo_t* cr);
    void Help9(cairo_t* cr);
    void Hint1(cairo_t* cr);
    void Hint2(cairo_t* cr);
    void Hint3(cairo_t* cr);
    void Hint4(cairo_t* cr);
    void Hint5(cairo_t* cr);
    void Hint6(cairo_t* cr);

    // Shared scenes, drawn at a scale so a hint scroll and an instruction page agree.
    void KeyToLock(cairo_t* cr, Pt key, Pt lock, double scale);
    void BowComesOff(cairo_t* cr, Pt before, Pt after, double scale);
    void CourtCountdown(cairo_t* cr, Pt locked, Pt court, double scale, double spread);
    void ComboBanking(cairo_t* cr, Pt panel, Pt multiplier, double scale, bool gauge);

    const FontLibrary& fonts;
    std::string dataDir;
    std::map<std::string, Canvas> cache;
    std::string firstError;
};
