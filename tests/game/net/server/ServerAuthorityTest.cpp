// The world's authority slot: while a game server lives the slot is its and what the world asks goes to that
// server; without one it is empty, and the world's objects give their client answers.
#include "tests/game/net/server/PlayingFixture.h"

#include "game/net/events/ObjectEvents.h"
#include "game/net/events/RuleEvents.h"
#include "world/api/IAuthority.h"

#include <gtest/gtest.h>

namespace tarvos::test::server_authority {
namespace {

using namespace quor::gw;
using namespace quor::tal2;

class ServerAuthority : public PlayingFixture {};

TEST_F(ServerAuthority, TheWorldAsksTheServerWhileItLivesAndNoServerOnceItHasGone) {
    ASSERT_TRUE(world::isAuthority()) << "the fixture's server is made";

    server->setMaterialToGiveDamage(7);
    EXPECT_EQ(world::authority->getMaterialToGiveDamage(), 7);
    Seat* crate = object(Pos3(0, 0, 0));
    armour(crate, false);
    log.clear();
    world::authority->giveDamage(crate, 5.0f, Pos3(1, 2, 3));
    EXPECT_EQ(damageLines(), std::vector<std::string>{"damage 5"}) << "the world's own damage has no attacker";
    EXPECT_EQ(armours.back()->lastHitPlace, Vec3(1, 2, 3));

    GWPlayer* anna = addPlayer("Anna", 1, true, true);
    server->parts().connections.add(1)->setJoined(true);
    world::authority->triggerSpecialGameEvent(anna, 0);
    const auto* special = streams.gameEvents.back()->lastAdded<SpecialGameEvent>();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->kind(), SpecialGameEventType::RefillAmmo);
    world::authority->triggerObjectSpawner(42);
    const auto* trigger = streams.gameEvents.back()->lastAdded<TriggerObjectSpawnerEvent>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->spawnerId(), 42u);

    // A server made meanwhile takes the slot; the older one going leaves it to the newer.
    SmartPtr<quor::gw::GameServer> newer(new quor::gw::GameServer());
    newer->setGameStatus(GSPlaying);
    gameSlot.set(static_cast<IGame*>(newer.get()));
    server.reset();
    ASSERT_TRUE(world::isAuthority());
    world::authority->giveDamage(crate, 2.0f, Pos3(0, 0, 0));
    EXPECT_EQ(damageLines().back(), "damage 2");
    gameSlot.set(nullptr);
    newer.reset();
    EXPECT_FALSE(world::isAuthority());
}

}  // namespace
}  // namespace tarvos::test::server_authority
