#pragma once
// The strategic map's grids: one float (ScalarMap) or one status (StatusMap) per square, in rows (cell x, y
// at x + y * width). A map whose cells cannot be had reports it and stays without cells.
#include "game/ai/api/AIEnums.h"
#include "game/ai/strategic/MapCounter.h"

#include <cstdint>
#include <memory>

namespace quor::gw::ai::strategic {

class ScalarMap {
public:
    // The values start at 0.
    ScalarMap(int width, int height);
    ScalarMap(const ScalarMap&) = delete;
    ScalarMap& operator=(const ScalarMap&) = delete;

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    float* getValues() { return values.get(); }
    const float* getValues() const { return values.get(); }
    float& at(int x, int y) { return values[x + y * width]; }
    float at(int x, int y) const { return values[x + y * width]; }
    void fill(float value);

    // Each destination cell the mean of the source cells of its 3 x 3 neighbourhood inside the map. Stops
    // before an inner row once the counter reaches the deadline, keeping that row in resumeRow (-1: the
    // inner rows are done, the borders remain); true when the pass is complete. A map one cell wide or high
    // averages over the neighbours it has.
    bool smooth(ScalarMap& destination, std::uint64_t deadline, int& resumeRow,
        IMapCounter& counter = performanceCounter()) const;
    // The cell numbers of the count largest values, largest first; -1 where there are fewer cells.
    void sortLargest(int count, int* out) const;

    int width;
    int height;
    std::unique_ptr<float[]> values;

private:
    float mean(int x, int y) const;
};

class StatusMap : public ai::StatusMap {
public:
    StatusMap(int width, int height);
    StatusMap(const StatusMap&) = delete;
    StatusMap& operator=(const StatusMap&) = delete;

    Status& at(int x, int y) { return statuses[x + y * width]; }
    Status at(int x, int y) const { return statuses[x + y * width]; }
    void fill(Status status);

    int width;
    int height;
    std::unique_ptr<Status[]> statuses;
};

}  // namespace quor::gw::ai::strategic
