#pragma once
// Searches over object trees: the root of a tree, flags over a subtree, and the geometry, portal mesh,
// collision mesh and objects of a tree, looking through level-of-detail children.
#include "world/api/ICompositeObject.h"

#include <string>
#include <vector>

namespace quor::tal2::geom {
class IPortalMesh;
class ICollisionMesh;
class IVectorCollider;
}

namespace quor::tal2::world {

class ObjectPredicator;

// The root of the object's tree; cached in every object on the way.
ICompositeObject* getRootParent(const ICompositeObject* object);
// The same for any object: null for null, and an object outside any tree is its own root.
IObject* getRootParent(const IObject* object);
// updateFlags on the object and every object below it, parents before children.
void updateFlagsRecursive(IObject* object, unsigned int set, unsigned int clear);
// The object's geometry, else that of the highest level of a level-of-detail child. *owner (when
// given) is set only when the object has a geometry of its own.
IGeometry* getGeometry(IObject* object, IObject** owner = nullptr);
geom::IPortalMesh* getPortalMesh(IObject* object, IObject** owner = nullptr);
geom::ICollisionMesh* getCollisionMesh(IObject* object, IObject** owner = nullptr);
geom::IVectorCollider* getVectorCollider(IObject* object, IObject** owner = nullptr);
// Appends the object and those below it that the filter accepts; the stop filter cuts subtrees off.
void getChilds(IObject* object, std::vector<IObject*>& objects, ObjectPredicator* filter = nullptr,
    ObjectPredicator* stop = nullptr);
// Makes a geometry from the geometry template of that name and attaches it.
bool setGeometry(IObject* object, const std::string& geometryTemplateName);
// The Error record for an object of a tree that has no physics node, naming the object and its template.
void reportNoPhysicsNode(const IObject& object);

}  // namespace quor::tal2::world
