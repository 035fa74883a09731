/*
 * Saves a control point template as script lines. makeScript lets the base class write first, then
 * runs the point's settings through the shared row table and sends the collected lines to the
 * stream. The table ties each setting to the name of its line and ends with the team geometries,
 * which need one line per team.
 */
#include "world/game/controlpoint/ControlPointTemplate.h"

#include "world/game/controlpoint/ControlPoint.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

void addTeamGeometryLines(ScriptLines& lines, const ControlPointSettings& s, const ControlPointSettings&) {
    // The map yields the teams in ascending order, and an empty map adds no line. The defaults in
    // the third parameter are not consulted.
    for (const auto& [team, geometry] : s.teamGeometry)
        lines.add("setTeamGeometry", team, geometry);
}

}  // namespace

const SettingRows<ControlPointSettings>& controlPointSettingRows() {
    using S = ControlPointSettings;
    // The table is built on the first call and shared by every later one, so the returned
    // reference stays valid.
    static const SettingRows<S> rows{
        row<&S::radius>("radius"),
        row<&S::team>("team"),
        row<&S::controlPointName>("controlPointName"),
        row<&S::spawnGroupId>("spawnGroupId"),
        row<&S::secondSpawnGroupId>("secondSpawnGroupId"),
        row<&S::objectSpawnerId>("objectSpawnerId"),
        row<&S::areaValueTeam1>("areaValueTeam1").shownAs("U32"),
        row<&S::areaValueTeam2>("areaValueTeam2").shownAs("U32"),
        row<&S::timeToGetControl>("timeToGetControl"),
        row<&S::timeToLoseControl>("timeToLoseControl"),
        row<&S::disableIfEnemyInsideRadius>("disableIfEnemyInsideRadius"),
        row<&S::disableWhenLosingControl>("disableWhenLosingControl"),
        row<&S::loseControlWhenEnemyClose>("loseControlWhenEnemyClose"),
        row<&S::loseControlWhenNotClose>("loseControlWhenNotClose"),
        row<&S::unableToChangeTeam>("unableToChangeTeam"),
        row<&S::onlyTakeableByTeam>("onlyTakeableByTeam").shownAs("U32"),
        row<&S::minNrToTakeControl>("minNrToTakeControl").shownAs("U32"),
        extraLines<S, addTeamGeometryLines>(),
    };
    return rows;
}

bool ControlPointTemplate::makeScript(io::IStream* stream) {
    // When the base class fails, none of the point's own lines are written.
    if (!AnimatedBundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    controlPointSettingRows().write(lines, mPoint);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
