/*
 * Checks how the information table issues, resolves and retires handles. A handle holds a slot
 * number from 1 to 65535 in its low 16 bits and the slot's generation in the high 16, and 0 means
 * that no slot was given. A lookup succeeds only while the generation matches. Removing frees the
 * slot without deleting the record, so a test deletes through the handle before removing it, or
 * keeps its own pointer.
 */
#include "game/ai/world/Information.h"
#include "tests/game/ai/world/AIWorldTest.h"

#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// Records the table owns once inserted; one refused by a full table is deleted by the test.
class InformationHandles : public AIWorldTest {
protected:
    static InformationDummy* dummy() { return new InformationDummy(Pos3(1, 2, 3), 1, 0); }
    std::vector<unsigned int> fill(int count) {
        std::vector<unsigned int> handles;
        for (int i = 0; i < count; ++i)
            handles.push_back(records().insert(dummy()));
        return handles;
    }
    unsigned int insertOrDelete(InformationDummy* record) {
        const unsigned int handle = records().insert(record);
        if (handle == 0)
            delete record;
        return handle;
    }
};

TEST_F(InformationHandles, SlotsComeBackAtTheirNextGenerationAfterAllOthers) {
    const unsigned int first = records().insert(dummy());
    EXPECT_EQ(first, 0x00000001u);
    delete records().lookUp(first);
    records().remove(first);
    // One insert before and 65534 here use each slot once. The freed slot 1 is passed over until 2
    // to 0xFFFF are taken, and then returns at generation 1 as 0x00010001.
    const std::vector<unsigned int> others = fill(65534);
    EXPECT_EQ(others.front(), 0x00000002u);
    EXPECT_EQ(others.back(), 0x0000FFFFu);
    EXPECT_EQ(records().insert(dummy()), 0x00010001u);
}

TEST_F(InformationHandles, StaleZeroAndSlotlessHandlesResolveToNothing) {
    Information* kept = dummy();
    const unsigned int handle = records().insert(kept);
    ASSERT_EQ(records().lookUp(handle), kept);
    records().remove(handle);
    delete kept;
    records().remove(handle);  // the generation no longer matches: nothing more happens
    // The removed handle is slot 1 at generation 0. The others are 0, slot 0 at generation 1, and
    // slot 0xFFFF at a generation it has not reached.
    for (unsigned int stale : {handle, 0u, 0x00010000u, 0xFFFFFFFFu})
        EXPECT_EQ(records().lookUp(stale), nullptr) << std::hex << stale;
    EXPECT_EQ(records().insert(dummy()), 0x00000002u);
}

TEST_F(InformationHandles, AFullTableIssuesZeroUntilASlotIsFreed) {
    const std::vector<unsigned int> handles = fill(65535);
    EXPECT_EQ(insertOrDelete(dummy()), 0u);
    delete records().lookUp(handles[40000]);
    records().remove(handles[40000]);
    // Index 40000 is slot 40001, since slots start at 1, and the removal has raised its generation
    // from 0 to 1. No other slot was free, so the next insert gets 0 again.
    EXPECT_EQ(insertOrDelete(dummy()), (1u << 16) | 40001u);
    EXPECT_EQ(insertOrDelete(dummy()), 0u);
}

TEST_F(InformationHandles, AnAIResetLeavesNoOldHandleResolving) {
    // A held handle and a reserved one (its slot emptied, the handle kept).
    const unsigned int held = records().insert(new InformationDummy(Pos3(0, 0, 0), 1, 0));
    const unsigned int reserved = records().insert(new InformationDummy(Pos3(0, 0, 0), 2, 0));
    delete records().lookUp(reserved);
    ASSERT_TRUE(records().store(reserved, nullptr));

    aiReset();
    InformationManager* next = &records();
    const unsigned int fresh = next->insert(new InformationDummy(Pos3(0, 0, 0), 1, 0));
    // If numbering simply began again after the reset, a holder of an old handle would reach, or
    // remove, a record that is not its own.
    EXPECT_NE(fresh, held);
    for (unsigned int old : {held, reserved}) {
        EXPECT_EQ(next->lookUp(old), nullptr);
        EXPECT_FALSE(next->store(old, nullptr)) << "an old handle reserves no slot";
        next->remove(old);
    }
    EXPECT_NE(next->lookUp(fresh), nullptr) << "an old holder's removal leaves the new record";

    next->reset();
    EXPECT_EQ(next->lookUp(fresh), nullptr);
    EXPECT_NE(next->insert(new InformationDummy(Pos3(0, 0, 0), 1, 0)), fresh);
}

TEST_F(InformationHandles, ADummyIsAPositionFacingX) {
    std::unique_ptr<InformationDummy> target(dummy());
    EXPECT_EQ(target->getInformationSort(), ISDummy);
    EXPECT_FLOAT_EQ(target->getSecurity(), 1.0f);
    EXPECT_EQ(target->getFaceing(), Vec3(1, 0, 0));
    // The dummy is never inserted, so it carries a handle value that the lookup test above shows
    // resolving to nothing.
    EXPECT_EQ(target->getHandle(), 0xFFFFFFFFu);
    EXPECT_EQ(Vec3(target->getTransformation().at(3)), Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(target->getAltitude(Vec3(0, 0, 0)), target->getAltitude());
}

}  // namespace
}  // namespace tarvos::test
