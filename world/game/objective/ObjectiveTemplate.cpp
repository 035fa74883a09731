/*
 * Ties each objective setting to the script command that saves it, and saves an objective template
 * as its simple object's lines followed by those settings.
 */
#include "world/game/objective/ObjectiveTemplate.h"

#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

// Writes one line per name in list order, duplicates included, because the command appends; the
// defaults play no part and an empty list writes nothing.
void addSpawnerNameLines(ScriptLines& lines, const ObjectiveSettings& s, const ObjectiveSettings&) {
    for (const std::string& name : s.objectiveSpawnerNames)
        lines.add("addObjectiveSpawnerToComposite", name);
}

}  // namespace

const SettingRows<ObjectiveSettings>& objectiveSettingRows() {
    using S = ObjectiveSettings;
    static const SettingRows<S> rows{
        row<&S::objectiveDelay>("objectiveDelay"),
        row<&S::team>("team"),
        row<&S::objectiveName>("objectiveName"),
        row<&S::timeLimit>("timeLimit"),
        row<&S::targetName>("targetName"),
        extraLines<S, addSpawnerNameLines>(),
    };
    return rows;
}

bool ObjectiveTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    objectiveSettingRows().write(lines, mObjective);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
