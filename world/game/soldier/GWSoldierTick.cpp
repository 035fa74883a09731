// The soldier's tick: the position history, keeping upright or lying along the ground, the parachute's
// landing, the active kit parts' animation overrides, the first-person camera and the skeleton the hit
// tests read. The on-foot remainder is in GWSoldierTickOnFoot.cpp.
#include "anim/skeleton/Skeleton.h"
#include "game/api/IArmor.h"
#include "game/api/IGame.h"
#include "game/api/SimulationRate.h"
#include "geom/api/ICollision.h"
#include "geom/api/ITerrain.h"
#include "platform/mac/CRuntime.h"
#include "world/api/IPhysicsNode.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/kit/ActiveKitPartTemplate.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/game/soldier/GWSoldierTick.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

// A pass with this bit set skips the sound, the ladder timer, the position history, the camera and
// the hit-test skeleton in handleUpdate; orientation, parachute and on-foot work still run.
constexpr unsigned int kReplayPass = 0x4;
// At or below this y the up vector is replaced outright instead of blended. Blending (0, -1, 0)
// halfway to the vertical would give the zero vector, which rebuildFrame cannot normalise.
constexpr float kUprightThreshold = 0.1f;
// Both pulls are the fraction of the remaining difference closed per call, not per second, so the
// tick rate sets how fast a soldier straightens or settles.
constexpr float kUprightPull = 0.5f;
constexpr float kLyingPull = 0.1f;
constexpr float kSteepestLyingNormal = 0.3f;
constexpr unsigned int kForcedAnimationLimit = 0x1000A;

const Vec3 kUprightAxis(0, 1, 0);

// The ladder's root armour broke: the soldier lets go.
void letGoOfBrokenLadder(GWSoldier& soldier) {
    // A ladder without armour on its root object gives null here and counts as unbroken.
    IArmor* armor = soldier.locomotion().ladder().getLadder()
                        ? ownArmour(getRootParent(soldier.locomotion().ladder().getLadder()))
                        : nullptr;
    if (!armor || !(armor->isDestroyed() || armor->isCriticalDamaged()))
        return;
    soldier.stopClimbing();
    soldier.locomotion().ladder().setLadder(nullptr);
}

// Standing soldiers straighten up; lying and dead ones follow the ground they lie on.
void orient(GWSoldier& soldier, IPhysicsNode& node) {
    Mat4 m = node.getAbsoluteTransformation();
    // Row 1 of the matrix is up, row 2 forward and row 3 the position.
    Vec3 up = m.at(1);
    const bool lying = soldier.body().getLowerBodyFlags() & GWSoldierTemplate::IsLying;
    if (!soldier.body().getIsDead() && !lying) {
        // Up (0.6, 0.8, 0) becomes (0.3, 0.9, 0): closer to vertical but shorter than one, which
        // rebuildFrame corrects below.
        up = up.y <= kUprightThreshold ? kUprightAxis : Vec3(up + (kUprightAxis - up) * kUprightPull);
    } else {
        if (soldier.body().getIsDead() && soldier.body().getCollisionMesh() && soldier.body().getSkeleton()) {
            // A skeleton without the spine bone leaves the offset where it is.
            const int spine = soldier.soldierTemplate()->spineBone;
            if (spine >= 0 && spine < soldier.body().getSkeleton()->getBoneCount()) {
                // Only the bone's x and z are taken, so the collision mesh follows the body
                // sideways while its height offset stays zero.
                const Vec3 bone = soldier.body().getSkeleton()->getBone(spine).mAbsolute.at(3);
                soldier.body().getCollisionMesh()->setCollisionOffset(Vec3(bone.x, 0, bone.z));
            }
        }
        // On anything but terrain the stored contact normal is used. A face steeper than about 72
        // degrees (y below 0.3) is refused and the body set upright.
        if (!soldier.locomotion().getGroundIsTerrain()) {
            const Vec3& normal = soldier.locomotion().getGroundNormal();
            up = normal.y >= kSteepestLyingNormal ? Vec3(up + (normal - up) * kLyingPull) : kUprightAxis;
        } else if (geom::terrainBase) {
            // Terrain is sampled directly under the soldier's position. Without a terrain, up
            // stays as it was and the frame is only made orthonormal again.
            Vec3 normal;
            geom::terrainBase->getNormal(m.at(3).x, m.at(3).z, normal);
            up = up + (normal - up) * kLyingPull;
        }
    }
    rebuildFrame(m, up, m.at(2));
    node.setAbsoluteTransformation(m);
}

// Plays the landing animation at the end of a fall, then applies the kit parts' overrides if
// nothing else claims the pose.
void updateClosedParachute(GWSoldier& soldier, IPhysicsNode& node) {
    const GWSoldierTemplate* t = soldier.soldierTemplate();
    const int lower = soldier.body().getAnimationState(0);
    // The sign test keeps a negative state from matching a negative template entry.
    const bool falling = lower >= 0 && lower == t->parachuteStates[0];
    // falling keeps its value from before the landing states are set, so the overrides below stay
    // off for the landing tick as well.
    if (falling && landingSlowly(node)) {
        soldier.animator().setAnimationState(0, "Lb_ParachuteHitGround", false);
        soldier.animator().setAnimationState(1, "Ub_ParachuteHitGround", false);
    }
    if (!ghostActiveKitPart(&soldier) || soldier.inventory().getActiveKitParts().empty() || soldier.getParent() ||
        falling || soldier.locomotion().ladder().getLadder() ||
        (soldier.body().getLowerBodyFlags() & GWSoldierTemplate::IsSwimming))
        return;
    soldier.animator().applyKitPartOverrides();
}

}  // namespace

// Copies or computes the hit-test pose at random intervals, since doing so for each soldier on
// each tick would cost more.
void GWSoldier::refreshCollisionSkeleton(float timeStep) {
    GWSoldier& soldier = *this;
    anim::Skeleton* collision = soldier.body().getCollisionSkeleton();
    if (!collision)
        return;
    soldier.mBody.mCollisionSkeletonTimer -= timeStep;
    if (soldier.mBody.mCollisionSkeletonTimer > 0.0f)
        return;
    const float fps = gw::g_simulationFps;
    // At least one tick, so that the remainder below has no zero divisor when the rate is under 1.
    const int ticks = std::max(1, static_cast<int>(fps));
    // At 30 ticks per second the remainder is 0 to 29, so the next refresh comes 0.5 to about 1.47
    // seconds later, and soldiers that started together spread out.
    soldier.mBody.mCollisionSkeletonTimer = 0.5f + static_cast<float>(crtRand() % ticks) / fps;
    if (gw::getGameServer()) {
        // The server's view values are saved, zeroed for this one posing and put back, so the rest
        // of the code keeps seeing the real ones.
        const float lod = mView.getVisibleSetLod(), distance = mView.getViewDistance();
        mView.setVisibleSetLod(0.0f);
        mView.setViewDistance(0.0f);
        handleVisualUpdate(timeStep, 0.0f);
        mView.setVisibleSetLod(lod);
        mView.setViewDistance(distance);
    }
    // In first person the pose is computed straight into the collision skeleton from both layers,
    // then placed with its root raised by the character's height.
    if (soldier.view().isFirstPerson()) {
        soldier.body().layer(0).forceUpdateAnimations(*collision, 0, kForcedAnimationLimit);
        soldier.body().layer(1).forceUpdateAnimations(*collision, 0, kForcedAnimationLimit);
        Mat4 root = Mat4::getIdentity();
        root.at(3) = Vec3(0, soldier.soldierTemplate()->characterHeight, 0);
        collision->transform(&root, -1);
    } else if (soldier.body().getSkeleton()) {
        // The smaller count bounds the copy, so skeletons of different sizes stay within range.
        const int bones = std::min(collision->getBoneCount(), soldier.body().getSkeleton()->getBoneCount());
        for (int i = 0; i < bones; ++i)
            collision->getBone(i).mAbsolute = soldier.body().getSkeleton()->getBone(i).mAbsolute;
    }
}

// The absolute value makes a slow rise count too: -1.9 and 1.9 pass, -2.0 does not.
bool landingSlowly(IPhysicsNode& node) { return std::fabs(node.getPositionalSpeed().y) < 2.0f; }

// The vectors come by value because callers pass m's own rows, which are overwritten on the way.
void rebuildFrame(Mat4& m, Vec3 up, Vec3 forward) {
    // normalize returns 0 on success.
    const bool upOk = up.normalize() == 0;
    m.at(1) = up;
    if (!upOk)
        return;
    if (forward.normalize() != 0)
        return;
    m.at(2) = forward;
    Vec3 right;
    right.cross(up, forward);
    // Parallel up and forward give a zero cross product; row 0 then keeps its old value.
    if (right.normalize() != 0)
        return;
    m.at(0) = right;
    // Up is kept and forward bends to fit: up (0, 1, 0) with forward (0, 0.6, 0.8) gives right (1,
    // 0, 0) and forward (0, 0, 1).
    forward.cross(right, up);
    forward.normalize();
    up.cross(forward, right);
    up.normalize();
    m.at(1) = up;
    m.at(2) = forward;
}

void GWSoldier::handleUpdate(float timeStep, unsigned int pass) {
    const bool replay = pass & kReplayPass;
    if (!replay) {
        mVoice.updateSound(timeStep);
        // The last subtraction may go below zero (0.01 less a step of 0.03 is -0.02); the next
        // pass sets it to zero.
        mLocomotion.mLadder.mOwnPlatformTimer =
            mLocomotion.mLadder.mOwnPlatformTimer > 0.0f ? mLocomotion.mLadder.mOwnPlatformTimer - timeStep : 0.0f;
        mSeat.recordPosition();
    }
    IPhysicsNode* node = getPhysicsNode();
    // A disabled soldier, or one without a physics node, still gets the sound and position history
    // above but nothing further.
    if ((getFlags() & OFIsDisabled) || !node)
        return;
    Bundle::handleUpdate(timeStep, pass);
    if (!getParent()) {
        letGoOfBrokenLadder(*this);
        if (!ghostActiveKitPart(this))
            for (IPlayerObject* part : mInventory.getActiveKitParts())
                if (auto* active = dynamic_cast<ActiveKitPart*>(part))
                    active->simpleUpdate();
        orient(*this, *node);
    }
    if (!(mBody.mStateBits & SsbParachuteOpen)) {
        updateClosedParachute(*this, *node);
    } else if (mView.isFirstPerson() || gw::getGameServer()) {
        // The contact bit is dropped on each such pass, before the landing test.
        mBody.mStateBits &= static_cast<unsigned short>(~SsbGroundContact);
        if (landingSlowly(*node))
            mLocomotion.parachute().setIsParachuting(false);
    }
    if (!replay) {
        // Runs after orient, so the camera is placed from this tick's orientation.
        mView.placeCamera(mSeat.getActiveCameraObject());
        refreshCollisionSkeleton(timeStep);
    }
    if (!getParent())
        updateOnFoot(*this, timeStep);
}

}  // namespace quor::tal2::world
