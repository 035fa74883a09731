// A headless client joins tarvos-ded over 127.0.0.1 past 40 connect requests from other ports of its address
// that are never acknowledged (the first datagram a client sends, one from each port, against the server's 32
// places): at its first connect, as it joins an idle server.
#include "tests/milestone/LoopbackGame.h"
#include "tests/support/DemoRootCopy.h"
#include "tests/support/LoopbackDatagrams.h"

namespace tarvos::test {
namespace {

class LoopbackFlood : public LoopbackGame {};

TEST_F(LoopbackFlood, AClientJoinsAtItsFirstConnectPastFortyUnacknowledgedConnectRequests) {
    ASSERT_TRUE(startServer(300, 0.0f)) << serverOutput();
    std::vector<std::unique_ptr<LoopbackDatagrams>> flood;
    for (int i = 0; i < 40; ++i) {
        flood.push_back(std::make_unique<LoopbackDatagrams>(mPort));
        ASSERT_TRUE(flood.back()->request());
    }
    for (const auto& sender : flood)
        sender->receive(std::chrono::milliseconds(500));

    ChildProcess client = startClient("Anna", 1, 0.0f, {"view", "leave"}, 31u, {{"TARVOS_HEADLESS_TRACE", "1"}});
    ASSERT_TRUE(client.started());
    EXPECT_EQ(client.wait(ChildProcess::Seconds(120)), 0) << output("Anna");
    EXPECT_NE(output("Anna").find("connected after 1 attempts\n"), std::string::npos) << output("Anna");
    const ClientViews played = readClientViews(views("Anna"));
    ASSERT_EQ(played.views.size(), 1u) << views("Anna");
    EXPECT_TRUE(played.failure.empty()) << played.failure;
    const ClientView& joined = played.views[0];
    ASSERT_EQ(joined.players.count(joined.player), 1u) << views("Anna");
    EXPECT_EQ(joined.players.at(joined.player).name, "Anna");
    EXPECT_EQ(stopServer(), 0) << serverOutput();
}

}  // namespace
}  // namespace tarvos::test
