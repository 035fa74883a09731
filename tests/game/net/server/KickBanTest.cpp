// Kicks, bans, map changes and passwords on the server: a kick takes the player out of the game once and
// tells his client why; bans go to the network server and the ban file, a player's by his address without the
// port; the passwords keep the old one when the network server refuses a new one.
#include "tests/fakes/FakeReplication.h"
#include "tests/game/net/server/PlayingFixture.h"
#include "tests/support/DebugCapture.h"

#include <functional>

namespace tarvos::test {
namespace {

// The fixture gives the server both halves that a kick has to undo, a player in the game and his
// connection under the same id. The tests then call the server and read what it did from the call
// log, the closed connections and passwords kept by the fake network server, and the kick queue.
class KickBan : public PlayingFixture {
protected:
    // Returns a living player of team 1 whose connection is marked joined and ready, so he counts
    // as fully in the game.
    quor::gw::GWPlayer* joined(const std::string& name, int id) {
        quor::gw::GWPlayer* player = addTeamPlayer(name, id, 1, true);
        quor::gw::ClientConnection* connection = server->parts().connections.add(id);
        connection->setPlayer(player);
        connection->setJoined(true);
        connection->setReady(true);
        return player;
    }
};

TEST_F(KickBan, AnIdQueuedTwiceInATickIsKickedOnceWithItsMessage) {
    quor::gw::GWPlayer* anna = joined("Anna", 1);
    joined("Ben", 2);
    SmartPtr<SimpleObjectTemplate> cameraKind(new TemplateOf<SimpleObject, 38001>("camera"));
    SmartPtr<SimpleObject> camera(static_cast<SimpleObject*>(cameraKind->createObject()));
    // The camera gets a networkable with id 700 so that taking it out of the network during the
    // kick leaves a line in the log.
    camera->mNetworkable = SmartPtr<INetworkable>(new StaticNetworkable());
    camera->mNetworkable->mNetworkId = 700;
    network.objectsById[700] = camera.get();
    anna->setDefaultCamera(camera.get());
    // Player 1 is queued first with a message and then without one, and nobody has id 7. Only one
    // connection may be closed, and the second request must not wipe the message of the first.
    server->kickPlayer(1, std::string("Team killing"));
    server->kickPlayer(1, true);
    server->kickPlayer(7, true);
    // The next check compares the whole log, so the calls made while setting up have to go first.
    log.clear();
    server->parts().kicks.kickPlayers();
    // The order counts: the console line still needs the player's name, and his camera leaves the
    // network before he is removed.
    EXPECT_EQ(log, (CallLog{"setup.consoleInfo Msg : Player Anna was kicked from the server.\n",
                       "network.removeObject 700", "players.removePlayer Anna"}));
    EXPECT_FALSE(anna->getIsAlive());
    ASSERT_EQ(net->closed.size(), 1u);
    EXPECT_EQ(net->closed[0].id, 1);
    EXPECT_EQ(net->closed[0].reason, 21u);
    EXPECT_EQ(net->closed[0].message, "Team killing");
    EXPECT_EQ(server->parts().connections.getClient(1), nullptr);
    EXPECT_NE(server->parts().connections.getClient(2), nullptr);
    EXPECT_TRUE(server->parts().kicks.queued().empty());
}

TEST_F(KickBan, BansGoToTheNetworkServerAndTheFile) {
    joined("Anna", 1);
    net->addresses[1] = "10.1.1.1:5000";
    server->banPlayer("Anna", "600");
    // Banning a player also queues his kick, which waits here because kickPlayers is not called.
    EXPECT_EQ(server->parts().kicks.queued(), std::vector<int>{1});
    EXPECT_TRUE(server->addAddressToBanList("10.2.2.2"));
    // Anna's port 5000 is gone from her entry, and an address banned without a time keeps the
    // space with nothing after it.
    EXPECT_EQ(server->listBannedAddresses(), "10.1.1.1 600\n10.2.2.2 \n");
    EXPECT_TRUE(server->removeAddressFromBanList("10.1.1.1"));
    EXPECT_EQ(server->listBannedAddresses(), "10.2.2.2 \n");
    server->clearBanList();
    EXPECT_EQ(server->listBannedAddresses(), "");
    // One write for each change: the player's ban, the added address, the removed address and the
    // clearing. Listing writes nothing.
    EXPECT_EQ(count("setup.storeBanList"), 4);
    // Without a network server nothing is banned or written.
    server->disconnect(0);
    log.clear();
    EXPECT_FALSE(server->addAddressToBanList("10.3.3.3"));
    std::list<std::string> lines;
    EXPECT_FALSE(server->getBanList(lines));
    EXPECT_FALSE(logged("setup.storeBanList"));
}

TEST_F(KickBan, MapChangesStayInsideTheMapList) {
    setup.mapList = {{"Bocage", quor::gw::GPM_CQ, "tarvos"}};
    // The list has one map, so 0 is the only valid index and -1 and 1 are its nearest neighbours
    // outside.
    for (int index : {-1, 1}) {
        server->changeMap(index);
        EXPECT_FALSE(logged("setup.runNextLevel")) << index;
    }
    server->changeMap(0);
    EXPECT_TRUE(logged("setup.setNextLevel Bocage"));
    EXPECT_TRUE(logged("setup.runNextLevel"));
    log.clear();
    // The setup now refuses the next level, and a refused map must not be started. The log was
    // cleared because the accepted change above had already logged runNextLevel.
    setup.nextLevelAccepted = false;
    server->changeMap("Nowhere", "conquest", "tarvos");
    EXPECT_FALSE(logged("setup.runNextLevel"));
}

TEST_F(KickBan, ARefusedPasswordAnswersFalseWithItsReasonAndKeepsTheOldOne) {
    ASSERT_TRUE(server->setPassword("open sesame"));
    ASSERT_TRUE(server->setReservedPassword("vip door", 2));
    // 32 characters is the shortest length refused, as the error text says "32 or more".
    const std::string tooLong = "correct horse battery staple 32!";
    ASSERT_EQ(tooLong.size(), 32u);
    struct Case {
        const char* what;
        // Each call is stored as a function so that it runs inside the loop, after that case's
        // capture has begun.
        std::function<bool()> set;
    };
    const std::vector<Case> cases = {
        {"server password", [&] { return server->setPassword(tooLong); }},
        {"reserved password", [&] { return server->setReservedPassword(tooLong, 5); }},
    };
    for (const Case& c : cases) {
        DebugCapture capture;
        EXPECT_FALSE(c.set()) << c.what;
        ASSERT_EQ(capture.errors().size(), 1u) << c.what;
        EXPECT_NE(capture.errors()[0].find("32 or more characters"), std::string::npos) << c.what;
        // This looks through records of every level, not just the errors, for a word out of the
        // password.
        for (const DebugCapture::Record& record : capture.records())
            EXPECT_EQ(record.text.find("staple"), std::string::npos) << c.what << ": never the password itself";
    }
    EXPECT_EQ(server->getPassword(), "open sesame");
    EXPECT_EQ(net->password, "open sesame");
    EXPECT_EQ(net->reservedPassword, "vip door");
    // The refused call asked for 5 slots, so 2 shows that the slot count is not changed on its
    // own.
    EXPECT_EQ(net->reservedSlots, 2);
}

}  // namespace
}  // namespace tarvos::test
