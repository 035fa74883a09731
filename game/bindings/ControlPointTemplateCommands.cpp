// The commands of control point templates: the capture rules, owner, name, team geometry, spawn groups,
// object spawners and area values, then the skeleton commands bound again for control points.
#include "game/bindings/CommandSlots.h"
#include "game/bindings/SkeletonRows.h"
#include "world/game/controlpoint/ControlPoint.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_ControlPointTemplate;
using Cp = tal2::world::ControlPointTemplate;

Cp* point() { return activeTemplateOf<Cp, CID_ControlPointTemplate>(); }

ConsoleRow onPoint(const ConsoleRow& row) { return onActive<Cp, CID_ControlPointTemplate>(row); }

std::vector<ConsoleRow> controlPointRows() {
    std::vector<ConsoleRow> rows{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onPoint(property("radius", on(point, &Cp::getRadius), on(point, &Cp::setRadius))),
        onPoint(property("team", on(point, &Cp::getTeam), on(point, &Cp::setTeam))),
        onPoint(property("timeToGetControl", on(point, &Cp::getTimeToGetControl), on(point, &Cp::setTimeToGetControl))),
        onPoint(
            property("timeToLoseControl", on(point, &Cp::getTimeToLoseControl), on(point, &Cp::setTimeToLoseControl))),
        onPoint(property("disableIfEnemyInsideRadius", on(point, &Cp::getDisableIfEnemyInsideRadius),
            on(point, &Cp::setDisableIfEnemyInsideRadius))),
        onPoint(property("disableWhenLosingControl", on(point, &Cp::getDisableWhenLosingControl),
            on(point, &Cp::setDisableWhenLosingControl))),
        onPoint(property("loseControlWhenEnemyClose", on(point, &Cp::getLoseControlWhenEnemyClose),
            on(point, &Cp::setLoseControlWhenEnemyClose))),
        onPoint(property("loseControlWhenNotClose", on(point, &Cp::getLoseControlWhenNotClose),
            on(point, &Cp::setLoseControlWhenNotClose))),
        onPoint(property("spawnGroupId", on(point, &Cp::getSpawnGroupId), on(point, &Cp::setSpawnGroupId))),
        onPoint(property("secondSpawnGroupId", on(point, &Cp::getSecondSpawnGroupId),
            on(point, &Cp::setSecondSpawnGroupId))),
        onPoint(property("objectSpawnerId", on(point, &Cp::getObjectSpawnerId), on(point, &Cp::setObjectSpawnerId))),
        onPoint(
            shownAs(property("areaValueTeam1", on(point, &Cp::getAreaValueTeam1), on(point, &Cp::setAreaValueTeam1)),
                "U32")),
        onPoint(
            shownAs(property("areaValueTeam2", on(point, &Cp::getAreaValueTeam2), on(point, &Cp::setAreaValueTeam2)),
                "U32")),
        onPoint(method("setAreaValue", on(point, &Cp::setAreaValue)).argType(0, "U32")),
        onPoint(method("areaValue", on(point, &Cp::areaValue)).argType(0, "U32")),
        onPoint(property("unableToChangeTeam", on(point, &Cp::getUnableToChangeTeam),
            on(point, &Cp::setUnableToChangeTeam))),
        onPoint(shownAs(property("onlyTakeableByTeam", on(point, &Cp::getOnlyTakeableByTeam),
                            on(point, &Cp::setOnlyTakeableByTeam)),
            "U32")),
        onPoint(shownAs(property("minNrToTakeControl", on(point, &Cp::getMinNrToTakeControl),
                            on(point, &Cp::setMinNrToTakeControl)),
            "U32")),
        onPoint(property("controlPointName", on(point, &Cp::getControlPointName), on(point, &Cp::setControlPointName))),
        onPoint(method("setTeamGeometry", on(point, &Cp::setTeamGeometry))),
    };
    const std::vector<ConsoleRow> skeleton = skeletonRows<CID_ControlPointTemplate>();
    rows.insert(rows.end(), skeleton.begin(), skeleton.end());
    return rows;
}

}  // namespace

const ConsoleTable& controlPointTemplateCommands() {
    static const ConsoleTable table(controlPointRows());
    return table;
}

}  // namespace quor::gw::bindings
