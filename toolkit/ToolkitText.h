#pragma once
#include <functional>
#include <string>

// Player-visible texts come from the game text by key; the game text installs this lookup.
// Until then a key stands for its own text.
extern std::function<std::string(const std::string& key)> ToolkitTextLookup;

// Whether the game text holds key; installed with the lookup (unset: every key is there).
extern std::function<bool(const std::string& key)> ToolkitTextExists;

std::string ToolkitText(const std::string& key);
// For a text only some cases have: "" when the game text lacks key, without it being
// reported as missing.
std::string ToolkitOptionalText(const std::string& key);
// The text with its first "XX" replaced by value.
std::string ToolkitTextWith(const std::string& key, const std::string& value);
