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

// Command words compare without regard to case. Every line tests its word against most statement
// words, so these compare in place.
inline bool is(std::string_view word, std::string_view keyword) { return sameIgnoringCase(word, keyword); }

inline bool hasPrefix(std::string_view word, std::string_view prefix) {
    return word.size() >= prefix.size() && sameIgnoringCase(word.substr(0, prefix.size()), prefix);
}

inline std::string quoted(const std::string& word) { return "\"" + word + "\""; }

}  // namespace quor::tal2::io::words
