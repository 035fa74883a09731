// The look statements' directions (along the equipment's facing, towards an object, a fixed one) while their
// records resolve and once they are gone; the weapon change pressing the select input until the weapon is
// active, then releasing everything and reloading an empty magazine until the weapon is ready, and failing
// without its equipment or weapon, also when the weapon object goes while the plan runs.
#include "game/ai/plan/BAPAChangeWeapon.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/world/Information.h"
#include "tests/fakes/FakeAIViews.h"
#include "tests/fakes/FakeBotAiming.h"
#include "tests/game/ai/plan/PlanTest.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::plan {
namespace {

using quor::tal2::Pos3;
using quor::tal2::Vec3;
using quor::tal2::io::PIAltFire;
using quor::tal2::io::PIFire;
using quor::tal2::io::PIReload;

class LookAndWeaponChange : public AIWorldTest {
protected:
    // Marks the inputs from 0 up to kCount - 1 as mapped and hands them to the bot, so the tests
    // can read back what a statement pressed or released.
    LookAndWeaponChange() {
        for (int id = 0; id < quor::tal2::io::PlayerInput::kCount; ++id)
            input.setInputIsMapped(id, true);
        bot.input = &input;
    }
    // Adds a bare record at the point and returns its handle, without a world object behind it.
    unsigned int place(const Pos3& at) { return records().insert(new quor::gw::ai::InformationDummy(at, 1, 0)); }
    // Equipment whose armament holds weapons selected by the inputs given; slot 0 is active.
    FakeArmamentView& equip(std::initializer_list<int> activations) {
        // Each call makes a new record and points the bot at it. An armament returned earlier is
        // then no longer the bot's.
        bot.equipment = place(Pos3(0, 0, 0));
        quor::gw::ai::Information* own = record(bot.equipment);
        auto* armament = new FakeArmamentView(own);
        for (int activation : activations) {
            auto& kind =
                make<quor::tal2::SmartPtr<quor::gw::ai::WeaponTemplateImpl>>(new quor::gw::ai::WeaponTemplateImpl(6));
            kind->setWeaponActivate(activation);
            // The armament's list holds plain pointers. The weapons themselves are kept by make,
            // so taking one out of the list does not destroy it.
            armament->weapons.push_back(
                make<quor::tal2::SmartPtr<FakeMagazineWeapon>>(new FakeMagazineWeapon(kind.get())).get());
        }
        own->addPlugIn(armament);
        return *armament;
    }
    FakeMagazineWeapon& weaponIn(FakeArmamentView& armament, int slot) {
        // The cast relies on equip having filled the list with this type. The slot is not checked
        // and must be within the list.
        return *static_cast<FakeMagazineWeapon*>(armament.weapons[slot]);
    }
    void press(std::initializer_list<int> ids) {
        for (int id : ids)
            input.setInput(id, 1.0f);
    }
    bool run(BAPStatement& statement) {
        // Both flags are reset before each run, so what a test reads afterwards comes from this
        // run alone.
        ok = true;
        finished = false;
        return statement.execute(&bot, ok, finished);
    }

    FakeAimingBot bot;
    quor::tal2::io::PlayerInput input;
    bool ok = true, finished = false;
};

TEST_F(LookAndWeaponChange, LookDirectionsWhileTheirRecordsResolveAndOnceTheyAreGone) {
    const unsigned int target = place(Pos3(3, 4, 5));
    const unsigned int beside = place(Pos3(1, 1, 1));
    // The ahead case needs a facing, so its equipment is a full AI object with a world object,
    // unlike the bare records above.
    AIObject* facing = aiObject(make<FakeAITemplate>(), worldObject(Pos3(1, 1, 1)), 1);
    facing->init();
    struct Case {
        const char* what;
        std::unique_ptr<BAPALook> statement;
        unsigned int equipment;
        bool valid;
        Vec3 direction;
    };
    auto ahead = [&] { return std::make_unique<BAPALookAhead>(&bot, 0.5f, new BAPConFalse(), 0x4u, 2); };
    auto at = [&](unsigned int h) {
        return std::make_unique<BAPALookAtObject>(&bot, h, 0.5f, new BAPConFalse(), 4, 2);
    };
    // The statements stay null here and are filled in by the loop below. For the object case the
    // direction is target minus equipment: (3, 4, 5) - (1, 1, 1) = (2, 3, 4), left at that length.
    // When a record is gone, the look ahead gives a zero vector and the look at an object gives
    // (1, 0, 0), both marked invalid.
    Case cases[] = {
        {"ahead: the equipment's facing", nullptr, facing->getInformation(1), true, Vec3(0, 0, 1)},
        {"ahead, equipment gone", nullptr, 0u, false, Vec3(0, 0, 0)},
        {"at an object: from the equipment, not normalised", nullptr, beside, true, Vec3(2, 3, 4)},
        {"at an object on the bot's own place", nullptr, target, true, Vec3(0, 0, 0)},
        {"at a gone object", nullptr, beside, false, Vec3(1, 0, 0)},
        {"at an object, equipment gone", nullptr, 0u, false, Vec3(1, 0, 0)},
        {"in a direction", nullptr, 0u, true, Vec3(0, -1, 0)},
    };
    for (int i = 0; i < 7; ++i) {
        // Set before the statement is built, since the look constructors are given the bot. It is
        // set again for each check, because by then this loop has left it at the last case's
        // value.
        bot.equipment = cases[i].equipment;
        if (i < 2)
            cases[i].statement = ahead();
        else if (i < 6)
            cases[i].statement = at(i == 4 ? 0u : target);
        else
            cases[i].statement = std::make_unique<BAPALookInDir>(Vec3(0, -1, 0), 0.5f, new BAPConFalse(), 4, 2);
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        bot.equipment = c.equipment;
        // Starts as the opposite of the expected value, so a call that leaves the flag alone fails
        // the check.
        bool valid = !c.valid;
        EXPECT_EQ(c.statement->getLookDirection(valid), c.direction);
        EXPECT_EQ(valid, c.valid);
        EXPECT_EQ(c.statement->getId(), BAPSTLookAt);
        EXPECT_FALSE(c.statement->hasDefault());
        EXPECT_FLOAT_EQ(c.statement->getLookSetting(), 0.5f);
        EXPECT_EQ(c.statement->getBreakCondition()->getParent(), static_cast<void*>(c.statement.get()));
        EXPECT_FALSE(run(*c.statement));
        EXPECT_FALSE(ok);
        EXPECT_TRUE(finished) << "only the look entry turns the view";
    }
}

TEST_F(LookAndWeaponChange, TheChangePressesTheSelectInputUntilTheWeaponIsActiveThenWaitsUntilItIsReady) {
    FakeArmamentView& armament = equip({15, 16});
    FakeMagazineWeapon& second = weaponIn(armament, 1);
    second.ready = false;
    second.magazines = {0, 30};
    BAPAChangeWeapon change(&bot, 1, 5);
    // The controls name the select input of the weapon changed to: slot 1 is selected by input 16,
    // hence bit 16.
    EXPECT_EQ(change.getControls(), std::uint64_t(1) << 16);
    EXPECT_EQ(change.getId(), BAPSTChangeWeapon);
    EXPECT_TRUE(change.hasDefault());
    struct Step {
        const char* what;
        int active;
        bool ready;
        bool finished;
        float select, reload;
    };
    // One statement runs through these steps in order. While another weapon is active it holds the
    // select input down; once slot 1 is active it lets go and presses reload for the empty
    // magazine; when the weapon is ready it finishes with nothing pressed.
    const Step steps[] = {
        {"another weapon active: select pressed", 0, false, false, 1.0f, 0.0f},
        {"still not active", 0, false, false, 1.0f, 0.0f},
        {"active, empty magazine: reload", 1, false, false, 0.0f, 1.0f},
        {"again", 1, false, false, 0.0f, 1.0f},
        {"ready: finished, all released", 1, true, true, 0.0f, 0.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        armament.active = s.active;
        second.ready = s.ready;
        // Pressed again before each run, so a 0 afterwards shows that the change released the
        // input and not that it was never down.
        press({PIFire, PIAltFire, PIReload});
        EXPECT_TRUE(run(change));
        EXPECT_TRUE(ok);
        EXPECT_EQ(finished, s.finished);
        EXPECT_EQ(input.getInput(16), s.select);
        EXPECT_EQ(input.getInput(PIReload), s.reload);
        EXPECT_EQ(input.getInput(PIFire) + input.getInput(PIAltFire), 0.0f);
    }
}

TEST_F(LookAndWeaponChange, AnActiveWeaponThatIsNotReadyReloadsOnlyAnEmptyFirstMagazine) {
    struct Case {
        const char* what;
        std::vector<int> magazines;
        float reload;
    };
    // Only the first magazine counts: {5, 0} has an empty one behind it and still does not reload.
    // With no magazines there is nothing to look at, so the list must be checked before its first
    // entry is read.
    const Case cases[] = {
        {"empty first", {0, 30}, 1.0f},
        {"rounds left", {5, 0}, 0.0f},
        {"no magazines", {}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeArmamentView& armament = equip({15});
        weaponIn(armament, 0).ready = false;
        weaponIn(armament, 0).magazines = c.magazines;
        BAPAChangeWeapon change(&bot, 0, 5);
        // The select input 15 is down beforehand, although slot 0 is already active. The run must
        // release it while it waits.
        press({PIReload, 15});
        EXPECT_TRUE(run(change));
        EXPECT_FALSE(finished);
        EXPECT_EQ(input.getInput(PIReload), c.reload);
        EXPECT_EQ(input.getInput(15), 0.0f);
    }
}

TEST_F(LookAndWeaponChange, TheChangeFailsWithoutItsEquipmentOrWeaponAndLooksTheWeaponUpEachRun) {
    FakeArmamentView& armament = equip({15, 16});
    BAPAChangeWeapon change(&bot, 1, 5);
    EXPECT_TRUE(run(change));
    EXPECT_TRUE(ok);
    // Slot 1 no longer exists after this, while the change was built when it did. The next run
    // must look the slot up again and fail.
    armament.weapons.pop_back();  // the weapon object went
    press({16});
    // Execute returns true even on failure; the result is in the two flags. A caller that reads
    // just the return value would miss it.
    EXPECT_TRUE(run(change));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(finished);
    EXPECT_EQ(input.getInput(16), 1.0f) << "nothing written";

    // Built while slot 1 is empty, so it has no select input to claim and its controls are 0.
    // Filling the slot afterwards does not revive it.
    BAPAChangeWeapon missing(&bot, 1, 5);
    EXPECT_EQ(missing.getControls(), 0u);
    armament.weapons.push_back(armament.weapons.front());
    EXPECT_TRUE(run(missing));
    EXPECT_FALSE(ok) << "built without its weapon, it stays failed";
    EXPECT_TRUE(finished);

    // Slot 0 still exists when this one is built. The equipment goes afterwards, so the failure
    // must be found by the run itself.
    BAPAChangeWeapon goneLater(&bot, 0, 5);
    bot.equipment = 0u;
    EXPECT_TRUE(run(goneLater));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(finished);
    BAPAChangeWeapon withoutEquipment(&bot, 0, 5);
    EXPECT_EQ(withoutEquipment.getControls(), 0u);
    // The constructor must cope with a null bot. The run is then given a valid one and still
    // fails, since the state from construction counts.
    BAPAChangeWeapon withoutBot(nullptr, 0, 5);
    EXPECT_TRUE(run(withoutBot));
    EXPECT_FALSE(ok);
}

TEST_F(LookAndWeaponChange, TheControlsAreTheSelectInputsBitWithinTheMask) {
    struct Case {
        int activation;
        std::uint64_t controls;
        std::vector<std::string> errors;  // of the first run
    };
    // The mask has bits 0 to 63, so 63 still gets a bit while 64 and -1 give 0; shifting by either
    // is undefined in C++. The input's own range is shorter: 55 and 63 have a bit in the mask, yet
    // pressing them reports an error.
    const Case cases[] = {
        {15, std::uint64_t(1) << 15, {}},
        {40, std::uint64_t(1) << 40, {}},
        {55, std::uint64_t(1) << 55, {"1 setInput out of range: 55. Max is: 55"}},
        {63, std::uint64_t(1) << 63, {"1 setInput out of range: 63. Max is: 55"}},
        {64, 0u, {"1 setInput out of range: 64. Max is: 55"}},
        {-1, 0u, {"1 setInput out of range: -1. Max is: 55"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activation);
        // Slot 0 is active and the change asks for slot 1, so the run goes straight to pressing
        // the activation under test.
        equip({15, c.activation});
        BAPAChangeWeapon change(&bot, 1, 5);
        EXPECT_EQ(change.getControls(), c.controls);
        // Created after the constructor, so it collects just the errors of the run. An input out
        // of range is reported there but does not make the change fail.
        DebugCapture capture;
        EXPECT_TRUE(run(change));
        EXPECT_TRUE(ok);
        EXPECT_EQ(capture.errors(), c.errors);
    }
}

}  // namespace
}  // namespace tarvos::test::plan
