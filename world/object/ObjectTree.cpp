/*
 * Finds the root of an object's tree, its geometry or meshes and the objects in it, and changes
 * flags throughout it. The three mesh getters share findMesh, which like getGeometry tries the
 * object itself, then a level-of-detail first child, then the object found by lodSelectorChild.
 * These lookups and getChilds see through level-of-detail objects by highestLevel, which raises a
 * shared flag for one call. getRootParent keeps its answer in mCachedRootParent.
 */
#include "world/object/ObjectTree.h"

#include "core/Debug.h"
#include "core/SmartItf.h"

#include "geom/api/IGeometry.h"
#include "world/api/ILodObject.h"
#include "world/api/IPlayerControlObject.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectSearch.h"
#include "world/object/WorldConsoleTypes.h"

namespace quor::tal2::world {

namespace {

// The level a level-of-detail object shows at its highest detail.
ICompositeObject* highestLevel(IObject* lodObject) {
    if (!lodObject)
        return nullptr;
    // The flag is not tied to lodObject, so it is up only for this one getChild call; left at true
    // it would stay in force for whatever reads it next.
    LodObject::m_forceHighestLod = true;
    ICompositeObject* level = lodObject->getChild();
    LodObject::m_forceHighestLod = false;
    return level;
}

IObject* asObject(IBase* object) { return object ? static_cast<IObject*>(object->queryInterface(IID_IObject)) : nullptr; }

bool isLodObject(IObject* object) { return object && object->queryInterface(IID_ILodObject); }

// The level-of-detail object that the geometry lookups take the place of a missing geometry from.
IObject* lodSelectorChild(ICompositeObject* tree) {
    // The last argument is the stop class: the search does not go below an object of that class or
    // on to its later siblings.
    return asObject(findChildOfLodSelectorCID(tree, CID_LodObjectTemplate, CID_DistCompareLodSelector,
        CID_PlayerControlObjectTemplate));
}

IBase* meshOf(ICompositeObject* level, unsigned int meshIid) {
    IGeometry* geometry = level ? level->getGeometry() : nullptr;
    return geometry ? geometry->queryInterface(meshIid) : nullptr;
}

IBase* findMesh(IObject* object, IObject** owner, unsigned int meshIid) {
    if (!object)
        return nullptr;
    if (IBase* mesh = object->queryComponent(geom::IID_IGeometry, meshIid)) {
        if (owner)
            *owner = object;
        return mesh;
    }
    ICompositeObject* tree = getCompositeObject(object);
    if (!tree || !tree->getChild())
        return nullptr;
    ICompositeObject* first = tree->getChild();
    if (isLodObject(first)) {
        // A highest level without the wanted interface does not end the lookup; the selector
        // search below still gets its turn.
        if (IBase* mesh = meshOf(highestLevel(first), meshIid))
            return mesh;
    }
    return meshOf(highestLevel(lodSelectorChild(tree)), meshIid);
}

}  // namespace

ICompositeObject* getRootParent(const ICompositeObject* object) {
    if (!object)
        return nullptr;
    if (object->getFlags() & OFIsRoot) {
        object->mCachedRootParent = const_cast<ICompositeObject*>(object);
        return object->mCachedRootParent;
    }
    // A filled cache is trusted without a check, so whatever moves an object to another tree has
    // to reset it, in the objects below as well.
    if (object->mCachedRootParent)
        return object->mCachedRootParent;
    if (!object->getParent())
        return const_cast<ICompositeObject*>(object);  // detached without the tree operations
    // For C below B below root R with empty caches, the call on C asks B and B asks R; R, B and C
    // then all hold R, and the next call on C ends at its cache.
    object->mCachedRootParent = getRootParent(object->getParent());
    return object->mCachedRootParent;
}

IObject* getRootParent(const IObject* object) {
    if (!object)
        return nullptr;
    IObject* self = const_cast<IObject*>(object);
    // Without a cast on the collision passes' path: a root is its own, and a part's root is its parent's,
    // which the parent keeps cached (only tree layers have parents).
    if (object->getFlags() & OFIsRoot)
        return self;
    if (const ICompositeObject* parent = object->getParent())
        return getRootParent(parent);
    ICompositeObject* tree = getCompositeObject(static_cast<IBase*>(self));
    return tree ? getRootParent(static_cast<const ICompositeObject*>(tree)) : self;
}

void updateFlagsRecursive(IObject* object, unsigned int set, unsigned int clear) {
    if (!object)
        return;
    object->updateFlags(set, clear);
    if (ICompositeObject* tree = getCompositeObject(object)) {
        // getChild is called without forcing the highest level, so below a level-of-detail object
        // the walk takes whatever getChild gives at that moment.
        for (ICompositeObject* child = tree->getChild(); child; child = child->getSibling())
            updateFlagsRecursive(child, set, clear);
    }
}

IGeometry* getGeometry(IObject* object, IObject** owner) {
    if (!object)
        return nullptr;
    if (IGeometry* geometry = object->getGeometry()) {
        if (owner)
            *owner = object;
        return geometry;
    }
    ICompositeObject* tree = getCompositeObject(object);
    if (!tree)
        return nullptr;
    ICompositeObject* first = tree->getChild();
    if ((object->getFlags() & OFHasChildren) && isLodObject(first)) {
        ICompositeObject* level = highestLevel(first);
        if (level && level->getGeometry())
            return level->getGeometry();
    }
    ICompositeObject* level = highestLevel(lodSelectorChild(tree));
    return level ? level->getGeometry() : nullptr;
}

geom::IPortalMesh* getPortalMesh(IObject* object, IObject** owner) {
    // findMesh returns a plain IBase, so the interface id and the type of the cast must name the
    // same interface, here and in the two getters below.
    return static_cast<geom::IPortalMesh*>(findMesh(object, owner, geom::IID_IPortalMesh));
}

geom::ICollisionMesh* getCollisionMesh(IObject* object, IObject** owner) {
    return static_cast<geom::ICollisionMesh*>(findMesh(object, owner, geom::IID_ICollisionMesh));
}

geom::IVectorCollider* getVectorCollider(IObject* object, IObject** owner) {
    return static_cast<geom::IVectorCollider*>(findMesh(object, owner, geom::IID_IVectorCollider));
}

void getChilds(IObject* object, std::vector<IObject*>& objects, ObjectPredicator* filter, ObjectPredicator* stop) {
    // The stop filter is asked first, so an object it matches is itself left out, even when the
    // other filter would accept it.
    if (!object || (stop && stop->predicate(object)))
        return;
    if (!filter || filter->predicate(object))
        objects.push_back(object);
    ICompositeObject* child = object->getChild();
    // A level-of-detail object in first place is replaced by its highest level, so it is neither
    // put to the filters nor appended itself.
    if (isLodObject(child))
        child = highestLevel(child);
    for (; child; child = child->getSibling())
        getChilds(child, objects, filter, stop);
}

bool setGeometry(IObject* object, const std::string& geometryTemplateName) {
    if (!object || !geom::geometryTemplateManager)
        return false;
    geom::IGeometryTemplate* geometryTemplate = geom::geometryTemplateManager->getTemplate(geometryTemplateName);
    if (!geometryTemplate)
        return false;
    SmartPtr<IGeometry> geometry(geometryTemplate->createGeometry());
    if (!geometry)
        return false;
    // The earlier returns leave the object's present geometry as it was. The local SmartPtr lets
    // go on return, so the object needs a reference of its own.
    return object->setComponent(geom::IID_IGeometry, geometry.get());
}

void reportNoPhysicsNode(const IObject& object) {
    debugError() << "No physicsNodeComp!: " << &object << " (" << object.getTemplate() << ") has no physics node";
}

}  // namespace quor::tal2::world
