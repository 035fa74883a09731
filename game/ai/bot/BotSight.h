#pragma once
// What the vision cycle and the vision memory share: the frustum test with the object's radius, the objects
// a line of sight ignores, whether the object's bot runs at a lower level of detail, the occupant a unit
// shows, the rays' debug lines, and the sighting's reach over the bots of the equipment's vehicle.
#include "core/Matrix4.h"
#include "core/Vector.h"

#include <vector>

namespace quor::tal2 {
class Frustum;
}

namespace quor::gw::ai {

class Bot;
class IAIObject;
class Information;

// Where a bot looks for the object of a record: where its AI object stands (a record of an enemy the side has
// not seen yet keeps an old place); the record's own position for a record without one.
quor::tal2::Pos3 sightPosition(Information* object);
// At most the object's radius outside each of the six planes, at its sight position.
bool inViewFrustum(const quor::tal2::Frustum& frustum, Information* object);
// Whether the unit template of the object lets its soldier be seen.
bool hasExposedSoldier(IAIObject* object);
// The equipment's AI object, the object, and the exposed occupier or the exposing vehicle (side's view).
std::vector<IAIObject*> sightIgnoreList(Information* equipment, Information* object, int side);
// The object is driven by a bot whose level of detail is not full.
bool atLowDetail(IAIObject* object);
// Red for a clear ray, blue for a blocked one, for a thirtieth of a second, while the bot manager asks.
void drawSightRay(const quor::tal2::Vec3& eye, const quor::tal2::Vec3& point, bool blocked);
// The bots of the equipment's primary object and of that object's secondary objects, each once.
std::vector<Bot*> botsSharingVehicle(Information* equipment, int side);
// The sighting handed to the bots of the equipment's vehicle (the bot itself too unless left out).
void passSighting(Bot& self, Information* equipment, int side, unsigned int handle, const quor::tal2::Vec3& localPoint,
    unsigned int senseIndex, Information* info, bool includeSelf);
// The local point in the object's frame taken to the world.
quor::tal2::Vec3 toWorld(const quor::tal2::Mat4& transformation, const quor::tal2::Vec3& local);

}  // namespace quor::gw::ai
