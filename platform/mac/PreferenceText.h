#pragma once
// The preference file's text: one line per key, its kind, its quoted key and its value:
//     boolean "ControlClickAsRightClick" true
//     number "GameDisplayWidth" 1024
//     string "LastServer" "Pat's \"box\"\tport 14567"
//     dictionary "Joystick 0000045e:0000028e" "X min" -32768 "X max" 32767
// Keys and strings are quoted, with backslash, double quote, line feed and tab escaped (\\ \" \n \t).
// Numbers are signed 32-bit. Blank lines and lines starting with '#' say nothing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace PSL {

using PrefNumberDictionary = std::map<std::string, std::int32_t>;
using PrefValue = std::variant<bool, std::int32_t, std::string, PrefNumberDictionary>;
using PrefValues = std::map<std::string, PrefValue>;

// The text between the quotes.
std::string EscapePrefText(std::string_view text);

// One line, without its line feed.
std::string FormatPrefLine(const std::string& key, const PrefValue& value);

// Reads every good line into values (a later line of a key wins); each bad line is reported on standard error
// with source and its line number, and skipped. Returns the number of bad lines.
int ReadPrefText(std::string_view text, const std::string& source, PrefValues& values);

}  // namespace PSL
