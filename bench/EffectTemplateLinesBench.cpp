// Effect template property lines through their bindings: 20,000 lines of every argument type the effect
// templates read (bool, float, name, distribution, curve, vector) against as many plain float lines. The
// typed lines should take at most twice as long.
#include "core/ConsoleObject.h"
#include "fx/effects/EffectCommandSlots.h"
#include "fx/effects/EmitterTemplate.h"
#include "fx/effects/ParticleTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/template/ObjectTemplateManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

constexpr int kLines = 20000;

struct Line {
    IObjectTemplate* active;  // the template the binding acts on
    ConsoleObject* binding;
    std::string argument;
};

// A template manager in its slot with an emitter and a particle template, the effect commands registered.
struct EffectTemplates {
    EffectTemplates() {
        mManager =
            static_cast<ObjectTemplateManager*>(ObjectTemplateManager::create(IID_IObjectTemplateManager, nullptr));
        objectTemplateManager = mManager;
        mEmitter = static_cast<IObjectTemplate*>(EmitterTemplate::create(IID_IObjectTemplate, nullptr));
        mParticle = static_cast<IObjectTemplate*>(ParticleTemplate::create(IID_IObjectTemplate, nullptr));
        mainConsoleObjects.registerConsoleObjects(fx::effectCommands());
    }
    ~EffectTemplates() {
        mainConsoleObjects.unregisterConsoleObjects(fx::effectCommands());
        objectTemplateManager = nullptr;
        mEmitter->release();
        mParticle->release();
        mManager->release();
    }
    // The lines of the commands on the template, cycling through them.
    std::vector<Line> lines(IObjectTemplate* active, const std::vector<std::pair<const char*, const char*>>& commands) {
        mManager->setActiveObjectTemplate(active);
        std::vector<Line> result;
        for (int i = 0; i < kLines; ++i) {
            const auto& [name, argument] = commands[i % commands.size()];
            result.push_back({active, mainConsoleObjects.getConsoleObject("ObjectTemplate", name), argument});
        }
        return result;
    }

    ObjectTemplateManager* mManager;
    IObjectTemplate* mEmitter;
    IObjectTemplate* mParticle;
};

// A template becomes active when its first line comes, as a script's create line makes it.
void runLines(benchmark::State& state, IObjectTemplateManager& manager, const std::vector<Line>& lines) {
    for (auto _ : state) {
        for (const Line& line : lines) {
            if (manager.getActiveObjectTemplate() != line.active)
                manager.setActiveObjectTemplate(line.active);
            benchmark::DoNotOptimize(line.binding->execute(&line.argument, 1));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_PlainFloatLines(benchmark::State& state) {
    EffectTemplates templates;
    runLines(state, *templates.mManager, templates.lines(templates.mEmitter, {{"lodDistance", "1234.5678"}}));
}
BENCHMARK(BM_PlainFloatLines);

void BM_EveryArgumentTypeLines(benchmark::State& state) {
    EffectTemplates templates;
    std::vector<Line> lines = templates.lines(templates.mEmitter,
        {{"looping", "1"}, {"emitterSpeedScale", "0.25"}, {"template", "\"hot spark\""},
            {"timeToLive", "CRD_UNIFORM/1.5/2.25/1"}, {"intensityOverTime", "0/1|50/0.5|100/0"}});
    std::vector<Line> more = templates.lines(templates.mParticle, {{"sizeModifier", "1/0.5/2"}});
    lines.resize(kLines - kLines / 6);
    lines.insert(lines.end(), more.begin(), more.begin() + kLines / 6);
    runLines(state, *templates.mManager, lines);
}
BENCHMARK(BM_EveryArgumentTypeLines);

}  // namespace
