#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Reads a whole file in one go. A file larger than maxBytes is refused before any of it is
// read, so a damaged or hostile file cannot make us reserve gigabytes. On failure, error says
// why (the caller names the file).
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::uintmax_t maxBytes,
                   std::string& error);

// Asks the system to put what was written to path (a file or a folder) on the disk before
// returning; a rename that replaces a saved file must come after this, or a power cut can
// leave an empty file under the old name.
bool SyncToDisk(const std::string& path);

}  // namespace platform
