/*
 * Turns text keys into player-visible text through the installed lookup, falling back to the key
 * itself; the optional and placeholder variants both build on ToolkitText.
 */
#include "toolkit/ToolkitText.h"

std::function<std::string(const std::string& key)> ToolkitTextLookup;
std::function<bool(const std::string& key)> ToolkitTextExists;

std::string ToolkitText(const std::string& key) {
    return ToolkitTextLookup ? ToolkitTextLookup(key) : key;
}

std::string ToolkitOptionalText(const std::string& key) {
    if (ToolkitTextExists && !ToolkitTextExists(key)) return "";
    return ToolkitText(key);
}

std::string ToolkitTextWith(const std::string& key, const std::string& value) {
    std::string text = ToolkitText(key);
    size_t at = text.find("XX");
    // Only the first XX changes; a text without one comes back unchanged.
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}
