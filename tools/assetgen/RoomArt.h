#pragma once

#include <string>

#include "AssetWriter.h"
#include "Canvas.h"
#include "Painter.h"

// The shop's ballroom, painted once as a whole and then written layer by layer: the room's
// base with the shop's bottom band, every item and fixed layer cropped so its top-left corner
// is the room position the shop draws it at, the strip's framed item cards, the gold panel and
// the band's buttons.
class RoomArt {
public:
    RoomArt(const FontLibrary& fonts, AssetWriter& out) : fonts(fonts), out(out) {}
    void Generate();

    // Lays the room's layers of a data folder together as the shop draws them, with nothing,
    // about half or everything bought (stage "none", "half" or "all"); false with a message
    // when a layer cannot be read, the stage is unknown or the file cannot be written.
    static bool Preview(const FontLibrary& fonts, const std::string& dataDir,
                        const std::string& outPng, const std::string& stage, std::string& error);
    // The room of a data folder laid together at a stage, as Preview draws it; a blank canvas
    // and a message when a layer cannot be read or the stage is unknown.
    static Canvas Furnished(const std::string& dataDir, const std::string& stage,
                            std::string& error);

private:
    void Layers();
    void SaleCards();
    void GoldPanel();
    void BandButtons();

    const FontLibrary& fonts;
    AssetWriter& out;
};
