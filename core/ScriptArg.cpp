/*
 * Turns floats and texts into words of a script line. Floats are printed with growing precision
 * until they read back equal; texts have their unusable characters replaced first and are quoted
 * afterwards, so the added quotes are never replaced themselves. scriptText builds on scriptArg
 * and adds quotes only where that left none.
 */
#include "core/ScriptArg.h"

#include "core/Debug.h"

#include <charconv>

namespace quor::tal2 {

std::string floatText(float value) {
    char text[32];
    // Nine significant digits carry every float; the stream's six carry most values a script holds.
    for (int digits = 6;; ++digits) {
        // 1234.5677f gives 1234.57, then 1234.568, and stops at eight digits, the first text that
        // reads back equal.
        const std::to_chars_result written =
            std::to_chars(text, text + sizeof(text), value, std::chars_format::general, digits);
        float back = 0.0f;
        const std::from_chars_result read = std::from_chars(text, written.ptr, back);
        // A NaN equals nothing, itself included, so the second test accepts it at once.
        const bool exact = read.ec == std::errc() && (back == value || value != value);
        if (exact || digits == 9)
            return std::string(text, written.ptr);
    }
}

void writeFloat(std::ostream& out, float value) { out << floatText(value); }

namespace {

// The text with '_' for each character the console cannot carry (the loss reported); blank tells whether it
// holds a blank or a tab.
std::string carried(const std::string& text, bool& blank) {
    std::string arg = text;
    bool lost = false;
    blank = false;
    for (char& c : arg) {
        // Unsigned, because bytes from 0x80 up, as in UTF-8, could be negative as char and pass
        // for control characters.
        const unsigned char byte = static_cast<unsigned char>(c);
        // Tested first, since a tab is also below 0x20 and would become '_'.
        if (c == ' ' || c == '\t') {
            blank = true;
        } else if (c == '"' || byte < 0x20 || byte == 0x7f) {
            c = '_';
            lost = true;
        }
    }
    if (lost) {
        Debug(DebugType::Warning).stream() << "A script line cannot carry a double quote or a control character: \""
                                           << arg << "\" is written with '_' in their place";
    }
    return arg;
}

}  // namespace

std::string scriptArg(const std::string& text) {
    if (text.empty())
        return "\"\"";
    bool blank = false;
    const std::string arg = carried(text, blank);
    return blank ? "\"" + arg + "\"" : arg;
}

const char* serverPasswordFault(const std::string& password) {
    for (char c : password) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // A tab is refused here, although scriptArg would carry it in quotes; length is not
        // checked.
        if (c == '"' || byte < 0x20 || byte == 0x7f)
            return "it holds a double quote or a control character";
    }
    return nullptr;
}

std::string scriptText(const std::string& text) {
    const std::string arg = scriptArg(text);
    // Looks at the finished argument: "c_a b" already starts with a quote by now and is not quoted
    // twice.
    const bool read = arg.size() >= 2 && (arg[0] == 'c' || arg[0] == 'C' || arg[0] == 'v' || arg[0] == 'V') &&
                      arg[1] == '_';
    return read || arg == "->" ? "\"" + arg + "\"" : arg;
}

}  // namespace quor::tal2
