// Reading a number data's text character by character, as a text node does every frame: an unchanged
// IntData formats its text once and then reads its cache, so it should cost at most twice what reading the
// same text from a StringData costs.
#include <benchmark/benchmark.h>

#include "menu/MenuClasses.h"
#include "menu/ValueData.h"
#include "tests/support/menu/RecordingSystem.h"

using namespace quor::vyne;

namespace {

constexpr int kValue = -1234567890;

int readAll(System& system, Data& data) {
    int sum = 0;
    for (int i = 0;; ++i) {
        const int c = data.character(system, i);
        if (c == 0)
            return sum;
        sum += c;
    }
}

void run(benchmark::State& state, Data& data, test::RecordingSystem& system) {
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(system, data));
    state.SetItemsProcessed(state.iterations() * data.stringLength(system));
}

void BM_IntDataText(benchmark::State& state) {
    registerMenuClasses();
    test::RecordingSystem system;
    IntData data(kValue);
    run(state, data, system);
}
BENCHMARK(BM_IntDataText);

void BM_StringDataText(benchmark::State& state) {
    registerMenuClasses();
    test::RecordingSystem system;
    StringData data("-1234567890");
    run(state, data, system);
}
BENCHMARK(BM_StringDataText);

}  // namespace
