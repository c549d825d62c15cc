/*
 * Graphics records each draw call into a DrawList, tagged with the current State, and does the
 * drawing in Flip. Flip measures the frame's draws and compares them with the frame the window
 * shows, through FrameDiff. It then skips the frame, redraws only the rectangles that changed, or
 * draws everything while leaving out what later solid pictures cover. It then presents and paces
 * with FramePacer. A file-level pointer to the open context lets the static ImageGone flush
 * pending draws before an image goes. Grab flushes too, so that it reads what the frame has drawn
 * so far.
 */
#include "platform/Graphics.h"

#include <SDL.h>

#include <algorithm>

#include "platform/DrawList.h"
#include "platform/FrameDiff.h"
#include "platform/FramePacer.h"
#include "platform/GraphicsWindow.h"
#include "platform/ImageFont.h"
#include "platform/Painter.h"
#include "platform/SdlColour.h"

namespace platform {

// The parts of an open context: the window, the draws recorded for the frame, the painter
// that does them, and the record of the shown frame they are compared with.
struct Graphics::Impl {
    GraphicsWindow window;
    FramePacer pacer;
    // Members are built in declaration order, so window already exists when painter and diff take
    // references to it; moving window below them would hand them an unbuilt object.
    Painter painter{window};
    DrawList list;
    FrameDiff diff{window, painter};
    // The clear colour lives here rather than in State, so Open can clear the new window with it
    // before any Cls is recorded.
    int clsR = 0, clsG = 0, clsB = 0;
    // Open resets these to zero. A frame drawn in part counts in both framesInPart and
    // framesDrawn, because the part path in Flip falls through to the common ending.
    uint64_t framesDrawn = 0, framesUnchanged = 0, framesInPart = 0;

    // Everything collected so far goes to the renderer. Measured draws (the frame's end)
    // leave out what later solid pictures paint over.
    void Flush(const Graphics& graphics, bool measured = false) {
        // With no renderer, the recorded draws are dropped, not kept for later.
        if (!window.Renderer()) {
            list.Clear();
            return;
        }
        std::vector<DrawList::Command>& draws = list.draws;
        // list.drawn counts the draws already executed, so the painter is refreshed and pointed at
        // the canvas only when some remain.
        if (list.drawn < draws.size()) {
            painter.Refresh(graphics.state);
            window.DrawOnCanvas();
        }
        if (!measured) {
            // The unmeasured path runs each remaining draw in order and passes the one after it
            // (null for the last).
            for (; list.drawn < draws.size(); ++list.drawn) {
                painter.Execute(draws[list.drawn], graphics.generation,
                                list.drawn + 1 < draws.size() ? &draws[list.drawn + 1] : nullptr);
            }
            return;
        }
        // FindCovers starts at list.drawn, so only the not-yet-done draws are weighed; each is
        // then drawn clipped to the whole output.
        painter.FindCovers(list, list.drawn, graphics.generation);
        const SDL_Rect whole{0, 0, window.OutW(), window.OutH()};
        for (; list.drawn < draws.size(); ++list.drawn)
            painter.DrawVisible(list, list.drawn, whole, graphics.generation);
    }
};

namespace {
// Open sets this pointer, and Close clears it only when it still points at the context being
// closed.
Graphics* openGraphics = nullptr;  // the one open context, if any
// RequestRedraw is static, so it can only set this flag. The next Flip consumes it once and marks
// the window stale, which stops that frame from being compared with the shown one.
bool redrawRequested = false;
}  // namespace

Graphics::Graphics() : impl(std::make_unique<Impl>()) {}

Graphics::~Graphics() {
    Close();
}

std::vector<std::string> Graphics::Drivers() {
    std::vector<std::string> names;
    // SDL reports an error as a negative count; the loop then does not run and the list is empty.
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
    // Only display 0 is asked; a mode SDL fails to describe is skipped.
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
    // On failure this returns an all-zero DisplayMode.
    if (!GraphicsWindow::VideoStarted() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return {};
    return {mode.w, mode.h, GraphicsWindow::DepthOf(mode.format), mode.refresh_rate};
}

bool Graphics::Open(const ContextSettings& wanted, std::string& error) {
    // The old context goes first, so its renderer and textures are released before the new window
    // opens.
    Close();
    if (!impl->window.Open(wanted, error)) return false;
    impl->pacer.Restart();
    settings = wanted;
    // A new generation tells uploads cached under the previous renderer that they are stale.
    ++generation;
    impl->painter.Open(state);
    impl->framesDrawn = impl->framesUnchanged = impl->framesInPart = 0;
    openGraphics = this;
    SDL_Renderer* renderer = impl->window.Renderer();
    // The new renderer starts cleared to the clear colour, opaque, before any frame is flipped.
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
    // The shown draws belonged to the old renderer, so a later frame must not be compared with
    // them.
    impl->diff.Clear();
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
    // When there is no renderer, both sizes stay 0.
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
    // Without a window, or with an empty icon, nothing happens.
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
    // The title is stored even when no window is open, so Settings reports it and a later Open can
    // use it.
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
    // This does anything only once SDL's video system has started.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void Graphics::MovePointer(int x, int y) {
    SDL_Window* window = impl->window.Window();
    if (window) SDL_WarpMouseInWindow(window, x, y);
}

void Graphics::SetVirtualResolution(float width, float height) {
    // Non-positive sizes are ignored and the old resolution stays, since real pixel positions
    // divide by the virtual size.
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
    // The clear colour is stored in the command when Cls is called, so a later SetClsColor does
    // not change this frame's clear.
    auto& c = impl->list.Add(DrawList::Command::Op::Cls, state);
    c.v = {static_cast<float>(impl->clsR), static_cast<float>(impl->clsG),
           static_cast<float>(impl->clsB)};
}

void Graphics::Flip(int sync) {
    GraphicsWindow& window = impl->window;
    DrawList& list = impl->list;
    FrameDiff& diff = impl->diff;
    if (!window.Renderer()) return;
    window.SetVsync(sync == 1);
    if (redrawRequested) {
        redrawRequested = false;
        window.MarkStale();
    }
    impl->painter.Refresh(state);
    window.KeepCanvas();
    // Every draw is measured before the frame is compared or drawn.
    for (DrawList::Command& c : list.draws) impl->painter.Measure(c);
    // A draw done early (a grab, a picture going) leaves the frame to be drawn whole.
    const bool comparable = !window.Stale() && list.drawn == 0 && diff.SameSize();
    // When the frame's draws match the shown ones one for one (say the same 40 draws in the same
    // order), nothing is drawn or presented, and only the pacer runs.
    if (comparable && diff.LooksAsShown(list)) {
        // The window already shows this picture, to the pixel; only the frame's time passes.
        list.Clear();
        ++impl->framesUnchanged;
        impl->pacer.Pace();
        return;
    }
    // Parts need the shown picture under them: in the window, or on the canvas.
    bool presented = false;  // by the renderer's own present
    // FindChanges returns false when there is no whole-output clear first, or when the changed
    // area exceeds four fifths of the output (for 1000×1000 pixels, more than 800000); the else
    // branch then draws everything.
    if (comparable && window.KeepsPicture() && diff.FindChanges(list)) {
        // An empty list means every differing draw had no area. AddPart drops rectangles of zero
        // or negative size.
        if (diff.Changes().empty()) {
            // What changed is out of sight: nothing to draw or show, but it is now the frame
            // the window stands for.
            diff.Shown(list);
            ++impl->framesUnchanged;
            impl->pacer.Pace();
            return;
        }
        diff.DrawParts(list, generation);
        ++impl->framesInPart;
        // Present is given the changed rectangles, so only they need reach the window.
        presented = window.Present(&diff.Changes());
    } else {
        impl->Flush(*this, true);
        presented = window.Present();
    }
    // The shown record and counters are updated on both paths, after presenting.
    impl->painter.EndFrame();
    diff.Shown(list);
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
    // The list is flushed, unmeasured, only when it still holds a draw of this image that has not
    // been done.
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
    // Each frame is prepared under the current generation.
    for (int f = 0; f < image.Frames(); ++f) impl->painter.Prepare(generation, image, f);
}

void Graphics::DrawImage(Image& image, float x, float y, int frame) {
    // A frame index out of range is dropped silently, as is any draw made while no renderer is
    // open.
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
    // A source rectangle of zero or negative size is dropped too; the scale w / sw would otherwise
    // divide by it.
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
    // Zero-sized ovals are not recorded, but negative sizes pass through.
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
    // The width is that of the longest line in glyphs. For "ab\ncde", column reaches 2, resets at
    // the break, then reaches 3, giving 3 cell widths.
    int widest = 0, column = 0;
    for (int glyph : ImageFont::Glyphs(text)) {
        column = glyph == ImageFont::LINE_BREAK ? 0 : column + 1;
        widest = std::max(widest, column);
    }
    return widest * ImageFont::CellWidth();
}

int Graphics::TextHeight(const std::string& text) {
    // Every '\n' adds a line, a trailing one included: "a\n" is 2 cell heights.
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
    // A negative size reaches to the output's edge from x or y. With x = -10 and w = -1, w becomes
    // outW + 10, and the intersection below trims it to 0..outW.
    if (w < 0) w = outW - x;
    if (h < 0) h = outH - y;
    SDL_Rect want{x, y, w, h}, whole{0, 0, outW, outH}, rect;
    // A rectangle wholly outside the output gives an empty Pixmap.
    if (!SDL_IntersectRect(&want, &whole, &rect)) return {};
    Pixmap out(rect.w, rect.h);
    // The rows are packed at 4 bytes a pixel, matching the Pixmap's RGBA32 layout; a failed read
    // gives an empty Pixmap.
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, out.Data(), rect.w * 4) !=
        0) {
        return {};
    }
    return out;
}

}  // namespace platform
