// A threaded server and four threaded clients over real sockets on 127.0.0.1: they connect, exchange
// payloads both ways, one client is closed with a message it reads, and everything shuts down at once. A
// threaded server whose owner drains it every frame.
#include "core/SmartPtr.h"
#include "io/net/NetServer.h"
#include "io/net/SocketManager.h"
#include "io/net/client/NetClient.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <thread>

namespace quor::tal2::io {
namespace {

using Clock = std::chrono::steady_clock;

// Polls until done says so or the seconds have passed.
template <class Done>
bool waitFor(Done done, int seconds = 10) {
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

TEST(NetLoopback, AServerAndFourClientsExchangePayloadsAndShutDownAtOnce) {
    network::SocketManager manager;
    tarvos::test::ScopedSlot<network::SocketManager*> slot(socketManager, &manager);
    SmartPtr<NetServer> server(new NetServer());
    server->setVersion(1610);
    ASSERT_EQ(server->init("127.0.0.1", 0, true), PROk);
    std::array<SmartPtr<NetClient>, 4> clients;
    for (auto& client : clients) {
        client = SmartPtr<NetClient>(new NetClient());
        client->setVersion(1610);
        ASSERT_EQ(client->init(true), PROk);
        ASSERT_EQ(client->connect("127.0.0.1", server->getPort(), true, "", 3000, ""), PROk);
    }

    // The server learns of each client and echoes every payload back to its sender.
    constexpr int kPayloads = 20;
    std::set<int> connected;
    std::map<int, int> echoed;
    auto serve = [&] {
        unsigned char buffer[kMaxDatagramSize];
        unsigned int length = 0;
        int id = -1;
        for (PResult result; (result = server->receive(&id, buffer, &length)) != PRNoPacket;) {
            if (result == PRNewConnection)
                connected.insert(id);
            if (result == PROk && server->bufferPacket(id, buffer, length, 0) == PROk)
                ++echoed[id];
        }
        server->send();
    };
    ASSERT_TRUE(waitFor([&] {
        serve();
        return connected.size() == clients.size();
    }));
    for (std::size_t k = 0; k < clients.size(); ++k)
        for (int i = 0; i < kPayloads; ++i) {
            const std::string payload = "client " + std::to_string(k) + " payload " + std::to_string(i);
            ASSERT_EQ(clients[k]->bufferPacket(reinterpret_cast<unsigned char*>(const_cast<char*>(payload.data())),
                          unsigned(payload.size()), 0),
                PROk);
            ASSERT_EQ(clients[k]->send(), PROk);
        }
    std::array<int, 4> received{};
    ASSERT_TRUE(waitFor([&] {
        serve();
        bool all = true;
        for (std::size_t k = 0; k < clients.size(); ++k) {
            unsigned char buffer[kMaxDatagramSize];
            unsigned int length = 0;
            for (PResult result; (result = clients[k]->receive(buffer, &length)) != PRNoPacket;) {
                if (result != PROk)
                    continue;
                const std::string text(reinterpret_cast<char*>(buffer), length);
                EXPECT_EQ(text.rfind("client " + std::to_string(k) + " ", 0), 0u) << text;
                ++received[k];
            }
            all = all && received[k] == kPayloads;
        }
        return all;
    })) << received[0]
        << " " << received[1] << " " << received[2] << " " << received[3];

    // The server closes one client with a message.
    const int closed = *connected.begin();
    ASSERT_EQ(server->closeConnection(closed, 99, "the round is over"), PROk);
    NetClient* kicked = nullptr;
    std::vector<PResult> events;
    ASSERT_TRUE(waitFor([&] {
        for (auto& client : clients) {
            unsigned char buffer[kMaxDatagramSize];
            unsigned int length = 0;
            for (PResult result; (result = client->receive(buffer, &length)) != PRNoPacket;) {
                kicked = client.get();
                events.push_back(result);
            }
        }
        return events.size() >= 2;
    }));
    // Each of the server's three copies tells the reason and the end.
    ASSERT_EQ(events.size() % 2, 0u);
    for (std::size_t i = 0; i < events.size(); i += 2)
        EXPECT_EQ(std::vector<PResult>(events.begin() + long(i), events.begin() + long(i) + 2),
            (std::vector<PResult>{PResult(99), PRDisconnect}));
    EXPECT_EQ(kicked->getLastKickMessage(), "the round is over");

    // Every receive thread waits up to 3 s for datagrams; shutting down wakes it at once.
    const auto start = Clock::now();
    for (auto& client : clients)
        client->shutDown();
    server->shutDown();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500));
}

// Counts the waits that watch the server's socket (the clients' threads wait on theirs).
class WatchCounting : public network::SocketManager {
public:
    int sleep(std::vector<network::ISocket*>& sockets, float seconds, network::SleepWaker* waker) override {
        network::ISocket::Address local;
        for (network::ISocket* socket : sockets)
            if (socket->getLocalAddress(&local) && local.port == port)
                ++watching;
        return SocketManager::sleep(sockets, seconds, waker);
    }
    std::atomic<unsigned int> port{0};
    std::atomic<int> watching{0};
};

TEST(NetLoopback, WhileItsOwnerDrainsEachFrameTheReceiveThreadKeepsOffTheSocketAndTakesOverWhenFramesStop) {
    WatchCounting manager;
    tarvos::test::ScopedSlot<network::SocketManager*> slot(socketManager, &manager);
    SmartPtr<NetServer> server(new NetServer());
    server->setVersion(1610);
    ASSERT_EQ(server->init("127.0.0.1", 0, true), PROk);
    manager.port = server->getPort();
    SmartPtr<NetClient> client(new NetClient());
    client->setVersion(1610);
    ASSERT_EQ(client->init(true), PROk);
    ASSERT_EQ(client->connect("127.0.0.1", server->getPort(), true, "", 3000, ""), PROk);
    unsigned char buffer[kMaxDatagramSize];
    unsigned int length = 0;
    int id = -1;
    int payloads = 0;
    bool connected = false;
    auto take = [&] {
        for (PResult result; (result = server->receive(&id, buffer, &length)) != PRNoPacket;) {
            connected = connected || result == PRNewConnection;
            // An echo: the acknowledgements go with it.
            if (result == PROk && server->bufferPacket(id, buffer, length, 0) == PROk)
                ++payloads;
        }
        server->send();
    };
    unsigned char payload[] = "input";
    auto sendOne = [&] {
        ASSERT_EQ(client->bufferPacket(payload, sizeof payload, 0), PROk);
        ASSERT_EQ(client->send(), PROk);
        while (client->receive(buffer, &length) != PRNoPacket) {
        }
    };
    ASSERT_TRUE(waitFor([&] {
        take();
        return connected;
    }));

    // Frames of 5 ms, each draining the socket and a client's payload on the way; the thread's first wait
    // may still be on the socket.
    int sent = 0;
    int watchedAfterSettling = 0;
    for (int frame = 0; frame < 80; ++frame) {
        server->update(nullptr);
        take();
        if (frame == 20)
            watchedAfterSettling = manager.watching;
        sendOne();
        ++sent;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(manager.watching - watchedAfterSettling, 0) << "the thread woke for datagrams the frames drain";
    ASSERT_TRUE(waitFor([&] {
        server->update(nullptr);
        take();
        return payloads == sent;
    })) << payloads << " of " << sent;

    // No frame comes any more: the thread reads the next payload itself within the grace and a little.
    const auto stopped = Clock::now();
    sendOne();
    ASSERT_TRUE(waitFor([&] {
        take();
        return payloads == sent + 1;
    }, 2));
    EXPECT_LT(Clock::now() - stopped, std::chrono::milliseconds(1000));
    EXPECT_GT(manager.watching - watchedAfterSettling, 0);
    client->shutDown();
    server->shutDown();
}

}  // namespace
}  // namespace quor::tal2::io
