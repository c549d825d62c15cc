#pragma once

#include <string>

// Diagnostic lines on standard output, each flushed as it is said: what the replayed run
// compares and what the window checks wait for. One format: "<who>: <what>".
void Say(const char* who, const std::string& what);
// A line that names its own subject ("Screen started: map", "LEVEL CREATION ATTEMPTS=3").
void Say(const std::string& line);
