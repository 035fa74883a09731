/*
 * Holds a vehicle's cost per search level and finds the level map its searches start from; without
 * a local map the minimum level also serves as the highest.
 */
#include "game/ai/path/Vehicle.h"

#include "game/ai/path/LocalMap.h"

#include <algorithm>

namespace quor::gw::ai {

Vehicle::Vehicle(LocalMap* localMap, int vehicleIndex, int minSearchLevel)
    : mLocalMap(localMap), mVehicleIndex(vehicleIndex), mMinSearchLevel(minSearchLevel),
      mMaxSearchLevel(localMap ? int(localMap->getMaxLevel()) : minSearchLevel) {
    // A highest level of 3 gives costs 3, 2, 1, 0. Levels below the minimum get entries too, so a
    // level indexes the table directly.
    for (int level = 0; level <= mMaxSearchLevel; ++level)
        mLevelCosts.push_back(static_cast<unsigned int>(mMaxSearchLevel - level));
}

void Vehicle::setLocalLevelCost(const std::vector<unsigned int>& costs) {
    std::copy_n(costs.begin(), std::min(costs.size(), mLevelCosts.size()), mLevelCosts.begin());
}

CellMap* Vehicle::getMinLevelMap() const { return mLocalMap ? mLocalMap->getLevelMap(mMinSearchLevel) : nullptr; }

bool Vehicle::getParameters(float& first, float& second, float& third) {
    first = second = third = 0.0f;
    return true;
}

}  // namespace quor::gw::ai
