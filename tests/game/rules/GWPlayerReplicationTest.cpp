// The game player's replicated state through a recording bit stream: the fields in wire order with their
// ranges, the clamped spawn group, the respawn time in whole seconds, a negative score, an empty mask, a
// client's ring of baselines, and fields out of their ranges sent as the nearer end.
#include "tests/fakes/RecordingBitStream.h"
#include "tests/support/DebugCapture.h"

#include "core/SmartPtr.h"
#include "game/rules/GWPlayer.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::gw::GWPlayer;
using quor::tal2::SmartPtr;
using Record = RecordingBitStream::Record;

// Sends state from one GWPlayer to another through a stream that records each write with its
// value, range and bit width. updateStateMask() collects the changed fields in a mask, and
// getNetUpdate() writes that mask, the fields it names and the connected bit; some tests add bits
// by hand to force further fields out. After rewind() the same stream feeds setNetUpdate() of a
// second player, whose getters show what arrived. The small helpers build the expected records, so
// the lists read in wire order.
Record ranged(unsigned int value, unsigned int max) {
    return {"r", value, 0, max, RecordingBitStream::rangeBits(0, max)};
}
Record flag(bool value) { return {"b", value, 0, 0, 1}; }
Record mask(unsigned int value) { return {"u", value, 24, 0, 24}; }

// The server side's mask after one update pass.
unsigned int changes(GWPlayer& player) {
    // Starts from zero, so the result holds nothing but the bits set by this pass.
    unsigned int bits = 0;
    player.updateStateMask(&bits);
    return bits;
}

TEST(GWPlayerReplication, EveryFieldGoesInWireOrderWithItsRange) {
    SmartPtr<GWPlayer> player(new GWPlayer());
    player->setSpawnGroup(3);
    player->setCarriesFlag(true);
    // The nine counters get 1 to 9, all different, so fields swapped on the wire would show. The
    // first eight go as 0 to 255, the score as a signed 16-bit value.
    for (int i = 0; i < 9; ++i)
        player->setRoundCounter(static_cast<GWPlayer::Counter>(i), i + 1);
    player->setFiring(true);
    player->setPing(80);
    player->setRespawnTime(3.7f);
    player->setTimeLeftOutsideArea(9.9f);
    player->setPlaces({1, 2, 3});
    player->setKit(4);
    const unsigned int bits = changes(*player);
    EXPECT_EQ(bits, 0xF96FFEu);  // every field but medic calls, alt-firing and the camera (none)
    RecordingBitStream stream;
    // The added bits force out two fields that did not change; both appear as false flags in the
    // list. The last false flag is the connected bit, which has no place in the mask.
    ASSERT_TRUE(player->getNetUpdate(stream, nullptr, bits | 0x48000, 0, false));
    const std::vector<Record> expected{mask(0xF96FFE | 0x48000), ranged(3, 127), flag(true), ranged(1, 255),
        ranged(2, 255), ranged(3, 255), ranged(4, 255), ranged(5, 255), ranged(6, 255), ranged(7, 255), ranged(8, 255),
        {"s", 9, 16, 0, 16}, flag(true), flag(false), ranged(80, 1023), ranged(3, 127), ranged(0, 18), flag(false),
        ranged(9, 255), ranged(1, 255), ranged(2, 255), ranged(3, 255), ranged(4, 255), flag(false)};
    EXPECT_EQ(stream.records, expected);

    SmartPtr<GWPlayer> client(new GWPlayer());
    stream.rewind();
    client->setNetUpdate(stream, 1.0f, false, nullptr, false);
    EXPECT_FALSE(stream.getError());
    EXPECT_EQ(client->getSpawnGroup(), 3);
    EXPECT_EQ(client->getScore(), 9);
    // The fraction is cut off and not rounded: 3.7 arrives as 3 and 9.9 as 9.
    EXPECT_EQ(client->getRespawnTime(), 3.0f);
    EXPECT_EQ(client->getTimeLeftOutsideArea(), 9.0f);
    EXPECT_EQ(client->getKit(), 4);
    EXPECT_EQ(client->getTeam(), -1);  // never from the wire
}

TEST(GWPlayerReplication, ASpawnGroupOutOfRangeGoesAsZeroAndStaysChanged) {
    SmartPtr<GWPlayer> player(new GWPlayer());
    // 200 is above the wire's maximum of 127 and is sent as 0, not as the nearer end. Nothing is
    // set again between the three updates, yet the bit 0x2 must come back each time.
    player->setSpawnGroup(200);
    for (int update = 0; update < 3; ++update) {
        const unsigned int bits = changes(*player);
        EXPECT_EQ(bits, 0x2u) << update;
        RecordingBitStream stream;
        ASSERT_TRUE(player->getNetUpdate(stream, nullptr, bits, 0, false));
        EXPECT_EQ(stream.records[1], ranged(0, 127));
    }
}

TEST(GWPlayerReplication, RespawnTimesGoAsWholeSecondsAndANegativeScoreRoundTrips) {
    struct Case {
        float respawn;
        unsigned int sent;
    };
    for (const Case c : {Case{-1.0f, 0}, Case{0.0f, 0}, Case{3.7f, 3}}) {
        SmartPtr<GWPlayer> player(new GWPlayer());
        player->setRespawnTime(c.respawn);
        player->setRoundCounter(GWPlayer::kScore, -5);
        // The returned mask is dropped. The one given below names the score and the respawn time
        // by hand, so both are sent whether or not the pass found them changed; records[2] follows
        // the mask and the score.
        changes(*player);
        RecordingBitStream stream;
        ASSERT_TRUE(player->getNetUpdate(stream, nullptr, 0x2000 | 0x800, 0, false));
        EXPECT_EQ(stream.records[2], ranged(c.sent, 127)) << c.respawn;
        SmartPtr<GWPlayer> client(new GWPlayer());
        stream.rewind();
        client->setNetUpdate(stream, 0.0f, true, nullptr, false);
        EXPECT_EQ(client->getScore(), -5);
        EXPECT_EQ(client->getRespawnTime(), float(c.sent));
    }
}

TEST(GWPlayerReplication, AnEmptyMaskWritesTheMaskAndTheConnectedBitOnly) {
    SmartPtr<GWPlayer> player(new GWPlayer());
    player->setIsConnected(true);
    RecordingBitStream stream;
    ASSERT_TRUE(player->getNetUpdate(stream, nullptr, 0, 0, false));
    EXPECT_EQ(stream.records, (std::vector<Record>{mask(0), flag(true)}));
    EXPECT_EQ(stream.getBitPosition(), 25u);
    // A client reads the connected mark and leaves the rest alone.
    SmartPtr<GWPlayer> client(new GWPlayer());
    client->setSpawnGroup(6);
    // The counter is static and shared by all players, so the difference is checked: 24 bits of
    // mask and one connected bit make 25.
    const unsigned int before = GWPlayer::m_bitsReadThisFrame;
    stream.rewind();
    client->setNetUpdate(stream, 0.0f, false, nullptr, false);
    EXPECT_TRUE(client->getIsConnected());
    EXPECT_EQ(client->getSpawnGroup(), 6);
    EXPECT_EQ(GWPlayer::m_bitsReadThisFrame - before, 25u);
}

TEST(GWPlayerReplication, TheSeventeenthClientUpdateReusesTheOldestRingEntry) {
    SmartPtr<GWPlayer> client(new GWPlayer());
    for (int update = 1; update <= 17; ++update) {
        RecordingBitStream stream;
        // The smallest update a client accepts here: an empty 24-bit mask and the connected bit,
        // written without a sending player.
        stream.writeUnsigned(0, 24);
        stream.writeBool(true);
        stream.rewind();
        client->setNetUpdate(stream, float(update), false, nullptr, false);
        if (update == 16) {
            EXPECT_EQ(client->getBaselineCount(), 16);
            EXPECT_EQ(client->getOldestBaseline(), 0);
        }
    }
    // Updates 1 to 16 fill entries 0 to 15. The 17th overwrites entry 0, which becomes the current
    // one with time 17, and the oldest moves on to entry 1.
    EXPECT_EQ(client->getBaselineCount(), 16);
    EXPECT_EQ(client->getOldestBaseline(), 1);
    EXPECT_EQ(client->getCurrentBaseline(), 0);
    EXPECT_EQ(client->currentBaseline().time, 17.0f);
}

TEST(GWPlayerReplication, AFieldOutOfItsRangeGoesAsItsNearerEndAndAShortReadIsReported) {
    // Refusing the update would hold back every field of the player while one stays out of range.
    SmartPtr<GWPlayer> player(new GWPlayer());
    // Values beyond both ends: 300 kills go as 255, a ping of 5000 as 1023 and a respawn time of
    // 400 as 127, while -2 deaths and -3.5 seconds go as 0. The carried flag goes out beside them
    // unharmed.
    player->setRoundCounter(GWPlayer::kKills, 300);
    player->setRoundCounter(GWPlayer::kDeaths, -2);
    player->setPing(5000);
    player->setRespawnTime(400.0f);
    player->setTimeLeftOutsideArea(-3.5f);
    player->setCarriesFlag(true);
    RecordingBitStream stream;
    ASSERT_TRUE(player->getNetUpdate(stream, nullptr, changes(*player) | 0x80018, 0, false));
    EXPECT_EQ(stream.records, (std::vector<Record>{mask(0x92018 | 0x4), flag(true), ranged(0, 255), ranged(255, 255),
                                  ranged(1023, 1023), ranged(127, 127), ranged(0, 255), flag(false)}));

    // With nothing in the stream the first read fails. The client must report that once and leave
    // the stream's error mark cleared, as the last check requires.
    RecordingBitStream empty;
    empty.rewind();
    DebugCapture capture;
    SmartPtr<GWPlayer> client(new GWPlayer());
    client->setNetUpdate(empty, 0.0f, false, nullptr, false);
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"read error"}));
    EXPECT_FALSE(empty.getError());
}

}  // namespace
}  // namespace tarvos::test
