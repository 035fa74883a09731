// A pooled allocation is a size-class table look-up and a free-list pop; a pooled free a range test over
// the head pools' block arrays and a push. Compared with the heap for the same sizes: one size of every
// size class, 8 bytes (served by the 32-byte class for its alignment), and two sizes past the pools.
// Compare the sides with --benchmark_enable_random_interleaving=true.
#include "core/Malloc.h"
#include "core/SmallObjectPools.h"
#include "platform/mac/Kernel.h"

#include <benchmark/benchmark.h>

#include <new>
#include <vector>

namespace {

using quor::tal2::Malloc;
using quor::tal2::SmallObjectPools;

void sizes(benchmark::internal::Benchmark* b) {
    for (int size : {6, 8, 12, 20, 32, 64, 96, 128, 200, 256, 257, 1000})
        b->Arg(size);
}

void PooledAllocateAndFree(benchmark::State& state) {
    SmallObjectPools pools;
    pools.build();
    const std::size_t size = std::size_t(state.range(0));
    std::vector<void*> blocks(1000);
    for (auto _ : state) {
        for (void*& p : blocks)
            p = pools.allocate(size, true);
        for (void* p : blocks)
            pools.deallocate(p, true);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(blocks.size()));
    pools.destroy();
}
BENCHMARK(PooledAllocateAndFree)->Apply(sizes);

void HeapAllocateAndFree(benchmark::State& state) {
    const std::size_t size = std::size_t(state.range(0));
    std::vector<void*> blocks(1000);
    for (auto _ : state) {
        for (void*& p : blocks)
            p = Malloc::malloc(size);
        for (void* p : blocks)
            Malloc::free(p);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(blocks.size()));
}
BENCHMARK(HeapAllocateAndFree)->Apply(sizes);

#if TARVOS_POOLED_NEW
constexpr const char* kOperators = "pooled";
#else
constexpr const char* kOperators = "library";
#endif

// The program's own global operators with the pools built as the core module builds them: the pooled
// path plus the main-thread test every call makes. Deletes are sized, as the compiler's and the standard
// containers' are.
void GlobalNewAndDelete(benchmark::State& state) {
    MacPrepareMainThread();
    quor::tal2::smallObjectPools.build();
    const std::size_t size = std::size_t(state.range(0));
    std::vector<void*> blocks(1000);
    for (auto _ : state) {
        for (void*& p : blocks)
            p = ::operator new(size);
        benchmark::DoNotOptimize(blocks.data());
        for (void* p : blocks)
            ::operator delete(p, size);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(blocks.size()));
    state.SetLabel(kOperators);
}
BENCHMARK(GlobalNewAndDelete)->Apply(sizes);

}  // namespace
