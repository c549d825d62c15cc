/*
 * Opens an SDL window with a renderer, taken from the asked driver or, failing that, from SDL's
 * software one, and works out how a drawn frame reaches the screen. Open sends two test presents
 * to see whether the window keeps its picture. Where it does not, KeepCanvas makes a target
 * texture of the output's size, DrawOnCanvas and DrawOnWindow switch drawing between it and the
 * window, and Present copies the whole canvas over. Where the picture is kept, Present can copy
 * just the changed rectangles, through the window surface for the software renderer or through
 * glXCopySubBufferMESA under X11. RefreshSize must run before KeepCanvas so that the canvas
 * follows the current output size.
 */
#include "platform/GraphicsWindow.h"

#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>

#include "platform/Graphics.h"

namespace platform {

namespace {

// glGetString, reached through SDL so the layer needs no GL headers.
std::string GlString(unsigned name) {
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up on each call. A null entry point (no GL context, or no such function) gives an
    // empty string, as does a null result from GL.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = get ? get(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

bool GraphicsWindow::VideoStarted() {
    // Starts the subsystem only when it is not already running; SDL_InitSubSystem returns 0 on
    // success.
    return SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

int GraphicsWindow::DepthOf(Uint32 format) {
    // E.g. ARGB8888, at 4 bytes a pixel, gives 32.
    return SDL_BYTESPERPIXEL(format) * 8;
}

bool GraphicsWindow::FindMode(int width, int height, int depth, int hertz, SDL_DisplayMode& found) {
    // Only display 0 is searched. A negative count from an SDL error skips the loop, and the
    // result is false.
    int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
        if (mode.w != width || mode.h != height || DepthOf(mode.format) != depth) continue;
        // E.g. hertz 60 rejects a 75 Hz entry but takes one that reports 0. The first fitting
        // entry in SDL's order wins.
        if (hertz != 0 && mode.refresh_rate != 0 && mode.refresh_rate != hertz) continue;
        found = mode;
        return true;
    }
    return false;
}

bool GraphicsWindow::Open(const ContextSettings& wanted, std::string& error) {
    if (!VideoStarted()) {
        error = std::string("Cannot start the video system: ") + SDL_GetError();
        return false;
    }
    // A nonzero depth is what asks for full screen; depth 0 gives a plain window of the asked
    // size.
    const bool fullScreen = wanted.depth != 0;
    SDL_DisplayMode mode{};
    // The mode is looked up before the window is made, so a missing mode fails with nothing to
    // tear down.
    if (fullScreen && !FindMode(wanted.width, wanted.height, wanted.depth, wanted.hertz, mode)) {
        error = "No full-screen mode " + std::to_string(wanted.width) + "x" +
                std::to_string(wanted.height) + "x" + std::to_string(wanted.depth) + " at " +
                std::to_string(wanted.hertz) + "Hz";
        return false;
    }
    Uint32 windowFlags = wanted.borderless ? SDL_WINDOW_BORDERLESS : 0;
    // The unique_ptr destroys the window on every early return below, so a failure leaves nothing
    // open.
    std::unique_ptr<SDL_Window, WindowDeleter> opened(
        SDL_CreateWindow(wanted.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         wanted.width, wanted.height, windowFlags));
    if (!opened) {
        error = "Cannot create a window of " + std::to_string(wanted.width) + "x" +
                std::to_string(wanted.height) + ": " + SDL_GetError();
        return false;
    }
    // The display mode is set before the switch, so full screen uses that exact mode.
    if (fullScreen) {
        if (SDL_SetWindowDisplayMode(opened.get(), &mode) != 0 ||
            SDL_SetWindowFullscreen(opened.get(), SDL_WINDOW_FULLSCREEN) != 0) {
            error = "Cannot switch to full screen at " + std::to_string(wanted.width) + "x" +
                    std::to_string(wanted.height) + ": " + SDL_GetError();
            return false;
        }
    }

    // SDL turns batching off when the driver is named; we never touch the renderer behind
    // SDL's back, so it stays on.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 vsyncFlag = wanted.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* made = nullptr;
    // The driver "software" skips the accelerated try. Any other name goes into the hint, and a
    // failure falls through to the software renderer below.
    if (wanted.driver != "software") {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, wanted.driver.c_str());
        made = SDL_CreateRenderer(opened.get(), -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    }
    if (!made) {
        // The hint is set to software as well, so the driver named earlier cannot steer this
        // second try.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        made = SDL_CreateRenderer(opened.get(), -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
    }
    if (!made) {
        error = std::string("Cannot create a renderer: ") + SDL_GetError();
        return false;
    }

    // The members change only now that a renderer exists, so a failure above leaves them as they
    // were.
    window = std::move(opened);
    // The renderer is destroyed with SDL_DestroyRenderer once its last shared owner lets go.
    renderer = std::shared_ptr<SDL_Renderer>(made, SDL_DestroyRenderer);
    // Vsync counts as real only when it was asked for and the renderer reports it and is not the
    // software one.
    hardVsync = wanted.vsync && CanWaitForBlank();
    // Taken from the name the renderer reports, so a fallback from a named driver to software is
    // caught too.
    software = RendererName() == "software";
    // The software renderer draws into the window's own surface, which keeps its picture.
    // ROSEWICK_DRAW_ON_CANVAS=1 takes the canvas anyway, for checking that way on any machine.
    const char* forceCanvas = std::getenv("ROSEWICK_DRAW_ON_CANVAS");
    // The probe in PresentKeepsPicture is skipped for software and when the variable forces the
    // canvas. It presents twice, so it runs before any real frame.
    windowKeepsPicture =
        software || (!(forceCanvas && std::string(forceCanvas) == "1") && PresentKeepsPicture());
    // Needs software and windowKeepsPicture already set, and runs while no canvas exists.
    FindCopySubBuffer();
    // Records the state set at creation, so a later SetVsync with the same value returns at once.
    vsync = wanted.vsync ? 1 : 0;
    outW = outH = -1;  // forces the clip rectangle onto the new renderer
    stale = true;
    return true;
}

void GraphicsWindow::Close() {
    // The canvas goes first, because its texture belongs to the renderer that is reset next.
    canvas.reset();
    onCanvas = false;
    renderer.reset();
    window.reset();
    software = false;
    // Zero rather than Open's -1: with no renderer RefreshSize reads 0x0, which then counts as no
    // change.
    outW = outH = 0;
}

std::string GraphicsWindow::RendererName() const {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0) return "";
    std::string name = info.name ? info.name : "";
    // A prefix match, so any renderer name starting with "opengl" gets the GL version and device
    // appended.
    if (name.rfind("opengl", 0) == 0) {
        constexpr unsigned GL_RENDERER = 0x1F01, GL_VERSION = 0x1F02;
        std::string version = GlString(GL_VERSION), device = GlString(GL_RENDERER);
        // "4.5 (Core Profile) Mesa ..." or "OpenGL ES 3.2 Mesa ...": the first number.
        size_t digit = version.find_first_of("0123456789");
        // Appended piece by piece: GCC 12 at -O2 misreads "x" + string as an overlapping copy.
        if (digit != std::string::npos) {
            // When no space follows, find gives npos, and append takes the rest of the string.
            // E.g. "4.5 (Core Profile)" gives "4.5".
            name.append(" ").append(version, digit, version.find(' ', digit) - digit);
        }
        // An empty device string adds nothing, which leaves e.g. "opengl 4.5".
        if (!device.empty()) name.append(" (").append(device).append(")");
    }
    return name;
}

bool GraphicsWindow::RefreshSize() {
    int w = 0, h = 0;
    // With no renderer the size reads as 0x0.
    if (renderer) SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    // After Open set -1 this always differs, so the first call after an open reports a change.
    if (w == outW && h == outH) return false;
    outW = w;
    outH = h;
    return true;
}

void GraphicsWindow::SetVsync(bool wanted) {
    // Compares with the last setting, so asking for the same state again does nothing.
    if ((wanted ? 1 : 0) == vsync) return;
    // Turning vsync on sets it on the renderer first. hardVsync holds only if that succeeded and
    // CanWaitForBlank agrees; turning it off makes hardVsync false.
    hardVsync = wanted && SDL_RenderSetVSync(renderer.get(), 1) == 0 && CanWaitForBlank();
    // The result of turning vsync off is not checked.
    if (!wanted) SDL_RenderSetVSync(renderer.get(), 0);
    vsync = wanted ? 1 : 0;
}

bool GraphicsWindow::CanWaitForBlank() const {
    SDL_RendererInfo info;
    // Needs a renderer that lists PRESENTVSYNC in its flags and has a name other than software.
    return SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && info.name &&
           std::string(info.name) != "software";
}

void GraphicsWindow::KeepCanvas() {
    // No canvas where the window keeps its picture or where the renderer cannot draw to a texture;
    // drawing then goes straight to the window.
    if (windowKeepsPicture || !SDL_RenderTargetSupported(renderer.get())) return;
    // A canvas already of the current output size is kept; any change of size makes a new one.
    if (canvas && canvasW == outW && canvasH == outH) return;
    // The renderer must leave the old canvas before that canvas is freed.
    DrawOnWindow();
    canvas.reset();
    stale = true;
    // The stale mark stays even when no canvas is made, e.g. for a 0x0 output.
    if (outW <= 0 || outH <= 0) return;
    SDL_Texture* made = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, outW, outH);
    // When the texture cannot be made there is no canvas, so drawing goes to the window and
    // Present presents that.
    if (!made) return;
    canvas = TextureHandle(made, TextureDeleter{renderer});
    canvasW = outW;
    canvasH = outH;
}

void GraphicsWindow::DrawOnCanvas() {
    KeepCanvas();
    // Returns early without a canvas or when already on it, so targetChanges rises only on a real
    // switch.
    if (!canvas || onCanvas) return;
    // A target has its own clip rectangle, starting with none.
    if (SDL_SetRenderTarget(renderer.get(), canvas.get()) != 0) return;
    onCanvas = true;
    ++targetChanges;
}

void GraphicsWindow::DrawOnWindow() {
    if (!onCanvas) return;
    // The result is not checked; the state says window either way.
    SDL_SetRenderTarget(renderer.get(), nullptr);
    onCanvas = false;
    ++targetChanges;
}

// Two presents of different colours, then a look. A swapping present shows the older colour
// or nothing known. The colours are near black, so the window only seems to open dark.
bool GraphicsWindow::PresentKeepsPicture() {
    SDL_Renderer* r = renderer.get();
    const Uint8 marks[2][3] = {{4, 12, 20}, {20, 4, 12}};
    for (const auto& mark : marks) {
        SDL_SetRenderDrawColor(r, mark[0], mark[1], mark[2], 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
    }
    Uint8 seen[4] = {};
    const SDL_Rect corner{0, 0, 1, 1};
    // Reads the top-left pixel after the second present. A failed read counts as losing the
    // picture, which leads to a canvas where targets work.
    if (SDL_RenderReadPixels(r, &corner, SDL_PIXELFORMAT_RGBA32, seen, 4) != 0) return false;
    // Only the second colour means the picture survived; the first colour or anything else means
    // the buffers were swapped.
    return seen[0] == marks[1][0] && seen[1] == marks[1][1] && seen[2] == marks[1][2];
}

void GraphicsWindow::FindCopySubBuffer() {
    copySubBuffer = nullptr;
    // Used only for a GL renderer whose window keeps its picture and that has no canvas.
    if (software || canvas || !windowKeepsPicture) return;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer.get(), &info) != 0 || !info.name ||
        std::strcmp(info.name, "opengl") != 0) {
        return;
    }
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    // Needs an X11 window, because the GLX call takes its display and window handle.
    if (!SDL_GetWindowWMInfo(window.get(), &wm) || wm.subsystem != SDL_SYSWM_X11) return;
    using QueryExtensions = const char* (*)(void*, int);
    auto query =
        reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const char* extensions = query ? query(wm.info.x11.display, 0) : nullptr;
    if (!extensions) return;
    // Padded with spaces so the search matches a whole extension name, never part of a longer one.
    const std::string list = std::string(" ") + extensions + " ";
    if (list.find(" GLX_MESA_copy_sub_buffer ") == std::string::npos) return;
    // The lookup may still give null, and Present then presents the whole window.
    copySubBuffer = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    glxDisplay = wm.info.x11.display;
    glxWindow = wm.info.x11.window;
}

bool GraphicsWindow::Present(const std::vector<SDL_Rect>* parts) {
    // With a canvas, the whole canvas is copied to the window, unblended and unclipped, and then
    // presented in full; parts are not used.
    if (canvas) {
        DrawOnWindow();
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer.get(), canvas.get(), nullptr, nullptr);
    } else if (parts && !parts->empty()) {
        // The software renderer's queued drawing is flushed into the window surface before the
        // rectangles are pushed to the screen.
        if (software) {
            SDL_RenderFlush(renderer.get());
            // If this fails, the code falls through to a full present.
            if (SDL_UpdateWindowSurfaceRects(window.get(), parts->data(),
                                             static_cast<int>(parts->size())) == 0) {
                // False: this copy is not the renderer's own present, so it did not wait for the
                // blank.
                return false;
            }
        } else if (copySubBuffer) {
            // Flushes queued drawing, then copies each rectangle. E.g. with outH 600, a rectangle
            // at y 100 and height 50 starts at row 450 from the bottom.
            SDL_RenderFlush(renderer.get());
            // GL counts rows from the bottom.
            for (const SDL_Rect& r : *parts)
                copySubBuffer(glxDisplay, glxWindow, r.x, outH - r.y - r.h, r.w, r.h);
            return false;
        }
    }
    // Reached with a canvas, with no parts given, or when neither partial copy applies or
    // succeeds.
    SDL_RenderPresent(renderer.get());
    return true;
}

}  // namespace platform
