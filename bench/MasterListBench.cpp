// Taking a master's list of 10,000 servers in memory (five basic keys: the host name in line, game type and map
// as shared values, two counts as bytes), deciphered and parsed in the list's 4096-byte receives, against what it
// cannot do without: deciphering the same bytes in the same receives and filing the same servers' values straight
// into records (SBAllocServer and SBServerAddKeyValue). The list should cost at most half as much again as that
// (bench/goals, row master_list). The filing alone (BM_FileSameServers) leaves out the cipher, a byte at a time
// by its nature: more than a third of the list's time.
#include "game/matchmaking/client/AvailabilityCheck.h"
#include "game/matchmaking/client/ServerList.h"
#include "tests/support/ListEncipher.h"
#include "tests/support/StandInMaster.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

namespace mm = quor::matchmaking;
using namespace std::string_literals;

constexpr int kServers = 10000;
const char* const kGameTypes[] = {"conquest", "coop", "team", "capture"};
const char* const kMaps[] = {"Hill", "Coast", "Desert", "Forest", "City", "Island"};

struct Texts {
    std::string name, players, most;
};

struct MasterList {
    MasterList() {
        using namespace tarvos::test;
        std::string plain = listHead(addressBytes(1, 2, 3, 4), be16(6500),
            {{0, "hostname"}, {0, "gametype"}, {0, "mapname"}, {1, "numplayers"}, {1, "maxplayers"}},
            {"conquest", "coop", "team", "capture", "Hill", "Coast", "Desert", "Forest", "City", "Island"});
        for (int s = 0; s < kServers; ++s) {
            const Texts t{"Server number " + std::to_string(s), std::to_string(s % 64), std::to_string(s % 200)};
            texts.push_back(t);
            plain += "\x40"s + addressBytes(10, s >> 16, (s >> 8) & 0xFF, s & 0xFF) + "\xFF"s + text(t.name) +
                     char(s % 4) + char(4 + s % 6) + char(s % 64) + char(s % 200);
        }
        plain += endMarker();
        const unsigned char key[8] = {'c', 'h', 'a', 'l', 'l', 'e', 'n', 'g'};
        mm::GOACryptInit(&keyed, key, 8);
        mm::GOACryptState sender = keyed;
        enciphered = plain;
        encipherList(sender, reinterpret_cast<unsigned char*>(enciphered.data()), enciphered.size());
    }
    std::vector<Texts> texts;
    std::string enciphered;
    mm::GOACryptState keyed{};
};

const MasterList& masterList() {
    static const MasterList made;
    return made;
}

void BM_MasterListParse(benchmark::State& state) {
    const MasterList& source = masterList();
    mm::GSIACResult = mm::AvailabilityUp;
    mm::SBServerList list{};
    mm::SBServerListInit(&list, "tarvos", "tarvos", "tarvos", 0, nullptr, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        mm::SBServerListClear(&list);
        mm::SBServerListDisconnect(&list);
        list.inBuffer = static_cast<unsigned char*>(std::malloc(mm::kSBListBufferSize));
        list.state = mm::SBListTransfer;
        list.stage = mm::SBParseFixedHeader;
        list.cipher = source.keyed;
        state.ResumeTiming();
        for (std::size_t at = 0; at < source.enciphered.size() && list.state == mm::SBListTransfer;) {
            const std::size_t take = std::min(source.enciphered.size() - at, std::size_t(mm::kSBListBufferSize - list.inLength));
            std::memcpy(list.inBuffer + list.inLength, source.enciphered.data() + at, take);
            mm::GOADecrypt(&list.cipher, list.inBuffer + list.inLength, static_cast<int>(take));
            list.inLength += static_cast<int>(take);
            at += take;
            mm::SBListParse(&list);
        }
        if (mm::SBServerListCount(&list) != kServers)
            state.SkipWithError("the list did not parse whole");
    }
    mm::SBServerListCleanup(&list);
}
BENCHMARK(BM_MasterListParse)->Unit(benchmark::kMillisecond);

// The servers' values filed straight into records.
void fileServers(const MasterList& source, std::vector<mm::SBServer>& servers) {
    for (int s = 0; s < kServers; ++s) {
        mm::SBServer server = mm::SBAllocServer(nullptr, std::uint32_t(s), 0x3930);
        const Texts& t = source.texts[static_cast<std::size_t>(s)];
        mm::SBServerAddKeyValue(server, "hostname", t.name.c_str());
        mm::SBServerAddKeyValue(server, "gametype", kGameTypes[s % 4]);
        mm::SBServerAddKeyValue(server, "mapname", kMaps[s % 6]);
        mm::SBServerAddKeyValue(server, "numplayers", t.players.c_str());
        mm::SBServerAddKeyValue(server, "maxplayers", t.most.c_str());
        servers.push_back(server);
    }
}

// The filing, after deciphering the list's bytes in the same receives when decipher is true.
void fileSameServers(benchmark::State& state, bool decipher) {
    const MasterList& source = masterList();
    std::vector<mm::SBServer> servers;
    servers.reserve(kServers);
    std::vector<unsigned char> buffer(mm::kSBListBufferSize);
    for (auto _ : state) {
        state.PauseTiming();
        for (mm::SBServer& server : servers)
            mm::SBServerFree(&server);
        servers.clear();
        mm::GOACryptState cipher = source.keyed;
        state.ResumeTiming();
        for (std::size_t at = 0; decipher && at < source.enciphered.size();) {
            const std::size_t take = std::min(source.enciphered.size() - at, buffer.size());
            std::memcpy(buffer.data(), source.enciphered.data() + at, take);
            mm::GOADecrypt(&cipher, buffer.data(), static_cast<int>(take));
            benchmark::DoNotOptimize(buffer.data());
            at += take;
        }
        fileServers(source, servers);
    }
    for (mm::SBServer& server : servers)
        mm::SBServerFree(&server);
}

void BM_FileSameServers(benchmark::State& state) { fileSameServers(state, false); }
BENCHMARK(BM_FileSameServers)->Unit(benchmark::kMillisecond);

void BM_DecipherAndFileSameServers(benchmark::State& state) { fileSameServers(state, true); }
BENCHMARK(BM_DecipherAndFileSameServers)->Unit(benchmark::kMillisecond);

}  // namespace
