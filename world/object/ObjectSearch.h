#pragma once
// Depth-first searches of object trees by template class. The entries search below a root; the
// workers start at an object and go on through its later siblings.
#include "world/api/ICompositeObject.h"

namespace quor::tal2::world {

class ILodObject;

// The first object below root (root itself not tested) whose template class is classId. Disabled
// objects are neither taken nor entered; an object of class stopClassId ends the search of its
// subtree and of its later siblings.
ICompositeObject* findFirstChildOfCID(ICompositeObject* root, unsigned int classId, unsigned int stopClassId);
ICompositeObject* internalFindFirstChildOfCID(ICompositeObject* first, unsigned int classId, unsigned int stopClassId);

// The object itself or its nearest ancestor that answers IPlayerControlObject, or null.
IObject* getPlayerControlObject(IObject* object);

// The first level-of-detail object below root (children before siblings) whose template class is
// classId and whose selector has class selectorClassId.
ILodObject* findChildOfLodSelectorCID(ICompositeObject* root, unsigned int classId, unsigned int selectorClassId,
    unsigned int stopClassId);
ICompositeObject* internalFindChildOfLodSelectorCID(ICompositeObject* first, unsigned int classId,
    unsigned int selectorClassId, unsigned int stopClassId);

}  // namespace quor::tal2::world
