#include "framework/Messages.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TEventSource.h"
#include "framework/TFatalExit.h"
#include "framework/TGame.h"
#include "framework/TIniFile.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/SystemInfo.h"

namespace {

std::vector<std::string> WrapText(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line, word;
    auto flushWord = [&]() {
        if (word.empty()) return;
        std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && platform::Graphics::TextWidth(candidate) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        word.clear();
    };
    for (char c : text) {
        if (c == '\n') {
            flushWord();
            lines.push_back(line);
            line.clear();
        } else if (c == ' ') {
            flushWord();
        } else {
            word += c;
        }
    }
    flushWord();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

enum class PanelInput { None, Dismissed, Closed };

// Any key or mouse button dismisses the panel, straight from the event queue (the frame loop
// is held); a close request ends it too, and is handed on to the game.
PanelInput ReadPanelInput() {
    platform::Event e;
    PanelInput read = PanelInput::None;
    while (TEventSource::Poll(e)) {
        using T = platform::Event::Type;
        if (e.type == T::WindowClose || e.type == T::Terminate) return PanelInput::Closed;
        if (e.type == T::KeyDown || e.type == T::MouseDown) read = PanelInput::Dismissed;
    }
    return read;
}

}  // namespace

std::string FormatErrorLogEntry(const std::string& text) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char date[32], time[32];
    std::strftime(date, sizeof date, "%d %b %Y", &tm);
    std::strftime(time, sizeof time, "%H:%M:%S", &tm);
    return std::string(57, '-') + "\n" + "Date: " + date + "   Time: " + time + "\n" + text + "\n";
}

namespace {
// The entry last written, and how often it came again since.
std::string lastLogPath, lastLogText;
int logRepeats = 0;

std::string RepeatsEntry(int n) {
    return FormatErrorLogEntry("(the entry above came " + std::to_string(n) + " more times)");
}

// A message of a damaged file can quote the file: the log keeps its start.
std::string Bounded(const std::string& text) {
    if (text.size() <= ERROR_LOG_MAX_ENTRY_BYTES) return text;
    return text.substr(0, ERROR_LOG_MAX_ENTRY_BYTES) + " [... " +
           std::to_string(text.size() - ERROR_LOG_MAX_ENTRY_BYTES) + " more bytes]";
}

// The log with entry added, kept under ERROR_LOG_MAX_BYTES: the newest half of the old
// entries stays, after a line saying that older ones went. False when it cannot be written.
bool WriteTrimmedLog(const std::string& path, const std::string& entry) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::streamoff>(in.tellg());
    const std::streamoff keep = std::min<std::streamoff>(size, ERROR_LOG_MAX_BYTES / 2);
    std::string tail(static_cast<size_t>(keep), '\0');
    in.seekg(size - keep);
    in.read(tail.data(), keep);
    if (!in) return false;
    // Whole entries only: from the first rule line that starts one.
    size_t from = 0;
    if (keep < size) {
        from = tail.find("\n" + std::string(57, '-') + "\n");
        from = from == std::string::npos ? tail.size() : from + 1;
    }
    const std::string text =
        FormatErrorLogEntry("(older entries were dropped to keep this log under " +
                            std::to_string(ERROR_LOG_MAX_BYTES / 1024) + " KB)") +
        tail.substr(from) + entry;
    return TIniFile::WriteAtomically(path, text);
}
}  // namespace

void ForgetErrorLogRepeats() {
    lastLogPath.clear();
    lastLogText.clear();
    logRepeats = 0;
}

void AppendErrorLog(const std::string& text) {
    std::string path = SharedDataPath + "ErrorLog.txt";
    const std::string bounded = Bounded(text);
    std::string entry;
    // A loop gone wrong must not fill the disk: the same entry again is counted, and the
    // count written when something else comes (or every thousand).
    if (path == lastLogPath && bounded == lastLogText) {
        if (++logRepeats < ERROR_LOG_REPEATS_WRITTEN) return;
        entry = RepeatsEntry(logRepeats);
        logRepeats = 0;
    } else {
        if (path == lastLogPath && logRepeats > 0) entry = RepeatsEntry(logRepeats);
        entry += FormatErrorLogEntry(bounded);
        lastLogPath = path;
        lastLogText = bounded;
        logRepeats = 0;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size + entry.size() > ERROR_LOG_MAX_BYTES && WriteTrimmedLog(path, entry)) return;
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return;
    std::fwrite(entry.data(), 1, entry.size(), f);
    std::fclose(f);
}

std::string CrashReportText(const std::string& text) {
    if (StartupStep == 0) return text;
    // Appended piece by piece: GCC 12 flags the chained operator+ form as overlapping at -O2.
    std::string report = "(";
    report += std::to_string(StartupStep);
    report += ") ";
    report += text;
    return report;
}

void DrawMessagePanel(const std::string& text, int width, int height) {
    auto& gfx = *Game->Gfx;
    float scale = MessageTextScale;
    float w = width * scale, h = height * scale;
    float x = (1024 - w) / 2, y = (768 - h) / 2;
    gfx.ResetState();
    gfx.SetColor(0, 0, 0);
    gfx.DrawRect(x + 4, y + 4, w, h);
    gfx.SetColor(150, 150, 150);
    gfx.DrawRect(x, y, w, h);
    gfx.SetColor(220, 220, 200);
    gfx.DrawLine(x, y, x + w, y);
    gfx.DrawLine(x + w, y, x + w, y + h);
    gfx.DrawLine(x + w, y + h, x, y + h);
    gfx.DrawLine(x, y + h, x, y);
    gfx.SetScale(scale, scale);
    gfx.SetColor(0, 220, 220);
    float lineY = y + 10 * scale;
    for (const auto& line : WrapText(text, static_cast<int>(width - 20))) {
        float lw = platform::Graphics::TextWidth(line) * scale;
        gfx.DrawText(line, 512 - lw / 2, lineY);
        lineY += platform::Graphics::TextHeight(line) * scale;
    }
    const std::string press = "<press any key>";
    gfx.SetColor(0, 220, 0);
    float pw = platform::Graphics::TextWidth(press) * scale;
    float ph = platform::Graphics::TextHeight(press) * scale;
    gfx.DrawText(press, 512 - pw / 2, y + h - 10 * scale - ph);
    gfx.ResetState();
}

void MessagePanel(const std::string& text, int width, int height) {
    if (!Game || !Game->Gfx || !Game->Gfx->IsOpen()) return;
    // The game is on its way out: nobody is waiting to read anything more.
    if (Game->CloseRequested) return;
    // Drop what the window had already queued: only a fresh key or click closes it. Scripted
    // input stands for keys pressed after the panel appears, so it stays.
    if (GraphicsOpen) platform::Input::Flush();
    // Without a display nobody can answer: only scripted input is read, while there is some.
    const bool headless = platform::SystemInfo::Headless();
    if (headless) std::fprintf(stderr, "%s\n", text.c_str());
    for (;;) {
        // The screen underneath is not redrawn: the error may have come from its Draw.
        Game->ClsWithColor();
        DrawMessagePanel(text, width, height);
        Game->Gfx->Flip(1);
        const PanelInput input = ReadPanelInput();
        if (input == PanelInput::Closed) {
            Game->CloseRequested = 1;
            Game->TerminatedEvent = 1;
            break;
        }
        if (input == PanelInput::Dismissed || (headless && !TEventSource::HasInjected())) break;
        platform::Clock::Delay(10);
    }
    Game->Gfx->SetColor(255, 255, 255);
    Game->FlushKeysAndMouse();
}

void ShowMessage(const std::string& text, int fatal, int log) {
    if (GraphicsOpen) {
        int oldSystemInput = UseSystemInput;
        UseSystemInput = 1;
        MessagePanel(text, 600, 100);
        UseSystemInput = oldSystemInput;
    } else {
        platform::SystemInfo::MessageBox(GameTitle, text);
    }
    if (LogErrors && log) AppendErrorLog(text);
    if (fatal) throw TFatalExit(text);
}
