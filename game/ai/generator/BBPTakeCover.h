#pragma once
// The ground vehicles' take-cover generator, and the frame the soldiers' one shares: per bot the cover
// object, the passable point next to it the behaviour chose, and the threat as a position or an object; the
// keep test on the take-cover wrapper (the threat moved less than 1 m as an object, 3 m as a position); and
// the cover point where the line from the approach point to a random point of the object's surface stops
// being passable. The plan drives along a found path to that point with the view on the threat.
#include "core/Vector.h"
#include "game/ai/generator/BBPPattern.h"

#include <cstdint>

namespace quor::gw::ai {

class AIObject;
class BAPALook;
class BAPStatement;
class PlanBuild;

class BBPTakeCover : public BBPPattern {
public:
    using Pos3 = quor::tal2::Pos3;

    explicit BBPTakeCover(int behaviourId);
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    // The threat is a position.
    virtual void init(Bot* bot, const Pos3& threat, const Pos3& approach, unsigned int cover);
    // The threat is an object: the bot stays off while its handle does not resolve.
    virtual void init(Bot* bot, unsigned int threat, const Pos3& approach, unsigned int cover);
    BotScript* createPlan(Bot* bot) override;

    unsigned int getCoverObject(Bot* bot) const { return coverObjects.get(bot); }
    Pos3 getApproachPosition(Bot* bot) const { return approachPositions.get(bot); }
    Pos3 getThreatPosition(Bot* bot) const { return threatPositions.get(bot); }
    unsigned int getThreatObject(Bot* bot) const { return threatObjects.get(bot); }
    bool isThreatObject(Bot* bot) const { return threatIsObject.get(bot) != 0; }

    // 4 below a top speed of 4, half the top speed from there on.
    static float arrivalRadius(float topSpeed);

protected:
    // Whether the bot's valid plan is this generator's take-cover wrapper for the same kind of threat, which
    // has not moved far since.
    bool keepsPlan(Bot* bot);
    // The threat's position now; false when a threat object no longer resolves.
    bool threatPosition(Bot* bot, Pos3& out);
    // The cover point on the ground: the end of the passable line from the approach point towards a random
    // point of the cover object's surface.
    Pos3 sensePoint(Bot* bot, int vehicle, AIObject* cover);
    // The view on the threat: at the threat object, or along the line from the bot to the threat position.
    BAPALook* lookAtThreat(PlanBuild& build, Bot* bot, const Pos3& from, const Pos3& threat, float tolerance,
        std::uint64_t lookControls);
    // The take-cover wrapper around the body, for the threat object or the threat position; its parent this
    // generator. Null when the build failed.
    BotScript* wrapped(PlanBuild& build, Bot* bot, const Pos3& threat, BAPStatement* body);

    int behaviourId;
    PerBotArray<unsigned int> coverObjects;
    PerBotArray<Pos3> approachPositions;
    PerBotArray<Pos3> threatPositions;
    PerBotArray<unsigned int> threatObjects;
    PerBotArray<unsigned char> threatIsObject;
};

}  // namespace quor::gw::ai
