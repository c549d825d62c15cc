/*
 * Loads keyed blocks of text from a file in the text folder and answers lookups by key. Read
 * resolves TextPath plus the file name, reads the whole file and passes it to Parse. Parse splits
 * it into lines and stores the lines that follow each [TEXT] header and key line. Keys go through
 * Trim and AssetKey both when stored and when looked up, so the two sides match. Find reports each
 * missing key once, to standard error and the error log.
 */
#include "framework/TGameText.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "framework/AssetBanks.h"
#include "framework/Messages.h"
#include "framework/TGame.h"

// The module-wide text table.
TGameText GameText;

namespace {

std::string Trim(const std::string& s) {
    // Only spaces and tabs count as blanks, so "  Title\t" becomes "Title".
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

std::string Where(const std::string& path, size_t line) {
    return " (" + path + ", line " + std::to_string(line) + ")";
}

}  // namespace

std::unique_ptr<TGameText> TGameText::Create(const std::string& file) {
    auto text = std::make_unique<TGameText>();
    text->Read(file);
    return text;
}

void TGameText::Read(const std::string& file) {
    Clear();
    std::string path = (Game ? Game->TextPath : std::string()) + file;
    // Opened in binary mode, so any '\r' stays in the text and Parse strips it from each line.
    std::ifstream in(Game ? Game->ResolveDataPath(path) : path, std::ios::binary);
    if (!in) {
        ShowMessage("Error loading file " + path, 1, 1);
        return;
    }
    std::stringstream whole;
    whole << in.rdbuf();
    Parse(whole.str(), path);
}

void TGameText::Parse(const std::string& text, const std::string& path) {
    Clear();
    source = path;
    std::vector<std::string> lines;
    size_t from = 0;
    // An editor's byte-order mark is not part of the first header.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) from = 3;
    // The "<=" test keeps a last line that has no line end, so "A\nB" gives the lines "A" and "B".
    while (from <= text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        from = end + 1;
    }
    // The line end that closes the last line does not open another one.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();

    size_t i = 0;
    while (i < lines.size()) {
        // Each block must open with a header line; a mismatch stops parsing but keeps the blocks
        // already stored.
        if (AssetKey(Trim(lines[i])) != "[TEXT]") {
            ShowMessage("[TEXT] header hot found" + Where(path, i + 1), 1, 1);
            return;
        }
        // The key line must exist and must not be blank.
        if (i + 1 >= lines.size() || Trim(lines[i + 1]).empty()) {
            ShowMessage("Key missing after the [TEXT] header" + Where(path, i + 1), 1, 1);
            return;
        }
        std::string key = AssetKey(Trim(lines[i + 1]));
        std::vector<std::string> value;
        i += 2;
        // A value runs until the next line that starts with '[' in its first column; empty lines
        // in between stay part of the value.
        while (i < lines.size() && (lines[i].empty() || lines[i][0] != '['))
            value.push_back(lines[i++]);
        // A repeated key replaces the earlier block.
        entries[key] = std::move(value);
    }
}

std::vector<std::string> TGameText::Find(const std::string& key) const {
    auto it = entries.find(AssetKey(Trim(key)));
    if (it != entries.end()) return it->second;
    // A caption left blank would say nothing to anyone: name the key, once.
    if (!entries.empty() && reported.insert(AssetKey(Trim(key))).second) {
        const std::string text = "Game text '" + key + "' is missing from " + source + ".";
        std::cerr << text << std::endl;
        AppendErrorLog(text);
    }
    return {};
}

std::string TGameText::FindString(const std::string& key) const {
    std::string out;
    auto lines = Find(key);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Lines are joined with CR LF, so {"A", "B"} becomes "A\r\nB"; a missing key gives "".
        if (i) out += "\r\n";
        out += lines[i];
    }
    return out;
}

bool TGameText::Contains(const std::string& key) const {
    // Unlike Find, this check never reports a missing key.
    return entries.count(AssetKey(Trim(key))) != 0;
}
