// A 32-player hosted game's answer to a status query, through the hosting service and the query layer into a
// memory sink (no system call), the game's callbacks filling nothing (the record is prepared once), against one
// snprintf of the same text into a buffer: the answer should cost at most 3 times that. The "allocations"
// counter is the heap allocations of one timed answer, counted where the build keeps the standard operator new
// (with the pooled one, which this file cannot replace, it is -1).
#include "bench/CountedNew.h"
#include "game/matchmaking/MatchmakingHost.h"
#include "game/matchmaking/MatchnetHost.h"
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/QueryReporting.h"
#include "platform/mac/Sockets.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/HostRecords.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

using tarvos::bench::allocations;
using tarvos::bench::kCounted;

namespace {

namespace mm = quor::matchmaking;
namespace psock = PSL::sockets;

char sink[16384];
std::size_t sinkUsed = 0;
std::size_t sinkBytes = 0;
std::size_t sinkPackets = 0;

void toMemory(int, const char* data, int length, const psock::sockaddr_in&) {
    if (sinkUsed + static_cast<std::size_t>(length) > sizeof sink)
        sinkUsed = 0;
    std::memcpy(sink + sinkUsed, data, static_cast<std::size_t>(length));
    sinkUsed += static_cast<std::size_t>(length);
    sinkBytes += static_cast<std::size_t>(length);
    ++sinkPackets;
}

// The same lines as the answer carries, as one format's arguments.
std::string answerText(const mm::ServerData& record) {
    std::string text;
    for (int type : {mm::KeyTypeBasic, mm::KeyTypeServer, mm::KeyTypeRules})
        for (const auto& [key, value] : record.getMapFromKey(type))
            text += "\\" + key.second + "\\" + value;
    for (int type : {mm::KeyTypePlayer, mm::KeyTypeTeam})
        for (const auto& [key, value] : record.getMapFromKey(type))
            text += "\\" + key.second + "_" + std::to_string(key.first) + "\\" + value;
    return text + "\\final\\";
}

struct Host {
    Host() {
        mm::MatchmakingSettings settings;
        mm::setMatchmakingSettings(settings);
        mm::setQrPacketSink(toMemory);
        tarvos::test::hostrecords::thirtyTwoPlayers(host.getServerData());
        service.start();
    }
    ~Host() {
        service.stop();
        mm::setQrPacketSink(nullptr);
    }
    mm::MatchmakingHost host{mm::HostCallbacks{}, "tarvosnet", "tarvosnet"};
    mm::matchnet::MatchnetHost service{"lan", &host, "127.0.0.1", 0};
};

void StatusAnswer(benchmark::State& state) {
    Host host;
    if (!host.service.active()) {
        state.SkipWithError("the query layer did not start");
        return;
    }
    psock::sockaddr_in from{};
    from.sin_family = psock::AF_INET;
    from.sin_addr.s_addr = psock::htonl(0x7f000002u);
    char query[] = "\\status\\";
    long perAnswer = 0;
    std::size_t bytes = 0, packets = 0;
    tarvos::test::FakeMatchmakingClock clock;
    // A browser that has echoed its challenge: the full answer.
    mm::qrDefaultRecord()->senders.remember(from.sin_addr.s_addr, from.sin_port, mm::current_time());
    for (auto _ : state) {
        clock.advance(1000);  // no flood: every query is answered
        const long before = allocations.load(std::memory_order_relaxed);
        const std::size_t start = sinkBytes, firstPacket = sinkPackets;
        mm::qr_parse_query(nullptr, query, 8, reinterpret_cast<const psock::sockaddr*>(&from));
        perAnswer = allocations.load(std::memory_order_relaxed) - before;
        bytes = sinkBytes - start;
        packets = sinkPackets - firstPacket;
        benchmark::DoNotOptimize(sink);
    }
    // The packets' numbers end the bytes: the query id's digits grow with the run's count of answers.
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["packets"] = static_cast<double>(packets);
    state.counters["allocations"] = kCounted ? static_cast<double>(perAnswer) : -1.0;
}
BENCHMARK(StatusAnswer);

void SnprintfOfTheSameText(benchmark::State& state) {
    Host host;
    const std::string text = answerText(host.host.getServerData());
    char out[8192];
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%s", text.c_str()));
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(SnprintfOfTheSameText);

}  // namespace
