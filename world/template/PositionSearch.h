#pragma once
// The breadth-first searches for a vehicle's positions and their cameras. They share one work queue: they
// are not re-entrant.
#include <list>
#include <map>

namespace quor::tal2::world {

class ICameraObject;
class IObject;
class IPlayerControlObject;

// Adds the cameras of position pcoId at and below root, breadth first, each before the first listed
// camera of a greater camera id (the list is not emptied first; a qualifying root is appended).
void findCameras(IObject* root, int pcoId, std::list<ICameraObject*>& cameras);
// Adds every player control object at and below root, breadth first, under its position id; an id
// already in the map keeps its object, so the one nearest the root wins.
void findPlayerControlObjects(IObject* root, std::map<int, IPlayerControlObject*>& objects);

}  // namespace quor::tal2::world
