#pragma once
// Sends the bot towards occupied enemy units its side knows of but the bot has not spotted itself: the
// enemies around are weighed in eight sectors (four quadrants, four diagonal halves) by temperature and
// strength against the bot's own type, and the best sector's enemy becomes the bot's target. A roaming bot
// always has urgency 0.8; a light evaluation drops the behaviour.
#include "core/Vector.h"
#include "game/ai/behaviour/BotBehaviour.h"

namespace quor::gw::ai {

class BBPRoam;

class BBRoam final : public BotBehaviour {
public:
    BBRoam(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights);

    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;

    // The quadrant sector (0 to 3) and the diagonal sector (4 to 7) of a ground offset.
    static int quadrantSector(const quor::tal2::Vec3& offset);
    static int axisSector(const quor::tal2::Vec3& offset);

private:
    // Urgency 0, the generator off; the target flag tells whether it was on.
    float drop(Bot* bot);
    // The worth of the enemy record and its occupied secondary objects for a bot of the strength type.
    float enemyValue(Bot* bot, unsigned int handle, int ownType) const;

    BBPRoam* mRoam;
};

}  // namespace quor::gw::ai
