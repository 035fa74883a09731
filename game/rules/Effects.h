#pragma once
// The effects the game starts in the world (explosions, impacts): server and client alike.
#include "core/Vector.h"

#include <array>

namespace quor::tal2::world {
class IObject;
class IObjectTemplate;
}  // namespace quor::tal2::world

namespace quor::gw {

// An effect object of the template, started at the place with its up axis along the direction; an effect bundle
// takes the collision values when there are any. Null without a template and in the dedicated server.
quor::tal2::world::IObject* startEffect(const quor::tal2::Pos3& position,
    const quor::tal2::world::IObjectTemplate* objectTemplate, const quor::tal2::Vec3& direction,
    const std::array<float, 2>* collisionValues = nullptr);
// The effect of a collision: its two values are the impact's (an angle's cosine and a speed).
quor::tal2::world::IObject* startCollisionEffect(const quor::tal2::Pos3& position,
    const quor::tal2::world::IObjectTemplate* objectTemplate, const quor::tal2::Vec3& direction, float first,
    float second);

}  // namespace quor::gw
