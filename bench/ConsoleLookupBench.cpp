// Console command look-up over a registry of about two thousand bindings (the size of the game's).
#include "core/ConsoleBinding.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace quor::tal2;

struct Registry {
    Registry() {
        for (int object = 0; object < 40; ++object) {
            objectNames.push_back("Object" + std::to_string(object));
            for (int member = 0; member < 50; ++member)
                memberNames.push_back("member" + std::to_string(member) + "Name");
        }
        for (int object = 0; object < 40; ++object) {
            SetConsoleClassDefaults defaults(objectNames[object].c_str(), 2);
            for (int member = 0; member < 50; ++member) {
                console::ConsoleRow row = console::method(memberNames[object * 50 + member].c_str(), [](int v) { return v; });
                owned.emplace_back(row.binding());
                list.push_back(row.binding());
            }
        }
        registry.registerConsoleObjects(list);
    }
    std::vector<std::string> objectNames, memberNames;
    std::vector<std::unique_ptr<ConsoleObject>> owned;
    ConsoleObjectList list;
    ConsoleObjects registry;
};

void BM_LookupMixedCase(benchmark::State& state) {
    static Registry r;
    for (auto _ : state)
        benchmark::DoNotOptimize(r.registry.getConsoleObject("OBJECT17", "MEMBER23name"));
}
BENCHMARK(BM_LookupMixedCase);

void BM_LookupPropertyGetForm(benchmark::State& state) {
    static Registry r;
    for (auto _ : state)
        benchmark::DoNotOptimize(r.registry.getConsoleObject("object3", "getMember7Name"));
}
BENCHMARK(BM_LookupPropertyGetForm);

}  // namespace
