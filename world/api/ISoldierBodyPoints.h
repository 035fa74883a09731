#pragma once
// The part of the game's soldier (template class 38035) that the bots' senses aim at: its body points, each
// a position in the soldier's own frame. Soldier objects derive from it, so it is reached by a cast.
#include "core/Vector.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/api/ObjectKindCast.h"

#include <vector>

namespace quor::tal2::world {

class ISoldierBodyPoints {
public:
    // Null when the soldier has none.
    virtual const std::vector<Vec3>* getBodyPoints() = 0;

protected:
    ~ISoldierBodyPoints() = default;
};

// The soldier behind the object (one of template class 38035) that has body points, or null.
inline ISoldierBodyPoints* getSoldierBodyPoints(IObject* object) {
    return objectOfKind<ISoldierBodyPoints>(object, CID_GWSoldierTemplate);
}

}  // namespace quor::tal2::world
