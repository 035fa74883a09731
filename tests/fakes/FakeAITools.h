#pragma once
// What the bots' debugging tools query, as tests set it: level ground at height 0 that answers line pieces
// crossing it (and counts the pieces asked), and path finding with a number of vehicles, valid ground where
// the test says, strategic positions where the test gives them, free A* engines and searches that note
// their ends and hand over the test's paths; AI parts of a side.
#include "core/RefCounted.h"
#include "geom/api/IGeometry.h"
#include "game/ai/api/IAIEnvironment.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeAIWorld.h"
#include "tests/fakes/FakeTerrain.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {

class RayTerrain : public quor::tal2::RefCountedExtends<FakeTerrain, quor::tal2::geom::IVectorCollider> {
public:
    ~RayTerrain() override;
    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        if (iid == quor::tal2::geom::IID_IVectorCollider)
            return static_cast<quor::tal2::geom::IVectorCollider*>(this);
        return FakeTerrain::queryInterface(iid);
    }
    bool getDistanceToGeometry(bool, const quor::tal2::Mat4&, const quor::tal2::Vec3& start,
        const quor::tal2::Vec3& vector, quor::tal2::Vec3& normal, quor::tal2::Vec3& point, float&, float&, float&,
        int*) override {
        ++queries;
        lastVector = vector;
        const float endY = start.y + vector.y;
        if (!(start.y > 0.0f && endY <= 0.0f))
            return false;
        const float t = start.y / (start.y - endY);
        point = start + vector * t;
        normal = quor::tal2::Vec3(0, 1, 0);
        return true;
    }
    int queries = 0;
    quor::tal2::Vec3 lastVector;
};

struct ToolPathfinder : FakeAIPathfinding {
    using FakeAIPathfinding::getStrategicPosition;
    using FakeAIPathfinding::isValidPosition;
    using FakeAIPathfinding::localSearch;
    using FakeAIPathfinding::strategicSearch;
    ~ToolPathfinder() override;
    unsigned int getNVehicles() override { return vehicles; }
    bool isValidPosition(int, const Vec2& p) override { return valid(p.x, p.y); }
    bool isValidPosition(int, const MapPos& p) override {
        return valid(static_cast<float>(p.getX()), static_cast<float>(p.getZ()));
    }
    bool getStrategicPosition(int, const MapPos& p, MapPos& out) override {
        std::optional<MapPos> found = strategic(p);
        if (found)
            out = *found;
        return found.has_value();
    }
    bool requireAStar(int& engine) override {
        engine = 3;
        return freeEngines > 0;
    }
    void releaseAStar(int&) override { searches.push_back("release"); }
    bool localSearch(int, int vehicle, MapPos& start, const MapPos& goal, float radius, const double&,
        IPathBuffer& path, bool&, bool, std::vector<std::pair<Pos2, float>>*) override {
        searches.push_back("local " + std::to_string(vehicle) + " " + text(start) + " " + text(goal) + " " +
                           std::to_string(radius).substr(0, 4));
        for (const MapPos& p : localPath)
            path.push_back(p);
        return succeeds;
    }
    bool strategicSearch(int, int vehicle, const MapPos& start, const MapPos& goal, float, const double&,
        IPathBuffer& path, bool&, bool) override {
        searches.push_back("strategic " + std::to_string(vehicle) + " " + text(start) + " " + text(goal));
        for (const MapPos& p : strategicPath)
            path.push_back(p);
        return succeeds;
    }
    static std::string text(const MapPos& p) {
        return std::to_string(p.getX()) + "/" + std::to_string(p.getY()) + "/" + std::to_string(p.getZ());
    }

    unsigned int vehicles = 2;
    std::function<bool(float, float)> valid = [](float, float) { return true; };
    std::function<std::optional<MapPos>(const MapPos&)> strategic = [](const MapPos&) {
        return std::optional<MapPos>();
    };
    int freeEngines = 1;
    bool succeeds = true;
    std::vector<MapPos> localPath, strategicPath;
    std::vector<std::string> searches;
};

// An AI part of a side, placed by its transformation and position, of the world object the test gives.
struct SidedAIObject : FakeAIObject {
    ~SidedAIObject() override;
    int getSide() override { return side; }
    const quor::tal2::Mat4& getTransformation() override { return transformation; }
    const quor::tal2::Pos3& getPosition() override { return position; }
    quor::tal2::world::IObject* getObject() const override { return object; }
    int side = 0;
    quor::tal2::Mat4 transformation = quor::tal2::Mat4::getIdentity();
    quor::tal2::Pos3 position{0.0f, 0.0f, 0.0f};
    quor::tal2::world::IObject* object = nullptr;
};

}  // namespace tarvos::test
