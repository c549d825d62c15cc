#include "platform/FramePacer.h"

#include <chrono>
#include <thread>

#include "platform/Clock.h"

namespace platform {

void FramePacer::Pace(double period) {
    double now = Clock::MillisecsPrecise();
    if (nextFrame > now) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(nextFrame - now));
        now = nextFrame;
    }
    // The first frame, or one after a long stall, starts afresh rather than rushing frames
    // to catch up.
    const bool afresh = nextFrame <= 0 || nextFrame < now - period;
    nextFrame = (afresh ? now : nextFrame) + period;
}

}  // namespace platform
