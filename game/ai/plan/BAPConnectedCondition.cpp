#include "game/ai/plan/BAPConnectedCondition.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/world/InformationPlugIn.h"

#include <algorithm>

namespace quor::gw::ai {

float precisionLimitSquared(float precision) { return std::max(precision * precision, 0.01f); }

void stampPrecision(Bot* bot) {
    if (bot)
        bot->setHadPrecisionTimeStamp(aiGameTime());
}

bool judgeMiss(Bot* bot, float missSquared, float limitSquared, bool strict, bool waitForClosest, float& bestSquared) {
    if (!waitForClosest) {
        const bool good = strict ? missSquared < limitSquared : missSquared <= limitSquared;
        if (good)
            stampPrecision(bot);
        return good;
    }
    // Only a smaller miss is still shrinking: a steady aim (both still, the inputs settled) has passed its
    // closest and is judged, or a bot that aims well would never fire.
    if (bestSquared > 0.01f && missSquared < bestSquared) {
        bestSquared = missSquared;
        if (missSquared <= limitSquared)
            stampPrecision(bot);
        return false;
    }
    const bool good = bestSquared <= limitSquared;
    bestSquared = kNoMissYet;
    if (good)
        stampPrecision(bot);
    return good;
}

}  // namespace quor::gw::ai
