/*
 * Graphics::Painter replays recorded draw commands as SDL renderer calls, mapping virtual
 * coordinates to output pixels by adding the state's origin and multiplying by the ratio of output
 * size to virtual size. Measure gives each command its screen bounds and look before drawing;
 * FindCovers then records later opaque upright pictures, and DrawVisible uses them through
 * Uncovered to skip or narrow earlier draws they hide, while a Cls followed by a solid picture
 * clears only the strips around it. The renderer's clip rectangle is cached in clipFor, clipKnown
 * and clipTarget and reapplied only when the viewport, virtual size or render target changes, or
 * when partial drawing switches. On a software window, DrawSoftware writes sprites straight into
 * the window surface through a TransformedSprites cache and leaves the draw to SDL when it cannot.
 */
#include "platform/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/GraphicsWindow.h"
#include "platform/ImageFont.h"
#include "platform/ImageTextures.h"
#include "platform/SdlColour.h"

namespace platform {

namespace {
constexpr float PI = 3.14159265358979f;
}  // namespace

// transformed exists only for a software window, and its presence switches DrawTexture and Prepare
// to the sprite path; the clip cache is marked stale so the first Execute sets the renderer's
// clip, and pixelsFilled starts counting afresh.
void Graphics::Painter::Open(const State& g) {
    transformed.reset();
    if (window.Software()) transformed = std::make_unique<TransformedSprites>();
    Refresh(g);
    clipKnown = false;
    pixelsFilled = 0;
}

// Dropping font makes the next ExecuteText rebuild the glyph atlas image.
void Graphics::Painter::Close() {
    clipKnown = false;
    font.reset();
    transformed.reset();
}

// When the window reports a new output size, the clip is reapplied at once and the cache marked
// stale, since every real-pixel rectangle depends on that size.
void Graphics::Painter::Refresh(const State& g) {
    if (window.RefreshSize()) {
        ApplyClip(g);
        clipKnown = false;
    }
}

// Output pixels per virtual unit; e.g. a 1280-pixel output over a virtual width of 640 gives 2.
float Graphics::Painter::RatioX(const State& g) const {
    return window.OutW() / g.virtualW;
}

float Graphics::Painter::RatioY(const State& g) const {
    return window.OutH() / g.virtualH;
}

// The origin shifts virtual coordinates before scaling: originX 10, x 5 and ratio 2 give 30.
SDL_FPoint Graphics::Painter::ToReal(const State& g, float x, float y) const {
    return {(x + g.originX) * RatioX(g), (y + g.originY) * RatioY(g)};
}

// (u, v) is an offset from (x, y) that is scaled, then turned by the rotation in degrees, before
// mapping to real pixels; e.g. rotation 90, scale 1 and offset (1, 0) land at (x, y + 1).
SDL_FPoint Graphics::Painter::Transform(const State& g, float x, float y, float u, float v) const {
    float su = u * g.scaleX, sv = v * g.scaleY;
    float angle = g.rotation * PI / 180.0f;
    float c = std::cos(angle), s = std::sin(angle);
    return ToReal(g, x + su * c - sv * s, y + su * s + sv * c);
}

// Each edge is rounded on its own rather than the width, so viewports sharing an edge share its
// pixel; e.g. viewX 10 and viewW 100 at ratio 1.5 give x 15 and w 150. Inverted edges give zero
// size.
SDL_Rect Graphics::Painter::ClipRect(const State& g) const {
    float rx = RatioX(g), ry = RatioY(g);
    int x0 = static_cast<int>(std::lround(g.viewX * rx));
    int y0 = static_cast<int>(std::lround(g.viewY * ry));
    int x1 = static_cast<int>(std::lround((g.viewX + g.viewW) * rx));
    int y1 = static_cast<int>(std::lround((g.viewY + g.viewH) * ry));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// True when the viewport reaches every edge of the output, so no clip is needed.
bool Graphics::Painter::ViewportIsWhole(const State& g) const {
    SDL_Rect clip = ClipRect(g);
    return clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= window.OutW() &&
           clip.y + clip.h >= window.OutH();
}

// The viewport cut to the output and, while partial drawing is on, to part; an all-zero rectangle
// when nothing is left.
SDL_Rect Graphics::Painter::DrawClip(const State& g) const {
    SDL_Rect clip = ClipRect(g), whole{0, 0, window.OutW(), window.OutH()}, inside{}, both{};
    if (!SDL_IntersectRect(&clip, &whole, &inside)) return {0, 0, 0, 0};
    if (!partial) return inside;
    return SDL_IntersectRect(&inside, &part, &both) ? both : SDL_Rect{0, 0, 0, 0};
}

// Does nothing without a renderer. A null clip lets SDL draw everywhere, used only when the
// viewport is the whole output and no part is being redrawn.
void Graphics::Painter::ApplyClip(const State& g) const {
    SDL_Renderer* renderer = window.Renderer();
    if (!renderer) return;
    if (!partial && ViewportIsWhole(g)) {
        SDL_RenderSetClipRect(renderer, nullptr);
    } else {
        SDL_Rect clip = DrawClip(g);
        SDL_RenderSetClipRect(renderer, &clip);
    }
}

void Graphics::Painter::SetDrawColour(const State& g) const {
    SDL_SetRenderDrawColor(window.Renderer(), ClampByte(g.colorR), ClampByte(g.colorG),
                           ClampByte(g.colorB), ToByte(g.alpha));
    SDL_SetRenderDrawBlendMode(window.Renderer(), ToSdl(g.blend));
}

// Readies the frame's textures for this generation; the flag asks for what the software sprite
// path needs.
bool Graphics::Painter::Prepare(unsigned generation, Image& image, int frame) const {
    return Image::Textures::Prepare(image, frame, window.SharedRenderer(), generation,
                                    transformed != nullptr);
}

// The surface is written directly, so it must match the output size, need no locking and hold
// 32-bit pixels in one of the two layouts accepted here; otherwise the caller falls back to SDL.
bool Graphics::Painter::SoftwareTarget(const State& g, Sprite::Target& target) const {
    SDL_Surface* surface = SDL_GetWindowSurface(window.Window());
    if (!surface || !surface->pixels || SDL_MUSTLOCK(surface) || surface->w != window.OutW() ||
        surface->h != window.OutH() ||
        (surface->format->format != SDL_PIXELFORMAT_RGB888 &&
         surface->format->format != SDL_PIXELFORMAT_ARGB8888)) {
        return false;
    }
    // Draws SDL still has queued must reach the surface before these pixels are written, or they
    // would land on top out of order.
    SDL_RenderFlush(window.Renderer());
    target.pixels = static_cast<uint32_t*>(surface->pixels);
    // Pitch in bytes to pitch in 32-bit pixels.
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

// Draws a picture into the window surface. Tinted, scaled, flipped or turned pictures come from
// the transformed cache, which returns the finished sprite and its top-left corner in x and y;
// plain ones use the frame's own sprite. False leaves the draw to SDL.
bool Graphics::Painter::DrawSoftware(const State& g, const Image& image, int frame,
                                     const SDL_Rect& src, float ax, float ay, bool flipX,
                                     bool flipY, SDL_FPoint centre, SDL_FPoint at,
                                     const SDL_FRect& dst, SDL_BlendMode blend, Uint8 alpha) {
    // Tinted when any colour channel is below full.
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
        // The cached sprite is already cut to the source rectangle, so all of it is drawn.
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
    const Sprite::Mode mode = blend == SDL_BLENDMODE_NONE && g.rotation == 0 ? Sprite::Mode::Copy
                              : blend == SDL_BLENDMODE_ADD                   ? Sprite::Mode::Add
                                                                             : Sprite::Mode::Blend;
    sprite->Draw(target, x, y, part.x, part.y, part.w, part.h, mode, alpha);
    return true;
}

// Draws src of the frame with its handle (handleX, handleY, in source pixels) at virtual (x, y),
// scaled by kx and ky, whose signs flip the picture. An empty source or a zero scale draws
// nothing.
void Graphics::Painter::DrawTexture(const State& g, const Image& image, int frame, SDL_Rect src,
                                    float handleX, float handleY, float x, float y, float kx,
                                    float ky) {
    if (src.w <= 0 || src.h <= 0 || kx == 0 || ky == 0) return;
    // SDL's renderer is given only the part with pixels to show (a solid draw writes
    // clear pixels and a multiplying one darkens with them, so those get the whole); the
    // handle keeps its place on the picture.
    if (!transformed && g.blend != BlendMode::Solid && g.blend != BlendMode::Overlay &&
        image.textures && static_cast<size_t>(frame) < image.textures->content.size() &&
        image.textures->frames[static_cast<size_t>(frame)]) {
        const SDL_Rect& content = image.textures->content[static_cast<size_t>(frame)];
        SDL_Rect shown{};
        // E.g. src 0,0,64,64 with content 8,4,48,56 leaves shown 8,4,48,56, and handle 32,32
        // becomes 24,28 so the picture stays in place; no overlap means nothing to draw.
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
    // Real pixels per source pixel, flips kept apart in the flip flags; e.g. kx -2 at ratio 1.5
    // gives ax 3.
    float ax = std::fabs(kx) * RatioX(g), ay = std::fabs(ky) * RatioY(g);
    SDL_FPoint at = ToReal(g, x, y);
    // Flipped, the handle sits at the mirrored spot of the destination rectangle.
    SDL_FPoint centre{(kx < 0 ? src.w - handleX : handleX) * ax,
                      (ky < 0 ? src.h - handleY : handleY) * ay};
    // E.g. src.w 64, handleX 10 and kx below 0 put the centre 54 times ax in from dst's left edge,
    // so the handle lands on at.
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
        // If the query fails, was keeps mode and nothing changes.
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
    // Ratios differing by more than a thousandth of RatioX count as stretched.
    if (g.rotation != 0 && std::fabs(RatioX(g) - RatioY(g)) > 1e-3f * RatioX(g)) {
        // Turned on a stretched virtual resolution, the picture is a sheared quad
        // that SDL_RenderCopyEx cannot draw.
        if (SDL_Texture* texture = sdlTexture())
            DrawTexturedQuad(g, texture, src, handleX, handleY, x, y, kx, ky);
        return;
    }
    // Multiplying draws always go to SDL; a false from DrawSoftware also falls through to SDL
    // below.
    if (transformed && blend != SDL_BLENDMODE_MOD &&
        DrawSoftware(g, image, frame, src, ax, ay, kx < 0, ky < 0, centre, at, dst, blend, alpha)) {
        return;
    }
    SDL_Texture* texture = sdlTexture();
    if (!texture) return;
    // A plain copy when neither flipped nor turned; otherwise SDL turns about centre, measured
    // from dst's corner.
    if (flip == 0 && g.rotation == 0) {
        SDL_RenderCopyF(renderer, texture, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer, texture, &src, &dst, g.rotation, &centre,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

// Each corner, in source pixels, is offset from the handle, scaled by kx and ky (negative values
// mirror it), turned, and mapped through ToReal, so unequal ratios shear the quad. Texture
// coordinates divide by the whole texture size, since src may be only part of it; triangles 0-1-2
// and 0-2-3 cover the quad.
void Graphics::Painter::DrawTexturedQuad(const State& g, SDL_Texture* texture, const SDL_Rect& src,
                                         float handleX, float handleY, float x, float y, float kx,
                                         float ky) const {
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

// Only the virtual size and viewport decide the clip, so just those fields are compared, with the
// window's count of render target changes. A Cls receives the next command's solid cover so it can
// leave that area alone.
void Graphics::Painter::Execute(const Command& c, unsigned generation, const Command* next) {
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

// Records, with their indices, the sure opaque rectangles of the draws from index from onward;
// clears are never covers.
void Graphics::Painter::FindCovers(const DrawList& list, size_t from, unsigned generation) {
    covers.clear();
    for (size_t i = from; i < list.draws.size(); ++i) {
        if (list.draws[i].op == Command::Op::Cls) continue;
        const SDL_Rect sure = SolidCover(list.draws[i], generation);
        if (sure.w > 0 && sure.h > 0) covers.emplace_back(i, sure);
    }
}

// The area less each cover that reaches across it from an edge, or nothing when one hides it
// all.
SDL_Rect Graphics::Painter::Uncovered(size_t i, SDL_Rect area) const {
    // Only draws after i can hide it. A cover trims the area only when it spans its full width or
    // height from one edge, so what is left stays a rectangle; a cover in the middle changes
    // nothing. E.g. area 0,0,100,100 under cover 0,0,100,30 becomes 0,30,100,70.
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

// Runs command i limited to area less what later covers hide. A command whose bounds miss area
// runs unrestricted; one fully hidden is skipped; one partly hidden runs with partial drawing set
// to the visible piece, and the earlier part and flag are restored afterwards. Marking the clip
// stale both times makes Execute apply the narrowed clip, and the next command the old one.
void Graphics::Painter::DrawVisible(const DrawList& list, size_t i, const SDL_Rect& area,
                                    unsigned generation) {
    const Command& c = list.draws[i];
    const Command* next = i + 1 < list.draws.size() ? &list.draws[i + 1] : nullptr;
    SDL_Rect reach{};
    if (!SDL_IntersectRect(&c.bounds, &area, &reach)) {
        Execute(c, generation, next);
        return;
    }
    const SDL_Rect shown = Uncovered(i, reach);
    if (shown.w <= 0 || shown.h <= 0) return;
    // Counts the real pixels drawn in 64 bits, so large areas cannot overflow an int.
    pixelsFilled += static_cast<uint64_t>(1LL * shown.w * shown.h);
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

// Limits later draws to area until DrawWhole; the clip is reapplied on the next Execute.
void Graphics::Painter::DrawOnly(const SDL_Rect& area) {
    partial = true;
    part = area;
    clipKnown = false;
}

void Graphics::Painter::DrawWhole() {
    partial = false;
    clipKnown = false;
}

// Lets the sprite cache end its frame; nothing to do without software drawing.
void Graphics::Painter::EndFrame() {
    if (transformed) transformed->EndFrame();
}

// Fills c.look with its clip, colour, blend and corners, and c.bounds with the real-pixel box it
// can touch. (u0, v0)-(u1, v1) is the local box relative to (v[0], v[1]) after the handle, which
// Transform scales, turns and maps; e.g. an Image 32 wide with handle 16 spans u from -16 to 16.
void Graphics::Painter::Measure(Command& c) const {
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
            // A clear covers its whole clip, in its own colour at full alpha.
            c.look.colour = {ClampByte(static_cast<int>(v[0])), ClampByte(static_cast<int>(v[1])),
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
            // ImageRect stretches the picture to v[2] by v[3]: e.g. width 32 drawn 64 wide gives
            // kx 2, and the handle v[4] scales with it.
            const float kx = v[2] / w, ky = v[3] / h;
            u0 = -v[4] * kx;
            v0 = -v[5] * ky;
            u1 = (w - v[4]) * kx;
            v1 = (h - v[5]) * ky;
            break;
        }
        case Command::Op::SubImageRect: {
            // SubImageRect draws source part v[4..7] at size v[2] by v[3]; v[8], v[9] is the
            // handle in whole-picture coordinates, so it is made relative to the part.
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
            // A line's box runs from its start to its end.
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
        // Corners are kept in steps of 1/STEPS of a real pixel.
        c.look.corners[i * 2] = pixel(std::round(corners[i].x * DrawList::Look::STEPS));
        c.look.corners[i * 2 + 1] = pixel(std::round(corners[i].y * DrawList::Look::STEPS));
        left = std::min(left, corners[i].x);
        right = std::max(right, corners[i].x);
        top = std::min(top, corners[i].y);
        bottom = std::max(bottom, corners[i].y);
    }
    // A two-pixel margin on every side, then cut to the clip; no overlap leaves empty bounds.
    constexpr int PAD = 2;
    const int x0 = pixel(std::floor(left)) - PAD, y0 = pixel(std::floor(top)) - PAD;
    const SDL_Rect box{x0, y0, pixel(std::ceil(right)) + PAD - x0,
                       pixel(std::ceil(bottom)) + PAD - y0};
    if (!SDL_IntersectRect(&box, &clip, &c.bounds)) c.bounds = {0, 0, 0, 0};
}

// A pixel in from its edges for rounding; empty when the draw may let anything below show
// through.
SDL_Rect Graphics::Painter::SolidCover(const Command& c, unsigned generation) const {
    const State& g = c.state;
    // Only upright, fully opaque Image and ImageRect draws with alpha or solid blending whose
    // frame is ready can count; any other gives an empty rectangle.
    if ((c.op != Command::Op::Image && c.op != Command::Op::ImageRect) || !c.image ||
        g.rotation != 0 || ToByte(g.alpha) != 255 ||
        (g.blend != BlendMode::Alpha && g.blend != BlendMode::Solid) ||
        !Prepare(generation, *c.image, c.frame)) {
        return {};
    }
    // rows is the frame's span of solid rows, first included and second not; an empty span means
    // no cover.
    const auto rows = Image::Textures::SolidRowsOf(*c.image, c.frame);
    if (rows.second <= rows.first) return {};
    const auto& v = c.v;
    const float w = static_cast<float>(c.image->Width()), h = static_cast<float>(c.image->Height());
    if (w <= 0 || h <= 0) return {};
    // The same scale and handle ExecuteImage uses for these two ops.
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
    // E.g. a left edge at 10.3 inside the clip starts the cover at 12; an edge at or past the clip
    // takes the clip's edge.
    const int x0 =
        edges[0] <= static_cast<float>(clip.x) ? clip.x : static_cast<int>(std::ceil(edges[0])) + 1;
    const int y0 =
        edges[1] <= static_cast<float>(clip.y) ? clip.y : static_cast<int>(std::ceil(edges[1])) + 1;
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

// Fills the clip with colour v[0..2] at full alpha, without blending. covered is the next draw's
// sure cover; when it overlaps the clip, only the strips around it are filled.
void Graphics::Painter::ExecuteCls(const State& g, const std::array<float, 10>& v,
                                   const SDL_Rect& covered) {
    SDL_Renderer* r = window.Renderer();
    SDL_SetRenderDrawColor(r, ClampByte(static_cast<int>(v[0])), ClampByte(static_cast<int>(v[1])),
                           ClampByte(static_cast<int>(v[2])), 255);
    const SDL_Rect area = DrawClip(g);
    SDL_Rect inside{};
    if (SDL_IntersectRect(&covered, &area, &inside)) {
        // A solid picture drawn next paints over most of it (a screen's backdrop): only
        // the strips round it are cleared.
        const int right = inside.x + inside.w, bottom = inside.y + inside.h;
        // Top and bottom strips span the full width; left and right ones span the cover's height.
        // Empty strips are skipped.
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

// Image uses the picture at the state scale with handle v[2], v[3]; ImageRect stretches it to v[2]
// by v[3] with handle v[4], v[5]; SubImageRect draws source part v[4..7], cut to whole pixels, at
// v[2] by v[3] with its handle made relative to the part.
void Graphics::Painter::ExecuteImage(const Command& c, unsigned generation) {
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

// Unturned, the two corners are mapped and ordered, so negative sizes or scales still give a
// positive rectangle; turned, the four corners go through Transform as an untextured quad.
void Graphics::Painter::ExecuteRect(const State& g, float x, float y, float w, float h) {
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

void Graphics::Painter::ExecuteOval(const State& g, float x, float y, float w, float h) {
    if (w == 0 || h == 0) return;
    SetDrawColour(g);
    SDL_Color colour{ClampByte(g.colorR), ClampByte(g.colorG), ClampByte(g.colorB),
                     ToByte(g.alpha)};
    // Enough rim points that no edge is longer than a few real pixels.
    float realSize = std::fabs(w * g.scaleX) * RatioX(g) + std::fabs(h * g.scaleY) * RatioY(g);
    // E.g. 100 by 50 at scale and ratio 1 gives 150 segments; tiny ovals keep 12, and huge ones
    // stop at 256.
    const int segments = std::clamp(static_cast<int>(realSize), 12, 256);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<size_t>(segments) + 1);
    const float rx = w / 2, ry = h / 2;
    // A triangle fan: the centre first, then rim points starting at angle 0.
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
        // The last triangle wraps back to rim point 1.
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
    }
    SDL_RenderGeometry(window.Renderer(), nullptr, vertices.data(),
                       static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Graphics::Painter::ExecuteLine(const State& g, float x1, float y1, float x2, float y2) {
    SetDrawColour(g);
    // Both ends go through Transform from the start point, so scale and rotation act about (x1,
    // y1).
    SDL_FPoint a = Transform(g, x1, y1, 0, 0);
    SDL_FPoint b = Transform(g, x1, y1, x2 - x1, y2 - y1);
    SDL_RenderDrawLineF(window.Renderer(), a.x, a.y, b.x, b.y);
}

void Graphics::Painter::ExecuteText(const State& g, const std::string& text, float x, float y,
                                    unsigned generation) {
    // The glyph atlas becomes an image on first use and is kept until Close.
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

}  // namespace platform
