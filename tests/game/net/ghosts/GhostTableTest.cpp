// The flat ghost table: ghost ids handed out and taken back first in, first out, look-ups by network id,
// and the dirty and removed sets walked in ascending ghost id while the walk changes them.
#include "game/net/ghosts/GhostTable.h"

#include "tests/game/net/ghosts/GhostLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

using namespace quor::gw;

// Drives a ghost table directly, with no server or connection around it: each test adds ghosts,
// changes their marks and compares the walks with hand-written id lists. The pools are a member
// declared before the table, so they are built first and destroyed last. Within a test the steps
// build on one another, so a step moved or added earlier shifts the ids and counts expected later.
class GhostTableTest : public ::testing::Test {
protected:
    // Returning true for each ghost keeps its dirty mark, so the set can be read repeatedly
    // without changing it.
    std::vector<unsigned short> dirtyIds() {
        std::vector<unsigned short> ids;
        table.forEachDirty([&](GhostObject& ghost) {
            ids.push_back(ghost.mGhostId);
            return true;
        });
        return ids;
    }

    tarvos::test::GhostPools pools;
    GhostTable table;
};

TEST_F(GhostTableTest, FreedIdsGoBackToTheEndAndTheirNetworkIdsAreForgotten) {
    GhostObject* first = table.add(40000);
    GhostObject* second = table.add(7);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->mGhostId, 0);
    EXPECT_EQ(second->mGhostId, 1);
    EXPECT_EQ(table.find(40000), first);
    EXPECT_EQ(table.find(7), second);
    EXPECT_EQ(table.find(8), nullptr);
    EXPECT_EQ(table.find(65535), nullptr);

    table.erase(first);
    EXPECT_EQ(table.find(40000), nullptr);
    EXPECT_EQ(table.at(0), nullptr);
    EXPECT_EQ(table.size(), 1u);
    // Id 0 waits behind the 1,021 never used.
    EXPECT_EQ(table.add(40000)->mGhostId, 2);
    // Uses up the remaining fresh ids. The network ids run from 103 upwards and so miss the 7 and
    // 40000 still in the table.
    for (unsigned short id = 3; id < GhostTable::kIds; ++id)
        ASSERT_NE(table.add(id + 100), nullptr);
    // With the fresh ids gone, the freed id 0 is the one left, and taking it fills the table.
    EXPECT_EQ(table.add(9)->mGhostId, 0);
    EXPECT_EQ(table.size(), static_cast<std::size_t>(GhostTable::kIds));
}

TEST_F(GhostTableTest, TheSetsWalkInAscendingIdsAndFollowStateAndErasure) {
    std::vector<GhostObject*> ghosts;
    // Network ids fall from 1000 to 801 while ghost ids rise from 0 to 199, so a walk ordered by
    // network id would come out reversed.
    for (unsigned short id = 0; id < 200; ++id)
        ghosts.push_back(table.add(static_cast<unsigned short>(1000 - id)));
    // Marked out of order on purpose: the ascending result must come from the walk and not from
    // the order of marking.
    for (int i : {150, 3, 64, 63, 128, 199})
        table.markDirty(*ghosts[i]);
    EXPECT_EQ(dirtyIds(), (std::vector<unsigned short>{3, 63, 64, 128, 150, 199}));

    // A visit that says false drops its ghost; one that erases a later ghost is not shown it.
    table.forEachDirty([&](GhostObject& ghost) {
        if (ghost.mGhostId == 63)
            table.erase(ghosts[64]);
        return ghost.mGhostId != 128;
    });
    // 64 is gone because it was erased and 128 because its visit returned false; the other four
    // were kept.
    EXPECT_EQ(dirtyIds(), (std::vector<unsigned short>{3, 63, 150, 199}));

    table.setState(*ghosts[10], GARemove);
    table.setState(*ghosts[5], GARemove);
    // Leaving GARemove takes ghost 10 out of the removed set, but its dirty mark stays, as the
    // later list shows.
    table.setState(*ghosts[10], GAUpdate);
    std::vector<unsigned short> removed;
    table.forEachRemoved([&](const GhostObject& ghost) { removed.push_back(ghost.mGhostId); });
    EXPECT_EQ(removed, std::vector<unsigned short>{5});
    // A removal is something to send.
    EXPECT_EQ(dirtyIds(), (std::vector<unsigned short>{3, 5, 10, 63, 150, 199}));

    table.erase(ghosts[5]);
    removed.clear();
    table.forEachRemoved([&](const GhostObject& ghost) { removed.push_back(ghost.mGhostId); });
    EXPECT_TRUE(removed.empty());
    std::size_t live = 0;
    table.forEach([&](const GhostObject&) { ++live; });
    // 200 added, less the erased 64 and 5.
    EXPECT_EQ(live, 198u);
}

TEST_F(GhostTableTest, TheSendOrderGathersDirtyGhostsWithSomethingToSendAndInScope) {
    struct Case {
        const char* name;
        bool pending, removed, inScope;
        bool gathered, staysDirty;
    };
    const Case cases[] = {
        {"pending in scope", true, false, true, true, true},
        {"pending out of scope", true, false, false, false, true},
        {"a removal without masks", false, true, true, true, true},
        {"nothing to send", false, false, true, false, false},
    };
    std::vector<GhostObject*> ghosts;
    for (const Case& c : cases) {
        GhostObject& ghost = *ghosts.emplace_back(table.add(static_cast<unsigned short>(600 + ghosts.size())));
        table.setPending(ghost, c.pending);
        if (c.removed)
            table.setState(ghost, GARemove);
        table.setInScope(ghost, c.inScope);
        table.setPriority(ghost, 2.5f);
        // All four ghosts are dirty before the first pass, so one missing afterwards was dropped
        // by the gather.
        table.markDirty(ghost);
    }
    // Two passes without a send show the boost growing by the priority: 2.5, then 5.0. A ghost
    // that is not gathered stays at 0, even if it is dirty.
    for (int pass = 1; pass <= 2; ++pass) {
        std::vector<std::pair<float, unsigned short>> gathered;
        table.gatherDirty([&](float boost, unsigned short id) { gathered.emplace_back(boost, id); });
        // Read after the gather, which itself drops a ghost with nothing to send. One that is only
        // out of scope keeps its mark for a later pass.
        const std::vector<unsigned short> dirty = dirtyIds();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            const unsigned short id = ghosts[i]->mGhostId;
            const bool wasGathered =
                std::find(gathered.begin(), gathered.end(), std::pair{2.5f * float(pass), id}) != gathered.end();
            EXPECT_EQ(wasGathered, c.gathered) << c.name << ", pass " << pass;
            EXPECT_EQ(std::find(dirty.begin(), dirty.end(), id) != dirty.end(), c.staysDirty) << c.name;
            EXPECT_EQ(table.boost(*ghosts[i]), c.gathered ? 2.5f * float(pass) : 0.0f) << c.name;
        }
    }
}

}  // namespace
