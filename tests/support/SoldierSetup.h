/*
 * Writes test state straight into a live soldier, in two layers. The lower one hands out
 * references to fields inside the soldier's parts. The builder above it goes through a part's own
 * setter in some calls and through those references in the others. Each call takes effect at once,
 * so there is no closing build step, and calls act in the order they are written. Nothing is
 * restored afterwards: the soldier keeps the state when the builder is gone.
 */
#pragma once
// Puts a soldier into the pose and state a test starts from, by what the state is rather than by which of the
// soldier's parts keeps it, so tests do not pin the parts' shape: a change of parts changes this file only.
//
//   SoldierSetup(soldier).dead(true).aimPitch(10.0f);
#include "world/game/soldier/GWSoldier.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::world {

// The parts' states no input of their own reaches in a test (a ladder touched, a pack's timers, a
// sound player to listen to): the parts befriend this, and the builder below alone uses it.
struct SoldierTestAccess {
    // Like the accessors below, this returns a reference into the live part, so an assignment
    // changes that one field and runs none of the part's methods. Do not keep the reference longer
    // than the soldier.
    static float& lean(GWSoldier& s) { return s.animator().pose().mLean; }
    static Vec3& groundNormal(GWSoldier& s) { return s.locomotion().ground().mGroundNormal; }
    static bool& groundIsTerrain(GWSoldier& s) { return s.locomotion().ground().mGroundIsTerrain; }
    static double& blastTime(GWSoldier& s) { return s.locomotion().ground().mBlastTime; }
    // A reference to the pointer itself, so a test can swap the ladder and not only change the
    // object it points to. It is a raw pointer: assigning it takes no ownership.
    static IObject*& ladder(GWSoldier& s) { return s.locomotion().ladder().mLadder; }
    static int& ladderMaterial(GWSoldier& s) { return s.locomotion().ladder().mLadderMaterial; }
    static float& ladderPosition(GWSoldier& s) { return s.locomotion().ladder().mLadderPosition; }
    static float& ownPlatformTimer(GWSoldier& s) { return s.locomotion().ladder().mOwnPlatformTimer; }
    static bool& swimming(GWSoldier& s) { return s.locomotion().swim().mIsSwimming; }
    static int& itemContainerType(GWSoldier& s) { return s.inventory().mItemContainerType; }
    static int& kitId(GWSoldier& s) { return s.inventory().kit().mKitId; }
    static float& fovModifier(GWSoldier& s) { return s.view().mFovModifier; }
    static float& recoilPitch(GWSoldier& s) { return s.view().shake().mRecoilPitch; }
    static float& medPackProgress(GWSoldier& s) { return s.health().packs().mMedPackProgress; }
    static float& medPackStartTime(GWSoldier& s) { return s.health().packs().mMedPackStartTime; }
    static float& repairPackProgress(GWSoldier& s) { return s.health().packs().mRepairPackProgress; }
    static float& repairPackStartTime(GWSoldier& s) { return s.health().packs().mRepairPackStartTime; }
    // Kept with the packs' state under health, not in the body, where the dead flag is set.
    static float& aliveTime(GWSoldier& s) { return s.health().packs().mAliveTime; }
    // A reference to the owning pointer: assigning to it destroys the sound held before.
    static std::unique_ptr<ISoldierSound>& soldierSound(GWSoldier& s) { return s.voice().mSoldierSound; }
    static float& speechTimer(GWSoldier& s) { return s.voice().mSpeechTimer; }
};

}  // namespace quor::tal2::world

namespace tarvos::test {

// A chain of calls on one soldier. Each method runs its write first, then the comma operator drops
// that result and yields the builder, which is what lets the next call follow on the same line.
class SoldierSetup {
public:
    using GWSoldier = quor::tal2::world::GWSoldier;
    using ChildToSkeleton = quor::tal2::world::ChildToSkeleton;
    using IObject = quor::tal2::world::IObject;
    using IPlayer = quor::tal2::world::IPlayer;
    using ISoldierSound = quor::tal2::world::ISoldierSound;
    using Mat4 = quor::tal2::Mat4;
    using Vec3 = quor::tal2::Vec3;

    using Access = quor::tal2::world::SoldierTestAccess;

    // The pointer is dereferenced here, so it must not be null. The soldier is not owned and must
    // outlive the builder.
    explicit SoldierSetup(GWSoldier* soldier) : mSoldier(*soldier) {}

    // Each sets one thing and returns the builder for the next.
    // The body: state bits, life, replay, aim and head, bound children and hit-test mesh.
    SoldierSetup& stateBits(unsigned short bits) { return mSoldier.body().setStateBits(bits), *this; }
    SoldierSetup& stateBit(unsigned int bit, bool on) { return mSoldier.body().setStateBit(bit, on), *this; }
    SoldierSetup& dead(bool value) { return mSoldier.body().setIsDead(value), *this; }
    SoldierSetup& replaying(bool value) { return mSoldier.body().setIsReplaying(value), *this; }
    SoldierSetup& aimYaw(float degrees) { return mSoldier.body().setAimYaw(degrees), *this; }
    SoldierSetup& aimPitch(float degrees) { return mSoldier.body().setAimPitch(degrees), *this; }
    SoldierSetup& headYaw(float degrees) { return mSoldier.body().setHeadYaw(degrees), *this; }
    SoldierSetup& headPitch(float degrees) { return mSoldier.body().setHeadPitch(degrees), *this; }
    // Binds the children one by one in the order of the list, on top of what is bound already. An
    // empty list makes no call, so it does not clear earlier children.
    SoldierSetup& boundChildren(std::vector<ChildToSkeleton> children) {
        for (const ChildToSkeleton& child : children)
            mSoldier.body().bindChild(child);
        return *this;
    }
    SoldierSetup& collisionMesh(quor::tal2::geom::ISkeletonCollisionMesh* mesh) {
        return mSoldier.body().setCollisionMesh(mesh), *this;
    }
    // The animation layers and the lean.
    SoldierSetup& animationState(int layer, const std::string& name, bool force) {
        return mSoldier.animator().setAnimationState(layer, name, force), *this;
    }
    // Chosen over the overload above by its arguments: two integers select a state by number,
    // while a name needs the force flag too.
    SoldierSetup& animationState(int layer, int state) {
        return mSoldier.animator().setAnimationState(layer, state), *this;
    }
    SoldierSetup& defaultAnimationStates() { return mSoldier.animator().setDefaultAnimationStates(), *this; }
    // Assignment binds tighter than the comma, so the field is written before the builder is
    // returned. The value goes in as given: lean(0.5f) stores 0.5 with no smoothing or limit. The
    // same holds for the other setters here that go through Access.
    SoldierSetup& lean(float value) { return Access::lean(mSoldier) = value, *this; }
    // Movement: smoothed inputs, speed, the ground, ladder, water and parachute.
    SoldierSetup& forwardInput(signed char value) { return mSoldier.locomotion().setForwardInput(value), *this; }
    // As with the forward input, the parameter is a signed char: it holds -128 to 127, and a
    // larger integer is narrowed at the call.
    SoldierSetup& strafeInput(signed char value) { return mSoldier.locomotion().setStrafeInput(value), *this; }
    SoldierSetup& speedFactor(float factor) { return mSoldier.locomotion().setSpeedFactor(factor), *this; }
    SoldierSetup& slowedByObstacle(bool slowed) { return mSoldier.locomotion().setSlowedByObstacle(slowed), *this; }
    // Stored without being normalised, so pass a unit vector where the tested code counts on one.
    // The terrain flag is separate and stays as it was.
    SoldierSetup& groundNormal(const Vec3& normal) { return Access::groundNormal(mSoldier) = normal, *this; }
    SoldierSetup& groundIsTerrain(bool terrain) { return Access::groundIsTerrain(mSoldier) = terrain, *this; }
    // A double, unlike the float timers here, so a large world time keeps its fraction.
    SoldierSetup& blastTime(double worldTime) { return Access::blastTime(mSoldier) = worldTime, *this; }
    // Sets the pointer alone. The ladder's material and position keep their earlier values, so a
    // test that depends on them sets them as well. The object must stay alive for as long as the
    // soldier may use it.
    SoldierSetup& ladder(IObject* value) { return Access::ladder(mSoldier) = value, *this; }
    SoldierSetup& ladderMaterial(int material) { return Access::ladderMaterial(mSoldier) = material, *this; }
    SoldierSetup& ladderPosition(float lateral) { return Access::ladderPosition(mSoldier) = lateral, *this; }
    SoldierSetup& ownPlatformTimer(float seconds) { return Access::ownPlatformTimer(mSoldier) = seconds, *this; }
    // Only the flag changes; no water has to exist, and nothing else of the swimming state is
    // filled in.
    SoldierSetup& swimming(bool value) { return Access::swimming(mSoldier) = value, *this; }
    // The open flag and the parachute object are two separate calls here, so a test that needs
    // both makes both.
    SoldierSetup& parachuting(bool open) { return mSoldier.locomotion().parachute().setIsParachuting(open), *this; }
    SoldierSetup& parachute(IObject* value) { return mSoldier.locomotion().parachute().setParachute(value), *this; }
    // Items and kit.
    SoldierSetup& activeItemIndex(int slot) { return mSoldier.inventory().setActiveItemIndex(slot), *this; }
    // Takes the object's id, not a pointer. Choosing the active slot is a call of its own.
    SoldierSetup& itemSlot(int slot, unsigned int objectId) {
        return mSoldier.inventory().setItemSlot(slot, objectId), *this;
    }
    SoldierSetup& itemContainerType(int type) { return Access::itemContainerType(mSoldier) = type, *this; }
    SoldierSetup& kitId(int id) { return Access::kitId(mSoldier) = id, *this; }
    // The view and its shake.
    SoldierSetup& firstPerson(bool value) { return mSoldier.view().setIsFirstPerson(value), *this; }
    SoldierSetup& zoomed(bool value) { return mSoldier.view().setIsZoomed(value), *this; }
    SoldierSetup& viewDistance(float distance) { return mSoldier.view().setViewDistance(distance), *this; }
    // Writes the current factor, past the view's own methods; the target has its own call below.
    SoldierSetup& fovModifier(float factor) { return Access::fovModifier(mSoldier) = factor, *this; }
    // The view sets its two zoom targets together, so the present hands offset target is read back
    // and passed in again. That way only the field of view target changes.
    SoldierSetup& fovModifierTarget(float factor) {
        return mSoldier.view().setZoomTargets(factor, mSoldier.view().getHandsOffsetTarget()), *this;
    }
    SoldierSetup& recoilState(int state) { return mSoldier.view().shake().setRecoilState(state), *this; }
    // Writes the amplitude alone; the recoil state is set by its own call.
    SoldierSetup& recoilPitch(float amplitude) { return Access::recoilPitch(mSoldier) = amplitude, *this; }
    SoldierSetup& cameraShakeTransformation(const Mat4& m) {
        return mSoldier.view().shake().setCameraShakeTransformation(m), *this;
    }
    // The seat: occupant, team, input, the vehicle just left.
    SoldierSetup& occupingPlayer(IPlayer* player) { return mSoldier.seat().setOccupingPlayer(player), *this; }
    SoldierSetup& exitedVehicle(IObject* vehicle) { return mSoldier.seat().setExitedVehicle(vehicle), *this; }
    SoldierSetup& team(int value) { return mSoldier.seat().setTeam(value), *this; }
    SoldierSetup& playerInput(const quor::tal2::io::PlayerInput& input) {
        return mSoldier.seat().setPlayerInput(input), *this;
    }
    // The packs' timers.
    SoldierSetup& medPackProgress(float progress) { return Access::medPackProgress(mSoldier) = progress, *this; }
    // Start time and progress are independent fields, and neither is worked out from the other:
    // medPackProgress(0.5f).medPackStartTime(3.0f) leaves exactly 0.5 and 3.0. The repair pack's
    // pair works the same way.
    SoldierSetup& medPackStartTime(float seconds) { return Access::medPackStartTime(mSoldier) = seconds, *this; }
    SoldierSetup& repairPackProgress(float progress) { return Access::repairPackProgress(mSoldier) = progress, *this; }
    SoldierSetup& repairPackStartTime(float seconds) { return Access::repairPackStartTime(mSoldier) = seconds, *this; }
    SoldierSetup& aliveTime(float seconds) { return Access::aliveTime(mSoldier) = seconds, *this; }
    // Sound and speech.
    SoldierSetup& soldierSound(std::unique_ptr<ISoldierSound> sound) {
        // The soldier takes the sound over and destroys the one it had; a null pointer leaves it
        // with none. A test that wants to look at the sound later takes a raw pointer before the
        // move, valid only while the soldier keeps that sound.
        return Access::soldierSound(mSoldier) = std::move(sound), *this;
    }
    SoldierSetup& speechTimer(float seconds) { return Access::speechTimer(mSoldier) = seconds, *this; }

private:
    // A copy of the builder refers to the same soldier, not to a second one. Do not bind a
    // reference to the result of a chain begun on a temporary: the temporary ends with the
    // statement.
    GWSoldier& mSoldier;
};

}  // namespace tarvos::test
