// The client's log of what its ghost stream read, which the headless client's ghost ages come from: nothing
// until asked for; then each update's network id, block tick, reset flag (set once the ghost is back after a
// removal) and state bits (the length the server wrote), and each block's packet size; an entry of an unknown id
// is not an update.
#include "tests/game/net/ghosts/GhostLink.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using GhostReceivedLogTest = GhostLink;
using Update = quor::gw::GhostManager::ReceivedUpdate;

using Entry = std::tuple<unsigned short, bool, unsigned int, unsigned int>;

std::vector<Entry> entries(const std::vector<Update>& updates) {
    std::vector<Entry> out;
    for (const Update& update : updates)
        out.emplace_back(update.networkId, update.reset, update.tick, update.bits);
    return out;
}

TEST_F(GhostReceivedLogTest, KeepsEachUpdatesIdTickResetAndBitsOnceAskedFor) {
    addUnit(513);
    addUnit(514);
    ghost(513);
    ASSERT_TRUE(send().sent);
    EXPECT_TRUE(client().receivedLog().updates.empty());
    EXPECT_TRUE(client().receivedLog().packetBytes.empty());

    client().receivedLog().keep = true;
    ghost(514);
    change(513, 5);
    serverFrame();
    const GhostBlock both = send();
    ASSERT_EQ(both.entries.size(), 2u);
    // Unknown to the client, the server's next id is read past and left out; 514 was removed on the client (as
    // a removal leaves it) and comes back with the reset flag.
    serverSide.add(515, 1, forcedInfo.get());
    ghost(515);
    clientSide.units.at(514).front()->mGhostActive = false;
    change(513, 6);
    change(514, 6);
    serverFrame();
    const GhostBlock next = send();
    ASSERT_EQ(next.entries.size(), 3u);

    std::vector<Entry> wanted;
    for (const GhostEntry& entry : both.entries)
        wanted.emplace_back(entry.networkId, false, both.tick, entry.length);
    for (const GhostEntry& entry : next.entries)
        if (entry.networkId != 515)
            wanted.emplace_back(entry.networkId, entry.networkId == 514, next.tick, entry.length);
    EXPECT_EQ(entries(client().receivedLog().updates), wanted);
    ASSERT_EQ(client().receivedLog().packetBytes.size(), 2u);
    EXPECT_GT(client().receivedLog().packetBytes[0], 0u);
    EXPECT_LT(client().receivedLog().packetBytes[0], 640u);
}

}  // namespace
}  // namespace tarvos::test
