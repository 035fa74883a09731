// Items changing hands on the server: the kit search, the clients told of kits and flags (and of nothing
// else), the item's own transfer, a dropped item left without owner, and the flag news on the host's menu.
#include "tests/fakes/FakeApplication.h"
#include "tests/game/net/server/RulesFixture.h"
#include "tests/support/BuildVariant.h"

#include "game/api/GwMenu.h"
#include "game/net/events/ObjectEvents.h"

namespace tarvos::test::server_pickups {
namespace {

using namespace quor::gw;
using quor::tal2::Pos3;
using quor::tal2::world::IObject;

// Hands items of different kinds to the server and checks what reaches the client's event stream,
// what each item records about itself and, in the last test, what the host's menu logs. The
// constructor supplies one player and one joined connection, and events() returns that
// connection's stream because no later one is made. Kits, flags and rifles are all LyingItem
// objects, so what sets them apart is the template each was made from.
class ServerPickups : public RulesFixture {
protected:
    ServerPickups() {
        anna = addTeamPlayer("Anna", 1, 1, true);
        server->parts().connections.add(3)->setJoined(true);
    }

    SmartPtr<quor::tal2::world::SimpleObjectTemplate> flagKind{
        new TemplateOf<LyingItem, quor::tal2::world::CID_FlagTemplate>("Flag")};
    SmartPtr<quor::tal2::world::SimpleObjectTemplate> rifleKind{
        new TemplateOf<LyingItem, quor::tal2::world::CID_HandFireArmsTemplate>("Rifle")};
    GWPlayer* anna = nullptr;
};

// The flag and the rifle lie at 0.1, closer than either kit, so distance alone would pick the
// wrong item. Both kits are within the radius of 1.1, at 1.0 and 0.5, and the farther one is
// listed first, so taking the first match would fail too.
TEST_F(ServerPickups, TheKitSearchTakesTheNearestKitOnly) {
    LyingItem* far = lyingItem(*kitKind, {1.0f, 0.0f, 0.0f});
    LyingItem* nearer = lyingItem(*kitKind, {0.0f, 0.0f, 0.5f});
    LyingItem* flag = lyingItem(*flagKind, {0.0f, 0.0f, 0.1f});
    LyingItem* rifle = lyingItem(*rifleKind, {0.1f, 0.0f, 0.0f});
    objects.nearby = quor::tal2::world::ObjectVector{far, flag, nearer, rifle};
    EXPECT_EQ(findKitObject({0.0f, 0.0f, 0.0f}, 1.1f), nearer);
    objects.nearby = quor::tal2::world::ObjectVector{flag, rifle};
    EXPECT_EQ(findKitObject({0.0f, 0.0f, 0.0f}, 1.1f), nullptr);
}

TEST_F(ServerPickups, KitsAndFlagsAreToldAndEveryItemTransfersItself) {
    LyingItem* kit = lyingItem(*kitKind, {0.0f, 0.0f, 0.0f}, 700);
    LyingItem* flag = lyingItem(*flagKind, {0.0f, 0.0f, 0.0f}, 701);
    LyingItem* rifle = lyingItem(*rifleKind, {0.0f, 0.0f, 0.0f}, 702);
    // The rifle has to go first: the check that no event was added only means something while the
    // stream is still empty.
    server->handlePickup(rifle, anna, nullptr, true);
    EXPECT_EQ(rifle->pickups, 1);
    EXPECT_TRUE(events().added.empty()) << "a weapon is nobody's news";
    server->handlePickup(kit, anna, nullptr, true);
    const auto* picked = events().lastAdded<HandlePickupEvent>();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->playerId(), 1);
    EXPECT_EQ(picked->networkId(), 700);
    server->handlePickup(flag, anna, nullptr, true);
    ASSERT_NE(events().lastAdded<FlagHolderEvent>(), nullptr);
    EXPECT_TRUE(events().lastAdded<FlagHolderEvent>()->flag());
    EXPECT_EQ(kit->pickups + flag->pickups, 2);
}

TEST_F(ServerPickups, ADroppedItemHasNoOwner) {
    LyingItem* flag = lyingItem(*flagKind, {0.0f, 0.0f, 0.0f}, 701);
    // Made without a network id, unlike the flag with 701; this is what lets its owner survive the
    // drop.
    LyingItem* local = lyingItem(*kitKind, {0.0f, 0.0f, 0.0f});
    server->handleDrop(flag, anna, nullptr, true);
    EXPECT_EQ(flag->drops, 1);
    EXPECT_EQ(flag->owner, -1);
    ASSERT_NE(events().lastAdded<FlagHolderEvent>(), nullptr);
    EXPECT_FALSE(events().lastAdded<FlagHolderEvent>()->flag());
    server->handleDrop(local, anna, nullptr, true);
    EXPECT_EQ(local->drops, 1);
    EXPECT_EQ(local->owner, 5) << "an item nobody replicates keeps its record";
}

// The listen server's host reads each team's flag news on his menu; the server program has none.
TEST_F(ServerPickups, TheHostsMenuShowsTheFlagMessagesOfEachTeam) {
    FakeGwMenu menu;
    // A log of its own keeps the menu's calls apart from those the other fakes write to the
    // fixture's log.
    CallLog shown;
    menu.log = &shown;
    ScopedSlot<GwMenu*> menuSlot{gwMenu, &menu};
    GWPlayer* bert = addTeamPlayer("Bert", 2, 2, true);
    LyingItem* flag = lyingItem(*flagKind, {0.0f, 0.0f, 0.0f}, 701);
    LyingItem* kit = lyingItem(*kitKind, {0.0f, 0.0f, 0.0f}, 700);
    for (GWPlayer* holder : {anna, bert}) {
        server->handlePickup(flag, holder, nullptr, true);
        server->handleDrop(flag, holder, nullptr, true);
        // The kit pickup must leave no line in the menu's log, so six calls make only four
        // entries.
        server->handlePickup(kit, holder, nullptr, true);
    }
    const CallLog told{"menu.captureTheFlag 0 Anna", "menu.captureTheFlag 7 Anna", "menu.captureTheFlag 1 Bert",
        "menu.captureTheFlag 6 Bert"};
    EXPECT_EQ(shown, kServerBuild ? CallLog{} : told);
}

}  // namespace
}  // namespace tarvos::test::server_pickups
