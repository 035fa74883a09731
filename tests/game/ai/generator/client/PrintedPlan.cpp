/*
 * Prints a plan through PrettyPrinter, which fills texts and depths as two parallel lists, and
 * joins them by putting two blanks per depth before each text, so depth 3 gives six blanks.
 */
#include "tests/game/ai/generator/client/PrintedPlan.h"

#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/client/PrettyPrinter.h"

namespace tarvos::test {

std::vector<std::string> printedPlan(quor::gw::ai::BotScript* root, quor::gw::ai::Bot* bot) {
    quor::gw::ai::PrettyPrinter printer(dynamic_cast<quor::gw::ai::BAPStatement*>(root), bot);
    std::vector<std::string> lines;
    std::vector<int> depths;
    printer.getLineStrings(lines);
    printer.getLineDepths(depths);
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = std::string(2 * static_cast<std::size_t>(depths[i]), ' ') + lines[i];
    return lines;
}

}  // namespace tarvos::test
