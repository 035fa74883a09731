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
        onPoint(property("radius", [] { return point()->getRadius(); }, [](float v) { point()->setRadius(v); })),
        onPoint(property("team", [] { return point()->getTeam(); }, [](int v) { point()->setTeam(v); })),
        onPoint(property("timeToGetControl", [] { return point()->getTimeToGetControl(); },
            [](float v) { point()->setTimeToGetControl(v); })),
        onPoint(property("timeToLoseControl", [] { return point()->getTimeToLoseControl(); },
            [](float v) { point()->setTimeToLoseControl(v); })),
        onPoint(property("disableIfEnemyInsideRadius", [] { return point()->getDisableIfEnemyInsideRadius(); },
            [](bool v) { point()->setDisableIfEnemyInsideRadius(v); })),
        onPoint(property("disableWhenLosingControl", [] { return point()->getDisableWhenLosingControl(); },
            [](bool v) { point()->setDisableWhenLosingControl(v); })),
        onPoint(property("loseControlWhenEnemyClose", [] { return point()->getLoseControlWhenEnemyClose(); },
            [](bool v) { point()->setLoseControlWhenEnemyClose(v); })),
        onPoint(property("loseControlWhenNotClose", [] { return point()->getLoseControlWhenNotClose(); },
            [](bool v) { point()->setLoseControlWhenNotClose(v); })),
        onPoint(property("spawnGroupId", [] { return point()->getSpawnGroupId(); },
            [](int v) { point()->setSpawnGroupId(v); })),
        onPoint(property("secondSpawnGroupId", [] { return point()->getSecondSpawnGroupId(); },
            [](int v) { point()->setSecondSpawnGroupId(v); })),
        onPoint(property("objectSpawnerId", [] { return point()->getObjectSpawnerId(); },
            [](int v) { point()->setObjectSpawnerId(v); })),
        onPoint(shownAs(property("areaValueTeam1", [] { return point()->getAreaValueTeam1(); },
                            [](unsigned int v) { point()->setAreaValueTeam1(v); }),
            "U32")),
        onPoint(shownAs(property("areaValueTeam2", [] { return point()->getAreaValueTeam2(); },
                            [](unsigned int v) { point()->setAreaValueTeam2(v); }),
            "U32")),
        onPoint(method("setAreaValue", [](unsigned int v) { point()->setAreaValue(v); }).argType(0, "U32")),
        onPoint(method("areaValue", [](unsigned int v) { point()->areaValue(v); }).argType(0, "U32")),
        onPoint(property("unableToChangeTeam", [] { return point()->getUnableToChangeTeam(); },
            [](bool v) { point()->setUnableToChangeTeam(v); })),
        onPoint(shownAs(property("onlyTakeableByTeam", [] { return point()->getOnlyTakeableByTeam(); },
                            [](unsigned int v) { point()->setOnlyTakeableByTeam(v); }),
            "U32")),
        onPoint(shownAs(property("minNrToTakeControl", [] { return point()->getMinNrToTakeControl(); },
                            [](unsigned int v) { point()->setMinNrToTakeControl(v); }),
            "U32")),
        onPoint(property("controlPointName", [] { return point()->getControlPointName(); },
            [](const std::string& v) { point()->setControlPointName(v); })),
        onPoint(method("setTeamGeometry",
            [](int team, const std::string& geometry) { point()->setTeamGeometry(team, geometry); })),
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
