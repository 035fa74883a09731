#pragma once
// Path finding over a small open map answering in scripted slices: cells with x below the border lie in
// strategic area 0, the others in area 1; an optional wall (one x, a range of z) is impassable. Engines are
// handed out while any is free. A search reports itself pending for its scripted number of calls, then
// hands its cells over: the strategic search the test's nodes, the local search a straight row of cells
// from its start to its target. Every search call and released engine is noted.
#include "tests/fakes/FakeAIPathfinding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tarvos::test {

struct FakeBotPathfinding : FakeAIPathfinding {
    ~FakeBotPathfinding() override;
    struct LocalCall {
        MapPos start, target;
        float radius;
        bool resume;
        std::size_t circles;
    };

    bool blocked(float x, float z) const {
        const int cx = MapPos::toCell(x);
        const int cz = MapPos::toCell(z);
        return wall && cx == wallX && cz >= wallZFrom && cz <= wallZTo;
    }
    // Samples the segment a quarter cell at a time.
    bool clear(const Pos2& from, const Pos2& to) const {
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        const int steps = std::max(1, static_cast<int>(length * 4.0f));
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            if (blocked(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t))
                return false;
        }
        return true;
    }

    unsigned int getSmoothing(unsigned int) override { return smoothing; }
    unsigned int getSmoothingLevel(unsigned int) override { return 0; }
    bool isValidPosition(int, const MapPos& at) override {
        return !blocked(static_cast<float>(at.x), static_cast<float>(at.z));
    }
    bool isValidPosition(int, const Vec2& at) override { return !blocked(at.x, at.y); }
    bool trace(int vehicle, const Pos2& from, const Pos2& to, Pos2*) override {
        traced.push_back({vehicle, from, to});
        return clear(from, to);
    }
    bool trace(int vehicle, const Pos2& from, const Pos2& to, unsigned int, Pos2*) override {
        traced.push_back({vehicle, from, to});
        return clear(from, to);
    }
    bool traceValidPoint(int, const Pos2& from, const Pos2& to, Pos2& valid) override {
        for (int i = 0; i <= 16; ++i) {
            const float t = static_cast<float>(i) / 16.0f;
            const Pos2 at(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            if (!blocked(at.x, at.y)) {
                valid = at;
                return true;
            }
        }
        return false;
    }
    bool requireAStar(int& engine) override {
        if (enginesOut >= engineCount)
            return false;
        ++enginesOut;
        engine = 7;
        return true;
    }
    void releaseAStar(int& engine) override {
        released.push_back(engine);
        --enginesOut;
        engine = -1;
    }
    bool strategicSearch(int, int, const MapPos&, const MapPos&, float, const double&, IPathBuffer& path,
        bool& unfinished, bool resume) override {
        strategicResumes.push_back(resume);
        unfinished = static_cast<int>(strategicResumes.size()) < strategicSlices;
        if (!unfinished && !strategicFails)
            for (const MapPos& node : strategicNodes)
                path.push_back(node);
        return !strategicFails;
    }
    bool localSearch(int, int, MapPos& start, const MapPos& goal, float radius, const double&, IPathBuffer& path,
        bool& unfinished, bool resume, std::vector<std::pair<Pos2, float>>* circles) override {
        localCalls.push_back({start, goal, radius, resume, circles ? circles->size() : 0});
        ++localSlicesUsed;
        unfinished = localSlicesUsed < localSlices;
        if (unfinished || localFails)
            return !localFails;
        localSlicesUsed = 0;
        const int dx = goal.x - start.x;
        const int dz = goal.z - start.z;
        const int n = std::max(std::abs(dx), std::abs(dz));
        for (int k = 1; k <= n; ++k)
            path.push_back(MapPos(start.x + dx * k / n, 0, start.z + dz * k / n));
        return true;
    }
    bool isInSameStrategicArea(int, const MapPos& a, const MapPos& b) override {
        return (a.x < areaBorder) == (b.x < areaBorder);
    }
    bool getEncodedMapPos(int, const MapPos& at, MapPos& encoded) override {
        encoded = at;
        return !encodeFails;
    }
    void getStrategicPositionFromEncMapPos(int, const MapPos& encoded, MapPos& at) override { at = encoded; }
    bool getNearStrategicPosition(int, const MapPos&, MapPos& strategic) override {
        strategic = nearStrategic;
        return true;
    }
    float getPotentialObstacleMaxSpeed() override { return maxSpeed; }
    float getPotentialObstacleMaxAge() override { return maxAge; }

    int areaBorder = 50;
    bool wall = false;
    int wallX = 0, wallZFrom = 0, wallZTo = 0;
    unsigned int smoothing = 4;
    int engineCount = 1, enginesOut = 0;
    std::vector<int> released;
    int strategicSlices = 1, localSlices = 1, localSlicesUsed = 0;
    bool strategicFails = false, localFails = false, encodeFails = false;
    std::vector<MapPos> strategicNodes;
    std::vector<bool> strategicResumes;
    std::vector<LocalCall> localCalls;
    MapPos nearStrategic{0, 0, 0};
    float maxSpeed = 1.0f, maxAge = 10.0f;
};

}  // namespace tarvos::test
