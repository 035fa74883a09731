#pragma once
// For bots riding a landing craft: the craft's positions weighed against each other, and getting out once
// the craft has landed in a landing zone or is tipping over. The quick pass drops the behaviour.
#include "game/ai/behaviour/ChangeBehaviour.h"

namespace quor::gw::ai {

class BBChangeLandingCraft final : public ChangeBehaviour {
public:
    using ChangeBehaviour::ChangeBehaviour;

    // factor is not used.
    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;

private:
    // In a landing zone, and for a craft that is no aircraft standing on land and slower than 2.
    bool landed(Bot* bot, Information* craft, const quor::tal2::Pos3& at) const;
    // A craft that is neither aircraft nor soldier leaning more than 45 degrees: from the ground normal in
    // shallow water, from the vertical in deep water.
    bool tipped(Information* craft, const quor::tal2::Pos3& at) const;
};

}  // namespace quor::gw::ai
