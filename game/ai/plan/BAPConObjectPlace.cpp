/*
 * Judges where a known object is relative to the bot's vehicle or a point, and whether it has
 * moved. Every evaluate looks the target up afresh by its handle. A vanished target makes the
 * behind and distance conditions true, but the in-front and moved conditions false. Distances are
 * compared squared, which avoids a square root, so the limits must be squared as well.
 */
#include "game/ai/plan/BAPConObjectPlace.h"

#include "game/ai/plan/ConditionReads.h"
#include "game/ai/world/InformationManager.h"

#include <cmath>

namespace quor::gw::ai {

constinit MemoryPool BAPConObjectBehind::s_pool(sizeof(BAPConObjectBehind), 5);
constinit MemoryPool BAPConObjectDistance::s_pool(sizeof(BAPConObjectDistance), 10);
constinit MemoryPool BAPConObjectDistanceToPoint::s_pool(sizeof(BAPConObjectDistanceToPoint), 10);
constinit MemoryPool BAPConObjectInFront::s_pool(sizeof(BAPConObjectInFront), 5);
constinit MemoryPool BAPConObjectMoved::s_pool(sizeof(BAPConObjectMoved), 10);

namespace {

// Nearly unit vectors stay as they are, nearly zero ones become zero.
quor::tal2::Vec2 groundUnitOf(float x, float z) {
    const float q = x * x + z * z;
    if (std::fabs(q - 1.0f) < 1.1920929e-07f)
        return quor::tal2::Vec2(x, z);
    // Catches the zero vector before the division below.
    if (std::fabs(q) < 1.4210855e-14f)
        return quor::tal2::Vec2(0.0f, 0.0f);
    // For (3, 4) q is 25 and the scale 0.2, giving (0.6, 0.8).
    const float scale = 1.0f / std::sqrt(q);
    return quor::tal2::Vec2(x * scale, z * scale);
}

float placeDistanceSquared(const Pos3& a, const Pos3& b, bool horizontal) {
    // An offset of (3, 12, 4) gives 25 when horizontal and 169 otherwise.
    const float dx = a.x - b.x, dy = horizontal ? 0.0f : a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// A target that is gone counts as true, a bot without its vehicle record as false.
template <class Judge>
bool judgeFromVehicle(unsigned int target, Bot* bot, Judge judge) {
    Information* object = lookUpInformation(target);
    // Tested before the bot's record, so a missing target gives true even when that record is
    // missing too.
    if (!object)
        return true;
    Information* own = vehicleRecordOf(bot);
    return own && judge(*object, *own);
}

}  // namespace

bool BAPConObjectBehind::evaluate(Bot* bot) {
    return judgeFromVehicle(target, bot, [this](Information& object, Information& own) {
        const Pos3 t = positionOf(object, mUseEstimate);
        const Pos3& b = own.getPosition();
        const Vec3& forward = object.getTransformation().at(2);
        const quor::tal2::Vec2 facing = groundUnitOf(forward.x, forward.z);
        const quor::tal2::Vec2 towardsBot = groundUnitOf(b.x - t.x, b.z - t.z);
        // The cosine between the target's facing and the direction to the bot: 1 with the bot
        // straight ahead of the target, 0 beside it, -1 straight behind. A threshold of -0.5 thus
        // passes only a bot well behind the target.
        return facing.x * towardsBot.x + facing.y * towardsBot.y <= mThreshold;
    });
}

bool BAPConObjectDistance::evaluate(Bot* bot) {
    return judgeFromVehicle(target, bot, [this](Information& object, Information& own) {
        const float d2 = placeDistanceSquared(positionOf(object, mUseEstimate), own.getPosition(), mHorizontal);
        // Both ends are included: a range of 10 to 20 is held as 100 to 400, and a distance of
        // exactly 20 passes.
        return mMinSquared <= d2 && d2 <= mMaxSquared;
    });
}

bool BAPConObjectDistanceToPoint::evaluate(Bot*) {
    Information* object = lookUpInformation(target);
    if (!object)
        return true;
    const float d2 = placeDistanceSquared(positionOf(*object, mUseEstimate), Pos3(mPoint), mHorizontal);
    return kNoMinimumSquared <= d2 && d2 <= mMaxSquared;
}

bool BAPConObjectInFront::evaluate(Bot* bot) {
    Information* object = lookUpInformation(target);
    Information* own = vehicleRecordOf(bot);
    if (!object || !own)
        return false;
    const Vec3 forward = own->getTransformation().at(2);
    // A point mDistance ahead of the vehicle. With a distance of 10, a target 15 straight ahead
    // lies 5 beyond the plane through it and passes; one 8 ahead fails.
    const Vec3 plane = Vec3(own->getPosition()) + forward * mDistance;
    return (Vec3(object->getPosition()) - plane).dot(forward) > 0.0f;
}

bool BAPConObjectMoved::evaluate(Bot*) {
    Information* object = lookUpInformation(target);
    if (!object)
        return false;
    const Vec3 now = object->getPosition();
    if ((now - mLastPosition).getMagnitudeSqr() <= mDistanceSquared)
        return false;
    // The reference moves only when the condition fires, so slow movement adds up. With a limit of
    // 5 held as 25, steps of 2 in one direction give 4, 16 and then 36, which fires and starts a
    // new count.
    mLastPosition = now;
    return true;
}

}  // namespace quor::gw::ai
