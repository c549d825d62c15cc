#pragma once

#include <string>

#include "AssetWriter.h"
#include "Canvas.h"
#include "Painter.h"

// The guidance screens: the options and instructions backgrounds, the options screen's check
// box and slider, the in-game menu's plaques, the hint scroll and its picture frame.
// Positions are the screens' own (see GuideArt.cpp); captions and labels are the game's.
class GuideArt {
public:
    GuideArt(const FontLibrary& fonts, AssetWriter& out) : fonts(fonts), out(out) {}
    void Generate();

    // Lays a data folder's pieces together as the four screens show them, with placeholder
    // words where the game writes; false with a message when a piece cannot be read or the
    // file written.
    static bool Preview(const FontLibrary& fonts, const std::string& dataDir,
                        const std::string& outPng, std::string& error);

private:
    Canvas OptionsBackground() const;
    Canvas InstructionsBackground() const;
    // The instructions' garden panel and ribbon, bare (the achievements page's list lies on it).
    Canvas GardenPanel() const;
    Canvas AchievementsBackground() const;
    void CheckBoxes();
    void Slider();
    void MenuPlaques();
    void HintScroll();
    void PictureFrame();

    const FontLibrary& fonts;
    AssetWriter& out;
};
