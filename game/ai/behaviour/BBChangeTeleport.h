#pragma once
// Weighs the positions of the bot's vehicle and, for a bot at a reduced level of detail that stays where it
// is and hardly fights, hands it to the strategic AI for teleporting. The quick pass drops the behaviour.
#include "game/ai/behaviour/ChangeBehaviour.h"

namespace quor::gw::ai {

class BBChangeTeleport final : public ChangeBehaviour {
public:
    using ChangeBehaviour::ChangeBehaviour;

    // factor is not used.
    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;
};

}  // namespace quor::gw::ai
