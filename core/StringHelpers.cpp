/*
 * Formats text, folds ASCII case and takes paths apart, with no state kept between calls. The
 * case-blind comparisons hand the C text to stricmp and strnicmp; the set and fix functions edit
 * in place, and their get forms run them on a copy. The splitters cut at the last delimiter or
 * dot, while normalizePath first unifies the delimiters so that it has only one to search for.
 */
#include "core/StringHelpers.h"

#include "platform/mac/CRuntime.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace quor::tal2 {

std::string formatString(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0)
        return std::string();
    // n leaves out the terminating NUL: 255 characters fit the 256 bytes, while 256 need the
    // second pass with 257.
    if (static_cast<std::size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(n));
    // Longer than the stack buffer: format again into one that fits.
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    // The first pass used up args, so it has to be started afresh.
    va_start(args, format);
    std::vsnprintf(big.data(), big.size(), format, args);
    va_end(args);
    return std::string(big.data(), static_cast<std::size_t>(n));
}

int compareIgnoreCase(const std::string& a, const std::string& b) { return stricmp(a.c_str(), b.c_str()); }

int compareIgnoreCase(const std::string& a, const std::string& b, int n) {
    if (n <= 0)
        return 1;
    return strnicmp(a.c_str(), b.c_str(), n);
}

bool equalsIgnoreCase(const std::string& a, const std::string& b) { return compareIgnoreCase(a, b) == 0; }

bool equalsIgnoreCase(const std::string& a, const std::string& b, int n) {
    // Cannot be built on compareIgnoreCase, which gives 1 rather than 0 for n <= 0.
    return n <= 0 || strnicmp(a.c_str(), b.c_str(), n) == 0;
}

bool isWebAddress(const std::string& url) {
    const bool web = (url.size() > 7 && equalsIgnoreCase(url, "http://", 7)) ||
                     (url.size() > 8 && equalsIgnoreCase(url, "https://", 8));
    // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and be
    // refused as blanks.
    return web && std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

void setUpperCase(std::string& s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

void setLowerCase(std::string& s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

std::string getUpperCase(std::string s) {
    setUpperCase(s);
    return s;
}

std::string getLowerCase(std::string s) {
    setLowerCase(s);
    return s;
}

std::string withControlBytesShown(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return s;
}

std::string extractFileExt(const std::string& path) {
    std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string extractFileName(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string extractFilePath(const std::string& path, char delimiter) {
    std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos)
        return std::string();
    // Only the last delimiter is replaced: "a\b/c" with '/' gives "a\b/".
    return path.substr(0, slash) + delimiter;
}

std::string extractFileNameWithoutExt(const std::string& path) {
    // The folders go first, so a dot in one of them does not count: "v1.2/readme" gives "readme".
    std::string name = extractFileName(path);
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

std::string extractEverythingExceptExt(const std::string& path) {
    std::string converted = getFixPathDelimiters(path, '/');
    std::size_t dot = converted.rfind('.');
    if (dot != std::string::npos)
        converted.erase(dot);
    return converted;
}

std::string& fixPathDelimiters(std::string& path, char delimiter) {
    for (char& c : path)
        if (c == '/' || c == '\\')
            c = delimiter;
    return path;
}

std::string& fixPath(std::string& path, char delimiter) {
    // Appending a delimiter here would turn an empty path into the root.
    if (path.empty())
        return path;
    fixPathDelimiters(path, delimiter);
    if (path.back() != delimiter)
        path += delimiter;
    return path;
}

std::string getFixPathDelimiters(std::string path, char delimiter) {
    fixPathDelimiters(path, delimiter);
    return path;
}

std::string getFixPath(std::string path, char delimiter) {
    fixPath(path, delimiter);
    return path;
}

// Each pass makes one removal and searches again, as a removal can bring a new pair together; the
// path shrinks every time, so the loop ends. With '/', "a//b/../c" becomes "a/b/../c"; then at = 3
// and nameStart = 1, and erasing 5 characters leaves "a/c".
std::string normalizePath(std::string path, char delimiter) {
    fixPathDelimiters(path, delimiter);
    const std::string doubled(2, delimiter);
    const std::string up = std::string(1, delimiter) + ".." + delimiter;
    for (;;) {
        // Doubles go first: in "a//../b" the ".." would otherwise cancel the empty name instead of
        // "a".
        std::size_t twice = path.find(doubled);
        if (twice != std::string::npos) {
            path.erase(twice, 1);
            continue;
        }
        // The first "/../" with a name in front of it (one at the very start has none and stays).
        std::size_t at = path.find(up, 1);
        if (at == std::string::npos)
            return path;
        std::size_t nameStart = path.rfind(delimiter, at - 1);
        // The name starts the path, so the delimiter after ".." goes too; otherwise "b/../c" would
        // become the rooted "/c".
        if (nameStart == std::string::npos)
            path.erase(0, at + 4);
        else
            path.erase(nameStart, at + 3 - nameStart);
    }
}

}  // namespace quor::tal2
