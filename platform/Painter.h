#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/TransformedSprites.h"

namespace platform {

class GraphicsWindow;

// Does a frame's recorded draws on the window's renderer: maps virtual units onto real pixels,
// keeps the renderer's clip rectangle, and draws each kind of draw, through SDL or, on the
// software renderer, our own blitter. What later solid pictures paint over is left out.
class Graphics::Painter {
public:
    using Command = DrawList::Command;

    explicit Painter(GraphicsWindow& window) : window(window) {}

    // A new renderer (the window's, just opened): the software one gets our own blitter.
    void Open(const State& g);
    // The font's textures go while their renderer lives.
    void Close();

    // Picks up a change of the output size (a resized window) before drawing: the ratios
    // and the clip rectangle in real pixels depend on it.
    void Refresh(const State& g);
    bool ViewportIsWhole(const State& g) const;
    // Works out a draw's look and the real pixels it may change (clipped to its viewport, a
    // little wide for smoothing and rounding), at the output's present size.
    void Measure(Command& c) const;
    // Makes an image's frame ready to draw; false when it cannot be drawn.
    bool Prepare(unsigned generation, Image& image, int frame) const;

    // Next is the draw that follows c, when known: a clearing need not fill what it covers.
    void Execute(const Command& c, unsigned generation, const Command* next = nullptr);
    // The list's draws, from index from on, that surely paint over what is under them: what
    // they hide, DrawVisible leaves out.
    void FindCovers(const DrawList& list, size_t from, unsigned generation);
    // Draw i of the list (measured), inside area, but not where a later solid picture paints
    // over it.
    void DrawVisible(const DrawList& list, size_t i, const SDL_Rect& area, unsigned generation);
    // While only part of the picture is drawn again, drawing stays inside that part.
    void DrawOnly(const SDL_Rect& area);
    void DrawWhole();
    // Once a frame is shown.
    void EndFrame();

    // The real pixels DrawVisible gave its draws to paint, since the renderer opened.
    uint64_t PixelsFilled() const { return pixelsFilled; }

private:
    // Real pixels per virtual unit.
    float RatioX(const State& g) const;
    float RatioY(const State& g) const;
    SDL_FPoint ToReal(const State& g, float x, float y) const;
    // A point given relative to the anchor (x, y), after the current scale and rotation.
    SDL_FPoint Transform(const State& g, float x, float y, float u, float v) const;
    SDL_Rect ClipRect(const State& g) const;
    // The real pixels a draw may change: its viewport, inside the output and the part.
    SDL_Rect DrawClip(const State& g) const;
    void ApplyClip(const State& g) const;
    void SetDrawColour(const State& g) const;

    // The frame the software renderer draws into, when it is one our sprites can go to; the
    // renderer's queued draws are done first so ours land on top of them.
    bool SoftwareTarget(const State& g, Sprite::Target& target) const;
    // The software path of DrawTexture; false when the draw is left to SDL.
    bool DrawSoftware(const State& g, const Image& image, int frame, const SDL_Rect& src, float ax,
                      float ay, bool flipX, bool flipY, SDL_FPoint centre, SDL_FPoint at,
                      const SDL_FRect& dst, SDL_BlendMode blend, Uint8 alpha);
    // Draws the source rectangle of a texture so that the point (handleX, handleY), in source
    // pixels from the rectangle's corner, lands on (x, y); kx, ky scale the source pixels
    // (negative flips) and the current rotation turns it around that point.
    void DrawTexture(const State& g, const Image& image, int frame, SDL_Rect src, float handleX,
                     float handleY, float x, float y, float kx, float ky);
    void DrawTexturedQuad(const State& g, SDL_Texture* texture, const SDL_Rect& src, float handleX,
                          float handleY, float x, float y, float kx, float ky) const;

    // What of area draw i shows once the covers drawn after it are on.
    SDL_Rect Uncovered(size_t i, SDL_Rect area) const;
    // The real pixels an upright, solid picture is sure to paint over.
    SDL_Rect SolidCover(const Command& c, unsigned generation) const;

    void ExecuteCls(const State& g, const std::array<float, 10>& v, const SDL_Rect& covered);
    void ExecuteImage(const Command& c, unsigned generation);
    void ExecuteRect(const State& g, float x, float y, float w, float h);
    void ExecuteOval(const State& g, float x, float y, float w, float h);
    void ExecuteLine(const State& g, float x1, float y1, float x2, float y2);
    void ExecuteText(const State& g, const std::string& text, float x, float y,
                     unsigned generation);

    GraphicsWindow& window;
    std::unique_ptr<Image> font;
    // Only for the software renderer: its own blitter weighs every pixel, and it turns,
    // stretches and tints slowly, so there we draw into its frame ourselves.
    std::unique_ptr<TransformedSprites> transformed;
    bool partial = false;
    SDL_Rect part{};
    State clipFor;  // the state the renderer's clip rectangle was set for
    bool clipKnown = false;
    unsigned clipTarget = 0;  // the window's drawing target it was set on
    // The frame's draws that surely paint over what is under them, with the real pixels they
    // cover.
    std::vector<std::pair<size_t, SDL_Rect>> covers;
    uint64_t pixelsFilled = 0;
};

}  // namespace platform
