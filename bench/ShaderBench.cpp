// A cached shader load against a case-blind map look-up of the same name, and parsing a render shader file of
// 10,000 blocks against tokenising it alone.
#include "core/StringHelpers.h"
#include "rend/api/BSubShaderBuilder.h"
#include "rend/shader/ShaderHandler.h"
#include "rend/shader/ShaderManager.h"
#include "rend/shader/ShaderParser.h"
#include "rend/shader/TokenStream.h"
#include "tests/fakes/FakeRenderer.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

using namespace quor::tal2;
using namespace quor::tal2::rend;

namespace {

const std::string kName = "Shaders/Vehicles/Tank/Body";

// All 201 shaders are loaded before the timed loop, so each timed load repeats an earlier one and
// the handler's first-time work stays out of the figure.
void cachedShaderLoad(benchmark::State& state) {
    SmartPtr<ShaderManager> manager(new ShaderManager());
    SmartPtr<tarvos::test::FakeShaderHandler> handler(new tarvos::test::FakeShaderHandler());
    for (int i = 0; i < 200; ++i)
        handler->shaders["Shaders/Other/" + std::to_string(i)] =
            SmartPtr<IShader>(new tarvos::test::FakeShader("other", false));
    handler->shaders[kName] = SmartPtr<IShader>(new tarvos::test::FakeShader("body", false));
    manager->addHandler(handler.get());
    for (int i = 0; i < 200; ++i)
        SmartPtr<IShader>(manager->load("Shaders/Other/" + std::to_string(i)));
    SmartPtr<IShader>(manager->load(kName));
    for (auto _ : state) {
        IShader* shader = manager->load(kName);
        benchmark::DoNotOptimize(shader);
        // Gives back the reference from this iteration's load, so that the count does not grow
        // with the number of iterations.
        shader->release();
    }
}
BENCHMARK(cachedShaderLoad);

void caseBlindMapLookup(benchmark::State& state) {
    // Holds the same 201 names as the shader benchmark, so both look-ups search a set of equal
    // size for the same key.
    std::map<std::string, int, NoCaseStringCompare> map;
    for (int i = 0; i < 200; ++i)
        map["Shaders/Other/" + std::to_string(i)] = i;
    map[kName] = 1;
    for (auto _ : state) {
        auto found = map.find(kName);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(caseBlindMapLookup);

// Both file benchmarks use this text of about 1 MB, so the difference between their times is what
// parsing adds to tokenising.
std::string generatedFile() {
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "subshader block" + std::to_string(i) +
                " Bench/Base {\n\tLighting true;\n\tAlpha 0.5;\n\tColor 1 0.5 0 ;\n\tMap \"Textures/a b\";\n}\n";
    return text;
}

class NullBuilder : public RefCountedOn<BSubShaderBuilder<ISubShaderBuilder>, ISubShaderBuilder> {
public:
    // The same word as the part before the slash in the generated blocks' Bench/Base.
    std::string getName() override { return "Bench"; }
    bool beginShader(const std::string&, const std::string&) override {
        // Drops the previous block's parameters, which would otherwise pile up over 10,000 blocks.
        clearParams();
        return true;
    }
    // No shader is made, so the time measured is that of reading the blocks and not of building
    // anything from them.
    IShader* endShader() override { return nullptr; }
};

void parseFile(benchmark::State& state) {
    const std::string text = generatedFile();
    SmartPtr<ShaderManager> manager(new ShaderManager());
    SmartPtr<NullBuilder> builder(new NullBuilder());
    manager->addBuilder(builder.get());
    // The global borrows the local manager while the parser runs. It is cleared after the loop,
    // before the manager goes away, so no dangling pointer is left for a later benchmark.
    shaderManager = manager.get();
    SmartPtr<ShaderHandler> handler(new ShaderHandler());
    for (auto _ : state) {
        // A new parser for each iteration starts from the beginning of the text with no state from
        // the last one.
        ShaderParser parser(*handler);
        parser.parse(static_cast<std::uint32_t>(text.size()), text.data(), "Shaders/bench");
    }
    shaderManager = nullptr;
}
BENCHMARK(parseFile)->Unit(benchmark::kMillisecond);

void tokeniseFile(benchmark::State& state) {
    const std::string text = generatedFile();
    for (auto _ : state) {
        TokenStream tokens;
        tokens.init(static_cast<std::uint32_t>(text.size()), text.data());
        // Using the count keeps the compiler from dropping the tokenising as work without a
        // result.
        benchmark::DoNotOptimize(tokens.getTokensLeft());
    }
}
BENCHMARK(tokeniseFile)->Unit(benchmark::kMillisecond);

}  // namespace
