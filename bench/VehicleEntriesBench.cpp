// One move goal for 64 tank bots, run by the tank's driving entry (Full detail: manoeuvre decision, control
// law, the terrain look-ahead of 42 normals) and by the Light entry (placing the tank along its strategic
// path). Each tick runs all 64 once; the Light/Full cost per tick is reported.
#include "core/ClassManager.h"
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"
#include "game/ai/entry/ReducedDetailEntries.h"
#include "game/ai/entry/TankEntries.h"
#include "game/ai/plan/BAPAMoveToDirect.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/InformationManager.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeAIWorld.h"
#include "tests/fakes/FakeBotMoves.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/fakes/FakeTerrain.h"
#include "world/object/Object.h"
#include "world/object/ObjectManager.h"
#include "world/api/WorldModules.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace quor::gw::ai;
using namespace tarvos::test;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// With 10 between neighbours, the tanks stand at x = 0 to 630.
constexpr int kBots = 64;

// World objects come from the object module's pools and are registered with an object manager.
class PoolClasses final : public quor::tal2::RefCounted<quor::tal2::IClassServer> {
public:
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override {
        using namespace quor::tal2;
        classes.emplace_back(CID_MemoryPool, "quor.tal2.MemoryPool.Standard", standardFactory<quor::tal2::MemoryPool>);
        classes.emplace_back(CID_MemoryPoolNull, "quor.tal2.MemoryPool.Null",
            standardFactory<quor::tal2::MemoryPoolNull>);
    }
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}

private:
    ~PoolClasses() override = default;
};

// Swaps the global class registry for one of its own while it lives and puts the earlier one back
// at the end, so the lifetimes of two such objects must nest.
struct WorldObjects {
    WorldObjects() : savedClasses(quor::tal2::classManager), module(quor::tal2::world::newObjectModule()) {
        quor::tal2::classManager = classes.get();
        quor::tal2::SmartPtr<PoolClasses> pools(new PoolClasses());
        classes->registerServer(pools);
        classes->registerServer(module);
        // A pool asked for by interface alone is now a MemoryPoolNull; the standard pool has to be
        // requested by its class id or name.
        classes->setDefaultClass(quor::tal2::IID_IMemoryPool, quor::tal2::CID_MemoryPoolNull);
        module->init();
        manager.reset(new quor::tal2::world::ObjectManager());
        quor::tal2::world::objectManager = manager.get();
        manager->initGrid(quor::tal2::Vec2(0, 0), quor::tal2::Vec2(1024, 1024), 0, Vec3());
    }
    // Undoes the constructor backwards: the objects go while manager, module and registry are
    // still in place, and the saved registry returns after the module has closed.
    ~WorldObjects() {
        manager->deleteAllRegisteredObjects();
        quor::tal2::world::objectManager = nullptr;
        manager.reset();
        module->close();
        quor::tal2::classManager = savedClasses;
    }
    quor::tal2::IClassManager* savedClasses;
    quor::tal2::SmartPtr<quor::tal2::ClassManager> classes{new quor::tal2::ClassManager()};
    quor::tal2::SmartPtr<quor::tal2::IModule> module;
    quor::tal2::SmartPtr<quor::tal2::world::ObjectManager> manager;
};

// What belongs to one bot. It is held on the heap because bot, input and node are pointed at from
// outside and must not move when the vector grows. move comes last so that it is destroyed before
// the bot it was given.
struct TankBot {
    FakeMovingBot bot;
    quor::tal2::io::PlayerInput input;
    FakePhysicsNode node;
    quor::tal2::world::CompositeObject* body = nullptr;
    std::unique_ptr<BAPAMoveTo> move;
};

// 64 tanks on flat ground in a row, each with its goal 500 m ahead of it and a strategic path there.
struct Tanks {
    // Points the AI globals at members of this struct, and the destructor sets them to null, so
    // only one Tanks may live at a time.
    Tanks() {
        manager.reset(new InformationManager());
        SCurve::init();
        informationManager = manager.get();
        aiTimer = &timer;
        aiEnvironment = &ground;
        aiSettings = &settings;
        quor::tal2::geom::terrainBase = terrain.get();
        timer.timeIncrease = 0.05f;
        mobile.maxSpeed = 12.0f;
        mobile.turnRadius = 6.0f;
        kind.plugInMask = 1u << AIOFPhysical | 1u << AIOFMobile | 1u << AIOFControlInfo;
        for (int i = 0; i < kBots; ++i) {
            auto tank = std::make_unique<TankBot>();
            const Pos3 at(10.0f * float(i), 0.0f, 0.0f);
            tank->body = new quor::tal2::world::CompositeObject(nullptr);
            tank->body->setAbsolutePosition(at);
            tank->body->setComponent(quor::tal2::world::IID_IPhysicsNode, tank->node.asBase());
            tank->node.setPositionalSpeed(Vec3(0.0f, 0.0f, 4.0f));
            AIObject* ai = AIObject::create(&kind, 1, tank->body);
            tank->body->setComponent(IID_IAIObject, static_cast<IAIObject*>(ai));
            // Has to follow setComponent: ai is used further down after this release, and it is
            // the body's hold on the component that keeps it alive.
            ai->release();
            ai->addPlugIn(new AIObjectPhysical(ai, &physical));
            ai->addPlugIn(new AIObjectMobile(ai, &mobile));
            ai->addPlugIn(new AIObjectControlInfo(ai, &control));
            ai->init();
            for (int id = 0; id < 4; ++id)
                tank->input.setInputIsMapped(id, true);
            tank->bot.input = &tank->input;
            tank->bot.equipment = ai->getInformation(1);
            // The path is a single point straight ahead, while the goal lies 30 to its side: the
            // bot at x = 20 has the path point (20, 0, 500) and the goal (50, 0, 500).
            tank->bot.strategicPath = {MapPos(int(at.x), 0, 500)};
            tank->move.reset(new BAPAMoveToDirect(&tank->bot, Pos3(at.x + 30.0f, 0.0f, 500.0f), 1.0f, 1.0f,
                new BAPConFalse(), 0, 0, false));
            tanks.push_back(std::move(tank));
        }
    }
    // The bodies outlive the bots, since objects is declared first and so destroyed last. Both
    // components are therefore detached here, or a body would keep a pointer to a node freed with
    // its TankBot.
    ~Tanks() {
        for (auto& tank : tanks) {
            tank->body->setComponent(IID_IAIObject, nullptr);
            tank->body->setComponent(quor::tal2::world::IID_IPhysicsNode, nullptr);
        }
        tanks.clear();
        informationManager = nullptr;
        aiTimer = nullptr;
        aiEnvironment = nullptr;
        aiSettings = nullptr;
        quor::tal2::geom::terrainBase = nullptr;
    }
    // Seconds for one tick of all the bots through the entry.
    double tick(BAPEntry& entry) {
        // Emptied before the clock starts, so that the clearing stays out of the measured time and
        // the list does not grow from tick to tick.
        ground.pathAsked.clear();
        const auto start = std::chrono::steady_clock::now();
        for (auto& tank : tanks) {
            // Both flags start afresh for every bot and their results are dropped: a goal reported
            // as finished is simply executed again in the next tick.
            bool ok = true, finished = false;
            entry.execute(tank->move.get(), &tank->bot, ok, finished);
            benchmark::DoNotOptimize(ok);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    WorldObjects objects;
    quor::tal2::SmartPtr<InformationManager> manager;
    FakeAITimer timer;
    FakeGroundEnvironment ground;
    FakeAISettingsReader settings;
    quor::tal2::SmartPtr<FakeTerrain> terrain{new FakeTerrain()};
    FakeAITemplate kind;
    FakeMobileTemplate mobile;
    FakeControlInfoTemplate control;
    FakePhysicalTemplate physical;
    std::vector<std::unique_ptr<TankBot>> tanks;
};

// Runs a Full and then a Light tick over the same tanks in each iteration. The Full tick alone is
// handed over as the iteration's time; Light shows up in the counters.
void TankMoveGoalLightAgainstFull(benchmark::State& state) {
    Tanks world;
    EntryTankMoveTo full;
    EntryMoveToLight light;
    double fullTime = 0.0, lightTime = 0.0;
    for (auto _ : state) {
        const double fullTick = world.tick(full);
        lightTime += world.tick(light);
        fullTime += fullTick;
        state.SetIterationTime(fullTick);
    }
    const double n = double(state.iterations());
    // Summed seconds become microseconds per tick: 0.002 s over 100 ticks is 20.
    state.counters["full_us_per_tick"] = fullTime / n * 1e6;
    state.counters["light_us_per_tick"] = lightTime / n * 1e6;
    state.counters["light/full"] = fullTime > 0.0 ? lightTime / fullTime : 0.0;
    state.SetItemsProcessed(state.iterations() * kBots);
}
// Manual time is needed for SetIterationTime to count; by the wall clock each iteration would
// include the Light tick as well.
BENCHMARK(TankMoveGoalLightAgainstFull)->UseManualTime();

}  // namespace
