#pragma once

#include <cstddef>
#include <string>

// Bytes of the well-formed UTF-8 character at text[at] (no overlong forms, surrogates or code
// points past U+10FFFF), or 0 when the bytes there are not one.
size_t Utf8SequenceLength(const std::string& text, size_t at);
// Characters in text, or -1 when it is not well-formed UTF-8.
int Utf8Length(const std::string& text);
// text as a message may quote it from a damaged file: control characters and bytes that are
// not UTF-8 as \xNN, cut after about most bytes (then "...").
std::string PrintableExcerpt(const std::string& text, size_t most);
