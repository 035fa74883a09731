// A bot's plan as the generators build it and the bot deletes it: 200 pooled statements (serial and
// parallel combiners, if, while, wait and plan end, with their conditions), made and deleted whole. The
// same classes are served once from their pools and once from the heap, and the ratio is reported.
#include "game/ai/path/MemoryPool.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPFlowControl.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace quor::gw::ai;

// 40 blocks of five statements under one root: 201 statements.
BAPStatement* buildPlan() {
    auto* root = new BAPCombinerSerial(1);
    for (int block = 0; block < 40; ++block) {
        auto* parallel = new BAPCombinerParallel(1);
        parallel->addStatement(new BAPFlowCWait(new BAPConFalse(), 1));
        parallel->addStatement(new BAPFlowCEnd(1, BAPFlowCEnd::FinishWhenTrue, new BAPConTrue()));
        auto* loop = new BAPFlowCWhile(new BAPConTrue(), parallel, 1);
        root->addStatement(new BAPFlowCIf(new BAPConTrue(), loop, nullptr, 1, false));
    }
    return root;
}

double buildAndDelete(bool fromHeap) {
    MemoryPool::s_fromHeap = fromHeap;
    const auto start = std::chrono::steady_clock::now();
    BAPStatement* plan = buildPlan();
    benchmark::DoNotOptimize(plan);
    delete plan;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PlanTreePooledAgainstHeap(benchmark::State& state) {
    const bool saved = MemoryPool::s_fromHeap;
    double pooled = 0.0, heap = 0.0;
    buildAndDelete(false);  // the pools' first chunks
    for (auto _ : state) {
        const double pooledTime = buildAndDelete(false);
        heap += buildAndDelete(true);
        pooled += pooledTime;
        state.SetIterationTime(pooledTime);
    }
    MemoryPool::s_fromHeap = saved;
    const double n = double(state.iterations());
    state.counters["pooled_us"] = pooled / n * 1e6;
    state.counters["heap_us"] = heap / n * 1e6;
    state.counters["heap/pooled"] = pooled > 0.0 ? heap / pooled : 0.0;
    state.SetItemsProcessed(state.iterations() * 201);
}
BENCHMARK(PlanTreePooledAgainstHeap)->UseManualTime();

}  // namespace
