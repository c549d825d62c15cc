#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The one way failures are reported. Before graphics exist: a system message box;
// afterwards a modal in-game panel that waits for a key or click. log appends the text to
// the error log; fatal ends the program after the message (by raising TFatalExit).
void ShowMessage(const std::string& text, int fatal, int log);
// An entry repeated this often is written as a count line, and counting starts again.
inline constexpr int ERROR_LOG_REPEATS_WRITTEN = 1000;
// The log is kept under this size: when an entry would pass it, the older half of the
// entries goes, and an entry says so.
inline constexpr std::uintmax_t ERROR_LOG_MAX_BYTES = 1024 * 1024;
// An entry's text is cut to this many bytes (a message can quote a damaged file).
inline constexpr size_t ERROR_LOG_MAX_ENTRY_BYTES = 2000;
// Appends the three-line entry to SharedDataPath + "ErrorLog.txt"; skipped silently when the
// file cannot be opened. The same entry again is counted, not written again.
void AppendErrorLog(const std::string& text);
// The log forgets the entry last written, so the next is written whatever it says.
void ForgetErrorLogRepeats();
// The entry as written: the rule line, the date line and the text, each ending in "\n".
std::string FormatErrorLogEntry(const std::string& text);
// The modal panel: box of width x height (scaled by MessageTextScale), centred, until a key
// or a click. A close request ends it and every later one at once (the game then ends);
// without a display (SystemInfo::Headless) it reads only scripted input, while there is some.
void MessagePanel(const std::string& text, int width, int height);
// Draws one frame of the panel without flipping (what MessagePanel shows each frame).
void DrawMessagePanel(const std::string& text, int width, int height);
// "(" + StartupStep + ") " + text, without the prefix while StartupStep is 0.
std::string CrashReportText(const std::string& text);
