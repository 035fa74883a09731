// The vehicle-change behaviours over real records: a bot on foot with nothing near, the first of equal
// candidates, the runway volume, invalid cells, a tipped tank, the radio's call to bail out, the ramp after
// an equipment change and the quick pass; the landing craft tipping in deep water or landing; the teleport by level
// of detail and fire share.
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/BBChange.h"
#include "game/ai/behaviour/BBChangeLandingCraft.h"
#include "game/ai/behaviour/BBChangeTeleport.h"
#include "game/ai/behaviour/VehicleUrgency.h"
#include "game/ai/generator/BBPChange.h"
#include "game/ai/generator/BBPChangeLandingCraft.h"
#include "game/ai/generator/BBPChangeTeleport.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/Information.h"
#include "menu/api/RadioMessage.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/game/ai/behaviour/ChangeWorld.h"

#include <gtest/gtest.h>

namespace tarvos::test::change_behaviours {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;

constexpr unsigned int kNone = 0xFFFFFFFFu;

class ChangeBehaviours : public ChangeWorld {
protected:
    ChangeBehaviours() {
        timer.gameTime = 1000.0f;
        bot.fire = 1.0f;  // fire share 1, move share 0
    }
    // The bot on foot at the origin, worth nothing on its own.
    unsigned int onFoot() {
        VehicleSetup setup;
        setup.types = 1u << ITSoldier | 1u << ITMobile;
        setup.mobile = mobile(0, 3.0f);
        setup.strength = 0;
        AIObject* made = vehicle(setup);
        bot.player.setSoldier(made);
        soldiers.push_back(made);
        bot.equipment = seenBy(made, 1);
        record(bot.equipment)->setTemperature(0.0f);
        return bot.equipment;
    }
    unsigned int ground(const Pos3& at, unsigned int types = 1u << ITGround, int vehicleNumber = 1,
        std::vector<bool> seats = {}) {
        VehicleSetup setup;
        setup.at = at;
        setup.types = types | 1u << ITMobile;
        setup.mobile = mobile(vehicleNumber);
        setup.strength = 3;
        setup.seats = std::move(seats);
        made.push_back(vehicle(setup));
        return seenBy(made.back(), 1);
    }
    ~ChangeBehaviours() override {
        bot.player.setSoldier(nullptr);
        for (AIObject* soldier : soldiers)
            soldier->setObject(worldOf(soldier));
    }
    BBPChange generator{3};
    BBChange behaviour{3, 0, &generator, nullptr, nullptr};
    std::vector<AIObject*> made, soldiers;
};

TEST_F(ChangeBehaviours, ABotOnFootWithNothingNearHasNoUrgencyAndItsGeneratorIsOff) {
    onFoot();
    generator.init(5, false, &bot);
    surroundings.hardwareRadius = 0.0f;
    EXPECT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_FALSE(generator.isInitiated(&bot));
    EXPECT_TRUE(behaviour.hasChangedTarget(&bot)) << "it was on";
}

TEST_F(ChangeBehaviours, OfEqualCandidatesTheFirstInTheListIsChosenAsATravelNotASeatChange) {
    onFoot();
    const unsigned int left = ground(Pos3(10.0f, 0.0f, 0.0f));
    const unsigned int right = ground(Pos3(-10.0f, 0.0f, 0.0f));
    for (auto [first, second] : {std::pair{left, right}, std::pair{right, left}}) {
        surroundings.hardware = {first, second};
        EXPECT_GT(behaviour.calculateUrgency(&bot, true, 1.0f), 0.0f);
        EXPECT_EQ(behaviour.getTarget(&bot), first);
        EXPECT_EQ(generator.getTarget(&bot), first);
        EXPECT_FALSE(generator.getSeatChange(&bot));
    }
}

TEST_F(ChangeBehaviours, AJeepOnTheRunwayBarsTheAircraftButNotItsGunnerSeat) {
    onFoot();
    const unsigned int aircraft = ground(Pos3(10.0f, 0.0f, 0.0f), 1u << ITAir, 2, {false});
    const unsigned int gunner = seatsOf(made.back())[0]->getInformation(1);
    const unsigned int jeep = ground(Pos3(10.0f, 0.0f, 20.0f));
    surroundings.hardware = {aircraft};
    surroundings.inFrustum = {aircraft, jeep};
    behaviour.calculateUrgency(&bot, true, 1.0f);
    EXPECT_EQ(behaviour.getTarget(&bot), gunner);
    EXPECT_EQ(main->frustums, std::vector<unsigned int>{aircraft}) << "the volume is drawn under the aircraft";
    surroundings.inFrustum = {aircraft, onFoot()};
    behaviour.calculateUrgency(&bot, true, 1.0f);
    EXPECT_EQ(behaviour.getTarget(&bot), aircraft) << "the aircraft itself and soldiers never block";
}

TEST_F(ChangeBehaviours, ACandidateOnACellInvalidForItsOwnVehicleOrWithoutUnitPartIsSkipped) {
    onFoot();
    const unsigned int boat = ground(Pos3(10.0f, 0.0f, 0.0f), 1u << ITNaval, 7);
    const unsigned int tank = ground(Pos3(-10.0f, 0.0f, 0.0f), 1u << ITGround, 1);
    VehicleSetup partless;
    partless.at = Pos3(0.0f, 0.0f, 5.0f);
    partless.strength = 9;
    partless.unitPart = false;
    partless.types = 1u << ITGround;
    surroundings.hardware = {seenBy(vehicle(partless), 1), boat, tank};
    paths.valid = [](int vehicle, const quor::tal2::Vec2&) { return vehicle != 7; };
    behaviour.calculateUrgency(&bot, true, 1.0f);
    EXPECT_EQ(behaviour.getTarget(&bot), tank);
    paths.valid = [](int, const quor::tal2::Vec2&) { return true; };
    behaviour.calculateUrgency(&bot, true, 1.0f);
    EXPECT_EQ(behaviour.getTarget(&bot), boat);
}

TEST_F(ChangeBehaviours, ATippedTankMakesGettingOutWinWithDoubleUrgency) {
    const unsigned int soldier = onFoot();
    record(soldier)->setTemperature(5.0f);
    const unsigned int tank = ground(Pos3(0.0f, 0.0f, 0.0f));
    bot.equipment = tank;
    surroundings.hardwareRadius = 0.0f;
    EXPECT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), 0.0f) << "upright, the tank is worth more";
    tilt(made.back(), 1.0f);
    const float urgency = behaviour.calculateUrgency(&bot, true, 1.0f);
    EXPECT_EQ(behaviour.getTarget(&bot), soldier);
    EXPECT_FALSE(generator.getSeatChange(&bot));
    const auto value = [&](unsigned int handle) {
        return calculateVehicleUrgency(&bot, record(handle), surroundings.strengths, surroundings.types, false,
            record(tank), 1.0f, 0.0f, 1);
    };
    EXPECT_FLOAT_EQ(urgency,
        2.0f * 4.0f * DecleiningSlopeCurve::calculate(0.5f * value(soldier) / (value(tank) * 1.25f)));
}

TEST_F(ChangeBehaviours, TheCallToBailOutZeroesEveryCandidateButSoldiersAndBoats) {
    FakeRadioStrengths radio;
    ScopedSlot<IAIRadio*> radioSlot(aiRadio, &radio);
    radio.strengths[{quor::gw::menu::RMLocalBailOut, bot.id}] = 1.0f;
    radio.strengths[{quor::gw::menu::RMLocalGetIn, bot.id}] = 0.5f;
    const unsigned int soldier = onFoot();
    struct Case {
        unsigned int handle;
        float strength;
    };
    for (const Case& c : {Case{soldier, 1.0f}, Case{ground(Pos3(1, 0, 0)), 0.0f},
             Case{ground(Pos3(1, 0, 0), 1u << ITAir), 0.0f}, Case{ground(Pos3(1, 0, 0), 1u << ITNaval), 1.5f}})
        EXPECT_FLOAT_EQ(behaviour.getRadioStrength(record(c.handle), &bot), c.strength);
    surroundings.hardware = {ground(Pos3(10.0f, 0.0f, 0.0f))};
    EXPECT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), 0.0f);
}

TEST_F(ChangeBehaviours, TheUrgencyRampsUpOverTenSecondsAfterAnEquipmentChangeAndTheQuickPassKeepsIt) {
    onFoot();
    surroundings.hardware = {ground(Pos3(10.0f, 0.0f, 0.0f))};
    bot.equipmentChanged = timer.gameTime - 10.0f;
    const float full = behaviour.calculateUrgency(&bot, true, 1.0f);
    ASSERT_GT(full, 0.0f);
    bot.equipmentChanged = timer.gameTime - 2.5f;
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), 0.25f * full);
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 0.5f), 0.125f * full);

    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, false, 1.0f), 0.125f * full) << "kept while the target is free";
    EXPECT_FALSE(behaviour.hasChangedTarget(&bot));
    setOccupied(made.back(), true);
    EXPECT_EQ(behaviour.calculateUrgency(&bot, false, 1.0f), 0.0f);
    EXPECT_FALSE(generator.isInitiated(&bot));
}

class LandingCraft : public ChangeBehaviours {
protected:
    BBPChangeLandingCraft craftGenerator{4};
    BBChangeLandingCraft craftBehaviour{4, 0, &craftGenerator, nullptr, nullptr};
};

TEST_F(LandingCraft, ACraftTippedInDeepWaterLetsTheBotOutAndOneUprightKeepsItAboard) {
    onFoot();
    const unsigned int craft = ground(Pos3(0.0f, 0.0f, 0.0f), 1u << ITNaval);
    bot.equipment = craft;
    surroundings.ground = 0.0f;
    surroundings.water = 3.0f;
    struct Case {
        float tilt;
        bool out;
    };
    for (const Case& c : {Case{0.6f, false}, Case{0.9f, true}}) {
        tilt(made.back(), c.tilt);
        bot.controlResets = 0;
        const float urgency = craftBehaviour.calculateUrgency(&bot, true, 1.0f);
        EXPECT_EQ(urgency, c.out ? 4.0f : 0.0f) << "tilt " << c.tilt;
        EXPECT_EQ(craftBehaviour.getTarget(&bot), kNone);
        EXPECT_EQ(craftGenerator.isInitiated(&bot), c.out);
        EXPECT_EQ(bot.controlResets, c.out ? 1 : 0);
        if (c.out) {
            EXPECT_EQ(craftGenerator.getTarget(&bot), craft) << "the best position: its own";
            EXPECT_FALSE(craftGenerator.getSeatChange(&bot));
        }
    }
    EXPECT_EQ(craftBehaviour.calculateUrgency(&bot, false, 1.0f), 0.0f) << "the quick pass drops it";
    EXPECT_FALSE(craftGenerator.isInitiated(&bot));
}

// A landing zone everywhere.
struct Shore : FakeLandingZoneManager {
    bool isInsideLandingZone(const Pos3&) override { return true; }
};

TEST_F(LandingCraft, ACraftOnLandInAZoneLetsTheBotOutOnlyBelowASpeedOfTwo) {
    Shore shore;
    ScopedSlot<IAILandingZoneManager*> shoreSlot(aiLandingZoneManager, &shore);
    onFoot();
    const unsigned int craft = ground(Pos3(0.0f, 0.0f, 0.0f), 1u << ITNaval, 7);
    bot.equipment = craft;
    // A resting node: its speed is the craft's, and the craft is on land where its own map has no cell.
    FakePhysicsNode node;
    node.setIsSleeping();
    worldOf(made.back())->setComponent(quor::tal2::world::IID_IPhysicsNode, node.asBase());
    struct Case {
        float speed;
        bool onLand, out;
    };
    for (const Case& c : {Case{1.9f, true, true}, Case{2.0f, true, false}, Case{0.0f, false, false}}) {
        node.setPositionalSpeed(quor::tal2::Vec3(0.0f, 0.0f, c.speed));
        paths.valid = [onLand = c.onLand](int vehicle, const quor::tal2::Vec2&) { return vehicle != 7 || !onLand; };
        seenBy(made.back(), 1);
        EXPECT_EQ(craftBehaviour.calculateUrgency(&bot, true, 1.0f), c.out ? 4.0f : 0.0f) << "speed " << c.speed;
        EXPECT_EQ(craftGenerator.isInitiated(&bot), c.out) << "speed " << c.speed;
    }
    worldOf(made.back())->setComponent(quor::tal2::world::IID_IPhysicsNode, nullptr);
}

class Teleport : public ChangeBehaviours {
protected:
    BBPChangeTeleport teleportGenerator{6};
    BBChangeTeleport teleportBehaviour{6, 0, &teleportGenerator, nullptr, nullptr};
};

TEST_F(Teleport, ABotThatStaysPutIsTeleportedOnlyAtReducedDetailWithLittleFireOrWhenAPlayerClaimsItsPosition) {
    const unsigned int soldier = onFoot();
    struct Case {
        BotLodLevel lod;
        float fire, move;
        bool claimed;
        float urgency;
    };
    for (const Case& c : {Case{BLLFull, 0.0f, 1.0f, false, 0.0f}, Case{BLLMedium, 0.0f, 1.0f, false, 2.0f},
             Case{BLLLight, 0.04f, 0.96f, false, 2.0f}, Case{BLLMedium, 0.05f, 0.95f, false, 0.0f},
             Case{BLLFull, 1.0f, 0.0f, true, 6.0f}}) {
        bot.lod = c.lod;
        bot.fire = c.fire;
        bot.move = c.move;
        bot.claimed = c.claimed ? soldier : kNone;
        bot.claimTime = timer.gameTime - 5.0f;  // a claim older than 15 s is forgotten
        EXPECT_FLOAT_EQ(teleportBehaviour.calculateUrgency(&bot, true, 1.0f), c.urgency)
            << "level " << c.lod << ", fire " << c.fire;
        EXPECT_EQ(teleportGenerator.isInitiated(&bot), c.urgency > 0.0f);
        EXPECT_EQ(teleportBehaviour.getTarget(&bot), kNone);
    }
}

}  // namespace
}  // namespace tarvos::test::change_behaviours
