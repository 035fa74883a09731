// The rotate mode's turn of 1,000 selected objects about the first, alone and during a drag, against the same two
// sets per object made directly (the transformation turned, then the position orbited), with the turn and the
// pivot worked out once; the goal is at most 2x for either. Ratios are read from one run with both sides interleaved:
//   bench_rotate_selection --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include "bench/BenchWorld.h"

#include "tools/editors/EditorUtils.h"
#include "tools/editors/RotationModifier.h"
#include "world/api/IObjectManager.h"
#include "world/object/Object.h"

#include <random>
#include <vector>

using namespace quor::tal2;
using namespace quor::tal2::world;

namespace {

constexpr int kObjects = 1000;
constexpr float kDegrees = 0.5f;
const Vec3 kAxis(0, 1, 0);

struct Selection {
    Selection() {
        registerWorldModules();
        objectManager = static_cast<IObjectManager*>(
            classManager->createInstance(CID_ObjectManager, IID_IObjectManager, nullptr));
        std::mt19937 random(7);
        std::uniform_real_distribution<float> spread(-50.0f, 50.0f);
        for (int i = 0; i < kObjects; ++i) {
            auto* object = new PlayerObject(nullptr);
            object->mId = getObjectManagerForImpl()->getNewID();
            object->setAbsolutePosition(Pos3(1024 + spread(random), 10 + spread(random) / 10, 1024 + spread(random)));
            list.push_back(object);
        }
    }
    tool::SelectionList list;
};

Selection& selection() {
    static Selection* instance = new Selection();  // lives until the program ends
    return *instance;
}

void BM_RotateSelection(benchmark::State& state) {
    Selection& s = selection();
    tool::OrientationModifier rotate;
    for (auto _ : state)
        rotate.rotateSelection(kAxis, kDegrees, s.list);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_RotateSelection);

// The same turns during a right-button drag: the drag's open edit records each object once and finds it again in
// every later turn. Released after the run, it commits.
void BM_RotateSelectionInADrag(benchmark::State& state) {
    Selection& s = selection();
    tool::OrientationModifier rotate;
    tool::RandParameters parameters;
    rotate.onMouseRight({true, tool::ModifierNone}, parameters, s.list, nullptr);
    for (auto _ : state)
        rotate.rotateSelection(kAxis, kDegrees, s.list);
    rotate.onMouseRight({false, tool::ModifierNone}, parameters, s.list, nullptr);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_RotateSelectionInADrag);

void BM_SetsMadeDirectly(benchmark::State& state) {
    Selection& s = selection();
    Mat4 turn;
    setRotateAboutLine(turn, kDegrees, kAxis);
    for (auto _ : state) {
        const Vec3 pivot = s.list.front()->getAbsolutePosition();
        for (IObject* object : s.list) {
            Mat4 transformation = object->getAbsoluteTransformation();
            transformation.rotMult(transformation, turn);
            object->setAbsoluteTransformation(transformation);
            Vec3 offset;
            turn.rotateVec(Vec3(object->getAbsolutePosition()) - pivot, offset);
            object->setAbsolutePosition(pivot + offset);
        }
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_SetsMadeDirectly);

}  // namespace
