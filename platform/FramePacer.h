#pragma once

namespace platform {

// Holds frames to about 60 a second by sleeping, where nothing else holds them back: a
// renderer that cannot wait for the vertical blank, or a frame left undrawn as unchanged.
class FramePacer {
public:
    static constexpr double FRAME_MS = 1000.0 / 60.0;

    // Sleeps until the next frame's time, period milliseconds after the last.
    void Pace(double period = FRAME_MS);
    // The next frame starts afresh (a new context).
    void Restart() { nextFrame = 0; }

private:
    double nextFrame = 0;
};

}  // namespace platform
