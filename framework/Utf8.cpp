/*
 * Checks UTF-8 one character at a time: Utf8SequenceLength validates a lead byte and its
 * continuation bytes, Utf8Length steps through text with it, and PrintableExcerpt keeps whole
 * characters and escapes the rest.
 */
#include "framework/Utf8.h"

size_t Utf8SequenceLength(const std::string& text, size_t at) {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    size_t extra = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        extra = 1;
    else if (lead >= 0xE0 && lead <= 0xEF)
        extra = 2;
    else if (lead >= 0xF0 && lead <= 0xF4)
        extra = 3;
    else
        return 0;
    // Narrowed second-byte ranges: E0 excludes overlong forms, ED surrogates, F0 overlong
    // four-byte forms, and F4 stops at U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    // Size 3, at 1 and extra 2 need index 3, which is missing, so 0.
    if (at + extra >= text.size()) return 0;
    for (size_t k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[at + k]);
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return 0;
    }
    return extra + 1;
}

int Utf8Length(const std::string& text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        const size_t length = Utf8SequenceLength(text, i);
        if (length == 0) return -1;
        i += length;
    }
    return count;
}

std::string PrintableExcerpt(const std::string& text, size_t most) {
    static const char* const HEX = "0123456789ABCDEF";
    std::string shown;
    size_t i = 0;
    // An escape or a four-byte character adds up to four bytes, so the result can pass most by
    // three.
    while (i < text.size() && shown.size() < most) {
        const size_t length = Utf8SequenceLength(text, i);
        const auto c = static_cast<unsigned char>(text[i]);
        if (length == 0 || (length == 1 && (c < 0x20 || c == 0x7F))) {
            shown += "\\x";
            shown += HEX[c >> 4];
            shown += HEX[c & 15];
            ++i;
        } else {
            shown.append(text, i, length);
            i += length;
        }
    }
    if (i < text.size()) shown += "...";
    return shown;
}
