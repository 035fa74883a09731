// The conditions about one known object, seen from the bot: behind, distance, in front, speed, health,
// occupation and the bot's memory of the object, in one table; the answers for a handle that went stale;
// the move detector's one true per move; and the view frustum, set up once from the player's view and moved
// with its camera.
#include "game/ai/plan/BAPConObjectInsideFrustum.h"
#include "game/ai/plan/BAPConObjectPlace.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPConObjectValidAiming.h"
#include "tests/fakes/FakeAIWorld.h"
#include "tests/fakes/FakeBotPlayers.h"
#include "tests/game/ai/plan/ConditionWorld.h"
#include "tests/game/ai/world/AIWorldTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace tarvos::test::plan {
namespace {

using quor::tal2::Pos3;
using quor::tal2::Vec3;

// The bot's vehicle stands at the origin, so a target's coordinates are also its offset from the
// bot. Positions, sides and views belong to the target's record, while what the bot has spotted is
// kept in the bot under the target's handle.
class ObjectConditions : public ConditionWorld {
protected:
    ObjectConditions() { equip(Pos3(0.0f, 0.0f, 0.0f)); }

    // A soldier's AI object whose unit part is occupied as the test says; kept by the fixture.
    void occupy(unsigned int handle, bool occupied) {
        auto& unit = mUnits.emplace_back(std::make_unique<FakeUnitPart>());
        unit->occupied = occupied;
        auto& object = mObjects.emplace_back(std::make_unique<FakeSoldierAIObject>());
        // The AI object only points to the unit part, so both are kept in the fixture until the
        // test ends.
        object->unit = unit.get();
        record(handle).setAIObject(object.get());
        // The view presents a unit on the record. The row "occupied, no unit view" has neither
        // this view nor the AI object and expects false.
        record(handle).addPlugIn(new PresentView(&record(handle), IPTUnit));
    }

private:
    // The elements are held by pointer, so growing the vectors doesn't move parts that records and
    // AI objects already point to. Members are destroyed in reverse order, so the objects go
    // before the units they refer to.
    std::vector<std::unique_ptr<FakeUnitPart>> mUnits;
    std::vector<std::unique_ptr<FakeSoldierAIObject>> mObjects;
};

using Make = std::function<BAPCondition*(unsigned int target)>;
using Dress = std::function<void(unsigned int target)>;

// Each row places a target, dresses its record or the bot's memory, builds one condition and
// evaluates it once. Many rows sit exactly on a threshold to pin down whether the bound itself
// counts.
TEST_F(ObjectConditions, AnswerAboutTheTargetAsSeenFromTheBotsVehicle) {
    const Vec3 north(0.0f, 0.0f, 1.0f), south(0.0f, 0.0f, -1.0f);
    const Dress nothing = [](unsigned int) {};
    // The velocity (3, 0, 4) has length 5. The speed condition is strict: 5 is not below 5 but is
    // below 5.01. A target without a mobile view passes even with threshold 0, so its answer isn't
    // the result of comparing a speed of 0.
    const Dress moving5 = [&](unsigned int h) {
        record(h).addPlugIn(new MovingView(&record(h), Vec3(3, 0, 4), Pos3(0, 0, 0)));
    };
    // The estimate at (50, 0, 0) contradicts the real place, which shows which of the two was
    // used. In the distance row the target is really 1 m away, within 10, but 50 m by estimate, so
    // the answer is false. In the behind row the bot is really straight ahead of the target, but
    // abeam by estimate, so the answer is true.
    const Dress estimatedFar = [&](unsigned int h) {
        record(h).addPlugIn(new MovingView(&record(h), Vec3(0, 0, 0), Pos3(50, 0, 0)));
    };
    // The health threshold is inclusive: 0.5 passes at 0.5 and fails at 0.49. Without a physical
    // view the answer is false even at threshold 1.
    const Dress health = [&](unsigned int h) { record(h).addPlugIn(new HealthView(&record(h), 0.5f)); };
    // A default entry counts both as visible and as a line of fire.
    const Dress spotted = [&](unsigned int h) { bot.spotted[h] = Bot::SpottedObject(); };
    // Indexing creates the entry and then marks it as known by position only, which is not enough
    // for a line of fire.
    const Dress spottedAtItsPosition = [&](unsigned int h) { bot.spotted[h].usePosition = true; };
    const Dress occupied = [&](unsigned int h) { occupy(h, true); };
    const Dress empty = [&](unsigned int h) { occupy(h, false); };
    struct Case {
        const char* what;
        // The ground and space rows differ only in their flag. (6, 8, 0) is 6 m away over the
        // ground, within 7, but 10 m in space. (103, 5, 0) is 3 m from the point (100, 0, 0) over
        // the ground and about 5.8 m in space, against a limit of 3.
        Pos3 at;
        // The behind threshold acts as an upper limit on the cosine between the target's facing
        // and its direction to the bot. A target at (10, 0, 0) facing north has the bot abeam,
        // cosine 0: that passes threshold 0 but not -0.5. Straight behind gives -1, face to face
        // gives 1.
        Vec3 facing;
        Dress dress;
        // The factory takes the handle because the target exists only once the loop reaches the
        // row.
        Make make;
        bool expected;
        // The bot's own side is 1, so the enemy rows that should get past the side check use 2.
        // The same occupied target gives true for side 2 and false for side 1.
        int side;
    };
    // Distances include both limits, so 5 and 10 pass for the range 5 to 10 and 4 fails; the
    // overload without a minimum accepts 0. In front is strict and measures only along the bot's
    // forward axis: (7, 0, 0) has depth 0 and fails at distance 0, while a depth of 0.01 passes
    // however far aside the target is.
    const Case cases[] = {
        {"behind, threshold 0, bot abeam", Pos3(10, 0, 0), north, nothing,
            [](unsigned int t) { return new BAPConObjectBehind(t, 0.0f, false); }, true, 1},
        {"behind, bot straight behind", Pos3(0, 0, 10), north, nothing,
            [](unsigned int t) { return new BAPConObjectBehind(t, 0.0f, false); }, true, 1},
        {"behind, the target faces the bot", Pos3(0, 0, 10), south, nothing,
            [](unsigned int t) { return new BAPConObjectBehind(t, 0.0f, false); }, false, 1},
        {"behind, a cone narrower than abeam", Pos3(10, 0, 0), north, nothing,
            [](unsigned int t) { return new BAPConObjectBehind(t, -0.5f, false); }, false, 1},
        {"behind, the estimate puts the target beside the bot", Pos3(0, 0, -10), north, estimatedFar,
            [](unsigned int t) { return new BAPConObjectBehind(t, 0.0f, true); }, true, 1},
        {"distance exactly at the minimum", Pos3(5, 0, 0), north, nothing,
            [](unsigned int t) { return new BAPConObjectDistance(t, 5.0f, 10.0f, false, false); }, true, 1},
        {"distance exactly at the maximum", Pos3(0, 0, 10), north, nothing,
            [](unsigned int t) { return new BAPConObjectDistance(t, 5.0f, 10.0f, false, false); }, true, 1},
        {"distance below the minimum", Pos3(4, 0, 0), north, nothing,
            [](unsigned int t) { return new BAPConObjectDistance(t, 5.0f, 10.0f, false, false); }, false, 1},
        {"distance without a minimum, on the bot", Pos3(0, 0, 0), north, nothing,
            [](unsigned int t) { return new BAPConObjectDistance(t, 10.0f, false, false); }, true, 1},
        {"distance over the ground ignores height", Pos3(6, 8, 0), north, nothing,
            [](unsigned int t) { return new BAPConObjectDistance(t, 7.0f, false, true); }, true, 1},
        {"distance in space counts height", Pos3(6, 8, 0), north, nothing,
            [](unsigned int t) { return new BAPConObjectDistance(t, 7.0f, false, false); }, false, 1},
        {"distance to the estimate", Pos3(1, 0, 0), north, estimatedFar,
            [](unsigned int t) { return new BAPConObjectDistance(t, 10.0f, true, false); }, false, 1},
        {"distance to a point, within", Pos3(103, 5, 0), north, nothing,
            [](unsigned int t) { return new BAPConObjectDistanceToPoint(Vec3(100, 0, 0), t, 3.0f, false, true); }, true,
            1},
        {"distance to a point, height counts", Pos3(103, 5, 0), north, nothing,
            [](unsigned int t) { return new BAPConObjectDistanceToPoint(Vec3(100, 0, 0), t, 3.0f, false, false); },
            false, 1},
        {"speed without a mobile view", Pos3(9, 0, 9), north, nothing,
            [](unsigned int t) { return new BAPConObjectSpeed(t, 0.0f); }, true, 1},
        {"speed exactly at the threshold", Pos3(9, 0, 9), north, moving5,
            [](unsigned int t) { return new BAPConObjectSpeed(t, 5.0f); }, false, 1},
        {"speed below the threshold", Pos3(9, 0, 9), north, moving5,
            [](unsigned int t) { return new BAPConObjectSpeed(t, 5.01f); }, true, 1},
        {"health exactly at the threshold", Pos3(9, 0, 9), north, health,
            [](unsigned int t) { return new BAPConObjectHealth(t, 0.5f); }, true, 1},
        {"health above the threshold", Pos3(9, 0, 9), north, health,
            [](unsigned int t) { return new BAPConObjectHealth(t, 0.49f); }, false, 1},
        {"health without a physical view", Pos3(9, 0, 9), north, nothing,
            [](unsigned int t) { return new BAPConObjectHealth(t, 1.0f); }, false, 1},
        {"in front, distance 0, on the plane", Pos3(7, 0, 0), north, nothing,
            [](unsigned int t) { return new BAPConObjectInFront(t, 0.0f); }, false, 1},
        {"in front, distance 0, just ahead", Pos3(7, 0, 0.01f), north, nothing,
            [](unsigned int t) { return new BAPConObjectInFront(t, 0.0f); }, true, 1},
        {"in front, short of the distance", Pos3(0, 0, 4), north, nothing,
            [](unsigned int t) { return new BAPConObjectInFront(t, 5.0f); }, false, 1},
        {"in front, beyond the distance", Pos3(0, 0, 6), north, nothing,
            [](unsigned int t) { return new BAPConObjectInFront(t, 5.0f); }, true, 1},
        {"exists", Pos3(9, 0, 9), north, nothing, [](unsigned int t) { return new BAPConObjectExists(t); }, true, 1},
        {"visible, not spotted", Pos3(9, 0, 9), north, nothing,
            [](unsigned int t) { return new BAPConObjectVisible(t); }, false, 1},
        {"visible, spotted", Pos3(9, 0, 9), north, spotted, [](unsigned int t) { return new BAPConObjectVisible(t); },
            true, 1},
        {"line of fire, spotted at a point", Pos3(9, 0, 9), north, spotted,
            [](unsigned int t) { return new BAPConObjectLineOfFire(t, true); }, true, 1},
        {"line of fire, spotted by its position only", Pos3(9, 0, 9), north, spottedAtItsPosition,
            [](unsigned int t) { return new BAPConObjectLineOfFire(t, false, SPLying); }, false, 1},
        {"line of fire, not spotted", Pos3(9, 0, 9), north, nothing,
            [](unsigned int t) { return new BAPConObjectLineOfFire(t, true); }, false, 1},
        {"occupied", Pos3(9, 0, 9), north, occupied, [](unsigned int t) { return new BAPConObjectOccupied(t); }, true,
            1},
        {"occupied, nobody in it", Pos3(9, 0, 9), north, empty,
            [](unsigned int t) { return new BAPConObjectOccupied(t); }, false, 1},
        {"occupied, no unit view", Pos3(9, 0, 9), north, nothing,
            [](unsigned int t) { return new BAPConObjectOccupied(t); }, false, 1},
        {"enemy occupied", Pos3(9, 0, 9), north, occupied,
            [](unsigned int t) { return new BAPConObjectEnemyOccupied(t); }, true, 2},
        {"enemy occupied, by the bot's own side", Pos3(9, 0, 9), north, occupied,
            [](unsigned int t) { return new BAPConObjectEnemyOccupied(t); }, false, 1},
        {"enemy occupied, an empty enemy", Pos3(9, 0, 9), north, empty,
            [](unsigned int t) { return new BAPConObjectEnemyOccupied(t); }, false, 2},
    };
    for (const Case& c : cases) {
        // Each row gets a target of its own, so views and memories from earlier rows don't reach
        // it.
        const unsigned int target = thing(c.at, c.facing, c.side);
        // Dressing comes before evaluation, since the conditions read the record's views and the
        // bot's memory at that point.
        c.dress(target);
        std::unique_ptr<BAPCondition> condition(c.make(target));
        EXPECT_EQ(condition->evaluate(&bot), c.expected) << c.what;
    }
}

TEST_F(ObjectConditions, AStaleHandleIsBehindAndNearAndVisibleOnlyByMemory) {
    const unsigned int gone = thing(Pos3(5, 0, 5));
    // The memory is stored under the handle in the bot, so it survives the drop of the record and
    // can still answer for visibility.
    bot.spotted[gone] = Bot::SpottedObject();
    drop(gone);
    struct Case {
        Make make;
        bool expected;
    };
    // A vanished target counts as behind and near, whatever the numbers: the last known place is
    // about 7 m away against a maximum of 2, and the point is 900 m off. The rows that expect
    // false have lenient thresholds, such as health 2 or speed 100, so it is the missing record
    // that decides. Line of fire fails although the memory is there, since unlike visibility it
    // needs the record too.
    const Case cases[] = {
        {[](unsigned int t) { return new BAPConObjectBehind(t, -1.0f, true); }, true},
        {[](unsigned int t) { return new BAPConObjectDistance(t, 1.0f, 2.0f, true, false); }, true},
        {[](unsigned int t) { return new BAPConObjectDistanceToPoint(Vec3(900, 0, 0), t, 1.0f, false, false); }, true},
        {[](unsigned int t) { return new BAPConObjectVisible(t); }, true},
        {[](unsigned int t) { return new BAPConObjectEnemyOccupied(t); }, false},
        {[](unsigned int t) { return new BAPConObjectExists(t); }, false},
        {[](unsigned int t) { return new BAPConObjectHealth(t, 2.0f); }, false},
        {[](unsigned int t) { return new BAPConObjectInFront(t, -100.0f); }, false},
        {[](unsigned int t) { return new BAPConObjectInsideFrustum(t, BAPConObjectInsideFrustum::TTCamera); }, false},
        {[](unsigned int t) { return new BAPConObjectLineOfFire(t, true); }, false},
        {[](unsigned int t) { return new BAPConObjectMoved(t, 0.0f); }, false},
        {[](unsigned int t) { return new BAPConObjectOccupied(t); }, false},
        {[](unsigned int t) { return new BAPConObjectSpeed(t, 100.0f); }, false},
        {[](unsigned int t) { return new BAPConObjectValidAiming(t, nullptr, nullptr); }, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<BAPCondition> condition(c.make(gone));
        EXPECT_EQ(condition->evaluate(&bot), c.expected) << "condition type " << condition->getConditionType();
    }
    // Clearing the memory turns the visible answer to false, which proves that the true above came
    // from it.
    bot.spotted.clear();
    EXPECT_FALSE(BAPConObjectVisible(gone).evaluate(&bot)) << "forgotten";
}

TEST_F(ObjectConditions, WithoutTheBotsVehicleRecordTheBotSeesNothingNear) {
    const unsigned int target = thing(Pos3(1, 0, 1));
    bot.spotted[target] = Bot::SpottedObject();
    // The limits below are wide enough that a target 1.4 m away would pass them, so each false
    // comes from the bot's missing vehicle. This is the opposite of a missing target, which counts
    // as behind and near.
    bot.equipment = 0;
    EXPECT_FALSE(BAPConObjectBehind(target, 1.0f, false).evaluate(&bot));
    EXPECT_FALSE(BAPConObjectDistance(target, 100.0f, false, false).evaluate(&bot));
    EXPECT_FALSE(BAPConObjectInFront(target, -100.0f).evaluate(&bot));
    EXPECT_FALSE(BAPConObjectLineOfFire(target, true).evaluate(&bot));
    EXPECT_TRUE(BAPConObjectVisible(target).evaluate(&bot)) << "memory alone";
    EXPECT_FALSE(BAPConObjectVisible(target).evaluate(nullptr));
}

TEST_F(ObjectConditions, AMoveIsReportedOnceWhenItGoesBeyondTheDistance) {
    const unsigned int target = thing(Pos3(3, 0, 0));
    // One condition object serves all steps because it remembers a mark, the place of the last
    // reported move. The mark starts at the origin.
    BAPConObjectMoved moved(target, 2.0f);
    struct Step {
        Pos3 at;
        bool expected;
        const char* what;
    };
    // The mark moves only when a move is reported. After the first step it is (3, 0, 0), and 1.5 m
    // and exactly 2 m from there both stay silent. If it followed each evaluation, the step from
    // (4.5, 0, 0) to (3, 0, 2), 2.5 m long, would be reported. At (5.5, 0, 0) the offset from the
    // mark is 2.5 m and the mark moves on, so (4, 0, 0) is only 1.5 m away.
    const Step steps[] = {
        {Pos3(3, 0, 0), true, "first: 3 m from the origin"},
        {Pos3(3, 0, 0), false, "not moved since"},
        {Pos3(4.5f, 0, 0), false, "1.5 m"},
        {Pos3(3, 0, 2), false, "exactly 2 m from the last place"},
        {Pos3(5.5f, 0, 0), true, "2.5 m"},
        {Pos3(5.5f, 0, 0), false, "again not moved"},
        {Pos3(4, 0, 0), false, "4 m from the origin, which is no longer the mark"},
    };
    for (const Step& step : steps) {
        record(target).moveTo(step.at);
        EXPECT_EQ(moved.evaluate(&bot), step.expected) << step.what;
    }
    // (1, 0, 1) is about 1.41 m from the origin, below 2, so even a first evaluation can answer
    // false.
    BAPConObjectMoved nearOrigin(thing(Pos3(1, 0, 1)), 2.0f);
    EXPECT_FALSE(nearOrigin.evaluate(&bot)) << "the mark starts at the origin";
}

// The player's camera starts at the origin looking along +z with a view distance of 100, matching
// the place of the bot's vehicle.
class FrustumCondition : public ObjectConditions {
protected:
    FrustumCondition() {
        bot.player = &player.ai;
        player.view->viewDistance = 100.0f;
        player.setCameraTransformation(placedAt(Pos3(0, 0, 0), Vec3(0, 0, 1)));
    }
    // A target at the distance, the degrees to the right of the camera's forward axis.
    unsigned int aside(float degrees, float distance = 20.0f) {
        // Sine gives x and cosine gives z, so 0 degrees is straight ahead at (0, 0, 20) and 90
        // degrees would be (20, 0, 0).
        const float a = degrees * 3.14159265f / 180.0f;
        return thing(Pos3(std::sin(a) * distance, 0, std::cos(a) * distance));
    }
    FakeBotGamePlayer player;
};

TEST_F(FrustumCondition, TheViewIsSetUpOnceAndFollowsTheCamera) {
    struct Case {
        unsigned int types;
        float degrees, distance;
        bool expected;
        const char* what;
    };
    // The types argument is a bit mask indexed by the type's number, hence the shift.
    const unsigned int obstructed = 1u << ITObstructedView;
    // A view of 120 degrees reaches 60 to each side, one of 90 degrees reaches 45. A target at 50
    // degrees therefore falls inside the first and outside the second, which makes it the one that
    // tells the two apart.
    const Case cases[] = {
        {0, 0, 50, true, "ahead"},
        {0, 0, 150, false, "beyond the view distance"},
        {0, 180, 5, false, "behind"},
        {0, 50, 20, true, "50 degrees aside in a 120 degree view"},
        {0, 70, 20, false, "70 degrees aside"},
        {obstructed, 50, 20, false, "50 degrees aside in the 90 degree view of an obstructed vehicle"},
        {obstructed, 40, 20, true, "40 degrees aside, obstructed"},
    };
    for (const Case& c : cases) {
        equip(Pos3(0, 0, 0), Vec3(0, 0, 1), c.types);
        // A new condition is needed for each row, because the view is set up once per condition
        // and would keep the first row's angle.
        BAPConObjectInsideFrustum inside(aside(c.degrees, c.distance), BAPConObjectInsideFrustum::TTCamera);
        EXPECT_EQ(inside.evaluate(&bot), c.expected) << c.what;
    }

    // This clears the obstructed type left by the last row, so the next two conditions are set up
    // with the wide view.
    equip(Pos3(0, 0, 0));
    BAPConObjectInsideFrustum inside(aside(50), BAPConObjectInsideFrustum::TTCamera);
    BAPConObjectInsideFrustum behind(thing(Pos3(0, 0, -50)), BAPConObjectInsideFrustum::TTCamera);
    // The constructor receives no bot, so the view can only be set up during evaluation. Both
    // conditions must be evaluated here, before the vehicle and the view distance change.
    EXPECT_TRUE(inside.evaluate(&bot));
    EXPECT_FALSE(behind.evaluate(&bot));
    equip(Pos3(0, 0, 0), Vec3(0, 0, 1), obstructed);
    // A view built now would reach 45 degrees and 10 m, and the target at 50 degrees and 20 m
    // would be outside on both counts. A true answer therefore shows that the stored view is in
    // use.
    player.view->viewDistance = 10.0f;
    EXPECT_TRUE(inside.evaluate(&bot)) << "the first set-up stays: 120 degrees, 100 m";
    // Only the camera's placement is followed. The target at z = -50 comes into view after the
    // turn, and still within range because its condition was set up with 100 m and not 10.
    player.setCameraTransformation(placedAt(Pos3(0, 0, 0), Vec3(0, 0, -1)));
    EXPECT_FALSE(inside.evaluate(&bot)) << "the camera turned away";
    EXPECT_TRUE(behind.evaluate(&bot)) << "the view moved with the camera";
}

TEST_F(FrustumCondition, OtherTransformTypesAndBotsWithoutAPlayerSeeNothing) {
    const unsigned int ahead = aside(0);
    // This is the control: the same target is seen with the camera type, so the false answers
    // below come from the one thing each of them changes.
    EXPECT_TRUE(BAPConObjectInsideFrustum(ahead, BAPConObjectInsideFrustum::TTCamera).evaluate(&bot));
    EXPECT_FALSE(BAPConObjectInsideFrustum(ahead, BAPConObjectInsideFrustum::TransformType(1)).evaluate(&bot));
    EXPECT_FALSE(BAPConObjectInsideFrustum(ahead, BAPConObjectInsideFrustum::TTCamera).evaluate(nullptr));
    bot.player = nullptr;
    EXPECT_FALSE(BAPConObjectInsideFrustum(ahead, BAPConObjectInsideFrustum::TTCamera).evaluate(&bot));
}

class FrustumSphere : public AIWorldTest {
protected:
    // The bounding radius can be set from the test, so one object in one place can be tried at
    // several sizes.
    struct Ball : quor::tal2::world::CompositeObject {
        using CompositeObject::CompositeObject;
        float getBoundingRadius() override { return radius; }
        float radius = 0.0f;
    };
};

TEST_F(FrustumSphere, ATargetBeyondAPlaneTouchesTheViewWithItsBoundingSphere) {
    FakeBotGamePlayer player;
    player.view->viewDistance = 100.0f;
    player.setCameraTransformation(placedAt(Pos3(0, 0, 0), Vec3(0, 0, 1)));
    FakeSensingBot bot;
    bot.player = &player.ai;
    bot.equipment = records().insert(new PlacedRecord(Pos3(0, 0, 0), 1, 0));
    // The object manager deletes the ball with the world.
    auto* ball = new Ball(makeTemplate("ball"));
    // The view ends at 100 m, so the centre lies 1 m past the far plane and a test of the centre
    // alone would always fail.
    ball->setAbsolutePosition(Pos3(0, 0, 101));
    AIObject* ai = aiObject(make<FakeAITemplate>(), ball, 1);
    ai->init();
    const unsigned int target = ai->getInformation(1);
    // Radii 0 and 0.9 fall short of the plane, while 1.1 reaches 0.1 m across it. A radius of
    // exactly 1, where the sphere just touches, is left out.
    for (float radius : {0.0f, 0.9f, 1.1f}) {
        ball->radius = radius;
        BAPConObjectInsideFrustum inside(target, BAPConObjectInsideFrustum::TTCamera);
        EXPECT_EQ(inside.evaluate(&bot), radius > 1.0f) << "1 m beyond the far plane, radius " << radius;
    }
    destroy(ai);
}

}  // namespace
}  // namespace tarvos::test::plan
