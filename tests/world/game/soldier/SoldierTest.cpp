/*
 * Sets up and takes down the world that the soldier tests share, and supplies their helpers. The
 * constructor starts the game-object module, puts the skeleton file on the fake disk and builds
 * the active state machine; templates and then soldiers are made on top of that. The state helpers
 * look names up in whichever machine is active, so a derived fixture may call makeStates again,
 * but has to do so before it makes its soldier.
 */
#include "tests/support/GamePaths.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"

#include <algorithm>

namespace tarvos::test {

using quor::tal2::tool::SkeletonBone;
using quor::tal2::tool::skeletonBytes;

std::vector<SkeletonBone> soldierBones() {
    const char* names[] = {"Bip01", "Bip01 Spine", "Bip01 Spine1", "Bip01 Spine2", "Bip01 Neck", "Bip01 R Hand",
        "Bip01 Head"};
    // Neck, index 4, carries both the hand and the head. A parent's index is lower than its
    // child's, and -1 marks the root.
    const int parents[] = {-1, 0, 1, 2, 3, 4, 4};
    std::vector<SkeletonBone> bones;
    for (int i = 0; i < 7; ++i) {
        SkeletonBone bone{names[i], parents[i], Mat4::getIdentity()};
        // Offsets are relative to the parent, so heights add up: the neck is 4 above the root, the
        // hand and the head 5.
        bone.local.at(3) = Vec3(0, i ? 1.0f : 0.0f, 0);
        bones.push_back(bone);
    }
    return bones;
}

SoldierTest::SoldierTest() {
    classManager->registerServer(mModule);
    EXPECT_TRUE(mModule->init());
    mDisk->add("soldier.ske", skeletonBytes(soldierBones()));
    makeStates({{"Lb_Stand", 0}, {"Ub_StandAim", 0}, {"Lb_Crouch", GWSoldierTemplate::IsCrouching},
        {"Lb_Lie", GWSoldierTemplate::IsLying}, {"Ub_Crouch", 0}, {"Ub_Lie", 0}});
}

SoldierTest::~SoldierTest() {
    // Objects go first, while the state machine and the module are still there. Derived
    // destructors have run by then, so they can still reach their soldier.
    manager().deleteAllRegisteredObjects();
    quor::anim::AnimationStateMachine::discard();
    EXPECT_TRUE(mModule->close());
}

void SoldierTest::makeStates(const std::vector<std::pair<std::string, unsigned int>>& states) {
    quor::anim::AnimationStateMachine::init();
    quor::anim::AnimationStateMachine* machine = quor::anim::AnimationStateMachine::getActiveAnimationStateMachine();
    for (const auto& [name, flags] : states) {
        machine->createState(name);
        // createState leaves the new state active, so the flags land on the state just made.
        machine->getActiveState()->setFlag(static_cast<int>(flags));
    }
}

GWSoldierTemplate* SoldierTest::makeSoldierTemplate(const std::string& name, const std::string& skeleton) {
    auto* t = makeTemplateOf<GWSoldierTemplate>(CID_GWSoldierTemplate, name);
    // A skeleton that fails to load is not reported here; the template is returned without one.
    if (t && !skeleton.empty())
        t->createSkeleton(tarvos::test::gamePath(skeleton));
    return t;
}

int SoldierTest::state(const std::string& name) {
    return quor::anim::AnimationStateMachine::getActiveAnimationStateMachine()->findState(name, true);
}

std::string SoldierTest::stateName(const GWSoldier* soldier, int layer) {
    const int id = soldier->body().getAnimationState(layer);
    auto* machine = quor::anim::AnimationStateMachine::getActiveAnimationStateMachine();
    // Both checks turn a missing state into "none", so a test fails on a comparison instead of a
    // null pointer.
    return id >= 0 && machine->getState(id) ? machine->getState(id)->getName() : std::string("none");
}

void SoldierTest::pose(GWSoldier* soldier, float timeStep) {
    soldier->animator().updateAnimations(timeStep, soldier->view(), soldier->seat().getActiveCameraObject());
}

void SoldierTest::stand(GWSoldier* soldier, const std::string& lower) {
    soldier->body().layer(0).reset(state(lower));
    soldier->body().layer(1).reset(state("Ub_StandAim"));
}

bool SoldierTest::logged(const DebugCapture& capture, const std::string& text) {
    const std::vector<std::string> errors = capture.errors();
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

void SoldierTest::giveWeapon(GWSoldier* soldier, IObject* weapon) {
    soldier->inventory().addWeapon(weapon);
    // The slot records the weapon by id, so the weapon needs its id before this call.
    SoldierSetup(soldier).itemSlot(1, weapon->mId).activeItemIndex(1);
}

GWSoldier* SoldierTest::makeSoldier(GWSoldierTemplate* soldierTemplate) {
    return makeSimpleObject<GWSoldier>(soldierTemplate);
}

}  // namespace tarvos::test
