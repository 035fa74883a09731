#pragma once
// Feeds the bot's move inclination while the bot is away from where its side's strategic AI ordered it; its
// own urgency is always 0, so it is never chosen. It has no generator, weights or urge curve.
#include "game/ai/behaviour/BotBehaviour.h"

namespace quor::gw::ai {

class BBMoveToFixed final : public BotBehaviour {
public:
    BBMoveToFixed(unsigned char behaviourId, unsigned char group);

    // 0; a full evaluation refreshes the fixed urgency while the bot is not at its ordered position and
    // scales it by the order, the radio and factor on every full evaluation.
    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;

    float getFixedUrgency(Bot* bot) const { return mFixedUrgency.get(bot); }

private:
    PerBotArray<float> mFixedUrgency;
};

}  // namespace quor::gw::ai
