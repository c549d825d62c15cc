#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/TextureHandle.h"

namespace platform {

struct ContextSettings;

// The window and its renderer: opening them, the canvas a frame is drawn on where a present
// loses the window's picture, and showing a drawn frame, whole or in parts.
class GraphicsWindow {
public:
    // Starts SDL's video subsystem on first need and keeps it for the rest of the run: quitting
    // it closes the display connection, and a reconnect can fail (an X server with no other
    // client resets when the last one leaves), so a reopen or a mode query must not drop it.
    static bool VideoStarted();
    // Bytes of a pixel times 8.
    static int DepthOf(Uint32 format);
    // The mode list entry of the main display that matches; refresh 0 (unknown) matches any
    // hertz, and hertz 0 asks for any refresh.
    static bool FindMode(int width, int height, int depth, int hertz, SDL_DisplayMode& found);

    // Makes the window and its renderer; false with error, and nothing open, on failure.
    bool Open(const ContextSettings& wanted, std::string& error);
    // The canvas, then the renderer (which frees any texture still alive), then the window.
    void Close();

    SDL_Window* Window() const { return window.get(); }
    SDL_Renderer* Renderer() const { return renderer.get(); }
    // What textures are made for: their deleters follow whether it still lives.
    const std::shared_ptr<SDL_Renderer>& SharedRenderer() const { return renderer; }
    // E.g. "opengl 4.5 (llvmpipe ...)" or "software"; empty when closed.
    std::string RendererName() const;
    // SDL's software renderer, which draws into the window's own surface.
    bool Software() const { return software; }

    // Picks up a change of the output size (a resized window); true when it changed.
    bool RefreshSize();
    // The output size in real pixels as of the last RefreshSize.
    int OutW() const { return outW; }
    int OutH() const { return outH; }

    // Whether a present waits for the vertical blank, as far as the renderer can.
    void SetVsync(bool wanted);
    // A present is held back to the vertical blank.
    bool WaitsForBlank() const { return hardVsync; }

    // The window's picture cannot be trusted (new, uncovered, resized): the next frame is
    // drawn whole.
    bool Stale() const { return stale; }
    void MarkStale() { stale = true; }
    void MarkFresh() { stale = false; }
    // The picture outlives a present, in the window or on the canvas: parts of the next frame
    // can be drawn over it.
    bool KeepsPicture() const { return windowKeepsPicture || canvas; }

    // A canvas of the output's size when the renderer needs one; a new one holds nothing yet,
    // so the next frame is drawn whole.
    void KeepCanvas();
    // Drawing goes to the canvas, when there is one, or to the window.
    void DrawOnCanvas();
    void DrawOnWindow();
    // Counts the changes of drawing target: a target has its own clip rectangle, so whoever
    // set one sets it again after a change.
    unsigned TargetChanges() const { return targetChanges; }

    // The drawn picture to the window; parts, when given, are all that changed in it, and
    // only they are copied where the window keeps its picture (a present copies the whole
    // window). True when the present was the renderer's own, which may wait for the blank.
    bool Present(const std::vector<SDL_Rect>* parts = nullptr);

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };

    // The software renderer accepts the vsync flag but presents at once.
    bool CanWaitForBlank() const;
    // Whether what was drawn before a present is still there after it.
    bool PresentKeepsPicture();
    // Finds GLX_MESA_copy_sub_buffer, where the GL driver has it.
    void FindCopySubBuffer();

    std::unique_ptr<SDL_Window, WindowDeleter> window;
    std::shared_ptr<SDL_Renderer> renderer;
    bool software = false;
    int outW = 0, outH = 0;
    int vsync = -1;  // what the renderer was last set to: 1, 0, or -1 unknown
    bool hardVsync = false;
    bool stale = true;
    // A renderer whose window loses its picture at each present draws into this instead, and
    // it is copied to the window; the software one keeps the window's picture as it is.
    TextureHandle canvas;
    int canvasW = 0, canvasH = 0;
    // The window's picture outlives a present (a present that copies, as a software
    // rasteriser's does, rather than swaps): then the picture needs no canvas.
    bool windowKeepsPicture = false;
    bool onCanvas = false;  // the renderer draws into the canvas now
    unsigned targetChanges = 0;
    // GLX_MESA_copy_sub_buffer: it copies part of the picture drawn to the window, where a
    // present copies all of it. Display and window are X11's.
    using CopySubBuffer = void (*)(void* display, unsigned long window, int x, int y, int w, int h);
    CopySubBuffer copySubBuffer = nullptr;
    void* glxDisplay = nullptr;
    unsigned long glxWindow = 0;
};

}  // namespace platform
