#pragma once
// Servers as the matchmaking service reports them to the browsers' benchmarks: each a record of this game's
// values with a name, address and port of its own.
#include "tests/fakes/FakeMatchmaking.h"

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

}  // namespace tarvos::bench
