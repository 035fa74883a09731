#pragma once
// Sends a bot in a ground vehicle into cover: the fire coming in and the occupied enemies it has spotted are
// weighed in eight wedges around it, the strongest wedge's strongest source becomes the threat, and the
// best cover object with a passable hiding point on the far side of it from the threat goes to the
// take-cover generator. The urgency grows with the threat and with the threat's distance (from 10 on).
#include "core/Vector.h"
#include "game/ai/behaviour/TakeCoverBehaviour.h"
#include "game/ai/behaviour/ThreatTerms.h"

namespace quor::gw::ai {

class BBPTakeCover;

class BBTakeCover final : public TakeCoverBehaviour {
public:
    BBTakeCover(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights);

    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;
    // The base's reset, and the bot's threat forgotten.
    void reset(Bot* bot) override;

    // The threat the bot takes cover from, none when it has none.
    ThreatSource getDanger(Bot* bot) const { return mDangers.get(bot); }

private:
    struct Cover {
        float best = 0.0f;
        float multiplier = 1.0f;
        quor::tal2::Pos3 hidingPoint{0.0f, 0.0f, 0.0f};
    };
    // The best cover object from the threat at q (the target), its hiding point and the scaling the other
    // covers give; best 0 when none has a passable hiding point.
    Cover searchCover(Bot* bot, Information* own, const quor::tal2::Pos3& q, Information* threatSector,
        OrderedObjects& orders);

    BBPTakeCover* mCover;
    PerBotArray<ThreatSource> mDangers{ThreatSource(), mMaxBots};
};

}  // namespace quor::gw::ai
