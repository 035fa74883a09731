// The filter page's local test of 10,000 listed servers (ping, name, players, game type and map, each set, every
// server passing all five) against five plain case-insensitive prefix compares of the same fields with the same
// texts: the test should cost at most four times the compares.
#include "game/menu/frontend/FilterExpression.h"
#include "game/menu/frontend/FilterTexts.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using quor::gw::menu::FilterTexts;

// Numbers are held as text, so the plain compares can treat all five fields alike.
struct Server {
    std::string name, players, gameType, ping, map;
};

std::vector<Server> servers() {
    std::vector<Server> made;
    // Players run from 10 to 29, pings from 20 to 99 and map suffixes from 0 to 6; server 25 gets
    // players "15", ping "45" and map "Desert_Road_4".
    for (int n = 0; n < 10000; ++n)
        made.push_back({"ABC server number " + std::to_string(n), std::to_string(10 + n % 20), "CQ",
            std::to_string(20 + n % 80), "Desert_Road_" + std::to_string(n % 7)});
    return made;
}

FilterTexts texts() {
    FilterTexts made;
    made.texts = {"abc", "10", "100", "cq", "desert"};
    // The numeric texts are validated once here, after the texts are set, so this work stays
    // outside the timed loops.
    made.playersCode = quor::gw::menu::validateNumericFilter(made.texts[FilterTexts::Players], made.playersValue, 3);
    made.pingCode = quor::gw::menu::validateNumericFilter(made.texts[FilterTexts::Ping], made.pingValue, 4);
    return made;
}

bool startsWithIgnoringCase(const std::string& field, const std::string& text) {
    // This keeps field[i] in range below; an empty text matches any field.
    if (field.size() < text.size())
        return false;
    // The casts matter because tolower is undefined for a negative char other than EOF.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(field[i])) != std::tolower(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

void BM_LocalFilterTest(benchmark::State& state) {
    const std::vector<Server> listed = servers();
    const FilterTexts filter = texts();
    for (auto _ : state) {
        int passed = 0;
        for (const Server& s : listed)
            passed += filter.passes(s.name, s.players, s.gameType, s.ping, s.map);
        benchmark::DoNotOptimize(passed);
        // A server rejected early could skip later tests and make the figure too low, so a run
        // where any fails is reported as an error.
        if (passed != static_cast<int>(listed.size()))
            state.SkipWithError("every server should pass");
    }
}

void BM_PlainCompares(benchmark::State& state) {
    const std::vector<Server> listed = servers();
    const FilterTexts filter = texts();
    const auto& t = filter.texts;
    for (auto _ : state) {
        int passed = 0;
        // The & does not short-circuit, so all five compares run even after a mismatch. The count
        // is not checked: players "11", for one, does not start with "10".
        for (const Server& s : listed)
            passed += startsWithIgnoringCase(s.ping, t[FilterTexts::Ping]) &
                      startsWithIgnoringCase(s.name, t[FilterTexts::ServerName]) &
                      startsWithIgnoringCase(s.players, t[FilterTexts::Players]) &
                      startsWithIgnoringCase(s.gameType, t[FilterTexts::GameType]) &
                      startsWithIgnoringCase(s.map, t[FilterTexts::Map]);
        benchmark::DoNotOptimize(passed);
    }
}

BENCHMARK(BM_LocalFilterTest);
BENCHMARK(BM_PlainCompares);

}  // namespace
