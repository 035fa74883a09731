#pragma once
// Searches of object trees. The depth-first searches by template class: the entries search below a
// root, the workers start at an object and go on through its later siblings. The searches for a vehicle's
// positions and cameras are the template framework's (world/template/PositionSearch.h).
#include "world/api/ICompositeObject.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

class ILodObject;

// The first object below root (root itself not tested) whose template class is classId. Disabled
// objects are neither taken nor entered; an object of class stopClassId ends the search of its
// subtree and of its later siblings.
ICompositeObject* findFirstChildOfCID(ICompositeObject* root, unsigned int classId, unsigned int stopClassId);
ICompositeObject* internalFindFirstChildOfCID(ICompositeObject* first, unsigned int classId, unsigned int stopClassId);

// The soldier of what a player controls: the object itself when it is a soldier (template class 38035),
// else the first soldier below it; null without one.
IObject* soldierOf(IObject* controlled);

// The object itself or its nearest ancestor that answers IPlayerControlObject, or null.
IObject* getPlayerControlObject(IObject* object);

// Whether the object's template has the class id (false for null or no template).
bool hasTemplateClass(const IObject* object, unsigned int templateClassId);
// The name of the object's template; empty for null or no template.
std::string templateNameOf(const IObject* object);
// The object of the id in either grid of the object manager (with or without collision); null for a
// negative id, an unknown one or without a manager.
IObject* objectFromAnyGrid(int id);

// The first level-of-detail object below root (children before siblings) whose template class is
// classId and whose selector has class selectorClassId.
ILodObject* findChildOfLodSelectorCID(ICompositeObject* root, unsigned int classId, unsigned int selectorClassId,
    unsigned int stopClassId);
ICompositeObject* internalFindChildOfLodSelectorCID(ICompositeObject* first, unsigned int classId,
    unsigned int selectorClassId, unsigned int stopClassId);

// Appends the objects whose flags hold every bit of the mask (0: all) reached from start: its later
// siblings with their subtrees and its own subtree, siblings before children, never start itself.
void _getChilds(ICompositeObject* start, unsigned int flags, std::vector<IObject*>& objects);

}  // namespace quor::tal2::world
