// What a bare window costs on this display and renderer, to read the idle bench's figures
// against: a window of the game's size through the same drawing layer, showing one picture
// and left alone; then the same window with a band of cloud drifting over a third of it as
// the title's does (a step a pixel, 20 steps a second), without the title's house, oak and
// logo. Prints the share of one core (every thread of the process) and the resident and peak
// resident memory of each. The renderer is SDL's choice: SDL_RENDER_DRIVER picks it.
//   build/bench_window_floor [SECONDS]
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/ResidentMemory.h"
#include "platform/Event.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

namespace {

constexpr int WIDTH = 1024, HEIGHT = 768, BAND = 300;
constexpr double STEPS_PER_SECOND = 20;

double CpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// An evening sky, darker at the top.
platform::Pixmap Sky() {
    platform::Pixmap sky(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            uint8_t* p = sky.At(x, y);
            p[0] = static_cast<uint8_t>(60 + y * 150 / HEIGHT);
            p[1] = static_cast<uint8_t>(40 + y * 60 / HEIGHT);
            p[2] = static_cast<uint8_t>(110 - y * 40 / HEIGHT);
            p[3] = 255;
        }
    }
    return sky;
}

// Soft clouds over the whole band, never quite clear, so a step changes all of it.
platform::Pixmap Clouds() {
    platform::Pixmap clouds(WIDTH, BAND);
    for (int y = 0; y < BAND; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const double puff =
                0.5 + 0.25 * std::sin(x * 0.0245) + 0.25 * std::sin(y * 0.031 + x * 0.011);
            uint8_t* p = clouds.At(x, y);
            p[0] = 220;
            p[1] = 190;
            p[2] = 210;
            p[3] = static_cast<uint8_t>(20 + 150 * puff);
        }
    }
    return clouds;
}

struct Figures {
    double cpu, rss, peak;
};

// Shows the sky (and the band when drifting) for the given seconds, a frame a tick as the
// game's loop does.
Figures Idle(platform::Graphics& g, platform::Image& sky, platform::Image* clouds, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const double cpu0 = CpuSeconds();
    double elapsed = 0;
    while (elapsed < seconds) {
        platform::Event event;
        while (platform::Input::Poll(event)) {
        }
        g.ResetState();
        g.Cls();
        g.SetBlend(platform::BlendMode::Solid);
        g.DrawImage(sky, 0, 0);
        g.SetBlend(platform::BlendMode::Alpha);
        if (clouds) {
            const float left = static_cast<float>(
                std::fmod(std::floor(elapsed * STEPS_PER_SECOND), static_cast<double>(WIDTH)));
            g.DrawImage(*clouds, left, 0);
            g.DrawImage(*clouds, left - WIDTH, 0);
        }
        g.Flip(1);
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return {100 * (CpuSeconds() - cpu0) / elapsed, StatusMib("VmRSS"), StatusMib("VmHWM")};
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    platform::Graphics g;
    platform::ContextSettings settings;
    settings.width = WIDTH;
    settings.height = HEIGHT;
    settings.title = "Window floor";
    std::string error;
    if (!g.Open(settings, error)) {
        std::fprintf(stderr, "window_floor: %s\n", error.c_str());
        return 1;
    }
    g.SetVirtualResolution(WIDTH, HEIGHT);
    auto sky = platform::Image::FromPixmap(Sky(), platform::Image::FILTERED);
    auto clouds = platform::Image::FromPixmap(Clouds(), platform::Image::FILTERED);
    const std::string renderer = g.RendererName();
    const std::string name = renderer.substr(0, renderer.find(' '));
    auto print = [&](const char* what, const Figures& f) {
        std::printf("Floor: %-9s %-6s %6.1f %8.1f %8.1f\n", name.c_str(), what, f.cpu, f.rss,
                    f.peak);
    };
    print("bare", Idle(g, *sky, nullptr, seconds));
    print("band", Idle(g, *sky, clouds.get(), seconds));
    return 0;
}
