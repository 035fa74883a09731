// Fire objects and the two kinds of danger a cover behaviour rates cover against.
#include "game/ai/world/DangerObject.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/world/AIWorldTest.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;

class Dangers : public AIWorldTest {};

TEST_F(Dangers, AFireObjectCopiesOneStrengthPerClassAndWeighsThemByAge) {
    float strengths[6] = {2, 2, 2, 2, 2, 2};
    struct Case {
        bool indirect;
        float perClass;
        float total;
    };
    // Both weights are taken at 13 from strengths of 2. The direct fire's class comes to 0.5, a
    // quarter of its strength, the indirect one's to 5.0, two and a half times it. The total adds
    // up the six classes: 6 x 0.5 = 3 and 6 x 5 = 30.
    for (const Case& c : {Case{false, 0.5f, 3.0f}, Case{true, 5.0f, 30.0f}}) {
        // The pass before left 99 in this entry. Without the reset the indirect total would be 99
        // x 2.5 + 5 x 5 = 272.5 instead of 30.
        strengths[0] = 2.0f;
        auto* fire = new FireObject(Pos3(1, 2, 3), Pos3(4, 5, 6), strengths, c.indirect, 10.0f, 1.0f);
        ASSERT_NE(fire, nullptr);
        EXPECT_EQ(fire->getNStrengths(), 6);
        EXPECT_FLOAT_EQ(fire->getWeightedStrength(5, 13.0f), c.perClass) << c.indirect;
        EXPECT_FLOAT_EQ(fire->getWeightedStrength(13.0f), c.total) << c.indirect;
        EXPECT_FLOAT_EQ(fire->getStrength(6), 0.0f) << "outside the classes";
        strengths[0] = 99.0f;
        EXPECT_FLOAT_EQ(fire->getStrength(0), 2.0f) << "a copy, not the caller's array";
        EXPECT_EQ(fire->getStartPosition(), Pos3(1, 2, 3));
        EXPECT_EQ(fire->getEndPosition(), Pos3(4, 5, 6));
        delete fire;
    }
}

TEST_F(Dangers, KindsAndPointersDecideEquality) {
    auto* fire = new FireObject(Pos3(1, 2, 3), Pos3(0, 0, 0), nullptr, false, 0.0f, 1.0f);
    auto* otherFire = new FireObject(Pos3(0, 0, 0), Pos3(0, 0, 0), nullptr, false, 0.0f, 1.0f);
    EXPECT_EQ(fire->getNStrengths(), 6);
    EXPECT_FLOAT_EQ(fire->getWeightedStrength(0.0f), 0.0f) << "no strengths given counts as all 0";
    const unsigned int handle = records().insert(new InformationDummy(Pos3(7, 8, 9), 1, 0));
    ASSERT_NE(handle, 0u);

    FireDanger none, noneToo, onFire, onFireToo, onOther;
    onFire.fireObject = fire;
    onFireToo.fireObject = fire;
    onOther.fireObject = otherFire;
    InfoDanger noInformation, onRecord, onRecordToo;
    onRecord.information = handle;
    onRecordToo.information = handle;

    // References keep each danger's own kind behind the base type, so == is tried across kinds
    // without slicing.
    struct Case {
        const char* name;
        const DangerObject& left;
        const DangerObject& right;
        bool equal;
    };
    // Equality is not reflexive here: a danger that points at nothing equals nothing, itself
    // included, so a search by == cannot find an empty one.
    const Case cases[] = {
        {"info against fire, both defaults", noInformation, none, false},
        {"fire against info, both defaults", none, noInformation, false},
        {"two fires on one fire object", onFire, onFireToo, true},
        {"two fires on null", none, noneToo, false},
        {"a null fire with itself", none, none, false},
        {"fires on two fire objects", onFire, onOther, false},
        {"two infos on one record", onRecord, onRecordToo, true},
        {"info on a record against a fire", onRecord, onFire, false},
        {"no information with itself", noInformation, noInformation, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;

    Pos3 at(0, 0, 0);
    EXPECT_TRUE(onFire.getPosition(at));
    EXPECT_EQ(at, Pos3(1, 2, 3)) << "the fire's start";
    EXPECT_TRUE(onRecord.getPosition(at));
    EXPECT_EQ(at, Pos3(7, 8, 9));
    EXPECT_EQ(onRecord.getPointer(), record(handle));

    // The order matters: once removed, the handle no longer resolves, and remove does not delete
    // the record, so it has to be deleted while it can still be looked up.
    delete record(handle);
    records().remove(handle);
    // Cleared so that the check after the loop shows that a failed getPosition leaves its argument
    // as it was.
    at = Pos3(0, 0, 0);
    // Three ways to be empty: no fire object, a handle whose record is gone, and a handle never
    // set. The casts give the list the one element type the loop needs.
    for (const DangerObject* empty : {static_cast<const DangerObject*>(&none),
             static_cast<const DangerObject*>(&onRecord), static_cast<const DangerObject*>(&noInformation)}) {
        EXPECT_FALSE(empty->getPosition(at));
        EXPECT_EQ(empty->getPointer(), nullptr);
    }
    EXPECT_EQ(at, Pos3(0, 0, 0));
    EXPECT_FALSE(onRecord == onRecordToo) << "a stale handle stands for nothing";
    delete fire;
    delete otherFire;
}

}  // namespace
}  // namespace tarvos::test
