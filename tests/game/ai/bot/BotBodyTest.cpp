/*
 * Checks what a bot does with the body it controls: taking a vehicle over, changing or losing it,
 * and asking a soldier body for poses through the player inputs. It also covers state the bot
 * keeps beside that, such as its inclinations, its last shot, requests for its vehicle and its
 * installed behaviours. A test seats the bot in a scripted body from BodyWorld, changes what the
 * body or the game player reports, calls an update or event, and reads back inputs, paths and
 * records. A pose request only stores a wish; polling compares it with the body's pose and writes
 * the inputs. Game time stands still unless a test sets it.
 */
#include "game/ai/api/BotOrders.h"
#include "game/ai/orders/WaypointLists.h"
#include "tests/game/ai/bot/BodyWorld.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace tarvos::test {
namespace {

using namespace quor::tal2::io;
using quor::gw::ai::BotPath;
using quor::gw::ai::ITSoldier;
using quor::gw::ai::SoldierPose;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// The handle that stands for no body, and for no vehicle asked for.
constexpr unsigned int kNone = 0xFFFFFFFFu;

class BotBody : public BodyWorld {
protected:
    float input(int id) { return bot->getPlayerInput()->getInput(id); }
    // Poses are passed as plain numbers so that the tables can list them: 1 is standing, 2
    // crouching and 3 lying.
    void request(int pose) { bot->requestSoldierPose(static_cast<SoldierPose>(pose)); }
    int requested() { return static_cast<int>(bot->getRequestedSoldierPose()); }
};

// The game player's vehicle is already the bot's body, so the update reports no change and the
// running path search goes on. noVehicle starts out true to show that the call writes it.
TEST_F(BotBody, TheSameVehicleChangesOnlyThePlanFlags) {
    Body& own = seatBot(Pos3(10.0f, 0.0f, 10.0f), 0);
    gamePlayer.setVehicle(own.object);
    ASSERT_TRUE(bot->initPathfinding(Pos3(20.0f, 0.0f, 10.0f), 0, 1.0f));
    bool noVehicle = true;
    EXPECT_FALSE(bot->updateBotVehicle(&noVehicle));
    EXPECT_FALSE(noVehicle);
    EXPECT_FALSE(bot->hasPlan());
    EXPECT_FALSE(bot->hasDefaultPlan());
    EXPECT_EQ(bot->getCurrentEquipment(), own.handle);
    EXPECT_EQ(path().state, BotPath::StrategicSearch);
}

TEST_F(BotBody, WithoutAVehicleTheBotLosesItsPathsAndBody) {
    seatBot(Pos3(10.0f, 0.0f, 10.0f));
    // Uses path cache 1 rather than 0, so that both effects show: the path in that cache is
    // dropped and the cache in use goes back to 0.
    ASSERT_TRUE(bot->initPathfinding(Pos3(20.0f, 0.0f, 10.0f), 1, 1.0f));
    gamePlayer.setVehicle(nullptr);
    bool noVehicle = false;
    EXPECT_TRUE(bot->updateBotVehicle(&noVehicle));
    EXPECT_TRUE(noVehicle);
    EXPECT_EQ(bot->getCurrentEquipment(), kNone);
    EXPECT_EQ(path(1).state, BotPath::NoPath);
    EXPECT_EQ(bot->getCurrentPathCacheUsed(), 0);
}

// From 1.0 the weight of the vehicle left behind falls to 3/4 and that of the new one rises to
// 4/3, each the inverse of the other.
TEST_F(BotBody, ChangingVehiclesWeighsTheOldOneLessAndTheNewOneMore) {
    Body& old = seatBot(Pos3(10.0f, 0.0f, 10.0f));
    Body& tank = body(Pos3(12.0f, 0.0f, 10.0f), 0);
    old.record->setOccupancyWeight(1.0f);
    tank.record->setOccupancyWeight(1.0f);
    // The distance at which path positions are removed follows the smallest radius of the body:
    // 0.99 * 3.0 = 2.97 for the tank, against a default radius of 0.5 for the soldier.
    tank.physical->smallest = 3.0f;
    const float soldierReach = bot->getMaxPathPosRemovalDistance();
    // Set before the change, so that the check below shows that a new body clears it.
    bot->event_airborn();
    gamePlayer.setVehicle(tank.object);
    EXPECT_TRUE(bot->updateBotVehicle(nullptr));
    EXPECT_EQ(bot->getCurrentEquipment(), tank.handle);
    EXPECT_FLOAT_EQ(old.record->getOccupancyWeight(), 0.75f);
    EXPECT_FLOAT_EQ(tank.record->getOccupancyWeight(), 1.3333334f);
    EXPECT_FALSE(bot->isAirBorn());
    EXPECT_NE(bot->getMaxPathPosRemovalDistance(), soldierReach);
    EXPECT_FLOAT_EQ(bot->getMaxPathPosRemovalDistance(), 0.99f * 3.0f);
}

// Each cell of the pose table: the inputs written and whether a change started (a later request is then lost).
TEST_F(BotBody, ThePoseTableCellByCell) {
    struct Case {
        int current, requested;
        float crouch, lie;
        bool started;
    };
    // Crouch has to stay pressed to remain crouched (2, 2), while lie is let go once the body is
    // down (3, 3). Getting up from lying to standing presses lie again instead of releasing it (3,
    // 1).
    const Case cases[] = {
        {1, 1, 0.0f, 0.0f, false},
        {1, 2, 1.0f, 0.0f, true},
        {1, 3, 0.0f, 1.0f, true},
        {2, 1, 0.0f, 0.0f, true},
        {2, 2, 1.0f, 0.0f, false},
        {2, 3, 0.0f, 1.0f, true},
        {3, 1, 0.0f, 1.0f, true},
        {3, 2, 1.0f, 0.0f, true},
        {3, 3, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        // Every cell gets a fresh bot, since a change started in one cell would block requests and
        // start the waiting time for the next.
        makeBot();
        Body& own = seatBot(Pos3(0.0f, 0.0f, 0.0f));
        own.object->pose = c.current;
        // One half is a value no cell expects, so an input that polling failed to write would
        // show.
        bot->getPlayerInput()->setInput(PICrouch, 0.5f);
        bot->getPlayerInput()->setInput(PILie, 0.5f);
        request(c.requested);
        bot->pollRequestedSoldierPose();
        EXPECT_EQ(input(PICrouch), c.crouch) << c.current << " " << c.requested;
        EXPECT_EQ(input(PILie), c.lie) << c.current << " " << c.requested;
        // A second, different request tells whether a change is under way. After 1 to 2 the
        // request for 1 is lost and 2 remains; after 1 to 1 nothing was started, so the request
        // for 2 is taken.
        const int other = c.requested == 1 ? 2 : 1;
        request(other);
        EXPECT_EQ(requested(), c.started ? c.requested : other) << c.current << " " << c.requested;
    }
}

TEST_F(BotBody, ABodyThatIsNoSoldierResetsTheRequestToStanding) {
    seatBot(Pos3(0.0f, 0.0f, 0.0f), 0);
    request(3);
    bot->pollRequestedSoldierPose();
    EXPECT_EQ(requested(), 1);
}

TEST_F(BotBody, AChangeIsHeldUntilDoneAndTheNextWaitsTenSecondsUnlessLying) {
    Body& own = seatBot(Pos3(0.0f, 0.0f, 0.0f));
    own.object->pose = 3;
    request(1);
    // The body still reports lying, so each poll presses lie again and counts as a new start; the
    // last one is at 2.0.
    for (float now : {0.0f, 1.0f, 2.0f}) {
        timer.gameTime = now;
        bot->pollRequestedSoldierPose();
        EXPECT_EQ(input(PILie), 1.0f) << now;
    }
    // Once the body reports the pose asked for, the change is over and the next poll releases the
    // input.
    own.object->pose = 1;
    bot->pollRequestedSoldierPose();
    EXPECT_EQ(input(PILie), 0.0f);
    // Ten seconds after the last start (2.0) a crouch request only lets the lie input go.
    timer.gameTime = 11.5f;
    // At 11.5 only 9.5 seconds have passed since the start at 2.0, so the crouch is refused. As
    // nothing was started, the request can still be replaced below.
    request(2);
    bot->getPlayerInput()->setInput(PILie, 1.0f);
    bot->pollRequestedSoldierPose();
    EXPECT_EQ(input(PILie), 0.0f);
    EXPECT_EQ(input(PICrouch), 0.0f);
    // Lying down is exempt from the wait and starts at once, at the same 11.5.
    request(3);
    bot->pollRequestedSoldierPose();
    EXPECT_EQ(input(PILie), 1.0f);
    timer.gameTime = 12.5f;
    own.object->pose = 3;
    bot->pollRequestedSoldierPose();
    // At 22.5 eleven seconds have passed since lying down was started at 11.5, so the crouch is
    // allowed now.
    timer.gameTime = 12.0f + 10.5f;
    request(2);
    bot->pollRequestedSoldierPose();
    EXPECT_EQ(input(PICrouch), 1.0f);
}

// The two additions make a pending sum of 1.0, of which the first step takes 0.4. The second step
// has nothing pending and keeps four fifths of the value, 0.32, so a pending sum is used up by one
// step. The fire inclination follows the same rule with a sum of its own.
TEST_F(BotBody, InclinationsFoldTheirPendingSumIn) {
    bot->addToMoveInclination(0.5f);
    bot->addToMoveInclination(0.5f);
    bot->stepMoveInclination();
    EXPECT_FLOAT_EQ(bot->getMoveInclination(), 0.4f);
    bot->stepMoveInclination();
    EXPECT_FLOAT_EQ(bot->getMoveInclination(), 0.32f);
    bot->addToFireInclination(1.0f);
    bot->stepFireInclination();
    EXPECT_FLOAT_EQ(bot->getFireInclination(), 0.4f);
}

// The projectile tracker's stand-in: counts the bots whose projectile it forgets.
struct ForgettingTracker final : FakeAICollisionHandler {
    void removeBotProjectile(unsigned int id) override { forgottenBots.push_back(id); }
    std::vector<unsigned int> forgottenBots;
};

TEST_F(BotBody, ShotsAreTrackedOnlyOnceTheLastResultIsKnown) {
    ForgettingTracker tracker;
    ScopedSlot<quor::gw::ai::IAICollisionHandler*> slot(quor::gw::ai::aiCollisionHandler, &tracker);
    quor::gw::ai::FireCorrectionData& data = *bot->getFireCorrectionData();
    timer.gameTime = 2.0f;
    data.resultKnown = false;  // a fresh record knows its (absent) last result: a shot still on its way
    bool accepted = true;
    // A refused shot is not tracked, yet its time is still recorded as the last firing time.
    // accepted starts as true to show that the refusal is written.
    bot->event_firing(accepted, 5, Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(data.newShot);
    EXPECT_EQ(bot->getLastFiringTime(), 2.0f);

    timer.gameTime = 3.0f;
    bot->setFiringTarget(11u);
    timer.gameTime = 4.0f;
    // Setting the same target again is no change: the target time stays 3.0 and the tracker is
    // told to forget the projectile of bot 2 only once.
    bot->setFiringTarget(11u);
    EXPECT_EQ(bot->getFiringTarget(), 11u);
    EXPECT_EQ(bot->getFiringTargetTime(), 3.0f);
    EXPECT_EQ(tracker.forgottenBots, std::vector<unsigned int>{2u});

    data.aimPoint = Vec3(7.0f, 8.0f, 9.0f);
    // Nothing in the test marks the earlier result as known, so this shot is accepted because the
    // change of target ended the wait for it.
    const Vec3& aim = bot->event_firing(accepted, 6, Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(accepted);
    // The returned reference is the aim point in the record itself, not a copy of it.
    EXPECT_EQ(&aim, &data.aimPoint);
    EXPECT_EQ(data.shotId, 6);
    EXPECT_TRUE(data.newShot);
    EXPECT_FALSE(data.resultKnown);
    EXPECT_EQ(data.missTime, -1.0f);
    EXPECT_EQ(data.firePoint, Vec3(1.0f, 2.0f, 3.0f));
}

// Asking changes the answer: while the player is dead it stays true, and the first question after
// it lives uses it up. A second caller in the same life would get false.
TEST_F(BotBody, JustSpawnedHoldsWhileDeadAndOnceAfter) {
    gamePlayer.alive = false;
    EXPECT_TRUE(bot->isJustSpawned());
    EXPECT_TRUE(bot->isJustSpawned());
    gamePlayer.alive = true;
    EXPECT_TRUE(bot->isJustSpawned());
    EXPECT_FALSE(bot->isJustSpawned());
}

TEST_F(BotBody, OnlyAHumanOfTheBotsTeamCanAskForItsVehicle) {
    struct Case {
        const char* name;
        int humanTeam;
        bool soldier;
        bool asked;
    };
    const Case cases[] = {
        {"team mate, vehicle", 1, false, true},
        {"enemy", 2, false, false},
        {"team mate, bot on foot", 1, true, false},
    };
    for (const Case& c : cases) {
        makeBot();
        timer.gameTime = 6.0f;
        Body& own = seatBot(Pos3(0.0f, 0.0f, 0.0f), c.soldier ? bits({ITSoldier}) : 0u);
        gamePlayer.setVehicle(own.object);
        FakeBotGamePlayer human("human", 9, c.humanTeam);
        bot->playerRequestPlayerControlObject(&human);
        EXPECT_EQ(bot->getPlayerRequestedPlayerControlObject(), c.asked ? own.handle : kNone) << c.name;
        // A fresh bot holds the lowest float as the time of a request, whereas a reset writes
        // -1000, so the two states can be told apart.
        EXPECT_EQ(bot->getPlayerRequestedPlayerControlObjectTime(), c.asked ? 6.0f : -FLT_MAX) << c.name;
    }
    // A request without a player has to be harmless.
    bot->playerRequestPlayerControlObject(nullptr);
    bot->resetPlayerControlObject();
    EXPECT_EQ(bot->getPlayerRequestedPlayerControlObjectTime(), -1000.0f);
}

// A behaviour that counts its resets and may not suit the body.
class SuitedBehaviour final : public BotTestBehaviour {
public:
    using BotTestBehaviour::BotTestBehaviour;
    bool isAplicable(quor::gw::ai::Information*) override { return suited; }
    void reset(quor::gw::ai::Bot* bot) override {
        ++resets;
        BotTestBehaviour::reset(bot);
    }
    bool suited = true;
    int resets = 0;
};

// The settings' behaviours of AI vehicle type 3; none for other types.
struct TypeSettings final : FakeAISettingsReader {
    // Any other type and any index outside the four entries gives null, which means no behaviour
    // there.
    quor::gw::ai::BotBehaviour* getBehaviour(int type, int index) const override {
        return type == 3 && index >= 0 && index < 4 ? table[index] : nullptr;
    }
    quor::gw::ai::BotBehaviour* table[4] = {};
};

TEST_F(BotBody, UpdateBotInstallsTheApplicableBehavioursOfTheVehicleType) {
    TypeSettings typed;
    typed.nBehaviours = kBehaviours;
    typed.maxNBots = 4;
    ScopedSlot<quor::gw::ai::IAISettings*> slot(quor::gw::ai::aiSettings, &typed);
    // The bot gets its waypoint list through this global maker, so the test supplies one that
    // builds an empty list at the position it is given.
    ScopedSlot<quor::gw::ai::WaypointList* (*)(const Pos3&)> maker(quor::gw::ai::makeWPEmpty,
        [](const Pos3& at) -> quor::gw::ai::WaypointList* { return new quor::gw::ai::WPEmpty(at); });
    BotTestGenerator generator;
    SuitedBehaviour suited(0, 0, log, &generator);
    SuitedBehaviour unsuited(2, 0, log, &generator);
    unsuited.suited = false;
    typed.table[0] = &suited;
    // Entry 2 exists but does not suit the body, so it must be left out and not reset; entries 1
    // and 3 stay null.
    typed.table[2] = &unsuited;
    Body& own = seatBot(Pos3(4.0f, 0.0f, 5.0f), 0);
    // The default unit type is -1, for which the settings have no behaviours.
    own.object->unit.type = 3;
    own.record->addPlugIn(new PresentView(own.record, quor::gw::ai::IPTUnit));
    bot->updateBot();
    quor::gw::ai::BotBehaviour** installed = bot->getBehaviourUrgencyGenerators();
    EXPECT_EQ(installed[0], &suited);
    EXPECT_EQ(installed[2], nullptr);
    EXPECT_EQ(suited.resets, 1);
    EXPECT_EQ(unsuited.resets, 0);
    // The reset lets the generator go as well.
    EXPECT_EQ(generator.unInits, 2);
    EXPECT_EQ(bot->getPlanInterpreter(), nullptr);
    ASSERT_NE(bot->getWaypoints(), nullptr);
    EXPECT_EQ(bot->getWaypoints()->getId(), quor::gw::ai::WPKEmpty);
    Pos3 goal;
    // The empty list still has a goal: the place of the body when the list was made.
    ASSERT_TRUE(bot->getWaypoints()->getGoalPoint(goal));
    EXPECT_EQ(goal, Pos3(4.0f, 0.0f, 5.0f));
}

TEST_F(BotBody, TheDebuggerComesAndGoes) {
    bot->enableBotScriptDebugger(true);
    quor::gw::ai::BotScriptDebugger* first = bot->getDebugger();
    ASSERT_NE(first, nullptr);
    // Enabling twice keeps the first debugger, so a pointer to it stays good until it is disabled.
    bot->enableBotScriptDebugger(true);
    EXPECT_EQ(bot->getDebugger(), first);
    bot->enableBotScriptDebugger(false);
    EXPECT_EQ(bot->getDebugger(), nullptr);
}

}  // namespace
}  // namespace tarvos::test
