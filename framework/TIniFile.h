#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/TIniLine.h"
#include "framework/TRetry.h"

// The settings file: an ordered list of NAME=value lines. The list is a staging copy: the
// game fills it with every key before a save and reads it after a load. Loading only
// updates keys the list already holds, so a file can never add keys.
class TIniFile {
public:
    // Full path without ".ini".
    std::string FileName;
    std::vector<TIniLine> Lines;
    // Pause between failed attempts (tests shorten it).
    int RetryDelayMs = TRetry::DELAY_MS;

    std::string Path() const { return FileName + ".ini"; }

    void Clear() { Lines.clear(); }
    // Appends a line; the name is stored upper-cased.
    void Add(const std::string& name, const std::string& value);
    // The line whose name is the upper case of name, or nullptr.
    const TIniLine* Find(const std::string& name) const;

    // Writes every line as NAME=value; 1 on success. The file is written beside its final
    // place and renamed over it, so a crash mid-save leaves the old file whole.
    int SaveAttempt();
    // Up to 5 attempts of SaveAttempt; 1 when one succeeded. When all fail it shows "Failed
    // to save file " + path (not fatal, not logged), once until a save succeeds again.
    int Save();
    // Reads the file into the lines it names (later duplicates win, unknown names are
    // ignored); 0 when the file cannot be opened.
    int LoadAttempt();
    // The same from another file (the shipped defaults); the number of lines it named, or -1
    // when it cannot be read.
    int ReadValuesFrom(const std::string& path);
    // Up to 5 attempts of LoadAttempt, then always Save, so the file is rewritten with every
    // key in canonical form. Returns what the load gave.
    int Load();

    // No settings or list file of ours is near this size: a larger one is not read.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1024 * 1024;
    // The file's lines without their line ends ("\n" or "\r\n"); false when it cannot be read
    // or is larger than MAX_FILE_BYTES.
    static bool ReadLines(const std::string& path, std::vector<std::string>& lines);
    // Writes text to path through a temporary file renamed into place; false on failure.
    static bool WriteAtomically(const std::string& path, const std::string& text);
    // Copies from over to through a temporary file, so to is either its old self or a whole
    // copy. True on success.
    static bool CopyAtomically(const std::string& from, const std::string& to);

private:
    bool failureShown = false;
};
