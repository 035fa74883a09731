// The host side as either program's lobby makes it, through the matchmaking factory: a LAN service on the first
// LAN query port answers a browser's status query over 127.0.0.1 with the game's record.
#include "game/matchmaking/MatchmakingFactory.h"
#include "game/matchmaking/MatchmakingSettings.h"
#include "platform/mac/Sockets.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/LoopbackGuard.h"
#include "tests/support/PortLock.h"
#include "tests/support/QrBrowse.h"
#include "tests/support/UdpStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace quor::matchmaking {

namespace {

namespace psock = PSL::sockets;

// The lobby's part: it is the callbacks' context and knows the host it made.
struct Lobby {
    HostMatchmaking* host = nullptr;
};

void fillBasic(void* context, void*) {
    ServerData& record = static_cast<Lobby*>(context)->host->getServerData();
    record.addData(KeyTypeBasic, "hostname", "Den");
    record.addData(KeyTypeBasic, "numplayers", "0");
}

TEST(HostedLan, TheFactorysHostAnswersAStatusQueryOnALanPort) {
    std::optional<tarvos::test::PortLock> lanPorts = tarvos::test::PortLock::lanRange();
    ASSERT_TRUE(lanPorts.has_value());
    tarvos::test::LoopbackGuard guard;
    tarvos::test::FakeMatchmakingClock clock;
    setMatchmakingSettings(MatchmakingSettings{});
    Lobby lobby;
    HostCallbacks callbacks;
    callbacks.basic = fillBasic;
    callbacks.context = &lobby;
    std::unique_ptr<HostMatchmaking> host = matchmakingServices().makeHost(callbacks, "tarvosnet", "tarvosnet");
    ASSERT_NE(host, nullptr);
    lobby.host = host.get();
    // A server another test runs may hold the first LAN ports, so the host's search may end on a later one: the
    // query goes to each port of the range, and only this host's answer names "Den".
    ASSERT_TRUE(host->addBackendService("lan", "127.0.0.1", tarvos::test::PortLock::kLanFirst));
    host->startHost("lan");

    tarvos::test::UdpStandIn browser;
    for (int port = tarvos::test::PortLock::kLanFirst; port <= tarvos::test::PortLock::kLanLast; ++port)
        ASSERT_TRUE(browser.sendTo(tarvos::test::qrFirstQuery("\\status\\"), psock::htonl(psock::INADDR_LOOPBACK), port));
    tarvos::test::UdpStandIn::Datagram answer;
    bool answered = false;
    for (int i = 0; i < 400 && !answered; ++i) {
        host->update();
        tarvos::test::UdpStandIn::Datagram got;
        if (!browser.receive(got, 5))
            continue;
        // A challenge is echoed with the query, as a browser does.
        if (const std::string again = tarvos::test::qrQueryAgain("\\status\\", got.bytes); !again.empty())
            ASSERT_TRUE(browser.reply(again, got));
        else if (got.bytes.find("\\hostname\\Den") != std::string::npos) {
            answer = got;
            answered = true;
        }
    }
    host->stopHost("");
    rereadMatchmakingSettings();
    ASSERT_TRUE(answered);
    EXPECT_EQ(answer.bytes, "\\hostname\\Den\\numplayers\\0\\final\\\\queryid\\2.1");
    EXPECT_GE(answer.port, tarvos::test::PortLock::kLanFirst);
    EXPECT_LE(answer.port, tarvos::test::PortLock::kLanLast);
}

}  // namespace

}  // namespace quor::matchmaking
