/*
 * Turns a spawner template's settings into script lines. A single table of rows, built on first
 * use, fixes the names and order of the lines, and makeScript writes it after the base template's
 * own lines. The templates per team don't fit a plain row, so a helper adds them at the head of
 * the table.
 */
#include "world/game/spawner/ObjectSpawnerTemplate.h"

#include "world/game/spawner/ObjectSpawner.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

// Writes a line for each team without comparing defaults, hence the unnamed last parameter. The
// map yields ascending teams and one name per team.
void addObjectTemplateLines(ScriptLines& lines, const ObjectSpawnerSettings& s, const ObjectSpawnerSettings&) {
    for (const auto& [team, name] : s.objectTemplates)
        lines.add("setObjectTemplate", team, name);
}

}  // namespace

const SettingRows<ObjectSpawnerSettings>& objectSpawnerSettingRows() {
    using S = ObjectSpawnerSettings;
    static const SettingRows<S> rows{
        extraLines<S, addObjectTemplateLines>(),
        row<&S::minSpawnDelay>("minSpawnDelay"),
        row<&S::maxSpawnDelay>("maxSpawnDelay"),
        row<&S::spawnDelayAtStart>("spawnDelayAtStart"),
        row<&S::timeToLive>("timeToLive").savedAs("TimeToLive"),
        row<&S::distance>("distance").savedAs("Distance"),
        row<&S::nrOfObjectToSpawn>("nrOfObjectToSpawn"),
        row<&S::maxNrOfObjectSpawned>("maxNrOfObjectSpawned").shownAs("U32"),
        row<&S::radius>("radius"),
        row<&S::useButtonRadius>("useButtonRadius"),
        row<&S::spawnOffset>("spawnOffset"),
        row<&S::team>("team").shownAs("U32"),
        row<&S::holdObject>("holdObject"),
        row<&S::teamOnVehicle>("teamOnVehicle"),
        // Settings the first writer left out.
        row<&S::damageWhenLost>("damageWhenLost"),
        row<&S::effectOnSpawn>("effectOnSpawn"),
    };
    return rows;
}

// Team numbers are not included: teams 1 and 2 with names a and b give a and b on two lines, and
// no teams give an empty string.
std::string ObjectSpawnerTemplate::getObjectTemplate() const {
    std::string names;
    for (const auto& [team, name] : mSpawner.objectTemplates)
        names += name + "\n";
    return names;
}

bool ObjectSpawnerTemplate::makeScript(io::IStream* stream) {
    // If the base lines fail, none of the spawner's settings are written.
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    objectSpawnerSettingRows().write(lines, mSpawner);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
