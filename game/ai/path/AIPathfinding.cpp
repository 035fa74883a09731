// The service's registries as the bots read them, reset, and the debug drawing.
#include "game/ai/path/AIPathfinding.h"

#include "core/Debug.h"
#include "game/ai/api/AIMeshRendering.h"
#include "game/ai/path/AIMeshLoader.h"

namespace quor::gw::ai {

// Both globals point at this one object, each through its own interface, and replace whatever
// service was set before.
AIPathfinding::AIPathfinding() {
    aiPathfinding = this;
    aiPathfindingSetup = this;
}

// The maps and the mesh rendering are cleaned up while the globals still point here. Each global
// is emptied only if no newer service has taken it.
AIPathfinding::~AIPathfinding() {
    clearMaps();
    if (mAIMeshRendering && cleanUpAIMeshRendering)
        cleanUpAIMeshRendering();
    if (aiPathfinding == this)
        aiPathfinding = nullptr;
    if (aiPathfindingSetup == this)
        aiPathfindingSetup = nullptr;
}

// The index -1 counts as used although it names no vehicle, so a true answer does not promise that
// getVehicle finds one.
bool AIPathfinding::isVehicleUsed(int vehicle) { return vehicle == -1 || typeOf(vehicle) != nullptr; }

std::string AIPathfinding::getVehicleName(int vehicle) {
    const VehicleInfo* info = vehicleAt(vehicle);
    return info ? info->name : std::string();
}

std::string AIPathfinding::getVehicleLocalMapName(int vehicle) {
    const VehicleMapInfo* type = typeOf(vehicle);
    return type ? type->localMapInfo->name : std::string();
}

std::string AIPathfinding::getVehicleStrategicMapName(int vehicle) {
    const StrategicMap* map = strategicOf(vehicle);
    return map ? map->getName() : std::string();
}

// The index is looked up as a signed number: 4294967295 becomes -1.
unsigned int AIPathfinding::getSmoothing(unsigned int vehicle) {
    const VehicleInfo* info = vehicleAt(int(vehicle));
    return info ? info->smoothing : 0u;
}

unsigned int AIPathfinding::getSmoothingLevel(unsigned int vehicle) {
    const VehicleInfo* info = vehicleAt(int(vehicle));
    return info ? info->smoothingLevel : 0u;
}

Vehicle* AIPathfinding::getVehicle(int vehicle) { return vehicleOf(vehicle); }

// Restores the same two obstacle defaults that the header gives the fields, so change them
// together. The mesh-rendering switch and the debug level stay as they are.
bool AIPathfinding::reset() {
    clearMaps();
    searches.reset();
    mPotentialObstacleMaxSpeed = 1.0f;
    mPotentialObstacleMaxAge = 10.0f;
    return true;
}

void AIPathfinding::compileAIMeshes() { compileAIMeshFiles(); }

// --- debug drawing ---

void AIPathfinding::setAIMeshRendering(bool on) {
    // The hooks run only when the switch changes, so setting it on twice sets up once. Either hook
    // may be null; the switch is stored all the same.
    if (on && !mAIMeshRendering && initAIMeshRendering)
        initAIMeshRendering(this);
    else if (!on && mAIMeshRendering && cleanUpAIMeshRendering)
        cleanUpAIMeshRendering();
    mAIMeshRendering = on;
}

void AIPathfinding::draw(quor::tal2::rend::IRenderView* view) {
    if (mAIMeshRendering && renderAIMeshes)
        renderAIMeshes(view);
}

}  // namespace quor::gw::ai
