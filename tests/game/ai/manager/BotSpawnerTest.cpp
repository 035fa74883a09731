// The spawn choice: kit weights, the weighted draw of a new player's spawn group from the temperatures and
// vehicle surpluses near each group, and a respawning bot's kit and group, with the draws checked against a
// copy of the shared generator.
#include "game/ai/manager/BotSpawner.h"
#include "core/Random.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/settings/AISettings.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/templates/KitTemplateRegistry.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeBotPlayers.h"
#include "tests/fakes/FakeStrategicAI.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace quor::gw::ai;
using namespace quor::gw;
using quor::gw::ai::strategic::AIStrategicArea;
using quor::gw::ai::strategic::AIStrategicObjectManager;
using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Rand;
using tarvos::test::ScopedSlot;
using Calls = std::vector<std::pair<int, int>>;

struct SpawnWorld : IAIEnvironment {
    std::vector<int> getSpawnPointList(int team) override { return lists[team]; }
    Pos3 getSpawnPointPosition(int group) override { return positions[group]; }
    bool isEligibleSpawnpoint(int, int group) override { return eligible.count(group) != 0; }
    // The empty vehicles known around an area's centre.
    void getObjectsWithinRadius(Handles& out, const Pos3& centre, float, int, bool, GridPredicate*) override {
        for (int i = 0; i < emptyVehicles[static_cast<int>(centre.x)]; ++i)
            out.push_back(static_cast<unsigned int>(i + 1));
    }
    void addGroup(int side, int group, float x, bool isEligible = true) {
        lists[side].push_back(group);
        positions[group] = Pos3(x, 0.0f, 0.0f);
        if (isEligible)
            eligible.insert(group);
    }
    std::map<int, std::vector<int>> lists;
    std::map<int, Pos3> positions;
    std::set<int> eligible;
    std::map<int, int> emptyVehicles;  // by the area's x
};

// An area around x whose temperature is the test's.
struct HotArea : AIStrategicArea {
    HotArea(float x, float temperature)
        : AIStrategicArea("area", Pos2(x - 5.0f, -5.0f), Pos2(x, 0.0f), 0.0f), temperature(temperature) {}
    float getTemperature(int) override { return temperature; }
    float temperature;
};

struct RespawningBot : Bot {
    int getPlayerId() override { return 1; }
    AIPlayer* getPlayer() override { return &player.ai; }
    bool isDeactivated() override { return false; }
    int getSide() override { return side; }
    int getBotId() override { return 0; }
    int getSpawnPoint() override { return spawnPoint; }
    int getSpawnKit() override { return kit; }
    void setSpawnTarget(int group, int newKit) override { targets.emplace_back(group, newKit); }
    tarvos::test::FakeBotGamePlayer player;
    int side = 1;
    int spawnPoint = 0;
    int kit = KTMedic;
    Calls targets;
};

Calls& countedSpawns() {
    static Calls calls;
    return calls;
}

// A side's strategic AI that notes the spawns counted to it and answers how many were sent to a group.
struct CountingSAI : tarvos::test::FakeStrategicSAI {
    explicit CountingSAI(int side) : side(side) {}
    void addSpawnToPoint(int group) override { countedSpawns().emplace_back(side, group); }
    int getSpawnsToPoint(int group) const override { return sent.count(group) ? sent.at(group) : 0; }
    int side;
    std::map<int, int> sent;
};

// The first draw of the next call, as a copy of the shared generator sees it.
float nextDraw(int skip = 0) {
    quor::tal2::Random copy = Rand;
    for (int i = 0; i < skip; ++i)
        copy.getUniform();
    return copy.getUniform();
}

// Seeds the shared generator so that the next draw lies above (or at most) one half.
void seedFirstDraw(bool above) {
    for (unsigned int seed = 1;; ++seed) {
        Rand.setSeed(seed);
        if ((nextDraw() > 0.5f) == above)
            return;
    }
}

class BotSpawnerTest : public ::testing::Test {
protected:
    BotSpawnerTest() {
        countedSpawns().clear();
        main.sais[0] = &axis;
        main.sais[1] = &allies;
    }
    ~BotSpawnerTest() override { aiStrategicObjectManagerImpl()->reset(); }
    HotArea& area(float x, float temperature) {
        areas.push_back(std::make_unique<HotArea>(x, temperature));
        aiStrategicObjectManagerImpl()->addStrategicObject(areas.back().get());
        return *areas.back();
    }
    KitTemplate& kit(const std::string& name, KitType type) {
        kits->create(name, type);
        return *kits->getTemplate(name);
    }

    quor::tal2::SmartPtr<AISettings> settings{new AISettings()};
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    quor::tal2::SmartPtr<KitTemplateRegistry> kits{new KitTemplateRegistry()};
    ScopedSlot<KitTemplateManager*> kitSlot{kitTemplateManager, kits.get()};
    SpawnWorld world;
    ScopedSlot<IAIEnvironment*> worldSlot{aiEnvironment, &world};
    std::vector<std::unique_ptr<HotArea>> areas;
    CountingSAI axis{1}, allies{2};
    tarvos::test::FakeAIMain main;
    ScopedSlot<IAIMain*> mainSlot{aiMain, &main};
    RespawningBot bot;
};

TEST_F(BotSpawnerTest, TheProgramsInstanceFillsTheSlot) { EXPECT_NE(botSpawner, nullptr); }

TEST_F(BotSpawnerTest, KitWeightGrowsWithTheSquareOfTheFittingStrength) {
    const float types[6] = {0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f};
    const int none[6] = {};
    const int light[6] = {0, 2, 0, 0, 0, 0};
    const int both[6] = {4, 2, 0, 0, 0, 0};
    EXPECT_FLOAT_EQ(BotSpawner::findKitDiff(nullptr, types, nullptr, nullptr, none), 1.0f);
    EXPECT_FLOAT_EQ(BotSpawner::findKitDiff(nullptr, types, nullptr, nullptr, light), 10.0f) << "(2 x 0.5 x 3)^2";
    EXPECT_FLOAT_EQ(BotSpawner::findKitDiff(nullptr, types, nullptr, nullptr, both), 10.0f) << "no infantry enemy";
    EXPECT_FLOAT_EQ(BotSpawner::findKitDiff(nullptr, nullptr, nullptr, nullptr, light), 1.0f);
}

TEST_F(BotSpawnerTest, ASidesGroupIsDrawnByTemperatureNearIt) {
    EXPECT_EQ(BotSpawner::findSuitableSpawnGroup(1), 0) << "no groups";
    world.addGroup(1, 7, 0.0f);
    EXPECT_EQ(BotSpawner::findSuitableSpawnGroup(1), 0) << "no strategic object";
    area(0.0f, 4.0f);
    world.addGroup(1, 8, 100.0f, false);
    for (int draw = 0; draw < 20; ++draw)
        ASSERT_EQ(BotSpawner::findSuitableSpawnGroup(1), 7);
    EXPECT_EQ(countedSpawns().size(), 20u);
    EXPECT_EQ(countedSpawns().back(), std::make_pair(1, 7));

    // Two groups by cold objects: nothing to weigh, the first is taken.
    aiStrategicObjectManagerImpl()->reset();
    area(0.0f, 0.0f);
    world.eligible.insert(8);
    for (int draw = 0; draw < 5; ++draw)
        EXPECT_EQ(BotSpawner::findSuitableSpawnGroup(1), 7);
}

TEST_F(BotSpawnerTest, KnownEmptyVehiclesDrawBotsToTheirGroup) {
    area(0.0f, 10.0f);
    area(100.0f, 10.0f);
    world.addGroup(2, 2, 100.0f);
    world.addGroup(2, 1, 0.0f);
    world.emptyVehicles[100] = 3;
    allies.sent[2] = 1;
    // m = 10, b = 1: weights 10 + 2 x 5 x 1 + 1 = 21 and 11 of 32.
    int depotDraws = 0;
    for (unsigned int seed = 1; seed <= 40; ++seed) {
        Rand.setSeed(seed * 7919u);
        const int expected = nextDraw() * 32.0f <= 21.0f ? 2 : 1;
        ASSERT_EQ(BotSpawner::findSuitableSpawnGroup(2), expected) << seed;
        ASSERT_EQ(BotSpawner::m_pointWeightVector.size(), 2u);
        EXPECT_EQ(BotSpawner::m_pointWeightVector[0].vehicleSurplus, 2);
        depotDraws += expected == 2 ? 1 : 0;
    }
    EXPECT_GT(depotDraws, 0) << "the draws cover both groups";
    EXPECT_LT(depotDraws, 40);
}

TEST_F(BotSpawnerTest, ABotWithASpawnGroupIsLeftAlone) {
    bot.player.spawnGroup = 3;
    world.addGroup(1, 7, 0.0f);
    const int state = Rand.getState();
    EXPECT_TRUE(BotSpawner::findSuitableSpawnGroup(nullptr, nullptr, nullptr, nullptr, 0, &bot));
    EXPECT_TRUE(bot.targets.empty());
    EXPECT_EQ(Rand.getState(), state) << "nothing drawn";
}

TEST_F(BotSpawnerTest, TheKitIsDrawnFromThoseAllowedForTheSide) {
    world.addGroup(1, 7, 0.0f);
    world.addGroup(2, 7, 0.0f);
    area(0.0f, 1.0f);
    KitTemplate& scout = kit("scout", KTScout);
    KitTemplate& rockets = kit("rockets", KTRocketPack);
    scout.setAllowedAxis(false);
    rockets.setAllowedAllied(false);
    const float types[6] = {};
    for (int draw = 0; draw < 20; ++draw) {
        bot.side = 1;
        ASSERT_TRUE(BotSpawner::findSuitableSpawnGroup(nullptr, types, nullptr, nullptr, 0, &bot));
        bot.side = 2;
        ASSERT_TRUE(BotSpawner::findSuitableSpawnGroup(nullptr, types, nullptr, nullptr, 0, &bot));
    }
    for (std::size_t i = 0; i < bot.targets.size(); ++i)
        ASSERT_EQ(bot.targets[i], std::make_pair(7, i % 2 == 0 ? int(KTRocketPack) : int(KTScout))) << i;

    // With no kit allowed the bot keeps its own.
    rockets.setAllowedAxis(false);
    bot.side = 1;
    bot.targets.clear();
    EXPECT_TRUE(BotSpawner::findSuitableSpawnGroup(nullptr, types, nullptr, nullptr, 0, &bot));
    EXPECT_EQ(bot.targets, (Calls{{7, KTMedic}}));
}

TEST_F(BotSpawnerTest, TheKitDrawWeighsTheKitsAgainstTheEnemy) {
    world.addGroup(1, 7, 0.0f);
    area(0.0f, 1.0f);
    kit("plain", KTAssault);
    kit("anti-tank", KTAT).setBattleStrength(1, 2);
    const float types[6] = {0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f};
    // Weights 1 and 10, ahead of them the object draw: the kit is the second draw.
    for (unsigned int seed = 1; seed <= 30; ++seed) {
        Rand.setSeed(seed * 104729u);
        const KitType expected = nextDraw(1) * 11.0f <= 1.0f ? KTAssault : KTAT;
        bot.targets.clear();
        BotSpawner::findSuitableSpawnGroup(nullptr, types, nullptr, nullptr, -1, &bot);
        ASSERT_EQ(bot.targets.at(0).second, expected) << seed;
    }
}

TEST_F(BotSpawnerTest, ARespawningBotsGroup) {
    area(0.0f, 1.0f);
    world.addGroup(1, 4, 0.0f, false);
    // The group it has is kept while still eligible; it is only counted.
    bot.spawnPoint = 4;
    world.eligible.insert(4);
    EXPECT_TRUE(BotSpawner::findSuitableSpawnGroup(nullptr, nullptr, nullptr, nullptr, 0, &bot));
    EXPECT_TRUE(bot.targets.empty());
    EXPECT_EQ(countedSpawns(), (Calls{{1, 4}}));

    // A side without groups gives no group, with the kit drawn.
    bot.side = 2;
    bot.spawnPoint = 0;
    EXPECT_FALSE(BotSpawner::findSuitableSpawnGroup(nullptr, nullptr, nullptr, nullptr, 0, &bot));
    EXPECT_EQ(bot.targets, (Calls{{-1, KTMedic}}));

    // With the object drawn, the eligible group nearest to it; without, the side's own draw.
    bot.side = 1;
    const int far = area(500.0f, 1.0f).getId();
    world.addGroup(1, 5, 480.0f);
    world.addGroup(1, 6, 490.0f);
    world.addGroup(1, 9, 600.0f, false);
    bot.targets.clear();
    countedSpawns().clear();
    seedFirstDraw(true);
    EXPECT_TRUE(BotSpawner::findSuitableSpawnGroup(nullptr, nullptr, nullptr, nullptr, far, &bot));
    EXPECT_EQ(bot.targets, (Calls{{6, KTMedic}}));
    EXPECT_EQ(countedSpawns(), (Calls{{1, 6}}));
    seedFirstDraw(false);
    BotSpawner::findSuitableSpawnGroup(nullptr, nullptr, nullptr, nullptr, far, &bot);
    EXPECT_EQ(countedSpawns().size(), 2u) << "counted once, by the side's own draw";

    // The object drawn but none of the groups eligible: the side's own draw, which finds none.
    world.eligible.clear();
    bot.targets.clear();
    countedSpawns().clear();
    seedFirstDraw(true);
    EXPECT_TRUE(BotSpawner::findSuitableSpawnGroup(nullptr, nullptr, nullptr, nullptr, far, &bot));
    EXPECT_EQ(bot.targets, (Calls{{0, KTMedic}}));
    EXPECT_TRUE(countedSpawns().empty());
}

}  // namespace
