#pragma once

#include <string>

#include "AssetWriter.h"
#include "Canvas.h"
#include "Painter.h"

// The story's cast: seven half-length portraits that slide in beside the speech bubbles, each
// turned three-quarters to the right, and a head-and-shoulders miniature of each in an oval
// gilt frame for the character dialogs.
class CastArt {
public:
    static constexpr int WIDTH = 380;
    static constexpr int HEIGHT = 550;
    static constexpr int FRAME_W = 170;
    static constexpr int FRAME_H = 210;

    CastArt(const FontLibrary& fonts, AssetWriter& out) : fonts(fonts), out(out) {}
    void Generate();

    // The portrait and the framed miniature of one of the cast by file name; a blank canvas
    // for a name not in the cast.
    Canvas Portrait(const std::string& id) const;
    Canvas Miniature(const std::string& id) const;

    // With no scene: every portrait side by side over its miniature. With a scene: the first
    // chapter's play screen with the story's black bars, left at the left place and right
    // mirrored at the right place, each moved by its offset as the game would. False with a
    // message when a picture cannot be read or the file written.
    static bool Preview(const FontLibrary& fonts, const std::string& dataDir,
                        const std::string& outPng, bool scene, const std::string& left,
                        const std::string& right, double leftOffset, double rightOffset,
                        std::string& error);

private:
    const FontLibrary& fonts;
    AssetWriter& out;
};
