/*
 * Drives a bot's sensing and its memory of sightings against a fake environment and checks what is
 * seen, kept and dropped. A test puts the bot in its equipment, places fake objects and scripts
 * through env.blocked which rays are stopped. Then senseAt runs the looking and rememberAt the
 * later check of what was spotted, both at a game time the test sets. Results are read from the
 * rays env recorded, the bot's spotted objects and the lines drawn. Rays and objects in view stay
 * in env until a test clears them, which matters where a loop makes a new bot per case.
 */
#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/world/AIObject.h"
#include "tests/fakes/FakeAISoldier.h"
#include "tests/fakes/FakeAIWorld.h"
#include "tests/fakes/FakeBotSenses.h"
#include "tests/game/ai/bot/BotWorld.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>

namespace tarvos::test {

using namespace quor::gw::ai;
using quor::tal2::Mat4;
using quor::tal2::Vec3;

namespace bot_vision {

// Counts the sensing-quad refreshes of the vision cycle.
struct QuadCountingBot : BotMain {
    using BotMain::BotMain;
    // Counts without calling the base, so no quad is refreshed for a bot of this type.
    void updateSensingQuads() override { ++quadUpdates; }
    int quadUpdates = 0;
};

// Another bot of the vehicle: the sightings handed to it.
struct SightingBot : FakeSensingBot {
    void event_SpottedEnemyObject(unsigned int handle, const Vec3&, unsigned int, Information*) override {
        seen.push_back(handle);
    }
    std::vector<unsigned int> seen;
};

// The camera turned about the vertical axis by the angle (degrees).
Mat4 turned(float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    Mat4 m = Mat4::getIdentity();
    // Only the two horizontal axes change, and they turn together to stay perpendicular: at 90
    // degrees axis 0 becomes (0, 0, -1) and axis 2 becomes (1, 0, 0).
    m.at(0) = Vec3(std::cos(a), 0.0f, -std::sin(a));
    m.at(2) = Vec3(std::sin(a), 0.0f, std::cos(a));
    return m;
}

}  // namespace bot_vision

using namespace bot_vision;

class BotVisionTest : public BotWorld {
protected:
    BotVisionTest() {
        equipmentHandle = place(Pos3(0.0f, 0.0f, 0.0f), -1.0f, 1);
        own->handle = equipmentHandle;
        own->side = 1;
        record(equipmentHandle).setAIObject(own.get());
    }
    // An object's world points at a body on a test's stack, which is gone by now. Clearing it here
    // also covers a test that an ASSERT ended early.
    ~BotVisionTest() override {
        for (auto& object : objects)
            if (object->world)
                object->world = nullptr;
    }

    template <class Record = BotMain>
    Record& sensingBot() {
        Record& made = makeBot<Record>();
        made.setCurrentEquipment(equipmentHandle);
        // makeBot has just destroyed the bot made before, so the list and the driver entry must
        // point at the new one.
        bots.bots = {&made};
        bots.drivers[own.get()] = &made;
        return made;
    }
    // An object of the side at the place, in view unless told otherwise.
    FakeSightObject& object(const Pos3& at, float radius = 0.1f, int side = 2, unsigned int types = 0,
        bool inView = true) {
        objects.emplace_back(new FakeSightObject());
        FakeSightObject& made = *objects.back();
        made.handle = place(at, radius, side, types);
        made.side = side;
        made.position = at;
        record(made.handle).setAIObject(&made);
        if (inView)
            env.inView.push_back(&made);
        return made;
    }
    // Each ray to the object counted.
    std::size_t raysTo(const FakeSightObject& target) const {
        std::size_t count = 0;
        for (const auto& ray : env.rays)
            count += (Vec3(ray.to) - Vec3(target.position)).getMagnitude() < 2.0f ? 1 : 0;
        return count;
    }
    // The budget is measured on the update clock, which moves by timer.step; at step 0 it stands
    // still and one call finishes the cycle.
    void senseAt(float time, double budget = 1.0) {
        timer.gameTime = time;
        bot->sense(budget);
    }
    void rememberAt(float time, double budget = 1.0) {
        timer.gameTime = time;
        bot->updateMemory(budget);
    }

    FakeSightEnvironment env;
    FakeSensesBotManager bots;
    RecordingDebugRenderer drawn;
    quor::tal2::SmartPtr<FakeSightObject> own{new FakeSightObject()};
    std::vector<quor::tal2::SmartPtr<FakeSightObject>> objects;
    unsigned int equipmentHandle = 0;

private:
    ScopedSlot<IBotManager*> mBots{botManager, &bots};
    ScopedSlot<IAIDebugRenderer*> mDrawn{aiDebugRenderer, &drawn};
};

TEST_F(BotVisionTest, ACycleGathersSortsAndTestsNearestFirstAcrossCallsWhereTheBudgetStoppedIt) {
    QuadCountingBot& made = sensingBot<QuadCountingBot>();
    // Put in view farthest first, so only sorting by distance can bring the near one to its test
    // first.
    FakeSightObject& far = object(Pos3(0.0f, 0.0f, 30.0f));
    FakeSightObject& middle = object(Pos3(0.0f, 0.0f, 20.0f));
    FakeSightObject& near = object(Pos3(0.0f, 0.0f, 10.0f));
    timer.step = 1.0;
    // Entry, sort, one test: the fourth read is past the budget.
    senseAt(10.0f, 2.5);
    EXPECT_EQ(made.getSensingState(), 2);
    EXPECT_NE(made.getSpottedObjectFromHandle(near.handle), nullptr);
    EXPECT_EQ(made.getSpottedObjectFromHandle(middle.handle), nullptr);
    // Goes on from state 2: nothing is gathered and no quad refreshed again, and the same budget
    // now covers the two tests left.
    senseAt(10.0f, 2.5);
    EXPECT_EQ(made.getSensingState(), 3);
    EXPECT_NE(made.getSpottedObjectFromHandle(middle.handle), nullptr);
    EXPECT_NE(made.getSpottedObjectFromHandle(far.handle), nullptr);
    EXPECT_EQ(env.gatherings, 1);
    EXPECT_EQ(made.quadUpdates, 1);
    // Each object had its one ray, and none was tested again.
    EXPECT_EQ(env.rays.size(), 3u);

    timer.step = 0.0;
    senseAt(11.0f);
    EXPECT_EQ(env.gatherings, 2);
    EXPECT_EQ(made.quadUpdates, 2);
    EXPECT_EQ(env.rays.size(), 3u) << "known objects are not ray-tested by sense";
}

TEST_F(BotVisionTest, AnEnemyIsLookedForWhereItIsNotWhereTheSideLastKnewIt) {
    BotMain& made = sensingBot();
    // The side's record of an enemy nobody saw yet still holds an old place, behind the bot and far off.
    FakeSightObject& enemy = object(Pos3(0.0f, 0.0f, 20.0f));
    record(enemy.handle).moveTo(Pos3(0.0f, 0.0f, -500.0f));
    senseAt(10.0f);
    EXPECT_NE(made.getSpottedObjectFromHandle(enemy.handle), nullptr) << "the enemy 20 m ahead is seen";
    EXPECT_EQ(raysTo(enemy), 1u) << "the ray goes to where the enemy stands";
}

TEST_F(BotVisionTest, TheFocusZoneAdvancesAndFallsBackToZeroWhenTheCameraTurnedByTheZoneLimit) {
    BotMain& made = sensingBot();
    for (int expected : {0, 1, 2, 0, 1}) {
        senseAt(5.0f);
        EXPECT_EQ(made.getFocusZone(), expected);
    }

    // (obstructed view, zone reached, turn in degrees, zone after the turn)
    struct Case {
        bool obstructed;
        int zone;
        float turn;
        int expected;
    };
    // Each pair of turns brackets a limit: zone 1 holds at 14.8 degrees and is lost at 15.2, zone
    // 2 between 7.3 and 7.7. With an obstructed view the limits are narrower, between 11.0 and
    // 11.5 and between 3.6 and 3.9.
    const Case cases[] = {{false, 1, 14.8f, 1}, {false, 1, 15.2f, 0}, {false, 2, 7.3f, 2}, {false, 2, 7.7f, 0},
        {true, 1, 11.0f, 1}, {true, 1, 11.5f, 0}, {true, 2, 3.6f, 2}, {true, 2, 3.9f, 0}};
    for (const Case& c : cases) {
        // The obstructed bit belongs to the record, so each case gets new equipment, in place
        // before sensingBot hands its handle to the bot.
        equipmentHandle = place(Pos3(0.0f, 0.0f, 0.0f), -1.0f, 1, c.obstructed ? 1u << ITObstructedView : 0u);
        own->handle = equipmentHandle;
        record(equipmentHandle).setAIObject(own.get());
        BotMain& fresh = sensingBot();
        // The player outlives each bot, so the turn of the case before has to be undone.
        gamePlayer.setCameraTransformation(Mat4::getIdentity());
        // For zone 2 this runs two cycles, ending at zones 0 and 1, so the cycle after the turn is
        // the one that would reach 2.
        for (int zone = 0; zone < c.zone; ++zone)
            senseAt(5.0f);
        gamePlayer.setCameraTransformation(turned(c.turn));
        senseAt(5.0f);
        EXPECT_EQ(fresh.getFocusZone(), c.expected) << c.obstructed << " " << c.zone << " " << c.turn;
    }
}

TEST_F(BotVisionTest, RaysPerObjectFollowItsApparentSizeWithinOneToTenAndTheFirstIsItsPosition) {
    BotMain& made = sensingBot();
    // With each ray blocked no sighting ends the test early, so the full number of rays chosen for
    // the size is cast.
    env.blocked = [](const Pos3&) { return true; };
    // (distance, radius, rays)
    struct Case {
        float distance, radius;
        std::size_t rays;
    };
    // At 10 m, radius 1 gives three rays, radius 0.1 the least of one and radius 5 the most of
    // ten. At distance 0, where an apparent size has no finite value, the count is also ten.
    for (const Case& c : {Case{10.0f, 1.0f, 3}, Case{10.0f, 0.1f, 1}, Case{10.0f, 5.0f, 10}, Case{0.0f, 1.0f, 10}}) {
        env.inView.clear();
        env.rays.clear();
        FakeSightObject& target = object(Pos3(0.0f, 0.0f, c.distance), c.radius);
        senseAt(5.0f);
        EXPECT_EQ(env.rays.size(), c.rays) << c.distance << " " << c.radius;
        ASSERT_FALSE(env.rays.empty());
        const bool atPosition = Vec3(env.rays[0].to) == Vec3(target.position);
        EXPECT_EQ(atPosition, c.rays != 1) << "the one ray of a small object goes to a sense point";
        EXPECT_FLOAT_EQ(env.rays[0].sphereParameter, 0.8f);
        EXPECT_EQ(made.getSpottedObjectFromHandle(target.handle), nullptr);
    }
}

TEST_F(BotVisionTest, TheFirstClearRaySpotsAndEndsTheRays) {
    BotMain& made = sensingBot();
    FakeSightObject& target = object(Pos3(0.0f, 0.0f, 10.0f), 3.0f);
    int blockedRays = 2;
    // Counts down per ray: 2 and 1 block, 0 lets the third through, and later values would too, so
    // a total of three shows that the bot stopped by itself.
    env.blocked = [&](const Pos3&) { return blockedRays-- > 0; };
    senseAt(5.0f);
    EXPECT_EQ(raysTo(target), 3u);
    Bot::SpottedObject* spotted = made.getSpottedObjectFromHandle(target.handle);
    ASSERT_NE(spotted, nullptr);
    EXPECT_FALSE(spotted->outOfSight);
    // The third ray went to the second pick.
    EXPECT_FLOAT_EQ(spotted->localPoint.y, 0.6f);
    EXPECT_FLOAT_EQ(spotted->position.y, 0.6f);
    EXPECT_EQ(spotted->senseIndex, 0xFFFFFFFFu);
}

TEST_F(BotVisionTest, ASoldierWithoutBodyPointsIsSeenAndKeptInSightOnHisShapeNotAtHisFeet) {
    // (whether the soldier has body points, the sense index the sighting keeps)
    for (const auto& [bodyPoints, index] : {std::pair{true, 5u}, std::pair{false, 0xFFFFFFFFu}}) {
        BotMain& made = sensingBot();
        env.soldierBodyPoints = bodyPoints;
        env.inView.clear();
        env.rays.clear();
        FakeSightObject& soldier = object(Pos3(0.0f, 0.0f, 10.0f), 0.1f, 2, 1u << ITSoldier);
        // The ground hides his position, at his feet.
        env.blocked = [&](const Pos3& to) { return Vec3(to) == Vec3(soldier.position); };
        senseAt(5.0f);
        ASSERT_EQ(env.rays.size(), 1u) << bodyPoints;
        EXPECT_GT(env.rays[0].to.y, 0.0f) << bodyPoints;
        Bot::SpottedObject* spotted = made.getSpottedObjectFromHandle(soldier.handle);
        ASSERT_NE(spotted, nullptr) << bodyPoints;
        EXPECT_EQ(spotted->senseIndex, index);
        EXPECT_GT(spotted->localPoint.y, 0.0f);
        // Checked again later, he stays in sight.
        env.rays.clear();
        rememberAt(6.0f);
        ASSERT_FALSE(env.rays.empty()) << bodyPoints;
        EXPECT_GT(env.rays[0].to.y, 0.0f) << bodyPoints;
        spotted = made.getSpottedObjectFromHandle(soldier.handle);
        ASSERT_NE(spotted, nullptr) << bodyPoints;
        EXPECT_FALSE(spotted->outOfSight) << bodyPoints;
    }
}

TEST_F(BotVisionTest, ASightingReachesEveryBotOfThePrimaryVehicleAndItsSecondaryParts) {
    quor::tal2::SmartPtr<FakeSightObject> vehicle{new FakeSightObject()};
    quor::tal2::SmartPtr<FakeSightObject> gun{new FakeSightObject()};
    vehicle->handle = place(Pos3(0.0f, 0.0f, 0.0f), -1.0f, 1);
    record(vehicle->handle).setAIObject(vehicle.get());
    // The bot sits in one of two secondary parts, so its sighting has to go up to the primary
    // vehicle and down again to the gun.
    vehicle->secondaries = {own.get(), gun.get()};
    own->primary = vehicle.get();
    BotMain& made = sensingBot();
    SightingBot driver, gunner;
    bots.drivers[vehicle.get()] = &driver;
    bots.drivers[gun.get()] = &gunner;
    FakeSightObject& target = object(Pos3(0.0f, 0.0f, 10.0f));
    senseAt(5.0f);
    EXPECT_EQ(driver.seen, std::vector<unsigned int>{target.handle});
    EXPECT_EQ(gunner.seen, std::vector<unsigned int>{target.handle});
    EXPECT_NE(made.getSpottedObjectFromHandle(target.handle), nullptr);
    // own belongs to the fixture and outlives the local vehicle, so the pointer must not stay
    // behind.
    own->primary = nullptr;
}

TEST_F(BotVisionTest, TheListsSortEnemiesAndNeutralsDropAnObjectThatBecameFriendlyAndEmptyWithTheMemory) {
    BotMain& made = sensingBot();
    FakeSightObject& enemy = object(Pos3(0.0f, 0.0f, 10.0f));
    FakeSightObject& neutral = object(Pos3(0.0f, 0.0f, 12.0f), 0.1f, 0);
    FakeSightObject& friendly = object(Pos3(0.0f, 0.0f, 14.0f), 0.1f, 1);
    // The sightings are handed in directly, and the side is not checked there: the friendly one
    // enters the memory too and goes only at the update.
    for (FakeSightObject* seen : {&enemy, &neutral, &friendly})
        made.event_SpottedEnemyObject(seen->handle, Vec3(0.0f, 0.0f, 0.0f), 0xFFFFFFFFu, &record(seen->handle));
    ASSERT_NE(made.getSpottedObjectFromHandle(friendly.handle), nullptr);
    rememberAt(5.0f);
    EXPECT_EQ(made.getSpottedObjectFromHandle(friendly.handle), nullptr);
    ASSERT_EQ(made.getSpottedEnemyObjects().size(), 1u);
    EXPECT_EQ(made.getSpottedEnemyObjects()[0].information, enemy.handle);
    ASSERT_EQ(made.getSpottedNeutralUnits().size(), 1u);
    EXPECT_EQ(made.getSpottedNeutralUnits()[0].information, neutral.handle);
    // A reset (the bot's new life) forgets them all: neither list keeps a record the memory no longer holds.
    made.reset();
    EXPECT_TRUE(made.getSpottedEnemyObjects().empty());
    EXPECT_TRUE(made.getSpottedNeutralUnits().empty());
}

TEST_F(BotVisionTest, ALostRootObjectStaysForSixtySecondsAndAnyOtherGoesAtItsNextCheck) {
    for (float lostFor : {60.0f, 60.5f}) {
        BotMain& made = sensingBot();
        FakeBotGamePlayer::Body body;
        FakeSightObject& root = object(Pos3(0.0f, 0.0f, 10.0f));
        // The world body is what makes this one a root object; the part has none.
        root.world = &body;
        FakeSightObject& part = object(Pos3(0.0f, 0.0f, 11.0f));
        env.blocked = [](const Pos3&) { return false; };
        senseAt(10.0f);
        ASSERT_NE(made.getSpottedObjectFromHandle(root.handle), nullptr);
        env.blocked = [](const Pos3&) { return true; };
        // The first blocked check only marks an object out of sight; even the part is still held
        // until the check at 21.
        rememberAt(20.0f);
        ASSERT_TRUE(made.getSpottedObjectFromHandle(root.handle)->outOfSight);
        EXPECT_FLOAT_EQ(made.getSpottedObjectFromHandle(root.handle)->lostSightTime, 20.0f);
        ASSERT_NE(made.getSpottedObjectFromHandle(part.handle), nullptr);
        rememberAt(21.0f);
        EXPECT_EQ(made.getSpottedObjectFromHandle(part.handle), nullptr) << "not a root object";
        // The time counts from the loss at 20: at 80.0 exactly 60 seconds have passed and the root
        // stays, at 80.5 it is gone.
        rememberAt(20.0f + lostFor);
        EXPECT_EQ(made.getSpottedObjectFromHandle(root.handle) != nullptr, lostFor == 60.0f) << lostFor;
        // The body ends with this pass, while the object lives on in the fixture.
        root.world = nullptr;
        env.inView.clear();
    }
}

TEST_F(BotVisionTest, TheRenderSensingSwitchDrawsClearRaysRedAndBlockedRaysBlue) {
    sensingBot();
    FakeSightObject& seen = object(Pos3(0.0f, 0.0f, 10.0f));
    FakeSightObject& hidden = object(Pos3(0.0f, 0.0f, 20.0f));
    env.blocked = [](const Pos3& to) { return Vec3(to).z > 15.0f; };
    senseAt(5.0f);
    EXPECT_TRUE(drawn.lines.empty());

    bots.renderSensing = true;
    // Radius 1 earns it several rays, the first to its position, so the line's end can be compared
    // exactly. The small hidden object gets one ray to a sense point, so only its depth is
    // compared.
    FakeSightObject& later = object(Pos3(0.0f, 0.0f, 12.0f), 1.0f);
    senseAt(6.0f);
    // The one seen before is not tested again; the new one is seen, the hidden one stays hidden.
    ASSERT_EQ(drawn.lines.size(), 2u);
    EXPECT_EQ(drawn.lines[0].colour, 0xFF0000u);
    EXPECT_EQ(Vec3(drawn.lines[0].to), Vec3(later.position));
    EXPECT_EQ(drawn.lines[1].colour, 0x0000FFu);
    EXPECT_FLOAT_EQ(drawn.lines[1].to.z, hidden.position.z);
    EXPECT_FLOAT_EQ(drawn.lines[1].lifetime, 1.0f / 30.0f);
    EXPECT_NE(bot->getSpottedObjectFromHandle(seen.handle), nullptr);
}

TEST_F(BotVisionTest, ARememberedSoldierOfALowDetailBotIsLookedAtOnceAtItsPositionLoweredWhenLying) {
    FakeAITemplate kind;
    quor::tal2::SmartPtr<FakeAISoldierTemplate> soldierKind{new FakeAISoldierTemplate()};
    FakeSensingBot distant;
    // The low detail is that of the bot driving the soldier, not of the bot that looks.
    distant.lod = BLLMedium;
    // (the soldier's own pose, whether its world object is a soldier at all, height offset, "Unknown pose")
    struct Case {
        int pose;
        bool soldier;
        float offset;
        bool unknown;
    };
    // Pose 2 lowers the aim from height 0 to -0.7; poses 0 and 1 leave it. In the last case the
    // record says soldier but the body is none, so no pose is found: the offset stays 0 and the
    // error is logged.
    for (const Case& c : {Case{0, true, 0.0f, false}, Case{1, true, 0.0f, false}, Case{2, true, -0.7f, false},
             Case{0, false, 0.0f, true}}) {
        BotMain& made = sensingBot();
        senseAt(5.0f);
        FakeAISoldier soldierBody(soldierKind.get());
        FakeBotGamePlayer::Body plainBody;
        soldierBody.pose = c.pose;
        quor::tal2::SmartPtr<AIObject> soldier(AIObject::create(&kind, 2,
            c.soldier ? static_cast<quor::tal2::world::IObject*>(&soldierBody) : &plainBody));
        const unsigned int handle = place(Pos3(0.0f, 0.0f, 10.0f), 0.1f, 2, 1u << ITSoldier);
        record(handle).setAIObject(soldier.get());
        bots.drivers[soldier.get()] = &distant;
        made.event_SpottedEnemyObject(handle, Vec3(0.0f, 0.0f, 0.0f), 0xFFFFFFFFu, &record(handle));
        // A blocked ray would send the bot on to further points if it tried them, so a single ray
        // shows that it does not.
        env.blocked = [](const Pos3&) { return true; };
        env.rays.clear();
        DebugCapture debug;
        rememberAt(6.0f);
        ASSERT_EQ(env.rays.size(), 1u) << "a soldier at low detail has no other point tried";
        EXPECT_EQ(Vec3(env.rays[0].to), Vec3(0.0f, c.offset, 10.0f)) << c.pose << " " << c.soldier;
        EXPECT_TRUE(env.rays[0].lowDetail);
        EXPECT_EQ(debug.errors() == std::vector<std::string>{"Unknown pose"}, c.unknown) << c.pose;
        // The soldier object ends with this pass, so neither the driver map nor a record may keep
        // its address.
        bots.drivers.erase(soldier.get());
        drop(handle);
    }
}

}  // namespace tarvos::test
