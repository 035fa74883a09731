// The commands of control point templates: the capture rules, owner, name, team geometry, spawn groups,
// object spawners and area values, then the skeleton commands bound again for control points.
#include "game/bindings/CommandSlots.h"
#include "game/bindings/SkeletonRows.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_ControlPointTemplate;
using Cp = tal2::world::ControlPointTemplate;
using PointSettings = tal2::world::ControlPointSettings;
using PointRows = tal2::world::SettingConsole<Cp, CID_ControlPointTemplate, tal2::world::controlPointSettingRows,
    &Cp::controlPointSettings>;

// Looked up afresh on each call, because the rows outlive any one choice of active template.
Cp* point() { return activeTemplateOf<Cp, CID_ControlPointTemplate>(); }

ConsoleRow onPoint(const ConsoleRow& row) { return onActive<Cp, CID_ControlPointTemplate>(row); }

// Builds the rows as a vector, not directly in the table, because the skeleton rows arrive as a
// vector of their own and a braced list cannot take them in.
std::vector<ConsoleRow> controlPointRows() {
    using S = PointSettings;
    // setAreaValue and areaValue are two names for one method, so areaValue also sets and does not
    // read. Both state U32 as the type of their first argument in place of the one the method's
    // signature would give.
    std::vector<ConsoleRow> rows{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        PointRows::row<&S::radius>(),
        PointRows::row<&S::team>(),
        PointRows::row<&S::timeToGetControl>(),
        PointRows::row<&S::timeToLoseControl>(),
        PointRows::row<&S::disableIfEnemyInsideRadius>(),
        PointRows::row<&S::disableWhenLosingControl>(),
        PointRows::row<&S::loseControlWhenEnemyClose>(),
        PointRows::row<&S::loseControlWhenNotClose>(),
        PointRows::row<&S::spawnGroupId>(),
        PointRows::row<&S::secondSpawnGroupId>(),
        PointRows::row<&S::objectSpawnerId>(),
        PointRows::row<&S::areaValueTeam1>(),
        PointRows::row<&S::areaValueTeam2>(),
        onPoint(method("setAreaValue", on(point, &Cp::setAreaValue)).argType(0, "U32")),
        onPoint(method("areaValue", on(point, &Cp::setAreaValue)).argType(0, "U32")),
        PointRows::row<&S::unableToChangeTeam>(),
        PointRows::row<&S::onlyTakeableByTeam>(),
        PointRows::row<&S::minNrToTakeControl>(),
        PointRows::row<&S::controlPointName>(),
        onPoint(method("setTeamGeometry", on(point, &Cp::setTeamGeometry))),
    };
    // Held in a local because the begin and end given to insert must belong to the same vector.
    const std::vector<ConsoleRow> skeleton = skeletonRows<CID_ControlPointTemplate>();
    // Added last, so if a skeleton row ever shares a name with a row above, the control point's
    // own row is found first and serves.
    rows.insert(rows.end(), skeleton.begin(), skeleton.end());
    return rows;
}

}  // namespace

const ConsoleTable& controlPointTemplateCommands() {
    // The vector is built only on the first call; later calls return the same table.
    static const ConsoleTable table(controlPointRows());
    return table;
}

}  // namespace quor::gw::bindings
