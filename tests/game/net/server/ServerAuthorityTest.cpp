// The world's authority slot: while a game server lives the slot is its and what the world asks goes to that
// server; without one it is empty, and the world's objects give their client answers.
#include "tests/game/net/server/ServerFixture.h"

#include "game/net/events/ObjectEvents.h"
#include "game/net/events/RuleEvents.h"
#include "world/api/IAuthority.h"

#include <gtest/gtest.h>

namespace tarvos::test::server_authority {
namespace {

using namespace quor::gw;
using namespace quor::tal2;

class ServerAuthority : public ServerFixture {};

TEST_F(ServerAuthority, TheWorldAsksTheServerWhileItLivesAndNoServerOnceItHasGone) {
    ASSERT_TRUE(world::isAuthority()) << "the fixture's server is made";

    server->setMaterialToGiveDamage(7);
    EXPECT_EQ(world::authority->getMaterialToGiveDamage(), 7);
    world::authority->giveDamage(nullptr, 5.0f, Pos3(1, 2, 3));
    ASSERT_EQ(server->hits.size(), 1u);
    const TestGameServer::Hit& hit = server->hits.front();
    EXPECT_EQ(hit.damage, 5.0f);
    EXPECT_EQ(hit.position, Pos3(1, 2, 3));
    EXPECT_EQ(std::vector<int>({hit.attacker, hit.attackerTeam, hit.weapon, hit.killDetail}),
        std::vector<int>({-1, -1, -1, -1}))
        << "the world's own damage has no attacker";

    GWPlayer* anna = addPlayer("Anna", 1, true, true);
    server->addConnection(1)->setJoined(true);
    world::authority->raiseSpecialGameEvent(anna, 0);
    const auto* special = streams.gameEvents.back()->lastAdded<SpecialGameEvent>();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->kind(), SpecialGameEventType::RefillAmmo);
    world::authority->triggerObjectSpawner(42);
    const auto* trigger = streams.gameEvents.back()->lastAdded<TriggerObjectSpawnerEvent>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->spawnerId(), 42u);

    // A server made meanwhile takes the slot; the older one going leaves it to the newer.
    SmartPtr<TestGameServer> newer(new TestGameServer());
    server.reset();
    ASSERT_TRUE(world::isAuthority());
    world::authority->giveDamage(nullptr, 2.0f, Pos3(0, 0, 0));
    EXPECT_EQ(newer->hits.size(), 1u);
    newer.reset();
    EXPECT_FALSE(world::isAuthority());
}

}  // namespace
}  // namespace tarvos::test::server_authority
