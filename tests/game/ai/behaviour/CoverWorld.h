#pragma once
// The behaviours' world for taking cover and scouting: the bot's own unit of side 1 at the origin facing +z
// (a box of the size the test names, with the mobile and control-info parts unless it says), cover objects
// of its side (box, radius, cover value, portals), spotted occupied enemies of side 2, fire coming in at the
// bot, buildings to stand in, and path finding, radio and environment fakes in their slots.
#include "tests/fakes/FakeBotThreats.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/game/ai/behaviour/BehaviourWorld.h"
#include "world/services/portal/PortalPassing.h"

#include <deque>
#include <memory>
#include <utility>

namespace quor::gw::ai {
class FireObject;
}

namespace tarvos::test {

class CoverWorld : public BehaviourWorld {
protected:
    using Pos3 = quor::tal2::Pos3;
    using Vec3 = quor::tal2::Vec3;
    using FireObject = quor::gw::ai::FireObject;

    struct UnitSetup {
        Pos3 at{0.0f, 0.0f, 0.0f};
        Vec3 size{2.0f, 2.0f, 2.0f};
        bool mobile = true;
        bool control = true;
        unsigned int types = 0;  // bits of InformationType
    };
    struct CoverSetup {
        Pos3 at{0.0f, 0.0f, 0.0f};
        float value = 1.0f;
        Vec3 size{2.0f, 2.0f, 2.0f};
        float radius = 1.0f;
        // Centre and normal of each portal, in the object's frame.
        std::vector<std::pair<Vec3, Vec3>> portals;
    };

    CoverWorld();
    ~CoverWorld() override;

    // The bot's unit; the bot uses it.
    AIObject* ownUnit(const UnitSetup& setup);
    AIObject* ownUnit() { return ownUnit(UnitSetup()); }
    // A cover object the bot's environment lists; its handle.
    unsigned int cover(const CoverSetup& setup);
    // An enemy vehicle the bot spotted (occupied unless said, its seats too) with the battle strength of each
    // position against every type: the vehicle's first, then one seat per further entry; its handle.
    unsigned int spottedEnemy(const Pos3& at, std::vector<int> strengths = {1}, bool occupied = true);
    // An enemy aircraft unit the bot spotted, of the battle strength.
    unsigned int spottedAircraft(const Pos3& at, int strength);
    // Fire of the strength for every type from the point at the bot, now unless a time is given.
    FireObject* incoming(const Pos3& from, float strength, bool indirect = false, float decay = 0.0f);
    FireObject* incomingAt(const Pos3& from, float strength, float time, bool indirect = false, float decay = 0.0f);
    // The enemy's gun fired last, now, with a weapon of that maximum range.
    void firedLast(unsigned int handle, float range);
    // The unit stands inside the building (its portal sector).
    void putInside(AIObject* unit, AIObject* building);
    // The bot's strength of a unit as its side knows it.
    float strengthOf(unsigned int handle);
    // The AI object behind a handle.
    AIObject* objectOf(unsigned int handle);

    FakeThreatBot bot;
    FakeCoverEnvironment world;
    FakeValidPointPathfinding paths;
    FakeRadioStrengths radio;
    FakeTurnableMobileTemplate& mobileKind;
    FakeLimitedControlInfoTemplate& controlKind;
    AIObject* own = nullptr;
    CompositeObject* ownBody = nullptr;

private:
    void giveBox(CompositeObject* body, const Vec3& size, FakePortalMesh* portals = nullptr);

    ScopedSlot<quor::gw::ai::IAIEnvironment*> mWorldSlot;
    ScopedSlot<quor::gw::ai::IAIRadio*> mRadioSlot;
    std::deque<quor::tal2::SmartPtr<FakeGeometry>> mGeometries;
    std::deque<quor::tal2::SmartPtr<FakePortalMesh>> mPortalMeshes;
    std::deque<quor::tal2::SmartPtr<quor::tal2::world::PortalPassing>> mPassings;
    std::vector<CompositeObject*> mBodies;
    std::vector<FireObject*> mFire;
};

}  // namespace tarvos::test
