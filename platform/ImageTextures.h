#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/TextureHandle.h"

namespace platform {

// The uploaded frames of one Image, valid only for the renderer and the Graphics generation
// they were made for; a stale set is dropped and made again on the next draw.
struct Image::Textures {
    std::weak_ptr<SDL_Renderer> renderer;
    unsigned generation = 0;
    uint64_t id = 0;  // never given to another set, so derived pictures can name their source
    std::vector<TextureHandle> frames;
    // The longest run of rows with no see-through pixel, as first row and row past the last:
    // what a backdrop with a clear sky surely paints over. A frame whose rows are all solid is
    // drawn unblended at full alpha, which looks the same and skips the per-pixel blend.
    std::vector<std::pair<int, int>> solidRows;
    std::vector<bool> checked;  // solidRows worked out for the frame (our software path)
    // Where a frame uploaded to SDL has pixels that are not clear, a pixel wider all round
    // for smoothing; empty when it is clear all over. A renderer that draws every pixel of a
    // quad (a GL rasteriser) is then given only that part.
    std::vector<SDL_Rect> content;
    // The frames as our software path draws them, made on their first draw there.
    std::vector<Sprite> sprites;

    bool ValidFor(const std::shared_ptr<SDL_Renderer>& current, unsigned currentGeneration) const {
        return current && generation == currentGeneration && renderer.lock() == current;
    }

    // Makes the frame ready to draw: a renderer that keeps its own copy takes every frame
    // at once, and the picture lets its pixels go; the software one (where our own blitter
    // draws) draws from the pixels, and SDL's copy of a frame is made only if SDL itself must
    // draw it. False when the frame cannot be drawn.
    static bool Prepare(Image& image, int frame, const std::shared_ptr<SDL_Renderer>& renderer,
                        unsigned generation, bool software);
    // SDL's texture of a prepared frame, made on first need.
    static SDL_Texture* Texture(const Image& image, int frame,
                                const std::shared_ptr<SDL_Renderer>& renderer);
    // A prepared frame as our software path draws it; null when it has no pixels.
    static const Sprite* SpriteOf(const Image& image, int frame);
    // The solid rows of a prepared frame; none when they are not known.
    static std::pair<int, int> SolidRowsOf(const Image& image, int frame);
    // No see-through pixel in the frame: its solid rows are all of it.
    static bool Opaque(const Image& image, int frame);

private:
    void Upload(const Image& image, int frame, const std::shared_ptr<SDL_Renderer>& renderer);
};

}  // namespace platform
