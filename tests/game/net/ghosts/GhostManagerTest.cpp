// The ghost stream on the server over real connections: new and static ghosts and their priorities, the
// packet's room (40 attempts, the 3-byte stop), removals and their resending, lost packets, scope, ghost ids,
// the entry limit and split entries.
#include "tests/game/net/ghosts/GhostLink.h"

#include "game/net/ghosts/GhostRecords.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::gw;

using GhostManagerTest = GhostLink;

bool allPending(const GhostObject& ghost) {
    for (unsigned int word : ghost.mStateMasks.mMasks)
        if (word != 0xFFFFFFFFu)
            return false;
    return true;
}

bool nonePending(const GhostObject& ghost) {
    for (unsigned int word : ghost.mStateMasks.mMasks)
        if (word)
            return false;
    return true;
}

TEST_F(GhostManagerTest, ANewGhostGoesOutWholeAndFirstWhateverItsPriority) {
    addUnit(513);
    GhostObject* made = ghost(513, 3.0f);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(server().ghosts().priority(*made), 10000.0f);
    EXPECT_FALSE(server().ghosts().isStatic(*made));
    EXPECT_TRUE(allPending(*made));
    EXPECT_EQ(server().ghosts().boost(*made), 0.0f);
    server().update(1);
    server().update(2);
    EXPECT_EQ(server().ghosts().boost(*made), 20000.0f);

    const GhostBlock block = transmit();
    ASSERT_TRUE(block.sent);
    EXPECT_EQ(block.tick, 2u);
    EXPECT_EQ(block.entries, (std::vector<GhostEntry>{{1, 513, 27, 7}}));
    EXPECT_TRUE(nonePending(*made));
    EXPECT_EQ(server().ghosts().boost(*made), 0.0f);
    EXPECT_EQ(made->mTimesSent, 1);
    // Nothing pending: nothing to send, and the packet goes without a ghost block.
    EXPECT_FALSE(send().sent);
}

TEST_F(GhostManagerTest, PrioritiesOfARefreshedGhost) {
    struct Case {
        float old, given;
        bool keepHigher;
        float kept;
    };
    const Case cases[] = {{50, 5, true, 50}, {50, 80, true, 80}, {50, 5, false, 5}, {10000, 5, true, 5}};
    addUnit(513);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old);
        GhostObject* made = ghost(513);
        server().ghosts().setPriority(*made, c.old);
        EXPECT_EQ(ghost(513, c.given, c.keepHigher), made);
        EXPECT_EQ(server().ghosts().priority(*made), c.kept);
    }
}

TEST_F(GhostManagerTest, StaticGhostsStayThroughAResetOfTheStatesAtPriority255) {
    addUnit(513);
    addUnit(514);
    GhostObject* fixed = ghost(513, -1.0f);
    GhostObject* scoped = ghost(514, 4.0f);
    EXPECT_TRUE(server().ghosts().isStatic(*fixed));
    sendUntilQuiet(3);
    server().resetGhostStates();
    EXPECT_EQ(server().ghosts().state(*fixed), GAUpdate);
    EXPECT_EQ(server().ghosts().priority(*fixed), 255.0f);
    EXPECT_EQ(server().ghosts().state(*scoped), GARemove);
    EXPECT_EQ(server().ghosts().priority(*scoped), 10000.0f);
    EXPECT_EQ(send().entries, (std::vector<GhostEntry>{{3, 514}}));
    EXPECT_EQ(server().findGhost(514), nullptr);
    EXPECT_EQ(server().findGhost(513), fixed);
}

TEST_F(GhostManagerTest, APacketTriesFortyGhostsAtMost) {
    for (unsigned short id = 513; id < 563; ++id) {
        addUnit(id);
        ghost(id);
    }
    EXPECT_EQ(send().entries.size(), 40u);
    EXPECT_EQ(send().entries.size(), 10u);
    EXPECT_FALSE(send().sent);
}

// Two small updates fill the packet up to 23 or 31 bits; a larger update does not fit, and a removal of 18
// bits waits behind it. Below 3 bytes left the block stops; with 3 or more it goes on to the removal.
TEST_F(GhostManagerTest, AnEntryThatDoesNotFitStopsTheBlockOnlyBelowThreeBytesLeft) {
    const std::pair<int, std::size_t> cases[] = {{19, 2}, {20, 3}};
    for (const auto& [bytes, entries] : cases) {
        SCOPED_TRACE(bytes);
        for (unsigned short id = 513; id < 517; ++id) {
            if (!serverSide.units.count(id))
                addUnit(id);
            ghost(id);
        }
        sendUntilQuiet(3);
        const float priorities[] = {30000, 25000, 20000};
        for (unsigned short id = 513; id < 516; ++id) {
            serverSide.at(id).source[0] += 1;
            ghost(id, priorities[id - 513]);
        }
        serverSide.at(515).source[1] += 1;
        serverSide.at(515).source[2] += 1;
        serverFrame();
        server().removeGhostObject(serverSide.manager->getDescriptor(516));
        serverConnection().setPacketSize(bytes);
        const GhostBlock block = send();
        serverConnection().setPacketSize(1400);
        ASSERT_EQ(block.entries.size(), entries);
        EXPECT_EQ(block.entries[1], (GhostEntry{1, 514, 11, 1}));
        if (entries == 3) {
            EXPECT_EQ(block.entries[2], (GhostEntry{3, 516}));
        }
        sendUntilQuiet(3);
    }
}

TEST_F(GhostManagerTest, ALostRemovalIsWrittenFirstInTheNextBlock) {
    addUnit(513);
    addUnit(514);
    ghost(513);
    ghost(514);
    sendUntilQuiet(3);
    server().removeGhostObject(serverSide.manager->getDescriptor(513));
    EXPECT_EQ(send(true).entries, (std::vector<GhostEntry>{{3, 513}}));
    EXPECT_EQ(server().findGhost(513), nullptr) << "freed once its removal went out";
    EXPECT_EQ(server().getResendCount(), 1u);
    change(514, 9);
    serverFrame();
    const GhostBlock block = send();
    ASSERT_EQ(block.entries.size(), 2u);
    EXPECT_EQ(block.entries[0], (GhostEntry{3, 513}));
    EXPECT_EQ(block.entries[1].networkId, 514u);
    EXPECT_EQ(server().getResendCount(), 0u);
}

// A packet carries fields 0 and 1 and is lost after a later packet carried some of them again; the ghost
// goes first again either way.
TEST_F(GhostManagerTest, ALostPacketSetsPendingOnlyWhatNoLaterPacketCarries) {
    struct Case {
        const char* name;
        bool laterCarriesBoth;
        unsigned int pending;
    };
    const Case cases[] = {{"both again", true, 0u}, {"only field 0 again", false, 2u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned short id = c.laterCarriesBoth ? 513 : 514;
        addUnit(id);
        ghost(id);
        sendUntilQuiet(3);
        GhostObject* target = ghost(id, 5.0f);
        serverSide.at(id).source[0] += 1;
        serverSide.at(id).source[1] += 1;
        serverFrame();
        const GhostBlock lost = send(true, false);
        ASSERT_EQ(lost.entries.size(), 1u);
        EXPECT_EQ(lost.entries[0].mask, 3);
        serverSide.at(id).source[0] += 1;
        if (c.laterCarriesBoth)
            serverSide.at(id).source[1] += 1;
        serverFrame();
        send(false, false);
        reportOldest();
        EXPECT_EQ(target->mStateMasks.mMasks[0], c.pending);
        EXPECT_EQ(server().ghosts().priority(*target), 10000.0f);
        reportOldest();
        sendUntilQuiet(3);
        EXPECT_TRUE(inStep(id));
    }
}

TEST_F(GhostManagerTest, AGhostOutOfScopeIsNeverWrittenAndGoesWithoutARemoval) {
    addUnit(513, 1, false);
    addUnit(514, 1, false);
    GhostObject* hidden = ghost(513);
    EXPECT_FALSE(server().ghosts().inScope(*hidden));
    EXPECT_FALSE(send().sent);
    server().resetGhostStates();
    EXPECT_FALSE(send().sent);
    EXPECT_EQ(server().findGhost(513), nullptr);
    EXPECT_EQ(server().getGhostCount(), 0u);

    // A confirmed object is ghosted although its info forces no id.
    server().addGhostable(514);
    EXPECT_TRUE(server().ghosts().inScope(*ghost(514)));
    EXPECT_EQ(send().entries.size(), 1u);
}

TEST_F(GhostManagerTest, ARefreshBeforeTheNextPacketCancelsTheRemoval) {
    addUnit(513);
    ghost(513);
    sendUntilQuiet(3);
    server().resetGhostStates();
    ghost(513, 2.0f);
    EXPECT_FALSE(send().sent);
    EXPECT_NE(server().findGhost(513), nullptr);
    EXPECT_TRUE(clientSide.at(513).mGhostActive);
}

// A soldier made under the network id of the camera he replaces, before the camera's removal went out: the
// ghost is the soldier's from then on, all of his state goes from his own descriptor, and he stays in step.
TEST_F(GhostManagerTest, AnObjectMadeUnderAnIdWhoseRemovalIsPendingGoesOutWholeAsItself) {
    addUnit(513, 1);
    GhostObject* before = ghost(513);
    sendUntilQuiet(3);
    for (GhostSide* side : {&serverSide, &clientSide}) {
        side == &clientSide ? onClient() : onServer();
        if (side == &serverSide)
            server().removeGhostObject(side->manager->getDescriptor(513));
        side->manager->removeObject(513);
        side->units.erase(513);
    }
    addUnit(513, 3);
    change(513, 7);
    onServer();
    quor::tal2::io::NetworkableDescriptor* made = serverSide.manager->getDescriptor(513);
    GhostObject* revived = ghost(513, 2.0f);
    ASSERT_EQ(revived, before);
    EXPECT_EQ(server().ghosts().descriptor(*revived), made);
    EXPECT_EQ(revived->mGroupCount, 3);
    EXPECT_EQ(server().ghosts().priority(*revived), 10000.0f);
    EXPECT_TRUE(allPending(*revived));

    serverFrame();
    const GhostBlock block = send();
    ASSERT_EQ(block.entries.size(), 1u);
    EXPECT_EQ(block.entries[0].action, 1u);
    EXPECT_EQ(block.entries[0].networkId, 513u);
    for (int group = 0; group < 3; ++group)
        EXPECT_TRUE(inStep(513, group)) << group;
    change(513, 8);
    serverFrame();
    send();
    EXPECT_TRUE(inStep(513, 2));
}

// A removal lost while its id was made again: the new object's first entry reaches the client before the
// loss is known, so the removal queued again is stale and is dropped, not sent to take the new ghost away.
TEST_F(GhostManagerTest, ALostRemovalOfAnIdMadeAgainMeanwhileIsNotSentAgain) {
    addUnit(513);
    ghost(513);
    sendUntilQuiet(3);
    server().removeGhostObject(serverSide.manager->getDescriptor(513));
    ASSERT_EQ(send(true, false).entries, (std::vector<GhostEntry>{{3, 513}}));
    for (GhostSide* side : {&serverSide, &clientSide}) {
        side == &clientSide ? onClient() : onServer();
        side->manager->removeObject(513);
        side->units.erase(513);
    }
    addUnit(513);
    change(513, 7);
    onServer();
    ghost(513, 2.0f);
    serverFrame();
    const GhostBlock made = send(false, false);
    ASSERT_EQ(made.entries.size(), 1u);
    EXPECT_EQ(made.entries[0].action, 1u);
    reportOldest();
    ASSERT_EQ(server().getResendCount(), 1u) << "the removal's loss queues it again";
    reportOldest();
    change(513, 8);
    serverFrame();
    const GhostBlock next = send();
    ASSERT_EQ(next.entries.size(), 1u);
    EXPECT_EQ(next.entries[0].action, 1u);
    EXPECT_EQ(server().getResendCount(), 0u);
    EXPECT_TRUE(inStep(513));
}

TEST_F(GhostManagerTest, WithEveryGhostIdTakenTheNextGhostIsRefused) {
    onServer();
    for (unsigned short id = 513; id < 513 + 1024; ++id)
        ASSERT_NE(serverSide.add(id, 1, forcedInfo.get()), nullptr);
    for (unsigned short id = 513; id < 513 + 1023; ++id)
        ASSERT_NE(ghost(id), nullptr);
    EXPECT_EQ(server().findGhost(513 + 1022)->mGhostId, 1022);
    capture.clear();
    EXPECT_EQ(ghost(513 + 1023), nullptr);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Out of ghost ids"});
    EXPECT_EQ(server().getGhostCount(), 1023u);

    // A freed id is taken again.
    server().removeGhostObject(serverSide.manager->getDescriptor(600));
    server().removeOldGhosts(true);
    ASSERT_NE(ghost(513 + 1023), nullptr);
    EXPECT_EQ(server().findGhost(513 + 1023)->mGhostId, 600 - 513);
}

// Lost removals pile up in the resend queue until a block is full of them: 255 entries, the rest later.
TEST_F(GhostManagerTest, ThreeHundredRemovalsGoOutAtMost255ABlock) {
    for (unsigned short id = 513; id < 813; ++id) {
        addUnit(id);
        ghost(id);
    }
    sendUntilQuiet(10);
    server().resetGhostStates();
    for (int packet = 0; packet < 10 && server().getResendCount() < 255; ++packet)
        EXPECT_LE(send(true).entries.size(), 255u);
    EXPECT_EQ(server().getResendCount(), 255u);
    EXPECT_EQ(server().getGhostCount(), 45u);
    EXPECT_EQ(send().entries.size(), 255u);
    EXPECT_EQ(send().entries.size(), 40u);
    EXPECT_EQ(send().entries.size(), 5u);
    EXPECT_FALSE(send().sent);
    for (unsigned short id = 513; id < 813; ++id)
        ASSERT_FALSE(clientSide.at(id).mGhostActive) << id;
}

// Twelve groups of 227 bits: a first update of 2724 bits goes in two entries, groups 0 to 7 first.
TEST_F(GhostManagerTest, AnUpdateTooLongForTheLengthFieldGoesInTwoEntries) {
    addUnit(513, 12);
    for (int group = 0; group < 12; ++group) {
        serverSide.at(513, group).paddingBits = 200;
        clientSide.at(513, group).paddingBits = 200;
    }
    change(513, 5);
    serverFrame();
    clientSide.at(513).mGhostActive = false;
    ghost(513);
    const GhostBlock first = send();
    ASSERT_EQ(first.entries.size(), 1u);
    EXPECT_EQ(first.entries[0].length, 8u * 227u + 4u * 3u);
    EXPECT_EQ(client().getError(), 0);
    for (int group = 0; group < 12; ++group) {
        SCOPED_TRACE(group);
        EXPECT_EQ(clientSide.at(513, group).reads, 1);
        EXPECT_TRUE(clientSide.at(513, group).lastReset);
        EXPECT_EQ(inStep(513, group), group < 8);
    }
    const GhostBlock second = send();
    ASSERT_EQ(second.entries.size(), 1u);
    EXPECT_EQ(second.entries[0].length, 8u * 3u + 4u * 227u);
    for (int group = 0; group < 12; ++group)
        EXPECT_TRUE(inStep(513, group)) << group;
}

TEST_F(GhostManagerTest, AGroupThatAloneIsTooLongIsLoggedAndDropped) {
    addUnit(513, 2);
    serverSide.at(513, 1).paddingBits = 2100;
    clientSide.at(513, 1).paddingBits = 2100;
    change(513, 5);
    serverFrame();
    GhostObject* made = ghost(513);
    capture.clear();
    const GhostBlock block = send();
    ASSERT_EQ(block.entries.size(), 1u);
    EXPECT_EQ(block.entries[0].length, 27u + 3u);
    EXPECT_EQ(capture.errors().size(), 1u);
    EXPECT_TRUE(nonePending(*made));
    EXPECT_TRUE(inStep(513, 0));
    EXPECT_FALSE(send().sent);
}

}  // namespace
}  // namespace tarvos::test
