// Resolving the bots' information handles against reading the same records from a plain pointer array:
// 4,096 records, visited in a shuffled order, each resolved record's position read.
#include "core/SmartPtr.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using namespace quor::gw::ai;

constexpr int kRecords = 4096;

// The same records reached two ways: handles[i] and pointers[i] name one record, before and after
// the shuffle.
struct Records {
    Records() : manager(new InformationManager()) {
        for (int i = 0; i < kRecords; ++i) {
            auto* record = new InformationDummy(quor::tal2::Pos3(float(i), 0.0f, 0.0f), 1, 0);
            handles.push_back(manager->insert(record));
            pointers.push_back(record);
        }
        std::vector<int> order(kRecords);
        for (int i = 0; i < kRecords; ++i)
            order[i] = i;
        // The fixed seed repeats the order from run to run. One order rearranges both arrays, so
        // both benchmarks visit the records in the same sequence and differ in how they reach
        // them.
        std::shuffle(order.begin(), order.end(), std::mt19937(7));
        std::vector<unsigned int> h;
        std::vector<Information*> p;
        for (int i : order)
            h.push_back(handles[i]), p.push_back(pointers[i]);
        handles.swap(h);
        pointers.swap(p);
    }
    quor::tal2::SmartPtr<InformationManager> manager;
    std::vector<unsigned int> handles;
    std::vector<Information*> pointers;
};

// Built on the first call and shared by both benchmarks, so they read the same objects at the same
// addresses.
Records& records() {
    static Records made;
    return made;
}

void BM_ResolveHandles(benchmark::State& state) {
    Records& r = records();
    for (auto _ : state) {
        float sum = 0.0f;
        for (unsigned int handle : r.handles)
            if (Information* record = r.manager->lookUp(handle))
                sum += record->getPosition().x;
        // Keeps the sum in use; otherwise the compiler could drop the reads being timed.
        benchmark::DoNotOptimize(sum);
    }
    // Makes the reported rate one of records: 10 iterations count as 40,960 items.
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ResolveHandles);

void BM_ReadPointerArray(benchmark::State& state) {
    Records& r = records();
    for (auto _ : state) {
        float sum = 0.0f;
        // The null test mirrors the one on lookUp's result, so the two loops differ only in the
        // lookup.
        for (Information* record : r.pointers)
            if (record)
                sum += record->getPosition().x;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReadPointerArray);

}  // namespace
