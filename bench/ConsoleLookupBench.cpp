// Console command look-up over a registry of about two thousand bindings (the size of the game's), with
// the keys drawn from all of them in a shuffled order.
#include "core/ConsoleBinding.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace quor::tal2;

// Forty objects with fifty members each make 2000 bindings; every object has its own copies of the
// same fifty member names.
struct Registry {
    Registry() {
        // All names are stored before any binding is made: a growing vector moves its strings,
        // which would invalidate the c_str() pointers handed to the bindings below.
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
    // Members are destroyed in reverse order, so the registry and the list go before the owned
    // bindings, and the names those point to go last.
    std::vector<std::string> objectNames, memberNames;
    std::vector<std::unique_ptr<ConsoleObject>> owned;
    ConsoleObjectList list;
    ConsoleObjects registry;
};

// Each (object, member) pair of the registry once, in a shuffled order, in the case the form asks for.
struct Keys {
    enum Form { MixedCase, PropertyGet };
    Keys(const Registry& r, Form form) {
        for (int object = 0; object < 40; ++object)
            for (int member = 0; member < 50; ++member) {
                std::string objectName = r.objectNames[object];
                std::string memberName = r.memberNames[object * 50 + member];
                // MixedCase turns Object7 and member3Name into OBJECT7 and Member3Name, which
                // match the registered names only when case is ignored.
                if (form == MixedCase) {
                    for (char& c : objectName)
                        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                    memberName[0] = 'M';
                } else {
                    // The registered name has no prefix: member3Name becomes getmember3Name, then
                    // index 3, the first letter after "get", is raised to give getMember3Name.
                    memberName = "get" + memberName;
                    memberName[3] = 'M';
                }
                pairs.emplace_back(objectName, memberName);
            }
        // The fixed seed repeats the same order on each run.
        std::shuffle(pairs.begin(), pairs.end(), std::mt19937(11));
    }
    std::vector<std::pair<std::string, std::string>> pairs;
};

Registry& registry() {
    // Built on the first call, before the timed loop, and shared by both benchmarks.
    static Registry r;
    return r;
}

void lookUp(benchmark::State& state, Keys::Form form) {
    Registry& r = registry();
    const Keys keys(r, form);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [object, member] = keys.pairs[i];
        benchmark::DoNotOptimize(r.registry.getConsoleObject(object, member));
        // Wraps from 1999 to 0 without a division in the timed loop.
        i = i + 1 == keys.pairs.size() ? 0 : i + 1;
    }
}

void BM_LookupMixedCase(benchmark::State& state) { lookUp(state, Keys::MixedCase); }
BENCHMARK(BM_LookupMixedCase);

void BM_LookupPropertyGetForm(benchmark::State& state) { lookUp(state, Keys::PropertyGet); }
BENCHMARK(BM_LookupPropertyGetForm);

}  // namespace
