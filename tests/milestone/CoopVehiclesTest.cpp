// The demo's vehicles in the co-operative game hosted in this process: the first base's spawner makes the jeep
// for the base's team, and a soldier bot set down beside it gets in by its change behaviour, which starts the
// engine. Every bot runs at full detail, as near a player.
#include "tests/milestone/CoopFullDetailSuite.h"

#include "world/api/ICompositeObject.h"
#include "world/api/IObject.h"
#include "world/physics/Engine.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::tal2::Pos3;

class CoopVehiclesTest : public CoopFullDetailSuite {
protected:
    static const quor::tal2::world::Engine* engineOf(quor::tal2::world::IObject* vehicle) {
        auto* composite = dynamic_cast<quor::tal2::world::ICompositeObject*>(vehicle);
        for (auto* part = composite ? composite->getChild() : nullptr; part; part = part->getSibling())
            if (auto* engine = dynamic_cast<const quor::tal2::world::Engine*>(part))
                return engine;
        return nullptr;
    }
};

TEST_F(CoopVehiclesTest, ASoldierBotBesideTheJeepGetsInAndStartsItsEngine) {
    quor::tal2::world::IObject* jeep = game->spawned("demo_jeep", 10.0f);
    ASSERT_NE(jeep, nullptr) << "the first base's spawner made no jeep";
    const quor::tal2::world::Engine* engine = engineOf(jeep);
    ASSERT_NE(engine, nullptr);
    EXPECT_FALSE(engine->isActive()) << "the engine runs without a driver";
    const int bot = game->soldierBotOf(1, 30.0f);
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
