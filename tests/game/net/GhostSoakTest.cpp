// The ghost stream over a link that loses 30 % of the packets: 200 moving units and the player's controlled
// box. Once the motion stops, every client copy equals the server's state; a reset leaves no ghost record.
#include "tests/game/net/GhostLink.h"

#include "game/net/ActionBuffer.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::gw;

using GhostSoakTest = GhostLink;

TEST_F(GhostSoakTest, EveryCopyCatchesUpThroughLossAndAResetLeavesNoRecords) {
    constexpr unsigned short kFirst = 513, kUnits = 200, kControlled = kFirst + kUnits;
    for (unsigned short id = kFirst; id < kControlled; ++id)
        addUnit(id);
    addObjectUnit(kControlled);
    quor::tal2::SmartPtr<DrivingPlayer> player(new DrivingPlayer());
    player->vehicle = serverSide.objects[kControlled].get();
    server().addGhostable(kControlled);
    loss = 0.3;
    std::bernoulli_distribution drop(loss);
    std::uniform_int_distribution<int> value(0, 255);
    int sequence = 0;
    auto frame = [&](bool moving) {
        if (moving)
            for (auto& [id, networkables] : serverSide.units)
                for (int& source : networkables.front()->source)
                    source = value(random);
        serverFrame();
        // Every 0.1 s the scoping: each unit is relevant, with its own priority.
        if (tick % 3 == 0) {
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
    sendUntilQuiet(100);
    for (unsigned short id = kFirst; id <= kControlled; ++id)
        ASSERT_TRUE(inStep(id)) << id;
    EXPECT_EQ(server().getSaveListCount(), 0u);

    server().reset();
    client().reset();
    EXPECT_EQ(server().getGhostCount(), 0u);
    EXPECT_EQ(ghostPools.used(), 0);
}

}  // namespace
}  // namespace tarvos::test
