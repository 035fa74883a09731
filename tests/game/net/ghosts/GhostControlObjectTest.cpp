// The client's own control object in the ghost block: full baselines and deltas against the acknowledged
// one, what starts a full one, when no record goes, the special-event bit, the correction the client hands
// on, and the client's reading of records and entries it cannot place.
#include "tests/game/net/ghosts/GhostLink.h"

#include "game/rules/ActionBuffer.h"
#include "game/net/ghosts/GhostRecords.h"
#include "tests/support/BitText.h"
#include "world/template/FreeCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace tarvos::test {
namespace {

using namespace quor::gw;
using quor::tal2::SmartPtr;

// Objects 513 and 514 exist on both sides and are ghostable on the server, where the player drives
// 513. Tests either send real packets through next() or hand the client a block built bit by bit.
class GhostControlObjectTest : public GhostLink {
protected:
    GhostControlObjectTest() {
        addObjectUnit(513);
        addObjectUnit(514, {-5, 1, 7});
        player->vehicle = serverSide.objects[513].get();
        server().addGhostable(513);
        server().addGhostable(514);
    }
    // The server applied a new action of the player; the next packet.
    GhostBlock next(bool lost = false, bool report = true) {
        PlayerAction action;
        // Counts from 1. The record carries this index as its sequence, which is why tests compare
        // the block with the member after the call.
        action.actionIndex = ++sequence;
        player->getActionBuffer()->pushBack(action);
        // True is expected even where no record follows, as for a player without a vehicle.
        EXPECT_TRUE(server().updatePlayerControlObject(player.get(), static_cast<int>(tick)));
        return send(lost, report);
    }
    // Compares whole lines. The log keeps growing, so a test that looks for a missing line has to
    // clear it first if an earlier step could have written it.
    bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    // A block of the tick with one record of the bits and the entries after it.
    bool readBlock(const std::string& record, const std::string& entries, unsigned int count) {
        // The client reads through the global manager and game, so these must be the client's
        // during the call and the server's again afterwards.
        onClient();
        quor::tal2::io::BitStream stream(1024);
        // The block's head is the tick 90, the number of entries and a set bit for the record. The
        // caller's record text has to begin with its 12-bit size.
        writeBitText(stream, Bits().u(90, 32).u(count, 8).b(true).text() + record + entries);
        stream.setMode(quor::tal2::io::BS_READ);
        const bool read = client().processReceivedPacket(&stream);
        onServer();
        return read;
    }
    // The record's fields up to its state: sequence, special event, position class 0, id, full, slot 0.
    static std::string recordHead(unsigned int id) {
        // 32 + 1 + 2 + 96 + 16 + 1 + 3 = 151 bits. The clear bit after the id marks a full
        // baseline.
        return Bits().s(4, 32).b(false).u(0, 2).full(1, 2, 3).u(id, 16).b(false).u(0, 3).text();
    }
    // An update of every value of the counting kind.
    static std::string state(int value) { return Bits().u(7, 3).u(value, 8).u(value, 8).u(value, 8).text(); }

    SmartPtr<DrivingPlayer> player{new DrivingPlayer()};
    int sequence = 0;
};

TEST_F(GhostControlObjectTest, AFullBaselineThenFiveDeltasAgainstItThenTheNextFullOne) {
    // Each pair is the delta bit and the baseline slot. The five deltas all refer to slot 1; the
    // seventh record is full again and moves on to slot 2, which the eighth then uses.
    const std::pair<bool, int> kinds[] = {{false, 1}, {true, 1}, {true, 1}, {true, 1}, {true, 1}, {true, 1},
        {false, 2}, {true, 2}};
    int value = 3;
    for (const auto& [delta, slot] : kinds) {
        SCOPED_TRACE(sequence + 1);
        // The source has to change before the frame collects the masks, and the frame has to come
        // before the packet; otherwise there would be no new state to compare in inStep().
        change(513, ++value);
        serverFrame();
        const GhostBlock block = next();
        ASSERT_TRUE(block.record);
        EXPECT_EQ(block.sequence, sequence);
        EXPECT_EQ(block.delta, delta);
        EXPECT_EQ(block.baselineIndex, slot);
        EXPECT_TRUE(inStep(513));
        std::ostringstream correction;
        correction << "client.handleCorrection 513 " << sequence << " " << block.tick << " " << 1.0f / 30.0f;
        EXPECT_TRUE(logged(correction.str())) << correction.str();
    }
}

TEST_F(GhostControlObjectTest, AnotherControlObjectStartsWithAFullBaseline) {
    next();
    EXPECT_TRUE(next().delta);
    player->vehicle = serverSide.objects[514].get();
    // The acknowledged baseline belongs to 513 and is no use for 514, so this record is full
    // although a delta was possible just before. It takes the next slot.
    const GhostBlock changed = next();
    EXPECT_FALSE(changed.delta);
    EXPECT_EQ(changed.baselineIndex, 2);
    EXPECT_EQ(server().getControlObjectId(), 514);
    EXPECT_TRUE(next().delta);
}

TEST_F(GhostControlObjectTest, ADeliveredBaselineOfAnOlderControlObjectAcknowledgesNothing) {
    // The packet arrives but its delivery is not reported yet, so the server still has nothing
    // acknowledged.
    EXPECT_FALSE(next(false, false).delta);
    player->vehicle = serverSide.objects[514].get();
    // Makes 514 the control object before the report on the baseline of 513 comes in.
    server().updatePlayerControlObject(player.get(), 0);
    reportOldest();
    // -1 stands for no acknowledged baseline. Had the late report counted, the next record would
    // be a delta against the state of another object.
    EXPECT_EQ(server().getAckedBaselineIndex(), -1);
    EXPECT_FALSE(next().delta);
    EXPECT_EQ(server().getAckedBaselineIndex(), 2);
}

TEST_F(GhostControlObjectTest, NoRecordOutsideTheGhostableSetOrWithoutANewAction) {
    server().removeGhostable(513);
    EXPECT_FALSE(next().sent);
    server().addGhostable(513);
    EXPECT_TRUE(next().record);
    // Called without pushing an action. next() would add one, so the packet is sent by hand.
    server().updatePlayerControlObject(player.get(), 0);
    EXPECT_FALSE(send().sent);
    // A player without a vehicle has nothing to correct.
    player->vehicle = nullptr;
    EXPECT_FALSE(next().sent);
}

TEST_F(GhostControlObjectTest, TheSpecialEventBitGoesOnce) {
    server().setSpecialEventFlag(true);
    EXPECT_TRUE(next().specialEvent);
    // Writing the bit clears the server's flag. The client takes its flag from each record, so the
    // second record turns it off again.
    EXPECT_FALSE(server().getSpecialEventFlag());
    EXPECT_TRUE(client().getSpecialEventFlag());
    EXPECT_FALSE(next().specialEvent);
    EXPECT_FALSE(client().getSpecialEventFlag());
}

// The record replaces the object's state at once, except for a dead player's default camera while the free
// camera is off.
TEST_F(GhostControlObjectTest, ARecordIsAResetUnlessItIsADeadPlayersDefaultCamera) {
    struct Case {
        const char* name;
        bool alive, freeCamera, reset;
    };
    // The expected values alternate, so a flag left over from the previous case would not pass.
    const Case cases[] = {{"alive", true, false, true}, {"dead", false, false, false},
        {"dead, free camera on", false, true, true}};
    SmartPtr<DrivingPlayer> local(new DrivingPlayer());
    // The camera is the very object the server's record is about; for any other object the
    // player's death would not matter here.
    local->setDefaultCamera(clientSide.objects[513].get());
    client().setPlayer(local.get());
    // The setting is global, so its value is kept and put back after the loop.
    const bool freeCamera = quor::tal2::world::FreeCamera::getEnableFreeCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        local->setIsAlive(c.alive);
        quor::tal2::world::FreeCamera::setEnableFreeCamera(c.freeCamera);
        ASSERT_TRUE(next().record);
        EXPECT_EQ(clientSide.at(513).lastReset, c.reset);
    }
    quor::tal2::world::FreeCamera::setEnableFreeCamera(freeCamera);
    local->setDefaultCamera(nullptr);
}

TEST_F(GhostControlObjectTest, ARecordOfAnotherSizeIsLoggedAndTheEntriesFollowWhereItEnds) {
    const std::string record = recordHead(513) + state(9);
    const auto size = static_cast<unsigned int>(record.size());
    const std::string entry = Bits().u(1, 2).u(514, 16).b(false).u(27, 11).text() + state(6);
    capture.clear();
    // The record has 151 + 27 = 178 bits but announces 183, and five zeros fill the gap. The
    // client must go on at the announced end: starting at bit 178 would read the zeros as the
    // beginning of the entry.
    EXPECT_TRUE(readBlock(Bits().u(size + 5, 12).text() + record + "00000", entry, 1));
    std::ostringstream differs;
    differs << "Size differs bits read " << size << " indicated size " << size + 5;
    EXPECT_EQ(capture.errors(), std::vector<std::string>{differs.str()});
    EXPECT_EQ(clientSide.at(513).newest().values[0], 9);
    EXPECT_EQ(clientSide.at(514).newest().values[2], 6);
}

TEST_F(GhostControlObjectTest, ARecordOfAnUnknownObjectIsSkipped) {
    // Here the size is right, so the client can step over a state it has no object to read into
    // and still find the entry for 514.
    const std::string record = recordHead(999) + state(9);
    const std::string entry = Bits().u(1, 2).u(514, 16).b(false).u(27, 11).text() + state(6);
    capture.clear();
    EXPECT_TRUE(readBlock(Bits().u(record.size(), 12).text() + record, entry, 1));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Control object not found!!! id 999"});
    EXPECT_EQ(clientSide.at(514).newest().values[2], 6);
    // 4 and 90 are the sequence and tick built into recordHead() and readBlock(); this is the line
    // a handled correction would have left.
    EXPECT_FALSE(logged("client.handleCorrection 999 4 90 0.0333333"));
}

TEST_F(GhostControlObjectTest, AnUnknownIdSkipsExactlyItsLength) {
    // The 20 bits of data are all ones, so skipping too few would turn them into the head of the
    // next entry.
    const std::string unknown = Bits().u(1, 2).u(777, 16).b(false).u(20, 11).u(0xFFFFF, 20).text();
    const std::string known = Bits().u(1, 2).u(514, 16).b(false).u(27, 11).text() + state(6);
    onClient();
    quor::tal2::io::BitStream stream(1024);
    writeBitText(stream, Bits().u(90, 32).u(2, 8).b(false).text() + unknown + known);
    stream.setMode(quor::tal2::io::BS_READ);
    EXPECT_TRUE(client().processReceivedPacket(&stream));
    // Nothing is left over, so the skip and the known entry together used up the block to the bit.
    EXPECT_EQ(stream.getAvailableBits(), 0u);
    EXPECT_EQ(client().getTick(), 90u);
    EXPECT_EQ(clientSide.at(514).newest().values[0], 6);
}

TEST_F(GhostControlObjectTest, AWrongLengthOrActionFailsTheBlock) {
    // The first case announces 26 bits for a state of 27, the second uses an action the client
    // does not accept, and the third has a mask for three values with none behind it.
    const std::pair<const char*, std::string> cases[] = {
        {"length", Bits().u(1, 2).u(514, 16).b(false).u(26, 11).text() + state(6)},
        {"action 2", Bits().u(2, 2).u(514, 16).text()},
        {"cut short", Bits().u(1, 2).u(514, 16).b(false).u(27, 11).u(7, 3).text()}};
    for (const auto& [name, entry] : cases) {
        SCOPED_TRACE(name);
        onClient();
        quor::tal2::io::BitStream stream(1024);
        writeBitText(stream, Bits().u(90, 32).u(1, 8).b(false).text() + entry);
        stream.setMode(quor::tal2::io::BS_READ);
        EXPECT_FALSE(client().processReceivedPacket(&stream));
        EXPECT_EQ(client().getError(), 2);
        onServer();
    }
}

TEST_F(GhostControlObjectTest, TheServerRefusesAGhostBlockFromAClient) {
    quor::tal2::io::BitStream stream(1024);
    // The same layout a client accepts, so the refusal is due to the receiving side and not to the
    // bits.
    writeBitText(stream, Bits().u(90, 32).u(1, 8).b(false).text() + Bits().u(1, 2).u(513, 16).b(false).u(27, 11).text() +
                             state(6));
    stream.setMode(quor::tal2::io::BS_READ);
    EXPECT_FALSE(server().processReceivedPacket(&stream));
    EXPECT_EQ(server().getError(), 2);
    // The block is refused before any state reaches the object.
    EXPECT_EQ(serverSide.at(513).reads, 0);
}

TEST_F(GhostControlObjectTest, FirstDataEnablesTheObjectAndReadsAsAReset) {
    // Set by hand, so that the data below is the first the client gets for an inactive object.
    clientSide.at(513).mGhostActive = false;
    ghost(513);
    send();
    EXPECT_TRUE(logged("game.enableObject box"));
    EXPECT_TRUE(clientSide.at(513).mGhostActive);
    EXPECT_TRUE(clientSide.at(513).lastReset);
}

// A removal disables a root object by the owner rules and never destroys it; data enables it again.
TEST_F(GhostControlObjectTest, ARemovalDisablesByTheOwnerRules) {
    struct Case {
        const char* name;
        int owner;          // -1 none
        bool remoteOwner;   // the owning player is a remote one
        int clientVehicle;  // 0 none, else the unit the client's player drives; -1 no player
        bool disabled;
    };
    // Without an owner the vehicle decides: 513 is disabled just when the client's player drives
    // something else. With an owner the vehicle is ignored and the owner must be a known remote
    // player; id 6 belongs to nobody in the list.
    const Case cases[] = {{"no owner, driving another", -1, false, 514, true},
        {"no owner, driving it", -1, false, 513, false}, {"no owner, no player", -1, false, -1, false},
        {"no owner, on foot", -1, false, 0, false}, {"remote owner", 5, true, 0, true},
        {"local owner", 5, false, 0, false}, {"owner unknown", 6, true, 0, false}};
    SmartPtr<FakePlayer> owner(new FakePlayer("owner", "Player", 5));
    players.addPlayer(owner.get());
    SmartPtr<DrivingPlayer> local(new DrivingPlayer());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner->remote = c.remoteOwner;
        clientSide.at(513).getNetworkableObject()->setOwnerID(c.owner);
        local->vehicle = c.clientVehicle > 0 ? clientSide.objects[static_cast<unsigned short>(c.clientVehicle)].get()
                                             : nullptr;
        client().setPlayer(c.clientVehicle == -1 ? nullptr : local.get());
        ghost(513);
        // The client must have the object's data before the removal, and no update may be pending
        // that would travel along with it.
        sendUntilQuiet(3);
        // Drops the lines of the setup and of earlier cases, so the checks below see this removal
        // alone.
        log.clear();
        server().removeGhostObject(serverSide.manager->getDescriptor(513));
        ASSERT_EQ(send().entries.size(), 1u);
        EXPECT_EQ(logged("game.disableObject box"), c.disabled);
        // The ghost becomes inactive even in the cases where the object itself stays enabled.
        EXPECT_FALSE(clientSide.at(513).mGhostActive);
        EXPECT_FALSE(logged("game.destroyObject box"));
        // Fresh data enables the object in each case, whether or not it had been disabled, and
        // leaves it ready for the next one.
        ghost(513);
        send();
        EXPECT_EQ(logged("game.enableObject box"), true);
    }
    players.removePlayer(owner.get());
}

}  // namespace
}  // namespace tarvos::test
