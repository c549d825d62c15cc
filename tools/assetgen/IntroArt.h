#pragma once

#include <string>

#include "AssetWriter.h"
#include "Canvas.h"
#include "Painter.h"

// The pictures of the intro cinematic (the county at golden hour, the ballroom empty and full,
// the logo on an evening sky, the large cards and the caption), the credits background, and the
// maker's splash logo with the background it drifts over. The panorama and the ballrooms are
// larger than the screen so the intro can pan and zoom across them.
class IntroArt {
public:
    static constexpr int PANORAMA_W = 2400;
    static constexpr int PANORAMA_H = 768;
    static constexpr int BALLROOM_W = 1280;
    static constexpr int BALLROOM_H = 960;
    static constexpr int CARD_W = 380;
    static constexpr int CARD_H = 560;

    IntroArt(const FontLibrary& fonts, AssetWriter& out) : fonts(fonts), out(out) {}
    void Generate();

    // Every picture of a generated data folder on one sheet, the splash logo over its
    // background and the caption over the panorama as the game shows them; false with a message
    // when a picture cannot be read or the sheet written.
    static bool Preview(const FontLibrary& fonts, const std::string& dataDir,
                        const std::string& outPng, std::string& error);

private:
    Canvas Panorama() const;
    // Both ballroom pictures share every line of the room so a cross-fade between them holds.
    Canvas Ballroom(bool full) const;
    Canvas LogoOnSky() const;
    Canvas LargeCourt(int value) const;
    Canvas LargeStoryCard() const;
    Canvas Caption() const;
    Canvas Credits() const;
    Canvas MakerLogo() const;
    Canvas SplashBackground() const;

    const FontLibrary& fonts;
    AssetWriter& out;
};
