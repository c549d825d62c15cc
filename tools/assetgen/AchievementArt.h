#pragma once

#include <string>

#include "AssetWriter.h"
#include "Canvas.h"
#include "Painter.h"

// The 17 achievement medallions (a gilt rosette on a blue ribbon with an emblem of the deed on
// ivory), written as graphics/Achievements/<name>.png, and the achievements page's panel.
class AchievementArt {
public:
    static constexpr int SIZE = 96;
    static constexpr int COUNT = 17;
    static const char* const NAMES[COUNT];

    AchievementArt(const FontLibrary& fonts, AssetWriter& out) : fonts(fonts), out(out) {}
    void Generate();
    Canvas Medallion(int index) const;
    // Every medallion on the page's panel, as the page lays them out.
    static bool Preview(const FontLibrary& fonts, const std::string& dataDir,
                        const std::string& outPng, std::string& error);

private:
    // Draws emblem index in a 100 x 100 box.
    void Emblem(const Painter& p, int index) const;

    const FontLibrary& fonts;
    AssetWriter& out;
};
