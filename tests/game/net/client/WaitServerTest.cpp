// The wait for a restarting server on the in-memory network: when the first request goes out, which
// datagrams end the wait, the time limit, and that every end lets the socket go.
#include "tests/support/MemoryLink.h"
#include "tests/support/ScopedSlot.h"

#include "game/net/client/WaitServer.h"
#include "io/net/SocketManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tarvos::test {
namespace {

using quor::gw::WaitServer;
using Address = quor::network::ISocket::Address;

constexpr Address kServer{0x0A000001, 14567};

class WaitServerTest : public ::testing::Test {
protected:
    WaitServerTest() { manager.clientAddress = {0x0A000002, 3000}; }

    // The datagrams the server has received so far.
    int requests() {
        int count = 0;
        unsigned char buffer[64];
        while (int length = server->receiveFrom(buffer, sizeof buffer)) {
            EXPECT_EQ(length, 8);
            EXPECT_EQ(buffer[1], 0x00);
            EXPECT_EQ(buffer[2], 0x90);  // type 9 in bits 12-15
            ++count;
        }
        return count;
    }
    // A datagram of the packet type and length from the server (or a stranger) to the waiter's socket.
    void answer(int type, int length, MemorySocket* from = nullptr) {
        std::vector<unsigned char> datagram(length);
        datagram[2] = static_cast<unsigned char>(type << 4);
        from = from ? from : server.get();
        from->setPeerAddress({0x0A000002, waiterPort()});
        from->send(datagram.data(), length);
    }
    std::uint16_t waiterPort() { return 3000; }
    // Steps of dt seconds until the result differs from waiting or the steps are used up.
    int run(float dt, int steps) {
        int result = WaitServer::kWaiting;
        for (int i = 0; i < steps && result == WaitServer::kWaiting; ++i)
            result = waiter.update(dt);
        return result;
    }

    MemoryNetwork network;
    MemorySocketManager manager{network};
    ScopedSlot<quor::network::SocketManager*> slot{quor::tal2::io::socketManager, &manager};
    std::unique_ptr<MemorySocket> server = network.bind(kServer);
    WaitServer waiter;
};

TEST_F(WaitServerTest, FirstRequestGoesOutAfterSixteenSecondsAndAnAnswerEndsTheWaitAtTheNextUpdate) {
    ASSERT_TRUE(waiter.waitForServer("10.0.0.1:14567", 180.0f));
    answer(10, 7);  // answers at once
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(waiter.update(1.0f), WaitServer::kAnswered);
    EXPECT_EQ(requests(), 0);

    ASSERT_TRUE(waiter.waitForServer("10.0.0.1:14567", 180.0f));
    EXPECT_EQ(run(1.0f, 15), WaitServer::kWaiting);
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(waiter.update(1.0f), WaitServer::kWaiting);  // 16 s
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(run(1.0f, 2), WaitServer::kWaiting);  // every 3 s after that
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(waiter.update(1.0f), WaitServer::kWaiting);
    EXPECT_EQ(requests(), 1);
    answer(10, 7);
    EXPECT_EQ(waiter.update(0.5f), WaitServer::kAnswered);
    EXPECT_EQ(waiter.update(0.5f), WaitServer::kIdle);
}

TEST_F(WaitServerTest, ALimitBelowTheFirstRequestEndsWithTimeOutAndNothingSent) {
    ASSERT_TRUE(waiter.waitForServer("10.0.0.1:14567", 10.0f));
    EXPECT_EQ(run(1.0f, 9), WaitServer::kWaiting);
    EXPECT_EQ(waiter.update(1.0f), WaitServer::kTimedOut);
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(network.counts().pushed, 0u);
}

TEST_F(WaitServerTest, OnlyAWholeServerInformationDatagramFromTheServerEndsTheWait) {
    ASSERT_TRUE(waiter.waitForServer("10.0.0.1:14567", 180.0f));
    answer(10, 6);  // too short
    EXPECT_EQ(waiter.update(0.1f), WaitServer::kWaiting);
    answer(9, 8);  // another type
    EXPECT_EQ(waiter.update(0.1f), WaitServer::kWaiting);
    std::unique_ptr<MemorySocket> stranger = network.bind({0x0A000009, 14567});
    answer(10, 7, stranger.get());
    EXPECT_EQ(waiter.update(0.1f), WaitServer::kWaiting);
    answer(10, 7);
    EXPECT_EQ(waiter.update(0.1f), WaitServer::kAnswered);
}

TEST_F(WaitServerTest, IdleSendFailureAndNoSocket) {
    EXPECT_EQ(waiter.update(20.0f), WaitServer::kIdle);
    EXPECT_EQ(network.counts().pushed, 0u);
    EXPECT_FALSE(waiter.waitForServer("", 180.0f));  // nobody to aim at
    EXPECT_EQ(waiter.update(1.0f), WaitServer::kIdle);

    ASSERT_TRUE(waiter.waitForServer("10.0.0.1:14567", 180.0f));
    server.reset();  // nobody there: the send is refused
    EXPECT_EQ(waiter.update(16.0f), WaitServer::kSendFailed);
    EXPECT_EQ(waiter.update(1.0f), WaitServer::kIdle);

    ScopedSlot<quor::network::SocketManager*> none{quor::tal2::io::socketManager, nullptr};
    EXPECT_FALSE(waiter.waitForServer("10.0.0.1:14567", 180.0f));
}

TEST_F(WaitServerTest, EveryEndReleasesTheSocketAndANewWaitOpensAnother) {
    const struct {
        const char* what;
        float limit;
        std::function<int()> end;
        int result;
    } cases[] = {
        {"time-out", 1.0f, [&] { return waiter.update(2.0f); }, WaitServer::kTimedOut},
        {"answer", 180.0f,
            [&] {
                answer(10, 7);
                return waiter.update(0.1f);
            },
            WaitServer::kAnswered},
        {"send failure", 180.0f,
            [&] {
                server.reset();  // nobody there: the request is refused
                const int result = waiter.update(16.0f);
                server = network.bind(kServer);
                return result;
            },
            WaitServer::kSendFailed},
        {"close", 180.0f,
            [&] {
                waiter.close();
                return waiter.update(1.0f);
            },
            WaitServer::kIdle},
    };
    for (const auto& c : cases) {  // each wait after the end of the one before
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(waiter.waitForServer("10.0.0.1:14567", c.limit));
        EXPECT_FALSE(network.bind({0x0A000002, waiterPort()}));  // the waiter's socket holds the port
        EXPECT_EQ(c.end(), c.result);
        EXPECT_TRUE(network.bind({0x0A000002, waiterPort()}));  // and gave it back
        EXPECT_EQ(waiter.update(1.0f), WaitServer::kIdle);
    }
}

}  // namespace
}  // namespace tarvos::test
