/*
 * Splits a text at its first two slashes into up to three optional outputs, leaving those without
 * a matching part empty.
 */
#include "game/menu/frontend/PlayersCell.h"

namespace quor::gw {

// The text is taken by value, so clearing the outputs can't destroy it even when the caller passes
// the same string as source and output.
void ParseSLCPlayersString(std::string* first, std::string* second, std::string* third, std::string text) {
    for (std::string* output : {first, second, third})
        if (output)
            output->clear();
    const std::size_t s = text.find('/');
    if (s == std::string::npos)
        return;
    if (first)
        *first = text.substr(0, s);
    const std::size_t t = text.find('/', s + 1);
    // For "12/32/4", s is 2 and t is 5, so the length is 5 - 2 - 1 = 2 and the result "32". For
    // "12/32(4)" there is no second slash and the rest, "32(4)", is taken whole.
    if (second)
        *second = text.substr(s + 1, t == std::string::npos ? std::string::npos : t - s - 1);
    if (third && t != std::string::npos)
        *third = text.substr(t + 1);
}

}  // namespace quor::gw
