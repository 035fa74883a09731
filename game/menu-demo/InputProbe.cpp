/*
 * Turns one frame's sampled game and player input into printable lines by walking each record's
 * ids from 0 up to its count and asking the matching name function for a label.
 */
#include "game/menu-demo/InputProbe.h"

#include "io/IoModuleConstants.h"

#include <cstdio>

namespace quor::gw::menudemo {

namespace {

template <class Record>
void addLines(const Record& record, int count, const char* (*nameOf)(int), std::vector<std::string>& lines) {
    for (int id = 0; id < count; ++id) {
        const float value = record.getInput(id);
        if (value == 0.0f)
            continue;
        const char* name = nameOf(id);
        char line[96];
        // An id without a name prints as its number, so id 7 at 0.5 gives "input 7 0.5"; the
        // temporary string lives until the call ends.
        std::snprintf(line, sizeof line, "%s %g", name ? name : ("input " + std::to_string(id)).c_str(),
            static_cast<double>(value));
        lines.emplace_back(line);
    }
}

}  // namespace

std::vector<std::string> probeLines(const tal2::io::GameInput& game, const tal2::io::PlayerInput& player) {
    std::vector<std::string> lines;
    addLines(game, tal2::io::GINone, &tal2::io::gameInputName, lines);
    addLines(player, tal2::io::PINumInput, &tal2::io::playerInputName, lines);
    return lines;
}

}  // namespace quor::gw::menudemo
