/*
 * Reads a whole file into memory after learning its size from the end position, and flushes a
 * written path to disk by opening it read-only and calling fsync.
 */
#include "platform/FileBytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace platform {

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::uintmax_t maxBytes,
                   std::string& error) {
    bytes.clear();
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot be opened";
        return false;
    }
    // Opened at the end, so tellg gives the size without reading anything.
    const std::streamoff end = in.tellg();
    if (end < 0) {
        error = "cannot be read";
        return false;
    }
    const auto size = static_cast<std::uintmax_t>(end);
    if (size > maxBytes) {
        error = "is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                " allowed";
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    // Back to the start; an empty file skips the read and succeeds with no bytes.
    in.seekg(0);
    if (size > 0 &&
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        // Every failure leaves bytes empty, so a caller never sees part of a file.
        bytes.clear();
        error = "cannot be read";
        return false;
    }
    return true;
}

bool SyncToDisk(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace platform
