#include "platform/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/DrawList.h"
#include "platform/FramePacer.h"
#include "platform/GraphicsWindow.h"
#include "platform/ImageFont.h"
#include "platform/ImageTextures.h"
#include "platform/Sprite.h"
#include "platform/TransformedSprites.h"

namespace platform {

namespace {

constexpr float PI = 3.14159265358979f;

SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Solid:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Masked:
        case BlendMode::Alpha:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Light:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Overlay:
            return SDL_BLENDMODE_MOD;
    }
    return SDL_BLENDMODE_BLEND;
}

Uint8 ToByte(float unit) {
    return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

Uint8 ClampByte(int value) {
    return static_cast<Uint8>(std::clamp(value, 0, 255));
}

long long Area(const SDL_Rect& r) {
    return 1LL * r.w * r.h;
}

// Adds a changed rectangle to a frame's few parts. Parts that overlap become one when that
// draws no more pixels than drawing both. Past 24 parts (a shower of petals is a dozen or
// two) the two whose joining adds the least area are joined.
void AddPart(std::vector<SDL_Rect>& parts, SDL_Rect r) {
    constexpr size_t MOST_PARTS = 24;
    if (r.w <= 0 || r.h <= 0) return;
    for (size_t i = 0; i < parts.size();) {
        SDL_Rect both{};
        SDL_UnionRect(&r, &parts[i], &both);
        if (SDL_HasIntersection(&r, &parts[i]) && Area(both) <= Area(r) + Area(parts[i])) {
            r = both;
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    parts.push_back(r);
    if (parts.size() <= MOST_PARTS) return;
    size_t bestA = 0, bestB = 1;
    long long best = -1;
    for (size_t a = 0; a < parts.size(); ++a) {
        for (size_t b = a + 1; b < parts.size(); ++b) {
            SDL_Rect both{};
            SDL_UnionRect(&parts[a], &parts[b], &both);
            const long long grown = Area(both) - Area(parts[a]) - Area(parts[b]);
            if (best < 0 || grown < best) {
                best = grown;
                bestA = a;
                bestB = b;
            }
        }
    }
    SDL_Rect both{};
    SDL_UnionRect(&parts[bestA], &parts[bestB], &both);
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestA));
    AddPart(parts, both);
}

// The pieces of r outside cut (none to four: above, below, left and right of it).
void CutAway(const SDL_Rect& r, const SDL_Rect& cut, std::vector<SDL_Rect>& pieces) {
    SDL_Rect both{};
    if (!SDL_IntersectRect(&r, &cut, &both)) {
        pieces.push_back(r);
        return;
    }
    const int right = both.x + both.w, bottom = both.y + both.h;
    const SDL_Rect around[4] = {{r.x, r.y, r.w, both.y - r.y},
                                {r.x, bottom, r.w, r.y + r.h - bottom},
                                {r.x, both.y, both.x - r.x, both.h},
                                {right, both.y, r.x + r.w - right, both.h}};
    for (const SDL_Rect& piece : around)
        if (piece.w > 0 && piece.h > 0) pieces.push_back(piece);
}

// Parts that still overlap give up their shared pixels to the earlier one: each part is drawn
// from the clearing up, so a pixel in two would cost twice and look the same.
void SeparateParts(std::vector<SDL_Rect>& parts) {
    std::vector<SDL_Rect> apart, pieces, cut;
    for (const SDL_Rect& r : parts) {
        pieces.assign(1, r);
        for (const SDL_Rect& kept : apart) {
            cut.clear();
            for (const SDL_Rect& piece : pieces) CutAway(piece, kept, cut);
            pieces.swap(cut);
        }
        apart.insert(apart.end(), pieces.begin(), pieces.end());
    }
    parts.swap(apart);
}

}  // namespace

struct Graphics::Impl {
    GraphicsWindow window;
    FramePacer pacer;
    std::unique_ptr<Image> font;
    int clsR = 0, clsG = 0, clsB = 0;

    // Real pixels per virtual unit.
    float RatioX(const State& g) const { return window.OutW() / g.virtualW; }
    float RatioY(const State& g) const { return window.OutH() / g.virtualH; }

    // Picks up a change of the output size (a resized window) before drawing: the ratios
    // and the clip rectangle in real pixels depend on it.
    void Refresh(const State& g) {
        if (window.RefreshSize()) {
            ApplyClip(g);
            clipKnown = false;
        }
    }

    SDL_FPoint ToReal(const State& g, float x, float y) const {
        return {(x + g.originX) * RatioX(g), (y + g.originY) * RatioY(g)};
    }

    // A point given relative to the anchor (x, y), after the current scale and rotation.
    SDL_FPoint Transform(const State& g, float x, float y, float u, float v) const {
        float su = u * g.scaleX, sv = v * g.scaleY;
        float angle = g.rotation * PI / 180.0f;
        float c = std::cos(angle), s = std::sin(angle);
        return ToReal(g, x + su * c - sv * s, y + su * s + sv * c);
    }

    SDL_Rect ClipRect(const State& g) const {
        float rx = RatioX(g), ry = RatioY(g);
        int x0 = static_cast<int>(std::lround(g.viewX * rx));
        int y0 = static_cast<int>(std::lround(g.viewY * ry));
        int x1 = static_cast<int>(std::lround((g.viewX + g.viewW) * rx));
        int y1 = static_cast<int>(std::lround((g.viewY + g.viewH) * ry));
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    bool ViewportIsWhole(const State& g) const {
        SDL_Rect clip = ClipRect(g);
        return clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= window.OutW() &&
               clip.y + clip.h >= window.OutH();
    }

    // While only part of the picture is drawn again, drawing stays inside that part.
    bool partial = false;
    SDL_Rect part{};

    // The real pixels a draw may change: its viewport, inside the output and the part.
    SDL_Rect DrawClip(const State& g) const {
        SDL_Rect clip = ClipRect(g), whole{0, 0, window.OutW(), window.OutH()}, inside{}, both{};
        if (!SDL_IntersectRect(&clip, &whole, &inside)) return {0, 0, 0, 0};
        if (!partial) return inside;
        return SDL_IntersectRect(&inside, &part, &both) ? both : SDL_Rect{0, 0, 0, 0};
    }

    void ApplyClip(const State& g) const {
        SDL_Renderer* renderer = window.Renderer();
        if (!renderer) return;
        if (!partial && ViewportIsWhole(g)) {
            SDL_RenderSetClipRect(renderer, nullptr);
        } else {
            SDL_Rect clip = DrawClip(g);
            SDL_RenderSetClipRect(renderer, &clip);
        }
    }

    void SetDrawColour(const State& g) const {
        SDL_SetRenderDrawColor(window.Renderer(), ClampByte(g.colorR), ClampByte(g.colorG),
                               ClampByte(g.colorB), ToByte(g.alpha));
        SDL_SetRenderDrawBlendMode(window.Renderer(), ToSdl(g.blend));
    }

    // Makes an image's frame ready to draw; false when it cannot be drawn.
    bool Prepare(unsigned generation, Image& image, int frame) const {
        return Image::Textures::Prepare(image, frame, window.SharedRenderer(), generation,
                                        transformed != nullptr);
    }

    // Only for the software renderer: its own blitter weighs every pixel, and it turns,
    // stretches and tints slowly, so there we draw into its frame ourselves.
    std::unique_ptr<TransformedSprites> transformed;

    // The frame the software renderer draws into, when it is one our sprites can go to; the
    // renderer's queued draws are done first so ours land on top of them.
    bool SoftwareTarget(const State& g, Sprite::Target& target) const {
        SDL_Surface* surface = SDL_GetWindowSurface(window.Window());
        if (!surface || !surface->pixels || SDL_MUSTLOCK(surface) || surface->w != window.OutW() ||
            surface->h != window.OutH() ||
            (surface->format->format != SDL_PIXELFORMAT_RGB888 &&
             surface->format->format != SDL_PIXELFORMAT_ARGB8888)) {
            return false;
        }
        SDL_RenderFlush(window.Renderer());
        target.pixels = static_cast<uint32_t*>(surface->pixels);
        target.pitch = surface->pitch / 4;
        target.width = surface->w;
        target.height = surface->h;
        const SDL_Rect inside = DrawClip(g);
        target.clipX = inside.x;
        target.clipY = inside.y;
        target.clipW = inside.w;
        target.clipH = inside.h;
        return true;
    }

    // The software path of DrawTexture; false when the draw is left to SDL.
    bool DrawSoftware(const State& g, const Image& image, int frame, const SDL_Rect& src, float ax,
                      float ay, bool flipX, bool flipY, SDL_FPoint centre, SDL_FPoint at,
                      const SDL_FRect& dst, SDL_BlendMode blend, Uint8 alpha) {
        const bool tinted = g.colorR < 255 || g.colorG < 255 || g.colorB < 255;
        const bool scaled = static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h;
        const Sprite* sprite = nullptr;
        int x = 0, y = 0;
        SDL_Rect part = src;
        if (tinted || scaled || flipX || flipY || g.rotation != 0) {
            TransformedSprites::Request request;
            request.source = image.textures->id;
            request.frame = frame;
            request.pixels = &image.FramePixels(frame);
            request.src = {src.x, src.y, src.w, src.h};
            request.ax = ax;
            request.ay = ay;
            request.flipX = flipX;
            request.flipY = flipY;
            request.angle = g.rotation;
            request.centreX = centre.x;
            request.centreY = centre.y;
            request.atX = at.x;
            request.atY = at.y;
            request.r = ClampByte(g.colorR);
            request.g = ClampByte(g.colorG);
            request.b = ClampByte(g.colorB);
            request.smooth = (image.Flags() & Image::FILTERED) != 0;
            if (frame + 1 < image.Frames()) request.next = &image.FramePixels(frame + 1);
            sprite = transformed->Get(request, x, y);
            if (sprite) part = {0, 0, sprite->Width(), sprite->Height()};
        } else {
            // The corner on the pixel whose centre it covers. Rounded down, not towards 0:
            // otherwise a picture just left of 0 would overlap its neighbour by a pixel (the
            // two halves of a band of clouds drifting by showed a seam of double cloud).
            sprite = Image::Textures::SpriteOf(image, frame);
            x = static_cast<int>(std::floor(dst.x));
            y = static_cast<int>(std::floor(dst.y));
        }
        Sprite::Target target;
        if (!sprite || !SoftwareTarget(g, target)) return false;
        // A turned picture unblended would bring the clear corners of its box along.
        const Sprite::Mode mode = blend == SDL_BLENDMODE_NONE && g.rotation == 0
                                      ? Sprite::Mode::Copy
                                  : blend == SDL_BLENDMODE_ADD ? Sprite::Mode::Add
                                                               : Sprite::Mode::Blend;
        sprite->Draw(target, x, y, part.x, part.y, part.w, part.h, mode, alpha);
        return true;
    }

    // Draws the source rectangle of a texture so that the point (handleX, handleY), in source
    // pixels from the rectangle's corner, lands on (x, y); kx, ky scale the source pixels
    // (negative flips) and the current rotation turns it around that point.
    void DrawTexture(const State& g, const Image& image, int frame, SDL_Rect src, float handleX,
                     float handleY, float x, float y, float kx, float ky) {
        if (src.w <= 0 || src.h <= 0 || kx == 0 || ky == 0) return;
        // SDL's renderer is given only the part with pixels to show (a solid draw writes
        // clear pixels and a multiplying one darkens with them, so those get the whole); the
        // handle keeps its place on the picture.
        if (!transformed && g.blend != BlendMode::Solid && g.blend != BlendMode::Overlay &&
            image.textures && static_cast<size_t>(frame) < image.textures->content.size() &&
            image.textures->frames[static_cast<size_t>(frame)]) {
            const SDL_Rect& content = image.textures->content[static_cast<size_t>(frame)];
            SDL_Rect shown{};
            if (!SDL_IntersectRect(&src, &content, &shown)) return;
            handleX -= static_cast<float>(shown.x - src.x);
            handleY -= static_cast<float>(shown.y - src.y);
            src = shown;
        }
        const bool opaque = Image::Textures::Opaque(image, frame);
        const Uint8 alpha = ToByte(g.alpha);
        SDL_BlendMode blend = ToSdl(g.blend);
        // Turned, a picture gains see-through corners, so only an upright one may skip blending.
        if (opaque && blend == SDL_BLENDMODE_BLEND && alpha == 255 && g.rotation == 0) {
            blend = SDL_BLENDMODE_NONE;
        }
        float ax = std::fabs(kx) * RatioX(g), ay = std::fabs(ky) * RatioY(g);
        SDL_FPoint at = ToReal(g, x, y);
        // Flipped, the handle sits at the mirrored spot of the destination rectangle.
        SDL_FPoint centre{(kx < 0 ? src.w - handleX : handleX) * ax,
                          (ky < 0 ? src.h - handleY : handleY) * ay};
        SDL_FRect dst{at.x - centre.x, at.y - centre.y, src.w * ax, src.h * ay};
        // A pixel to a pixel on whole pixels, smoothing would only weigh each texel with
        // itself: sampling the nearest looks the same and costs a GL rasteriser far less.
        const bool sharp = g.rotation == 0 && ax == 1 && ay == 1 && dst.x == std::floor(dst.x) &&
                           dst.y == std::floor(dst.y);
        SDL_Renderer* renderer = window.Renderer();
        // SDL's own texture, set up for this draw, when SDL draws it.
        auto sdlTexture = [&]() -> SDL_Texture* {
            SDL_Texture* texture = Image::Textures::Texture(image, frame, window.SharedRenderer());
            if (!texture) return nullptr;
            SDL_SetTextureColorMod(texture, ClampByte(g.colorR), ClampByte(g.colorG),
                                   ClampByte(g.colorB));
            SDL_SetTextureAlphaMod(texture, alpha);
            SDL_SetTextureBlendMode(texture, blend);
            const SDL_ScaleMode mode = sharp || !(image.Flags() & Image::FILTERED)
                                           ? SDL_ScaleModeNearest
                                           : SDL_ScaleModeLinear;
            SDL_ScaleMode was = mode;
            if (SDL_GetTextureScaleMode(texture, &was) == 0 && was != mode) {
                // The mode is the texture's own, not the draw's: the draws queued with the
                // old one go first.
                SDL_RenderFlush(renderer);
                SDL_SetTextureScaleMode(texture, mode);
            }
            return texture;
        };
        int flip = (kx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ky < 0 ? SDL_FLIP_VERTICAL : 0);
        if (g.rotation != 0 && std::fabs(RatioX(g) - RatioY(g)) > 1e-3f * RatioX(g)) {
            // Turned on a stretched virtual resolution, the picture is a sheared quad
            // that SDL_RenderCopyEx cannot draw.
            if (SDL_Texture* texture = sdlTexture())
                DrawTexturedQuad(g, texture, src, handleX, handleY, x, y, kx, ky);
            return;
        }
        if (transformed && blend != SDL_BLENDMODE_MOD &&
            DrawSoftware(g, image, frame, src, ax, ay, kx < 0, ky < 0, centre, at, dst, blend,
                         alpha)) {
            return;
        }
        SDL_Texture* texture = sdlTexture();
        if (!texture) return;
        if (flip == 0 && g.rotation == 0) {
            SDL_RenderCopyF(renderer, texture, &src, &dst);
        } else {
            SDL_RenderCopyExF(renderer, texture, &src, &dst, g.rotation, &centre,
                              static_cast<SDL_RendererFlip>(flip));
        }
    }

    void DrawTexturedQuad(const State& g, SDL_Texture* texture, const SDL_Rect& src, float handleX,
                          float handleY, float x, float y, float kx, float ky) const {
        int texW = 0, texH = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
        if (texW <= 0 || texH <= 0) return;
        // Vertex colours carry the tint and alpha; the texture's modulation is not used here.
        SDL_Color colour{ClampByte(g.colorR), ClampByte(g.colorG), ClampByte(g.colorB),
                         ToByte(g.alpha)};
        const float angle = g.rotation * PI / 180.0f;
        const float c = std::cos(angle), s = std::sin(angle);
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            float u = corners[i][0] * src.w, v = corners[i][1] * src.h;
            float du = (u - handleX) * kx, dv = (v - handleY) * ky;
            vertices[i] = {ToReal(g, x + du * c - dv * s, y + du * s + dv * c),
                           colour,
                           {(src.x + u) / texW, (src.y + v) / texH}};
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(window.Renderer(), texture, vertices, 4, indices, 6);
    }

    using Command = DrawList::Command;

    DrawList list;               // this frame's draws
    std::vector<Command> shown;  // the draws of the picture the window shows
    int shownW = -1, shownH = -1;
    uint64_t framesDrawn = 0, framesUnchanged = 0, framesInPart = 0, pixelsFilled = 0;
    std::vector<SDL_Rect> changes;  // the parts of the frame being drawn again
    State clipFor;                  // the state the renderer's clip rectangle was set for
    bool clipKnown = false;
    unsigned clipTarget = 0;  // the window's drawing target it was set on

    // Next is the draw that follows c, when known: a clearing need not fill what it covers.
    void Execute(const Command& c, unsigned generation, const Command* next = nullptr) {
        const State& g = c.state;
        const bool sameClip = clipKnown && clipTarget == window.TargetChanges() &&
                              g.virtualW == clipFor.virtualW && g.virtualH == clipFor.virtualH &&
                              g.viewX == clipFor.viewX && g.viewY == clipFor.viewY &&
                              g.viewW == clipFor.viewW && g.viewH == clipFor.viewH;
        if (!sameClip) {
            ApplyClip(g);
            clipFor = g;
            clipKnown = true;
            clipTarget = window.TargetChanges();
        }
        switch (c.op) {
            case Command::Op::Cls:
                ExecuteCls(g, c.v, next ? SolidCover(*next, generation) : SDL_Rect{});
                return;
            case Command::Op::Image:
            case Command::Op::ImageRect:
            case Command::Op::SubImageRect:
                ExecuteImage(c, generation);
                return;
            case Command::Op::Rect:
                ExecuteRect(g, c.v[0], c.v[1], c.v[2], c.v[3]);
                return;
            case Command::Op::Oval:
                ExecuteOval(g, c.v[0], c.v[1], c.v[2], c.v[3]);
                return;
            case Command::Op::Line:
                ExecuteLine(g, c.v[0], c.v[1], c.v[2], c.v[3]);
                return;
            case Command::Op::Text:
                ExecuteText(g, c.text, c.v[0], c.v[1], generation);
                return;
        }
    }

    // Everything collected so far goes to the renderer. Measured draws (the frame's end)
    // leave out what later solid pictures paint over.
    void Flush(const Graphics& graphics, bool measured = false) {
        if (!window.Renderer()) {
            list.Clear();
            return;
        }
        std::vector<Command>& pending = list.draws;
        size_t& drawn = list.drawn;
        if (drawn < pending.size()) {
            Refresh(graphics.state);
            window.DrawOnCanvas();
        }
        if (!measured) {
            for (; drawn < pending.size(); ++drawn) {
                Execute(pending[drawn], graphics.generation,
                        drawn + 1 < pending.size() ? &pending[drawn + 1] : nullptr);
            }
            return;
        }
        FindCovers(drawn, graphics.generation);
        const SDL_Rect whole{0, 0, window.OutW(), window.OutH()};
        for (; drawn < pending.size(); ++drawn) ExecuteVisible(drawn, whole, graphics.generation);
    }

    // The frame's draws that surely paint over what is under them, with the real pixels they
    // cover: what they hide need not be drawn.
    std::vector<std::pair<size_t, SDL_Rect>> covers;

    void FindCovers(size_t from, unsigned generation) {
        covers.clear();
        for (size_t i = from; i < list.draws.size(); ++i) {
            if (list.draws[i].op == Command::Op::Cls) continue;
            const SDL_Rect sure = SolidCover(list.draws[i], generation);
            if (sure.w > 0 && sure.h > 0) covers.emplace_back(i, sure);
        }
    }

    // What of area draw i shows once the covers drawn after it are on: the area less each
    // cover that reaches across it from an edge, or nothing when one hides it all.
    SDL_Rect Uncovered(size_t i, SDL_Rect area) const {
        for (const auto& [j, c] : covers) {
            if (j <= i) continue;
            const int right = area.x + area.w, bottom = area.y + area.h;
            const int coverRight = c.x + c.w, coverBottom = c.y + c.h;
            const bool across = c.x <= area.x && coverRight >= right;
            const bool down = c.y <= area.y && coverBottom >= bottom;
            if (across && c.y <= area.y && coverBottom > area.y) {
                area.h = bottom - coverBottom;
                area.y = coverBottom;
            } else if (across && c.y < bottom && coverBottom >= bottom) {
                area.h = c.y - area.y;
            } else if (down && c.x <= area.x && coverRight > area.x) {
                area.w = right - coverRight;
                area.x = coverRight;
            } else if (down && c.x < right && coverRight >= right) {
                area.w = c.x - area.x;
            }
            if (area.w <= 0 || area.h <= 0) return {0, 0, 0, 0};
        }
        return area;
    }

    // Draw i (measured), inside area, but not where a later solid picture paints over it.
    void ExecuteVisible(size_t i, const SDL_Rect& area, unsigned generation) {
        const Command& c = list.draws[i];
        const Command* next = i + 1 < list.draws.size() ? &list.draws[i + 1] : nullptr;
        SDL_Rect reach{};
        if (!SDL_IntersectRect(&c.bounds, &area, &reach)) {
            Execute(c, generation, next);
            return;
        }
        const SDL_Rect shown = Uncovered(i, reach);
        if (shown.w <= 0 || shown.h <= 0) return;
        pixelsFilled += static_cast<uint64_t>(Area(shown));
        if (SDL_RectEquals(&shown, &reach)) {
            Execute(c, generation, next);
            return;
        }
        const bool wasPartial = partial;
        const SDL_Rect wasPart = part;
        partial = true;
        part = shown;
        clipKnown = false;
        Execute(c, generation, next);
        partial = wasPartial;
        part = wasPart;
        clipKnown = false;
    }

    // Works out a draw's look and the real pixels it may change (clipped to its viewport, a
    // little wide for smoothing and rounding), at the output's present size.
    void Measure(Command& c) const {
        const State& g = c.state;
        const auto& v = c.v;
        const SDL_Rect clip = DrawClip(g);
        c.look = {};
        c.look.clip = {clip.x, clip.y, clip.w, clip.h};
        c.look.colour = {ClampByte(g.colorR), ClampByte(g.colorG), ClampByte(g.colorB),
                         ToByte(g.alpha)};
        c.look.blend = g.blend;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        switch (c.op) {
            case Command::Op::Cls:
                c.look.colour = {ClampByte(static_cast<int>(v[0])),
                                 ClampByte(static_cast<int>(v[1])),
                                 ClampByte(static_cast<int>(v[2])), 255};
                c.bounds = clip;
                return;
            case Command::Op::Image:
                u0 = -v[2];
                v0 = -v[3];
                u1 = static_cast<float>(c.imageW) - v[2];
                v1 = static_cast<float>(c.imageH) - v[3];
                break;
            case Command::Op::ImageRect: {
                const float w = static_cast<float>(c.imageW), h = static_cast<float>(c.imageH);
                if (w <= 0 || h <= 0) {
                    c.bounds = {0, 0, 0, 0};
                    return;
                }
                const float kx = v[2] / w, ky = v[3] / h;
                u0 = -v[4] * kx;
                v0 = -v[5] * ky;
                u1 = (w - v[4]) * kx;
                v1 = (h - v[5]) * ky;
                break;
            }
            case Command::Op::SubImageRect: {
                const float kx = v[2] / v[6], ky = v[3] / v[7];
                const float hx = v[8] - v[4], hy = v[9] - v[5];
                u0 = -hx * kx;
                v0 = -hy * ky;
                u1 = (v[6] - hx) * kx;
                v1 = (v[7] - hy) * ky;
                break;
            }
            case Command::Op::Rect:
            case Command::Op::Oval:
                u1 = v[2];
                v1 = v[3];
                break;
            case Command::Op::Line:
                u1 = v[2] - v[0];
                v1 = v[3] - v[1];
                break;
            case Command::Op::Text:
                u1 = static_cast<float>(TextWidth(c.text));
                v1 = static_cast<float>(TextHeight(c.text));
                break;
        }
        // Far-off (or not-a-number) corners are clipped anyway; kept in range for the cast.
        auto pixel = [](float at) { return static_cast<int>(std::clamp(at, -1.0e6f, 1.0e6f)); };
        const SDL_FPoint corners[4] = {
            Transform(g, v[0], v[1], u0, v0), Transform(g, v[0], v[1], u1, v0),
            Transform(g, v[0], v[1], u1, v1), Transform(g, v[0], v[1], u0, v1)};
        float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
        for (size_t i = 0; i < 4; ++i) {
            c.look.corners[i * 2] = pixel(std::round(corners[i].x * DrawList::Look::STEPS));
            c.look.corners[i * 2 + 1] = pixel(std::round(corners[i].y * DrawList::Look::STEPS));
            left = std::min(left, corners[i].x);
            right = std::max(right, corners[i].x);
            top = std::min(top, corners[i].y);
            bottom = std::max(bottom, corners[i].y);
        }
        constexpr int PAD = 2;
        const int x0 = pixel(std::floor(left)) - PAD, y0 = pixel(std::floor(top)) - PAD;
        const SDL_Rect box{x0, y0, pixel(std::ceil(right)) + PAD - x0,
                           pixel(std::ceil(bottom)) + PAD - y0};
        if (!SDL_IntersectRect(&box, &clip, &c.bounds)) c.bounds = {0, 0, 0, 0};
    }

    // Whether the frame looks as the shown one does, draw for draw.
    bool LooksAsShown() const {
        if (list.draws.size() != shown.size()) return false;
        for (size_t i = 0; i < list.draws.size(); ++i) {
            if (!list.draws[i].LooksLike(shown[i])) return false;
        }
        return true;
    }

    // Where the new frame differs from the shown one, as a few rectangles: the draws that
    // differ, old and new, after the run of equal draws at either end. False when so much
    // differs that the whole frame is better drawn again: parts cost about what their area
    // does, plus a little for each draw they go through again.
    bool FindChanges() {
        changes.clear();
        // A part is drawn again from nothing only when the frame starts by clearing it all.
        if (list.draws.empty() || list.draws.front().op != Command::Op::Cls ||
            !ViewportIsWhole(list.draws.front().state)) {
            return false;
        }
        auto add = [&](const SDL_Rect& r) { AddPart(changes, r); };
        const size_t n = list.draws.size(), m = shown.size();
        same = sameEnd = 0;
        while (same < n && same < m && list.draws[same].LooksLike(shown[same])) ++same;
        while (sameEnd < n - same && sameEnd < m - same &&
               list.draws[n - 1 - sameEnd].LooksLike(shown[m - 1 - sameEnd])) {
            ++sameEnd;
        }
        paired = n == m;
        for (size_t i = same; i < n - sameEnd; ++i) {
            if (paired && list.draws[i].LooksLike(shown[i])) continue;
            add(list.draws[i].bounds);
            if (paired) add(shown[i].bounds);
        }
        if (!paired) {
            for (size_t i = same; i < m - sameEnd; ++i) add(shown[i].bounds);
        }
        // A draw that moved by less than a pixel is drawn as it is shown, where a part reaches
        // it: moved there only, it would be cut where the part ends.
        for (size_t i = 0; i < n; ++i) {
            const Command* old = ShownOf(i);
            if (!old || !list.draws[i].LooksLike(*old) || list.draws[i] == *old) continue;
            Image* image = list.draws[i].image;  // the same picture (same serial), alive
            list.draws[i] = *old;
            list.draws[i].image = image;
        }
        SeparateParts(changes);
        long long area = 0;
        for (const SDL_Rect& r : changes) area += Area(r);
        return area * 5 <= 4LL * window.OutW() * window.OutH();
    }

    // How the last FindChanges paired the frame's draws with the shown ones.
    size_t same = 0, sameEnd = 0;
    bool paired = false;

    // The shown draw that the frame's draw i stands in for, if any.
    const Command* ShownOf(size_t i) const {
        const size_t n = list.draws.size(), m = shown.size();
        if (i < same) return &shown[i];
        if (i >= n - sameEnd) return &shown[m - (n - i)];
        return paired ? &shown[i] : nullptr;
    }

    // Draws again only the parts that changed: every draw that reaches into a part, clipped
    // to it, in order.
    void DrawParts(unsigned generation) {
        window.DrawOnCanvas();
        FindCovers(0, generation);
        for (const SDL_Rect& changed : changes) {
            partial = true;
            part = changed;
            clipKnown = false;
            for (size_t i = 0; i < list.draws.size(); ++i) {
                // A draw that covers part of this one is sure to be drawn here too: the bounds
                // of a draw hold all it covers.
                if (SDL_HasIntersection(&list.draws[i].bounds, &changed))
                    ExecuteVisible(i, changed, generation);
            }
        }
        partial = false;
        clipKnown = false;
        list.drawn = list.draws.size();
    }

    // The real pixels an upright, solid picture is sure to paint over, a pixel in from its
    // edges for rounding; empty when the draw may let anything below show through.
    SDL_Rect SolidCover(const Command& c, unsigned generation) {
        const State& g = c.state;
        if ((c.op != Command::Op::Image && c.op != Command::Op::ImageRect) || !c.image ||
            g.rotation != 0 || ToByte(g.alpha) != 255 ||
            (g.blend != BlendMode::Alpha && g.blend != BlendMode::Solid) ||
            !Prepare(generation, *c.image, c.frame)) {
            return {};
        }
        const auto rows = Image::Textures::SolidRowsOf(*c.image, c.frame);
        if (rows.second <= rows.first) return {};
        const auto& v = c.v;
        const float w = static_cast<float>(c.image->Width()),
                    h = static_cast<float>(c.image->Height());
        if (w <= 0 || h <= 0) return {};
        float kx = g.scaleX, ky = g.scaleY, hx = v[2], hy = v[3];
        if (c.op == Command::Op::ImageRect) {
            kx *= v[2] / w;
            ky *= v[3] / h;
            hx = v[4];
            hy = v[5];
        }
        if (kx == 0 || ky == 0) return {};
        const float ax = std::fabs(kx) * RatioX(g), ay = std::fabs(ky) * RatioY(g);
        const SDL_FPoint at = ToReal(g, v[0], v[1]);
        const float left = at.x - (kx < 0 ? w - hx : hx) * ax;
        const float top = at.y - (ky < 0 ? h - hy : hy) * ay;
        // Flipped upside down, the solid rows land mirrored.
        const float first = static_cast<float>(ky < 0 ? h - rows.second : rows.first);
        const float end = static_cast<float>(ky < 0 ? h - rows.first : rows.second);
        const float edges[4] = {left, top + first * ay, left + w * ax, top + end * ay};
        // An edge inside the clip may be smoothed into what is beside it, so the sure part
        // starts a pixel in; past the clip's edge, only solid pixels are inside.
        const SDL_Rect clip = DrawClip(g);
        const int x0 = edges[0] <= static_cast<float>(clip.x)
                           ? clip.x
                           : static_cast<int>(std::ceil(edges[0])) + 1;
        const int y0 = edges[1] <= static_cast<float>(clip.y)
                           ? clip.y
                           : static_cast<int>(std::ceil(edges[1])) + 1;
        const int x1 = edges[2] >= static_cast<float>(clip.x + clip.w)
                           ? clip.x + clip.w
                           : static_cast<int>(std::floor(edges[2])) - 1;
        const int y1 = edges[3] >= static_cast<float>(clip.y + clip.h)
                           ? clip.y + clip.h
                           : static_cast<int>(std::floor(edges[3])) - 1;
        const SDL_Rect painted{x0, y0, x1 - x0, y1 - y0};
        SDL_Rect sure{};
        return SDL_IntersectRect(&painted, &clip, &sure) ? sure : SDL_Rect{};
    }

    void ExecuteCls(const State& g, const std::array<float, 10>& v, const SDL_Rect& covered) {
        SDL_Renderer* r = window.Renderer();
        SDL_SetRenderDrawColor(r, ClampByte(static_cast<int>(v[0])),
                               ClampByte(static_cast<int>(v[1])), ClampByte(static_cast<int>(v[2])),
                               255);
        const SDL_Rect area = DrawClip(g);
        SDL_Rect inside{};
        if (SDL_IntersectRect(&covered, &area, &inside)) {
            // A solid picture drawn next paints over most of it (a screen's backdrop): only
            // the strips round it are cleared.
            const int right = inside.x + inside.w, bottom = inside.y + inside.h;
            const SDL_Rect strips[4] = {{area.x, area.y, area.w, inside.y - area.y},
                                        {area.x, bottom, area.w, area.y + area.h - bottom},
                                        {area.x, inside.y, inside.x - area.x, inside.h},
                                        {right, inside.y, area.x + area.w - right, inside.h}};
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            for (const SDL_Rect& strip : strips)
                if (strip.w > 0 && strip.h > 0) SDL_RenderFillRect(r, &strip);
            return;
        }
        if (!partial && ViewportIsWhole(g)) {
            SDL_RenderClear(r);
        } else {
            // SDL_RenderClear ignores the clip rectangle; the viewport must stay untouched outside.
            SDL_Rect clip = DrawClip(g);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(r, &clip);
        }
    }

    void ExecuteImage(const Command& c, unsigned generation) {
        const State& g = c.state;
        Image& image = *c.image;
        if (!Prepare(generation, image, c.frame)) return;
        const auto& v = c.v;
        if (c.op == Command::Op::Image) {
            SDL_Rect src{0, 0, image.Width(), image.Height()};
            DrawTexture(g, image, c.frame, src, v[2], v[3], v[0], v[1], g.scaleX, g.scaleY);
        } else if (c.op == Command::Op::ImageRect) {
            SDL_Rect src{0, 0, image.Width(), image.Height()};
            DrawTexture(g, image, c.frame, src, v[4], v[5], v[0], v[1], g.scaleX * v[2] / src.w,
                        g.scaleY * v[3] / src.h);
        } else {
            if (v[6] <= 0 || v[7] <= 0) return;
            SDL_Rect src{static_cast<int>(v[4]), static_cast<int>(v[5]), static_cast<int>(v[6]),
                         static_cast<int>(v[7])};
            DrawTexture(g, image, c.frame, src, v[8] - v[4], v[9] - v[5], v[0], v[1],
                        g.scaleX * v[2] / src.w, g.scaleY * v[3] / src.h);
        }
    }

    void ExecuteRect(const State& g, float x, float y, float w, float h) {
        SDL_Renderer* r = window.Renderer();
        SetDrawColour(g);
        if (g.rotation == 0) {
            SDL_FPoint a = ToReal(g, x, y);
            SDL_FPoint b = ToReal(g, x + w * g.scaleX, y + h * g.scaleY);
            SDL_FRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                           std::fabs(b.y - a.y)};
            SDL_RenderFillRectF(r, &rect);
            return;
        }
        SDL_Color colour{ClampByte(g.colorR), ClampByte(g.colorG), ClampByte(g.colorB),
                         ToByte(g.alpha)};
        const float corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            vertices[i] = {Transform(g, x, y, corners[i][0], corners[i][1]), colour, {0, 0}};
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r, nullptr, vertices, 4, indices, 6);
    }

    void ExecuteOval(const State& g, float x, float y, float w, float h) {
        if (w == 0 || h == 0) return;
        SetDrawColour(g);
        SDL_Color colour{ClampByte(g.colorR), ClampByte(g.colorG), ClampByte(g.colorB),
                         ToByte(g.alpha)};
        // Enough rim points that no edge is longer than a few real pixels.
        float realSize = std::fabs(w * g.scaleX) * RatioX(g) + std::fabs(h * g.scaleY) * RatioY(g);
        const int segments = std::clamp(static_cast<int>(realSize), 12, 256);
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(static_cast<size_t>(segments) + 1);
        const float rx = w / 2, ry = h / 2;
        vertices.push_back({Transform(g, x, y, rx, ry), colour, {0, 0}});
        for (int i = 0; i < segments; ++i) {
            float angle = 2 * PI * i / segments;
            vertices.push_back(
                {Transform(g, x, y, rx + rx * std::cos(angle), ry + ry * std::sin(angle)),
                 colour,
                 {0, 0}});
        }
        std::vector<int> indices;
        indices.reserve(static_cast<size_t>(segments) * 3);
        for (int i = 0; i < segments; ++i) {
            indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
        }
        SDL_RenderGeometry(window.Renderer(), nullptr, vertices.data(),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    void ExecuteLine(const State& g, float x1, float y1, float x2, float y2) {
        SetDrawColour(g);
        SDL_FPoint a = Transform(g, x1, y1, 0, 0);
        SDL_FPoint b = Transform(g, x1, y1, x2 - x1, y2 - y1);
        SDL_RenderDrawLineF(window.Renderer(), a.x, a.y, b.x, b.y);
    }

    void ExecuteText(const State& g, const std::string& text, float x, float y,
                     unsigned generation) {
        if (!font) font = Image::FromPixmap(ImageFont::Atlas(), 0);
        if (!Prepare(generation, *font, 0)) return;
        const int cw = ImageFont::CellWidth(), ch = ImageFont::CellHeight();
        int column = 0, line = 0;
        for (int glyph : ImageFont::Glyphs(text)) {
            if (glyph == ImageFont::LINE_BREAK) {
                column = 0;
                ++line;
                continue;
            }
            // Each glyph hangs off the text's start, so scale and rotation act on the whole text.
            SDL_Rect src{glyph * cw, 0, cw, ch};
            DrawTexture(g, *font, 0, src, -static_cast<float>(column * cw),
                        -static_cast<float>(line * ch), x, y, g.scaleX, g.scaleY);
            ++column;
        }
    }
};

namespace {
Graphics* openGraphics = nullptr;  // the one open context, if any
bool redrawRequested = false;
}  // namespace

Graphics::Graphics() : impl(std::make_unique<Impl>()) {}

Graphics::~Graphics() {
    Close();
}

std::vector<std::string> Graphics::Drivers() {
    std::vector<std::string> names;
    int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name) names.emplace_back(info.name);
    }
    return names;
}

bool Graphics::DriverExists(const std::string& name) {
    auto names = Drivers();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<DisplayMode> Graphics::Modes() {
    std::vector<DisplayMode> modes;
    if (!GraphicsWindow::VideoStarted()) return modes;
    int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) == 0) {
            modes.push_back(
                {mode.w, mode.h, GraphicsWindow::DepthOf(mode.format), mode.refresh_rate});
        }
    }
    return modes;
}

bool Graphics::ModeExists(int width, int height, int depth, int hertz) {
    SDL_DisplayMode mode;
    return GraphicsWindow::VideoStarted() &&
           GraphicsWindow::FindMode(width, height, depth, hertz, mode);
}

DisplayMode Graphics::DesktopMode() {
    SDL_DisplayMode mode;
    if (!GraphicsWindow::VideoStarted() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return {};
    return {mode.w, mode.h, GraphicsWindow::DepthOf(mode.format), mode.refresh_rate};
}

bool Graphics::Open(const ContextSettings& wanted, std::string& error) {
    Close();
    if (!impl->window.Open(wanted, error)) return false;
    impl->pacer.Restart();
    settings = wanted;
    ++generation;
    impl->transformed.reset();
    if (impl->window.Software()) impl->transformed = std::make_unique<TransformedSprites>();
    impl->Refresh(state);
    impl->clipKnown = false;
    impl->framesDrawn = impl->framesUnchanged = impl->framesInPart = impl->pixelsFilled = 0;
    openGraphics = this;
    SDL_Renderer* renderer = impl->window.Renderer();
    SDL_SetRenderDrawColor(renderer, ClampByte(impl->clsR), ClampByte(impl->clsG),
                           ClampByte(impl->clsB), 255);
    SDL_RenderClear(renderer);
    return true;
}

void Graphics::Close() {
    if (!impl) return;
    if (openGraphics == this) openGraphics = nullptr;
    // Draws not yet done belong to the renderer going away.
    impl->list.Clear();
    impl->shown.clear();
    impl->clipKnown = false;
    // The font's textures go while their renderer lives.
    impl->font.reset();
    impl->transformed.reset();
    impl->window.Close();
}

bool Graphics::IsOpen() const {
    return impl->window.Renderer() != nullptr;
}

std::string Graphics::RendererName() const {
    return impl->window.RendererName();
}

int Graphics::OutputWidth() const {
    int w = 0, h = 0;
    if (SDL_Renderer* renderer = impl->window.Renderer())
        SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int Graphics::OutputHeight() const {
    int w = 0, h = 0;
    if (SDL_Renderer* renderer = impl->window.Renderer())
        SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

void Graphics::WindowPosition(int& x, int& y) const {
    SDL_Window* window = impl->window.Window();
    x = y = 0;
    if (window) SDL_GetWindowPosition(window, &x, &y);
}

void Graphics::SetWindowPosition(int x, int y) {
    SDL_Window* window = impl->window.Window();
    if (window) SDL_SetWindowPosition(window, x, y);
}

void Graphics::SetWindowIcon(const Pixmap& icon) {
    SDL_Window* window = impl->window.Window();
    if (!window || icon.Empty()) return;
    // SDL copies the pixels, so the surface may wrap ours for the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(icon.Data()), icon.Width(), icon.Height(), 32, icon.Width() * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Graphics::SetWindowTitle(const std::string& title) {
    SDL_Window* window = impl->window.Window();
    settings.title = title;
    if (window) SDL_SetWindowTitle(window, title.c_str());
}

bool Graphics::HasFocus() const {
    SDL_Window* window = impl->window.Window();
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS);
}

uint32_t Graphics::WindowId() const {
    SDL_Window* window = impl->window.Window();
    return window ? SDL_GetWindowID(window) : 0;
}

void Graphics::Minimise() {
    SDL_Window* window = impl->window.Window();
    if (window) SDL_MinimizeWindow(window);
}

void Graphics::ShowPointer(bool show) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void Graphics::MovePointer(int x, int y) {
    SDL_Window* window = impl->window.Window();
    if (window) SDL_WarpMouseInWindow(window, x, y);
}

void Graphics::SetVirtualResolution(float width, float height) {
    if (width <= 0 || height <= 0) return;
    state.virtualW = width;
    state.virtualH = height;
}

void Graphics::SetViewport(int x, int y, int w, int h) {
    state.viewX = x;
    state.viewY = y;
    state.viewW = w;
    state.viewH = h;
}

void Graphics::GetViewport(int& x, int& y, int& w, int& h) const {
    x = state.viewX;
    y = state.viewY;
    w = state.viewW;
    h = state.viewH;
}

void Graphics::SetOrigin(float x, float y) {
    state.originX = x;
    state.originY = y;
}

void Graphics::GetOrigin(float& x, float& y) const {
    x = state.originX;
    y = state.originY;
}

void Graphics::SetClsColor(int r, int g, int b) {
    impl->clsR = r;
    impl->clsG = g;
    impl->clsB = b;
}

void Graphics::GetClsColor(int& r, int& g, int& b) const {
    r = impl->clsR;
    g = impl->clsG;
    b = impl->clsB;
}

void Graphics::Cls() {
    if (!impl->window.Renderer()) return;
    auto& c = impl->list.Add(DrawList::Command::Op::Cls, state);
    c.v = {static_cast<float>(impl->clsR), static_cast<float>(impl->clsG),
           static_cast<float>(impl->clsB)};
}

void Graphics::Flip(int sync) {
    GraphicsWindow& window = impl->window;
    DrawList& list = impl->list;
    if (!window.Renderer()) return;
    window.SetVsync(sync == 1);
    if (redrawRequested) {
        redrawRequested = false;
        window.MarkStale();
    }
    impl->Refresh(state);
    window.KeepCanvas();
    for (DrawList::Command& c : list.draws) impl->Measure(c);
    // A draw done early (a grab, a picture going) leaves the frame to be drawn whole.
    const bool comparable = !window.Stale() && list.drawn == 0 && impl->shownW == window.OutW() &&
                            impl->shownH == window.OutH();
    if (comparable && impl->LooksAsShown()) {
        // The window already shows this picture, to the pixel; only the frame's time passes.
        list.Clear();
        ++impl->framesUnchanged;
        impl->pacer.Pace();
        return;
    }
    // Parts need the shown picture under them: in the window, or on the canvas.
    bool presented = false;  // by the renderer's own present
    if (comparable && window.KeepsPicture() && impl->FindChanges()) {
        if (impl->changes.empty()) {
            // What changed is out of sight: nothing to draw or show, but it is now the frame
            // the window stands for.
            impl->shown.swap(list.draws);
            list.Clear();
            ++impl->framesUnchanged;
            impl->pacer.Pace();
            return;
        }
        impl->DrawParts(generation);
        ++impl->framesInPart;
        presented = window.Present(&impl->changes);
    } else {
        impl->Flush(*this, true);
        presented = window.Present();
    }
    if (impl->transformed) impl->transformed->EndFrame();
    impl->shown.swap(list.draws);
    list.Clear();
    impl->shownW = window.OutW();
    impl->shownH = window.OutH();
    window.MarkFresh();
    ++impl->framesDrawn;
    // Timer pacing stands in for a vertical blank the renderer cannot wait for (or was not
    // asked to: parts copied to the window), and for one that does not hold the present back
    // (a virtual display); a little under a frame then, so a real blank is never missed.
    if (sync == -1 || (sync == 1 && (!window.WaitsForBlank() || !presented))) {
        impl->pacer.Pace();
    } else if (sync == 1) {
        impl->pacer.Pace(FramePacer::FRAME_MS * 0.9);
    }
}

void Graphics::RequestRedraw() {
    redrawRequested = true;
}

uint64_t Graphics::FramesDrawn() const {
    return impl->framesDrawn;
}

uint64_t Graphics::FramesUnchanged() const {
    return impl->framesUnchanged;
}

uint64_t Graphics::FramesInPart() const {
    return impl->framesInPart;
}

uint64_t Graphics::PixelsFilled() const {
    return impl->pixelsFilled;
}

void Graphics::ImageGone(const Image& image) {
    if (!openGraphics) return;
    Impl& impl = *openGraphics->impl;
    if (impl.list.DrawsLater(image)) impl.Flush(*openGraphics);
}

void Graphics::SetColor(int r, int g, int b) {
    state.colorR = r;
    state.colorG = g;
    state.colorB = b;
}

void Graphics::GetColor(int& r, int& g, int& b) const {
    r = state.colorR;
    g = state.colorG;
    b = state.colorB;
}

void Graphics::SetAlpha(float a) {
    state.alpha = a;
}

void Graphics::SetScale(float x, float y) {
    state.scaleX = x;
    state.scaleY = y;
}

void Graphics::GetScale(float& x, float& y) const {
    x = state.scaleX;
    y = state.scaleY;
}

void Graphics::SetRotation(float degrees) {
    state.rotation = degrees;
}

void Graphics::SetBlend(BlendMode mode) {
    state.blend = mode;
}

void Graphics::ResetState() {
    SetScale(1, 1);
    SetRotation(0);
    SetAlpha(1);
    SetColor(255, 255, 255);
    SetBlend(BlendMode::Alpha);
}

void Graphics::Upload(Image& image) {
    for (int f = 0; f < image.Frames(); ++f) impl->Prepare(generation, image, f);
}

void Graphics::DrawImage(Image& image, float x, float y, int frame) {
    if (!impl->window.Renderer() || frame < 0 || frame >= image.Frames()) return;
    auto& c = impl->list.AddImage(DrawList::Command::Op::Image, state, image, frame);
    c.v = {x, y, image.HandleX(), image.HandleY()};
}

void Graphics::DrawImageRect(Image& image, float x, float y, float w, float h, int frame) {
    if (!impl->window.Renderer() || frame < 0 || frame >= image.Frames()) return;
    auto& c = impl->list.AddImage(DrawList::Command::Op::ImageRect, state, image, frame);
    c.v = {x, y, w, h, image.HandleX(), image.HandleY()};
}

void Graphics::DrawSubImageRect(Image& image, float x, float y, float w, float h, float sx,
                                float sy, float sw, float sh, int frame) {
    if (!impl->window.Renderer() || frame < 0 || frame >= image.Frames() || sw <= 0 || sh <= 0)
        return;
    auto& c = impl->list.AddImage(DrawList::Command::Op::SubImageRect, state, image, frame);
    c.v = {x, y, w, h, sx, sy, sw, sh, image.HandleX(), image.HandleY()};
}

void Graphics::DrawRect(float x, float y, float w, float h) {
    if (!impl->window.Renderer()) return;
    impl->list.Add(DrawList::Command::Op::Rect, state).v = {x, y, w, h};
}

void Graphics::DrawOval(float x, float y, float w, float h) {
    if (!impl->window.Renderer() || w == 0 || h == 0) return;
    impl->list.Add(DrawList::Command::Op::Oval, state).v = {x, y, w, h};
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2) {
    if (!impl->window.Renderer()) return;
    impl->list.Add(DrawList::Command::Op::Line, state).v = {x1, y1, x2, y2};
}

void Graphics::DrawText(const std::string& text, float x, float y) {
    if (!impl->window.Renderer()) return;
    auto& c = impl->list.Add(DrawList::Command::Op::Text, state);
    c.v = {x, y};
    c.text = text;
}

int Graphics::TextWidth(const std::string& text) {
    int widest = 0, column = 0;
    for (int glyph : ImageFont::Glyphs(text)) {
        column = glyph == ImageFont::LINE_BREAK ? 0 : column + 1;
        widest = std::max(widest, column);
    }
    return widest * ImageFont::CellWidth();
}

int Graphics::TextHeight(const std::string& text) {
    return static_cast<int>(1 + std::count(text.begin(), text.end(), '\n')) *
           ImageFont::CellHeight();
}

Pixmap Graphics::Grab(int x, int y, int w, int h) const {
    SDL_Renderer* renderer = impl->window.Renderer();
    if (!renderer) return {};
    // What this frame drew so far is part of the picture, which is on the canvas when there
    // is one.
    impl->Flush(*this);
    impl->window.DrawOnCanvas();
    const int outW = OutputWidth(), outH = OutputHeight();
    if (w < 0) w = outW - x;
    if (h < 0) h = outH - y;
    SDL_Rect want{x, y, w, h}, whole{0, 0, outW, outH}, rect;
    if (!SDL_IntersectRect(&want, &whole, &rect)) return {};
    Pixmap out(rect.w, rect.h);
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, out.Data(), rect.w * 4) !=
        0) {
        return {};
    }
    return out;
}

}  // namespace platform
