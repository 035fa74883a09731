/*
 * Grades a text by how a script would write it: scriptTextFault holds the rule for quoted
 * arguments, scriptWordFault runs it first and adds the words the console reads specially, and the
 * yes/no checks rest on these two.
 */
#include "game/app/ScriptSafeText.h"

#include "core/StringHelpers.h"

#include <algorithm>
#include <string_view>

namespace quor::gw {

namespace {

bool beginsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && quor::tal2::sameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

const char* scriptTextFault(const std::string& text) {
    const bool breaks = std::any_of(text.begin(), text.end(), [](char c) {
        // A plain char may be signed: without the cast a byte from 128 up would be negative, count
        // as below 32 and get accented letters refused.
        const auto byte = static_cast<unsigned char>(c);
        return c == '"' || byte < 32 || byte == 127;
    });
    return breaks ? "it holds a double quote or a control character" : nullptr;
}

const char* scriptWordFault(const std::string& text) {
    if (const char* fault = scriptTextFault(text))
        return fault;
    if (beginsWith(text, "c_") || beginsWith(text, "v_") || text == "->")
        return "a script reads it as a constant (c_...), a variable (v_...) or the result arrow";
    return nullptr;
}

bool carriesInScript(const std::string& text) { return scriptTextFault(text) == nullptr; }

bool carriesUnquoted(const std::string& text) {
    return scriptWordFault(text) == nullptr && text.find(' ') == std::string::npos;
}

bool carriesAsWords(const std::string& text) {
    std::size_t at = 0;
    while (at <= text.size()) {
        // For "a v_b" the first round tests "a", the second "v_b", which fails; doubled or
        // trailing blanks only give empty words, which pass.
        const std::size_t blank = std::min(text.find(' ', at), text.size());
        if (scriptWordFault(text.substr(at, blank - at)))
            return false;
        at = blank + 1;
    }
    return true;
}

}  // namespace quor::gw
