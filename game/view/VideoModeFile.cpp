/*
 * Scans script text line by line for two commands and returns their values. Both readers split the
 * text with linesOf, take what afterCommand leaves behind the command's name and walk it with an
 * index; a line that lacks its values is passed over and the search goes on.
 */
#include "game/view/VideoModeFile.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <vector>

namespace quor::gw {

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Equality is allowed, so empty text gives one empty line and text ending in a newline gives a
    // last empty one.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// The cast keeps negative chars out of isspace, where they are undefined. A carriage return counts
// as blank, so CRLF files read alike.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The rest of the line after the command's name, or none when the line does not begin with it.
std::optional<std::string> afterCommand(const std::string& line, const char* command) {
    const std::string name(command);
    if (line.compare(0, name.size(), name) != 0)
        return std::nullopt;
    return line.substr(name.size());
}

// Blanks, then a decimal integer with an optional sign, clamped to the int range; false without digits.
bool readInteger(const std::string& text, std::size_t& at, int& value) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
    std::size_t digits = at;
    if (digits < text.size() && (text[digits] == '-' || text[digits] == '+'))
        ++digits;
    if (digits >= text.size() || !std::isdigit(static_cast<unsigned char>(text[digits])))
        return false;
    // Parsing restarts at the sign, which the digit check only looked past. strtoll saturates on
    // overflow, so the clamp below still holds.
    const char* begin = text.c_str() + at;
    char* end = nullptr;
    const long long read = std::strtoll(begin, &end, 10);
    // Leaves the index behind the number for the next call: over " 800 600 32" it goes 0, 4, 8,
    // 11.
    at += static_cast<std::size_t>(end - begin);
    value = read > INT_MAX ? INT_MAX : read < INT_MIN ? INT_MIN : static_cast<int>(read);
    return true;
}

}  // namespace

std::optional<std::string> readProfileName(const std::string& profileFile) {
    for (const std::string& line : linesOf(profileFile)) {
        const std::optional<std::string> rest = afterCommand(line, "game.setProfile");
        if (!rest)
            continue;
        std::size_t at = 0;
        while (at < rest->size() && isBlank((*rest)[at]))
            ++at;
        std::size_t end = at;
        while (end < rest->size() && !isBlank((*rest)[end]))
            ++end;
        if (end == at)
            continue;
        // The length is taken with the quotes still in, and a name too long ends the search.
        if (end - at > kMaxProfileNameLength)
            return std::nullopt;
        std::string name;
        for (std::size_t i = at; i < end; ++i)
            if ((*rest)[i] != '"')
                name += (*rest)[i];
        return name;
    }
    return std::nullopt;
}

std::optional<DisplayModeLine> readDisplayMode(const std::string& videoFile) {
    for (const std::string& line : linesOf(videoFile)) {
        const std::optional<std::string> rest = afterCommand(line, "game.setGameDisplayMode");
        if (!rest)
            continue;
        // Made afresh for each line, so numbers from an incomplete line never mix with a later
        // one's.
        DisplayModeLine mode;
        std::size_t at = 0;
        if (readInteger(*rest, at, mode.width) && readInteger(*rest, at, mode.height) &&
            readInteger(*rest, at, mode.depth))
            return mode;
    }
    return std::nullopt;
}

}  // namespace quor::gw
