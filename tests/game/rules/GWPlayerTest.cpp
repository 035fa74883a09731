// The game player: names and ids once given, the team and its spawn group, entering and leaving vehicles
// with the objects the player comes to own, the mouse-look filter, the statistics maps, the console form
// of awkward names, the GameRanger command-line check and the statistics file's confined name.
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"
#include "tests/world/object/TestObjects.h"

#include "game/rules/GWPlayer.h"
#include "world/services/Player.h"
#include "game/rules/GameRangerTeam.h"
#include "io/api/Input.h"
#include "io/file/MemStream.h"
#include "io/api/IFileManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "core/ConsoleBinding.h"
#include "core/ConsoleObjects.h"
#include "game/rules/GameClock.h"
#include "world/api/WorldPref.h"

#include <gtest/gtest.h>
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {
namespace {

using quor::gw::GWPlayer;
using quor::gw::IGWPlayer;
using quor::gw::asGWPlayer;
using quor::gw::getGWPlayer;

// A part that logs the template messages and the input it gets.
template <class Base>
class Logged : public Base {
public:
    using Base::Base;
    // Writes the part's name, a blank and the message number, so a jeep receiving message 2 leaves
    // "jeep 2". The log pointer is followed without a check, so it must be set before the first
    // message arrives; part() does that.
    void handleMessage(TemplateMessage message, IPlayer*) override {
        log->push_back(this->getName() + " " + std::to_string(message));
    }
    void handlePlayerInput(IPlayer*, const io::PlayerInput& input, float) override { received = input; }
    // Not owned: points at the fixture's log, which the parts of a test share, so entries of
    // several parts stand in the order they were made.
    CallLog* log = nullptr;
    io::PlayerInput received;
};
using LoggedVehicle = Logged<Vehicle>;
using LoggedPart = Logged<SimpleObject>;

// Runs an engine for each test and makes players and object trees that are held until the test
// ends. Members go in reverse order of declaration: the objects are released first, then templates
// and players, and the log, the networkables and the engine only after the objects that point to
// them.
class GWPlayerTest : public ::testing::Test {
protected:
    GWPlayerTest() { world::playerManager->registerPlayerClass(quor::gw::CID_GWPlayer, "GWPlayer"); }

    // Gives the id and the name before the manager gets the player, and notes the player in mAdded
    // so the destructor can take it out again.
    SmartPtr<GWPlayer> addPlayer(const std::string& name, int id) {
        SmartPtr<GWPlayer> player(new GWPlayer());
        player->setId(id);
        player->setName(name);
        world::playerManager->addPlayer(player);
        mAdded.push_back(player);
        return player;
    }
    // This body runs while the members still exist, so the players leave the manager before the
    // engine goes down.
    ~GWPlayerTest() override {
        for (auto& player : mAdded)
            world::playerManager->removePlayer(player);
    }

    // A part of the template class, named, below the parent (a root without one), with a networkable.
    template <class T, unsigned int ClassId>
    T* part(const std::string& name, ICompositeObject* parent) {
        // The cast is unchecked; it holds because the object comes from a TemplateOf made with the
        // same T. The template stays in mTemplates for the rest of the test.
        auto* made = static_cast<T*>(mTemplates.emplace_back(new TemplateOf<T, ClassId>(name))->createObject());
        made->setName(name);
        made->log = &log;
        // Networkables are appended in the order the parts are made, so networkables[2] belongs to
        // the third part() call of a test. Tests that look at owners depend on that order.
        made->setComponent(IID_INetworkable,
            static_cast<INetworkable*>(networkables.emplace_back(new FakeNetworkableObject()).get()));
        if (parent)
            parent->addChild(made);
        mObjects.emplace_back(made);
        return made;
    }

    RunningEngine engine;
    CallLog log;
    std::vector<SmartPtr<FakeNetworkableObject>> networkables;
    FakeCamera camera;

private:
    std::vector<SmartPtr<GWPlayer>> mAdded;
    std::vector<SmartPtr<SimpleObjectTemplate>> mTemplates;
    std::vector<SmartPtr<IObject>> mObjects;
};

TEST_F(GWPlayerTest, TakenNamesAndASecondIdKeepTheFirstValue) {
    SmartPtr<GWPlayer> anna = addPlayer("Anna", 1);
    SmartPtr<GWPlayer> bert = addPlayer("Bert", 2);
    bert->setName("Anna");
    bert->setName("Bert");
    EXPECT_EQ(bert->getName(), "Bert");
    EXPECT_EQ(world::playerManager->getPlayerFromName("Bert"), bert.get());
    bert->setName("Carl");
    EXPECT_EQ(world::playerManager->getPlayerFromName("Carl"), bert.get());
    // addPlayer already gave the id 2, so the 7 is dropped.
    bert->setId(7);
    EXPECT_EQ(bert->getId(), 2);
}

// The world's rules reach the game side of a player through the player itself; the engine's own players have none.
TEST_F(GWPlayerTest, TheWorldsPlayerHandsOutItsGameSide) {
    SmartPtr<GWPlayer> anna = addPlayer("Anna", 1);
    world::IPlayer* asWorldPlayer = anna.get();
    EXPECT_EQ(getGWPlayer(asWorldPlayer), static_cast<IGWPlayer*>(anna.get()));
    EXPECT_EQ(asGWPlayer(asWorldPlayer), anna.get());
    // The engine's plain player is a valid player without a game side, so both lookups answer
    // null, as they do for a null player.
    SmartPtr<world::Player> engines{new world::Player()};
    EXPECT_EQ(getGWPlayer(engines.get()), nullptr);
    EXPECT_EQ(asGWPlayer(engines.get()), nullptr);
    EXPECT_EQ(getGWPlayer(nullptr), nullptr);
    EXPECT_EQ(asGWPlayer(nullptr), nullptr);
}

TEST_F(GWPlayerTest, OnlyAChangeOfTeamResetsTheSpawnGroup) {
    SmartPtr<GWPlayer> player(new GWPlayer());
    player->setTeam(1);
    player->setSpawnGroup(5);
    // Setting the team it already has changes nothing, so group 5 stays; going from team 1 to 2
    // puts the group back to 0.
    player->setTeam(1);
    EXPECT_EQ(player->getSpawnGroup(), 5);
    player->setTeam(2);
    EXPECT_EQ(player->getSpawnGroup(), 0);
    EXPECT_EQ(player->getTeam(), 2);
}

TEST_F(GWPlayerTest, VehiclesHearLeavingAndEnteringAndTheOwnedObjectsFollowTheTree) {
    SmartPtr<GWPlayer> player = addPlayer("Anna", 4);
    // The tree is the jeep over soldier and wheel, with the flag below the soldier. Made in this
    // order, the networkables are 0 jeep, 1 soldier, 2 flag, 3 wheel and 4 boat.
    auto* jeep = part<LoggedVehicle, 50370>("jeep", nullptr);
    jeep->cameras.push_back(&camera);
    auto* soldier = part<LoggedPart, world::CID_GWSoldierTemplate>("soldier", jeep);
    auto* flag = part<LoggedPart, world::CID_FlagTemplate>("flag", soldier);
    part<LoggedPart, 38014>("wheel", jeep);
    auto* boat = part<LoggedVehicle, 50370>("boat", nullptr);
    boat->cameras.push_back(&camera);

    ASSERT_TRUE(player->setVehicle(jeep, 0));
    EXPECT_EQ(player->getCamera(), &camera);
    // The vehicle comes first, then the soldier and the flag below it, parents before children.
    // The wheel's class id is neither soldier nor flag, so it stays out of the list and keeps
    // owner -1.
    EXPECT_EQ(player->getObjectList(), (std::list<IObject*>{jeep, soldier, flag}));
    EXPECT_EQ(networkables[2]->owner, 4);   // the flag below the soldier
    EXPECT_EQ(networkables[3]->owner, -1);  // the wheel is neither
    ASSERT_TRUE(player->setVehicle(boat, 1));
    // Entering sends a vehicle 2 and 4, leaving sends it 5 and 3, and the old vehicle hears its
    // part before the new one is entered. The soldier and the flag write to the same log, so their
    // absence shows that only the vehicle is told.
    EXPECT_EQ(log, (CallLog{"jeep 2", "jeep 4", "jeep 5", "jeep 3", "boat 2", "boat 4"}));
    EXPECT_EQ(networkables[0]->owner, -1);
    EXPECT_EQ(player->getObjectList(), (std::list<IObject*>{boat}));
    player->setVehicle(nullptr, -1);
    EXPECT_EQ(player->getVehicle(), nullptr);
    EXPECT_TRUE(player->getObjectList().empty());
}

TEST_F(GWPlayerTest, MouseLookKeepsTheVehicleFromTurningAndOtherwiseDropsTheLooking) {
    SmartPtr<GWPlayer> player = addPlayer("Anna", 1);
    auto* jeep = part<LoggedVehicle, 50370>("jeep", nullptr);
    jeep->cameras.push_back(&camera);
    player->setVehicle(jeep, 0);
    camera.toggleMouseLook = true;
    io::PlayerInput input;
    for (int id : {io::PIYaw, io::PIMouseLookX, io::PIMouseLook})
        input.setInputIsMapped(id, true);
    input.setInput(io::PIYaw, 0.7f);
    input.setInput(io::PIMouseLookX, 0.3f);
    input.setInput(io::PIMouseLook, 1.0f);
    player->handleInput(input, 0.1f);
    EXPECT_EQ(jeep->received.getInput(io::PIYaw), 0.0f);
    EXPECT_EQ(jeep->received.getInput(io::PIMouseLookX), 0.3f);
    input.setInput(io::PIMouseLook, 0.0f);
    // The first call turned the yaw of 0.7 into 0 for the jeep. The same input object goes in
    // again and now has to arrive with 0.7, so the filter must not write its zeros into the
    // caller's input. With mouse look at 0 it is the looking that gets zeroed.
    player->handleInput(input, 0.1f);
    EXPECT_EQ(jeep->received.getInput(io::PIYaw), 0.7f);
    EXPECT_EQ(jeep->received.getInput(io::PIMouseLookX), 0.0f);
}

TEST_F(GWPlayerTest, StatisticsCountInBothMapsAndAResetEmptiesOnlyTheRound) {
    SmartPtr<GWPlayer> player(new GWPlayer());
    player->addBulletsFired(12);
    // The maps go from template id to count, so one shot from template 12 reads {12, 1} in the
    // round's map and in the total.
    EXPECT_EQ(player->getBulletsFired(), (GWPlayer::StatMap{{12, 1}}));
    EXPECT_EQ(player->getTotBulletsFired(), (GWPlayer::StatMap{{12, 1}}));
    player->addBulletsFired(12);
    player->setRoundCounter(GWPlayer::kKills, 3);
    EXPECT_EQ(player->getBulletsFired(), (GWPlayer::StatMap{{12, 2}}));
    // Clears the round's map and the round counters, kills among them; the total keeps its {12,
    // 2}.
    player->resetStats();
    EXPECT_TRUE(player->getBulletsFired().empty());
    EXPECT_EQ(player->getTotBulletsFired(), (GWPlayer::StatMap{{12, 2}}));
    EXPECT_EQ(player->getKills(), 0);
}

// The check is an EXPECT, since an ASSERT cannot stand in a function that returns a value. The
// text is built from pointer and size, so the stream needs no closing zero.
std::string scriptOf(GWPlayer& player) {
    SmartPtr<io::MemStream> stream(new io::MemStream());
    EXPECT_TRUE(player.makeScript(static_cast<io::IMemStream*>(stream.get())));
    return std::string(reinterpret_cast<const char*>(stream->getPtr()), stream->getSize());
}

// What running a saved player's lines hands the create command: "<class>|<name>" per line.
CallLog* gCreated = nullptr;

// The table is built once, on the first call. Its function captures nothing, so it reaches the
// running test's log through gCreated.
const ConsoleTable& createCommand() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("GWPlayer", 2),
        method("create",
            [](const std::string& className, const std::string& name) {
                if (gCreated)
                    gCreated->push_back(className + "|" + name);
            }),
    };
    return table;
}

TEST_F(GWPlayerTest, ANameChosenByAClientIsWrittenAsOneArgumentOnOneLineAndReadsBackWhole) {
    ScopedBindings commands(createCommand().objects());
    struct Case {
        const char* name;
        const char* line;
        const char* readBack;
    };
    const Case cases[] = {
        {"Anna", "GWPlayer.create GWPlayer Anna\n", "GWPlayer|Anna"},
        // A random soldier name: first name, blank, second name.
        {"Rolf Berg", "GWPlayer.create GWPlayer \"Rolf Berg\"\n", "GWPlayer|Rolf Berg"},
        // A line break cannot add a command of the client's own.
        {"x\ngame.kill 1", "GWPlayer.create GWPlayer \"x_game.kill 1\"\n", "GWPlayer|x_game.kill 1"},
        {"", "GWPlayer.create GWPlayer \"\"\n", "GWPlayer|"},
    };
    DebugCapture capture;
    CallLog created;
    // Points at a local, so it has to go back to null before the test returns; the loop below uses
    // no ASSERT that could leave early.
    gCreated = &created;
    for (const Case& c : cases) {
        SmartPtr<GWPlayer> player(new GWPlayer());
        player->setName(c.name);
        const std::string text = scriptOf(*player);
        EXPECT_EQ(text, c.line) << c.name;
        created.clear();
        // The last character is the line's own newline and is cut off before the line runs as one
        // command.
        engine.run(text.substr(0, text.size() - 1));
        EXPECT_EQ(created, (CallLog{c.readBack})) << c.name;
    }
    gCreated = nullptr;
    SmartPtr<GWPlayer> bot(new GWPlayer());
    bot->setFlags(world::PFIsAi);
    bot->setFlags(world::PFIsNetwork);
    bot->setName("Bot");
    EXPECT_EQ(scriptOf(*bot), "GWPlayer.create GWPlayer Bot\nGWPlayer.isAi 1\nGWPlayer.isNetwork 1\n");
}

TEST_F(GWPlayerTest, CallsForAMedicOrEngineerNeedTheLocalPlayerOnTheTeamAndTakeTheWorldTime) {
    // The menu is there but its localPlayer is still unset. Who may call is judged by the menu's
    // player, not by the player manager's list, which already holds Anna.
    FakeGwMenu menu;
    ScopedSlot<quor::gw::GwMenu*> menuSlot(quor::gw::gwMenu, &menu);
    SmartPtr<GWPlayer> local = addPlayer("Anna", 1);
    SmartPtr<GWPlayer> player = addPlayer("Bert", 2);
    local->setTeam(1);
    player->setTeam(2);
    quor::tal2::WorldPref::mWorldTime = 12.5;
    player->setCallForMedic(true);  // no local player yet
    EXPECT_FALSE(player->getCallForMedic());
    menu.localPlayer = local;
    player->setCallForMedic(true);  // another team
    EXPECT_FALSE(player->getCallForMedic());
    player->setTeam(1);
    player->setCallForMedic(true);
    EXPECT_TRUE(player->getCallForMedic());
    EXPECT_EQ(player->getCallForMedicTime(), 12.5);
    player->setCallForEngineer(true);
    EXPECT_TRUE(player->getCallForEngineer());
    player->setCallForEngineer(false);
    EXPECT_FALSE(player->getCallForEngineer());
    player->setCallForMedic(false);
    EXPECT_FALSE(player->getCallForMedic());
    EXPECT_EQ(player->getCallForMedicTime(), 0.0);
    // Without menus (the server has none) nobody calls.
    {
        ScopedSlot<quor::gw::GwMenu*> noMenu(quor::gw::gwMenu, nullptr);
        player->setCallForMedic(true);
        EXPECT_FALSE(player->getCallForMedic());
    }
    // The connect time is the exact clock's.
    ScopedSlot<double (*)()> clock(quor::gw::exactTime, [] { return 40.25; });
    player->setIsConnected(false);
    EXPECT_EQ(player->getConnectionTime(), -1.0);
    player->setIsConnected(true);
    EXPECT_EQ(player->getConnectionTime(), 40.25);
}

TEST_F(GWPlayerTest, TheLocalHumanPlayersTeamChangeMakesTheMenusPickTheVoicesAgain) {
    CallLog menuLog;
    FakeGwMenu menu;
    menu.log = &menuLog;
    ScopedSlot<quor::gw::GwMenu*> menuSlot(quor::gw::gwMenu, &menu);
    SmartPtr<GWPlayer> local = addPlayer("Anna", 1);
    SmartPtr<GWPlayer> other = addPlayer("Bert", 2);
    // Here the manager says who the local human is; the fake menu's localPlayer stays unset.
    world::playerManager->setLocalHumanPlayer(local);
    other->setTeam(2);
    local->setTeam(1);
    EXPECT_EQ(menuLog, CallLog{"menu.checkLanguageSoundDir"});
    // Anna is taken back as local human before the fixture removes her from the manager. The cast
    // gives the null a pointer type for the call.
    world::playerManager->setLocalHumanPlayer(static_cast<IPlayer*>(nullptr));
}

// Everything after the first name option, up to the end of the line, is the name: "Rolf Berg"
// matches with its blank, while "Anna +x 1" is not "Anna". The options match whatever their case,
// as +grjoin shows; the name does not.
TEST(GameRangerTeam, TheCommandLineMustHostOrJoinAndNameThePlayerAfterTheFirstNameOption) {
    struct Case {
        const char* line;
        const char* name;
        bool names;
    };
    const Case cases[] = {
        {"+game X +GRHost +GRPlayerName Anna", "Anna", true},
        {"+game X +grjoin 1 +GRPlayerName Rolf Berg", "Rolf Berg", true},
        {"+game X +GRPlayerName Anna", "Anna", false},                 // neither host nor join
        {"+GRHost +GRPlayerName anna", "Anna", false},                 // the name compares with its case
        {"+GRHost +GRPlayerName Anna +GRPlayerName Bo", "Bo", false},  // the rest after the first option
        {"+GRHost +GRPlayerName Anna +x 1", "Anna", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quor::gw::gameRangerNamesPlayer(c.line, c.name), c.names) << c.line;
}

TEST_F(GWPlayerTest, StatisticsFileNamesWithSeparatorsOrClimbingAreRefused) {
    SmartPtr<GWPlayer> player(new GWPlayer());
    for (const char* level : {"../x", "a/b", "a\\b", "", "/abs", "..", "c:x"}) {
        DebugCapture capture;
        EXPECT_FALSE(player->saveStats("profile", 1, level)) << level;
        EXPECT_EQ(capture.errors().size(), 1u) << level;
    }
    EXPECT_FALSE(player->saveStats("..", 1, "level"));
    EXPECT_FALSE(player->saveStats("a/b", 1, "level"));
    // A level of "../x" would climb from save/profile/1/ to save/profile/x.con, so that file must
    // not exist.
    EXPECT_FALSE(engine.disk().has("save/profile/x.con"));
    EXPECT_FALSE(engine.disk().has("save/x.con"));
    // A file that cannot be opened is reported too.
    {
        // Clearing the file manager makes opening fail without touching the disk; saving must then
        // answer false with one error.
        ScopedSlot<io::IFileManager*> noFiles(io::fileManager, nullptr);
        DebugCapture capture;
        EXPECT_FALSE(player->saveStats("profile", 1, "level"));
        EXPECT_EQ(capture.errors().size(), 1u);
    }
}

TEST_F(GWPlayerTest, TheStatisticsFileHasTheServersCampaignLinesTheCountersAndTheStillKnownTemplatesQuoted) {
    FakeSetup setup;
    setup.currentLevel = "Omaha Beach";
    ScopedSlot<quor::gw::ISetup*> setupSlot(quor::gw::setup, &setup);
    CallLog gameLog;
    FakeGame server(gameLog);
    server.campaignScores = 300;
    server.missionNr = 2;
    ScopedSlot<quor::gw::IGame*> gameSlot(quor::gw::game, &server);
    FakeScoreManager score;
    score.winner = 1;
    score.victoryType = 3;
    ScopedSlot<world::IScoreManager*> scoreSlot(world::scoreManager, &score);
    const unsigned int rifle = world::objectTemplateManager->createTemplate(38014, "rifle")->getId();
    const unsigned int tank = world::objectTemplateManager->createTemplate(38014, "heavy tank")->getId();
    SmartPtr<GWPlayer> player(new GWPlayer());
    // Gives the nine counters -1 to 7, so each has a value of its own and a swapped line would
    // show. The -1 is written as it is.
    for (int i = 0; i < 9; ++i)
        player->setRoundCounter(static_cast<GWPlayer::Counter>(i), i - 1);
    player->addVehicleDestroyed(tank);
    player->addBulletsFired(rifle);
    player->addBulletsFired(rifle);
    player->addBulletsFired(99999);  // a template that is gone
    player->addBulletsGivingDamage(rifle);
    ASSERT_TRUE(player->saveStats("profile", 1, "level"));
    // The path is built from the profile, the number and the level argument; the level line inside
    // takes the setup's current level instead.
    EXPECT_EQ(engine.disk().written("save/profile/1/level.con"),
        "playerStats.setCurrentLevel \"Omaha Beach\"\n"
        "playerStats.setCampaignScores 300\n"
        "playerStats.setMissionNr 2\n"
        "playerStats.setVictoryType 3\n"
        "playerStats.setWinner 1\n"
        "playerStats.setDeaths -1\n"
        "playerStats.setKills 0\n"
        "playerStats.setCaptures 1\n"
        "playerStats.setDefences 2\n"
        "playerStats.setObjectives 3\n"
        "playerStats.setObjectiveTKs 4\n"
        "playerStats.setAttacks 5\n"
        "playerStats.setTKs 6\n"
        "playerStats.setScore 7\n"
        "playerStats.setVehicleDestroyed \"heavy tank\" 1\n"
        "playerStats.setBulletsFired rifle 2\n"
        "playerStats.setBulletsGivingDamage rifle 1\n");
    // A client writes only the player's own lines.
    server.isServer = false;
    player->resetStats();
    ASSERT_TRUE(player->saveStats("profile", 2, "level"));
    // The first 25 characters are the whole deaths line, its newline and the p of the next one,
    // which shows that no campaign line comes before them.
    EXPECT_EQ(engine.disk().written("save/profile/2/level.con").substr(0, 25), "playerStats.setDeaths 0\np");
}

}  // namespace
}  // namespace tarvos::test
