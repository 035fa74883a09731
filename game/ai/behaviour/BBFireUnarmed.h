#pragma once
// The fire behaviour of a unit without a usable weapon: it never wins a decision (its urgency is always 0),
// but keeps per bot the enemy that would most deserve fire and adds the inclination to fire at it to the bot.
#include "game/ai/behaviour/BotBehaviour.h"

namespace quor::gw::ai {

class BBFireUnarmed : public BotBehaviour {
public:
    BBFireUnarmed(unsigned char behaviourId, unsigned char group);
    ~BBFireUnarmed() override = default;

    // Always 0; a full evaluation chooses the enemy and the inclination, a light one repeats the inclination.
    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;
    // What the bot's fire inclination last got from this behaviour.
    float getInclination(Bot* bot) const { return mInclination.get(bot); }

private:
    PerBotArray<float> mInclination;
};

}  // namespace quor::gw::ai
