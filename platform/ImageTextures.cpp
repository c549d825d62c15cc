/*
 * Keeps, for each Image, what its frames need in order to be drawn: SDL textures, the box of
 * pixels that are not clear, the longest run of fully opaque rows, and Sprites for the software
 * path. Prepare comes first. It rebuilds the set when the renderer or the generation has changed.
 * Then it either uploads every frame and lets the image's pixels go, or, for the software
 * renderer, works out only the solid rows from the pixels. Texture and SpriteOf expect Prepare to
 * have made the set; SolidRowsOf and Opaque give nothing known when no set exists.
 */
#include "platform/ImageTextures.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

// The longest run of rows with no see-through pixel, told a row at a time: first row and row
// past the last.
struct SolidRun {
    // Half-open rows, from first up to the one past the last; {0, 0} when no row is solid.
    std::pair<int, int> longest{0, 0};
    int from = 0;
    // Rows must come in order from 0; a see-through row starts the next run just after it.
    void Row(int y, bool solid) {
        if (!solid) {
            from = y + 1;
        } else if (y + 1 - from > longest.second - longest.first) {
            longest = {from, y + 1};
        }
    }
};

std::pair<int, int> SolidRows(const Pixmap& pixels) {
    const int w = pixels.Width(), h = pixels.Height();
    SolidRun run;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = pixels.Data() + static_cast<size_t>(y) * w * 4;
        bool solid = true;
        // Stops at the first pixel whose alpha is below 255; each pixel is 4 bytes with alpha
        // last.
        for (int x = 0; solid && x < w; ++x) solid = row[x * 4 + 3] == 255;
        run.Row(y, solid);
    }
    return run.longest;
}

// The pixels that are not clear, a pixel wider all round, within the picture; solid gets the
// longest run of rows with no see-through pixel (as SolidRows does, in the same pass).
SDL_Rect ContentBox(const Pixmap& pixels, std::pair<int, int>& solid) {
    const int w = pixels.Width(), h = pixels.Height();
    // The bounds start inverted, so the first pixel that is not clear sets them all; x1 stays -1
    // for a picture clear all over.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    SolidRun run;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = pixels.Data() + static_cast<size_t>(y) * w * 4;
        int first = -1, last = -1;
        bool rowSolid = true;
        for (int x = 0; x < w; ++x) {
            const uint8_t alpha = row[x * 4 + 3];
            if (alpha != 255) rowSolid = false;
            // Any alpha above 0 counts as content; only fully clear pixels are left out.
            if (alpha == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        run.Row(y, rowSolid);
        if (first < 0) continue;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        // Rows come in order, so the last row with content is the bottom one.
        y1 = y;
    }
    solid = run.longest;
    // A picture clear all over gives an empty box, and solid is already set.
    if (x1 < 0) return {0, 0, 0, 0};
    // Widened by one pixel and clamped to the picture: content at x 5-9 in a 10-wide picture gives
    // x 4-9, width 6.
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(w - 1, x1 + 1);
    y1 = std::min(h - 1, y1 + 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

void Image::Textures::Upload(const Image& image, int frame,
                             const std::shared_ptr<SDL_Renderer>& renderer) {
    // May read the file again; empty pixels leave the slot empty and the frame unchecked.
    const Pixmap& pixels = image.FramePixels(frame);
    if (pixels.Empty()) return;
    // ARGB is the window surface's own order: the software renderer then blends with
    // its fast same-layout blitter instead of converting every pixel of every draw.
    SDL_Texture* made =
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          pixels.Width(), pixels.Height());
    if (!made) return;
    // Stored before the pixels are filled in, so the handle owns the texture even if the steps
    // below fail.
    frames[static_cast<size_t>(frame)] = TextureHandle(made, TextureDeleter{renderer});
    const int pitch = pixels.Width() * 4;
    // A converted copy, as the pixmap is RGBA and the texture ARGB.
    std::vector<uint8_t> argb(static_cast<size_t>(pitch) * pixels.Height());
    SDL_ConvertPixels(pixels.Width(), pixels.Height(), SDL_PIXELFORMAT_RGBA32, pixels.Data(), pitch,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch);
    SDL_UpdateTexture(made, nullptr, argb.data(), pitch);
    std::pair<int, int> solid;
    // An upload also works out the content box and the solid rows, and marks the frame checked.
    content[static_cast<size_t>(frame)] = ContentBox(pixels, solid);
    solidRows[static_cast<size_t>(frame)] = solid;
    checked[static_cast<size_t>(frame)] = true;
    SDL_SetTextureScaleMode(
        made, (image.Flags() & Image::FILTERED) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

bool Image::Textures::Prepare(Image& image, int frame,
                              const std::shared_ptr<SDL_Renderer>& renderer, unsigned generation,
                              bool software) {
    // False without a renderer or for a frame out of range.
    if (!renderer || frame < 0 || frame >= image.Frames()) return false;
    auto& textures = image.textures;
    // A new renderer or Graphics generation throws the whole set away and starts again with empty
    // slots.
    if (!textures || !textures->ValidFor(renderer, generation)) {
        // A stale set belongs to a renderer that is gone; dropping it frees nothing twice.
        textures = std::make_unique<Textures>();
        textures->renderer = renderer;
        textures->generation = generation;
        textures->frames.resize(static_cast<size_t>(image.Frames()));
        textures->checked.assign(static_cast<size_t>(image.Frames()), false);
        textures->solidRows.assign(static_cast<size_t>(image.Frames()), {0, 0});
        textures->content.assign(static_cast<size_t>(image.Frames()), SDL_Rect{});
        // One counter for all sets, so a remade set, even for the same image, gets a new id.
        static uint64_t nextId = 0;
        textures->id = ++nextId;
    }
    const auto f = static_cast<size_t>(frame);
    if (!software) {
        // The first missing frame uploads every missing frame, and the file pixels are then let
        // go, so later frames are found already uploaded.
        if (!textures->frames[f]) {
            for (int each = 0; each < image.Frames(); ++each) {
                if (!textures->frames[static_cast<size_t>(each)])
                    textures->Upload(image, each, renderer);
            }
            image.ReleasePixels();
        }
        // A frame whose upload failed stays empty and gives false.
        return textures->frames[f] != nullptr;
    }
    // The software path draws from the pixels, which stay in memory, reading the file again if
    // they were let go.
    const Pixmap& pixels = image.FramePixels(frame);
    if (pixels.Empty()) return false;
    // Solid rows are worked out once for each frame, straight from its pixels.
    if (!textures->checked[f]) {
        textures->solidRows[f] = SolidRows(pixels);
        textures->checked[f] = true;
    }
    return true;
}

SDL_Texture* Image::Textures::Texture(const Image& image, int frame,
                                      const std::shared_ptr<SDL_Renderer>& renderer) {
    // Expects a set made by Prepare; on the software path a texture is made here only, on first
    // need.
    Textures& textures = *image.textures;
    TextureHandle& slot = textures.frames[static_cast<size_t>(frame)];
    if (!slot) textures.Upload(image, frame, renderer);
    return slot.get();
}

const Sprite* Image::Textures::SpriteOf(const Image& image, int frame) {
    auto& sprites = image.textures->sprites;
    // Sized on first use, because Prepare makes no sprites.
    if (sprites.size() != static_cast<size_t>(image.Frames()))
        sprites.resize(static_cast<size_t>(image.Frames()));
    Sprite& sprite = sprites[static_cast<size_t>(frame)];
    // An empty sprite is made again on each call, e.g. while the pixels cannot be read.
    if (sprite.Empty()) sprite = Sprite::FromPixmap(image.FramePixels(frame));
    return sprite.Empty() ? nullptr : &sprite;
}

std::pair<int, int> Image::Textures::SolidRowsOf(const Image& image, int frame) {
    const auto& textures = image.textures;
    // No set, or a frame beyond it, gives {0, 0}: no row known to be solid.
    if (!textures || static_cast<size_t>(frame) >= textures->solidRows.size()) return {0, 0};
    return textures->solidRows[static_cast<size_t>(frame)];
}

bool Image::Textures::Opaque(const Image& image, int frame) {
    const auto rows = SolidRowsOf(image, frame);
    // The run must span from row 0 to the image's height, and a height of 0 never counts: height
    // 64 needs {0, 64}.
    return rows.first == 0 && rows.second > 0 && rows.second == image.Height();
}

}  // namespace platform
