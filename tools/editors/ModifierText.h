#pragma once
// The console form of the held-key bits of an editor event: one word, "None", "Alt", "Ctrl" or "Shift"
// (case-sensitive). Any other word is read as no keys held and the command still runs.
#include "core/ConsoleValue.h"
#include "tools/editors/StateModifier.h"

namespace quor::tal2::console {

template <>
struct TypeName<tool::Modifier> {
    static constexpr const char* value = "ObjectEditor2::Modifier";
};
template <>
struct Text<tool::Modifier> {
    static bool read(const std::string& text, tool::Modifier& value) {
        value = tool::ModifierNone;
        if (const std::optional<tool::Modifier> word = tool::modifierFromWord(text))
            value = *word;
        return true;
    }
    static void write(std::ostream& out, tool::Modifier value) {
        static constexpr const char* kWords[] = {"None", "Alt", "Ctrl", "", "Shift"};
        out << (value < 5 ? kWords[value] : "");
    }
};

}  // namespace quor::tal2::console
