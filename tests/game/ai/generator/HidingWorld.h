#pragma once
// The generator world for the take-cover plans: cover objects (a physical part, and a cover part with the
// portals the test gives in the object's own frame, or none), an environment whose random surface point and
// ground heights the test gives, and path finding that notes every trace and grid test: a trace ends at its
// target unless the test gives its end, the first passable point of a line is its start unless there is none,
// and a grid point is passable by the test's rule.
#include "core/SmartPtr.h"
#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/game/ai/generator/GeneratorWorld.h"

#include <functional>
#include <optional>
#include <vector>

namespace tarvos::test {

struct HidingPortals : FakeCoverTemplate {
    struct Portal {
        quor::tal2::Vec3 centre, normal;
        float right, left;
    };
    quor::tal2::Vec3 getPortalCenter(unsigned int i) const override { return at(i).centre; }
    quor::tal2::Vec3 getPortalNormal(unsigned int i) const override { return at(i).normal; }
    float getPortalXZExtentR(unsigned int i) const override { return at(i).right; }
    float getPortalXZExtentL(unsigned int i) const override { return at(i).left; }
    const Portal& at(unsigned int i) const { return portals.at(i); }
    std::vector<Portal> portals;
};

struct HidingGround : FakeAIEnvironment {
    void pickRandomSensePosition(Pos3& out, Vec3& local, const Pos3&, quor::gw::ai::IAIObject* object) override {
        out = sensePoint;
        local = Vec3(0.0f, 0.0f, 0.0f);
        picked.push_back(object);
    }
    float getHeight(float x, float z) override { return height ? height(x, z) : 0.0f; }
    Pos3 sensePoint{0.0f, 0.0f, 0.0f};
    std::function<float(float, float)> height;
    std::vector<quor::gw::ai::IAIObject*> picked;
};

struct HidingPaths : FakeAIPathfinding {
    using FakeAIPathfinding::isValidPosition;
    using FakeAIPathfinding::trace;
    using FakeAIPathfinding::traceValidPoint;
    bool trace(int vehicle, const Pos2& from, const Pos2& to, Pos2* end) override {
        traced.push_back({vehicle, from, to});
        if (end)
            *end = traceEnd ? *traceEnd : to;
        return true;
    }
    bool traceValidPoint(int vehicle, const Pos2& from, const Pos2& to, Pos2& out) override {
        starts.push_back({vehicle, from, to});
        if (noStart)
            return false;
        out = from;
        return true;
    }
    bool isValidPosition(int vehicle, const Vec2& at) override {
        grid.push_back(at);
        vehicles.push_back(vehicle);
        return passable ? passable(at.x, at.y) : true;
    }
    std::optional<Pos2> traceEnd;
    bool noStart = false;
    std::vector<Trace> starts;
    std::function<bool(float, float)> passable;
    std::vector<Vec2> grid;
    std::vector<int> vehicles;
};

class HidingWorld : public GeneratorWorld {
protected:
    struct CoverSetup {
        Pos3 at{0.0f, 0.0f, 0.0f};
        std::vector<HidingPortals::Portal> portals;
        bool physical = true, cover = true;
    };
    ~HidingWorld() override;

    // The side-1 record of a new cover object.
    unsigned int coverObject(const CoverSetup& wanted);
    // A mobile template of the vehicle number, top speed, turn radius and turnability; kept by the fixture.
    quor::gw::ai::IAIMobileTemplate* mobileKind(int vehicle, float topSpeed, float turnRadius = 0.0f,
        bool turnable = false);

    HidingGround ground;
    HidingPaths paths;

private:
    ScopedSlot<quor::gw::ai::IAIEnvironment*> mGroundSlot{quor::gw::ai::aiEnvironment, &ground};
    std::vector<CompositeObject*> mCovers;
    std::vector<quor::tal2::SmartPtr<quor::gw::ai::AITemplateMobile>> mKinds;
};

}  // namespace tarvos::test
