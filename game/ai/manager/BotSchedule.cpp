/*
 * Writes the scheduling settings in the form the frame reads: thresholds without a sign and
 * weights as shares of their sum.
 */
#include "game/ai/manager/BotSchedule.h"

#include <cmath>

namespace quor::gw::ai {

void BotSchedule::setThresholds(double (&to)[3], const double& full, const double& medium, const double& light) {
    to[0] = std::fabs(full);
    to[1] = std::fabs(medium);
    to[2] = std::fabs(light);
}

void BotSchedule::setSensingQuotient(unsigned int sensing, unsigned int memoryUpdate) {
    const double sum = static_cast<double>(sensing) + static_cast<double>(memoryUpdate);
    if (sum == 0.0)
        return;
    sensingQuotient = sensing / sum;
    memoryUpdateQuotient = 1.0 - sensingQuotient;
}

void BotSchedule::setSystemQuotient(unsigned int decisionMaking, unsigned int pathfinding, unsigned int sensing) {
    // Summed as doubles, so large weights do not wrap. Weights 1, 2 and 2 store 0.2 and 0.4; the
    // sensing share is not stored but derived as the remaining 0.4.
    const double sum =
        static_cast<double>(decisionMaking) + static_cast<double>(pathfinding) + static_cast<double>(sensing);
    if (sum == 0.0)
        return;
    systemDecisionMakingQuotient = decisionMaking / sum;
    systemPathfindingQuotient = pathfinding / sum;
}

}  // namespace quor::gw::ai
