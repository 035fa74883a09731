/*
 * Keeps the state of a vehicle position and answers the events that reach it. Input goes to the
 * occupant first and then to the driven parts, while a destruction message deals with the occupant
 * before the bundle sees it. Camera changes, input and destruction all read the same occupant
 * fields, which ties these paths together. setTeam and clearTeam share a counter, so the balance
 * of their calls decides when the team is dropped. Template values are read on demand, with a
 * fixed fallback when there is no template.
 */
#include "world/game/vehicle/PlayerControlObject.h"

#include "core/Debug.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IAuthority.h"
#include "world/api/ICameraObject.h"
#include "world/api/IFireArms.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayer.h"
#include "world/api/ObjectKindCast.h"
#include "world/api/WorldPref.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/NetworkableComp.h"

#include <algorithm>
#include <iterator>

namespace quor::tal2::world {

static_assert(sizeof(PlayerControlObject) <= kObjectBlockSize, "a position must fit a block of the object pool");

namespace {

constexpr TemplateMessage kMessageObstacleContact{0};
constexpr int kUnderAllDamageMaterial = 99;

}  // namespace

// A null template is allowed: the id is then -1, which leaves it open for one setPcoId call.
// Oxygen starts at 1 only when the template has a maxDepth above 0, otherwise at 0.
PlayerControlObject::PlayerControlObject(const PlayerControlObjectTemplate* objectTemplate)
    : RefCountedExtends(objectTemplate), mPcoId(objectTemplate ? objectTemplate->mPcoId : -1),
      mOxygenLevel(objectTemplate && objectTemplate->mSubmarine.maxDepth > 0.0f ? 1.0f : 0.0f),
      mAltSoldierExitPosition(objectTemplate ? objectTemplate->mAltSoldierExitPosition : Vec3(0, 0, 0)) {
    declarePlacedByCore<PlayerControlObject>();
    updateFlags(OFHasUpdate | OFHasFrameUpdate, 0);
}

PlayerControlObject::~PlayerControlObject() {
    // destroy() takes the position out too; doing it here as well covers an object that ends
    // without that call.
    if (objectManager)
        objectManager->removePco(this);
}

const PlayerControlObjectTemplate* PlayerControlObject::getPcoTemplate() const {
    return static_cast<const PlayerControlObjectTemplate*>(mTemplate.get());
}

void PlayerControlObject::setPcoId(int id) {
    if (mPcoId == -1)
        mPcoId = id;
}

void PlayerControlObject::setCurrentCamera(int index) {
    mCurrentCamera = index;
    if (mCameras.empty())
        return;
    gw::IGWPlayer* occupant = gw::getGWPlayer(mOccupingPlayer);
    if (!occupant)
        return;
    // A single camera is used whatever the index says, the same rule as in getActiveCamera.
    if (mCameras.size() == 1)
        occupant->setCamera(mCameras.front());
    if (index >= 0 && index < static_cast<int>(mCameras.size()))
        occupant->setCamera(*std::next(mCameras.begin(), index));
}

void PlayerControlObject::nextCamera() {
    // Wraps round: with three cameras, index 2 goes to 3 and from there back to 0.
    const int next = mCurrentCamera + 1;
    setCurrentCamera(next >= static_cast<int>(mCameras.size()) ? 0 : next);
}

ICameraObject* PlayerControlObject::getActiveCamera() {
    if (mCameras.empty())
        return nullptr;
    if (mCameras.size() == 1)
        return mCameras.front();
    if (mCurrentCamera < 0 || mCurrentCamera >= static_cast<int>(mCameras.size()))
        return nullptr;
    return *std::next(mCameras.begin(), mCurrentCamera);
}

const std::vector<int>& PlayerControlObject::getPcoPosId() {
    // Gives the returned reference something lasting to refer to when there is no template.
    static const std::vector<int> none;
    const PlayerControlObjectTemplate* t = getPcoTemplate();
    return t ? t->mPcoPosIds : none;
}

IPlayerControlObject* PlayerControlObject::getPreferredPco() {
    const PlayerControlObjectTemplate* t = getPcoTemplate();
    if (!t)
        return this;
    const VehicleType type = t->mVehicleType;
    // Only these four types hand over to the position at the vehicle's root, and only while that
    // one is free; otherwise the position stands for itself.
    if (type != VTHeavyTank && type != VTLightTank && type != VTArmoredCar && type != VTTankHunter)
        return this;
    IObject* root = getPlayerControlObject(getRootParent(static_cast<const IObject*>(this)));
    auto* position =
        root ? static_cast<IPlayerControlObject*>(root->queryInterface(IID_IPlayerControlObject)) : nullptr;
    if (!position || position == this || position->isOccupied())
        return this;
    return position;
}

IObject* PlayerControlObject::getWeapon(int index) {
    if (index < 0 || index >= getNWeapons()) {
        debugError() << "getWeapon out of range, " << index << " size:" << getNWeapons();
        return nullptr;
    }
    return mWeapons[static_cast<std::size_t>(index)];
}

bool PlayerControlObject::getSubPos() { return getPcoTemplate() && getPcoTemplate()->mSubPos; }
bool PlayerControlObject::getSonarPos() { return getPcoTemplate() && getPcoTemplate()->mSonarPos; }
bool PlayerControlObject::getArtPos() { return getPcoTemplate() && getPcoTemplate()->mArtPos; }
Vec3 PlayerControlObject::getNameTagOffset() { return getPcoTemplate() ? getPcoTemplate()->mNameTagOffset : Vec3(); }
Vec3 PlayerControlObject::getRidingWithOffset() {
    return getPcoTemplate() ? getPcoTemplate()->mRidingWithOffset : Vec3();
}
float PlayerControlObject::getRidingWithDistMod() {
    return getPcoTemplate() ? getPcoTemplate()->mRidingWithDistMod : 1.0f;
}
int PlayerControlObject::getVehicleCameraShake() {
    return getPcoTemplate() ? getPcoTemplate()->mVehicleCameraShake : CstNoShake;
}
float PlayerControlObject::getVehicleFov() { return getPcoTemplate() ? getPcoTemplate()->mVehicleFov : 0.0f; }

void PlayerControlObject::setTeam(int team) {
    mTeam = team;
    // Counts calls, not distinct teams. Two calls make 2, the first clearTeam leaves 1 and keeps
    // the team, the second reaches 0 and clears it. ObjectSpawner::spawnObject also calls this
    // when teamOnVehicle is set, which adds one to the count.
    ++mTeamCount;
}

void PlayerControlObject::clearTeam() {
    --mTeamCount;
    const PlayerControlObjectTemplate* t = getPcoTemplate();
    // The test is for exactly 0: a clearTeam without its setTeam would take the count to -1 and
    // keep the team.
    if (mTeamCount == 0 && !(t && t->mDontClearTeamOnExit))
        mTeam = 0;
}

void PlayerControlObject::addPlayerInputObject(IPlayerObject* object) {
    if (std::find(mPlayerInputObjects.begin(), mPlayerInputObjects.end(), object) == mPlayerInputObjects.end())
        mPlayerInputObjects.push_back(object);
}

void PlayerControlObject::removePlayerInputObject(IPlayerObject* object) {
    auto found = std::find(mPlayerInputObjects.begin(), mPlayerInputObjects.end(), object);
    if (found != mPlayerInputObjects.end())
        mPlayerInputObjects.erase(found);
}

float PlayerControlObject::getSubmarineCurrentDepth() const {
    return mPhysicsNode ? mPhysicsNode->getUnderWater() : 0.0f;
}

float PlayerControlObject::getSubmarineMaxDepth() const {
    return getPcoTemplate() ? getPcoTemplate()->mSubmarine.maxDepth : 0.0f;
}

void PlayerControlObject::getSubmarinePeriscopeDepth(float* minimum, float* maximum) const {
    const PlayerControlObjectTemplate* t = getPcoTemplate();
    if (!t)
        return;
    if (minimum)
        *minimum = t->mSubmarine.periscopeMinDepth;
    if (maximum)
        *maximum = t->mSubmarine.periscopeMaxDepth;
}

void PlayerControlObject::handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float timeStep) {
    // Comes before the destroyed test, so the occupant still gets its input in a wreck while
    // weapons and driven parts do not.
    if (mOccupingObject)
        mOccupingObject->handlePlayerInput(player, input, timeStep);
    if (getIsDestroyed())
        return;
    for (IObject* weapon : mWeapons)
        if (IFireArms* fireArms = getFireArms(weapon))
            fireArms->updateDeviation(false);
    // The list is walked directly, so a part must not add or remove input objects from its
    // handler; that would invalidate the loop.
    for (IPlayerObject* part : mPlayerInputObjects)
        part->handlePlayerInput(player, input, timeStep);
}

void PlayerControlObject::handleMessage(TemplateMessage message, IPlayer* player) {
    if (message == kArmorMessageDestroyed && mOccupied && mOccupingPlayer) {
        gw::IGWPlayer* occupant = gw::getGWPlayer(mOccupingPlayer);
        const int returnId = occupant ? occupant->getReturnObjectId() : -1;
        // A player whose return object is this very position cannot go back to it, as it is being
        // destroyed, and is killed; with another return object the player leaves the vehicle
        // instead.
        if (returnId != -1 && gw::game) {
            if (returnId == static_cast<int>(mId))
                gw::game->killPlayer(mOccupingPlayer->getId());
            else
                gw::game->exitVehicle(occupant->asGWPlayer(), false);
        }
    }
    // Input meant for another position of the vehicle.
    if (player && message != kArmorMessageDestroyed && player->getInputId() != mPcoId)
        return;
    if (message == kArmorMessageDestroyed && mOccupingObject && isAuthority()) {
        // Kept in a local because exit may clear the member, and the occupant is destroyed only
        // after it has been put out.
        IObject* occupant = mOccupingObject;
        exit(false);
        if (gw::game)
            gw::game->destroyObject(occupant);
    }
    Bundle::handleMessage(message, player);
}

bool PlayerControlObject::handleCollision(IObject* other, const Vec3& speed, const Vec3& normal, const Vec3& contact,
    int material, int otherMaterial) {
    if (otherMaterial == kUnderAllDamageMaterial) {
        // Damage is dealt only where an authority exists, but the contact stands either way.
        if (authority)
            authority->giveDamage(this, 1.0e10f, Pos3(0, 0, 0));
        return true;
    }
    // Matches Obstacle::handleCollision, which also sends message 0 and returns false for anything
    // but a soldier, so both sides let the vehicle pass.
    if (hasTemplateClass(other, CID_ObstacleTemplate)) {
        other->handleMessage(kMessageObstacleContact, nullptr);
        return false;
    }
    return Bundle::handleCollision(other, speed, normal, contact, material, otherMaterial);
}

bool PlayerControlObject::initNetworkableComp() {
    // A root goes the bundle's way; a nested position needs networkable info in its template, or
    // it gets no component and the result is false.
    if (!mParent)
        return Bundle::initNetworkableComp();
    if (!mTemplate || mTemplate->getNetworkableInfo().empty())
        return false;
    return setNetworkableComp(this, CID_PlayerControlObjectNetworkable);
}

void PlayerControlObject::destroy() {
    if (objectManager)
        objectManager->removePco(this);
    Bundle::destroy();
}

void PlayerControlObject::immediateDestroy() {
    // A nested position with id 0 first makes the position above it put its occupant out, while
    // the parent link still stands.
    if (mPcoId == 0 && mParent) {
        if (IObject* above = getPlayerControlObject(mParent)) {
            auto* position = static_cast<IPlayerControlObject*>(above->queryInterface(IID_IPlayerControlObject));
            position->exit(false);
        }
    }
    Bundle::immediateDestroy();
}

}  // namespace quor::tal2::world
