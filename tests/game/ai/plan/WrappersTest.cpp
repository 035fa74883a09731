// Wrappers and interrupts run through a real interpreter: info wrappers answer what their sub-plan answers,
// label it and own it; the finished wrapper overrides finishing; the weapon wrapper reads a weapon's heat or
// first magazine into a plan variable; the aiming wrapper aims the shooter's active weapon at a target with
// the speeds of the objects they belong to; the interrupts change one setting of the bot and finish.
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPInterpreter.h"
#include "game/ai/plan/BAPInterruptControl.h"
#include "game/ai/plan/BAPWrapper.h"
#include "game/ai/world/IPIControlInfo.h"
#include "game/ai/world/Information.h"
#include "tests/fakes/FakeAIViews.h"
#include "tests/fakes/FakeBotAiming.h"
#include "tests/game/ai/plan/PlanTest.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/SelfRunningTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvos::test::plan {
namespace {

using quor::tal2::Pos3;
using quor::tal2::Vec3;

// Answers as told and notes that it went.
struct AnsweringStatement : BAPAction {
    // A null flag turns the destructor's report off. A flag that is given has to outlive the
    // statement, because the destructor writes through it. The control bits 0x30 are what the info
    // wrapper test expects to read back from the wrapper, and what the finished wrapper test
    // expects not to see.
    explicit AnsweringStatement(bool* gone = nullptr) : BAPAction(3), gone(gone) { controls = 0x30u; }
    ~AnsweringStatement() override {
        if (gone)
            *gone = true;
    }
    // The three answers are set independently, so a test can tell which of them a wrapper hands on
    // and which it replaces. Both out parameters are overwritten here, whatever run() put into
    // them.
    bool execute(Bot*, bool& ok, bool& finished) override {
        ++runs;
        ok = answersOk;
        finished = answersFinished;
        return result;
    }
    // The fixture activates exactly this type in its interpreter, so that the statement can be run
    // there as a sub-plan.
    BAPStatementType getId() override { return BAPSTTrigger; }
    bool hasDefault() override { return false; }
    bool* gone;
    bool answersOk = true, answersFinished = true, result = true;
    int runs = 0;
};

class Wrappers : public AIWorldTest {
protected:
    // The bot has to know the interpreter because the wrappers run their sub-statements through
    // it, not through a direct call. Both are members of the fixture, so the pointer stays valid
    // for the whole test.
    Wrappers() {
        activateSelfRunningTypes(interpreter);
        interpreter.activateEntry(BAPSTTrigger, BLLFull);
        bot.interpreter = &interpreter;
        timer.gameTime = 30.0f;
    }
    // The start values matter: a statement that leaves ok alone reads as ok, and one that leaves
    // finished alone reads as unfinished. The case of the finished wrapper without a statement
    // depends on the first. Both answers stay in members until the next run.
    bool run(BAPStatement& statement) {
        ok = true;
        finished = false;
        return interpreter.execute(&statement, &bot, ok, finished);
    }
    // The result is the handle under which records() keeps the new record; record(handle) gets the
    // record back. The view is a function and not a finished object because a plug-in is built
    // around the record it belongs to, which exists only inside this call.
    unsigned int place(const Pos3& at, quor::gw::ai::InformationPlugIn* (*view)(quor::gw::ai::Information*) = nullptr) {
        auto* made = new quor::gw::ai::InformationDummy(at, 2, 0);
        if (view)
            made->addPlugIn(view(made));
        return records().insert(made);
    }
    // A weapon at the origin with 100 m/s and no drag.
    FakeMagazineWeapon& weapon(float drag = 0.0f) {
        // The template and the weapon are held by SmartPtrs created through make rather than by
        // locals, since the caller gets only a plain reference.
        auto& kind =
            make<quor::tal2::SmartPtr<quor::gw::ai::WeaponTemplateImpl>>(new quor::gw::ai::WeaponTemplateImpl(6));
        kind->init(drag, 1.0f, 100.0f, 0, 10, 1);
        kind->setDrag(drag);
        return *make<quor::tal2::SmartPtr<FakeMagazineWeapon>>(new FakeMagazineWeapon(kind.get()));
    }
    // Gives the record control info and an armament holding the weapon (none for null) as its active one.
    void arm(quor::gw::ai::Information& record, FakeMagazineWeapon* held, bool controlInfo = true) {
        // Control info can be left out because the aiming wrapper's answer without it is tested as
        // well.
        if (controlInfo)
            record.addPlugIn(new quor::gw::ai::IPIControlInfo(&record));
        auto* armament = new FakeArmamentView(&record);
        if (held)
            armament->weapons.push_back(held);
        record.addPlugIn(armament);
    }

    BAPInterpreter interpreter{31};
    FakeAimingBot bot;
    quor::gw::ai::BAPContext context;
    bool ok = true, finished = false;
};

// The same steps run for a row of wrapper classes: type and controls, the parent link, two runs
// with opposite answers, then destruction.
TEST_F(Wrappers, InfoWrappersAnswerWhatTheirSubPlanAnswersLabelItAndOwnIt) {
    const unsigned int cover = place(Pos3(4, 5, 6));
    struct Case {
        const char* what;
        // The cases hold factories because a wrapper takes over its sub-plan, so a new statement
        // has to be made for each one.
        std::function<BAPInfoWrapper*(BAPStatement*)> make;
        int infoType;
    };
    // Three cases expect type 6: the type stays the same whether cover is given as a position, as
    // the handle of a placed record or as handle 0, which finds no object.
    const Case cases[] = {
        {"fire", [](BAPStatement* s) { return new BAPIWFire(9u, true, false, 0, -1, s, 4); }, 0},
        {"move to", [](BAPStatement* s) { return new BAPIWMoveTo(Pos3(1, 2, 3), s, 4); }, 1},
        {"idle", [](BAPStatement* s) { return new BAPIWIdle(Pos3(1, 2, 3), s, 4); }, 3},
        {"roam", [](BAPStatement* s) { return new BAPIWRoam(9u, s, 4); }, 4},
        {"scout", [](BAPStatement* s) { return new BAPIWScout(Vec3(0, 0, 1), s, 4); }, 5},
        {"cover at a place", [](BAPStatement* s) { return new BAPIWTakeCover(Pos3(1, 2, 3), s, 4); }, 6},
        {"cover behind an object", [&](BAPStatement* s) { return new BAPIWTakeCover(cover, s, 4); }, 6},
        {"cover behind a gone object", [](BAPStatement* s) { return new BAPIWTakeCover(0u, s, 4); }, 6},
        {"change", [](BAPStatement* s) { return new BAPIWChange(9u, s, 4); }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the wrapper, so it still exists when the sub-plan's destructor writes to
        // it, even if the wrapper is destroyed only at the end of the pass.
        bool gone = false;
        auto* sub = new AnsweringStatement(&gone);
        std::unique_ptr<BAPInfoWrapper> wrapper(c.make(sub));
        EXPECT_EQ(wrapper->getInfoType(), c.infoType);
        EXPECT_EQ(wrapper->getId(), BAPSTInfoWrapper);
        EXPECT_TRUE(wrapper->hasDefault());
        EXPECT_EQ(wrapper->getControls(), 0x30u);
        // The cast to BAPStatement* comes first because the address of a base can differ from that
        // of the whole object under multiple inheritance, and a comparison as void* would not
        // adjust for it.
        EXPECT_EQ(sub->getParent(), static_cast<void*>(static_cast<BAPStatement*>(wrapper.get())));
        // Finished is told the opposite of ok and of the return value. With result true the
        // expected answers are true, true, false; with false they are false, false, true. A
        // wrapper that mixed up finished with one of the others would fail.
        for (bool result : {true, false}) {
            sub->result = result;
            sub->answersOk = result;
            sub->answersFinished = !result;
            EXPECT_EQ(run(*wrapper), result);
            EXPECT_EQ(ok, result);
            EXPECT_EQ(finished, !result);
        }
        EXPECT_EQ(sub->runs, 2) << "through the bot's interpreter";
        // From here on sub is dangling; only the flag may be read.
        wrapper.reset();
        EXPECT_TRUE(gone);
    }
    // The base class behaves differently from the classes in the table: it sets no parent and
    // leaves the sub-plan alive when it is destroyed.
    bool gone = false;
    auto* kept = new AnsweringStatement(&gone);
    auto plain = std::make_unique<BAPInfoWrapper>(kept, 4);
    EXPECT_EQ(plain->getInfoType(), 8);
    EXPECT_EQ(kept->getParent(), nullptr);
    plain.reset();
    EXPECT_FALSE(gone) << "the plain wrapper owns nothing";
    // The statement still belongs to the test, so it is freed here, after the wrapper that pointed
    // to it has gone.
    delete kept;
}

// Nothing is run here: the labels can be read as soon as the wrapper is constructed.
TEST_F(Wrappers, TheLabelsAreWhatTheGeneratorGave) {
    // The two flags differ, and so do the two integers, so swapped arguments would show up.
    BAPIWFire fire(9u, true, false, 2, -1, new AnsweringStatement(), 4);
    EXPECT_EQ(fire.getTarget(), 9u);
    EXPECT_TRUE(fire.getFirstFlag());
    EXPECT_FALSE(fire.getSecondFlag());
    EXPECT_EQ(fire.getWeaponKind(), 2);
    EXPECT_EQ(fire.getSecondInt(), -1);
    EXPECT_EQ(fire.getState(), -1);
    const unsigned int handle = place(Pos3(4, 5, 6));
    BAPIWTakeCover behind(handle, new AnsweringStatement(), 4), gone(0u, new AnsweringStatement(), 4),
        at(Pos3(1, 2, 3), new AnsweringStatement(), 4);
    // Only the handle was passed, so (4, 5, 6) was looked up from the record placed above.
    EXPECT_EQ(Vec3(behind.getPosition()), Vec3(4, 5, 6));
    EXPECT_TRUE(behind.isByObject());
    EXPECT_EQ(behind.getObject(), handle);
    // Handle 0 has no record, which leaves the position at zero while isByObject() stays true. The
    // flag tells how the wrapper was made, not whether an object was found.
    EXPECT_EQ(Vec3(gone.getPosition()), Vec3(0, 0, 0));
    EXPECT_TRUE(gone.isByObject());
    EXPECT_EQ(Vec3(at.getPosition()), Vec3(1, 2, 3));
    EXPECT_FALSE(at.isByObject());
}

TEST_F(Wrappers, TheFinishedWrapperDecidesFinishingAndRunsItsStatementEachTime) {
    struct Case {
        const char* what;
        bool withStatement, fixed, statementFinishes, statementOk;
    };
    const Case cases[] = {
        {"true around a statement that never finishes", true, true, false, false},
        {"false around a statement that finishes at once", true, false, true, true},
        {"without a statement", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* sub = c.withStatement ? new AnsweringStatement() : nullptr;
        if (sub) {
            sub->answersFinished = c.statementFinishes;
            sub->answersOk = c.statementOk;
            // The statement answers false, yet run() is expected to be true below: the return
            // value is the wrapper's own, like finished, and only ok comes from the statement.
            sub->result = false;
        }
        BAPWrapperFinished wrapper(sub, c.fixed);
        EXPECT_EQ(wrapper.getId(), BAPSTFinishedWrapper);
        // The statement inside has controls 0x30, so unlike an info wrapper this one does not take
        // them over.
        EXPECT_EQ(wrapper.getControls(), 0u);
        // Having reported finished does not stop the wrapper. In the first case finished is true
        // after update 1, and the statement still runs in updates 2 and 3.
        for (int update = 1; update <= 3; ++update) {
            EXPECT_TRUE(run(wrapper));
            EXPECT_EQ(finished, c.fixed);
            EXPECT_EQ(ok, c.statementOk) << "the statement's, untouched without one";
            if (sub) {
                EXPECT_EQ(sub->runs, update);
            }
        }
    }
}

// One weapon serves the whole table; its heat stays at 0.75 and its magazines are replaced for
// each case.
TEST_F(Wrappers, TheWeaponWrapperReadsHeatOrTheFirstMagazineIntoItsVariable) {
    FakeMagazineWeapon& held = weapon();
    held.heat = 0.75f;
    using Value = BAPWrapperWeapon::ValueId;
    struct Case {
        const char* what;
        Value kind;
        bool intVariable;
        std::vector<int> magazines;
        bool withWeapon, continuous;
        bool ok, finished;
        // The variables start at -7, so an expected -7 means the wrapper must not have written
        // that one.
        int intValue;
        float floatValue;
        std::vector<std::string> errors;
    };
    // Only the first magazine counts: {12, 30} gives 12. A missing weapon is the only case that
    // clears ok; a kind that does not fit the variable just logs errors and leaves the value
    // alone. Continuous affects finished, not the value read.
    const Case cases[] = {
        {"heat, once", Value::Heat, false, {}, true, false, true, true, -7, 0.75f, {}},
        {"magazine, continuous", Value::Magazine, true, {12, 30}, true, true, true, false, 12, -7.0f, {}},
        {"an empty magazine list reads 0", Value::Magazine, true, {}, true, false, true, true, 0, -7.0f, {}},
        {"no weapon in the variable", Value::Magazine, true, {12}, false, false, false, true, -7, -7.0f, {}},
        {"magazine into a float", Value::Magazine, false, {12}, true, false, true, true, -7, -7.0f,
            {"Unknown float valueId"}},
        {"an unknown kind", Value(5), true, {12}, true, false, true, true, -7, -7.0f,
            {"Unknown integer valueId", "Unknown valueId"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, set up before the run, keeps the errors of one case out of
        // the next.
        DebugCapture capture;
        held.magazines = c.magazines;
        auto* intValue = context.createVariable(-7);
        auto* floatValue = context.createVariable(-7.0f);
        // The variable itself exists in both situations; "no weapon" means that it holds null.
        auto* weaponVariable = context.createVariable<quor::gw::ai::Weapon*>(c.withWeapon ? &held : nullptr);
        // The type of the variable picks the constructor, so the choice needs two separate calls.
        // Both variables are created regardless, which lets the unused one be checked for staying
        // at -7.
        auto wrapper = c.intVariable
                           ? std::make_unique<BAPWrapperWeapon>(c.kind, intValue, weaponVariable, c.continuous)
                           : std::make_unique<BAPWrapperWeapon>(c.kind, floatValue, weaponVariable, c.continuous);
        EXPECT_TRUE(run(*wrapper));
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(intValue->value, c.intValue);
        EXPECT_FLOAT_EQ(floatValue->value, c.floatValue);
        EXPECT_EQ(capture.errors(), c.errors);
        if (c.continuous) {
            // The wrapper reads the weapon again when it runs: after 12 from {12, 30}, the changed
            // list {3} gives 3.
            held.magazines = {3};
            EXPECT_TRUE(run(*wrapper));
            EXPECT_EQ(intValue->value, 3) << "written again on the next update";
        }
    }
}

TEST_F(Wrappers, TheAimingWrapperFailsWithoutAShooterWeaponOrTarget) {
    FakeMagazineWeapon& held = weapon();
    const unsigned int target = place(Pos3(0, 0, 100));
    struct Case {
        const char* what;
        bool controlInfo, armed, targetThere, shooterThere;
    };
    // Exactly one requirement is missing in each case, so a failure points at that one.
    const Case cases[] = {
        {"no control info", false, true, true, true},
        {"no active weapon", true, false, true, true},
        {"no target", true, true, false, true},
        {"no shooter", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new record for each case, because arm() adds plug-ins and those of an earlier case
        // would hide what is missing in this one.
        const unsigned int shooter = place(Pos3(0, 0, 0));
        arm(*record(shooter), c.armed ? &held : nullptr, c.controlInfo);
        auto* aim = context.createVariable(Vec3(9, 9, 9));
        auto* valid = context.createVariable(true);
        // The wrapper is continuous, yet it is expected to finish: a missing requirement ends it
        // instead of being tried again. The case without a shooter passes handle 0, although a
        // complete record was placed.
        BAPWrapperAiming wrapper(aim, valid, c.shooterThere ? shooter : 0u, c.targetThere ? target : 0u, true);
        EXPECT_TRUE(run(wrapper));
        EXPECT_FALSE(ok);
        EXPECT_TRUE(finished);
        // Both variables keep their start values. Valid starts as true precisely so that clearing
        // it would be noticed; a failed search, in the next test, does clear it.
        EXPECT_EQ(aim->value, Vec3(9, 9, 9));
        EXPECT_TRUE(valid->value);
    }
}

TEST_F(Wrappers, TheAimingWrapperAimsAtTheSpottedPointEachUpdateWhileContinuous) {
    FakeMagazineWeapon& held = weapon();
    const unsigned int shooter = place(Pos3(0, 0, 0)), target = place(Pos3(0, 0, 100));
    arm(*record(shooter), &held);
    auto* aim = context.createVariable(Vec3(9, 9, 9));
    auto* valid = context.createVariable(false);
    BAPWrapperAiming wrapper(aim, valid, shooter, target, true);
    struct Step {
        const char* what;
        bool spotted, usePosition;
        Vec3 expected;
    };
    // The record's local z is the world's x.
    const Step steps[] = {
        {"not spotted: the position", false, false, Vec3(0, 0, 1)},
        {"spotted: the local point", true, false, Vec3(0.2f, 0, 1)},
        {"spotted, take the position", true, true, Vec3(0, 0, 1)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        timer.gameTime += 1.0f;
        // The spotted entry of the step before must not leak into this one, since it would replace
        // the position as the point aimed at.
        bot.spotted.clear();
        if (s.spotted) {
            // The local z of 20 becomes 20 along the world's x, so the point is (20, 0, 100). Seen
            // from the shooter at the origin that is the direction (0.2, 0, 1).
            bot.spotted[target].localPoint = Vec3(0, 0, 20);
            bot.spotted[target].usePosition = s.usePosition;
        }
        EXPECT_TRUE(run(wrapper));
        EXPECT_TRUE(ok);
        EXPECT_FALSE(finished) << "continuous";
        EXPECT_TRUE(valid->value);
        // The aim is a unit vector: (0.2, 0, 1) has length 1.0198 and becomes about (0.196, 0,
        // 0.981). That is far more than the tolerance away from straight ahead, so the steps
        // cannot be confused.
        expectNear(aim->value, unitOf(s.expected), 3e-3f, "precision 0.5");
    }
    // With this drag the search finds no solution for the target 100 away. The weapon gets its own
    // shooter, because the first record already has an armament.
    FakeMagazineWeapon& heavy = weapon(1.0f);
    const unsigned int slowShooter = place(Pos3(0, 0, 0));
    arm(*record(slowShooter), &heavy);
    // Aim and valid still hold the good result of the last step, so the zero vector and false
    // below must have been written by this run. Ok stays true: a search without a solution is an
    // answer, unlike a missing shooter.
    BAPWrapperAiming once(aim, valid, slowShooter, target, false);
    EXPECT_TRUE(run(once));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(finished) << "once, even when the search fails";
    EXPECT_FALSE(valid->value);
    EXPECT_EQ(aim->value, Vec3(0, 0, 0));
}

// The turret is a child of the tank, and each carries an AI object. The speed is given only to the
// tank's record while the weapon is on the seat's record, so the wrapper has to go through the
// primary object to find it.
TEST_F(Wrappers, TheAimingWrapperTakesTheSpeedOfTheObjectTheShooterBelongsTo) {
    CompositeObject* tank = worldObject();
    CompositeObject* turret = worldObject(Pos3(0, 0, 0), tank);
    FakeAITemplate& secondaryKind = make<FakeAITemplate>();
    secondaryKind.secondary = true;
    AIObject* seat = aiObject(secondaryKind, turret, 0);
    AIObject* body = aiObject(make<FakeAITemplate>(), tank, 1);
    body->init();
    // The first case means nothing without this link, so the test stops here if it is missing.
    ASSERT_EQ(seat->getPrimaryObject(), body);
    auto* moving = new FakeMobileView(record(body->getInformation(1)));
    moving->speed = Vec3(10, 0, 0);
    record(body->getInformation(1))->addPlugIn(moving);
    const unsigned int seated = seat->getInformation(1);
    FakeMagazineWeapon& held = weapon();
    arm(*record(seated), &held);

    // The opposite setup: this record has a speed of its own but no primary object, which shows
    // that the shooter's own speed is not used.
    const unsigned int alone =
        place(Pos3(0, 0, 0), [](quor::gw::ai::Information* r) -> quor::gw::ai::InformationPlugIn* {
            auto* view = new FakeMobileView(r);
            view->speed = Vec3(10, 0, 0);
            return view;
        });
    arm(*record(alone), &held);
    const unsigned int target = place(Pos3(0, 0, 100));
    struct Case {
        const char* what;
        unsigned int shooter;
        bool leads;
    };
    // The shot takes about 1 s over 100 m at 100 m/s, and 10 m/s to the right would carry it 10 m
    // off. Cancelling that takes an aim x of about -10 / 100 = -0.1, just beyond the limit of
    // -0.09.
    const Case cases[] = {
        {"a turret on a tank moving right leads to the left", seated, true},
        {"a shooter without a primary object: no speed", alone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* aim = context.createVariable(Vec3(9, 9, 9));
        auto* valid = context.createVariable(false);
        BAPWrapperAiming wrapper(aim, valid, c.shooter, target, false);
        EXPECT_TRUE(run(wrapper));
        // The aim is worth comparing only if a solution was found.
        ASSERT_TRUE(valid->value);
        if (c.leads)
            EXPECT_LT(aim->value.x, -0.09f);
        else
            expectNear(aim->value, Vec3(0, 0, 1), 3e-3f);
    }
}

TEST_F(Wrappers, InterruptsChangeOneSettingOfTheBotAndFinish) {
    // The lock starts on so that the unlocking interrupt has something to change.
    bot.planLock = true;
    BAPICChangeVehicle change(77u);
    BAPICScout scout;
    BAPICTurnLock unlock(false), lock(true);
    struct Case {
        BAPStatement* statement;
        BAPStatementType type;
        unsigned int changeTarget;
        int scoutings;
        bool planLock;
    };
    // The cases share one bot and run in order, so the expected values add up: 77 stays after the
    // first, one scouting after the second. The lock case shows a change only because the unlock
    // case comes before it.
    const Case cases[] = {
        {&change, BAPSTICChangeVehicle, 77u, 0, true},
        {&scout, BAPSTICScout, 77u, 1, true},
        {&unlock, BAPSTICTurnLock, 77u, 1, false},
        {&lock, BAPSTICTurnLock, 77u, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        EXPECT_EQ(c.statement->getId(), c.type);
        EXPECT_TRUE(c.statement->hasDefault());
        EXPECT_TRUE(run(*c.statement));
        EXPECT_TRUE(ok);
        EXPECT_TRUE(finished);
        EXPECT_EQ(bot.changeTarget, c.changeTarget);
        EXPECT_EQ(bot.scoutings, c.scoutings);
        EXPECT_EQ(bot.planLock, c.planLock);
    }
}

}  // namespace
}  // namespace tarvos::test::plan
