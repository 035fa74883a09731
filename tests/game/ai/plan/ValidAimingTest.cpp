// Whether the bot's active weapon can be aimed at a known object within its seat's camera limits: the firing
// direction found towards targets inside and outside the limits, judged by both limits or by the pitch or
// yaw limit alone; the plan's variables in place of the search; and a shooter without a seat, a weapon or a
// target.
#include "game/ai/plan/BAPConObjectValidAiming.h"
#include "game/ai/plan/BAPVariable.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/InformationManager.h"
#include "tests/game/ai/env/EnvTest.h"
#include "tests/game/ai/plan/ConditionWorld.h"
#include "tests/game/ai/world/SeatWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::plan {
namespace {

using quor::tal2::Pos3;
using quor::tal2::SmartPtr;
using quor::tal2::Vec3;

class ValidAiming : public SeatWorld {
protected:
    ValidAiming() {
        // Yaw within +-28.6 degrees, pitch from 11.5 degrees up to 57.3 down.
        kind->setCameraRelativeMinRotationDeg(Vec3(-28.6479f, -11.4592f, 0));
        kind->setCameraRelativeMaxRotationDeg(Vec3(28.6479f, 57.2958f, 0));
        bot.equipment = shooter(true, true);
    }
    // The record of a seat facing +z at the origin, with its control-info part and an armament view of one
    // fast gun, as asked; the seat's limits are those of the kind (the fixture's when none is given).
    unsigned int shooter(bool withSeat, bool armed, AITemplateControlInfo* seatKind = nullptr) {
        AIObject* ai = aiObject(make<FakeAITemplate>(), seat(), 1);
        if (withSeat)
            ai->addPlugIn((seatKind ? seatKind : kind.get())->createPlugIn(ai));
        ai->init();
        const unsigned int handle = ai->getInformation(1);
        if (armed)
            record(handle)->addPlugIn(new WeaponsView(record(handle), {&gun()}));
        return handle;
    }
    FakeBallisticWeapon& gun() {
        auto& gunKind = make<SmartPtr<WeaponTemplateImpl>>(new WeaponTemplateImpl(6));
        gunKind->init(0.0f, 1.0f, 2000.0f, 0, 10, 1);
        return *make<SmartPtr<FakeBallisticWeapon>>(new FakeBallisticWeapon(gunKind.get()));
    }
    unsigned int target(const Pos3& at) { return records().insert(new PlacedRecord(at, 2, 0)); }

    SmartPtr<AITemplateControlInfo> kind{new AITemplateControlInfo()};
    FakeSensingBot bot;
};

TEST_F(ValidAiming, TheFiringDirectionIsJudgedByTheSeatsLimits) {
    struct Case {
        const char* what;
        Pos3 at;
        bool both, pitch, yaw;
    };
    const Case cases[] = {
        {"ahead", Pos3(0, 0, 100), true, true, true},
        {"20 degrees right", Pos3(36.4f, 0, 100), true, true, true},
        {"45 degrees right", Pos3(100, 0, 100), false, true, false},
        {"30 degrees up", Pos3(0, 57.7f, 100), false, false, true},
        {"45 degrees down", Pos3(0, -100, 100), true, true, true},
        {"right and up", Pos3(100, 100, 100), false, false, false},
    };
    for (const Case& c : cases) {
        const unsigned int aimed = target(c.at);
        EXPECT_EQ(BAPConObjectValidAiming(aimed, nullptr, nullptr).evaluate(&bot), c.both) << c.what;
        EXPECT_EQ(BAPConObjectValidPitchAiming(aimed, BAPConObjectValidAiming::kCurrentEquipment, nullptr, nullptr)
                      .evaluate(&bot),
            c.pitch)
            << c.what;
        EXPECT_EQ(BAPConObjectValidYawAiming(aimed, nullptr, nullptr).evaluate(&bot), c.yaw) << c.what;
    }
}

TEST_F(ValidAiming, TheShooterMayBeAnotherSeat) {
    const unsigned int aimed = target(Pos3(100, 0, 100));
    auto& wideKind = make<SmartPtr<AITemplateControlInfo>>(new AITemplateControlInfo());
    wideKind->setCameraRelativeMinRotationDeg(Vec3(-90, -90, 0));
    wideKind->setCameraRelativeMaxRotationDeg(Vec3(90, 90, 0));
    const unsigned int wide = shooter(true, false, wideKind.get());
    EXPECT_FALSE(BAPConObjectValidYawAiming(aimed, nullptr, nullptr).evaluate(&bot));
    EXPECT_TRUE(BAPConObjectValidYawAiming(aimed, wide, nullptr, nullptr).evaluate(&bot))
        << "the bot's weapon aims, the named seat's limits judge";
    EXPECT_FALSE(BAPConObjectValidYawAiming(aimed, 0u, nullptr, nullptr).evaluate(&bot)) << "no such shooter";
}

TEST_F(ValidAiming, ThePlansVariablesStandInForTheSearch) {
    BAPContext context;
    auto* valid = context.createVariable<bool>(true);
    auto* aim = context.createVariable<Vec3>(Vec3(0, 0, 1));
    const unsigned int gone = target(Pos3(0, 0, 100));
    Information* stale = record(gone);
    records().remove(gone);
    delete stale;
    EXPECT_TRUE(BAPConObjectValidAiming(gone, valid, aim).evaluate(&bot)) << "the target is not asked for";
    aim->value = Vec3(1, 0, 0);
    EXPECT_FALSE(BAPConObjectValidAiming(gone, valid, aim).evaluate(&bot)) << "the variable's aim is judged";
    aim->value = Vec3(0, 0, 1);
    valid->value = false;
    EXPECT_FALSE(BAPConObjectValidAiming(gone, valid, aim).evaluate(&bot));
    EXPECT_FALSE(BAPConObjectValidAiming(gone, nullptr, aim).evaluate(&bot)) << "one variable: the search";
}

TEST_F(ValidAiming, WithoutSeatWeaponOrTargetThereIsNoAim) {
    const unsigned int ahead = target(Pos3(0, 0, 100));
    struct Case {
        const char* what;
        unsigned int equipment;
    };
    const Case cases[] = {
        {"no control-info part", shooter(false, true)},
        {"no armament view", shooter(true, false)},
        {"no vehicle record", 0u},
    };
    for (const Case& c : cases) {
        bot.equipment = c.equipment;
        EXPECT_FALSE(BAPConObjectValidAiming(ahead, nullptr, nullptr).evaluate(&bot)) << c.what;
    }
    bot.equipment = shooter(true, true);
    EXPECT_TRUE(BAPConObjectValidAiming(ahead, nullptr, nullptr).evaluate(&bot));
    EXPECT_FALSE(BAPConObjectValidAiming(0u, nullptr, nullptr).evaluate(&bot)) << "no target record";
}

}  // namespace
}  // namespace tarvos::test::plan
