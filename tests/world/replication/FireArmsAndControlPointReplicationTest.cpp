// The firearms and control-point networkables: the ammunition of the weapon a weapon fires from (unlimited
// magazines and magazine sizes of -1 in one bit, magazine lists that shrink and grow on a client, ammo
// above the magazine size sent as the size), the reload flags the writer sets, a control point's team and
// flag, and damaged updates refused.
#include "tests/world/game/firearms/FireArmsTest.h"
#include "tests/world/replication/ObjectReplicationTest.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/controlpoint/ControlPointTemplate.h"
#include "world/replication/FireArmsNetworkable.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using FAN = FireArmsNetworkable;
using CPN = ControlPointNetworkable;

class FireArmsReplication : protected WithObjectReplication, public FireArmsTest {
protected:
    FireArmsReplication() {
        registerKinds();
        gun->setNetworkableInfo("linear");
        gun->fireArmsSettings().magSize = 30;
        gun->fireArmsSettings().numOfMag = 3;
        hill = make<ControlPointTemplate>(CID_ControlPointTemplate, "hill");
        hill->setNetworkableInfo("linear");
    }

    static FAN& of(FireArms* weapon) { return networkableOf<FAN>(weapon); }
    static CPN& of(ControlPoint* point) { return networkableOf<CPN>(point); }
    // A weapon of the gun template as it is set now.
    FireArms* armed() {
        FireArms* made = weapon();
        EXPECT_NE(made->mNetworkable, nullptr);
        return made;
    }
    // The server's update of the groups, read by the client.
    static void send(FireArms* server, FireArms* client, unsigned int mask) {
        snapshotMask(of(server));
        BitStream stream = written(of(server), mask);
        ASSERT_TRUE(read(of(client), stream, 10.0f));
    }

    ControlPointTemplate* hill = nullptr;
    DebugCapture capture;
};

TEST_F(FireArmsReplication, AmmoAndMagazineCountTravelInTheirTemplatesRanges) {
    FireArms* server = armed();
    EXPECT_EQ(of(server).getMinimumBitSize(), 2);
    EXPECT_EQ(snapshotMask(of(server)), 0u);
    server->mags().front() = 17;
    server->mags().pop_back();
    EXPECT_EQ(snapshotMask(of(server)), FAN::Ammo | FAN::Magazines);
    // Ammo -1..30 as 0..31 in 6 bits (one more at the power of two), magazines -1..3 as 0..4 in 3 bits.
    EXPECT_EQ(bitsOf(written(of(server), 0xFFFFFFFF)), golden::halfEmptyWeapon());

    // Ammo above the magazine size is sent as the size, and the update still goes.
    server->mags().front() = 40;
    snapshotMask(of(server));
    BitStream over = written(of(server), FAN::Ammo);
    EXPECT_EQ(bitsOf(over), Bits().u(1, 2).u(31, 6).text());
    FireArms* client = armed();
    ASSERT_TRUE(read(of(client), over, 10.0f));
    EXPECT_EQ(client->mags().front(), 30);
    // So is a magazine count above the template's.
    server->mags() = {5, 30, 30, 30, 30};
    snapshotMask(of(server));
    EXPECT_EQ(bitsOf(written(of(server), FAN::Magazines)), Bits().u(FAN::Magazines, 2).u(4, 3).text());
}

TEST_F(FireArmsReplication, UnlimitedMagazinesTakeOneBitAndLeaveTheClientsList) {
    gun->fireArmsSettings().numOfMag = -1;
    FireArms* server = armed();
    FireArms* client = armed();
    client->mags() = {5, 5};
    EXPECT_EQ(bitsOf(written(of(server), FAN::Magazines)), Bits().u(FAN::Magazines, 2).u(0, 1).text());
    send(server, client, FAN::Magazines);
    EXPECT_EQ(client->mags(), (std::vector<int>{5, 5}));
}

TEST_F(FireArmsReplication, AMagazineSizeOfMinusOneSendsTheAmmoAsOneBitThatIsNotApplied) {
    gun->fireArmsSettings().magSize = -1;
    FireArms* server = armed();
    FireArms* client = armed();
    server->mags().front() = 12;
    client->mags().front() = 7;
    snapshotMask(of(server));
    BitStream stream = written(of(server), FAN::Ammo);
    EXPECT_EQ(bitsOf(stream), Bits().u(FAN::Ammo, 2).u(0, 1).text());
    ASSERT_TRUE(read(of(client), stream, 10.0f));
    EXPECT_EQ(client->mags().front(), 7);
}

TEST_F(FireArmsReplication, AClientsMagazinesShrinkAndGrowToTheServersCount) {
    FireArms* server = armed();
    FireArms* client = armed();
    server->mags() = {12};
    client->mags() = {20, 30, 30};
    send(server, client, FAN::Magazines | FAN::Ammo);
    EXPECT_EQ(client->mags(), std::vector<int>{12});
    server->mags() = {9, 30, 30};
    send(server, client, FAN::Magazines | FAN::Ammo);
    EXPECT_EQ(client->mags(), (std::vector<int>{9, 30, 30})) << "two full magazines appended";
    // The ammo tells the client's weapon whether to reload, as on the server.
    client->mEjectRequested = false;
    server->mags().front() = 0;
    send(server, client, FAN::Ammo);
    EXPECT_EQ(client->mags().front(), 0);
    EXPECT_TRUE(client->mEjectRequested);
}

TEST_F(FireArmsReplication, WritingSetsTheReloadFlagsEvenWhenTheBlockIsCancelled) {
    FireArms* server = armed();
    for (int ammo : {0, 12}) {
        SCOPED_TRACE(ammo);
        server->mags().front() = ammo;
        server->mEjectRequested = false;
        server->mMagazineReady = false;
        snapshotMask(of(server));
        BitStream stream(16);
        stream.beginWrite();
        ASSERT_TRUE(of(server).getNetUpdate(stream, nullptr, FAN::Ammo, 2, false));
        stream.cancelWrite();
        EXPECT_EQ(stream.getBitSize(), 0u);
        EXPECT_EQ(server->mEjectRequested, ammo == 0);
        EXPECT_EQ(server->mMagazineReady, ammo != 0);
    }
}

TEST_F(FireArmsReplication, AControlPointsTeamTakesFourBitsAndItsFlagIsStoredAsItComes) {
    auto* server = makeSimpleObject<ControlPoint>(hill);
    auto* client = makeSimpleObject<ControlPoint>(hill);
    ASSERT_NE(server->mNetworkable, nullptr);
    EXPECT_EQ(of(server).getMinimumBitSize(), 4);
    server->setTeam(2);
    server->setEnabled(true);
    EXPECT_EQ(snapshotMask(of(server)), CPN::Team | CPN::Enabled);
    BitStream team = written(of(server), CPN::Team);
    EXPECT_EQ(bitsOf(team), golden::controlPointOfTeam2());
    ASSERT_TRUE(read(of(client), team, 10.0f));
    EXPECT_EQ(client->getTeam(), 2);
    BitStream flag = written(of(server), CPN::Enabled);
    ASSERT_TRUE(read(of(client), flag, 20.0f));
    EXPECT_TRUE(client->getEnabled());
    EXPECT_TRUE(capture.errors().empty()) << "a control point has its networkable";
}

TEST_F(FireArmsReplication, DamagedUpdatesChangeNothing) {
    FireArms* client = armed();
    client->mags() = {5, 5};
    for (const std::string& bits : {Bits().u(FAN::Ammo, 2).u(32, 6).text(),  // ammo 31: above the range
             Bits().u(FAN::Magazines, 2).u(5, 3).text(),                     // four magazines of three
             Bits().u(3, 2).u(10, 6).text()}) {                              // cut short
        SCOPED_TRACE(bits);
        capture.clear();
        BitStream stream = fromBits(bits);
        EXPECT_FALSE(read(of(client), stream, 10.0f));
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"error reading data"});
        EXPECT_EQ(client->mags(), (std::vector<int>{5, 5}));
    }
    auto* point = makeSimpleObject<ControlPoint>(hill);
    const int team = point->getTeam();
    capture.clear();
    BitStream shortTeam = fromBits(Bits().u(CPN::Team, 2).u(1, 2));
    EXPECT_FALSE(read(of(point), shortTeam, 10.0f));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"read error"});
    EXPECT_EQ(point->getTeam(), team);
}

}  // namespace
}  // namespace tarvos::test
