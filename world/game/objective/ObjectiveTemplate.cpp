#include "world/game/objective/ObjectiveTemplate.h"

#include "world/object/ScriptText.h"

namespace quor::tal2::world {

bool ObjectiveTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.addIf(mObjectiveDelay != 0.0f, "objectiveDelay", mObjectiveDelay);
    lines.addIf(mTeam != 1, "team", mTeam);
    lines.addIf(!mObjectiveName.empty(), "objectiveName", mObjectiveName);
    addKindLines(lines);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
