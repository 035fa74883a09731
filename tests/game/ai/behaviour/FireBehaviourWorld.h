#pragma once
// The behaviour world for the fire behaviours: the urgency curve ready, small armour values (so scores stay
// where the curve is a straight line), a bot that fires, a generator that notes what it is handed, and guns
// of range 0 to 200.
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "game/ai/util/ResponseCurves.h"
#include "tests/fakes/FakeBotFire.h"
#include "tests/game/ai/behaviour/BehaviourWorld.h"

namespace tarvos::test {

class FireBehaviourWorld : public BehaviourWorld {
protected:
    FireBehaviourWorld() {
        quor::gw::ai::DecleiningSlopeCurve::init();
        for (float& value : armour)
            value = 0.0001f;
        settings.armourClassValues = armour;
    }
    // A gun of range 0 to 200 with the strength against type 0, selected by the slot's input.
    quor::gw::ai::IWeapon* gun(int strength, int slot = 0, int ammo = 10) {
        auto& kind =
            make<quor::tal2::SmartPtr<quor::gw::ai::WeaponTemplateImpl>>(new quor::gw::ai::WeaponTemplateImpl(6));
        kind->setMaxRange(200.0f);
        kind->setStrength(0, strength);
        kind->setWeaponActivate(14 + slot);
        return make<quor::tal2::SmartPtr<RangedGun>>(new RangedGun(kind.get(), ammo)).get();
    }

    float armour[6];
    FiringBot bot;
    FakeFireGenerator generator;
};

}  // namespace tarvos::test
