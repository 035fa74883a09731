// Which pairs the collision passes test, and which side of a pair responds with what weight.
#include "tests/support/PhysicsTick.h"
#include "tests/world/physics/CollisionTest.h"
#include "world/physics/ResponsePhysics.h"

#include <cmath>
#include <string>

namespace tarvos::test {
namespace {

// A mobile response that records the pair tests asked of it instead of running them. It adds no field:
// it lives in a block of the ResponsePhysics pool.
class PairLog : public ResponsePhysics {
public:
    void checkObjectVsObject(IObject* object, IObject* other, float, float weight) override {
        log->push_back(object->getName() + "-" + other->getName() + " " + std::to_string(weight).substr(0, 3));
    }

    static inline std::vector<std::string>* log = nullptr;
};

class CollisionPassTest : public CollisionTest {
protected:
    CollisionPassTest() {
        PairLog::log = &mPairs;
        mMakeMobileResponse = [] { return new PairLog(); };
    }
    // A named body of bounding radius r at x (a cube whose half diagonal is r).
    Hittable* named(const char* name, float x, float r, unsigned int templateClass = 0) {
        Hittable* object = body(Pos3(x, 50, 0), Vec3(1, 1, 1) * (r / std::sqrt(3.0f)), Kind::Mobile, templateClass);
        object->setName(name);
        return object;
    }
    // One pass with the first object searching.
    std::vector<std::string> pass(IObject* searcher) {
        mPairs.clear();
        manager().updateObjectsInGrid();
        mResponses->reset();
        mResponses->resetCachedCollisionObjects();
        mResponses->checkObjectVsObjects(kTick, searcher);
        return mPairs;
    }

    std::vector<std::string> mPairs;
};

static_assert(sizeof(PairLog) == sizeof(ResponsePhysics));

using Pairs = std::vector<std::string>;

TEST_F(CollisionPassTest, TheSmallerSideRespondsAloneOrBothHalfBySize) {
    Hittable* tank = named("tank", 0, 6);
    Hittable* jeep = named("jeep", 7, 2);
    EXPECT_EQ(pass(tank), (Pairs{"jeep-tank 0.5", "tank-jeep 0.5"}));
    EXPECT_EQ(pass(jeep), (Pairs{"jeep-tank 0.5", "tank-jeep 0.5"}));
    jeep->setAbsolutePosition(Pos3(200, 50, 0));
    Hittable* crate = named("crate", -6, 1);
    EXPECT_EQ(pass(tank), Pairs{"crate-tank 1.0"});
    EXPECT_EQ(pass(crate), Pairs{"crate-tank 1.0"});
    crate->setAbsolutePosition(Pos3(-200, 50, 0));
    Hittable* soldier = named("soldier", 6.5f, 1.9f, CID_GWSoldierTemplate);
    soldier->setAbsolutePosition(Pos3(6.5f, 50, 0));
    EXPECT_EQ(pass(tank), Pairs{"soldier-tank 1.0"});
}

TEST_F(CollisionPassTest, PairsThatAreNeverTested) {
    Hittable* a = named("a", 0, 1);
    Hittable* b = named("b", 1, 1);
    EXPECT_EQ(pass(a), (Pairs{"b-a 0.5", "a-b 0.5"}));  // the same size: both, weight 0.5
    // Both asleep: not tested; one awake: tested by the awake one.
    nodeOf(a).setIsSleeping();
    nodeOf(b).setIsSleeping();
    EXPECT_TRUE(pass(a).empty());
    nodeOf(b).setIsAwake();
    EXPECT_EQ(pass(a), (Pairs{"b-a 0.5", "a-b 0.5"}));
    // Shared collision groups.
    for (const auto& [groupsA, groupsB] : {std::pair{8u, 8u}, std::pair{10u, 2u}}) {
        responseOf(a).addToCollisionGroup(groupsA);
        responseOf(b).addToCollisionGroup(groupsB);
        EXPECT_TRUE(pass(a).empty()) << groupsA << " " << groupsB;
        responseOf(a).removeFromCollisionGroup(15);
        responseOf(b).removeFromCollisionGroup(15);
    }
    // Two small ones (radius 0.4).
    Hittable* c = named("c", 100, 0.4f);
    named("d", 100.5f, 0.4f);
    EXPECT_TRUE(pass(c).empty());
}

TEST_F(CollisionPassTest, WheelsOfTwoVehiclesNeverMeetAWheelAndABodyDo) {
    Hittable* left = named("left", 0, 2);
    Hittable* right = named("right", 4, 2);
    Hittable* leftWheel = part(left, Vec3(2, 0, 0), Vec3(0.5f, 0.5f, 0.5f));
    Hittable* rightWheel = part(right, Vec3(-1.5f, 0, 0), Vec3(0.5f, 0.5f, 0.5f));
    leftWheel->setName("lw");
    rightWheel->setName("rw");
    // The body searches; its wheel reuses the body's candidates: the other body and its wheel.
    EXPECT_FALSE(pass(left).empty());
    mPairs.clear();
    mResponses->checkObjectVsObjects(kTick, leftWheel);
    ASSERT_FALSE(mPairs.empty());
    for (const std::string& pair : mPairs) {
        EXPECT_NE(pair.find("right"), std::string::npos) << pair;
        EXPECT_NE(pair.find("lw"), std::string::npos) << pair;
        EXPECT_EQ(pair.find("rw"), std::string::npos) << pair;
    }
}

}  // namespace
}  // namespace tarvos::test
