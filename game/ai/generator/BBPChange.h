#pragma once
// The general vehicle-change generator: a seat of the bot's own vehicle is taken with its select key;
// another vehicle is walked or driven up to and entered with the use input. A fixed emplacement is left with
// one press of use.
#include "core/Vector.h"
#include "game/ai/generator/BBPChangePattern.h"

namespace quor::gw::ai {

class BBPChange final : public BBPChangePattern {
public:
    explicit BBPChange(int behaviourId) : BBPChangePattern(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

protected:
    bool resetsControlsOnRebuild() const override { return true; }
    BAPStatement* buildTree(PlanBuild& build, Bot* bot, Information* own, Information* target) override;

private:
    // What a walk or a drive to the target reads once.
    struct Approach {
        unsigned int handle;
        std::uint64_t controls;  // the drive inputs of the bot's current equipment
        float speed;
        quor::tal2::Pos3 to, from;
        bool noPath;
    };
    Approach approachOf(Bot* bot, Information* own, Information* target) const;
    // Parallel {ChangeVehicle; the serial}.
    BAPStatement* alongsideChange(PlanBuild& build, unsigned int handle, BAPStatement* serial);
    // A vehicle drives until its ground distance shrank by 5, then presses use with the plan locked.
    BAPStatement* driveTree(PlanBuild& build, Bot* bot, Information* own, Information* target);
    // A soldier walks up unless near, and presses use within 12.375.
    BAPStatement* walkTree(PlanBuild& build, Bot* bot, Information* own, Information* target);
};

}  // namespace quor::gw::ai
