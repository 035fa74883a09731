/*
 * Answers questions about a world object by asking it, or objects reached through its parents, for
 * an interface. The armour queries walk the parent chain here, while the position queries leave
 * the upward search to getPlayerControlObject. Null objects give null or false.
 */
#include "world/game/GameObjectQueries.h"

#include "game/api/IArmor.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayerControlObject.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"

namespace quor::tal2::world {

IArmor* ownArmour(IObject* object) {
    return object ? static_cast<IArmor*>(object->queryComponent(IID_IArmor, IID_IArmor)) : nullptr;
}

IArmor* armourAbove(IObject* object) {
    for (IObject* o = object; o; o = o->getParent())
        if (IArmor* armour = ownArmour(o))
            return armour;
    return nullptr;
}

// The nearest armour alone decides: a destroyed one further up is not looked at, and no armour at
// all counts as not destroyed.
bool isArmourDestroyed(IObject* object) {
    IArmor* armour = armourAbove(object);
    return armour && armour->isDestroyed();
}

IPlayerControlObject* positionAbove(IObject* object) {
    IObject* found = getPlayerControlObject(object);
    return found ? static_cast<IPlayerControlObject*>(found->queryInterface(IID_IPlayerControlObject)) : nullptr;
}

IPlayerControlObject* asPosition(IObject* object) {
    return object ? static_cast<IPlayerControlObject*>(object->queryInterface(IID_IPlayerControlObject)) : nullptr;
}

IPlayerControlObject* rootPositionOf(IObject* object) {
    return object ? positionAbove(getRootParent(static_cast<const IObject*>(object))) : nullptr;
}

Mat4 laidOnGround(const Mat4& m, const Vec3& normal, const Vec3& position) {
    Vec3 forward, right;
    // Crossing m's first row with the normal keeps the heading, and the second cross product makes
    // the first row perpendicular to both.
    forward.cross(m.at(0), normal);
    right.cross(normal, forward);
    Mat4 laid = m;
    laid.at(0) = right;
    laid.at(1) = normal;
    laid.at(2) = forward;
    laid.at(3) = position;
    return laid;
}

}  // namespace quor::tal2::world
