#pragma once
// One of a bot's path records: the strategic nodes still ahead and the local cells that lead to the next of
// them (or to the goal), with the search state. The searches hand the cells they find to it.
#include "core/Vector.h"
#include "game/ai/api/IPathBuffer.h"
#include "game/ai/api/MapPos.h"

#include <deque>

namespace quor::gw::ai {

struct BotPath final : IPathBuffer {
    enum State : int { StrategicSearch = 0, LocalSearch = 1, Complete = 2, NoPath = 3 };
    enum Flags : unsigned int { Stuck = 1u, HasLastStrategicNode = 2u, ObstaclesChanged = 4u };

    // Strategic nodes while the strategic search runs, local cells while a local one does.
    void push_back(const MapPos& cell) override {
        if (state == StrategicSearch)
            strategicPath.push_back(cell);
        else if (state == LocalSearch)
            localPath.push_back(cell);
    }
    bool has(Flags flag) const { return (flags & flag) != 0; }
    void set(Flags flag, bool on) { flags = on ? flags | flag : flags & ~static_cast<unsigned int>(flag); }
    void clear() {
        strategicPath.clear();
        localPath.clear();
        state = NoPath;
        currentIndex = 0;
        stepRequest = 0;
        flags = 0;
    }

    int stepRequest = 0;
    unsigned int currentIndex = 0;
    int state = NoPath;
    MapPos goal{0, 0, 0};
    MapPos strategicStart{0, 0, 0};
    MapPos strategicGoal{0, 0, 0};
    quor::tal2::Pos2 goalXZ{0.0f, 0.0f};
    double searchTime = 0.0;
    MapPos lastStrategicNode{0, 0, 0};
    float goalRadius = 0.0f;
    float searchRadius = 0.0f;
    MapPos localTarget{0, 0, 0};
    std::deque<MapPos> strategicPath;
    std::deque<MapPos> localPath;
    unsigned int flags = 0;
};

// A path cell as a ground point (the cell grid's scale is 1).
inline quor::tal2::Pos2 cellXZ(const MapPos& cell) {
    return quor::tal2::Pos2(static_cast<float>(cell.x), static_cast<float>(cell.z));
}

}  // namespace quor::gw::ai
