#pragma once
// The part of the game's soldier (template class 38035) that kits call when a soldier takes or drops one.
// Soldier objects derive from it, so it is reached from the object by a cast.
#include "world/api/GameObjectKinds.h"
#include "world/api/ObjectKindCast.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

class IPlayerObject;

class ISoldierKit {
public:
    // Drops the old kit and takes the kit's items into the slots and its parts onto the bones.
    virtual bool pickupKit(IPlayerObject* kit) = 0;
    // The active kit parts the soldier wears.
    virtual const std::vector<IPlayerObject*>& getActiveKitParts() = 0;
    // Gives the soldier the weapon of that template (a debug command).
    virtual void debugAddWeapon(const std::string& templateName) = 0;
    // The object id of the kit the soldier carries; -1 without one.
    virtual int getKitId() { return -1; }
    // Gives the kit its parts back and lays it on the ground; false when the soldier carries none.
    virtual bool dropKit() { return false; }

protected:
    ~ISoldierKit() = default;
};

// The soldier behind the object, or null.
inline ISoldierKit* getSoldierKit(IObject* object) { return objectOfKind<ISoldierKit>(object, CID_GWSoldierTemplate); }

}  // namespace quor::tal2::world
