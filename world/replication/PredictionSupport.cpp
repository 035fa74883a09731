/*
 * Supplies predictions with their timing settings and with the means to pose an object. The
 * settings are read from the network manager on each call, so a change there reaches the next
 * prediction. Poses travel as a position and a quaternion, and row 3 of the matrix holds the
 * position.
 */
#include "world/replication/PredictionSupport.h"

#include "io/api/INetworkManager.h"
#include "world/api/IPhysicsNode.h"
#include "world/object/ObjectTransform.h"

namespace quor::tal2::world {

PredictionSettings predictionSettings() {
    PredictionSettings settings;
    if (io::networkManager) {
        settings.globalMode = io::networkManager->getGlobalPredictionMode();
        settings.interpolationTime = static_cast<float>(io::networkManager->getInterpolationTime());
        settings.extrapolationTime = static_cast<float>(io::networkManager->getExtrapolationTime());
    }
    return settings;
}

bool recordsExactReceiveTimes() { return io::networkManager && io::networkManager->getDumpNetworkDebugStats(); }

void readPose(IObject* object, Vec3& position, Quat& rotation) {
    const Mat4 transformation = getTransformation(object);
    rotation.fromMat(transformation);
    position = transformation.at(3);
}

void applyPose(IObject* object, const Vec3& position, const Quat& rotation) {
    // The matrix is rebuilt from the rotation alone, so a scale in the old transformation does not
    // survive.
    Mat4 transformation;
    rotation.toMat(transformation);
    transformation.at(3) = position;
    setTransformation(object, transformation);
}

void clearPredictedMotion(IPhysicsNode* node, bool positionalSpeedToo) {
    const Vec3 zero(0, 0, 0);
    if (positionalSpeedToo)
        node->setPositionalSpeed(zero);
    node->setPositionalAcceleration(zero);
    node->setRotationalSpeed(zero);
    node->setRotationalAcceleration(zero);
    node->setRotationalFriction(zero);
    node->setPositionalFriction(zero);
}

Vec3 hermite(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h01 = -2 * u3 + 3 * u2;
    const float h10 = u3 - 2 * u2 + u;
    const float h11 = u3 - u2;
    return b * h00 + c * h01 + (b - a) * h10 + (d - c) * h11;
}

Quat slerp(const Quat& from, const Quat& to, float u) {
    Quat blended;
    blended.slerp(from, to, u);
    return blended;
}

}  // namespace quor::tal2::world
