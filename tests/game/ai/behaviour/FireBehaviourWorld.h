#pragma once
// What the fire behaviours' tests share: a fire generator that notes the targets and weapons it is given, a
// bot with spotted enemies in the test's order that notes its firing target and fire inclinations, guns of
// the strength and ammunition the test gives, and a world in which a vehicle of side 1 fires at occupied
// vehicles of side 2.
#include "game/ai/generator/BBPFire.h"
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "game/ai/util/ResponseCurves.h"
#include "tests/fakes/FakeAIViews.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/game/ai/behaviour/BehaviourWorld.h"

#include <vector>

namespace tarvos::test {

struct FakeFireGenerator : quor::gw::ai::BBPFire {
    void init(quor::gw::ai::Bot* bot, unsigned int target, int weapon, bool wrapper, bool second) override {
        calls.push_back({target, weapon, wrapper, second});
        forceInitiated(bot);
    }
    quor::gw::ai::BotScript* createPlan(quor::gw::ai::Bot*) override { return nullptr; }
    struct Call {
        unsigned int target;
        int weapon;
        bool wrapper, second;
    };
    std::vector<Call> calls;
};

struct FiringBot : FakePlanningBot {
    std::vector<SpottedObject*> getSpottedEnemyRecords() override {
        std::vector<SpottedObject*> out;
        for (unsigned int handle : order)
            out.push_back(&spotted[handle]);
        return out;
    }
    void setFiringTarget(unsigned int handle) override { firingTarget = handle; }
    void addToFireInclination(float value) override { fireInclination.push_back(value); }
    int getHarmlessThrsh() override { return -1; }
    void spot(unsigned int handle, const quor::tal2::Pos3& at) {
        spotted[handle].handle = handle;
        spotted[handle].position = at;
        order.push_back(handle);
    }
    std::vector<unsigned int> order;
    unsigned int firingTarget = 0xFFFFFFFFu;
    std::vector<float> fireInclination;
};

struct RangedGun : FakeMagazineWeapon {
    RangedGun(quor::gw::ai::WeaponTemplateImpl* kind, int ammo) : FakeMagazineWeapon(kind), ammo(ammo) {}
    int getAmmo() override { return ammo; }
    int ammo;
};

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
};

}  // namespace tarvos::test
