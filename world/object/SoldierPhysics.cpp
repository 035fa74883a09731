/*
 * Switches a whole object tree between normal and ridden physics by a recursive walk over first
 * child and next sibling. Disabling and re-enabling share that walk and differ just in its flag,
 * so what one sets on an object the other clears. Copying an update frequency down a tree is a
 * separate walk of the same shape.
 */
#include "world/object/SoldierPhysics.h"

#include "world/api/IPlayerObject.h"
#include "world/api/IResponsePhysics.h"

namespace quor::tal2::world {

namespace {

// The landscape and static-object groups.
constexpr unsigned int kRidingGroups = 3;

// The object, then each child in sibling order with its subtree.
void setRiding(ICompositeObject* object, bool riding) {
    // An object without a physics node or response component is still walked through, since its
    // children may have them.
    if (IPhysicsNode* node = getPhysicsNodeComp(object))
        node->setHasSeparatePhysicsUpdate(riding);
    auto* response =
        static_cast<IResponsePhysics*>(object->queryComponent(IID_IResponsePhysics, IID_IResponsePhysics));
    if (response) {
        if (riding)
            response->addToCollisionGroup(kRidingGroups);
        else
            response->removeFromCollisionGroup(kRidingGroups);
    }
    for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        setRiding(child, riding);
}

}  // namespace

void disablePhysicsOnSoldier(IPlayerObject* soldier) {
    if (soldier)
        setRiding(soldier, true);
}

void reenablePhysicsOnSoldier(IPlayerObject* soldier) {
    if (soldier)
        setRiding(soldier, false);
}

void joinUpdatePass(ICompositeObject* object, ICompositeObject* carrier) {
    if (!object || !carrier)
        return;
    // The carrier is passed down unchanged, so a grandchild takes its type from the carrier too.
    object->setUpdateFrequencyType(carrier->getUpdateFrequencyType());
    for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        joinUpdatePass(child, carrier);
}

bool isPhysicsDisabled(ICompositeObject* object) {
    // Asks this one object's node, not its children; without a node the answer is false.
    IPhysicsNode* node = object ? getPhysicsNodeComp(object) : nullptr;
    return node && node->getHasSeparatePhysicsUpdate();
}

}  // namespace quor::tal2::world
