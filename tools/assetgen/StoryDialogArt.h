#pragma once

#include <cstdint>
#include <string>

#include "AssetWriter.h"
#include "Canvas.h"
#include "Painter.h"

// The story's speech bubbles (a parchment bubble with a name plaque, its tail towards the
// speaker) and the round pictures of its message dialogs: the invitation and the ballroom
// pieces found during play, drawn as the shop's room shows them.
class StoryDialogArt {
public:
    static constexpr int BUBBLE_W = 500;
    static constexpr int BUBBLE_H = 180;
    static constexpr int PICTURE = 190;

    enum class Picture { Invitation, Fan1, Cupid, Necklace, TeaSet, Mirror, Fan3 };

    StoryDialogArt(const FontLibrary& fonts, AssetWriter& out) : fonts(fonts), out(out) {}
    void Generate();

    // The bubble for a speaker at the left of the screen, or its mirror for one at the right.
    Canvas Bubble(bool right) const;
    Canvas Vignette(Picture picture) const;

    // Lays the bubbles, with sample lines, and every picture on a message dialog; the dialog's
    // own picture is read from dataDir when given. False with a message when it cannot be read
    // or the file cannot be written.
    static bool Preview(const FontLibrary& fonts, const std::string& outPng,
                        const std::string& dataDir, std::string& error);

private:
    // Each object is drawn in a 100 x 100 box; the vignette scales it into its round field.
    void Invitation(const Painter& p) const;
    void Fan(const Painter& p, bool lace) const;
    void Cupid(const Painter& p) const;
    void Necklace(const Painter& p) const;
    void TeaSet(const Painter& p) const;
    void Mirror(const Painter& p) const;

    // The warm wash and canvas grain of the painted pictures, on a picture's own pixels only.
    static void Grain(Canvas& canvas, uint64_t seed);

    const FontLibrary& fonts;
    AssetWriter& out;
};
