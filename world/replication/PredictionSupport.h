#pragma once
// What the kinds' predictions share: the network manager's prediction settings (their defaults while no
// manager runs), an object's local transformation as a position and a rotation, and the blend between two
// snapshots around the display time.
#include "core/Quaternion.h"
#include "core/Vector.h"
#include "io/api/INetworkableInfoManager.h"

namespace quor::tal2::world {

class IObject;
class IPhysicsNode;

struct PredictionSettings {
    io::PredictionMode globalMode = io::PMLinear;
    float interpolationTime = 100.0f;   // milliseconds behind now that remote objects show
    float extrapolationTime = 1200.0f;  // milliseconds past the newest snapshot they are extrapolated at most
};
PredictionSettings predictionSettings();
// Whether snapshots record their exact receive time (network diagnostics).
bool recordsExactReceiveTimes();

// The object's transformation (relative to its parent, else absolute) as position and rotation; and set
// from them.
void readPose(IObject* object, Vec3& position, Quat& rotation);
void applyPose(IObject* object, const Vec3& position, const Quat& rotation);

// Prediction moves the object itself: what the node gathered or turns by no longer counts. The positional
// speed too when asked.
void clearPredictedMotion(IPhysicsNode* node, bool positionalSpeedToo);

inline Vec3 lerp(const Vec3& a, const Vec3& b, float u) { return a + (b - a) * u; }
// The cubic Hermite curve from b to c at u, with the tangents b - a and d - c.
Vec3 hermite(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float u);
Quat slerp(const Quat& from, const Quat& to, float u);
// Places the object between two snapshots (with position and rotation) at u: the position linearly, the
// rotation spherically.
template <class Update>
void applyBetween(IObject* object, const Update& from, const Update& to, float u) {
    applyPose(object, lerp(from.position, to.position, u), slerp(from.rotation, to.rotation, u));
}

}  // namespace quor::tal2::world
