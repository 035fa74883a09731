// The soldier taking a seat: the seat's or his own sitting states, legs hidden where the seat says so,
// parachute, sound and item put away, the view from the position's camera; and the vehicle just left.
#include "anim/skeleton/Skeleton.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeSound.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/template/Camera.h"
#include "world/template/CameraTemplate.h"

namespace tarvos::test {

using quor::tal2::tool::SkeletonBone;
using quor::tal2::tool::skeletonBytes;
namespace {

// One passenger takes seat after seat through setUseSeat(), and the tests look at what each call
// leaves in his animation layers, skeleton, sound and view.
class SoldierSeatTest : public SoldierTest {
protected:
    // The thigh hangs below the pelvis and the spine beside it, so hiding the legs can be told
    // from hiding the whole body. The skeleton file is added before the soldier is made from the
    // template that names it.
    SoldierSeatTest() {
        std::vector<std::pair<std::string, unsigned int>> states{{"Lb_Stand", 0}, {"Ub_StandAim", 0}};
        for (const char* name : {"Lb_SitInVehicle", "Ub_SitInVehicle", "Lb_StandInVehicle", "Lb_Drive", "Ub_Drive",
                 "Lb_ParachuteOpen", "Ub_ParachuteOpen", "Lb_ParachuteHitGround", "Ub_ParachuteHitGround"})
            states.emplace_back(name, 0);
        makeStates(states);
        // A pelvis with a leg below it, and the spine beside.
        std::vector<SkeletonBone> bones{{"Bip01", -1, Mat4::getIdentity()}, {"Bip01 Pelvis", 0, Mat4::getIdentity()},
            {"Bip01 L Thigh", 1, Mat4::getIdentity()}, {"Bip01 Spine", 0, Mat4::getIdentity()}};
        mDisk->add("seated.ske", skeletonBytes(bones));
        soldier = makeSoldier(makeSoldierTemplate("passenger", "seated.ske"));
        soldier->mSoundObject = new FakeSoundObject(log);
    }
    // The fixture made the sound object, so it deletes it too. The pointer is cleared because the
    // soldier himself is still alive at this point and goes later.
    ~SoldierSeatTest() override {
        delete soldier->mSoundObject;
        soldier->mSoundObject = nullptr;
    }
    std::string stateName(int layer) const { return SoldierTest::stateName(soldier, layer); }

    GWSoldier* soldier = nullptr;
};

// The cases run on the same soldier in this order, and the last one depends on it: it must undo
// the hidden legs and the named states of the third. 0x10 chooses the standing lower state, 0x01
// hides the legs, and states named by the seat win over both defaults.
TEST_F(SoldierSeatTest, TheSeatsStatesOrTheSoldiersOwnAndTheLegsHiddenByFlag) {
    struct Case {
        const char* name;
        int flags;
        const char* upper;
        const char* lower;
        const char* expectedUpper;
        const char* expectedLower;
        bool legsHidden;
    };
    for (const Case& c : {Case{"sitting", 0, "", "", "Ub_SitInVehicle", "Lb_SitInVehicle", false},
             Case{"standing", 0x10, "", "", "Ub_SitInVehicle", "Lb_StandInVehicle", false},
             Case{"the seat's own, legs hidden", 0x11, "Ub_Drive", "Lb_Drive", "Ub_Drive", "Lb_Drive", true},
             Case{"sitting again shows the legs", 0, "", "", "Ub_SitInVehicle", "Lb_SitInVehicle", false}}) {
        SCOPED_TRACE(c.name);
        soldier->setUseSeat(c.flags, c.upper, c.lower);
        EXPECT_EQ(stateName(1), c.expectedUpper);
        EXPECT_EQ(stateName(0), c.expectedLower);
        // The value is the index of the bone from which the branch is hidden: 1 is the pelvis, -1
        // means shown. The spine, bone 3, must stay shown in each case.
        EXPECT_EQ(soldier->body().getSkeleton()->getBone(2).mDisabledRoot, c.legsHidden ? 1 : -1);
        EXPECT_EQ(soldier->body().getSkeleton()->getBone(3).mDisabledRoot, -1);
    }
}

TEST_F(SoldierSeatTest, TakingASeatClosesTheParachuteStopsTheSoundAndSettlesTheCamera) {
    SoldierSetup(soldier).parachuting(true);
    Mat4 shaken = Mat4::getIdentity();
    // Lifts the camera by 0.3 so that a return to the identity can be seen.
    shaken.at(3) = Vec3(0, 0.3f, 0);
    SoldierSetup(soldier).cameraShakeTransformation(shaken);
    // Cleared after the parachute has opened, so the single "sound.stop" comes from taking the
    // seat.
    log.clear();
    soldier->setUseSeat(0, "", "");
    EXPECT_FALSE(soldier->body().getStateBits() & SsbParachuteOpen);
    EXPECT_EQ(log, CallLog{"sound.stop"});
    expectMatrixNear(soldier->view().shake().getCameraShakeTransformation(), Mat4::getIdentity());
}

// The view follows the camera of the position the soldier sits in, which he reaches as its child.
// Only the inside mode gives him the first person; chase and fly-by show him from outside.
TEST_F(SoldierSeatTest, ThePositionsCameraChoosesTheView) {
    auto* positionTemplate = makeTemplateOf<PlayerControlObjectTemplate>(CID_PlayerControlObjectTemplate, "gunner");
    auto* position = makeSimpleObject<PlayerControlObject>(positionTemplate);
    ASSERT_TRUE(position);
    auto* eyes = static_cast<Camera*>(makeTemplateOf<CameraTemplate>(CID_CameraTemplate, "sight")->createObject());
    position->getCameras().push_back(eyes);
    position->addChild(soldier);
    FakePlayer gunner("gunner");
    SoldierSetup(soldier).occupingPlayer(&gunner);
    for (auto [mode, firstPerson] : {std::pair{CVMChase, false}, std::pair{CVMInside, true}, std::pair{CVMFlyBy, false}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The mode is set before the seat is taken, since setUseSeat() is what carries it over to
        // the soldier.
        eyes->setViewMode(mode, nullptr, false);
        soldier->setUseSeat(0, "", "");
        EXPECT_EQ(soldier->isInFirstPerson(), firstPerson);
    }
    // The player is a local of this test and the soldier lives on, so the link is cut first. The
    // camera leaves the position's list before its reference is given up.
    SoldierSetup(soldier).occupingPlayer(nullptr);
    position->removeChild(soldier);
    position->getCameras().clear();
    eyes->release();
}

TEST_F(SoldierSeatTest, TheVehicleJustLeftIsRememberedForTwoSeconds) {
    SimpleObject* jeep = makeSimpleObject(makeSimpleTemplate("jeep"));
    soldier->setExitedFromVehicle(jeep);
    EXPECT_EQ(soldier->seat().getExitedVehicle(), jeep);
    // Checks that the message which ends the memory is pending; the delay itself is not run.
    EXPECT_TRUE(manager().checkForMessage(soldier, TemplateMessage(22)));
}

}  // namespace
}  // namespace tarvos::test
