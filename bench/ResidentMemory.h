#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

// A memory field of /proc/self/status ("VmRSS", "VmHWM", ...) in MiB; 0 when missing.
inline double StatusMib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::atof(line.c_str() + field.size() + 1) / 1024.0;
    }
    return 0;
}

// Resident set size in MB, from /proc.
inline double ResidentMb() {
    return StatusMib("VmRSS");
}
