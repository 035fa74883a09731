// The soldier's networkable on the wire: which change marks which group (no threshold; a seated soldier
// never marks his transformation or physics), the ghost update's golden bits, the cost table's room check,
// each group carried alone, the fields that arrive as sent or do not arrive, the on-object bit, hit points
// that call the damage reaction, the kit part's state, the baseline, and updates without a machine or
// damaged.
#include "anim/machine/AnimationStateMachine.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/replication/SoldierReplicationTest.h"
#include "world/object/ObjectTransform.h"
#include "world/template/BundleTemplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace tarvos::test {
namespace {

// The groups are compared with the snapshot before, bit for bit and without a threshold, so a
// row's mask must hold exactly the group it changed.
TEST_F(SoldierReplication, EachChangeMarksItsGroupHoweverSmall) {
    GWSoldier* s = soldier();
    ActiveKitPart* part = giveKitPart(s);
    struct Row {
        const char* what;
        std::function<void()> change;
        unsigned int marked;
    };
    // The rows build on each other: each change stays in place, and the snapshot taken after it
    // becomes what the next row is compared with. Reordering rows can change what a row marks.
    const Row rows[] = {
        {"nothing", [] {}, 0},
        {"moved", [&] { s->setAbsolutePosition(Pos3(0, 0, 1)); }, GWSN::Position},
        {"turned", [&] { setRotation(s, Vec3(90, 0, 0)); }, GWSN::Rotation},
        {"running", [&] { nodeOf(s).setPositionalSpeed(Vec3(1, 0, 0)); }, GWSN::PositionalSpeed},
        {"pushed", [&] { nodeOf(s).setPositionalAcceleration(Vec3(0, 2, 0)); }, GWSN::PositionalAcceleration},
        {"dragged", [&] { nodeOf(s).setPositionalFriction(Vec3(0, 0, 3)); }, GWSN::PositionalFriction},
        {"aimed one ulp left", [&] { SoldierSetup(s).aimYaw(std::nextafter(s->body().getAimYaw(), 1.0f)); },
            GWSN::Turn},
        {"aimed up", [&] { SoldierSetup(s).aimPitch(10.0f); }, GWSN::Pitch},
        {"crouched", [&] { s->body().layer(0).reset(state("Lb_Crouch")); }, GWSN::FirstState},
        {"arms down", [&] { s->body().layer(1).reset(state("Ub_Crouch")); }, GWSN::SecondState},
        {"hit", [&] { armourOf(s).values["setHitPoints"] = 99.5f; }, 0},  // rounded up: still 100
        {"hit harder", [&] { armourOf(s).values["setHitPoints"] = 98.5f; }, GWSN::HitPoints},
        {"drew slot 2", [&] { SoldierSetup(s).activeItemIndex(2); }, GWSN::ActiveItem},
        {"walking", [&] { SoldierSetup(s).stateBit(SsbForward, true); }, GWSN::StateBits},
        {"strafing", [&] { SoldierSetup(s).strafeInput(64); }, GWSN::Steps},
        {"forward", [&] { SoldierSetup(s).forwardInput(-3); }, GWSN::Steps},
        {"jump pack on", [&] { part->setActive(true); }, GWSN::KitPart},
    };
    // Takes in the kit part, which was given after the snapshot that soldier() took, so that the
    // row "nothing" starts from an unchanged state.
    snapshotMask(of(s));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.change();
        EXPECT_EQ(snapshotMask(of(s)), row.marked);
    }

    // A soldier skipped by updates takes no snapshot.
    s->updateFlags(OFIsDisabled, 0);
    // A move that would mark Position on an enabled soldier. The mask of 0 together with the
    // unchanged newest index shows that the snapshot was skipped, not merely found equal.
    s->setAbsolutePosition(Pos3(9, 9, 9));
    const int newest = of(s).getNewestIndex();
    EXPECT_EQ(snapshotMask(of(s)), 0u);
    EXPECT_EQ(of(s).getNewestIndex(), newest);
}

// While the soldier is a child of the jeep his snapshots go on, but their transformation and
// physics stay at the values taken before he got in.
TEST_F(SoldierReplication, ASeatedSoldierNeverMarksHisTransformationOrPhysics) {
    auto* jeepTemplate = makeTemplateOf<BundleTemplate>(CID_BundleTemplate, "jeep");
    auto* jeep = makeSimpleObject<Bundle>(jeepTemplate);
    GWSoldier* s = soldier();
    s->setAbsolutePosition(Pos3(3, 0, 0));
    nodeOf(s).setPositionalSpeed(Vec3(1, 0, 0));
    // The last snapshot on foot: position (3, 0, 0) and speed (1, 0, 0) are the values that every
    // seated snapshot below must repeat.
    snapshotMask(of(s));
    jeep->addChild(s);
    // Takes the change of seating itself out of the way; its mask is not checked.
    snapshotMask(of(s));
    constexpr unsigned int kSeatedNever =
        GWSN::Position | GWSN::PositionalSpeed | GWSN::Rotation | GWSN::PositionalAcceleration | GWSN::PositionalFriction;
    // Each frame moves the jeep, the seat offset, the rotation and the physics, so anything taken
    // from the live soldier would differ from the values on foot by the last frame at the latest.
    for (int frame = 1; frame <= 3; ++frame) {
        jeep->setAbsolutePosition(Pos3(10.0f * frame, 0, 0));
        s->setRelativePosition(Vec3(0, 1.0f * frame, 0));
        setRotation(s, Vec3(30.0f * frame, 0, 0));
        nodeOf(s).setPositionalSpeed(Vec3(frame, 0, 0));
        nodeOf(s).setPositionalAcceleration(Vec3(frame, 0, 0));
        nodeOf(s).setPositionalFriction(Vec3(frame, 0, 0));
        // The yaw goes 5, 10, 15, so Turn has to be marked in each frame. This proves that a
        // snapshot is really taken and that only the seated groups are held back.
        SoldierSetup(s).aimYaw(5.0f * frame);
        EXPECT_EQ(snapshotMask(of(s)) & (kSeatedNever | GWSN::Turn), GWSN::Turn);
        // The snapshot keeps the transformation and physics last taken, not a slot's from 16 frames before.
        EXPECT_EQ(newestOf(s).position, Vec3(3, 0, 0));
        EXPECT_EQ(newestOf(s).positionalSpeed, Vec3(1, 0, 0));
    }
    jeep->removeChild(s);
}

// The 31 bits are 14 of mask, 1 on-object bit and 16 of turn.
TEST_F(SoldierReplication, ATurnOnlyGhostUpdateTakes31Bits) {
    GWSoldier* s = soldier();
    // Of the 14 mask bits, 1, 9 and 10 are clear here, so those groups are left out of ghost
    // updates.
    EXPECT_EQ(of(s).getGhostStateMask(), 0x39FDu);
    EXPECT_EQ(of(s).getMinimumBitSize(), 40);
    SoldierSetup(s).aimYaw(45.0f);
    ASSERT_EQ(snapshotMask(of(s)), GWSN::Turn);
    // Turn is itself part of the ghost mask, so the expression comes down to Turn alone.
    BitStream stream = written(of(s), 0xFFFFFFFF & GWSN::kGhostMask & GWSN::Turn);
    // 45 of the range 90 in 16 bits: (1 + 0.5) / 2 x 65535, truncated; the on-object bit is false.
    EXPECT_EQ(bitsOf(stream), golden::soldierTurned45());
    GWSoldier* client = clientSoldier();
    ASSERT_TRUE(read(of(client), stream, 10.0f));
    // The tolerance is one step of the code: the span from -90 to 90 in 65535 steps, about 0.0027
    // degrees.
    EXPECT_NEAR(client->body().getAimYaw(), 45.0f, 90.0f / 32767.5f);
}

// Values outside their range are clamped by the writer and do not spill into neighbouring fields.
TEST_F(SoldierReplication, RangedFieldsAreSentWithinTheirRanges) {
    GWSoldier* s = soldier();
    armourOf(s).values["setHitPoints"] = 150.0f;  // above the maximum of 100
    s->body().layer(0).reset(-1);                  // no state
    s->body().layer(1).reset(5);
    SoldierSetup(s).aimYaw(400.0f);  // beyond the range of 90
    snapshotMask(of(s));
    const unsigned int mask = GWSN::HitPoints | GWSN::FirstState | GWSN::SecondState | GWSN::Turn;
    BitStream stream = written(of(s), mask);
    // In wire order: the mask, the on-object bit, turn 400 clamped to 90 and so the top code
    // 65535, state -1 sent as 0, state 5 as it is, and 150 hit points clamped to 100. Six states
    // fit in 3 bits and 0 to 100 in 7.
    EXPECT_EQ(bitsOf(stream), Bits().u(mask, 14).b(false).u(65535, 16).u(0, 3).u(5, 3).u(100, 7).text());
}

// The room check uses the estimate from the table, not the real size, so an update that would have
// fitted can still be turned away.
TEST_F(SoldierReplication, TheCostTableRefusesAnUpdateBeforeWritingIt) {
    GWSoldier* s = soldier();
    snapshotMask(of(s));
    EXPECT_EQ(GWSN::estimatedBits(GWSN::Turn), 14u + 36u);
    // Fourteen groups and the mask, 375 bits in all. The bits of 0xFFFFFFFF above the fourteenth
    // add nothing.
    EXPECT_EQ(GWSN::estimatedBits(0xFFFFFFFF), 14u + 36 + 96 + 36 + 36 + 36 + 16 + 16 + 8 + 8 + 8 + 32 + 16 + 16 + 1);
    BitStream tight(8);
    tight.setByteSizeLimit(6);  // 48 bits: the 31 the update takes, not the 50 it is estimated at
    EXPECT_FALSE(of(s).getNetUpdate(tight, nullptr, GWSN::Turn, 2, false));
    // The refusal comes before the first bit and leaves no error behind, so the same stream can be
    // used again with a larger limit.
    EXPECT_EQ(tight.getBitSize(), 0u);
    EXPECT_FALSE(tight.getError());
    // 7 bytes are 56 bits, enough for the estimate of 50; the update then takes only its 31.
    tight.setByteSizeLimit(7);
    EXPECT_TRUE(of(s).getNetUpdate(tight, nullptr, GWSN::Turn, 2, false));
    EXPECT_EQ(tight.getBitSize(), 31u);
}

// The values of one group in a snapshot.
std::vector<float> soldierGroupOf(const GWSoldierUpdate& u, unsigned int bit) {
    // Turns a vector into its three components, so that each group can be compared as a plain list
    // of floats.
    auto v = [](const Vec3& x) { return std::vector<float>{x.x, x.y, x.z}; };
    switch (bit) {
    case GWSN::Position:
        return v(u.position);
    case GWSN::PositionalSpeed:
        return v(u.positionalSpeed);
    case GWSN::Rotation:
        return {u.rotation.x, u.rotation.y, u.rotation.z, u.rotation.w};
    case GWSN::Turn:
        return {u.turn};
    case GWSN::Pitch:
        return {u.pitch};
    case GWSN::FirstState:
        return {static_cast<float>(u.firstState)};
    case GWSN::SecondState:
        return {static_cast<float>(u.secondState)};
    case GWSN::HitPoints:
        return {static_cast<float>(u.hitPoints)};
    case GWSN::ActiveItem:
        return {static_cast<float>(u.activeItem)};
    case GWSN::PositionalAcceleration:
        return v(u.positionalAcceleration);
    case GWSN::PositionalFriction:
        return v(u.positionalFriction);
    case GWSN::StateBits:
        // The counters and bit sets here are small enough for a float to hold them exactly.
        return {static_cast<float>(u.stateBits)};
    case GWSN::Steps:
        // Both inputs travel under one mask bit, so they are compared together.
        return {static_cast<float>(u.strafeStep), static_cast<float>(u.forwardStep)};
    default:
        // The kit part is the remaining bit; a value that is no group at all would end up here
        // too.
        return {u.kitPartActive ? 1.0f : 0.0f};
    }
}

// Sends one group at a time after changing them all, so a group written under the wrong bit, or
// read into the wrong field, shows up.
TEST_F(SoldierReplication, EachMaskBitCarriesItsGroupAlone) {
    GWSoldier* server = soldier();
    GWSoldier* client = clientSoldier();
    ActiveKitPart* part = giveKitPart(server);
    giveKitPart(client);
    snapshotMask(of(server));
    // The client's first update (a reset) is behind it.
    BitStream first = written(of(server), 0);
    ASSERT_TRUE(read(of(client), first, 100.0f));
    // Sets all groups from one number. For whole numbers that follow each other every group gets a
    // new value, the kit part by switching between odd and even.
    auto change = [&](float k) {
        const int step = static_cast<int>(k);
        server->setAbsolutePosition(Pos3(k, 1, 2));
        setRotation(server, Vec3(10 * k, 0, 0));
        nodeOf(server).setPositionalSpeed(Vec3(k, 0, 0.5f));
        nodeOf(server).setPositionalAcceleration(Vec3(0, 0.1f * k, 0));
        nodeOf(server).setPositionalFriction(Vec3(0, 0, -0.2f * k));
        SoldierSetup(server).aimYaw(k).aimPitch(-k);
        // The second state runs one ahead of the first, so exchanging the two would be noticed;
        // the remainder keeps both within the six states 0..5.
        server->body().layer(0).reset(step % 6);
        server->body().layer(1).reset((step + 1) % 6);
        armourOf(server).values["setHitPoints"] = 100.0f - k;
        // The mask 0xF stays clear of state bit 15, which does not arrive, and the two inputs have
        // opposite signs so that they cannot be mistaken for each other.
        SoldierSetup(server)
            .activeItemIndex(step % 4)
            .stateBits(static_cast<unsigned short>(step & 0xF))
            .strafeInput(static_cast<signed char>(step))
            .forwardInput(static_cast<signed char>(-step));
        part->setActive(step % 2 == 1);
    };
    // 3e-3 is just above one step of the turn code, about 0.0027, the turn being sent in 16 bits
    // over 180 degrees.
    expectEachBitCarriesItsGroupAlone(of(server), of(client), GWSN::kMaskBits, change, soldierGroupOf, 3e-3f);
}

// Two values with a special form on the wire: bit 15 is dropped from the state bits, and an empty
// hand has to survive as -1 and not become a slot number.
TEST_F(SoldierReplication, StateBit15NeverArrivesAndNoActiveItemArrivesAsMinusOne) {
    GWSoldier* server = soldier();
    GWSoldier* client = clientSoldier();
    SoldierSetup(server).stateBits(0x8000 | SsbForward).activeItemIndex(-1);
    // The client holds another item beforehand, so the -1 checked below can only have come from
    // the update.
    SoldierSetup(client).activeItemIndex(3);
    snapshotMask(of(server));
    BitStream stream = written(of(server), GWSN::StateBits | GWSN::ActiveItem);
    EXPECT_EQ(bitsOf(stream), golden::soldierEmptyHanded());
    ASSERT_TRUE(read(of(client), stream, 10.0f));
    EXPECT_EQ(newestOf(client).stateBits, SsbForward);
    EXPECT_EQ(newestOf(client).activeItem, -1);
    // As the client's first update this one is a reset, so the soldier himself already shows it,
    // without a prediction.
    EXPECT_EQ(client->body().getStateBits(), SsbForward);
}

// An update with the on-object bit set is added to the ring like an ordinary one even when read as
// a reset, yet it moves the soldier at once.
TEST_F(SoldierReplication, TheOnObjectBitCancelsAResetAndAppliesAtOnce) {
    GWSoldier* server = soldier();
    GWSoldier* client = clientSoldier();
    // The first update is applied at once and puts the client at 1. The second only joins the
    // ring, so the count is 2 while the soldier still stands at 1.
    send(server, client, 1.0f, 0.0f, 100.0f);
    send(server, client, 2.0f, 0.0f, 200.0f);
    ASSERT_EQ(of(client).getSnapshotCount(), 2);
    EXPECT_EQ(client->getAbsolutePosition().x, 1.0f) << "later updates wait for the prediction";

    // A code of 2 bits precedes each vector: after 0 follow three full floats, after 3 follow 36
    // bits, all zero here.
    const auto onObject = [](float x) {
        return Bits().u(GWSN::Position | GWSN::PositionalAcceleration, 14).b(true).u(0, 2).full(x, 0, 0).u(3, 2).u(0, 36);
    };
    BitStream standing = fromBits(onObject(5.0f));
    // Read with reset set: an ordinary reset would leave a count of 1, but here it goes from 2 to
    // 3.
    ASSERT_TRUE(read(of(client), standing, 300.0f, true));
    EXPECT_EQ(of(client).getSnapshotCount(), 3) << "the reset is cancelled";
    EXPECT_EQ(client->getAbsolutePosition().x, 5.0f) << "applied at once";
    EXPECT_TRUE(newestOf(client).onObject);
    EXPECT_TRUE(netManager->getSpecialPredict());

    // Without the bit a reset empties the ring and applies at once.
    BitStream off = fromBits(Bits().u(GWSN::Position | GWSN::PositionalAcceleration, 14).b(false).u(0, 2).full(7, 0, 0).u(3, 2).u(0, 36));
    ASSERT_TRUE(read(of(client), off, 400.0f, true));
    EXPECT_EQ(of(client).getSnapshotCount(), 1);
    EXPECT_EQ(client->getAbsolutePosition().x, 7.0f);
    EXPECT_FALSE(netManager->getSpecialPredict());
}

// The server's soldier really stands on a moving object, so his snapshot has the bit set; only the
// mask of the update decides whether it is sent as true.
TEST_F(SoldierReplication, GhostUpdatesAlwaysReadTheOnObjectBitFalse) {
    auto* platform = makeSimpleObject<SimpleObject>(makeSimpleTemplate("lift"));
    SmartPtr<FakePhysicsNode> lift(new FakePhysicsNode());
    lift->setPositionalSpeed(Vec3(0, 2, 0));
    // Keeps the platform's own node alive while the fake one is in its place; it is put back at
    // the end of the test.
    const SmartPtr<IPhysicsNode> own = platform->mPhysicsNode;
    platform->mPhysicsNode = addRefed<IPhysicsNode>(lift.get());
    GWSoldier* server = soldier();
    // The contact with the lift, which moves at 2 upwards, is what sets onObject in the next
    // snapshot.
    server->locomotion().touchGround(platform, Vec3(0, 1, 0), 0);
    ASSERT_EQ(server->locomotion().ground().getStandingOn(), platform);
    snapshotMask(of(server));
    ASSERT_TRUE(newestOf(server).onObject);
    // Both texts come from the same snapshot, so any difference between them is due to the mask.
    const std::string ghost = bitsOf(written(of(server), 0xFFFFFFFF & GWSN::kGhostMask));
    const std::string full = bitsOf(written(of(server), 0xFFFFFFFF));
    // The mask fills characters 0 to 13, so the character at kMaskBits, 14, is the on-object bit.
    EXPECT_EQ(ghost[GWSN::kMaskBits], '0');
    EXPECT_EQ(full[GWSN::kMaskBits], '1');
    platform->mPhysicsNode = own;
}

TEST_F(SoldierReplication, ReceivedHitPointsCallTheDamageReactionWithTheDifference) {
    GWSoldier* server = soldier();
    GWSoldier* client = clientSoldier();
    // The client starts at 100, so 57 means damage of 43; from there 80 means healing of 23. The
    // second step depends on the first.
    const std::pair<float, const char*> steps[] = {{57.0f, "armor.damage 43"}, {80.0f, "armor.heal 23"}};
    for (const auto& [hitPoints, reaction] : steps) {
        SCOPED_TRACE(hitPoints);
        armourOf(server).values["setHitPoints"] = hitPoints;
        snapshotMask(of(server));
        BitStream stream = written(of(server), GWSN::HitPoints);
        EXPECT_EQ(bitsOf(stream), Bits().u(GWSN::HitPoints, 14).b(false).u(static_cast<unsigned>(hitPoints), 7).text());
        // Both armours write to the same log, so it is emptied right before the read and then
        // holds the client's calls only.
        log.clear();
        ASSERT_TRUE(read(of(client), stream, 10.0f));
        // Guards the two accesses below. The hit points are set first and the reaction follows.
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0], "armor.setHitPoints " + std::to_string(static_cast<int>(hitPoints)));
        EXPECT_EQ(log[1], reaction);
        EXPECT_FALSE(client->getIsDead());
    }
    // None left: dead.
    armourOf(server).values["setHitPoints"] = 0.0f;
    snapshotMask(of(server));
    BitStream last = written(of(server), GWSN::HitPoints);
    ASSERT_TRUE(read(of(client), last, 20.0f));
    EXPECT_TRUE(client->getIsDead());
}

// The kit part is switched while the update is read, since no prediction runs between the updates
// here. A missing group counts as not active.
TEST_F(SoldierReplication, TheFirstKitPartIsActiveOnlyWhileAnUpdateSaysSo) {
    GWSoldier* server = soldier();
    GWSoldier* client = clientSoldier();
    ActiveKitPart* serverPart = giveKitPart(server);
    ActiveKitPart* clientPart = giveKitPart(client);
    serverPart->setActive(true);
    send(server, client, 0.0f, 0.0f, 100.0f, GWSN::KitPart);
    EXPECT_EQ(clientPart->getCurrentState(), ActiveKitPart::Burst);
    // Leaves KitPart out although the server's part is still active.
    send(server, client, 1.0f, 0.0f, 200.0f, GWSN::Position);
    EXPECT_EQ(clientPart->getCurrentState(), ActiveKitPart::Passive) << "an update without the group";
    serverPart->setActive(false);
    send(server, client, 1.0f, 0.0f, 300.0f, GWSN::KitPart);
    EXPECT_EQ(clientPart->getCurrentState(), ActiveKitPart::Passive);
}

// Server and client each hold a copy of the same baseline record; the update is written and read
// against it, and each side moves its fill count past the record.
TEST_F(SoldierReplication, AFullUpdateGoesAgainstTheBaseline) {
    GWSoldier* server = soldier();
    server->setAbsolutePosition(Pos3(10, 20, 30));
    nodeOf(server).setPositionalSpeed(Vec3(1, 0, 0));
    snapshotMask(of(server));
    BaseLineData acknowledged;
    // Adds the record of the position (10, 20, 30) and the speed to the empty baseline, 72 by its
    // fill count.
    ASSERT_TRUE(of(server).getBaseLine(acknowledged));
    EXPECT_EQ(acknowledged.mFillCount, 72);
    server->setAbsolutePosition(Pos3(10.25f, 20, 29.5f));
    snapshotMask(of(server));
    BaseLineData sent = acknowledged;
    // Back to the start, so that the writer finds the record just stored; the client's copy is
    // rewound the same way below.
    sent.mFillCount = 0;
    BitStream stream = written(of(server), 0xFFFFFFFF, &sent, true);
    EXPECT_EQ(sent.mFillCount, 72);
    GWSoldier* client = clientSoldier();
    BaseLineData received = acknowledged;
    received.mFillCount = 0;
    ASSERT_TRUE(read(of(client), stream, 1000.0f, false, &received, true));
    EXPECT_EQ(received.mFillCount, 72);
    EXPECT_NEAR(newestOf(client).position.x, 10.25f, 1.5e-3f);
    EXPECT_NEAR(newestOf(client).position.z, 29.5f, 1.5e-3f);
    // The speed has not changed since the baseline was taken, and still it arrives whole.
    EXPECT_NEAR(newestOf(client).positionalSpeed.x, 1.0f, 1e-3f);

    // A baseline without room for the record writes and reads nothing.
    sent.mFillCount = 450;
    BitStream none(256);
    EXPECT_FALSE(of(server).getNetUpdate(none, &sent, 0xFFFFFFFF, 3, true));
    EXPECT_EQ(none.getBitSize(), 0u);
    EXPECT_FALSE(of(server).getBaseLine(sent));
    EXPECT_EQ(sent.mFillCount, 450);
}

// Without the machine the number of states is unknown, so a state can be neither written nor
// applied, but the update around it stays readable.
TEST_F(SoldierReplication, WithoutAMachineTheStatesTakeOneBitEachAndTheRestArrives) {
    GWSoldier* server = soldier();
    GWSoldier* client = clientSoldier();
    const int standing = client->body().getAnimationState(0);
    SoldierSetup(server).activeItemIndex(2);
    snapshotMask(of(server));
    // Only after the soldiers are made and the snapshot is taken, since their states come from the
    // machine.
    quor::anim::AnimationStateMachine::discard();
    const unsigned int mask = GWSN::FirstState | GWSN::SecondState | GWSN::ActiveItem;
    capture.clear();
    BitStream stream = written(of(server), mask);
    // One message for the whole update, although two states are in it.
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"No animstatemachine found"});
    EXPECT_EQ(bitsOf(stream), golden::soldierWithoutMachine());
    // The reader has to report the missing machine on its own account.
    capture.clear();
    ASSERT_TRUE(read(of(client), stream, 10.0f));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"No animstatemachine found"});
    EXPECT_EQ(newestOf(client).activeItem, 2);
    EXPECT_EQ(client->body().getAnimationState(0), standing);
}

// Every row is refused as a whole: no field reaches the soldier, the armour or the ring.
TEST_F(SoldierReplication, ADamagedUpdateChangesNothing) {
    GWSoldier* client = clientSoldier();
    client->setAbsolutePosition(Pos3(1, 2, 3));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The 3 bits of a state can hold up to 7 and the 7 bits of the hit points up to 127, so the
    // reader has to check the values 6 and 101 itself. The last two rows end too early: 8 of 16
    // turn bits, and 10 of 14 mask bits.
    for (const std::string& bits : {Bits().u(GWSN::Position, 14).b(false).u(0, 2).full(nan, 0, 0).text(),
             Bits().u(GWSN::FirstState, 14).b(false).u(6, 3).text(),  // state 6 of 0..5
             Bits().u(GWSN::HitPoints, 14).b(false).u(101, 7).text(),  // above the maximum
             Bits().u(GWSN::Turn, 14).b(false).u(1, 8).text(),         // cut short
             Bits().u(GWSN::Turn, 10).text()}) {                       // not even the mask
        SCOPED_TRACE(bits);
        capture.clear();
        log.clear();
        BitStream stream = fromBits(bits);
        EXPECT_FALSE(read(of(client), stream, 10.0f));
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"error reading data"});
        EXPECT_TRUE(log.empty()) << log.front();
        EXPECT_EQ(client->getAbsolutePosition(), Pos3(1, 2, 3));
        // A refused update does not use up the first one, so the next good update is still a
        // reset.
        EXPECT_TRUE(of(client).waitsForFirstUpdate());
    }
    // A refused update does not tell the game client how its own player stands either.
    BitStream standing = fromBits(Bits().u(GWSN::PositionalAcceleration, 14).b(true).u(0, 2).full(nan, 0, 0));
    EXPECT_FALSE(read(of(client), standing, 10.0f));
    EXPECT_FALSE(netManager->getSpecialPredict());
}

}  // namespace
}  // namespace tarvos::test
