// The game client's handling of the server's events: its own player and the others, the level, the mod
// check with its relaunch, the score and statistics events, votes, and a hostile server's names, ids and
// streams.
#include "tests/game/net/client/ClientFixture.h"

#include "game/api/ContentCheck.h"
#include "game/net/ChatEvents.h"
#include "game/net/ObjectEvents.h"
#include "game/net/PlayerEvents.h"
#include "game/net/RuleEvents.h"
#include "game/net/SessionEvents.h"
#include "game/net/StatsEvents.h"
#include "game/rules/GWPlayer.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/support/DebugCapture.h"
#include "world/object/ObjectPools.h"
#include "world/template/SimpleObject.h"
#include "world/template/ObjectTemplateManager.h"
#include "world/template/SimpleObjectTemplate.h"

namespace tarvos::test {
namespace {

using namespace quor::gw;
using quor::tal2::SmartPtr;

CreatePlayerEvent* playerEvent(const std::string& name, int id, bool remote, int team = 1) {
    auto* event = new CreatePlayerEvent(name, team);
    event->mPlayerId = static_cast<unsigned char>(id);
    event->mRemote = remote;
    return event;
}

SetLevelEvent* levelEvent(const std::string& path, const std::string& mod = "tarvos") {
    auto* event = new SetLevelEvent();
    fields::setText(event->mLevelPath, path);
    fields::setText(event->mStartupScript, mod);
    event->mTicketsTeam1 = 100;
    event->mGamePlayMode = GPM_TDM;
    return event;
}

class ClientEventsTest : public ClientFixture {
protected:
    void SetUp() override { connect(); }
    void deliver(std::vector<GameEvent*> list) {
        receive(std::move(list));
        frame(0);
    }
};

TEST_F(ClientEventsTest, TheOwnPlayerIsAcknowledgedAndCreatePlayerAnswersItsId) {
    ASSERT_TRUE(client->init());
    EXPECT_TRUE(logged("setup.clearMapList"));
    setup.viewDistance = 800.0f;
    SmartPtr<FakeRenderView> view(new FakeRenderView());
    receive({playerEvent("Anna", 7, false)});
    EXPECT_EQ(client->createPlayer("Anna", 1, view.get(), Pos3(0, 0, 0), false), 7);
    EXPECT_EQ(client->getLocalPlayer()->getRenderView(), view.get());
    EXPECT_EQ(view->getViewDistance(), 800.0f);
    ASSERT_NE(events().lastAdded<CreatePlayerAckEvent>(), nullptr);
    EXPECT_EQ(events().lastAdded<CreatePlayerAckEvent>()->playerId(), 7);
    EXPECT_EQ(players.getLocalHumanPlayer(), client->getLocalPlayer());
    EXPECT_EQ(client->getConnection()->getPlayer(), client->getLocalPlayer());
}

TEST_F(ClientEventsTest, CreatePlayerGivesUpOnASilentServer) {
    ASSERT_TRUE(client->init());
    clock.step = 1.0;  // every read of the clock is a second later
    EXPECT_EQ(client->createPlayer("Anna", 1, nullptr, Pos3(0, 0, 0), false), -1);
}

TEST_F(ClientEventsTest, RemotePlayersComeAndGoAndADuplicateIdIsRefused) {
    deliver({playerEvent("Anna", 7, false), playerEvent("Bert", 3, true, 2), playerEvent("Carl", 3, true),
        playerEvent("Dora", 7, true)});
    ASSERT_EQ(client->getRemotePlayers().size(), 1u);
    EXPECT_EQ(client->findPlayer(3)->getName(), "Bert");
    EXPECT_EQ(client->findPlayer(7), client->getLocalPlayer());
    EXPECT_EQ(players.made.size(), 2u);
    deliver({new DestroyPlayerEvent(3)});
    EXPECT_EQ(client->findPlayer(3), nullptr);
    EXPECT_EQ(players.made.size(), 1u);
    EXPECT_NE(client->getConnection(), nullptr);
}

TEST_F(ClientEventsTest, DestroyingTheOwnPlayerClearsEveryReferenceAndDisconnects) {
    deliver({playerEvent("Anna", 7, false)});
    deliver({new DestroyPlayerEvent(7), new SessionIdEvent("x")});
    EXPECT_EQ(client->getLocalPlayer(), nullptr);
    EXPECT_EQ(players.getLocalHumanPlayer(), nullptr);
    EXPECT_TRUE(players.made.empty());
    EXPECT_EQ(client->getConnection(), nullptr);
    EXPECT_EQ(cancels(), (std::vector<std::string>{"cancel 1 "}));
    frame();  // nothing refers to the player any more
}

TEST_F(ClientEventsTest, AKillWithAnUnknownWeaponShowsTheDefaultText) {
    deliver({playerEvent("Anna", 7, false), playerEvent("Bert", 3, true, 2), new ScoreMsgEvent(3, 7, 3, 999)});
    EXPECT_EQ(client->getInfoBuffer()->mLines.back(), "Anna [DEFAULT_KILL_TEXT] Bert");
    EXPECT_FALSE(client->findPlayer(3)->getIsAlive());
}

TEST_F(ClientEventsTest, StatisticsApplyAtMostTenPairs) {
    deliver({playerEvent("Anna", 7, false)});
    auto* stats = new StatsEvent<GameEventType::StatsKillsEvent>();
    stats->mPlayerId = 7;
    stats->mLastEntryIndex = 11;  // a count of 12
    for (int i = 0; i < 10; ++i)
        stats->mEntries[i] = {static_cast<unsigned int>(100 + i), 1};
    deliver({stats});
    EXPECT_EQ(client->getLocalPlayer()->getVehicleDestroyed().size(), 10u);
}

TEST_F(ClientEventsTest, AMapVoteOfANewVoteClearsTheTable) {
    auto vote = [](int voter, int map, unsigned int state) {
        auto* event = new VoteEvent();
        event->mVoterId = static_cast<unsigned char>(voter);
        event->mChoice = static_cast<unsigned char>(map);
        event->mState = state;
        return event;
    };
    deliver({vote(1, 4, 0), vote(2, 5, 1)});
    EXPECT_EQ(client->getMapVotes()[1], 4);
    EXPECT_EQ(client->getMapVotes()[2], 5);
    deliver({vote(3, 6, 0)});
    EXPECT_EQ(client->getMapVotes()[1], 0);
    EXPECT_EQ(client->getMapVotes()[3], 6);
}

TEST_F(ClientEventsTest, EachLevelEventLoadsItsLevelAndAMissingArchiveEndsTheGame) {
    folder.write("mods/tarvos/Archives/levels/isle.tpa", "");
    deliver({new ChallengeEvent("abcdefghij"), levelEvent("levels/isle/"), levelEvent("levels/isle/")});
    EXPECT_EQ(std::count(log.begin(), log.end(), "load levels/isle/"), 2);
    EXPECT_EQ(setup.clientLevelPath, "levels/isle/");
    EXPECT_EQ(client->getNumberOfTickets(1), 100);
    EXPECT_EQ(menus.loadText, L"Loading levels/isle/");
    EXPECT_EQ(setup.gamePlayMode, GPM_TDM);
    EXPECT_EQ(std::count(log.begin(), log.end(), "setup.setNameTagDistance"), 2);
    EXPECT_EQ(events().lastAdded<AckEvent>()->answer(), quor::gw::challengeWord("abcd") ^ quor::gw::kContentCheckKey);
    deliver({levelEvent("levels/other/")});
    EXPECT_EQ(client->getConnection(), nullptr);
    EXPECT_EQ(cancels(), (std::vector<std::string>{"cancel 11 "}));
}

TEST_F(ClientEventsTest, HostileLevelPathsAndModsEndTheGameWithNothingOpened) {
    const struct {
        const char* path;
        const char* mod;
    } cases[] = {{"../x/", "tarvos"}, {"/etc/", "tarvos"}, {"C:\\x/", "tarvos"}, {"levels/a\x01/", "tarvos"},
        {"levels/isle/", "a/b"}, {"levels/isle/", ".."}};
    folder.write("mods/tarvos/Archives/levels/isle.tpa", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + std::string(" ") + c.mod);
        cancels().clear();
        log.clear();
        if (!client->getConnection())
            connect();
        deliver({levelEvent(c.path, c.mod)});
        EXPECT_EQ(client->getConnection(), nullptr);
        EXPECT_EQ(cancels(), (std::vector<std::string>{"cancel 11 "}));
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("load"); }), 0);
        EXPECT_TRUE(setup.clientLevelPath.empty());
    }
}

TEST_F(ClientEventsTest, TheModCheckRelaunchesIntoAListedModAndRefusesOthers) {
    const struct {
        const char* mod;
        bool relaunch, connected;
    } cases[] = {{"TARVOS", false, true}, {"desert", true, true}, {"Nowhere", false, false}, {"a/b", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mod);
        log.clear();
        cancels().clear();
        if (!client->getConnection())
            connect();
        deliver({new ServerInfoEvent("tarvos", c.mod, "map")});
        EXPECT_EQ(logged("setup.restartTarvosexe +joinServer 10.0.0.5:14567 +isInternet 1 | Desert"), c.relaunch);
        EXPECT_EQ(client->getConnection() != nullptr, c.connected);
        if (!c.connected)
            EXPECT_EQ(cancels(), (std::vector<std::string>{"cancel 11 "}));
    }
    // A running expansion plays the base game's servers as they are.
    setup.modId = "RIrez1";
    setup.customGames = {"RIrez1", "TARVOS"};
    log.clear();
    if (!client->getConnection())
        connect();
    deliver({new ServerInfoEvent("tarvos", "tarvos", "map")});
    EXPECT_FALSE(
        std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("setup.restart"); }));
    EXPECT_NE(client->getConnection(), nullptr);
}

TEST_F(ClientEventsTest, TheRelaunchKeepsThePasswordOutOfTheCommandLine) {
    client->disconnect(1);
    ASSERT_EQ(client->connectToServer("10.0.0.5", 14567, "a' +b c", 10.0f), 1);
    deliver({new ServerInfoEvent("tarvos", "Desert", "map")});
    EXPECT_TRUE(logged("setup.restartTarvosexe +joinServer 10.0.0.5:14567 +isInternet 1 | Desert"));
    EXPECT_EQ(setup.joinPassword, "a' +b c");

    log.clear();
    client->disconnect(1);
    ASSERT_EQ(client->connectToServer("10.0.0.5' +x", 14567, "pw", 10.0f), 1);
    deliver({new ServerInfoEvent("tarvos", "Desert", "map")});
    EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("setup.restart"); }));
    EXPECT_EQ(client->getConnection(), nullptr);
}

TEST_F(ClientEventsTest, APacketWithAStreamTheServerMayNotWriteIsDropped) {
    for (unsigned int mask : {0x1u, 0x8u, 0x10u, 0x20u, 0xAu}) {
        SCOPED_TRACE(mask);
        net->script.push_back({quor::tal2::io::PROk, eventPacket({new SessionIdEvent("bad")}, mask)});
        frame(0);
        EXPECT_EQ(client->getUniqueSessionString(), "");
    }
    receive({new SessionIdEvent("good")});
    frame(0);
    EXPECT_EQ(client->getUniqueSessionString(), "good");
}

TEST_F(ClientEventsTest, ARestartStatusArmsTheReconnectWithTheNextMod) {
    deliver({new GameStatusEvent(5, "1234", "Desert")});
    EXPECT_TRUE(client->getReconnect());
    EXPECT_EQ(client->getReconnectPassword(), "1234");
    EXPECT_EQ(setup.nextMod, "Desert");
    EXPECT_EQ(client->getGameStatus(), 5);
}

TEST_F(ClientEventsTest, NamesWidenFromWindows1252) {
    deliver({playerEvent("Ren\xE9", 7, false), playerEvent("Bert", 3, true, 2), new ScoreMsgEvent(3, 3, 7, 999)});
    EXPECT_EQ(client->getLocalPlayer()->getName(), "Ren\xE9");
    EXPECT_EQ(client->getInfoBuffer()->mLines.back(), "Bert [DEFAULT_KILL_TEXT] Ren\xE9");
}

}  // namespace
}  // namespace tarvos::test

namespace tarvos::test {
namespace {

using namespace quor::gw;
using quor::tal2::SmartPtr;
namespace world = quor::tal2::world;

// Objects with a networkable, a moving physics node and a collision response; the test keeps them.
struct ReplicatedKind : world::SimpleObjectTemplate {
    explicit ReplicatedKind(std::vector<SmartPtr<world::IObject>>& keep) : keep(keep) { setName("crate"); }
    world::IObject* createObject() override {
        auto* object = new world::SimpleObject(this);
        object->mNetworkable.reset(new FakeNetworkableObject());
        auto* node = new FakePhysicsNode();
        node->positionalSpeed = Vec3(1, 2, 3);
        object->mPhysicsNode.reset(node);
        node->addRef();  // the template's own reference, which it drops with the object
        auto* response = new FakeResponsePhysics();
        object->mResponsePhysics.reset(response);
        response->addRef();
        made.push_back(object);
        keep.emplace_back(object);
        return object;
    }
    std::vector<SmartPtr<world::IObject>>& keep;
    std::vector<world::IObject*> made;
};

struct TemplatesById : world::ObjectTemplateManager {
    using world::ObjectTemplateManager::getTemplate;
    world::IObjectTemplate* getTemplate(unsigned int id) override { return id == 5 ? kind : nullptr; }
    world::IObjectTemplate* kind = nullptr;
};

struct IdRecordingNetwork : FakeNetworkManager {
    using FakeNetworkManager::FakeNetworkManager;
    unsigned short addObject(world::IObject*, unsigned short id) override {
        ids.push_back(id);
        return id;
    }
    std::vector<unsigned short> ids;
};

class ClientObjectsTest : public ClientFixture {
protected:
    struct Pools {
        Pools() { world::createObjectPools(); }
        ~Pools() { world::releaseObjectPools(); }
    } pools;
    std::vector<SmartPtr<world::IObject>> held;
    SmartPtr<ReplicatedKind> kind{new ReplicatedKind(held)};
    SmartPtr<TemplatesById> templates{new TemplatesById()};
    ScopedSlot<world::IObjectTemplateManager*> templatesSlot{world::objectTemplateManager, templates.get()};
    IdRecordingNetwork ids{log};
    ScopedSlot<quor::tal2::io::INetworkManager*> idsSlot{quor::tal2::io::networkManager, &ids};
};

TEST_F(ClientObjectsTest, ServerObjectsArriveAtRestOutOfTheWorldUntilTheirFirstGhostUpdate) {
    connect();
    templates->kind = kind.get();
    DebugCapture records;
    receive({new CreateObjectEvent(5, 700, true, Vec3(4, 5, 6), Vec3()), new CreateObjectEvent(9, 701, true, Vec3(), Vec3()),
        new CreateMultipleObjectsEvent(5, 65535, 3)});
    frame(0);
    EXPECT_EQ(ids.ids, (std::vector<unsigned short>{700, 65535, 0, 1})) << "the multi-spawn's ids wrap at 16 bits";
    ASSERT_EQ(kind->made.size(), 4u);
    world::IObject* crate = kind->made[0];
    EXPECT_EQ(crate->getAbsolutePosition(), Pos3(4, 5, 6));
    EXPECT_TRUE(crate->getFlags() & 0x40000);
    EXPECT_TRUE(crate->getFlags() & world::OFIsDisabled);
    EXPECT_FALSE(crate->mNetworkable->mGhostActive);
    EXPECT_FALSE(crate->mNetworkable->mKeepLocalExtras);
    EXPECT_EQ(static_cast<FakePhysicsNode*>(crate->getPhysicsNode())->positionalSpeed, Vec3());
    EXPECT_EQ(static_cast<FakeResponsePhysics*>(crate->mResponsePhysics.get())->resets, 1);
    const std::vector<std::string> errors = records.errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Template id 9 not found"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Failed to create requested object templ id9 obj id 701"),
        errors.end());
}

}  // namespace
}  // namespace tarvos::test
