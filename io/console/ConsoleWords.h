#pragma once
// Small text helpers shared by the console's line and statement code.
#include "core/StringHelpers.h"

#include <string>

namespace quor::tal2::io::words {

// White space between a command word and its arguments: blank, tab, line feed, carriage return,
// vertical tab, form feed.
inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

inline std::size_t skipSpace(const std::string& text, std::size_t pos) {
    while (pos < text.size() && isSpace(text[pos]))
        ++pos;
    return pos;
}

inline std::size_t wordEnd(const std::string& text, std::size_t pos) {
    while (pos < text.size() && !isSpace(text[pos]))
        ++pos;
    return pos;
}

// Command words compare without regard to case.
inline bool is(const std::string& word, const char* keyword) { return equalsIgnoreCase(word, keyword); }

inline bool hasPrefix(const std::string& word, const char* prefix) {
    return equalsIgnoreCase(word, prefix, static_cast<int>(std::char_traits<char>::length(prefix)));
}

inline std::string quoted(const std::string& word) { return "\"" + word + "\""; }

}  // namespace quor::tal2::io::words
