#pragma once
// An object's own transformation (relative to its parent when it has one, else absolute) and its
// rotation as yaw, pitch and roll in degrees.
#include "core/Matrix4.h"
#include "core/Vector.h"

namespace quor::tal2::world {

class IObject;

Mat4 getTransformation(IObject* object);
void setTransformation(IObject* object, const Mat4& transformation);
// Yaw (between -180 and 180), pitch and roll of the transformation's rotation part.
Vec3 getRotation(IObject* object);
// Turns the rotation part from the identity by yaw, pitch and roll; the position stays.
void setRotation(IObject* object, const Vec3& angles);

}  // namespace quor::tal2::world
