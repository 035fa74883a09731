#pragma once
// The spawning step: what one due emission of an emitter does. It draws the child's start speed, position
// and turn from the template's distributions along the axes of the working orientation, then makes the
// child (or feeds one sprite to the emitter's sprite particle object), places it, gives it its speeds and
// starts it. The turns the step makes stay in the orientation for the later children of the same update.
#include "core/Matrix4.h"

namespace quor::tal2::world {
class Emitter;
}

namespace quor::tal2::fx {

// orientation: the working matrix of this update (right, up and forward rows, the position row);
// lastPosition and movement: where the emitter was at the previous update and how far it moved since;
// timeOffset: this child's time within the update's step timeStep.
void spawnChild(world::Emitter& emitter, Mat4& orientation, const Vec3& lastPosition, const Vec3& movement,
    float timeOffset, float timeStep);

// The (yaw, pitch, roll) in degrees that a spawn effect of that orientation is spawned with; a forward
// axis close to vertical takes its yaw from the up axis.
Vec3 spawnEffectAngles(const Mat4& orientation);

}  // namespace quor::tal2::fx
