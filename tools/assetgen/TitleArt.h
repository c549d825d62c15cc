#pragma once

#include <string>

#include "AssetWriter.h"
#include "Canvas.h"
#include "Painter.h"

// The title scene, Rosewick Hall at dusk with a storm gathering, in the layers the title
// screen animates (sky, lightning, clouds, foreground, oak, eyes, crow, the lady's hand, logo),
// its four buttons, and the player manager's list panel and row highlights. Positions are in
// the 1024 x 768 screen; the title screen places each layer at the numbers noted below.
class TitleArt {
public:
    // Crow poses, one picture each.
    enum class CrowPose { Rest, LookLeft, Blink, Caw };

    TitleArt(const FontLibrary& fonts, AssetWriter& out) : fonts(fonts), out(out) {}
    void Generate();

    // Lays the generated layers of a data folder together as the title screen does, for a look
    // at the whole scene; false with a message when a layer cannot be read or the file written.
    static bool Preview(const FontLibrary& fonts, const std::string& dataDir,
                        const std::string& outPng, std::string& error);

private:
    Canvas Sky() const;
    Canvas Foreground(const Canvas& sky) const;
    Canvas Clouds() const;
    Canvas Lightning() const;
    Canvas Tree() const;
    Canvas Eyes() const;
    Canvas Crow(CrowPose pose) const;
    Canvas Hand() const;
    Canvas Logo() const;
    void Button(const std::string& name, int w, int h, int state, bool grand);
    void PlayerList();

    const FontLibrary& fonts;
    AssetWriter& out;
};
