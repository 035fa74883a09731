#pragma once
// The bot manager's scheduling settings, per level of detail in the order Full, Medium, Light, with their
// defaults in one place: what each level weighs in the decision budget (ticks), what its bots gain per
// waiting frame (priority), when its bots are due to decide, how many decide per frame, and how the frame's
// time is shared between the phases.
namespace quor::gw::ai {

struct BotSchedule {
    unsigned int lodLevelTicks[3] = {3, 2, 1};
    unsigned int lodLevelPriority[3] = {3, 2, 1};
    double plannedDecisionMakingThreshold[3] = {0.5, 1.0, 3.0};
    double unplannedDecisionMakingThreshold[3] = {0.3, 0.8, 2.0};
    unsigned int plannedDecisionMakingInterleave = 2;
    unsigned int unplannedDecisionMakingInterleave = 2;
    double sensingQuotient = 0.5;
    double memoryUpdateQuotient = 0.5;
    double systemDecisionMakingQuotient = 0.2;
    double systemPathfindingQuotient = 0.4;

    void setThresholds(double (&to)[3], const double& full, const double& medium, const double& light);
    // Shares of the sum; a sum of 0 changes nothing.
    void setSensingQuotient(unsigned int sensing, unsigned int memoryUpdate);
    void setSystemQuotient(unsigned int decisionMaking, unsigned int pathfinding, unsigned int sensing);
    double systemSensingQuotient() const { return 1.0 - systemPathfindingQuotient - systemDecisionMakingQuotient; }
};

// The level as a table index, -1 for a level outside the three.
inline int lodIndex(int level) { return level >= 0 && level <= 2 ? level : -1; }

}  // namespace quor::gw::ai
