// Console scripts as levels are written: a generated script of template and object commands with one to
// four arguments of every parameter type, bound to plain setters, and one of variable assignments and
// if-blocks. Each run executes the whole text the way the script runner does (one level, script access);
// items per second are lines per second.
#include "bench/ConsoleScriptShape.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using namespace quor::tal2;
using namespace tarvos::bench;

void runScript(benchmark::State& state, io::OldConsole& console, const std::string& text, long expectedCalls) {
    const auto lines = std::count(text.begin(), text.end(), '\n');
    for (auto _ : state) {
        sink.calls = 0;
        console.incDepth();
        std::string result;
        console.executeLine(text, result, false, false, false, false, true);
        console.decDepth();
        if (!console.view().getOutputHistory().empty() || sink.calls != expectedCalls) {
            std::string first =
                console.view().getOutputHistory().empty() ? "" : console.view().getOutputHistory().front();
            state.SkipWithError(("the script did not run cleanly: " + first).c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

void BM_CommandScript(benchmark::State& state) {
    static Registry registry;
    static const std::string text = commandScript(registry, 100000);
    auto console = makeConsole();
    runScript(state, *console, text, 100000);
}
BENCHMARK(BM_CommandScript)->Unit(benchmark::kMillisecond);

void BM_VariableScript(benchmark::State& state) {
    static const std::string text = variableScript(20000);
    auto console = makeConsole();
    runScript(state, *console, text, 0);
}
BENCHMARK(BM_VariableScript)->Unit(benchmark::kMillisecond);

}  // namespace
