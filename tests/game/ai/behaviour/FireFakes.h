#pragma once
// What the fire behaviours' tests give them: a fire generator that notes its init calls, a bot that lists its
// spotted enemies in the order spotted and notes its firing target and fire inclination, and a gun with the
// ammunition the test names.
#include "game/ai/generator/BBPFire.h"
#include "tests/fakes/FakeAIViews.h"
#include "tests/fakes/FakeBotPlans.h"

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
    int getHarmlessThrsh() override { return harmless; }
    void spot(unsigned int handle, const quor::tal2::Pos3& at) {
        spotted[handle].handle = handle;
        spotted[handle].position = at;
        order.push_back(handle);
    }
    std::vector<unsigned int> order;
    unsigned int firingTarget = 0xFFFFFFFFu;
    std::vector<float> fireInclination;
    int harmless = -1;
};

struct RangedGun : FakeMagazineWeapon {
    RangedGun(quor::gw::ai::WeaponTemplateImpl* kind, int ammo) : FakeMagazineWeapon(kind), ammo(ammo) {}
    int getAmmo() override { return ammo; }
    int ammo;
};

}  // namespace tarvos::test
