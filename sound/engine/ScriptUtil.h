#pragma once
// The text operations of the sound-script reader: words and numbers of a line, trimming, replacing, and
// looking words up in a keyword table.
#include <map>
#include <string>

namespace quor::gw {

class ScriptUtil {
public:
    // "!" to "}".
    static bool isValidCharacter(char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 33 && byte <= 125;
    }
    static bool isValidNumber(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }
    // The first run of word characters; rest starts with the character that ended it. False without one.
    static bool extractWord(const std::string& line, std::string& word, std::string& rest);
    static bool extractNumber(const std::string& line, std::string& number, std::string& rest);
    // Without leading and trailing spaces.
    static void trimLine(const std::string& in, std::string& out);
    static std::string trimmed(const std::string& in) {
        std::string out;
        trimLine(in, out);
        return out;
    }
    // Every occurrence, left to right; a replacement holding the pattern is not searched again.
    static void replace(std::string& text, const std::string& pattern, const std::string& replacement);
    // False (out untouched) for a word the table does not hold.
    static bool translate(const std::string& word, int& out, const std::map<std::string, int>& table);
};

}  // namespace quor::gw
