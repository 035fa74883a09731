// The join as the server runs it: the greeting, the admission with its level, map list, database, welcome
// lines and rules, the content check, the players a connection and the server make, and their removal.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/game/net/server/JoinFixture.h"

#include "game/api/ContentCheck.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/spawn/GWSpawnPointManager.h"
#include "io/api/INetworkManager.h"
#include "world/object/ObjectPools.h"

#include <deque>
#include <iterator>

namespace tarvos::test {
namespace {

using quor::gw::GameEventType;
using T = GameEventType;

// The tests hand events to a running server as if they had arrived on a connection, then check the
// events queued in reply, the players made, the connections closed and the event log. A full join
// is connect followed by CreatePlayerEvent, ChallengeResponseEvent, AckEvent and
// DatabaseCompleteAckEvent, which JoinFixture::join sends in that order; tests of a single stage
// stop part of the way. A test often remembers the size of a stream and later reads only the types
// added since. The clock, the settings and the network fake are shared with the server, so they
// are changed before the step that should notice them.
std::vector<T> typesFrom(const FakeGameEventManager& events, std::size_t first) {
    std::vector<T> types = events.addedTypes();
    // The start is clamped to the size: with 3 events and first = 5 the result is empty instead of
    // an iterator past the end.
    return std::vector<T>(types.begin() + static_cast<std::ptrdiff_t>(std::min(first, types.size())), types.end());
}

class JoinTest : public JoinFixture {};

// Objects made at run time, each the root of its descriptor in the network manager, on their own pools; they
// leave the network manager with this.
class RunTimeObjects {
public:
    // The pools must exist before add creates the first object from a template.
    explicit RunTimeObjects(FakeNetworkManager& network) : mNetwork(network) { quor::tal2::world::createObjectPools(); }
    ~RunTimeObjects() {
        // The network manager holds plain pointers to these descriptors and objects, so its
        // entries go before the things they point to.
        for (const quor::tal2::io::NetworkableDescriptor& descriptor : mDescriptors) {
            mNetwork.descriptors.erase(descriptor.mNetworkId);
            mNetwork.objectsById.erase(descriptor.mNetworkId);
        }
        // Cleared by hand because members are destroyed only after this body has run, which would
        // be after the pools were released.
        mObjects.clear();
        quor::tal2::world::releaseObjectPools();
    }
    // A copy would erase the same ids and release the pools a second time.
    RunTimeObjects(const RunTimeObjects&) = delete;
    RunTimeObjects& operator=(const RunTimeObjects&) = delete;

    // A level object forces its network id: a joining client makes it from the level itself.
    void add(quor::tal2::world::IObjectTemplate* kind, unsigned short id, const quor::tal2::Pos3& at,
        bool forcedId = false) {
        quor::tal2::SmartPtr<quor::tal2::world::IObject>& object = mObjects.emplace_back();
        object.reset(kind->createObject());
        object->setAbsolutePosition(at);
        object->mNetworkable.reset(new StaticNetworkable());
        object->mNetworkable->mNetworkId = id;
        if (forcedId) {
            // One info serves all forced objects. The others never point to it, so setting the
            // flag does not affect them.
            mForcedInfo.setForceNetworkableId(true);
            object->mNetworkable->mInfo = &mForcedInfo;
        }
        quor::tal2::io::NetworkableDescriptor& descriptor = mDescriptors.emplace_back();
        descriptor.mNetworkId = id;
        // Each object is the root of its own descriptor, with one group holding just its
        // networkable.
        descriptor.mRoot = true;
        descriptor.mGroups.push_back({{object->mNetworkable.get()}});
        // Both maps are keyed by the same id, so ids must differ between objects or a later one
        // replaces the earlier.
        mNetwork.descriptors[id] = &descriptor;
        mNetwork.objectsById[id] = object.get();
    }

private:
    // Used again in the destructor, so the network fake must outlive this object.
    FakeNetworkManager& mNetwork;
    FakeNetworkableInfo mForcedInfo;
    // A deque keeps its elements in place when it grows at the end; the addresses handed to the
    // network manager would dangle with a vector that reallocates.
    std::deque<quor::tal2::io::NetworkableDescriptor> mDescriptors;
    std::deque<quor::tal2::SmartPtr<quor::tal2::world::IObject>> mObjects;
};

}  // namespace

// Defined outside the unnamed namespace because it is a member declared in the fixture's header
// and other test files call it. The answer 0 is not worked out from the challenge, so it suits
// only tests that leave the content check as the fixture sets it; the content check's own test
// computes its answers. The stream returned belongs to this connection even after later ones are
// opened.
FakeGameEventManager& JoinFixture::join(int id, const std::string& name, int team) {
    FakeGameEventManager& stream = connect(id);
    send(id, quor::gw::CreatePlayerEvent(name, team));
    send(id, quor::gw::ChallengeResponseEvent());
    send(id, quor::gw::AckEvent(0));
    send(id, quor::gw::DatabaseCompleteAckEvent());
    return stream;
}

namespace {

TEST_F(JoinTest, ANewConnectionIsGreetedAndStartsAsConnecting) {
    setup.serverSettings.serverName = "Tarvos Server";
    // Set before the connection is made, because the packet size is expected to be right at the
    // greeting, before any player exists.
    server->setBandwidthChokeLimit(20000);
    FakeGameEventManager& stream = connect(3);
    EXPECT_EQ(stream.addedTypes(), (std::vector<T>{T::ServerInfoEvent, T::ServerInfoEvent2, T::ChallengeEvent}));
    const auto* challenge = stream.lastAdded<quor::gw::ChallengeEvent>();
    ASSERT_NE(challenge, nullptr);
    // The text sent must equal the one the connection keeps, since the client's content answer is
    // computed from it.
    EXPECT_STREQ(challenge->mChallenge.data(), server->parts().connections.getClient(3)->getChallenge());
    EXPECT_EQ(server->parts().connections.getClient(3)->getConnectionType(), quor::gw::CTConnecting);
    EXPECT_EQ(server->parts().connections.getClient(3)->getPacketSize(), 1000) << "the bandwidth shared at once";
}

// The admission in its order; every join event acts once, and a repeat changes nothing.
TEST_F(JoinTest, AdmissionSendsTheWorldInOrderOnceAndOnlyAfterThePlayer) {
    // Two maps and two welcome lines, so the expected order below holds two MapEvents and two
    // WelcomeMsgEvents.
    setup.mapList = {{"island", quor::gw::GPM_CQ, "tarvos"}, {"desert", quor::gw::GPM_CTF, "tarvos"}};
    setup.serverSettings.welcomeMessages[0] = "Welcome";
    setup.serverSettings.welcomeMessages[1] = "Play fair";
    setup.serverSettings.welcomeMessageCount = 2;
    ASSERT_EQ(server->createPlayer("Host", 1, nullptr, quor::tal2::Pos3(0, 0, 0), false), 255);
    // Bert joins in full before connection 3 opens, so that he is one of the players Anna is told
    // about.
    join(4, "Bert", 2);
    FakeGameEventManager& stream = connect(3);
    // Taken before any later connection is made, because the fixture hands out the fakes made
    // last.
    FakeGhostManager& ghosts = this->ghosts();
    send(3, quor::gw::CreatePlayerEvent("Anna", 2));
    // The player exists as soon as he is asked for; the world is sent only after the challenge is
    // answered.
    ASSERT_NE(player(3), nullptr);
    EXPECT_EQ(server->parts().connections.getClient(3)->getPlayer(), player(3));
    EXPECT_TRUE(player(3)->getIsRemote());
    // Made after the players, whose cameras stay unmade without the object pools.
    RunTimeObjects made(network);
    quor::tal2::world::IObjectTemplate* crate =
        templates->createTemplate(quor::tal2::world::CID_SimpleObjectTemplate, "Crate");
    quor::tal2::world::IObjectTemplate* barrel =
        templates->createTemplate(quor::tal2::world::CID_SimpleObjectTemplate, "Barrel");
    made.add(crate, 600, quor::tal2::Pos3(1, 2, 3));
    made.add(barrel, 601, quor::tal2::Pos3(4, 5, 6));
    // The forced id marks this as a level object: it gets no CreateObjectEvent below, though it
    // does appear among the static ghosts.
    made.add(crate, 513, quor::tal2::Pos3(7, 8, 9), true);
    send(3, quor::gw::ChallengeResponseEvent());
    // The first three events are the greeting. The two earlier players come with a score and a
    // team event each, while the client's own player comes last with neither. Only then follow the
    // end of the database, the game status, the welcome lines and the rules.
    EXPECT_EQ(typesFrom(stream, 3),
        (std::vector<T>{T::SetLevelEvent, T::SessionIdEvent, T::MapEvent, T::MapEvent, T::CreateObjectEvent,
            T::CreateObjectEvent, T::CreatePlayerEvent, T::ScoreMsgEvent, T::SetTeamEvent, T::CreatePlayerEvent,
            T::ScoreMsgEvent, T::SetTeamEvent, T::CreatePlayerEvent, T::DataBaseCompleteEvent, T::GameStatusEvent,
            T::WelcomeMsgEvent, T::WelcomeMsgEvent, T::GameRulesEvent}));
    struct Made {
        unsigned int templateId;
        unsigned short networkId;
        quor::tal2::Vec3 at;
    };
    const Made expected[] = {{crate->getId(), 600, {1, 2, 3}}, {barrel->getId(), 601, {4, 5, 6}}};
    std::vector<int> playersListed;
    std::size_t object = 0;
    for (const auto& event : stream.added) {
        if (const auto* created = dynamic_cast<const quor::gw::CreateObjectEvent*>(event.get())) {
            // Checked before indexing: a CreateObjectEvent for the level object too would be the
            // third and read past the two expected entries.
            ASSERT_LT(object, std::size(expected));
            EXPECT_EQ(created->mTemplateId, expected[object].templateId);
            EXPECT_EQ(created->mNetworkId, expected[object].networkId);
            EXPECT_TRUE(created->mPlaced);
            EXPECT_EQ(created->mPosition, expected[object].at);
            ++object;
        } else if (const auto* listed = dynamic_cast<const quor::gw::CreatePlayerEvent*>(event.get())) {
            playersListed.push_back(listed->mPlayerId);
            EXPECT_EQ(listed->mRemote, listed->mPlayerId != 3) << "only the own player is not remote";
        }
    }
    // The host's player and Bert come first, and the new player closes the list.
    EXPECT_EQ(playersListed, (std::vector<int>{255, 4, 3}));
    // Joined and ready are separate stages: the admission gives the first, and the answers to the
    // player and the database give the second.
    EXPECT_TRUE(server->parts().connections.getClient(3)->isJoined());
    EXPECT_FALSE(server->parts().connections.getClient(3)->isReady());
    // The ghosts are expected in rising id order, although 513 was added last.
    EXPECT_EQ(ghosts.calls,
        (std::vector<std::string>{"ghostObject 513 -1 0", "ghostObject 600 -1 0", "ghostObject 601 -1 0"}))
        << "the static ghosts";

    const std::size_t admitted = stream.added.size();
    // A client may repeat its events. Neither a second admission nor a second player may follow,
    // so the count stays at three: 255, 4 and 3.
    send(3, quor::gw::ChallengeResponseEvent());
    send(3, quor::gw::CreatePlayerEvent("Other", 1));
    EXPECT_EQ(stream.added.size(), admitted);
    EXPECT_EQ(realPlayers->getNumberOfPlayers(), 3);

    send(3, quor::gw::AckEvent(0));
    send(3, quor::gw::DatabaseCompleteAckEvent());
    // Becoming ready adds exactly one event, the one that starts the simulation.
    EXPECT_EQ(typesFrom(stream, admitted), std::vector<T>{T::SimulationEvent});
    EXPECT_TRUE(server->parts().connections.getClient(3)->isReady());
    EXPECT_TRUE(player(3)->getIsConnected());
    send(3, quor::gw::DatabaseCompleteAckEvent());
    // A different content answer after the verdict must not undo it, so the check still counts as
    // passed at the end.
    send(3, quor::gw::AckEvent(12345));
    EXPECT_EQ(stream.added.size(), admitted + 1);
    EXPECT_TRUE(server->parts().connections.getClient(3)->isContentCheckPassed());
}

// The spawn-point and score managers have no object whose creation a client confirms: only its answer to the
// database, which named their ids, brings their ghosts into its scope; without them a joined client never
// learns where the spawn groups are (so a click on the map picks none) nor the tickets.
TEST_F(JoinTest, TheManagersGhostsEnterAClientsScopeWhenItAnswersTheDatabase) {
    quor::tal2::SmartPtr<quor::gw::GWSpawnPointManager> spawnPoints(new quor::gw::GWSpawnPointManager());
    quor::tal2::SmartPtr<quor::tal2::world::ScoreManager> scores(new quor::tal2::world::ScoreManager());
    ScopedSlot<quor::tal2::world::ISpawnPointManager*> spawnSlot(quor::tal2::world::spawnPointManager, spawnPoints);
    ScopedSlot<quor::tal2::world::IScoreManager*> scoreSlot(quor::tal2::world::scoreManager, scores);
    // Two different ids set by hand, so that the database event and the ghost calls show which
    // manager is meant.
    spawnPoints->mNetworkId = 7;
    scores->mNetworkId = 8;
    FakeGameEventManager& stream = connect(3);
    FakeGhostManager& ghosts = this->ghosts();
    send(3, quor::gw::CreatePlayerEvent("Anna", 2));
    send(3, quor::gw::ChallengeResponseEvent());
    send(3, quor::gw::AckEvent(0));
    const quor::gw::DataBaseCompleteEvent* database = nullptr;
    for (const auto& event : stream.added)
        if (const auto* found = dynamic_cast<const quor::gw::DataBaseCompleteEvent*>(event.get()))
            database = found;
    // An assertion, not an expectation, because the pointer is dereferenced next.
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->spawnPointManagerId(), 7);
    EXPECT_EQ(database->scoreManagerId(), 8);
    // Reads the live call log afresh at each use and keeps only the calls that begin with
    // addGhostable, so static ghosts do not disturb the comparison.
    const auto ghostable = [&ghosts] {
        std::vector<std::string> found;
        std::copy_if(ghosts.calls.begin(), ghosts.calls.end(), std::back_inserter(found),
            [](const std::string& call) { return call.rfind("addGhostable", 0) == 0; });
        return found;
    };
    // The ids have already gone out with the database by now, yet the client has not confirmed
    // them.
    EXPECT_EQ(ghostable(), std::vector<std::string>{}) << "not before the client has registered them";
    send(3, quor::gw::DatabaseCompleteAckEvent());
    EXPECT_EQ(ghostable(), (std::vector<std::string>{"addGhostable 7", "addGhostable 8"}));
    send(3, quor::gw::DatabaseCompleteAckEvent());
    EXPECT_EQ(ghostable().size(), 2u) << "a repeated answer changes nothing";
}

// A transport connection holds a place at the network server: one that never answers its challenge gives it
// up after the join's time.
TEST_F(JoinTest, AConnectionThatNeverAnswersItsChallengeIsDroppedAfterTheJoinTimeOut) {
    clock.now = 1000.0;
    connect(3);
    join(4, "Anna");
    // Exactly the time-out after connection 3 was made. The limit itself still counts as in time,
    // so the update below closes nothing.
    clock.now += quor::gw::ServerJoin::kJoinTimeOut;
    connect(5);
    server->update(0, 1.0f / 30.0f);
    EXPECT_TRUE(net->closed.empty()) << "in time";
    // Connection 3 is now half a second over the limit, while 5 is only half a second old and 4
    // has finished its join, so only 3 may go.
    clock.now += 0.5;
    server->update(0, 1.0f / 30.0f);
    // Asserted first, because the next line reads the first closed entry.
    ASSERT_EQ(closedIds(), std::vector<int>{3});
    EXPECT_EQ(net->closed[0].reason, unsigned(quor::tal2::io::PRTimeOut));
    EXPECT_EQ(server->parts().connections.getClient(3), nullptr);
    EXPECT_NE(server->parts().connections.getClient(4), nullptr);
    EXPECT_NE(server->parts().connections.getClient(5), nullptr);
}

TEST_F(JoinTest, ANewConnectionUnderAHeldIdStartsAfreshWithoutTheOldPlayerOrItsQueuedEnd) {
    join(3, "Anna");
    ASSERT_NE(player(3), nullptr);
    // The end is queued under the id alone as far as the test sees it; if it survived the new
    // connection, the update at the end would close the wrong one.
    server->parts().connections.queueDisconnect(3, 10);
    FakeGameEventManager& again = connect(3);
    // The player goes when the id is accepted again, before the new connection has sent anything.
    EXPECT_EQ(player(3), nullptr) << "the old connection's player went";
    ASSERT_NE(server->parts().connections.getClient(3), nullptr);
    EXPECT_FALSE(server->parts().connections.getClient(3)->isJoined());
    EXPECT_EQ(again.addedTypes(), (std::vector<T>{T::ServerInfoEvent, T::ServerInfoEvent2, T::ChallengeEvent}));
    // join opens the id once more, so this is a third connection under it, and its player can take
    // the plain name.
    join(3, "Anna");
    ASSERT_NE(player(3), nullptr);
    EXPECT_EQ(player(3)->getName(), "Anna") << "the name is free again";
    // The update gives a leftover queued end its chance to act.
    server->update(0, 1.0f / 30.0f);
    EXPECT_NE(server->parts().connections.getClient(3), nullptr)
        << "the old connection's queued end does not close the new one";
}

TEST_F(JoinTest, ADatabaseAckBeforeTheAdmissionIsIgnored) {
    FakeGameEventManager& stream = connect(3);
    send(3, quor::gw::DatabaseCompleteAckEvent());
    // Still just the three events of the greeting: the early answer adds nothing and does not make
    // the connection ready.
    EXPECT_EQ(stream.added.size(), 3u);
    EXPECT_FALSE(server->parts().connections.getClient(3)->isReady());
}

// A joining client learns of the others; the others learn of it, and a still joining one is skipped.
TEST_F(JoinTest, JoinedClientsLearnOfTheNewPlayerAndAJoiningOneIsNotListed) {
    FakeGameEventManager& first = join(1, "Anna");
    connect(2);
    // Bert has a player but never answers his challenge, so he stays in the middle of his join.
    send(2, quor::gw::CreatePlayerEvent("Bert", 1));
    FakeGameEventManager& third = connect(3);
    send(3, quor::gw::CreatePlayerEvent("Cleo", 2));
    // Measured after Cleo's player was made and before her challenge is answered, so what follows
    // shows what her admission tells Anna.
    const std::size_t before = first.added.size();
    send(3, quor::gw::ChallengeResponseEvent());
    EXPECT_EQ(typesFrom(first, before), (std::vector<T>{T::CreatePlayerEvent, T::GameStatusEvent}));
    int playersListed = 0;
    for (const auto& event : third.added)
        if (event->getType() == T::CreatePlayerEvent)
            ++playersListed;
    EXPECT_EQ(playersListed, 2);  // Anna and her own, not Bert
}

TEST_F(JoinTest, NamesAreCutMadeUniqueAndPrintable) {
    // These two names are taken on purpose, so that id 5 finds both the plain name and the one
    // with its own id in use.
    ASSERT_EQ(server->createPlayer("Anna", 1, nullptr, quor::tal2::Pos3(0, 0, 0), false), 255);
    ASSERT_EQ(server->createPlayer("Anna_5", 1, nullptr, quor::tal2::Pos3(0, 0, 0), false), 254);
    struct Case {
        int id;
        std::string asked;
        std::string got;
    };
    // Id 4 gets its own id as a suffix, Anna_4. For id 5, Anna_5 is taken, so the result is
    // Anna_0. The name of 30 characters is cut to 23, ending at w, and the escape and newline
    // characters each become a question mark.
    for (const Case& c : {Case{4, "Anna", "Anna_4"}, Case{5, "Anna", "Anna_0"},
             Case{6, "abcdefghijklmnopqrstuvwxyz1234", "abcdefghijklmnopqrstuvw"},
             Case{7, "Be\x1b[2Jrt\n", "Be?[2Jrt?"}}) {
        connect(c.id);
        // The name is settled when the player is made, so no further join event is needed.
        send(c.id, quor::gw::CreatePlayerEvent(c.asked, 1));
        ASSERT_NE(player(c.id), nullptr) << c.asked;
        EXPECT_EQ(player(c.id)->getName(), c.got);
    }
}

TEST_F(JoinTest, AFullServerClosesTheConnectionAndMakesNoBot) {
    server->setMaxNrOfPlayers(1);
    join(1, "Anna");
    connect(2);
    // The connection itself is accepted on a full server; the refusal comes when it asks for a
    // player.
    send(2, quor::gw::CreatePlayerEvent("Bert", 1));
    EXPECT_EQ(player(2), nullptr);
    EXPECT_EQ(server->parts().connections.getClient(2), nullptr);
    ASSERT_EQ(net->closed.size(), 1u);
    EXPECT_EQ(net->closed[0].id, 2);
    EXPECT_EQ(net->closed[0].reason, 13u);
    // A bot also yields -1 when the AI is missing, but then a player is left behind. The count of
    // 1 below shows that here the refusal came before one was made.
    EXPECT_EQ(server->createPlayer("Bot", 1, nullptr, quor::tal2::Pos3(0, 0, 0), true), -1);
    EXPECT_EQ(realPlayers->getNumberOfPlayers(), 1);
}

TEST_F(JoinTest, ABotDoesNotCountAsHumanAndTheAIMustExist) {
    // Must be in place before the call whose error it is to catch.
    DebugCapture capture;
    EXPECT_EQ(server->createPlayer("Bot", 1, nullptr, quor::tal2::Pos3(0, 0, 0), true), -1);
    EXPECT_EQ(capture.errors().back(), "No active AIMain!");
    // The failed bot still exists as a player, so it shows in the count of all players but not in
    // that of humans.
    EXPECT_EQ(server->parts().connections.humanPlayers(), 0);
    EXPECT_EQ(server->parts().connections.allPlayers(), 1);
    // The id stays taken by the player left behind: the next one takes the one below.
    EXPECT_EQ(server->createPlayer("Host", 1, nullptr, quor::tal2::Pos3(0, 0, 0), false), 254);
    EXPECT_EQ(server->parts().connections.humanPlayers(), 1);
}

// Bots come and go for as long as the server runs: each takes the highest id no player holds, never one a
// connection can have (below the network server's maximum, or a connection's own); none left is refused.
TEST_F(JoinTest, ServerMadePlayersTakeTheHighestFreeIdAboveTheConnectionsAndGiveItBack) {
    // With an AI main in its slot the bots can be completed, so each failure below comes from the
    // ids.
    quor::tal2::SmartPtr<FakeAIMain> main{new FakeAIMain()};
    ScopedSlot<quor::gw::ai::IAIMain*> mainSlot{quor::gw::ai::aiMain, main.get()};
    const auto makeBot = [&] { return server->createPlayer("Bot", 1, nullptr, quor::tal2::Pos3(0, 0, 0), true); };
    // The maximum of 4 does not stop bots here: the second case makes five of them beside Anna, so
    // it is the ids that run out.
    server->setMaxNrOfPlayers(4);
    join(3, "Anna");
    // There are more rounds than ids an 8-bit range could hold, and each expects 255 again, so an
    // id that is not given back shows in the next round.
    for (int round = 0; round < 300; ++round) {
        const int id = makeBot();
        ASSERT_EQ(id, 255) << "round " << round;
        EXPECT_TRUE(server->destroyPlayer(player(id)));
    }
    struct Case {
        unsigned int maximum;
        int connection;
        std::vector<int> ids;
    };
    // With a network maximum of 252, connections use ids below it, leaving 252 to 255. With a
    // maximum of 4 but a connection holding 250, the free ids start above that one, at 251.
    for (const Case& c : {Case{252, -1, {255, 254, 253, 252}}, Case{4, 250, {255, 254, 253, 252, 251}}}) {
        net->maxConnections = c.maximum;
        if (c.connection >= 0)
            connect(c.connection);
        std::vector<int> made;
        DebugCapture capture;
        // Stops at the first refusal; the bound of ten keeps a server that never refuses from
        // looping without end.
        for (int id = makeBot(); id >= 0 && made.size() < 10; id = makeBot())
            made.push_back(id);
        EXPECT_EQ(made, c.ids);
        ASSERT_FALSE(capture.errors().empty());
        EXPECT_EQ(capture.errors().back(), "Player Bot not made: every player id above the connections' is in use");
        // 253 lies in the middle of the ids in use, so finding it again takes a search for a free
        // id and not just a count downwards. Making it again also lets the loop below destroy
        // every id in the list.
        EXPECT_TRUE(server->destroyPlayer(player(253)));
        EXPECT_EQ(makeBot(), 253) << "a freed id comes back";
        for (int id : made)
            EXPECT_TRUE(server->destroyPlayer(player(id)));
    }
    EXPECT_EQ(player(3)->getName(), "Anna");
}

TEST_F(JoinTest, WithoutTheFreeCameraTemplateThePlayerIsRemovedAgain) {
    // The fixture's constructor has made the template, so it is dropped here before any player is
    // asked for.
    templates->deleteAll();
    DebugCapture capture;
    connect(3);
    send(3, quor::gw::CreatePlayerEvent("Anna", 1));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"MultiPlayerFreeCamera template not found"});
    // The half-made player must leave nothing behind: no entry, no name in use and no human
    // counted, and the connection closes with the same reason number as on a full server.
    EXPECT_EQ(realPlayers->getNumberOfPlayers(), 0);
    EXPECT_EQ(realPlayers->getPlayerFromName("Anna"), nullptr);
    ASSERT_EQ(net->closed.size(), 1u);
    EXPECT_EQ(net->closed[0].reason, 13u);
    EXPECT_EQ(server->parts().connections.humanPlayers(), 0);
}

TEST_F(JoinTest, TheSpawnTimerIsClampedAndATeamOutsideTheThreeIsTheServersChoice) {
    // Turned off before the players are made, so that the delay set in each case gives their timer
    // directly.
    server->setSpawnWaves(false);
    struct Case {
        float delay;
        float timer;
    };
    int id = 1;
    // 300 is cut to 127, -4 is raised to 0, and 12.5 lies inside the range and stays as it is.
    for (const Case& c : {Case{300.0f, 127.0f}, Case{-4.0f, 0.0f}, Case{12.5f, 12.5f}}) {
        server->setSpawnDelay(c.delay);
        connect(id);
        // Team 7 is not a valid choice, so the server picks; the test accepts 1 or 2 and builds
        // the expected log line from the team actually given.
        send(id, quor::gw::CreatePlayerEvent("P" + std::to_string(id), 7));
        ASSERT_NE(player(id), nullptr);
        EXPECT_EQ(player(id)->getRespawnTime(), c.timer);
        EXPECT_TRUE(player(id)->getTeam() == 1 || player(id)->getTeam() == 2);
        EXPECT_EQ(logged("event createPlayer " + std::to_string(id) + " name=P" + std::to_string(id) +
                         " is_ai=0 team=" + std::to_string(player(id)->getTeam())),
            1);
        ++id;
    }
}

// The content answer is the content value XOR the key XOR the challenge word; the verdict ends the join.
TEST_F(JoinTest, TheContentCheckJudgesTheAnswerByModeAndProgram) {
    // The key is already applied here, so that own stands on the same footing as the table's
    // values and only the challenge word is added when the answer is sent.
    const unsigned int own = server->parts().session.contentChecksum() ^ quor::gw::kContentCheckKey;
    struct Case {
        int mode;
        bool dedicated;
        std::vector<unsigned int> listed;
        unsigned int value;
        bool refused;
    };
    // Mode 1 on a dedicated server accepts only the first listed value: 77 passes with {77, 5} but
    // not with {5, 77} or an empty list. Without dedicated, mode 1 compares with the server's own
    // value and ignores the list. Mode 2 accepts a value anywhere in the list, yet on a dedicated
    // server its own value does not pass unless listed. Mode 0 accepts anything.
    const Case cases[] = {
        {1, true, {}, 77, true},
        {1, true, {77, 5}, 77, false},
        {1, true, {5, 77}, 77, true},
        {1, false, {77}, own, false},
        {1, false, {77}, 77, own == 77u ? false : true},
        {2, false, {3, 77}, 77, false},
        {2, true, {3}, own, true},
        {0, true, {}, 9, false},
    };
    int id = 1;
    for (const Case& c : cases) {
        // The settings change while the server runs, so they must be in place before this case's
        // answer arrives.
        setup.contentCheck = c.mode;
        setup.dedicated = c.dedicated;
        setup.contentCrc32 = c.listed;
        connect(id);
        send(id, quor::gw::CreatePlayerEvent("P" + std::to_string(id), 1));
        send(id, quor::gw::ChallengeResponseEvent());
        // The word belongs to the connection, so it is read anew for each id.
        const unsigned int word = quor::gw::challengeWord(server->parts().connections.getClient(id)->getChallenge());
        // XOR with the same word cancels out: (77 ^ word) ^ word is 77 again, the value the server
        // then judges.
        send(id, quor::gw::AckEvent(c.value ^ word));
        send(id, quor::gw::DatabaseCompleteAckEvent());
        server->update(0, 1.0f / 30.0f);
        // The list of closed connections grows over all the cases, so the id and the reason must
        // both match.
        const bool closed = std::any_of(net->closed.begin(), net->closed.end(),
            [&](const FakeNetServer::Closed& record) { return record.id == id && record.reason == 27u; });
        EXPECT_EQ(closed, c.refused) << "case " << id;
        ++id;
    }
}

// The acknowledgement of the player acts on the connection it came on, once, whatever id it carries (the
// connection's clock runs from its making, some time into the program).
TEST_F(JoinTest, ThePlayerAckActsOnTheSendingConnectionOnce) {
    clock.now = 5.0;
    connect(3);
    send(3, quor::gw::CreatePlayerEvent("Anna", 1));
    send(3, quor::gw::ChallengeResponseEvent());
    clock.now = 42.0;
    // The number 9 belongs to no player here; the event still counts for connection 3, because
    // that is where it came from.
    send(3, quor::gw::CreatePlayerAckEvent(9));
    // This one carries the right id but comes second, so it must not log the player again.
    send(3, quor::gw::CreatePlayerAckEvent(3));
    EXPECT_EQ(logged("event connectPlayer 3"), 1) << "the player's id once, with the player";
    // The time of the acknowledgement, not the 5.0 at which the connection was made.
    EXPECT_EQ(server->parts().connections.getClient(3)->getConnectTime(), 42.0);
}

TEST_F(JoinTest, DestroyingAPlayerTellsTheJoinedAndBansOnATeamKillKick) {
    FakeGameEventManager& first = join(1, "Anna");
    join(2, "Bert");
    // Set by hand with a port, so that the ban can be seen to drop it.
    net->addresses[2] = "10.0.0.2:5000";
    server->setBanPlayerOnTKKick(true);
    // The limit and the player's count are both 2, so reaching the limit is enough for the ban; it
    // need not be passed.
    server->setNrOfTKToKick(2.0f);
    player(2)->setRoundCounter(quor::gw::GWPlayer::kTKs, 2);
    server->setEnableKickPlayerVote(true);
    // An open vote against Bert is needed first, or its end below would prove nothing.
    ASSERT_TRUE(server->parts().votes.castVote(quor::gw::Vote::kKickPlayer, 1, 2, quor::gw::Vote::kYes, 0));
    ASSERT_TRUE(server->parts().votes.getVoteObjectFromType(quor::gw::Vote::kKickPlayer, 0).active());
    const std::size_t before = first.added.size();
    ASSERT_EQ(server->parts().connections.humanPlayers(), 2);
    EXPECT_TRUE(server->destroyPlayer(player(2)));
    // The remaining client gets the removal as a single event.
    EXPECT_EQ(typesFrom(first, before), std::vector<T>{T::DestroyPlayerEvent});
    EXPECT_EQ(player(2), nullptr);
    EXPECT_EQ(server->parts().connections.humanPlayers(), 1);
    EXPECT_FALSE(server->parts().votes.getVoteObjectFromType(quor::gw::Vote::kKickPlayer, 0).active())
        << "the vote against him ended";
    EXPECT_EQ(logged("event destroyPlayer 2"), 1);
    // The entry ends with a space, which is part of the text compared.
    EXPECT_EQ(net->bans, std::list<std::string>{"10.0.0.2 "}) << "the address, without the port";
    // A null player is refused with false instead of being dereferenced.
    EXPECT_FALSE(server->destroyPlayer(nullptr));
}

// An admin's ban and the kick it sets off are events of the event log, with the player and the ban's time.
TEST_F(JoinTest, ABanAndItsKickAreEventsOfTheEventLog) {
    join(1, "Anna");
    net->addresses[1] = "10.0.0.1:5000";
    server->banPlayer(1, std::string("round"));
    // The kick is carried out by its own pass, called directly here in place of a whole server
    // update.
    server->parts().kicks.kickPlayers();
    EXPECT_EQ(logged("event banPlayer 1 time=round"), 1);
    EXPECT_EQ(logged("event kickPlayer 1"), 1);
    // No connection has id 9, so the ban must stop before it writes a line for a missing player.
    server->banPlayer(9, std::string());
    EXPECT_EQ(logged("event banPlayer null time="), 0) << "no connection, no ban";
}

}  // namespace
}  // namespace tarvos::test
