/*
 * Writes diagnostic lines to standard output, flushing after each so readers see it at once.
 */
#include "framework/Diagnostics.h"

#include <cstdio>

void Say(const char* who, const std::string& what) {
    std::printf("%s: %s\n", who, what.c_str());
    std::fflush(stdout);
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}
