#pragma once
// The search context of one vehicle class: which local map its searches use, between which levels, and what a
// move onto each level costs. It is a task too, the root of its class's time-sliced searches.
#include "game/ai/path/PathTasks.h"
#include "game/ai/path/Task.h"

#include <vector>

namespace quor::gw::ai {

class CellMap;
class LocalMap;
class StrategicMap;

class Vehicle : public Task {
public:
    // Level costs start at (highest level - i) for level i: the finest level costs the most.
    Vehicle(LocalMap* localMap, int vehicleIndex, int minSearchLevel);

    // Overwrites the first costs; further values are ignored, missing ones kept.
    void setLocalLevelCost(const std::vector<unsigned int>& costs);
    // No range check: callers pass levels between the lowest and highest search level.
    unsigned int getLevelCost(int level) const { return mLevelCosts[std::size_t(level)]; }
    int getMinSearchLevel() const { return mMinSearchLevel; }
    int getMaxSearchLevel() const { return mMaxSearchLevel; }
    int getVehicleIndex() const { return mVehicleIndex; }
    LocalMap* getLocalMap() const { return mLocalMap; }
    CellMap* getMinLevelMap() const;
    StrategicMap* getStrategicMap() const { return mStrategicMap; }
    void setStrategicMap(StrategicMap* map) { mStrategicMap = map; }
    // Three values nothing sets: zeros.
    virtual bool getParameters(float& first, float& second, float& third);

    // The vehicle's own tree of search tasks.
    TaskStrategicSearch& getStrategicSearchTask() { return mStrategicSearch; }
    TaskPlayerMapSearch& getPlayerMapSearchTask() { return mPlayerMapSearch; }

private:
    LocalMap* mLocalMap;
    StrategicMap* mStrategicMap = nullptr;
    std::vector<unsigned int> mLevelCosts;
    int mVehicleIndex;
    int mMinSearchLevel;
    int mMaxSearchLevel;
    TaskStrategicSearch mStrategicSearch;
    TaskPlayerMapSearch mPlayerMapSearch;
};

}  // namespace quor::gw::ai
