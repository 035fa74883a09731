// A hosted game found by a browsing player, both through the factory's objects: on the LAN by a search sent to
// 127.0.0.1 or broadcast on the loopback network while this test holds the LAN ports, and on the internet through
// the stand-ins of the availability check, the heartbeat receiver (which also checks the host's validation answer) and the master.
#include "game/api/ServerData.h"
#include "game/matchmaking/MatchmakingFactory.h"
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/QueryReporting.h"
#include "game/matchmaking/client/AvailabilityCheck.h"
#include "game/matchmaking/client/ServerList.h"
#include "platform/mac/Sockets.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/GoldenMatchmaking.h"
#include "tests/support/LoopbackGuard.h"
#include "tests/support/PortLock.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/StandInMaster.h"
#include "tests/support/UdpStandIn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quor::matchmaking {

namespace {

using tarvos::test::UdpStandIn;

// The game's side: the five callbacks fill the hosted game's record when asked.
struct HostedGame {
    static void basic(void* context, void*) {
        ServerData& record = static_cast<HostedGame*>(context)->host->getServerData();
        record.addData(KeyTypeBasic, "hostname", "Crossing Den");
        record.addData(KeyTypeBasic, "gamename", "tarvosnet");
        record.addData(KeyTypeBasic, "mapname", "Crossing");
        record.addData(KeyTypeBasic, "numplayers", "2");
        record.addData(KeyTypeBasic, "maxplayers", "16");
    }
    static void players(void* context, void*) {
        ServerData& record = static_cast<HostedGame*>(context)->host->getServerData();
        const char* names[] = {"Able", "Baker"};
        for (int i = 0; i < 2; ++i) {
            record.addData(KeyTypePlayer, i, "playername", names[i]);
            record.addData(KeyTypePlayer, i, "kills", std::to_string(3 + i));
        }
    }
    static void teams(void* context, void*) {
        static_cast<HostedGame*>(context)->host->getServerData().addData(KeyTypeTeam, 1, "team_t", "Allies");
    }
    static void rules(void* context, void*) {
        static_cast<HostedGame*>(context)->host->getServerData().addData(KeyTypeRules, "bot_skill", "2");
    }
    HostMatchmaking* host = nullptr;
};

class EndToEnd : public ::testing::Test {
protected:
    EndToEnd() { settings.lanBroadcast = "127.0.0.1"; }
    ~EndToEnd() override { rereadMatchmakingSettings(); }
    void makeHost() {
        host = matchmakingServices().makeHost(
            HostCallbacks{HostedGame::basic, nullptr, HostedGame::players, HostedGame::teams, HostedGame::rules, &game},
            "tarvosnet", "tarvosnet");
        game.host = host.get();
    }
    void makeJoin(const char* serviceId) {
        join = matchmakingServices().makeJoin(&heard, 5, "tarvosnet", "tarvosnetmac");
        join->addBackendService(serviceId);
    }
    // Frames of both sides until done holds or two seconds have passed.
    bool frames(const std::function<bool()>& done, const std::function<void()>& also = [] {}) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            host->update();
            join->update();
            also();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // A LAN host bound to 127.0.0.1 on the first LAN port, and a LAN search for it with the settings.
    void searchTheLanForAHostOnLoopback() {
        setMatchmakingSettings(settings);
        makeHost();
        ASSERT_TRUE(host->addBackendService("lan", "127.0.0.1", 22000));
        host->startHost("lan");
        makeJoin("lan");
        join->serverListFullUpdate("lan");
    }
    ServerData* listed() const { return heard.reports.empty() ? nullptr : heard.reports.back().record; }

    tarvos::test::ScopedEnv key{"TARVOS_MATCHNET_KEY", std::string("tarvos")};
    tarvos::test::LoopbackGuard guard;
    tarvos::test::FakeMatchmakingClock clock;
    tarvos::test::FakeHostResolver resolver;
    MatchmakingSettings settings;
    HostedGame game;
    std::unique_ptr<HostMatchmaking> host;
    std::unique_ptr<JoinMatchmaking> join;
    tarvos::test::FakeServerListListener heard;
};

TEST_F(EndToEnd, ALanHostIsListedWithItsPlayersThroughTheKeyMap) {
    std::optional<tarvos::test::PortLock> lanPorts = tarvos::test::PortLock::lanRange();
    ASSERT_TRUE(lanPorts.has_value());
    // A server another test started answers the same broadcast on the same port, and shares its datagrams.
    if (tarvos::test::PortLock::heldElsewhere(tarvos::test::PortLock::kLanFirst))
        GTEST_SKIP() << "another program holds the first LAN port";
    ASSERT_NO_FATAL_FAILURE(searchTheLanForAHostOnLoopback());
    ASSERT_TRUE(frames([&] { return listed() != nullptr; }));
    ServerData& record = *listed();
    EXPECT_EQ(record.getServiceId(), "lan");
    EXPECT_EQ(record.getQueryPort(), 22000u);
    EXPECT_EQ(record.getStringData(KeyTypeServer, "hostname"), "Crossing Den");
    EXPECT_EQ(record.getStringData(KeyTypeServer, "mapname"), "Crossing");
    EXPECT_EQ(record.getStringData(KeyTypePlayer, 0, "playername"), "Able");
    EXPECT_EQ(record.getStringData(KeyTypePlayer, 1, "playername"), "Baker");
    EXPECT_EQ(record.getStringData(KeyTypePlayer, 1, "kills"), "4");
    EXPECT_EQ(record.getStringData(KeyTypeRules, "bot_skill"), "2");
    EXPECT_EQ(record.getStringData(KeyTypeServer, "password"), "(NONE)");
    host->stopHost("");
}

// A server bound to 127.0.0.1 receives a broadcast (its query port binds the any-address) and is listed at 127.0.0.1,
// where its game is reached: its answers leave from there, never from another address of the machine.
TEST_F(EndToEnd, AHostBoundToLoopbackIsFoundByABroadcastAndListedAtLoopback) {
    std::optional<tarvos::test::PortLock> lanPorts = tarvos::test::PortLock::lanRange();
    ASSERT_TRUE(lanPorts.has_value());
    if (tarvos::test::PortLock::heldElsewhere(tarvos::test::PortLock::kLanFirst))
        GTEST_SKIP() << "another program holds the first LAN port";
    settings.lanBroadcast = "127.255.255.255";
    ASSERT_NO_FATAL_FAILURE(searchTheLanForAHostOnLoopback());
    ASSERT_TRUE(frames([&] { return listed() != nullptr; })) << "the broadcast found no host";
    EXPECT_EQ(listed()->getAddress(), "127.0.0.1");
    EXPECT_EQ(listed()->getStringData(KeyTypeServer, "hostname"), "Crossing Den");
    host->stopHost("");
}

TEST_F(EndToEnd, AnInternetHostBeatsAnswersTheMastersChallengeAndIsListed) {
    UdpStandIn availability, heartbeats;
    tarvos::test::StandInMaster master{"tarvos"};
    settings.heartbeatHost = heartbeats.hostAndPort();
    setMatchmakingSettings(settings);
    std::snprintf(GSIACHostname, sizeof GSIACHostname, "%s", availability.hostAndPort().c_str());
    std::snprintf(SBOverrideMasterServer, sizeof SBOverrideMasterServer, "%s", master.hostAndPort().c_str());
    const std::optional<int> base = tarvos::test::PortLock::freeRun(1);
    ASSERT_TRUE(base.has_value());

    makeHost();
    ASSERT_TRUE(host->addBackendService("matchnet", "127.0.0.1", static_cast<unsigned>(*base)));
    host->startHost("matchnet");
    host->update();
    UdpStandIn::Datagram beat;
    ASSERT_TRUE(heartbeats.receive(beat));
    EXPECT_EQ(beat.bytes, "\\heartbeat\\" + std::to_string(*base) + "\\gamename\\tarvosnet");
    // The master's check: a basic query with a challenge, answered with the same key.
    ASSERT_TRUE(heartbeats.reply("\\basic\\\\secure\\Qx7pZa", beat));
    UdpStandIn::Datagram answer;
    bool answered = false;
    for (int i = 0; i < 400 && !answered; ++i) {
        host->update();
        answered = heartbeats.receive(answer, 5);
    }
    ASSERT_TRUE(answered);
    unsigned char challenge[] = {'Q', 'x', '7', 'p', 'Z', 'a'};
    gs_encrypt(reinterpret_cast<const unsigned char*>("tarvos"), 6, challenge, 6);
    char validate[16];
    gs_encode(challenge, 6, validate);
    EXPECT_NE(answer.bytes.find("\\hostname\\Crossing Den"), std::string::npos) << answer.bytes;
    EXPECT_NE(answer.bytes.find(std::string("\\validate\\") + validate + "\\weight\\"), std::string::npos) << answer.bytes;

    // The browsing side: the check answered Up, then the master lists the host without keys.
    std::thread responder([&] {
        UdpStandIn::Datagram query;
        if (availability.receive(query, 3000))
            availability.reply(tarvos::test::golden::availabilityReply(0), query);
    });
    IMatchmakingClock* fake = setMatchmakingClock(nullptr);  // the check waits in real time for the thread
    makeJoin("matchnet");
    setMatchmakingClock(fake);
    responder.join();
    join->serverListFullUpdate("matchnet");
    ASSERT_TRUE(master.accept());
    tarvos::test::MasterRequest request;
    ASSERT_TRUE(frames([&] { return master.readRequest(request, 5); }));
    EXPECT_EQ(request.gameName, "tarvosnet");
    EXPECT_EQ(request.clientGameName, "tarvosnetmac");
    namespace t = tarvos::test;
    const std::string list = t::listHead(t::addressBytes(127, 0, 0, 1), t::be16(6500), {}, {}) + std::string(1, '\x10') +
                             t::addressBytes(127, 0, 0, 1) + t::be16(static_cast<unsigned>(*base)) + t::endMarker();
    const std::string header = master.cryptHeader("", "key");  // keys the cipher: before encipher
    ASSERT_TRUE(master.send(header + master.encipher(list)));
    ASSERT_TRUE(frames([&] { return listed() && listed()->getStringData(KeyTypeServer, "hostname") != "(NONE)"; },
        [&] { clock.advance(1); }));
    ServerData& record = *listed();
    EXPECT_EQ(record.getServiceId(), "matchnet");
    EXPECT_EQ(record.getAddress(), "127.0.0.1");
    EXPECT_EQ(record.getQueryPort(), static_cast<unsigned>(*base));
    EXPECT_EQ(record.getStringData(KeyTypeServer, "hostname"), "Crossing Den");
    EXPECT_NE(record.getStringData(KeyTypeServer, "ping"), "");
    EXPECT_NE(record.getStringData(KeyTypeServer, "ping"), "-");
    host->stopHost("matchnet");
    UdpStandIn::Datagram exiting;
    ASSERT_TRUE(heartbeats.receive(exiting));
    EXPECT_EQ(exiting.bytes, beat.bytes + "\\statechanged\\2");
    GSIACHostname[0] = '\0';
    SBOverrideMasterServer[0] = '\0';
}

}  // namespace

}  // namespace quor::matchmaking
