// The control-info templates: their turning limits kept in clamped radians, the control masks of the ground
// and the 3d kind, and the camera mount measured once from the first seat that has a camera (its camera of
// the lowest id), while objects without a seat or a camera leave the template for the next one.
#include "game/ai/api/AISingletons.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/AITemplateRegistry.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "tests/game/ai/world/SeatWorld.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using namespace quor::tal2::io;
using quor::tal2::SmartPtr;

// Checks the control-info templates alone, against seats and cameras in a small object world, and
// as the part of an AI object made through the registries. Limits and controls are plain settings
// that the getters return as radians and bit masks. The camera matrices come instead from
// measuring an object: the first success marks the template initialised and fixes them, while a
// failed attempt changes nothing and leaves it open for the next object. Controls and limits can
// therefore be set at any time, but the mount depends on which object arrives first.
class ControlInfoTemplate : public SeatWorld {
protected:
    // The template measures through an AI object of the world object.
    void measure(AITemplateControlInfo& kind, quor::tal2::world::IObject* object) {
        // The AI object lives only for this call, so the template must take what it needs while
        // measuring and keep no pointer to it.
        FakeSoldierAIObject ai;
        ai.object = object;
        kind.initFromObject(&ai);
    }

    SmartPtr<AITemplateControlInfo> ground{new AITemplateControlInfo()};
    SmartPtr<AITemplateControlInfo3d> air{new AITemplateControlInfo3d()};
};

TEST_F(ControlInfoTemplate, RotationLimitsAreKeptInRadiansClampedToAHalfTurn) {
    struct Case {
        Vec3 degrees, radians;
    };
    // Each component is clamped by itself, not wrapped: -400 degrees becomes minus pi and 720
    // becomes pi, where wrapping would give -40 and 0.
    for (const Case& c : {Case{Vec3(-90, -400, 0), Vec3(-1.5707964f, -3.1415927f, 0)},
             Case{Vec3(720, 45, -180), Vec3(3.1415927f, 0.7853982f, -3.1415927f)},
             Case{Vec3(1, -1, 0.5f), Vec3(0.017453292f, -0.017453292f, 0.008726646f)}}) {
        // The same vector goes to both limits, so neither setter may compare its value with the
        // other limit.
        ground->setCameraRelativeMinRotationDeg(c.degrees);
        ground->setCameraRelativeMaxRotationDeg(c.degrees);
        EXPECT_EQ(ground->getCameraRelativeMinRotation(), c.radians) << c.degrees;
        EXPECT_EQ(ground->getCameraRelativeMaxRotation(), c.radians) << c.degrees;
    }
    SmartPtr<AITemplateControlInfo> fresh(new AITemplateControlInfo());
    EXPECT_EQ(fresh->getCameraRelativeMinRotation(), Vec3(-3.1415927f, -3.1415927f, -3.1415927f)) << "unlimited";
    EXPECT_EQ(fresh->getCameraRelativeMaxRotation(), Vec3(3.1415927f, 3.1415927f, 3.1415927f));
    expectMatrixNear(fresh->getCameraBaseMatrix(), Mat4::getIdentity(), 0.0f, "identity until measured");
}

TEST_F(ControlInfoTemplate, ControlMasksHoldABitForEachControlBelow32) {
    // The combined masks are 0 only if each of the three is 0.
    EXPECT_EQ(ground->getDriveControls() | ground->getAimControls() | ground->getLookControls(), 0u)
        << "every control defaults to no input";
    EXPECT_EQ(air->getDriveControls() | air->getAimControls(), 0u);
    for (PlayerInputMap extra : {air->getDriveRollControl(), air->getDrivePitchControl(), air->getAimThrottleControl(),
             air->getAimRollControl()})
        EXPECT_EQ(extra, PINone) << "the 3d kind's own controls default to no input too";

    struct Case {
        int first, second;
        unsigned int mask;
    };
    // A control n sets bit n only for n from 0 to 31. So 3 and 4 give 0x8 | 0x10 = 0x18, 40 adds
    // nothing, and -1 adds nothing beside bit 2. The rows reuse one template: after 3 and 4, the
    // pair 3 and 40 must give 0x8, which shows that setting a control replaces the old one.
    for (const Case& c :
        {Case{3, 4, 0x18u}, Case{3, 40, 0x8u}, Case{0, 31, 0x80000001u}, Case{32, 55, 0u}, Case{-1, 2, 0x4u}}) {
        ground->setDriveThrottleControl(PlayerInputMap(c.first));
        ground->setDriveTurnControl(PlayerInputMap(c.second));
        ground->setAimVerticalControl(PlayerInputMap(c.first));
        ground->setAimHorizontalControl(PlayerInputMap(c.second));
        ground->setLookVerticalControl(PlayerInputMap(c.first));
        ground->setLookHorizontalControl(PlayerInputMap(c.second));
        EXPECT_EQ(ground->getDriveControls(), c.mask) << c.first << " " << c.second;
        EXPECT_EQ(ground->getAimControls(), c.mask) << c.first << " " << c.second;
        EXPECT_EQ(ground->getLookControls(), c.mask) << c.first << " " << c.second;
    }

    air->setDriveThrottleControl(PIThrottle);
    air->setDriveTurnControl(PIYaw);
    air->setDrivePitchControl(PIPitch);
    air->setDriveRollControl(PIRoll);
    air->setAimVerticalControl(PIMouseLookY);
    air->setAimHorizontalControl(PIMouseLookX);
    air->setAimRollControl(PICameraX);
    air->setAimThrottleControl(PIVoteYes);
    air->setLookVerticalControl(PICameraY);
    // Reading through the base type shows that the 3d kind's extra controls count for callers that
    // know only the ground kind: without pitch and roll, the drive mask would have two bits
    // instead of four.
    AITemplateControlInfo& asGround = *air;
    EXPECT_EQ(asGround.getDriveControls(), 0xFu) << "throttle, yaw, pitch and roll";
    EXPECT_EQ(asGround.getAimControls(), 0x70u) << "the throttle control is past the mask";
    // Only the vertical look control was set; the horizontal one keeps its default and adds no
    // bit.
    EXPECT_EQ(asGround.getLookControls(), 0x80u);
}

TEST_F(ControlInfoTemplate, TheMountIsTheSeatsCameraOfTheLowestIdRelativeToTheSeat) {
    // The seat's number is 2, and the last argument of each camera names the seat it belongs to.
    // Camera 0 has the lowest id but belongs to seat 1, so camera 1 must win over camera 2, though
    // it was added later.
    Seat* tank = seat(yawed(90, Vec3(100, 0, 50)), 2);
    camera(tank, 2, yawed(0, Vec3(0, 3, 0)), 2);
    camera(tank, 1, yawed(180, Vec3(0, 2, 1)), 2);
    camera(tank, 0, yawed(0, Vec3(0, 9, 9)), 1);  // another seat's
    measure(*ground, tank);
    ASSERT_TRUE(ground->isInitialised());
    expectMatrixNear(ground->getCameraBaseMatrix(), yawed(180, Vec3(0, 2, 1)), 1e-4f);
    Mat4 inverse;
    inverse.setFullInverse(tank->getAbsoluteTransformation());
    Mat4 reference;
    // The camera in world space: the yaws add up to 90 + 180 = 270, and the offset (0, 2, 1),
    // turned by the seat's 90 degrees, becomes (1, 2, 0), which added to (100, 0, 50) gives (101,
    // 2, 50).
    reference.mult(inverse, yawed(270, Vec3(101, 2, 50)));
    expectMatrixNear(ground->getCameraReferenceMatrix(), reference, 1e-4f, "the seat's inverse times the camera");

    // This seat has a usable camera of its own, so only the rule of measuring once keeps the first
    // mount.
    Seat* other = seat(yawed(0), 2);
    camera(other, 0, yawed(45, Vec3(7, 7, 7)), 2);
    measure(*ground, other);
    expectMatrixNear(ground->getCameraBaseMatrix(), yawed(180, Vec3(0, 2, 1)), 1e-4f, "measured once");
}

TEST_F(ControlInfoTemplate, ObjectsWithoutASeatOrItsCameraLeaveTheTemplateForTheNextOne) {
    Seat* bare = seat();
    // Seat 3 is given a camera that belongs to seat 4: having some camera attached isn't enough.
    Seat* elsewhere = seat(yawed(0), 3);
    camera(elsewhere, 1, yawed(0, Vec3(1, 1, 1)), 4);
    struct Case {
        quor::tal2::world::IObject* object;
        const char* what;
    };
    for (const Case& c : {Case{nullptr, "no world object"}, Case{worldObject(), "no player-control object"},
             Case{bare, "a seat without cameras"}, Case{elsewhere, "only another seat's camera"}}) {
        // All cases go to the same template, so none of the failures may leave it half measured.
        measure(*air, c.object);
        EXPECT_FALSE(air->isInitialised()) << c.what;
    }
    // Here the AI object itself is missing, unlike the first case, where it exists but has no
    // world object.
    air->initFromObject(nullptr);
    EXPECT_FALSE(air->isInitialised());
    expectMatrixNear(air->getCameraBaseMatrix(), Mat4::getIdentity(), 0.0f);

    Seat* jet = seat(yawed(0, Vec3(5, 5, 5)));
    camera(jet, 4, yawed(0, Vec3(0, 1, 2)));
    measure(*air, jet);
    EXPECT_TRUE(air->isInitialised()) << "the next object with a camera measures it";
    expectMatrixNear(air->getCameraBaseMatrix(), yawed(0, Vec3(0, 1, 2)), 1e-4f);
}

TEST_F(ControlInfoTemplate, EitherKindFromTheRegistryGivesItsObjectsTheControlInfoPart) {
    SmartPtr<AITemplatePlugInRegistry> plugIns(new AITemplatePlugInRegistry());
    SmartPtr<AITemplateRegistry> templates(new AITemplateRegistry());
    ScopedSlot<AITemplatePlugInManager*> plugInSlot{aiTemplatePlugInManager, plugIns.get()};
    ScopedSlot<AITemplateManager*> templateSlot{aiTemplateManager, templates.get()};
    plugIns->create("ControlInfo", "ground seat");
    plugIns->create("ControlInfo3d", "cockpit");
    templates->create("jet AI");
    // Both plug-ins belong to the control-info slot, so the order of these two calls decides which
    // one makes the part.
    templates->addPlugIn("ground seat");
    templates->addPlugIn("cockpit");
    AITemplateImpl& jetAI = *templates->getActiveTemplate();

    Seat* jet = seat(yawed(0, Vec3(0, 10, 0)));
    camera(jet, 0, yawed(0, Vec3(0, 1, 3)));
    SmartPtr<IAIObject> made(jetAI.createObject(1, jet));
    jet->setComponent(IID_IAIObject, made.get());
    auto* ai = dynamic_cast<AIObject*>(made.get());
    ASSERT_NE(ai, nullptr);
    // The mount is measured in this step, so the camera has to be on the seat before it.
    ai->init();
    auto* part = dynamic_cast<AIObjectControlInfo*>(ai->getPlugIn(AIOFControlInfo));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getTemplate(), dynamic_cast<AITemplateControlInfo3d*>(plugIns->getTemplatePlugIn("cockpit")))
        << "the later kind took the slot";
    Vec3 at;
    part->getCameraBasePos(at);
    // The seat has no turn, so its position (0, 10, 0) and the mount (0, 1, 3) simply add up.
    expectNear(at, Vec3(0, 11, 3), 1e-5f, "measured by the part's init");
}

}  // namespace
}  // namespace tarvos::test
