#pragma once
// The fire behaviour of guided weapons: it scores the enemies the side knows within 850 of the bot, not the
// bot's own sightings, and hands the best to its generator (guided, ground or infantry).
#include "game/ai/behaviour/HeavyFireBehaviour.h"

namespace quor::gw::ai {

class BBFireGuided : public HeavyFireBehaviour {
public:
    using HeavyFireBehaviour::HeavyFireBehaviour;

protected:
    void search(Evaluation& e, Round& round) override;
};

}  // namespace quor::gw::ai
