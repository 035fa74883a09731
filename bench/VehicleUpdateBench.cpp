// The vehicle display's frame for a vehicle with eight weapons (seven twins of one kind, then another kind, so
// that the display walks them all) and an engine against reading the same values directly: each weapon's kind,
// the shown two weapons' timers, rates, deviation, heat and magazines, and the engine's heat. The display's own work (picking the two kinds, the bars, the
// crosshair, the ammunition) should stay within one and a half times the reads. The engine below the vehicle is
// looked for once, not every frame.
#include "game/menu/hud/Ammo.h"
#include "game/menu/hud/CrossHair.h"
#include "game/menu/hud/OverHeatRecover.h"
#include "game/menu/hud/Vehicle.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/menu/RecordingSystem.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/firearms/FireArmsTemplate.h"
#include "world/physics/Engine.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using quor::tal2::world::FireArms;
using quor::tal2::world::IObject;

// Builds the vehicle from script lines run in order. A property line such as reloadTime names no
// template and applies to the one created before it, addTemplate refers to templates that already
// exist, and Object.create comes once the tank template is complete.
struct ArmedVehicle {
    ArmedVehicle() {
        engine.run("ObjectTemplate.create Engine motor");
        engine.run("ObjectTemplate.HeatIncrement 0.5");
        // The engine hangs below the chassis, not directly below the tank, so the search for it
        // has to go down more than one level.
        engine.run("ObjectTemplate.create Bundle chassis");
        engine.run("ObjectTemplate.addTemplate motor");
        for (int kind = 0; kind < 2; ++kind) {
            engine.run("ObjectTemplate.create FireArms gun" + std::to_string(kind));
            engine.run("ObjectTemplate.reloadTime 5");
        }
        engine.run("ObjectTemplate.create PlayerControlObject tank");
        engine.run("ObjectTemplate.addTemplate chassis");
        for (int n = 0; n < 8; ++n)
            engine.run(std::string("ObjectTemplate.addTemplate gun") + (n < 7 ? "0" : "1"));
        engine.run("Object.create tank 0/0/0");
        engine.run("Object.name tank1");
        vehicle = quor::tal2::world::objectManager->getObjectFromNameHash("tank1");
        auto* control = vehicle ? static_cast<quor::tal2::world::IPlayerControlObject*>(
                                      vehicle->queryInterface(quor::tal2::world::IID_IPlayerControlObject))
                                : nullptr;
        // Nothing is reported from here: if the vehicle or its control interface is not found,
        // weapons stays empty and ready() returns false.
        if (control)
            for (IObject* weapon : control->getWeapons())
                weapons.push_back(quor::tal2::world::asFireArms(weapon));
        motor = quor::gw::menu::getEngineFromChildsAndSiblings(vehicle);
        for (quor::gw::menu::IMenuObject* element :
            std::initializer_list<quor::gw::menu::IMenuObject*>{&ammo, &vehicleAmmo, &crossHair, &overHeat, &display}) {
            element->init(&system);
            element->registerMenuData();
        }
    }
    // The size is tested first, so front and back are not called on an empty vector. They stand
    // for the two kinds, gun0 and gun1.
    bool ready() const { return weapons.size() == 8 && weapons.front() && weapons.back() && motor; }

    // Declared first and so destroyed last: vehicle, weapons and motor are plain pointers to what
    // this engine made.
    tarvos::test::RunningEngine engine;
    quor::vyne::test::RecordingSystem system;
    // Order matters from here to display: vehicleAmmo is given ammo, and display is given reach,
    // vehicleAmmo, crossHair and overHeat, so each is constructed before its user.
    quor::gw::menu::Ammo ammo;
    quor::gw::menu::VehicleAmmo vehicleAmmo{&ammo};
    quor::gw::menu::CrossHair crossHair;
    quor::gw::menu::OverHeatRecover overHeat;
    const quor::gw::menu::HudReach reach;
    quor::gw::menu::Vehicle display{reach, &vehicleAmmo, &crossHair, &overHeat, nullptr, nullptr};
    IObject* vehicle = nullptr;
    std::vector<FireArms*> weapons;
    quor::tal2::world::Engine* motor = nullptr;
};

void BM_VehicleUpdate(benchmark::State& state) {
    ArmedVehicle a;
    if (!a.ready()) {
        state.SkipWithError("the vehicle was not made");
        return;
    }
    for (auto _ : state)
        a.display.update(a.vehicle);
    // A total, not a rate: with one search for the whole run it stays at 1 over any number of
    // iterations, while a search in every frame would show the iteration count.
    state.counters["engine searches"] = a.display.getEngineSearches();
}
BENCHMARK(BM_VehicleUpdate);

void BM_ReadWeaponsDirectly(benchmark::State& state) {
    ArmedVehicle a;
    if (!a.ready()) {
        state.SkipWithError("the vehicle was not made");
        return;
    }
    for (auto _ : state) {
        for (FireArms* weapon : a.weapons)
            benchmark::DoNotOptimize(weapon->getTemplate()->getClassID());
        // One weapon of each kind, as the display shows them; the other six are twins of the first
        // and only have their kind read.
        for (FireArms* weapon : {a.weapons.front(), a.weapons.back()}) {
            const quor::tal2::world::FireArmsTemplate* t = weapon->getFireArmsTemplate();
            benchmark::DoNotOptimize(weapon->timeToReloadFinished());
            benchmark::DoNotOptimize(weapon->timeToFireFinished());
            benchmark::DoNotOptimize(t->getReloadTime());
            benchmark::DoNotOptimize(t->fireArmsSettings().roundOfFire);
            benchmark::DoNotOptimize(weapon->getMenuCrossHairRadius());
            benchmark::DoNotOptimize(weapon->mHeat);
            // Sum of all magazines, then the first alone: {30, 30, 20} gives 80 and 30.
            const std::vector<int>& magazines = weapon->getAmmo();
            benchmark::DoNotOptimize(std::accumulate(magazines.begin(), magazines.end(), 0));
            benchmark::DoNotOptimize(magazines.front());
        }
        benchmark::DoNotOptimize(a.motor->getHeat());
        benchmark::DoNotOptimize(a.motor->getHeatBarType());
        benchmark::DoNotOptimize(a.motor->isHeatInversed());
    }
}
BENCHMARK(BM_ReadWeaponsDirectly);

}  // namespace
