// The demo's vehicles in the co-operative game hosted in this process: the first base's spawner makes the jeep
// for the base's team, and a soldier bot set down beside it gets in by its change behaviour, which starts the
// engine. Every bot runs at full detail, as near a player.
#include "tests/milestone/CoopGame.h"

#include "world/api/ICompositeObject.h"
#include "world/api/IObject.h"
#include "world/physics/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test {
namespace {

using quor::tal2::Pos3;

class CoopVehiclesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { game = std::make_unique<CoopGame>(); }
    static void TearDownTestSuite() { game.reset(); }
    void SetUp() override {
        ASSERT_TRUE(game->hosted()) << game->status();
        ASSERT_EQ(game->command("aiSettings.lodEnable 0"), "0");
    }

    // A soldier bot of the side, once one is alive on foot; -1 when none is within the time.
    static int soldierBotOf(int side) {
        int found = -1;
        game->runUntil(
            [&] {
                for (int bot : game->bots())
                    if (game->botSide(bot) == side && game->soldierOf(bot))
                        found = bot;
                return found >= 0;
            },
            30.0f);
        return found;
    }
    // The vehicle made from the template once its spawner made it, or null.
    static quor::tal2::world::IObject* spawned(const std::string& name) {
        game->runUntil([&] { return CoopGame::firstObjectOf(name) != nullptr; }, 10.0f);
        return CoopGame::firstObjectOf(name);
    }
    static const quor::tal2::world::Engine* engineOf(quor::tal2::world::IObject* vehicle) {
        auto* composite = dynamic_cast<quor::tal2::world::ICompositeObject*>(vehicle);
        for (auto* part = composite ? composite->getChild() : nullptr; part; part = part->getSibling())
            if (auto* engine = dynamic_cast<const quor::tal2::world::Engine*>(part))
                return engine;
        return nullptr;
    }

    static std::unique_ptr<CoopGame> game;
};

std::unique_ptr<CoopGame> CoopVehiclesTest::game;

TEST_F(CoopVehiclesTest, ASoldierBotBesideTheJeepGetsInAndStartsItsEngine) {
    quor::tal2::world::IObject* jeep = spawned("demo_jeep");
    ASSERT_NE(jeep, nullptr) << "the first base's spawner made no jeep";
    const quor::tal2::world::Engine* engine = engineOf(jeep);
    ASSERT_NE(engine, nullptr);
    EXPECT_FALSE(engine->isActive()) << "the engine runs without a driver";
    const int bot = soldierBotOf(1);
    ASSERT_GE(bot, 0) << "no soldier bot of the first team";
    const Pos3 at = jeep->getAbsolutePosition();
    ASSERT_TRUE(game->setDown(bot, at.x - 4.0f, at.z + 4.0f, 1.0f, 0.0f));
    EXPECT_TRUE(game->runUntil([&] { return game->botVehicle(bot) == "demo_jeep"; }, 30.0f))
        << "bot " << bot << " is in " << game->botVehicle(bot) << " with behaviour "
        << game->command("AI.getActiveBehaviour " + std::to_string(bot)) << ", its change urgency "
        << game->command("AI.getBehaviourInfo 6 " + std::to_string(bot));
    EXPECT_TRUE(engine->isActive());
}

}  // namespace
}  // namespace tarvos::test
