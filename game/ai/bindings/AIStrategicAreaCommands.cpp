// The AIStrategicArea console object: what a level's strategic-area script builds its areas with. The
// manager's commands are always found; those of one area act on the manager's active area and are found only
// while there is one; saveAll and the vehicle-type commands go through the console facade.
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"
#include "game/ai/bindings/AreaSide.h"
#include "game/ai/strategic/AIStrategicArea.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"

#include <string>
#include <utility>

namespace quor::gw::ai {

namespace strategic_area_commands {

using namespace bindings;
using quor::tal2::Pos2;
using strategic::AIStrategicArea;
using Manager = strategic::AIStrategicObjectManager;
using Status = StatusMap::Status;
// Short name for the console's position type, used to label rows. The argument numbers beside it
// count from 0: setPosition labels its only argument as 0, while create labels 1 and 2, its second
// and third arguments.
constexpr const char* kPos2 = console_names::kPos2;

// Asks the manager afresh on each call and keeps no pointer, so after setActive the next command
// acts on the newly active area. The manager itself is used without a test and must exist before
// this is called; the area it gives can be null.
AIStrategicArea* area() { return aiStrategicObjectManagerImpl()->getActiveStrategicArea(); }
// The test behind whileArea. It runs area() anew each time, so the answer follows the manager's
// active area and is not fixed when the table is built.
bool hasArea() { return area() != nullptr; }
// Needed on every row whose body uses area() or readArea(), since those bodies dereference the
// result without testing it. A new area command registered without this wrapper would run on a
// null pointer whenever no area is active.
ConsoleRow whileArea(const ConsoleRow& row) { return whileExists(row, hasArea); }
// Read access for the getters. Through the const reference only const members can be called, so a
// getter that is not const has to go through area() instead. It dereferences at once, so it may be
// used only in rows wrapped in whileArea.
const AIStrategicArea& readArea() { return *area(); }

// Marks a row as dynamic and adds no existence test, in contrast to whileArea. It therefore suits
// commands that need the manager but no active area, such as create and setActive, which a script
// must be able to call before any area is active.
ConsoleRow onManager(const ConsoleRow& row) { return row.dynamic(); }

// Both sides' position; always true.
bool setPosition(const Pos2& position) {
    // No null test is needed here because the row is wrapped in whileArea; calling this helper
    // from elsewhere needs the same check first.
    area()->setPosition(position);
    // The result is a constant and not a report from the area, so a script can't use it to learn
    // whether the position changed.
    return true;
}

// Built like setPosition: it relies on whileArea for a non-null area and takes one position,
// labelled as argument 0 in its row.
bool setTopLeftCorner(const Pos2& corner) {
    // Only this corner is handed over. Anything the area derives from it is left to the area's own
    // setter.
    area()->setTopLeftCorner(corner);
    // As with setPosition, true says only that the command ran.
    return true;
}

// The side's current and initial status; gives back the status set.
Status setStatus(AreaSide side, Status status) {
    // The side comes first and the status second, in the same order as the script's arguments. The
    // call changes one side only, so setting both takes two commands.
    area()->setStatus(side, status);
    // This is the argument handed back, not a value read from the area. To see what the area
    // holds, a script calls getStatus with the same side.
    return status;
}

}  // namespace strategic_area_commands

// Three kinds of row stand side by side: manager rows through onManager, rows for the active area
// through whileArea, and facade rows marked dynamic directly. Which wrapper a new command needs
// depends on what its body dereferences, not on its name: getPosition goes to the manager while
// getTopLeftCorner goes to the area.
const quor::tal2::ConsoleTable& aiStrategicAreaCommands() {
    using namespace strategic_area_commands;
    // Made on the first call and reused afterwards. Only functions that find the manager, the area
    // or the facade are stored in the rows, so building the table needs no active area.
    static const ConsoleTable table{
        SetConsoleClassDefaults("AIStrategicArea", 2),
        onManager(method("create", on(&aiStrategicObjectManagerImpl, &Manager::create), std::string()))
            .argType(1, kPos2)
            .argType(2, kPos2),
        onManager(method("setActive", on(&aiStrategicObjectManagerImpl, &Manager::setActive))),
        onManager(method("getActive", on(&aiStrategicObjectManagerImpl, &Manager::getActive))),
        onManager(method("addNeighbour", on(&aiStrategicObjectManagerImpl, &Manager::addNeighbour))),
        onManager(method("getNeighbours", on(&aiStrategicObjectManagerImpl, &Manager::getNeighbours))),
        onManager(
            property("drawVehicleSearchRadi", on(&aiStrategicObjectManagerImpl, &Manager::getDrawVehicleSearchRadi),
                on(&aiStrategicObjectManagerImpl, &Manager::setDrawVehicleSearchRadi))),
        onManager(method("removeAllNeighbours", on(&aiStrategicObjectManagerImpl, &Manager::removeAllNeighbours))),
        whileArea(method("setPosition", setPosition)).argType(0, kPos2),
        onManager(method("getPosition", on(&aiStrategicObjectManagerImpl, &Manager::getPosition))).returnType(kPos2),
        whileArea(method("setTopLeftCorner", setTopLeftCorner)).argType(0, kPos2),
        whileArea(method("getTopLeftCorner", [] { return area()->getTopLeftCorner(); })).returnType(kPos2),
        onManager(method("list", on(&aiStrategicObjectManagerImpl, &Manager::list))),
        onManager(method("addObjectTypeFlag", on(&aiStrategicObjectManagerImpl, &Manager::addObjectTypeFlag))),
        onManager(method("setObjectTypeFlags", on(&aiStrategicObjectManagerImpl, &Manager::setObjectTypeFlags))),
        onManager(method("getObjectTypeFlags", on(&aiStrategicObjectManagerImpl, &Manager::getObjectTypeFlags))),
        onManager(method("removeObjectTypeFlag", on(&aiStrategicObjectManagerImpl, &Manager::removeObjectTypeFlag))),
        whileArea(method("setStatus", setStatus)),
        whileArea(property(
            "category", [] { return readArea().getCategory(); }, [](int category) { area()->setCategory(category); })),
        whileArea(property(
            "vehicleSearchRadius", [] { return readArea().getVehicleSearchRadius(); },
            [](float radius) { area()->setVehicleSearchRadius(radius); })),
        whileArea(method("setTakeable", [](AreaSide side, bool takeable) { area()->setTakeable(side, takeable); })),
        whileArea(method("isTakeable", [](AreaSide side) { return readArea().isTakeable(side); })),
        onManager(
            method("removeAllObjectTypeFlags", on(&aiStrategicObjectManagerImpl, &Manager::removeAllObjectTypeFlags))),
        onManager(
            method("getObjectTypeFlagMapping", on(&aiStrategicObjectManagerImpl, &Manager::getObjectTypeFlagMapping))),
        whileArea(method("getBasicTemperature", [] { return readArea().getBasicTemperature(); })),
        whileArea(method("setBasicTemperature", [](float value) { area()->setBasicTemperature(value); })),
        method("saveAll", on(&facade, &AIConsole::saveAll)).dynamic(),
        onManager(method("setOrderPosition", on(&aiStrategicObjectManagerImpl, &Manager::setOrderPosition)))
            .argType(1, kPos2),
        onManager(method("listOrderPositions", on(&aiStrategicObjectManagerImpl, &Manager::listOrderPositions))),
        whileArea(method("setSide", [](int side) { area()->setSide(side); })),
        whileArea(method("getSide", [] { return readArea().getSide(); })),
        onManager(method("enableDebug", on(&aiStrategicObjectManagerImpl, &Manager::enableDebug))),
        method("addAllowedUnit", on(&facade, &AIConsole::addAllowedUnit)).dynamic(),
        method("addExpelledUnit", on(&facade, &AIConsole::addExpelledUnit)).dynamic(),
        whileArea(
            method("addAllowedVehicleGroup", [](const std::string& group) { area()->addAllowedVehicleGroup(group); })),
        method("addLandingZoneUnit", on(&facade, &AIConsole::addLandingZoneUnit)).dynamic(),
        // The zone's name, or why there is none, is not shown.
        whileArea(method("attachLandingZone", [](const std::string& zone) { area()->attachLandingZone(zone); })),
        whileArea(method("listLandingZones", [] { return readArea().listLandingZones(); })),
        whileArea(method("getTemperature", [](AreaSide side) { return area()->getTemperature(side); })),
        whileArea(method("getStatus", [](AreaSide side) { return readArea().getStatus(side); })),
        whileArea(
            method("getNumberOfPresentUnits", [](AreaSide side) { return area()->getNumberOfPresentUnits(side); })),
        whileArea(method("getNumberOfAvailableAttackers",
            [](AreaSide side) { return area()->getNumberOfAvailableAttackers(side); })),
        whileArea(method("getNumberOfAvailableDefenders",
            [](AreaSide side) { return area()->getNumberOfAvailableDefenders(side); })),
        whileArea(
            method("getNumberOfAssignedUnits", [](AreaSide side) { return area()->getNumberOfAssignedUnits(side); })),
        onManager(method("getCategoryName", on(&aiStrategicObjectManagerImpl, &Manager::getCategoryName))),
        onManager(method("getCategoryFromName", on(&aiStrategicObjectManagerImpl, &Manager::getCategoryFromName))),
        onManager(method("createNewCategory", on(&aiStrategicObjectManagerImpl, &Manager::createNewCategory))),
        whileArea(property(
            "showNeighbours", [] { return readArea().getShowNeighbours(); },
            [](bool show) { area()->setShowNeighbours(show); })),
        // A relation recorded already stays, and the command says nothing either way.
        method("setAreaObjectiveRelation",
            [](const std::string& objective, float value, const std::string& areaName) {
                // The area is found by the name given and not through area(), so this row has no
                // whileArea wrapper and works with no area active. The order is objective, value,
                // area name, and the value sits between two strings, so swapping the names would
                // still compile.
                aiStrategicObjectManagerImpl()->setAreaObjectiveRelation(objective, value, areaName);
            })
            .dynamic(),
    };
    // The reference stays valid until the program ends, because the table is static.
    return table;
}

}  // namespace quor::gw::ai
