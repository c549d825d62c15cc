#pragma once

#include <string>

#include "AssetWriter.h"
#include "Canvas.h"
#include "Painter.h"

// The chapter map: the painted county the chapter dots stand on (larger than the screen, so
// it scrolls), its bottom and gold panels, the corner buttons, the shop button and the
// difficulty check boxes.
class MapArt {
public:
    MapArt(const FontLibrary& fonts, AssetWriter& out) : fonts(fonts), out(out) {}
    void Generate();

    // Lays a data folder's map pieces together as the map screen shows them with the view at
    // the map's top-left corner, or the whole map with its dots when whole is set; false with
    // a message when a piece cannot be read or the file written.
    static bool Preview(const FontLibrary& fonts, const std::string& dataDir,
                        const std::string& outPng, bool whole, std::string& error);

private:
    Canvas Map() const;
    void BottomPanel();
    void GoldPanel();
    // A plaque with a scroll on one end (side -1 left, 1 right) or none (0), in three states.
    void Button(const std::string& name, int w, int h, int side);
    void CheckBoxes();

    const FontLibrary& fonts;
    AssetWriter& out;
};
