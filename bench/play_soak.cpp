// Plays hands through the real play logic, nothing drawn, with a scripted player that checks
// the cards after every tick: every hand of every chapter in turn, first with none of the
// shop's items, then with all of them, and round again. Prints hands per second and the first
// rule the cards break; the exit code is 1 on a broken rule or a hand that never ends. The
// game's own lines (thousands a minute) are dropped unless SOAK_GAME_LINES=1.
//   build/bench_play_soak [hands (10000)] [seed (1)]
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchTicks.h"
#include "cards/THUDPowerup.h"
#include "cards/TPowerupKind.h"
#include "framework/Globals.h"
#include "framework/TGame.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "screens/TProgram.h"
#include "screens/play/TGameScreen.h"
#include "tests/support/ScriptedPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    long hands = argc > 1 ? std::atol(argv[1]) : 10000;
    std::string seed = argc > 2 ? argv[2] : "1";
    if (hands < 1) {
        std::fprintf(stderr, "usage: bench_play_soak [hands] [seed]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("ROSEWICK_NO_MESSAGE_BOX", "1", 0);
    setenv("ROSEWICK_SEED", seed.c_str(), 1);
    // A private home so the soak never touches the player's settings.
    auto home = std::filesystem::temp_directory_path() / "rosewick-play-soak";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "run");
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);

    // The report goes where standard output went; the game's lines go nowhere.
    std::fflush(stdout);
    FILE* report = fdopen(dup(STDOUT_FILENO), "w");
    if (!report) return 1;
    const char* lines = std::getenv("SOAK_GAME_LINES");
    if (!lines || std::string(lines) != "1") {
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
    }

    TProgram program;
    program.Loader().RunSplashSequence = [] {};
    if (!program.Startup()) {
        std::fprintf(stderr, "another copy is running\n");
        return 1;
    }
    Game->Fade = 0;
    Game->SuspendedEvent = 0;
    // Through the loading screen to the title, then as a player straight to the play screen.
    if (!BenchStartPlaying("Soak")) return 1;
    TGameScreen* screen = FindScreen<TGameScreen>(ScreenId::Play);

    std::vector<std::pair<int, int>> all;
    for (int c = 1; c <= MAX_CHAPTERS; ++c)
        for (int h = 1; h <= handsPerChapter[static_cast<size_t>(c - 1)]; ++h)
            all.emplace_back(c, h);
    const long round = static_cast<long>(all.size());

    ScriptedPlayer player(*screen);
    player.Frame = BenchTick;
    auto start = Clock::now();
    auto lastReport = start;
    long played = 0;
    int status = 0;
    for (long i = 0; i < hands; ++i) {
        auto [chapter, hand] = all[static_cast<size_t>(i % round)];
        bool shop = (i / round) % 2 == 1;
        // Every hand starts from the same progress, so the hands do not depend on each other's
        // gold or fan.
        SaveData->Init();
        SaveData->showTips = 0;
        // Charges start at nothing with the progress, and in one hand only the Lyre, the
        // quickest, would ever fill: with the shop bought every powerup starts charged, so
        // Cupid's arrows and the Phoenix's fire are played and checked too.
        if (shop)
            for (TPowerupKind kind : ALL_POWERUPS) THUDPowerup::SetCharge(kind, 1000);
        if (!player.PlayHand(chapter, hand, shop)) {
            if (player.Violation.empty())
                std::fprintf(report, "hand %d-%d%s never ended: %s\n", chapter, hand,
                             shop ? " (shop)" : "", player.State().c_str());
            else
                std::fprintf(report, "violation: %s\n", player.Violation.c_str());
            status = 1;
            break;
        }
        played++;
        if (Seconds(Clock::now() - lastReport) >= 30) {
            lastReport = Clock::now();
            std::fprintf(report, "%ld hands, %.1f hands/s\n", played,
                         static_cast<double>(played) / Seconds(lastReport - start));
            std::fflush(report);
        }
    }
    double seconds = Seconds(Clock::now() - start);
    std::fprintf(
        report,
        "hands played: %ld of %ld (%ld chapters' hands, with and without the shop), seed %s\n",
        played, hands, round, seed.c_str());
    std::fprintf(report,
                 "ticks: %d, actions: %d, powerup buttons clicked: %d, Cupid's arrows: %d\n",
                 player.ticks, player.actions, player.powerupsFired, player.powerupShots);
    std::fprintf(report, "time: %.1f s, %.1f hands/s, %.1f ticks/ms\n", seconds,
                 static_cast<double>(played) / seconds,
                 static_cast<double>(player.ticks) / seconds / 1000);
    std::fprintf(report, "%s\n", status ? "FAILED" : "no violation");
    Game->Shutdown();
    Game.reset();
    std::filesystem::remove_all(home);
    std::fclose(report);
    return status;
}
