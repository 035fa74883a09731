#pragma once
// The common frame of the vehicle-change generators: per bot the position to reach and whether it is a seat
// of the vehicle the bot sits in, the keep test on the change wrapper's target and behaviour id, and the
// trees they share (pressing the seat's select key, pressing use once). Every plan is rooted in a change
// wrapper carrying the target.
#include "game/ai/generator/BBPPattern.h"

#include <cstdint>

namespace quor::gw::ai {

class BAPStatement;
class Information;
class PlanBuild;

class BBPChangePattern : public BBPPattern {
public:
    explicit BBPChangePattern(int behaviourId);

    // Initiates the bot with the target and the seat-change flag.
    void init(unsigned int target, bool seatChange, Bot* bot);
    BotScript* createPlan(Bot* bot) override;

    unsigned int getTarget(Bot* bot) const { return mTargets.get(bot); }
    bool getSeatChange(Bot* bot) const { return mSeatChanges.get(bot) != 0; }
    int getBehaviourIdOfPlans() const { return behaviourId; }

    // 1 shifted left by the input for a player input id, 0 for any other.
    static std::uint64_t inputMask(int input);
    // The select key of the record's unit template; 55 (none) without one.
    static int seatKeyOf(Information* record);

protected:
    // BBPChange releases every control before it rebuilds.
    virtual bool resetsControlsOnRebuild() const { return false; }
    // Called after the old plan went, before the tree is built.
    virtual void beforeBuild(Bot*) {}
    // The tree below the wrapper; own resolves, target may not.
    virtual BAPStatement* buildTree(PlanBuild& build, Bot* bot, Information* own, Information* target) = 0;

    // Parallel {ChangeVehicle; Trigger (seat key, true, false)}.
    BAPStatement* seatChangeTree(PlanBuild& build, Bot* bot, Information* target);
    // Parallel {ChangeVehicle; Trigger (use, true, false)}.
    BAPStatement* useOnceTree(PlanBuild& build, Bot* bot);

    static constexpr int kUseInput = 10;

    int behaviourId;

private:
    PerBotArray<unsigned int> mTargets;
    PerBotArray<unsigned char> mSeatChanges;
};

}  // namespace quor::gw::ai
