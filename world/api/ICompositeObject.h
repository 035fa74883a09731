#pragma once
// The object tree: parents, children and relative transformations. Children of one parent form a
// list through their sibling links, in the order in which they were added.
#include "world/api/IObject.h"

namespace quor::tal2::world {

inline constexpr unsigned int CID_CompositeObject = 50051;

class ICompositeObject : public IObject {
public:
    using BaseInterface = IObject;

    using IObject::updateFlags;

    // Called on a child after its relative or absolute transformation is set.
    virtual void parentBoundingRadiusWasUpdated() = 0;
    virtual void updateFlags(unsigned int set, unsigned int clear) const = 0;
    // updateFlags on each direct child; the flag rules carry bits further down.
    virtual void updateFlagsRecursive(unsigned int set, unsigned int clear) = 0;

    // The root of the tree as last looked up (null: not cached); see getRootParent.
    mutable ICompositeObject* mCachedRootParent = nullptr;
    ICompositeObject* mChild = nullptr;

protected:
    ~ICompositeObject() override = default;
};

// The object interface of any object (queried as IID_IObject); null for null.
inline IObject* getPlayerObject(IBase* object) {
    return object ? static_cast<IObject*>(object->queryInterface(IID_IObject)) : nullptr;
}
// The tree layer of an object (queried as IID_IObject), or null for null and for plain objects.
inline ICompositeObject* getCompositeObject(IBase* object) {
    return object ? dynamic_cast<ICompositeObject*>(object->queryInterface(IID_IObject)) : nullptr;
}
inline ICompositeObject* getCompositeObject(IObject* object) { return dynamic_cast<ICompositeObject*>(object); }
// getCompositeObject for callers that hold an object for certain.
inline ICompositeObject* getPlayerObjectNoCheck(IBase* object) {
    return dynamic_cast<ICompositeObject*>(object->queryInterface(IID_IObject));
}
// The object's physics node, or null (also for null).
inline IPhysicsNode* getPhysicsNodeComp(ICompositeObject* object) {
    return object ? object->getPhysicsNode() : nullptr;
}

}  // namespace quor::tal2::world
