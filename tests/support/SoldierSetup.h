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

namespace tarvos::test {

class SoldierSetup {
public:
    using GWSoldier = quor::tal2::world::GWSoldier;
    using ChildToSkeleton = quor::tal2::world::ChildToSkeleton;
    using IObject = quor::tal2::world::IObject;
    using IPlayer = quor::tal2::world::IPlayer;
    using ISoldierSound = quor::tal2::world::ISoldierSound;
    using Mat4 = quor::tal2::Mat4;
    using Vec3 = quor::tal2::Vec3;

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
    SoldierSetup& boundChildren(std::vector<ChildToSkeleton> children) {
        return mSoldier.body().setBoundChildren(std::move(children)), *this;
    }
    SoldierSetup& collisionMesh(quor::tal2::geom::ISkeletonCollisionMesh* mesh) {
        return mSoldier.body().setCollisionMesh(mesh), *this;
    }
    // The animation layers and the lean.
    SoldierSetup& animationState(int layer, const std::string& name, bool force) {
        return mSoldier.animator().setAnimationState(layer, name, force), *this;
    }
    SoldierSetup& animationState(int layer, int state) {
        return mSoldier.animator().setAnimationState(layer, state), *this;
    }
    SoldierSetup& defaultAnimationStates() { return mSoldier.animator().setDefaultAnimationStates(), *this; }
    SoldierSetup& lean(float value) { return mSoldier.animator().pose().setLean(value), *this; }
    // Movement: smoothed inputs, speed, the ground, ladder, water and parachute.
    SoldierSetup& forwardInput(signed char value) { return mSoldier.locomotion().setForwardInput(value), *this; }
    SoldierSetup& strafeInput(signed char value) { return mSoldier.locomotion().setStrafeInput(value), *this; }
    SoldierSetup& speedFactor(float factor) { return mSoldier.locomotion().setSpeedFactor(factor), *this; }
    SoldierSetup& slowedByObstacle(bool slowed) { return mSoldier.locomotion().setSlowedByObstacle(slowed), *this; }
    SoldierSetup& groundNormal(const Vec3& normal) {
        return mSoldier.locomotion().ground().setGroundNormal(normal), *this;
    }
    SoldierSetup& groundIsTerrain(bool terrain) {
        return mSoldier.locomotion().ground().setGroundIsTerrain(terrain), *this;
    }
    SoldierSetup& blastTime(double worldTime) { return mSoldier.locomotion().ground().setBlastTime(worldTime), *this; }
    SoldierSetup& ladder(IObject* value) { return mSoldier.locomotion().ladder().setLadder(value), *this; }
    SoldierSetup& ladderMaterial(int material) {
        return mSoldier.locomotion().ladder().setLadderMaterial(material), *this;
    }
    SoldierSetup& ladderPosition(float lateral) {
        return mSoldier.locomotion().ladder().setLadderPosition(lateral), *this;
    }
    SoldierSetup& ownPlatformTimer(float seconds) {
        return mSoldier.locomotion().ladder().setOwnPlatformTimer(seconds), *this;
    }
    SoldierSetup& swimming(bool value) { return mSoldier.locomotion().swim().setIsSwimming(value), *this; }
    SoldierSetup& parachuting(bool open) { return mSoldier.locomotion().parachute().setIsParachuting(open), *this; }
    SoldierSetup& parachute(IObject* value) { return mSoldier.locomotion().parachute().setParachute(value), *this; }
    // Items and kit.
    SoldierSetup& activeItemIndex(int slot) { return mSoldier.inventory().setActiveItemIndex(slot), *this; }
    SoldierSetup& itemSlot(int slot, unsigned int objectId) {
        return mSoldier.inventory().setItemSlot(slot, objectId), *this;
    }
    SoldierSetup& itemContainerType(int type) { return mSoldier.inventory().setItemContainerType(type), *this; }
    SoldierSetup& kitId(int id) { return mSoldier.inventory().kit().setKitId(id), *this; }
    // The view and its shake.
    SoldierSetup& firstPerson(bool value) { return mSoldier.view().setIsFirstPerson(value), *this; }
    SoldierSetup& zoomed(bool value) { return mSoldier.view().setIsZoomed(value), *this; }
    SoldierSetup& viewDistance(float distance) { return mSoldier.view().setViewDistance(distance), *this; }
    SoldierSetup& fovModifier(float factor) { return mSoldier.view().setFovModifier(factor), *this; }
    SoldierSetup& fovModifierTarget(float factor) { return mSoldier.view().setFovModifierTarget(factor), *this; }
    SoldierSetup& recoilState(int state) { return mSoldier.view().shake().setRecoilState(state), *this; }
    SoldierSetup& recoilPitch(float amplitude) { return mSoldier.view().shake().setRecoilPitch(amplitude), *this; }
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
    SoldierSetup& medPackProgress(float progress) {
        return mSoldier.health().packs().setMedPackProgress(progress), *this;
    }
    SoldierSetup& medPackStartTime(float seconds) {
        return mSoldier.health().packs().setMedPackStartTime(seconds), *this;
    }
    SoldierSetup& repairPackProgress(float progress) {
        return mSoldier.health().packs().setRepairPackProgress(progress), *this;
    }
    SoldierSetup& repairPackStartTime(float seconds) {
        return mSoldier.health().packs().setRepairPackStartTime(seconds), *this;
    }
    SoldierSetup& aliveTime(float seconds) { return mSoldier.health().packs().setAliveTime(seconds), *this; }
    // Sound and speech.
    SoldierSetup& soldierSound(std::unique_ptr<ISoldierSound> sound) {
        return mSoldier.voice().setSoldierSound(std::move(sound)), *this;
    }
    SoldierSetup& speechTimer(float seconds) { return mSoldier.voice().setSpeechTimer(seconds), *this; }

private:
    GWSoldier& mSoldier;
};

}  // namespace tarvos::test
