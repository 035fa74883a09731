// The AI console facade against the real AI settings and AI main object with fake bots, behaviours, morals,
// path finding and strategic AIs: the bots it adds, kills and directs, its modifier sets, moral admins and
// interpreter entries, and what it passes on to path finding, the strategic AI and the level of detail.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeAIPlan.h"
#include "tests/fakes/FakeBots.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeStrategicAI.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include "game/ai/api/AIRegistries.h"
#include "game/ai/behaviour/BBMoveToFixed.h"
#include "game/ai/behaviour/BotBehaviourManager.h"
#include "game/ai/console/AIConsole.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/orders/WaypointLists.h"
#include "game/ai/plan/BAPInterpreter.h"
#include "game/ai/settings/AISettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace tarvos::test::ai_console {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::SmartPtr;

// The module's waypoint makers for as long as it lives.
struct RealWaypointMakers {
    // Ties the filling and the release to one object's life, so the makers are released even when
    // a fatal assertion ends a test early.
    RealWaypointMakers() { fillWaypointMakers(); }
    ~RealWaypointMakers() { releaseWaypointMakers(); }
};

// The bot's list when it is of the kind, else null.
template <class Kind>
Kind* listOf(FakeScriptBot& bot) {
    // A bot without a list gives null too, since a dynamic_cast of null is null. Tests that expect
    // a null list check waypoints itself.
    return dynamic_cast<Kind*>(bot.waypoints.get());
}

// Builds the console's surroundings but leaves the AI unconfigured, so a test can first check what
// the console answers before init. The member order matters: the hooks, makers, settings and
// players are in place before the console, which looks up its interpreter entries while it is
// being made.
class AIConsoleTest : public ::testing::Test {
protected:
    AIConsoleTest() {
        players.add(anna);
        players.add(ben);
    }
    // Behaviours A and B, the vehicle types tank and plane, room for four bots, and the AI running.
    void configure() {
        // The order of the names fixes the indices that the tests expect: behaviours A and B are 0
        // and 1, the vehicle types tank and plane are 0 and 1. init comes last, when the settings
        // are filled.
        settings->setNBehaviours(2);
        names->setBehaviourName(0, "A");
        names->setBehaviourName(1, "B");
        settings->setNVehiclesTypes(2);
        settings->setVehicle(0, "tank");
        settings->setVehicle(1, "plane");
        settings->setMaxNBots(4);
        console->init(0);
    }
    // Valid only after configure, because init makes the manager through the hook below. The hook
    // makes exactly this type, which is what the static_cast relies on.
    FakeScriptBotManager& bots() { return *static_cast<FakeScriptBotManager*>(botManager); }

    std::vector<std::string> log;
    AIPartHooks hooks{log};
    // Swaps the maker that init uses for one that returns the scripted manager; the slot puts the
    // former maker back when the fixture ends.
    ScopedSlot<decltype(createBotManager)> botsHook{createBotManager,
        []() -> IBotManager* { return new FakeScriptBotManager(); }};
    RealWaypointMakers waypoints;
    MoralMakers morals;
    SmartPtr<AISettings> settings{new AISettings()};
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    SmartPtr<BotBehaviourManager> names{new BotBehaviourManager()};
    ScopedSlot<IBotBehaviourManager*> namesSlot{botBehaviourManager, names.get()};
    // The number is the player's id and appears in the game's log, as in "game.killPlayer 3" for
    // Anna.
    FakePlayer anna{"Anna", "Player", 3}, ben{"Ben", "Player", 4};
    FakePlayerManager players;
    ScopedSlot<quor::tal2::world::IPlayerManager*> playersSlot{quor::tal2::world::playerManager, &players};
    // Last, so that the makers above are filled when the constructor runs.
    SmartPtr<AIConsole> console{new AIConsole()};
};

TEST_F(AIConsoleTest, AddBotRefusesEachMissingPieceWithoutTouchingTheBotManager) {
    configure();
    // Has to follow configure. A set asked for earlier isn't made, and each row below would then
    // fail for want of "calm" and not for its own reason.
    console->createBehaviourModifiers("calm");
    struct Case {
        const char* player;
        int side;
        const char* moral;
        const char* personality;
    };
    // Each row spoils one argument of the call Anna, 1, default, calm: the moral, the side (above
    // and below the range), the player, or the modifier set.
    for (const Case& c :
        {Case{"Anna", 1, "elite", "calm"}, Case{"Anna", 3, "default", "calm"}, Case{"Anna", -1, "default", "calm"},
            Case{"Nobody", 1, "default", "calm"}, Case{"Anna", 1, "default", "wild"}}) {
        SCOPED_TRACE(std::string(c.player) + " " + std::to_string(c.side) + " " + c.moral + " " + c.personality);
        EXPECT_EQ(console->addBot(c.player, c.side, c.moral, c.personality, "NoEquipment"), -1);
        // The unspawned form takes no equipment but makes the same four checks, so both are tried
        // with each row.
        EXPECT_EQ(console->addUnspawnedBot(c.player, c.side, c.moral, c.personality), -1);
        EXPECT_TRUE(bots().adds.empty());
    }
    // "NoEquipment" stands for a bot without an object. Any other word is looked up as an object's
    // name, and being a vehicle type doesn't help "tank".
    EXPECT_EQ(console->addBot("Anna", 1, "default", "calm", "tank"), -1) << "no object of that name";
    EXPECT_EQ(console->getMoralAdminFromName("elite"), nullptr);
    settings->reset();  // the counts are unset again
    EXPECT_EQ(console->addBot("Anna", 1, "default", "calm", "NoEquipment"), -1) << "not configured";
    EXPECT_TRUE(bots().adds.empty());
}

TEST_F(AIConsoleTest, BotsOfTheDefaultAdminShareOneAdminMadeOverOneMoralUntilReset) {
    // Matches the two behaviours of configure, so the fake morals carry two modifiers. The count
    // is static and outlives the fixture, so it is set back to 0 at the end.
    MoralMakers::behaviours() = 2;
    configure();
    console->createBehaviourModifiers("calm");
    EXPECT_EQ(console->addBot("Anna", 1, "default", "calm", "NoEquipment"), 0);
    EXPECT_EQ(console->addUnspawnedBot("Ben", 2, "default", "calm"), 1);
    ASSERT_EQ(bots().adds.size(), 2u);
    // The first bot causes the default admin to be made and the second gets the same one, although
    // it has another side and isn't spawned.
    EXPECT_EQ(bots().adds[0].admin, bots().adds[1].admin);
    EXPECT_EQ(bots().adds[0].player, &anna);
    EXPECT_TRUE(bots().adds[0].spawned);
    EXPECT_FALSE(bots().adds[1].spawned);
    EXPECT_EQ(bots().adds[1].side, 2);
    EXPECT_EQ(FakeMoralAdmin::alive(), 1);

    // The fake makers build the admin and its moral, so both casts go to the types that were
    // really made.
    auto* admin = static_cast<FakeMoralAdmin*>(bots().adds[0].admin);
    ASSERT_EQ(admin->morals.size(), 1u);
    EXPECT_EQ(admin->weights, (std::vector<float>{0.0f, 1.0f}));
    auto* moral = static_cast<FakeMoral*>(admin->morals[0]);
    EXPECT_EQ(moral->weights, std::vector<float>{1.0f});
    EXPECT_EQ(moral->flags, std::vector<bool>{true});
    EXPECT_EQ(moral->modifiers, (std::vector<float>{1.0f, 1.0f}));

    EXPECT_TRUE(console->reset());
    // The reset frees the shared admin and, with it, the moral it was made over. Pointers taken
    // from adds before the reset are dangling from here on.
    EXPECT_EQ(FakeMoralAdmin::alive(), 0);
    EXPECT_EQ(FakeMoral::alive(), 0);
    // No admin was alive a moment ago, so this call has to make the default one anew. Other names,
    // such as "elite" in the test above, give null.
    EXPECT_NE(console->getMoralAdminFromName("default"), nullptr);
    MoralMakers::behaviours() = 0;
}

TEST_F(AIConsoleTest, KillTextsNameTheBotAsAskedAndTheGameKillsItsPlayer) {
    // Before init there is no bot manager; the console answers with a text and looks for no bot.
    EXPECT_EQ(console->killBotName("Anna"), "No active BotManager found.");
    configure();
    CallLog gameLog;
    FakeGame game{gameLog};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, &game};
    // The first bot made gets id 0 and the second id 1, the numbers in the texts below.
    bots().bot("Anna").player.ai.setPlayer(&anna);
    bots().bot("Cleo").player.ai.setPlayer(nullptr);  // no game player behind it, so no name either
    struct Case {
        std::string text, expected;
    };
    // The calls run while the list is built, in the order written. Names are compared with their
    // case, so "anna" isn't found. A kill by name repeats the name that was asked for, while a
    // kill by id takes it from the game player; Cleo has none, which leaves two spaces before "id:
    // 1.".
    for (const Case& c : {Case{console->killBotName("anna"), "Failed to find bot with name: anna. Check caps."},
             Case{console->killBotName("Anna"), "Bot Anna id: 0 has been killed."},
             Case{console->killBotName("Cleo"), "Failed to kill bot Cleo id: 1."},
             Case{console->killBotId(0), "Bot Anna id: 0 has been killed."},
             Case{console->killBotId(1), "Failed to kill bot  id: 1."},
             Case{console->killBotId(-2), "Failed to find bot with id: -2."}})
        EXPECT_EQ(c.text, c.expected);
    // The cases above have already killed Anna's player, so their entries are dropped before the
    // next call is checked.
    gameLog.clear();
    console->killAllBots();
    // Both bots are visited, but only Anna has a game player with an id to kill; Cleo is passed
    // over.
    EXPECT_EQ(gameLog, CallLog{"game.killPlayer 3"});
}

TEST_F(AIConsoleTest, ANewModifierSetStartsAtZeroAndBecomesActiveAnExistingNameChangesNothing) {
    console->createBehaviourModifiers("calm");
    configure();
    console->setActiveBehaviourModifiers("calm");
    EXPECT_EQ(console->getActiveBehaviourModifiers(), "") << "no set is made before the AI is configured";
    console->createBehaviourModifiers("calm");
    // One line per behaviour in index order, with the weight in six decimals.
    EXPECT_EQ(console->listBehaviourModifiers(), "A = 0.000000\nB = 0.000000\n");
    console->setBehaviourModifier("A", 0.5f);
    console->setBehaviourModifier("B", 2.0f);
    // C is no behaviour, so the write is dropped and reading it later gives 0.
    console->setBehaviourModifier("C", 7.0f);
    console->createBehaviourModifiers("wild");
    // Making a set also selects it, so the calls that follow would change "wild" if "calm" weren't
    // selected again.
    EXPECT_EQ(console->getActiveBehaviourModifiers(), "wild");
    console->setActiveBehaviourModifiers("calm");
    // The name exists, so this neither clears its weights nor selects it. The unknown name on the
    // next line leaves the selection alone as well.
    console->createBehaviourModifiers("wild");
    console->setActiveBehaviourModifiers("none");
    EXPECT_EQ(console->getActiveBehaviourModifiers(), "calm");
    // The weights survived the switch to "wild" and back, so each set keeps its own.
    EXPECT_EQ(console->listBehaviourModifiers(), "A = 0.500000\nB = 2.000000\n");
    EXPECT_EQ(console->getBehaviourModifier("B"), 2.0f);
    EXPECT_EQ(console->getBehaviourModifier("C"), 0.0f);

    // A set made while there was one behaviour has no weight for a second one.
    settings->setNBehaviours(1);
    // A set gets its number of weights from the behaviour count at the moment it is made, here
    // one.
    console->createBehaviourModifiers("short");
    settings->setNBehaviours(2);
    // B is a known behaviour with index 1, but this set holds only index 0. The write is dropped,
    // the read gives 0, and the list ends after A.
    console->setBehaviourModifier("B", 3.0f);
    EXPECT_EQ(console->getBehaviourModifier("B"), 0.0f);
    EXPECT_EQ(console->listBehaviourModifiers(), "A = 0.000000\n");
}

TEST_F(AIConsoleTest, VehicleBehavioursAreMadeByTheBehaviourManagerAndNULLEmptiesTheSlot) {
    configure();
    console->createBehaviourModifiers("calm");
    console->setVehicleBehaviour("plane", "B", "BBMoveToFixed", "plan", 1, 5, "curve", "calm");
    // Both indices are 1: plane is the second vehicle type and B the second behaviour.
    BotBehaviour* made = settings->getBehaviour(1, 1);
    ASSERT_NE(dynamic_cast<BBMoveToFixed*>(made), nullptr);
    // The first number after "plan" comes back as the decision group.
    EXPECT_EQ(made->getDecisionGroup(), 1);
    struct Case {
        const char *vehicle, *behaviour, *type, *personality;
    };
    // Each row has one bad word: a type that can't be made, an unknown vehicle, an unknown
    // modifier set and an unknown behaviour.
    for (const Case& c : {Case{"plane", "A", "Defend", "calm"}, Case{"boat", "A", "BBMoveToFixed", "calm"},
             Case{"plane", "A", "BBMoveToFixed", "wild"}, Case{"plane", "Z", "BBMoveToFixed", "calm"}})
        console->setVehicleBehaviour(c.vehicle, c.behaviour, c.type, "plan", 1, 5, "curve", c.personality);
    EXPECT_EQ(settings->getBehaviour(1, 0), nullptr);
    // Slot 0/0 is checked too, so that the unknown "boat" can't have fallen back to the first
    // vehicle type.
    EXPECT_EQ(settings->getBehaviour(0, 0), nullptr);

    console->setVehicleBehaviour("plane", "NULL", "", "", 0, 0, "", "calm");
    EXPECT_EQ(settings->getBehaviour(1, 1), made) << "no behaviour is registered as NULL";
    // Gives index 1 the name NULL in place of B. Only now does the same call find a slot, and it
    // empties the one that held the behaviour made above.
    console->setBehaviour(1, "NULL");
    console->setVehicleBehaviour("plane", "NULL", "", "", 0, 0, "", "calm");
    EXPECT_EQ(settings->getBehaviour(1, 1), nullptr);
}

TEST_F(AIConsoleTest, MoveListsGoToAircraftAtAltitudeAndToOthersWithARadiusOfAtLeastFive) {
    configure();
    SmartPtr<FakeInformationRecords> records{new FakeInformationRecords()};
    ScopedSlot<IInformationManager*> recordsSlot{informationManager, records.get()};
    FakeScriptBot& walker = bots().bot("walker");
    FakeScriptBot& flyer = bots().bot("flyer");
    // What counts is the air bit in the information of the bot's equipment, not the bot itself, so
    // both bots can be of the same class.
    flyer.equipment = records->add(nullptr, 1u << ITAir);
    walker.equipment = records->add(nullptr, 1u << ITGround);
    const Pos3 goal(10.0f, 20.0f, 30.0f);

    // The radius of 2 is below the lower limit for bots that aren't aircraft and is raised to 5.
    console->botMoveTo(2.0f, goal, walker.id);
    // For an aircraft the one number serves three times, as radius, altitude and move value, which
    // is why all three read 8 below.
    console->botMoveTo(8.0f, goal, flyer.id);
    auto* walk = listOf<WPMoveTo>(walker);
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->getWayPointRadius(), 5.0f);
    EXPECT_EQ(walk->getPoints(), (std::list<AreaPoint>{{goal, -1}}));
    auto* flight = listOf<WPAltitudeMoveTo>(flyer);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->getCoords(), std::list<Pos3>{goal});
    EXPECT_FLOAT_EQ(flight->getWayPointRadius(), 8.0f);
    EXPECT_FLOAT_EQ(flight->getAltitude(), 8.0f);
    EXPECT_FLOAT_EQ(flight->getMoveValue(), 8.0f);

    // Cleared first, so that a null list after botFlyTo means that nothing was given and the list
    // from before can't be mistaken for a new one.
    walker.waypoints.reset();
    console->botFlyTo(walker.id, 1.0f, 2.0f, 3.0f, goal);
    // Three different numbers show the order of the arguments: radius 1, altitude 2, move value 3.
    console->botFlyTo(flyer.id, 1.0f, 2.0f, 3.0f, goal);
    EXPECT_EQ(walker.waypoints, nullptr) << "only aircraft fly";
    flight = listOf<WPAltitudeMoveTo>(flyer);
    ASSERT_NE(flight, nullptr);
    EXPECT_FLOAT_EQ(flight->getWayPointRadius(), 1.0f);
    EXPECT_FLOAT_EQ(flight->getAltitude(), 2.0f);
    EXPECT_FLOAT_EQ(flight->getMoveValue(), 3.0f);

    // A stale serial is no information: the bot walks.
    flyer.equipment = (flyer.equipment & 0xFFFFu) | (9u << 16);
    // The low 16 bits still point to the flyer's record, but the high 16 now hold serial 9, so the
    // lookup fails and the bot isn't taken for an aircraft. The radius of 8 is above the limit of
    // 5 and stays.
    console->botMoveTo(8.0f, goal, flyer.id);
    ASSERT_NE(listOf<WPMoveTo>(flyer), nullptr);
    EXPECT_FLOAT_EQ(flyer.waypoints->getWayPointRadius(), 8.0f);
}

TEST_F(AIConsoleTest, PatrolsTakeAsManyPointsAsTheCountAndACountBelowOneGivesNothing) {
    configure();
    FakeScriptBot& bot = bots().bot("guard");
    const Pos3 p1(1.0f, 0.0f, 1.0f), p2(2.0f, 0.0f, 2.0f), p3(3.0f, 0.0f, 3.0f);
    struct Case {
        int count;
        std::list<Pos3> points;
        float passed;
    };
    // The move value of the altitude patrol is the count plus one, taken from the count as given.
    // A count of 5 still yields only the three points there are, but a move value of 6.
    for (const Case& c : {Case{1, {p1}, 2.0f}, Case{2, {p1, p2}, 3.0f}, Case{3, {p1, p2, p3}, 4.0f},
             Case{5, {p1, p2, p3}, 6.0f}}) {
        SCOPED_TRACE(c.count);
        console->botSetWaypoints_Patrol(bot.id, 7.0f, c.count, p1, p2, p3);
        auto* round = listOf<WPPatrol>(bot);
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->getCoords(), c.points);
        EXPECT_FLOAT_EQ(round->getWayPointRadius(), 7.0f);
        console->botSetWaypoints_Patrol3d(bot.id, 7.0f, c.count, p1, p2, p3);
        auto* high = listOf<WPAltitudePatrol>(bot);
        ASSERT_NE(high, nullptr);
        EXPECT_EQ(high->getCoords(), c.points);
        EXPECT_FLOAT_EQ(high->getWayPointRadius(), 7.0f);
        // The altitude is fixed at 10; the call has no argument for it.
        EXPECT_FLOAT_EQ(high->getAltitude(), 10.0f);
        EXPECT_FLOAT_EQ(high->getMoveValue(), c.passed);
    }
    for (int count : {0, -1}) {
        // The bot still carries the last patrol from the loop above or from the pass before, so it
        // is cleared for the null check to mean anything.
        bot.waypoints.reset();
        console->botSetWaypoints_Patrol(bot.id, 7.0f, count, p1, p2, p3);
        console->botSetWaypoints_Patrol3d(bot.id, 7.0f, count, p1, p2, p3);
        EXPECT_EQ(bot.waypoints, nullptr) << count;
    }
}

TEST_F(AIConsoleTest, AnOrderCarriesTheSetsWeightsAndTheBehaviourId) {
    configure();
    FakeScriptBot& bot = bots().bot("runner");
    console->createBehaviourModifiers("calm");
    // Z is no behaviour and, on the next line, "wild" is no set; either one alone keeps the order
    // from being given.
    console->botGiveOrder(bot.id, "Z", "calm");
    console->botGiveOrder(bot.id, "B", "wild");
    EXPECT_EQ(bot.order, nullptr);
    console->botGiveOrder(bot.id, "B", "calm");
    ASSERT_NE(bot.order, nullptr);
    EXPECT_EQ(bot.order->behaviour, 1);
    // The change is made after the order was given and still reaches it. A set therefore has to
    // stay in place for as long as a bot holds an order made from it.
    console->setBehaviourModifier("A", 4.0f);
    EXPECT_EQ(bot.order->weights[0], 4.0f) << "the order points at the set";
}

// What the entries made by class name note when they run.
std::vector<std::string>& entryRuns() {
    // A static inside the function, because the entries are handed a reference to it and it has to
    // outlive the consoles that use them.
    static std::vector<std::string> runs;
    return runs;
}

TEST_F(AIConsoleTest, InterpreterEntriesComeFromTheirClassesMakersAndTheNoneWordsAreRefused) {
    auto& makers = bapEntryMakers();
    // Replaces the whole map by an empty one for this test, so the two classes below are the only
    // ones with a maker. The former makers come back at the end.
    ScopedSlot<std::map<std::string, BAPEntryMaker>> kept{makers, {}};
    makers["EntryTankMoveTo"] = []() -> BAPEntry* {
        return new FakeEntry("EntryTankMoveTo", BAPSTMoveTo, entryRuns());
    };
    makers["EntryPlaneResetControls"] = []() -> BAPEntry* {
        return new FakeEntry("EntryPlaneResetControls", BAPSTResetControls, entryRuns());
    };
    // A second console is needed: the names are tied to entries at construction, so the fixture's
    // console, made earlier, still has the real ones.
    SmartPtr<AIConsole> withEntries{new AIConsole()};
    configure();

    auto* tank = dynamic_cast<FakeEntry*>(withEntries->getBAPEntryFromName("TankMoveTo"));
    auto* reset = dynamic_cast<FakeEntry*>(withEntries->getBAPEntryFromName("PlaneResetControls"));
    auto* roll = dynamic_cast<FakeEntry*>(withEntries->getBAPEntryFromName("PlaneRoll"));
    ASSERT_TRUE(tank && reset && roll);
    // PlaneRoll is another script name for the class behind PlaneResetControls, but it gets an
    // instance of its own.
    EXPECT_EQ(roll->name, "EntryPlaneResetControls");
    EXPECT_NE(roll, reset);
    EXPECT_EQ(withEntries->getBAPEntryFromName("NoSuchEntry"), nullptr);
    EXPECT_EQ(dynamic_cast<FakeEntry*>(console->getBAPEntryFromName("TankMoveTo")), nullptr)
        << "made before the test's makers were there";

    // Starts to collect error messages here, so the counts below cover only the calls that follow.
    DebugCapture capture;
    // The results are 1 for done, 0 for an unknown entry or a slot already taken, and -1 for an
    // unknown vehicle type.
    EXPECT_EQ(withEntries->addInterpreterEntry("tank", "TankMoveTo", BLLMedium), 1);
    EXPECT_EQ(withEntries->addInterpreterEntry("tank", "TankMoveTo", BLLMedium), 0) << "the slot is taken";
    BAPInterpreter* tanks = settings->getPlanInterpreter(0);
    BAPInterpreter* planes = settings->getPlanInterpreter(1);
    ASSERT_TRUE(tanks && planes);
    EXPECT_EQ(tanks->getEntry(BAPSTMoveTo, BLLMedium), tank);
    // An entry added at medium leaves the full level empty.
    EXPECT_EQ(tanks->getEntry(BAPSTMoveTo, BLLFull), nullptr);
    EXPECT_EQ(withEntries->removeInterpreterEntry("tank", "TankMoveTo", BLLMedium), 1);
    // Possible again because the removal above freed the slot. Without a level the call starts at
    // full, as the next check shows.
    EXPECT_EQ(withEntries->addInterpreterEntry("tank", "TankMoveTo"), 1);
    EXPECT_EQ(tanks->getEntry(BAPSTMoveTo, BLLFull), tank);
    // A default is switched on per statement and level and needs no entry of its own in the
    // interpreter.
    EXPECT_EQ(withEntries->activateDefaultInterpreter("plane", BAPSTMoveTo, BLLLight), 1);
    EXPECT_TRUE(planes->isEnabled(BAPSTMoveTo, BLLLight));
    // The refused duplicate was answered by its result alone and logged nothing.
    EXPECT_TRUE(capture.errors().empty());

    // This call and the three after it each use a none word, as level or as statement. They
    // account for the four errors counted below; the unknown names further down add none.
    withEntries->addInterpreterEntry("plane", "PlaneRoll", BLLNone);
    withEntries->removeInterpreterEntry("tank", "TankMoveTo", BLLNone);
    withEntries->activateDefaultInterpreter("plane", BAPSTNone, BLLFull);
    withEntries->activateDefaultInterpreter("plane", BAPSTMoveTo, BLLNone);
    EXPECT_EQ(withEntries->addInterpreterEntry("boat", "TankMoveTo"), -1) << "no such vehicle type";
    EXPECT_EQ(withEntries->addInterpreterEntry("plane", "NoSuchEntry"), 0) << "no such entry";
    // Both words are unknown here, and the answer is 0 and not -1 because the entry is checked
    // before the vehicle.
    EXPECT_EQ(withEntries->addInterpreterEntry("boat", "NoSuchEntry"), 0) << "the entry is looked up first";
    EXPECT_EQ(withEntries->activateDefaultInterpreter("boat", BAPSTMoveTo, BLLFull), -1);
    EXPECT_EQ(withEntries->removeInterpreterEntry("boat", "TankMoveTo", BLLFull), -1);
    EXPECT_EQ(capture.errors().size(), 4u);
    // PlaneRoll would have gone under reset controls, so an empty slot at each level shows that
    // the refused call left nothing behind.
    for (BotLodLevel level : {BLLFull, BLLMedium, BLLLight})
        EXPECT_EQ(planes->getEntry(BAPSTResetControls, level), nullptr) << level;
    // The removal with BLLNone was refused as well, so the entry is still where it was.
    EXPECT_EQ(tanks->getEntry(BAPSTMoveTo, BLLFull), tank);
}

TEST_F(AIConsoleTest, EveryScriptEntryNameIsMadeByItsClassAndTheLevelRulesHoldForRealEntries) {
    configure();
    // The scripts' names in the order the console makes them.
    const struct {
        // The name used in scripts, the class whose maker builds the entry, and the statement the
        // entry answers to. Several names share a statement, so the type alone can't tell whether
        // the right class was used.
        const char* name;
        const char* className;
        BAPStatementType type;
    } table[] = {{"TankMoveTo", "EntryTankMoveTo", BAPSTMoveTo},
        {"TankMoveToObject", "EntryTankMoveToObject", BAPSTMoveToObject},
        {"TankMoveToDirection", "EntryTankMoveToDirection", BAPSTMoveToDirection},
        {"TankResetControls", "EntryTankResetControls", BAPSTResetControls},
        {"TankTurnTo", "EntryTankTurnTo", BAPSTTurn}, {"CarMoveTo", "EntryCarMoveTo", BAPSTMoveTo},
        {"CarMoveToDirection", "EntryCarMoveToDirection", BAPSTMoveToDirection},
        {"CarMoveToObject", "EntryCarMoveToObject", BAPSTMoveToObject},
        {"CarResetControls", "EntryCarResetControls", BAPSTResetControls},
        {"PlaneMoveTo", "EntryPlaneMoveTo", BAPSTMoveTo},
        {"PlaneMoveToDirection", "EntryPlaneMoveToDirection", BAPSTMoveToDirection},
        {"PlaneMoveToObject", "EntryPlaneMoveToObject", BAPSTMoveToObject},
        {"PlaneAimAt", "EntryPlaneAimAt", BAPSTAimAt},
        {"PlaneResetControls", "EntryPlaneResetControls", BAPSTResetControls},
        {"PlaneRoll", "EntryPlaneResetControls", BAPSTResetControls}, {"BoatMoveTo", "EntryBoatMoveTo", BAPSTMoveTo},
        {"BoatMoveToObject", "EntryBoatMoveToObject", BAPSTMoveToObject},
        {"BoatMoveToDirection", "EntryBoatMoveToDirection", BAPSTMoveToDirection},
        {"BoatResetControls", "EntryBoatResetControls", BAPSTResetControls},
        {"InfanteryMoveTo", "EntryInfanteryMoveTo", BAPSTMoveTo},
        {"InfanteryMoveToObject", "EntryInfanteryMoveToObject", BAPSTMoveToObject},
        {"InfanteryMoveToDirection", "EntryInfanteryMoveToDirection", BAPSTMoveToDirection},
        {"InfanteryResetControls", "EntryInfanteryResetControls", BAPSTResetControls},
        {"Trigger", "EntryTrigger", BAPSTTrigger},
        {"TriggerContinously", "EntryTriggerContinously", BAPSTTriggerContinously},
        {"KeyTurretAimAt", "EntryKeyTurretAimAt", BAPSTAimAt},
        {"MouseTurretAimAt", "EntryMouseTurretAimAt", BAPSTAimAt},
        {"MouseTurretLookAt", "EntryMouseTurretLookAt", BAPSTLookAt}, {"Sense", "EntrySense", BAPSTSense},
        {"SoldierPose", "EntrySoldierPose", BAPSTSoldierPose}, {"MoveToLight", "EntryMoveToLight", BAPSTMoveTo},
        {"MoveToLightSoldier", "EntryMoveToLightSoldier", BAPSTMoveTo},
        {"MoveToMedium", "EntryMoveToMedium", BAPSTMoveTo}, {"MoveToMediumBoat", "EntryMoveToMediumBoat", BAPSTMoveTo},
        {"MoveToMediumSoldier", "EntryMoveToMediumSoldier", BAPSTMoveTo},
        {"MoveToObjectMedium", "EntryMoveToObjectMedium", BAPSTMoveToObject},
        {"MoveToObjectMediumBoat", "EntryMoveToObjectMediumBoat", BAPSTMoveToObject},
        {"MoveToObjectMediumSoldier", "EntryMoveToObjectMediumSoldier", BAPSTMoveToObject},
        {"InfoWrapper", "EntryInfoWrapper", BAPSTInfoWrapper}};
    for (const auto& row : table) {
        BAPEntry* made = console->getBAPEntryFromName(row.name);
        ASSERT_NE(made, nullptr) << row.name;
        EXPECT_EQ(made->getTargetId(), row.type) << row.name;
        // Looks the class up with find, since the index operator would add an empty maker for a
        // name that isn't there.
        auto maker = bapEntryMakers().find(row.className);
        ASSERT_NE(maker, bapEntryMakers().end()) << row.className;
        // A fresh object from the class's own maker is compared by its dynamic type with the
        // console's entry; the test owns the fresh one and frees it.
        std::unique_ptr<BAPEntry> fresh(maker->second());
        EXPECT_EQ(typeid(*made), typeid(*fresh)) << row.name << " is made of " << row.className;
    }
    BAPEntry* reset = console->getBAPEntryFromName("PlaneResetControls");
    BAPEntry* roll = console->getBAPEntryFromName("PlaneRoll");
    EXPECT_NE(roll, reset) << "a second instance";

    BAPEntry* tank = console->getBAPEntryFromName("TankMoveTo");
    EXPECT_EQ(console->addInterpreterEntry("tank", "TankMoveTo"), 1);
    BAPInterpreter* tanks = settings->getPlanInterpreter(0);
    ASSERT_NE(tanks, nullptr);
    // Without a level the entry fills all three levels that were free.
    for (BotLodLevel level : {BLLFull, BLLMedium, BLLLight})
        EXPECT_EQ(tanks->getEntry(BAPSTMoveTo, level), tank) << level;

    BAPEntry* medium = console->getBAPEntryFromName("MoveToMedium");
    // An entry added at medium takes light as well, since both are free; full stays open.
    EXPECT_EQ(console->addInterpreterEntry("plane", "MoveToMedium", BLLMedium), 1);
    // Only the full level is left, and filling that one is enough for the result 1. Entries
    // already in place aren't replaced, so a special entry can be added first and a general one
    // after it.
    EXPECT_EQ(console->addInterpreterEntry("plane", "TankMoveTo"), 1);
    BAPInterpreter* planes = settings->getPlanInterpreter(1);
    ASSERT_NE(planes, nullptr);
    EXPECT_EQ(planes->getEntry(BAPSTMoveTo, BLLFull), tank);
    EXPECT_EQ(planes->getEntry(BAPSTMoveTo, BLLMedium), medium);
    EXPECT_EQ(planes->getEntry(BAPSTMoveTo, BLLLight), medium);

    EXPECT_EQ(console->addInterpreterEntry("plane", "PlaneResetControls", BLLMedium), 1);
    // PlaneRoll has another name but the same statement as PlaneResetControls, so both compete for
    // one slot and the first one keeps it.
    EXPECT_EQ(console->addInterpreterEntry("plane", "PlaneRoll", BLLMedium), 0) << "the level is taken";
    EXPECT_EQ(planes->getEntry(BAPSTResetControls, BLLMedium), reset);
}

// Path finding of three vehicles, the middle one not used, over two search maps.
struct ThreeVehicles : FakeAIPathfinding {
    // Search maps 0 and 1 exist, so 2 is the first bad number; with three vehicles, 3 is the first
    // bad id.
    unsigned int getNSearchMaps() override { return 2; }
    unsigned int getNVehicles() override { return 3; }
    bool isVehicleUsed(int vehicle) override { return vehicle != 1; }
    std::string getVehicleName(int vehicle) override { return "v" + std::to_string(vehicle); }
    std::string getVehicleLocalMapName(int vehicle) override { return "local" + std::to_string(vehicle); }
    // Together with the maximum below, this allows the smoothing levels 1 to 3, both ends
    // included.
    unsigned int getVehicleMinLevel(int) override { return 1; }
    unsigned int getVehicleMaxLevel(int) override { return 3; }
    bool addSearchType(const std::string& name, unsigned int searchMap, unsigned int) override {
        // Notes the map number as it arrives, unsigned, so that a -1 from the caller can be
        // recognised.
        typesAdded.push_back(name + " " + std::to_string(searchMap));
        return true;
    }
    void setSmoothingLevel(unsigned int vehicle, unsigned int level) override {
        levels.push_back(std::to_string(vehicle) + " " + std::to_string(level));
    }
    std::string createMaps(unsigned int vehicle) override {
        mapsMade.push_back(vehicle);
        return "made";
    }
    std::vector<std::string> typesAdded, levels;
    std::vector<unsigned int> mapsMade;
};

TEST_F(AIConsoleTest, PathFindingQueriesCheckTheVehicleAndTheSearchMapFirst) {
    // Nothing serves as path finder yet. Making the fake below is enough to put it in place, as
    // the answers after it show.
    EXPECT_EQ(console->getVehicleName(0), "") << "no path finder: no text";
    EXPECT_EQ(console->getVehicleStrategicMapName(0), "");
    EXPECT_FALSE(console->addSearchType("walk", -1, 0));
    ThreeVehicles paths;
    struct Case {
        unsigned int vehicle;
        const char *name, *localMap;
    };
    // An unused vehicle keeps its name with a note behind it, but gets no map name at all. Id 3
    // equals the vehicle count and is refused.
    for (const Case& c : {Case{0, "v0", "local0"}, Case{1, "v1 (Not used)", "Vehicle is not used"},
             Case{3, "Invalid vehicle id", "Invalid vehicle id"}}) {
        EXPECT_EQ(console->getVehicleName(c.vehicle), c.name);
        EXPECT_EQ(console->getVehicleLocalMapName(c.vehicle), c.localMap);
    }
    // A map of -1 skips the range check and is passed on as the largest unsigned number. Map 2
    // equals the count, so "third" never reaches path finding.
    EXPECT_TRUE(console->addSearchType("any", -1, 0));
    EXPECT_TRUE(console->addSearchType("second", 1, 0));
    EXPECT_FALSE(console->addSearchType("third", 2, 0));
    EXPECT_EQ(paths.typesAdded, (std::vector<std::string>{"any " + std::to_string(~0u), "second 1"}));
    // Of the eight calls two get through: levels 0 and 4 lie outside 1 to 3, and vehicle 1 isn't
    // used.
    for (unsigned int level : {0u, 1u, 3u, 4u})
        for (unsigned int vehicle : {0u, 1u})
            console->setSmoothingLevel(vehicle, level);
    EXPECT_EQ(paths.levels, (std::vector<std::string>{"0 1", "0 3"}));
    // Vehicle 1 isn't used and 3 doesn't exist, so maps are made for 0 and 2 only.
    for (unsigned int vehicle : {0u, 1u, 2u, 3u})
        console->createMaps(vehicle);
    EXPECT_EQ(paths.mapsMade, (std::vector<unsigned int>{0, 2}));
}

TEST_F(AIConsoleTest, TheFastThresholdNeedsBothSidesStrategicAIs) {
    EXPECT_EQ(console->getFastThreshold(), -1.0f);
    SmartPtr<FakeAIMain> main{new FakeAIMain()};
    ScopedSlot<IAIMain*> mainSlot{aiMain, main.get()};
    FakeStrategicSAI first, second;
    main->sais[0] = &first;
    // With one side's AI in place the threshold is set on neither, so the two sides can't end up
    // with different values.
    console->setFastThreshold(12.0f);
    EXPECT_EQ(first.map.threshold, 0.0f);
    // Reading is less strict than writing: the first side's AI is enough, and its untouched 0 is
    // returned.
    EXPECT_EQ(console->getFastThreshold(), 0.0f);
    main->sais[1] = &second;
    console->setFastThreshold(12.0f);
    EXPECT_EQ(first.map.threshold, 12.0f);
    EXPECT_EQ(second.map.threshold, 12.0f);
    main->sais[0] = nullptr;
    // The second side still holds 12, but the value is read from the first, so without that one
    // the answer is -1.
    EXPECT_EQ(console->getFastThreshold(), -1.0f);

    FakeStrategies strategies;
    strategies.strategies.push_back(std::make_unique<FakeStrategy>("rush"));
    ScopedSlot<IStrategyManager*> strategySlot{strategyManager, &strategies};
    // Sides count from 1, so side 2 is the AI at index 1.
    console->addSAIStrategy(2, "rush");
    // No strategy has this name, and on the next line side 1 has no AI since it was taken out
    // above; both calls do nothing.
    console->addSAIStrategy(2, "hide");
    console->addSAIStrategy(1, "rush");
    // The AI is given the manager's own strategy object, not a new one.
    EXPECT_EQ(second.added, std::vector<Strategy*>{strategies.strategies[0].get()});
}

TEST_F(AIConsoleTest, AreaUnitsGoToTheActiveAreaByVehicleType) {
    configure();
    FakeAreaManager areas;
    ScopedSlot<IAIStrategicObjectManager*> areaSlot{aiStrategicObjectManager, &areas};
    // No area has been created yet, so this call has nowhere to go and leaves no trace in the log
    // below.
    console->addAllowedUnit("plane");
    // Creating the area also makes it the active one, so the same call now arrives.
    FakeArea& beach = areas.create("beach", {0.0f, 0.0f}, {3.0f, 4.0f}, 1.0f);
    console->addAllowedUnit("plane");
    console->addExpelledUnit("tank");
    console->addLandingZoneUnit("plane");
    // The vehicle type is unknown, so the area isn't called; plane and tank reach it as their
    // indices 1 and 0.
    console->addLandingZoneUnit("boat");
    EXPECT_EQ(beach.calls,
        (std::vector<std::string>{"addAllowedUnit 1", "addExpelledUnit 0", "addToLandingZoneUsers 1"}));
}

TEST_F(AIConsoleTest, InitMakesOneMainObjectAndTheLevelOfDetailManagerIsMadeOnce) {
    // Called without configure: the main object is made and initialised even though no counts have
    // been set.
    console->init(0);
    IAIMain* first = aiMain;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isInitialised());
    console->init(0);
    // A second init keeps the object, so pointers to it held elsewhere stay valid.
    EXPECT_EQ(aiMain, first);
    EXPECT_EQ(AIConsole::getActiveAIMain(), first);

    // Static, so that the lambda below can write to it without a capture.
    static FakeLODManager* made = nullptr;
    ScopedSlot<IAILODManager*> lodSlot{aiLODManager, nullptr};
    // The maker also fills the slot, so the manager can be found there after the first call.
    ScopedSlot<decltype(createAILODManager)> lodHook{createAILODManager, [](float basic, float) -> IAILODManager* {
                                                         made = new FakeLODManager(basic);
                                                         aiLODManager = made;
                                                         return made;
                                                     }};
    EXPECT_EQ(console->createLODManager(60.0f, 90.0f), "LODManager created.");
    EXPECT_EQ(console->createLODManager(10.0f, 20.0f), "LODManager already created.");
    // Still the 60 of the first call; the distances of the second were ignored.
    EXPECT_EQ(made->getBasicLODDistance(), 60.0f);
    // The slot is put back before the manager is deleted, so it never points to a freed object.
    lodSlot.restore();
    delete made;
}

}  // namespace
}  // namespace tarvos::test::ai_console
