// The lobby's host share: made once on the first host call with both services on the settings' query ports (or
// 23000 and 22000), a service that cannot be added logged while the other stays, and nothing at all without the
// matchmaking factory.
#include "game/matchmaking/LobbyHost.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

// There is no lobby in the fixture because the first host call settles the ports and services.
// Each test prepares the settings, failures or factory slot first and then makes its own lobby.
class LobbyHostTest : public ::testing::Test {
protected:
    CallLog log;
    FakeMatchmakingFactory factory{log};
    ScopedSlot<quor::matchmaking::IMatchmakingFactory*> factorySlot{quor::matchmaking::matchmakingFactory, &factory};
    FakeSetup setupFake;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setupFake};
};

TEST_F(LobbyHostTest, QueryPortsComeFromTheSettingsOrTheServicesOwn) {
    struct Case {
        int matchnet, lan;
        const char* matchnetLine;
        const char* lanLine;
    };
    // A port of 0 in the settings selects the service's own, so the first case ends on 23000 and
    // 22000 and the second on the given 24000 and 21000.
    for (const Case& c : {Case{0, 0, "host.add matchnet 10.0.0.9 23000", "host.add lan 10.0.0.9 22000"},
             Case{24000, 21000, "host.add matchnet 10.0.0.9 24000", "host.add lan 10.0.0.9 21000"}}) {
        // Both cases share the fixture's log, and it is compared whole, so the first case's lines
        // must go.
        log.clear();
        setupFake.serverSettings.matchnetPort = c.matchnet;
        setupFake.serverSettings.matchnetLANPort = c.lan;
        quor::gw::LobbyHost lobby;
        lobby.host("10.0.0.9");
        EXPECT_EQ(log, (CallLog{"make.host tarvosnet tarvosnet", c.matchnetLine, c.lanLine}));
    }
}

TEST_F(LobbyHostTest, ASecondHostKeepsTheFirstAddressAndTheUpdateDrivesIt) {
    quor::gw::LobbyHost lobby;
    lobby.update();
    EXPECT_TRUE(log.empty()) << "no host matchmaking before the first host";
    lobby.hostWithPort("10.0.0.9", 14567);
    lobby.host("10.0.0.7");
    lobby.update();
    EXPECT_EQ(log, (CallLog{"make.host tarvosnet tarvosnet", "host.add matchnet 10.0.0.9 23000",
                       "host.add lan 10.0.0.9 22000", "host.update"}));
    // The game port goes to the host matchmaking itself and is separate from the query ports the
    // services were added with.
    EXPECT_EQ(factory.host->getPort(), 14567);
    lobby.startHost("lan");
    lobby.stopHost("matchnet");
    EXPECT_EQ(log.back(), "host.stop matchnet");
}

TEST_F(LobbyHostTest, AFailingServiceIsLoggedAndTheOtherStays) {
    // The failure has to be in place before host() is called, as the services are added there.
    factory.failingServices = {"lan"};
    DebugCapture capture;
    quor::gw::LobbyHost lobby;
    lobby.host("10.0.0.9");
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Failed to add backend service: lan"});
    ASSERT_NE(lobby.getHostMatchmaking(), nullptr);
}

TEST_F(LobbyHostTest, WithoutTheFactoryNothingIsMadeAndEveryCallIsSkipped) {
    // The fake factory still exists and would log any call, so an empty log proves that it was
    // never reached.
    factorySlot.set(nullptr);
    quor::gw::LobbyHost lobby;
    lobby.hostWithPort("10.0.0.9", 14567);
    lobby.startHost("matchnet");
    lobby.update();
    EXPECT_EQ(lobby.getHostMatchmaking(), nullptr);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tarvos::test
