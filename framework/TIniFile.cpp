#include "framework/TIniFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "framework/Messages.h"
#include "platform/FileBytes.h"

namespace {

// The rename itself is kept by the folder's entry; best effort, as not every file system
// lets a folder be synced.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    platform::SyncToDisk(folder.empty() ? "." : folder);
}

}  // namespace

void TIniFile::Add(const std::string& name, const std::string& value) {
    Lines.emplace_back(name, value);
}

const TIniLine* TIniFile::Find(const std::string& name) const {
    const std::string upper = TIniLine::Upper(name);
    for (const TIniLine& line : Lines) {
        if (line.Name == upper) return &line;
    }
    return nullptr;
}

int TIniFile::SaveAttempt() {
    std::string text;
    for (const TIniLine& line : Lines) text += line.Text() + "\n";
    return WriteAtomically(Path(), text) ? 1 : 0;
}

int TIniFile::Save() {
    if (TRetry::Run([this] { return SaveAttempt(); }, RetryDelayMs)) {
        failureShown = false;
        return 1;
    }
    // A full disk fails every save: the player hears of it once, until one succeeds again.
    if (!failureShown) ShowMessage("Failed to save file " + Path(), 0, 0);
    failureShown = true;
    return 0;
}

int TIniFile::LoadAttempt() {
    // A file too large is not ours: there is nothing to try again (its values stay out).
    std::error_code ec;
    if (std::filesystem::file_size(Path(), ec) > MAX_FILE_BYTES && !ec) return 1;
    return ReadValuesFrom(Path()) >= 0 ? 1 : 0;
}

int TIniFile::ReadValuesFrom(const std::string& path) {
    std::vector<std::string> fileLines;
    if (!ReadLines(path, fileLines)) return -1;
    int named = 0;
    for (const std::string& text : fileLines) {
        TIniLine read = TIniLine::Parse(text);
        for (TIniLine& line : Lines) {
            if (line.Name != read.Name) continue;
            line.Value = read.Value;
            named++;
        }
    }
    return named;
}

int TIniFile::Load() {
    int loaded = TRetry::Run([this] { return LoadAttempt(); }, RetryDelayMs);
    Save();
    return loaded;
}

bool TIniFile::ReadLines(const std::string& path, std::vector<std::string>& lines) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > MAX_FILE_BYTES) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    lines.clear();
    std::string line;
    while (std::getline(in, line)) {
        // A file edited on Windows keeps its values clean.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return !in.bad();
}

bool TIniFile::WriteAtomically(const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    if (!platform::SyncToDisk(temp)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool TIniFile::CopyAtomically(const std::string& from, const std::string& to) {
    std::error_code ec;
    const std::string temp = to + ".tmp";
    std::filesystem::copy_file(from, temp, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec && !platform::SyncToDisk(temp)) ec = std::make_error_code(std::errc::io_error);
    if (!ec) std::filesystem::rename(temp, to, ec);
    if (ec) {
        // Its own error code: clearing the copy's would report the failed copy as done.
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    SyncFolderOf(to);
    return true;
}
