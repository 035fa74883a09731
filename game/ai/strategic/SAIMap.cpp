/*
 * Sets up a side's map and drives its update cycle in slices. Two buffers exist for the maps,
 * squares and statistics, and readers see the one named by currentBuffer, which is 0 at the start.
 * update calls runPhase repeatedly until the cycle is complete or the budget is used up, and the
 * position reached stays in progress for the next call. Within a cycle, collectHandles gathers the
 * handles of known records and addInformation enters one record into a buffer.
 */
#include "game/ai/strategic/SAIMap.h"
#include "game/ai/strategic/SAIMapSlice.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IInformationGrid.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai::strategic {

namespace {

// Own-side records this unsure leave the side's grids at the cycle's listing.
class SecurityPredicate final : public IAIInformationGridPredicate {
public:
    bool predicate(Information* record) override { return record && record->getSecurity() < 0.1f; }
};

// Each coordinate must be a finite square number strictly between -1 and the dimension before it is cut
// to an integer, so that neither a far position nor a map without extent overflows the conversion.
bool squareIndexOf(float position, float low, float high, int dimension, int& square) {
    // With 20 squares from -100 to 100, position 35 gives 13.5 and so square 13. Equal corners
    // divide by zero, and the infinite or undefined result fails the finite test.
    const float scaled = static_cast<float>(dimension) * (position - low) / (high - low);
    if (!std::isfinite(scaled) || !(scaled > -1.0f) || !(scaled < static_cast<float>(dimension)))
        return false;
    square = static_cast<int>(scaled);
    return true;
}

}  // namespace

SAIMap::SAIMap(int side, int dimensionX, int dimensionY, const Vec2& minCorner, const Vec2& maxCorner,
    const TemperatureTreeModifiers* modifiers)
    : side(side), mapDimensionX(std::max(dimensionX, 1)), mapDimensionY(std::max(dimensionY, 1)), minCorner(minCorner),
      maxCorner(maxCorner), squareSizeX((maxCorner.x - minCorner.x) / static_cast<float>(mapDimensionX)),
      squareSizeZ((maxCorner.y - minCorner.y) / static_cast<float>(mapDimensionY)),
      halfSquareDiagonal(
          std::sqrt(squareSizeX * 0.5f * (squareSizeX * 0.5f) + squareSizeZ * 0.5f * (squareSizeZ * 0.5f))),
      temperatureTreeModifiers(modifiers ? modifiers : &defaultTemperatureTreeModifiers),
      mCounter(&performanceCounter()) {
    const int w = mapDimensionX, h = mapDimensionY;
    for (int b = 0; b < 2; ++b) {
        balanceMap[b] = std::make_unique<ScalarMap>(w, h);
        temperatureMap[b] = std::make_unique<ScalarMap>(w, h);
        staticTemperatureMap[b] = std::make_unique<ScalarMap>(w, h);
        friendlyStrengthMap[b] = std::make_unique<ScalarMap>(w, h);
        hostileStrengthMap[b] = std::make_unique<ScalarMap>(w, h);
        securityMap[b] = std::make_unique<ScalarMap>(w, h);
        statusMap[b] = std::make_unique<StatusMap>(w, h);
        squares[b].resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        clearStates(friendlyStates[b], hostileStates[b]);
    }
    smoothingMap = std::make_unique<ScalarMap>(w, h);
    // Only buffer 0 gets start values, because it is the one the getters return before the first
    // cycle completes.
    for (ScalarMap* map : {balanceMap[0].get(), temperatureMap[0].get(), staticTemperatureMap[0].get(),
             friendlyStrengthMap[0].get(), hostileStrengthMap[0].get()})
        map->fill(0.0f);
    securityMap[0]->fill(1.0f);
    statusMap[0]->fill(ai::StatusMap::Neutral);
}

void SAIMap::setTemperatureTreeModifiers(const TemperatureTreeModifiers* modifiers) {
    // Null falls back to the defaults, so the pointer stays usable; modifiers passed in must
    // outlive their use by the map.
    temperatureTreeModifiers = modifiers ? modifiers : &defaultTemperatureTreeModifiers;
}

bool SAIMap::getSquareId(int& x, int& y, const quor::tal2::Vec3& position) const {
    int sx = 0, sy = 0;
    // The grid lies on the ground plane, so the world's z is measured against the corners' y. The
    // results go through locals, and x and y keep their old values when either coordinate fails.
    if (!squareIndexOf(position.x, minCorner.x, maxCorner.x, mapDimensionX, sx) ||
        !squareIndexOf(position.z, minCorner.y, maxCorner.y, mapDimensionY, sy))
        return false;
    x = sx;
    y = sy;
    return true;
}

void SAIMap::clearStates(float* friendly, float* hostile) {
    std::fill(friendly, friendly + kSideStatistics, 0.0f);
    std::fill(hostile, hostile + kSideStatistics, 0.0f);
    // These two entries start at 1.0 and must be set after the fill, which would wipe them.
    for (float* states : {friendly, hostile}) {
        states[ai::StrategyCondition::SCSecurity] = 1.0f;
        states[ai::StrategyCondition::SCUnitConstant] = 1.0f;
    }
}

void SAIMap::collectHandles(int gridSide, bool securityFilter) {
    if (!aiEnvironment)
        return;
    SecurityPredicate unsure;
    // The same handle list is passed to the side's real and other grid; a grid that does not exist
    // is skipped.
    for (bool real : {true, false})
        if (IInformationGrid* grid = aiEnvironment->getInformationGrid(gridSide, real))
            grid->getAllInformation(progress.handles, nullptr, securityFilter ? &unsure : nullptr);
}

void SAIMap::addInformation(Information& record, ISAI* sai, int buffer) {
    // The update works on a copy of the record's values, and of these only the map temperature is
    // written back afterwards.
    MapInformation values = readMapInformation(record);
    updateInformation(values, sai, buffer);
    record.setMapTemperature(values.mapTemperature);
}

bool SAIMap::update(ISAI* sai, float budget) {
    Slice slice(*mCounter, budget);
    while (runPhase(slice, sai)) {
        // Phase 0 after a step means the cycle has wrapped round. This is tested before the
        // budget, so a cycle that ends just as time runs out is still reported as complete. At
        // least one step is attempted per call, however small the budget.
        if (progress.phase == 0)
            return true;
        if (slice.reached())
            return false;
    }
    return false;
}

}  // namespace quor::gw::ai::strategic
