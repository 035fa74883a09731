// The projectile's networkable: which change marks which group, the send filter of ordinary and of
// scout-camera projectiles bit for bit, the client copy's life cycle (reuse, wrapped activation counts,
// detonation, the scout camera) and its prediction.
#include "tests/world/replication/ObjectReplicationTest.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/projectile/ProjectileTemplate.h"
#include "world/object/ObjectTransform.h"
#include "world/replication/ProjectileNetworkable.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvos::test {
namespace {

using PN = ProjectileNetworkable;

// The two templates are alike in the script. What sets them apart is the damage type the fixture
// gives the scout.
const char* const kShells = R"(ObjectTemplate.create Projectile shell
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create Projectile scout
ObjectTemplate.setNetworkableInfo linear
)";

class ProjectileReplication : public ObjectReplicationTest {
protected:
    ProjectileReplication() {
        defineTemplates(kShells);
        // This damage type is what makes the scout a scout-camera projectile in the tests below:
        // its send filter is open to all groups, and its flights place a camera. It is set on the
        // template, so every scout spawned later shares it.
        static_cast<ProjectileTemplate*>(templates().getTemplate("scout"))->projectileSettings().damageType = 3;
    }

    static PN& of(IObject* object) { return networkableOf<PN>(object); }
    static const ProjectileUpdate& newestOf(IObject* object) {
        return of(object).snapshot(of(object).getNewestIndex());
    }
    // The server's projectile fired by the player of the team from its position.
    Projectile* fired(const std::string& templateName, int player = 261, int team = 2) {
        auto* projectile = spawn<Projectile>(templateName);
        projectile->setAbsolutePosition(Pos3(1, 2, 3));
        projectile->activate();
        // The default player 261 is above 255 on purpose, so that cutting the id to 8 bits shows:
        // 261 - 256 leaves 5.
        projectile->mOwnerPlayerId = player;
        projectile->mOwnerTeam = team;
        projectile->mFirePosition = Pos3(1, 2, 3);
        return projectile;
    }
    // Everything the server's projectile has, read by the client.
    bool update(Projectile* server, Projectile* client, float time, bool reset = false) {
        // The snapshot comes first so that the update holds the projectile as it is now. The full
        // mask then asks for every group, though the send filter still holds some back for an
        // ordinary shell.
        snapshotMask(of(server));
        BitStream stream = written(of(server), 0xFFFFFFFF);
        return read(of(client), stream, time, reset);
    }
};

TEST_F(ProjectileReplication, EachChangeMarksItsOwnGroup) {
    struct Row {
        const char* what;
        std::function<void(Projectile&)> change;
        unsigned int marked;
    };
    // Firing is the one change that marks three groups: the shell stops being inactive, stops
    // counting as detonated, and its activation count goes up.
    const Row rows[] = {
        {"nothing", [](Projectile&) {}, 0},
        {"moved", [](Projectile& p) { p.setAbsolutePosition(Pos3(0, 0, 9)); }, PN::Position},
        {"turned", [](Projectile& p) { setRotation(&p, Vec3(0, 45, 0)); }, PN::Rotation},
        // An idle networked projectile counts as detonated until it flies.
        {"fired", [](Projectile& p) { p.activate(); }, PN::Inactive | PN::Detonated | PN::ActivationCount},
        {"fired from", [](Projectile& p) { p.mFirePosition = Pos3(4, 0, 0); }, PN::StartPosition},
        {"fired by", [](Projectile& p) { p.mOwnerPlayerId = 3; }, PN::FiringPlayer},
        {"of the team", [](Projectile& p) { p.mOwnerTeam = 1; }, PN::Team},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new shell for each row keeps earlier changes out of the mask, and the snapshot that
        // follows takes in the starting state before the change is made.
        auto* shell = spawn<Projectile>("shell");
        snapshotMask(of(shell));
        row.change(*shell);
        EXPECT_EQ(snapshotMask(of(shell)), row.marked);
    }
}

TEST_F(ProjectileReplication, OnlyScoutCameraProjectilesSendWhoFiredThemFromWhere) {
    // 0xAF is 1010 1111 in binary, so an ordinary shell holds back the groups of bits 0x10 and
    // 0x40. The scout's filter holds back none.
    EXPECT_EQ(of(spawn("shell")).getSendFilter(), 0xAFu);
    EXPECT_EQ(of(spawn("scout")).getSendFilter(), 0xFFFFFFFFu);
    Projectile* shell = fired("shell");
    snapshotMask(of(shell));
    // The mask asks for all eight groups; the shorter golden text shows that the filter is applied
    // while writing, not left to the caller.
    EXPECT_EQ(bitsOf(written(of(shell), 0xFF)), golden::flyingProjectile(false));

    // The firing player arrives as its low 8 bits.
    Projectile* scout = fired("scout");
    snapshotMask(of(scout));
    EXPECT_EQ(bitsOf(written(of(scout), 0xFF)), golden::flyingProjectile(true));
    Projectile* client = spawn<Projectile>("scout");
    ASSERT_TRUE(update(scout, client, 100.0f));
    // 261 is 0x105, and its low byte is 5. The client therefore does not hold the server's id when
    // that is above 255.
    EXPECT_EQ(client->mOwnerPlayerId, 5);
    EXPECT_EQ(client->mOwnerTeam, 2);
    EXPECT_EQ(client->mFirePosition, Pos3(1, 2, 3));
    // The 8 bits of the mask alone, since an update may carry no group at all.
    EXPECT_EQ(of(client).getMinimumBitSize(), 8);
}

// The values of one group in a snapshot.
std::vector<float> projectileGroupOf(const ProjectileUpdate& u, unsigned int bit) {
    // Every group becomes a list of floats, so that one tolerance can compare them all. Flags turn
    // into 1 or 0, and the team is what remains for the default.
    switch (bit) {
    case PN::Rotation:
        return {u.rotation.x, u.rotation.y, u.rotation.z, u.rotation.w};
    case PN::Position:
        return {u.position.x, u.position.y, u.position.z};
    case PN::Inactive:
        return {u.inactive ? 1.0f : 0.0f};
    case PN::Detonated:
        return {u.detonated ? 1.0f : 0.0f};
    case PN::StartPosition:
        return {u.startPosition.x, u.startPosition.y, u.startPosition.z};
    case PN::ActivationCount:
        return {static_cast<float>(u.activationCount)};
    case PN::FiringPlayer:
        return {static_cast<float>(u.firingPlayer)};
    default:
        return {static_cast<float>(u.team)};
    }
}

TEST_F(ProjectileReplication, EachBitCarriesItsGroupAlone) {
    // Has to be a scout: a shell's filter would hold back two of the eight groups, and their bits
    // would carry nothing.
    Projectile* server = fired("scout");
    auto* client = spawn<Projectile>("scout");
    // A full update goes first, so that the single groups that follow do not meet the special
    // handling of a first update.
    ASSERT_TRUE(update(server, client, 100.0f));
    const auto change = [&](float k) {
        const int step = static_cast<int>(k);
        server->setAbsolutePosition(Pos3(k, -k, 2 * k));
        setRotation(server, Vec3(10 * k, 0, 0));
        // The states are written straight into the fields, without activate or detonate, which
        // would also raise the count or cause an explosion. Odd steps are active and even steps
        // detonated, so both flags flip from one step to the next.
        server->mIsActive = step % 2 == 1;
        server->mIsDetonated = step % 2 == 0;
        server->mFirePosition = Pos3(3 * k, 1, 0);
        // The count travels modulo 16, so a step comes back unchanged only while it stays below
        // 16.
        server->mActivationCount = step;
        server->mOwnerPlayerId = step;
        server->mOwnerTeam = step % 4;
    };
    expectEachBitCarriesItsGroupAlone(of(server), of(client), PN::kMaskBits, change, projectileGroupOf, 1e-3f);
}

TEST_F(ProjectileReplication, ANewActivationCountMeansANewFlightAndSixteenMoreLookLikeNone) {
    Projectile* server = fired("shell");
    auto* client = spawn<Projectile>("shell");
    ASSERT_TRUE(update(server, client, 100.0f));
    EXPECT_TRUE(client->mIsActive);
    EXPECT_EQ(client->mActivationCount, 1);

    // Fired again from the pool between two updates: reset and activated, though the copy still flies.
    server->resetProjectile();
    // The copy was active before and is active after, so the activity flag cannot tell it that a
    // new flight began. Only the count, going from 1 to 2, does.
    server->activate();
    ASSERT_TRUE(update(server, client, 200.0f));
    EXPECT_TRUE(client->mIsActive);
    EXPECT_EQ(client->mActivationCount, 2);

    // Sixteen activations later the count is the same again: nothing happens.
    for (int i = 0; i < 16; ++i) {
        // Counting on from 2, sixteen more activations make 18, and 18 modulo 16 is 2 again, the
        // value the copy already holds.
        server->resetProjectile();
        server->activate();
    }
    ASSERT_TRUE(update(server, client, 300.0f));
    EXPECT_EQ(client->mActivationCount, 2);
    EXPECT_TRUE(client->mIsActive);
}

TEST_F(ProjectileReplication, ADetonationAsAFirstUpdateResetsTheCopyThenDetonatesItWhereItWas) {
    static_cast<ProjectileTemplate*>(templates().getTemplate("shell"))->projectileSettings().damageType = 1;
    // Within the 0.2 s a detonated projectile stays active: the copy flies and explodes where the server's did.
    Projectile* server = fired("shell");
    // Moved away from the firing position 1/2/3, so the place of the explosion tells which
    // position the client used.
    server->setAbsolutePosition(Pos3(7, 8, 9));
    server->detonate();
    auto* client = spawn<Projectile>("shell");
    // The copy is flying at another place before its first update, so the test can see that it is
    // moved before it explodes.
    client->activate();
    client->setAbsolutePosition(Pos3(0, 0, 0));
    // Cleared after the server's own detonation, so that the single entry expected below comes
    // from the client's copy.
    log.clear();
    ASSERT_TRUE(update(server, client, 100.0f));
    EXPECT_TRUE(client->mIsDetonated);
    EXPECT_EQ(client->getAbsolutePosition(), Pos3(7, 8, 9));
    ASSERT_EQ(log.size(), 1u);
    // Finding the prefix at index 0 means the entry starts with it. The position in it must be the
    // server's 7/8/9; had the copy exploded before being moved, it would read 0/0/0.
    EXPECT_EQ(log[0].rfind("game.handleExplosion 7/8/9 ", 0), 0u) << log[0];

    // Later the server's projectile is back in its pool: the copy is reset, moved, and stays quiet.
    server->resetProjectile();
    auto* late = spawn<Projectile>("shell");
    // Activated first, so that the reset is visible: the copy goes from active to inactive. An
    // idle copy would pass the check without any reset.
    late->activate();
    log.clear();
    ASSERT_TRUE(update(server, late, 100.0f));
    EXPECT_FALSE(late->mIsActive);
    // Resetting the server's projectile left its position alone, so the late copy still ends up
    // where the explosion was, without one of its own.
    EXPECT_EQ(late->getAbsolutePosition(), Pos3(7, 8, 9));
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(ProjectileReplication, AScoutCameraIsPlacedOncePerFlight) {
    Projectile* server = fired("scout");
    auto* client = spawn<Projectile>("scout");
    // Three updates of one flight share an activation count, so the camera is placed by the first
    // and not by the two that follow.
    for (float time : {100.0f, 200.0f, 300.0f})
        ASSERT_TRUE(update(server, client, time));
    EXPECT_EQ(game.scoutCameras, quor::gw::ScoutCameraList{client});
    // Reset and activate raise the count, which makes the next update a new flight.
    server->resetProjectile();
    server->activate();
    ASSERT_TRUE(update(server, client, 400.0f));
    // The same client stands in the list twice, once for each flight. The extra parentheses keep
    // the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(game.scoutCameras, (quor::gw::ScoutCameraList{client, client}));

    // Ordinary projectiles place none.
    Projectile* shell = fired("shell");
    ASSERT_TRUE(update(shell, spawn<Projectile>("shell"), 100.0f));
    EXPECT_EQ(game.scoutCameras.size(), 2u);
}

TEST_F(ProjectileReplication, OnlyLinearAndNoPredictionMoveAFlyingCopy) {
    struct Row {
        const char* mode;
        io::PredictionMode global;
        float x;
    };
    // Snapshots at x = 0 and 20, 200 ms apart, shown halfway; the copy was moved to -1 meanwhile.
    const Row rows[] = {{"linear", io::PMLinear, 10}, {"linear", io::PMCubic, 10}, {"none", io::PMLinear, 20},
        {"cubic", io::PMLinear, -1}, {"physics", io::PMLinear, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        // The global mode changes from row to row to show that it does not decide: the copy with
        // linear info still interpolates to 10 while the global mode is cubic.
        netManager->setGlobalPredictionMode(row.global);
        Projectile* server = fired("shell");
        auto* client = spawn<Projectile>("shell");
        of(client).mInfo = infos.getInfo(row.mode);
        server->setAbsolutePosition(Pos3(0, 0, 0));
        ASSERT_TRUE(update(server, client, 1000.0f));
        server->setAbsolutePosition(Pos3(20, 0, 0));
        ASSERT_TRUE(update(server, client, 1200.0f));
        // -1 lies outside the 0 to 20 the snapshots span, so a copy that prediction leaves alone
        // cannot be mistaken for a predicted one.
        client->setAbsolutePosition(Pos3(-1, 0, 0));
        // What is shown lies 100 ms before the given time. For 1200 that is 1100, halfway between
        // the snapshots at 1000 and 1200, hence x = 10 in linear mode; without prediction the
        // newest, 20, is shown.
        of(client).predict(1200.0f);
        EXPECT_FLOAT_EQ(client->getAbsolutePosition().x, row.x);
    }
    // An idle copy is not predicted.
    Projectile* server = fired("shell");
    auto* client = spawn<Projectile>("shell");
    // In this mode a flying copy would jump to its newest snapshot, x = 1. Staying at -1 is
    // therefore due to the copy being idle, not to the mode.
    of(client).mInfo = infos.getInfo("none");
    server->resetProjectile();
    ASSERT_TRUE(update(server, client, 1000.0f));
    client->setAbsolutePosition(Pos3(-1, 0, 0));
    of(client).predict(1100.0f);
    EXPECT_EQ(client->getAbsolutePosition().x, -1.0f);
}

}  // namespace
}  // namespace tarvos::test
