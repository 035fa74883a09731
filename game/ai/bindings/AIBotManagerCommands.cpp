// The AIBotManager console object: the bot manager's scheduler settings per level of detail (Full, Medium,
// Light), its interleaves and quotients, and the bots' plan debugger. Found while a bot manager exists.
#include "game/ai/api/IBotManager.h"
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"

#include <type_traits>

namespace quor::gw::ai {

namespace bot_manager_commands {

using namespace bindings;
using Modifier = IBotManagerModifier;
using console_names::kUint;

// A row on the bot manager; its unsigned arguments and result show as "tal2::uint".
template <class R, class... A>
ConsoleRow withUintNames(ConsoleRow row, quor::tal2::console::Signature<R, A...>) {
    // The fold runs over the arguments from left to right and raises index for each, renamed or
    // not, so the positions stay right. For (int, unsigned int), argument 0 keeps its default name
    // and argument 1 becomes "tal2::uint". The decay lets a const unsigned int& count as unsigned
    // too. A member without arguments leaves the row as it is.
    int index = 0;
    ((row = std::is_same_v<std::decay_t<A>, unsigned int> ? row.argType(index, kUint) : row, ++index), ...);
    // Decided at compile time, so a setter returning void simply skips it.
    if constexpr (std::is_same_v<R, unsigned int>)
        row = row.returnType(kUint);
    // row is this function's own copy, and each step assigns its result back, so the names add up
    // in what is returned.
    return row;
}

// Takes the type names from the member's own signature, so they follow when a parameter changes.
// The member must not be overloaded, or MF cannot be deduced. The address of botManagerModifier is
// passed, not its value, because the table may be built before the pointer is set.
template <class MF>
ConsoleRow onManager(const char* name, MF member) {
    return withUintNames(method(name, on(&botManagerModifier, member)).dynamic(),
        quor::tal2::console::MemberSignature<MF>{});
}

}  // namespace bot_manager_commands

// The table is built on the first call and kept. The using directive stands inside the function so
// that short names such as Modifier do not spread into the rest of the namespace.
const quor::tal2::ConsoleTable& aiBotManagerCommands() {
    using namespace bot_manager_commands;
    // The class defaults must stay first, as they open the object the rows belong to. Several
    // settings have one setter but a getter for each part: setLodLevelTicks is read back through
    // the Full, Medium and Light getters. A new row needs no argType for its unsigned arguments,
    // since onManager sets it.
    static const ConsoleTable table{
        SetConsoleClassDefaults("AIBotManager", 2),
        onManager("setLodLevelTicks", &Modifier::setLodLevelTicks),
        onManager("setLodLevelPriority", &Modifier::setLodLevelPriority),
        onManager("setPlannedDecisionMakingThreshold", &Modifier::setPlannedDecisionMakingThreshold),
        onManager("setUnplannedDecisionMakingThreshold", &Modifier::setUnplannedDecisionMakingThreshold),
        onManager("setDecisionMakingInterleave", &Modifier::setDecisionMakingInterleave),
        onManager("setSensingQuotient", &Modifier::setSensingQuotient),
        onManager("setSystemQuotient", &Modifier::setSystemQuotient),
        onManager("getLodLevelFullTicks", &Modifier::getLodLevelFullTicks),
        onManager("getLodLevelMediumTicks", &Modifier::getLodLevelMediumTicks),
        onManager("getLodLevelLightTicks", &Modifier::getLodLevelLightTicks),
        onManager("getLodLevelFullPriority", &Modifier::getLodLevelFullPriority),
        onManager("getLodLevelMediumPriority", &Modifier::getLodLevelMediumPriority),
        onManager("getLodLevelLightPriority", &Modifier::getLodLevelLightPriority),
        onManager("getPlannedDecisionMakingThresholdFull", &Modifier::getPlannedDecisionMakingThresholdFull),
        onManager("getPlannedDecisionMakingThresholdMedium", &Modifier::getPlannedDecisionMakingThresholdMedium),
        onManager("getPlannedDecisionMakingThresholdLight", &Modifier::getPlannedDecisionMakingThresholdLight),
        onManager("getUnplannedDecisionMakingThresholdFull", &Modifier::getUnplannedDecisionMakingThresholdFull),
        onManager("getUnplannedDecisionMakingThresholdMedium", &Modifier::getUnplannedDecisionMakingThresholdMedium),
        onManager("getUnplannedDecisionMakingThresholdLight", &Modifier::getUnplannedDecisionMakingThresholdLight),
        onManager("getPlannedDecisionMakingInterleave", &Modifier::getPlannedDecisionMakingInterleave),
        onManager("getUnplannedDecisionMakingInterleave", &Modifier::getUnplannedDecisionMakingInterleave),
        onManager("getSensingQuotient", &Modifier::getSensingQuotient),
        onManager("getMemoryUpdateQuotient", &Modifier::getMemoryUpdateQuotient),
        onManager("getSystemDecisionMakingQuotient", &Modifier::getSystemDecisionMakingQuotient),
        onManager("getSystemPathfindingQuotient", &Modifier::getSystemPathfindingQuotient),
        onManager("getSystemSensingQuotient", &Modifier::getSystemSensingQuotient),
        onManager("enableBotScriptDebugger", &Modifier::enableBotScriptDebugger),
    };
    return table;
}

}  // namespace quor::gw::ai
