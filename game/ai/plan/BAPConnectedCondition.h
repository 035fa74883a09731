#pragma once
// The conditions that judge another statement of the same plan (a look or an aim statement they do not own),
// and what the aim judgements share: the squared limit of a precision (never below 0.01), the stamp of a good
// aim in the bot, and the verdict on a miss, either at once or at the closest pass of a shrinking miss.
#include "core/Vector.h"
#include "game/ai/plan/BAPCondition.h"

namespace quor::gw::ai {

class BAPConnectedCondition : public BAPCondition {};

// The best miss before any was seen.
inline constexpr float kNoMissYet = 3.4028235e38f;

float precisionLimitSquared(float precision);
// Tells the bot the game time of its good aim.
void stampPrecision(Bot* bot);
// Without waiting: good when the squared miss is within the limit (below it when strict). Waiting: false
// while the miss shrinks (best keeps it), then the best is judged once and the search starts over.
bool judgeMiss(Bot* bot, float missSquared, float limitSquared, bool strict, bool waitForClosest, float& bestSquared);

// The squared distance between where the aim statement predicts the target at impact and where the
// projectile will be then.
template <class Point, class AimStatement>
float predictedMissSquared(AimStatement& aim, float now) {
    float impactTime = 0.0f;
    aim.getImpactTime(impactTime);
    Point predicted(0.0f, 0.0f, 0.0f);
    aim.getPredictedPosition(predicted);
    quor::tal2::Vec3 impact(0.0f, 0.0f, 0.0f);
    aim.getImpactPosition(impact, impactTime - now);
    return (quor::tal2::Vec3(predicted) - impact).getMagnitudeSqr();
}

}  // namespace quor::gw::ai
