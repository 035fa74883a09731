// The service's registries as the bots read them, the engine pool, and reset.
#include "game/ai/path/AIPathfinding.h"

#include "core/Debug.h"
#include "game/ai/api/AIMeshRendering.h"
#include "game/ai/path/AStar.h"
#include "game/api/IGame.h"

#include <new>

namespace quor::gw::ai {

AIPathfinding::AIPathfinding() {
    aiPathfinding = this;
    aiPathfindingSetup = this;
}

AIPathfinding::~AIPathfinding() {
    clearMaps();
    if (mAIMeshRendering && cleanUpAIMeshRendering)
        cleanUpAIMeshRendering();
    if (aiPathfinding == this)
        aiPathfinding = nullptr;
    if (aiPathfindingSetup == this)
        aiPathfindingSetup = nullptr;
}

std::optional<quor::tal2::io::GamePath> AIPathfinding::pathfindingFolder() {
    const std::string level = quor::gw::game ? quor::gw::game->getGameLevelPath() : std::string();
    return quor::tal2::io::GamePath::confine(level + "Pathfinding/");
}

VehicleInfo* AIPathfinding::vehicleAt(int vehicle) const {
    return vehicle >= 0 && std::size_t(vehicle) < mVehicles.size() ? mVehicles[std::size_t(vehicle)].get() : nullptr;
}

VehicleMapInfo* AIPathfinding::typeOf(int vehicle) const {
    const VehicleInfo* info = vehicleAt(vehicle);
    return info ? info->searchType : nullptr;
}

Vehicle* AIPathfinding::vehicleOf(int vehicle) const {
    const VehicleMapInfo* type = typeOf(vehicle);
    return type ? type->vehicle.get() : nullptr;
}

StrategicMap* AIPathfinding::strategicOf(int vehicle) const {
    const VehicleMapInfo* type = typeOf(vehicle);
    return type ? type->strategicMap.get() : nullptr;
}

LocalMapInfo* AIPathfinding::searchMapAt(unsigned int searchMap) const {
    return searchMap < mSearchMaps.size() ? mSearchMaps[searchMap].get() : nullptr;
}

bool AIPathfinding::isVehicleUsed(int vehicle) { return vehicle == -1 || typeOf(vehicle) != nullptr; }

std::string AIPathfinding::getVehicleName(int vehicle) {
    const VehicleInfo* info = vehicleAt(vehicle);
    return info ? info->name : std::string();
}

int AIPathfinding::getVehicleIndex(const std::string& name) {
    for (std::size_t i = 0; i < mVehicles.size(); ++i)
        if (mVehicles[i]->name == name)
            return int(i);
    return -1;
}

std::string AIPathfinding::getVehicleLocalMapName(int vehicle) {
    const VehicleMapInfo* type = typeOf(vehicle);
    return type ? type->localMapInfo->name : std::string();
}

std::string AIPathfinding::getVehicleStrategicMapName(int vehicle) {
    const StrategicMap* map = strategicOf(vehicle);
    return map ? map->getName() : std::string();
}

unsigned int AIPathfinding::getSmoothing(unsigned int vehicle) {
    const VehicleInfo* info = vehicleAt(int(vehicle));
    return info ? info->smoothing : 0u;
}

unsigned int AIPathfinding::getSmoothingLevel(unsigned int vehicle) {
    const VehicleInfo* info = vehicleAt(int(vehicle));
    return info ? info->smoothingLevel : 0u;
}

unsigned int AIPathfinding::getVehicleMinLevel(int vehicle) {
    const Vehicle* v = vehicleOf(vehicle);
    return v ? unsigned(v->getMinSearchLevel()) : 0u;
}

unsigned int AIPathfinding::getVehicleMaxLevel(int vehicle) {
    const Vehicle* v = vehicleOf(vehicle);
    return v ? unsigned(v->getMaxSearchLevel()) : 0u;
}

Vehicle* AIPathfinding::getVehicle(int vehicle) { return vehicleOf(vehicle); }

// --- engine pool ---

AStar* AIPathfinding::engineAt(int engine) const {
    if (engine < 0 || std::size_t(engine) >= mEngines.size() || !mEngines[std::size_t(engine)].inUse)
        return nullptr;
    return mEngines[std::size_t(engine)].engine.get();
}

bool AIPathfinding::setNAStarResources(unsigned int count) {
    for (unsigned int i = count; i < mEngineCount && i < mEngines.size(); ++i)
        if (!mEngines[i].inUse)
            mEngines[i].engine.reset();
    std::erase_if(mFreeList, [count](int index) { return unsigned(index) >= count; });
    for (unsigned int i = mEngineCount; i < count; ++i) {
        if (i >= mEngines.size())
            mEngines.emplace_back();
        EngineEntry& entry = mEngines[i];
        // An engine still in use after a shrink comes back to the pool through its release.
        if (entry.engine)
            continue;
        entry.engine.reset(new (std::nothrow) AStar());
        if (!entry.engine) {
            quor::tal2::debugError() << "AI::Allocation failed";
            continue;
        }
        entry.inUse = false;
        mFreeList.push_back(int(i));
    }
    mEngineCount = count;
    return true;
}

bool AIPathfinding::requireAStar(int& engine) {
    while (!mFreeList.empty() && unsigned(mFreeList.front()) >= mEngineCount)
        mFreeList.pop_front();
    if (mFreeList.empty())
        return false;
    engine = mFreeList.front();
    mFreeList.pop_front();
    mEngines[std::size_t(engine)].inUse = true;
    return true;
}

void AIPathfinding::releaseAStar(int& engine) {
    // Only an engine handed out and not yet given back: a second release must not free it for two owners.
    if (engine >= 0 && std::size_t(engine) < mEngines.size() && mEngines[std::size_t(engine)].inUse) {
        EngineEntry& entry = mEngines[std::size_t(engine)];
        if (unsigned(engine) < mEngineCount) {
            if (entry.engine)
                entry.engine->restore();
            mFreeList.push_back(engine);
        } else {
            entry.engine.reset();
        }
        entry.inUse = false;
    }
    engine = -1;
}

bool AIPathfinding::reset() {
    clearMaps();
    mEngineCount = 0;
    mEngines.clear();
    mFreeList.clear();
    mPotentialObstacleMaxSpeed = 1.0f;
    mPotentialObstacleMaxAge = 10.0f;
    return true;
}

// --- debug drawing ---

void AIPathfinding::setAIMeshRendering(bool on) {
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
