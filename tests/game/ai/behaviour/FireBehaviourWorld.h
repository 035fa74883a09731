#pragma once
// The behaviour world for the fire behaviours: the urgency curve ready, small armour values (so scores stay
// where the curve is a straight line), a bot that fires, a generator that notes what it is handed, and guns
// of range 0 to 200.
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "game/ai/util/ResponseCurves.h"
#include "tests/fakes/FakeBotFire.h"
#include "tests/game/ai/behaviour/BehaviourWorld.h"

#include <vector>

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

    void arm(std::vector<quor::gw::ai::IWeapon*> guns, quor::gw::ai::IAIControlInfoTemplate* control = nullptr) {
        quor::gw::ai::AIObject* own = vehicle({.side = 1, .guns = std::move(guns), .control = control});
        bot.equipment = seenBy(own, 1);
    }
    unsigned int enemyAt(const quor::tal2::Pos3& at) {
        const unsigned int handle = seenBy(vehicle({.side = 2, .at = at, .occupied = true}), 1);
        bot.spot(handle, at);
        return handle;
    }

    float armour[6];
    FiringBot bot;
    FakeFireGenerator generator;
};

}  // namespace tarvos::test
