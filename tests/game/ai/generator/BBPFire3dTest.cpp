// The aircraft fire generator: the plan kept or rebuilt (by the bot's own wrapper flag), the attack kind and
// precision of each situation, requests that end without a plan, and the attack runs' conditions: the
// loop's continuation with its occupancy and heat limits, the way back into the battle zone, the locked
// attack leg and the repositioning, and the bombing run's turn point at the map's edge.
#include "game/ai/api/InformationType.h"
#include "game/ai/generator/BBPFire3d.h"
#include "game/ai/plan/BAPAAimAt3d.h"
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAMoveTo3dDirection.h"
#include "game/ai/plan/BAPAMoveTo3dObject.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPBoleanOp.h"
#include "game/ai/plan/BAPCConPrecision.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPInterruptControl.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/generator/FireWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvos::test::aircraft_fire {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos2;
using quor::tal2::Vec2;

// An information type is a bit position, and a record's types are such bits ORed together. A mask
// of 0 is a target with neither bit, used below for one that is not on the ground.
constexpr unsigned int kGround = 1u << ITGround;
constexpr unsigned int kAir = 1u << ITAir;

// The plan's statements in pre-order, branches and loop bodies included.
void collect(BAPStatement* statement, std::vector<BAPStatement*>& out) {
    // Null adds nothing to the list, so a missing branch, an empty loop or the null that all()
    // passes on for a null root needs no check by the caller.
    if (!statement)
        return;
    // A parent goes in before its children, and the tests rely on it: front() is the outermost or
    // earliest statement of a type, back() the last. Conditions are not walked, so they have to be
    // fetched from the statement that holds them.
    out.push_back(statement);
    if (auto* combiner = dynamic_cast<BAPCombiner*>(statement))
        for (BAPStatement* child : combiner->getStatements())
            collect(child, out);
    if (auto* choice = dynamic_cast<BAPFlowCIf*>(statement)) {
        collect(choice->getTrueStatement(), out);
        collect(choice->getFalseStatement(), out);
    }
    if (auto* loop = dynamic_cast<BAPFlowCWhile*>(statement))
        collect(loop->getLoopStatement(), out);
    if (auto* wrapper = dynamic_cast<BAPInfoWrapper*>(statement))
        collect(wrapper->getStatement(), out);
}

// The pointers returned still belong to the tree and dangle once its root is deleted. A root that
// is no BAPStatement gives an empty list.
template <class T>
std::vector<T*> all(BotScript* root) {
    std::vector<BAPStatement*> statements;
    collect(dynamic_cast<BAPStatement*>(root), statements);
    std::vector<T*> found;
    for (BAPStatement* statement : statements)
        if (auto* typed = dynamic_cast<T*>(statement))
            found.push_back(typed);
    return found;
}

class AircraftFire : public FireWorld {
protected:
    // With sides of different length a mixed-up axis shows: the centre is (1024, 512), which the
    // flight back into the zone is checked against.
    AircraftFire() {
        settings.worldMapSizeX = 2048.0f;
        settings.worldMapSizeZ = 1024.0f;
    }
    // The tests delete the root they get from request(). One from adopt() is the bot's current
    // plan, which later requests may return again, so a test must not delete it.
    BAPIWFire* request() { return FireWorld::request(generator); }
    BAPIWFire* adopt() { return FireWorld::adopt(generator); }
    // Changes the recorded position and not the heading, so the tests can move the aircraft past
    // its target while it still faces +x. The cast is unchecked: the equipment's record must be an
    // InformationDummy.
    void place(const Pos3& at) { static_cast<InformationDummy*>(record(bot.equipment))->setPosition(at); }
    // The target of side 2 ahead of the aircraft, which starts at (500, 0, 500) facing +x.
    unsigned int aimAt(unsigned int types, float ahead = 300.0f) {
        place(Pos3(500, 0, 500));
        const unsigned int t = target(Pos3(500 + ahead, 0, 500), true, false, types);
        generator.init(&bot, t, 0, false, false);
        return t;
    }

    BBPFire3d generator{9};
};

// Five requests are made and three plans built: the first, one for the changed flag and one for
// the new target. The other two requests must return the plan the bot already holds.
TEST_F(AircraftFire, APlanIsKeptForTheSameTargetAndTheBotsOwnWrapperFlag) {
    equipAircraft({GunSetup{}});
    const unsigned int t = aimAt(kAir);
    BAPIWFire* first = adopt();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTarget(), t);
    EXPECT_EQ(first->getBehaviourId(), 9);
    EXPECT_EQ(first->getParent(), static_cast<void*>(&generator));
    EXPECT_EQ(adopt(), first) << "the very same root";
    // Two requests have run by here, one that built and one that kept the plan, so a reset done
    // only while building would fall short of this count.
    EXPECT_EQ(bot.controlResets, 200) << "look and buttons, never movement, on every request";
    EXPECT_EQ(bot.debugger.clears, 1) << "only the new plan clears the plan state";

    FireBot other;
    other.id = 2;
    // One generator serves several bots and keeps their settings apart. Both flags are true for
    // bot 2, so a value shared between bots would show in the next request as a rebuilt plan.
    generator.init(&other, t, 0, true, true);
    EXPECT_EQ(adopt(), first) << "another bot's wrapper flag leaves this bot's plan alone";
    generator.init(&bot, t, 0, true, false);
    BAPIWFire* flagged = adopt();
    ASSERT_NE(flagged, nullptr);
    EXPECT_TRUE(flagged->getFirstFlag()) << "the bot's own flag changed: a new plan";
    EXPECT_FALSE(flagged->getSecondFlag());

    const unsigned int next = target(Pos3(0, 0, 80), true, false, kAir);
    // The flags repeat the last init() for this bot, which leaves the new target as the one reason
    // to rebuild.
    generator.init(&bot, next, 0, true, false);
    BAPIWFire* retargeted = adopt();
    ASSERT_NE(retargeted, nullptr);
    EXPECT_EQ(retargeted->getTarget(), next);
    EXPECT_EQ(bot.debugger.clears, 3);
}

TEST_F(AircraftFire, TheAttackKindAndPrecisionOfEachSituation) {
    struct Case {
        const char* what;
        bool mobile;
        unsigned int types;
        bool bombs;
        // The body's first statement under the wrapper, the aim's minimum altitude, the squared radius of a
        // gun's precision condition (0: a bomb condition).
        BAPStatementType body;
        // The limit is the square of precisionOf(): 7.2 * 7.2 = 51.84 for the box set below. A
        // last press condition that is no BAPCConPrecision3d counts as 0 in the check.
        float lowest, limitSquared;
    };
    // Without the ground bit the aircraft pursues; with it, it makes attack runs, with bombs if
    // the weapon is indirect. The last row has a ground target too, but a gun that cannot move
    // takes the pursuit radius.
    const Case cases[] = {
        {"pursuit of an air target", true, kAir, false, BAPSTWhile, 75.0f, 7.2f * 7.2f},
        {"pursuit of a target that is not on the ground", true, 0, false, BAPSTWhile, 75.0f, 7.2f * 7.2f},
        {"strafing a ground target", true, kGround, false, BAPSTSerial, 50.0f, 0.0f},
        {"bombing a ground target", true, kGround, true, BAPSTSerial, 75.0f, 0.0f},
        {"a fixed gun takes the pursuit precision", false, kGround, false, BAPSTSerial, 75.0f, 7.2f * 7.2f},
    };
    for (const Case& c : cases) {
        equipAircraft({GunSetup{.indirect = c.bombs}}, c.mobile);
        aimAt(c.types);
        // The precision comes from the box, so it must be set before request(). It is set after
        // aimAt() because the target is looked up through the generator, which knows it from
        // init() on.
        targetView(generator.getTarget(&bot)).box = {Vec3(0, 0, 0), Vec3(4, 2, 9)};
        BAPIWFire* root = request();
        ASSERT_NE(root, nullptr) << c.what;
        // A pursuit is the bare loop. A strafing run is a serial, as its loop is followed by an
        // unlock, and so is the firing plan that a fixed gun gets without a loop.
        EXPECT_EQ(root->getWrappedStatement()->getId(), c.body) << c.what;
        const auto aims = all<BAPAAimAtObject3d>(root);
        ASSERT_EQ(aims.size(), 1u) << c.what;
        EXPECT_EQ(aims[0]->getSetting1(), c.lowest) << c.what;
        EXPECT_EQ(aims[0]->getSetting2(), 150.0f) << c.what;
        const auto triggers = all<BAPATrigger>(root);
        ASSERT_FALSE(triggers.empty()) << c.what;
        // The fire trigger is the last trigger in pre-order, behind the activation press that some
        // weapons need. The precision condition is in turn the last operand of its press
        // condition.
        auto* shoot = dynamic_cast<BAPBoleanOp*>(triggers.back()->getPressCondition());
        ASSERT_NE(shoot, nullptr) << c.what;
        auto* gun = dynamic_cast<BAPCConPrecision3d*>(shoot->getConditions().back());
        EXPECT_FLOAT_EQ(gun ? gun->getLimitSquared() : 0.0f, c.limitSquared) << c.what;
        EXPECT_EQ(shoot->getConditions().size(), c.bombs ? 1u : 2u) << c.what << ": bombs need no range test";
        if (!c.mobile) {
            EXPECT_EQ(all<BAPAMoveTo3dObject>(root).size() + all<BAPAMoveTo3d>(root).size(), 0u)
                << "a fixed gun gets only the firing plan";
        }
        delete root;
    }
    // One box gives three radii: 5 for direct fire, 10 for indirect fire and 7.2 in pursuit. The
    // cube of 0.1 still gets 0.5, five times its side, so the radius has a lower limit and does
    // not vanish with a tiny target.
    EXPECT_FLOAT_EQ(BBPFire3d::precisionOf(BBPFire3d::GroundDirect, Vec3(4, 2, 9)), 5.0f);
    EXPECT_FLOAT_EQ(BBPFire3d::precisionOf(BBPFire3d::GroundIndirect, Vec3(4, 2, 9)), 10.0f);
    EXPECT_FLOAT_EQ(BBPFire3d::precisionOf(BBPFire3d::Pursuit, Vec3(4, 2, 9)), 7.2f);
    EXPECT_FLOAT_EQ(BBPFire3d::precisionOf(BBPFire3d::GroundDirect, Vec3(12, 6, 9)), 9.0f) << "the mean";
    EXPECT_FLOAT_EQ(BBPFire3d::precisionOf(BBPFire3d::Pursuit, Vec3(0.1f, 0.1f, 0.1f)), 0.5f);
}

TEST_F(AircraftFire, TheFiringPlanSelectsTheWeaponAndReloadsOnlyWhereNeeded) {
    struct Case {
        const char* what;
        GunSetup gun;
        bool pressesActivation, reloads;
    };
    for (const Case& c : {Case{"no activation input, manual reload", GunSetup{}, false, true},
             Case{"an activation input", GunSetup{.activate = 14}, true, true},
             Case{"automatic reload", GunSetup{.autoReload = true}, false, false}}) {
        // The gun is fixed so that the wrapped statement is the firing plan itself. Statement 0 is
        // then its start, and the choices counted below are the reload alone, without the zone
        // test and attack choice of a flying aircraft.
        FireArmament& armament = equipAircraft({c.gun}, false);
        aimAt(kGround);
        BAPIWFire* root = request();
        ASSERT_NE(root, nullptr) << c.what;
        auto* plan = dynamic_cast<BAPCombinerSerial*>(root->getWrappedStatement());
        ASSERT_NE(plan, nullptr) << c.what;
        BAPStatement* start = plan->getStatements()[0];
        if (c.pressesActivation) {
            auto* both = dynamic_cast<BAPCombinerParallel*>(start);
            ASSERT_TRUE(both && both->getStatements().size() == 2u) << c.what;
            EXPECT_NE(dynamic_cast<BAPAResetControls*>(both->getStatements()[0]), nullptr);
            auto* press = dynamic_cast<BAPATrigger*>(both->getStatements()[1]);
            ASSERT_NE(press, nullptr);
            EXPECT_EQ(press->getInput(), 14);
            // The controls are a mask with the input's bit set: input 14 gives 1 << 14 = 16384.
            // The one is widened to 64 bits before the shift because a plain int has no room for
            // the higher inputs.
            EXPECT_EQ(press->getControls(), std::uint64_t(1) << 14);
        } else {
            auto* reset = dynamic_cast<BAPAResetControls*>(start);
            ASSERT_NE(reset, nullptr) << c.what << ": a plain reset first";
            EXPECT_FALSE(reset->getResetMovement());
            EXPECT_TRUE(reset->getResetLook() && reset->getResetButtons());
        }
        EXPECT_EQ(all<BAPFlowCIf>(root).size(), c.reloads ? 1u : 0u) << c.what;
        // The plan is never executed here, so the activation must have been made by the request
        // itself.
        ASSERT_FALSE(armament.activated.empty()) << c.what;
        EXPECT_EQ(armament.activated.back(), std::make_pair(0, 1)) << c.what << ": made active for the bot's side";
        delete root;
    }
}

TEST_F(AircraftFire, RequestsThatEndWithoutAPlan) {
    equipAircraft({GunSetup{.strength = 0}});
    const unsigned int t = target(Pos3(0, 0, 50), true, false, kAir);
    // Given before any init(), so that the request has a plan to take away.
    bot.givePlan(new BAPCombinerSerial(9));
    EXPECT_EQ(request(), nullptr) << "not initiated";
    EXPECT_EQ(bot.plan, nullptr) << "a bot that is not initiated loses its plan";

    generator.init(&bot, t, 0, false, false);
    EXPECT_EQ(request(), nullptr) << "no weapon against the target";
    // The record is deleted while its id still leads to it, and the id is dropped from the table
    // after that. Nothing may look t up between the two lines.
    delete record(t);
    records().remove(t);
    EXPECT_EQ(request(), nullptr) << "a target that is gone";

    // The weapon is usable again, so the missing control-info view is what ends the request. The
    // view is removed after equipping, from the record of the new aircraft.
    equipAircraft({GunSetup{}});
    record(bot.equipment)->removePlugIn(IPTControlInfo);
    generator.init(&bot, target(Pos3(0, 0, 50), true, false, kAir), 0, false, false);
    EXPECT_EQ(request(), nullptr) << "an aircraft without its control-info view";
}

TEST_F(AircraftFire, TheLoopEndsAtTheHeatLimitOfItsKind) {
    struct Case {
        const char* what;
        unsigned int types;
        bool heat;
        float limit;
    };
    for (const Case& c : {Case{"pursuit", kAir, true, 0.5f}, Case{"attack runs", kGround, true, 0.8f},
             Case{"a weapon without heat", kGround, false, 0.0f}}) {
        FireArmament& armament = equipAircraft({GunSetup{.heat = c.heat}});
        aimAt(c.types);
        BAPIWFire* root = request();
        ASSERT_NE(root, nullptr) << c.what;
        // The first loop in pre-order is the outermost one, whose condition decides whether the
        // attack goes on.
        auto* loop = all<BAPFlowCWhile>(root).front();
        auto* going = dynamic_cast<BAPBoleanOp*>(loop->getCondition());
        ASSERT_NE(going, nullptr);
        EXPECT_EQ(going->getConditions().size(), c.heat ? 3u : 2u)
            << c.what << ": exists, alive, and cool enough only with heat; an empty vehicle needs no occupant";
        auto& gun = static_cast<FakeMagazineWeapon&>(*armament.weapons[0]);
        EXPECT_TRUE(loop->getCondition()->evaluate(&bot)) << c.what;
        if (c.heat) {
            // The limit itself already ends the loop: a pursuit goes on at 0.49 and stops at 0.5,
            // an attack run goes on at 0.79 and stops at 0.8. The heat is read at evaluation, so
            // the same plan reacts to it.
            gun.heat = c.limit - 0.01f;
            EXPECT_TRUE(loop->getCondition()->evaluate(&bot)) << c.what;
            gun.heat = c.limit;
            EXPECT_FALSE(loop->getCondition()->evaluate(&bot)) << c.what;
        }
        targetView(generator.getTarget(&bot)).health = 0.0f;
        EXPECT_FALSE(loop->getCondition()->evaluate(&bot)) << c.what << ": destroyed";
        delete root;
    }
}

TEST_F(AircraftFire, NearTheEdgeTheAircraftFliesBackUntil200MetresInside) {
    equipAircraft({GunSetup{}});
    aimAt(kGround);
    BAPIWFire* root = request();
    ASSERT_NE(root, nullptr);
    // The zone test encloses the attack and so comes first in pre-order. Its false branch is the
    // flight back.
    auto* zoned = all<BAPFlowCIf>(root).front();
    auto* back = dynamic_cast<BAPAMoveTo3d*>(zoned->getFalseStatement());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getFirstPoint(), Pos3(1024, 200, 512)) << "the map's centre at 200 m";
    EXPECT_EQ(back->getHeightMargin(), 200.0f);
    struct Case {
        float x;
        bool attacks, backInside;
    };
    // At 175 the two conditions differ: the aircraft may attack from there, yet one already flying
    // back goes on to 200. This gap keeps it from switching to and fro at the border of the zone.
    for (const Case& c : {Case{100, false, false}, Case{175, true, false}, Case{200, true, true}}) {
        // At z = 500 the other two edges are 500 and 524 m away, so x alone decides.
        place(Pos3(c.x, 0, 500));
        EXPECT_EQ(zoned->getCondition()->evaluate(&bot), c.attacks) << c.x << " m from the west edge";
        EXPECT_EQ(back->getBreakCondition()->evaluate(&bot), c.backInside) << c.x << " m from the west edge";
    }
    delete root;
}

TEST_F(AircraftFire, AStrafingRunLocksThePlanOnTheAttackLegAndExtendsBeyondOneAndAHalfRanges) {
    equipAircraft({GunSetup{.maxRange = 100.0f}});
    aimAt(kGround, 300.0f);
    BAPIWFire* root = request();
    ASSERT_NE(root, nullptr);
    auto* body = dynamic_cast<BAPCombinerSerial*>(root->getWrappedStatement());
    ASSERT_TRUE(body && body->getStatements().size() == 2u);
    // The loop can end in the middle of the locked leg, for instance when the target dies. Without
    // this last statement the plan would then stay locked.
    auto* unlockAtEnd = dynamic_cast<BAPICTurnLock*>(body->getStatements()[1]);
    ASSERT_NE(unlockAtEnd, nullptr);
    EXPECT_FALSE(unlockAtEnd->getLock()) << "the lock goes when the loop ends";

    // Index 0 is the zone test; this second choice picks between the attack leg and the
    // repositioning.
    auto* run = all<BAPFlowCIf>(root)[1];
    auto* attack = dynamic_cast<BAPCombinerParallel*>(run->getTrueStatement());
    auto* reposition = dynamic_cast<BAPCombinerParallel*>(run->getFalseStatement());
    ASSERT_TRUE(attack && reposition);
    EXPECT_TRUE(dynamic_cast<BAPICTurnLock*>(attack->getStatements()[0])->getLock());
    EXPECT_FALSE(dynamic_cast<BAPICTurnLock*>(reposition->getStatements()[0])->getLock());
    // The leg is one and a half times the range, 1.5 * 100 = 150. Its course is still open when
    // the plan is built, so it follows the heading the aircraft has when the leg starts.
    auto* extend = all<BAPAMoveTo3dDirection>(root).front();
    EXPECT_TRUE(extend->isCoursePending()) << "straight on from where the leg starts";
    EXPECT_EQ(extend->getDistanceAhead(), 150.0f);
    EXPECT_EQ(extend->getHeight(), 200.0f);
    auto* turnIn = all<BAPAMoveTo3dObject>(root).front();
    EXPECT_EQ(turnIn->getHeightMargin(), 200.0f);
    EXPECT_EQ(turnIn->getFollowDistance(), 6.0f) << "twice the aircraft's radius, the target standing";

    struct Case {
        const char* what;
        float x;
        bool attacking, farEnough, targetAhead;
    };
    // The target stands at x = 800; the aircraft flies along +x.
    for (const Case& c :
        {Case{"300 m before the target", 500, true, true, true}, Case{"5 m before it", 795, false, false, true},
            Case{"140 m past it", 940, false, false, false}, Case{"160 m past it", 960, false, true, false}}) {
        // At 795 the target is ahead but only 5 m off, and the attack is over, so being ahead is
        // not enough. Past the target, 140 is short of the 150 to extend and 160 is beyond it, and
        // the turn back in goes on as long as the target lies behind.
        place(Pos3(c.x, 0, 500));
        EXPECT_EQ(run->getCondition()->evaluate(&bot), c.attacking) << c.what;
        EXPECT_EQ(extend->getBreakCondition()->evaluate(&bot), c.farEnough) << c.what;
        EXPECT_EQ(turnIn->getBreakCondition()->evaluate(&bot), c.targetAhead) << c.what;
    }
    delete root;
}

TEST(BombingEdgePoint, ABombingRunTurnsOnTheMapEdgeItHeadsFor) {
    struct Case {
        const char* what;
        Pos2 at;
        Vec2 forward;
        bool out;
        Pos2 edge;
    };
    // The function looks 130 ahead. Heading west from x = 50 that is -80, off the map, so the edge
    // point is (0, 500). Heading north-west the point lies on x = 0 at a distance of 130 from the
    // start, not where the heading crosses the edge: sqrt(130 * 130 - 50 * 50) = 120, so z is 500
    // + 120 = 620. From x = 500 the point ahead is 370, still inside.
    const Case cases[] = {
        {"heading west", Pos2(50, 500), Vec2(-1, 0), true, Pos2(0, 500)},
        {"heading north-west", Pos2(50, 500), Vec2(-0.707f, 0.707f), true, Pos2(0, 620)},
        {"well inside", Pos2(500, 500), Vec2(-1, 0), false, Pos2(-1, -1)},
        {"heading north", Pos2(500, 980), Vec2(0, 1), true, Pos2(500, 1024)},
        // Both ahead coordinates out: the z edge's point at the distance would lie beyond the x edge.
        {"towards a corner: the corner", Pos2(60, 980), Vec2(-0.707f, 0.707f), true, Pos2(0, 1024)},
        {"outside the map: from the clamped position", Pos2(-20, 500), Vec2(-1, 0), true, Pos2(0, 500)},
    };
    for (const Case& c : cases) {
        // A value that is no point of the map: the row well inside expects it back, so the
        // function must leave the output alone when it returns false.
        Pos2 edge(-1, -1);
        EXPECT_EQ(bombingEdgePoint(c.at, c.forward, 130.0f, 2048.0f, 1024.0f, edge), c.out) << c.what;
        EXPECT_NEAR(edge.x, c.edge.x, 1e-3f) << c.what;
        EXPECT_NEAR(edge.y, c.edge.y, 1e-3f) << c.what;
    }
}

}  // namespace
}  // namespace tarvos::test::aircraft_fire
