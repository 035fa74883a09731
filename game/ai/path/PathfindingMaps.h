#pragma once
// The path-finding service's registries: a search map (one multi-level local map per kind of terrain use, with
// the parameters its creation draws with and the search kinds every search on it reuses), a search type (a
// vehicle on one search map from one minimum level, with its strategic map), and a vehicle class (a name and
// its smoothing, with or without a search type).
#include "core/Vector.h"
#include "game/ai/path/AStarLocalSearch.h"
#include "game/ai/path/AStarStrategicSearch.h"
#include "game/ai/path/LocalMap.h"
#include "game/ai/path/StrategicMap.h"
#include "game/ai/path/Vehicle.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::gw::ai {

struct LocalMapInfo {
    std::string name;
    float brush = 0.0f;
    bool update = false;
    AStarLocalSearch localSearch;
    AStarStrategicSearch strategicSearch;
    float sliceHeights[2] = {0.0f, 0.0f};
    std::vector<quor::tal2::Vec2> spawnPoints;
    // Null for a refused declaration: the entry keeps its index, everything else passes it by.
    std::unique_ptr<LocalMap> map;
};

struct VehicleMapInfo {
    unsigned int searchMap = 0;
    std::unique_ptr<Vehicle> vehicle;
    std::unique_ptr<StrategicMap> strategicMap;
    LocalMapInfo* localMapInfo = nullptr;
};

struct VehicleInfo {
    std::string name;
    unsigned int smoothing = 5;
    unsigned int smoothingLevel = 0;
    VehicleMapInfo* searchType = nullptr;
};

}  // namespace quor::gw::ai
