// One paint of the map over 64 players (32 a team, some in vehicles), 40 vehicles, 16 control points and 200
// projectiles against sending the same number of quads straight through the effect pipe: the pass's own work
// (visiting the world, colours, layers, the view) should stay within 1.5 times the quads' sending. Three pairs: on
// the recording system, whose copy of each quad is all its drawing; on the engine's menu system as the game draws
// (the Direct3D 8 renderer headless on software OpenGL, the demo's menu pictures through the texture manager, the
// system's paint with its batch flushed at the end and the pixels finished); and on the same system over the
// recording device and a renderer that draws nothing (the program's share of that drawing). The map's row prints
// "ratio", its paint over the sending timed in interleaved rounds. The local player is a rifleman on foot, so the
// pass never looks at the projectiles (mines are near only an engineer on foot or a rider).
// Release build, seven runs on a shared machine: recording 8.04 to 8.23 and 2.73 to 2.79 us, ratio 2.90 to 2.98;
// headless 546 to 557 and 534 to 542 us, ratio 1.02 to 1.03 (the software renderer filling the pixels is about
// three quarters of it); drawing nothing 51 to 53 and 44 to 47 us, ratio 1.13 to 1.16.
// After the first frame the pass allocates nothing: the "allocations" counter is the heap allocations of one timed
// paint, counted where the build keeps the standard operator new (with the pooled one, which this file cannot
// replace, it is -1).
#include "bench/CountedNew.h"
#include "bench/MapPaintEnds.h"
#include "game/menu/hud/MenuMapNode.h"
#include "menu/EffectPipe.h"
#include "menu/Node.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/menu/hud/TwoTeamHud.h"
#include "tests/support/menu/RecordingSystem.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ObjectKindCast.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/projectile/Projectile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <optional>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

using tarvos::bench::allocations;
using tarvos::bench::kCounted;

namespace {

using bench::kMapColour;
constexpr int kPlayers = 64;
constexpr int kVehicles = 40;
constexpr int kControlPoints = 16;
constexpr int kProjectiles = 200;

// The world the map shows, made before any menu system (the engine's drawing joins the class registry after it).
struct MapWorld {
    MapWorld() {
        tarvos::test::makeRiflemen(world, pat, kim);
        world.makeTemplate("PlayerControlObject", "jeep", {"setPcoId 0", "addTemplate hud_camera"});
        world.makeTemplate("ControlPoint", "point", {"areaValueTeam1 10", "areaValueTeam2 10"});
        world.makeTemplate("Projectile", "shell", {"projectileType 1", "addToProjectileList 1"});
        armor.reset(new tarvos::test::FakeArmor(effects, fakes.log));
        armor->values["setMaxHitPoints"] = armor->values["setHitPoints"] = 100.0f;
        for (int n = 0; n < kVehicles; ++n) {
            quor::tal2::world::IObject* jeep = at(world.object("jeep", "jeep" + std::to_string(n)), n);
            if (jeep)
                jeep->setComponent(quor::tal2::world::IID_IArmor, armor.get());
            vehicles.push_back(jeep);
        }
        for (int n = 2; n < kPlayers; ++n) {
            const std::string name = "Player" + std::to_string(n);
            quor::gw::GWPlayer* player = world.player(name, at(world.object("hud_soldier", name + "_soldier"), n));
            if (!player)
                continue;
            player->setTeam(n % 2 + 1);
            // Every fourth drives a jeep.
            quor::tal2::world::IObject* jeep = vehicles[static_cast<std::size_t>(n / 4 % kVehicles)];
            auto* control = jeep ? static_cast<quor::tal2::world::IPlayerControlObject*>(
                                       jeep->queryInterface(quor::tal2::world::IID_IPlayerControlObject))
                                 : nullptr;
            if (n % 4 == 0 && control && !control->isOccupied())
                control->enter(player, false);
        }
        for (int n = 0; n < kControlPoints; ++n)
            if (auto* point = quor::tal2::world::objectOfKind<quor::tal2::world::ControlPoint>(
                    at(world.object("point", "point" + std::to_string(n)), n), quor::tal2::world::CID_ControlPointTemplate)) {
                point->setTeam(static_cast<unsigned int>(n % 3));
                point->setEnabled(true);
            }
        for (int n = 0; n < kProjectiles; ++n)
            if (auto* shell = quor::tal2::world::objectOfKind<quor::tal2::world::Projectile>(
                    world.object("shell", "shell" + std::to_string(n)), quor::tal2::world::CID_ProjectileTemplate)) {
                shell->activate();
                at(shell, n);
            }
        // A client of a served game: every vehicle shows, whatever the view distance.
        fakes.root.startingGame = 2;
        fakes.root.localPlayer = pat;
    }
    ~MapWorld() {
        for (quor::tal2::world::IObject* jeep : vehicles)
            if (jeep)
                jeep->setComponent(quor::tal2::world::IID_IArmor, nullptr);
    }
    quor::tal2::world::IObject* at(quor::tal2::world::IObject* object, int n) {
        if (object)
            object->setAbsolutePosition(quor::tal2::Pos3(float(n * 37 % 4000), 0.0f, float(n * 53 % 4000)));
        return object;
    }

    tarvos::test::HudWorld world;
    tarvos::test::HudFrameFakes fakes;
    quor::tal2::world::DamageEffectMap effects;
    quor::tal2::SmartPtr<tarvos::test::FakeArmor> armor;
    std::vector<quor::tal2::world::IObject*> vehicles;
    quor::gw::GWPlayer* pat = nullptr;
    quor::gw::GWPlayer* kim = nullptr;
};

// The root's map node over the world, its pictures from the system it paints on.
struct MapOn {
    MapOn(MapWorld& world, quor::vyne::System& system) : node{system, world.fakes.root, world.fakes.reach, {}} {
        world.fakes.root.mapNode = &node;
        node.setLocalPlayerId(world.pat ? static_cast<unsigned int>(world.pat->getId()) : 0u);
        node.setAxisControlPoint("conp_ger.tga");
        node.setAlliedControlPoint("conp_us.tga");
        node.setPicture("map.tga");
        node.update(0.016f);
        rectangle.position = {node.position().x, node.position().y};
        rectangle.size = {node.size().x, node.size().y};
    }
    void paint(quor::vyne::System& system) {
        quor::vyne::Mode mode{quor::vyne::Mode::NORMAL, quor::vyne::Mode::NORMAL, false};
        quor::vyne::EffectPipe pipe;
        node.onPaint(system, mode, rectangle, nullptr, pipe);
    }

    quor::gw::MenuMapNode node;
    quor::vyne::Rectangle rectangle;
};

// Each quad made afresh and sent, as a node sends its quad.
void sendQuads(quor::vyne::System& system, const std::vector<quor::vyne::test::PaintedQuad>& quads,
    quor::vyne::EffectPipe& pipe) {
    for (const quor::vyne::test::PaintedQuad& quad : quads) {
        quor::vyne::PaintData data = quad.data;
        data.clipRect = quad.clipped ? const_cast<quor::vyne::Rectangle*>(&quad.clip) : nullptr;
        pipe.picturePaint(system, quad.handle, data);
    }
}

// The map's paint against the same quads' sending, each timed in rounds of the count, the rounds interleaved so
// that both meet the same load: the quotient of their best rounds, printed beside the map's row.
template <class Paint, class Send>
double paintOverSend(Paint paint, Send send, int count) {
    using Clock = std::chrono::steady_clock;
    const auto round = [count](auto& step) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < count; ++i)
            step();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double bestPaint = 1e30, bestSend = 1e30;
    for (int i = 0; i < 7; ++i) {
        bestPaint = std::min(bestPaint, round(paint));
        bestSend = std::min(bestSend, round(send));
    }
    return bestPaint / bestSend;
}

// The paint and the sending on the recording system, whose copy of each quad is all its drawing.
struct RecordedMap {
    RecordedMap() {
        map.paint(system);
        quads = system.painted;
    }
    void paint() {
        system.painted.clear();
        map.paint(system);
    }
    void send() {
        system.painted.clear();
        quor::vyne::EffectPipe pipe;
        sendQuads(system, quads, pipe);
    }

    MapWorld world;
    quor::vyne::test::RecordingSystem system;
    MapOn map{world, system};
    std::vector<quor::vyne::test::PaintedQuad> quads;
};

// The map's row on either system: its paint timed, the allocations of one paint, the quads and the ratio.
template <class Map>
void timePaint(benchmark::State& state, Map& map, std::size_t quads, int roundCount) {
    long perPaint = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        map.paint();
        perPaint = allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["allocations"] = kCounted ? static_cast<double>(perPaint) : -1.0;
    state.counters["ratio"] = paintOverSend([&] { map.paint(); }, [&] { map.send(); }, roundCount);
}

void BM_MapPaint(benchmark::State& state) {
    RecordedMap recorded;
    timePaint(state, recorded, recorded.quads.size(), 2000);
}

void BM_SameQuadsThroughThePipe(benchmark::State& state) {
    RecordedMap recorded;
    for (auto _ : state)
        recorded.send();
    state.counters["quads"] = static_cast<double>(recorded.quads.size());
}

BENCHMARK(BM_MapPaint);
BENCHMARK(BM_SameQuadsThroughThePipe);

// The system's first node: the frame's quads as they were painted, sent through the pipe it is given.
class QuadsNode : public quor::vyne::Node {
public:
    explicit QuadsNode(std::vector<quor::vyne::test::PaintedQuad> quads) : quads(std::move(quads)) {}
    void onPaint(quor::vyne::System& system, quor::vyne::Mode&, quor::vyne::Rectangle&, quor::vyne::Rectangle*,
        quor::vyne::EffectPipe& pipe) override {
        sendQuads(system, quads, pipe);
    }
    std::vector<quor::vyne::test::PaintedQuad> quads;
};

// The paint and the sending on the engine's menu system, the map or the quads its first node.
template <class End>
struct EngineMap {
    EngineMap() {
        if (!end.started())
            return;
        map.emplace(world, end.system());
        end.system().kept = &sender.quads;
        end.system().firstNode() = &map->node;
        end.beginFrame();
        end.paint();
        end.system().kept = nullptr;
        // The map picture shows somewhere between the icons.
        const auto& at = map->node.position();
        const float edge = map->node.size().x;
        for (int i = 1; i < 8 && !drawn; ++i)
            for (int j = 1; j < 8 && !drawn; ++j)
                drawn = end.shows(at.x + edge * float(i) / 8, at.y + edge * float(j) / 8, kMapColour);
    }
    ~EngineMap() {
        if (end.started())
            end.endFrame();
    }
    void paint() {
        end.system().firstNode() = &map->node;
        end.paint();
    }
    void send() {
        end.system().firstNode() = &sender;
        end.paint();
    }

    MapWorld world;
    End end;
    std::optional<MapOn> map;
    bool drawn = false;
    QuadsNode sender{{}};
};

template <class End>
const char* endLabel() {
    return std::is_same_v<End, bench::PixelEnd> ? "headless pixels" : "a renderer that draws nothing";
}

// Whether the engine's end came up and showed the map; otherwise the run is skipped, saying which.
template <class End>
bool ready(benchmark::State& state, const EngineMap<End>& engine) {
    if (engine.end.started() && engine.drawn)
        return true;
    state.SkipWithError(engine.end.started() ? "the map did not show" : "no headless renderer");
    return false;
}

template <class End>
void BM_MapPaintOnTheEngine(benchmark::State& state) {
    EngineMap<End> engine;
    if (!ready(state, engine))
        return;
    timePaint(state, engine, engine.sender.quads.size(), std::is_same_v<End, bench::PixelEnd> ? 50 : 2000);
    state.SetLabel(endLabel<End>());
}
BENCHMARK_TEMPLATE(BM_MapPaintOnTheEngine, bench::PixelEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MapPaintOnTheEngine, bench::SilentEnd)->Unit(benchmark::kMicrosecond);

template <class End>
void BM_SameQuadsOnTheEngine(benchmark::State& state) {
    EngineMap<End> engine;
    if (!ready(state, engine))
        return;
    for (auto _ : state)
        engine.send();
    state.counters["quads"] = static_cast<double>(engine.sender.quads.size());
    state.SetLabel(endLabel<End>());
}
BENCHMARK_TEMPLATE(BM_SameQuadsOnTheEngine, bench::PixelEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SameQuadsOnTheEngine, bench::SilentEnd)->Unit(benchmark::kMicrosecond);

}  // namespace
