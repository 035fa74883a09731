#pragma once
// Searches of object trees. The depth-first searches by template class: the entries search below a
// root, the workers start at an object and go on through its later siblings. The breadth-first
// searches for a vehicle's positions and cameras keep one work queue each: they are not re-entrant.
#include "world/api/ICompositeObject.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace quor::tal2::world {

class ICameraObject;
class ILodObject;
class IPlayerControlObject;

// The first object below root (root itself not tested) whose template class is classId. Disabled
// objects are neither taken nor entered; an object of class stopClassId ends the search of its
// subtree and of its later siblings.
ICompositeObject* findFirstChildOfCID(ICompositeObject* root, unsigned int classId, unsigned int stopClassId);
ICompositeObject* internalFindFirstChildOfCID(ICompositeObject* first, unsigned int classId, unsigned int stopClassId);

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

// Adds the cameras of position pcoId at and below root, breadth first, each before the first listed
// camera of a greater camera id (the list is not emptied first; a qualifying root is appended).
void findCameras(IObject* root, int pcoId, std::list<ICameraObject*>& cameras);
// Adds every player control object at and below root, breadth first, under its position id; an id
// already in the map keeps its object, so the one nearest the root wins.
void findPlayerControlObjects(IObject* root, std::map<int, IPlayerControlObject*>& objects);

}  // namespace quor::tal2::world
