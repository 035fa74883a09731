#pragma once
// The part of the game's soldier (template class 38035) that the server's collision and explosion handling
// asks: its pose (0 standing, 1 crouching, 2 lying), the damping its worn kit gives on falls and impacts, and
// the blast animation an explosion's push starts; and, for the bots, where the eyes sit in each pose. The
// soldier's movement part answers it.
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/api/ObjectKindCast.h"

namespace quor::tal2::world {

class ISoldierBlast {
public:
    virtual int getPose() = 0;
    virtual float getDamageDampingFromActiveKitParts() = 0;
    virtual void triggerFallingAnimation() = 0;
    // The camera position of the pose (0 to 2) in the soldier's frame; zero for any other.
    virtual Vec3 getPoseCameraPosition(int) { return Vec3(0.0f, 0.0f, 0.0f); }

protected:
    ~ISoldierBlast() = default;
};

// The soldier behind the object (one of template class 38035), or null.
inline ISoldierBlast* getSoldierBlast(IObject* object) {
    return objectOfKind<ISoldierBlast>(object, CID_GWSoldierTemplate);
}

}  // namespace quor::tal2::world
