#pragma once
// What the firing entries meet of the bots: a bot weapon placed by the test's transformation that notes the
// AI accuracy and fake-fire settings it is given and is ready as the test says; a bot with a firing target,
// spotted records, incoming fire, inverse attention and a fire-correction record; and a bot manager that
// finds bots by their AI object and notes the damage registered.
#include "game/ai/generator/BBPFire.h"
#include "game/ai/world/FireObject.h"
#include "tests/fakes/FakeAIViews.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/fakes/FakeAIPlan.h"
#include "tests/fakes/FakeAIWorld.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

struct FakeFiringWeapon : FakeBallisticWeapon {
    ~FakeFiringWeapon() override;
    struct Skill {
        float skill, targetTime, extra;
    };
    using FakeBallisticWeapon::FakeBallisticWeapon;
    quor::tal2::Mat4 getAbsoluteTransformation() override {
        quor::tal2::Mat4 placed = transformation;
        placed.at(3) = position;
        return placed;
    }
    bool isReadyToFire() override { return ready; }
    void setBotSkill(float skill, float targetTime, float extra) override {
        skills.push_back({skill, targetTime, extra});
    }
    void setFakeFire(bool on) override { fakeFire.push_back(on); }
    quor::tal2::Mat4 transformation = quor::tal2::Mat4::getIdentity();
    bool ready = true;
    std::vector<Skill> skills;
    std::vector<bool> fakeFire;
};

struct FakeFiringBot : FakePlanBot {
    ~FakeFiringBot();
    unsigned int getCurrentEquipment() override { return equipment; }
    unsigned int getFiringTarget() override { return firingTarget; }
    float getFiringTargetTime() override { return firingTargetTime; }
    float getInvAttention() override { return invAttention; }
    void setInvAttention(float value) override { invAttention = value; }
    SpottedObject* getSpottedObjectFromHandle(unsigned int handle) override {
        auto found = spotted.find(handle);
        return found == spotted.end() ? nullptr : &found->second;
    }
    std::list<quor::gw::ai::FireObject*>* getIncommingFire() override { return &incoming; }
    quor::gw::ai::FireCorrectionData* getFireCorrectionData() override { return &correction; }

    unsigned int equipment = 0;
    unsigned int firingTarget = 0xFFFFFFFFu;
    float firingTargetTime = 0.0f;
    float invAttention = 5.0f;
    std::map<unsigned int, SpottedObject> spotted;
    std::list<quor::gw::ai::FireObject*> incoming;
    quor::gw::ai::FireCorrectionData correction;
};

struct FakeFiringBotManager : quor::gw::ai::IBotManager {
    ~FakeFiringBotManager() override;
    int getBotCount() override { return static_cast<int>(bots.size()); }
    quor::gw::ai::Bot* getBot(quor::gw::ai::IAIObject* object) override {
        auto found = bots.find(object);
        return found == bots.end() ? nullptr : found->second;
    }
    void registerDamageOnBot(float amount, int bot, int attacker) override {
        damage.push_back({amount, bot, attacker});
    }
    struct Damage {
        float amount;
        int bot, attacker;
    };
    std::map<quor::gw::ai::IAIObject*, quor::gw::ai::Bot*> bots;
    std::vector<Damage> damage;
};

// The fire behaviours' side: a fire generator that notes its init calls, a bot that lists its spotted enemies
// in the order spotted and notes its firing target and fire inclination, and a gun with the ammunition the
// test names.
struct FakeFireGenerator : quor::gw::ai::BBPFire {
    ~FakeFireGenerator() override;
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
    ~FiringBot() override;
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
    RangedGun(quor::gw::ai::WeaponTemplateImpl* kind, int ammo);
    ~RangedGun() override;
    int getAmmo() override { return ammo; }
    int ammo;
};

}  // namespace tarvos::test
