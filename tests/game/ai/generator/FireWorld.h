#pragma once
// A small world for the fire generators: the bot's equipment and its target are bare position records with
// the views the test gives (an armament of ranged guns that notes the weapon made active, a mobile view for a
// vehicle that moves, a physical view with a strength type and a box), a bot that makes the spotted record a
// generator asks for, an environment whose indirect lines of fire the test decides, and path finding whose
// valid positions and valid points the test gives.
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIPhysical.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeAIViews.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/game/ai/world/AIWorldTest.h"

#include <vector>

namespace quor::gw::ai {
class BAPIWFire;
class PlanGenerator;
}  // namespace quor::gw::ai

namespace tarvos::test {

struct FireArmament : FakeArmamentView {
    using FakeArmamentView::FakeArmamentView;
    void setActiveWeapon(int index, int side) override { activated.push_back({index, side}); }
    std::vector<std::pair<int, int>> activated;
};

struct FireTargetView : quor::gw::ai::IPIPhysical {
    explicit FireTargetView(quor::gw::ai::Information* record) : IPIPhysical(record, nullptr) {}
    float getHealth() override { return health; }
    float getMod() override { return 0.0f; }
    int getStrengthType() override { return strengthType; }
    const quor::tal2::LocalBoundingBox& getLocalBoundingBox() override { return box; }
    bool isTouchingLand(quor::tal2::Vec3&) override { return true; }
    float getRadius() override { return 2.0f; }
    float getSmallestRadius() override { return 1.0f; }
    quor::tal2::Vec3 getSphereLocalOffset() override { return quor::tal2::Vec3(0.0f, 0.0f, 0.0f); }
    float health = 1.0f;
    int strengthType = 2;
    quor::tal2::LocalBoundingBox box{quor::tal2::Vec3(-1, 0, -2), quor::tal2::Vec3(1, 1, 2)};
};

struct FireBot : FakePlanningBot {
    void event_SpottedEnemyObject(unsigned int handle, const quor::tal2::Vec3& at, unsigned int,
        quor::gw::ai::Information*) override {
        spotted[handle].handle = handle;
        spotted[handle].position = at;
        ++spottings;
    }
    int spottings = 0;
};

struct FireEnvironment : FakeAIEnvironment {
    bool hasIndirectLineOfFire(quor::gw::ai::Weapon*, const quor::tal2::Vec3&, const quor::tal2::Vec3& to,
        const AIObjects&) override {
        asked.push_back(to);
        return indirect;
    }
    bool indirect = false;
    std::vector<quor::tal2::Vec3> asked;
};

struct FirePathfinding : FakeAIPathfinding {
    using FakeAIPathfinding::isValidPosition;
    using FakeAIPathfinding::traceValidPoint;
    bool isValidPosition(int, const Vec2&) override { return valid; }
    bool traceValidPoint(int, const Pos2& from, const Pos2&, Pos2& out) override {
        if (!hasPoint)
            return false;
        out = point.x == 0.0f && point.y == 0.0f ? from : point;
        return true;
    }
    bool valid = true;
    bool hasPoint = true;
    Pos2 point{0.0f, 0.0f};
};

class FireWorld : public AIWorldTest {
protected:
    using Pos3 = quor::tal2::Pos3;
    struct GunSetup {
        float minRange = 10.0f, maxRange = 100.0f;
        int strength = 10;
        bool burst = false;
        bool autoReload = false;
        int activate = 55;
        int fire = 8;
        bool indirect = false;
        bool heat = false;
    };

    FireWorld();

    // The bot's equipment at the origin with the guns, moving or not; its armament.
    FireArmament& equip(std::initializer_list<GunSetup> guns, bool mobile = true);
    // A target of side 2 at the position, seen by the bot when spotted says so (in sight unless hidden), of
    // the information types given as bits.
    unsigned int target(const Pos3& at, bool spotted = true, bool hidden = false, unsigned int types = 0);
    FireTargetView& targetView(unsigned int handle);
    // The equipment of an aircraft's (or a fixed gun's) fire plans: also a control-info view and a body of
    // radius 3.
    FireArmament& equipAircraft(std::initializer_list<GunSetup> guns, bool mobile = true);
    // Asks the generator for the bot's plan; with adopt the bot takes it, as the decision pass does.
    quor::gw::ai::BAPIWFire* request(quor::gw::ai::PlanGenerator& generator);
    quor::gw::ai::BAPIWFire* adopt(quor::gw::ai::PlanGenerator& generator);
    // A request that ended without plan and left the target blocked.
    void expectBlocked(unsigned int target, const char* what);
    // A fire wrapper of the generator (behaviour 6) for the target in the mode.
    void expectWrapper(quor::gw::ai::BAPIWFire* root, quor::gw::ai::PlanGenerator& generator, unsigned int target,
        int mode, const char* what);

    FireBot bot;
    FireEnvironment fire;
    FirePathfinding paths;

private:
    ScopedSlot<quor::gw::ai::IAIEnvironment*> mFireSlot;
};

}  // namespace tarvos::test
