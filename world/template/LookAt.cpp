/*
 * Builds a camera transformation from the identity, replacing axes only where the directions
 * define them.
 */
#include "world/template/LookAt.h"

namespace quor::tal2::world {

Mat4 lookAt(const Pos3& eye, const Pos3& target, const Vec3& up) {
    Mat4 view;
    view.setIdentity();
    Vec3 forward = target - eye;
    const float length = forward.getMagnitude();
    if (length >= NORMALIZE_EPSILON) {
        forward *= 1.0f / length;
        view.at(2) = forward;
        const float along = forward.dot(up);
        // Along or against up, the cross product is nearly zero and gives no direction for right.
        // The test against 1 and -1 relies on up having unit length.
        if (abs(along - 1.0f) >= NORMALIZE_EPSILON && abs(along + 1.0f) >= NORMALIZE_EPSILON) {
            Vec3 right;
            right.cross(up, forward);
            right.normalize();
            Vec3 newUp;
            newUp.cross(forward, right);
            newUp.normalize();
            view.at(0) = right;
            view.at(1) = newUp;
        }
    }
    view.at(3) = eye;
    return view;
}

}  // namespace quor::tal2::world
