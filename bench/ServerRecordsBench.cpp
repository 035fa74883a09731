// Filing a server list: 10,000 servers of 30 keys each, half of every server's values shared with all the
// others (map names, game types) and half its own (host names, counts), as server records with shared texts
// against one std::unordered_map<std::string, std::string> per server. The counter "bytes" is the heap the
// filed list holds (glibc's count of allocated bytes, taken before it is freed).
#include "game/matchmaking/client/ServerRecord.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kServers = 10000;
constexpr int kKeys = 30;

const char* const kKeyNames[kKeys] = {"hostname", "gamename", "gamever", "hostport", "mapname", "gametype",
    "gamevariant", "numplayers", "numteams", "maxplayers", "gamemode", "teamplay", "fraglimit", "teamfraglimit",
    "timeelapsed", "timelimit", "roundtime", "roundelapsed", "password", "groupid", "player_0", "score_0", "skill_0",
    "ping_0", "team_0", "deaths_0", "pid_0", "team_t0", "score_t0", "country"};

// The texts of every server, made before the timing: even keys shared by all, odd keys the server's own.
struct ServerTexts {
    ServerTexts() {
        values.resize(kServers);
        for (int s = 0; s < kServers; ++s)
            for (int k = 0; k < kKeys; ++k)
                values[s].push_back(k % 2 == 0 ? "Shared value of key " + std::to_string(k)
                                               : "Server " + std::to_string(s) + " value " + std::to_string(k));
    }
    std::vector<std::vector<std::string>> values;
};

const ServerTexts& texts() {
    static const ServerTexts made;
    return made;
}

std::size_t heapInUse() { return mallinfo2().uordblks; }

void BM_FileServerRecords(benchmark::State& state) {
    using namespace quor::matchmaking;
    const ServerTexts& t = texts();
    std::vector<SBServer> servers(kServers);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        for (int s = 0; s < kServers; ++s) {
            servers[s] = SBAllocServer(nullptr, static_cast<std::uint32_t>(s), 0x3930);
            for (int k = 0; k < kKeys; ++k)
                SBServerAddKeyValue(servers[s], kKeyNames[k], t.values[s][k].c_str());
        }
        bytes = heapInUse() - before;
        benchmark::DoNotOptimize(servers.data());
        for (SBServer& server : servers)
            SBServerFree(&server);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FileServerRecords)->Unit(benchmark::kMillisecond);

void BM_FileUnorderedMaps(benchmark::State& state) {
    const ServerTexts& t = texts();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        std::vector<std::unordered_map<std::string, std::string>> servers(kServers);
        for (int s = 0; s < kServers; ++s)
            for (int k = 0; k < kKeys; ++k)
                servers[s][kKeyNames[k]] = t.values[s][k];
        bytes = heapInUse() - before;
        benchmark::DoNotOptimize(servers.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FileUnorderedMaps)->Unit(benchmark::kMillisecond);

}  // namespace
