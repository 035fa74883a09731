/*
 * Turns a modifier word into its value by an exact, case-sensitive match against four table
 * entries, with an empty optional for any other word.
 */
#include "tools/editors/StateModifier.h"

namespace quor::tal2::tool {

std::optional<Modifier> modifierFromWord(const std::string& word) {
    static constexpr struct {
        const char* word;
        Modifier modifier;
    } kWords[] = {{"None", ModifierNone}, {"Alt", ModifierAlt}, {"Ctrl", ModifierCtrl}, {"Shift", ModifierShift}};
    for (const auto& entry : kWords)
        if (word == entry.word)
            return entry.modifier;
    return std::nullopt;
}

}  // namespace quor::tal2::tool
