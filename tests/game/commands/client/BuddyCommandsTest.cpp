// The buddy list's commands on the real map node over players of the real player manager: the contract the
// profile's buddy file and the console rely on.
#include "game/menu/hud/MenuMapNode.h"
#include "menu/System.h"
#include "game/rules/GWPlayer.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/game/commands/GameCommandsFixture.h"

#include <list>

namespace tarvos::test {
namespace {

using Lines = std::vector<std::string>;

class BuddyCommands : public GameCommands {
protected:
    BuddyCommands() { menu.mapNode = &map; }
    // A game player of the manager.
    quor::gw::GWPlayer* made(const std::string& name, int id, bool bot = false) {
        quor::tal2::SmartPtr<quor::gw::GWPlayer>& player = owned.emplace_back(new quor::gw::GWPlayer);
        player->setId(id);
        player->setName(name);
        player->setIsAIPlayer(bot);
        manager->players.push_back(player.get());
        return player.get();
    }

    std::list<quor::tal2::SmartPtr<quor::gw::GWPlayer>> owned;
    quor::tal2::SmartPtr<FakePlayerManager> manager{new FakePlayerManager()};
    ScopedSlot<quor::tal2::world::IPlayerManager*> playersSlot{quor::tal2::world::playerManager, manager.get()};
    quor::vyne::System system{800.0f, 600.0f};
    // The map reaches no pages, host or HUD here.
    const quor::gw::menu::HudReach reach;
    quor::gw::MenuMapNode map{system, menu, reach, {}};
};

TEST_F(BuddyCommands, RefuseBotsTwiceAndStrangersAndDropWhoLeft) {
    made("Anna", 3);
    quor::gw::GWPlayer* bert = made("Bert", 5);
    made("Bot", 7, true);
    expectAnswers({
        {"game.addPlayerToBuddyList 3", "1"},
        {"game.addPlayerToBuddyList 3", "0"},
        {"game.addPlayerToBuddyList 7", "0"},
        {"game.addPlayerToBuddyListByName Nobody", "0"},
        {"game.addPlayerToBuddyListByName Bert", "1"},
        {"game.buddyList", "id: 5 name: Bert\nid: 3 name: Anna\n"},
    });
    EXPECT_EQ(outputs(), (Lines{"Adding <Anna> (3) to buddylist\n",
                             "Error: failed  to add player <Nobody> to buddylist. Couldn't locate player.\n",
                             "Adding <Bert> (5) to buddylist\n"}));
    manager->players.remove(bert);
    EXPECT_EQ(run("game.buddyList"), "id: 3 name: Anna\n");
    EXPECT_EQ(map.buddies().names(), (Lines{"Bert", "Anna"}));
    menu.withMapNode = false;
    EXPECT_EQ(run("game.buddyList"), "Unknown object or method!");
}

}  // namespace
}  // namespace tarvos::test
