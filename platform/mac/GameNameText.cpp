/*
 * Replaces a token, by default the game name's, in strings and in C buffers. Every public form
 * ends in one search-and-replace routine; the buffer forms work on a string copy, cut it to the
 * limit and copy it back over the caller's text. The forms without a size pass a fixed one on to
 * the sized forms.
 */
#include "platform/mac/PSL.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kGameNameToken = "<<<kGameName>>>";

// The search goes on after each replacement, so a replacement that holds the token is not replaced again.
std::string replaced(std::string text, std::string_view token, std::string_view replacement) {
    // An empty token is found at every position, so the loop below would never end.
    if (token.empty())
        return text;
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size()))
        text.replace(at, token.size(), replacement);
    return text;
}

char* formatInPlace(char* text, long size, std::string_view token, std::string_view replacement) {
    if (!text || size <= 0)
        return text;
    // One byte is kept for the terminator: size 256 allows 255 bytes, size 4096 allows 1023.
    const std::size_t limit = std::min(static_cast<std::size_t>(size - 1), PSL::kFormatLimit);
    // strnlen keeps the read inside the buffer even when the text has no terminator.
    std::string result = replaced(std::string(text, strnlen(text, static_cast<std::size_t>(size))), token, replacement);
    if (result.size() > limit) {
        std::fprintf(stderr, "error: a text of %zu bytes with \"%.*s\" filled in was cut to %zu bytes\n", result.size(),
            static_cast<int>(token.size()), token.data(), limit);
        result.resize(limit);
    }
    // The result is at most size - 1 bytes here, so it fits with its terminator.
    std::memcpy(text, result.c_str(), result.size() + 1);
    return text;
}

constexpr long kUnsizedBuffer = static_cast<long>(PSL::kFormatLimit) + 1;

}  // namespace

std::string PSL::FormatStringWithGameName(std::string text) {
    return replaced(std::move(text), kGameNameToken, mGameName);
}

char* PSL::FormatCStringWithGameName(char* text, long size) {
    return formatInPlace(text, size, kGameNameToken, mGameName);
}

char* PSL::FormatCStringWithGameName(char* text) { return FormatCStringWithGameName(text, kUnsizedBuffer); }

// A null token replaces nothing; a null replacement removes the token.
char* PSL::FormatCStringWithToken(char* text, long size, const char* token, const char* replacement) {
    return formatInPlace(text, size, token ? token : "", replacement ? replacement : "");
}

char* PSL::FormatCStringWithToken(char* text, const char* token, const char* replacement) {
    return FormatCStringWithToken(text, kUnsizedBuffer, token, replacement);
}
