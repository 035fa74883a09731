#pragma once
// SoldierKit: the inventory's kit: taking one with its items into the slots and its parts onto the soldier's
// bones, dropping it on the ground under him with everything but a carried flag, the active kit parts among
// those parts, and the debugging command that swaps everything carried for one weapon.
#include "core/Matrix4.h"

#include <list>
#include <string>
#include <vector>

namespace quor::tal2::world {

class Bundle;
class IObject;
class IPlayerObject;
class SoldierAnimator;
class SoldierBody;
class SoldierInventory;
class SoldierSeat;
class SoldierView;

// True for kit parts and active kit parts.
bool isKitPart(const IObject* object);

// True where a soldier's active kit parts run in full: on the server, and on a client for the local human
// player's own vehicle; elsewhere they are only mirrored.
bool ghostActiveKitPart(IPlayerObject* object);

class SoldierKit {
public:
    SoldierKit(Bundle& soldier, SoldierBody& body, SoldierAnimator& animator, const SoldierView& view,
        const SoldierSeat& seat, SoldierInventory& inventory);

    // A new kit of the template, taken in place of the old one.
    IObject* addKitByName(const std::string& templateName);
    // Drops the old kit and takes the kit's items into the slots and its parts onto the bones.
    bool pickupKit(IPlayerObject* kit);
    // Gives the items (but a carried flag) and parts back to the kit and lays it on the ground.
    bool dropKit();
    bool addKitPart(IPlayerObject* part);
    bool addPart(IPlayerObject* part, short boneNameIndex, int boneCount);
    bool removePart(IPlayerObject* part);
    // Replaces everything carried by one object of the template; a name without template costs 5 health.
    void debugAddWeapon(const std::string& templateName);
    // Whether an active kit part keeps the soldier's control in the air; in a vehicle none does.
    bool activeKitPartOverridesAir() const;

    // The kit's object id and its kind among the game's kits; -1 without one.
    int getKitId() const { return mKitId; }
    int getKitType() const { return mKitType; }
    const std::list<int>& getKitPartIds() const { return mKitPartIds; }
    const std::vector<IPlayerObject*>& getActiveKitParts() const { return mActiveKitParts; }
    void addActiveKitPart(IPlayerObject* part) { mActiveKitParts.push_back(part); }
    void clearActiveKitParts() { mActiveKitParts.clear(); }

private:
    // The test builder puts a soldier into states no input reaches on its own.
    friend struct SoldierTestAccess;
    // Where a dropped kit lies: under the soldier, on the terrain or on the box below him.
    Mat4 dropKitTransformation();

    Bundle& mSoldier;
    SoldierBody& mBody;
    SoldierAnimator& mAnimator;
    const SoldierView& mView;
    const SoldierSeat& mSeat;
    SoldierInventory& mInventory;
    int mKitId = -1;
    int mKitType = -1;
    std::list<int> mKitPartIds;
    std::vector<IPlayerObject*> mActiveKitParts;
};

}  // namespace quor::tal2::world
