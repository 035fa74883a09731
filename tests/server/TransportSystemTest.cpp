// The real tarvos-ded's transport over 127.0.0.1, hosting the demo root on a port the test picked: connect
// requests that are never acknowledged hold no place, and the sessions of a sender that never receives draw
// no more bytes than they sent.
#include "tests/server/DemoServerRun.h"
#include "tests/support/LoopbackDatagrams.h"

#include <csignal>
#include <memory>
#include <thread>

namespace tarvos::test {
namespace {

using namespace quor::tal2::io;
using std::chrono::milliseconds;
using Bytes = LoopbackDatagrams::Bytes;

unsigned int typeOf(const Bytes& datagram) { return datagramType(datagram.data(), datagram.size()); }

class TransportSystem : public DemoServerRun {
protected:
    // The program with its output in a file, once its transport answers.
    ChildProcess start() {
        ChildProcess child =
            ChildProcess::withOutputTo(output().string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
        EXPECT_TRUE(eventually([&] { return askServerInformation(port, milliseconds(200)).size() == 136; }))
            << readFile(output());
        return child;
    }
    void stop(ChildProcess& child) {
        EXPECT_TRUE(child.running()) << readFile(output());
        child.signal(SIGTERM);
        EXPECT_EQ(child.wait(), 0);
    }
    std::filesystem::path output() const { return work.path() / "out.txt"; }
};

TEST_F(TransportSystem, FortyConnectRequestsNeverAcknowledgedKeepNoClientOut) {
    ChildProcess child = start();
    // One request each from 40 ports, the first datagram a client sends; the accepts go unanswered.
    std::vector<std::unique_ptr<LoopbackDatagrams>> flood;
    for (int i = 0; i < 40; ++i) {
        flood.push_back(std::make_unique<LoopbackDatagrams>(port));
        ASSERT_TRUE(flood.back()->request());
    }
    for (const auto& sender : flood)
        sender->receive(milliseconds(500));

    LoopbackDatagrams client(port);
    ASSERT_TRUE(client.request());
    const std::vector<Bytes> replies = client.receive(milliseconds(2000));
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(typeOf(replies[0]), unsigned(kConnectAccept)) << "denied, reason " << int(replies[0][8]);
    // Acknowledged, its connection is the game's: the game's greeting comes.
    ConnectAcceptAckPacket ack;
    ack.header.connectionId = replies[0][8];
    ASSERT_TRUE(client.send(ack));
    bool greeted = false;
    for (int round = 0; round < 20 && !greeted; ++round)
        for (const Bytes& datagram : client.receive(milliseconds(250)))
            greeted = greeted || typeOf(datagram) == kData;
    EXPECT_TRUE(greeted);
    stop(child);
}

TEST_F(TransportSystem, SessionsOfASenderThatNeverReceivesDrawNoMoreBytesThanTheySent) {
    ChildProcess child = start();
    // Each: a connect request, its acknowledgement and a 13-byte ping acknowledging datagrams never sent,
    // 105 bytes. (The test reads the accept's id; such a sender would guess it.)
    std::vector<std::unique_ptr<LoopbackDatagrams>> sessions;
    int accepted = 0;
    for (int i = 0; i < 100; ++i) {
        LoopbackDatagrams& session = *sessions.emplace_back(std::make_unique<LoopbackDatagrams>(port));
        ASSERT_TRUE(session.request());
        const std::vector<Bytes> replies = session.receive(milliseconds(1000));
        // Faster than the game ends them, the sessions fill the server, and the rest are refused.
        if (replies.empty() || typeOf(replies[0]) != kConnectAccept)
            continue;
        ++accepted;
        ConnectAcceptAckPacket ack;
        ack.header.connectionId = replies[0][8];
        PingRequestPacket ping;
        ping.header = {replies[0][8], 0, 5, kPingRequest, 0x1F};
        ASSERT_TRUE(session.send(ack));
        ASSERT_TRUE(session.send(ping));
    }
    // Time for the game to end the sessions, and for what that sends.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::size_t sent = 0, drawn = 0;
    for (const auto& session : sessions) {
        session->receive(milliseconds(0));
        sent += session->bytesSent();
        drawn += session->bytesReceived();
    }
    EXPECT_GE(accepted, 32);
    EXPECT_LE(drawn, sent) << drawn << " bytes drawn by " << sent << " from " << accepted << " sessions";
    stop(child);
}

}  // namespace
}  // namespace tarvos::test
