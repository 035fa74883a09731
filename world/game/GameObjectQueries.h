#pragma once
// Small questions the game objects ask of any object: its template class, the armour that guards it and
// the position it belongs to.
#include "world/api/IObject.h"
#include "world/object/ObjectSearch.h"

namespace quor::tal2::world {

class IArmor;
class IPlayerControlObject;

// The armour of the object or of its nearest ancestor that has one; null when none has.
IArmor* armourAbove(IObject* object);
// The object's own armour only.
IArmor* ownArmour(IObject* object);
// True when the armour found from the object upwards reports itself destroyed.
bool isArmourDestroyed(IObject* object);
// The object or its nearest ancestor that answers IPlayerControlObject, as that interface.
IPlayerControlObject* positionAbove(IObject* object);
// The object itself as a position (no search upwards), or null.
IPlayerControlObject* asPosition(IObject* object);
// The position of the object's root, or null.
IPlayerControlObject* rootPositionOf(IObject* object);
// The transformation m laid on ground of the normal at the position: up along the normal, facing as near
// m's facing as the ground allows.
Mat4 laidOnGround(const Mat4& m, const Vec3& normal, const Vec3& position);

}  // namespace quor::tal2::world
