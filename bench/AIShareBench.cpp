// The AI's share of a server frame on the demo level hosted as a co-operative game (tests/milestone/CoopGame.h)
// with 8, 32 and 64 bots: the time of a frame, and the part of it the profiler's "AI" timer (the AI's tick and
// action inside the game server's tick) measured. The bots fill, spawn and play for a minute of server time
// before the measured frames. No pass or fail. The engine starts once in a process and a game keeps its bot
// count: each count runs in a process of its own (bench/ai-share runs all three).
#include <benchmark/benchmark.h>

#include "core/Profiler.h"
#include "tests/milestone/CoopGame.h"

#include <string>

namespace {

using tarvos::test::CoopGame;

constexpr float kSettleSeconds = 60.0f;

double aiShare() {
    using quor::tal2::Profiler;
    Profiler* profiler = quor::tal2::profiler;
    if (!profiler)
        return 0.0;
    const unsigned id = profiler->getIdFromName("AI");
    const Profiler::Timer& root = profiler->rootTimer();
    Profiler::Timer* node =
        id == Profiler::kNoId ? nullptr : profiler->findTimer(const_cast<Profiler::Timer*>(&root), id);
    return node && root.totalTime ? double(node->totalTime) / double(root.totalTime) : 0.0;
}

void BM_AIShareOfFrame(benchmark::State& state) {
    const int bots = int(state.range(0));
    // Never destroyed: at the process's end the engine's own statics may already be gone.
    static CoopGame* game = nullptr;
    static int made = 0;
    if (made != 0 && made != bots) {
        state.SkipWithError(
            ("one bot count per process: run with --benchmark_filter=bots:" + std::to_string(bots) + "/").c_str());
        return;
    }
    if (!game) {
        CoopGame::Options options;
        options.maxBots = bots;
        game = new CoopGame(options);
        made = bots;
        if (game->hosted())
            game->runUntil([] { return false; }, kSettleSeconds);
    }
    const int present = int(game->bots().size());
    if (!game->hosted() || present == 0) {
        state.SkipWithError(
            (game->hosted() ? std::string("the co-operative game has no bots") : "not hosted: " + game->status())
                .c_str());
        return;
    }
    quor::tal2::Profiler* profiler = quor::tal2::profiler;
    if (profiler) {
        profiler->setEnable(true);
        profiler->clearTimers();
    }
    for (auto _ : state) {
        if (profiler)
            profiler->startGlobalTimer();
        game->tick();
        if (profiler)
            profiler->stopGlobalTimer();
    }
    state.counters["bots"] = present;
    state.counters["aiShare"] = aiShare();
}
BENCHMARK(BM_AIShareOfFrame)->ArgName("bots")->Arg(8)->Arg(32)->Arg(64)->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
