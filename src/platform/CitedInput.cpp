// SPDX-License-Identifier: MIT
// Escaping and cutting outside input for messages.
#include "platform/CitedInput.h"

#include <cstdint>
#include <cstdio>

namespace sg {

namespace {

std::string Hex(const char* format, unsigned value) {
    char text[12];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    std::size_t length = 0;
    std::uint32_t point = 0;
    // C0 and C1 could only begin overlong two-byte forms and F5 upwards would pass U+10FFFF, so
    // they return 0 like a stray continuation byte. This is why the later range check needs no
    // case for length 2.
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; point = lead & 0x1Fu; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; point = lead & 0x0Fu; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; point = lead & 0x07u; }
    else return 0;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(text[at + k]);
        if ((next & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and points past U+10FFFF are not UTF-8.
    if ((length == 3 && point < 0x800) || (length == 4 && (point < 0x10000 || point > 0x10FFFF)) ||
        (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

std::string CiteInput(std::string_view text) {
    std::string cited;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        // Tested only while input remains, so a text of exactly 200 characters gets no "...". An
        // escape or a whole sequence counts as one character, so the result can be longer than 200
        // bytes.
        if (characters == kMaxCitedCharacters) {
            cited += "...";
            break;
        }
        const auto byte = static_cast<std::uint8_t>(text[at]);
        if (byte < 0x80) {
            if (byte == '\n') cited += "\\n";
            else if (byte == '\t') cited += "\\t";
            else if (byte == '\r') cited += "\\r";
            else if (byte < 0x20 || byte == 0x7F) cited += Hex("\\x%02x", byte);
            else cited += static_cast<char>(byte);
            ++at;
            continue;
        }
        const std::size_t length = SequenceLength(text, at);
        // Only the one bad byte is consumed and reading resumes right after it: C3 41 becomes \xc3
        // followed by A.
        if (length == 0) {
            cited += Hex("\\x%02x", byte);
            ++at;
        } else if (length == 2 && byte == 0xC2 && static_cast<std::uint8_t>(text[at + 1]) < 0xA0) {
            cited += Hex("\\u%04x", static_cast<std::uint8_t>(text[at + 1]));  // a C1 control
            at += 2;
        } else {
            cited.append(text.substr(at, length));
            at += length;
        }
    }
    return cited;
}

}  // namespace sg
