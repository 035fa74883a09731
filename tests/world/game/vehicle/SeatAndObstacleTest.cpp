// Seats put the soldier of an entering player into their frame and posture and let it go again;
// obstacles stop soldiers and let everything else pass, telling themselves of the contact.
#include "tests/support/DebugCapture.h"
#include "tests/world/game/vehicle/VehicleTest.h"

namespace tarvos::test {
namespace {

class SeatAndObstacleTest : public VehicleTest {
protected:
    // Each test builds its soldiers from this one template by name, so it has to exist before a
    // test body runs.
    SeatAndObstacleTest() { make<SoldierTemplate>(CID_GWSoldierTemplate, "soldier"); }

    SeatObject* makeSeat(const std::string& name, int flags) {
        auto* t = make<SeatObjectTemplate>(CID_SeatObjectTemplate, name);
        t->setSeatFlags(flags);
        return makeSimpleObject<SeatObject>(t);
    }
};

TEST_F(SeatAndObstacleTest, ASeatGivesTheSoldierItsPostureOnlyForPostureFlags) {
    struct Case {
        int flags;
        const char* posture;
    };
    // The flags reach the soldier whole once a posture bit is among them: 1 | 8 arrives as 9, and
    // 16 as 16. Bit 8 alone gives no posture, so the soldier gets 0. The brackets stay empty
    // because these templates set no animation names.
    const Case cases[] = {
        {1 | 8, "soldier.setUseSeat 9 [] []"},
        {8, "soldier.setUseSeat 0 [] []"},
        {16, "soldier.setUseSeat 16 [] []"},
    };
    for (const Case& c : cases) {
        // The flags are part of the name, which gives each case a template of its own: seat9,
        // seat8 and seat16.
        SeatObject* seat = makeSeat("seat" + std::to_string(c.flags), c.flags);
        IObject* soldier = makeSimpleObject(templates().getTemplate("soldier"));
        TeamPlayer player("p", 1, 1);
        player.vehicle = soldier;
        log.clear();
        seat->enter(&player);
        EXPECT_EQ(log, CallLog{c.posture});
        // The soldier is attached to the seat even in the case that gives it no posture.
        EXPECT_EQ(soldier->getParent(), seat);
        EXPECT_EQ(seat->getSeatedObject(), soldier);
        EXPECT_EQ(seat->getSeatFlags(), c.flags);
    }
}

TEST_F(SeatAndObstacleTest, LeavingASeatDetachesTheSoldierAndClearsItsFirstFlag) {
    auto* t = make<SeatObjectTemplate>(CID_SeatObjectTemplate, "hatch");
    t->setSeatFlags(4);
    t->seatSettings().seatAnimationUpperBody = "lookOut";
    t->seatSettings().seatAnimationLowerBody = "stand";
    auto* seat = makeSimpleObject<SeatObject>(t);
    IObject* soldier = makeSimpleObject(templates().getTemplate("soldier"));
    TeamPlayer player("p", 1, 1);
    player.vehicle = soldier;
    log.clear();
    seat->enter(&player);
    EXPECT_EQ(log, CallLog{"soldier.setUseSeat 4 [lookOut] [stand]"});
    // Set by hand, so that the check below can show exit() clearing it.
    soldier->updateFlags(OFIsDisabled, 0);
    seat->exit();
    EXPECT_EQ(soldier->getParent(), nullptr);
    EXPECT_EQ(seat->getChild(), nullptr);
    EXPECT_EQ(soldier->getFlags() & OFIsDisabled, 0u);
    // Leaving cuts the parent and child links but keeps the remembered soldier, so a non-null
    // getSeatedObject() does not mean that the seat is taken.
    EXPECT_EQ(seat->getSeatedObject(), soldier);

    // A player that controls nothing leaves the seat as it was.
    TeamPlayer walker("w", 2, 1);
    seat->enter(&walker);
    EXPECT_EQ(seat->getSeatedObject(), soldier);
    EXPECT_EQ(seat->getChild(), nullptr);
}

// A player controlling the vehicle the seat is part of: seating it would close the tree into a loop.
TEST_F(SeatAndObstacleTest, ASeatRefusesTheVehicleItBelongsTo) {
    make<SeatObjectTemplate>(CID_SeatObjectTemplate, "bench");
    PlayerControlObject* truck = build(position("truck", -1, {"bench"}));
    auto* seat = dynamic_cast<SeatObject*>(truck->getChild());
    ASSERT_NE(seat, nullptr);
    TeamPlayer driver("d", 1, 1);
    driver.vehicle = truck;
    // Capturing has to start before enter(): the refusal leaves seat and tree unchanged and
    // reports exactly one error.
    DebugCapture capture;
    seat->enter(&driver);
    EXPECT_EQ(seat->getSeatedObject(), nullptr);
    EXPECT_EQ(truck->getParent(), nullptr);
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST_F(SeatAndObstacleTest, AnObstacleStopsSoldiersAndLetsOthersPassWithItsContactMessage) {
    make<MessagePartTemplate>(kMessagePartClass, "barb");
    auto* wireTemplate = make<ObstacleTemplate>(CID_ObstacleTemplate, "wire");
    wireTemplate->addTemplate("barb");
    // The test sets no damage, so this is the template's default.
    EXPECT_EQ(wireTemplate->getDamage(), 5.0f);
    IObject* wire = makeSimpleObject(wireTemplate);
    IObject* soldier = makeSimpleObject(templates().getTemplate("soldier"));
    IObject* truck = build(position("truck", -1, {}));
    const Vec3 none(0, 0, 0);
    log.clear();
    EXPECT_TRUE(wire->handleCollision(soldier, none, none, none, 0, 0));
    // A stopped soldier causes no contact message; the barb hears only of contacts that are let
    // through.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(wire->handleCollision(truck, none, none, none, 0, 0));
    // A null object is handled like a non-soldier: it passes too, so the log holds one message for
    // the truck and one for this call.
    EXPECT_FALSE(wire->handleCollision(nullptr, none, none, none, 0, 0));
    EXPECT_EQ(log, (CallLog{"barb.message 0", "barb.message 0"}));
}

}  // namespace
}  // namespace tarvos::test
