// The link classes of the connections and the choke that shares a total bandwidth among them: it shrinks
// packets first, lowers rates (telling the clients) where that is not enough, and only ever lowers.
#include "tests/game/net/server/ServerFixture.h"

#include "game/net/events/SessionEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvos::test::bandwidth {
namespace {

using namespace quor::gw;

class BandwidthTest : public ServerFixture {
protected:
    ClientConnection& connect(int id, ConnectionType type) {
        ClientConnection* connection = server->parts().connections.add(id);
        mEvents.push_back(&events());
        EXPECT_TRUE(server->parts().connections.setConnectionType(id, type));
        return *connection;
    }
    // The update rates the connection's client was told, in order.
    std::vector<int> toldRates(int index) const {
        std::vector<int> rates;
        for (const auto& event : mEvents[index]->added)
            if (const auto* rate = dynamic_cast<const UpdateRateEvent*>(event.get()))
                rates.push_back(rate->updateRate());
        return rates;
    }

    std::vector<FakeGameEventManager*> mEvents;
};

TEST_F(BandwidthTest, FourFastLinksUnderALimitDropTheirRateThenTheirPacketSize) {
    std::vector<ClientConnection*> links;
    for (int id = 1; id <= 4; ++id)
        links.push_back(&connect(id, CTLanT1));
    for (ClientConnection* link : links)
        EXPECT_EQ(link->getUpdateRate() * link->getPacketSize(), 20 * 640);

    server->setBandwidthChokeLimit(20000);
    // Share 5000: a packet of 250 bytes would be too small, so the rate drops instead.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(links[i]->getUpdateRate(), 15);
        EXPECT_EQ(links[i]->getPacketSize(), 640);
        EXPECT_EQ(toldRates(i), std::vector<int>{15});
    }
    // The timer synchronisation's pass ten seconds later shrinks the packets, and the next changes nothing.
    for (int pass = 0; pass < 2; ++pass) {
        server->parts().connections.chokeBandwidth();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(links[i]->getUpdateRate(), 15) << pass;
            EXPECT_EQ(links[i]->getPacketSize(), 333) << pass;
            EXPECT_EQ(toldRates(i).size(), 1u) << pass;
        }
    }
}

TEST_F(BandwidthTest, ARateNearTheFloorStopsAtTenAndNoLimitChangesNothing) {
    ClientConnection& link = connect(1, CTLanT1);
    quor::gw::ServerConnections::changeUpdateFrequency(link, 12);
    server->parts().connections.chokeBandwidth();
    EXPECT_EQ(link.getUpdateRate(), 12) << "no limit";

    // One connection, share 2000: 2000 / 12 = 166 is too small a packet.
    server->setBandwidthChokeLimit(2000);
    EXPECT_EQ(link.getUpdateRate(), 10);
    server->parts().connections.chokeBandwidth();
    EXPECT_EQ(link.getUpdateRate(), 10);
    EXPECT_EQ(link.getPacketSize(), 640);
    EXPECT_EQ(toldRates(0), std::vector<int>{10});
}

TEST_F(BandwidthTest, TheMaximumAllowedTypeCapsEveryConnection) {
    server->setMaxAllowedConnectionType(CTModem56Kbps);
    ClientConnection& capped = connect(1, CTCable256Kbps);
    EXPECT_EQ(capped.getConnectionType(), CTModem56Kbps);
    EXPECT_EQ(capped.getUpdateRate(), 10);
    EXPECT_EQ(capped.getPacketSize(), 350);

    server->setMaxAllowedConnectionType(CTLanT1);
    ClientConnection& fast = connect(2, CTLanT1);
    ClientConnection& slow = connect(3, CTConnecting);
    server->setMaxAllowedConnectionType(CTModem28Kbps);
    EXPECT_EQ(server->getMaxAllowedConnectionType(), CTModem28Kbps);
    for (ClientConnection* link : {&capped, &fast}) {
        EXPECT_EQ(link->getConnectionType(), CTModem28Kbps);
        EXPECT_EQ(link->getUpdateRate(), 4);
        EXPECT_EQ(link->getPacketSize(), 260);
    }
    EXPECT_EQ(slow.getConnectionType(), CTConnecting);
}

TEST_F(BandwidthTest, TypesOutsideTheTableAreRefusedByBothSetters) {
    ClientConnection& link = connect(1, CTCable128Kbps);
    for (int type : {-1, 6, 7, 200}) {
        EXPECT_FALSE(server->parts().connections.setConnectionType(1, static_cast<ConnectionType>(type))) << type;
        EXPECT_EQ(link.getConnectionType(), CTCable128Kbps) << type;
        server->setMaxAllowedConnectionType(static_cast<ConnectionType>(type));
        EXPECT_EQ(server->getMaxAllowedConnectionType(), CTLanT1) << type;
    }
    EXPECT_EQ(link.getUpdateRate(), 20);
    EXPECT_EQ(link.getPacketSize(), 400);
    EXPECT_FALSE(server->parts().connections.setConnectionType(9, CTLanT1)) << "no such connection";
}

}  // namespace
}  // namespace tarvos::test::bandwidth
