#include "setup/SettingsScan.h"

#include "core/ScriptArg.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <cmath>

namespace tarvos::setup {

namespace {

bool delimiter(char c) { return c == '\n' || c == ','; }
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The first whitespace-delimited word, as "%s" reads it.
std::string firstWord(const char* token) {
    while (*token && blank(*token))
        ++token;
    const char* end = token;
    while (*end && !blank(*end))
        ++end;
    return std::string(token, end);
}

}  // namespace

void scanSettings(char* text, const std::function<void(const std::string& word, const char* argument)>& handle) {
    if (!text)
        return;
    char* at = text;
    while (*at) {
        while (*at && delimiter(*at))
            ++at;
        if (!*at)
            break;
        char* token = at;
        // A comma between double quotes belongs to the text: a name or password holding one reads back whole.
        bool quoted = false;
        while (*at && *at != '\n' && (quoted || *at != ',')) {
            quoted = *at == '"' ? !quoted : quoted;
            ++at;
        }
        if (*at)
            *at++ = '\0';
        const std::size_t length = std::strlen(token);
        const std::size_t n = firstWord(token).size();
        for (std::size_t i = 0; i < n && i < length; ++i)
            token[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(token[i])));
        handle(firstWord(token), length >= n + 1 ? token + n + 1 : "");
    }
}

int intArgument(const char* argument) {
    // As atoi, without its undefined overflow: a number past the range reads as its end.
    const long value = std::strtol(argument ? argument : "", nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

float fractionArgument(const char* argument) { return static_cast<float>(std::atof(argument ? argument : "")); }

std::string quotesRemoved(const char* argument) {
    std::string text = argument ? argument : "";
    std::erase(text, '"');
    return text;
}

float fractionOfPosition(int position) { return static_cast<float>(position) / 100.0f; }

int positionOfFraction(float fraction) {
    // To the nearest position: cut toward zero, 0.53 (53 / 100 times 100 is 52.99998) would read back as 52.
    // A fraction no slider holds (huge, or not a number) reads as the end of a position's range.
    const float scaled = fraction * 100.0f;
    if (!(scaled > -32768.0f))
        return -32768;
    return scaled > 32767.0f ? 32767 : static_cast<int>(std::lround(scaled));
}

std::string fractionText(float fraction) { return quor::tal2::floatText(fraction); }

std::string positionText(int position, const char* unit) {
    char text[32];
    std::snprintf(text, sizeof text, "%d %s", position, unit);
    return text;
}

std::string quotedText(const std::string& text) {
    const std::string arg = quor::tal2::scriptArg(text);
    if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"')
        return arg;
    return "\"" + arg + "\"";
}

bool hasUncarriedCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '"' || byte < 0x20 || byte == 0x7f;
    });
}

}  // namespace tarvos::setup
