#pragma once
// Values written as arguments of console script lines, so that running the line reads back the same
// value. Every script writer goes through these (the console's results print floats with six digits,
// core/ConsoleValue.h):
//
//   out << "ObjectTemplate.create SimpleObject ";
//   writeScriptArg(out, name);     // my_tank, "my tank", or "" for an empty name
//   writeScriptArg(out, mass);     // 1234.5677 (six digits would say 1234.57)
#include <cstddef>
#include <ostream>
#include <string>
#include <type_traits>

namespace quor::tal2 {

// The float as the shortest text that reads back as exactly this float: the stream's default form
// (six significant digits, 1.5, 1e+06) when that is exact, else the fewest digits up to nine that are.
std::string floatText(float value);
void writeFloat(std::ostream& out, float value);

// The text as one console argument: as it is, or in double quotes when it holds a blank or a tab; an
// empty text is "" (nothing at all would turn a property write into a read). The console splits a
// quoted part at the next double quote and a line at a line end, so a double quote or a control
// character cannot be carried: each is written as '_', and the loss is reported on the warning channel.
std::string scriptArg(const std::string& text);

// A text (a name a player typed or the network sent, a password, a message) as one argument, as scriptArg
// writes it, and quoted also when it begins with "c_" or "v_" or is "->": unquoted, the console reads such a
// word as a constant, a variable or the result arrow, quoted always as written.
std::string scriptText(const std::string& text);

// The rule for a server's passwords, which the server and the setup tool's page share: null when the server takes
// the password, else why not (a double quote or a control character, which no script line carries). A loaded
// password keeps its first 30 characters, so the page refuses a longer one.
inline constexpr std::size_t kMaxServerPasswordLength = 30;
const char* serverPasswordFault(const std::string& password);

inline void writeScriptArg(std::ostream& out, const std::string& text) { out << scriptArg(text); }
inline void writeScriptArg(std::ostream& out, const char* text) { out << scriptArg(text); }
inline void writeScriptArg(std::ostream& out, float value) { writeFloat(out, value); }
// Integers, bools (0 or 1) and vectors (whose text form writes floats with writeFloat).
template <class T>
void writeScriptArg(std::ostream& out, const T& value) {
    static_assert(!std::is_floating_point_v<T>, "floats are written as float");
    out << value;
}

}  // namespace quor::tal2
