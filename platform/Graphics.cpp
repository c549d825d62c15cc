#include "platform/Graphics.h"

#include <SDL.h>

#include <algorithm>

#include "platform/DrawList.h"
#include "platform/FramePacer.h"
#include "platform/GraphicsWindow.h"
#include "platform/ImageFont.h"
#include "platform/Painter.h"
#include "platform/SdlColour.h"

namespace platform {

namespace {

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

// The parts of an open context: the window, the draws recorded for the frame, the painter
// that does them, and the record of the shown frame they are compared with.
struct Graphics::Impl {
    GraphicsWindow window;
    FramePacer pacer;
    Painter painter{window};
    DrawList list;
    using Command = DrawList::Command;
    std::vector<Command> shown;  // the draws of the picture the window shows
    int shownW = -1, shownH = -1;
    std::vector<SDL_Rect> changes;  // the parts of the frame being drawn again
    // How the last FindChanges paired the frame's draws with the shown ones.
    size_t same = 0, sameEnd = 0;
    bool paired = false;
    int clsR = 0, clsG = 0, clsB = 0;
    uint64_t framesDrawn = 0, framesUnchanged = 0, framesInPart = 0;

    // Everything collected so far goes to the renderer. Measured draws (the frame's end)
    // leave out what later solid pictures paint over.
    void Flush(const Graphics& graphics, bool measured = false) {
        if (!window.Renderer()) {
            list.Clear();
            return;
        }
        std::vector<DrawList::Command>& draws = list.draws;
        if (list.drawn < draws.size()) {
            painter.Refresh(graphics.state);
            window.DrawOnCanvas();
        }
        if (!measured) {
            for (; list.drawn < draws.size(); ++list.drawn) {
                painter.Execute(draws[list.drawn], graphics.generation,
                                list.drawn + 1 < draws.size() ? &draws[list.drawn + 1] : nullptr);
            }
            return;
        }
        painter.FindCovers(list, list.drawn, graphics.generation);
        const SDL_Rect whole{0, 0, window.OutW(), window.OutH()};
        for (; list.drawn < draws.size(); ++list.drawn)
            painter.DrawVisible(list, list.drawn, whole, graphics.generation);
    }

    // Whether the shown picture is of the output's present size.
    bool SameSize() const { return shownW == window.OutW() && shownH == window.OutH(); }

    // Whether the frame looks as the shown one does, draw for draw.
    bool LooksAsShown() const {
        const std::vector<Command>& pending = list.draws;
        if (pending.size() != shown.size()) return false;
        for (size_t i = 0; i < pending.size(); ++i) {
            if (!pending[i].LooksLike(shown[i])) return false;
        }
        return true;
    }

    // Where the new frame differs from the shown one, as a few rectangles: the draws that
    // differ, old and new, after the run of equal draws at either end. False when so much
    // differs that the whole frame is better drawn again: parts cost about what their area
    // does, plus a little for each draw they go through again.
    bool FindChanges() {
        std::vector<Command>& pending = list.draws;
        changes.clear();
        // A part is drawn again from nothing only when the frame starts by clearing it all.
        if (pending.empty() || pending.front().op != Command::Op::Cls ||
            !painter.ViewportIsWhole(pending.front().state)) {
            return false;
        }
        auto add = [&](const SDL_Rect& r) { AddPart(changes, r); };
        const size_t n = pending.size(), m = shown.size();
        same = sameEnd = 0;
        while (same < n && same < m && pending[same].LooksLike(shown[same])) ++same;
        while (sameEnd < n - same && sameEnd < m - same &&
               pending[n - 1 - sameEnd].LooksLike(shown[m - 1 - sameEnd])) {
            ++sameEnd;
        }
        paired = n == m;
        for (size_t i = same; i < n - sameEnd; ++i) {
            if (paired && pending[i].LooksLike(shown[i])) continue;
            add(pending[i].bounds);
            if (paired) add(shown[i].bounds);
        }
        if (!paired) {
            for (size_t i = same; i < m - sameEnd; ++i) add(shown[i].bounds);
        }
        // A draw that moved by less than a pixel is drawn as it is shown, where a part reaches
        // it: moved there only, it would be cut where the part ends.
        for (size_t i = 0; i < n; ++i) {
            const Command* old = ShownOf(i);
            if (!old || !pending[i].LooksLike(*old) || pending[i] == *old) continue;
            Image* image = pending[i].image;  // the same picture (same serial), alive
            pending[i] = *old;
            pending[i].image = image;
        }
        SeparateParts(changes);
        long long area = 0;
        for (const SDL_Rect& r : changes) area += Area(r);
        return area * 5 <= 4LL * window.OutW() * window.OutH();
    }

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
        painter.FindCovers(list, 0, generation);
        for (const SDL_Rect& changed : changes) {
            painter.DrawOnly(changed);
            for (size_t i = 0; i < list.draws.size(); ++i) {
                // A draw that covers part of this one is sure to be drawn here too: the bounds
                // of a draw hold all it covers.
                if (SDL_HasIntersection(&list.draws[i].bounds, &changed))
                    painter.DrawVisible(list, i, changed, generation);
            }
        }
        painter.DrawWhole();
        list.drawn = list.draws.size();
    }

    // The list's draws are now those of the picture the window shows; the list is left empty.
    void Shown() {
        shown.swap(list.draws);
        list.Clear();
        shownW = window.OutW();
        shownH = window.OutH();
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
    impl->painter.Open(state);
    impl->framesDrawn = impl->framesUnchanged = impl->framesInPart = 0;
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
    // The font's textures go while their renderer lives.
    impl->painter.Close();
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
    impl->painter.Refresh(state);
    window.KeepCanvas();
    for (DrawList::Command& c : list.draws) impl->painter.Measure(c);
    // A draw done early (a grab, a picture going) leaves the frame to be drawn whole.
    const bool comparable = !window.Stale() && list.drawn == 0 && impl->SameSize();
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
            impl->Shown();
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
    impl->painter.EndFrame();
    impl->Shown();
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
    return impl->painter.PixelsFilled();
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
    for (int f = 0; f < image.Frames(); ++f) impl->painter.Prepare(generation, image, f);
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
