// The AI main object: each tick's budget and its split between the sides' strategic AIs (one side a tick, in
// turn) and the bot manager, the quotients it takes and refuses, adding and taking out bots with the A*
// engines following their count, the queue of new players, its reset and level reset, the slots it fills
// while it lives, and the effects and drawing kit that only the game's build has. Its parts are the fakes of
// FakeAIMainParts.h with the real settings.
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/ScopedSlot.h"

#include "core/SmartPtr.h"
#include "game/ai/api/IAICollisionHandler.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/MapPos.h"
#include "game/ai/bot/AICollisionHandler.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/settings/AISettings.h"
#include "game/api/IGame.h"
#include "game/api/IMaterialManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvos::test::ai_main {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;

// Holds the AI main object with the fakes it calls. The order of the members matters: main is
// built last, when the log, the hooks and the settings slot are in place, and destroyed first,
// while they can still take its calls.
class AIMainTest : public ::testing::Test {
protected:
    // This runs after the member main has been built, so a test that needs the 20 at construction
    // has to make a new AIMain.
    AIMainTest() { settings->setMaxNBots(20); }

    // The lines of the log that start with prefix, from the log's last clear.
    std::vector<std::string> linesOf(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : log)
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
        return lines;
    }
    // One frame at 30 ticks a second: tick sets the time from which action then works out its
    // budget.
    void oneTick() {
        main->tick(1.0f / 30.0f);
        main->action();
    }

    std::vector<std::string> log;
    AIPartHooks hooks{log};
    FakeAIPathfinding pathfinding;
    SmartPtr<AISettings> settings{new AISettings()};
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    SmartPtr<AIMain> main{new AIMain()};
};

TEST_F(AIMainTest, WithoutATrackerMakerItMakesTheBotsProjectileTrackerForItsBots) {
    // The old object must go first. Its destructor empties the slots, and if it ran after the new
    // one was built, it would clear what the new one had just put there.
    main.reset();
    ScopedSlot<IAICollisionHandler* (*)()> noMaker{createAICollisionHandler, nullptr};
    main.reset(new AIMain());
    auto* tracker = dynamic_cast<AICollisionHandler*>(aiCollisionHandler);
    ASSERT_NE(tracker, nullptr);
    // The 20 is the bot maximum from the settings, already set when this AIMain was built.
    EXPECT_EQ(tracker->getBotProjectileCount(), 20);
}

TEST_F(AIMainTest, SplitsTheTicksBudgetAndTurnsTheSidesInTurn) {
    settings->setNSides(2);
    main->createSAI();
    main->setSAIEnable(true);
    log.clear();
    for (int i = 0; i < 3; ++i)
        oneTick();
    // The budget is 1/30 s * 0.19 = 0.006333 s. An eighth of it, 0.000792, goes to the one side
    // whose turn it is, and the other seven eighths, 0.005542, to the bot manager.
    EXPECT_EQ(linesOf("sai"),
        (std::vector<std::string>{"sai1.update 0.000792", "sai2.update 0.000792", "sai1.update 0.000792"}));
    EXPECT_EQ(linesOf("bots.action").front(), "bots.action 0.005542");

    // With the strategic step off, the bot manager gets the whole 0.006333. The tick does not use
    // up a turn either: side 1 went last, and side 2 follows below.
    main->setSAIEnable(false);
    log.clear();
    oneTick();
    EXPECT_TRUE(linesOf("sai").empty());
    EXPECT_EQ(linesOf("bots.action"), (std::vector<std::string>{"bots.action 0.006333"}));

    // After a reset the shares are a quarter and three quarters; the turn goes on where it was.
    main->reset();
    // The reset has ended the sides, so they must be made again. The new shares of 0.006333 are
    // 0.001583 and 0.004750.
    main->createSAI();
    main->setSAIEnable(true);
    log.clear();
    oneTick();
    EXPECT_EQ(linesOf("sai"), (std::vector<std::string>{"sai2.update 0.001583"}));
    EXPECT_EQ(linesOf("bots.action"), (std::vector<std::string>{"bots.action 0.004750"}));
}

TEST_F(AIMainTest, ATickRunsItsPartsInOrderAndSkipsTheStrategicStepWithoutSides) {
    main->setSAIEnable(true);
    log.clear();
    main->tick(1000.0f);
    EXPECT_TRUE(main->action());
    // The step is on but there are no sides, so no sai line appears. The bot manager still gets
    // just its seven eighths: 1000 * 0.19 * 0.875 = 166.25. The tracker must come before the bots,
    // and the debug renderer is updated last.
    EXPECT_EQ(log, (std::vector<std::string>{"tracker.update", "bots.action 166.250000", "radio.update",
                       "debug.enable 0", "debug.update"}));
}

TEST_F(AIMainTest, TakesOnlyQuotientsItCanUse) {
    main->setAISystemQuotient(20.0);
    EXPECT_EQ(main->getAISystemQuotient(), 0.2);
    main->setAISystemQuotient(1.0);
    EXPECT_EQ(main->getAISystemQuotient(), 1.0);
    // Two zeros have no sum to divide by, so the shares stay at 7/8 and 1/8. With 3 and 1 below,
    // the parts are divided by their sum of 4, the bot manager's being the first argument.
    main->setAISystemComponentsQuotient(0, 0);
    EXPECT_EQ(main->getBotManagerQuotient(), 0.875);
    EXPECT_EQ(main->getSAIQuotient(), 0.125);
    main->setAISystemComponentsQuotient(3, 1);
    EXPECT_EQ(main->getBotManagerQuotient(), 0.75);
    EXPECT_EQ(main->getSAIQuotient(), 0.25);
    main->setBotStatisticUpdateSpeed(-2.0);
    EXPECT_EQ(main->getBotStatisticUpdateSpeed(), 2.0);
}

TEST_F(AIMainTest, TheAStarEnginesFollowTheBotCount) {
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(main->addBot(nullptr, 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(pathfinding.engines.back(), 4u);
    std::vector<unsigned int> firstEngines = pathfinding.engines;
    // Up to seven bots there is one engine for a bot; from the eighth on there is one for two, so
    // the number drops from 7 to 4.
    EXPECT_EQ(firstEngines, (std::vector<unsigned int>{1, 2, 3, 4, 5, 6, 7, 4}));
    // A ninth by addBot rounds the half down, by addUnspawnedBot up.
    ASSERT_TRUE(main->addBot(nullptr, 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(pathfinding.engines.back(), 4u);
    main->reset();
    for (int i = 0; i < 8; ++i)
        main->addBot(nullptr, 1, nullptr, nullptr, nullptr);
    ASSERT_TRUE(main->addUnspawnedBot(nullptr, 1, nullptr, nullptr));
    // Nine bots give (9 + 1) / 2 = 5 here, where addBot above gave 9 / 2 = 4.
    EXPECT_EQ(pathfinding.engines.back(), 5u);
    // Nine bots before the reset and nine after it: the reset starts the bot count again but keeps
    // the statistics records.
    EXPECT_EQ(main->getBotStatisticCount(), 18);
}

TEST_F(AIMainTest, RefusesBotsAtTheMaximumAndSidesWithoutBots) {
    settings->setMaxNBots(2);
    ASSERT_TRUE(main->addUnspawnedBot(nullptr, 1, nullptr, nullptr));
    ASSERT_TRUE(main->addUnspawnedBot(nullptr, 2, nullptr, nullptr));
    EXPECT_FALSE(main->addUnspawnedBot(nullptr, 1, nullptr, nullptr));
    // The refused third bot must not leave a statistics record behind.
    EXPECT_EQ(main->getBotStatisticCount(), 2);

    int playerId = 7;
    EXPECT_TRUE(main->deactivateBot(playerId, 2));
    // The id is an output: the 7 passed in is replaced by the id of the bot taken from side 2, or
    // by -1 when that side has none left.
    EXPECT_EQ(playerId, 201);
    EXPECT_FALSE(main->deactivateBot(playerId, 2));
    EXPECT_EQ(playerId, -1);
    // This form looks for a bot by its id, whatever its side; an id that no bot has is refused.
    EXPECT_TRUE(main->deactivateBot(200));
    EXPECT_FALSE(main->deactivateBot(999));
}

TEST_F(AIMainTest, ActivatesABotByReuseOrAsANewUnspawnedOne) {
    SmartPtr<FakePlayer> player(new FakePlayer("Anna"));
    log.clear();
    EXPECT_FALSE(main->activateBot(nullptr, 1, "Anna"));
    // Without a player the call must stop before it reaches the bot manager, so that nothing has
    // to be undone.
    EXPECT_TRUE(log.empty());

    float personality[3] = {1, 2, 3};
    ASSERT_TRUE(settings->setStandardPersonality(personality, 2));
    ASSERT_TRUE(main->activateBot(player.get(), 2, "Anna"));
    // Reuse is tried first. As there is no bot to take back, a new unspawned one is added with the
    // standard personality set above.
    EXPECT_EQ(linesOf("bots."),
        (std::vector<std::string>{"bots.reactivateBot 2 Anna", "bots.addUnspawnedBot 2 personality"}));
    // A side's strategic AI receives the bot.
    settings->setNSides(2);
    main->createSAI();
    // Clears what making the sides has logged, so that the line checked below belongs to this
    // activation.
    log.clear();
    ASSERT_TRUE(main->activateBot(player.get(), 1, "Bo"));
    EXPECT_EQ(linesOf("sai"), (std::vector<std::string>{"sai1.addBot 1"}));
}

TEST_F(AIMainTest, NewPlayersComeOutInTheOrderTheyCame) {
    SmartPtr<FakePlayer> first(new FakePlayer("a")), second(new FakePlayer("b"));
    // An empty queue gives null, before the first player and again after the last.
    EXPECT_EQ(main->popPlayer(), nullptr);
    main->addNewPlayer(first.get());
    main->addNewPlayer(second.get());
    EXPECT_EQ(main->popPlayer(), first.get());
    EXPECT_EQ(main->popPlayer(), second.get());
    EXPECT_EQ(main->popPlayer(), nullptr);
}

TEST_F(AIMainTest, FillsItsSlotsWhileItLivesAndRemakesItsPartsAtReset) {
    EXPECT_EQ(aiMain, main.get());
    // AIMain fills this slot with its IAITimer base, hence the cast to that type before the
    // addresses are compared.
    EXPECT_EQ(aiTimer, static_cast<IAITimer*>(main.get()));
    ASSERT_NE(aiCollisionHandler, nullptr);
    EXPECT_EQ(main->init(0), "AIMain initiated.");
    EXPECT_TRUE(main->isInitialised());
    main->tick(0.5f);
    EXPECT_EQ(main->getGameTime(), 0.5f);

    settings->setNSides(1);
    main->createSAI();
    log.clear();
    EXPECT_TRUE(main->reset());
    // The parts are ended first, beginning with the sides, and just then are the debug renderer
    // and the bot manager reset.
    EXPECT_EQ(log,
        (std::vector<std::string>{"sai1.end", "tracker.end", "debug.end", "bots.end", "debug.reset", "bots.reset"}));
    EXPECT_EQ(pathfinding.resets, 1);
    EXPECT_FALSE(main->isInitialised());
    EXPECT_EQ(main->getGameTime(), 0.0f);
    EXPECT_EQ(main->getSAI(1), nullptr);
    // The tracker was ended by the reset, so the filled slot shows that a new one took its place.
    ASSERT_NE(aiCollisionHandler, nullptr);

    // Dropping the last reference destroys the object, which must clear its slots so that nobody
    // reaches it through them.
    main.reset();
    EXPECT_EQ(aiMain, nullptr);
    EXPECT_EQ(aiTimer, nullptr);
    EXPECT_EQ(aiCollisionHandler, nullptr);
}

TEST_F(AIMainTest, ALevelResetStopsAtTheFirstSideThatFails) {
    settings->setNSides(2);
    main->createSAI();
    // The first of the two sides is made to fail, so a reset that went on would show up as a line
    // for side 2.
    static_cast<FakeSAI*>(main->getSAI(1))->resetResult = false;
    log.clear();
    EXPECT_FALSE(main->resetLevel());
    // Side 2 is left alone after the failure, but the tracker is still emptied.
    EXPECT_EQ(log, (std::vector<std::string>{"sai1.reset", "tracker.removeAll"}));
}

TEST_F(AIMainTest, TheWorldSizeGivesThePathMapBits) {
    // The result is the number of bits whose power of two covers the size: 2048 is 2^11, while
    // 1000 is rounded up to 1024 = 2^10.
    EXPECT_EQ(AIMain::mapSizeBits(2048.0f), 11);
    EXPECT_EQ(AIMain::mapSizeBits(1000.0f), 10);
    EXPECT_EQ(AIMain::mapSizeBits(0.0f), 0);
    // The sizes have to be set before the object below is made, since its constructor turns them
    // into the static bit counts of MapPos: 11 for 2048 and 9 for 512.
    settings->setWorldMapSize(2048.0f, 512.0f);
    SmartPtr<AIMain> sized(new AIMain());
    EXPECT_EQ(MapPos::mSizeXInBits, 11);
    EXPECT_EQ(MapPos::mSizeZInBits, 9);
    EXPECT_EQ(MapPos::mSizeYInBits, 32);
}

// The slot takes a plain function pointer, and a lambda that captures cannot become one, so the
// count lives outside the test.
int renderKitsMade = 0;

// The game's main object readies the debug drawing kit at init and plays the effects the bots ask for; the
// server program's does neither, and what is asked of it is dropped.
TEST_F(AIMainTest, OnlyTheGamesBuildDrawsAndPlaysEffects) {
    renderKitsMade = 0;
    ScopedSlot<void (*)()> kitSlot{initAIRenderUtil, [] { ++renderKitsMade; }};
    CallLog calls;
    SmartPtr<FakeMaterialManager> materials{new FakeMaterialManager(calls)};
    SmartPtr<FakeGame> gameFake{new FakeGame(calls)};
    ScopedSlot<quor::tal2::world::IMaterialManager*> materialSlot{quor::tal2::world::materialManager, materials.get()};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, gameFake.get()};
    EXPECT_EQ(main->init(0), "AIMain initiated.");
    EXPECT_EQ(renderKitsMade, kServerBuild ? 0 : 1);

    for (int i = 0; i < 3; ++i)
        main->queueSoundEffect(quor::tal2::Pos3(1.0f * i, 0.0f, 0.0f), 1, 2);
    EXPECT_EQ(main->getQueuedSoundEffectCount(), kServerBuild ? 0 : 3);
    // The queued effects are played by action, not at the moment they are asked for. Afterwards
    // the queue is empty in both builds.
    main->tick(1000.0f);
    main->action();
    EXPECT_EQ(main->getQueuedSoundEffectCount(), 0);
    const auto played = std::count_if(calls.begin(), calls.end(),
        [](const std::string& c) { return c.rfind("game.playEffect", 0) == 0; });
    EXPECT_EQ(played, kServerBuild ? 0 : 3);
}

// The -1 stands until a time is handed over, and no game time in this test can be mistaken for it.
struct ExitedUnit : IAIObjectUnit {
    bool isOccupied() override { return false; }
    void setTimeLastPlayerExited(float time) override { left = time; }
    float left = -1.0f;
};
// An object that lives on the test's stack, so its reference count is a constant and release
// deletes nothing. getUnitPlugIn hands out the unit even when hasUnit is false, so a caller that
// does not ask hasPlugIn first is found out.
struct Vehicle : IAIObject {
    quor::tal2::IBase* queryInterface(unsigned int) override { return nullptr; }
    int addRef() override { return 1; }
    int release() override { return 1; }
    void init() override {}
    bool hasPlugIn(AIObjectFlags kind) override { return kind == AIOFUnit && hasUnit; }
    IAIObjectUnit* getUnitPlugIn() override { return &unit; }
    void positionChanged() override { ++moves; }
    bool hasUnit = true;
    ExitedUnit unit;
    int moves = 0;
};

TEST_F(AIMainTest, AVehicleWithAUnitPartLearnsWhenItsPlayerLeft) {
    Vehicle vehicle;
    main->tick(4.0f);
    main->setPlayerExitedVehicle(&vehicle);
    EXPECT_EQ(vehicle.unit.left, 4.0f);
    vehicle.hasUnit = false;
    main->tick(1.0f);
    // The game time is now 5. The unit still holds 4, so neither the vehicle without a unit part
    // nor the null below has written to it.
    main->setPlayerExitedVehicle(&vehicle);
    main->setPlayerExitedVehicle(nullptr);
    EXPECT_EQ(vehicle.unit.left, 4.0f);
    main->updateAIObject(&vehicle);
    EXPECT_EQ(vehicle.moves, 1);
}

}  // namespace
}  // namespace tarvos::test::ai_main
