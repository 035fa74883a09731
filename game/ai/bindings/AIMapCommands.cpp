// The AI object's path-finding commands: the path finder's debug switches and per-map values, found while
// the AI main object has one, and the map declarations, creation and loading, which go through the console
// facade and do nothing (or answer empty, 0) while there is no path finder. The facade's reports of map
// creation never reach the console.
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAIPathfindingSetup.h"
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AIMapCommands.h"

namespace quor::gw::ai {

namespace {

using namespace bindings;
using console_names::kUint;
using console_names::kUnsigned;
using Setup = IAIPathfindingSetup;

// A switch of the path finder's set-up: read with no argument, written with one.
ConsoleRow setupSwitch(const char* name, bool (Setup::*get)(), void (Setup::*set)(bool)) {
    return property(name, on(&aiPathfindingSetup, get), on(&aiPathfindingSetup, set)).dynamic();
}

// A per-map value of the set-up: written "set<Name> map value", read "get<Name> map".
ConsoleRow setupSetter(const char* name, void (Setup::*set)(unsigned int, float)) {
    return method(name, on(&aiPathfindingSetup, set)).dynamic().argType(0, kUint);
}
ConsoleRow setupGetter(const char* name, float (Setup::*get)(unsigned int)) {
    return method(name, on(&aiPathfindingSetup, get)).dynamic().argType(0, kUint);
}

// A facade command without arguments or result.
ConsoleRow facadeAction(const char* name, void (AIConsole::*action)()) {
    return method(name, on(&facade, action)).dynamic();
}
// A facade command on one vehicle number.
ConsoleRow facadeVehicleAction(const char* name, void (AIConsole::*action)(unsigned int)) {
    return method(name, on(&facade, action)).dynamic().argType(0, kUnsigned);
}

// A facade setting of one vehicle: "set<Name> vehicle value" and "get<Name> vehicle".
ConsoleRow vehicleSetter(const char* name, void (AIConsole::*set)(unsigned int, unsigned int)) {
    return method(name, on(&facade, set)).dynamic().argType(0, kUnsigned).argType(1, kUnsigned);
}
ConsoleRow vehicleGetter(const char* name, unsigned int (AIConsole::*get)(unsigned int)) {
    return method(name, on(&facade, get)).dynamic().argType(0, kUnsigned).returnType(kUnsigned);
}

// The script's "int" vehicle and map numbers reach the facade with their bits: -1 is the largest number.
unsigned int asUnsigned(int number) { return static_cast<unsigned int>(number); }

std::string vehicleName(int vehicle) { return facade()->getVehicleName(asUnsigned(vehicle)); }
std::string vehicleLocalMapName(int vehicle) { return facade()->getVehicleLocalMapName(asUnsigned(vehicle)); }
std::string vehicleStrategicMapName(int vehicle) { return facade()->getVehicleStrategicMapName(asUnsigned(vehicle)); }

void mapSpawnPoints(int searchMap, const std::list<quor::tal2::Vec2>& points) {
    facade()->setMapSpawnPoints(asUnsigned(searchMap), points);
}

}  // namespace

std::vector<ConsoleRow> aiMapRows() {
    return {
        method("checkStrategicPositionForAll", on(&aiPathfinding, &IAIPathfinding::checkStrategicPositionForAll))
            .dynamic(),
        setupSwitch("aiMeshRendering", &Setup::getAIMeshRendering, &Setup::setAIMeshRendering),
        setupSwitch("mapLandscapeRendering", &Setup::getLandscapeRendering, &Setup::setLandscapeRendering),
        setupSwitch("mapFloodingRendering", &Setup::getFloodingRendering, &Setup::setFloodingRendering),
        setupSwitch("mapObjectsRendering", &Setup::getObjectsRendering, &Setup::setObjectsRendering),
        setupSwitch("mapTriRemovalRendering", &Setup::getTriRemovalRendering, &Setup::setTriRemovalRendering),
        setupSwitch("mapObjectLocalRendering", &Setup::getObjectLocalRendering, &Setup::setObjectLocalRendering),
        setupSetter("setSearchMapMaxSlope", &Setup::setSearchMapMaxSlope),
        setupGetter("getSearchMapMaxSlope", &Setup::getSearchMapMaxSlope),
        setupSetter("setWaterDepth", &Setup::setWaterDepth),
        setupGetter("getWaterDepth", &Setup::getWaterDepth),
        setupSetter("setWaterCutOffDepth", &Setup::setWaterCutOffDepth),
        setupGetter("getWaterCutOffDepth", &Setup::getWaterCutOffDepth),
        setupSetter("setBrush", &Setup::setBrush),
        setupGetter("getBrush", &Setup::getBrush),
        method("compileAIMeshes", on(&aiPathfindingSetup, &Setup::compileAIMeshes)).dynamic(),
        property("pathfindingDebugLevel", on(&aiPathfindingSetup, &Setup::getDebugLevel),
            on(&aiPathfindingSetup, &Setup::setDebugLevel))
            .dynamic()
            .argType(0, kUint)
            .returnType(kUint),
        whileFacade(method("getVehicleName", vehicleName)),
        whileFacade(method("getVehicleLocalMapName", vehicleLocalMapName)),
        whileFacade(method("getVehicleStrategicMapName", vehicleStrategicMapName)),
        method("addSearchType", on(&facade, &AIConsole::addSearchType), -1, -1).dynamic(),
        method("addSearchMap", on(&facade, &AIConsole::addSearchMap), 0, 2).dynamic(),
        facadeAction("clearMaps", &AIConsole::clearMaps),
        facadeAction("createAllMaps", &AIConsole::createAllMaps),
        facadeAction("createAllSearchMaps", &AIConsole::createAllSearchMaps),
        facadeAction("createAllSearchTypes", &AIConsole::createAllSearchTypes),
        facadeVehicleAction("createMaps", &AIConsole::createMaps),
        facadeVehicleAction("createSearchMaps", &AIConsole::createSearchMaps),
        facadeVehicleAction("createSearchTypes", &AIConsole::createSearchTypes),
        facadeAction("validateMaps", &AIConsole::validateMaps),
        facadeAction("loadMaps", &AIConsole::loadMaps),
        facadeAction("loadSearchMaps", &AIConsole::loadSearchMaps),
        facadeAction("loadSearchTypes", &AIConsole::loadSearchTypes),
        vehicleSetter("setSmoothing", &AIConsole::setSmoothing),
        vehicleGetter("getSmoothing", &AIConsole::getSmoothing),
        vehicleSetter("setSmoothingLevel", &AIConsole::setSmoothingLevel),
        vehicleGetter("getSmoothingLevel", &AIConsole::getSmoothingLevel),
        method("setLocalLevelCost", on(&facade, &AIConsole::setLocalLevelCost)).dynamic().argType(0, kUnsigned),
        whileFacade(method("setMapSpawnPoints", mapSpawnPoints)),
    };
}

}  // namespace quor::gw::ai
