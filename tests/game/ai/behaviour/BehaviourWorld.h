#pragma once
// A small world for the behaviours: the settings hold four bots, the AI's response curves are ready, and the
// test makes vehicles of real AI objects (a physical part with the health it names, a unit part armed with
// one gun of the strength it names against every type, occupied or not, with the seats it names) whose
// records a side sees.
#include "game/ai/world/AIObject.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/ai/world/AIWorldTest.h"

#include <vector>

namespace tarvos::test {

class BehaviourWorld : public AIWorldTest {
protected:
    using Armed = VehicleOf<quor::tal2::world::CompositeObject>;
    struct VehicleSetup {
        int side = 1;
        quor::tal2::Pos3 at{0.0f, 0.0f, 0.0f};
        float health = 1.0f;  // of the template's 100
        int strength = 1;
        bool occupied = false;
        bool unitPart = true;
        // Seats mounted on the vehicle (secondary objects with a unit part), occupied or not; each seat gets
        // a control-info part of the template given (its camera limits).
        std::vector<bool> seats;
        quor::gw::ai::IAIControlInfoTemplate* seatControl = nullptr;
        // The vehicle's weapons in place of the default gun.
        std::vector<quor::gw::ai::IWeapon*> guns;
        // The template's information types, the physical template's strength type, a mobile and a
        // control-info part of the templates given, the unit template (a plain one when null) and the
        // seats' unit templates in seat order; the gun's healing flag, ammunition and range.
        unsigned int types = 0;
        int strengthType = 0;
        quor::gw::ai::IAIMobileTemplate* mobile = nullptr;
        quor::gw::ai::IAIControlInfoTemplate* control = nullptr;
        quor::gw::ai::IAIUnitTemplate* unitTemplate = nullptr;
        std::vector<quor::gw::ai::IAIUnitTemplate*> seatTemplates;
        bool healing = false;
        int ammo = 10;
        float range = 0.0f;
        // The physical template's radius.
        float radius = 0.0f;
    };

    BehaviourWorld();
    ~BehaviourWorld() override;

    AIObject* vehicle(const VehicleSetup& wanted);
    // The side's record of the object, refreshed after the AI clock moved on.
    unsigned int seenBy(AIObject* ai, int side);
    void setHealth(AIObject* ai, float fraction);
    void setOccupied(AIObject* ai, bool occupied);
    // The vehicle's world object, for its team lock, its place and its turn.
    Armed* worldOf(AIObject* ai) { return find(ai)->vehicle; }
    // The vehicle's seats in the order its setup gives them.
    const std::vector<AIObject*>& seatsOf(AIObject* ai) { return find(ai)->seats; }

private:
    struct Made {
        AIObject* ai;
        Armed* vehicle;
        quor::tal2::SmartPtr<FakeArmor> armor;
        std::vector<AIObject*> seats;
        std::vector<Armed*> seatObjects;  // the vehicle's children
    };
    Made* find(AIObject* ai);

    quor::tal2::world::DamageEffectMap mEffects;
    CallLog mLog;
    std::vector<Made> mVehicles;
};

}  // namespace tarvos::test
