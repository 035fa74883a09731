// A pooled allocation is a scan of at most eight size limits and a free-list pop; a pooled free a range
// test per pool and a push. Compared with the heap for the same sizes.
#include "core/Malloc.h"
#include "core/SmallObjectPools.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using quor::tal2::Malloc;
using quor::tal2::SmallObjectPools;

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
BENCHMARK(PooledAllocateAndFree)->Arg(8)->Arg(32)->Arg(200)->Arg(1000);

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
BENCHMARK(HeapAllocateAndFree)->Arg(8)->Arg(32)->Arg(200)->Arg(1000);

}  // namespace
