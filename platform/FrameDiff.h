#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Graphics.h"

namespace platform {

class GraphicsWindow;

// A frame's draws against those of the picture the window shows: whether the frame looks the
// same, and if not, the few rectangles where it differs, so that only they are drawn again.
class Graphics::FrameDiff {
public:
    using Command = DrawList::Command;

    FrameDiff(GraphicsWindow& window, Painter& painter) : window(window), painter(painter) {}

    // Whether the shown picture is of the output's present size.
    bool SameSize() const;
    // Whether the frame looks as the shown one does, draw for draw.
    bool LooksAsShown(const DrawList& list) const;
    // Where the new frame differs from the shown one, as a few rectangles: the draws that
    // differ, old and new, after the run of equal draws at either end. False when so much
    // differs that the whole frame is better drawn again: parts cost about what their area
    // does, plus a little for each draw they go through again.
    bool FindChanges(DrawList& list);
    // The parts the last FindChanges found.
    const std::vector<SDL_Rect>& Changes() const { return changes; }
    // Draws again only the parts that changed: every draw that reaches into a part, clipped
    // to it, in order.
    void DrawParts(DrawList& list, unsigned generation);
    // The list's draws are now those of the picture the window shows; the list is left empty.
    void Shown(DrawList& list);
    // Nothing is shown (the renderer went).
    void Clear() { shown.clear(); }

private:
    // The shown draw that the frame's draw i stands in for, if any.
    const Command* ShownOf(const DrawList& list, size_t i) const;

    GraphicsWindow& window;
    Painter& painter;
    std::vector<Command> shown;  // the draws of the picture the window shows
    int shownW = -1, shownH = -1;
    std::vector<SDL_Rect> changes;  // the parts of the frame being drawn again
    // How the last FindChanges paired the frame's draws with the shown ones.
    size_t same = 0, sameEnd = 0;
    bool paired = false;
};

}  // namespace platform
