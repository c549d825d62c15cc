/*
 * Writes a picture as a 24-bit BMP and makes it the desktop background by trying gsettings, then
 * xfconf-query, then feh, each run as a child process. Every outside program is found and run
 * through the static hooks HasProgram and Run, which default to ProgramExists and RunProgram and
 * can be swapped. Set returns the name of the tool that took the picture, or an empty string when
 * none did. SaveBmp writes a ".new" sibling and renames it over the path, so the file a setting
 * names is replaced whole.
 */
#include "platform/Wallpaper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

Wallpaper::Runner Wallpaper::Run = Wallpaper::RunProgram;
Wallpaper::Finder Wallpaper::HasProgram = Wallpaper::ProgramExists;

namespace {

// Appends the low `bytes` bytes of value, least significant first: 54 written with 4 bytes gives
// 0x36, 0, 0, 0.
void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Desktops that read GNOME's background settings.
bool GnomeLikeDesktop() {
    // Matched by substring on the upper-cased value, so a colon-separated list such as
    // "ubuntu:GNOME" counts.
    std::string desktops = Upper(Env("XDG_CURRENT_DESKTOP"));
    for (const char* name : {"GNOME", "UNITY", "BUDGIE", "PANTHEON"})
        if (desktops.find(name) != std::string::npos) return true;
    return false;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    // A string of only whitespace trims to empty.
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

}  // namespace

bool Wallpaper::SaveBmp(const Pixmap& picture, const std::string& path, std::string& error) {
    if (picture.Empty()) {
        error = "Nothing to write to " + path;
        return false;
    }
    const int w = picture.Width(), h = picture.Height();
    // Rows are padded to a multiple of 4 bytes: w = 5 gives 15 bytes of colour, rounded to 16.
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    const uint32_t imageBytes = static_cast<uint32_t>(rowBytes) * static_cast<uint32_t>(h);
    std::string file;
    file.reserve(54 + imageBytes);
    // File header, then a BITMAPINFOHEADER: 24 bits, no compression, rows bottom to top.
    file += "BM";
    PutLE(file, 54 + imageBytes, 4);
    PutLE(file, 0, 4);
    // The pixels start after the 14-byte file header and the 40-byte info header.
    PutLE(file, 54, 4);
    PutLE(file, 40, 4);
    PutLE(file, static_cast<uint32_t>(w), 4);
    // A positive height tells readers the rows are stored bottom first, which is why the loop
    // below starts at h - 1.
    PutLE(file, static_cast<uint32_t>(h), 4);
    PutLE(file, 1, 2);
    PutLE(file, 24, 2);
    PutLE(file, 0, 4);
    PutLE(file, imageBytes, 4);
    PutLE(file, 2835, 4);  // 72 dpi
    PutLE(file, 2835, 4);
    PutLE(file, 0, 4);
    PutLE(file, 0, 4);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = picture.At(x, y);
            // Bytes 2, 1, 0 of each pixel are written in that order, so a pixel laid out red,
            // green, blue comes out as BMP's blue, green, red.
            file.push_back(static_cast<char>(p[2]));
            file.push_back(static_cast<char>(p[1]));
            file.push_back(static_cast<char>(p[0]));
        }
        file.append(static_cast<size_t>(rowBytes - w * 3), '\0');
    }

    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "Cannot write " + temp;
            return false;
        }
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
        out.close();
        // Checked after close, since the flush on close can fail where the write did not; the
        // half-written temporary is then removed and the old file stays.
        if (!out) {
            std::remove(temp.c_str());
            error = "Cannot write " + temp;
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        error = "Cannot replace " + path;
        return false;
    }
    return true;
}

std::string Wallpaper::FileUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : path) {
        // Letters, digits, '/' and -_.~ pass through; every other byte, each byte of a multi-byte
        // character included, becomes %XX: a space gives %20.
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri.push_back(static_cast<char>(c));
        } else {
            uri.push_back('%');
            uri.push_back(hex[c >> 4]);
            uri.push_back(hex[c & 15]);
        }
    }
    return uri;
}

bool Wallpaper::TryGnome(const std::string& path) {
    if (!GnomeLikeDesktop() || !HasProgram("gsettings")) return false;
    const std::string schema = "org.gnome.desktop.background";
    const std::string uri = FileUri(path);
    if (Run({"gsettings", "set", schema, "picture-uri", uri}, nullptr) != 0) return false;
    // Without a settings service gsettings keeps the value in memory and still says yes, so
    // it counts only when a fresh read gives it back.
    std::string shown;
    if (Run({"gsettings", "get", schema, "picture-uri"}, &shown) != 0) return false;
    // gsettings get prints a string value in single quotes, so the expected reply is the quoted
    // URI.
    if (Trim(shown) != "'" + uri + "'") return false;
    // Older releases have no dark-style picture; the light one is what they show.
    Run({"gsettings", "set", schema, "picture-uri-dark", uri}, nullptr);
    return true;
}

bool Wallpaper::TryXfce(const std::string& path) {
    if (!HasProgram("xfconf-query")) return false;
    std::string listing;
    // The -l listing gives one property name per line.
    if (Run({"xfconf-query", "-c", "xfce4-desktop", "-l"}, &listing) != 0) return false;
    // One picture setting per monitor and workspace; each one shown gets the file.
    bool any = false;
    std::istringstream lines(listing);
    std::string property;
    while (std::getline(lines, property)) {
        property = Trim(property);
        const std::string suffix = "/last-image";
        if (property.size() < suffix.size() ||
            property.compare(property.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        if (Run({"xfconf-query", "-c", "xfce4-desktop", "-p", property, "-s", path}, nullptr) == 0)
            any = true;
    }
    return any;
}

bool Wallpaper::TryFeh(const std::string& path) {
    // feh is tried only with DISPLAY set, as it draws on the X root window.
    if (Env("DISPLAY").empty() || !HasProgram("feh")) return false;
    return Run({"feh", "--bg-fill", path}, nullptr) == 0;
}

std::string Wallpaper::Set(const std::string& path) {
    // The first tool that succeeds wins; later ones are not tried.
    if (TryGnome(path)) return "gsettings";
    if (TryXfce(path)) return "xfconf-query";
    if (TryFeh(path)) return "feh";
    return "";
}

bool Wallpaper::ProgramExists(const std::string& program) {
    if (program.empty()) return false;
    // A name holding a slash is checked as a path, not searched for in PATH.
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
    std::istringstream dirs(Env("PATH"));
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty entry is the current folder. (Built as paths: GCC 12 reports a false
        // overlap in the string assignments here when optimising.)
        std::filesystem::path folder =
            dir.empty() ? std::filesystem::path(".") : std::filesystem::path(dir);
        if (access((folder / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// Returns the program's exit code, or -1 when it cannot be started, runs past PROGRAM_TIMEOUT_MS,
// does not exit normally or exits 127.
int Wallpaper::RunProgram(const std::vector<std::string>& argv, std::string* output) {
    if (argv.empty()) return -1;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // execvp takes non-const pointers; these point into argv's strings, which outlive the call.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return -1;
    }
    // In the child, input and error output go to /dev/null and standard output to the pipe;
    // _exit(127) marks a failed exec without running the parent's exit handlers.
    if (pid == 0) {
        int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execvp(args[0], args.data());
        _exit(127);
    }
    // The parent drops its copy of the write end, or read would never see end of file.
    close(pipeFds[1]);

    // Reads until the program closes its output, giving up after the time limit.
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(PROGRAM_TIMEOUT_MS);
    std::string text;
    bool timedOut = false;
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd fd{pipeFds[0], POLLIN, 0};
        int ready = poll(&fd, 1, static_cast<int>(left.count()));
        if (ready < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Nothing ready within the wait: loop back so the deadline check ends it.
        if (ready == 0) continue;
        char buffer[512];
        ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // n == 0 is end of output; a read error also stops reading.
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);

    int status = 0;
    if (timedOut) {
        // A timed-out child is killed and reaped so it does not linger as a zombie.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    // The output is closed; the program may still take a moment to end.
    while (true) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0) return -1;
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        // Checks every 2 ms until the shared deadline.
        usleep(2000);
    }
    // Output is filled only here, so on any -1 return above, *output is left as it was.
    if (output) *output = text;
    if (!WIFEXITED(status)) return -1;
    int code = WEXITSTATUS(status);
    // A program that itself exits 127 is also reported as -1, like a failed exec.
    return code == 127 ? -1 : code;
}

}  // namespace platform
