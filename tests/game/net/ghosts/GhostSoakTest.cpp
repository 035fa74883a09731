// The ghost stream over a link that loses 30 % of the packets: 200 moving units and the player's controlled
// box. Once the motion stops, every client copy equals the server's state; a reset leaves no ghost record.
#include "tests/game/net/ghosts/GhostLink.h"

#include "game/rules/ActionBuffer.h"
#include "world/replication/SimpleObjectNetworkable.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::gw;

using GhostSoakTest = GhostLink;

TEST_F(GhostSoakTest, EveryCopyCatchesUpThroughLossAndAResetLeavesNoRecords) {
    // Ids 513 to 712 are the counting units, and 713 is the controlled box.
    constexpr unsigned short kFirst = 513, kUnits = 200, kControlled = kFirst + kUnits;
    for (unsigned short id = kFirst; id < kControlled; ++id)
        addUnit(id);
    addObjectUnit(kControlled);
    quor::tal2::SmartPtr<DrivingPlayer> player(new DrivingPlayer());
    // The box must already be in serverSide.objects: operator[] would otherwise insert an empty
    // pointer and the player would have no vehicle.
    player->vehicle = serverSide.objects[kControlled].get();
    server().addGhostable(kControlled);
    // The frames below draw their own losses from drop; this member makes sendUntilQuiet lose
    // packets at the same rate.
    loss = 0.3;
    std::bernoulli_distribution drop(loss);
    std::uniform_int_distribution<int> value(0, 255);
    int sequence = 0;
    auto frame = [&](bool moving) {
        if (moving)
            for (auto& [id, networkables] : serverSide.units)
                for (int& source : networkables.front()->source)
                    source = value(random);
        // Goes after the new values, so that their masks reach the ghosts before the packet is
        // written. A ghost made later in the same frame misses nothing, since a new ghost starts
        // with its whole state pending.
        serverFrame();
        // Every 0.1 s the scoping: each unit is relevant, with its own priority.
        if (tick % 3 == 0) {
            // Marks the scoped ghosts for removal; the ghost calls below must follow before the
            // next packet, as they cancel the removals. The priorities run from 1 to 7 (513 % 7 is
            // 2, so unit 513 gets 3) and never go negative, which would make a ghost static.
            server().resetGhostStates();
            for (unsigned short id = kFirst; id <= kControlled; ++id)
                ghost(id, static_cast<float>(1 + id % 7));
        }
        PlayerAction action;
        action.actionIndex = ++sequence;
        player->getActionBuffer()->pushBack(action);
        server().updatePlayerControlObject(player.get(), static_cast<int>(tick));
        send(drop(random));
    };
    for (int i = 0; i < 60; ++i)
        frame(true);
    // The motion stops; the records go on while the player acts.
    for (int i = 0; i < 60; ++i)
        frame(false);
    // Updates lost in the last frames are still owed to the client, so the comparison has to wait
    // for this.
    sendUntilQuiet(100);
    for (unsigned short id = kFirst; id <= kControlled; ++id)
        ASSERT_TRUE(inStep(id)) << id;
    // Checked before the reset, so that it is the packet reports and not the reset that emptied
    // the list.
    EXPECT_EQ(server().getSaveListCount(), 0u);

    server().reset();
    // Both sides draw on the same counting pools, so a record left by either would show in used().
    client().reset();
    EXPECT_EQ(server().getGhostCount(), 0u);
    EXPECT_EQ(ghostPools.used(), 0);
}

// The world's simple objects (info PMNone) moving and turning on the server, their ghosts over the same
// lossy link: once they stand still, each client's newest state is the server's, within the quantisation.
class SimpleObjectSoak : public GhostLink {
protected:
    SimpleObjectSoak() {
        noneInfo->setName("none");
        noneInfo->setPredictionMode(quor::tal2::io::PMNone);
        // Puts the boxes in scope without a call to addGhostable for each.
        noneInfo->setForceNetworkableId(true);
    }
    void addBox(unsigned short id, const quor::tal2::Vec3& position) {
        // The server comes last, so that its slots are the ones in place when addBox returns.
        for (GhostSide* side : {&clientSide, &serverSide}) {
            side == &clientSide ? onClient() : onServer();
            quor::tal2::SmartPtr<quor::tal2::world::SimpleObject>& object = side->objects[id];
            object.reset(new quor::tal2::world::SimpleObject(objectTemplate.get()));
            object->setAbsolutePosition(position);
            auto* made = static_cast<quor::tal2::world::INetworkable*>(quor::tal2::world::SimpleObjectNetworkable::create(
                quor::tal2::world::IID_INetworkable, nullptr));
            // A failed ASSERT leaves only addBox, not the test that called it, and needs the
            // function to return void.
            ASSERT_NE(made, nullptr);
            object->mNetworkable.reset(made);
            ASSERT_TRUE(made->init(object.get()));
            made->mInfo = noneInfo.get();
            auto* descriptor = new quor::tal2::io::NetworkableDescriptor();
            descriptor->mGroups.push_back(quor::tal2::io::UniqueNetProperty{{made}});
            // Both sides use the same id, which is what ties a ghost entry to the client's copy.
            ASSERT_TRUE(side->manager->addDescriptor(descriptor, id));
        }
    }
    static quor::tal2::world::SimpleObjectNetworkable& networkableOf(GhostSide& side, unsigned short id) {
        // The cast holds for objects made by addBox; at() throws for an id that has none.
        return *static_cast<quor::tal2::world::SimpleObjectNetworkable*>(side.objects.at(id)->mNetworkable.get());
    }

    quor::tal2::SmartPtr<quor::tal2::world::NetworkableInfo> noneInfo{new quor::tal2::world::NetworkableInfo()};
};

TEST_F(SimpleObjectSoak, MovingBoxesEndInStepThroughLoss) {
    constexpr unsigned short kFirst = 513, kBoxes = 200;
    // A grid with steps of 10: box 513 starts at x 130, z 250 and box 712 at x 120, z 350.
    for (unsigned short id = kFirst; id < kFirst + kBoxes; ++id)
        addBox(id, {static_cast<float>(id % 20) * 10.0f, 5.0f, static_cast<float>(id / 20) * 10.0f});
    // The ghosts are made once and never reset during the run, so no removals are mixed into the
    // updates.
    for (unsigned short id = kFirst; id < kFirst + kBoxes; ++id)
        ghost(id, static_cast<float>(1 + id % 5));
    std::bernoulli_distribution drop(0.3);
    std::uniform_real_distribution<float> step(-2.0f, 2.0f);
    for (int frame = 0; frame < 90; ++frame) {
        // The last 30 of the 90 frames are still; y stays at 5 throughout.
        if (frame < 60)
            for (auto& [id, object] : serverSide.objects) {
                quor::tal2::Vec3 position = object->getAbsolutePosition();
                position.x += step(random);
                position.z += step(random);
                object->setAbsolutePosition(position);
            }
        serverFrame();
        send(drop(random));
    }
    // loss is still 0 here, so these last packets all arrive.
    sendUntilQuiet(100);
    for (unsigned short id = kFirst; id < kFirst + kBoxes; ++id) {
        SCOPED_TRACE(id);
        auto& sent = networkableOf(serverSide, id);
        auto& got = networkableOf(clientSide, id);
        // Compares the newest snapshots of the two networkables, not the positions of the objects.
        const quor::tal2::Vec3 wanted = sent.snapshot(sent.getNewestIndex()).position;
        const quor::tal2::Vec3 have = got.snapshot(got.getNewestIndex()).position;
        ASSERT_NEAR(have.x, wanted.x, 0.01f);
        ASSERT_NEAR(have.y, wanted.y, 0.01f);
        ASSERT_NEAR(have.z, wanted.z, 0.01f);
    }
    server().reset();
    EXPECT_EQ(ghostPools.used(), 0);
}

}  // namespace
}  // namespace tarvos::test
