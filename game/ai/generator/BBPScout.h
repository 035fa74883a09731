#pragma once
// The scout generators: a bot looks out in a direction (kept per bot, normalised) and watches what shows up
// there. The vehicles' plan releases the steering and buttons on every call, and a turnable vehicle first
// turns its hull while its gun cannot be aimed that way; the soldiers' plan (BBPScoutInfantery) adds a pose
// that follows the fire it takes. A running scout plan is kept while its direction stays within about 18
// degrees of the bot's.
#include "core/Vector.h"
#include "game/ai/generator/BBPPattern.h"

#include <cstdint>

namespace quor::gw::ai {

class BAPCombinerParallel;
class PlanBuild;

class BBPScout : public BBPPattern {
public:
    using Vec3 = quor::tal2::Vec3;

    explicit BBPScout(int behaviourId) : behaviourId(behaviourId), scoutDirections(Vec3(0.0f, 0.0f, 0.0f)) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    virtual void init(const Vec3& direction, Bot* bot);
    BotScript* createPlan(Bot* bot) override;

    Vec3 getScoutDirection(Bot* bot) const { return scoutDirections.get(bot); }

protected:
    // The bot's valid plan is this generator's scout wrapper for nearly the bot's direction.
    bool keepsPlan(Bot* bot);
    // The watch: the scouting mark, the look along the direction and the sense of what lies that way.
    BAPCombinerParallel* watch(PlanBuild& build, const Vec3& direction, std::uint64_t lookControls);
    // The scout wrapper around the body; its parent this generator. Null when the build failed.
    BotScript* wrapped(PlanBuild& build, const Vec3& direction, BAPStatement* body);

    int behaviourId;
    PerBotArray<Vec3> scoutDirections;
};

class BBPScoutInfantery final : public BBPScout {
public:
    using BBPScout::BBPScout;
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    BotScript* createPlan(Bot* bot) override;
};

}  // namespace quor::gw::ai
