#pragma once
// Soldiers in the world with the base template classes and the game-object module's kinds: a skeleton
// file with the soldier's bones on the disk ("soldier.ske"), and an active animation state machine with
// the states a soldier template resolves (no clips: the states pose nothing, so a bone keeps its bind pose
// unless the soldier bends it).
#include "anim/machine/AnimationStateMachine.h"
#include "tests/fakes/FakePhysics.h"
#include "tools/content/AnimationFileWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/api/WorldModules.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/game/soldier/GWSoldierTemplate.h"

#include <string>
#include <vector>

namespace tarvos::test {

using quor::tal2::tool::SkeletonBone;

// Bones 0 "Bip01", 1 "Bip01 Spine" (S), 2 "Bip01 Spine1", 3 "Bip01 Spine2", 4 "Bip01 Neck", 5 "Bip01 R Hand",
// 6 "Bip01 Head" (S + 5), each one unit above its parent.
std::vector<SkeletonBone> soldierBones();

// Puts a recording physics node and collision response in place of the soldier's own for as long as it
// lives.
class BorrowedPhysics {
public:
    explicit BorrowedPhysics(GWSoldier* soldier)
        : mSoldier(soldier), mOwnNode(soldier->mPhysicsNode), mOwnResponse(soldier->mResponsePhysics) {
        soldier->mPhysicsNode = addRefed<IPhysicsNode>(node.get());
        soldier->mResponsePhysics = addRefed<IResponsePhysics>(response.get());
    }
    ~BorrowedPhysics() {
        mSoldier->mPhysicsNode = mOwnNode;
        mSoldier->mResponsePhysics = mOwnResponse;
    }
    BorrowedPhysics(const BorrowedPhysics&) = delete;
    BorrowedPhysics& operator=(const BorrowedPhysics&) = delete;

    SmartPtr<FakePhysicsNode> node{new FakePhysicsNode()};
    SmartPtr<FakeResponsePhysics> response{new FakeResponsePhysics()};

private:
    GWSoldier* mSoldier;
    SmartPtr<IPhysicsNode> mOwnNode;
    SmartPtr<IResponsePhysics> mOwnResponse;
};

class SoldierTest : public BaseTemplateTest {
protected:
    SoldierTest();
    ~SoldierTest() override;

    // Builds the active machine with the states; each name's flags from the pair.
    static void makeStates(const std::vector<std::pair<std::string, unsigned int>>& states);
    // A soldier template made through the template manager, with the skeleton file when one is named.
    GWSoldierTemplate* makeSoldierTemplate(const std::string& name, const std::string& skeleton = "soldier.ske");
    // A soldier of the template, initialised.
    GWSoldier* makeSoldier(GWSoldierTemplate* soldierTemplate);
    // Puts the weapon into the soldier's slot 1 and into his hand.
    static void giveWeapon(GWSoldier* soldier, IObject* weapon);
    // The state's id in the active machine, -1 when it has none.
    static int state(const std::string& name);
    // The name of the soldier's state in the layer, "none" without one.
    static std::string stateName(const GWSoldier* soldier, int layer);
    // One visual frame of the soldier's pose, without the zoom easing of the visual update.
    static void pose(GWSoldier* soldier, float timeStep);
    // The soldier in the lower-body state, aiming standing.
    static void stand(GWSoldier* soldier, const std::string& lower);
    // True when an error the capture holds contains the text.
    static bool logged(const DebugCapture& capture, const std::string& text);

    SmartPtr<IModule> mModule{newObjTemplGWModule()};
};

}  // namespace tarvos::test
