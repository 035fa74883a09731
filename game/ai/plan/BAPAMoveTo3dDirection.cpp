/*
 * Holds an attack line that is either complete at construction or filled in later from the
 * aircraft. A pending flag tells the two apart, and deriveCourse clears it once it has fixed
 * position and direction.
 */
#include "game/ai/plan/BAPAMoveTo3dDirection.h"

#include "game/ai/plan/BAPCondition.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

using quor::tal2::Pos3;
using quor::tal2::Vec3;

constinit MemoryPool BAPAMoveTo3dDirection::s_pool(sizeof(BAPAMoveTo3dDirection), 5);

BAPAMoveTo3dDirection::BAPAMoveTo3dDirection(const Pos3& position, float firstValue, float secondValue,
    const Vec3& direction, BAPCondition* breakCondition, std::uint64_t controls, float height, int behaviourId)
    : BAPAction(behaviourId), mFirstValue(firstValue), mSecondValue(secondValue), mHeight(height), mPosition(position),
      mDirection(direction), mBreakCondition(adopt(breakCondition, this)) {
    this->controls = controls;
}

// Position stays at the origin until deriveCourse succeeds, so isCoursePending should be checked
// before reading it.
BAPAMoveTo3dDirection::BAPAMoveTo3dDirection(float distanceAhead, float firstValue, float secondValue,
    BAPCondition* breakCondition, std::uint64_t controls, float height, int behaviourId)
    : BAPAction(behaviourId), mFirstValue(firstValue), mSecondValue(secondValue), mHeight(height),
      mBreakCondition(adopt(breakCondition, this)), mDistanceAhead(distanceAhead), mDeriveFromVehicle(true) {
    this->controls = controls;
}

BAPAMoveTo3dDirection::~BAPAMoveTo3dDirection() { delete mBreakCondition; }

bool BAPAMoveTo3dDirection::deriveCourse(Bot* bot) {
    if (!mDeriveFromVehicle)
        return true;
    Information* aircraft = flownRecord(bot);
    AIObject* object = aircraft ? aircraft->getObject() : nullptr;
    if (!object)
        return false;
    // Cleared only once the aircraft has resolved: a failed attempt is repeated on the next call,
    // while a success keeps later calls from moving the line.
    mDeriveFromVehicle = false;
    const quor::tal2::Mat4& m = object->getTransformation();
    const Vec3& forward = m.at(2);
    const Vec3& at = m.at(3);
    // From (100, 50, 200) with forward (0, 0.6, 0.8), distance 300 and height 80, the point is
    // (100, 80, 440): a pitched aircraft gets a point less than the full distance ahead.
    mPosition = Pos3(at.x + forward.x * mDistanceAhead, mHeight, at.z + forward.z * mDistanceAhead);
    mDirection = Vec3(forward.x, 0.0f, forward.z);
    // Dropping the vertical part shortens the vector, here to 0.8, so it is brought back to unit
    // length.
    mDirection.normalize();
    return true;
}

bool BAPAMoveTo3dDirection::execute(Bot* bot, bool& ok, bool& finished) {
    ok = false;
    finished = true;
    deriveCourse(bot);
    return false;
}

}  // namespace quor::gw::ai
