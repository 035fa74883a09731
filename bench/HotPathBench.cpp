// What the server's per-frame and per-bot paths cost on the demo level hosted in process (bench/DemoServer.h)
// with 63 players in their soldiers (as many as it seats). Each pair times the same walk two ways, so its
// ratio is the gain:
// - a control point's scan of every player (the game side, life and distance), reaching the game side by a
//   cast or by the player's own answer;
// - the pose of every soldier, found by casts or by the soldier's list of the interfaces it answers;
// - the object manager's frame updates in the frame after a tick and in a second frame of the same tick,
//   which the control points skip (the server draws two frames a tick).
#include <benchmark/benchmark.h>

#include "bench/DemoServer.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoldierBlast.h"
#include "world/api/ISoldierView.h"

using namespace quor::tal2;

namespace {

// As many as the demo server seats (its 64th player is refused).
constexpr int kPlayers = 63;

bench::DemoServer* joinedServer(benchmark::State& state) {
    // The engine starts once a process: one server for every run.
    static bench::DemoServer server;
    if (!server.join(kPlayers)) {
        state.SkipWithError(("the demo server is not playing: " + server.status()).c_str());
        return nullptr;
    }
    return &server;
}

// The players a control point counts at the object's position: living game players within the radius.
template <class GamePlayerOf>
int playersWithin(world::IObject* point, float radius, GamePlayerOf gamePlayerOf) {
    const Pos3 position = point->getAbsolutePosition();
    int inside = 0;
    for (world::IPlayer* player : world::playerManager->getPlayers()) {
        quor::gw::IGWPlayer* gamePlayer = gamePlayerOf(player);
        world::IObject* vehicle = player->getVehicle();
        if (!gamePlayer || !gamePlayer->getIsAlive() || !vehicle)
            continue;
        const Vec3 d = Vec3(vehicle->getAbsolutePosition()) - Vec3(position);
        inside += d.getMagnitude() > radius ? 0 : 1;
    }
    return inside;
}

template <class GamePlayerOf>
void scanPoints(benchmark::State& state, GamePlayerOf gamePlayerOf) {
    if (!joinedServer(state))
        return;
    world::ObjectVector& points = world::objectManager->getControlPointVector();
    if (points.empty()) {
        state.SkipWithError("the demo level has no control point");
        return;
    }
    int inside = 0;
    for (auto _ : state)
        for (world::IObject* point : points)
            inside += playersWithin(point, 1000.0f, gamePlayerOf);
    benchmark::DoNotOptimize(inside);
    state.counters["points"] = double(points.size());
    state.counters["players"] = double(world::playerManager->getPlayers().size());
    state.counters["perPlayerScan"] =
        benchmark::Counter(double(points.size() * world::playerManager->getPlayers().size()),
            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ControlPointScanByCast(benchmark::State& state) {
    scanPoints(state, [](world::IPlayer* player) { return dynamic_cast<quor::gw::IGWPlayer*>(player); });
}
BENCHMARK(BM_ControlPointScanByCast)->Unit(benchmark::kMicrosecond);

void BM_ControlPointScanByAnswer(benchmark::State& state) {
    scanPoints(state, [](world::IPlayer* player) { return quor::gw::getGWPlayer(player); });
}
BENCHMARK(BM_ControlPointScanByAnswer)->Unit(benchmark::kMicrosecond);

template <class SoldierOf>
void poses(benchmark::State& state, SoldierOf soldierOf) {
    if (!joinedServer(state))
        return;
    int sum = 0;
    int soldiers = 0;
    for (auto _ : state) {
        soldiers = 0;
        for (world::IPlayer* player : world::playerManager->getPlayers())
            if (world::ISoldierBlast* soldier = soldierOf(player->getVehicle())) {
                sum += soldier->getPose();
                ++soldiers;
            }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["soldiers"] = soldiers;
}

// The way the pose was found before the soldier listed its interfaces: the class, a cast that fails (the pose
// is a part's, not the object's), and a cast to a base of the soldier's through which the part answered.
world::ISoldierBlast* soldierBlastByCasts(world::IObject* object) {
    const world::IObjectTemplate* kind = object ? object->getTemplate() : nullptr;
    if (!kind || kind->getClassID() != world::CID_GWSoldierTemplate)
        return nullptr;
    if (auto* whole = dynamic_cast<world::ISoldierBlast*>(object))
        return whole;
    if (!dynamic_cast<world::ISoldierView*>(object))
        return nullptr;
    return static_cast<world::ISoldierBlast*>(object->answeringPart(world::partTag<world::ISoldierBlast>()));
}

void BM_SoldierPoseByCasts(benchmark::State& state) { poses(state, soldierBlastByCasts); }
BENCHMARK(BM_SoldierPoseByCasts)->Unit(benchmark::kMicrosecond);

void BM_SoldierPoseByAnswer(benchmark::State& state) { poses(state, world::getSoldierBlast); }
BENCHMARK(BM_SoldierPoseByAnswer)->Unit(benchmark::kMicrosecond);

// The frame updates of one frame; tickFirst: the frame follows a new tick, as the first of a tick's frames.
void frameUpdates(benchmark::State& state, bool tickFirst) {
    bench::DemoServer* server = joinedServer(state);
    if (!server)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        if (tickFirst)
            server->tick();
        else
            world::objectManager->handleFrameUpdates(bench::DemoServer::kTick / 2);
        state.ResumeTiming();
        world::objectManager->handleFrameUpdates(bench::DemoServer::kTick / 2);
    }
    state.counters["seated"] = server->seated();
}

void BM_FrameUpdatesAfterATick(benchmark::State& state) { frameUpdates(state, true); }
BENCHMARK(BM_FrameUpdatesAfterATick)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdatesBetweenTicks(benchmark::State& state) { frameUpdates(state, false); }
BENCHMARK(BM_FrameUpdatesBetweenTicks)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
