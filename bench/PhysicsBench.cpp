// The node manager's integration alone, over a few thousand rigid bodies that never touch anything: all
// resting (asleep after their hundred quiet steps, so each costs only the test that skips it), all falling
// through the air with box drag and a slow spin, and half of each. No contact is made and no collision
// response runs: bench_server_tick times a whole tick with its collision passes.
#include <benchmark/benchmark.h>

#include "bench/BenchWorld.h"

#include "core/ClassManager.h"
#include "core/MemoryPool.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IGeometry.h"
#include "world/object/Object.h"
#include "world/object/ObjectManager.h"
#include "world/physics/PhysicsMemory.h"
#include "world/physics/BasicPhysicsSystem.h"
#include "world/physics/PhysicsNode.h"
#include "world/physics/PhysicsNodeManager.h"

#include <vector>

using namespace quor::tal2;
using namespace quor::tal2::world;

namespace {

constexpr float kStep = 1.0f / 30;

class BoxGeometry final : public RefCounted<geom::IGeometry> {
public:
    BoxGeometry() {
        mBox.mMin = Vec3(-1, -0.5f, -2);
        mBox.mMax = Vec3(1, 0.5f, 2);
    }
    void draw(rend::IRenderView*, rend::IRenderContext*) override {}
    int getSortMode() override { return 0; }
    geom::IGeometryTemplate* getTemplate() override { return nullptr; }
    const LocalBoundingBox& getBoundingBox() override { return mBox; }
    float getRadius() override { return 2.3f; }
    void setTransformation(const Mat4&) override {}
    void setIntensity(float, float) override {}

private:
    LocalBoundingBox mBox;
};

// The engine's core, the object and physics pools, and the physics system in its slot.
class PhysicsWorld {
public:
    PhysicsWorld() {
        registerWorldModules();
        initPhysicsMemory();
        objectManager =
            static_cast<IObjectManager*>(classManager->createInstance(CID_ObjectManager, IID_IObjectManager, nullptr));
        basicPhysicsSystem = new BasicPhysicsSystem();
    }

    // count bodies listed with the manager; one in every fallingEvery falls (0: none), the others rest.
    void populate(PhysicsNodeManager& manager, int count, int fallingEvery) {
        for (int i = 0; i < count; ++i) {
            const bool falling = fallingEvery > 0 && i % fallingEvery == 0;
            auto* object = new CompositeObject(nullptr);
            object->setAbsolutePosition(Pos3(float(i % 64) * 8, 100, float(i / 64) * 8));
            object->setComponent(geom::IID_IGeometry, mBox);
            SmartPtr<PhysicsNode> node(new PhysicsNode());
            node->setCompositeObject(object);
            object->setComponent(IID_IPhysicsNode, node);
            if (falling)
                node->setRotationalSpeed(Vec3(0, 0.3f, 0.1f));
            else
                node->setGravityModifier(0);
            manager.addPhysicsNode(node);
        }
        // The resting ones fall asleep.
        for (int i = 0; i < PhysicsNode::mFramesBeforeSafeToSleep; ++i)
            manager.update(kStep, 0, nullptr);
    }

private:
    SmartPtr<BoxGeometry> mBox{new BoxGeometry()};
};

PhysicsWorld& world() {
    static PhysicsWorld instance;
    return instance;
}

// Arguments: the number of bodies; one in every n falls (0: none, 1: all), the others sleep.
void BM_NodeManagerStepWithoutContacts(benchmark::State& state) {
    SmartPtr<PhysicsNodeManager> manager(new PhysicsNodeManager());
    world().populate(*manager, int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        manager->update(kStep, 0, nullptr);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NodeManagerStepWithoutContacts)
    ->ArgNames({"bodies", "fallingEvery"})
    ->Args({4096, 0})
    ->Args({4096, 1})
    ->Args({4096, 2});

}  // namespace
