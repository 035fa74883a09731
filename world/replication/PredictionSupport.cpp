#include "world/replication/PredictionSupport.h"

#include "io/api/INetworkManager.h"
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
    Mat4 transformation;
    rotation.toMat(transformation);
    transformation.at(3) = position;
    setTransformation(object, transformation);
}

Quat slerp(const Quat& from, const Quat& to, float u) {
    Quat blended;
    blended.slerp(from, to, u);
    return blended;
}

}  // namespace quor::tal2::world
