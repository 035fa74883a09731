#pragma once
// The pool of A* engines and the searches that run on them: whole ones that run to their end, and
// time-sliced ones that a caller resumes frame by frame, each on the search map's shared search kinds. The
// maps come as an argument; they also say where a search may start and end.
#include "game/ai/api/IAIPathfinding.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace quor::gw::ai {

class AStar;
class SearchMapRegistry;

class PathSearches {
public:
    using Pos2 = IAIPathfinding::Pos2;
    using Vec3 = IAIPathfinding::Vec3;

    PathSearches();
    ~PathSearches();
    PathSearches(const PathSearches&) = delete;
    PathSearches& operator=(const PathSearches&) = delete;

    unsigned int engineCount() const { return mEngineCount; }
    bool setNAStarResources(unsigned int count);
    bool requireAStar(int& engine);
    void releaseAStar(int& engine);
    void reset();

    bool localSearch(const SearchMapRegistry& maps, int engine, int vehicle, MapPos& start, const MapPos& goal,
        float radius, const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume,
        std::vector<std::pair<Pos2, float>>* restrictions);
    bool strategicSearch(const SearchMapRegistry& maps, int engine, int vehicle, const MapPos& start,
        const MapPos& goal, float radius, const double& maximumTime, IPathBuffer& path, bool& unfinished, bool resume);
    unsigned int localFillSearch(int engine, int maximumLength, MapPos* positions, unsigned int& count);
    bool localSearch(const SearchMapRegistry& maps, int engine, int vehicle, const Vec3& start, const Vec3& goal,
        float radius, int maximumLength, MapPos* positions, unsigned short& count);
    bool localSearch(const SearchMapRegistry& maps, int engine, int vehicle, const MapPos& start, const MapPos& goal,
        float radius, int maximumLength, MapPos* positions, unsigned short& count);
    bool localSearch(const SearchMapRegistry& maps, int engine, int vehicle, const MapPos& start, const MapPos& goal,
        float radius, int maximumLength, quor::tal2::WrappedArray<MapPos>& positions, unsigned short& count,
        bool& done);
    bool strategicSearch(const SearchMapRegistry& maps, int engine, int vehicle, const Vec3& start, const Vec3& goal,
        int maximumLength, MapPos* positions, unsigned short& count, float radius);
    bool strategicSearch(const SearchMapRegistry& maps, int engine, int vehicle, const MapPos& start,
        const MapPos& goal, int maximumLength, MapPos* positions, unsigned short& count, float radius);

private:
    struct EngineEntry {
        std::unique_ptr<AStar> engine;
        bool inUse = false;
    };

    AStar* engineAt(int engine) const;
    // The engine's path into the buffer and the outputs of a whole search.
    static unsigned short pathInto(AStar& engine, int maximumLength, MapPos* positions);
    // The vehicle's local search from start to goal run on the engine: the engine, or null when the engine, the
    // vehicle or the positions allow none; found tells whether a path came out.
    AStar* runLocalSearch(const SearchMapRegistry& maps, int engine, int vehicle, const MapPos& start,
        const MapPos& goal, float radius, bool& found);

    unsigned int mEngineCount = 0;
    std::deque<int> mFreeList;
    std::vector<EngineEntry> mEngines;
};

}  // namespace quor::gw::ai
