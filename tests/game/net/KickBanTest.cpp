// Kicks, bans, map changes and passwords on the server: a kick takes the player out of the game once and
// tells his client why; bans go to the network server and the ban file; the passwords keep the old one
// when the network server refuses a new one.
#include "tests/game/net/RoundFixture.h"
#include "tests/support/DebugCapture.h"

namespace tarvos::test {
namespace {

class KickBan : public RoundFixture {
protected:
    // Makes a player and a connection under the same id and ties them together, already joined and
    // ready, so a kick by that id finds both the player and the client to close.
    quor::gw::GWPlayer* joined(const std::string& name, int id) {
        quor::gw::GWPlayer* player = addTeamPlayer(name, id, 1, true);
        quor::gw::ClientConnection* connection = server->addConnection(id);
        connection->setPlayer(player);
        connection->mJoined = connection->mReady = true;
        return player;
    }
};

TEST_F(KickBan, AnIdQueuedTwiceInATickIsKickedOnceWithItsMessage) {
    joined("Anna", 1);
    joined("Ben", 2);
    // The std::string is spelled out because a bare literal would rather convert to bool and pick
    // the other overload. The second call for id 1 brings no message and must not wipe this one.
    server->kickPlayer(1, std::string("Team killing"));
    server->kickPlayer(1, true);
    // Nobody has the id 7. It must leave no log line and no closed connection, and still be gone
    // from the queue afterwards.
    server->kickPlayer(7, true);
    log.clear();
    server->kickPlayers();
    // The whole log is compared, so a second kick of Anna would show up here. destroyPlayer comes
    // last, because the steps before it still work on the player.
    EXPECT_EQ(log, (CallLog{"say Player Anna was kicked from the server.\n",
                       "setup.consoleInfo Msg : Player Anna was kicked from the server.\n", "killPlayer Anna 0",
                       "exitVehicle Anna 0",
                       "destroyPlayer Anna"}));
    ASSERT_EQ(net->closed.size(), 1u);
    EXPECT_EQ(net->closed[0].id, 1);
    EXPECT_EQ(net->closed[0].reason, 21u);
    EXPECT_EQ(net->closed[0].message, "Team killing");
    EXPECT_EQ(server->getClient(1), nullptr);
    EXPECT_NE(server->getClient(2), nullptr);
    EXPECT_TRUE(server->getKickQueue().empty());
}

TEST_F(KickBan, BansGoToTheNetworkServerAndTheFile) {
    joined("Anna", 1);
    net->addresses[1] = "10.1.1.1";
    server->banPlayer("Anna", "600");
    // A ban also queues the player's kick. kickPlayers is not called here, so the id stays in the
    // queue.
    EXPECT_EQ(server->getKickQueue(), std::vector<int>{1});
    EXPECT_TRUE(server->addAddressToBanList("10.2.2.2"));
    // A line holds the address, a space and the period. A ban added without a period still has the
    // space, with nothing after it.
    EXPECT_EQ(server->listBannedAddresses(), "10.1.1.1 600\n10.2.2.2 \n");
    EXPECT_TRUE(server->removeAddressFromBanList("10.1.1.1"));
    EXPECT_EQ(server->listBannedAddresses(), "10.2.2.2 \n");
    server->clearBanList();
    EXPECT_EQ(server->listBannedAddresses(), "");
    // One store for each change: the banned player, the added address, the removal and the
    // clearing.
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
    // The list holds one map, so 0 is the only valid index, and these are its nearest neighbours
    // on either side.
    for (int index : {-1, 1}) {
        server->changeMap(index);
        EXPECT_FALSE(logged("setup.runNextLevel")) << index;
    }
    server->changeMap(0);
    EXPECT_TRUE(logged("setup.setNextLevel Bocage"));
    EXPECT_TRUE(logged("setup.runNextLevel"));
    // The accepted change above has already logged runNextLevel, which would make the last check
    // fail.
    log.clear();
    setup.nextLevelAccepted = false;
    server->changeMap("Nowhere", "conquest", "tarvos");
    EXPECT_FALSE(logged("setup.runNextLevel"));
}

TEST_F(KickBan, ARefusedPasswordAnswersFalseAndKeepsTheOldOne) {
    ASSERT_TRUE(server->setPassword("open sesame"));
    DebugCapture capture;
    EXPECT_FALSE(server->setPassword(std::string(32, 'x')));
    EXPECT_EQ(capture.errors().size(), 1u);
    EXPECT_EQ(server->getPassword(), "open sesame");
    // The server and the network server must still hold the same password after the refusal, so
    // both copies are checked.
    EXPECT_EQ(net->password, "open sesame");
}

}  // namespace
}  // namespace tarvos::test
