#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

// Destroys a texture only while the renderer that made it lives: SDL_DestroyRenderer frees
// its textures itself, so a texture that outlived its renderer must be forgotten, not freed.
struct TextureDeleter {
    std::weak_ptr<SDL_Renderer> renderer;
    void operator()(SDL_Texture* texture) const {
        if (!renderer.expired()) SDL_DestroyTexture(texture);
    }
};
using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;

}  // namespace platform
