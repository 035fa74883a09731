// One paint of the map over 64 players (32 a team, some in vehicles), 40 vehicles, 16 control points and 200
// projectiles against sending the same number of quads straight through the effect pipe: the pass's own work
// (visiting the world, colours, layers, the view) should stay within 1.5 times the quads' sending. After the first
// frame the pass allocates nothing: the "allocations" counter is the heap allocations of one timed paint, counted
// where the build keeps the standard operator new (with the pooled one, which this file cannot replace, it is -1).
#include "bench/CountedNew.h"
#include "game/menu/hud/MenuMapNode.h"
#include "menu/EffectPipe.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/menu/hud/TwoTeamHud.h"
#include "tests/support/menu/RecordingSystem.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ObjectKindCast.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/projectile/Projectile.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

using tarvos::bench::allocations;
using tarvos::bench::kCounted;

namespace {

constexpr int kPlayers = 64;
constexpr int kVehicles = 40;
constexpr int kControlPoints = 16;
constexpr int kProjectiles = 200;

struct MapWorld {
    MapWorld() {
        tarvos::test::makeRiflemen(world, pat, kim);
        world.makeTemplate("PlayerControlObject", "jeep",
            {"setPcoId 0", "setMinimapIcon Minimap/jeep.tga", "addTemplate hud_camera"});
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
        fakes.root.mapNode = &node;
        node.setLocalPlayerId(pat ? static_cast<unsigned int>(pat->getId()) : 0u);
        node.setAxisControlPoint("conp_ger.tga");
        node.setAlliedControlPoint("conp_us.tga");
        node.setPicture("map.tga");
        node.update(0.016f);
        rectangle.position = {node.position().x, node.position().y};
        rectangle.size = {node.size().x, node.size().y};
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
    void paint() {
        system.painted.clear();
        quor::vyne::Mode mode{quor::vyne::Mode::NORMAL, quor::vyne::Mode::NORMAL, false};
        quor::vyne::EffectPipe pipe;
        node.onPaint(system, mode, rectangle, nullptr, pipe);
    }

    tarvos::test::HudWorld world;
    tarvos::test::HudFrameFakes fakes;
    quor::vyne::test::RecordingSystem system;
    quor::gw::MenuMapNode node{system, fakes.root, {}};
    quor::tal2::world::DamageEffectMap effects;
    quor::tal2::SmartPtr<tarvos::test::FakeArmor> armor;
    std::vector<quor::tal2::world::IObject*> vehicles;
    quor::vyne::Rectangle rectangle;
    quor::gw::GWPlayer* pat = nullptr;
    quor::gw::GWPlayer* kim = nullptr;
};

void BM_MapPaint(benchmark::State& state) {
    MapWorld world;
    world.paint();
    long perPaint = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        world.paint();
        perPaint = allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["quads"] = static_cast<double>(world.system.painted.size());
    state.counters["allocations"] = kCounted ? static_cast<double>(perPaint) : -1.0;
}

void BM_SameQuadsThroughThePipe(benchmark::State& state) {
    MapWorld world;
    world.paint();
    std::vector<quor::vyne::test::PaintedQuad> quads = world.system.painted;
    for (auto _ : state) {
        world.system.painted.clear();
        quor::vyne::EffectPipe pipe;
        // Each quad made afresh and sent, as a node sends its quad.
        for (const quor::vyne::test::PaintedQuad& quad : quads) {
            quor::vyne::PaintData data = quad.data;
            pipe.picturePaint(world.system, quad.handle, data);
        }
    }
    state.counters["quads"] = static_cast<double>(quads.size());
}

BENCHMARK(BM_MapPaint);
BENCHMARK(BM_SameQuadsThroughThePipe);

}  // namespace
