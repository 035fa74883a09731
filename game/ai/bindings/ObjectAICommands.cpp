// The Object console object of the AI module: the side of the world's active object's AI part. Found while
// the active object has an AI part; the part keeps its per-side data for sides 0 to 2 only, so another side
// is refused here.
#include "core/Debug.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/ActiveObjectAI.h"

namespace quor::gw::ai {

namespace object_ai_commands {

void setSide(int side) {
    if (!isAISide(side)) {
        quor::tal2::debugError() << "Object.aiSide: argument 1 (" << side
                                 << ") names no side, it must lie between 0 and " << kAISides - 1;
        return;
    }
    getActiveObjectAIInterface()->setSide(side);
}

}  // namespace object_ai_commands

const quor::tal2::ConsoleTable& aiObjectCommands() {
    using namespace bindings;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Object", 2),
        property("aiSide", on(&getActiveObjectAIInterface, &IAIObject::getSide), object_ai_commands::setSide).dynamic(),
    };
    return table;
}

}  // namespace quor::gw::ai
