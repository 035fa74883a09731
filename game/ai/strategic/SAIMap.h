#pragma once
// A side's strategic map: a grid of squares over the level's ground plane in which everything the side
// knows is summed up as temperatures, strengths, balances, securities and a status per square, plus two
// arrays of side statistics handed to the strategic AI. A cycle runs in time slices against the
// high-resolution counter and builds the back buffer while readers see the last completed one.
#include "core/Vector.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/strategic/MapInformation.h"
#include "game/ai/strategic/ScalarMap.h"
#include "game/ai/strategic/TemperatureTree.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace quor::gw::ai {
class Information;
}

namespace quor::gw::ai::strategic {

inline constexpr int kSideStatistics = ai::StrategyCondition::SCNone;

// Where a cycle stands between two calls of update.
struct MapUpdateProgress {
    int phase = 0;
    int resumeIndex = 0;
    std::vector<unsigned int> handles;
    std::vector<int> friendlyUnitCounts;
    std::vector<int> hostileUnitCounts;
};

// A square's status after a cycle from its previous one, its smoothed balance and whether the cycle counted
// friendly and hostile units there; an Unknown square keeps the back buffer's cell (kept).
ai::StatusMap::Status nextSquareStatus(ai::StatusMap::Status previous, float balance, bool friendlyUnits,
    bool hostileUnits, ai::StatusMap::Status kept);

class SAIMap final : public ai::SAIMap {
public:
    using Vec2 = quor::tal2::Vec2;
    using Status = StatusMap::Status;

    // Dimensions below 1 count as 1. Without modifiers the default ones are used.
    SAIMap(int side, int dimensionX, int dimensionY, const Vec2& minCorner, const Vec2& maxCorner,
        const TemperatureTreeModifiers* modifiers);
    SAIMap(const SAIMap&) = delete;
    SAIMap& operator=(const SAIMap&) = delete;

    // Advances the cycle for at most the budget in seconds; true when this call completed a cycle and made
    // its buffer current.
    bool update(ISAI* sai, float budget);
    // Adds one record's values to the squares, maps and statistics of the buffer.
    void updateInformation(MapInformation& information, ISAI* sai, int buffer);
    // The square under the position's x and z; false outside the grid.
    bool getSquareId(int& x, int& y, const quor::tal2::Vec3& position) const;
    // All 48 entries 0.0 but Security and UnitConstant 1.0.
    static void clearStates(float* friendly, float* hostile);

    int getMapDimensionX() const { return mapDimensionX; }
    int getMapDimensionY() const { return mapDimensionY; }
    // The dimensions are fixed at construction.
    void setMapDimensionX(int) {}
    void setMapDimensionY(int) {}
    // From the next record on; not owned.
    void setTemperatureTreeModifiers(const TemperatureTreeModifiers* modifiers);
    // Until set, no unit counts as fast.
    void setFastThreshold(float speed) override { fastThreshold = speed; }
    float getFastThreshold() override { return fastThreshold; }
    // The counter the deadlines read; the platform's unless a test or benchmark gives another.
    void setCounter(IMapCounter& counter) { mCounter = &counter; }

    // The last completed cycle.
    int getCurrentBuffer() const { return currentBuffer; }
    const float* getFriendlyStates() const { return friendlyStates[currentBuffer]; }
    const float* getHostileStates() const { return hostileStates[currentBuffer]; }
    const ScalarMap& getTemperatureMap() const { return *temperatureMap[currentBuffer]; }
    const ScalarMap& getStaticTemperatureMap() const { return *staticTemperatureMap[currentBuffer]; }
    const ScalarMap& getBalanceMap() const { return *balanceMap[currentBuffer]; }
    const ScalarMap& getFriendlyStrengthMap() const { return *friendlyStrengthMap[currentBuffer]; }
    const ScalarMap& getHostileStrengthMap() const { return *hostileStrengthMap[currentBuffer]; }
    const ScalarMap& getSecurityMap() const { return *securityMap[currentBuffer]; }
    const StatusMap& getStatusMap() const { return *statusMap[currentBuffer]; }
    const SAIMapSquare& getSquare(int x, int y) const { return squares[currentBuffer][x + y * mapDimensionX]; }
    // Either buffer, for the cycle's own checks.
    const SAIMapSquare& getSquare(int buffer, int x, int y) const { return squares[buffer][x + y * mapDimensionX]; }
    const ScalarMap& getBalanceMap(int buffer) const { return *balanceMap[buffer]; }
    const float* getFriendlyStates(int buffer) const { return friendlyStates[buffer]; }
    const float* getHostileStates(int buffer) const { return hostileStates[buffer]; }
    const MapUpdateProgress& getProgress() const { return progress; }

private:
    class Slice;
    friend class Slice;

    bool runPhase(Slice& slice, ISAI* sai);
    void addInformation(Information& record, ISAI* sai, int buffer);
    void collectHandles(int side, bool securityFilter);
    Status newStatus(int x, int y, int buffer) const;

    int side;
    int mapDimensionX;
    int mapDimensionY;
    Vec2 minCorner;
    Vec2 maxCorner;
    float squareSizeX;
    float squareSizeZ;
    float halfSquareDiagonal;
    float friendlyStates[2][kSideStatistics];
    float hostileStates[2][kSideStatistics];
    float fastThreshold = std::numeric_limits<float>::infinity();
    int currentBuffer = 0;
    std::unique_ptr<ScalarMap> balanceMap[2];
    std::unique_ptr<ScalarMap> temperatureMap[2];
    std::unique_ptr<ScalarMap> staticTemperatureMap[2];
    std::unique_ptr<ScalarMap> friendlyStrengthMap[2];
    std::unique_ptr<ScalarMap> hostileStrengthMap[2];
    std::unique_ptr<ScalarMap> smoothingMap;
    std::unique_ptr<StatusMap> statusMap[2];
    std::vector<SAIMapSquare> squares[2];
    std::unique_ptr<ScalarMap> securityMap[2];
    MapUpdateProgress progress;
    const TemperatureTreeModifiers* temperatureTreeModifiers;
    IMapCounter* mCounter;
};

}  // namespace quor::gw::ai::strategic
