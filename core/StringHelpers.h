#pragma once
// Narrow-string helpers every area uses: printf-style formatting, ASCII case folding and comparison,
// and the path splitters. Paths may use '/' or '\' alike; the helpers treat both as delimiters.
#include <string>
#include <string_view>

namespace quor::tal2 {

// printf-style formatting into a string (no length limit).
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Case-insensitive order: only 'A'..'Z' are folded (to lower case); bytes compare as signed values,
// so bytes 0x80..0xFF order before NUL and ASCII. Results are -1, 0 or 1. A string ends at its
// first NUL, as in C.
int compareIgnoreCase(const std::string& a, const std::string& b);
// The same over at most the first n bytes; n <= 0 yields 1.
int compareIgnoreCase(const std::string& a, const std::string& b, int n);
bool equalsIgnoreCase(const std::string& a, const std::string& b);
// True when the first n bytes are equal ignoring case; n <= 0 yields true.
bool equalsIgnoreCase(const std::string& a, const std::string& b, int n);

// 'A'..'Z' folded to lower case, every other byte unchanged.
inline char foldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Equality ignoring ASCII case over the whole of both texts, for hot paths: no temporary strings, and a
// NUL byte is compared like any other.
inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    return true;
}

// Strict weak ordering for containers whose keys match without regard to ASCII case: the order of
// compareIgnoreCase, inline, as the console looks up every variable of every line through one.
struct NoCaseStringCompare {
    bool operator()(const std::string& a, const std::string& b) const {
        for (const char *p = a.c_str(), *q = b.c_str();; ++p, ++q) {
            int ca = static_cast<signed char>(foldCase(*p)), cb = static_cast<signed char>(foldCase(*q));
            if (ca != cb)
                return ca < cb;
            if (ca == 0)
                return false;
        }
    }
};

// An address the shell's "open" may take: "http://" or "https://" (in any case) and more, with no blank or
// control character that could carry a second argument.
bool isWebAddress(const std::string& url);

void setUpperCase(std::string& s);
void setLowerCase(std::string& s);
std::string getUpperCase(std::string s);
std::string getLowerCase(std::string s);
// The text with each control byte (below 0x20, and 0x7f) as '?': safe to show on a terminal or in a log line.
std::string withControlBytesShown(std::string s);

// Text after the last '.' anywhere in the path; empty when there is none.
std::string extractFileExt(const std::string& path);
// Text after the last '/' or '\'; the whole path when there is neither.
std::string extractFileName(const std::string& path);
// Text before the last '/' or '\', followed by delimiter; empty when there is neither.
std::string extractFilePath(const std::string& path, char delimiter);
// extractFileName cut before its last '.'.
std::string extractFileNameWithoutExt(const std::string& path);
// The path with every delimiter turned into '/', cut before the last '.' anywhere in it.
std::string extractEverythingExceptExt(const std::string& path);

// In place: every '/' and '\' becomes delimiter.
std::string& fixPathDelimiters(std::string& path, char delimiter);
// In place: fixPathDelimiters, then delimiter appended unless already last; empty stays empty.
std::string& fixPath(std::string& path, char delimiter);
std::string getFixPathDelimiters(std::string path, char delimiter);
std::string getFixPath(std::string path, char delimiter);

// The one path normaliser every layer above uses: fixPathDelimiters, then doubled delimiters and
// "name/../" pairs are removed until nothing changes ("a/b/../c" gives "a/c", "b/../c" gives "c").
// A ".." with no name in front of it stays; "." counts as a name.
std::string normalizePath(std::string path, char delimiter);

}  // namespace quor::tal2
