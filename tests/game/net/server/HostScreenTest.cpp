// What the server's players show on the host's screen and what the AI is told of them: the join line, the
// buddy list, a player gone, the views of a client's player and a bot, a bot's spawn group and its removal
// from the level of detail. The server program shows nothing and takes the fixed aspect.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/game/net/server/JoinFixture.h"
#include "tests/support/BuildVariant.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/api/GwMenu.h"
#include "game/api/IMenuPages.h"
#include "game/net/events/PlayerEvents.h"

namespace tarvos::test::host_screen {
namespace {

using namespace quor::gw;
using quor::tal2::Pos3;

// The tests put a recording menu, a renderer and, for the bot, AI fakes into global slots, run
// joins, leaves and name changes through the server, and compare what was recorded. HostMenu and
// its map node write into one log, so the order across both is checked too. Where the server
// program should behave differently from the host's, the expectation depends on kServerBuild.
struct MapNode : quor::gw::IMenuMapNode {
    bool isInBuddyList(int) override { return false; }
    void loadBuddyList() override { shown->push_back("loadBuddyList"); }
    // Not owned, and unset until HostScreen's constructor points it at the menu's log;
    // loadBuddyList needs it set.
    CallLog* shown = nullptr;
};

// The host's menu as narrow lines: "info <team> <text>", "userDisconnected <id>", "loadBuddyList".
struct HostMenu : FakeGwMenu {
    void outputGameInfoMessage(const std::wstring& text, int team) override {
        // The text is narrowed character by character, which is exact only for plain ASCII like
        // the names and text keys used here.
        shown.push_back("info " + std::to_string(team) + " " + std::string(text.begin(), text.end()));
    }
    void userDisconnected(int id) override { shown.push_back("userDisconnected " + std::to_string(id)); }
    IMenuMapNode* getMapPictureNode() override { return &map; }
    CallLog shown;
    MapNode map;
};

// JoinFixture's constructor has started the server before these members exist, so the menu and
// renderer take part only in what a test does afterwards. They are destroyed before the base
// destructor removes the remaining players.
class HostScreen : public JoinFixture {
protected:
    HostScreen() {
        menu.map.shown = &menu.shown;
        // Height over width is 720 / 1280 = 0.5625, the aspect expected of a client's player
        // outside the server program.
        renderer->videoMode.width = 1280;
        renderer->videoMode.height = 720;
    }
    // The static cast holds because JoinClasses registers FakeRenderView as the render view class;
    // another class there would make it undefined behaviour.
    float aspectOf(GWPlayer* p) { return static_cast<FakeRenderView*>(p->getRenderView())->getAspect(); }

    HostMenu menu;
    ScopedSlot<GwMenu*> menuSlot{gwMenu, &menu};
    // Members are made in declaration order: the renderer must stand before its slot, whose
    // initialiser reads the pointer.
    quor::tal2::SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot{quor::tal2::rend::renderer, renderer.get()};
};

TEST_F(HostScreen, TheHostSeesJoinsAndLeavesAndTheClientsPlayerTakesTheDisplaysView) {
    setup.viewDistance = 900.0f;
    ASSERT_EQ(server->createPlayer("Host", 1, nullptr, Pos3(0, 0, 0), false), 255);
    join(3, "Anna", 2);
    ASSERT_NE(player(3), nullptr);
    ASSERT_NE(player(3)->getRenderView(), nullptr);
    EXPECT_FLOAT_EQ(player(3)->getRenderView()->getViewDistance(), 900.0f);
    EXPECT_TRUE(server->destroyPlayer(player(3))) << "without a local human player: no notice";
    // From here the host has a local human player. That is why the log ends with Bert's
    // userDisconnected 4 and has no such line for Anna, who left earlier.
    realPlayers->setLocalHumanPlayer(255);
    join(4, "Bert", 1);
    // A change of team shows the join line again with the new team: first "info 1" for the Axis,
    // then "info 2" for the Allies.
    server->setTeam(player(4), 2);
    EXPECT_TRUE(server->destroyPlayer(player(4)));
    if (kServerBuild) {
        EXPECT_TRUE(menu.shown.empty());
        return;
    }
    EXPECT_EQ(menu.shown,
        (CallLog{"loadBuddyList", "info 2 Anna JOINED_THE ALLIED_TEAM", "info 1 Bert JOINED_THE AXIS_TEAM",
            "info 2 Bert JOINED_THE ALLIED_TEAM", "userDisconnected 4"}));
}

TEST_F(HostScreen, AClientsPlayerViewTakesTheProgramsAspect) {
    join(3, "Anna", 2);
    ASSERT_NE(player(3)->getRenderView(), nullptr);
    EXPECT_FLOAT_EQ(aspectOf(player(3)), kServerBuild ? 0.75f : 0.5625f);
}

// Team 2's one eligible spawn group, 20, by the level's one strategic area.
struct OneSpawnGroup : ai::IAIEnvironment {
    OneSpawnGroup() { ai::aiStrategicObjectManagerImpl()->create("field", {-5.0f, -5.0f}, {0.0f, 0.0f}, 1.0f, ""); }
    // The manager outlives this object, so the area must not stay behind for a later test.
    ~OneSpawnGroup() { ai::aiStrategicObjectManagerImpl()->reset(); }
    // Team 2 gets {20, 20} and team 1 gets {10, 20}; isEligibleSpawnpoint then passes only group
    // 20 for side 2.
    std::vector<int> getSpawnPointList(int team) override { return {team * 10, 20}; }
    Pos3 getSpawnPointPosition(int) override { return Pos3(1.0f, 0.0f, 1.0f); }
    bool isEligibleSpawnpoint(int side, int group) override { return side == 2 && group == 20; }
};

TEST_F(HostScreen, ABotStartsInTheSpawnersGroupAndLeavesTheLevelOfDetail) {
    CallLog aiLog;
    ScopedSlot<std::vector<std::string>*> aiLogSlot{aiPartsLog(), &aiLog};
    quor::tal2::SmartPtr<FakeAIMain> main{new FakeAIMain()};
    ScopedSlot<ai::IAIMain*> mainSlot{ai::aiMain, main.get()};
    ASSERT_NE(ai::botSpawner, nullptr) << "the AI's spawner";
    // Made after the AI main and therefore destroyed before it.
    OneSpawnGroup spawnGroups;
    ScopedSlot<ai::IAIEnvironment*> environmentSlot{ai::aiEnvironment, &spawnGroups};
    FakeLODManager lod(300.0f);
    ScopedSlot<ai::IAILODManager*> lodSlot{ai::aiLODManager, &lod};
    const int bot = server->createAIPlayer("Bot", 2, KitType(3), Pos3(0, 0, 0));
    ASSERT_EQ(bot, 255);
    EXPECT_EQ(player(bot)->getSpawnGroup(), 20);
    EXPECT_EQ(player(bot)->getKit(), 3);
    const int unspawned = server->createUnspawnedAIPlayer("Later", 1);
    // The first bot still holds 255, so the next server-made player gets 254.
    ASSERT_EQ(unspawned, 254);
    EXPECT_TRUE(player(unspawned)->getIsRemote());
    EXPECT_TRUE(player(unspawned)->getIsAIPlayer());
    EXPECT_EQ(player(unspawned)->getSpawnGroup(), 0) << "it waits for a spawn group";
    ASSERT_NE(player(unspawned)->getRenderView(), nullptr);
    EXPECT_TRUE(server->destroyPlayer(player(unspawned)));
    EXPECT_TRUE(server->destroyPlayer(player(bot)));
    // Exactly one removal is expected for the bot's own id, although another AI player was
    // destroyed just before.
    EXPECT_EQ(std::count(aiLog.begin(), aiLog.end(), "lod.removePlayer 255"), 1);
}

TEST_F(HostScreen, TheHostsNewNameReachesEveryJoinedClientAndHisProfile) {
    CallLog pagesLog;
    FakeMenuPages pages(pagesLog);
    ScopedSlot<IMenuPages*> pagesSlot{menuPages, &pages};
    // Without a local human player the call reports failure on a host but success in the server
    // program; in neither case is the menu touched.
    EXPECT_EQ(server->changePlayerName(std::string("Nobody")), kServerBuild) << "no local human player";
    EXPECT_TRUE(pagesLog.empty());
    ASSERT_EQ(server->createPlayer("Host", 1, nullptr, Pos3(0, 0, 0), false), 255);
    realPlayers->setLocalHumanPlayer(255);
    FakeGameEventManager& anna = join(3, "Anna", 2);
    // The join itself has filled Anna's stream, so the size is kept to tell the rename's event
    // from the earlier ones.
    const std::size_t before = anna.added.size();
    EXPECT_TRUE(server->changePlayerName(std::string("Chief")));
    if (kServerBuild) {
        EXPECT_EQ(player(255)->getName(), "Host") << "the server program has no player of its own";
        EXPECT_TRUE(pagesLog.empty());
        EXPECT_EQ(anna.added.size(), before);
        return;
    }
    EXPECT_EQ(player(255)->getName(), "Chief");
    // The name must be set before the options are saved, or the old one would be written to the
    // profile.
    EXPECT_EQ(pagesLog, (CallLog{"pages.setPlayerName Chief", "pages.saveGeneralOptionsFromCode"}));
    ASSERT_EQ(anna.added.size(), before + 1);
    const auto* told = anna.lastAdded<SetPlayerNameEvent>();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->mPlayerId, 255);
    EXPECT_STREQ(told->mName.data(), "Chief");
}

}  // namespace
}  // namespace tarvos::test::host_screen
