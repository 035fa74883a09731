#pragma once
// Servers as the matchmaking service reports them to the browsers' benchmarks: each a record of this game's
// values with a name, address and port of its own; and the services a lobby of those benchmarks reaches.
#include "game/api/GwMenu.h"
#include "game/api/IMatchmakingFactory.h"
#include "game/api/ISetup.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/ScopedSlot.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvos::bench {

inline std::vector<std::unique_ptr<tarvos::test::FakeServerData>> reportedServers(int count) {
    std::vector<std::unique_ptr<tarvos::test::FakeServerData>> made;
    for (int n = 0; n < count; ++n) {
        auto data = std::make_unique<tarvos::test::FakeServerData>("matchnet",
            "10.0." + std::to_string(n / 250) + "." + std::to_string(n % 250), 23000);
        data->server({{"hostname", ("Server number " + std::to_string(n)).c_str()}, {"hostport", "14567"},
            {"numplayers", "12"}, {"maxplayers", "32"}, {"ping", "45"}, {"mapname", "desert_road"},
            {"gametype", "conquest"}, {"dedicated", "1"}, {"status", "4"}, {"version", "1.61"}, {"gameId", "TARVOS"},
            {"password", "0"}, {"content_check", "1"}, {"reservedslots", "2"}});
        made.push_back(std::move(data));
    }
    return made;
}

// The fake matchmaking layer (its calls logged), root menu (joining on the internet) and setup, in their slots while
// the benchmark's lobby lives; a base, so that they are there before the lobby's own parts are made.
struct LobbyServices {
    LobbyServices() { root.internetJoin = true; }

    tarvos::test::CallLog log;
    tarvos::test::FakeMatchmakingFactory factory{log};
    tarvos::test::FakeGwMenu root;
    tarvos::test::FakeSetup setupFake;
    tarvos::test::ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setupFake};
    tarvos::test::ScopedSlot<quor::gw::GwMenu*> menuSlot{quor::gw::gwMenu, &root};
    tarvos::test::ScopedSlot<quor::matchmaking::IMatchmakingFactory*> factorySlot{
        quor::matchmaking::matchmakingFactory, &factory};
};

}  // namespace tarvos::bench
